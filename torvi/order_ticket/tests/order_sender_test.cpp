// The order sender against the test broker: the confirm-then-send roads, the numbering of
// every order, the host's callbacks, the acceptance message to the sending window, server
// errors, and the confirmation's remembered position.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "mfc/settings_store.h"
#include "module/order_ticket_ids.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/order_texts.h"
#include "order_ticket/order_ticket_exports.h"
#include "order_ticket_test_support.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_position.h"

// The registry's store, counting the keys it is asked to open or make.
class CountingStore : public CSettingsStore {
  DECLARE_DYNCREATE(CountingStore)

 public:
  static int& Opened() {
    static int opened = 0;
    return opened;
  }
  BOOL CreateKey(LPCWSTR path) override {
    ++Opened();
    return CSettingsStore::CreateKey(path);
  }
  BOOL Open(LPCWSTR path) override {
    ++Opened();
    return CSettingsStore::Open(path);
  }
};

IMPLEMENT_DYNCREATE(CountingStore, CSettingsStore)

namespace order_ticket_test {
namespace {

using namespace order_ticket_ids;

class OrderSenderTest : public SignedOnTest {
 protected:
  void SetUp() override {
    SignOn();
    ASSERT_TRUE(CSettingsStoreSP::SetRuntimeClass(RUNTIME_CLASS(CountingStore)));
  }
  void TearDown() override { CSettingsStoreSP::SetRuntimeClass(nullptr); }

  static tagCLIENT_ORDER_REQUESTCREATE Order(int qty = 1, const std::string& price = "17000") {
    tagCLIENT_ORDER_REQUESTCREATE order;
    testsupport::PutText(order.AccountID, "A1");
    testsupport::PutText(order.Symbol, "HSIF4");
    testsupport::PutText(order.Exchange, "HKF");
    testsupport::PutText(order.Price, price);
    order.BuySell = 1;
    order.Status = 1;
    order.Qty = qty;
    return order;
  }

  static tagTRIGGER_ORDER_REQUESTCREATE Trigger() {
    tagTRIGGER_ORDER_REQUESTCREATE order;
    testsupport::PutText(order.AccountID, "A1");
    testsupport::PutText(order.Symbol, "HSIF4");
    testsupport::PutText(order.Exchange, "HKF");
    testsupport::PutText(order.Price, "17000");
    testsupport::PutText(order.TriggerPrice, "17100");
    order.TriggerType = 12;
    order.BuySell = 1;
    order.Status = 1;
    order.Qty = 1;
    return order;
  }

  // The stored top-left corner of the confirmation; false when none is stored.
  static bool StoredPosition(int* x, int* y) {
    CSettingsStore store(FALSE, TRUE);
    CString key;
    key.Format(order_ticket::kAdvOrderDlgKeyFormat, AFXGetRegPath(order_ticket::kAdvOrderDlgPostfix).GetString());
    return store.Open(key) && store.Read(order_ticket::kEnterOrderConfirmXPos, *x) &&
           store.Read(order_ticket::kEnterOrderConfirmYPos, *y);
  }

  int Accepted() { return module_->main_window().CountOf(WM_ORDER_ACCEPTED); }
  CWnd* Window() { return &module_->main_window(); }

  CAdvOrderObj& sender_ = CAdvOrderObj::Instance();
  RecordingReflector reflector_;
};

TEST_F(OrderSenderTest, WithoutConfirmationTheOrderGoesAtOnceAndTheHostHearsOfItAndItsReply) {
  ModalScript no_window;
  CountingStore::Opened() = 0;
  tagCLIENT_ORDER_REQUESTCREATE order = Order();
  EXPECT_EQ(0, sender_.ConfirmAndSendOrder(&order, 0, Window(), CString()));
  EXPECT_EQ(0, CountingStore::Opened()) << "no settings read for an order without confirmation";
  ASSERT_EQ(1u, reflector_.inserted().size());
  EXPECT_EQ(order.Reference, reflector_.inserted()[0]) << "the host sees the numbered record";
  ASSERT_TRUE(WaitForSent(1, "CLIENT_ORDER_REQUESTCREATE", "Symbol=\"HSIF4\""));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Accepted() == 1; })) << "the sending window hears of it";
  ASSERT_EQ(1u, reflector_.answered().size());
  EXPECT_EQ(reflector_.inserted()[0], reflector_.answered()[0]) << "the reply under the reference sent";
  EXPECT_EQ(0u, reflector_.answered_order_numbers()[0].rfind("TB", 0)) << "the broker's order number";
  EXPECT_EQ(0, ApiErrors());
}

