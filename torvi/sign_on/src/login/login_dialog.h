// CLoginDlg: the modal sign-on dialog. The user picks the language, a remembered login
// name and a network (or lets the dialog draw one), types the password, accepts the
// disclaimer on the first run, and signs on or gives up. The dialog never talks to the
// servers: it hands the request to the client module (ILoginEvent::m_pEvent) and follows
// the sign-on through the messages the client module posts and sends back (2025 to 2030).
//
// It ends with IDOK once the client module reports the sign-on and its loading complete
// (state 8), and with IDCANCEL when the user gives up or a refusal is final. Cancelling a
// running sign-on stops it: the client module drops the session and its queued work, and
// what the cancelled attempt still reports is ignored. On the UI thread.

#ifndef TORVI_SIGN_ON_SRC_LOGIN_LOGIN_DIALOG_H_
#define TORVI_SIGN_ON_SRC_LOGIN_LOGIN_DIALOG_H_

#include <memory>
#include <string>

#include "config_store/cfg_records.h"
#include "mfc/dialog.h"

namespace config_store {
class SetAsideWatch;
}

class CCryptDecrypt;
class CRegistrationDlg;
class CSMSDlg;
class CSSOChangePwdDlg;
struct LoginDialogLook;

class CLoginDlg : public CDialog {
 public:
  enum eLoginDlgMode { LOGIN_IDLE = 0, LOGIN_DISCLAIMER = 1, LOGIN_SIGNING_IN = 2 };

  explicit CLoginDlg(CWnd* pParent);
  ~CLoginDlg() override;

  // Before DoModal: the dialog opens on the disclaimer.
  void SetDisclaimerPending(int pending) { m_nDisclaimerPending = pending != 0 ? 1 : 0; }

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The idle layout, the password cleared and focused.
  void ShowIdleState();
  // Forgets a login name and the device registration stored for it.
  void RemoveRegisteredUser(const CString& name);
  // Makes the login ID the remembered, selected login name and saves the configuration.
  void AddRegisteredUser(const CString& id);

  // The companion dialogs open now; null when none is.
  CSMSDlg* SmsDialog() const { return m_pSMSDlg.get(); }
  CRegistrationDlg* RegistrationDialog() const { return m_pRegistrationDlg.get(); }
  CSSOChangePwdDlg* SsoPasswordDialog() const { return m_pSSOChangePwdDlg.get(); }

 protected:
  void OnCancel() override;

  void OnBnClickedLogin();
  void OnBnClickedAccept();
  void OnBnClickedReject();
  void OnBnClickedEnglish();
  void OnBnClickedSimplifiedChinese();
  void OnBnClickedTraditionalChinese();
  void OnBnClickedSelectNetwork();
  void OnBnClickedSaveNetwork();
  void OnBnClickedRemoveRegister();
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);

  // Part of the progress handling (login_dialog_progress.cpp).
  LRESULT OnLoginStatus(WPARAM wParam, LPARAM lParam);
  LRESULT OnForceChangePassword(WPARAM wParam, LPARAM lParam);
  LRESULT OnLoginRestore(WPARAM wParam, LPARAM lParam);
  // Tells of the configuration files set aside so far, in one box.
  LRESULT OnSetAsideNotice(WPARAM wParam, LPARAM lParam);
  LRESULT OnSmsStep(WPARAM wParam, LPARAM lParam);
  // The single-sign-on answers (login_dialog_answers.cpp).
  LRESULT OnLogonXmlStep(WPARAM wParam, LPARAM lParam);
  void OnBnClickedRegister();
  void OnBnClickedNetworkConfig();

  // The look (login_dialog_look.cpp).
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  BOOL OnEraseBkgnd(CDC* pDC);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnDestroy();

  DECLARE_MESSAGE_MAP()

 private:
  void InitLoginInfo();
  void FillUserList();
  void CollectLoginInfo();
  // False, with the box shown and the field focused, when a field the sign-on needs is empty.
  bool CheckEmptyField(int nControl, UINT nMessage, bool bEmpty);
  bool RefuseEmptyFields();
  // The network of this attempt, into m_szAttemptNetwork.
  void ChooseAttemptNetwork();
  void DoLogin();
  void SetDialogMode(eLoginDlgMode mode);
  void ShowSigningInState();
  void ApplyNetworkRule();
  void RebuildNetworkPlaceholder();
  void ReloadLangTexts();
  void SetVersionTexts();
  void InvalidateLabels();
  void SwitchLanguage(int language);
  // The attempt ends: the client module drops it, and what it had already posted here goes.
  void StopSignOn();
  void CancelSignOn();
  void EndWith(int result);
  CRect CloseButtonRect() const;
  void InitLook();
  void InitFonts();
  void InitLinkControls();
  void HandleAnswer(const std::string& answer, const std::string& session);
  // The ID is remembered; the previous name's registration goes first when it was renamed.
  void RememberLogonID(const CString& id, bool renamed);
  void OpenSsoPasswordDialog(const std::string& answer);
  void DeleteSmsDialog();
  void DeleteRegistrationDialog();
  void DeleteSsoPasswordDialog();
  void DeleteCompanions();
  CCryptDecrypt& Crypt();

  sLoginInfo m_LoginInfo;
  eLoginDlgMode m_eMode = LOGIN_IDLE;
  int m_nDisclaimerPending = 0;
  WCHAR m_szAttemptNetwork[96] = {};
  std::unique_ptr<CCryptDecrypt> m_pCrypt;
  std::unique_ptr<LoginDialogLook> m_pLook;
  // Pokes the dialog, while it is open, each time a configuration file is set aside.
  std::unique_ptr<config_store::SetAsideWatch> m_pSetAsideWatch;
  std::unique_ptr<CSMSDlg> m_pSMSDlg;
  std::unique_ptr<CRegistrationDlg> m_pRegistrationDlg;
  std::unique_ptr<CSSOChangePwdDlg> m_pSSOChangePwdDlg;
  // The login ID of the last verification answer, for the forced change that follows it.
  CString m_strKeptLogonID;
};

#endif  // TORVI_SIGN_ON_SRC_LOGIN_LOGIN_DIALOG_H_
