/*
 * Queries open positions on one or two exchanges, filters the answers by the pane's boxes and
 * shows them in a grid. OnRequest reads the boxes, numbers the query and sends it; OnQueryResult
 * drops answers to older queries, counts the rest, filters them with PassesBoxes and hands them to
 * the grid mode. The controls are locked meanwhile, until the last expected answer arrives or the
 * countdown in OnTimer runs out. m_nQuery, m_nExpected, m_nCountdown and m_bBusy together hold
 * this state and have to change in step.
 */
#include "monitor/online_open_position_pane.h"

#include <iterator>
#include <memory>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "monitor/monitoring_texts.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/filters/grid_state_filter.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/panes/popup_frames.h"
#include "win32/listview.h"
#include "win32/timer.h"

using boost::placeholders::_1;

namespace {

constexpr UINT kPositionHeadingsText = 130;
constexpr UINT kClientAccountChanged = 21593;

// Starts at 1 because index 0 is the hidden label column. kColumnEnd is one past the last column,
// 15, so there are 14 real columns and heading column - 1 belongs to each.
enum OpenPositionColumn {
  kClientCodeColumn = 1,
  kClientNameColumn,
  kMarketColumn,
  kCurrencyColumn,
  kSymbolColumn,
  kOpenDateColumn,
  kTypeColumn,
  kCallPutColumn,
  kBuySellColumn,
  kQtyColumn,
  kTradePriceColumn,
  kMarketPriceColumn,
  kPLColumn,
  kExpiryDateColumn,
  kColumnEnd,
};

// Too many entries would not compile, but a missing one would become a null pointer, so add a
// heading together with its column.
constexpr const char16_t* kHeadings[kColumnEnd - 1] = {
    u"Client Code", u"Client Name", u"Market", u"CCY",         u"Symbol",       u"Open Date", u"Type",
    u"C/P",         u"Buy/Sell",    u"Qty",    u"trade Price", u"Market Price", u"P/L",       u"Expiry Date",
};

// Each box's three entries by language: English, traditional and simplified Chinese.
struct BoxEntries {
  UINT id;
  // Indexed by language, then by choice. OnRequest and PassesBoxes work with the choice's index,
  // never its text, so the entries must keep their order in all languages.
  const char16_t* entries[3][3];
};
constexpr BoxEntries kBoxes[] = {
    {COnlineOpenPositionPane::kMarketBox,
     {{u"ALL", u"HKF", u"NHK"}, {u"所有", u"香港", u"全球"}, {u"所有", u"香港", u"全球"}}},
    {COnlineOpenPositionPane::kBuySellBox,
     {{u"ALL", u"Buy", u"Sell"}, {u"全部", u"買入", u"沽出"}, {u"全部", u"买入", u"沽出"}}},
    {COnlineOpenPositionPane::kTypeBox,
     {{u"ALL", u"Futures", u"Options"}, {u"所有", u"期貨", u"期權"}, {u"所有", u"期货", u"期权"}}},
    {COnlineOpenPositionPane::kCallPutBox,
     {{u"ALL", u"Call", u"Put"}, {u"全部", u"認購", u"認沽"}, {u"全部", u"认购", u"认沽"}}},
};

// Takes a pointer to the getter so that both date columns share one filter. A null item counts as
// a default date.
CGridHeaderCtrlTrait* DateHeader(const COleDateTime& (COnlineOpenPositionItem::*getter)() const) {
  auto* creator = new CGridHeaderTraitDateTimeExTaskCreator<COnlineOpenPositionItem>(
      [getter](boost::shared_ptr<COnlineOpenPositionItem> item) {
        return item ? ((*item).*getter)() : COleDateTime();
      });
  return CGridHeaderCtrlTraitDateFilter::CreateInstance(creator);
}

}  // namespace

// Replaces all rows. The change is handed to the process strategy, and the lambda holds its own
// reference to the list until it has run. An empty list clears the grid; a null one is ignored.
void COnlineOpenPositionGridMode::SetRows(List rows) {
  if (!rows) return;
  GetProcessStrategy().fireGridDataChang([this, rows] {
    m_pRows = rows;
    OnDataChanged(rows);
  });
}

