// The order enquiry's filled list asked for the texts of a visible page, 40 rows by its 35
// columns, as the grid paints them (the computed status, side, time, date, channel and
// acknowledgement texts among the kept ones), beside a copy of the same number of the rows'
// kept column texts. The page is to take well under 2 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "order_query/order_query_filled_view.h"

namespace {

constexpr int kPageRows = 40;
constexpr int kColumns = COrderQueryFilledView::kLastColumn;

std::vector<COrderQueryFilledView::OrderRow> PageRows() {
  std::vector<COrderQueryFilledView::OrderRow> rows;
  for (int i = 0; i < kPageRows; ++i) {
    COrderItem::Record record;
    std::snprintf(record.OrderNo, sizeof(record.OrderNo), "TB%08d", i);
    std::snprintf(record.AccountID, sizeof(record.AccountID), "A%d", i % 7);
    std::snprintf(record.Symbol, sizeof(record.Symbol), "HSIF%d", i % 4);
    std::snprintf(record.Exchange, sizeof(record.Exchange), "HKF");
    std::snprintf(record.OrderDateTime, sizeof(record.OrderDateTime), "20261217%02d%02d%02d", 9 + i % 7, i % 60,
                  i % 60);
    record.Side = 1 + i % 2;
    record.Qty = 10 + i;
    record.FillQty = i % 3 == 0 ? record.Qty / 2 : record.Qty;
    record.LeavesQty = record.Qty - record.FillQty;
    record.FillCount = 1 + i % 3;
    record.Price = 17000 + i * 5;
    record.FillPrice = record.Price;
    record.Status = record.LeavesQty > 0 ? 4 : 8;
    record.AckStatus = i % 4;
    record.From = i % 4;
    rows.push_back(boost::make_shared<COrderItem>(record, false));
  }
  return rows;
}

void BM_FilledListPageTexts(benchmark::State& state) {
  CCommData::GetInstance();
  const auto rows = PageRows();
  COrderQueryFilledView view;
  for (auto _ : state) {
    for (const auto& row : rows) {
      for (int column = 1; column <= kColumns; ++column) {
        CString text = view.GetRowText(row, column);
        benchmark::DoNotOptimize(text.GetString());
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kPageRows * kColumns);
}
BENCHMARK(BM_FilledListPageTexts)->Unit(benchmark::kMicrosecond);

// The floor: as many of the rows' kept column texts copied.
void BM_PageOfKeptColumnTexts(benchmark::State& state) {
  const auto rows = PageRows();
  for (auto _ : state) {
    for (const auto& row : rows) {
      const auto& texts = row->GetColumnTexts();
      for (int column = 1; column <= kColumns; ++column) {
        CString text = texts[static_cast<std::size_t>(column) % texts.size()];
        benchmark::DoNotOptimize(text.GetString());
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kPageRows * kColumns);
}
BENCHMARK(BM_PageOfKeptColumnTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
