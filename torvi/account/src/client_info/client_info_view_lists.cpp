// The lower lists of the client information tab: associated clients, contacts, bank accounts
// and login channels. Their set-up, the replies that fill them and the login channel list's
// own requests (the list again, a fail count reset); the answers to the changes made in them
// are in client_info_view_list_answers.cpp.
#include <memory>

#include <boost/bind/bind.hpp>

#include "account/account_document.h"
#include "account/account_status_cells.h"
#include "account/client_info/client_info_view.h"
#include "account_record_text.h"
#include "client_info/client_info_texts.h"
#include "client_info/record_list_fields.h"
#include "config_store/config_data.h"
#include "torviapi/api_handles.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/grid/traits/grid_column_trait_combo.h"
#include "ui/grid/traits/grid_column_trait_edit.h"
#include "ui/grid/traits/grid_column_trait_multi_button.h"
#include "ui/grid/traits/grid_column_trait_xp_font.h"
#include "win32/controls.h"
#include "win32/image_loader.h"
#include "win32/listview.h"
#include "win32/message_queue.h"

namespace {

constexpr COLORREF kHeaderBack = RGB(102, 102, 102);
constexpr COLORREF kHeaderText = RGB(255, 255, 255);
constexpr COLORREF kOddClientRow = RGB(183, 196, 198);
constexpr COLORREF kEvenClientRow = RGB(225, 231, 232);
constexpr int kButtonColumnWidth = 25;

// String resource ids. The headings and the contact labels each hold several texts in one string,
// from which AccountStringToken picks one by index.
constexpr UINT kBankHeadings = 1303;
constexpr UINT kContactLabels = 1304;
constexpr UINT kResetText = 1316;
constexpr UINT kLoginChannelHeadings = 1598;
constexpr UINT kChannelEnabledText = 11771;
constexpr UINT kChannelDisabledText = 11772;

// The contact rows' keys, as the server's old field names spell them.
constexpr const char16_t* kContactKeys[] = {u"ATTEDNEE",     u"ADDRESS", u"HOME TELEPHONE", u"MOBILE NO.",
                                            u"BUSINESS NO.", u"EMAIL",   u"FaxNo"};
// Has to equal the number of kContactKeys, because InitContactList indexes that array up to this
// count; the label and clearing loops use it too.
constexpr int kContactRows = 7;

// Takes ownership of a reply's rows at once, so that they are freed on every early return of a
// handler that turns the reply down.
template <class Holder>
std::shared_ptr<Holder> Take(Holder* rows) {
  return std::shared_ptr<Holder>(rows);
}

}  // namespace

// Set-up ---------------------------------------------------------------------------------------

void CClientInfoView::InitRecordLists() {
  // The size is in tenths of a point, so 90 is 9 points.
  m_fontContactCombo.CreatePointFont(90, u"Arial");
  if (m_fontContactCombo.GetSafeHandle() != nullptr) m_comboContact.SetFont(&m_fontContactCombo);
  for (CGridListCtrlEx* list : std::initializer_list<CGridListCtrlEx*>{&m_listBank, &m_listLoginChannel,
                                                                       &m_listAssociatedClient, &m_listContact}) {
    list->SetBkColor(client_info::kListBack);
    list->SetCellMargin(1.2);
    // Each list gets a copy of the tab's list font; if that font was not created, the lists keep
    // the one they have.
    if (m_fontList.GetSafeHandle() != nullptr) {
      LOGFONTW logfont{};
      m_fontList.GetLogFont(&logfont);
      list->SetListFont(logfont);
    }
  }
  InitBankList();
  InitLoginChannelList();
  InitAssociatedClientList();
  InitContactList();
}

