// The account document's order book of 10,000 working orders, loaded as the today tab's
// three lists are: status-change and fill pushes applied one at a time, against the
// baseline of the same pushes applied to a lone order row (the row's own share); and the
// rebuild of the four lists from the maps (ClassOrder) of 1,000, 10,000 and 100,000 working
// orders, against the baseline of copying as many row pointers into a list once. The document has no tabs here, so the
// lists' grid modes are not refreshed after a push (a list without its tab is skipped). Read the book's push against
// the lone row's: the difference is the book's own work (the look-up, the moves between the lists, the events).
#include <cstdio>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "account/account_document.h"
#include "common_api/comm_data.h"
#include "known_future_for_benchmark.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"

namespace {

constexpr int kOrders = 10000;
constexpr int kQty = 1000000;

using Record = COrderItem::Record;

void OrderNumber(char (&field)[21], int index) { std::snprintf(field, sizeof(field), "W%07d", index); }

Record WorkingRecord(int index) {
  Record record;
  OrderNumber(record.OrderNo, index);
  std::strcpy(record.AccountID, "A1");
  std::strcpy(record.Exchange, "HKF");
  std::strcpy(record.Symbol, "FUTA4");
  std::strcpy(record.RequestBy, "trader01");
  record.Status = 4;
  record.Qty = kQty;
  record.LeavesQty = kQty;
  record.Price = 100;
  return record;
}

tagCLIENT_ORDER_PUSH_RSP Push(int index, int fill_type, int remain) {
  tagCLIENT_ORDER_PUSH_RSP push;
  OrderNumber(push.OrderNo, index);
  std::strcpy(push.AccountID, "A1");
  std::strcpy(push.Exchange, "HKF");
  std::strcpy(push.Symbol, "FUTA4");
  std::strcpy(push.RequestBy, "trader01");
  push.FillType = fill_type;
  push.Status = 4;
  push.Qty = kQty;
  push.RemainQty = remain;
  push.DealQty = 1;
  push.DealPrice = 100;
  push.AveFillPrice = 100;
  push.HasAveFillPrice = 1;
  return push;
}

template <class Handle>
void Answer(CAccountDocument& document, int count,
            void (CAccountDocument::*reply)(const CAccountDocument::Handle&, CAccountDocument::Closure*)) {
  auto* list = new tagCLIENT_ORDER_LISTHISTORY_RSP;
  list->TotalItem = count;
  list->Items = new Record[static_cast<std::size_t>(count > 0 ? count : 1)];
  for (int i = 0; i < count; ++i) list->Items[i] = WorkingRecord(i);
  auto handle = Handle::CreateInstance();
  handle->SetAPIStructPtr(list);
  CAccountDocument::Closure closure;
  (document.*reply)(handle, &closure);
  if (closure) closure();
}

// A document of "A1" whose three lists were answered: no trigger or filled orders, and
// `orders` working ones.
void Load(CAccountDocument& document, int orders = kOrders) {
  KnowFutureForBenchmark("FUTA4");
  document.SetCurAccountID("A1");
  tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream detail;
  std::strcpy(detail.AccountID, "A1");
  detail.AccountTypeFlag = 7;
  document.SetAccountDetailForTesting(detail);
  Answer<CAPI_client_trigger_orders_listField>(document, 0, &CAccountDocument::API_trigger_orders_listfill_RSP);
  Answer<CAPI_client_orders_listfill_field>(document, 0, &CAccountDocument::API_client_orders_listfill_RSP);
  Answer<CAPI_client_orders_listunfill_field>(document, orders, &CAccountDocument::API_client_orders_listunfill_RSP);
}

// Status changes and one-lot fills in turn, each to the next order of the book; every order
// takes one fill in a round, so its remaining quantity steps down by one a round.
template <class Apply>
void PushRounds(benchmark::State& state, Apply apply) {
  std::vector<int> remain(kOrders, kQty);
  int index = 0;
  bool fill = false;
  for (auto _ : state) {
    tagCLIENT_ORDER_PUSH_RSP push = Push(index, fill ? 1 : 0, remain[static_cast<std::size_t>(index)]);
    if (fill) push.RemainQty = --remain[static_cast<std::size_t>(index)];
    apply(index, push);
    fill = !fill;
    if (!fill) index = (index + 1) % kOrders;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

void BM_PushesToALoneRow(benchmark::State& state) {
  KnowFutureForBenchmark("FUTA4");
  std::vector<COrderItem> rows;
  rows.reserve(kOrders);
  for (int i = 0; i < kOrders; ++i) rows.emplace_back(WorkingRecord(i), false);
  PushRounds(state, [&rows](int index, tagCLIENT_ORDER_PUSH_RSP& push) {
    int changed = 0;
    benchmark::DoNotOptimize(rows[static_cast<std::size_t>(index)].UpdateByOrderPush(&push, &changed));
  });
}
BENCHMARK(BM_PushesToALoneRow);

void BM_PushesToTheTenThousandOrderBook(benchmark::State& state) {
  CAccountDocument document;
  Load(document);
  PushRounds(state, [&document](int, tagCLIENT_ORDER_PUSH_RSP& push) { document.AddTodayOrderPush(&push); });
  benchmark::DoNotOptimize(document.GetFilledList().size());
}
BENCHMARK(BM_PushesToTheTenThousandOrderBook);

void BM_CopyRowsBaseline(benchmark::State& state) {
  CAccountDocument document;
  Load(document, static_cast<int>(state.range(0)));
  const CAccountDocument::OrderMap& live = document.GetLiveOrderMap();
  for (auto _ : state) {
    CAccountDocument::OrderVector rows;
    for (const auto& entry : live) rows.push_back(entry.second);
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_CopyRowsBaseline)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_ClassOrderOfTheOrderBook(benchmark::State& state) {
  CAccountDocument document;
  Load(document, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    document.ClassOrder(1, 1, 1);
    benchmark::DoNotOptimize(document.GetUnFilledList().size());
  }
}
BENCHMARK(BM_ClassOrderOfTheOrderBook)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
