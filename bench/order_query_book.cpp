// The account executive's order book of 10,000 working orders and 10,000 filled ones: the
// rebuild of its four lists from the two maps (ClassOrder, with the owner and market
// filters), against the baseline of copying the two maps' row pointers into four vectors as
// the lists need them. Read the rebuild against the copy: the difference is the filters'
// and the sorting's own work.
#include <cstdio>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "common_api/comm_data.h"
#include "order_query/order_query_document.h"

namespace {

constexpr int kOrders = 10000;

using Record = COrderItem::Record;

Record OrderRecord(const char* prefix, int index, int status) {
  Record record;
  std::snprintf(record.OrderNo, sizeof(record.OrderNo), "%s%07d", prefix, index);
  std::strcpy(record.AccountID, "A1");
  std::strcpy(record.Exchange, "HKF");
  std::strcpy(record.Symbol, "FUTA4");
  std::strcpy(record.RequestBy, "AE01");
  std::strcpy(record.HandlingAE, "AE01");
  record.From = index % 2 == 0 ? 0 : 1;
  record.Status = status;
  record.Qty = 10;
  record.LeavesQty = status == 8 ? 0 : 10;
  record.FillQty = status == 8 ? 10 : 0;
  record.Price = 100;
  return record;
}

// The orders' future is known to the data cache, as a signed-on terminal's symbols are.
void KnowTheSymbol() {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP detail;
  std::strcpy(detail.Symbol, "FUTA4");
  std::strcpy(detail.Exchange, "HKF");
  std::strcpy(detail.StatusFlag, "00001010000000000000");
  detail.TotalItem = 1;
  CCommData::GetInstance()->AddSymbol(&detail);
  CCommData::GetInstance()->AddToSymbolDetailTempMap(detail.Symbol, &detail);
}

// A book of the two maps.
void Load(COrderQueryDocument& book) {
  KnowTheSymbol();
  std::strcpy(CCommData::GetInstance()->GetUserLogin().AccountID, "AE01");
  OrderQueryBoxes boxes;
  boxes.by_me = 1;
  boxes.by_my_clients = 1;
  book.SetBoxes(boxes);
  auto* working = new std::vector<COrderItem*>;
  for (int i = 0; i < kOrders; ++i) working->push_back(new COrderItem(OrderRecord("W", i, 4), false));
  book.AddUnFilledOrderHistory(working);
  auto* fills = new std::vector<Record>;
  for (int i = 0; i < kOrders; ++i) fills->push_back(OrderRecord("F", i, 8));
  book.AddFilledOrderHistory(fills);
}

void BM_CopyTheMapsIntoFourListsBaseline(benchmark::State& state) {
  COrderQueryDocument book;
  Load(book);
  for (auto _ : state) {
    COrderQueryDocument::OrderVector filled, working, trigger, market_maker;
    for (const auto& entry : book.GetTodayMap()) working.push_back(entry.second);
    for (const auto& entry : book.GetFilledMap()) filled.push_back(entry.second);
    benchmark::DoNotOptimize(filled);
    benchmark::DoNotOptimize(working);
    benchmark::DoNotOptimize(trigger);
    benchmark::DoNotOptimize(market_maker);
  }
}
BENCHMARK(BM_CopyTheMapsIntoFourListsBaseline)->Unit(benchmark::kMillisecond);

void BM_ClassOrderOfTheTwentyThousandOrderBook(benchmark::State& state) {
  COrderQueryDocument book;
  Load(book);
  for (auto _ : state) {
    COrderQueryDocument::OrderVector filled, working, trigger, market_maker;
    book.ClassOrder(1, 0, 1, 1, 1, 1, &filled, &working, &trigger, &market_maker, 0);
    benchmark::DoNotOptimize(filled.size() + working.size());
  }
}
BENCHMARK(BM_ClassOrderOfTheTwentyThousandOrderBook)->Unit(benchmark::kMillisecond);

}  // namespace
