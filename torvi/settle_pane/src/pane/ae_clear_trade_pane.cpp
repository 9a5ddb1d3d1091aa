/*
 * Shows clearing trades in a grid and keeps the list current through its feed. Starting the dialog
 * builds the columns, connects the feed's handler and then asks for the day's list and the pushes.
 * Rows from either source are appended to the grid mode, which asks GetValueText for the text of
 * each cell. The column numbers tie everything together: the setup table, the headings text and
 * the cell texts must all keep the same order.
 */
#include "settle_pane/ae_clear_trade_pane.h"

#include <memory>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "common_api/module_messages.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "module/settle_pane_ids.h"
#include "module/settle_pane_module.h"
#include "settle_pane/ae_clear_trade_feed.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/grid/traits/grid_buy_or_sell_column_strategy.h"
#include "ui/panes/pane_state_key.h"
#include "ui/panes/popup_frames.h"
#include "win32/gdi.h"
#include "win32/listview.h"

using boost::placeholders::_1;

namespace {

using Row = boost::shared_ptr<CAEClearTradeData>;

// Numbering starts at 1 because the hidden label column takes place 0. kColumnCount is one past
// the last column, 21 for 20 columns, so loops run below it and kColumns has one entry fewer. A
// new column needs an entry at the same place in kColumns and in the headings text, and a case in
// GetValueText.
enum Column {
  kTradeNoColumn = 1,
  kTradeTypeColumn,
  kCompanyColumn,
  kSymbolColumn,
  kDealQtyColumn,
  kBuySellColumn,
  kPriceColumn,
  kClientInfoColumn,
  kCustomerInfoColumn,
  kOpenCloseColumn,
  kCreatedTimeColumn,
  kAsOfColumn,
  kModifiedColumn,
  kTraderColumn,
  kExchangeOrderNoColumn,
  kWhoseColumn,
  kOrigTradeNoColumn,
  kOrigTradeTypeColumn,
  kDealNoColumn,
  kDealSrcColumn,
  kColumnCount
};

// Cell, Header and Sort choose which helper object a column gets; kNone stands for a null pointer
// handed to InsertColumnTrait.
enum class Cell { kNone, kText, kBuySell };
enum class Header { kNone, kType, kTime };
enum class Sort { kNone, kQty, kPrice };

// The entry of a column is found at its number less one, so Price, column 7, is kColumns[6].
struct ColumnSetup {
  const char16_t* heading;
  int format;
  int width;
  Cell cell;
  Header header;
  Sort sort;
};

// Columns 1 to 20 as they are inserted: the English heading, alignment, width (-1 none
// given), cell trait, header filter and sorter.
constexpr ColumnSetup kColumns[kColumnCount - 1] = {
    {u"Trade No.", LVCFMT_LEFT, -1, Cell::kNone, Header::kNone, Sort::kQty},
    {u"Trade Type", LVCFMT_LEFT, -1, Cell::kText, Header::kType, Sort::kNone},
    {u"Company", LVCFMT_LEFT, -1, Cell::kText, Header::kNone, Sort::kNone},
    {u"Symbol", LVCFMT_LEFT, -1, Cell::kText, Header::kType, Sort::kNone},
    {u"DealQty", LVCFMT_RIGHT, -1, Cell::kNone, Header::kNone, Sort::kQty},
    {u"Buy/Sell", LVCFMT_LEFT, -1, Cell::kBuySell, Header::kType, Sort::kNone},
    {u"Price", LVCFMT_RIGHT, -1, Cell::kNone, Header::kNone, Sort::kPrice},
    {u"ClientInfo", LVCFMT_LEFT, -1, Cell::kNone, Header::kType, Sort::kNone},
    {u"CustomerInfo", LVCFMT_LEFT, -1, Cell::kText, Header::kType, Sort::kNone},
    {u"OpenClose", LVCFMT_LEFT, -1, Cell::kNone, Header::kType, Sort::kNone},
    {u"Created Time", LVCFMT_LEFT, -1, Cell::kText, Header::kTime, Sort::kNone},
    {u"ASOF", LVCFMT_LEFT, -1, Cell::kText, Header::kTime, Sort::kNone},
    {u"Modified", LVCFMT_LEFT, -1, Cell::kText, Header::kTime, Sort::kNone},
    {u"Trader", LVCFMT_RIGHT, -1, Cell::kNone, Header::kNone, Sort::kNone},
    {u"Exchange OrderNo.", LVCFMT_LEFT, 110, Cell::kNone, Header::kNone, Sort::kNone},
    {u"Whose", LVCFMT_LEFT, -1, Cell::kNone, Header::kType, Sort::kNone},
    {u"OrigTradeNo.", LVCFMT_LEFT, 100, Cell::kNone, Header::kNone, Sort::kNone},
    {u"OrigTrade Type", LVCFMT_LEFT, 100, Cell::kNone, Header::kNone, Sort::kNone},
    {u"Deal No", LVCFMT_LEFT, -1, Cell::kNone, Header::kNone, Sort::kNone},
    {u"Deal Src", LVCFMT_LEFT, -1, Cell::kNone, Header::kType, Sort::kNone},
};

// Builds a time filter on the date-time that `getter` reads, so filtering works on the real value
// and not on the cell's text, which holds only the time of day. An empty row pointer yields a
// default date-time instead of being dereferenced.
CGridHeaderCtrlTrait* TimeFilter(const COleDateTime& (CAEClearTradeData::*getter)() const) {
  auto* creator = new CGridHeaderTraitDateTimeExTaskCreator<CAEClearTradeData>(
      [getter](Row row) { return row ? ((*row).*getter)() : COleDateTime(); });
  return CGridHeaderCtrlTraitTimeFilter::CreateInstance(creator);
}

CGridHeaderCtrlTrait* HeaderOf(int column) {
  switch (kColumns[column - 1].header) {
    case Header::kType:
      return CGridHeaderCtrlTraitTypeFilter::CreateInstance();
    case Header::kTime:
      if (column == kCreatedTimeColumn) return TimeFilter(&CAEClearTradeData::GetCreateTime);
      if (column == kAsOfColumn) return TimeFilter(&CAEClearTradeData::GetAsOfTime);
      // Each time column must be told apart by number here: a further one marked kTime would
      // filter on the modified time until it gets its own test above.
      return TimeFilter(&CAEClearTradeData::GetModifiedTime);
    case Header::kNone:
      break;
  }
  return nullptr;
}

// Each call makes a new trait, so no two columns share one. Buy/Sell wraps the text trait in a
// strategy for the row's colour.
CGridColumnTrait* CellOf(int column) {
  switch (kColumns[column - 1].cell) {
    case Cell::kText:
      return CGridColumnTraitText::CreateInstance();
    case Cell::kBuySell:
      return CGridColumnTraitStrategyRowColor<CGridColumnTraitText>::CreateInstance(
          boost::make_shared<CGridBuyOrSellColumnStrategy>());
    case Cell::kNone:
      break;
  }
  return nullptr;
}

// The quantity sorter serves Trade No. as well as DealQty; columns without a sorter get null.
CGridSorter* SorterOf(int column) {
  switch (kColumns[column - 1].sort) {
    case Sort::kQty:
      return CGridSorterQty::CreateInstance();
    case Sort::kPrice:
      return CGridSorterPrice::CreateInstance();
    case Sort::kNone:
      break;
  }
  return nullptr;
}

}  // namespace

