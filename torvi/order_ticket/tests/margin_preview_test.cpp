// The margin preview of an order on show: who gets an answer (only a window still waiting,
// or a live one under the delivery flag), a refusal that closes the confirmation, and the
// preview as the broker answers it in the confirmation.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "module/order_ticket_ids.h"
#include "module/order_ticket_module.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/order_confirm_dlg.h"
#include "order_ticket_test_support.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/order_entry_requests.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace order_ticket_test {
namespace {

using namespace order_ticket_ids;

// A window that keeps the margins it is given and counts the closes it is asked for.
class PreviewWindow : public CWnd {
 public:
  // Creates a real but never shown popup, because the sender addresses its answers by window
  // handle and the test thread has to be able to receive them.
  PreviewWindow() { CreateEx(0, nullptr, u"preview", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0); }
  // A test may destroy the window itself before this object ends. The handle is null by then, so
  // the window is not destroyed twice.
  ~PreviewWindow() override {
    if (GetSafeHwnd() != nullptr) DestroyWindow();
  }
  std::vector<MarginPreviewResult> results;
  int closes = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_MARGIN_PREVIEW) {
      // The message carries a heap object in wparam and the receiver owns it. The unique_ptr frees
      // it after the copy into results, so a handled answer leaves nothing behind.
      std::unique_ptr<MarginPreviewResult> result(reinterpret_cast<MarginPreviewResult*>(wparam));
      results.push_back(*result);
      return 0;
    }
    if (message == WM_CLOSE) {
      // The close is counted and goes no further. Default handling would destroy the window, and
      // the tests still need its handle and its count afterwards.
      ++closes;
      return 0;
    }
    return CWnd::WindowProc(message, wparam, lparam);
  }
};

class MarginPreviewTest : public SignedOnTest {
 protected:
  void SetUp() override { SignOn(); }

  // Builds an order for account A1 that differs between tests only in symbol, exchange, price and
  // quantity. The expiry 20991231 is the same for every order, which lets the trade date test tell
  // when the sender has put another date in its place.
  static tagCLIENT_ORDER_REQUESTCREATE Order(const std::string& symbol, const std::string& exchange,
                                             const std::string& price, int qty = 1) {
    tagCLIENT_ORDER_REQUESTCREATE order;
    testsupport::PutText(order.AccountID, "A1");
    testsupport::PutText(order.Symbol, symbol);
    testsupport::PutText(order.Exchange, exchange);
    testsupport::PutText(order.Price, price);
    testsupport::PutText(order.ExpiryDate, "20991231");
    order.BuySell = 1;
    order.Status = 1;
    order.Qty = qty;
    return order;
  }

  // Asks for one more preview and pumps until its answer arrived: the answers come in the
  // order asked, so every earlier answer has been handled by then.
  bool EarlierAnswersHandled() {
    // The window is new, so the first entry in its results can only be the answer to this request.
    // A false return means that answer did not come within the pump's limit, and the callers stop
    // there with ASSERT_TRUE.
    PreviewWindow last;
    tagCLIENT_ORDER_REQUESTCREATE order = Order("HSIF4", "HKF", "17000");
    sender_.RequestMarginPreview(last.GetSafeHwnd(), &order, nullptr);
    return testsupport::PumpUntil([&] { return !last.results.empty(); });
  }

  // The sender is one instance shared by all tests, so a window left waiting or a delivery flag
  // left set would carry over into the next test.
  CAdvOrderObj& sender_ = CAdvOrderObj::Instance();
  RecordingReflector reflector_;
};

// Both requests are out before any message is pumped, so the sender has to keep two waiting
// windows apart. The quantities make a mix-up visible: one lot answers 130000 and two lots 2 x
// 130000 = 260000. The transaction amount of one lot is 17000 x 50 = 850000.
TEST_F(MarginPreviewTest, TwoWindowsWaitingAtOnceGetTheirOwnAnswers) {
  PreviewWindow one_lot;
  PreviewWindow two_lots;
  tagCLIENT_ORDER_REQUESTCREATE one = Order("HSIF4", "HKF", "17000", 1);
  tagCLIENT_ORDER_REQUESTCREATE two = Order("HSIF4", "HKF", "17000", 2);
  EXPECT_EQ(0, sender_.RequestMarginPreview(one_lot.GetSafeHwnd(), &one, nullptr));
  EXPECT_EQ(0, sender_.RequestMarginPreview(two_lots.GetSafeHwnd(), &two, nullptr));
  // Waits for the sum of both windows' answers, so two answers landing in the same window also end
  // the wait and then fail the separate counts below.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return one_lot.results.size() + two_lots.results.size() == 2; }));
  ASSERT_EQ(1u, one_lot.results.size());
  ASSERT_EQ(1u, two_lots.results.size());
  EXPECT_EQ(130000, one_lot.results[0].margin);
  EXPECT_EQ(17000.0 * 50, one_lot.results[0].transaction_amount);
  EXPECT_EQ(260000, two_lots.results[0].margin);
  EXPECT_EQ(1, sender_.RequestMarginPreview(one_lot.GetSafeHwnd(), nullptr, nullptr)) << "nothing to ask about";
}

