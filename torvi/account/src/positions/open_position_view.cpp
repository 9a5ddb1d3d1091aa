/*
 * Shows the lots of one symbol position in an owner-data grid and turns clicks on a lot into close
 * or cover requests. ShowSummary takes a selection and rebuilds the rows at once; later updates
 * come through UpdateSummary, wait in m_Waiting, cross to the UI thread by a posted message and
 * are gathered by a timer before the rows are rebuilt. The grid draws from m_pGridMode, so
 * replacing that list is how the rows change. Close requests leave through the PositionControl
 * given to SetHub, which builds the columns only if the grid window already exists.
 */
#include "account/positions/open_position_view.h"

#include <cfloat>
#include <cmath>

#include <boost/make_shared.hpp>

#include "account/account_document.h"
#include "account/account_number_texts.h"
#include "account/account_status_cells.h"
#include "account/market_price_cell.h"
#include "account/positions/create_cover_box.h"
#include "account/positions/position_control.h"
#include "account_record_text.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_detail_from_db_provider.h"
#include "common_api/symbol_position_summary.h"
#include "config_store/config_data.h"
#include "mfc/menu.h"
#include "module/account_strings.h"
#include "positions/position_view_support.h"
#include "torvi_core/taskmanage.h"
#include "torviapi/context/symbol_detail.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/grid/traits/grid_column_trait_trading_cells.h"
#include "ui/widget_module.h"
#include "win32/code_page.h"
#include "win32/timer.h"

namespace {

// The headings: the language library's, else the library's own English.
constexpr UINT kHeadingsText = 1005;
constexpr UINT kDefaultHeadingsText = 1278;
constexpr int kGridColumnWidth = 100;
constexpr int kProfitLossWidth = 200;

// A lot with this flag at 1 shows neither market price nor profit or loss, and LotValueCode
// answers -1 for it, so text and colour agree.
bool HidesMarketPrice(const SymbolPositionDetail& lot) { return lot.get_not_show_quoteBoard() == 1; }

}  // namespace

IMPLEMENT_DYNCREATE(COpenPositionView, CBaseView)

BEGIN_MESSAGE_MAP(COpenPositionView, CBaseView)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_WM_DESTROY()
  ON_NOTIFY(LVN_ITEMCHANGED, COpenPositionView::kGridId, &COpenPositionView::OnItemChanged)
  ON_MESSAGE(COpenPositionView::kSummaryWaiting, &COpenPositionView::OnSummaryWaiting)
  ON_NOTIFY(NM_DBLCLK, COpenPositionView::kGridId, &COpenPositionView::OnDblClk)
  ON_NOTIFY(NM_RCLICK, COpenPositionView::kGridId, &COpenPositionView::OnRClick)
  ON_MESSAGE(COpenPositionView::kPricePicked, &COpenPositionView::OnPickedPrice)
  ON_COMMAND(COpenPositionView::kCreateCoverCommand, &COpenPositionView::OnCreateCover)
END_MESSAGE_MAP()

COpenPositionView::COpenPositionView() : m_pGridMode(boost::make_shared<GridMode>(new CGridTaskAsynProcessStrategy)) {
  m_pGridMode->SetData(boost::make_shared<Lots>());
}

// The grid was given a raw pointer to the mode and its tasks run asynchronously, so this owner is
// handed over for release behind the grid's work instead of simply dying with the members.
COpenPositionView::~COpenPositionView() { account::ReleaseGridModeBehindGridWork(&m_Grid, std::move(m_pGridMode)); }

int COpenPositionView::OnCreate(LPCREATESTRUCT create) {
  if (CBaseView::OnCreate(create) == -1) return -1;
  if (!m_Grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_OWNERDATA | LVS_REPORT, CRect(), this, kGridId)) {
    return -1;
  }
  // From here on UpdateSummary has a window to post to. Before this, and again once OnDestroy has
  // cleared the handle, it drops what it is given.
  m_hUpdateTarget = GetSafeHwnd();
  return 0;
}

void COpenPositionView::OnDestroy() {
  m_hUpdateTarget = nullptr;
  KillTimer(kRefreshTimer);
  CBaseView::OnDestroy();
}

