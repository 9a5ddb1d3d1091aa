// The AE's approval pane over 10,000 vouchers taking a second's worth of voucher pushes (100,
// each updating a row by its number on the GRID thread), then repainting its visible page,
// beside the repaint of the same page alone and of the bare list view with the same rows and
// columns. The pushes of one second and the repaint must fit in far less than that second,
// and the page itself under 16 ms.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include "account/cash_voucher/ae_cash_voucher_approval_pane.h"
#include "account/cash_voucher/cash_voucher_cmd.h"
#include "account/cash_voucher/cash_voucher_mode.h"
#include "common_api/comm_data.h"
#include "grid_settle_for_benchmark.h"
#include "list_page_for_benchmark.h"
#include "list_pane_pushes_for_benchmark.h"
#include "mfc/frame_wnd.h"
#include "testsupport/quiet_spi_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_handles.h"
#include "torviapi/torvi_api.h"
#include "torviapi/trade_push_records.h"
#include "ui/widget_module.h"
#include "win32/message_queue.h"

namespace {

constexpr int kVouchers = 10000;
constexpr int kPushesASecond = 100;
constexpr int kColumns = 17;
constexpr int kWidth = 1600;
constexpr int kHeight = 600;
constexpr const char* kTypes[] = {"FIO", "EO", "GFIO"};

CashVoucherItem Item(int index) {
  CashVoucherItem item;
  std::snprintf(item.VoucherNo, sizeof(item.VoucherNo), "CV%07d", index);
  std::snprintf(item.AccountID, sizeof(item.AccountID), "AB%04d", index % 500);
  std::snprintf(item.AccountName, sizeof(item.AccountName), "Client %d", index % 500);
  std::strcpy(item.AccountType, kTypes[index % 3]);
  std::strcpy(item.Currency, "HKD");
  item.VoucherType = 1 + index % 2;
  item.Amount = 100.0 + index % 1000;
  item.Status = 1;
  std::strcpy(item.InputUserID, "AE01");
  std::snprintf(item.VoucherDate, sizeof(item.VoucherDate), "202401%02d093000", 1 + index % 28);
  std::snprintf(item.InputDateTime, sizeof(item.InputDateTime), "202401%02d093000", 1 + index % 28);
  item.VoucherSrc = 1 + index % 3;
  return item;
}

boost::shared_ptr<VoucherPushRsp> Push(int index, int status) {
  auto push = boost::make_shared<VoucherPushRsp>();
  const CashVoucherItem item = Item(index);
  std::strcpy(push->VoucherNo, item.VoucherNo);
  std::strcpy(push->AccountID, item.AccountID);
  std::strcpy(push->AccountType, item.AccountType);
  std::strcpy(push->Currency, "HKD");
  std::strcpy(push->RequestBy, "AE01");
  push->VoucherType = item.VoucherType;
  push->Amount = item.Amount;
  push->VoucherStatus = status;
  std::strcpy(push->VoucherDate, item.VoucherDate);
  std::strcpy(push->TimeStamp, "20240105101112");
  return push;
}

// The pane's frame, which is also the main window the GRID thread hands its rows to.
class MainFrame : public CFrameWnd {
 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (RunMainThreadFunctionForBenchmark(message, lParam)) return 0;
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// The pane in a frame over a recording delegate and a GRID thread, loaded with the list.
class ApprovalPaneForBenchmark {
 public:
  ApprovalPaneForBenchmark() : api_(CTorviApi::CreateTorviApi()) {
    api_->RegisterTorviSpi(&spi_);
    delegate_.set_api_objects(api_, nullptr, nullptr);
    CCommData* data = CCommData::GetInstance();
    std::strcpy(data->GetUserLogin().AccountID, "ae01");
    AccountCache::UserMaster user;
    std::strcpy(user.UserID, "ae01");
    user.CashLimit = 1e9;
    data->SetUserMaster(&user);
    frame_ = new MainFrame;
    frame_->Create(nullptr, u"Cash vouchers", WS_POPUP, CRect(0, 0, kWidth, kHeight));
    WidgetModule::SetMainHWND(frame_->GetSafeHwnd());
    grid_.Start();
    pane_ = new CAeCashVoucherApprovalPane;
    pane_->Create(u"CASH VOUCHER APPROVAL", frame_, WS_CHILD | WS_VISIBLE, 1065);
    pane_->SetWindowPos(nullptr, 0, 0, kWidth, kHeight, SWP_NOZORDER);
    auto* reply = new tagCLIENT_CASHVOUCHER_LIST_RSP;
    reply->TotalItem = kVouchers;
    reply->Items = new CashVoucherItem[kVouchers];
    for (int i = 0; i < kVouchers; ++i) reply->Items[i] = Item(i);
    auto handle = CAPI_cashvoucher_list_field::CreateInstance();
    handle->SetAPIStructPtr(reply);
    CCashVoucherMode::Closure closure;
    requester().OnCashVoucherListReply(handle, &closure);
    if (closure) closure();
    SettleGridForBenchmark();
  }
  ~ApprovalPaneForBenchmark() {
    delegate_.FlushRoad();
    SettleGridForBenchmark();
    frame_->DestroyWindow();
    delete pane_;
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    WidgetModule::SetMainHWND(nullptr);
  }

  CCashVoucherMode& requester() { return *pane_->GetCommandForTesting().GetRequester(); }
  CMultipurposeGridListCtrl& list() { return pane_->GetListForTesting(); }
  // A pushed voucher as the broadcast delivers it: the requester's record, then its closure.
  void Deliver(const boost::shared_ptr<VoucherPushRsp>& push) {
    CCashVoucherMode::Closure closure;
    requester().HandleVoucherPush(push, &closure);
    if (closure) closure();
  }

 private:
  testsupport::QuietSpiForTesting spi_;
  CTorviApi* api_;
  testsupport::RecordingDelegateForTesting delegate_;
  TorviProcessThread grid_{TorviProcessThread::GRID};
  CFrameWnd* frame_ = nullptr;
  CAeCashVoucherApprovalPane* pane_ = nullptr;
};

constexpr ListShapeForBenchmark kShape{kVouchers, kColumns, 90, kWidth, kHeight};

void BM_ApprovalPaneSecondOfPushes(benchmark::State& state) {
  PushSecondsForBenchmark<ApprovalPaneForBenchmark>(state, kShape, kPushesASecond,
                                                    [](ApprovalPaneForBenchmark& pane, int row, int turn) {
                                                      // Rows spread over the list, now approved, now pending again.
                                                      pane.Deliver(Push(row, 1 + turn % 2));
                                                    });
}
BENCHMARK(BM_ApprovalPaneSecondOfPushes)->Unit(benchmark::kMillisecond);

// The pane's visible page alone, over the same 10,000 rows.
void BM_ApprovalPanePage(benchmark::State& state) {
  PaintPanePagesForBenchmark<ApprovalPaneForBenchmark>(state, kShape);
}
BENCHMARK(BM_ApprovalPanePage)->Unit(benchmark::kMillisecond);

// The floor: the bare list view's page with as many rows and columns.
void BM_BareListViewPage(benchmark::State& state) { PaintBareListPagesForBenchmark(state, kShape); }
BENCHMARK(BM_BareListViewPage)->Unit(benchmark::kMillisecond);

}  // namespace