void CClientInfoView::InitBankList() {
  m_listBank.SetHeaderColors(kHeaderBack, kHeaderText);
  m_listBank.AddClickableColumn(1);
  auto* profile = new CGridColumnManagerProfile(CString(u"list\\ClientInfoViewInfoList"));
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  // The hidden label column takes index 0, so the columns the user sees start at 1 in all the
  // column numbers used for these lists.
  m_listBank.InsertHiddenLabelColumn();
  m_listBank.InsertColumnTrait(1, u"", LVCFMT_LEFT, 120, 0, CGridColumnTraitImageButton::CreateInstance());
  auto* number = new CGridColumnTraitXpFont;
  m_listBank.InsertColumnTrait(2, account::AccountStringToken(kBankHeadings, 0), LVCFMT_CENTER, 120, 1, number);
  // Kept as a member because the bank names come later, in HandleBankList. The currencies below
  // are fixed and go in at once.
  m_pBankTrait = new CGridColumnTraitCombo;
  m_pBankTrait->SetStyle(m_pBankTrait->GetStyle() | 3);
  m_listBank.InsertColumnTrait(3, account::AccountStringToken(kBankHeadings, 1), LVCFMT_LEFT, 120, 2, m_pBankTrait);
  auto* account_no = new CGridColumnTraitXpFontEdit;
  account_no->SetLimitText(50);
  account_no->SetStyle(account_no->GetStyle() | 8);
  m_listBank.InsertColumnTrait(4, account::AccountStringToken(kBankHeadings, 2), LVCFMT_LEFT, 120, 3, account_no);
  m_pCurrencyTrait = new CGridColumnTraitCombo;
  m_pCurrencyTrait->SetStyle(m_pCurrencyTrait->GetStyle() | 3);
  static constexpr const char16_t* kCurrencies[] = {u"HKD", u"CNY", u"USD", u"GBP", u"EUR"};
  for (int i = 0; i < 5; ++i) m_pCurrencyTrait->AddItem(i, kCurrencies[i]);
  m_listBank.InsertColumnTrait(5, account::AccountStringToken(kBankHeadings, 3), LVCFMT_LEFT, 120, 4, m_pCurrencyTrait);
  m_listBank.SetRowColor(client_info::kOddRow, client_info::kEvenRow);
  m_listBank.SetupColumnConfig(profile);
  SetBankListHeadings();
  m_listBank.FitAllColumns(TRUE);
  // Set after FitAllColumns, which would otherwise size the button column along with the rest.
  m_listBank.SetColumnWidth(1, kButtonColumnWidth);
}

void CClientInfoView::InitLoginChannelList() {
  m_listLoginChannel.SetHeaderColors(kHeaderBack, kHeaderText);
  // These are the columns that react to a click: the row button, the password reset and the fail
  // count.
  for (int column : {1, 4, 8}) m_listLoginChannel.AddClickableColumn(column);
  auto* profile = new CGridColumnManagerProfile(CString(u"list\\ClientInfoViewDateList"));
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  m_listLoginChannel.InsertHiddenLabelColumn();
  m_listLoginChannel.InsertColumnTrait(1, u"", LVCFMT_LEFT, 120, 0, CGridColumnTraitImageButton::CreateInstance());
  // The English headings here are what remains if the string resource is empty; otherwise
  // SetLoginChannelListHeadings below replaces them.
  m_listLoginChannel.InsertColumnTrait(2, u"CLIENT ID", LVCFMT_LEFT, 120, 1, new CGridColumnTraitXpFont);
  m_listLoginChannel.InsertColumnTrait(3, u"LOGIN CHANNEL", LVCFMT_LEFT, 120, 2, new CGridColumnTraitXpFont);
  m_listLoginChannel.InsertColumnTrait(4, u"PASSWORD", LVCFMT_CENTER, 20, 3, new CGridColumnTraitReSetCell);
  m_listLoginChannel.InsertColumnTrait(5, u"CREATE DATE", LVCFMT_LEFT, 120, 4, new CGridColumnTraitText);
  m_listLoginChannel.InsertColumnTrait(6, u"LAST LOGIN DATE", LVCFMT_LEFT, 120, 5, new CGridColumnTraitText);
  m_listLoginChannel.InsertColumnTrait(7, u"LAST PASSWORD CHANGE TIME", LVCFMT_LEFT, 120, 6, new CGridColumnTraitText);
  // The cells' callbacks keep this handle instead of a plain pointer to the view. Each call locks
  // it and also tests the view pointer inside, so a click that comes after the view has gone does
  // nothing.
  const Self self = m_pSelf;
  auto* fail_count = CGridColumnTraitFailCountCell::CreateInstance(
      [self](int row) {
        if (auto view = self.lock(); view && *view) (*view)->ResetLoginFailCount(row);
      },
      [self](int row) {
        auto view = self.lock();
        return view && *view && (*view)->IsFailCountResettable(row);
      });
  m_listLoginChannel.InsertColumnTrait(8, u"FAIL COUNT", LVCFMT_LEFT, 120, 7, fail_count);
  m_listLoginChannel.InsertColumnTrait(9, u"FAIL LOGIN DATE", LVCFMT_LEFT, 120, 8, new CGridColumnTraitText);
  m_listLoginChannel.InsertColumnTrait(10, u"STATUS", LVCFMT_LEFT, 120, 9, new CGridColumnTraitText);
  m_listLoginChannel.SetRowColor(client_info::kOddRow, client_info::kEvenRow);
  m_listLoginChannel.SetupColumnConfig(profile);
  SetLoginChannelListHeadings();
  m_listLoginChannel.FitAllColumns(TRUE);
  m_listLoginChannel.SetColumnWidth(1, kButtonColumnWidth);
  RequestOnlineState();
}

