/*
 * Shows an account's balance figures in five virtual lists: four with a total and a column per
 * currency, one of label and value pairs. ReqAccountBalance starts a balance mode and a worker
 * thread whose Tick polls it. Results reach HandleGFutureResult, which stores them under m_Lock
 * and posts a message; OnDelivery then builds or updates the grids on the UI thread. Painting
 * reads the cached m_Texts. m_Currencies is what last arrived, m_ShownCurrencies the columns the
 * grids have. Stopping sets the cancel flag, joins the worker and only then releases the mode.
 */
#include "account/balances/global_futures_task_pane.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account_record_text.h"
#include "base/bind.h"
#include "base/location.h"
#include "base/thread.h"
#include "base/thread_task_runner_handle.h"
#include "base/time.h"
#include "cells/account_cell_drawing.h"
#include "common_api/account_balance_collection.h"
#include "common_api/comm_data.h"
#include "common_api/multi_currency_account_balance_mode.h"
#include "config_store/config_data.h"
#include "mfc/message_map.h"
#include "module/account_strings.h"
#include "ui/grid/grid_header_ctrl_trait_text.h"
#include "win32/system_metrics.h"

namespace {

using ItemText = CStringW (CAccountBalanceItem::*)() const;
using TotalText = CStringW (CAccountBalanceCollection::*)() const;

// A grid row: the string ID of its label, the getter for one currency's figure and the getter for
// the total.
struct FigureRow {
  UINT label;
  ItemText item;
  TotalText total;
};

// Read for market kinds 1 and 2; for kind 0 CurrencyCellText takes the rows from
// ClientGlobalFuturesProductFeature. The order is tied to the row numbers in the colour
// strategies.
constexpr FigureRow kCashBalanceRows[] = {
    {11156, &CAccountBalanceItem::GetOpenBalanceStr, &CAccountBalanceCollection::GetTotalOpenBalanceStr},
    {11157, &CAccountBalanceItem::GetCashIOStr, &CAccountBalanceCollection::GetTotalCashIOStr},
    {1440, &CAccountBalanceItem::GetProfitLossStr, &CAccountBalanceCollection::GetTotalProfitLossStr},
    {11158, &CAccountBalanceItem::GetNetAssertValueStr, &CAccountBalanceCollection::GetTotalNetAssetValueStr},
    {11159, &CAccountBalanceItem::GetMarginCallStr, &CAccountBalanceCollection::GetTotalMarginCallStr},
};
// The last row is shown only for market kind 0: RowCount gives 5 there and 4 otherwise. It has to
// stay last, since the other kinds simply stop one row earlier.
constexpr FigureRow kMarginRows[] = {
    {11160, &CAccountBalanceItem::GetInitialMarginStr, &CAccountBalanceCollection::GetTotalInitialMarginStr},
    {11161, &CAccountBalanceItem::GetMarginPercentStr, &CAccountBalanceCollection::GetTotalMarginPercentStr},
    {11162, &CAccountBalanceItem::GetMarginLevelStr, &CAccountBalanceCollection::GetTotalMarginLevelStr},
    {11163, &CAccountBalanceItem::GetMaintainMarginStr, &CAccountBalanceCollection::GetTotalMaintainMarginStr},
    {11176, &CAccountBalanceItem::GetContractValueStr, &CAccountBalanceCollection::GetTotalContractValueStr},
};
// The colour strategy tests rows 0 and 1 by number, so these two cannot change places on their
// own.
constexpr FigureRow kAvailableTradeRows[] = {
    {11164, &CAccountBalanceItem::GetCreditLimitStr, &CAccountBalanceCollection::GetTotalCreditLimitStr},
    {11165, &CAccountBalanceItem::GetBuyingPowerStr, &CAccountBalanceCollection::GetTotalBuyingPowerStr},
};
constexpr FigureRow kProfitLossRows[] = {
    {1440, &CAccountBalanceItem::GetProfitLossStr, &CAccountBalanceCollection::GetTotalProfitLossStr},
    {11166, &CAccountBalanceItem::GetTodayProfitLossStr, &CAccountBalanceCollection::GetTotalTodayProfitLossStr},
};

// The account information has no currency columns, so a row needs just one getter on the
// collection.
struct InfoRow {
  UINT label;
  TotalText value;
};
// CGridColumnTraitAccountInfoValue draws rows 2 to 4 as fractional figures, so a row's place here
// also decides how it is drawn.
constexpr InfoRow kInfoRows[] = {
    {11167, &CAccountBalanceCollection::GetHandleAEStr},    {11168, &CAccountBalanceCollection::GetControlLevelStr},
    {11162, &CAccountBalanceCollection::GetMarginLevelStr}, {11169, &CAccountBalanceCollection::GetDeltaStr},
    {11170, &CAccountBalanceCollection::GetMaxMarginStr},
};

// The index is the group number and also the grid number. SetLang replaces the first caption with
// kBuiltCashCaption.
constexpr UINT kGroupCaptions[] = {1420, 11152, 11153, 11154, 11155};
constexpr UINT kBuiltCashCaption = 11171;

// Gives null for the account information, which has its own table. CurrencyCellText indexes the
// result without a test, so it may only be called for the four currency grids.
const FigureRow* FigureRows(int grid) {
  switch (grid) {
    case CGlobalFuturesTaskPane::kCashBalance:
      return kCashBalanceRows;
    case CGlobalFuturesTaskPane::kMargin:
      return kMarginRows;
    case CGlobalFuturesTaskPane::kAvailableTrade:
      return kAvailableTradeRows;
    case CGlobalFuturesTaskPane::kProfitLoss:
      return kProfitLossRows;
    default:
      return nullptr;
  }
}

// Called once per inserted column, so columns do not share a strategy object. Profit and loss is
// the default case.
boost::shared_ptr<CGridColumnRowColorStrategy> MakeStrategy(int grid, int market_kind) {
  switch (grid) {
    case CGlobalFuturesTaskPane::kCashBalance:
      if (market_kind == 0) return boost::make_shared<CGridColumnHKCashBalanceListProfitLossRowColorStrategy>();
      return boost::make_shared<CGridColumnCashBalanceListProfitLossRowColorStrategy>();
    case CGlobalFuturesTaskPane::kMargin:
      return boost::make_shared<CGridColumnMarginRequestmentRowColorStrategy>();
    case CGlobalFuturesTaskPane::kAvailableTrade:
      return boost::make_shared<CGridColumnAvailableTradeRowColorStrategy>();
    default:
      return boost::make_shared<CGridColumnProfitLossRowColorStrategy>();
  }
}

CGridHeaderCtrlTraitText* HeaderTrait() {
  CGridHeaderCtrlTraitText* header = CGridHeaderCtrlTraitText::CreateInstance();
  header->SetRowColor(RGB(255, 255, 255), CGlobalFuturesTaskPane::kHeaderBack);
  return header;
}

// The list's own rectangle, kept while it is measured in a tall, narrow window.
class Measuring {
 public:
  // An automatic width stretches the last column over whatever room is left in the list. At a
  // width of one pixel there is none, so the measured width comes from the texts and the heading.
  // The screen's height keeps the rows inside the window during the measurement.
  explicit Measuring(CWnd& list) : list_(list) {
    list_.GetWindowRect(&rect_);
    // SetWindowPos places a child by its parent's client coordinates, so the screen rectangle is
    // converted before it is kept for the way back.
    if (CWnd* parent = list_.GetParent()) parent->ScreenToClient(&rect_);
    list_.SetWindowPos(nullptr, 0, 0, 1, ::GetSystemMetrics(SM_CYSCREEN), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  }
  // Puts the list back without drawing, so the temporary size is not painted.
  ~Measuring() {
    list_.SetWindowPos(nullptr, rect_.left, rect_.top, rect_.Width(), rect_.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  }
  Measuring(const Measuring&) = delete;
  Measuring& operator=(const Measuring&) = delete;

 private:
  CWnd& list_;
  CRect rect_;
};

// The cells' rectangles of a report grid without groups, each column's read once: its rows
// lie one row height apart.
class CellRects {
 public:
  explicit CellRects(CGridListCtrlEx& list) : list_(list) {}
  // Returns false for a column the list lacks or a rectangle it cannot give. Otherwise the
  // column's rectangle in row 0 is moved down by whole rows: at a row height of 18, row 3 lies 54
  // pixels lower.
  bool Of(int row, int column, CRect& rect) {
    if (column < 0 || column >= list_.GetColumnCount()) return false;
    if (columns_.empty()) {
      columns_.resize(static_cast<std::size_t>(list_.GetColumnCount()));
      CRect first;
      CRect second;
      if (list_.GetItemRect(0, &first, LVIR_BOUNDS)) height_ = first.Height();
      // The distance between two row tops is preferred to the height of one row, which serves only
      // when there is no second row.
      if (list_.GetItemCount() > 1 && list_.GetItemRect(1, &second, LVIR_BOUNDS)) height_ = second.top - first.top;
    }
    std::optional<CRect>& top = columns_[static_cast<std::size_t>(column)];
    if (!top) {
      CRect cell;
      // The entry stays unset on failure, so a later call for this column asks the list again.
      if (!list_.GetSubItemRect(0, column, LVIR_BOUNDS, cell)) return false;
      top = cell;
    }
    rect = *top;
    rect.OffsetRect(0, row * height_);
    return true;
  }

 private:
  CGridListCtrlEx& list_;
  std::vector<std::optional<CRect>> columns_;
  int height_ = 0;
};

}  // namespace

IMPLEMENT_DYNAMIC(CGlobalFuturesTaskPane, CMFCTasksPane)

BEGIN_MESSAGE_MAP(CGlobalFuturesTaskPane, CMFCTasksPane)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_MESSAGE(CGlobalFuturesTaskPane::kLanguageMessage, &CGlobalFuturesTaskPane::OnSetLang)
  ON_MESSAGE(CGlobalFuturesTaskPane::kDeliveryMessage, &CGlobalFuturesTaskPane::OnDelivery)
  ON_NOTIFY_RANGE(LVN_GETDISPINFOW, CGlobalFuturesTaskPane::kFirstGridId, CGlobalFuturesTaskPane::kFirstGridId + 4,
                  &CGlobalFuturesTaskPane::OnGetDispInfo)
END_MESSAGE_MAP()

CGlobalFuturesTaskPane::CGlobalFuturesTaskPane(int market_kind)
    : m_nMarketKind(std::clamp(market_kind, 0, 2)), m_pCancel(std::make_shared<std::atomic<bool>>(false)) {}

CGlobalFuturesTaskPane::~CGlobalFuturesTaskPane() {
  // Cleared first, so a result that arrives during the teardown is stored but no longer posted to
  // a window.
  m_hDeliveryTarget.store(nullptr);
  ReleaseBalanceMode();
  std::lock_guard<std::mutex> lock(m_Lock);
  m_Currencies.clear();
}

int CGlobalFuturesTaskPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMFCTasksPane::OnCreate(lpCreateStruct) == -1) return -1;
  SetCaption(u"GlobalFutures");
  EnableNavigationToolbar(FALSE);
  // A compact layout: the groups one below the other, close to the edges.
  m_nVertMargin = 4;
  m_nHorzMargin = 4;
  m_nGroupVertOffset = 6;
  m_nTasksHorzOffset = 0;
  // The groups are added in grid order, and CreateGridLists relies on group and grid having the
  // same number.
  for (const UINT caption : kGroupCaptions) AddGroup(account::LoadAccountString(caption).GetString());
  // Until the handle is stored, results are kept without being posted. HandleGFutureResult then
  // takes its posted mark back, so the next result tries again.
  m_hDeliveryTarget.store(GetSafeHwnd());
  return 0;
}

