/*
 * Asks for a phone-in PIN or a dealer's user ID and password and ends with IDOK once the server
 * accepts either for the account. SetAccount starts a query that decides whether the PIN controls
 * are enabled. Each request goes out through m_pAnswers; its handler reads the answer on the API
 * thread and builds a closure, which touches the window on the UI thread. Both checks meet in
 * OnPinResult, and each way out passes through Close, the safe-close chain and OnSafeQuit.
 */
#include "order_ticket/phone_in_pin_dlg.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "amendment/amendment_ids.h"
#include "amendment/dialog_answers.h"
#include "amendment/dialog_support.h"
#include "base/logging.h"
#include "common_api/comm_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/win_app.h"
#include "mfc/wnd.h"
#include "module/order_ticket_module.h"
#include "texts/text_fields.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/envelope_request_records.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/account_pin_channel_replies.h"
#include "torviapi/requests/account_setting_requests.h"
#include "torviapi/requests/sso_pin_requests.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/input.h"
#include "win32/message_box.h"
#include "win32/message_queue.h"
#include "win32/window.h"

using namespace amendment_ids;

namespace {

constexpr int kTypedLimit = 10;

// The account line: the text with its first "%s" replaced by the account. The language
// text is never used as a format, so a stray directive in it cannot read past the account.
CString AccountLine(const CString& format, const CString& account) {
  const int at = format.Find(u"%s");
  // A text without a placeholder gets the account at its end. "AccountID:%s" with account "A12"
  // gives "AccountID:A12".
  if (at < 0) return format + account;
  return format.Left(at) + account + format.Mid(at + 2);
}

}  // namespace

IMPLEMENT_DYNAMIC(CPhoneInPinDlg, CDialog)

BEGIN_MESSAGE_MAP(CPhoneInPinDlg, CDialog)
  ON_BN_CLICKED(kPhoneInPinCheck, &CPhoneInPinDlg::OnBnClickedPhoneInPin)
  ON_BN_CLICKED(kDealerCheck, &CPhoneInPinDlg::OnBnClickedDealer)
  ON_BN_CLICKED(kPhoneInPinClose, &CPhoneInPinDlg::OnBnClickedClose)
  ON_MESSAGE(kWmSafeQuit, &CPhoneInPinDlg::OnSafeQuit)
END_MESSAGE_MAP()

CPhoneInPinDlg::CPhoneInPinDlg(CWnd* parent)
    : CDialog(kPhoneInPinDialog, parent), m_pAnswers(std::make_unique<order_amendment::DialogAnswers>(this)) {}

// A check answered after the dialog ended touches nothing of it.
CPhoneInPinDlg::~CPhoneInPinDlg() {
  // Dropped first, while the members a running handler may use are still there.
  m_pAnswers->Drop();
  m_strPhoneInPin.Empty();
  m_strPassword.Empty();
}

// May be called before the window exists: the line waits in m_strAccountLine for OnInitDialog, and
// an early answer is remembered by a flag.
void CPhoneInPinDlg::SetAccount(const CString& account) {
  m_strAccount = account;
  CString format = order_ticket::LoadOrderTicketString(kPhoneInPinAccountText);
  if (format.IsEmpty()) format = u"AccountID:%s";
  m_strAccountLine = AccountLine(format, m_strAccount);
  // A refused account stops every request of this dialog, since both checks test this flag before
  // they send.
  m_bAccountAccepted = order_amendment::FitsAnsiField(m_strAccount, sizeof(tagACCOUNT_PHONEINPIN_ISNULL::AccountID));
  if (!m_bAccountAccepted) {
    LOG(WARNING) << "The phone-in check refuses an account longer than its request field";
    return;
  }
  tagACCOUNT_PHONEINPIN_ISNULL record;
  order_ticket::CopyAnsiField(record.AccountID, m_strAccount);
  auto handle = CAPI_account_phoneinpin_isnull::CreateInstance(record);
  // The raw this is allowed because Drop, called in the destructor, waits for a running handler
  // and stops later ones.
  m_pAnswers->Send(handle, [this](const boost::shared_ptr<CAPITrait>& answer, boost::function<void()>* closure) {
    OnPhoneInPinIsNullRsp(answer, closure);
  });
}

void CPhoneInPinDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kPhoneInPinEdit, m_strPhoneInPin);
  DDX_Text(pDX, kDealerUserEdit, m_strUserId);
  DDX_Text(pDX, kDealerPasswordEdit, m_strPassword);
  DDX_Text(pDX, kPhoneInPinAccountLine, m_strAccountLine);
}

