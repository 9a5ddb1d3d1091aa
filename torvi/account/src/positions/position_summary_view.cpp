/*
 * Keeps position summaries in three row groups, shows the groups that are not hidden as one grid
 * and sums them into the header's totals. Full snapshots enter through UpdateAllSummaries; single
 * updates are parked in m_Waiting by UpdateSummary and picked up on the window's own thread after
 * a posted message. Both paths replace the grid mode's row list with a new one and lead to
 * CalcTotals, which passes the sums on and widens columns. Single updates are dropped until the
 * window exists, and the columns are built by the first SetPositionControl call that finds the
 * grid created. Selections and closing requests go out through the hub.
 */
#include "account/positions/position_summary_view.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <boost/make_shared.hpp>

#include "account/account_date_texts.h"
#include "account/account_document.h"
#include "account/account_number_texts.h"
#include "account/account_status_cells.h"
#include "account/market_price_cell.h"
#include "account/positions/position_control.h"
#include "account_record_text.h"
#include "base/time.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_detail_from_db_provider.h"
#include "common_api/symbol_position_summary.h"
#include "config_store/config_data.h"
#include "mfc/c_time.h"
#include "mfc/common_dialogs.h"
#include "mfc/menu.h"
#include "mfc/ole_date_time.h"
#include "module/account_strings.h"
#include "positions/position_view_support.h"
#include "shared_controls/depth_pane_seam.h"
#include "torviapi/context/symbol_detail.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/grid/traits/grid_column_trait_trading_cells.h"
#include "ui/widget_module.h"
#include "ui/widgets/export_file.h"
#include "ui/widgets/trv_message_box.h"
#include "unfilled/unfilled_csv_export.h"
#include "win32/code_page.h"
#include "win32/cursor.h"

namespace {

constexpr UINT kDefaultHeadings = 1293;
// Indexed by group number, in the same order as kGroupCaptions. SetLang replaces the fixed
// captions with the texts loaded by these ids.
constexpr UINT kGroupTexts[] = {1411, 1412, 1440};
const LPCWSTR kGroupCaptions[] = {u"SYMB", u"SIZE", u"PROFIT/LOSS"};
constexpr UINT kExportMenuText = 11584;
constexpr int kColumnWidth = 100;

// Floating sums rarely come back to exactly 0, so values within 1e-7 of it count as zero.
bool NearZero(double value) { return value > -1e-7 && value < 1e-7; }

bool HidesPrice(const SymbolPositionSummary& summary) { return summary.get_not_show_quoteBoard() == 1; }

CString QuantityAtPrice(const SymbolPositionSummary& summary, int quantity, double price) {
  CString text(FormatQtyString(quantity, true));
  // A zero quantity is shown without a price, as there is nothing the average could refer to.
  if (text == u"0") return text;
  text += u"@";
  // Asks for two more decimals than the premium has, because an average can fall between ticks:
  // one lot at 10.00 and two at 10.01 average 10.00667.
  text += CString(CConfigData::GetInstance()->DoubleToFraction(price, summary.get_ticks_per_point(),
                                                               summary.get_decin_premium() + 2, false));
  return text;
}

// Blank both for zero and for DBL_MAX, the mark of a figure that is not available. A small amount
// such as 0.004 is not near zero and still gets formatted.
CString ProfitLossText(double value) {
  if (NearZero(value) || value == DBL_MAX) return CString();
  return CString(FormatDoubleString(value, 2, true, true));
}

CString Narrowed(const std::string& text) { return account::WideOf(text); }

}  // namespace

IMPLEMENT_DYNCREATE(CPositionSummaryView, CBaseView)

BEGIN_MESSAGE_MAP(CPositionSummaryView, CBaseView)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_WM_DESTROY()
  ON_NOTIFY(LVN_ITEMCHANGED, CPositionSummaryView::kGridId, &CPositionSummaryView::OnItemChanged)
  ON_NOTIFY(NM_CLICK, CPositionSummaryView::kGridId, &CPositionSummaryView::OnClick)
  ON_NOTIFY(NM_DBLCLK, CPositionSummaryView::kGridId, &CPositionSummaryView::OnDblClick)
  ON_NOTIFY(NM_RCLICK, CPositionSummaryView::kGridId, &CPositionSummaryView::OnRClick)
  ON_COMMAND(CPositionSummaryView::kExportCommand, &CPositionSummaryView::OnExportCommand)
  ON_MESSAGE(CPositionSummaryView::kPricePicked, &CPositionSummaryView::OnPricePicked)
  ON_MESSAGE(CPositionSummaryView::kSummaryWaiting, &CPositionSummaryView::OnSummaryWaiting)
