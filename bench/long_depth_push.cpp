// The long depth pane after one push of 40 levels: the push made into its container, handed
// to the pane and drawn into a rebuilt grid (its 100 ms redraw). The baseline is the same 40
// rows of ten texts inserted into a bare report list view. The target: under 2 ms.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include "depth_ladder/depth_records.h"
#include "depth_ladder/long_price_depth_pane.h"
#include "mfc/frame_wnd.h"
#include "quiet_trade_api_for_benchmark.h"
#include "torviapi/df_push_records.h"
#include "ui/grid/grid_torvi_list.h"
#include "win32/commctrl.h"
#include "win32/listview.h"
#include "win32/window.h"

namespace {

constexpr int kLevels = 40;
constexpr char kSymbol[] = "HSIF4";
using Item = tagSYMBOL_LONGPRICEDEPTH_RSP::_ItemDataStream;

// A push of `kLevels` levels whose prices move with `step`.
void FillPush(tagSYMBOL_LONGPRICEDEPTH_RSP& push, int step) {
  std::strcpy(push.BroadcastSymbol, kSymbol);
  push.Count = kLevels * 2;
  delete[] push.Items;
  push.Items = new Item[kLevels * 2];
  for (int level = 0; level < kLevels; ++level) {
    Item& bid = push.Items[level * 2];
    bid.IsBid = 1;
    bid.RefNo = level + 1;
    bid.BidPremium = 17250 + step % 5 - level;
    bid.BidDemand = 60 + level;
    bid.BidOrderCount = 3;
    bid.Bid5LotDemand = 4;
    bid.Bid50LotDemand = 20;
    Item& ask = push.Items[level * 2 + 1];
    ask.RefNo = level + 1;
    ask.AskPremium = 17251 + step % 5 + level;
    ask.AskDemand = 70 + level;
    ask.AskOrderCount = 2;
    ask.Ask5LotDemand = 3;
    ask.Ask50LotDemand = 30;
  }
}

void BM_LongDepthPushToGrid(benchmark::State& state) {
  // The symbol's details are asked of a trade API that sends nowhere.
  QuietTradeApiForBenchmark trade_api;
  auto* frame = new CFrameWnd;
  frame->Create(nullptr, u"Depth", WS_POPUP, CRect(0, 0, 800, 900));
  auto* pane = new CLongPriceDepthPane;
  pane->Create(u"Long Price Depth", frame, WS_CHILD | WS_VISIBLE, 32892);
  pane->MoveWindow(0, 0, 800, 900);
  pane->LoadSymbol(kSymbol);
  tagSYMBOL_LONGPRICEDEPTH_RSP push;
  int step = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FillPush(push, ++step);
    state.ResumeTiming();
    auto container = boost::make_shared<CLongPriceDepthContain>();
    container->SetPriceFormat(0, 0, 1);
    container->UpdateFromPush(&push);
    pane->OnUpdateLPriceDepth(container);
    pane->SendMessage(WM_TIMER, 101, 0);
  }
  if (pane->GetGrid().GetItemCount() != kLevels) state.SkipWithError("the grid lacks rows");
  state.SetItemsProcessed(state.iterations() * kLevels);
  frame->DestroyWindow();
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}
BENCHMARK(BM_LongDepthPushToGrid)->Unit(benchmark::kMicrosecond);

// The floor: the same rows and texts into a bare report list view.
void BM_BareListRows(benchmark::State& state) {
  HWND parent = CreateWindowExW(0, u"Static", u"", WS_POPUP, 0, 0, 800, 900, nullptr, nullptr, nullptr, nullptr);
  HWND list = CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 800, 900, parent, nullptr,
                              nullptr, nullptr);
  for (int column = 0; column <= 10; ++column) {
    LVCOLUMNW column_info{};
    column_info.mask = LVCF_WIDTH;
    column_info.cx = 60;
    ListView_InsertColumn(list, column, &column_info);
  }
  char16_t text[32];
  int step = 0;
  for (auto _ : state) {
    ++step;
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    ListView_DeleteAllItems(list);
    for (int row = 0; row < kLevels; ++row) {
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = row;
      item.pszText = const_cast<char16_t*>(u"");
      ListView_InsertItem(list, &item);
      for (int column = 1; column <= 10; ++column) {
        const std::string value = std::to_string(17250 + step % 5 + row * column);
        for (size_t i = 0; i <= value.size(); ++i) text[i] = static_cast<char16_t>(value.c_str()[i]);
        ListView_SetItemText(list, row, column, text);
      }
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  }
  state.SetItemsProcessed(state.iterations() * kLevels);
  DestroyWindow(parent);
}
BENCHMARK(BM_BareListRows)->Unit(benchmark::kMicrosecond);

}  // namespace