IMPLEMENT_DYNCREATE(CAEClearTradePane, CRCPaneDialog)

BEGIN_MESSAGE_MAP(CAEClearTradePane, CRCPaneDialog)
  ON_MESSAGE(WM_INITDIALOG, &CAEClearTradePane::HandleInitDialog)
  ON_WM_SIZE()
  ON_WM_CREATE()
  ON_MESSAGE(kWmDataFeedConnected, &CAEClearTradePane::OnReconnected)
END_MESSAGE_MAP()

CAEClearTradePane::CAEClearTradePane()
    : m_pFeed(std::make_unique<CAEClearTradeFeed>()),
      m_pGridMode(std::make_unique<CAsynGridMode<CAEClearTradeContainer>>(new CGridTaskAsynProcessStrategy)) {}

// Defined here and not in the header, where the feed is only declared: deleting it through
// unique_ptr needs its full type.
CAEClearTradePane::~CAEClearTradePane() = default;

UINT CAEClearTradePane::GetDlgTemplateID() const { return settle_pane_ids::kClearTradeTemplate; }

// Ties m_wndList to the list control of the template; the columns can be inserted only after that.
void CAEClearTradePane::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, settle_pane_ids::kClearTradeList, m_wndList);
}

// A result of -1 makes the creation of the window fail. The frame class set here is the one the
// pane gets when it floats.
int CAEClearTradePane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  return 0;
}

