// What the client information tab does with the replies the document hands it: the markets of
// the account, each market's information, the class lists, the notices and settings. The
// lower lists' replies are in client_info_view_lists.cpp.
#include <memory>

#include <boost/bind/bind.hpp>

#include "account/account_ae_main_frame.h"
#include "account/account_document.h"
#include "account/account_number_texts.h"
#include "account/client_info/client_info_view.h"
#include "account/client_info/commission_combo_cell.h"
#include "account/setting_combo_cells.h"
#include "account_record_text.h"
#include "client_info/client_info_texts.h"
#include "config_store/config_data.h"
#include "shared_controls/torvi_tab_ctrl.h"
#include "torviapi/api_handles.h"

namespace {

// Takes ownership of the rows whatever happens and gives null for a missing, empty or unexpected
// reply, so the handlers need a single test. What is turned down is freed on return.
template <class Holder>
std::shared_ptr<Holder> Accept(Holder* rows, bool expected) {
  std::shared_ptr<Holder> held(rows);
  if (held == nullptr || held->empty() || !expected) return nullptr;
  return held;
}

}  // namespace

void CClientInfoView::HandleSystemSettingRequestQuery(CApiDataSystemClock* clock) {
  // The clock record belongs to this method and is freed at its end; a null one leaves the display
  // year unchanged.
  std::unique_ptr<CApiDataSystemClock> held(clock);
  if (held != nullptr) m_nDisplayYear = held->ClockYear;
}

// Starts the account's display: each account type with a known market reveals its button and sends
// a request for that market's information, whose answer arrives in HandleAccountInformationList.
void CClientInfoView::HandleAccountTypeList(CApiDataAccountTypeList* rows, long context) {
  auto held = Accept(rows, context == client_info::kTabListCode);
  if (held == nullptr) return;
  m_pAccountTypes = held;
  CAccountDocument* document = Document();
  const std::string account = document != nullptr ? document->GetCurAccountID() : std::string();
  CConfigData* config = CConfigData::GetInstance();
  for (const AccountTypeRow& row : *held) {
    // Each row overwrites these two fields, so the last row's dates stay. A row without a known
    // market still sets them.
    SetDlgItemText(kOpenDate, config->SetFormatDate(row.OpenDate));
    SetDlgItemText(kCloseDate, config->SetFormatDate(row.ClosedDate));
    const int market = client_info::MarketOf(row.AccountType);
    if (market == kNoMarket) continue;
    // The market codes are used less one as an index, here and in the text tables of ShowMarket
    // and SwitchMarket.
    m_abMarketOffered[market - 1] = 1;
    (market == kFio ? m_btnFIO : market == kEo ? m_btnEO : m_btnGFIO).ShowWindow(SW_SHOW);
    // Without a document the buttons still appear, but there is nobody to receive an answer.
    if (document == nullptr) continue;
    auto handle = CAPI_account_information_listField::CreateInstance();
    const std::string type(CT2A(row.AccountType));
    // A text that can't be stored skips this market's request only; the loop goes on with the next
    // row.
    if (!client_info::StoreWhole(handle->GetData().AccountType, type) ||
        !client_info::StoreWhole(handle->GetData().AccountID, account)) {
      continue;
    }
    const int tag = ++m_nRequestTag;
    handle->m_pVistor = document;
    handle->m_fnCallback = boost::bind(&CAccountDocument::API_account_information_list_RSP, document,
                                       boost::placeholders::_1, tag, boost::placeholders::_2);
    handle->Request();
    // Several of these requests can be waiting at the same time, one for each market, so their
    // tags are kept in a set instead of a single last tag.
    m_setPendingInfoListTags.insert(tag);
  }
}

void CClientInfoView::HandleAccountInformationList(CApiDataAccountInfo* rows, long context) {
  // Erasing the tag is also the test: it gives 0 for an unknown tag, and a tag can be used only
  // once. It is used up even if the rows turn out to be empty.
  const bool expected = m_setPendingInfoListTags.erase(static_cast<int>(context)) != 0;
  InfoHolder held = Accept(rows, expected);
  if (held == nullptr) return;
  const int market = client_info::MarketOf(held->front().AccountType);
  if (market == kNoMarket) return;
  // Stored for every market, shown or not, so that SwitchMarket can change over without a new
  // request for the information.
  m_mapMarketInfo[client_info::MarketCode(market)] = held;
  int shown = kNoMarket;
  // The first offered market in code order is the one shown at the start. With kFio and kGfio
  // offered, the kGfio reply is only stored and the kFio reply goes on to ShowMarket.
  for (int offered = kFio; offered <= kGfio; ++offered) {
    if (m_abMarketOffered[offered - 1] != 0) {
      shown = offered;
      break;
    }
  }
  if (market != shown) return;
  ShowMarket(market, held);
}