void COpenPositionView::OnSize(UINT type, int cx, int cy) {
  CBaseView::OnSize(type, cx, cy);
  if (m_Grid.GetSafeHwnd() != nullptr) m_Grid.MoveWindow(0, 0, cx, cy);
}

void COpenPositionView::OnItemChanged(NMHDR*, LRESULT* result) { *result = 0; }

// Columns and texts --------------------------------------------------------------------------

void COpenPositionView::SetHub(PositionControl* hub) {
  m_pHub = hub;
  // Columns are built once, on the first call that finds a grid window. Language and font come
  // after, because SetLang and SetFont leave the grid alone until the columns exist.
  if (!m_bColumnsBuilt && m_Grid.GetSafeHwnd() != nullptr) InitColumns();
  CConfigData* config = CConfigData::GetInstance();
  SetLang(config->GetLangue());
  SetFont(static_cast<int>(config->GetFontSizeString()));
}

void COpenPositionView::InitColumns() {
  m_bColumnsBuilt = true;
  m_Grid.SetMode(m_pGridMode.get());
  m_Grid.SetMultiColumnsSorter();
  m_pGridMode->SetGetItemTextFunc([](Lot lot, int column) { return lot ? CellText(*lot, column) : CString(); });
  m_Grid.SetCellMargin(1.2);
  m_Grid.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_Grid.InsertHiddenLabelColumn();
  for (int column = kTypeColumn; column < kColumnEnd; ++column) {
    CGridColumnTrait* trait = nullptr;
    CGridSorter* sorter = nullptr;
    int format = LVCFMT_RIGHT;
    switch (column) {
      case kBuySellColumn:
        // The code stands for the side: 0 for a buy, 1 for any other side, 255 for an empty row or
        // another column.
        trait = CGridColumnTraitColorBSText::CreateInstance([this](int row, int cell, double&) {
          const Lot lot = GetLotAt(row);
          if (!lot || cell != kBuySellColumn) return 255;
          return lot->IsBuy() ? 0 : 1;
        });
        format = LVCFMT_LEFT;
        break;
      case kOpenPriceColumn:
        sorter = CGridSorterPrice::CreateInstance();
        break;
      case kMarketColumn:
        // Four callbacks feed this cell. The first gives value and colour code, and a request for
        // column -1 also records the lot whose price list is opening. The second gives the price
        // scale, leaving its outputs untouched without a symbol detail. The third tells whether
        // the symbol is a spread, and the last is true at a net quantity of zero, the state in
        // which DoubleClickRow refuses to close.
        trait = CreateMarketCellTrait(
            [this](int row, int cell, double* value) {
              // The side is asked as the cell opens its price list.
              if (cell == -1) NotePickListOpened(row);
              return LotValueCode(row, cell, value);
            },
            [this](const int& row, int* decimals, int* ticks, double* tick_size) {
              const Lot lot = GetLotAt(row);
              const auto detail =
                  lot ? SymbolDetailFromDBProvider::CreateInstance()->GetSymbolDetail(lot->get_symbol()) : nullptr;
              if (!detail) return;
              *decimals = detail->decin_premium();
              *ticks = detail->ticks_per_point();
              *tick_size = detail->tick_size();
            },
            [this](const int& row) {
              const Lot lot = GetLotAt(row);
              const auto detail =
                  lot ? SymbolDetailFromDBProvider::CreateInstance()->GetSymbolDetail(lot->get_symbol()) : nullptr;
              return detail && detail->IsSpreads();
            },
            [this](const int&) { return m_pSummary && m_pSummary->get_net_qty() == 0; });
        sorter = CGridSorterPrice::CreateInstance();
        break;
      case kProfitLossColumn:
        trait = new CGridColumnTraitPositionPLCell([this](int row, int, double*) {
          const Lot lot = GetLotAt(row);
          // -1 means nothing to show, under the same conditions that make CellText return an empty
          // string. A value within 1e-7 of zero gives 2, so 0.00000001 counts as flat, while 12.5
          // gives 0 and -3 gives 1.
          if (!lot || HidesMarketPrice(*lot) || lot->get_market_price() == DBL_MAX) return -1;
          const double value = lot->get_float_profit_loss();
          if (std::fabs(value) <= 1e-7) return 2;
          return value > 0 ? 0 : 1;
        });
        sorter = CGridSorterPrice::CreateInstance();
        break;
      case kQtyColumn:
      case kCoveredQtyColumn:
        sorter = CGridSorterQty::CreateInstance();
        break;
      default:
        format = LVCFMT_LEFT;
        break;
    }
    if (trait == nullptr) trait = new CGridColumnTraitText;
    m_Grid.InsertColumnTrait(column, u"", format, column == kProfitLossColumn ? kProfitLossWidth : kGridColumnWidth,
                             column - 1, trait, nullptr, sorter);
  }
  LoadHeadings();
  m_Grid.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  // Fitting now, with no rows, would narrow every column to its heading: the widths above
  // hold until rows are there to fit.
  auto* profile = new CMultiGridListCtrlManagerProfile(CString(u"list\\Account_OpenPositionList"));
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  m_Grid.SetupColumnConfig(profile);
}

