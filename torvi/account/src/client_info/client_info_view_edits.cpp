// The client information tab's edits: a value edited in place or the comment, a right picked
// in the account right list and a value cell of the account type, client limit or contact
// list become ACCOUNT_INFORMATION_UPDATE, ACCOUNT_ASSOCIATED_CLINET_UPDATE or
// ACCOUNT_CONTACT_UPDATE, each with its pending entry under its tag.
#include <boost/bind/bind.hpp>

#include "account/account_document.h"
#include "account/account_number_texts.h"
#include "account/client_info/client_info_sel.h"
#include "account/client_info/client_info_view.h"
#include "account/client_info/client_limit_setting_dlg.h"
#include "account/client_info/comm_class_sel.h"
#include "client_info/client_info_edit_texts.h"
#include "client_info/client_info_texts.h"
#include "client_info/record_list_fields.h"
#include "common_api/comm_data.h"
#include "mfc/string_conversion.h"
#include "mfc/win_app.h"
#include "module/account_module.h"
#include "torviapi/api_handles.h"

namespace {

using InfoHandle = boost::shared_ptr<CAPI_account_information_updateField>;

// Token 0 is the word read as 0 and token 1 the word read as 1; the cell handlers below compare a
// cell's text with one of the two.
constexpr UINT kEditNoYesTexts = account::kNoYesText;
// The widths of the associated client's texts, in characters.
constexpr int kClientTextChars = 47;
// Applied in characters before the cut to the field's size in bytes, as a character can take more
// than one byte.
constexpr int kNationalityChars = 48;
constexpr int kShortKeyChars = 8;
// With the terminator this fills the 20-byte class ID fields. A longer ID is refused, not cut.
constexpr int kClassIdChars = 19;
constexpr int kFaxChars = 19;
constexpr int kEmailAddresses = 5;

// Zeroes the whole field, then copies at most size - 1 bytes, so a terminator is left: a 25-byte
// text in a 20-byte field keeps 19. The size must be at least 1. The cut is silent, so callers cut
// or check the text first.
void Copy(char* field, std::size_t size, const std::string& text) {
  std::fill(field, field + size, '\0');
  text.copy(field, size - 1);
}
// Takes the size from the array's type. A plain char pointer does not match, so code that holds
// one passes the size itself.
template <std::size_t N>
void Copy(char (&field)[N], const std::string& text) {
  Copy(field, N, text);
}
// Here N counts UTF-16 units, not bytes, which is why callers cut with std::size rather than
// sizeof.
template <std::size_t N>
void Copy(char16_t (&field)[N], const CString& text) {
  std::fill(field, field + N, u'\0');
  std::u16string(text.GetString(), static_cast<std::size_t>(text.GetLength())).copy(field, N - 1);
}

}  // namespace

// Message handlers ------------------------------------------------------------------------------

LRESULT CClientInfoView::OnFieldCommittedMessage(WPARAM wParam, LPARAM lParam) {
  // The cast to short keeps the sign of the low word: 0xFFFF arrives as -1, not 65535. The year
  // matters only for a birthday.
  OnFieldCommitted(static_cast<UINT>(wParam), static_cast<short>(LOWORD(lParam)));
  return 0;
}

// The low word is the list row and the high word the chosen value; wParam is not used.
LRESULT CClientInfoView::OnAccountRightMessage(WPARAM, LPARAM lParam) {
  OnAccountRightChosen(LOWORD(lParam), HIWORD(lParam));
  return 0;
}

