// CChangepsdDlg: the change-password dialog, opened modally by the main program for the
// signed-on user and by the sign-on dialog when the logon demands a new password. It checks
// the entries locally (none empty, the confirmation equal to the new password, the new one
// unlike the old, 8 to 15 characters with a digit, an upper-case and a lower-case letter),
// then changes the PIN through the single-sign-on exchange with the trade server. It ends
// with IDOK only once the server has accepted the change, and tells the client module
// (ILoginEvent::UpdateLogonPassword) first; IDCANCEL otherwise.
//
// OK stays disabled from the click until a check fails, the exchange fails or the change
// succeeds; Cancel works throughout. Closing withdraws the dialog's requests, so a late
// reply reaches nothing. Password entries take at most 31 characters. On the UI thread.

#ifndef TORVI_SIGN_ON_INCLUDE_SIGN_ON_CHANGE_PASSWORD_DIALOG_H_
#define TORVI_SIGN_ON_INCLUDE_SIGN_ON_CHANGE_PASSWORD_DIALOG_H_

#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "config_store/cfg_records.h"
#include "mfc/c_string.h"
#include "ui/widgets/message_loop_dialog.h"

class CCryptDecrypt;

namespace sign_on {
class PinChangeExchange;
struct PasswordPolicy;
}  // namespace sign_on

class CChangepsdDlg : public MessageLoopDialog {
  DECLARE_DYNAMIC(CChangepsdDlg)

 public:
  // `bForced` tells a demanded change from a chosen one; nothing depends on it yet.
  CChangepsdDlg(bool bForced, CWnd* pParent);
  ~CChangepsdDlg() override;

  void AddUser(const CString& user);
  void AddUserNameList(std::vector<CString>& users);
  // The login name shown; the user cannot change it.
  void SetCurrentUser(const CString& user);
  // The server record of the named network, or an empty one when it is unknown.
  void FillNetInfoDate(const CString& networkName);
  void SetNetInfo(sNetworkInfo& info);
  // The new password, after IDOK.
  CString GetNewPassword() const { return m_strConfirm; }

  // Runs with the sign-on library's resources first, whoever calls.
  INT_PTR DoModal() override;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnBnClickedOk();
  void OnBnClickedCancel();
  LRESULT OnChangePasswordReq(WPARAM wParam, LPARAM lParam);
  void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  void OnDestroy();

  DECLARE_MESSAGE_MAP()

 private:
  // The entries into the buffers, then the checks in order; false (the box shown, OK
  // enabled again) at the first that fails.
  bool OnPasswordChecking();
  bool OnPasswordAdvChecking(const sign_on::PasswordPolicy& policy);
  void Warn(const CString& text);
  void StartKeyRequest();
  // Withdraws the running exchange and the dialog's requests.
  void StopExchange();
  void WipeBuffers();
  CCryptDecrypt& Crypt();

  std::vector<CString> m_vecUser;
  CString m_strCurrentUser;
  CString m_strConfirm;
  WCHAR m_szLoginName[32] = {};
  WCHAR m_szOldPassword[32] = {};
  WCHAR m_szNewPassword[32] = {};
  WCHAR m_szConfirm[32] = {};
  sNetworkInfo m_NetInfo{};
  [[maybe_unused]] CWnd* m_pParent;
  [[maybe_unused]] bool m_bForced;
  std::unique_ptr<CCryptDecrypt> m_pCrypt;
  boost::shared_ptr<sign_on::PinChangeExchange> m_exchange;
};

#endif  // TORVI_SIGN_ON_INCLUDE_SIGN_ON_CHANGE_PASSWORD_DIALOG_H_
