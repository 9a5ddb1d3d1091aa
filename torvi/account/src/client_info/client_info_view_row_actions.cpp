// The client information tab's row actions: the image buttons of the bank, login channel and
// associated client lists (add or take away a bank account, take away a channel or an
// associated client), the bank cells edited in place, the associated client picked, the
// contact chosen and a channel's password reset. Deletes ask first; bank rows change on the
// screen at once and wait for their answer under their tag, associated clients go only once
// the server took them away.
#include <boost/bind/bind.hpp>

#include "account/account_document.h"
#include "account/account_status_cells.h"
#include "account/client_info/client_info_view.h"
#include "account_reply_helpers.h"
#include "client_info/client_info_edit_texts.h"
#include "client_info/client_info_texts.h"
#include "client_info/record_list_fields.h"
#include "mfc/string_conversion.h"
#include "module/account_strings.h"
#include "torviapi/api_handles.h"
#include "ui/grid/traits/grid_column_trait_multi_button.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/listview.h"

namespace {

constexpr UINT kDeleteTitle = 1556;
constexpr UINT kDeleteText = 1557;
// The longest bank account number a new row sends.
constexpr int kBankAccountChars = 49;

std::string Narrow(const CString& text) { return std::string(CW2A(text.GetString(), CP_THREAD_ACP)); }

}  // namespace

bool CClientInfoView::ConfirmDelete() {
  return TrvMessageBox(this, account::LoadAccountString(kDeleteTitle), account::LoadAccountString(kDeleteText), nullptr,
                       CSize(0, 0), kTrvMessageBoxConfirm, 1) == 1;
}

// The image buttons ---------------------------------------------------------------------------

LRESULT CClientInfoView::OnListButton(WPARAM wParam, LPARAM lParam) {
  const int row = static_cast<short>(LOWORD(lParam));
  switch (static_cast<UINT>(wParam)) {
    case kBankList:
      if (row < 0 || row >= m_listBank.GetItemCount()) break;
      if (row == m_listBank.GetItemCount() - 1) {
        AddBankAccount(row);
      } else if (ConfirmDelete()) {
        DeleteBankAccount(row);
      }
      break;
    case kLoginChannelList:
      // The entry row's button opens the create password dialog.
      if (row == m_listLoginChannel.GetItemCount() - 1) {
        OpenCreatePassword(true);
      } else if (row >= 0 && row < m_listLoginChannel.GetItemCount() - 1 && ConfirmDelete()) {
        DeleteLoginChannel(row);
      }
      break;
    case kAssociatedClientList:
      if (row >= 0 && row < m_listAssociatedClient.GetItemCount() && ConfirmDelete()) DeleteAssociatedClient(row);
      break;
    default:
      break;
  }
  return 0;
}

void CClientInfoView::AddBankAccount(int row) {
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  const CString bank_id = m_listBank.GetItemText(row, 3);
  const CString account_no = m_listBank.GetItemText(row, 4);
  const CString currency = m_listBank.GetItemText(row, 5);
  if (bank_id.IsEmpty() || account_no.IsEmpty() || currency.IsEmpty()) return;
  for (int other = 0; other < row; ++other) {
    if (m_listBank.GetItemText(other, 3) == bank_id && m_listBank.GetItemText(other, 4) == account_no &&
        m_listBank.GetItemText(other, 5) == currency) {
      return;
    }
  }
  auto handle = CAPI_account_bank_insertField::CreateInstance();
  auto& request = handle->GetData();
  // A longer number or an identifier that does not fit is refused, never cut.
  if (account_no.GetLength() > kBankAccountChars ||
      !client_info::StoreWhole(request.AccountID, document->GetCurAccountID()) ||
      !client_info::StoreWhole(request.BankID, Narrow(bank_id)) ||
      !client_info::StoreWhole(request.BankAccountID, Narrow(account_no)) ||
      !client_info::StoreWhole(request.Currency, Narrow(currency))) {
    AfxMessageBox(account::LoadAccountString(client_info::kTooLongText).GetString(), MB_OK);
    return;
  }
  const int tag = ++m_nRequestTag;
  handle->m_pVistor = document;
  handle->m_fnCallback = boost::bind(&CAccountDocument::API_account_bank_insert_RSP, document, boost::placeholders::_1,
                                     tag, boost::placeholders::_2);
  handle->Request();
  const int rows = m_listBank.GetItemCount();
  m_listBank.SetRedraw(FALSE);
  m_listBank.SetItemText(rows - 1, 2, client_info::Decimal(rows));
  m_listBank.InsertItem(rows, client_info::Decimal(m_nBankRowSeq++));
  m_listBank.SetRedraw(TRUE);
  m_listBank.Invalidate();
  m_Pending.Add(tag, client_info::BankInsert{rows - 1});
}

