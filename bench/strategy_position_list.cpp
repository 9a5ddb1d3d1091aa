// The strategy position tab with 5,000 positions: a sort by a text column (Symbol) on the
// GRID thread, taken back on the UI thread, and then its visible page painted; beside the
// same grid, with the same 23 columns and row colours, over plain text rows (the target:
// each within twice the plain grid's time).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/strategy/strategy_position_view.h"
#include "grid_settle_for_benchmark.h"
#include "list_page_for_benchmark.h"
#include "mfc/frame_wnd.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/context/client_strategy_position_list.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/widget_module.h"

namespace {

constexpr int kRows = 5000;
// The text columns are numbered 1 to 23; column 0 is the hidden label column.
constexpr int kColumns = 23;
// Counted with the hidden column, so in a TextRow, which starts at 0, the Symbol text is element
// 2.
constexpr int kSymbolColumn = 3;
constexpr int kWidth = 1700;
constexpr int kHeight = 780;

// Builds the same reply on each call, so both grids show equal data. The values depend on the row
// number alone, which keeps runs comparable.
boost::shared_ptr<const ClientStrategyPositionList> Positions() {
  tagCLIENT_STRATEGYPOSITION_QUERYVALUE_RSP reply;
  reply.TotalItem = kRows;
  reply.Items = new tagCLIENT_STRATEGYPOSITION_QUERYVALUE_RSP::_ItemDataStream[kRows];
  for (int row = 0; row < kRows; ++row) {
    auto& item = reply.Items[row];
    std::snprintf(item.OrderNo, sizeof(item.OrderNo), "SP%06d", row);
    std::snprintf(item.TradeNo, sizeof(item.TradeNo), "ST%06d", row);
    std::snprintf(item.SKey, sizeof(item.SKey), "K%06d", row);
    // 7919 shares no factor with 5000, so the 5,000 numbers are all different and come out of
    // order, which gives the sort real work. Row 0 gives HSI15000CA and row 1 gives HSI17919CB, as
    // 7919 % 5000 is 2919.
    std::snprintf(item.Symbol, sizeof(item.Symbol), "HSI%05dC%c", 15000 + (row * 7919) % 5000, 'A' + row % 12);
    std::snprintf(item.TradeDate, sizeof(item.TradeDate), "20240130");
    // Fifty strikes, from 15000 to 19900 in steps of 100, repeated down the list.
    std::snprintf(item.StrikePrice, sizeof(item.StrikePrice), "%d", 15000 + row % 50 * 100);
    std::snprintf(item.ExpiryDate, sizeof(item.ExpiryDate), "20240228");
    item.BuySell = 1 + row % 2;
    item.CallPut = row % 2;
    item.Qty = 1 + row % 40;
    item.Strategy = row % 6;
    item.Price = 100 + row % 300;
    item.PL = row * 3.5;
    item.Delta = 0.4;
  }
  return boost::shared_ptr<const ClientStrategyPositionList>(new ClientStrategyPositionList(&reply));
}

// The frame, which is also the main window the GRID thread hands its rows to.
class MainFrame : public CFrameWnd {
 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Functions handed over by the GRID thread are run here, on the UI thread, before the frame's
    // usual handling. Without this the sorted rows would never get back to the list.
    if (RunMainThreadFunctionForBenchmark(message, lParam)) return 0;
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// Holds what either grid needs around it: a parent window, the main window handle and a running
// GRID thread. It has to be declared before the grid in a benchmark, so that the grid is destroyed
// first.
class FrameForBenchmark {
 public:
  FrameForBenchmark() {
    frame_ = new MainFrame;
    frame_->Create(nullptr, u"Strategies", WS_POPUP, CRect(0, 0, kWidth, kHeight));
    // Set before the thread starts, so its first result already has a window to go to.
    WidgetModule::SetMainHWND(frame_->GetSafeHwnd());
    grid_.Start();
  }
  // Work in progress is settled while the window still exists to receive it; then the window goes,
  // then the remaining tasks and the handle. There is no delete, as an MFC frame deletes itself
  // once its window is destroyed.
  ~FrameForBenchmark() {
    SettleGridForBenchmark();
    frame_->DestroyWindow();
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    WidgetModule::SetMainHWND(nullptr);
  }
  CFrameWnd* frame() { return frame_; }