void CClientInfoView::InitAssociatedClientList() {
  m_listAssociatedClient.SetHeaderColors(kHeaderBack, kHeaderText);
  m_listAssociatedClient.AddClickableColumn(1);
  // Kept as a member because the list replies, the removal of a client and ClearRecordLists all
  // move the special row through it.
  m_pSpecialRowTrait = new CGridRowTraitSingleSpecial;
  m_listAssociatedClient.SetDefaultRowTrait(m_pSpecialRowTrait);
  m_listAssociatedClient.InsertHiddenLabelColumn();
  m_listAssociatedClient.InsertColumnTrait(1, u"", LVCFMT_LEFT, 20, 0,
                                           CGridColumnTraitImageDelButton::CreateInstance());
  m_listAssociatedClient.InsertColumnTrait(2, u"", LVCFMT_LEFT, 120, 1, new CGridColumnTraitXpFont);
  m_listAssociatedClient.InsertColumnTrait(3, u"", LVCFMT_LEFT, 120, 2, new CGridColumnTraitText);
  m_listAssociatedClient.InsertColumnTrait(4, u"", LVCFMT_LEFT, 120, 3, new CGridColumnTraitText);
  m_listAssociatedClient.SetRowColor(kOddClientRow, kEvenClientRow);
  m_listAssociatedClient.SetColumnWidth(1, kButtonColumnWidth);
  m_listAssociatedClient.SetColumnWidth(2, 110);
  m_listAssociatedClient.SetColumnWidth(3, 102);
  // On the last column this value makes the list view stretch it over the width that is left, so
  // it comes after the fixed widths.
  m_listAssociatedClient.SetColumnWidth(4, LVSCW_AUTOSIZE_USEHEADER);
}

void CClientInfoView::InitContactList() {
  m_listContact.InsertHiddenLabelColumn();
  m_listContact.InsertColumnTrait(1, u"", LVCFMT_LEFT, 120, 0, new CGridColumnTraitXpFont);
  auto* value = new CGridColumnTraitEdit;
  value->SetLimitText(255);
  m_listContact.InsertColumnTrait(2, u"", LVCFMT_LEFT, 120, 1, value);
  // These seven rows stay for the life of the list. Changing the contact or the account only
  // rewrites column 2, which is why ClearRecordLists blanks the cells here instead of deleting
  // rows.
  for (int row = 0; row < kContactRows; ++row) m_listContact.InsertItem(row, kContactKeys[row]);
  SetContactLabels();
  m_listContact.SetRowColor(kOddClientRow, kEvenClientRow);
  m_listContact.FitAllColumns(TRUE);
}