END_MESSAGE_MAP()

CPositionSummaryView::CPositionSummaryView()
    : m_pGridMode(boost::make_shared<GridMode>(new CGridTaskAsynProcessStrategy)),
      m_nLastFit(base::TimeTicks::Now().ToInternalValue()) {
  // Starts the mode with an empty list, so that row counts can be asked for before the first
  // snapshot.
  m_pGridMode->SetData(boost::make_shared<PositionSummaries>());
}

CPositionSummaryView::~CPositionSummaryView() {
  // The mode was built with an asynchronous task strategy, so it is handed over together with the
  // grid instead of simply being destroyed with the other members.
  account::ReleaseGridModeBehindGridWork(&m_Grid, std::move(m_pGridMode));
}

int CPositionSummaryView::OnCreate(LPCREATESTRUCT create) {
  if (CBaseView::OnCreate(create) == -1) return -1;
  if (!m_Grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_OWNERDATA | LVS_REPORT, CRect(), this, kGridId)) {
    return -1;
  }
  // Set last, once the grid exists: from here on UpdateSummary accepts updates and posts to this
  // window.
  m_hUpdateTarget = GetSafeHwnd();
  return 0;
}

void CPositionSummaryView::OnDestroy() {
  // Cleared before the rest of the teardown, so that UpdateSummary stops posting to a window that
  // is going away.
  m_hUpdateTarget = nullptr;
  KillTimer(kTotalsTimer);
  m_bTotalsTimer = m_bTotalsPending = false;
  CBaseView::OnDestroy();
}

void CPositionSummaryView::OnSize(UINT type, int cx, int cy) {
  CBaseView::OnSize(type, cx, cy);
  // A size message can arrive while the view is being created, before the grid has a window.
  if (m_Grid.GetSafeHwnd() != nullptr) m_Grid.MoveWindow(0, 0, cx, cy, TRUE);
}

bool CPositionSummaryView::IsPositionListReady() const {
  return GetSafeHwnd() != nullptr && m_Grid.GetSafeHwnd() != nullptr;
}

// Columns and texts --------------------------------------------------------------------------

void CPositionSummaryView::SetPositionControl(PositionControl* hub) {
  m_pHub = hub;
  // The columns are built once, but a later call still applies language and font again. SetLang
  // and SetFont touch the grid only after the columns exist, hence the order.
  if (!m_bColumnsBuilt && m_Grid.GetSafeHwnd() != nullptr) SetupColumns();
  CConfigData* config = CConfigData::GetInstance();
  SetLang(config->GetLangue());
  SetFont(static_cast<int>(config->GetFontSizeString()));
}

