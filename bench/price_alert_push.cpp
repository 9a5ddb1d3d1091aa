// The price alert core's intake of price pushes: 500 running alerts over 100 symbols, each
// push through the alert core's push callback and the closure it leaves (UpdateByPriceInfo:
// the Current price of the symbol's rows, the firing test, the up rows shown again), as the
// DATA_FEED and UI threads run them (BM_AlertPricePush). Beside it, the least any intake
// does: a copy of the 500 rows and a look at each row's symbol (BM_RowsCompared);
// the ratio is what the alert core adds. The target is a push well under 2 ms, 2,000 pushes
// a second taking under a quarter of the UI thread (the ui_share counter at that rate).
//
// The same pushes into the alert pane itself (BM_AlertPanePush): the closure, then the up
// list's refresh and its painting, as the UI thread's queue runs them; its ratio to
// BM_AlertPricePush is what the list adds. Fitting the columns on every push cost about
// 2.8 ms a push in Debug; the list fits them only when a width can have changed, about
// 0.12 ms a push (a quarter of the UI thread at 2,000 a second, in Debug).
//
// The prices never reach a bound, so every alert stays running.
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "mfc/frame_wnd.h"
#include "price_alarm/price_alert_core.h"
#include "price_alarm/price_alert_dock_pane.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torviapi/df_push_records.h"
#include "torviapi/replies/price_alert_voucher_replies.h"
#include "win32/message_queue.h"

namespace {

constexpr int kAlerts = 500;
constexpr int kSymbols = 100;

std::string BenchSymbol(int i) { return "SYM" + std::to_string(i % kSymbols); }

class BenchAlertCore : public CPriceAlertCore {
 public:
  BenchAlertCore() : CPriceAlertCore(nullptr) {}

 protected:
  void SendRequest(const Handle&) override {}
  int AskUser(int, int, const CString&, bool) override { return 0; }
  void RefuseEntry(int) override {}
};

class BenchAlertPane : public CPriceAlertDockPane {
 protected:
  void SendRequest(const Handle&) override {}
};

void LoadAlerts(CPriceAlertCore& core) {
  tagPRICE_ALERT_LIST_RSP reply;
  reply.TotalItem = kAlerts;
  reply.Items = new tagPRICE_ALERT_LIST_RSP::_ItemDataStream[kAlerts];
  for (int i = 0; i < kAlerts; ++i) {
    auto& item = reply.Items[i];
    item.ID = i + 1;
    std::strncpy(item.Symbol, BenchSymbol(i).c_str(), sizeof(item.Symbol) - 1);
    item.Status = 1;
    item.AboveOrEqual = 1000000;
    item.BelowOrEqual = 1;
  }
  core.handle_price_alert_list(&reply);
}

boost::shared_ptr<BasePushRespond> PricePush(int i) {
  auto push = boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>();
  std::strncpy(push->BroadcastSymbol, BenchSymbol(i).c_str(), sizeof(push->BroadcastSymbol) - 1);
  push->LastPrice = 100 + i % 7;
  return push;
}

void BM_AlertPricePush(benchmark::State& state) {
  testsupport::RecordingDelegateForTesting delegate;
  BenchAlertCore core;
  LoadAlerts(core);
  std::vector<boost::shared_ptr<BasePushRespond>> pushes;
  for (int i = 0; i < kSymbols; ++i) pushes.push_back(PricePush(i));
  size_t next = 0;
  for (auto _ : state) {
    boost::function<void()> closure;
    core.OnRtnSymbol_Price_Info(pushes[next], &closure);
    closure();
    next = (next + 1) % pushes.size();
  }
  if (core.manager().wait_list().size() != static_cast<size_t>(kAlerts)) state.SkipWithError("an alert fired");
  // The share of the UI thread that 2,000 pushes a second take: the seconds a push takes
  // times 2,000.
  state.counters["ui_share"] =
      benchmark::Counter(1.0 / 2000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AlertPricePush);

void BM_AlertPanePush(benchmark::State& state) {
  testsupport::RecordingDelegateForTesting delegate;
  auto* frame = new CFrameWnd;
  frame->Create(nullptr, u"Price alerts", WS_POPUP, CRect(0, 0, 900, 600));
  // The pane deletes itself with its window.
  auto* pane = new BenchAlertPane;
  pane->Create(u"PRICE ALERT", frame, WS_CHILD | WS_VISIBLE, 44623);
  pane->MoveWindow(0, 0, 900, 600);
  LoadAlerts(*pane);
  std::vector<boost::shared_ptr<BasePushRespond>> pushes;
  for (int i = 0; i < kSymbols; ++i) pushes.push_back(PricePush(i));
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  if (pane->GetUpList().GetItemCount() != kAlerts + 1) state.SkipWithError("the up list does not show the alerts");
  size_t next = 0;
  for (auto _ : state) {
    boost::function<void()> closure;
    pane->OnRtnSymbol_Price_Info(pushes[next], &closure);
    closure();
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    next = (next + 1) % pushes.size();
  }
  if (pane->manager().wait_list().size() != static_cast<size_t>(kAlerts)) state.SkipWithError("an alert fired");
  state.counters["ui_share"] =
      benchmark::Counter(1.0 / 2000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  frame->DestroyWindow();
}
BENCHMARK(BM_AlertPanePush);

void BM_RowsCompared(benchmark::State& state) {
  std::vector<std::string> rows;
  for (int i = 0; i < kAlerts; ++i) rows.push_back(BenchSymbol(i));
  const std::string symbol = BenchSymbol(3);
  for (auto _ : state) {
    int same = 0;
    for (const std::string& row : rows) same += row == symbol;
    benchmark::DoNotOptimize(same);
  }
}
BENCHMARK(BM_RowsCompared);

}  // namespace