void CClientInfoView::SetContactLabels() {
  // Without a window there are no rows to label yet; InitContactList calls this once it has
  // inserted them.
  if (m_listContact.GetSafeHwnd() == nullptr) return;
  for (int row = 0; row < kContactRows; ++row) {
    m_listContact.SetItemText(row, 1, account::AccountStringToken(kContactLabels, row));
  }
  m_listContact.SetColumnWidth(1, LVSCW_AUTOSIZE);
}

namespace {

// Each token of the headings goes to the column after the hidden one, up to and with the
// first empty token.
void SetHeadingsFromText(CGridListCtrlEx& list, UINT headings) {
  // With no text in the resource the columns keep the headings they were created with.
  if (account::LoadAccountString(headings).IsEmpty() || list.GetSafeHwnd() == nullptr) return;
  for (int column = 1; column < list.GetColumnCount(); ++column) {
    const CString token = account::AccountStringToken(headings, column - 1);
    list.SetColumnHeading(column, token);
    if (token.IsEmpty()) break;
  }
}

}  // namespace

void CClientInfoView::SetBankListHeadings() { SetHeadingsFromText(m_listBank, kBankHeadings); }

void CClientInfoView::SetLoginChannelListHeadings() {
  SetHeadingsFromText(m_listLoginChannel, kLoginChannelHeadings);
  // The PASSWORD cells of the channels, not of the entry row, in the language too.
  const CString reset = account::LoadAccountString(kResetText);
  for (int row = 0; row + 1 < m_listLoginChannel.GetItemCount(); ++row) m_listLoginChannel.SetItemText(row, 4, reset);
}

// Brings the lists back to the state without an account. The tags are reset along with the rows,
// because the list replies are compared with them before they are used.
void CClientInfoView::ClearRecordLists() {
  m_nAccountTypeListTag = -1;
  m_anLastListTag = MakeListTags();
  m_nBankRowSeq = 0;
  m_strSelectedClientId.Empty();
  m_vecServiceTypes.clear();
  if (m_pSpecialRowTrait != nullptr) m_pSpecialRowTrait->SetSpecialRow(-1);
  // The state above is reset even when the lists have no windows; everything below needs the
  // controls.
  if (m_listBank.GetSafeHwnd() == nullptr) return;
  m_listBank.DeleteAllItems();
  m_listLoginChannel.DeleteAllItems();
  m_listAssociatedClient.DeleteAllItems();
  for (int row = 0; row < kContactRows; ++row) m_listContact.SetItemText(row, 2, u"");
  m_comboContact.ResetContent();
  ShowAssociatedClient(nullptr);
}

// List replies ---------------------------------------------------------------------------------

void CClientInfoView::HandleAssociatedClientList(CApiDataAssClient* rows, long context) {
  auto held = Take(rows);
  // A reply is used only if its tag is the one last recorded for this list, so an answer to an
  // older request can't overwrite a newer one. An empty reply also leaves the list as it is.
  if (held == nullptr || held->empty() || context != m_anLastListTag[1]) return;
  m_pAssociatedClients = held;
  // The first client's details go with special row 0, set below. The two have to agree, since
  // ShownClient finds the client from the special row.
  ShowAssociatedClient(&held->front());
  m_listAssociatedClient.SetRedraw(FALSE);
  m_listAssociatedClient.DeleteAllItems();
  for (int i = 0; i < static_cast<int>(held->size()); ++i) {
    const ClientRow& client = (*held)[i];
    // The client ID goes into the hidden label as well as into column 2.
    // HandleAccountAssociatedClientUpdate reads column 2 of the special row to learn whether its
    // client is the one shown.
    m_listAssociatedClient.InsertItem(i, client.ClientID);
    m_listAssociatedClient.SetItemText(i, 2, client.ClientID);
    m_listAssociatedClient.SetItemText(i, 3, client.ClientName);
    m_listAssociatedClient.SetItemText(i, 4, client.ClientChineseName);
  }
  if (m_pSpecialRowTrait != nullptr) m_pSpecialRowTrait->SetSpecialRow(0);
  m_listAssociatedClient.SetRedraw(TRUE);
  FitAssociatedClientColumns();
}