void CClientInfoView::ShowMarket(int market, const InfoHolder& holder) {
  // Has to be set before the calls below: the client fee cell, the kEo cells and
  // ShowAccountInformation all choose their places by m_nMarket. The holder must contain at least
  // one row, since front is used without a test.
  m_nMarket = market;
  for (int each = kFio; each <= kGfio; ++each) {
    CButton& button = each == kFio ? m_btnFIO : each == kEo ? m_btnEO : m_btnGFIO;
    button.SetCheck(each == market ? BST_CHECKED : BST_UNCHECKED);
  }
  (market == kFio ? m_btnFIO : market == kEo ? m_btnEO : m_btnGFIO).ShowWindow(SW_SHOW);
  m_listClientLimit.SetFirstRowEditable(market == kGfio);
  SetDlgItemText(kMarketLabel, account::LoadAccountString(
                                   std::array<UINT, 3>{client_info::kFuturesText, client_info::kStockOptionsText,
                                                       client_info::kGlobalFuturesText}[market - 1]));
  // Comes before ShowAccountInformation for two reasons. It sets the hidden flags that
  // SetValueCell reads, and it writes provisional values that the account's own values must then
  // replace.
  ShowOptionalCells(market);
  RequestClassLists(market);
  ShowAccountInformation(&holder->front());
  ShowAccountActive(*holder);
  const AccountInfoRow& first = holder->front();
  if (market == kFio) {
    // Codes 7 and 8 are the ones RefreshAccountRightTexts shows as off and suspended; for them the
    // account's name turns red and its tab is flagged.
    if (first.AccountControl == 7 || first.AccountControl == 8) {
      ColorAccountTab(first.AccountName, false);
      FlagAccountTab(true);
    }
  } else {
    ColorAccountTab(first.AccountName, true);
    FlagAccountTab(false);
  }
  ResizeSettingColumns();
}

void CClientInfoView::SwitchMarket(int market) {
  if (m_nMarket == market) return;
  // Blanks the cells and stops editing before the change, so a market whose information has not
  // arrived shows empty fields instead of those of the previous market.
  ShowAccountInformation(nullptr);
  m_nMarket = market;
  m_listClientLimit.SetFirstRowEditable(market == kGfio);
  SetDlgItemText(kMarketLabel, account::LoadAccountString(
                                   std::array<UINT, 3>{client_info::kFuturesText, client_info::kStockOptionsText,
                                                       client_info::kGlobalFuturesText}[market - 1]));
  InfoHolder holder = MarketHolder(market);
  if (holder == nullptr || holder->empty()) return;
  if (market == kGfio) {
    for (const AccountInfoRow& row : *holder) {
      // Only the first row is displayed, so the USD row's credit limit is copied into it. If the
      // first row has 500 and the USD row 100, the cell shows 100. The change is made in the
      // stored rows and stays there.
      if (row.Currency == u"USD") holder->front().CreditLimitText = row.CreditLimitText;
    }
  }
  m_bStateButtonsShown = 0;
  SetAccountActiveState(false, 0);
  ShowMarket(market, holder);
}

// Null means that no information has been stored for this market.
CClientInfoView::InfoHolder CClientInfoView::MarketHolder(int market) const {
  auto found = m_mapMarketInfo.find(client_info::MarketCode(market));
  return found == m_mapMarketInfo.end() ? nullptr : found->second;
}

CString CClientInfoView::NoYes(int flag) const {
  // The string holds the word for no first. Only a flag of exactly 1 picks the second word; any
  // other value reads as no.
  return account::AccountStringToken(account::kNoYesText, flag == 1 ? 1 : 0);
}