// The order matters. The base call comes first so that the controls are there, then the columns
// are built, and the update handler is set before the request and the registration so that no rows
// arrive without a receiver. Language and font come last because they work on existing columns.
// The result 1 leaves the initial focus to the system.
LRESULT CAEClearTradePane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  InitializeListCtrl();
  m_pFeed->SetUpdateHandler(boost::bind(&CAEClearTradePane::OnUpdateAEClearTrade, this, _1));
  m_pFeed->RequestClearingTrades();
  m_pFeed->RegisterClearingTradePush();
  SetLang(CConfigData::GetInstance()->GetLangue());
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  return 1;
}

void CAEClearTradePane::InitializeListCtrl() {
  // The grid mode belongs to this pane, so the function may keep `this`. A cell without a text
  // comes back as an empty string.
  m_pGridMode->SetGetItemTextFunc([this](Row row, int column) {
    CString text;
    GetValueText(row, column, text);
    return text;
  });
  // The list gets a plain pointer, while the pane goes on owning the mode through m_pGridMode.
  m_wndList.SetMode(m_pGridMode.get());
  m_wndList.SetMultiColumnsSorter();
  m_wndList.SetCellMargin(1.2);
  m_wndList.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_wndList.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  // Has to come before the loop: it takes place 0, which makes the grid's column numbers agree
  // with the Column values.
  m_wndList.InsertHiddenLabelColumn();
  for (int column = kTradeNoColumn; column < kColumnCount; ++column) {
    const ColumnSetup& setup = kColumns[column - 1];
    m_wndList.InsertColumnTrait(column, setup.heading, setup.format, setup.width, column - 1, CellOf(column),
                                HeaderOf(column), SorterOf(column));
  }
  // Replaces the English headings of the table with the user's before the columns are fitted.
  DoSetLang();
  m_wndList.FitAllColumns(TRUE);
  auto* profile = new CMultiGridListCtrlManagerProfile(CString(u"list\\AEClearTradeList"));
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  m_wndList.SetupColumnConfig(profile);
}

// Without a text the headings from kColumns stay. Tokenize skips empty fields, so "A||B" gives A
// and then B: the text must hold 20 names, none of them empty, or every later heading moves one
// column to the left.
void CAEClearTradePane::DoSetLang() {
  const CString text = settle_pane::LoadSettleText(settle_pane_ids::kClearTradeHeadingsText);
  if (text.IsEmpty()) return;
  int position = 0;
  for (int column = kTradeNoColumn; column < kColumnCount; ++column) {
    const CString name = text.Tokenize(u"|", position);
    m_wndList.SetColumnHeading(column, name);
    if (name.IsEmpty()) break;
  }
}

// Leaves `text` alone for an empty row or an unknown column, so the caller has to pass a string
// that is already initialised.
void CAEClearTradePane::GetValueText(Row row, int column, CString& text) {
  if (!row) return;
  switch (column) {
    case kTradeNoColumn:
      text = row->m_strTradeNo;
      break;
    case kTradeTypeColumn:
      text = row->m_strTradeType;
      break;
    case kCompanyColumn:
      text = row->m_strCompany;
      break;
    case kSymbolColumn:
      text = row->m_strSymbol;
      break;
    case kDealQtyColumn:
      text = row->m_strDealQty;
      break;
    case kBuySellColumn:
      text = row->m_strBuySell;
      break;
    case kPriceColumn:
      text = row->m_strPrice;
      break;
    case kClientInfoColumn:
      text = row->m_strClientInfo;
      break;
    case kCustomerInfoColumn:
      text = row->m_strCustomerInfo;
      break;
    case kOpenCloseColumn:
      text = row->m_strOpenClose;
      break;
    // The three times are formatted at each call and not stored, so they follow the user's time
    // format as it is when the cell is read.
    case kCreatedTimeColumn:
      text = row->GetCreateTimeText();
      break;
    case kAsOfColumn:
      text = row->GetAsOfTimeText();
      break;
    case kModifiedColumn:
      text = row->GetModifiedTimeText();
      break;
    case kTraderColumn:
      text = row->m_strTrader;
      break;
    case kExchangeOrderNoColumn:
      text = row->m_strExchangeOrderNo;
      break;
    case kWhoseColumn:
      text = row->m_strWhose;
      break;
    case kOrigTradeNoColumn:
      text = row->GetOrigTradeNo();
      break;
    case kOrigTradeTypeColumn:
      text = row->GetOrigTradeTypeText();
      break;
    case kDealNoColumn:
      text = row->m_strDealNo;
      break;
    case kDealSrcColumn:
      text = row->m_strDealSrc;
      break;
    default:
      break;
  }
}