void CClientInfoView::FitAssociatedClientColumns() {
  // Starts at 2 so that the delete button column keeps its fixed width.
  for (int column = 2; column <= 4; ++column) m_listAssociatedClient.SetColumnWidth(column, LVSCW_AUTOSIZE);
  m_listAssociatedClient.Invalidate();
}

// Gives -1 when no row is special, and also when the list has not been set up.
int CClientInfoView::GetSpecialClientRow() const {
  return m_pSpecialRowTrait != nullptr ? m_pSpecialRowTrait->GetSpecialRow() : -1;
}

// Fills the detail fields from one client, or blanks them for null. m_strSelectedClientId changes
// with them, so the selected client and the fields on view stay the same one.
void CClientInfoView::ShowAssociatedClient(const ClientRow* client) {
  const CString year = account::LoadAccountString(client_info::kYearText);
  if (client == nullptr) {
    m_strSelectedClientId.Empty();
    for (UINT label : {kClientNationality, kClientName, kClientChineseName, kClientResidentId, kClientPassport,
                       kClientBrNumber, kClientCreated}) {
      SetDlgItemText(label, u"");
    }
    if (m_dateBirthday.GetSafeHwnd() != nullptr) m_dateBirthday.SetDate(CString());
    // Without a client the label keeps its caption alone; with one, the age follows after a space.
    SetDlgItemText(kClientAge, year);
    ShowCountryFlag(CString());
    return;
  }
  m_strSelectedClientId = client->ClientID;
  CString age;
  client_info::AgeText(GetDisplayYear(), client->BirthYear, &age);
  SetDlgItemText(kClientAge, year + u" " + age);
  SetDlgItemText(kClientNationality, client->Nationality);
  ShowCountryFlag(client->Nationality);
  if (m_dateBirthday.GetSafeHwnd() != nullptr) m_dateBirthday.SetDate(client->Birthday);
  SetDlgItemText(kClientName, client->ClientName);
  SetDlgItemText(kClientChineseName, client->ClientChineseName);
  SetDlgItemText(kClientResidentId, client->ResidentID);
  SetDlgItemText(kClientPassport, client->PassportID);
  SetDlgItemText(kClientBrNumber, client->BRNumber);
  SetDlgItemText(kClientCreated, CConfigData::GetInstance()->SetFormatDate(client->CreateDate));
}

void CClientInfoView::ShowCountryFlag(const CString& country) {
  // The old picture goes first, so a country without a usable file name leaves m_imgFlag empty.
  // The null handle sent below then clears the control instead of leaving the previous flag.
  m_imgFlag.DeleteObject();
  // The text names a file in the flags' folder, never a path.
  const bool file_name = !country.IsEmpty() && country.Find(u'\\') < 0 && country.Find(u'/') < 0 &&
                         country.Find(u"..") < 0 && country.Find(u':') < 0;
  // A text such as France gives CountryIcon\France.png under the parent folder, while one with a
  // slash, a colon or two dots in a row loads nothing.
  if (file_name) m_imgFlag.LoadFromFile(GetParentFolderPath() + u"CountryIcon\\" + country + u".png");
  if (GetSafeHwnd() == nullptr) return;
  SendDlgItemMessage(kCountryFlag, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_imgFlag.GetSafeHandle()));
  if (CWnd* flag = GetDlgItem(kCountryFlag)) {
    CRect rect;
    flag->GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates and InvalidateRect wants client ones. The tab's
    // own area under the flag is repainted, so nothing of a larger old picture stays behind.
    ScreenToClient(&rect);
    InvalidateRect(&rect);
  }
}