// wParam is the list's control ID, the low word the row and the high word the column. Both words
// are unsigned, so a row of -1 arrives as 65535 and fails the range checks further on.
LRESULT CClientInfoView::OnListCellMessage(WPARAM wParam, LPARAM lParam) {
  OnListCellCommitted(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
  return 0;
}

// Requests --------------------------------------------------------------------------------------

InfoHandle CClientInfoView::NewInfoUpdate() {
  // Starts a request for the account shown and the current market, with no field marked as
  // changed. It gives null when there is no document or the account ID does not fit, and callers
  // then send nothing.
  CAccountDocument* document = Document();
  if (document == nullptr) return nullptr;
  InfoHandle handle = CAPI_account_information_updateField::CreateInstance();
  auto& request = handle->GetData();
  // An ID is stored whole or not at all, since a shortened one could name another account.
  if (!client_info::StoreWhole(request.AccountID, document->GetCurAccountID())) return nullptr;
  client_info::StoreWhole(request.AccountType, std::string(CT2A(client_info::MarketCode(m_nMarket))));
  return handle;
}

// Last step of each account information edit: the caller has filled one field, and this marks it
// by its bit, sends the request and files the text under the tag that the reply will carry.
void CClientInfoView::SendInfoUpdate(const InfoHandle& handle, int bit, const CString& text) {
  CAccountDocument* document = Document();
  if (handle == nullptr || document == nullptr) return;
  // The 1 is widened before the shift, so the flag is computed in 64 bits. Bit 5 adds 32;
  // kNoFieldBit leaves the flag as it is.
  if (bit != client_info::kNoFieldBit) handle->GetData().UpdateFlag |= std::int64_t{1} << bit;
  // The account, client, contact and commission updates all draw from this counter, so a tag names
  // one entry in m_Pending whatever its kind.
  const int tag = ++m_nRequestTag;
  handle->m_pVistor = document;
  // The reply goes to the document, not to this view. The tag is fixed between the callback's two
  // own arguments, which lets the document tell which edit was answered.
  handle->m_fnCallback = boost::bind(&CAccountDocument::API_account_information_update_RSP, document,
                                     boost::placeholders::_1, tag, boost::placeholders::_2);
  handle->Request();
  m_Pending.Add(tag, client_info::InfoUpdate{bit, m_nMarket, text});
}

// Shows the message, then fills the display again from the stored data, so the refused text does
// not stay on screen. Any list other than the contact and associated client lists, 0 included,
// brings back the current market's account information.
void CClientInfoView::RefuseEdit(UINT list, UINT text) {
  AfxMessageBox(account::LoadAccountString(text).GetString(), MB_OK);
  if (list == kContactList) {
    ShowContact(m_comboContact.GetCurSel());
  } else if (list == kAssociatedClientList) {
    ShowAssociatedClient(ShownClient());
  } else if (InfoHolder holder = MarketHolder(m_nMarket); holder != nullptr && !holder->empty()) {
    // The account fields come from the market's first record, while the active state is given all
    // of them. An empty holder is skipped above, as front() needs a record.
    ShowAccountInformation(&holder->front());
    ShowAccountActive(*holder);
  }
}

// Values edited in place ------------------------------------------------------------------------

void CClientInfoView::OnFieldCommitted(UINT control, int year) {
  using client_info::CutNarrow;
  using client_info::CutWide;
  // The control already shows the new text, so each case reads it back from there. The first group
  // belongs to the account information request and the client fields to the associated client
  // request; other controls send nothing.
  switch (control) {
    case kEnglishName:
    case kChineseName:
    case kAccountNature:
    case kCommentField: {
      // Made before the text is read, because the cuts below take their limits from the request's
      // own fields.
      InfoHandle handle = NewInfoUpdate();
      if (handle == nullptr) return;
      auto& request = handle->GetData();
      CString text;
      int bit = 0;
      if (control == kEnglishName) {
        // The cut uses the same code page as the conversion on the next line, so the bytes counted
        // are the bytes copied. The cut text is also what the pending entry gets.
        text = CutNarrow(GetLabelText(kEnglishName), sizeof(request.AccountName), CP_THREAD_ACP);
        Copy(request.AccountName, std::string(CW2A(text.GetString(), CP_THREAD_ACP)));
        bit = 0;
      } else if (control == kChineseName) {
        text = CutWide(GetLabelText(kChineseName), std::size(request.AccountChineseName));
        Copy(request.AccountChineseName, text);
        bit = 1;
      } else if (control == kAccountNature) {
        request.AccountNature = client_info::NatureOf(GetLabelText(kAccountNature));
        // The pending entry holds the nature's number as text, not the word on the label.
        text = client_info::Decimal(request.AccountNature);
        bit = 2;
      } else {
        m_editComment.GetWindowText(text);
        // Cut before the comparison below, so that the stored comment is compared with what would
        // really be sent.
        text = CutWide(text, std::size(request.Comment));
        // An unchanged comment is not sent again.
        if (InfoHolder holder = MarketHolder(m_nMarket);
            holder != nullptr && !holder->empty() && holder->front().Comment == text) {
          return;
        }
        Copy(request.Comment, text);
        bit = 4;
      }
      SendInfoUpdate(handle, bit, text);
      return;
    }
    case kAssignedAe:
      PickHandlingAe();
      return;
    case kClientBirthday:
    case kClientNationality:
    case kClientName:
    case kClientChineseName:
    case kClientPassport:
    case kClientBrNumber:
      SendClientUpdate(control, year);
      return;
    default:
      return;
  }
}

// Offers the AEs other than the one shown, sends the chosen ID and changes the label at once,
// without waiting for the reply.
void CClientInfoView::PickHandlingAe() {
  CClientInfoSel picker(nullptr);
  picker.SetTitle(account::LoadAccountString(client_info::kSelectAeTitle).GetString());
  picker.SetMode(0);
  const CString current = GetLabelText(kAssignedAe);
  if (m_pHandlingAEs != nullptr) {
    for (const HandlingAERow& ae : *m_pHandlingAEs) {
      // A row is the ID and the name joined by a bar, such as A01|Chan. The current AE is left out
      // by name, as the label holds no ID.
      if (ae.UserName != current) picker.AddRow((ae.UserID + u"|" + ae.UserName).GetString());
    }
  }
  // The request is made only after OK, so a cancelled dialog leaves nothing behind.
  if (picker.DoModal() != IDOK) return;
  InfoHandle handle = NewInfoUpdate();
  if (handle == nullptr) return;
  if (!client_info::StoreWhole(handle->GetData().HandlingAE, std::string(CT2A(picker.GetChosenId())))) {
    // List 0 makes RefuseEdit show the account information again. The label has not been changed
    // at this point.
    RefuseEdit(0, client_info::kTooLongText);
    return;
  }
  SendInfoUpdate(handle, 3, picker.GetChosenId());
  SetDlgItemText(kAssignedAe, picker.GetChosenName());
  if (auto* label = static_cast<CFontStatic*>(GetDlgItem(kAssignedAe))) label->Invalidate();
}

// Sends one changed field of an associated client. The client is the selected one, except for a
// birthday, which belongs to the client in the special row.
void CClientInfoView::SendClientUpdate(UINT control, int year) {
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  auto handle = CAPI_account_associated_client_updateField::CreateInstance();
  auto& request = handle->GetData();
  if (!client_info::StoreWhole(request.AccountID, document->GetCurAccountID())) return;
  CString client_id = m_strSelectedClientId;
  // Without a client shown there is nobody to change.
  if (client_id.IsEmpty() && control != kClientBirthday) return;
  CString text;
  int bit = 0;
  using client_info::CutNarrow;
  const auto narrow = [](const CString& value) { return std::string(CW2A(value.GetString(), CP_THREAD_ACP)); };
  switch (control) {
    case kClientBirthday: {
      // A negative row means there is no such client, and nothing is sent. Otherwise column 2 of
      // the row gives the client ID, which replaces the selected one.
      const int special = GetSpecialClientRow();
      if (special < 0) return;
      client_id = m_listAssociatedClient.GetItemText(special, 2);
      text = m_dateBirthday.GetDateText();
      CString dated = text;
      // The later slash goes in first, so that it does not shift the earlier position: 19850312
      // becomes 198503/12 and then 1985/03/12. The pending entry keeps the text without slashes.
      if (dated.GetLength() >= 6) dated.Insert(6, u'/');
      if (dated.GetLength() >= 4) dated.Insert(4, u'/');
      if (!client_info::StoreWhole(request.Birthday, narrow(dated))) return;
      bit = 6;
      break;
    }
    case kClientNationality:
      text = client_info::CutChars(GetLabelText(kClientNationality), kNationalityChars);
      text = CutNarrow(text, sizeof(request.Nationality), CP_THREAD_ACP);
      Copy(request.Nationality, narrow(text));
      // The flag follows the new nationality at once, before any reply.
      ShowCountryFlag(text);
      bit = 5;
      break;
    case kClientChineseName:
      text = client_info::CutWide(GetLabelText(control), std::size(request.ClientChineseName));
      Copy(request.ClientChineseName, text);
      bit = 7;
      break;
    default: {
      // Name, passport and BR number share this branch: first the limit in characters, then the
      // limit in bytes.
      text = CutNarrow(client_info::CutChars(GetLabelText(control), kClientTextChars), 50, CP_THREAD_ACP);
      char* field = control == kClientName       ? request.ClientName
                    : control == kClientPassport ? request.PassportID
                                                 : request.BRNumber;
      // The field is a pointer here, so sizeof(field) would give the pointer's size; the size is
      // therefore passed for each case.
      Copy(field, control == kClientName ? sizeof(request.ClientName) : 50, narrow(text));
      bit = control == kClientName ? 0 : control == kClientPassport ? 2 : 3;
      break;
    }
  }
  // Checked after the switch because the birthday case may have replaced the ID. If it does not
  // fit, nothing is sent and the client is shown again.
  if (!client_info::StoreWhole(request.ClientID, std::string(CT2A(client_id)))) {
    RefuseEdit(kAssociatedClientList, client_info::kTooLongText);
    return;
  }
  request.UpdateFlag |= 1 << bit;
  const int tag = ++m_nRequestTag;
  handle->m_pVistor = document;
  handle->m_fnCallback = boost::bind(&CAccountDocument::API_account_associated_client_update_RSP, document,
                                     boost::placeholders::_1, tag, boost::placeholders::_2);
  handle->Request();
  m_Pending.Add(tag, client_info::AssociatedClientUpdate{bit, client_id, text});
  if (control == kClientBirthday) {
    CString age;
    // The age is a plain difference of years, without month or day: display year 2024 and birth
    // year 1985 give 39. The year is the one that came with the message.
    age.Format(u"%s %d", account::LoadAccountString(client_info::kYearText).GetString(), GetDisplayYear() - year);
    SetDlgItemText(kClientAge, age);
    if (auto* label = static_cast<CFontStatic*>(GetDlgItem(kClientAge))) label->RedrawInParent(TRUE);
  }
}

// The account right list -----------------------------------------------------------------------

void CClientInfoView::OnAccountRightChosen(int row, int value) {
  // Rows 0 and 1 stand for the same AccountControl value, so a choice in either is sent the same
  // way.
  if (row != 0 && row != 1) return;
  InfoHandle handle = NewInfoUpdate();
  if (handle == nullptr) return;
  handle->GetData().AccountControl = value;
  SendInfoUpdate(handle, 5, client_info::Decimal(value));
  // Both rows take the new value before the texts are refreshed, which keeps them in step with
  // each other.
  for (int r = 0; r < 2; ++r) m_listAccountRight.SetItemData(r, static_cast<DWORD_PTR>(value));
  RefreshAccountRightTexts();
}

// List cells ------------------------------------------------------------------------------------

void CClientInfoView::OnListCellCommitted(UINT list, int row, int column) {
  // Edits are taken from columns 2 and 4 only; the handlers below rely on this when they treat a
  // column that is not 2 as column 4.
  if (column != 2 && column != 4) return;
  switch (list) {
    case kAccountTypeList:
      SendAccountTypeCell(row, column);
      return;
    case kClientLimitList:
      SendClientLimitCell(row, column);
      return;
    case kContactList:
      SendContactUpdate(row);
      return;
    default:
      return;
  }
}

// Row 0 holds FIFO and the short key, row 1 the two class IDs, and rows 2 to 4 switches that
// depend on the market.
void CClientInfoView::SendAccountTypeCell(int row, int column) {
  if (row < 0 || row > 4) return;
  const CString text = m_listAccountType.GetItemText(row, column);
  // Any text but the first word counts as 1. The value is used only by the cells that hold a
  // switch.
  const int yes = text == account::AccountStringToken(kEditNoYesTexts, 0) ? 0 : 1;
  const CString yes_text = client_info::Decimal(yes);
  // This one cell goes out as a client status update, with 0.0 for the first word and 1.0 for any
  // other, so it must be handled before an account information request is made.
  if (row == 2 && column == 2 && m_nMarket == kEo) {
    const bool first = text == account::AccountStringToken(client_info::kEoMarginTexts, 0);
    SendClientStatusUpdate(1, 33, first ? 0.0 : 1.0);
    return;
  }
  InfoHandle handle = NewInfoUpdate();
  if (handle == nullptr) return;
  auto& request = handle->GetData();
  // Refuses a text that is too long instead of cutting it, since a shortened ID could name
  // something else. Characters and bytes are both checked, and the >= keeps a byte for the
  // terminator.
  const auto identifier = [&](char* field, std::size_t size, int chars, int bit) {
    const std::string narrow(CW2A(text.GetString(), CP_ACP));
    if (text.GetLength() > chars || narrow.size() >= size) {
      RefuseEdit(kAccountTypeList, client_info::kTooLongText);
      return;
    }
    Copy(field, size, narrow);
    SendInfoUpdate(handle, bit, text);
  };
  if (row == 0) {
    if (column == 2) {
      request.FIFO = yes;
      return SendInfoUpdate(handle, 7, yes_text);
    }
    return identifier(request.ShortKey, sizeof(request.ShortKey), kShortKeyChars, 14);
  }
  if (row == 1) {
    if (column == 2) return identifier(request.MarginClassID, sizeof(request.MarginClassID), 24, 8);
    return identifier(request.CommissionClassID, sizeof(request.CommissionClassID), 24, 9);
  }
  // Rows 2 to 4: the market's own switches; a cell another market has no switch for sends
  // no field.
  struct Cell {
    int row, column, market, bit;
    int tagACCOUNT_INFORMATION_UPDATE::*field;
  };
  // Ties a cell in a market to its flag bit and its request field. The same cell can differ by
  // market: row 2, column 2 is BullBear with bit 16 in kFio, but Enable with bit 30 in kGfio. A
  // new switch needs only an entry here.
  static constexpr Cell kCells[] = {
      {2, 2, kFio, 16, &tagACCOUNT_INFORMATION_UPDATE::BullBear},
      {2, 2, kGfio, 30, &tagACCOUNT_INFORMATION_UPDATE::Enable},
      {2, 4, kFio, 24, &tagACCOUNT_INFORMATION_UPDATE::PingPong},
      {2, 4, kEo, 28, &tagACCOUNT_INFORMATION_UPDATE::AutoRearrange},
      {3, 2, kFio, 25, &tagACCOUNT_INFORMATION_UPDATE::MMOrder},
      {3, 2, kEo, 29, &tagACCOUNT_INFORMATION_UPDATE::TOPasCoverCall},
      {3, 4, kFio, 26, &tagACCOUNT_INFORMATION_UPDATE::PingPong_2Type},
      {3, 4, kEo, 30, &tagACCOUNT_INFORMATION_UPDATE::Enable},
      {4, 2, kFio, 27, &tagACCOUNT_INFORMATION_UPDATE::AutoReverse},
      {4, 4, kFio, 30, &tagACCOUNT_INFORMATION_UPDATE::Enable},
  };
  // No two entries share row, column and market, so the first match is the only one. Row 3, column
  // 4 in kEo sets Enable and sends bit 30.
  for (const Cell& cell : kCells) {
    if (cell.row == row && cell.column == column && cell.market == m_nMarket) {
      request.*cell.field = yes;
      return SendInfoUpdate(handle, cell.bit, yes_text);
    }
  }
  SendInfoUpdate(handle, client_info::kNoFieldBit, text);
}

void CClientInfoView::SendClientLimitCell(int row, int column) {
  // Row 4 is accepted in the kGfio market only.
  if (row < 0 || row > 4 || (row == 4 && m_nMarket != kGfio)) return;
  const CString text = m_listClientLimit.GetItemText(row, column);
  InfoHandle handle = NewInfoUpdate();
  if (handle == nullptr) return;
  auto& request = handle->GetData();
  // A text that cannot be read as an amount is refused and the request is dropped unsent, so the
  // field is written only with a parsed value.
  const auto amount = [&](double& field, int bit) {
    double value = 0;
    if (!ReadLimitAmount(text, value)) return RefuseEdit(kClientLimitList, client_info::kNotANumberText);
    field = value;
    SendInfoUpdate(handle, bit, text);
  };
  // The array reference keeps the size, so sizeof(field) is 20. Nineteen one-byte characters pass;
  // ten characters of two bytes each make 20 bytes and are refused, though the character count is
  // in range.
  const auto class_id = [&](char(&field)[20], int bit) {
    const std::string narrow(CW2A(text.GetString(), CP_ACP));
    if (text.GetLength() > kClassIdChars || narrow.size() >= sizeof(field)) {
      return RefuseEdit(kClientLimitList, client_info::kTooLongText);
    }
    Copy(field, narrow);
    SendInfoUpdate(handle, bit, text);
  };
  const bool monthly = text == account::LoadAccountString(client_info::kMonthlyText);
  // Row and column make one key: row 2, column 4 is 24, and row 0, column 2 is just 2. The bits do
  // not follow the order of the cells, so each case names its own.
  switch (row * 10 + column) {
    case 2:
      return amount(request.MaxMarginLimit, 10);
    case 4:
      return amount(request.CreditLimit, 11);
    case 12:
      return class_id(request.PositionClassID, 15);
    case 14:
      return amount(request.OrderLimit, 13);
    case 22:
      request.MonthLimitType = monthly ? 1 : 0;
      return SendInfoUpdate(handle, 18, text);
    case 24:
      request.PriceDepthType = monthly ? 1 : 0;
      return SendInfoUpdate(handle, 17, text);
    case 32:
      return class_id(request.SymbolClassAllowID, 19);
    case 34:
      return class_id(request.TradeRoutingClass, 21);
    case 42:
      // The yes-word of the UI language.
      request.AllInOneMarginRights = text == account::AccountStringToken(kEditNoYesTexts, 1) ? 1 : 0;
      return SendInfoUpdate(handle, 22, text);
    case 44:
      // This cell is compared with the enabled word, not with the yes-word; any other text sends
      // 0.
      request.AllInOneMargin = text == account::LoadAccountString(client_info::kEnabledText) ? 1 : 0;
      return SendInfoUpdate(handle, 23, text);
    default:
      return;
  }
}

// The contact list ------------------------------------------------------------------------------

void CClientInfoView::SendContactUpdate(int row) {
  CAccountDocument* document = Document();
  // The combo box is asked only once its window exists. Its position is used directly as an index
  // into m_pContacts, so the two must keep the same order; -1, for no window or no selection, is
  // turned away below.
  const int index = m_comboContact.GetSafeHwnd() != nullptr ? m_comboContact.GetCurSel() : -1;
  if (document == nullptr || m_pContacts == nullptr || index < 0 || index >= static_cast<int>(m_pContacts->size()) ||
      row < 0 || row > 6) {
    return;
  }
  const ContactRow& contact = (*m_pContacts)[index];
  auto handle = CAPI_account_contact_updateField::CreateInstance();
  auto& request = handle->GetData();
  if (!client_info::StoreWhole(request.AccountID, std::string(CT2A(contact.AccountID)))) return;
  // The sequence number tells which of the account's contacts is changed, and it goes into the
  // pending entry as well.
  request.SeqNo = contact.SeqNo;
  CString text = m_listContact.GetItemText(row, 2);
  // Cuts the caller's text in place, so the pending entry later records exactly what was sent.
  const auto narrow = [](char* field, std::size_t size, CString& value) {
    value = client_info::CutNarrow(value, size, CP_THREAD_ACP);
    Copy(field, size, std::string(CW2A(value.GetString(), CP_THREAD_ACP)));
  };
  int bit = 0;
  // Rows and flag bits differ in order: the phone numbers in rows 2 to 4 use bits 3 to 5, while
  // the email in row 5 uses bit 2.
  switch (row) {
    case 0:
      text = client_info::CutWide(text, std::size(request.Attendee));
      Copy(request.Attendee, text);
      bit = 0;
      break;
    case 1:
      text = client_info::CutWide(text, std::size(request.Address));
      Copy(request.Address, text);
      bit = 1;
      break;
    case 2:
      narrow(request.HomeNo, sizeof(request.HomeNo), text), bit = 3;
      break;
    case 3:
      narrow(request.MobileNo, sizeof(request.MobileNo), text), bit = 4;
      break;
    case 4:
      narrow(request.BusinessNo, sizeof(request.BusinessNo), text), bit = 5;
      break;
    case 5:
      // The number of addresses is limited first and the length in bytes after that, so the count
      // is taken on the text as typed.
      text = LimitEmailList(text);
      narrow(request.Email, sizeof(request.Email), text);
      bit = 2;
      break;
    default:
      text = client_info::CutChars(text, kFaxChars);
      narrow(request.FaxNo, sizeof(request.FaxNo), text);
      bit = 6;
      break;
  }
  request.UpdateFlag |= 1 << bit;
  const int tag = ++m_nRequestTag;
  handle->m_pVistor = document;
  handle->m_fnCallback = boost::bind(&CAccountDocument::API_account_contact_update_RSP, document,
                                     boost::placeholders::_1, tag, boost::placeholders::_2);
  handle->Request();
  m_Pending.Add(tag, client_info::ContactUpdate{bit, contact.SeqNo, text});
}

// Rebuilds the list with at most five addresses. Tokenize skips empty pieces, so a;;b; becomes
// a;b. The result is also kept in m_strKeptEmails, before the caller's cut to the field's size.
CString CClientInfoView::LimitEmailList(const CString& text) {
  CString kept;
  int taken = 0;
  int at = 0;
  for (CString token = text.Tokenize(u";", at); !token.IsEmpty(); token = text.Tokenize(u";", at)) {
    // Tested before an address is added, so the message appears only when a sixth one exists;
    // exactly five pass without it.
    if (taken == kEmailAddresses) {
      AfxMessageBox(account::LoadAccountString(client_info::kTooManyEmailsText).GetString(), MB_OK);
      break;
    }
    if (taken != 0) kept += u";";
    kept += token;
    ++taken;
  }
  m_strKeptEmails = kept;
  return kept;
}

// Commission classes ----------------------------------------------------------------------------

void CClientInfoView::OnEditCommissionClasses() {
  CCommClassSel picker;
  // The picker borrows both tables; the view's members keep owning them while the dialog runs.
  // Either may be null.
  picker.m_pChannels = m_pAccountCommissions.get();
  picker.m_pClasses = m_pCommissionClasses.get();
  CAccountDocument* document = Document();
  if (picker.DoModal() != IDOK || m_pAccountCommissions == nullptr || document == nullptr) return;
  // Each chosen row becomes a request of its own with its own tag, so the channels are answered
  // one by one.
  for (const auto& [row, class_id] : picker.m_mapChosen) {
    if (row < 0 || row >= static_cast<int>(m_pAccountCommissions->size())) continue;
    // The picker's row is an index into the account's commissions; what the request needs is the
    // channel found there.
    const int channel = (*m_pAccountCommissions)[row].Channel;
    auto handle = CAPI_account_commission_updateField::CreateInstance();
    auto& request = handle->GetData();
    // Ends the whole loop, since the account is the same for every row, whereas a class ID that
    // does not fit skips just its own row.
    if (!client_info::StoreWhole(request.AccountID, document->GetCurAccountID())) return;
    client_info::StoreWhole(request.Exchange, "HKF");
    // The classes offered are the server's own IDs; one that does not fit is not sent.
    if (!client_info::StoreWhole(request.CommissionClassID, std::string(CW2A(class_id.GetString(), CP_THREAD_ACP)))) {
      continue;
    }
    request.Channel = channel;
    request.UpdateFlag |= 1;
    const int tag = ++m_nRequestTag;
    handle->m_pVistor = document;
    handle->m_fnCallback = boost::bind(&CAccountDocument::API_account_commissionclass_update_RSP, document,
                                       boost::placeholders::_1, tag, boost::placeholders::_2);
    handle->Request();
    m_Pending.Add(tag, client_info::CommissionUpdate{channel, class_id});
  }
}

// The AE message -------------------------------------------------------------------------------

void CClientInfoView::OnAeMessage() {
  // The button shows only with the right, but a click that reaches here checks it too.
  constexpr int kAeMessageRight = 37;
  // Without a right test the right counts as missing, and the click does nothing.
  if (!m_RightTest || !m_RightTest(kAeMessageRight)) return;
  // Posted rather than sent, so this handler returns before the main window deals with the
  // message.
  if (CWnd* main = CCommData::GetInstance()->GetMainWnd()) main->PostMessage(kOpenAeMessagePane, 0, 0);
}
