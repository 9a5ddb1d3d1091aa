// The client order pushes as the document applies them: kept back until the lists are
// loaded, fills that move an order between the lists and the maps, orders first seen in a
// push and the look-ups made for them, and the rows filed after those look-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "document_fixture.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/packed_fields.h"
#include "torviapi/replies/order_detail_split_replies.h"
#include "win32/message_queue.h"

namespace account_testing {
namespace {

using Strings = std::vector<std::string>;

// Feeds order pushes and server replies to the document and checks where each order ends up: in
// the live or the filled map, and in the working, filled, trigger or market-making list. Pushes
// wait until the trigger, filled and working lists have been answered, which LoadLists does in one
// step. Reply handlers do not finish their work themselves but bind it to a closure, which the
// tests run by hand. Events and history for the today tab are posted, so the queue must be pumped
// before they can be read.
class OrderPushTest : public DocumentTest {
 protected:
  const COrderItem::Record& Live(const std::string& order_no) {
    // at() throws for an order that is not in the live map, so an order that has moved away fails
    // the test instead of being added as an empty row.
    return document().GetLiveOrderMap().at(order_no)->GetRecord();
  }
};

TEST_F(OrderPushTest, APushOfFillType10ChangesNothing) {
  LoadLists({OrderRecord("W1", 4)});
  // Apart from its fill type this push would complete the order: status 8, nothing left, 10
  // filled. If the type were not looked at first, W1 would move to the filled list.
  tagCLIENT_ORDER_PUSH_RSP push = FillPush("W1", 8, 0, 10, 101);
  push.FillType = 10;
  Deliver(push);
  EXPECT_EQ(4, Live("W1").Status);
  EXPECT_TRUE(document().GetFilledList().empty());
}

TEST_F(OrderPushTest, PushesBeforeTheListsAreLoadedWaitAndApplyInOrderOnceTheLastListComes) {
  Deliver(Push("N1", 0, 4));
  // The working list will still report W1 with status 4. The 14 expected at the end shows that
  // kept-back pushes are applied on top of the loaded lists, since the other way round the older
  // list would overwrite the newer push.
  Deliver(Push("W1", 0, 14));
  AnswerTrigger({});
  AnswerFilled({});
  // Two of the three lists are in at this point, and that is not enough to let the pushes through.
  EXPECT_TRUE(document().GetLiveOrderMap().empty()) << "nothing visible yet";
  AnswerWorking({OrderRecord("W1", 4)});
  EXPECT_EQ((Strings{"N1", "W1"}), KeysOf(document().GetLiveOrderMap()));
  EXPECT_EQ(14, Live("W1").Status);
  Strings working = NumbersOf(document().GetUnFilledList());
  // The test does not depend on the order of the rebuilt list, so the numbers are sorted before
  // they are compared.
  std::sort(working.begin(), working.end());
  EXPECT_EQ((Strings{"N1", "W1"}), working) << "rebuilt from the book";
  // From now on pushes go straight.
  Deliver(Push("W1", 0, 4));
  EXPECT_EQ(4, Live("W1").Status);
}

TEST_F(OrderPushTest, APartFillKeepsTheOrderWorkingAndShowsItFilledTooThenTheLastFillMovesIt) {
  LoadLists({OrderRecord("W1", 4)});
  // Loading may already have raised notices, so the tests compare against a count taken just
  // before the push.
  const int working_notices = host_.working->notices;
  // After 4 of 10 the order stands in two lists but in one map, the live one. Code that walks both
  // lists meets such an order twice.
  Deliver(FillPush("W1", 4, 6, 4, 101));
  EXPECT_EQ(Strings{"W1"}, NumbersOf(document().GetUnFilledList()));
  EXPECT_EQ(Strings{"W1"}, NumbersOf(document().GetFilledList()));
  EXPECT_EQ(Strings{"W1"}, KeysOf(document().GetLiveOrderMap()));
  EXPECT_GT(host_.working->notices, working_notices) << "the lists are shown again";

  // The last 6 take the order out of the working list and carry it from the live to the filled
  // map. The filled list already holds it and must not get a second row.
  Deliver(FillPush("W1", 8, 0, 6, 102));
  EXPECT_TRUE(document().GetUnFilledList().empty());
  EXPECT_EQ(Strings{"W1"}, NumbersOf(document().GetFilledList()));
  EXPECT_TRUE(document().GetLiveOrderMap().empty());
  EXPECT_EQ(Strings{"W1"}, KeysOf(document().GetFilledOrderMap()));
}

TEST_F(OrderPushTest, AListWhoseTabIsGoneIsSkippedAndTheOthersAreStillTold) {
  LoadLists({OrderRecord("W1", 4)});
  Deliver(FillPush("W1", 4, 6, 4, 101));
  // The document still files orders in its filled list without this window. What has to stop is
  // the notice to the window, and that must not keep the working list from getting its own.
  host_.filled->DestroyWindow();
  const int working_notices = host_.working->notices;
  // A status change of the part-filled order refreshes both of its lists.
  Deliver(Push("W1", 0, 4, 6));
  EXPECT_EQ(working_notices + 1, host_.working->notices);
  EXPECT_EQ(Strings{"W1"}, NumbersOf(document().GetFilledList())) << "still filed";
}

TEST_F(OrderPushTest, ATriggerOrdersFirstFillWithStatus4MovesItToTheWorkingList) {
  LoadLists({}, {}, {Trigger(OrderRecord("T1", 24))});
  ASSERT_EQ(Strings{"T1"}, NumbersOf(document().GetTriggerList()));
  // The status after the fill decides the target: with 4 the order goes on working, so it leaves
  // the trigger list for the working list and not for the filled one.
  Deliver(FillPush("T1", 4, 6, 4, 101));
  EXPECT_TRUE(document().GetTriggerList().empty());
  EXPECT_EQ(Strings{"T1"}, NumbersOf(document().GetUnFilledList()));
  // The event is a posted message and reaches the tab's vector only now, whereas the lists above
  // changed during the delivery.
  DocumentHost::Pump();
  EXPECT_EQ(1u, host_.today->triggers.size()) << "the trigger's event";
}

TEST_F(OrderPushTest, AMarketMakingOrdersLastLegMovesItToTheFilledListAndEndsItsFairValue) {
  LoadLists({MarketMaking(OrderRecord("M1", 1))});
  ASSERT_EQ(Strings{"M1"}, NumbersOf(document().GetMarketMakerList()));
  tagCLIENT_ORDER_PUSH_RSP push = FillPush("M1", 8, 0, 5, 101);
  // The push has to be marked as market-making too. With nothing left and status 8 the order
  // leaves the live map.
  push.MMOrder = 1;
  Deliver(push);
  EXPECT_TRUE(document().GetMarketMakerList().empty());
  EXPECT_EQ(Strings{"M1"}, NumbersOf(document().GetFilledList()));
  EXPECT_EQ(Strings{"M1"}, KeysOf(document().GetFilledOrderMap()));
  // Exactly one cancelled registration is expected. Without it fair values would keep coming for
  // an order that is done.
  EXPECT_EQ(Strings{"UnRegSymbolMMFairValuePush M1"}, Registrations("UnRegSymbolMMFairValuePush"));
  DocumentHost::Pump();
  EXPECT_EQ(1u, host_.today->market_making.size());
}

TEST_F(OrderPushTest, AFilledOrderPushedAgainIsUpdatedWhereItIsAndItsListShownAgain) {
  LoadLists({}, {OrderRecord("F1", 8)});
  const int notices = host_.filled->notices;
  // F1 is in the filled map and not in the live one, so the look-up has to cover both. Otherwise
  // the push would be taken for a new order and F1 would be listed twice.
  tagCLIENT_ORDER_PUSH_RSP ack = Push("F1", 6, 8, 0);
  ack.FillAckRetStatus = 1;
  ack.AckStatus = 2;
  Deliver(ack);
  EXPECT_EQ(Strings{"F1"}, NumbersOf(document().GetFilledList()));
  EXPECT_EQ(Strings{"F1"}, KeysOf(document().GetFilledOrderMap()));
  EXPECT_GT(host_.filled->notices, notices);
}

TEST_F(OrderPushTest, ANewOrderOfAKnownSymbolIsListedAtOnceAndItsDetailAsked) {
  LoadLists();
  // The symbol is known, so the row can be listed without waiting. The detail is still asked for,
  // once, and no symbol look-up goes out.
  Deliver(Push("N1", 0, 4));
  EXPECT_EQ(Strings{"N1"}, KeysOf(document().GetLiveOrderMap()));
  EXPECT_EQ(Strings{"N1"}, NumbersOf(document().GetUnFilledList()));
  EXPECT_EQ(1, Sent({"<SIMPLE_ORDER_DETAIL_LIST", "OrderNo=\"N1\""}));
  EXPECT_EQ(0, Sent({"<EXCHANGE_SYMBOLDETAILS_LIST"}));
  // The same order again is that row, not another.
  Deliver(Push("N1", 0, 14));
  EXPECT_EQ(Strings{"N1"}, NumbersOf(document().GetUnFilledList()));
  EXPECT_EQ(14, Live("N1").Status);
}

TEST_F(OrderPushTest, ANewQueuedOrderWithoutFillCarriesItsDetailAlready) {
  LoadLists();
  // Status 1 makes the difference from the test before: the same order pushed with status 4 asks
  // for its detail.
  Deliver(Push("N1", 0, 1));
  EXPECT_EQ(Strings{"N1"}, KeysOf(document().GetLiveOrderMap()));
  EXPECT_EQ(0, Sent({"<SIMPLE_ORDER_DETAIL_LIST"}));
}

TEST_F(OrderPushTest, WithBothHongKongBoxesAnUnknownSymbolIsAskedForAndListedWithTheAnswer) {
  LoadLists();
  // The row enters the live map at once, so later pushes find it, but it is held back from the
  // working list until the symbol look-up is answered.
  Deliver(Push("N1", 0, 4, 10, "UNK1"));
  EXPECT_EQ(Strings{"N1"}, KeysOf(document().GetLiveOrderMap()));
  EXPECT_TRUE(document().GetUnFilledList().empty()) << "listed once the symbol is known";
  EXPECT_EQ(1, Sent({"<EXCHANGE_SYMBOLDETAILS_LIST", "Symbol=\"UNK1\"", "Exchange=\"HKF\""}));
  // A failed look-up lists the row all the same.
  auto handle = Failed<CAPI_exchange_symboldetails_list_field>(8101);
  CAccountDocument::Closure closure;
  // Takes the row from the live map, so the closure lists the very row that later pushes will
  // update. The error number 8101 must not leave an order that exists in the map but can never be
  // seen.
  document().exchange_symboldetails_list_ForPush(handle, document().GetLiveOrderMap().at("N1"), &closure);
  ASSERT_TRUE(closure);
  closure();
  EXPECT_EQ(Strings{"N1"}, NumbersOf(document().GetUnFilledList()));
}

TEST_F(OrderPushTest, WithoutBothHongKongBoxesANewOrderIsListedAtOnce) {
  // With one of the two boxes off, the same push no longer waits for the symbol: the row is listed
  // even though UNK1 is still unknown.
  host_.today->stock_options = false;
  LoadLists();
  Deliver(Push("N1", 0, 4, 10, "UNK1"));
  EXPECT_EQ(Strings{"N1"}, NumbersOf(document().GetUnFilledList()));
  EXPECT_EQ(1, Sent({"<EXCHANGE_SYMBOLDETAILS_LIST", "Symbol=\"UNK1\""})) << "the data cache's own look-up";
}

TEST_F(OrderPushTest, ANewOrderPushedFilledGoesToTheFilledMapAndList) {
  LoadLists();
  // Status 8 on the first sight of an order: 10 filled and nothing left. It must not stay behind
  // in the live map, where it would count as working.
  Deliver(FillPush("N1", 8, 0, 10, 101));
  EXPECT_TRUE(document().GetLiveOrderMap().empty());
  EXPECT_EQ(Strings{"N1"}, KeysOf(document().GetFilledOrderMap()));
  EXPECT_EQ(Strings{"N1"}, NumbersOf(document().GetFilledList()));
}

TEST_F(OrderPushTest, ANewTriggerOrderGoesToTheTriggerList) {
  LoadLists();
  tagCLIENT_ORDER_PUSH_RSP push = Push("T1", 0, 24);
  // The flag sends the order to the trigger list. In the map it stands among the other live
  // orders, so the list and not the map tells the kinds apart.
  push.TriggerOrder = 1;
  Deliver(push);
  EXPECT_EQ(Strings{"T1"}, NumbersOf(document().GetTriggerList()));
  EXPECT_EQ(Strings{"T1"}, KeysOf(document().GetLiveOrderMap()));
}

TEST_F(OrderPushTest, TheAccountLookUpForAPushListsTheRowEvenWhenItFails) {
  LoadLists();
  OrderRow row = Row(OrderRecord("N1", 4));
  auto handle = Failed<CAPI_account_details_list>(8003);
  CAccountDocument::Closure closure;
  // The row is in neither map yet. The failed look-up costs it its account name and nothing more,
  // so the name slot stays empty and the order is listed.
  document().API_account_details_list_RSP_ForPush(handle, row, &closure);
  ASSERT_TRUE(closure);
  closure();
  EXPECT_EQ(Strings{"N1"}, NumbersOf(document().GetUnFilledList()));
  EXPECT_TRUE(row->GetColumnTexts()[COrderItem::kAccountNameSlot].IsEmpty());
}

TEST_F(OrderPushTest, TheAccountLookUpForAPushNamesTheRowFromTheAnswer) {
  LoadLists();
  OrderRow row = Row(OrderRecord("N1", 4));
  auto* reply = new tagASSOCIATED_ACCOUNT_LIST_RSP;
  // The count has to match the array allocated on the next line, because the items are a bare
  // pointer without a length of their own.
  reply->TotalItem = 1;
  reply->Items = new tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream[1];
  std::strcpy(reply->Items[0].AccountID, "A9");
  std::strcpy(reply->Items[0].AccountName, "Ho Ka Fai");
  // The delivery keeps the handle, and with it the reply, while the closure runs.
  auto handle = Replied<CAPI_account_details_list>(reply);
  CAccountDocument::Closure closure;
  document().API_account_details_list_RSP_ForPush(handle, row, &closure);
  ASSERT_TRUE(closure);
  closure();
  EXPECT_EQ(CString(u"Ho Ka Fai"), row->GetColumnTexts()[COrderItem::kAccountNameSlot]);
  EXPECT_NE(nullptr, CCommData::GetInstance()->GetAccountDetail("A9")) << "cached";
}

TEST_F(OrderPushTest, AnOrderDetailReplyUpdatesTheRowAndShowsItsListAgain) {
  LoadLists({OrderRecord("W1", 4)});
  OrderRow row = document().GetLiveOrderMap().at("W1");
  auto* empty = new tagSIMPLE_ORDER_DETAIL_LIST_RSP;
  CAccountDocument::Closure closure;
  // An answer without items is no error: nothing is thrown and the closure stays empty, so a
  // caller has to test it before running it.
  document().API_simple_order_detail_list_RSP(Replied<CAPI_simple_order_detail_list>(empty), row, &closure);
  EXPECT_FALSE(closure) << "no item, nothing bound";

  auto* reply = new tagSIMPLE_ORDER_DETAIL_LIST_RSP;
  reply->TotalItem = 1;
  reply->Items = new tagSIMPLE_ORDER_DETAIL_LIST_RSP::_ItemDataStream[1];
  std::strcpy(reply->Items[0].OrderNo, "W1");
  const int notices = host_.working->notices;
  document().API_simple_order_detail_list_RSP(Replied<CAPI_simple_order_detail_list>(reply), row, &closure);
  ASSERT_TRUE(closure);
  closure();
  EXPECT_EQ(notices + 1, host_.working->notices);
  // ThrownError returns the number of the error the call throws, or 0 when it throws none. A
  // failed detail reply is passed on to the caller this way.
  EXPECT_EQ(8103, ThrownError([&] {
              document().API_simple_order_detail_list_RSP(Failed<CAPI_simple_order_detail_list>(8103), row, &closure);
            }));
}

TEST_F(OrderPushTest, AnErrorReplyToAListIsThrownAndTheListTakenOverAsEmptySoTheBookGoesLive) {
  AnswerTrigger({});
  AnswerFilled({});
  Deliver(Push("N1", 0, 4));
  EXPECT_TRUE(document().GetLiveOrderMap().empty()) << "kept back while the working list is out";
  // Declared outside the lambda because the handler binds it and then throws. The caller gets both
  // the error and the work still to be done.
  CAccountDocument::Closure closure;
  EXPECT_EQ(8003, ThrownError([&] {
              document().API_client_orders_listunfill_RSP(Failed<CAPI_client_orders_listunfill_field>(8003), &closure);
            }));
  ASSERT_TRUE(closure);
  // Running the closure counts the failed list as an empty one. If it were dropped after the
  // error, the document would go on waiting for the working list and keep back every later push.
  closure();
  EXPECT_EQ(Strings{"N1"}, KeysOf(document().GetLiveOrderMap())) << "the kept-back push applied";
  EXPECT_EQ(Strings{"N1"}, NumbersOf(document().GetUnFilledList()));
  Deliver(Push("N2", 0, 4));
  EXPECT_EQ((Strings{"N1", "N2"}), KeysOf(document().GetLiveOrderMap())) << "live";
  // A handle of another class is passed over.
  CAccountDocument::Closure again;
  // The filled list's handle is given to the working list's handler. Nothing is thrown although
  // the handle carries error 8003, and nothing is bound.
  document().API_client_orders_listunfill_RSP(Failed<CAPI_client_orders_listfill_field>(8003), &again);
  EXPECT_FALSE(again);
}

TEST_F(OrderPushTest, AnErrorReplyToTheMarketMakerListIsThrownAndChangesNothing) {
  LoadLists({OrderRecord("W1", 4)});
  CAccountDocument::Closure closure;
  EXPECT_EQ(8003, ThrownError([&] {
              document().API_marketmaker_orders_listfill_RSP(Failed<CAPI_client_marketmaker_orders_listField>(8003),
                                                             &closure);
            }));
  // Unlike the failed working list, this one binds no closure. The pushes do not wait for it, so
  // there is nothing to release, and W1 stays where it was.
  EXPECT_FALSE(closure);
  EXPECT_EQ(Strings{"W1"}, KeysOf(document().GetLiveOrderMap()));
}

TEST_F(OrderPushTest, TheOrderHistoryGoesToTheTodayTabOneOrderAPost) {
  auto* reply = new tagCLIENT_ORDER_LISTHISTORY_RSP;
  reply->TotalItem = 2;
  reply->Items = new Record[2]{OrderRecord("H1", 8), OrderRecord("H2", 5)};
  document().API_client_order_listhistory_RSP(Replied<CAPI_client_order_listhistory_field>(reply));
  // Two items become two messages, which the tab receives in the order of the reply. Before the
  // pump its history is still empty.
  DocumentHost::Pump();
  ASSERT_EQ(2u, host_.today->history.size());
  EXPECT_EQ("H1", TextOf(host_.today->history[0]->OrderNo));
  EXPECT_EQ("H2", TextOf(host_.today->history[1]->OrderNo));
}

TEST_F(OrderPushTest, HistoryQueuedForATodayTabDestroyedBeforeItArrivesIsFreedWithIt) {
  // Under the leak checker a record left behind fails the test.
  auto history_of = [](const char* first, const char* second) {
    auto* reply = new tagCLIENT_ORDER_LISTHISTORY_RSP;
    reply->TotalItem = 2;
    reply->Items = new Record[2]{OrderRecord(first, 8), OrderRecord(second, 5)};
    return reply;
  };
  host_.today->take_queued_on_destroy = false;
  document().API_client_order_listhistory_RSP(Replied<CAPI_client_order_listhistory_field>(history_of("H1", "H2")));
  MSG queued;
  ASSERT_TRUE(::PeekMessageW(&queued, host_.today->m_hWnd, WM_ORDER_HISTORY_ITEM, WM_ORDER_HISTORY_ITEM, PM_NOREMOVE));
  ASSERT_TRUE(host_.today->DestroyWindow());
  host_.today = nullptr;
  // The tab's window is gone before these are posted.
  document().API_client_order_listhistory_RSP(Replied<CAPI_client_order_listhistory_field>(history_of("H3", "H4")));
  DocumentHost::Pump();
  // Covers both replies: H1 and H2, queued before the window went, and H3 and H4, which came after
  // it. The null window lets the peek see messages left anywhere on the thread.
  EXPECT_FALSE(::PeekMessageW(&queued, nullptr, WM_ORDER_HISTORY_ITEM, WM_ORDER_HISTORY_ITEM, PM_NOREMOVE));
}

TEST_F(OrderPushTest, WithoutATodayTabTheOrderHistoryIsDroppedErrorsToo) {
  DocumentHost bare;
  // 0 means that nothing was thrown. The missing tab is noticed before the error is looked at, so
  // 8003 is dropped, while other handlers would throw it.
  EXPECT_EQ(0, ThrownError([&] {
              bare.document().API_client_order_listhistory_RSP(Failed<CAPI_client_order_listhistory_field>(8003));
            }));
}

TEST_F(OrderPushTest, CoverCallsGoToTheCoverCallTabWhenThereIsOne) {
  // Builds a new reply for each call, since the handle takes the reply over and it cannot be
  // handed out twice.
  auto reply_of = [] {
    auto* reply = new tagACCOUNT_COVERED_CALL_LIST_RSP;
    reply->TotalItem = 2;
    reply->Items = new tagACCOUNT_COVERED_CALL_LIST_RSP::_ItemDataStream[2];
    std::strcpy(reply->Items[1].OrderNo, "C2");
    return reply;
  };
  CAccountDocument::Closure closure;
  document().API_client_orders_covercall_RSP(Replied<CAPI_account_covered_call_list_field>(reply_of()), &closure);
  ASSERT_TRUE(closure);
  closure();  // no tab: nothing handed on

  CoverCallView* cover_calls = host_.Add(new CoverCallView);
  // Emptied so that the check below proves the second call bound a closure. One left from the
  // first call would pass it as well.
  closure = {};
  document().API_client_orders_covercall_RSP(Replied<CAPI_account_covered_call_list_field>(reply_of()), &closure);
  ASSERT_TRUE(closure);
  closure();
  ASSERT_EQ(1u, cover_calls->lists.size());
  ASSERT_EQ(2u, cover_calls->lists[0]->size());
  // The first item has no number set. Finding C2 at index 1 shows that the whole list was handed
  // over in its order.
  EXPECT_EQ("C2", TextOf((*cover_calls->lists[0])[1].OrderNo));
}

TEST_F(OrderPushTest, ACreatedTriggerOrderJoinsTheLiveBookAndTheTodayTabSharesItsRow) {
  Record record = Trigger(OrderRecord("T9", 1));
  // A null record is refused with 0 and adds nothing, as the single key below confirms.
  EXPECT_EQ(0, document().AddCreateTrigger(nullptr));
  EXPECT_EQ(1, document().AddCreateTrigger(&record));
  ASSERT_EQ(Strings{"T9"}, KeysOf(document().GetLiveOrderMap()));
  const OrderRow row = document().GetLiveOrderMap().at("T9");
  // The record came in with status 1 and the row has 20, so the document sets the status of a new
  // trigger order itself.
  EXPECT_EQ(20, row->GetRecord().Status);
  ASSERT_EQ(1u, host_.today->created.size());
  EXPECT_EQ(2, host_.today->created[0].state);
  // Compares the rows themselves and not their contents. With a copy, later pushes would change
  // the live book while the tab kept showing the old values.
  EXPECT_EQ(row, host_.today->created[0].row) << "one row, two owners";
}

TEST_F(OrderPushTest, ACreatedMarketMakingOrderIsFiledByItsOwnState) {
  Record record = MarketMaking(OrderRecord("M9", 1));
  // All of the bid quantity is still open, so nothing has been filled on that side.
  record.BidLeavesQty = record.BidQty;
  EXPECT_EQ(1, document().AddCreateMarketMaker(&record));
  ASSERT_EQ(1u, host_.today->created.size());
  const int state = host_.today->created[0].state;
  // The expectation follows the state the order was given: with 0 or 5 it must be in the live map,
  // with another state it must not. Map and tab therefore have to agree, whichever state it is.
  EXPECT_EQ(state == 0 || state == 5 ? Strings{"M9"} : Strings{}, KeysOf(document().GetLiveOrderMap()));
}

}  // namespace
}  // namespace account_testing