// Uses the special row as an index into the holder, which works because the list is filled in the
// holder's order and a removal takes the client out of both. The pointer is good only until the
// holder changes.
const ClientRow* CClientInfoView::ShownClient() const {
  const int special = GetSpecialClientRow();
  if (m_pAssociatedClients == nullptr || special < 0 || special >= static_cast<int>(m_pAssociatedClients->size())) {
    return nullptr;
  }
  return &(*m_pAssociatedClients)[special];
}

void CClientInfoView::HandleContactList(CApiDataContactInfo* rows, long context) {
  auto held = Take(rows);
  if (held == nullptr || held->empty() || context != m_anLastListTag[2]) return;
  m_pContacts = held;
  m_comboContact.ResetContent();
  // The combo box shows numbers from 1, so the contact at index 0 appears as 1.
  for (int i = 0; i < static_cast<int>(held->size()); ++i) m_comboContact.InsertString(i, client_info::Decimal(i + 1));
  m_comboContact.SetCurSel(0);
  // Setting the selection from code sends no change notification, so the first contact has to be
  // shown explicitly.
  ShowContact(0);
  m_listContact.SetColumnWidth(1, LVSCW_AUTOSIZE);
  m_listContact.SetColumnWidth(2, LVSCW_AUTOSIZE_USEHEADER);
}

void CClientInfoView::ShowContact(int index) {
  // An index outside the holder is ignored, which covers the -1 a combo box gives when nothing is
  // selected.
  if (m_pContacts == nullptr || index < 0 || index >= static_cast<int>(m_pContacts->size())) return;
  const ContactRow& contact = (*m_pContacts)[index];
  for (const client_info::ContactField& field : client_info::kContactFields)
    m_listContact.SetItemText(field.row, 2, contact.*field.field);
}

void CClientInfoView::HandleAccountBankList(CApiDataAccountBankList* rows, long context) {
  auto held = Take(rows);
  if (held == nullptr || context != m_anLastListTag[6]) return;
  // No bank accounts is a valid answer: the user still needs the entry row to add the first one.
  // The holder is not replaced, and HandleAccountBankInsert creates one if there is none.
  if (held->empty()) {
    m_listBank.InsertItem(m_listBank.GetItemCount(), u"");
    return;
  }
  m_pAccountBanks = held;
  m_listBank.SetRedraw(FALSE);
  for (int i = 0; i < static_cast<int>(held->size()); ++i) {
    const AccountBankRow& bank = (*held)[i];
    // The hidden label comes from a running count that does not go back when a row is deleted, so
    // labels are not reused until ClearRecordLists. From 0, two banks get 0 and 1, the entry row 2
    // and a row put back later 3. Rows go in from index 0 without emptying the list first; that is
    // the work of ClearRecordLists.
    m_listBank.InsertItem(i, client_info::Decimal(m_nBankRowSeq++));
    m_listBank.SetItemText(i, 2, client_info::Decimal(i + 1));
    m_listBank.SetItemText(i, 3, bank.BankID);
    m_listBank.SetItemText(i, 4, bank.BankAccountID);
    m_listBank.SetItemText(i, 5, bank.Currency);
  }
  // The entry row of a new bank account.
  m_listBank.InsertItem(static_cast<int>(held->size()), client_info::Decimal(m_nBankRowSeq++));
  m_listBank.SetRedraw(TRUE);
  m_listBank.FitAllColumns(TRUE);
  m_listBank.SetColumnWidth(1, kButtonColumnWidth);
}