void CGlobalFuturesTaskPane::OnDestroy() {
  // The handle is withdrawn and the worker joined while the window still exists; the base class
  // tears it down afterwards.
  m_hDeliveryTarget.store(nullptr);
  ReleaseBalanceMode();
  CMFCTasksPane::OnDestroy();
}

// These counts must not exceed the row tables, which are indexed without a further test, and
// GetCellText uses them as its bounds.
int CGlobalFuturesTaskPane::RowCount(int grid) const {
  switch (grid) {
    case kCashBalance:
      return m_nMarketKind == 0 ? ClientGlobalFuturesProductFeature().GetBalanceRowCount() : 5;
    case kMargin:
      return m_nMarketKind == 0 ? 5 : 4;
    case kAvailableTrade:
    case kProfitLoss:
      return 2;
    case kAccountInfo:
      return 5;
    default:
      return 0;
  }
}

// --- Start and stop ------------------------------------------------------------------------------

void CGlobalFuturesTaskPane::ReqAccountBalance(const CString& account) {
  // Ends the earlier mode and its worker before the new one is set up. It leaves the shared cancel
  // flag set.
  ReleaseBalanceMode();
  auto mode = boost::make_shared<CMultiCurrencyAccountBalanceMode>(CSingleCurrencyAccountBalanceMode::Subscribe,
                                                                   m_pCancel, true);
  // The callback is in place before the request, so a result delivered during the request is not
  // lost.
  mode->SetGetGFuretureResultFunc(
      boost::bind(&CGlobalFuturesTaskPane::HandleGFutureResult, this, boost::placeholders::_1));
  {
    // The lock covers only the assignment. The calls on the mode are made without it, because
    // HandleGFutureResult takes the same non-recursive mutex and a result delivered inside such a
    // call would deadlock.
    std::lock_guard<std::mutex> lock(m_Lock);
    m_pMode = mode;
  }
  mode->ReqAccountBalance(account, static_cast<korvane_common::MarketMarginAccountType>(m_nMarketKind));
  // Tick skips the poll while the flag is set, so it has to be cleared before the refresh starts.
  // The worker comes last and finds the mode ready.
  m_pCancel->exchange(false);
  mode->HandleBidAskUpdate_StartSingleCurrency();
  StartRefresh();
}