void CPositionSummaryView::SetupColumns() {
  m_bColumnsBuilt = true;
  m_Grid.SetMode(m_pGridMode.get());
  m_Grid.SetMultiColumnsSorter();
  // Captures nothing and works from the row it is given, so the text of a cell does not depend on
  // the view's state.
  m_pGridMode->SetGetItemTextFunc([](PositionSummaryPtr row, int column) {
    return row ? CellText(*row, column, CConfigData::GetInstance()->GetLangue()) : CString();
  });
  // Two summaries stand for the same row when their symbols match, even though an update brings a
  // new object.
  m_pGridMode->SetItemMatchFunc(
      [](PositionSummaryPtr a, PositionSummaryPtr b) { return a && b && a->get_symbol() == b->get_symbol(); });
  m_Grid.SetCellMargin(1.2);
  m_Grid.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_Grid.InsertHiddenLabelColumn();
  // The names in this string decide what gets built: the comparisons with "Net", "Floating P/L"
  // and the others below run against it. LoadColumnHeadings then overwrites the headings with the
  // text for display, so translation does not disturb the layout.
  const CString headings = account::LoadOwnAccountString(kDefaultHeadings);
  if (!headings.IsEmpty()) {
    const std::vector<CString> names = account::SplitAccountText(headings);
    std::size_t next = 0;
    // Yields an empty string once the names run out, which is also what ends the open loops below.
    auto heading = [&]() { return next < names.size() ? names[next++] : CString(); };
    // The group constants serve here as ids 0 to 2 of the header groups. The same numbers index
    // the row groups in m_Groups, but a header group and a row group of equal number have nothing
    // else in common.
    m_Grid.AddGroup(kFuturesGroup, kGroupCaptions[0]);
    for (int i = 0; i < 6; ++i) {
      const CString name = heading();
      if (i == 0) {
        m_Grid.InsertGroupColumn(kFuturesGroup, name, LVCFMT_CENTER, kColumnWidth,
                                 CGridColumnTraitSymbolCell::CreateInstance(), nullptr, nullptr);
      } else {
        m_Grid.InsertGroupColumn(kFuturesGroup, name, LVCFMT_LEFT, kColumnWidth, nullptr, nullptr, nullptr);
      }
    }
    m_Grid.AddGroup(kStockOptionsGroup, kGroupCaptions[1]);
    for (CString name = heading(); !name.IsEmpty(); name = heading()) {
      m_Grid.InsertGroupColumn(kStockOptionsGroup, name, LVCFMT_RIGHT, kColumnWidth, nullptr, nullptr, nullptr);
      // "Net" is inserted before the loop stops, so it is the last column of this group and the
      // next name opens the third one.
      if (name == u"Net") break;
    }
    m_Grid.AddGroup(kGlobalFuturesGroup, kGroupCaptions[2]);
    m_Grid.InsertGroupColumn(kGlobalFuturesGroup, heading(), LVCFMT_RIGHT, kColumnWidth, nullptr, nullptr, nullptr);
    // The cell trait calls back into the view for the colour and price, for the tick data and for
    // whether the symbol is a spread. The callbacks hold this, so the view has to exist for as
    // long as the trait can call them.
    auto* market = CreateMarketCellTrait(
        [this](int row, int column, double* value) {
          // The side is asked as the cell opens its price list.
          if (column == -1) NotePickListOpened(row);
          return GetCellColorCode(row, column, value);
        },
        [this](const int& row, int* decimals, int* ticks, double* tick_size) {
          const PositionSummaryPtr summary = GetRowAt(row);
          const auto detail = summary ? summary->GetSymbolDetail() : nullptr;
          // Without symbol details the caller's three values stay as they were.
          if (!detail) return;
          *decimals = detail->decin_premium();
          *ticks = detail->ticks_per_point();
          *tick_size = detail->tick_size();
        },
        [this](const int& row) {
          const PositionSummaryPtr summary = GetRowAt(row);
          if (!summary || summary->get_symbol().empty()) return false;
          const auto detail = SymbolDetailFromDBProvider::CreateInstance()->GetSymbolDetail(summary->get_symbol());
          return detail && detail->IsSpreads();
        },
        {});
    m_Grid.InsertGroupColumn(kGlobalFuturesGroup, heading(), LVCFMT_RIGHT, kColumnWidth, market, nullptr, nullptr);
    for (CString name = heading(); !name.IsEmpty(); name = heading()) {
      CGridColumnTrait* trait = nullptr;
      CGridSorter* sorter = nullptr;
      if (name == u"Floating P/L" || name == u"Floating Today P/L") {
        sorter = CGridSorterPrice::CreateInstance();
      } else if (name == u"Settled P/L") {
        trait = new CGridColumnTraitPositionPLCell(
            [this](int row, int column, double* value) { return GetCellColorCode(row, column, value); });
        sorter = CGridSorterPrice::CreateInstance();
      }
      m_Grid.InsertGroupColumn(kGlobalFuturesGroup, name, LVCFMT_RIGHT, kColumnWidth, trait, nullptr, sorter);
    }
  }
  m_Grid.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  LoadColumnHeadings();
  // Fitting now, with no rows, would narrow every column to its heading: the widths above
  // hold until rows are there to fit.
  for (int column = kUnderlyingColumn; column <= kStrikeColumn; ++column) m_Grid.ShowColumn(column, FALSE);
  auto* profile = new CMultiGridListCtrlManagerProfile(CString(u"list\\PositionSummaryViewList"));
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  m_Grid.SetupColumnConfig(profile);
}

// Cuts the text at each '|' and assigns the parts from kCodeColumn on, leaving out the hidden
// label column. For "A|B", A is set with start 0, B with start 2, and start 4 ends the loop.
// Columns beyond the last part keep their heading.
void CPositionSummaryView::LoadColumnHeadings() {
  const CString headings = account::LoadAccountString(kDefaultHeadings);
  if (headings.IsEmpty()) return;
  int start = 0;
  for (int column = kCodeColumn; column < m_Grid.GetColumnCount() && start <= headings.GetLength(); ++column) {
    int end = headings.Find(u'|', start);
    if (end < 0) end = headings.GetLength();
    m_Grid.SetColumnHeading(column, headings.Mid(start, end - start));
    start = end + 1;
  }
}

void CPositionSummaryView::SetLang(int language) {
  CBaseView::SetLang(language);
  // The base class has stored the language by now; before the columns exist there is no text to
  // change.
  if (!m_bColumnsBuilt) return;
  for (int group = 0; group < 3; ++group) m_Grid.SetGroupText(group, account::LoadAccountString(kGroupTexts[group]));
  LoadColumnHeadings();
  m_Grid.OnLangChange();
  // Zero makes the last fit look long past, so the fit below is not held back by the interval.
  m_nLastFit = 0;
  FitTotalColumns();
}