void CClientInfoView::HandleBankList(CApiDataBankList* rows, long context) {
  auto held = Take(rows);
  // The bank directory is taken only once. A second reply would add the same names to the combo
  // cell again, so it is dropped as soon as m_pBanks is set.
  if (held == nullptr || held->empty() || context != m_anLastListTag[9] || m_pBanks != nullptr) return;
  m_pBanks = held;
  if (m_pBankTrait == nullptr) return;
  for (int i = 0; i < static_cast<int>(held->size()); ++i) m_pBankTrait->AddItem(i, (*held)[i].BankName);
}

void CClientInfoView::HandleAccountLoginChannel(CApiDataLoginChannel* rows, long context) {
  auto held = Take(rows);
  // An empty reply is accepted here: the old channels go and only the entry row is left.
  if (held == nullptr || context != m_anLastListTag[kLoginChannelListTag]) return;
  m_listLoginChannel.SetRedraw(FALSE);
  // Row i of the list is record i of this holder. SendLogonReset and RefreshDateFormat rely on
  // that, so the rows must not be sorted or filtered on their own.
  m_pLoginChannels = held;
  m_listLoginChannel.DeleteAllItems();
  m_vecServiceTypes.clear();
  const CString reset = account::LoadAccountString(kResetText);
  for (int i = 0; i < static_cast<int>(held->size()); ++i) {
    const LoginChannelRow& channel = (*held)[i];
    // Filled in step with the rows, one type and text for each channel.
    m_vecServiceTypes.emplace_back(channel.ServiceType, channel.ServiceTypeText);
    m_listLoginChannel.InsertItem(i, u"");
    m_listLoginChannel.SetItemText(i, 2, channel.ClientID);
    m_listLoginChannel.SetItemText(i, 3, channel.ServiceTypeText);
    m_listLoginChannel.SetItemText(i, 4, reset);
    m_listLoginChannel.SetItemText(i, 8, channel.FailCountText);
    // Only status 1 counts as enabled; every other value shows the disabled text.
    m_listLoginChannel.SetItemText(
        i, 10, account::LoadAccountString(channel.Status == 1 ? kChannelEnabledText : kChannelDisabledText));
    WriteLoginChannelDates(i, channel);
  }
  // The entry row of a new channel.
  m_listLoginChannel.InsertItem(static_cast<int>(held->size()), u"");
  m_listLoginChannel.SetRedraw(TRUE);
  m_listLoginChannel.FitAllColumns(TRUE);
  m_listLoginChannel.SetColumnWidth(1, kButtonColumnWidth);
  RequestOnlineState();
}

// Shared by the reply and by RefreshDateFormat, so both write the same columns. The creation
// column shows a date alone, the other three a date with its time.
void CClientInfoView::WriteLoginChannelDates(int row, const LoginChannelRow& channel) {
  CConfigData* config = CConfigData::GetInstance();
  m_listLoginChannel.SetItemText(row, 5, config->SetFormatDate(channel.CreateDateTime));
  m_listLoginChannel.SetItemText(row, 6, config->SetFormatDateTime(channel.LastLogonDateTime));
  m_listLoginChannel.SetItemText(row, 7, config->SetFormatDateTime(channel.LastPasswordChangeDateTime));
  m_listLoginChannel.SetItemText(row, 9, config->SetFormatDateTime(channel.FailLogonDateTime));
}

void CClientInfoView::HandleServiceTypeList(ServiceTypeMap service_types, long context) {
  if (context != m_anLastListTag[kServiceTypeListTag]) return;
  m_mapServiceType = std::move(service_types);
  // The use count of each type in the reply starts again from 0.
  for (const auto& [type, item] : m_mapServiceType) m_mapServiceTypeUse[type] = 0;
}

// The login channel list's requests ------------------------------------------------------------------