// The flag is an index into m_abCellHidden, as set by ShowOptionalCells. A hidden cell is written
// as blank, which also wipes the text of the market shown before; a negative flag means the cell
// can't be hidden.
void CClientInfoView::SetValueCell(CGridNoSelList& list, int row, int column, const CString& text, int flag) {
  list.SetItemText(row, column, flag >= 0 && m_abCellHidden[flag] != 0 ? CString() : text);
}

void CClientInfoView::ShowAccountInformation(const AccountInfoRow* row) {
  if (row == nullptr) {
    for (UINT label : {kAccountTitle, kEnglishName, kChineseName, kAccountNature, kAssignedAe, kOpenDate, kCloseDate}) {
      SetDlgItemText(label, u"");
    }
    for (int r = 0; r < 2; ++r) {
      m_listAccountRight.SetItemText(r, 2, u"");
      // Marks the rows as having no account. RefreshAccountRightTexts stops at -1, so a later
      // refresh doesn't write texts into the blanked rows.
      m_listAccountRight.SetItemData(r, static_cast<DWORD_PTR>(-1));
    }
    for (CGridNoSelList* list : {&m_listAccountType, &m_listClientLimit}) {
      // Columns 2 and 4 hold the values. The captions in columns 1 and 3 belong to the optional
      // cell methods and stay.
      for (int r = 0; r < 5; ++r) {
        list->SetItemText(r, 2, u"");
        list->SetItemText(r, 4, u"");
      }
    }
    m_editComment.SetWindowText(u"");
    EnableEditing(false);
    m_bStateButtonsShown = 0;
    SetAccountActiveState(false, 0);
    return;
  }
  CAccountDocument* document = Document();
  const CString account = document != nullptr ? account::WideOf(document->GetCurAccountID()) : CString();
  SetDlgItemText(kAccountTitle, account::LoadAccountString(client_info::kAccountTitleText) + u" " + account);
  SetDlgItemText(kEnglishName, row->AccountName);
  SetDlgItemText(kChineseName, row->AccountChineseName);
  SetDlgItemText(kAccountNature, client_info::NatureText(row->AccountNature));
  // The directory of AEs may arrive after the account. In that case nothing is written here, and
  // HandleHandlingAEList fills in the name when it comes.
  if (m_pHandlingAEs != nullptr) {
    for (const HandlingAERow& ae : *m_pHandlingAEs) {
      if (ae.UserID == row->HandlingAE) {
        SetDlgItemText(kAssignedAe, ae.UserName);
        break;
      }
    }
  }
  // Set before the refresh, which takes the code from the first row's item data and not from this
  // record.
  for (int r = 0; r < 2; ++r) m_listAccountRight.SetItemData(r, static_cast<DWORD_PTR>(row->AccountControl));
  RefreshAccountRightTexts();

  // The FIFO cell follows the row's text alone, in whichever language it came.
  const bool no_fifo = row->FIFOText == u"No" || row->FIFOText == u"否";
  m_listAccountType.SetItemText(0, 2, NoYes(no_fifo ? 0 : 1));
  m_listAccountType.SetItemText(0, 4, row->ShortKey);
  m_listAccountType.SetItemText(1, 2, row->MarginClassID);
  m_listAccountType.SetItemText(1, 4, row->CommissionClassID);
  SetValueCell(m_listAccountType, 2, 2, NoYes(row->BullBearType), 2);
  SetValueCell(m_listAccountType, 2, 4, NoYes(row->PingPongType), 7);
  SetValueCell(m_listAccountType, 3, 2, NoYes(row->MMOrderType), 8);
  SetValueCell(m_listAccountType, 3, 4, NoYes(row->PingPong_2Type), 9);
  SetValueCell(m_listAccountType, 4, 2, NoYes(row->AutoReverseType), 10);
  // Has to follow the general cells. For kEo flags 2, 7 and 8 are hidden, so the lines above have
  // just blanked these three places, and the market's own values now go in.
  if (m_nMarket == kEo) {
    m_listAccountType.SetItemText(
        2, 2, account::AccountStringToken(client_info::kEoMarginTexts, row->EOS_MarginType == 1 ? 1 : 0));
    m_listAccountType.SetItemText(2, 4, NoYes(row->AutoRearrangeCoverCallType));
    m_listAccountType.SetItemText(3, 2, NoYes(row->TOPasCoverCallType));
  }
  // The client fee has no fixed place: each market puts it in a different cell, always to the
  // right of the caption that ShowClientFeeCell writes.
  const CString fee = m_abCellHidden[11] != 0 ? CString() : NoYes(row->ClientFeeType);
  if (m_nMarket == kFio) m_listAccountType.SetItemText(4, 4, fee);
  if (m_nMarket == kEo) m_listAccountType.SetItemText(3, 4, fee);
  if (m_nMarket == kGfio) m_listAccountType.SetItemText(2, 2, fee);

  m_editComment.SetWindowText(row->Comment);
  EnableEditing(true);
  m_listClientLimit.SetItemText(0, 2, row->MaxMarginLimitText);
  m_listClientLimit.SetItemText(0, 4, row->CreditLimitText);
  m_listClientLimit.SetItemText(1, 2, row->PositionClassID);
  m_listClientLimit.SetItemText(1, 4, row->OrderLimitText);
  SetValueCell(
      m_listClientLimit, 2, 2,
      account::LoadAccountString(row->MonthLimitType == 1 ? client_info::kMonthlyText : client_info::kDailyText), 0);
  SetValueCell(
      m_listClientLimit, 2, 4,
      account::LoadAccountString(row->PriceDepthType == 1 ? client_info::kMonthlyText : client_info::kDailyText), 1);
  m_listClientLimit.SetItemText(3, 2, row->SymbolClassAllowID);
  m_listClientLimit.SetItemText(3, 4, row->RoutingClassID);
  SetValueCell(m_listClientLimit, 4, 2, NoYes(row->AllInOneMarginRights), 5);
  SetValueCell(
      m_listClientLimit, 4, 4,
      account::LoadAccountString(row->AllInOneMargin == 1 ? client_info::kEnabledText : client_info::kDisabledText), 6);
  SetDlgItemText(kOpenDate, row->AccountOpenDate);
  SetDlgItemText(kCloseDate, row->AccountClosedDate);
  // The limits held so far belong to the account information shown before, so they are dropped
  // before the two requests that follow.
  m_mapCreditLimit.clear();
  m_mapMarginLimit.clear();
  RequestClientValues(1);
  RequestClientValues(2);
}