void CPositionSummaryView::SetFont(int size) {
  if (!m_bColumnsBuilt) return;
  m_Grid.CreateViewListFont(size);
  m_Grid.FitAllColumns(FALSE);
}

void CPositionSummaryView::OnCustomerSettingChange() {
  if (m_Grid.GetSafeHwnd() == nullptr) return;
  m_Grid.OnCustomSettingChange();
  FitTotalColumns();
}

// Builds the text of one cell from the summary alone. Missing symbol details give an empty cell or
// "-", depending on the column.
CString CPositionSummaryView::CellText(const SymbolPositionSummary& summary, int column, int language) {
  CConfigData* config = CConfigData::GetInstance();
  const boost::shared_ptr<const SymbolDetail> detail = summary.GetSymbolDetail();
  switch (column) {
    case 0:
    case kCodeColumn:
      return Narrowed(summary.get_symbol());
    case kNameColumn:
      if (!detail) return CString();
      // A name missing in the chosen language falls through to the English one, as does any
      // language other than 1 or 2.
      if (language == 1 && !detail->name_tw().empty()) return CString(detail->name_tw());
      if (language == 2 && !detail->name_cn().empty()) return CString(detail->name_cn());
      return Narrowed(detail->name_en());
    case kUnderlyingColumn:
      return detail ? Narrowed(detail->underlying()) : CString();
    case kMonthColumn:
      return detail ? FormatDateTimeByType(Narrowed(detail->GetExpiryDateByExchange()).GetString(), 1) : CString();
    case kCallPutColumn:
      if (detail && detail->IsOption()) {
        if (detail->IsOptionCall()) return CString(u"Call");
        if (detail->IsOptionPut()) return CString(u"Put");
      }
      return CString(u"-");
    case kStrikeColumn:
      // Symbols without a strike carry zero or DBL_MAX here, and both show as "-".
      if (!detail || NearZero(detail->strike_price()) || detail->strike_price() == DBL_MAX) return CString(u"-");
      return CString(
          config->DoubleToFraction(detail->strike_price(), detail->ticks_per_point(), detail->decin_premium(), false));
    case kPrevNetColumn:
      return QuantityAtPrice(summary, summary.get_pre_net_qty(), summary.get_prev_ave_price());
    case kLongColumn:
      return QuantityAtPrice(summary, summary.get_long_qty(), summary.get_long_ave_price());
    case kShortColumn:
      return QuantityAtPrice(summary, summary.get_short_qty(), summary.get_short_ave_price());
    case kNetColumn:
      return QuantityAtPrice(summary, summary.get_net_qty(), summary.get_avg_price());
    case kCurrencyColumn:
      return Narrowed(summary.GetSymbolCurrency());
    case kMarketColumn:
      // A flat position shows no market price, nor does a symbol whose price is flagged as not to
      // be shown.
      if (HidesPrice(summary) || summary.get_net_qty() == 0) return CString();
      return CString(config->DoubleToFraction(summary.get_market_price(), summary.get_ticks_per_point(),
                                              summary.get_decin_premium(), true));
    case kOptionValueColumn:
      return summary.IsStockOption() ? CString(FormatDoubleString(summary.get_options_value(), 2, true, true))
                                     : CString();
    case kFloatingColumn:
      return HidesPrice(summary) ? CString() : ProfitLossText(summary.get_floating_profit_loss());
    case kFloatingTodayColumn:
      return HidesPrice(summary) ? CString() : ProfitLossText(summary.get_today_profit_loss());
    case kSettledColumn:
      return NearZero(summary.get_settled_profit_loss())
                 ? CString()
                 : CString(FormatDoubleString(summary.get_settled_profit_loss(), 2, true, true));
    default:
      return CString();
  }
}