void CGlobalFuturesTaskPane::ReleaseBalanceMode() {
  // The flag goes up before the join, so a tick that has not reached its poll skips it and the
  // wait is shorter.
  m_pCancel->exchange(true);
  // The refresh thread finishes its tick before the mode goes.
  StopRefresh();
  boost::shared_ptr<CMultiCurrencyAccountBalanceMode> mode;
  {
    std::lock_guard<std::mutex> lock(m_Lock);
    // Taken out under the lock but released outside it, so that a callback during the release can
    // still lock m_Lock. With no mode there is nothing more to do.
    mode.swap(m_pMode);
  }
  if (!mode) return;
  // This also runs from the destructor, where an escaping exception would end the program. MFC
  // exceptions are thrown as pointers, and the handler that catches one deletes it.
  try {
    mode->Release();
  } catch (CException* error) {
    error->Delete();
  } catch (...) {
  }
}

void CGlobalFuturesTaskPane::StartRefresh() {
  StopRefresh();
  m_pWorker = std::make_unique<base::Thread>("BalanceTaskPaneRefresh");
  // If the thread does not start, the pane keeps working without polling, and StopRefresh later
  // finds no worker.
  if (!m_pWorker->Start()) {
    m_pWorker.reset();
    return;
  }
  // The task works on this pane, so StopRefresh has to join the thread before the pane goes.
  m_pWorker->task_runner()->PostDelayedTask(FROM_HERE, base::Bind(&CGlobalFuturesTaskPane::Tick, this),
                                            base::TimeDelta::FromMilliseconds(kPeriodMilliseconds));
}