// Adds rows to the list the mode already holds, or adopts the given list when there is none. As
// adopted lists grow in place, callers must hand over a fresh list and not go on using it.
void COnlineOpenPositionGridMode::AppendRows(List rows) {
  if (!rows) return;
  GetProcessStrategy().fireUpdateValueIf([this, rows] {
    if (!m_pRows) {
      m_pRows = rows;
      OnDataChanged(rows);
      return;
    }
    m_pRows->insert(m_pRows->end(), rows->begin(), rows->end());
    // Passes the whole joined list, not just the new rows.
    OnDataChanged(m_pRows);
  });
}

// Code 1, a buy, is blue and code 2, a sell, is red. Other codes and rows without an item keep the
// grid's colour.
void COPGridBuyOrSellColumnStrategy::ApplyRowColor(CGridListCtrlEx& /*owner*/, int nRow, int /*nCol*/, COLORREF& text,
                                                   COLORREF& /*back*/) {
  const auto item = m_ItemAt ? m_ItemAt(nRow) : boost::shared_ptr<const COnlineOpenPositionItem>();
  if (!item) return;
  if (item->GetBuySell() == 1) text = RGB(0, 0, 255);
  if (item->GetBuySell() == 2) text = RGB(255, 0, 0);
}

IMPLEMENT_SERIAL(COnlineOpenPositionPane, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(COnlineOpenPositionPane, CRCPaneDialog)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_MESSAGE(WM_INITDIALOG, &COnlineOpenPositionPane::OnInitDialog)
  ON_UPDATE_COMMAND_UI_RANGE(COnlineOpenPositionPane::kRequestButton, COnlineOpenPositionPane::kLastLabel,
                             &COnlineOpenPositionPane::OnUpdateControls)
  ON_NOTIFY(NM_DBLCLK, COnlineOpenPositionPane::kGrid, &COnlineOpenPositionPane::OnDblClkGrid)
  ON_CBN_SELCHANGE(COnlineOpenPositionPane::kTypeBox, &COnlineOpenPositionPane::OnTypeChanged)
  ON_BN_CLICKED(COnlineOpenPositionPane::kRequestButton, &COnlineOpenPositionPane::OnRequest)
  ON_MESSAGE(kClientAccountChanged, &COnlineOpenPositionPane::OnClientAccountChanged)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

COnlineOpenPositionPane::COnlineOpenPositionPane()
    : m_pGridMode(std::make_unique<COnlineOpenPositionGridMode>(new CGridTaskAsynProcessStrategy)) {}

COnlineOpenPositionPane::~COnlineOpenPositionPane() {
  m_Query.SetCallback({});
  m_pGridMode.reset();
}

// The boxes are exchanged as indexes, where 0 is the entry for everything. OnRequest and
// OnTypeChanged call UpdateData(TRUE) to bring these members up to date.
void COnlineOpenPositionPane::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kGrid, m_wndGrid);
  DDX_Control(pDX, kMarketBox, m_MarketBox);
  DDX_CBIndex(pDX, kMarketBox, m_nMarket);
  DDX_Control(pDX, kBuySellBox, m_BuySellBox);
  DDX_CBIndex(pDX, kBuySellBox, m_nBuySell);
  DDX_Control(pDX, kTypeBox, m_TypeBox);
  DDX_CBIndex(pDX, kTypeBox, m_nType);
  DDX_Control(pDX, kCallPutBox, m_CallPutBox);
  DDX_CBIndex(pDX, kCallPutBox, m_nCallPut);
  DDX_Text(pDX, kSymbolClassEdit, m_strSymbolClass);
}

int COnlineOpenPositionPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CRCPaneDialog::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  return 0;
}

// The base handler comes first so that the controls exist. The grid's columns must then be in
// place before SetLang renames them and SetFont fits them.
LRESULT COnlineOpenPositionPane::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  HandleInitDialog(wParam, lParam);
  InitGrid();
  CConfigData* config = CConfigData::GetInstance();
  SetLang(config->GetLangue());
  SetFont(static_cast<int>(config->GetFontSizeString()));
  return TRUE;
}