void COpenPositionView::LoadHeadings() {
  CString headings = account::LoadAccountString(kHeadingsText);
  if (headings.IsEmpty()) headings = account::LoadAccountString(kDefaultHeadingsText);
  int start = 0;
  // The headings are one string split at bars, in column order. "A||C" gives the first column A,
  // the second an empty heading and the third C. When the string runs out, the remaining columns
  // keep the heading they had.
  for (int column = kTypeColumn; column < kColumnEnd && start < headings.GetLength(); ++column) {
    int end = headings.Find(u'|', start);
    if (end < 0) end = headings.GetLength();
    m_Grid.SetColumnHeading(column, headings.Mid(start, end - start));
    start = end + 1;
  }
}

CString COpenPositionView::CellText(const SymbolPositionDetail& lot, int column) {
  CCommData* data = CCommData::GetInstance();
  CConfigData* config = CConfigData::GetInstance();
  const bool hidden = HidesMarketPrice(lot);
  switch (column) {
    case 0:
      return account::WideOf(lot.get_order_no());
    case kTypeColumn:
      return data->GetOfficeTypeStr(static_cast<korvane_common::OfficeTypeType>(lot.get_office_type()));
    case kSymbolColumn:
      return account::WideOf(lot.get_symbol());
    case kOpenDateColumn:
      return config->SetFormatDate(account::WideOf(lot.get_trade_date()));
    case kOpenTimeColumn:
      return config->SetFormatTime(account::WideOf(lot.get_time_stamp()));
    case kBuySellColumn:
      return data->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(lot.get_buy_or_sell()));
    case kOpenPriceColumn:
      return CString(
          config->DoubleToFraction(lot.get_price(), lot.get_ticks_per_point(), lot.get_decin_premium(), false));
    case kQtyColumn:
      return CString(FormatQtyString(lot.get_order_qty(), true));
    case kMarketColumn:
      if (hidden) return CString();
      return CString(
          config->DoubleToFraction(lot.get_market_price(), lot.get_ticks_per_point(), lot.get_decin_premium(), true));
    case kProfitLossColumn:
      // DBL_MAX is treated as having no price, so a profit based on it is not shown.
      if (hidden || lot.get_market_price() == DBL_MAX) return CString();
      return CString(FormatDoubleString(lot.get_float_profit_loss(), 2, true, true));
    case kCoveredQtyColumn: {
      CString text;
      text.Format(u"%d", lot.get_cover_qty());
      return text;
    }
    default:
      return CString();
  }
}

void COpenPositionView::SetLang(int language) {
  CBaseView::SetLang(language);
  if (!m_bColumnsBuilt) return;
  LoadHeadings();
  m_Grid.OnLangChange();
}

void COpenPositionView::SetFont(int size) {
  if (!m_bColumnsBuilt) return;
  m_Grid.CreateViewListFont(size);
  m_Grid.FitAllColumns(FALSE);
}

void COpenPositionView::OnCustomerSettingChange() {
  if (m_Grid.GetSafeHwnd() != nullptr) m_Grid.OnCustomSettingChange();
}

COpenPositionView::Lot COpenPositionView::GetLotAt(int row) const {
  // Row numbers are checked here because a click, a paint or a selection may name a row that a
  // rebuild has removed, and -1 means no row. Callers must test the returned lot before using it.
  if (row < 0 || row >= m_pGridMode->GetItemCount()) return Lot();
  return m_pGridMode->GetItemAt(row);
}

// Rows -------------------------------------------------------------------------------------