// Stop waits for a running tick and drops the queued one. It must not be called from the worker
// itself, nor with m_Lock held, since the tick being waited for may need that lock.
void CGlobalFuturesTaskPane::StopRefresh() {
  if (!m_pWorker) return;
  m_pWorker->Stop();
  m_pWorker.reset();
}

bool CGlobalFuturesTaskPane::IsRefreshRunningForTesting() const { return m_pWorker && m_pWorker->IsRunning(); }

// The refresh thread: the next tick is queued a period on, then this one polls the model.
void CGlobalFuturesTaskPane::Tick() {
  // Queued before the poll, so the period runs from the start of this tick and not from its end,
  // and a failing poll cannot break the chain.
  base::ThreadTaskRunnerHandle::Get()->PostDelayedTask(FROM_HERE, base::Bind(&CGlobalFuturesTaskPane::Tick, this),
                                                       base::TimeDelta::FromMilliseconds(kPeriodMilliseconds));
  // The local pointer keeps the mode alive during the poll after the lock is given up. The poll
  // may deliver a result, and that takes m_Lock again.
  boost::shared_ptr<CMultiCurrencyAccountBalanceMode> mode;
  {
    std::lock_guard<std::mutex> lock(m_Lock);
    mode = m_pMode;
  }
  try {
    if (mode && !m_pCancel->load()) mode->HandleBidAskUpdate_SingleCurrency(false);
  } catch (CException* error) {
    // A failed poll is dropped here so that the exception does not leave the thread's task; the
    // next tick polls again.
    error->Delete();
  } catch (...) {
  }
  // Counts ticks that skipped their poll or failed as well.
  m_nTicks.fetch_add(1);
}

void CGlobalFuturesTaskPane::GetVistors(std::vector<void*>& visitors) {
  boost::shared_ptr<CMultiCurrencyAccountBalanceMode> mode;
  {
    // As in Tick, the mode is called outside the lock. Without a mode the vector is left as it
    // came.
    std::lock_guard<std::mutex> lock(m_Lock);
    mode = m_pMode;
  }
  if (mode) mode->GetVistors(visitors);
}

boost::shared_ptr<CMultiCurrencyAccountBalanceMode> CGlobalFuturesTaskPane::GetModeForTesting() const {
  std::lock_guard<std::mutex> lock(m_Lock);
  return m_pMode;
}

// --- Deliveries ------------------------------------------------------------------------------

void CGlobalFuturesTaskPane::HandleGFutureResult(boost::shared_ptr<CAccountBalanceCollection> collection) {
  bool post = false;
  {
    // Nothing here touches a grid, so a result may come from the refresh thread. What the UI
    // thread needs is left in members guarded by this lock.
    std::lock_guard<std::mutex> lock(m_Lock);
    // A null result keeps the last collection and the currencies, though it still leads to a
    // message.
    if (collection) {
      std::vector<CStringW> codes;
      collection->GetCurrencyList(codes);
      std::vector<CString> currencies(codes.begin(), codes.end());
      // The comparison respects order, so the same currencies in another order count as a change.
      // Until the first build has begun, the list is taken over each time.
      if (m_bFirstBuild || currencies != m_Currencies) {
        m_Currencies = std::move(currencies);
        m_bCurrenciesChanged = true;
      }
      m_pCollection = std::move(collection);
    }
    post = !m_bDeliveryPosted;
    m_bDeliveryPosted = true;
  }
  // One message however many deliveries come before the UI thread takes them up.
  const HWND target = m_hDeliveryTarget.load();
  // Without a window, or when the post fails, no message will come to clear the mark. It is taken
  // back here; otherwise later results would wait for a message that was never sent.
  if (post && (target == nullptr || !::PostMessageW(target, kDeliveryMessage, 0, 0))) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_bDeliveryPosted = false;
  }
}

