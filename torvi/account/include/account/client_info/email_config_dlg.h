// CEmailConfigDlg (template 1535): the pane in which the AE sets the SMTP server, whether it
// needs authorisation, and its user name and password, with which the trade server sends
// the password e-mails. OK sends them (EMAIL_CONFIG_UPDATE); once the server took them
// (Result 1) they are kept in the client data cache, in memory only, and the pane closes.
// Another Result is told and the pane stays open, and so does an error; a text too long
// for its field is refused at OK. The password box never shows a stored password, only a
// placeholder; the settings are never logged.
//
// The main frame makes it for its command 32921. UI thread; the answer runs on the API
// thread and only hands a closure to the UI thread. The pane is the visitor of its request,
// so that the safe-close chain drops an answer still out when it closes.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_EMAIL_CONFIG_DLG_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_EMAIL_CONFIG_DLG_H_

#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "ui/panes/rc_pane_dialog.h"

class CAPITrait;

class CEmailConfigDlg : public CRCPaneDialog {
  DECLARE_DYNCREATE(CEmailConfigDlg)

 public:
  using Closure = boost::function<void()>;
  static constexpr UINT kTemplateId = 1535;
  enum Control : UINT {
    kSmtpLabel = 1536,
    kSmtpEdit = 1537,
    kAuthorizationCheck = 1539,
    kUserNameLabel = 1541,
    kPasswordLabel = 1543,
    kUserNameEdit = 1545,
    kPasswordEdit = 1547,
  };
  // What the password box shows while a password is stored.
  static constexpr const char16_t* kPlaceholder = u"39847265018374";

  CEmailConfigDlg();
  explicit CEmailConfigDlg(CWnd* parent);
  ~CEmailConfigDlg() override;

  UINT GetDlgTemplateID() const override { return kTemplateId; }
  BOOL IsResizable() const override { return FALSE; }
  void GetVistors(std::vector<void*>& visitors) override { visitors.push_back(this); }
  void SetLang(int language) override;

  void SetEmailConfig(const CString& server, int flag, const CString& user, const CString& password);
  void GetEmailConfig(CString& server, int& flag, CString& user, CString& password) const;
  // API thread.
  void API_email_config_update_RSP(const boost::shared_ptr<CAPITrait>& handle, Closure* closure);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  void OnBnClickedOk();
  void OnBnClickedCancel();
  void OnBnClickedEmailconfigCheck();
  void OnPasswordFocus();
  void OnAlwaysEnabled(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  void EnableAccountBoxes();
  // The answer on the UI thread: `result` 1 keeps the settings and closes the pane.
  void FinishUpdate(int result, const CString& server, int flag, const CString& user, const CString& password);
  void ClosePane();

  CString m_strSmtpServer;
  CString m_strUserName;
  CString m_strPasswordText;
  CString m_strStoredPassword;
  int m_nAuthorization = 0;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_EMAIL_CONFIG_DLG_H_
