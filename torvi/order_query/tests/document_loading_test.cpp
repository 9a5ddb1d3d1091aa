// Loading the book from the three AE list replies, the pushes kept meanwhile, and the new
// loads of a changed filter or a reconnection.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "order_query_test_support.h"
#include "torviapi/api_handles.h"
#include "torviapi/packed_fields.h"

namespace order_query_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using DocumentLoadingTest = OrderQueryTest;

// The filled reply carries one record per fill, while the map holds one item per order number.
// Quantities add up, 2 + 3 + 5 = 10, and the price becomes the average weighted by quantity.
TEST_F(DocumentLoadingTest, FillRecordsOfOneOrderMergeIntoOneItem) {
  Start();
  LoadLists({}, {Filled(OrderRecord("F1", 8), 2, 100), Filled(OrderRecord("F1", 8), 3, 110),
                 Filled(OrderRecord("F1", 8), 5, 102)});
  ASSERT_THAT(KeysOf(document().GetFilledMap()), ElementsAre("F1"));
  const COrderItem& item = *document().GetFilledMap().at("F1");
  EXPECT_EQ(10, item.GetRecord().FillQty);
  EXPECT_NEAR(104.0, item.GetRecord().FillPrice, 1e-9) << "(2*100 + 3*110 + 5*102) / 10";
  EXPECT_THAT(NumbersOf(document().GetFilledGridMode()), ElementsAre("F1"));
}

// The two records differ in price, 100 from the trigger reply and 222 from the working reply, so
// the price left in the map tells which was kept. The order of the answers matters: the trigger
// reply must come first.
TEST_F(DocumentLoadingTest, AnOrderInTwoRepliesKeepsTheItemOfTheFirst) {
  Start();
  Record second = OrderRecord("W1", 4);
  second.Price = 222;
  AnswerTrigger({OrderRecord("W1", 4)});
  AnswerFilled({});
  AnswerWorking({second});
  Settle();
  EXPECT_EQ(100, document().GetTodayMap().at("W1")->GetRecord().Price);
  EXPECT_THAT(NumbersOf(document().GetUnFilledGridMode()), ElementsAre("W1"))
      << "the lists are rebuilt although the second record made no item";
}

// Two pushes arrive after two of the three replies. N1 is in no reply and must become a new order,
// while W1 arrives with status 4 in the last reply and must then take status 2 from the push that
// came before it.
TEST_F(DocumentLoadingTest, PushesBeforeTheThirdReplyWaitForItAndEmptyRepliesCompleteTheLoad) {
  Start();
  // A reply without rows still counts as one of the three; if it did not, the load would wait for
  // ever and the kept pushes would never be applied.
  AnswerTrigger({});
  AnswerFilled({});
  Deliver(Push("N1", 0, 1));
  Deliver(Push("W1", 0, 2));
  EXPECT_FALSE(document().IsListsLoaded());
  EXPECT_THAT(KeysOf(document().GetTodayMap()), IsEmpty()) << "kept, not applied";
  AnswerWorking({OrderRecord("W1", 4)});
  Settle();
  EXPECT_TRUE(document().IsListsLoaded());
  EXPECT_EQ(2, document().GetTodayMap().at("W1")->GetRecord().Status) << "the known order is updated in place";
  EXPECT_THAT(NumbersOf(document().GetUnFilledGridMode()), ElementsAre("N1", "W1"));
}

// The error 8001 is thrown on to the caller, and the failed filled list still counts as answered.
// The working reply is then the last one and releases the kept push N1.
TEST_F(DocumentLoadingTest, HeldListsAndAnErrorReplyStillEndTheLoad) {
  Start();
  AnswerTrigger({});
  EXPECT_EQ(8001, ThrownError([this] {
              COrderQueryDocument::Closure closure;
              document().API_ae_orders_listfill_RSP(Failed<CAPI_ae_orders_listfillField>(8001), &closure);
            }));
  EXPECT_FALSE(document().IsListsLoaded()) << "the working list is still held";
  Deliver(Push("N1", 0, 1));
  AnswerWorking({OrderRecord("W1", 4)});
  Settle();
  EXPECT_TRUE(document().IsListsLoaded());
  EXPECT_THAT(NumbersOf(document().GetUnFilledGridMode()), ElementsAre("N1", "W1"));
}