// The grids stay; what a delivery changes is their texts, their currency columns or their
// widths, and only that is repainted.
LRESULT CGlobalFuturesTaskPane::OnDelivery(WPARAM, LPARAM) {
  bool build = false;
  bool rebuild = false;
  {
    std::lock_guard<std::mutex> lock(m_Lock);
    // Cleared under the same lock that reads the state, so a result stored from now on posts a
    // message of its own.
    m_bDeliveryPosted = false;
    // The first build waits for a collection, since the currency columns come from it. Building
    // reads the current currencies itself, so a pending change is dropped along with it.
    build = m_bFirstBuild && m_pCollection;
    if (build) m_bFirstBuild = false;
    rebuild = !build && m_bCurrenciesChanged;
    m_bCurrenciesChanged = false;
  }
  bool whole = true;
  if (build) {
    m_bBuilt = CreateGridLists();
  } else if (rebuild && m_bBuilt) {
    // SetLang follows because new columns need translated headings; it also takes the texts and
    // fits the widths.
    RebuildCurrencyColumns();
    SetLang();
  } else {
    TakeTexts(true);
    // The columns were fitted to texts of other lengths; otherwise the new figures fit the
    // widths they have, and the changed cells are all a delivery repaints.
    whole = FittedTextLengths() != m_FittedLengths;
    if (whole) AdjustLayout();
  }
  if (whole) {
    // The count covers cells repainted one by one, so it goes back to zero when the grids are
    // repainted whole.
    m_nChangedCells = 0;
    for (TaskPaneGridList& grid : m_Grids) {
      if (grid.GetSafeHwnd() != nullptr) grid.Invalidate(FALSE);
    }
  }
  ++m_nRepaints;
  return 0;
}

void CGlobalFuturesTaskPane::TakeTexts(bool repaint_changed) {
  Collection collection;
  {
    std::lock_guard<std::mutex> lock(m_Lock);
    // One snapshot serves all five grids, so a result arriving meanwhile cannot mix two
    // collections on screen.
    collection = m_pCollection;
  }
  m_nChangedCells = 0;
  for (int grid = 0; grid < kGrids; ++grid) {
    TaskPaneGridList& list = m_Grids[grid];
    if (list.GetSafeHwnd() == nullptr) {
      m_Texts[grid].clear();
      continue;
    }
    // Counts the texts kept per row: label, total and one per currency, so four with two
    // currencies. The hidden column 0 is not stored, which is why column c sits at index c - 1.
    const int columns = grid == kAccountInfo ? 2 : static_cast<int>(m_ShownCurrencies.size()) + 2;
    GridTexts texts(static_cast<std::size_t>(RowCount(grid)), std::vector<CString>(static_cast<std::size_t>(columns)));
    for (std::size_t row = 0; row < texts.size(); ++row) {
      for (int column = 1; column <= columns; ++column) {
        texts[row][column - 1] = ComputeCellText(grid, static_cast<int>(row), column, collection);
      }
    }
    const GridTexts& shown = m_Texts[grid];
    // When rows or columns differ in number from the cached texts, there is no cell by cell
    // comparison to make and the whole list is repainted.
    if (repaint_changed && (shown.size() != texts.size() || (!shown.empty() && shown[0].size() != texts[0].size()))) {
      list.Invalidate(FALSE);
    } else if (repaint_changed) {
      CellRects cells(list);
      for (std::size_t row = 0; row < texts.size(); ++row) {
        for (std::size_t column = 0; column < texts[row].size(); ++column) {
          if (texts[row][column] == shown[row][column]) continue;
          CRect rect;
          // The index is shifted by one for the hidden column. Invalidating only marks the area,
          // so the paint that follows already reads the new texts.
          if (cells.Of(static_cast<int>(row), static_cast<int>(column) + 1, rect)) list.InvalidateRect(&rect, FALSE);
          ++m_nChangedCells;
        }
      }
    }
    // Stored last, because shown refers to this same entry and is needed for the comparison.
    m_Texts[grid] = std::move(texts);
  }
}

// --- Building --------------------------------------------------------------------------------

bool CGlobalFuturesTaskPane::CreateGridLists() {
  // The cash grid comes first, as it records the shown currencies. A grid that cannot be created
  // stops the build before any list is attached to its group.
  for (int grid = kCashBalance; grid < kAccountInfo; ++grid) {
    if (!CreateCurrencyGrid(grid)) return false;
  }
  if (!CreateInfoGrid()) return false;
  for (int grid = 0; grid < kGrids; ++grid) {
    // The height is worked out from the row count, so each list is tall enough for its rows
    // without scrolling.
    AddWindow(grid, m_Grids[grid].GetSafeHwnd(), GetListHeight(m_Grids[grid], RowCount(grid)));
  }
  SetLang();
  const int size = static_cast<int>(CConfigData::GetInstance()->GetFontSizeString());
  for (TaskPaneGridList& grid : m_Grids) grid.CreateViewListFont(size);
  AdjustLayout();
  return true;
}

bool CGlobalFuturesTaskPane::CreateLabelledGrid(int grid) {
  TaskPaneGridList& list = m_Grids[grid];
  if (!list.Create(WS_CHILD | WS_VISIBLE | LVS_OWNERDATA | LVS_REPORT, CRect(0, 0, 400, 200), this,
                   kFirstGridId + grid)) {
    return false;
  }
  list.SetCellMargin(1.2);
  list.SetRowColor(kOddRow, kEvenRow);
  // Takes index 0, so labels are column 1, totals or values column 2, and currencies start at 3.
  list.InsertHiddenLabelColumn();
  auto* label = new CGridColumnTraitParam;
  const LOGFONTW heavy = account_cells::ArialFontOf(list, 10, FW_HEAVY);
  label->SetFont(&heavy);
  list.InsertColumnTrait(1, u"PARAMETERS", LVCFMT_RIGHT, 150, 1, label, HeaderTrait());
  return true;
}