// Sets up the grid in order: mode, columns, translated headings and boxes, then widths and text
// function. The column profile comes last, when there are columns for it to work on.
void COnlineOpenPositionPane::InitGrid() {
  m_wndGrid.SetMode(m_pGridMode.get());
  m_wndGrid.SetMultiColumnsSorter();
  m_wndGrid.SetCellMargin(1.2);
  m_wndGrid.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  m_wndGrid.InsertHiddenLabelColumn();
  const auto strategy =
      boost::make_shared<COPGridBuyOrSellColumnStrategy>(boost::bind(&COnlineOpenPositionPane::GetItemAt, this, _1));
  for (int column = kClientCodeColumn; column < kColumnEnd; ++column) {
    CGridColumnTrait* trait = nullptr;
    CGridHeaderCtrlTrait* header = nullptr;
    CGridSorter* sorter = nullptr;
    switch (column) {
      case kOpenDateColumn:
        header = DateHeader(&COnlineOpenPositionItem::GetOpenDate);
        break;
      case kExpiryDateColumn:
        header = DateHeader(&COnlineOpenPositionItem::GetExpiryDate);
        break;
      case kBuySellColumn:
        trait = CGridColumnTraitStrategyRowColor<CGridColumnTraitText>::CreateInstance(strategy);
        // The filter compares the numeric code and shows the text beside it. A null item counts as
        // code 0 with an empty text.
        header = CGridHeaderCtrlTraitStateFilter<COnlineOpenPositionItem, int>::CreateInstance(
            [](boost::shared_ptr<COnlineOpenPositionItem> item) { return item ? item->GetBuySell() : 0; },
            [](boost::shared_ptr<COnlineOpenPositionItem> item) { return item ? item->GetBuySellText() : CString(); });
        break;
      case kQtyColumn:
        sorter = CGridSorterQty::CreateInstance();
        break;
      case kTradePriceColumn:
      case kMarketPriceColumn:
      case kPLColumn:
        sorter = CGridSorterPrice::CreateInstance();
        break;
      default:
        header = CGridHeaderCtrlTraitTypeFilter::CreateInstance();
        break;
    }
    m_wndGrid.InsertColumnTrait(column, kHeadings[column - 1], LVCFMT_CENTER, -1, column - 1, trait, header, sorter);
  }
  // Replaces the English headings used for inserting, so it has to follow the loop and precede the
  // fitting of widths.
  LoadHeadings();
  FillBoxes();
  m_wndGrid.FitAllColumns(TRUE);
  m_pGridMode->SetGetItemTextFunc([this](Item item, int column) {
    CString text;
    GetItemText(item, column, text);
    return text;
  });
  auto* profile = new CMultiGridListCtrlManagerProfile(CString(u"list\\COnlineOpenOpsitionPaneList"));
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  m_wndGrid.SetupColumnConfig(profile);
}

void COnlineOpenPositionPane::LoadHeadings() {
  monitor::SetColumnHeadings(m_wndGrid, monitor::LanguageText(kPositionHeadingsText), kColumnEnd - 1);
}

void COnlineOpenPositionPane::FillBoxes() {
  int language = CConfigData::GetInstance()->GetLangue();
  // An unknown language falls back to English, since the entries cover only 0 to 2.
  if (language < 0 || language > 2) language = 0;
  for (const BoxEntries& box : kBoxes) {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(box.id));
    if (combo == nullptr || combo->GetSafeHwnd() == nullptr) continue;
    // ResetContent drops the selection, so it is saved and put back by index, which means the same
    // choice in each language. On the first fill there is none (-1) and the entry for everything
    // is chosen.
    const int selected = combo->GetCurSel();
    combo->ResetContent();
    for (const char16_t* entry : box.entries[language]) combo->AddString(entry);
    combo->SetCurSel(selected >= 0 ? selected : 0);
  }
}