// Called by the feed on whichever thread has the rows ready, so it touches no window and only
// passes them to the grid mode.
void CAEClearTradePane::OnUpdateAEClearTrade(boost::shared_ptr<CAEClearTradeContainer> rows) {
  // The first rows become the list's; later ones join them, even a trade already shown, and
  // the list is filtered, sorted and handed to the window once for each reply or push.
  if (rows) m_pGridMode->AppendItems(rows);
}

// Emptying comes first because the reply is appended, not swapped in: with 10 rows shown, a reply
// of 12 would otherwise leave 22. The push is not registered again here.
LRESULT CAEClearTradePane::OnReconnected(WPARAM, LPARAM) {
  m_pGridMode->SetData(boost::make_shared<CAEClearTradeContainer>());
  m_pFeed->RequestClearingTrades();
  return 0;
}

void CAEClearTradePane::OnSize(UINT nType, int cx, int cy) {
  CBasePane::OnSize(nType, cx, cy);
  // A size message can arrive while the window is being created, before the list has its own
  // window.
  if (m_wndList.GetSafeHwnd() == nullptr) return;
  CRect list;
  m_wndList.GetWindowRect(&list);
  ScreenToClient(&list);
  CRect client;
  GetClientRect(&client);
  // Stretches the list to the client area's right and bottom edges and keeps its top left corner.
  // With the corner at (2, 3) in a client area of 400 by 200, it becomes 398 by 197.
  m_wndList.SetWindowPos(nullptr, 0, 0, client.right - list.left, client.bottom - list.top,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The headings are replaced before the list is told of the change, so it already finds the new
// ones.
void CAEClearTradePane::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  DoSetLang();
  m_wndList.OnLangChange();
}

// The columns are fitted again after the font is made, since the width of their texts depends on
// it.
void CAEClearTradePane::SetFont(int size) {
  m_wndList.CreateViewListFont(size);
  m_wndList.FitAllColumns(FALSE);
}

void CAEClearTradePane::OnCustomerSettingChange() { m_wndList.OnCustomSettingChange(); }

// The feed's address must be the very pointer it uses as visitor for its requests and its
// registration, or closing would not find them. The list's Close receives the same vector.
void CAEClearTradePane::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(m_pFeed.get());
  m_wndList.Close(visitors);
}

// Loading and saving both build their key here, so that a state is looked for where it was
// written.
CString CAEClearTradePane::GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  return widget_panes::PaneStateKey(*this, u"AEClearTradePane", lpszProfileName, nIndex, uiID);
}

// The store is opened read-only for the current user. The result is the base class's alone;
// whether the key could be opened does not change it.
BOOL CAEClearTradePane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& settings = store.Create(FALSE, TRUE);
  settings.Open(GetSectionStr(lpszProfileName, nIndex, uiID).GetString());
  return CRCPaneDialog::LoadState(lpszProfileName, nIndex, uiID);
}

// Unlike loading, this needs a writable store and creates the key if it is missing, before the
// base class saves its state.
BOOL CAEClearTradePane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& settings = store.Create(FALSE, FALSE);
  settings.CreateKey(GetSectionStr(lpszProfileName, nIndex, uiID).GetString());
  return CRCPaneDialog::SaveState(lpszProfileName, nIndex, uiID);
}