bool CGlobalFuturesTaskPane::CreateCurrencyGrid(int grid) {
  if (!CreateLabelledGrid(grid)) return false;
  TaskPaneGridList& list = m_Grids[grid];
  // The total is in US dollars for market kind 2 and in Hong Kong dollars otherwise. SetLang later
  // puts the translated heading in its place.
  InsertCurrencyColumn(list, 2, m_nMarketKind == 2 ? u"TOTAL(USD)" : u"TOTAL(HKD)", grid);
  std::vector<CString> currencies;
  {
    // Copied under the lock, because a new result can replace the list while the columns are being
    // inserted.
    std::lock_guard<std::mutex> lock(m_Lock);
    currencies = m_Currencies;
  }
  for (std::size_t k = 0; k < currencies.size(); ++k) {
    InsertCurrencyColumn(list, static_cast<int>(k) + 3, currencies[k], grid);
  }
  // From here on, texts, headings and widths are found by this list and not by the newest
  // currencies.
  if (grid == kCashBalance) m_ShownCurrencies = currencies;
  list.SetItemCountEx(RowCount(grid), LVSICF_NOINVALIDATEALL);
  return true;
}

void CGlobalFuturesTaskPane::InsertCurrencyColumn(TaskPaneGridList& list, int column, const CString& heading,
                                                  int grid) {
  // Colours depend on the grid and the market kind, so the strategy is chosen anew for each
  // column, both in the first build and when a currency joins later.
  auto* trait =
      CGridColumnTraitStrategyRowColor<CGridColumnTraitFractional>::CreateInstance(MakeStrategy(grid, m_nMarketKind));
  const LOGFONTW normal = account_cells::ArialFontOf(list, 10, FW_NORMAL);
  trait->SetFont(&normal);
  list.InsertColumnTrait(column, heading.GetString(), LVCFMT_RIGHT, 60, column, trait, HeaderTrait());
}

bool CGlobalFuturesTaskPane::CreateInfoGrid() {
  if (!CreateLabelledGrid(kAccountInfo)) return false;
  TaskPaneGridList& list = m_Grids[kAccountInfo];
  auto* value = new CGridColumnTraitAccountInfoValue;
  const LOGFONTW normal = account_cells::ArialFontOf(list, 10, FW_NORMAL);
  value->SetFont(&normal);
  // The values are aligned left, unlike the figures of the currency grids, as this single column
  // also holds plain text.
  list.InsertColumnTrait(2, u"VALUE", LVCFMT_LEFT, 60, 2, value, HeaderTrait());
  list.SetItemCountEx(RowCount(kAccountInfo), LVSICF_NOINVALIDATEALL);
  return true;
}

void CGlobalFuturesTaskPane::RebuildCurrencyColumns() {
  std::vector<CString> currencies;
  {
    std::lock_guard<std::mutex> lock(m_Lock);
    currencies = m_Currencies;
  }
  for (int grid = kCashBalance; grid < kAccountInfo; ++grid) {
    TaskPaneGridList& list = m_Grids[grid];
    if (list.GetSafeHwnd() == nullptr) continue;
    list.SetRedraw(FALSE);
    // The columns before k are those of the first k currencies. A shown currency that is
    // not among the ones still to place leaves; a currency not shown there joins.
    std::vector<CString> shown = m_ShownCurrencies;
    std::size_t k = 0;
    // From HKD, USD to HKD, CNY, USD: HKD matches, USD is still to come, so CNY is inserted at
    // column 4, and USD then matches at k = 2. From A, B to B, A: B is inserted before A, A
    // matches, and the old B at the end is deleted.
    while (k < currencies.size() || k < shown.size()) {
      const int column = static_cast<int>(k) + 3;
      if (k < shown.size() && k < currencies.size() && shown[k] == currencies[k]) {
        ++k;
      } else if (k < shown.size() &&
                 std::find(currencies.begin() + static_cast<std::ptrdiff_t>(std::min(k, currencies.size())),
                           currencies.end(), shown[k]) == currencies.end()) {
        list.DeleteColumn(column);
        shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(k));
      } else {
        // Reached only while k is below currencies.size(): either the shown columns have run out,
        // or the shown currency was found further on in the list.
        InsertCurrencyColumn(list, column, currencies[k], grid);
        shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(k), currencies[k]);
        ++k;
      }
    }
    list.SetRedraw(TRUE);
  }
  m_ShownCurrencies = currencies;
}

int CGlobalFuturesTaskPane::GetListHeight(TaskPaneGridList& list, int rows) {
  return list.ApproximateViewRect(CSize(-1, -1), rows).cy;
}

// --- Layout ----------------------------------------------------------------------------------

