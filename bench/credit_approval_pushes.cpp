// The credit approval pane over 5,000 pending credit orders taking 2,000 credit order pushes
// as the requester hands them to it, each merged into its order's row on the GRID thread
// (found by its order number, merged, the list filtered and sorted again once for the burst),
// beside the floor of the same number of plain replacements on the same road of its grid, and
// the whole road of a push record for comparison. The pushes should cost within three times
// the floor.
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "credit_signoff/credit_order_item.h"
#include "credit_signoff/credit_signoff_mode.h"
#include "credit_signoff/credit_signoff_pane.h"
#include "docking_frame_host_for_benchmark.h"
#include "grid_settle_for_benchmark.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/message_map.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_trait.h"
#include "torviapi/trade_push_records.h"
#include "ui/widget_module.h"
#include "win32/message_queue.h"

namespace {

constexpr int kOrders = 5000;
constexpr int kPushes = 2000;
constexpr UINT kPaneId = 3000;

template <size_t N>
void Put(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

void OrderOf(int index, char (&order)[21]) { std::snprintf(order, sizeof(order), "CO%06d", index); }

boost::shared_ptr<tagCREDIT_ORDER_PUSH_RSP> Push(int index, int status) {
  auto push = boost::make_shared<tagCREDIT_ORDER_PUSH_RSP>();
  OrderOf(index, push->OrderNo);
  std::snprintf(push->AccountID, sizeof(push->AccountID), "B%04d", index % 500);
  Put(push->AccountName, "Client");
  Put(push->Exchange, "HKF");
  Put(push->Symbol, "HSIH4");
  Put(push->ErrDesc, "CID:3,C:-25000,L:100000,M:150000");
  push->Status = status;
  push->ActionType = status == 9 ? 0 : 11;
  push->CreditAmount = 100;
  push->BuySell = 1 + index % 2;
  push->Price = 17000 + index % 100;
  push->Qty = 1 + index % 10;
  return push;
}

// The pane docked in its frame over a recording delegate and a GRID thread, its pending list
// kOrders rows that its pushes built, as the list of a reply would be.
class ApprovalPaneForBenchmark {
 public:
  ApprovalPaneForBenchmark() {
    AccountCache::UserMaster user;
    user.CreditLimit = 500000;
    user.LotLimit = 200;
    CCommData::GetInstance()->SetUserMaster(&user);
    // The symbol's detail is held, as for a symbol the terminal trades.
    tagEXCHANGE_SYMBOLDETAILS_LIST_RSP symbol{};
    Put(symbol.Symbol, "HSIH4");
    Put(symbol.Exchange, "HKFE");
    CCommData::GetInstance()->AddToSymbolDetailTempMap("HSIH4", &symbol);
    grid_.Start();
    pane_ = new CCreditSignoffPane;
    pane_->GetControlForTesting().GetMode().SetSenderForTesting([](const boost::shared_ptr<CAPITrait>&) {});
    pane_->Create(u"AE CREDIT APPROVAL", host_.frame(), WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, kPaneId);
    host_.Dock(pane_);
    auto list = boost::make_shared<CAECreditOrderList>();
    for (int i = 0; i < kOrders; ++i) {
      auto row = boost::make_shared<CAECreditOrderItem>();
      row->SetByCreditOrderPush(Push(i, 9).get());
      list->push_back(row);
    }
    pane_->OnCreditOrderList(list);
    SettleGridForBenchmark();
  }
  ~ApprovalPaneForBenchmark() {
    host_.CloseGridPane(delegate_, pane_);
    AccountCache::UserMaster none;
    CCommData::GetInstance()->SetUserMaster(&none);
    CCommData::GetInstance()->UpdateSymbolDetailCache("HSIH4");
  }

  CCreditSignoffPane& pane() { return *pane_; }
  int Rows() { return pane_->GetList().GetItemCount(); }
  void Deliver(const boost::shared_ptr<tagCREDIT_ORDER_PUSH_RSP>& push) {
    delegate_.broadcasts.Deliver("RegCreditOrderPush", "", push);
  }

 private:
  testsupport::RecordingDelegateForTesting delegate_;
  DockingFrameHostForBenchmark host_{
      {"credit_approval", u"CreditBench", u"CreditBench", u"Credit approval", CRect(0, 0, 1600, 600)}};
  TorviProcessThread grid_{TorviProcessThread::GRID};
  CCreditSignoffPane* pane_ = nullptr;
};

// Ready pushed rows, made before the timing, for `round`.
std::vector<boost::shared_ptr<CAECreditOrderItem>> PushedRows(int round) {
  std::vector<boost::shared_ptr<CAECreditOrderItem>> rows;
  rows.reserve(kPushes);
  for (int i = 0; i < kPushes; ++i) {
    auto row = boost::make_shared<CAECreditOrderItem>();
    row->SetByCreditOrderPush(Push((round * 7919 + i * 97) % kOrders, (round + i) % 2 ? 9 : 10).get());
    rows.push_back(row);
  }
  return rows;
}

// The pushes the requester completed, merged into their rows by the pane.
void BM_CreditApprovalPushes(benchmark::State& state) {
  ApprovalPaneForBenchmark pane;
  if (pane.Rows() != kOrders) {
    state.SkipWithError(("the list shows " + std::to_string(pane.Rows()) + " rows").c_str());
    return;
  }
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto rows = PushedRows(round++);
    state.ResumeTiming();
    for (const auto& row : rows) pane.pane().OnCreditOrderPush(row);
    SettleGridForBenchmark();
  }
  state.SetItemsProcessed(state.iterations() * kPushes);
}
BENCHMARK(BM_CreditApprovalPushes)->Unit(benchmark::kMillisecond);

// The floor: as many plain replacements of a row on the same keyed road of the pane's grid,
// without the merge.
void BM_CreditApprovalRowReplacements(benchmark::State& state) {
  ApprovalPaneForBenchmark pane;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto rows = PushedRows(round++);
    state.ResumeTiming();
    auto& grid = pane.pane().GetGridModeForTesting();
    for (const auto& row : rows) {
      grid.UpdateOrAddItem(
          row, &CCreditSignoffPane::IsSameOrder,
          [](boost::shared_ptr<CAECreditOrderItem>, boost::shared_ptr<CAECreditOrderItem>) { return 1; },
          boost::function<bool(boost::shared_ptr<CAECreditOrderItem>)>());
    }
    SettleGridForBenchmark();
  }
  state.SetItemsProcessed(state.iterations() * kPushes);
}
BENCHMARK(BM_CreditApprovalRowReplacements)->Unit(benchmark::kMillisecond);

// The whole road of a push for comparison: the record through the requester's push handler,
// its row built and checked, then merged by the pane.
void BM_CreditApprovalPushRecords(benchmark::State& state) {
  ApprovalPaneForBenchmark pane;
  int round = 0;
  for (auto _ : state) {
    for (int i = 0; i < kPushes; ++i) pane.Deliver(Push((round * 7919 + i * 97) % kOrders, (round + i) % 2 ? 9 : 10));
    SettleGridForBenchmark();
    ++round;
  }
  state.SetItemsProcessed(state.iterations() * kPushes);
}
BENCHMARK(BM_CreditApprovalPushRecords)->Unit(benchmark::kMillisecond);

}  // namespace
