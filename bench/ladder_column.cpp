// The price ladder's hot paths: building a symbol's column of 3001 rows with both maps,
// against filling a plain std::unordered_map with the same 3001 prices (the target is
// within 3x of it); and one refresh pass of the ladder — a 10-level long depth moved by a
// tick written into the rows — with the visible page of its owner-data list painted,
// against painting the page of a bare list of the same shape (the targets: within 3x of it,
// and under 16 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include <boost/shared_ptr.hpp>

#include "depth_ladder/depth_records.h"
#include "depth_ladder/ladder_market_data.h"
#include "depth_ladder/ladder_price_column.h"
#include "depth_ladder/symbol_subscriber.h"
#include "list_page_for_benchmark.h"
#include "long_depth_for_benchmark.h"
#include "torviapi/df_push_records.h"

namespace {

constexpr int kRows = 3001;
constexpr int kColumns = 10;
constexpr int kWidth = 420;
constexpr int kHeight = 600;
constexpr int kColumnWidth = 42;
constexpr double kCentre = 17250;

void BM_PlainMapOf3001Prices(benchmark::State& state) {
  for (auto _ : state) {
    std::unordered_map<double, int> map;
    double price = kCentre - 1500;
    for (int row = 0; row < kRows; ++row) map[price++] = row;
    benchmark::DoNotOptimize(map.size());
  }
}
BENCHMARK(BM_PlainMapOf3001Prices);

void BM_LadderColumnBuild(benchmark::State& state) {
  LadderPriceColumn column;
  column.SetSymbolParameters(0, 0, 1);
  for (auto _ : state) {
    state.PauseTiming();
    column.Clear();
    state.ResumeTiming();
    column.CreateDataForPriceCol(kCentre, 0);
  }
}
BENCHMARK(BM_LadderColumnBuild);

boost::shared_ptr<CLongPriceDepthContain> TenLevels(double bid) { return TenLongDepthLevelsForBenchmark("HSIF4", bid); }

LadderPriceColumn* g_column = nullptr;

// The ladder's cell texts, as its pane gives them: the side marks, the depth and the price.
LRESULT CALLBACK LadderParentProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_NOTIFY || reinterpret_cast<NMHDR*>(lparam)->code != LVN_GETDISPINFOW) {
    return DefWindowProcW(window, message, wparam, lparam);
  }
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(lparam);
  if ((info->item.mask & LVIF_TEXT) == 0 || g_column == nullptr) return 0;
  const PriceRowItem* item = g_column->FindItem(g_column->GetRowNumberIfFreezeEnabled(info->item.iItem));
  char text[64] = {};
  if (item != nullptr) {
    switch (info->item.iSubItem) {
      case 1:
      case 9:
        std::strcpy(text, "-");
        break;
      case 3:
      case 7:
        std::strcpy(text, "+");
        break;
      case 4:
        if (item->bid_qty.load() != 0) std::snprintf(text, sizeof(text), "%d", item->bid_qty.load());
        break;
      case 6:
        if (item->ask_qty.load() != 0) std::snprintf(text, sizeof(text), "%d", item->ask_qty.load());
        break;
      case 5:
        std::snprintf(text, sizeof(text), "%0.*f", 0, item->price.load());
        break;
      default:
        break;
    }
  }
  int i = 0;
  for (; text[i] != 0 && i + 1 < info->item.cchTextMax; ++i) info->item.pszText[i] = text[i];
  if (info->item.cchTextMax > 0) info->item.pszText[i] = 0;
  return 0;
}

HWND MakeParent(const char16_t* name, WNDPROC proc) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = proc;
  wc.lpszClassName = name;
  RegisterClassW(&wc);
  return CreateWindowExW(0, name, u"", WS_POPUP, 0, 0, kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
}

void BM_BareListPageOf3001Rows(benchmark::State& state) {
  HWND parent = MakeParent(u"BenchBareLadderParent", &BareListParentProcForBenchmark);
  HWND list = CreateBareListForBenchmark(parent, {kRows, kColumns, kColumnWidth, kWidth, kHeight});
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  for (auto _ : state) canvas.Paint(list);
  DestroyWindow(parent);
}
BENCHMARK(BM_BareListPageOf3001Rows)->Unit(benchmark::kMicrosecond);

void BM_LadderRefreshPassAndPage(benchmark::State& state) {
  LadderPriceColumn column;
  column.SetSymbolParameters(0, 0, 1);
  column.CreateDataForPriceCol(kCentre, 0);
  CSymbolSubscriber subscriber;
  LadderMarketData market(column, subscriber);
  market.SetLongDepthSymbol("HSIF4");
  const boost::shared_ptr<CLongPriceDepthContain> depths[2] = {TenLevels(kCentre - 1), TenLevels(kCentre)};
  g_column = &column;
  HWND parent = MakeParent(u"BenchLadderParent", &LadderParentProc);
  HWND list = CreateBareListForBenchmark(parent, {kRows, kColumns, kColumnWidth, kWidth, kHeight});
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  int turn = 0;
  for (auto _ : state) {
    market.OnUpdateLPriceDepth(depths[turn++ % 2]);
    market.UpdateIndividualListOnUI();
    canvas.Paint(list);
  }
  DestroyWindow(parent);
  g_column = nullptr;
}
BENCHMARK(BM_LadderRefreshPassAndPage)->Unit(benchmark::kMicrosecond);

}  // namespace