void CClientInfoView::RefreshAccountRightTexts() {
  // Works from the stored code alone, so the texts can be written again without the account's
  // record at hand.
  const auto code = static_cast<int>(m_listAccountRight.GetItemData(0));
  if (code == -1) return;
  const auto text = [](UINT id) { return account::LoadAccountString(id); };
  m_listAccountRight.SetItemText(1, 1, text(client_info::kAccountActivityText));
  // The second row starts as active, and only codes 2 and 7 replace that. Code 8 therefore shows
  // suspended trading rights on an account that is still active. An unknown code leaves the first
  // row as it was.
  m_listAccountRight.SetItemText(1, 2, text(client_info::kActiveText));
  switch (code) {
    case 1:
      m_listAccountRight.SetItemText(0, 1, text(client_info::kTradingRightsText));
      m_listAccountRight.SetItemText(0, 2, text(client_info::kActiveText));
      break;
    case 2:
      m_listAccountRight.SetItemText(0, 1, text(client_info::kTradingRightsText));
      m_listAccountRight.SetItemText(0, 2, text(client_info::kClosedText));
      m_listAccountRight.SetItemText(1, 2, text(client_info::kClosedText));
      break;
    case 5:
      m_listAccountRight.SetItemText(0, 1, text(client_info::kNoBuyNoSellText));
      m_listAccountRight.SetItemText(0, 2, text(client_info::kWorkText));
      break;
    case 6:
      m_listAccountRight.SetItemText(0, 1, text(client_info::kNoOpenPositionText));
      m_listAccountRight.SetItemText(0, 2, text(client_info::kWorkText));
      break;
    case 7:
      m_listAccountRight.SetItemText(0, 1, text(client_info::kTradingRightsText));
      m_listAccountRight.SetItemText(0, 2, text(client_info::kOffText));
      m_listAccountRight.SetItemText(1, 2, text(client_info::kOffText));
      break;
    case 8:
      m_listAccountRight.SetItemText(0, 1, text(client_info::kTradingRightsText));
      m_listAccountRight.SetItemText(0, 2, text(client_info::kSuspendedText));
      break;
    default:
      break;
  }
}