TEST_F(OrderSenderTest, EveryOrderTakesTheNextNumberWhateverItsKind) {
  tagCLIENT_ORDER_REQUESTCREATE order = Order();
  tagTRIGGER_ORDER_REQUESTCREATE trigger = Trigger();
  tagCLIENT_TRADE_REQUESTCREATE trade;
  testsupport::PutText(trade.AccountID, "A1");
  testsupport::PutText(trade.Symbol, "HSIF4");
  testsupport::PutText(trade.Price, "17000");
  trade.BuySell = 1;
  trade.Qty = 1;
  EXPECT_EQ(0, sender_.SendOrder(&order, nullptr));
  EXPECT_EQ(1, sender_.SendTriggerOrder(&trigger, nullptr));
  EXPECT_EQ(1, sender_.ConfirmAndSendLateTrade(&trade, 0));
  EXPECT_EQ(order.Reference + 1, trigger.Reference);
  EXPECT_EQ(trigger.Reference + 1, trade.Reference);
  EXPECT_EQ(std::vector<long>{trigger.Reference}, reflector_.inserted_triggers());
  EXPECT_EQ(std::vector<long>{trade.Reference}, reflector_.inserted_late_trades());
  EXPECT_EQ(trade.Reference + 1, NextClientOrderReference()) << "the export hands out the same counter";
  ASSERT_TRUE(WaitForSent(1, "CLIENT_TRADE_REQUESTCREATE"));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return reflector_.answered_triggers().size() == 1; }))
      << "the host hears of the trigger order's reply on its UI thread";
  EXPECT_EQ(trigger.Reference, reflector_.answered_triggers()[0]);
}

TEST_F(OrderSenderTest, ACancelledConfirmationSendsNothingAndTakesNoNumber) {
  tagCLIENT_ORDER_REQUESTCREATE order = Order();
  const long before = NextClientOrderReference();
  {
    ModalScript script;
    script.End(IDCANCEL);
    EXPECT_EQ(0, sender_.ConfirmAndSendOrder(&order, 1, Window(), CString()));
  }
  tagTRIGGER_ORDER_REQUESTCREATE trigger = Trigger();
  {
    ModalScript script;
    script.End(IDCANCEL);
    EXPECT_EQ(0, sender_.ConfirmAndSendTriggerOrder(&trigger, 1, Window(), CString()));
  }
  EXPECT_TRUE(reflector_.inserted().empty());
  EXPECT_TRUE(reflector_.inserted_triggers().empty());
  EXPECT_EQ(before + 1, NextClientOrderReference());
  EXPECT_EQ(0, Sent("CLIENT_ORDER_REQUESTCREATE"));
  EXPECT_EQ(0, Sent("TRIGGER_ORDER_REQUESTCREATE"));
}

// Nothing remembered yet: the dialog, at its final size, is centred on the desktop; a corner
// there would put it in the screen's lower right quarter, its buttons off a small screen.
TEST_F(OrderSenderTest, TheFirstConfirmationOpensCentredOnTheDesktopWhichIsRememberedAfterIt) {
  int x = 0;
  int y = 0;
  ASSERT_FALSE(StoredPosition(&x, &y));
  RECT desktop{};
  ::GetWindowRect(::GetDesktopWindow(), &desktop);
  tagCLIENT_ORDER_REQUESTCREATE order = Order();
  {
    ModalScript script;
    script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
      steps.Then([window, &desktop] {
        RECT shown{};
        ::GetWindowRect(window, &shown);
        EXPECT_NEAR((desktop.left + desktop.right) / 2, (shown.left + shown.right) / 2, 1);
        EXPECT_NEAR((desktop.top + desktop.bottom) / 2, (shown.top + shown.bottom) / 2, 1);
        EXPECT_GT(shown.right - shown.left, 100) << "measured at its final size";
        ClickButton(window, kConfirmButton);
      });
    });
    CountingStore::Opened() = 0;
    EXPECT_EQ(0, sender_.ConfirmAndSendOrder(&order, 1, Window(), CString()));
    EXPECT_GT(CountingStore::Opened(), 0);
  }
  ASSERT_TRUE(StoredPosition(&x, &y));
  // The dialog ended where it stood unless it stood partly off the screen.
  const int most_left = ::GetSystemMetrics(SM_CXFULLSCREEN);
  EXPECT_LE(x, most_left);
  EXPECT_EQ(1u, reflector_.inserted().size()) << "confirmed: sent";
  EXPECT_TRUE(WaitForSent(1, "CLIENT_ORDER_REQUESTCREATE"));
}

