// SendPasswordEmailDialog (template 11607): the modal dialog in which the trade server makes
// a new password for each account of a list and mails it to the client
// (REQUEST_RESET_PASSWORD_AND_SEND_EMAIL, no password ever in it). The accounts go one at a
// time, each row turning "Sending", then "Success" or "Fail" (an error answer too), the
// progress bar counting the answers, until "Done.". "Background Send" sends every account
// not yet sent in one request, with the SMTP settings, and closes when the server answers
// (an error is told, and the dialog stays, going on one by one); while it is out, no account
// is sent one by one. "Cancel Send" empties the queue: answers still
// out show as they come. Closing goes through the safe-close chain, which drops answers
// still out. UI thread; the callbacks run on the API thread and only hand a closure on.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_SEND_PASSWORD_EMAIL_DLG_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_SEND_PASSWORD_EMAIL_DLG_H_

#include <list>
#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/dialog.h"
#include "ui/grid/grid_list_ctrl_ex.h"

class CAPITrait;

class SendPasswordEmailDialog : public CDialog {
  DECLARE_DYNAMIC(SendPasswordEmailDialog)

 public:
  static constexpr UINT kTemplateId = 11607;
  enum Control : UINT {
    kStatus = 11177,
    kCancelSendButton = 11198,
    kBackgroundSendButton = 11199,
    kProgress = 11174,
    kList = 11175,
  };
  static constexpr UINT kHeadingsText = 11576;
  static constexpr UINT kSendingFormat = 1634;
  static constexpr UINT kSendingText = 1635;
  static constexpr UINT kDoneText = 1636;
  static constexpr UINT kWaitingText = 1638;
  static constexpr UINT kSuccessText = 1639;
  static constexpr UINT kFailText = 1640;
  static constexpr UINT kCloseMessage = WM_USER + 2217;
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;

  struct EmailItem {
    std::string AccountID;
    std::string AccountName;
    int ServiceType = 0;
  };

  explicit SendPasswordEmailDialog(CWnd* parent = nullptr);
  ~SendPasswordEmailDialog() override;
  INT_PTR DoModal() override;

  void SetEmailConfig(const CString& server, int flag, const CString& user, const CString& password);
  void AddAccount(const CString& account, const CString& name, int service_type);

  // The callbacks, on the API thread; their ends on the UI thread.
  void OnResetPasswordReply(const Handle& handle, int row, Closure* closure);
  void OnBackgroundSendReply(const Handle& handle, Closure* closure);
  void OnSendResult(int row, bool ok);
  void OnBackgroundSend();
  void OnCancelSend();

  CGridListCtrlEx& GetList() { return m_listAccounts; }
  int GetProgress() const { return m_nAnswered; }
  std::size_t GetQueued() const { return m_listQueue.size(); }
  bool IsBackgroundSendOut() const { return m_bBackgroundOut; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override { OnCancel(); }
  void OnCancel() override;
  void OnClose() { OnCancel(); }
  LRESULT OnCloseDialog(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void SendNext();
  void SetProgressText(int row, UINT text);

  CString m_strSmtpServer;
  int m_nAuthorization = 0;
  CString m_strUserName;
  CString m_strPassword;
  std::list<EmailItem> m_listQueue;
  CGridListCtrlEx m_listAccounts;
  // The answers in so far; also the row of the account being sent.
  int m_nAnswered = 0;
  // The next row to send: the rows before it were sent.
  int m_nSent = 0;
  // The background request is out: the accounts it took are not sent one by one as well,
  // which would mail each client a second new password.
  bool m_bBackgroundOut = false;
  bool m_bClosing = false;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_SEND_PASSWORD_EMAIL_DLG_H_