TEST_F(MarginPreviewTest, AnAnswerForAWindowThatWaitsNoMoreIsDroppedUnlessTheFlagLetsItThrough) {
  PreviewWindow closed;
  PreviewWindow flagged;
  PreviewWindow gone_window;
  HWND gone = gone_window.GetSafeHwnd();
  tagCLIENT_ORDER_REQUESTCREATE order = Order("HSIF4", "HKF", "17000");
  {
    // The gate holds the request back while the block runs, so the cancel is sure to come before
    // the answer. Without it the answer could win the race and the test would check nothing.
    RequestThreadGate gate;
    sender_.RequestMarginPreview(closed.GetSafeHwnd(), &order, nullptr);
    sender_.CancelMarginPreview(closed.GetSafeHwnd());
  }
  // An empty result list proves something only once the answer has had its chance to arrive. The
  // later request marks that point.
  ASSERT_TRUE(EarlierAnswersHandled());
  EXPECT_TRUE(closed.results.empty()) << "the confirmation closed before its answer";

  {
    RequestThreadGate gate;
    sender_.RequestMarginPreview(flagged.GetSafeHwnd(), &order, nullptr);
    sender_.CancelMarginPreview(flagged.GetSafeHwnd());
    // Set while the request is still held, so the flag is already up when the answer comes. The
    // answer then reaches a window that was cancelled, and using the flag puts it back to 0.
    sender_.SetPreviewDeliveryFlag(1);
  }
  ASSERT_TRUE(testsupport::PumpUntil([&] { return flagged.results.size() == 1; }));
  EXPECT_EQ(0, sender_.GetPreviewDeliveryFlag()) << "one answer only";

  {
    RequestThreadGate gate;
    sender_.RequestMarginPreview(gone, &order, nullptr);
    sender_.CancelMarginPreview(gone);
    // The flag lets an answer through only to a live window. This one is destroyed before the gate
    // lifts, so the raised flag must not make the sender deliver to a dead handle.
    gone_window.DestroyWindow();
    sender_.SetPreviewDeliveryFlag(1);
  }
  ASSERT_TRUE(EarlierAnswersHandled());
  EXPECT_FALSE(::IsWindow(gone));
  // Still the one answer from the block before: the answer meant for the destroyed window was not
  // handed to another window.
  EXPECT_EQ(1u, flagged.results.size());
}

TEST_F(MarginPreviewTest, AnAnswerQueuedForAWindowDestroyedBeforeItArrivesIsFreed) {
  // Under the leak checker an answer left behind fails the test.
  auto waiting = std::make_unique<PreviewWindow>();
  // The handle is copied because it is needed after the window object is gone, both to check that
  // the window died and to look for messages addressed to it.
  const HWND window = waiting->GetSafeHwnd();
  tagCLIENT_ORDER_REQUESTCREATE order = Order("HSIF4", "HKF", "17000");
  ASSERT_EQ(0, sender_.RequestMarginPreview(window, &order, nullptr));
  // The answer is posted on the API thread: wait, without handling it, until it is queued.
  const auto limit = static_cast<DWORD>(std::chrono::milliseconds(testsupport::kWaitLimit).count());
  MSG queued;
  // PM_NOREMOVE looks at the queue without taking the answer out, so it stays unhandled. An answer
  // posted between this look and the wait below still ends the wait, since it is new to the queue.
  // The limit applies to each wait, and a timeout fails the test instead of hanging it.
  while (!::PeekMessageW(&queued, window, WM_MARGIN_PREVIEW, WM_MARGIN_PREVIEW, PM_NOREMOVE)) {
    ASSERT_NE(static_cast<DWORD>(WAIT_TIMEOUT), ::MsgWaitForMultipleObjects(0, nullptr, FALSE, limit, QS_POSTMESSAGE));
  }
  // Destroys the window while its answer sits in the queue, which is the case under test: the
  // window's own handler can no longer free the result.
  waiting.reset();
  EXPECT_FALSE(::IsWindow(window));
  ASSERT_TRUE(EarlierAnswersHandled());
  EXPECT_FALSE(::PeekMessageW(&queued, window, WM_MARGIN_PREVIEW, WM_MARGIN_PREVIEW, PM_NOREMOVE));
}