void CClientInfoView::DeleteBankAccount(int row) {
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  client_info::BankDelete entry{m_listBank.GetItemText(row, 3), m_listBank.GetItemText(row, 4),
                                m_listBank.GetItemText(row, 5), row};
  auto handle = CAPI_account_bank_deleteField::CreateInstance();
  auto& request = handle->GetData();
  // The row shows what the server sent, which fits its fields.
  if (!client_info::StoreWhole(request.AccountID, document->GetCurAccountID()) ||
      !client_info::StoreWhole(request.BankID, Narrow(entry.bank_id)) ||
      !client_info::StoreWhole(request.BankAccountID, Narrow(entry.bank_account_id)) ||
      !client_info::StoreWhole(request.Currency, Narrow(entry.currency))) {
    return;
  }
  const int tag = ++m_nRequestTag;
  handle->m_pVistor = document;
  handle->m_fnCallback = boost::bind(&CAccountDocument::API_account_bank_delete_RSP, document, boost::placeholders::_1,
                                     tag, boost::placeholders::_2);
  handle->Request();
  m_Pending.Add(tag, entry);
  m_listBank.SetRedraw(FALSE);
  m_listBank.DeleteItem(row);
  NumberBankRows(row);
  m_listBank.SetRedraw(TRUE);
  m_listBank.Invalidate();
}

void CClientInfoView::DeleteLoginChannel(int row) {
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  auto handle = CAPI_account_login_channel_deleteField::CreateInstance();
  auto& request = handle->GetData();
  if (!client_info::StoreWhole(request.AccountID, document->GetCurAccountID())) return;
  const CString channel = m_listLoginChannel.GetItemText(row, 3);
  request.ServiceType = -1;
  if (m_pLoginChannels != nullptr) {
    for (const LoginChannelRow& record : *m_pLoginChannels) {
      if (record.ServiceTypeText == channel) {
        request.ServiceType = record.ServiceType;
        break;
      }
    }
  }
  handle->m_pVistor = document;
  handle->m_fnCallback = boost::bind(&CAccountDocument::API_account_login_channel_delete_RSP, document,
                                     boost::placeholders::_1, boost::placeholders::_2);
  handle->Request();
  m_listLoginChannel.DeleteItem(row);
  m_listLoginChannel.Invalidate();
}

void CClientInfoView::DeleteAssociatedClient(int row) {
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  const CString client_id = m_listAssociatedClient.GetItemText(row, 2);
  auto handle = CAPI_account_associated_client_deleteField::CreateInstance();
  auto& request = handle->GetData();
  if (!client_info::StoreWhole(request.AccountID, document->GetCurAccountID()) ||
      !client_info::StoreWhole(request.ClientID, Narrow(client_id))) {
    return;
  }
  const int tag = ++m_nRequestTag;
  handle->m_pVistor = document;
  handle->m_fnCallback = boost::bind(&CAccountDocument::API_account_associated_client_delete_RSP, document,
                                     boost::placeholders::_1, tag, boost::placeholders::_2);
  handle->Request();
  m_Pending.Add(tag, client_info::AssociatedClientDelete{client_id});
}

// Bank cells edited in place ------------------------------------------------------------------

CString CClientInfoView::BankIdOfName(const CString& name) const {
  if (m_pBanks == nullptr) return CString();
  for (const BankRow& bank : *m_pBanks) {
    if (bank.BankName == name) return CString(CA2W(bank.BankID, CP_THREAD_ACP));
  }
  return CString();
}

LRESULT CClientInfoView::OnBankCellEdited(WPARAM wParam, LPARAM lParam) {
  if (static_cast<UINT>(wParam) != kBankList) return 0;
  const int row = LOWORD(lParam);
  const int column = HIWORD(lParam);
  if (row == m_listBank.GetItemCount() - 1) {
    if (column == 3 && m_pBanks != nullptr) {
      m_listBank.SetItemText(row, 3, BankIdOfName(m_listBank.GetItemText(row, 3)));
      m_listBank.SetColumnWidthAuto(3);
    }
    return 0;
  }
  if (column < 3 || column > 5 || m_pAccountBanks == nullptr || row < 0 ||
      row >= static_cast<int>(m_pAccountBanks->size())) {
    return 0;
  }
  SendBankUpdate(row, column);
  return 0;
}