// Answers several questions, told apart by the column. The returned code is 0 for up or profit, 1
// for down or loss, 2 for unchanged and -1 for no colour. On the early return value is not
// written, so the caller has to set it beforehand.
int CPositionSummaryView::GetCellColorCode(int row, int column, double* value) const {
  const PositionSummaryPtr summary = GetRowAt(row);
  if (!summary || summary->get_market_price() == 0 || HidesPrice(*summary)) return -1;
  const double settled = summary->get_settled_profit_loss();
  const int settled_code = settled > 0 ? 0 : (settled < 0 ? 1 : 2);
  switch (column) {
    case kMarketColumn:
      if (value != nullptr) *value = summary->get_market_price();
      switch (summary->get_market_price_up_or_down()) {
        case 1:
          return 0;
        case -1:
          return 1;
        case 0:
          return 2;
        default:
          return -1;
      }
    case -1:
      // Column -1 asks for the side of the position: 1 for long, 2 for short, -1 for flat. The
      // return value is still the colour of the settled result, so a long position with -50
      // settled gives value 1 and code 1.
      if (value != nullptr) {
        const int net = summary->get_net_qty();
        *value = net > 0 ? 1 : (net < 0 ? 2 : -1);
      }
      return settled_code;
    case 0:
      // Column 0 passes the number of decimals through value and gives no colour.
      if (value != nullptr) *value = summary->get_decin_premium();
      return -1;
    default:
      return settled_code;
  }
}

PositionSummaryPtr CPositionSummaryView::GetRowAt(int row) const {
  // Also turns away the -1 that the list returns for "no row", so callers need only test for a
  // null pointer.
  if (row < 0 || row >= m_pGridMode->GetItemCount()) return PositionSummaryPtr();
  return m_pGridMode->GetItemAt(row);
}

// Groups, rows and totals --------------------------------------------------------------------

CPositionSummaryView::Group CPositionSummaryView::GroupOf(int type, const std::string& currency) {
  switch (type) {
    case 0:
    case 3:
      return kFuturesGroup;
    case 1:
    case 4:
      return kStockOptionsGroup;
    case 2:
      // Type 2 is split by currency: with one it belongs to the global group, without one to the
      // futures group.
      return currency.empty() ? kFuturesGroup : kGlobalFuturesGroup;
    default:
      return kNoGroup;
  }
}

// Takes a full snapshot for one account type and currency and ends the suspension of single
// updates. A null list removes the old rows and adds none.
void CPositionSummaryView::UpdateAllSummaries(korvane_common::MarginAccountTypeType type, const std::string& currency,
                                              PositionSummaries* summaries) {
  m_bSuspended = false;
  const Group group = GroupOf(type, currency);
  if (group == kGlobalFuturesGroup) {
    m_Groups[group].clear();
  } else if (group != kNoGroup) {
    auto& rows = m_Groups[group];
    // Two account types can share a group, so just the rows of this type and currency go. A type 0
    // snapshot in HKD leaves type 3 rows and type 0 rows in other currencies where they are.
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](const PositionSummaryPtr& row) {
                                return row && row->GetInputCurrency() == currency &&
                                       row->GetAccountType() == static_cast<int>(type);
                              }),
               rows.end());
  }
  if (group != kNoGroup && summaries != nullptr) {
    m_Groups[group].insert(m_Groups[group].end(), summaries->begin(), summaries->end());
  }
  CalcTotals();
  // kNoGroup is tested first because it must not be used as an index. A hidden group needs no new
  // rows, as its data waits in m_Groups.
  if (group == kNoGroup || m_Hidden[group] == 0) RebuildRows();
}

// Does no work on the grid itself: it stores the summary and wakes the window, so the rows change
// solely in OnSummaryWaiting.
void CPositionSummaryView::UpdateSummary(korvane_common::MarginAccountTypeType, PositionSummaryPtr summary) {
  if (!summary || m_bSuspended) return;
  HWND window = m_hUpdateTarget.load();
  if (window == nullptr) return;
  // One message for however many updates come before the UI thread takes them.
  if (m_Waiting.Put(std::move(summary))) ::PostMessageW(window, kSummaryWaiting, 0, 0);
}

LRESULT CPositionSummaryView::OnSummaryWaiting(WPARAM, LPARAM) {
  // Taken before the suspension is tested, so updates that were waiting when it began are thrown
  // away and do not turn up later on top of the snapshot.
  const std::map<std::string, PositionSummaryPtr> waiting = m_Waiting.Take();
  if (m_bSuspended) return 0;
  bool shown = false;
  // TakeUpdate stands on the left of || on purpose: the other way round, the first shown row would
  // stop the calls and the remaining updates would be lost.
  for (auto& [symbol, summary] : waiting) shown = TakeUpdate(summary) || shown;
  // The rows are the groups' pointers: the replaced ones go to the grid at once, for all the
  // updates that came together.
  if (shown) {
    auto rows = boost::make_shared<PositionSummaries>();
    for (int group = 0; group < 3; ++group) {
      if (m_Hidden[group] == 0) rows->insert(rows->end(), m_Groups[group].begin(), m_Groups[group].end());
    }
    m_pGridMode->SetData(rows);
  }
  // ClearList can empty the box after the message was posted; there is then nothing to sum.
  if (waiting.empty()) return 0;
  // The totals follow the rows of the same price: at once when none were summed within the
  // last second, else as that second ends, so that they are summed at most once a second.
  if (m_bTotalsTimer) {
    m_bTotalsPending = true;
    return 0;
  }
  CalcTotals();
  m_bTotalsTimer = true;
  SetTimer(kTotalsTimer, kTotalsDelayMs, nullptr);
  return 0;
}

