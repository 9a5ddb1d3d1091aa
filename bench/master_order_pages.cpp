// The master order enquiry's unfilled list of 20,000 orders: paged in by 2,000 through the
// command handler (each page's rows built, their symbol details applied, the grid mode
// filtered, sorted and shown again, and the next page asked for), against the baseline of
// the same 20,000 rows arriving as one page. Read the paged time against the one page: the
// difference is what the ten hand-overs cost.
#include <cstdio>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "common_api/comm_data.h"
#include "known_future_for_benchmark.h"
#include "master_order_query/super_cmd_hander.h"
#include "mfc/c_string.h"
#include "torviapi/api_trait.h"
#include "torviapi/replies/order_list_replies.h"

namespace {

constexpr int kOrders = 20000;
constexpr int kPageSize = 2000;

using Record = COrderItem::Record;
using Handle = boost::shared_ptr<CAPITrait>;

Record OrderRecord(int index) {
  Record record;
  std::snprintf(record.OrderNo, sizeof(record.OrderNo), "U%07d", index);
  std::strcpy(record.AccountID, "A1");
  std::strcpy(record.Exchange, "HKF");
  std::strcpy(record.Symbol, "FUTA4");
  record.Status = 4;
  record.Qty = 10;
  record.LeavesQty = 10;
  record.Price = 100 + index % 50;
  return record;
}

tagCLIENT_ORDER_LISTHISTORY_RSP* Page(const std::vector<Record>& records, int start, int count) {
  auto* reply = new tagCLIENT_ORDER_LISTHISTORY_RSP;
  reply->TotalItem = count;
  reply->StartItem = start;
  reply->TableTotalItem = static_cast<int>(records.size());
  reply->Items = new Record[static_cast<size_t>(count)];
  for (int i = 0; i < count; ++i) reply->Items[i] = records[static_cast<size_t>(start + i)];
  return reply;
}

// Answers the unfilled list's requests, page by page, as the API and UI threads would.
void LoadUnfilled(int page_size, const std::vector<Record>& records) {
  CSuperCmdHander handler;
  std::vector<Handle> sent;
  handler.SetSenderForTesting([&sent](const Handle& handle) { sent.push_back(handle); });
  handler.RequestSuperOrders(CString(), CString(), CString(), CString(), 0, 0, CString(), 0, 3, page_size, 0, 0);
  size_t next = 1;  // the unfilled list's first request, after the trigger list's
  int start = 0;
  while (next < sent.size()) {
    const Handle handle = sent[next];
    next = sent.size();
    const int count = page_size == 0 ? kOrders : std::min(page_size, kOrders - start);
    handle->SetAPIStructPtr(Page(records, start, count));
    boost::function<void()> closure;
    handle->m_fnCallback(handle, &closure);
    if (closure) closure();
    start += count;
  }
  benchmark::DoNotOptimize(handler.GetUnFilledMode()->GetItemCount());
}

void BM_UnfilledPagedBy2000(benchmark::State& state) {
  KnowFutureForBenchmark("FUTA4");
  std::vector<Record> records;
  for (int i = 0; i < kOrders; ++i) records.push_back(OrderRecord(i));
  for (auto _ : state) LoadUnfilled(kPageSize, records);
}
BENCHMARK(BM_UnfilledPagedBy2000)->Unit(benchmark::kMillisecond);

void BM_UnfilledInOneBatch(benchmark::State& state) {
  KnowFutureForBenchmark("FUTA4");
  std::vector<Record> records;
  for (int i = 0; i < kOrders; ++i) records.push_back(OrderRecord(i));
  for (auto _ : state) LoadUnfilled(0, records);
}
BENCHMARK(BM_UnfilledInOneBatch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