// The same two fills are loaded before and after the reconnection. The total must be 2 + 3 = 5; if
// the map were not emptied in between, merging by order number would make it 10.
TEST_F(DocumentLoadingTest, AReconnectionLoadsAgainWithoutDoublingFills) {
  Start();
  const std::vector<Record> fills = {Filled(OrderRecord("F1", 8), 2, 100), Filled(OrderRecord("F1", 8), 3, 110)};
  LoadLists({OrderRecord("W1", 4)}, fills);
  document().OnReconnected();
  Settle();
  EXPECT_THAT(KeysOf(document().GetFilledMap()), IsEmpty()) << "emptied on the API thread before the new replies";
  // The first load registers without unregistering, and the second one unregisters before or
  // beside registering again, which gives two registrations and one removal.
  EXPECT_EQ(2u, Registrations("RegAeStatusPush").size());
  EXPECT_EQ(1u, Registrations("UnRegAeStatusPush").size());
  EXPECT_EQ(2, Sent({"<AE_ORDERS_LISTFILL"}));
  LoadLists({OrderRecord("W1", 4)}, fills);
  EXPECT_EQ(5, document().GetFilledMap().at("F1")->GetRecord().FillQty);
  EXPECT_THAT(NumbersOf(document().GetFilledGridMode()), ElementsAre("F1"));
}

// The three items cover the outcomes of AuthorizeType: 2 registers AE02 for order pushes, 5
// removes AE03, and 4 does neither for AE04. The changed set of users empties the today map and
// asks for the lists again.
TEST_F(DocumentLoadingTest, AStatusPushOfNewAndRemovedUsersRegistersAgainAndAsksForTheListsAgain) {
  main_->boxes.by_other_ae = 1;
  Start();
  LoadLists({OrderRecord("W1", 4)});
  auto push = boost::make_shared<ae_status_push_rsp>();
  push->Action = 1;
  push->Count = 3;
  push->Items = new ae_status_push_rsp::_ItemDataStream[3];
  std::strcpy(push->Items[0].RequestorUserID, "AE02");
  push->Items[0].AuthorizeType = 2;
  std::strcpy(push->Items[1].RequestorUserID, "AE03");
  push->Items[1].AuthorizeType = 5;
  std::strcpy(push->Items[2].RequestorUserID, "AE04");
  push->Items[2].AuthorizeType = 4;
  COrderQueryDocument::Closure closure;
  document().Rtn_ae_status_push(push, &closure);
  EXPECT_THAT(main_->leader_posts, IsEmpty()) << "Action 1 while leading changes nothing";
  ASSERT_TRUE(closure);
  closure();
  Settle();
  EXPECT_THAT(KeysOf(document().GetTodayMap()), IsEmpty());
  EXPECT_EQ(std::vector<std::string>{"RegAEOrderPush AE02"}, Registrations("RegAEOrderPush"));
  EXPECT_EQ(std::vector<std::string>{"UnRegAEOrderPush AE03"}, Registrations("UnRegAEOrderPush"));
  EXPECT_EQ(2, Sent({"<AE_ORDERS_LISTUNFILL", "RequestByFlag=\"0\""}));
  EXPECT_EQ(1, Sent({"<AE_TRIGGER_ORDERS_LIST"})) << "the trigger list is not asked for again";
  push->Action = 0;
  // With a count of 0 the items left in the record are not to be read, so what follows comes from
  // Action 0 alone, which ends the leader state.
  push->Count = 0;
  document().Rtn_ae_status_push(push, &closure);
  Settle();
  EXPECT_THAT(main_->leader_posts, ElementsAre(0));
  EXPECT_FALSE(document().IsLeader());
}

}  // namespace
}  // namespace order_query_testing
