#include "account/client_info/send_password_email_dlg.h"

#include <new>
#include <vector>

#include <boost/bind/bind.hpp>

#include "account_reply_helpers.h"
#include "cash_voucher/cash_voucher_columns.h"
#include "client_info/client_info_edit_texts.h"
#include "client_info/client_info_texts.h"
#include "common_api/safe_close.h"
#include "config_store/config_data.h"
#include "mfc/common_controls.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "module/account_module.h"
#include "module/account_strings.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/system_user_replies.h"
#include "win32/commctrl.h"

IMPLEMENT_DYNAMIC(SendPasswordEmailDialog, CDialog)

BEGIN_MESSAGE_MAP(SendPasswordEmailDialog, CDialog)
  ON_WM_CLOSE()
  ON_BN_CLICKED(SendPasswordEmailDialog::kBackgroundSendButton, &SendPasswordEmailDialog::OnBackgroundSend)
  ON_BN_CLICKED(SendPasswordEmailDialog::kCancelSendButton, &SendPasswordEmailDialog::OnCancelSend)
  ON_MESSAGE(SendPasswordEmailDialog::kCloseMessage, &SendPasswordEmailDialog::OnCloseDialog)
END_MESSAGE_MAP()

namespace {

CString Wide(const std::string& text) { return CString(CA2W(text.c_str(), CP_THREAD_ACP)); }

// The row's fields; false when the account does not fit its field (it is not sent).
bool FillRow(generate_password_reset_row& row, const SendPasswordEmailDialog::EmailItem& item) {
  row.ServiceType = item.ServiceType;
  return client_info::StoreWhole(row.AccountID, item.AccountID) &&
         client_info::StoreWhole(row.AccountName, item.AccountName);
}

generate_password_reset_row* NewRows(generate_password_reset_field& request, std::size_t count) {
  auto* rows =
      static_cast<generate_password_reset_row*>(AllocateHandleRows(count * sizeof(generate_password_reset_row)));
  if (rows == nullptr) return nullptr;
  for (std::size_t i = 0; i < count; ++i) new (rows + i) generate_password_reset_row();
  request.Rows = rows;
  request.TotalItem = static_cast<int>(count);
  return rows;
}

}  // namespace

SendPasswordEmailDialog::SendPasswordEmailDialog(CWnd* parent) : CDialog(kTemplateId, parent) {}
SendPasswordEmailDialog::~SendPasswordEmailDialog() = default;

INT_PTR SendPasswordEmailDialog::DoModal() {
  account::ScopedAccountResources resources;
  return CDialog::DoModal();
}

void SendPasswordEmailDialog::SetEmailConfig(const CString& server, int flag, const CString& user,
                                             const CString& password) {
  m_strSmtpServer = server;
  m_nAuthorization = flag;
  m_strUserName = user;
  m_strPassword = password;
}

void SendPasswordEmailDialog::AddAccount(const CString& account, const CString& name, int service_type) {
  EmailItem item;
  item.AccountID = std::string(CW2A(account.GetString(), CP_THREAD_ACP));
  // A name longer than its field is cut at a character's end.
  item.AccountName = std::string(CW2A(client_info::CutNarrow(name, 100, CP_THREAD_ACP).GetString(), CP_THREAD_ACP));
  item.ServiceType = service_type;
  m_listQueue.push_back(std::move(item));
}

void SendPasswordEmailDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_listAccounts);
}

BOOL SendPasswordEmailDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SendDlgItemMessage(kProgress, PBM_SETRANGE32, 0, static_cast<LPARAM>(m_listQueue.size()));
  m_listAccounts.SetCellMargin(1.2);
  m_listAccounts.SetDefaultRowTrait();
  m_listAccounts.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  m_listAccounts.InsertHiddenLabelColumn();
  const std::vector<CString> headings = account::SplitAccountText(account::LoadOwnAccountString(kHeadingsText));
  for (int column = 1; column <= 3; ++column) {
    const CString heading = column - 1 < static_cast<int>(headings.size()) ? headings[column - 1] : CString();
    m_listAccounts.InsertColumnTrait(column, heading.GetString(), LVCFMT_LEFT, 100, column - 1, nullptr);
  }
  m_listAccounts.CreateViewListFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  int row = 0;
  for (const EmailItem& item : m_listQueue) {
    const int at = m_listAccounts.InsertItem(row++, u"");
    m_listAccounts.SetItemText(at, 1, Wide(item.AccountID));
    m_listAccounts.SetItemText(at, 2, Wide(item.AccountName));
    m_listAccounts.SetItemText(at, 3, account::LoadAccountString(kWaitingText));
  }
  m_listAccounts.FitAllColumns(TRUE);
  account::TranslateCashVoucherControls(*this);
  account::SetCashVoucherHeadings(m_listAccounts, account::LoadAccountString(kHeadingsText), 3);
  SetWindowText(account::LoadAccountString(kTemplateId));
  SendNext();
  return TRUE;
}