 private:
  TorviProcessThread grid_{TorviProcessThread::GRID};
  CFrameWnd* frame_ = nullptr;
};

// The baseline: the same grid over rows of 23 ready texts.
using TextRow = std::vector<CString>;
using TextRows = std::vector<boost::shared_ptr<const TextRow>>;

// Shows ready texts through the same list control and the same GRID thread as the strategy tab, so
// the difference between the two is the cost of the tab's own rows.
class PlainGridForBenchmark {
 public:
  explicit PlainGridForBenchmark(CFrameWnd* parent) : mode_(new CGridTaskAsynProcessStrategy) {
    grid_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, kWidth, kHeight), parent, 1);
    grid_.SetMode(&mode_);
    // Column numbers start at 1 and the texts at 0, hence the - 1. A null row or a column outside
    // 1 to 23, such as the hidden column 0, gives an empty text.
    mode_.SetGetItemTextFunc([](boost::shared_ptr<const TextRow> row, int column) {
      return row && column >= 1 && column <= kColumns ? (*row)[static_cast<size_t>(column - 1)] : CString();
    });
    grid_.SetMultiColumnsSorter();
    grid_.SetCellMargin(1.2);
    grid_.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
    // Inserted first, so that it takes index 0 and the loop below can number its columns from 1.
    grid_.InsertHiddenLabelColumn();
    for (int column = 1; column <= kColumns; ++column) {
      grid_.InsertColumnTrait(column, u"Column", LVCFMT_LEFT, 70, column - 1, nullptr, nullptr, nullptr);
    }
    grid_.SetRowColor(0xE8E7E1, 0xC6C4B7);
    // The texts the strategy tab shows, made once.
    CStrategyPositionView texts;
    // The same positions, formatted by the view's own FormatPositionCell, so both grids sort and
    // paint equal texts. The view gets no window; it serves here as a formatter.
    std::vector<boost::shared_ptr<const ClientStrategyPosition>> positions;
    Positions()->GetContain(&positions);
    auto rows = boost::make_shared<TextRows>();
    for (const auto& position : positions) {
      auto row = boost::make_shared<TextRow>();
      for (int column = 1; column <= kColumns; ++column) {
        CString text;
        texts.FormatPositionCell(position, column, text);
        row->push_back(text);
      }
      rows->push_back(row);
    }
    mode_.SetData(rows);
    // Waits for the rows to arrive, since the benchmarks check the item count right after
    // construction.
    SettleGridForBenchmark();
  }
  ~PlainGridForBenchmark() {
    // Nothing may still be on its way to the list when its window is destroyed.
    SettleGridForBenchmark();
    grid_.DestroyWindow();
  }
  CMultipurposeGridListCtrl& grid() { return grid_; }

 private:
  // Declared before grid_, which keeps a pointer to it, so the mode is destroyed after the grid.
  CAsynGridMode<TextRows> mode_;
  CMultipurposeGridListCtrl grid_;
};

// The real tab, filled through the handler that takes a position reply, so its rows are built by
// the view itself.
class StrategyTabForBenchmark {
 public:
  explicit StrategyTabForBenchmark(CFrameWnd* parent) {
    view_ = new CStrategyPositionView;
    view_->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), parent, 2, nullptr);
    // Called by hand: MFC makes this call when it sets up a frame's views, and this view is
    // created directly.
    view_->OnInitialUpdate();
    view_->OnStrategyPositionReply(Positions());
    SettleGridForBenchmark();
  }
  ~StrategyTabForBenchmark() {
    SettleGridForBenchmark();
    view_->DestroyWindow();
  }
  CMultipurposeGridListCtrl& grid() { return view_->GetListForTesting(); }

 private:
  CStrategyPositionView* view_ = nullptr;
};

// Sorts by the Symbol column, alternately up and down, and waits for the rows to be back on
// the UI thread.
template <class Tab>
void SortBySymbol(benchmark::State& state, Tab& tab) {
  // A list without its rows would sort in almost no time, so a wrong count is reported as an error
  // instead of a result.
  if (tab.grid().GetItemCount() != kRows) {
    state.SkipWithError("the rows did not arrive");
    return;
  }
  bool ascending = true;
  for (auto _ : state) {
    // Takes a list of column and direction pairs; here just one. The direction changes each turn,
    // so the rows are never already in the order asked for.
    tab.grid().DoSortColumn({{kSymbolColumn, ascending}});
    // Within the timed loop, so the result covers the sort on the GRID thread and the return of
    // the rows, not merely the request.
    SettleGridForBenchmark();
    ascending = !ascending;
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

template <class Tab>
void PaintPage(benchmark::State& state, Tab& tab) {
  if (tab.grid().GetItemCount() != kRows) {
    state.SkipWithError("the rows did not arrive");
    return;
  }
  // Made once outside the loop, which leaves its setup out of the painting time.
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  for (auto _ : state) canvas.Paint(tab.grid().GetSafeHwnd());
}

void BM_StrategyTabSortBySymbol(benchmark::State& state) {
  FrameForBenchmark frame;
  StrategyTabForBenchmark tab(frame.frame());
  SortBySymbol(state, tab);
}
BENCHMARK(BM_StrategyTabSortBySymbol)->Unit(benchmark::kMillisecond);

void BM_PlainGridSortBySymbol(benchmark::State& state) {
  FrameForBenchmark frame;
  PlainGridForBenchmark plain(frame.frame());
  SortBySymbol(state, plain);
}
BENCHMARK(BM_PlainGridSortBySymbol)->Unit(benchmark::kMillisecond);

// No sort comes first, so both page benchmarks paint the rows in the order in which they were
// supplied.
void BM_StrategyTabPage(benchmark::State& state) {
  FrameForBenchmark frame;
  StrategyTabForBenchmark tab(frame.frame());
  PaintPage(state, tab);
}
BENCHMARK(BM_StrategyTabPage)->Unit(benchmark::kMicrosecond);

void BM_PlainGridPage(benchmark::State& state) {
  FrameForBenchmark frame;
  PlainGridForBenchmark plain(frame.frame());
  PaintPage(state, plain);
}
BENCHMARK(BM_PlainGridPage)->Unit(benchmark::kMicrosecond);

}  // namespace