// Type and call/put texts are English in all languages. A null item or an unknown column leaves
// the text unchanged.
void COnlineOpenPositionPane::GetItemText(Item item, int column, CString& text) const {
  if (!item) return;
  switch (column) {
    case kClientCodeColumn:
      text = monitor::WideText(item->GetClientCode());
      break;
    case kClientNameColumn:
      text = monitor::WideText(item->GetClientName());
      break;
    case kMarketColumn:
      text = monitor::WideText(item->GetMarket());
      break;
    case kCurrencyColumn:
      text = monitor::WideText(item->GetCurrency());
      break;
    case kSymbolColumn:
      text = monitor::WideText(item->GetSymbol());
      break;
    case kOpenDateColumn:
      text = item->GetOpenDateText();
      break;
    case kTypeColumn:
      text = item->GetType() == 1 ? CString(u"Futures") : item->GetType() == 2 ? CString(u"Options") : CString();
      break;
    case kCallPutColumn:
      // Futures report 2 here, neither call (1) nor put (0), and so show an empty cell.
      text = item->GetCallPut() == 1 ? CString(u"Call") : item->GetCallPut() == 0 ? CString(u"Put") : CString();
      break;
    case kBuySellColumn:
      text = item->GetBuySellText();
      break;
    case kQtyColumn:
      text = item->GetQtyText();
      break;
    case kTradePriceColumn:
      text = item->GetTradePriceText();
      break;
    case kMarketPriceColumn:
      text = item->GetCurrentPriceText();
      break;
    case kPLColumn:
      text = item->GetPLText();
      break;
    case kExpiryDateColumn:
      text = item->GetExpiryDateText();
      break;
    default:
      break;
  }
}

boost::shared_ptr<const COnlineOpenPositionItem> COnlineOpenPositionPane::GetItemAt(int row) const {
  return m_pGridMode->GetItemAt(row);
}

// Sets the flag as well as the windows: OnUpdateControls answers from the flag for the same range
// of ids, and would otherwise enable the controls again at the next update. Ids in the range
// without a control are skipped.
void COnlineOpenPositionPane::SetBusy(bool busy) {
  m_bBusy = busy ? 1 : 0;
  for (UINT id = kRequestButton; id <= kLastLabel; ++id) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(!busy);
  }
}

void COnlineOpenPositionPane::OnUpdateControls(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bBusy == 0); }

// Locks the pane, empties the grid and starts a new numbered query.
void COnlineOpenPositionPane::OnRequest() {
  SetBusy(true);
  // For both exchanges the answers are appended, so without this fresh list they would join the
  // rows of the previous query.
  m_pGridMode->SetRows(boost::make_shared<COnlineOpenPositionList>());
  // Must come before the market is read below. PassesBoxes also uses these members later, when the
  // answers arrive.
  UpdateData(TRUE);
  // The number is bound into the callback, so an answer that arrives after a newer request carries
  // an old number and is dropped.
  const int query = ++m_nQuery;
  m_Query.SetCallback(boost::bind(&COnlineOpenPositionPane::OnQueryResult, this, query, _1));
  switch (m_nMarket) {
    case 0:
      // Set before the requests are sent, so that an answer finds the right count however soon it
      // comes.
      m_nExpected = 2;
      m_Query.Request("HKF");
      m_Query.Request("NHK");
      break;
    case 1:
      m_nExpected = 1;
      m_Query.Request("HKF");
      break;
    case 2:
      m_nExpected = 1;
      m_Query.Request("NHK");
      break;
    default:
      break;
  }
  // A countdown above zero means the timer is already ticking, and then only the count is renewed.
  if (m_nCountdown == 0) SetTimer(kUnlockTimer, 1000, nullptr);
  m_nCountdown = kUnlockSeconds;
}

void COnlineOpenPositionPane::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kUnlockTimer) {
    CRCPaneDialog::OnTimer(nIDEvent);
    return;
  }
  // The old value is tested, so a countdown of 3 sees 3, 2 and 1 and frees the controls on the
  // third tick. Late answers are still accepted, because the query number has not changed.
  const int left = m_nCountdown--;
  if (left == 1 && m_bBusy != 0) {
    SetBusy(false);
    KillTimer(kUnlockTimer);
  }
  // A countdown that ran out after the answers keeps no timer going.
  if (m_nCountdown <= 0) {
    m_nCountdown = 0;
    KillTimer(kUnlockTimer);
  }
}

