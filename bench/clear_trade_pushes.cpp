// The AE's clear trade pane over 20,000 clearing trades taking a push of 100 (each row
// appended on the GRID thread, the list handed to the window once), sorted by Price with its
// Symbol filter narrowed to one symbol, beside the same merge unsorted and unfiltered. The
// sorted and filtered merge must stay within three times the plain one, and under 50 ms.
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "docking_frame_host_for_benchmark.h"
#include "grid_settle_for_benchmark.h"
#include "settle_pane/ae_clear_trade_feed.h"
#include "settle_pane/ae_clear_trade_pane.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_trait.h"
#include "torviapi/replies/symbol_system_replies.h"
#include "ui/grid/filters/grid_type_filter.h"
#include "ui/grid/type_filter_task_creator.h"
#include "ui/widget_module.h"

namespace {

constexpr int kTrades = 20000;
constexpr int kPushRows = 100;
constexpr int kSymbolColumn = 4;
constexpr int kPriceColumn = 7;
constexpr UINT kPaneId = 0x2F;
constexpr const char* kSymbols[] = {"HSIH4", "HHIH4", "MHIH4"};

template <size_t N>
void Put(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

tagSYMBOL_CLEARINGTRADE_ITEM Trade(int index) {
  tagSYMBOL_CLEARINGTRADE_ITEM item{};
  std::snprintf(item.TradeNo, sizeof(item.TradeNo), "CT%07d", index);
  Put(item.Symbol, kSymbols[index % 3]);
  Put(item.CreateTime, "20240315093000");
  Put(item.DealSrcText, "1");
  item.TradeType = 1 + index % 16;
  item.BuySell = 1 + index % 2;
  item.DealQty = 1 + index % 9;
  item.Price = 17000 + (index * 7919) % 1000;
  item.DecInPremium = 0;
  return item;
}

boost::shared_ptr<tagSYMBOL_CLEARINGTRADE_RSP> Push(int first) {
  auto push = boost::make_shared<tagSYMBOL_CLEARINGTRADE_RSP>();
  push->BroadcastType = 13;
  push->Count = kPushRows;
  push->Action = 1;
  push->Items = new tagSYMBOL_CLEARINGTRADE_ITEM[kPushRows]();
  for (int i = 0; i < kPushRows; ++i) push->Items[i] = Trade(first + i);
  return push;
}

// The pane docked in its frame over a recording delegate and a GRID thread, its day's list
// answered with kTrades trades of symbols the data cache holds.
class ClearTradePaneForBenchmark {
 public:
  ClearTradePaneForBenchmark() {
    for (const char* code : kSymbols) {
      tagEXCHANGE_SYMBOLDETAILS_LIST_RSP symbol{};
      Put(symbol.Symbol, code);
      Put(symbol.Exchange, "HKFE");
      CCommData::GetInstance()->AddToSymbolDetailTempMap(code, &symbol);
    }
    grid_.Start();
    pane_ = new CAEClearTradePane;
    pane_->GetFeedForTesting().SetSenderForTesting(
        [this](const boost::shared_ptr<CAPITrait>& handle) { sent_ = handle; });
    pane_->Create(u"CLEAR TRADE", host_.frame(), WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, kPaneId);
    host_.Dock(pane_);
    if (!sent_) return;
    auto* reply = new tagSYMBOL_CLEARINGTRADE_LIST_RSP;
    reply->TotalItem = kTrades;
    reply->Items = new tagSYMBOL_CLEARINGTRADE_ITEM[kTrades]();
    for (int i = 0; i < kTrades; ++i) reply->Items[i] = Trade(i);
    sent_->SetAPIStructPtr(reply);
    boost::function<void()> closure;
    sent_->m_fnCallback(sent_, &closure);
    if (closure) closure();
    SettleGridForBenchmark();
  }
  ~ClearTradePaneForBenchmark() {
    // The pane deletes itself once its window is gone.
    host_.CloseGridPane(delegate_, nullptr);
    for (const char* code : kSymbols) CCommData::GetInstance()->UpdateSymbolDetailCache(code);
  }

  CMultipurposeGridListCtrl& list() { return pane_->GetListForTesting(); }

  // Sorted by Price, HSIH4 alone shown.
  void SortAndFilter() {
    list().DoSortColumn({{kPriceColumn, true}});
    SettleGridForBenchmark();
    auto filter = boost::dynamic_pointer_cast<CGridTypeFilter>(list().GetFilter(kSymbolColumn));
    if (!filter) return;
    GridTypeList symbols;
    filter->GetTypeList(symbols);
    for (size_t i = 0; i < symbols.size(); ++i) {
      if (symbols[i].first != CString(u"HSIH4")) {
        CTypeFilterTaskCreator().CreateTypeChangeTask(&list(), kSymbolColumn, static_cast<int>(i), 0);
      }
    }
    SettleGridForBenchmark();
  }

  void Deliver(int first) { delegate_.broadcasts.Deliver("RegSymbolClearingTrade", "", Push(first)); }

 private:
  testsupport::RecordingDelegateForTesting delegate_;
  DockingFrameHostForBenchmark host_{
      {"clear_trade", u"ClearTradeBench", u"ClearTradeBench", u"Clear trade", CRect(0, 0, 1600, 600)}};
  TorviProcessThread grid_{TorviProcessThread::GRID};
  boost::shared_ptr<CAPITrait> sent_;
  CAEClearTradePane* pane_ = nullptr;
};

void RunPushes(benchmark::State& state, bool sorted_and_filtered) {
  ClearTradePaneForBenchmark pane;
  if (pane.list().GetItemCount() != kTrades) {
    state.SkipWithError(("the list shows " + std::to_string(pane.list().GetItemCount()) + " rows").c_str());
    return;
  }
  if (sorted_and_filtered) pane.SortAndFilter();
  int next = kTrades;
  for (auto _ : state) {
    pane.Deliver(next);
    SettleGridForBenchmark();
    next += kPushRows;
  }
  state.SetItemsProcessed(state.iterations() * kPushRows);
}

void BM_ClearTradePushSortedAndFiltered(benchmark::State& state) { RunPushes(state, true); }
// The list grows by a push each iteration: a bounded count keeps it near 20,000 rows.
BENCHMARK(BM_ClearTradePushSortedAndFiltered)->Unit(benchmark::kMillisecond)->Iterations(20);

// The baseline: the same merge without a sort level or a filter.
void BM_ClearTradePushPlain(benchmark::State& state) { RunPushes(state, false); }
BENCHMARK(BM_ClearTradePushPlain)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