// Replaces the row with the same symbol and tells whether a visible row changed. A symbol without
// a row is ignored, since rows are added by snapshots alone. Rows of a hidden group are replaced
// too, so they are current when shown again.
bool CPositionSummaryView::TakeUpdate(const PositionSummaryPtr& summary) {
  const Group group = GroupOf(summary->GetAccountType(), summary->GetInputCurrency());
  if (group == kNoGroup) return false;
  for (PositionSummaryPtr& row : m_Groups[group]) {
    if (row && row->get_symbol() == summary->get_symbol()) {
      // Swaps the pointer and leaves the old summary untouched, because the list the grid still
      // holds points to it.
      row = summary;
      return m_Hidden[group] == 0;
    }
  }
  return false;
}

void CPositionSummaryView::OnTimer(UINT_PTR id) {
  if (id != kTotalsTimer) {
    CBaseView::OnTimer(id);
    return;
  }
  if (m_bTotalsPending) {
    // Another second in which later updates wait for the next tick.
    m_bTotalsPending = false;
    CalcTotals();
    return;
  }
  // A whole interval went by without updates, so the next one may be summed immediately.
  KillTimer(kTotalsTimer);
  m_bTotalsTimer = false;
}

// A value other than 0 hides the group, which takes it out of the totals as well as out of the
// rows.
void CPositionSummaryView::SetClassOptions(int hide_futures, int hide_stock_options, int hide_global) {
  m_Hidden[kFuturesGroup] = hide_futures;
  m_Hidden[kStockOptionsGroup] = hide_stock_options;
  m_Hidden[kGlobalFuturesGroup] = hide_global;
  CalcTotals();
  RebuildRows();
}

void CPositionSummaryView::RebuildRows() {
  // A fresh list each time, as the previous one is shared with the grid mode and may still be in
  // use there.
  auto rows = boost::make_shared<PositionSummaries>();
  for (int group = 0; group < 3; ++group) {
    if (m_Hidden[group] == 0) rows->insert(rows->end(), m_Groups[group].begin(), m_Groups[group].end());
  }
  m_pGridMode->SetData(rows);
  // The grid still shows the old rows: the selected one's symbol finds its new summary, which
  // the lots below then follow.
  const PositionSummaryPtr selected = GetSelectedSummary();
  if (!selected) return;
  const auto found = std::find_if(rows->begin(), rows->end(), [&](const PositionSummaryPtr& row) {
    return row && row->get_symbol() == selected->get_symbol();
  });
  // The hub is given the new object, as the one it showed before may no longer belong to a group.
  if (found != rows->end() && m_pHub != nullptr) m_pHub->ShowSummaryDetail(*found);
  FitTotalColumns();
}

// Looks the rate up under the currency followed by "HKF". At a rate of 7.8, 100 becomes 780; if no
// rate is found, the value is returned as it is.
double CPositionSummaryView::ToHkd(const SymbolPositionSummary& summary, double value) {
  tagFOREX_RATE_PUSH_RSP rate{};
  if (!CCommData::GetInstance()->GetForexItem(summary.GetSymbolCurrency() + "HKF", rate)) return value;
  return value * rate.CurrencyRate;
}

// Sums from scratch over the visible groups, so a replaced or removed row leaves no remainder
// behind.
void CPositionSummaryView::CalcTotals() {
  m_dFloating = m_dFloatingToday = m_dSettled = m_dOptionValue = 0;
  for (int group = 0; group < 3; ++group) {
    if (m_Hidden[group] != 0) continue;
    for (const PositionSummaryPtr& summary : m_Groups[group]) {
      if (!summary) continue;
      m_dFloating += ToHkd(*summary, summary->get_floating_profit_loss());
      m_dFloatingToday += ToHkd(*summary, summary->get_today_profit_loss());
      m_dSettled += ToHkd(*summary, summary->get_settled_profit_loss());
      // The option value counts solely stock options in their own group; the three profit figures
      // take in the rows of every visible group.
      if (group == kStockOptionsGroup && summary->IsStockOption()) m_dOptionValue += summary->get_options_value();
    }
  }
  ++m_nTotalsPasses;
  m_Grid.SetTotals(m_dFloating, m_dFloatingToday, m_dSettled);
  m_Grid.SetColumn13Total(m_dOptionValue);
  FitTotalColumns();
  // The totals line belongs to the header, so redrawing the rows would not refresh it. No erase is
  // needed because the header paints its background itself.
  if (CWnd* header = m_Grid.GetSafeHwnd() != nullptr ? m_Grid.GetHeaderCtrl() : nullptr) header->Invalidate(FALSE);
}