void SendPasswordEmailDialog::SetProgressText(int row, UINT text) {
  if (row < 0 || row >= m_listAccounts.GetItemCount()) return;
  m_listAccounts.SetItemText(row, 3, account::LoadAccountString(text));
  if (CConfigData::GetInstance()->IsFitCol() != 0) m_listAccounts.FitAllColumns(TRUE);
}

void SendPasswordEmailDialog::SendNext() {
  if (m_bBackgroundOut) return;
  if (m_listQueue.empty()) {
    SetDlgItemText(kStatus, account::LoadAccountString(kDoneText));
    return;
  }
  const EmailItem item = m_listQueue.front();
  m_listQueue.pop_front();
  const int row = m_nSent++;
  auto handle = CAPI_generate_password_reset_field::CreateInstance();
  generate_password_reset_row* rows = NewRows(handle->GetData(), 1);
  if (rows == nullptr || !FillRow(*rows, item)) {
    OnSendResult(row, false);
    return;
  }
  handle->m_pVistor = this;
  handle->m_fnCallback = [this, row](const Handle& reply, Closure* closure) {
    OnResetPasswordReply(reply, row, closure);
  };
  handle->Request();
  SetProgressText(row, kSendingText);
  CString status;
  status.Format(account::LoadAccountString(kSendingFormat).GetString(), m_listAccounts.GetItemText(row, 1).GetString());
  SetDlgItemText(kStatus, status);
}

// An error answer fails its account alone: the next one is sent.
void SendPasswordEmailDialog::OnResetPasswordReply(const Handle& handle, int row, Closure* closure) {
  if (!account::IsHandle<CAPI_generate_password_reset_field>(handle) || closure == nullptr) return;
  const auto* reply = account::ReplyOf<tagRESET_PASSWORD_AND_SEND_EMAIL_RSP>(handle);
  if (handle->m_pRspError == nullptr && reply == nullptr) return;
  const bool ok = handle->m_pRspError == nullptr && reply->Result == 1;
  *closure = [this, row, ok] { OnSendResult(row, ok); };
}

void SendPasswordEmailDialog::OnSendResult(int row, bool ok) {
  SetProgressText(row, ok ? kSuccessText : kFailText);
  ++m_nAnswered;
  SendDlgItemMessage(kProgress, PBM_SETPOS, static_cast<WPARAM>(m_nAnswered), 0);
  SendNext();
}

void SendPasswordEmailDialog::OnCancelSend() { m_listQueue.clear(); }

void SendPasswordEmailDialog::OnBackgroundSend() {
  if (m_listQueue.empty()) {
    OnCancel();
    return;
  }
  auto handle = CAPI_generate_password_reset_field::CreateInstance();
  generate_password_reset_field& request = handle->GetData();
  bool fits = client_info::StoreWhole(request.SMTP, std::string(CW2A(m_strSmtpServer.GetString(), CP_THREAD_ACP)));
  if (m_nAuthorization != 0) {
    fits = fits &&
           client_info::StoreWhole(request.Login, std::string(CW2A(m_strUserName.GetString(), CP_THREAD_ACP))) &&
           client_info::StoreWhole(request.Password, std::string(CW2A(m_strPassword.GetString(), CP_THREAD_ACP)));
  }
  generate_password_reset_row* rows = fits ? NewRows(request, m_listQueue.size()) : nullptr;
  if (rows == nullptr) {
    AfxMessageBox(account::LoadAccountString(client_info::kTooLongText).GetString(), MB_OK);
    return;
  }
  for (const EmailItem& item : m_listQueue) {
    if (!FillRow(*rows++, item)) {
      AfxMessageBox(account::LoadAccountString(client_info::kTooLongText).GetString(), MB_OK);
      return;
    }
  }
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&SendPasswordEmailDialog::OnBackgroundSendReply, this, boost::placeholders::_1,
                                     boost::placeholders::_2);
  handle->Request();
  m_bBackgroundOut = true;
}

// An error is told and leaves the dialog open: the accounts may not have been mailed, and
// those still queued go on one by one.
void SendPasswordEmailDialog::OnBackgroundSendReply(const Handle& handle, Closure* closure) {
  if (!account::IsHandle<CAPI_generate_password_reset_field>(handle)) return;
  if (handle->m_pRspError != nullptr) {
    if (closure != nullptr) {
      *closure = [this] {
        m_bBackgroundOut = false;
        if (m_nAnswered == m_nSent) SendNext();
      };
    }
    account::ThrowIfError(handle);
  }
  if (closure != nullptr) *closure = [this] { OnCancel(); };
}

void SendPasswordEmailDialog::OnCancel() {
  if (m_bClosing) return;
  m_bClosing = true;
  const HWND window = GetSafeHwnd();
  SafeCloseWindow2({this}, [window] {
    if (::IsWindow(window)) ::PostMessage(window, kCloseMessage, 0, 0);
  });
}

LRESULT SendPasswordEmailDialog::OnCloseDialog(WPARAM, LPARAM) {
  EndDialog(IDOK);
  return 0;
}