bool COpenPositionView::IsPositionListReady() const {
  return GetSafeHwnd() != nullptr && m_Grid.GetSafeHwnd() != nullptr;
}

void COpenPositionView::ShowSummary(PositionSummaryPtr summary) {
  // Choosing a position ends a suspension set by SuspendSingleUpdates. The list is then emptied
  // first, so a null summary leaves it blank instead of showing the previous lots.
  m_bSuspended = false;
  m_pSummary = std::move(summary);
  m_pGridMode->SetData(boost::make_shared<Lots>());
  if (m_pSummary) Rebuild();
}

// Needs a non-null m_pSummary, which both callers check. The new list is filled before it replaces
// the one on display, so the grid is not handed a list still being filled.
void COpenPositionView::Rebuild() {
  auto lots = boost::make_shared<SymbolPositionSummary::DetailList>();
  m_pSummary->GetPositionDetail(lots);
  m_pGridMode->SetData(lots);
  ++m_nRebuilds;
}

void COpenPositionView::UpdateSummary(PositionSummaryPtr summary) {
  if (!summary || m_bSuspended) return;
  // Updates may arrive off the UI thread, so nothing here touches the grid. The handle is read
  // once, so that the one tested is the one posted to.
  HWND window = m_hUpdateTarget.load();
  if (window == nullptr) return;
  // One message carries however many updates came before the UI thread took them: the
  // newest of each symbol.
  if (m_Waiting.Put(std::move(summary))) ::PostMessageW(window, kSummaryWaiting, 0, 0);
}

LRESULT COpenPositionView::OnSummaryWaiting(WPARAM, LPARAM) {
  for (auto& [symbol, summary] : m_Waiting.Take()) TakeUpdate(std::move(summary));
  return 0;
}

void COpenPositionView::TakeUpdate(PositionSummaryPtr summary) {
  // Suspension is tested again because an update queued before it can be taken after it. A null
  // m_pSummary means that no position is shown.
  if (m_bSuspended || !m_pSummary || summary->get_symbol() != m_pSummary->get_symbol()) return;
  // The summary is replaced at once while the rows wait for the timer. Five updates within one
  // delay therefore cause one Rebuild, from the fifth. The pending flag keeps them from restarting
  // the timer, which would put off the refresh for as long as updates kept coming.
  m_pSummary = std::move(summary);
  if (m_bRefreshPending) return;
  m_bRefreshPending = true;
  SetTimer(kRefreshTimer, kRefreshDelayMs, nullptr);
}

void COpenPositionView::OnTimer(UINT_PTR id) {
  if (id != kRefreshTimer) {
    CBaseView::OnTimer(id);
    return;
  }
  // Windows timers repeat, so this one is stopped on its first tick; TakeUpdate sets it again when
  // needed.
  KillTimer(kRefreshTimer);
  if (m_bRefreshPending && m_pSummary) {
    Rebuild();
    Invalidate(FALSE);
  }
  m_bRefreshPending = false;
}

void COpenPositionView::ClearList() {
  m_pGridMode->SetData(boost::make_shared<Lots>());
  // The timer may still fire, but it finds this flag down and rebuilds nothing. An update that
  // arrives later is refused by TakeUpdate, because m_pSummary is null.
  m_bRefreshPending = false;
  m_pSummary.reset();
  m_Waiting.Clear();
}

void COpenPositionView::SuspendSingleUpdates() { m_bSuspended = true; }

// Actions ------------------------------------------------------------------------------------

int COpenPositionView::LotValueCode(int row, int column, double* value) const {
  // The result is a colour code: -1 for none, 0 for profit, 1 for loss, 2 for about zero. The
  // column selects what goes into value: the market price, the decimals for column 0, or the side
  // for column -1, where 1 is buy and 2 is sell. Other columns leave value alone.
  const Lot lot = GetLotAt(row);
  if (!lot || HidesMarketPrice(*lot)) return -1;
  if (value != nullptr) {
    if (column == kMarketColumn) *value = lot->get_market_price();
    if (column == 0) *value = lot->get_decin_premium();
    if (column == -1) *value = lot->IsBuy() ? 1 : 2;
  }
  const double profit = lot->get_float_profit_loss();
  if (std::fabs(profit) < 1e-7) return 2;
  return profit > 0 ? 0 : 1;
}

