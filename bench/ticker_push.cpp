// The time-and-sales pane's intake of trades: a ticker push of 10 items through the pane's
// push handler (OnTickerPush: the symbol and entitlement filters, the rows built under the
// pane's lock) and the closure it leaves (AppendTicks: the rows put at the front of the
// list), as the ticker thread and the UI thread run them (BM_TenItemTickerPush). Beside it,
// the rows of the same push built and queued with nothing else (BM_TenRowsBuiltAndQueued):
// the ratio is what the pane adds to the least any intake does. The target is 200,000
// trades a second or more (the trades_per_second counter).
//
// The pane follows no symbol, so every trade passes the symbol filter and meets the
// entitlement check of its symbol's reference data; the list is emptied every 4,096 pushes,
// outside the timing, as a change of symbol would.
//
// Run with QT_QPA_PLATFORM=offscreen, as the UI tests run.
#include <cstring>
#include <deque>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "mfc/afxwin.h"
#include "mfc/win_app.h"
#include "quoteboard/tick_data_wnd.h"
#include "testsupport/position_records_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torviapi/df_push_records.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"

namespace {

using testsupport::PutText;

constexpr int kItems = 10;
constexpr int kPushesPerList = 4096;
constexpr char kSymbol[] = "HSIF4";
constexpr char kAccount[] = "BENCH1";
constexpr const char* kSources[] = {"AUTO", "MANU", "BLK", "OTC", "CROSS"};

boost::shared_ptr<BasePushRespond> TenItemPush() {
  auto push = boost::make_shared<tagSYMBOL_TICKER_RSP>();
  PutText(push->Symbol, kSymbol);
  PutText(push->Exchange, "HKF");
  PutText(push->TimeStamp, "20240102093000123");
  push->Price = 16500;
  push->Volume = 12;
  push->TotalItem = kItems;
  push->Items = new tagSYMBOL_TICKER_RSP::_ItemDataStream[kItems];
  for (int i = 0; i < kItems; ++i) {
    push->Items[i].RefNo = i + 1;
    push->Items[i].BuySell = 1 + i % 2;
    push->Items[i].DealQty = 12;
    PutText(push->Items[i].DealSrc, kSources[i % 5]);
  }
  return push;
}

// The symbol's reference data and the signed-on account's record, as the sign-on leaves them.
void PlantReferenceData() {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP detail;
  PutText(detail.Symbol, kSymbol);
  PutText(detail.Exchange, "HKF");
  PutText(detail.StatusFlag, "00001010000000000000");
  detail.DecInPremium = 0;
  detail.TicksPerPoint = 1;
  CCommData* cache = CCommData::GetInstance();
  cache->AddToSymbolDetailTempMap(kSymbol, &detail);
  AccountCache::AccountRecord account;
  PutText(account.AccountID, kAccount);
  account.AccountTypeFlag = 7;
  cache->AddSubAccount(&account);
  PutText(cache->GetUserLogin().AccountID, kAccount);
}

// The pane's window under a parent of its own.
struct PaneWindow {
  PaneWindow() {
    app.m_pszAppName = u"TickerPushBench";
    app.SetRegistryKey(u"Benchmarks");
    parent.CreateEx(0, AfxRegisterWndClass(0), u"Parent", WS_OVERLAPPEDWINDOW, 0, 0, 640, 400, nullptr, nullptr);
    wnd.Create(AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), u"TickDAtaWnd", WS_CHILD | WS_VISIBLE,
               CRect(0, 0, 640, 400), &parent, 4625);
  }
  ~PaneWindow() {
    wnd.DestroyWindow();
    parent.DestroyWindow();
  }

  testsupport::TerminalEnvironmentForTesting environment;
  CWinAppEx app;
  CWnd parent;
  CTickDataWnd wnd;
};

void BM_TenItemTickerPush(benchmark::State& state) {
  PaneWindow pane;
  PlantReferenceData();
  const boost::shared_ptr<BasePushRespond> push = TenItemPush();
  long long rows = 0;
  int pushes = 0;
  for (auto _ : state) {
    boost::function<void()> closure;
    pane.wnd.OnTickerPush(push, &closure);
    if (!closure) {
      state.SkipWithError("the push was dropped");
      break;
    }
    closure();
    if (++pushes == kPushesPerList) {
      state.PauseTiming();
      rows += pane.wnd.GetTicks() ? static_cast<long long>(pane.wnd.GetTicks()->size()) : 0;
      pane.wnd.SetSymbol(CString());
      pushes = 0;
      state.ResumeTiming();
    }
  }
  rows += pane.wnd.GetTicks() ? static_cast<long long>(pane.wnd.GetTicks()->size()) : 0;
  if (rows != state.iterations() * kItems) state.SkipWithError("not every trade was listed");
  state.SetItemsProcessed(state.iterations() * kItems);
  state.counters["trades_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kItems), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TenItemTickerPush)->Unit(benchmark::kMicrosecond);

void BM_TenRowsBuiltAndQueued(benchmark::State& state) {
  const boost::shared_ptr<BasePushRespond> push = TenItemPush();
  auto ticks = boost::make_shared<CTickDataWnd::Ticks>();
  int pushes = 0;
  for (auto _ : state) {
    const auto* ticker = static_cast<const tagSYMBOL_TICKER_RSP*>(push.get());
    CTickDataWnd::Ticks batch;
    for (int i = 0; i < ticker->TotalItem; ++i) {
      auto row = boost::make_shared<sTickpaneData>();
      for (int c = 0; c < 5 && ticker->Symbol[c]; ++c) row->symbol[c] = static_cast<WCHAR>(ticker->Symbol[c]);
      for (int c = 0; c < 5 && ticker->Items[i].DealSrc[c]; ++c) {
        row->dealSource[c] = static_cast<WCHAR>(ticker->Items[i].DealSrc[c]);
      }
      row->quantity = ticker->Volume;
      row->price = ticker->Price;
      batch.push_back(row);
    }
    ticks->insert(ticks->begin(), batch.begin(), batch.end());
    if (++pushes == kPushesPerList) {
      state.PauseTiming();
      ticks = boost::make_shared<CTickDataWnd::Ticks>();
      pushes = 0;
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * kItems);
  state.counters["trades_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kItems), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TenRowsBuiltAndQueued)->Unit(benchmark::kMicrosecond);

}  // namespace