void CClientInfoView::SendBankUpdate(int row, int column) {
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  const AccountBankRow& stored = (*m_pAccountBanks)[row];
  auto handle = CAPI_account_bank_updateField::CreateInstance();
  auto& request = handle->GetData();
  client_info::StoreWhole(request.OldBankID, Narrow(stored.BankID));
  client_info::StoreWhole(request.OldBankAccountID, Narrow(stored.BankAccountID));
  client_info::StoreWhole(request.OldCurrency, Narrow(stored.Currency));
  CString old_value;
  int flag = 0;
  bool fits = client_info::StoreWhole(request.AccountID, document->GetCurAccountID());
  if (column == 3) {
    old_value = stored.BankID;
    if (m_pBanks != nullptr) {
      m_listBank.SetItemText(row, 3, BankIdOfName(m_listBank.GetItemText(row, 3)));
      m_listBank.SetColumnWidthAuto(3);
      fits = fits && client_info::StoreWhole(request.BankID, Narrow(m_listBank.GetItemText(row, 3)));
      flag = 0x1;
    }
  } else if (column == 4) {
    old_value = stored.BankAccountID;
    fits = fits && client_info::StoreWhole(request.BankAccountID, Narrow(m_listBank.GetItemText(row, 4)));
    flag = 0x2;
  } else {
    old_value = stored.Currency;
    fits = fits && client_info::StoreWhole(request.Currency, Narrow(m_listBank.GetItemText(row, 5)));
    flag = 0x4;
  }
  if (!fits) {
    AfxMessageBox(account::LoadAccountString(client_info::kTooLongText).GetString(), MB_OK);
    m_listBank.SetItemText(row, column, old_value);
    return;
  }
  request.UpdateFlag = flag;
  const int tag = ++m_nRequestTag;
  const Self self = m_pSelf;
  handle->m_pVistor = this;
  handle->m_fnCallback = [self, tag](const Handle& reply, Closure* closure) {
    CClientInfoView::OnAccountBankUpdateReply(self, reply, tag, closure);
  };
  handle->Request();
  m_Pending.Add(tag, client_info::BankUpdate{m_listBank.GetItemText(row, 0), old_value, column, flag});
}

void CClientInfoView::OnAccountBankUpdateReply(const Self& self, const Handle& handle, int tag, Closure* closure) {
  if (!account::IsHandle<CAPI_account_bank_updateField>(handle)) return;
  const bool failed = handle->m_pRspError != nullptr;
  const auto* reply = account::ReplyOf<tagACCOUNT_BANK_UPDATE_RSP>(handle);
  if (closure != nullptr && (failed || reply != nullptr)) {
    const int result = failed ? -1 : reply->UpdateFlag;
    *closure = [self, tag, result] {
      if (auto view = self.lock(); view != nullptr && *view != nullptr) (*view)->ApplyBankUpdateResult(tag, result);
    };
  }
  account::ThrowIfError(handle);
}

void CClientInfoView::ApplyBankUpdateResult(int tag, int result) {
  const auto entry = m_Pending.Take<client_info::BankUpdate>(tag);
  if (!entry) return;
  int row = 0;
  while (row < m_listBank.GetItemCount() && m_listBank.GetItemText(row, 0) != entry->label) ++row;
  if (row == m_listBank.GetItemCount()) return;
  // An error (-1) sets every bit, but is no acceptance.
  if (result != -1 && (result & entry->flag) != 0) {
    if (m_pAccountBanks == nullptr || row >= static_cast<int>(m_pAccountBanks->size())) return;
    AccountBankRow& stored = (*m_pAccountBanks)[row];
    const CString text = m_listBank.GetItemText(row, entry->column);
    if (entry->column == 3) stored.BankID = text;
    if (entry->column == 4) stored.BankAccountID = text;
    if (entry->column == 5) stored.Currency = text;
    return;
  }
  m_listBank.SetItemText(row, entry->column, entry->old_value);
}

// The associated client, the contact and the password ------------------------------------------

LRESULT CClientInfoView::OnAssociatedClientClicked(WPARAM wParam, LPARAM) {
  SelectAssociatedClient(static_cast<int>(wParam));
  return 0;
}

void CClientInfoView::SelectAssociatedClient(int row) {
  if (m_pSpecialRowTrait != nullptr) m_pSpecialRowTrait->SetSpecialRow(row);
  if (row < 0) {
    ShowAssociatedClient(nullptr);
    m_strSelectedClientId.Empty();
    return;
  }
  if (m_pAssociatedClients == nullptr) return;
  const CString client_id = m_listAssociatedClient.GetItemText(row, 2);
  for (const ClientRow& client : *m_pAssociatedClients) {
    if (client.ClientID != client_id) continue;
    m_strSelectedClientId = client_id;
    m_listAssociatedClient.Invalidate();
    ShowAssociatedClient(&client);
    return;
  }
}

void CClientInfoView::OnContactPickedCommand() {
  // Any edit in progress ends first.
  if (CWnd* parent = GetParent()) parent->SetFocus();
  const int index = m_comboContact.GetCurSel();
  if (m_pContacts == nullptr || index < 0 || index >= static_cast<int>(m_pContacts->size())) return;
  ShowContact(index);
  m_listContact.FitAllColumns(TRUE);
}

LRESULT CClientInfoView::OnResetPassword(WPARAM, LPARAM lParam) {
  SendLogonReset(LOWORD(lParam), false);
  return 0;
}