double CPositionSummaryView::GetTotal(int column) const {
  switch (column) {
    case kOptionValueColumn:
      return m_dOptionValue;
    case kFloatingColumn:
      return m_dFloating;
    case kFloatingTodayColumn:
      return m_dFloatingToday;
    case kSettledColumn:
      return m_dSettled;
    default:
      return 0;
  }
}

void CPositionSummaryView::FitTotalColumns() {
  // kSettledColumn is the highest column measured below, so a grid with fewer columns is not ready
  // for fitting.
  if (!m_bColumnsBuilt || m_Grid.GetSafeHwnd() == nullptr || m_Grid.GetColumnCount() <= kSettledColumn) return;
  const std::int64_t now = base::TimeTicks::Now().ToInternalValue();
  // The tick value is in microseconds and the interval in milliseconds, hence the factor 1000.
  // Updates closer together than that leave the widths alone.
  if (now - m_nLastFit <= static_cast<std::int64_t>(kFitIntervalMs) * 1000) return;
  m_nLastFit = now;
  ++m_nFits;
  CClientDC dc(this);
  // Measured in the header's font, because that is the one the totals are drawn in.
  CFont* previous = dc.SelectObject(m_Grid.GetHeaderCtrl()->GetFont());
  m_Grid.SetRedraw(FALSE);
  // The widths are those of the texts the header's totals line draws, separators and the
  // currency under CCY included.
  const CPositionParentHeadCtrl& header = m_Grid.GetPositionHeader();
  const int columns[] = {CPositionParentHeadCtrl::kCurrencyColumn, kOptionValueColumn, kFloatingColumn,
                         kFloatingTodayColumn, kSettledColumn};
  for (const int column : columns) {
    const CString text = header.TotalsText(column);
    if (text.IsEmpty()) continue;
    // A text 100 pixels wide asks for 150, one of 60 pixels for 94. Columns only grow here: at the
    // starting width of 100 the second would change nothing, so the widths do not jump as the
    // totals move.
    const int width = static_cast<int>(dc.GetTextExtent(text).cx * 1.4 + 10);
    if (width > m_Grid.GetColumnWidth(column)) m_Grid.SetColumnWidth(column, width);
  }
  // Widths set while redrawing was off have not been painted, so the whole grid is invalidated
  // once it is on again.
  m_Grid.SetRedraw(TRUE);
  m_Grid.Invalidate();
  dc.SelectObject(previous);
}

PositionSummaryPtr CPositionSummaryView::GetSelectedSummary() {
  if (m_Grid.GetSafeHwnd() == nullptr) return PositionSummaryPtr();
  return GetRowAt(m_Grid.GetNextItem(-1, LVNI_SELECTED));
}

// Empties the grid, the groups and the waiting updates together; a group left filled would bring
// its rows back at the next rebuild. The totals are then summed over nothing and drop to zero.
void CPositionSummaryView::ClearList() {
  if (m_pGridMode->GetItemCount() > 0) m_pGridMode->SetData(boost::make_shared<PositionSummaries>());
  for (auto& group : m_Groups) group.clear();
  m_Waiting.Clear();
  CalcTotals();
}

// Holds single updates off until the next UpdateAllSummaries call, so none lands on rows that are
// about to be replaced.
void CPositionSummaryView::SuspendSingleUpdates() { m_bSuspended = true; }

// Actions -----------------------------------------------------------------------------------

void CPositionSummaryView::OnItemChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  // An item of -1 means the change applies to the whole list at once. Rows losing their selection
  // are ignored too, so the details stay on the row selected last.
  if (change->iItem == -1 || (change->uChanged & LVIF_STATE) == 0 || (change->uNewState & LVIS_SELECTED) == 0) return;
  SelectRow(change->iItem);
}

void CPositionSummaryView::SelectRow(int row) {
  const PositionSummaryPtr summary = GetRowAt(row);
  if (!summary) return;
  if (m_pHub != nullptr) m_pHub->ShowSummaryDetail(summary);
  auto* document = dynamic_cast<CAccountDocument*>(m_pDocument);
  if (IPositionMainView* tab = document != nullptr ? document->GetPosMainView() : nullptr) {
    // The controls are enabled just for an open position; with a net quantity of zero there is
    // nothing to act on.
    tab->EnableControls(summary->get_net_qty() != 0 ? TRUE : FALSE);
  }
}

