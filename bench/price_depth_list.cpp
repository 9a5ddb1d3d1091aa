// The five-level depth pane's list of 100 symbols after a burst of depth updates: one pass of
// its polling thread over the depth cache (every symbol's record newer) and a repaint of the
// visible page of its list into a memory DC. The baseline is the bare owner-data list view
// with the same page of 200 rows and 15 columns. The target: within 3x of the baseline and
// under 16 ms.
#include <cstring>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include "depth_ladder/price_depth_pane.h"
#include "five_level/price_depth_cmd_handler.h"
#include "five_level/price_depth_list_view.h"
#include "list_page_for_benchmark.h"
#include "mfc/frame_wnd.h"
#include "quiet_trade_api_for_benchmark.h"
#include "torviapi/df_push_records.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/price_cache_depth.h"

namespace {

constexpr int kSymbols = 100;
constexpr int kColumns = 15;
constexpr int kWidth = 1200;
constexpr int kHeight = 900;

std::string Code(int index) { return "FL" + std::to_string(1000 + index); }

void CacheDepth(int index, long long stamp) {
  auto depth = boost::make_shared<tagSYMBOL_PRICEDEPTH_RSP>();
  std::strcpy(depth->BroadcastSymbol, Code(index).c_str());
  std::snprintf(depth->TimeStamp, sizeof(depth->TimeStamp), "%lld", stamp);
  depth->Count = 1;
  const double bid = 17000 + index + stamp % 7;
  for (int level = 0; level < kPriceDepthLevels; ++level) {
    depth->Levels[level] = {bid - level, bid + 1 + level, 10 + level, 30 + level};
  }
  CSymbolPriceDepth::GetInstance()->UpdatePriceDepth(depth);
}

void BM_FiveLevelPollAndPage(benchmark::State& state) {
  // Look-ups of the symbols' details go to a trade API that sends nowhere.
  QuietTradeApiForBenchmark trade_api;
  auto* frame = new CFrameWnd;
  frame->Create(nullptr, u"Depth", WS_POPUP, CRect(0, 0, kWidth, kHeight));
  auto* pane = new CPriceDepthPane;
  pane->Create(u"Price Depth", frame, WS_CHILD | WS_VISIBLE, 32887);
  pane->MoveWindow(0, 0, kWidth, kHeight);
  CPriceDepthRightPartFormView* view = pane->GetListView();
  if (view == nullptr) {
    state.SkipWithError("the pane has no list");
    frame->DestroyWindow();
    return;
  }
  for (int index = 0; index < kSymbols; ++index) {
    tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record{};
    std::strcpy(record.Symbol, Code(index).c_str());
    std::strcpy(record.Exchange, "HKF");
    record.TickSize = 1;
    pane->GetHandler()->AddSymbolDetail(&record);
  }
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  if (view->GetList().GetItemCount() != 2 * kSymbols) state.SkipWithError("the list lacks rows");
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  long long stamp = 1;
  for (auto _ : state) {
    state.PauseTiming();
    ++stamp;
    for (int index = 0; index < kSymbols; ++index) CacheDepth(index, stamp);
    state.ResumeTiming();
    view->PollDepth();
    canvas.Paint(view->GetList().m_hWnd);
  }
  state.SetItemsProcessed(state.iterations() * kSymbols);
  frame->DestroyWindow();
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}
BENCHMARK(BM_FiveLevelPollAndPage)->Unit(benchmark::kMillisecond);

// The floor: the same page of the list view without the pane, its model and its traits.
void BM_BareListViewPage(benchmark::State& state) {
  BareListForBenchmark bare({2 * kSymbols, kColumns, 68, kWidth, kHeight});
  ListView_EnsureVisible(bare.list(), 0, FALSE);
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  for (auto _ : state) canvas.Paint(bare.list());
  state.SetItemsProcessed(state.iterations() * kSymbols);
}
BENCHMARK(BM_BareListViewPage)->Unit(benchmark::kMillisecond);

}  // namespace