void CClientInfoView::ShowAccountActive(const CApiDataAccountInfo& rows) {
  m_nAccountActive = 0;
  // One row with status 1 is enough: statuses 0, 1, 0 make the account active, and only a set
  // without any 1 makes it inactive.
  for (const AccountInfoRow& row : rows) {
    if (row.Status == 1) m_nAccountActive = 1;
  }
  m_bStateButtonsShown = 1;
  SetAccountActiveState(true, m_nAccountActive);
}

// Climbs from the view's frame to the MDI client and on to the main frame. If a step is missing,
// or the main window is not an AE frame, the result is null and the callers leave the tabs alone.
CTorviTabCtrl* CClientInfoView::AccountTabs() const {
  CWnd* frame = GetParentFrame();
  CWnd* client = frame != nullptr ? frame->GetParent() : nullptr;
  auto* ae = dynamic_cast<CAccountAEMainFrame*>(client != nullptr ? client->GetParent() : nullptr);
  return ae != nullptr ? ae->GetFirstMDITabCtrl() : nullptr;
}

void CClientInfoView::FlagAccountTab(bool flag) {
  // Remembered even when there is no tab to mark.
  m_bAccountTabFlagged = flag;
  CTorviTabCtrl* tabs = AccountTabs();
  CAccountDocument* document = Document();
  if (tabs == nullptr || document == nullptr) return;
  const CString account = account::WideOf(document->GetCurAccountID());
  for (int tab = 0; tab < tabs->GetTabsNum(); ++tab) {
    CString label;
    tabs->GetTabLabel(tab, label);
    // The tab is found by its label, the account ID. A single tab is taken whatever its label
    // says.
    if (label == account || tabs->GetTabsNum() == 1) {
      tabs->SetTabFlag(tab, flag ? TRUE : FALSE);
      break;
    }
  }
  tabs->Invalidate();
}

void CClientInfoView::ColorAccountTab(const CString& name, bool erase) {
  CTorviTabCtrl* tabs = AccountTabs();
  if (tabs == nullptr) return;
  // Erasing needs no name, so the argument matters only when the colour is set.
  if (erase) {
    tabs->EraseAccountNameColor();
  } else {
    tabs->SetClientNameTextColor(name, RGB(255, 0, 0));
  }
}

void CClientInfoView::ShowOnlineState(int count) {
  m_bAccountOnline = count > 0 ? 1 : 0;
  // The first text is the one for online. A count of 0 or less is offline.
  SetDlgItemText(kOnlineLabel, account::AccountStringToken(client_info::kOnlineTexts, m_bAccountOnline ? 0 : 1));
  // The details and the AE's message only for an account online, the message with its right.
  if (CWnd* details = GetDlgItem(kDetailsButton)) details->ShowWindow(m_bAccountOnline ? SW_SHOW : SW_HIDE);
  if (CWnd* message = GetDlgItem(kAeMessageButton)) {
    constexpr int kAeMessageRight = 37;
    // All three must hold: the account is online, a right test has been supplied, and it grants
    // the right. Without a test the button stays hidden.
    message->ShowWindow(m_bAccountOnline && m_RightTest && m_RightTest(kAeMessageRight) ? SW_SHOW : SW_HIDE);
  }
}

// Optional cells ------------------------------------------------------------------------------------