TEST_F(OrderSenderTest, AConfirmationDroppedOffTheBottomRightIsRememberedInsideTheScreen) {
  tagCLIENT_ORDER_REQUESTCREATE order = Order();
  int width = 0;
  int height = 0;
  {
    ModalScript script;
    script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
      steps.Then([&, window] {
        RECT shown{};
        ::GetWindowRect(window, &shown);
        width = shown.right - shown.left;
        height = shown.bottom - shown.top;
        // Only the right edge leaves the screen.
        ::SetWindowPos(window, nullptr, ::GetSystemMetrics(SM_CXFULLSCREEN) - width / 2, 10, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER);
        ClickButton(window, kConfirmCancelButton);
      });
    });
    EXPECT_EQ(0, sender_.ConfirmAndSendOrder(&order, 1, Window(), CString()));
  }
  int x = 0;
  int y = 0;
  ASSERT_TRUE(StoredPosition(&x, &y));
  EXPECT_EQ(::GetSystemMetrics(SM_CXFULLSCREEN) - width, x);
  EXPECT_EQ(::GetSystemMetrics(SM_CYFULLSCREEN) - height, y) << "both edges move in, as the host expects";
}

TEST_F(OrderSenderTest, AnotherServerErrorReachesTheUserAndThePaneHearsNothing) {
  tagCLIENT_ORDER_REQUESTCREATE order = Order(1, "cheap");
  sender_.SendOrder(&order, Window()->GetSafeHwnd());
  EXPECT_EQ(8102, WaitForApiErrors(1));
  EXPECT_EQ(0, Accepted());
  EXPECT_TRUE(reflector_.answered().empty());
}

TEST_F(OrderSenderTest, MarketMakingOrdersAndLateTrades) {
  tagMARKET_MAKING_REQUESTCREATE_FIELD quote;
  testsupport::PutText(quote.AccountID, "A1");
  testsupport::PutText(quote.Symbol, "HSIF4");
  testsupport::PutText(quote.BidPrice, "16990");
  quote.BidQty = 1;
  testsupport::PutText(quote.AskPrice, "17010");
  quote.AskQty = 1;
  EXPECT_EQ(0, sender_.ConfirmAndSendMarketMaking(&quote, 0, {}, Window(), CString()));
  EXPECT_TRUE(testsupport::PumpUntil([&] { return Accepted() == 1; }));

  tagCLIENT_TRADE_REQUESTCREATE trade;
  testsupport::PutText(trade.AccountID, "A1");
  testsupport::PutText(trade.Symbol, "HSIF4");
  testsupport::PutText(trade.Price, "17000");
  trade.BuySell = 2;
  trade.Qty = 1;
  // Without a confirmation of its own (the module installs its dialog) nothing confirms.
  sender_.SetLateTradeConfirmation(CAdvOrderObj::LateTradeConfirmation());
  EXPECT_EQ(0, sender_.ConfirmAndSendLateTrade(&trade, 1)) << "no late-trade dialog: nothing to confirm with";
  EXPECT_TRUE(reflector_.inserted_late_trades().empty());
  int decimals = -1;
  sender_.SetLateTradeConfirmation([&](tagCLIENT_TRADE_REQUESTCREATE&, int given) {
    decimals = given;
    return static_cast<INT_PTR>(IDOK);
  });
  EXPECT_EQ(1, sender_.ConfirmAndSendLateTrade(&trade, 1));
  EXPECT_EQ(2, decimals);
  sender_.SetLateTradeConfirmation(CAdvOrderObj::LateTradeConfirmation());
  EXPECT_EQ(1u, reflector_.inserted_late_trades().size());
  EXPECT_TRUE(WaitForSent(1, "CLIENT_TRADE_REQUESTCREATE", "BuySell=\"2\""));
}

TEST_F(OrderSenderTest, TheExportedConfirmationSendsNoOrder) {
  tagCLIENT_ORDER_REQUESTCREATE order = Order();
  {
    ModalScript script;
    script.End(IDOK).End(IDCANCEL);
    EXPECT_NE(0, OrderConfirmDlg(&order, 20, 20));
    EXPECT_EQ(0, OrderConfirmDlg(&order, 20, 20));
  }
  tagTRIGGER_ORDER_REQUESTCREATE trigger = Trigger();
  {
    ModalScript script;
    script.End(IDOK);
    EXPECT_NE(0, TriggerOrderConfirmDlg(&trigger, 20, 20));
  }
  // The previews the dialogs asked for reach the broker; no order follows them.
  ASSERT_TRUE(WaitForSent(3, "CLIENT_ORDER_PREVIEWCREATE"));
  EXPECT_EQ(0, Sent("CLIENT_ORDER_REQUESTCREATE"));
  EXPECT_EQ(0, Sent("TRIGGER_ORDER_REQUESTCREATE"));
  EXPECT_TRUE(reflector_.inserted().empty());
}

}  // namespace
}  // namespace order_ticket_test