TEST_F(MarginPreviewTest, ARefusalClosesTheWindowStillWaitingAndTheUserSeesTheError) {
  PreviewWindow waiting;
  PreviewWindow closed;
  // The broker side refuses a preview of this order with error 8106, so the sender gets an error
  // where the other tests get a margin.
  tagCLIENT_ORDER_REQUESTCREATE refused = Order("MHIJ4", "HKF", "17295");
  sender_.RequestMarginPreview(waiting.GetSafeHwnd(), &refused, nullptr);
  EXPECT_EQ(8106, WaitForApiErrors(1));
  EXPECT_EQ(1, waiting.closes);
  {
    // Held again so that the cancel comes first; the refusal then finds no waiting window to
    // close.
    RequestThreadGate gate;
    sender_.RequestMarginPreview(closed.GetSafeHwnd(), &refused, nullptr);
    sender_.CancelMarginPreview(closed.GetSafeHwnd());
  }
  // The wait is for two errors because the refusal in the first half of the test counts as well.
  EXPECT_EQ(8106, WaitForApiErrors(2));
  EXPECT_EQ(0, closed.closes) << "a window that waits no more is not closed";
  EXPECT_TRUE(waiting.results.empty());
}

// Against the broker: the confirmation asks, and shows what the broker answers.
TEST_F(MarginPreviewTest, TheConfirmationShowsTheMarginTheBrokerAnswers) {
  tagCLIENT_ORDER_REQUESTCREATE order = Order("CME\\NQ\\2403", "NHK", "17450.25");
  // The script has to exist before DoModal blocks, but the dialog is built after the script. The
  // script therefore reads this pointer by reference and treats null as not ready yet.
  COrderConfirmDlg* shown = nullptr;
  ModalScript script;
  script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
    // The row stays empty until the answer has been handled, so the check waits for text instead
    // of reading at once. Cancel then ends DoModal, which gives the IDCANCEL expected below.
    steps.ThenWhen([&] { return shown != nullptr && !shown->GetRowValueText(10).IsEmpty(); },
                   [&, window] {
                     EXPECT_EQ(CString(u"1,234,567.89"), shown->GetRowValueText(10));
                     ClickButton(window, kConfirmCancelButton);
                   });
  });
  COrderConfirmDlg dialog(&sender_, &order, 20, 20, 2, CString());
  shown = &dialog;
  order_ticket::ScopedOrderTicketResources resources;
  EXPECT_EQ(IDCANCEL, dialog.DoModal());
}

TEST_F(MarginPreviewTest, AnOrderOfNhkIsPreviewedWithItsContractsTradeDate) {
  // The June record serves as the pattern for a September contract with a trade date of its own,
  // 20240920. As Order fills in 20991231, the date in the request shows which of the two was used.
  auto record = symbols_.Find("CME\\NQ\\2406");
  ASSERT_TRUE(record);
  testsupport::PutText(record->Symbol, "CME\\NQ\\2409");
  testsupport::PutText(record->ContractTradeDate, "20240920");
  symbols_.Add(*record);
  tagCLIENT_ORDER_REQUESTCREATE order = Order("CME\\NQ\\2409", "NHK", "17620.5");
  // No window is needed here: the test reads the request that was sent, not the answer.
  sender_.RequestMarginPreview(nullptr, &order, nullptr);
  tagCLIENT_ORDER_REQUESTCREATE local = Order("HSIF4", "HKF", "17000");
  sender_.RequestMarginPreview(nullptr, &local, nullptr);
  EXPECT_TRUE(WaitForSent(1, "CLIENT_ORDER_PREVIEWCREATE", "ExpiryDate=\"20240920\""));
  EXPECT_TRUE(WaitForSent(1, "CLIENT_ORDER_PREVIEWCREATE", "ExpiryDate=\"20991231\"")) << "another exchange";
  // Ends the wait registered under the null handle, so that it does not stay behind in the shared
  // sender.
  sender_.CancelMarginPreview(nullptr);
}

TEST_F(MarginPreviewTest, ARefusedPreviewClosesTheConfirmationAsCancelledAndShowsTheError) {
  tagCLIENT_ORDER_REQUESTCREATE order = Order("MHIJ4", "HKF", "17295");
  // The preview is asked for before the dialog shows; held until it shows, its refusal
  // cannot end the dialog before a person would see it.
  RequestThreadGate gate;
  HWND shown = nullptr;
  ModalScript script;
  script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
    shown = window;
    // Nothing to press: the refusal closes the dialog.
    steps.Then([&] { gate.Open(); });
  });
  EXPECT_EQ(0, sender_.ConfirmAndSendOrder(&order, 1, &module_->main_window(), CString()));
  // Without this check a dialog that never appeared would pass, because IsWindow is also false for
  // a null handle.
  ASSERT_NE(nullptr, shown);
  EXPECT_FALSE(::IsWindow(shown));
  EXPECT_EQ(8106, WaitForApiErrors(1));
  EXPECT_TRUE(reflector_.inserted().empty()) << "closed as cancelled: nothing sent";
  EXPECT_EQ(0, Sent("CLIENT_ORDER_REQUESTCREATE"));
}

}  // namespace
}  // namespace order_ticket_test
