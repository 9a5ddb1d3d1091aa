// Painting the visible page of the today-order tab's unfilled list into a memory DC: 40
// working and ended orders of mixed statuses, sides and fills, every column shown, so every
// cell trait of the list draws (order number, status, symbol, the side colours, price and
// quantity cells, show/hide). The baseline is the bare list view with the same 40 rows and
// 32 columns and no traits. The target: under 16 ms a page.
#include <cstdio>
#include <cstring>
#include <string>

#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include "account/account_document.h"
#include "account/unfilled/list_panel_up_view.h"
#include "list_page_for_benchmark.h"
#include "mfc/frame_wnd.h"
#include "win32/message_queue.h"

namespace {

constexpr int kRows = 40;
constexpr int kColumns = CListPanelUpView::kLastColumn + 1;
constexpr int kWidth = 1920;
constexpr int kHeight = 900;
constexpr int kColumnWidth = 60;

COrderItem::Record OrderRecord(int index) {
  static const int kStatuses[] = {4, 4, 3, 1, 2, 5, 6, 9, 14, 7};
  COrderItem::Record record;
  std::snprintf(record.OrderNo, sizeof(record.OrderNo), "W%05d", index);
  std::strcpy(record.AccountID, "A1");
  std::strcpy(record.Symbol, index % 3 ? "HSIZ4" : "MHIZ4");
  std::strcpy(record.Exchange, "HKF");
  std::strcpy(record.InputDateTime, "20261217093015");
  record.Status = kStatuses[index % 10];
  record.BuySell = index % 2 ? 1 : 2;
  record.Qty = 10 + index;
  record.LeavesQty = index % 4 ? record.Qty : record.Qty - 3;
  record.Price = 21345.5 + index;
  record.OthersOrder = index % 7 == 0 ? 1 : 0;
  record.CallPut = index % 3;
  return record;
}

void BM_UnfilledListPage(benchmark::State& state) {
  CAccountDocument document;
  document.m_bAutoDelete = FALSE;
  auto* frame = new CFrameWnd;
  frame->Create(nullptr, u"Account", WS_POPUP, CRect(0, 0, kWidth, kHeight));
  CCreateContext context;
  context.m_pCurrentDoc = &document;
  auto* view = new CListPanelUpView;
  view->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), frame, 1, &context);
  for (int index = 0; index < kRows; ++index) {
    document.AppendUnFilled2Vec(boost::make_shared<COrderItem>(OrderRecord(index), false));
  }
  CMultipurposeGridListCtrl& grid = view->GetGrid();
  for (int column = 1; column < kColumns; ++column) grid.ShowColumn(column, TRUE);
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  if (grid.GetItemCount() != kRows) {
    state.SkipWithError(("the list shows " + std::to_string(grid.GetItemCount()) + " rows").c_str());
  }
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  for (auto _ : state) canvas.Paint(grid.m_hWnd);
  state.SetItemsProcessed(state.iterations() * kRows * kColumns);
  frame->DestroyWindow();
}
BENCHMARK(BM_UnfilledListPage)->Unit(benchmark::kMillisecond);

// The floor: the same page of the list view without the grid and its traits.
void BM_BareListViewPage(benchmark::State& state) {
  BareListForBenchmark bare({kRows, kColumns, kColumnWidth, kWidth, kHeight});
  ListView_EnsureVisible(bare.list(), 0, FALSE);
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  for (auto _ : state) canvas.Paint(bare.list());
  state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_BareListViewPage)->Unit(benchmark::kMillisecond);

}  // namespace
