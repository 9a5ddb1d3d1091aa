// The order events a push raises for the today-order tab's pop-up: fills of the markets the
// account trades, rejections and cancellations of the user's own orders, amendment errors,
// triggers and market-making executions, and the preference that keeps fills quiet.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "config_store/config_data.h"
#include "document_fixture.h"
#include "win32/message_queue.h"

namespace account_testing {
namespace {

class OrderEventTest : public DocumentTest {
 protected:
  void SetUp() override {
    LoadLists({OrderRecord("W1", 4), OrderRecord("O1", 4, kStockOption), OrderRecord("G1", 4, kGlobalFuture, "NHK")});
  }
  void TearDown() override { CConfigData::GetInstance()->SetFillCom(0); }

  TodayView& today() {
    DocumentHost::Pump();
    return *host_.today;
  }
  static CString TimeText(const char16_t* digits) { return CConfigData::GetInstance()->SetFormatDateTime(digits); }
};

TEST_F(OrderEventTest, AFillOfTheAccountsMarketPostsItsFillInformation) {
  // Status 4 with 6 left, 4 filled at 101.5. The event carries the quantity of this fill, 4, and
  // not the order's 10.
  tagCLIENT_ORDER_PUSH_RSP push = FillPush("W1", 4, 6, 4, 101.5);
  push.BuySell = push.MMBuySell = 1;
  Deliver(push);
  ASSERT_EQ(1u, today().filled.size());
  const FilledInfo& info = *today().filled[0];
  EXPECT_EQ(CString(u"A1"), info.account);
  EXPECT_EQ(CString(u"W1"), info.order_no);
  EXPECT_EQ(CString(u"FUTA4"), info.symbol);
  EXPECT_DOUBLE_EQ(101.5, info.price);
  EXPECT_EQ(CString(u"4"), info.quantity);
  EXPECT_EQ(TimeText(u"20240105093015"), info.time);
  EXPECT_TRUE(info.buy);
  // The completing fill is one too.
  Deliver(FillPush("W1", 8, 0, 6, 102));
  EXPECT_EQ(2u, today().filled.size());
}

struct MarketCase {
  const char* order_no;
  int account_flags;
  bool posted;
};

class FillMarketTest : public OrderEventTest, public ::testing::WithParamInterface<MarketCase> {};

// The account's markets are bits: 1 for the future, 2 for the stock option, 4 for the global
// future. The value 3 is 1 + 2, so G1 with 3 stays quiet although both other markets are on.
TEST_P(FillMarketTest, AFillIsShownOnlyForAMarketTheAccountTrades) {
  const MarketCase& c = GetParam();
  TradeMarkets(c.account_flags);
  const char* symbol = c.order_no[0] == 'O' ? kStockOption : c.order_no[0] == 'G' ? kGlobalFuture : kFuture;
  Deliver(FillPush(c.order_no, 4, 6, 4, 101, symbol, c.order_no[0] == 'G' ? "NHK" : "HKF"));
  EXPECT_EQ(c.posted ? 1u : 0u, today().filled.size());
}

INSTANTIATE_TEST_SUITE_P(Markets, FillMarketTest,
                         ::testing::Values(MarketCase{"W1", 1, true}, MarketCase{"W1", 2, false},
                                           MarketCase{"O1", 2, true}, MarketCase{"O1", 1, false},
                                           MarketCase{"G1", 4, true}, MarketCase{"G1", 3, false}));

TEST_F(OrderEventTest, AnOrderMarkedNotToPopUpStaysQuiet) {
  tagCLIENT_ORDER_PUSH_RSP order = Push("N1", 0, 4);
  // The mark is set on the order's first push and not on the fill that follows, so the document
  // has to remember it with the order.
  order.NoShowPopup = 1;
  Deliver(order);
  Deliver(FillPush("N1", 4, 6, 4, 101));
  EXPECT_TRUE(today().filled.empty());
}

TEST_F(OrderEventTest, AFillNamesTheOrdersOwnSymbolWhenItHasOne) {
  tagCLIENT_ORDER_PUSH_RSP order = Push("N1", 0, 4);
  // The symbol pair comes with the first push alone. The later fill must take it from the stored
  // order, or the event would show plain FUTA4 as in the first test.
  std::strcpy(order.OrderSymbol, "FUTA4/FUTB4");
  Deliver(order);
  Deliver(FillPush("N1", 4, 6, 4, 101));
  ASSERT_EQ(1u, today().filled.size());
  EXPECT_EQ(CString(u"FUTA4/FUTB4"), today().filled[0]->symbol);
}

TEST_F(OrderEventTest, ARejectionOfTheUsersOwnOrderIsShownWithItsReason) {
  tagCLIENT_ORDER_PUSH_RSP push = Push("W1", 7, 6);
  // The event's quantity is the difference of the two, 10 - 3 = 7.
  push.FromQty = 10;
  push.ToQty = 3;
  std::strcpy(push.ErrDesc, "Price out of range");
  std::strcpy(push.ReponseTime, "20240105100000");
  Deliver(push);
  ASSERT_EQ(1u, today().rejected.size());
  const RejectedInfo& info = *today().rejected[0];
  EXPECT_EQ(CString(u"W1"), info.order_no);
  EXPECT_DOUBLE_EQ(100, info.price);
  EXPECT_EQ(CString(u"7"), info.quantity);
  EXPECT_EQ(CString(u"Price out of range"), info.reason);
  EXPECT_EQ(TimeText(u"20240105100000"), info.time);
  EXPECT_EQ(CString(u"trader01"), info.requested_by);
}

TEST_F(OrderEventTest, EventsQueuedForATodayTabDestroyedBeforeTheyArriveAreFreedWithIt) {
  // Under the leak checker a record left behind fails the test.
  tagCLIENT_ORDER_PUSH_RSP error = Push("W1", 2, 4);
  error.ErrNo = 8105;
  error.ActionType = 1;
  host_.today->take_queued_on_destroy = false;
  Deliver(FillPush("W1", 4, 6, 4, 101.5));
  Deliver(error);
  // The three pushes queue one message of each kind checked at the end: a fill, an error, and a
  // cancellation, which travels as a rejection.
  Deliver(Push("G1", 0, 7, 10, kGlobalFuture, "NHK"));
  MSG queued;
  // Looks without removing. It proves that an event is really waiting when the window goes, as
  // otherwise the test would pass with nothing to free.
  ASSERT_TRUE(::PeekMessageW(&queued, host_.today->m_hWnd, WM_ORDER_FILLED_INFO, WM_ORDER_FILLED_INFO, PM_NOREMOVE));
  ASSERT_TRUE(host_.today->DestroyWindow());
  host_.today = nullptr;
  DocumentHost::Pump();
  // With the tab gone the events go nowhere.
  Deliver(FillPush("W1", 8, 0, 6, 102));
  DocumentHost::Pump();
  // A null window makes the peek cover the whole thread's queue, including messages that no longer
  // belong to a window.
  for (const UINT message : {WM_ORDER_FILLED_INFO, WM_ORDER_ERROR_INFO, WM_ORDER_REJECTED_INFO}) {
    EXPECT_FALSE(::PeekMessageW(&queued, nullptr, message, message, PM_NOREMOVE)) << message;
  }
}

TEST_F(OrderEventTest, ARejectionOfAnotherUsersOrderIsNotShown) {
  tagCLIENT_ORDER_PUSH_RSP push = Push("W1", 7, 6);
  // Differs from the user trader01 in case alone, so a comparison that ignores case would wrongly
  // show the event.
  std::strcpy(push.RequestBy, "TRADER01");
  Deliver(push);
  EXPECT_TRUE(today().rejected.empty()) << "the user is matched exactly";
}

// Status 5 raises nothing, while status 7 does. A shown cancellation has no list of its own and
// arrives among the rejections.
TEST_F(OrderEventTest, ACancellationIsShownOnlyWhenTheOrderWasDeleted) {
  Deliver(Push("W1", 7, 5));
  EXPECT_TRUE(today().rejected.empty());
  Deliver(Push("G1", 0, 7, 10, kGlobalFuture, "NHK"));
  EXPECT_EQ(1u, today().rejected.size());
}

TEST_F(OrderEventTest, AnAmendmentErrorNamesItsKindAndTheServersNumber) {
  tagCLIENT_ORDER_PUSH_RSP push = Push("W1", 2, 4);
  push.ErrNo = 8105;
  // The action type picks the wording: 6 gives the fill amendment text and 1 the order amendment
  // text, each behind the error number and a comma. The server's own text stays apart in the
  // description.
  push.ActionType = 6;
  std::strcpy(push.ErrDesc, "Held");
  Deliver(push);
  push.ActionType = 1;
  Deliver(push);
  ASSERT_EQ(2u, today().errors.size());
  EXPECT_EQ(CString(u"8105, Fill amendment failed"), today().errors[0]->error_text);
  EXPECT_EQ(CString(u"8105, Order amendment failed"), today().errors[1]->error_text);
  EXPECT_EQ(CString(u"Held"), today().errors[0]->description);
  EXPECT_EQ(CString(u"A1"), today().errors[0]->account);
}

TEST_F(OrderEventTest, WithFillInformationOffOnlyRejectionsAndErrorsAreShown) {
  // The value 1 turns fill information off. It also silences triggers and market-making
  // executions, which are raised here by calling the document directly.
  CConfigData::GetInstance()->SetFillCom(1);
  Deliver(FillPush("W1", 4, 6, 4, 101));
  OrderRow trigger = Row(OrderRecord("T1", 8));
  document().MoveTriggerOrder2Filled2Vec(trigger);
  document().MoveMarketMakerOrder2Filled2Vec(trigger);
  Deliver(Push("O1", 7, 6, 10, kStockOption));
  EXPECT_TRUE(today().filled.empty());
  EXPECT_TRUE(today().triggers.empty());
  EXPECT_TRUE(today().market_making.empty());
  // The rejection goes through the same queue, so its arrival shows that the empty vectors above
  // come from the preference and not from events that were never pumped.
  EXPECT_EQ(1u, today().rejected.size());
}

TEST_F(OrderEventTest, ATriggerWithoutQuantityOrThatWasCancelledRaisesNothing) {
  Record empty = OrderRecord("T1", 8);
  empty.Qty = 0;
  document().MoveTriggerOrder2Filled2Vec(Row(empty));
  document().MoveTriggerOrder2Filled2Vec(Row(OrderRecord("T2", 5)));
  // T1 has no quantity and T2 has the cancelled status 5. T3 passes both checks, with the
  // fixture's quantity of 10, and shows that the call does raise an event otherwise.
  document().MoveTriggerOrder2Filled2Vec(Row(OrderRecord("T3", 8)));
  ASSERT_EQ(1u, today().triggers.size());
  const TriggerInfo& info = *today().triggers[0];
  EXPECT_EQ(CString(u"T3"), info.order_no);
  EXPECT_EQ(CString(u"10"), info.quantity);
}

}  // namespace
}  // namespace account_testing
