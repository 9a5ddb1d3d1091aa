// The AE's split approval pane over 10,000 waiting splits taking a second's worth of split
// pushes (100, each updating a request's row by its order and sequence number on the GRID
// thread), then repainting its visible page, beside the repaint of the same page alone and
// of the bare list view with the same rows and columns. The pushes of one second and the
// repaint must fit in far less than that second, and the page itself under 16 ms.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include "child_order/split_order_approval_pane.h"
#include "child_order/split_order_approval_request.h"
#include "common_api/comm_data.h"
#include "docking_frame_host_for_benchmark.h"
#include "grid_settle_for_benchmark.h"
#include "list_page_for_benchmark.h"
#include "list_pane_pushes_for_benchmark.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/message_map.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_trait.h"
#include "torviapi/replies/ae_split_fill_replies.h"
#include "torviapi/trade_push_records.h"
#include "ui/widget_module.h"
#include "win32/message_queue.h"

namespace {

constexpr int kSplits = 10000;
constexpr int kPushesASecond = 100;
constexpr int kColumns = 22;
constexpr int kWidth = 1600;
constexpr int kHeight = 600;
constexpr UINT kPaneId = 0x1F;

template <size_t N>
void Put(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

// Two requests an order: sequence numbers 1 and 2 of order ORD<index / 2>.
void OrderOf(int index, char (&order)[21]) { std::snprintf(order, sizeof(order), "ORD%06d", index / 2); }

SplitFillItem Waiting(int index) {
  SplitFillItem item{};
  OrderOf(index, item.FromOrderNo);
  Put(item.FromTradeNo, "T-1");
  std::snprintf(item.FromAccountID, sizeof(item.FromAccountID), "B%04d", index % 500);
  std::snprintf(item.ToAccountID, sizeof(item.ToAccountID), "AB%04d", (index + 7) % 500);
  Put(item.Symbol, "HSIH4");
  Put(item.RequestDateTime, "20240315093000");
  Put(item.HandlingAE, "AE01");
  item.SplitSeqNo = 1 + index % 2;
  item.SplitStatus = 3;
  item.FromDealNo = 57;
  item.FillPrice = 23456;
  item.FillQty = 5;
  item.SplitQty = 2;
  item.SplitSide = 1 + index % 2;
  return item;
}

boost::shared_ptr<tagCREDIT_ORDER_PUSH_RSP> Push(int index, int status) {
  auto push = boost::make_shared<tagCREDIT_ORDER_PUSH_RSP>();
  push->FillType = 5;
  OrderOf(index, push->OrderNo);
  Put(push->TradeNo, "T-1");
  Put(push->Symbol, "HSIH4");
  std::snprintf(push->AccountID, sizeof(push->AccountID), "B%04d", index % 500);
  std::snprintf(push->ToAccountID, sizeof(push->ToAccountID), "AB%04d", (index + 7) % 500);
  push->SplitSeqNo = 1 + index % 2;
  push->SplitActStatus = status;
  push->SplitQty = 2;
  push->BuySell = 1 + index % 2;
  return push;
}

// The pane docked in its frame over a recording delegate and a GRID thread, its waiting list
// answered with kSplits requests of a symbol the data cache holds.
class ApprovalPaneForBenchmark {
 public:
  ApprovalPaneForBenchmark() {
    tagEXCHANGE_SYMBOLDETAILS_LIST_RSP symbol{};
    Put(symbol.Symbol, "HSIH4");
    Put(symbol.Exchange, "HKFE");
    CCommData::GetInstance()->AddToSymbolDetailTempMap("HSIH4", &symbol);
    grid_.Start();
    pane_ = new CSplitOrderApprovalPane;
    pane_->GetRequestForTesting().SetSenderForTesting(
        [this](const boost::shared_ptr<CAPITrait>& handle) { sent_ = handle; });
    pane_->Create(u"SPLIT APPROVAL", host_.frame(), WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, kPaneId);
    host_.Dock(pane_);
    if (!sent_) return;
    auto* reply = new tagAE_ORDERFILL_SPLIT_LIST_RSP;
    reply->TotalItem = kSplits;
    reply->Items = new SplitFillItem[kSplits]();
    for (int i = 0; i < kSplits; ++i) reply->Items[i] = Waiting(i);
    sent_->SetAPIStructPtr(reply);
    boost::function<void()> closure;
    sent_->m_fnCallback(sent_, &closure);
    if (closure) closure();
    SettleGridForBenchmark();
  }
  ~ApprovalPaneForBenchmark() {
    host_.CloseGridPane(delegate_, pane_);
    CCommData::GetInstance()->UpdateSymbolDetailCache("HSIH4");
  }

  CMultipurposeGridListCtrl& list() { return pane_->GetListForTesting(); }
  // A pushed split as the broadcast delivers it to the pane's registration.
  void Deliver(const boost::shared_ptr<tagCREDIT_ORDER_PUSH_RSP>& push) {
    delegate_.broadcasts.Deliver("RegCreditOrderPush", "", push);
  }

 private:
  testsupport::RecordingDelegateForTesting delegate_;
  DockingFrameHostForBenchmark host_{
      {"split_approval", u"SplitBench", u"SplitBench", u"Split approval", CRect(0, 0, kWidth, kHeight)}};
  TorviProcessThread grid_{TorviProcessThread::GRID};
  boost::shared_ptr<CAPITrait> sent_;
  CSplitOrderApprovalPane* pane_ = nullptr;
};

constexpr ListShapeForBenchmark kShape{kSplits, kColumns, 90, kWidth, kHeight};

void BM_SplitApprovalPaneSecondOfPushes(benchmark::State& state) {
  PushSecondsForBenchmark<ApprovalPaneForBenchmark>(state, kShape, kPushesASecond,
                                                    [](ApprovalPaneForBenchmark& pane, int row, int turn) {
                                                      // Requests spread over the list, now sending (1), now waiting
                                                      // again (3).
                                                      pane.Deliver(Push(row, turn % 2 ? 1 : 3));
                                                    });
}
BENCHMARK(BM_SplitApprovalPaneSecondOfPushes)->Unit(benchmark::kMillisecond);

// The pane's visible page alone, over the same 10,000 rows.
void BM_SplitApprovalPanePage(benchmark::State& state) {
  PaintPanePagesForBenchmark<ApprovalPaneForBenchmark>(state, kShape);
}
BENCHMARK(BM_SplitApprovalPanePage)->Unit(benchmark::kMillisecond);

// The floor: the bare list view's page with as many rows and columns.
void BM_BareListViewPage(benchmark::State& state) { PaintBareListPagesForBenchmark(state, kShape); }
BENCHMARK(BM_BareListViewPage)->Unit(benchmark::kMillisecond);

}  // namespace
