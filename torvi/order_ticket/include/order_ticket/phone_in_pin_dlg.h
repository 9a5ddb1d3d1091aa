// CPhoneInPinDlg: the modal "VALIDATION" (template 2507) in which a dealer proves who is
// calling before acting on a client's account: with the client's phone-in password, or with
// the dealer's own user ID and password. The server checks either; a passed check marks the
// account validated in the data cache and ends the dialog with IDOK. ValidataPhoneIn runs it:
//
//   CPhoneInPinDlg dialog(parent);
//   dialog.SetAccount(account);   // asks whether the account has a phone-in password
//   if (dialog.DoModal() == IDOK) ...
//
// The phone-in row starts disabled and is enabled once the server says the account has a
// password. An account longer than a request's 30 characters is refused: nothing is sent and
// neither check runs (a cut account names another one). The typed passwords are wiped from
// the members and the edits as soon as their request is built, and never logged; only their
// digests leave the program. Close and Esc end it through the safe-close chain. On the UI
// thread; the reply handlers on the API thread only build closures.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_PHONE_IN_PIN_DLG_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_PHONE_IN_PIN_DLG_H_

#include <memory>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/dialog.h"

class CAPITrait;
namespace order_amendment {
class DialogAnswers;
}  // namespace order_amendment

class CPhoneInPinDlg : public CDialog {
  DECLARE_DYNAMIC(CPhoneInPinDlg)

 public:
  explicit CPhoneInPinDlg(CWnd* parent = nullptr);
  ~CPhoneInPinDlg() override;

  // Stores the account, formats the account line and asks the server whether the account
  // has a phone-in password. A refused account asks nothing and leaves both checks off.
  void SetAccount(const CString& account);
  const CString& GetAccount() const { return m_strAccount; }
  // Whether the account fits the requests' field.
  bool IsAccountAccepted() const { return m_bAccountAccepted; }

  // API thread.
  void OnPhoneInPinIsNullRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void OnPhoneInPinVerifyRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void OnUserPinVerifyRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);

  // UI thread: the server's answer to a check.
  void OnPinResult(bool passed);
  // UI thread: the account has a phone-in password; its row is enabled (when the window is
  // made, if it is not there yet).
  void EnablePhoneInPin();

  // The checks, as their buttons and the Enter key run them.
  void CheckPhoneInPin();
  void CheckDealer();

  CString m_strPhoneInPin;
  CString m_strUserId;
  CString m_strPassword;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnOK() override;
  void OnCancel() override;

  void OnBnClickedPhoneInPin();
  void OnBnClickedDealer();
  void OnBnClickedClose();
  LRESULT OnSafeQuit(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  // Overwrites a typed password in its member and empties its edit.
  void WipePassword(CString& password, UINT edit_id);
  void Close(int ok);

  CString m_strAccount;
  CString m_strAccountLine;
  bool m_bAccountAccepted = false;
  bool m_bPhoneInPinAvailable = false;
  bool m_bClosing = false;
  // The checks' road back, closed as the dialog goes.
  std::unique_ptr<order_amendment::DialogAnswers> m_pAnswers;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_PHONE_IN_PIN_DLG_H_
