// The today-order tab's filled list with 10,000 filled orders: painting the visible page of
// 40 rows into a memory DC, every column shown so that every cell trait draws (order
// number, fill status, symbol, the side colours, prices and quantities), and the FillOrders
// export of all 10,000 rows into a file. The baseline is the unfilled list's page of 40
// rows in the same run. The targets: under 16 ms a page, under 200 ms an export. The orders'
// symbols are known to the data cache, as they are after a sign-on.
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include "account/account_document.h"
#include "account/filled/list_panel_down_view.h"
#include "account/unfilled/list_panel_up_view.h"
#include "common_api/comm_data.h"
#include "known_future_for_benchmark.h"
#include "list_page_for_benchmark.h"
#include "mfc/frame_wnd.h"
#include "win32/message_queue.h"
#include "win32/modal_responder.h"

namespace {

constexpr int kOrders = 10000;
constexpr int kPageRows = 40;
constexpr int kWidth = 1920;
constexpr int kHeight = 900;

COrderItem::Record FilledRecord(int index) {
  COrderItem::Record record;
  std::snprintf(record.OrderNo, sizeof(record.OrderNo), "F%06d", index);
  std::strcpy(record.AccountID, "A1");
  std::strcpy(record.Symbol, index % 3 ? "HSIZ4" : "MHIZ4");
  std::strcpy(record.Exchange, "HKF");
  std::strcpy(record.InputDateTime, "20261217093015");
  std::strcpy(record.ExeDateTime, "20261217093515");
  record.Status = index % 5 ? 8 : 4;
  record.BuySell = index % 2 ? 1 : 2;
  record.Qty = 10 + index % 50;
  record.FillQty = record.Status == 8 ? record.Qty : 3;
  record.LeavesQty = record.Qty - record.FillQty;
  record.FillCount = 1 + index % 3;
  record.Price = 21345.5 + index % 100;
  record.FillPrice = record.Price;
  record.AckStatus = 1 + index % 3;
  record.OthersOrder = index % 7 == 0 ? 1 : 0;
  return record;
}

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// A frame with an account document and one of its lists, `View`, over the document's rows.
template <class View>
class ListHost {
 public:
  ListHost() {
    for (const char* code : {"HSIZ4", "MHIZ4"}) KnowFutureForBenchmark(code);
    document_.m_bAutoDelete = FALSE;
    frame_ = new CFrameWnd;
    frame_->Create(nullptr, u"Account", WS_POPUP, CRect(0, 0, kWidth, kHeight));
    CCreateContext context;
    context.m_pCurrentDoc = &document_;
    view_ = new View;
    view_->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), frame_, 1, &context);
  }
  ~ListHost() { frame_->DestroyWindow(); }
  CAccountDocument& document() { return document_; }
  View& view() { return *view_; }

 private:
  CAccountDocument document_;
  CFrameWnd* frame_ = nullptr;
  View* view_ = nullptr;
};

void FillWithOrders(ListHost<CListPanelDownView>& host) {
  for (int index = 0; index < kOrders; ++index) {
    host.document().AppendFilledOrder2Vec(boost::make_shared<COrderItem>(FilledRecord(index), false));
  }
  CMultipurposeGridListCtrl& grid = host.view().GetGrid();
  for (int column = 1; column < CListPanelDownView::kLastColumn; ++column) grid.ShowColumn(column, TRUE);
  Pump();
}

void BM_FilledListPage(benchmark::State& state) {
  ListHost<CListPanelDownView> host;
  FillWithOrders(host);
  CMultipurposeGridListCtrl& grid = host.view().GetGrid();
  if (grid.GetItemCount() != kOrders) {
    state.SkipWithError(("the list shows " + std::to_string(grid.GetItemCount()) + " rows").c_str());
  }
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  for (auto _ : state) canvas.Paint(grid.m_hWnd);
  state.SetItemsProcessed(state.iterations() * kPageRows * CListPanelDownView::kLastColumn);
}
BENCHMARK(BM_FilledListPage)->Unit(benchmark::kMillisecond);

void BM_FillOrdersExport(benchmark::State& state) {
  ListHost<CListPanelDownView> host;
  FillWithOrders(host);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("filled_list_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "FillOrders.csv").string();
  // The save dialog takes the path; from the second run on, its question whether to replace
  // the file is answered yes.
  win32::testing::ScopedModalResponder responder([&path](const win32::ModalRequest& request) {
    if (request.kind == win32::ModalKind::kMessageBox) return win32::ModalReply::End(IDYES);
    return win32::ModalReply::File(std::u16string(path.begin(), path.end()));
  });
  for (auto _ : state) {
    if (!host.view().ExportFillOrders()) state.SkipWithError("the file could not be written");
  }
  state.SetItemsProcessed(state.iterations() * kOrders);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FillOrdersExport)->Unit(benchmark::kMillisecond);

// The baseline: the unfilled list's page of 40 rows.
void BM_UnfilledListPage(benchmark::State& state) {
  ListHost<CListPanelUpView> host;
  for (int index = 0; index < kPageRows; ++index) {
    COrderItem::Record record = FilledRecord(index);
    record.Status = 4;
    record.FillQty = 0;
    record.LeavesQty = record.Qty;
    host.document().AppendUnFilled2Vec(boost::make_shared<COrderItem>(record, false));
  }
  CMultipurposeGridListCtrl& grid = host.view().GetGrid();
  for (int column = 1; column <= CListPanelUpView::kLastColumn; ++column) grid.ShowColumn(column, TRUE);
  Pump();
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  for (auto _ : state) canvas.Paint(grid.m_hWnd);
  state.SetItemsProcessed(state.iterations() * kPageRows * CListPanelUpView::kLastColumn);
}
BENCHMARK(BM_UnfilledListPage)->Unit(benchmark::kMillisecond);

}  // namespace