BOOL CPhoneInPinDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SendDlgItemMessage(kDealerUserEdit, EM_LIMITTEXT, kTypedLimit, 0);
  SendDlgItemMessage(kPhoneInPinEdit, EM_LIMITTEXT, kTypedLimit, 0);
  order_amendment::ApplyLanguageTexts(this, true);
  const CString title = order_ticket::LoadOrderTicketString(kPhoneInPinTitleText);
  if (!title.IsEmpty()) SetWindowText(title.GetString());
  SetDlgItemText(kPhoneInPinAccountLine, m_strAccountLine.GetString());
  // With a refused account no dealer check can be sent, so its controls are switched off. The PIN
  // controls need no such step: they are enabled by an answer, and no query went out.
  if (!m_bAccountAccepted) {
    for (UINT id : {kDealerCheck, kDealerUserEdit, kDealerPasswordEdit}) {
      if (CWnd* child = GetDlgItem(id)) child->EnableWindow(FALSE);
    }
  }
  if (CWnd* user = GetDlgItem(kDealerUserEdit)) user->SetFocus();
  // An answer that came before the window did.
  if (m_bPhoneInPinAvailable) EnablePhoneInPin();
  // FALSE keeps the focus set above.
  return FALSE;
}

// Runs on the API thread, so it leaves the window alone and puts the work for the UI thread in the
// closure.
void CPhoneInPinDlg::OnPhoneInPinIsNullRsp(const boost::shared_ptr<CAPITrait>& handle,
                                           boost::function<void()>* closure) {
  auto* request = dynamic_cast<CAPI_account_phoneinpin_isnull*>(handle.get());
  if (request == nullptr) return;
  // Thrown as a pointer, so a handler has to catch CAPIException*.
  if (const error_rsp* error = request->m_pRspError) throw new CAPIException(error->ErrNo);
  const auto* reply = static_cast<const tagACCOUNT_PHONEINPIN_ISNULL_RSP*>(request->m_pAPIStruct);
  // A Result of 1 leaves the PIN controls as they are; any other value enables them.
  if (reply == nullptr || closure == nullptr || reply->Result == 1) return;
  *closure = [this] { EnablePhoneInPin(); };
}

void CPhoneInPinDlg::EnablePhoneInPin() {
  // Set before the window test, so that an answer arriving too early is applied by OnInitDialog.
  m_bPhoneInPinAvailable = true;
  if (GetSafeHwnd() == nullptr) return;
  for (UINT id : {kPhoneInPinLabel, kPhoneInPinEdit, kPhoneInPinCheck}) {
    if (CWnd* child = GetDlgItem(id)) child->EnableWindow(TRUE);
  }
  if (CWnd* edit = GetDlgItem(kPhoneInPinEdit)) edit->SetFocus();
}

void CPhoneInPinDlg::OnBnClickedPhoneInPin() { CheckPhoneInPin(); }

void CPhoneInPinDlg::OnBnClickedDealer() { CheckDealer(); }

void CPhoneInPinDlg::CheckPhoneInPin() {
  // Once closing has begun no new request may start, as the close drops the pending ones.
  if (m_bClosing) return;
  UpdateData(TRUE);
  if (m_strPhoneInPin.IsEmpty()) {
    AfxMessageBox(u" the phone password is blank.", MB_OK);
    return;
  }
  if (CCommData::GetInstance()->GetCurSelAccountID().empty()) {
    // Each refusal after a PIN has been typed wipes it from both the member and the edit.
    WipePassword(m_strPhoneInPin, kPhoneInPinEdit);
    AfxMessageBox(u" Have not selected account id!", MB_OK);
    return;
  }
  if (!m_bAccountAccepted) {
    WipePassword(m_strPhoneInPin, kPhoneInPinEdit);
    return;
  }
  auto handle = CAPI_AccountPhoneInPinVerifyField::CreateInstance();
  AccountPhoneInPinVerifyField& request = handle->GetData();
  order_ticket::CopyAnsiField(request.AccountID, m_strAccount);
  order_ticket::CopyAnsiField(request.PhoneInPin, m_strPhoneInPin);
  // Wiped as soon as the request has its copy; that copy is cleared when the answer arrives.
  WipePassword(m_strPhoneInPin, kPhoneInPinEdit);
  m_pAnswers->Send(handle, [this](const boost::shared_ptr<CAPITrait>& answer, boost::function<void()>* closure) {
    OnPhoneInPinVerifyRsp(answer, closure);
  });
  // The focus goes back to the emptied edit, ready for another try.
  if (CWnd* edit = GetDlgItem(kPhoneInPinEdit)) {
    GotoDlgCtrl(edit);
    SendDlgItemMessage(kPhoneInPinEdit, EM_SETSEL, 0, -1);
  }
}

void CPhoneInPinDlg::CheckDealer() {
  if (m_bClosing) return;
  UpdateData(TRUE);
  if (m_strUserId.IsEmpty() || m_strPassword.IsEmpty()) {
    AfxMessageBox(u" Please input the ae and password!", MB_OK);
    return;
  }
  if (!m_bAccountAccepted) {
    WipePassword(m_strPassword, kDealerPasswordEdit);
    return;
  }
  // The edit limits characters, the field holds ANSI bytes: 10 double-byte characters would need
  // 20 bytes and a terminator.
  if (!order_amendment::FitsAnsiField(m_strUserId, sizeof(UserPinVerifyField::UserID))) {
    WipePassword(m_strPassword, kDealerPasswordEdit);
    LOG(WARNING) << "The dealer check refuses a user ID longer than its request field";
    return;
  }
  auto handle = CAPI_UserPinVerifyField::CreateInstance();
  UserPinVerifyField& request = handle->GetData();
  order_ticket::CopyAnsiField(request.AccountID, m_strAccount);
  order_ticket::CopyAnsiField(request.UserID, m_strUserId);
  order_ticket::CopyAnsiField(request.Pin, m_strPassword);
  WipePassword(m_strPassword, kDealerPasswordEdit);
  m_pAnswers->Send(handle, [this](const boost::shared_ptr<CAPITrait>& answer, boost::function<void()>* closure) {
    OnUserPinVerifyRsp(answer, closure);
  });
}