void CPositionSummaryView::OnClick(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  ClickRow(click->iItem, click->iSubItem);
}

void CPositionSummaryView::ClickRow(int row, int column) {
  // Opens the price depth window from the symbol column alone, and just when the setting for it is
  // on.
  if (row == -1 || column != kCodeColumn || !CConfigData::GetInstance()->IsEnablePriceSubMenuPopup()) return;
  const PositionSummaryPtr summary = GetRowAt(row);
  if (!summary) return;
  const CString symbol = Narrowed(summary->get_symbol());
  CreateAdvPriceDepth(symbol.GetString());
}

void CPositionSummaryView::OnDblClick(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  DoubleClickRow(click->iItem, click->iSubItem);
}

// A double click in the currency column asks to close the position at the market price. Flat
// positions and a price of DBL_MAX, meaning none available, are refused.
void CPositionSummaryView::DoubleClickRow(int row, int column) {
  if (row == -1 || column != kCurrencyColumn) return;
  const PositionSummaryPtr summary = GetRowAt(row);
  if (!summary || summary->get_net_qty() == 0 || summary->get_market_price() == DBL_MAX) return;
  RequestClosePosition(summary, summary->get_market_price());
}

// The first parameter is the address of a CString that stays with the sender. It is read during
// this call and not freed, so the message has to be sent, not posted.
LRESULT CPositionSummaryView::OnPricePicked(WPARAM text, LPARAM cell) {
  if (text == 0) return 0;
  // The row is the low word read as signed: 0xFFFF becomes -1, which GetRowAt rejects, instead of
  // row 65535.
  PickPrice(static_cast<short>(LOWORD(cell)), *reinterpret_cast<const CString*>(text));
  return 0;
}

void CPositionSummaryView::NotePickListOpened(int row) {
  const PositionSummaryPtr summary = GetRowAt(row);
  // Remembered by symbol and not by row number, because a rebuild can move rows while the price
  // list is open. PickPrice compares against it.
  m_strPickSymbol = summary ? summary->get_symbol() : std::string();
}

void CPositionSummaryView::PickPrice(int row, const CString& price) {
  const PositionSummaryPtr summary = GetRowAt(row);
  // A rebuild since the list opened may have put another symbol in the row.
  if (!summary || summary->get_symbol() != m_strPickSymbol) return;
  RequestClosePosition(summary, CConfigData::GetInstance()->FractionToDouble(price));
}

void CPositionSummaryView::RequestClosePosition(PositionSummaryPtr summary, double price) {
  if (!summary || m_pHub == nullptr) return;
  CTime now = CTime::GetCurrentTime();
  CString time_text;
  CConfigData::GetInstance()->GetFormatDateTimeAMPM(time_text, now);
  const int net = summary->get_net_qty();
  // The quantity goes out without its sign, and the side is the one opposite to the position: net
  // 3 gives 3 with side 2, net -3 gives 3 with side 1.
  m_pHub->ClosePosition(summary, price, std::abs(net), net > 0 ? 2 : 1, time_text);
}

void CPositionSummaryView::OnRClick(NMHDR*, LRESULT* result) {
  *result = 0;
  if (m_Grid.GetItemCount() == 0) return;
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, kExportCommand, account::LoadAccountString(kExportMenuText).GetString());
  CPoint cursor;
  ::GetCursorPos(&cursor);
  // The chosen entry comes back as a command message to this view and ends in OnExportCommand, so
  // the menu can be destroyed as soon as the call returns.
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, cursor.x + 1, cursor.y + 2, this);
  menu.DestroyMenu();
}

void CPositionSummaryView::OnExportCommand() { ExportCsv(); }

CString CPositionSummaryView::CsvText() { return account::unfilled::GridCsvText(m_Grid, m_pGridMode.get()); }

bool CPositionSummaryView::ExportCsv() {
  const CString name = u"OpenPosSum" + COleDateTime::GetCurrentTime().Format(u"%Y%m%d");
  CFileDialog dialog(FALSE, u"csv", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     u"Excel files (*.csv)|*.csv|All Files (*.*)|*.*||", this);
  // Cancelling counts as success; false is left for a file that could not be written.
  if (dialog.DoModal() != IDOK) return true;
  // The text is built after the dialog closes, so it holds the rows as they stand then. Characters
  // the system code page lacks are replaced in the conversion.
  return WriteExportFile(this, dialog.GetPathName(), win32::WideToMultiByte(CsvText().GetString(), CP_ACP));
}