void CGlobalFuturesTaskPane::AdjustLayout() {
  if (GetSafeHwnd() == nullptr) return;
  // Noted before fitting, so OnDelivery can tell whether later texts still have the lengths these
  // widths were made for.
  m_FittedLengths = FittedTextLengths();
  ++m_nFits;
  AlignColumnWidths();
  TaskPaneGridList& info = m_Grids[kAccountInfo];
  if (info.GetSafeHwnd() != nullptr) {
    info.SetRedraw(FALSE);
    {
      // The block ends the measurement and restores the list's size before redrawing is switched
      // on again.
      Measuring measuring(info);
      info.SetColumnWidth(2, LVSCW_AUTOSIZE_USEHEADER);
      // Four pixels more than the measured width; AlignColumnWidths adds the same margin.
      info.SetColumnWidth(2, info.GetColumnWidth(2) + 4);
    }
    info.SetRedraw(TRUE);
  }
  // Each grid shows all its rows in the font it has now, which the first heights predate.
  for (int grid = 0; grid < kGrids && m_bBuilt; ++grid) {
    if (CMFCTasksPaneTask* task = GetTask(grid, 0))
      task->m_nWindowHeight = GetListHeight(m_Grids[grid], RowCount(grid));
  }
  // Comes last, because it places the groups by the heights set above.
  RecalcLayout();
}

// The longest text of each fitted column: the total and currency columns across the four
// currency grids, then the account information's VALUE. What the widths were fitted to.
std::vector<int> CGlobalFuturesTaskPane::FittedTextLengths() {
  std::vector<int> lengths;
  // An empty result stands for grids that do not exist yet. With one currency there are three
  // entries: the total, the currency and the VALUE column.
  if (m_Grids[kCashBalance].GetSafeHwnd() == nullptr) return lengths;
  const int last = static_cast<int>(m_ShownCurrencies.size()) + 2;
  for (int column = 2; column <= last; ++column) {
    int longest = 0;
    for (int grid = kCashBalance; grid < kAccountInfo; ++grid) {
      for (int row = 0; row < RowCount(grid); ++row)
        longest = std::max(longest, GetCellText(grid, row, column).GetLength());
    }
    lengths.push_back(longest);
  }
  int longest = 0;
  for (int row = 0; row < RowCount(kAccountInfo); ++row) {
    longest = std::max(longest, GetCellText(kAccountInfo, row, 2).GetLength());
  }
  lengths.push_back(longest);
  return lengths;
}

// Gives a column the same width in the four currency grids, so their figures line up from group to
// group. Measured widths of 52, 60, 48 and 55 make it 64 in all of them.
void CGlobalFuturesTaskPane::AlignColumnWidths() {
  if (m_Grids[kCashBalance].GetSafeHwnd() == nullptr) return;
  std::vector<TaskPaneGridList*> lists;
  for (int grid = kCashBalance; grid < kAccountInfo; ++grid) {
    if (m_Grids[grid].GetSafeHwnd() != nullptr) lists.push_back(&m_Grids[grid]);
  }
  for (TaskPaneGridList* list : lists) list->SetRedraw(FALSE);
  {
    // Destroying the vector puts the lists back to their sizes, which has to happen before
    // redrawing is switched on below.
    std::vector<std::unique_ptr<Measuring>> measured;
    for (TaskPaneGridList* list : lists) measured.push_back(std::make_unique<Measuring>(*list));
    const int last = static_cast<int>(m_ShownCurrencies.size()) + 2;
    for (int column = 2; column <= last; ++column) {
      int widest = 0;
      for (TaskPaneGridList* list : lists) {
        // This setting takes the wider of heading and texts, so a short figure does not cut off a
        // long heading.
        list->SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
        widest = std::max(widest, list->GetColumnWidth(column));
      }
      for (TaskPaneGridList* list : lists) list->SetColumnWidth(column, widest + 4);
    }
  }
  for (TaskPaneGridList* list : lists) list->SetRedraw(TRUE);
}

// Widths and row heights depend on the font, so the layout is done again after the lists have
// changed.
void CGlobalFuturesTaskPane::SetFont(int size) {
  for (TaskPaneGridList& grid : m_Grids) {
    if (grid.GetSafeHwnd() != nullptr) grid.CreateViewListFont(size);
  }
  AdjustLayout();
}

// --- Language --------------------------------------------------------------------------------

LRESULT CGlobalFuturesTaskPane::OnSetLang(WPARAM, LPARAM) {
  SetLang();
  return 0;
}

void CGlobalFuturesTaskPane::SetLang() {
  // Captions are set only once all five groups exist, since the loop names them by grid number.
  if (GetGroupCount() == kGrids) {
    SetGroupName(0, account::LoadAccountString(kBuiltCashCaption).GetString());
    for (int group = 1; group < kGrids; ++group) {
      SetGroupName(group, account::LoadAccountString(kGroupCaptions[group]).GetString());
    }
  }
  // During the first build m_bBuilt is still false; the cash grid's window is what lets the
  // headings through. Before that only the captions are translated.
  if (!m_bBuilt && m_Grids[kCashBalance].GetSafeHwnd() == nullptr) return;
  const std::vector<CString> headings =
      account::SplitAccountText(account::LoadAccountString(m_nMarketKind == 2 ? 11148 : 11172));
  for (int grid = kCashBalance; grid < kAccountInfo; ++grid) {
    TaskPaneGridList& list = m_Grids[grid];
    if (list.GetSafeHwnd() == nullptr) continue;
    int column = 1;
    // Fills from the label column on and stops at the last column or after an empty heading. If
    // the text has more than two entries, the extra ones land on currency columns and are
    // overwritten by the loop below.
    for (const CString& heading : headings) {
      if (column >= list.GetColumnCount()) break;
      list.SetColumnHeading(column++, heading);
      if (heading.IsEmpty()) break;
    }
    for (std::size_t k = 0; k < m_ShownCurrencies.size(); ++k) {
      list.SetColumnHeading(static_cast<int>(k) + 3, CCommData::GetInstance()->CurrencyStrToLang(m_ShownCurrencies[k]));
    }
  }
  TaskPaneGridList& info = m_Grids[kAccountInfo];
  if (info.GetSafeHwnd() != nullptr) {
    info.SetColumnHeading(1, account::LoadAccountString(11149));
    info.SetColumnHeading(2, account::LoadAccountString(11150));
  }
  // The labels are the language's too.
  TakeTexts(true);
  // After the texts, because new labels and headings can need other widths.
  AdjustLayout();
}