void CPhoneInPinDlg::WipePassword(CString& password, UINT edit_id) {
  // The characters are overwritten first because Empty just lets the buffer go without clearing
  // it.
  for (int i = 0; i < password.GetLength(); ++i) password.SetAt(i, u'\0');
  password.Empty();
  if (GetSafeHwnd() != nullptr) SetDlgItemText(edit_id, u"");
}

void CPhoneInPinDlg::OnPhoneInPinVerifyRsp(const boost::shared_ptr<CAPITrait>& handle,
                                           boost::function<void()>* closure) {
  auto* request = dynamic_cast<CAPI_AccountPhoneInPinVerifyField*>(handle.get());
  if (request == nullptr) return;
  // The typed password goes with its answer.
  std::fill(std::begin(request->GetData().PhoneInPin), std::end(request->GetData().PhoneInPin), '\0');
  if (const error_rsp* error = request->m_pRspError) throw new CAPIException(error->ErrNo);
  const auto* reply = static_cast<const AccountPhoneInPinVerifyRsp*>(request->m_pAPIStruct);
  if (reply == nullptr || closure == nullptr) return;
  // 1 or more is a pass, 0 or less a failure. The outcome is copied into the closure, so the
  // closure does not depend on the reply's lifetime.
  const bool passed = reply->Result >= 1;
  *closure = [this, passed] { OnPinResult(passed); };
}

void CPhoneInPinDlg::OnUserPinVerifyRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure) {
  auto* request = dynamic_cast<CAPI_UserPinVerifyField*>(handle.get());
  if (request == nullptr) return;
  // Cleared before the error test, so an answer that ends in the throw below has lost its password
  // too.
  std::fill(std::begin(request->GetData().Pin), std::end(request->GetData().Pin), '\0');
  if (const error_rsp* error = request->m_pRspError) throw new CAPIException(error->ErrNo);
  const auto* reply = static_cast<const UserPinVerifyRsp*>(request->m_pAPIStruct);
  if (reply == nullptr || closure == nullptr) return;
  const bool passed = reply->Result >= 1;
  *closure = [this, passed] { OnPinResult(passed); };
}

// A pass is recorded before closing, so it is in place when the caller sees IDOK. A failure
// records the account as not validated and leaves the dialog open for another try.
void CPhoneInPinDlg::OnPinResult(bool passed) {
  const std::string account = order_amendment::ToAnsi(m_strAccount);
  if (passed) {
    CCommData::GetInstance()->SetAccVlidated(account, true);
    Close(1);
    return;
  }
  AfxMessageBox(order_ticket::LoadOrderTicketString(kPinCheckFailedText), MB_OK);
  CCommData::GetInstance()->SetAccVlidated(account, false);
}

BOOL CPhoneInPinDlg::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
    const HWND focus = ::GetFocus();
    const auto is = [this, focus](UINT id) {
      CWnd* child = GetDlgItem(id);
      return child != nullptr && child->GetSafeHwnd() == focus;
    };
    // Enter runs the check that belongs to the focused edit. Anywhere else it does nothing, and it
    // is swallowed in every case, so no default button is pressed.
    if (is(kPhoneInPinEdit)) {
      CheckPhoneInPin();
    } else if (is(kDealerPasswordEdit) || is(kDealerUserEdit)) {
      CheckDealer();
    }
    return TRUE;
  }
  return CDialog::PreTranslateMessage(pMsg);
}

// Only a passed check ends the dialog with IDOK.
void CPhoneInPinDlg::OnOK() {}

void CPhoneInPinDlg::OnCancel() { Close(0); }

void CPhoneInPinDlg::OnBnClickedClose() { Close(0); }

void CPhoneInPinDlg::Close(int ok) {
  // The first call decides the result; later ones are ignored, so the dialog is handed to the
  // safe-close chain once.
  if (m_bClosing) return;
  m_bClosing = true;
  order_amendment::CloseSafely(this, ok);
}

LRESULT CPhoneInPinDlg::OnSafeQuit(WPARAM wParam, LPARAM) {
  // The edits are emptied before the base OnOK, which reads the controls into the members again
  // and would otherwise bring the passwords back.
  WipePassword(m_strPhoneInPin, kPhoneInPinEdit);
  WipePassword(m_strPassword, kDealerPasswordEdit);
  // The base versions are named on purpose: this class's OnOK does nothing, and its OnCancel would
  // lead back to Close, which returns at once.
  if (wParam != 0) {
    CDialog::OnOK();
  } else {
    CDialog::OnCancel();
  }
  return 0;
}