void CClientInfoView::ShowOptionalCells(int market) {
  // 1 blanks the pair: flag 0; flags 1, 3, 4, 5, 6; flags 2, 7, 8, 9, 10, 11.
  const int groups[3][3] = {{1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
  if (market < kFio || market > kGfio) return;
  // One row for each market. For kEo it is 0, 1, 1: flag 0 stays visible while the second and
  // third groups are blanked.
  const int* group = groups[market - 1];
  ShowOptionalCell(0, group[0] != 0);
  for (int flag : {1, 3, 4, 5, 6}) ShowOptionalCell(flag, group[1] != 0);
  // Flag 11 is not part of this loop, because the client fee cell is shown for every market by the
  // last call.
  for (int flag : {2, 7, 8, 9, 10}) ShowOptionalCell(flag, group[2] != 0);
  // These two calls come last because they write to places the loops may have blanked. For kEo,
  // flag 9 clears the very cell where the fee caption goes, and for kGfio flag 2 does.
  if (market == kEo) ShowEOMarketCells();
  ShowClientFeeCell(false);
}

void CClientInfoView::ShowOptionalCell(int flag, bool hidden) {
  // Stored before the window test, so SetValueCell knows the state even if the list is not there
  // yet.
  m_abCellHidden[flag] = hidden ? 1 : 0;
  if (m_listClientLimit.GetSafeHwnd() == nullptr) return;
  struct Cell {
    bool limits;
    int row;
    int column;
    UINT label;
  };
  // Indexed by the flag, so the order of the entries matters. Each place has to match the one
  // ShowAccountInformation gives for the same flag, with the value one column to the right of the
  // caption.
  static constexpr Cell kCells[] = {{true, 2, 1, 1641},   {true, 2, 3, 11767},  {false, 2, 1, 11768},
                                    {true, 3, 1, 11778},  {true, 3, 3, 11779},  {true, 4, 1, 11780},
                                    {true, 4, 3, 11781},  {false, 2, 3, 11808}, {false, 3, 1, 11814},
                                    {false, 3, 3, 11815}, {false, 4, 1, 11819}};
  if (flag == 11) {
    ShowClientFeeCell(hidden);
    return;
  }
  const Cell& cell = kCells[flag];
  CGridNoSelList& list = cell.limits ? m_listClientLimit : m_listAccountType;
  list.SetItemText(cell.row, cell.column, hidden ? CString() : account::LoadAccountString(cell.label));
  // For these two only the caption is handled here; their values are class IDs, which
  // ShowAccountInformation writes itself.
  if (flag == 3 || flag == 4) return;
  CString value;
  if (!hidden) {
    // The provisional value comes from the kind the cell's trait holds at the moment: for the
    // limit list from the trait of that column, for the other from the type trait, or 0 without
    // one.
    const int kind = cell.limits ? (cell.column == 1 ? m_pLimitTrait1 : m_pLimitTrait2)->GetLimitKind()
                                 : (m_pTypeTrait != nullptr ? m_pTypeTrait->GetTypeKind() : 0);
    if (flag == 0 || flag == 1) {
      value = account::LoadAccountString(kind == 1 ? client_info::kMonthlyText : client_info::kDailyText);
    } else if (flag == 6) {
      value = account::LoadAccountString(kind == 1 ? client_info::kEnabledText : client_info::kDisabledText);
    } else {
      value = NoYes(kind == 1 ? 1 : 0);
    }
  }
  list.SetItemText(cell.row, cell.column + 1, value);
}

void CClientInfoView::ShowClientFeeCell(bool hidden) {
  m_abCellHidden[11] = hidden ? 1 : 0;
  int row = -1;
  int column = -1;
  // The same places as in ShowAccountInformation, with the caption in this column and the value in
  // the next. With no market chosen row stays -1 and only the flag is stored.
  if (m_nMarket == kFio) row = 4, column = 3;
  if (m_nMarket == kEo) row = 3, column = 3;
  if (m_nMarket == kGfio) row = 2, column = 1;
  if (row < 0 || m_listAccountType.GetSafeHwnd() == nullptr) return;
  const int kind = m_pTypeTrait != nullptr ? m_pTypeTrait->GetTypeKind() : 0;
  m_listAccountType.SetItemText(row, column,
                                hidden ? CString() : account::LoadAccountString(client_info::kClientFeeLabel));
  m_listAccountType.SetItemText(row, column + 1, hidden ? CString() : NoYes(kind == 1 ? 1 : 0));
}

void CClientInfoView::ShowEOMarketCells() {
  // These places mean something else in the other markets, so nothing may be written there unless
  // kEo is the one shown.
  if (m_nMarket != kEo) return;
  const int kind = m_pTypeTrait != nullptr ? m_pTypeTrait->GetTypeKind() : 0;
  m_listAccountType.SetItemText(2, 1, account::LoadAccountString(client_info::kEoMarginLabel));
  m_listAccountType.SetItemText(2, 2, account::AccountStringToken(client_info::kEoMarginTexts, kind == 1 ? 1 : 0));
  m_listAccountType.SetItemText(2, 3, account::LoadAccountString(client_info::kAutoRearrangeLabel));
  const int commission_kind = m_pCommissionTrait != nullptr ? m_pCommissionTrait->GetSelectedIndex() : 0;
  m_listAccountType.SetItemText(2, 4, NoYes(commission_kind == 1 ? 1 : 0));
  m_listAccountType.SetItemText(3, 1, account::LoadAccountString(client_info::kTopAsCoverCallLabel));
  m_listAccountType.SetItemText(3, 2, NoYes(kind == 1 ? 1 : 0));
}

// Class lists and directories ---------------------------------------------------------------------

void CClientInfoView::HandleMarginclassList(CApiDataMarginclass* rows, long) {
  // Taken whatever its context, unlike the other class lists, which have to carry the tab's own
  // code.
  auto held = Accept(rows, true);
  if (held == nullptr) return;
  m_pMarginClasses = held;
  if (m_pTypeTrait == nullptr) return;
  // Emptied first so that a second reply doesn't list the classes twice.
  m_pTypeTrait->ClearItems();
  for (int i = 0; i < static_cast<int>(held->size()); ++i) m_pTypeTrait->AddRow1Item(i, (*held)[i].MarginClassID);
}

void CClientInfoView::HandleCommissionclassList(CApiDataCommissionclass* rows, long context) {
  auto held = Accept(rows, context == client_info::kTabListCode);
  if (held == nullptr) return;
  m_pCommissionClasses = held;
  if (m_pCommissionTrait == nullptr) return;
  m_pCommissionTrait->ClearItems();
  for (const CommissionClassRow& row : *held) {
    // The item's number is the class ID itself, not its position: an ID of 12 becomes item 12. The
    // user sees the description.
    m_pCommissionTrait->AddItem(static_cast<int>(WStringToDoubleNoCommas(row.CommissionClassID.GetString())),
                                row.Description);
  }
}

void CClientInfoView::HandleAccountCommissionclassList(CApiDataAccountCommissionclass* rows, long context) {
  // Kept for HandleAccountCommissionclassUpdate, which changes the class of a channel in these
  // rows.
  if (auto held = Accept(rows, context == client_info::kTabListCode)) m_pAccountCommissions = held;
}

void CClientInfoView::HandleHandlingAEList(CApiDataHandlingAEList* rows, long context) {
  auto held = Accept(rows, context == client_info::kTabListCode);
  if (held == nullptr) return;
  m_pHandlingAEs = held;
  // The other half of the look-up in ShowAccountInformation: whichever arrives second, the account
  // or this directory, finds the name. Without a stored account there is no one to look up yet.
  InfoHolder shown = MarketHolder(m_nMarket);
  if (shown == nullptr || shown->empty()) return;
  for (const HandlingAERow& ae : *held) {
    if (ae.UserID == shown->front().HandlingAE) {
      SetDlgItemText(kAssignedAe, ae.UserName);
      break;
    }
  }
}

void CClientInfoView::HandleClientsList(CApiDataClientsList* rows, long context) {
  // A second place where a client can be stored; HandleAccountAssociatedClientUpdate changes the
  // client here as well.
  if (auto held = Accept(rows, context == client_info::kTabListCode)) m_pClientsPage = held;
}

void CClientInfoView::HandleAccountExtList(AccountExtListRsp*, long) {}

// Notices and settings --------------------------------------------------------------------------------

void CClientInfoView::HandleClientNoticeList(tag_CLIENT_NOTICE_LIST_RSP* record, long) {
  if (record == nullptr) return;
  // The record says what is not received, so 0 switches the mail on. Another value leaves the
  // member as it was, and that is the state shown.
  if (record->ExeNotReceive == 0) m_nTradeExecMail = 1;
  SetTradeExecMailState(true, m_nTradeExecMail);
  if (record->LogonNotReceive == 0) m_nClientNotice = 1;
  SetClientNoticeState(true, m_nClientNotice);
}

void CClientInfoView::HandleAccountNoticeSettingList(tag_ACCOUNT_NOTICESETTING_LIST_RSP* record, long) {
  if (record == nullptr) return;
  if (record->RecAEInputOrder == 1) m_nNoticeIncludeAE = 1;
  SetNoticeIncludeAEState(true, m_nNoticeIncludeAE);
}

void CClientInfoView::HandleAccountSettingList(tag_ACCOUNT_SETTING_LIST_RSP* record, long) {
  if (record == nullptr) return;
  // The flag is a character, so it is compared with the digit and not with the number 1; only the
  // first position is read.
  if (record->StatusFlag[0] == '1') m_nEKYC = 1;
  SetEKYCState(true, m_nEKYC);
}