void CClientInfoView::RequestLoginChannelList() {
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  auto handle = CAPI_account_login_channelField::CreateInstance();
  // If the account ID can't be stored in the request field, nothing is sent and the last tag stays
  // valid.
  if (!client_info::StoreWhole(handle->GetData().AccountID, document->GetCurAccountID())) return;
  // The tag is bound into the callback and recorded as the list's last one. After requests 7 and
  // 8, the reply tagged 7 no longer matches and HandleAccountLoginChannel drops it.
  const int tag = ++m_nRequestTag;
  handle->m_pVistor = document;
  handle->m_fnCallback = boost::bind(&CAccountDocument::API_account_login_channel_RSP, document,
                                     boost::placeholders::_1, tag, boost::placeholders::_2);
  handle->Request();
  m_anLastListTag[kLoginChannelListTag] = tag;
}

bool CClientInfoView::IsFailCountResettable(int row) const {
  auto& list = const_cast<CGridHeaderList&>(m_listLoginChannel);
  // The last row is the entry row, which has no channel behind it. On an empty list the limit is
  // -1 and every row is refused.
  if (row < 0 || row >= list.GetItemCount() - 1) return false;
  const CString count = list.GetItemText(row, 8);
  // Judged by the cell's text, not by the record, so a count that ClearFailCountCell has set to 0
  // can't be reset a second time.
  return !count.IsEmpty() && count != u"0";
}

void CClientInfoView::ResetLoginFailCount(int row) { SendLogonReset(row, true); }

// The row is checked against the holder, not the list. The entry row's index equals the holder's
// size, so it is turned down here as well.
void CClientInfoView::SendLogonReset(int row, bool count_only) {
  CAccountDocument* document = Document();
  if (document == nullptr || m_pLoginChannels == nullptr || row < 0 ||
      row >= static_cast<int>(m_pLoginChannels->size())) {
    return;
  }
  auto handle = CAPI_reset_userlogon_failcountField::CreateInstance();
  if (!client_info::StoreWhole(handle->GetData().LogonCode, document->GetCurAccountID())) return;
  handle->GetData().Type = (*m_pLoginChannels)[row].ServiceType;
  // Without the flag the channel's password is reset too.
  if (count_only) client_info::StoreWhole(handle->GetData().FailCountOnly, "1");
  const Self self = m_pSelf;
  // Handed to the document with the callback. It remembers the row and a handle to the view, so
  // nothing is written if the view has closed in the meantime.
  Closure done = [self, row] {
    if (auto view = self.lock(); view && *view) (*view)->ClearFailCountCell(row);
  };
  handle->m_pVistor = document;
  handle->m_fnCallback = boost::bind(&CAccountDocument::HandleUserLogonFailCountRSP, document, boost::placeholders::_1,
                                     done, boost::placeholders::_2);
  handle->Request();
}

void CClientInfoView::ClearFailCountCell(int row) { m_listLoginChannel.SetItemText(row, 8, u"0"); }

// Dates in the user's formats -----------------------------------------------------------------------

void CClientInfoView::RefreshDateFormat() {
  CConfigData* config = CConfigData::GetInstance();
  if (m_pAccountTypes != nullptr && !m_pAccountTypes->empty()) {
    // HandleAccountTypeList writes the dates of each row over the last, so the final row is the
    // one to format again.
    SetDlgItemText(kOpenDate, config->SetFormatDate(m_pAccountTypes->back().OpenDate));
    SetDlgItemText(kCloseDate, config->SetFormatDate(m_pAccountTypes->back().ClosedDate));
  }
  if (m_pLoginChannels != nullptr) {
    // Bounded by both the holder and the list, which need not have the same length, for example
    // after ClearRecordLists has emptied the list alone.
    for (int i = 0; i < static_cast<int>(m_pLoginChannels->size()) && i < m_listLoginChannel.GetItemCount(); ++i) {
      WriteLoginChannelDates(i, (*m_pLoginChannels)[i]);
    }
  }
  // Null when no client is marked, in which case the two date fields are left alone.
  if (const ClientRow* client = ShownClient()) {
    m_dateBirthday.SetDate(client->Birthday);
    SetDlgItemText(kClientCreated, config->SetFormatDate(client->CreateDate));
  }
  if (GetSafeHwnd() != nullptr) Invalidate();
}
