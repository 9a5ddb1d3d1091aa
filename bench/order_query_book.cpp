// The account executive's order book of as many working orders as filled ones (1,000,
// 10,000 and 100,000 of each): the rebuild of its four lists from the two maps (ClassOrder, with the owner and market
// filters), against the baseline of copying the two maps' row pointers into four vectors as
// the lists need them. Read the rebuild against the copy: the difference is the filters'
// and the sorting's own work.
#include <cstdio>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "common_api/comm_data.h"
#include "known_future_for_benchmark.h"
#include "order_query/order_query_document.h"

namespace {

// The book the pushes go to.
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

// A book of the two maps.
void Load(COrderQueryDocument& book, int orders) {
  KnowFutureForBenchmark("FUTA4");
  std::strcpy(CCommData::GetInstance()->GetUserLogin().AccountID, "AE01");
  OrderQueryBoxes boxes;
  boxes.by_me = 1;
  boxes.by_my_clients = 1;
  book.SetBoxes(boxes);
  auto* working = new std::vector<COrderItem*>;
  for (int i = 0; i < orders; ++i) working->push_back(new COrderItem(OrderRecord("W", i, 4), false));
  book.AddUnFilledOrderHistory(working);
  auto* fills = new std::vector<Record>;
  for (int i = 0; i < orders; ++i) fills->push_back(OrderRecord("F", i, 8));
  book.AddFilledOrderHistory(fills);
}

void BM_CopyTheMapsIntoFourListsBaseline(benchmark::State& state) {
  COrderQueryDocument book;
  Load(book, static_cast<int>(state.range(0)));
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
BENCHMARK(BM_CopyTheMapsIntoFourListsBaseline)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_ClassOrderOfTheOrderBook(benchmark::State& state) {
  COrderQueryDocument book;
  Load(book, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    COrderQueryDocument::OrderVector filled, working, trigger, market_maker;
    book.ClassOrder(1, 0, 1, 1, 1, 1, &filled, &working, &trigger, &market_maker, 0);
    benchmark::DoNotOptimize(filled.size() + working.size());
  }
}
BENCHMARK(BM_ClassOrderOfTheOrderBook)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace

// The pushes of the book's working orders, status changes and one-lot fills in turn, each
// applied as the API thread applies it and its closure run as the UI thread runs it, with the
// grid work they queue (the rows' update in the working and filled modes on the GRID thread
// and the hand-over of the shown rows to this thread) done before the timing ends.
#include "mfc/wnd.h"
#include "torvi_core/taskmanage.h"
#include "torvi_core/torvi_process_thread.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"

#include <thread>

#include <boost/make_shared.hpp>

namespace {

class MainWindow : public CWnd {
 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WidgetModule::kRunOnMainThreadMessage) {
      (*reinterpret_cast<boost::function<void()>*>(lParam))();
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

void DrainGrid() {
  bool done = false;
  WidgetModule::GetGridListTaskManageInstance()->AddTaskInPack(boost::make_shared<CHPGridListBaseWorkTask>(
      nullptr, [&done] { WidgetModule::SendFuncToMainThread([&done] { done = true; }); }));
  // This thread is the UI thread the GRID thread hands its rows to, and waits for: as a UI
  // thread's message loop, it sleeps until a message comes rather than spinning.
  for (;;) {
    win32::PumpUntilIdleForTesting();
    if (done) break;
    ::WaitMessage();
  }
}

tagAE_ORDER_PUSH_RSP WorkingPush(int index, int fill_type, int remain) {
  tagAE_ORDER_PUSH_RSP push;
  std::snprintf(push.OrderNo, sizeof(push.OrderNo), "W%07d", index);
  std::strcpy(push.AccountID, "A1");
  std::strcpy(push.Exchange, "HKF");
  std::strcpy(push.Symbol, "FUTA4");
  std::strcpy(push.RequestBy, "AE01");
  std::strcpy(push.HandlingAE, "AE01");
  push.FillType = fill_type;
  push.Status = 4;
  push.Qty = 1000000;
  push.RemainQty = remain;
  push.DealQty = 1;
  push.DealPrice = 100;
  push.AveFillPrice = 100;
  push.HasAveFillPrice = 1;
  return push;
}

void BM_AddTodayOrderPushToTheBookWithItsGridWork(benchmark::State& state) {
  MainWindow main;
  main.CreateEx(0, AfxRegisterWndClass(0), u"main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr);
  WidgetModule::SetMainHWND(main.GetSafeHwnd());
  TorviProcessThread grid(TorviProcessThread::GRID);
  grid.Start();
  {
    COrderQueryDocument book;
    KnowFutureForBenchmark("FUTA4");
    auto* working = new std::vector<COrderItem*>;
    for (int i = 0; i < kOrders; ++i) {
      Record record = OrderRecord("W", i, 4);
      record.Qty = 1000000;
      record.LeavesQty = 1000000;
      working->push_back(new COrderItem(record, false));
    }
    std::strcpy(CCommData::GetInstance()->GetUserLogin().AccountID, "AE01");
    book.AddUnFilledOrderHistory(working);
    book.HandleCacheOrderPush(nullptr);
    book.RefreshOrderQueryView(0, 0, 0, 1);
    DrainGrid();
    std::vector<int> remain(kOrders, 1000000);
    int index = 0;
    bool fill = false;
    for (auto _ : state) {
      tagAE_ORDER_PUSH_RSP push = WorkingPush(index, fill ? 1 : 0, remain[static_cast<std::size_t>(index)]);
      if (fill) push.RemainQty = --remain[static_cast<std::size_t>(index)];
      COrderQueryDocument::Closure closure;
      book.AddTodayOrderPush(&push, &closure);
      if (closure) closure();
      fill = !fill;
      if (!fill) index = (index + 1) % kOrders;
      if (state.iterations() % 64 == 0) DrainGrid();
    }
    DrainGrid();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
  }
  WidgetModule::SetMainHWND(nullptr);
  main.DestroyWindow();
}
BENCHMARK(BM_AddTodayOrderPushToTheBookWithItsGridWork)->Iterations(2000);

}  // namespace
