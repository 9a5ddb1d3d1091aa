// The order history list's synchronous mode fed 20,000 history rows, one type-filter change
// on the status column and a sort by symbol and price descending, all on the calling thread
// as the history view does them, beside a std::stable_sort of the same row pointers by the
// same two column texts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <boost/make_shared.hpp>

#include "order_query/order_history_list_mode.h"
#include "ui/grid/filters/grid_type_filter.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/grid/type_filter_task_creator.h"

namespace {

constexpr int kRows = 20000;
constexpr int kStatusColumn = 2;
constexpr int kSymbolColumn = 5;
constexpr int kPriceColumn = 7;
using Rows = COrderHisotryListMode::Container;

const Rows& SampleRows() {
  static const Rows rows = [] {
    Rows made;
    made.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
      COrderHistoryItem::Record record;
      std::snprintf(record.OrderNo, sizeof(record.OrderNo), "H%07d", i);
      std::snprintf(record.AccountID, sizeof(record.AccountID), "A%d", i % 40);
      std::snprintf(record.Symbol, sizeof(record.Symbol), "FUT%03d", (i * 7919) % 300);
      std::snprintf(record.AccountType, sizeof(record.AccountType), "FIO");
      std::snprintf(record.InputDateTime, sizeof(record.InputDateTime), "202612%02d%02d%02d00", 10 + i % 7, i % 24,
                    i % 60);
      record.Side = 1 + i % 2;
      record.Qty = 10 + i % 90;
      record.LeavesQty = i % 3 == 0 ? record.Qty / 2 : 0;
      record.Price = 17000 + (i * 31) % 500;
      record.FillPrice = record.Price;
      record.Status = i % 5 == 0 ? 4 : 8;
      made.push_back(boost::make_shared<COrderHistoryItem>(record));
    }
    return made;
  }();
  return rows;
}

class HistoryModeFixture {
 public:
  HistoryModeFixture() {
    grid_.SetMode(&mode_);
    for (int column = 0; column <= COrderHistoryItem::kLastColumn; ++column) {
      mode_.AddFilter(column == kStatusColumn ? boost::shared_ptr<CGridFilter>(boost::make_shared<CGridTypeFilter>())
                                              : boost::make_shared<CGridFilter>());
      mode_.AddSorter(boost::shared_ptr<CGridSorter>(column == kPriceColumn ? CGridSorterPrice::CreateInstance()
                                                                            : CGridSorter::CreateInstance()));
    }
  }

  // New rows, a check of the status filter and the two-level sort.
  void Run(int check) {
    mode_.DoClearSorter();
    mode_.SetData(boost::make_shared<Rows>(SampleRows()));
    CTypeFilterTaskCreator().CreateTypeChangeTask(&grid_, kStatusColumn, 1, check);
    mode_.DoSortColumn({{kSymbolColumn, true}, {kPriceColumn, false}});
  }

 private:
  COrderHisotryListMode mode_;
  CMultipurposeGridListCtrl grid_;
};

void BM_HistoryModeDataFilterAndTwoLevelSort(benchmark::State& state) {
  SampleRows();
  HistoryModeFixture fixture;
  int check = 0;
  for (auto _ : state) {
    fixture.Run(check);
    check = 1 - check;
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_HistoryModeDataFilterAndTwoLevelSort)->Unit(benchmark::kMillisecond);

// The floor: the same row pointers sorted once, stably, by the same two column texts.
void BM_StableSortOfTheHistoryRows(benchmark::State& state) {
  const Rows& rows = SampleRows();
  const CGridSorterPrice& price = *CGridSorterPrice::CreateInstance();
  for (auto _ : state) {
    Rows sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
      const CString left = a->GetColumnText(kSymbolColumn);
      const CString right = b->GetColumnText(kSymbolColumn);
      if (left != right) return left.Compare(right) < 0;
      return price.Compare(b->GetColumnText(kPriceColumn), a->GetColumnText(kPriceColumn));
    });
    benchmark::DoNotOptimize(sorted.data());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_StableSortOfTheHistoryRows)->Unit(benchmark::kMillisecond);

}  // namespace