// --- Texts -----------------------------------------------------------------------------------

std::vector<CString> CGlobalFuturesTaskPane::GetCurrencies() const {
  // Returns a copy made under the lock, so the caller's list does not change when a result
  // arrives.
  std::lock_guard<std::mutex> lock(m_Lock);
  return m_Currencies;
}

boost::shared_ptr<CAccountBalanceCollection> CGlobalFuturesTaskPane::GetCollection() const {
  std::lock_guard<std::mutex> lock(m_Lock);
  return m_pCollection;
}

// Column 1 is the label, 2 the total, and 3 onwards the currency at index column - 3. The caller
// must not hold m_Lock, which is taken inside and is not recursive.
CString CGlobalFuturesTaskPane::CurrencyCellText(int grid, int row, int column, const Collection& collection,
                                                 const std::vector<CString>& currencies) {
  if (grid == kCashBalance && m_nMarketKind == 0) {
    ClientGlobalFuturesProductFeature feature;
    boost::shared_ptr<const CAccountBalanceItem> item;
    // With two currencies, column 5 asks for index 2 and gets no item, hence an empty text.
    if (column >= 3 && collection && column - 3 < static_cast<int>(currencies.size())) {
      item = collection->GetAccountBalanceItem(currencies[column - 3]);
    }
    {
      std::lock_guard<std::mutex> lock(m_Lock);
      // Overwritten for each such cell, and null after a label or total.
      m_pLastItem = item;
    }
    if (column == 1) return feature.GetBalanceRowText(collection, item, row, 1);
    if (column == 2) return feature.GetBalanceRowText(collection, item, row, 2);
    return item ? feature.GetBalanceRowText(collection, item, row, 3) : CString();
  }
  // Neither grid nor row is checked here; GetCellText and TakeTexts stay within RowCount.
  const FigureRow& figure = FigureRows(grid)[row];
  // Answered before the collection is tested, so the labels appear without any figures.
  if (column == 1) return account::LoadAccountString(figure.label);
  if (!collection) return CString();
  if (column == 2) return ((*collection).*figure.total)();
  if (column - 3 >= static_cast<int>(currencies.size())) return CString();
  const auto item = collection->GetAccountBalanceItem(currencies[column - 3]);
  return item ? CString(((*item).*figure.item)()) : CString();
}

CString CGlobalFuturesTaskPane::GetCellText(int grid, int row, int column) {
  // The bounds for the unchecked table lookups further down. The hidden column 0 ends here as
  // well.
  if (grid < 0 || grid >= kGrids || row < 0 || row >= RowCount(grid) || column < 1) return CString();
  const GridTexts& texts = m_Texts[grid];
  if (!texts.empty()) {
    const std::vector<CString>& cells = texts[static_cast<std::size_t>(row)];
    // A column the cached texts do not cover yet is empty until TakeTexts runs again.
    return column <= static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(column) - 1] : CString();
  }
  // Before the grids have their texts (the labels are shown before any collection).
  Collection collection;
  {
    std::lock_guard<std::mutex> lock(m_Lock);
    collection = m_pCollection;
  }
  return ComputeCellText(grid, row, column, collection);
}

CString CGlobalFuturesTaskPane::ComputeCellText(int grid, int row, int column, const Collection& collection) {
  if (grid == kAccountInfo) {
    // As in the currency grids, the label does not need a collection, while the value stays empty
    // without one.
    if (column == 1) return account::LoadAccountString(kInfoRows[row].label);
    if (column == 2 && collection) return ((*collection).*kInfoRows[row].value)();
    return CString();
  }
  // The columns the grids have, whatever currencies arrived since.
  return CurrencyCellText(grid, row, column, collection, m_ShownCurrencies);
}

void CGlobalFuturesTaskPane::OnGetDispInfo(UINT id, NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  // Turns the control ID back into the grid number by which the tables and m_Texts are indexed.
  const int grid = static_cast<int>(id - kFirstGridId);
  account_cells::AnswerDispInfoText(pNMHDR,
                                    [this, grid](int row, int column) { return GetCellText(grid, row, column); });
}
