// The answers to the changes made in the client information tab's lower lists: bank rows
// added or taken away, associated clients taken away, a login channel's commission class,
// and the contact and associated client field updates. Each answer finds its change under
// its tag (none: nothing happens), lets the sending worker go on, then keeps or takes back
// the change.
#include <algorithm>
#include <memory>

#include "account/account_status_cells.h"
#include "account/client_info/client_info_view.h"
#include "client_info/record_list_fields.h"
#include "module/account_strings.h"
#include "win32/message_queue.h"

// Answers to the changes made in the lists -------------------------------------------------------------

void CClientInfoView::HandleAccountBankInsert(long context, int result) {
  const auto entry = m_Pending.Take<client_info::BankInsert>(static_cast<int>(context));
  if (!entry) return;
  ReplyMessage(0);
  // Any non-zero result keeps the new row, while the answer to a removal has to be exactly 1.
  if (result != 0) {
    // There may be no holder yet: HandleAccountBankList returns before storing a reply without
    // rows.
    if (m_pAccountBanks == nullptr) m_pAccountBanks = std::make_shared<CApiDataAccountBankList>(nullptr);
    AccountBankRow bank;
    // The new row is already in the list, so the record is read back from the columns that
    // HandleAccountBankList fills.
    bank.BankID = m_listBank.GetItemText(entry->row, 3);
    bank.BankAccountID = m_listBank.GetItemText(entry->row, 4);
    bank.Currency = m_listBank.GetItemText(entry->row, 5);
    m_pAccountBanks->push_back(bank);
    return;
  }
  m_listBank.SetRedraw(FALSE);
  m_listBank.DeleteItem(entry->row);
  // The rows below have moved up by one, so numbering resumes at the deleted index: with row 1
  // gone, the row numbered 3 is now row 1 and becomes 2.
  NumberBankRows(entry->row);
  m_listBank.SetRedraw(TRUE);
  m_listBank.FitAllColumns(TRUE);
}

void CClientInfoView::HandleAccountBankDelete(long context, int result) {
  const auto entry = m_Pending.Take<client_info::BankDelete>(static_cast<int>(context));
  if (!entry) return;
  ReplyMessage(0);
  if (result == 1) {
    if (m_pAccountBanks == nullptr) return;
    // The record is looked up by its three fields together, not by the entry's row. Only the first
    // match goes, and the loop has to stop there because erase invalidates the iterator.
    for (auto bank = m_pAccountBanks->begin(); bank != m_pAccountBanks->end(); ++bank) {
      if (bank->BankID == entry->bank_id && bank->BankAccountID == entry->bank_account_id &&
          bank->Currency == entry->currency) {
        m_pAccountBanks->erase(bank);
        break;
      }
    }
    return;
  }
  m_listBank.SetRedraw(FALSE);
  // The removal was refused, so the row comes back at its old place. Its hidden label is the next
  // value of m_nBankRowSeq; the number in column 2 is written separately by NumberBankRows.
  m_listBank.InsertItem(entry->row, client_info::Decimal(m_nBankRowSeq++));
  m_listBank.SetItemText(entry->row, 3, entry->bank_id);
  m_listBank.SetItemText(entry->row, 4, entry->bank_account_id);
  m_listBank.SetItemText(entry->row, 5, entry->currency);
  NumberBankRows(entry->row);
  m_listBank.SetRedraw(TRUE);
  m_listBank.FitAllColumns(TRUE);
}

void CClientInfoView::NumberBankRows(int first) {
  // The last row is the entry row and gets no number. With four rows and first 1, rows 1 and 2 get
  // the numbers 2 and 3. A negative first counts as 0, and an empty list gives no pass at all.
  for (int row = std::max(first, 0); row < m_listBank.GetItemCount() - 1; ++row) {
    m_listBank.SetItemText(row, 2, client_info::Decimal(row + 1));
  }
}

// Nothing in the terminal adds an associated client; the answer has nothing to finish.
void CClientInfoView::HandleAccountAssociatedClientInsert(int, int) {}

void CClientInfoView::HandleAccountAssociatedClientDelete(long context, int result) {
  const auto* entry = m_Pending.Find<client_info::AssociatedClientDelete>(static_cast<int>(context));
  // Unlike a bank row, the client's row is still in the list while the answer is awaited, so a
  // refusal has nothing to put back.
  if (entry == nullptr || result != 1) return;
  ReplyMessage(0);
  // Copied before Take is called for the same tag, because entry points to what m_Pending holds.
  const CString client_id = entry->client_id;
  m_Pending.Take<client_info::AssociatedClientDelete>(static_cast<int>(context));
  if (m_pAssociatedClients != nullptr) {
    std::erase_if(*m_pAssociatedClients, [&](const ClientRow& row) { return row.ClientID == client_id; });
  }
  const int row = m_listAssociatedClient.GetKeyIndex(client_id);
  if (row < 0) return;
  m_listAssociatedClient.DeleteItem(row);
  m_listAssociatedClient.ReGetKeyToIndex();
  const int special = GetSpecialClientRow();
  // The special row marks the client whose details are shown. If that one was deleted, the first
  // remaining row takes over, or -1 for none. If an earlier row was deleted, the mark moves with
  // its client: special 3 with row 1 gone becomes 2. The trait can't be null in either branch,
  // since GetSpecialClientRow gives -1 without it and row is at least 0.
  if (special == row) {
    const bool any = m_listAssociatedClient.GetItemCount() > 0;
    m_pSpecialRowTrait->SetSpecialRow(any ? 0 : -1);
    const bool shown = any && m_pAssociatedClients != nullptr && !m_pAssociatedClients->empty();
    ShowAssociatedClient(shown ? &m_pAssociatedClients->front() : nullptr);
  } else if (row < special) {
    m_pSpecialRowTrait->SetSpecialRow(special - 1);
  }
  FitAssociatedClientColumns();
}