void COpenPositionView::ClosePositionLot(const SymbolPositionDetail& lot, double price) {
  if (m_pHub == nullptr) return;
  const CString date = CConfigData::GetInstance()->SetFormatDateTime(account::WideOf(lot.get_trade_date()));
  // A lot is closed by trading its whole quantity on the opposite side: a bought lot of 5 goes out
  // as side 2, which the hub treats as a sell of 5.
  m_pHub->ClosePosition(m_pSummary, price, lot.get_order_qty(), lot.IsBuy() ? 2 : 1, date);
}

void COpenPositionView::OnDblClk(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  DoubleClickRow(click->iItem, click->iSubItem);
}

void COpenPositionView::DoubleClickRow(int row, int column) {
  if (row == -1 || column != kMarketColumn || !m_pSummary || m_pSummary->get_net_qty() == 0 || m_pHub == nullptr) {
    return;
  }
  if (const Lot lot = GetLotAt(row)) ClosePositionLot(*lot, lot->get_market_price());
}

void COpenPositionView::NotePickListOpened(int row) {
  const Lot lot = GetLotAt(row);
  // Kept by order number, not by row, so PickPrice can tell whether the row still holds the same
  // lot.
  m_strPickOrderNo = lot ? lot->get_order_no() : std::string();
}

LRESULT COpenPositionView::OnPickedPrice(WPARAM text, LPARAM cell) {
  // The row travels in the low word and is read as signed, so 0xFFFF becomes -1 and finds no lot.
  // The text is read through the sender's pointer and must stay alive until this returns.
  if (text != 0) PickPrice(static_cast<short>(LOWORD(cell)), *reinterpret_cast<const CString*>(text));
  return 0;
}

void COpenPositionView::PickPrice(int row, const CString& price) {
  const Lot lot = GetLotAt(row);
  // A rebuild since the list opened may have put another lot in the row.
  if (!lot || lot->get_order_no() != m_strPickOrderNo) return;
  ClosePositionLot(*lot, CConfigData::GetInstance()->FractionToDouble(price));
}

bool COpenPositionView::OffersCover(int row) const {
  const Lot lot = GetLotAt(row);
  return lot && lot->IsStockOptionCall() && lot->IsSell() && lot->get_cover_qty() == 0;
}

void COpenPositionView::OnRClick(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  if (click->iItem == -1 || !OffersCover(click->iItem)) return;
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, kCreateCoverCommand, account::LoadAccountString(11615).GetString());
  CPoint point = click->ptAction;
  m_Grid.ClientToScreen(&point);
  // With no return flag set, the choice comes back as a WM_COMMAND to this view, where the message
  // map leads it to OnCreateCover.
  menu.TrackPopupMenu(0, point.x, point.y, this);
  menu.DestroyMenu();
}

void COpenPositionView::CreateCover() {
  const Lot lot = GetLotAt(m_Grid.GetSafeHwnd() != nullptr ? m_Grid.GetNextItem(-1, LVNI_SELECTED) : -1);
  if (!lot) return;
  const CString symbol = account::WideOf(lot->get_symbol());
  CString title;
  title.Format(account::LoadAccountString(11608).GetString(), symbol.GetString());
  CString net;
  net.Format(account::LoadAccountString(11623).GetString(), lot->get_order_qty());
  CCreateCoverBox box(nullptr, 1);
  box.SetTitle(title);
  box.SetAvailableFormat(account::LoadAccountString(11609));
  box.SetNetPositionText(net);
  box.SetSymbol(symbol);
  box.SetPositionQty(lot->get_order_qty());
  // The box runs its own message loop, so the grid may be rebuilt while it is open. The request
  // uses the lot fetched before it opened instead of reading the row again.
  if (box.DoModal() != IDOK) return;
  auto* document = dynamic_cast<CAccountDocument*>(m_pDocument);
  CoverLot cover;
  cover.account = document != nullptr ? document->GetCurAccountID() : m_pHub != nullptr ? m_pHub->GetAccount() : "";
  cover.order_no = lot->get_order_no();
  cover.trade_no = lot->get_trade_no();
  cover.symbol = lot->get_symbol();
  cover.quantity = box.GetCoverQty();
  RequestCoverCreate(cover, this);
}
