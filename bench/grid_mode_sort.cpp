// A grid mode fed 100,000 order rows, one type-filter change and a three-level sort, all on
// the GRID thread as a pane's grid does them, beside a std::stable_sort of the same row
// pointers by the same three keys.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/waitable_event.h"
#include "torvi_core/taskmanage.h"
#include "torvi_core/torvi_process_thread.h"
#include "ui/grid/filters/grid_type_filter.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/grid/type_filter_task_creator.h"
#include "ui/widget_module.h"

namespace {

constexpr int kRows = 100000;

struct OrderRow {
  CString side;
  CString symbol;
  CString price;
  CString qty;
};
using Rows = std::vector<boost::shared_ptr<OrderRow>>;

enum Column { kSide, kSymbol, kPrice, kQty, kColumns };

const Rows& SampleRows() {
  static const Rows rows = [] {
    const char16_t* sides[] = {u"Buy", u"Sell", u"Short", u"Cover"};
    Rows made;
    made.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
      CString symbol;
      symbol.Format(u"%04d.HK", (i * 7919) % 3000);
      CString price;
      price.Format(u"%d.%02d", (i * 31) % 500, (i * 17) % 100);
      CString qty;
      qty.Format(u"%d", ((i * 13) % 90 + 1) * 100);
      made.push_back(boost::make_shared<OrderRow>(OrderRow{sides[i % 4], symbol, price, qty}));
    }
    return made;
  }();
  return rows;
}

CString CellText(const boost::shared_ptr<OrderRow>& row, int nCol) {
  switch (nCol) {
    case kSide:
      return row->side;
    case kSymbol:
      return row->symbol;
    case kPrice:
      return row->price;
    default:
      return row->qty;
  }
}

// The GRID thread and a mode over it, with no main window: the hand-over to the window is
// left out of the measurement.
class GridModeFixture {
 public:
  GridModeFixture() : thread_(TorviProcessThread::GRID), mode_(new CGridTaskAsynProcessStrategy) {
    thread_.Start();
    mode_.SetGetItemTextFunc(&CellText);
    grid_.SetMode(&mode_);
    mode_.AddFilter(boost::make_shared<CGridTypeFilter>());
    for (int nCol = 1; nCol < kColumns; ++nCol) mode_.AddFilter(boost::make_shared<CGridFilter>());
    mode_.AddSorter(boost::shared_ptr<CGridSorter>(CGridSorter::CreateInstance()));
    mode_.AddSorter(boost::shared_ptr<CGridSorter>(CGridSorter::CreateInstance()));
    mode_.AddSorter(boost::shared_ptr<CGridSorter>(CGridSorterPrice::CreateInstance()));
    mode_.AddSorter(boost::shared_ptr<CGridSorter>(CGridSorterQty::CreateInstance()));
  }
  ~GridModeFixture() { WidgetModule::GetGridListTaskManageInstance()->ClearAllTask(); }

  // The sort levels of the iteration before are forgotten, so that the new data is shown
  // unsorted as a pane's first data is and only the sort itself sorts.
  void ClearSortLevels() {
    mode_.ProcessTask(boost::make_shared<CHPGridListBaseWorkTask>(&grid_, [this] { mode_.DoClearSorter(); }));
    WaitForGridThread();
  }

  // New data, a check of the side filter and a sort by side, price descending and quantity.
  void Run(int check) {
    mode_.SetData(boost::make_shared<Rows>(SampleRows()));
    CTypeFilterTaskCreator().CreateTypeChangeTask(&grid_, kSide, 1, check);
    mode_.ProcessTask(boost::make_shared<CHPGridListBaseWorkTask>(&grid_, [this] {
      mode_.DoSortColumn({{kSide, true}, {kPrice, false}, {kQty, true}});
    }));
    WaitForGridThread();
  }

 private:
  void WaitForGridThread() {
    base::WaitableEvent done(base::WaitableEvent::ResetPolicy::AUTOMATIC,
                             base::WaitableEvent::InitialState::NOT_SIGNALED);
    WidgetModule::GetGridListTaskManageInstance()->AddTaskInPack(
        boost::make_shared<CHPGridListBaseWorkTask>(nullptr, [&done] { done.Signal(); }));
    done.Wait();
  }

  TorviProcessThread thread_;
  CAsynGridMode<Rows> mode_;
  CMultipurposeGridListCtrl grid_;
};

void BM_GridModeDataFilterAndThreeLevelSort(benchmark::State& state) {
  SampleRows();
  GridModeFixture fixture;
  int check = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fixture.ClearSortLevels();
    state.ResumeTiming();
    fixture.Run(check);
    check = 1 - check;
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_GridModeDataFilterAndThreeLevelSort)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same row pointers sorted once, stably, by the same three keys.
void BM_StableSortOfTheRowPointers(benchmark::State& state) {
  const Rows& rows = SampleRows();
  const CGridSorterPrice& price = *CGridSorterPrice::CreateInstance();
  const CGridSorterQty& qty = *CGridSorterQty::CreateInstance();
  for (auto _ : state) {
    Rows sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
      if (a->side != b->side) return a->side.Compare(b->side) < 0;
      if (price.Compare(b->price, a->price)) return true;
      if (price.Compare(a->price, b->price)) return false;
      return qty.Compare(a->qty, b->qty);
    });
    benchmark::DoNotOptimize(sorted.data());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_StableSortOfTheRowPointers)->Unit(benchmark::kMillisecond);

}  // namespace