void CClientInfoView::HandleAccountCommissionclassUpdate(long context, int result) {
  const auto entry = m_Pending.Take<client_info::CommissionUpdate>(static_cast<int>(context));
  if (!entry) return;
  ReplyMessage(0);
  // Bit 0 of the result means accepted. Only the stored record changes here; no cell is written.
  if ((result & 1) == 0 || m_pAccountCommissions == nullptr) return;
  for (AccountCommissionRow& row : *m_pAccountCommissions) {
    if (row.Channel == entry->channel) {
      row.CommissionClassID = entry->commission_class_id;
      break;
    }
  }
}

void CClientInfoView::HandleAccountContactUpdate(long context, int result) {
  const auto* entry = m_Pending.Find<client_info::ContactUpdate>(static_cast<int>(context));
  if (entry == nullptr || m_pContacts == nullptr) return;
  int index = -1;
  for (int i = 0; i < static_cast<int>(m_pContacts->size()); ++i) {
    if ((*m_pContacts)[i].SeqNo == entry->seq_no) index = i;
  }
  if (index < 0) return;
  ReplyMessage(0);
  const client_info::ContactUpdate update = *entry;
  m_Pending.Take<client_info::ContactUpdate>(static_cast<int>(context));
  ContactRow& contact = (*m_pContacts)[index];
  // The combo box lists the contacts in the holder's order, so its selection can be compared with
  // the index directly.
  const bool shown = index == m_comboContact.GetCurSel();
  for (const client_info::ContactField& field : client_info::kContactFields) {
    if (field.bit != update.bit) continue;
    // The result has one bit for each field: for bit 3 the mask is 8. If the bit is not set the
    // record keeps its old text, and writing that to the cell takes back what was typed.
    if ((result & (1 << update.bit)) != 0) contact.*field.field = update.text;
    if (shown) m_listContact.SetItemText(field.row, 2, contact.*field.field);
  }
}

void CClientInfoView::HandleAccountAssociatedClientUpdate(long context, int result) {
  const auto entry = m_Pending.Take<client_info::AssociatedClientUpdate>(static_cast<int>(context));
  if (!entry) return;
  ReplyMessage(0);
  // Generic because the two holders are of different types. It returns a pointer into the holder,
  // or null if the holder or the client is absent.
  const auto find = [&](auto& holder) -> ClientRow* {
    if (holder == nullptr) return nullptr;
    for (ClientRow& row : *holder) {
      if (row.ClientID == entry->client_id) return &row;
    }
    return nullptr;
  };
  ClientRow* associated = find(m_pAssociatedClients);
  ClientRow* paged = find(m_pClientsPage);
  const int special = GetSpecialClientRow();
  const bool shown = special >= 0 && m_listAssociatedClient.GetItemText(special, 2) == entry->client_id;
  const bool accepted = (result & (1 << entry->bit)) != 0;
  for (const client_info::ClientField& field : client_info::kClientFields) {
    if (field.bit != entry->bit) continue;
    if (accepted) {
      if (associated != nullptr) associated->*field.field = entry->text;
      if (paged != nullptr) paged->*field.field = entry->text;
      const int row = m_listAssociatedClient.GetKeyIndex(entry->client_id);
      // A list_column of 0 means the field has no column in the associated client list.
      if (field.list_column != 0 && row >= 0) {
        m_listAssociatedClient.SetItemText(row, field.list_column, entry->text);
        m_listAssociatedClient.SetColumnWidth(field.list_column, LVSCW_AUTOSIZE);
      }
    }
    if (!shown) continue;
    // After a refusal the stored text is put back, from the associated clients first, then from
    // the client page; with neither, the field goes blank.
    const ClientRow* stored = associated != nullptr ? associated : paged;
    const CString text = accepted ? entry->text : stored != nullptr ? stored->*field.field : CString();
    if (field.control == kClientBirthday) {
      m_dateBirthday.SetDate(text);
    } else {
      SetDlgItemText(field.control, text);
    }
    if (field.control == kClientNationality) ShowCountryFlag(text);
    // The age depends on this field, so it is worked out again from the year at the start of the
    // text just shown.
    if (field.bit == 6) {
      CString age;
      client_info::AgeText(GetDisplayYear(), client_info::LeadingYear(text), &age);
      SetDlgItemText(1098, account::LoadAccountString(client_info::kYearText) + u" " + age);
    }
  }
}