// An index of 0 in a box lets everything through. The tests are joined by AND, and the symbol
// class comes last.
bool COnlineOpenPositionPane::PassesBoxes(const COnlineOpenPositionItem& item) const {
  if (m_nBuySell == 1 && item.GetBuySell() != 1) return false;
  if (m_nBuySell == 2 && item.GetBuySell() != 2) return false;
  bool test_call_put = true;
  if (m_nType == 1) {
    if (item.GetType() != 1) return false;
    // Futures have no call or put, so with that type chosen the call/put box is ignored.
    test_call_put = false;
  } else if (m_nType == 2) {
    if (item.GetType() != 2) return false;
  } else if (m_nType != 0) {
    test_call_put = false;
  }
  // With all types and Call chosen, futures fail this test, as their value is 2; only calls
  // remain. The box's Put is index 2 while the item's put is 0, hence the different numbers.
  if (test_call_put) {
    if (m_nCallPut == 1 && item.GetCallPut() != 1) return false;
    if (m_nCallPut == 2 && item.GetCallPut() != 0) return false;
  }
  // An empty box accepts every class; otherwise the whole text must match, including case.
  return m_strSymbolClass.IsEmpty() || item.GetSymbolClassText() == m_strSymbolClass;
}

void COnlineOpenPositionPane::OnQueryResult(int query, boost::shared_ptr<COnlineOpenPositionList> list) {
  if (query != m_nQuery) return;
  // The value before the decrement is tested: with two answers expected, the first sees 2 and the
  // second sees 1, which unlocks the pane.
  if (m_nExpected-- == 1) {
    KillTimer(kUnlockTimer);
    SetBusy(false);
    m_nCountdown = 0;
  }
  auto kept = boost::make_shared<COnlineOpenPositionList>();
  // A null list has already counted as an answer above; it simply adds no rows.
  if (list) {
    for (const Item& item : *list) {
      if (item && PassesBoxes(*item)) kept->push_back(item);
    }
  }
  // A single exchange's answer is the whole result and replaces the rows. With both, each answer
  // is appended, so their order of arrival does not matter.
  if (m_nMarket != 0) {
    m_pGridMode->SetRows(kept);
  } else {
    m_pGridMode->AppendRows(kept);
  }
}

void COnlineOpenPositionPane::OnTypeChanged() {
  UpdateData(TRUE);
  // Matches PassesBoxes, which ignores call/put for futures.
  if (CWnd* call_put = GetDlgItem(kCallPutBox)) call_put->EnableWindow(m_nType != 1);
}

void COnlineOpenPositionPane::OnDblClkGrid(NMHDR* /*pNMHDR*/, LRESULT* pResult) { *pResult = 0; }

LRESULT COnlineOpenPositionPane::OnClientAccountChanged(WPARAM, LPARAM) { return 0; }

// Keeps the grid's top left corner and stretches it to the bottom, leaving 5 pixels at the right.
// With a client area of 800 by 600 and the grid at (5, 60), the size becomes 790 by 540.
void COnlineOpenPositionPane::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  if (m_wndGrid.GetSafeHwnd() == nullptr) return;
  CRect grid;
  m_wndGrid.GetWindowRect(&grid);
  ScreenToClient(&grid);
  CRect client;
  GetClientRect(&client);
  m_wndGrid.SetWindowPos(nullptr, 0, 0, client.right - 5 - grid.left, client.bottom - grid.top,
                         SWP_NOMOVE | SWP_NOZORDER);
}

void COnlineOpenPositionPane::OnDestroy() {
  // The timer belongs to the window, so it is stopped while the handle still exists.
  KillTimer(kUnlockTimer);
  CRCPaneDialog::OnDestroy();
}

void COnlineOpenPositionPane::GetVistors(std::vector<void*>& visitors) {
  // The same address that each request stores in its handle as the visitor, so the pane's requests
  // can be matched to it.
  visitors.push_back(&m_Query);
  m_wndGrid.Close(visitors);
}

// LoadHeadings and FillBoxes do not receive the argument; FillBoxes asks CConfigData, so the
// configuration must already hold the new language.
void COnlineOpenPositionPane::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  LoadHeadings();
  FillBoxes();
  m_wndGrid.OnLangChange();
  SetWindowText(monitor::LanguageText(129).GetString());
}

void COnlineOpenPositionPane::SetFont(int size) {
  m_wndGrid.CreateViewListFont(size);
  // Column widths depend on the font and are fitted again after it changes.
  m_wndGrid.FitAllColumns(FALSE);
}
