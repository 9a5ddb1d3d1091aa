// The document's filter code, the users it follows, the owner and market filters and the
// sorting of its maps into the four lists.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "order_query_test_support.h"
#include "torviapi/api_handles.h"
#include "torviapi/packed_fields.h"
#include "torviapi/replies/system_user_replies.h"

namespace order_query_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Strings = std::vector<std::string>;

// The table holds the sixteen combinations of four flags, so a change to any code shows here. The
// codes do not follow from the flags as bits: me alone is 1, me with other AE is 0, the four
// together are 14, and none at all is -1, which stands for no request.
TEST(OrderQueryCodeTest, EveryCombinationOfTheOwnerBoxesHasItsCode) {
  struct Case {
    int me, other_ae, my_clients, other_clients, code;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 1},  {0, 1, 0, 0, 2},  {0, 0, 1, 0, 3},  {0, 0, 0, 1, 4},  {1, 1, 0, 0, 0},  {1, 0, 1, 0, 5},
      {1, 0, 0, 1, 6},  {0, 1, 1, 0, 7},  {0, 1, 0, 1, 8},  {0, 0, 1, 1, 9},  {1, 0, 1, 1, 10}, {1, 1, 1, 0, 11},
      {1, 1, 0, 1, 12}, {0, 1, 1, 1, 13}, {1, 1, 1, 1, 14}, {0, 0, 0, 0, -1},
  };
  for (const Case& c : cases) {
    // The static function takes the flags in the order me, other AE, my clients, other clients;
    // swapping two of them would still compile but give another code.
    EXPECT_EQ(c.code, COrderQueryDocument::RequestByFlag(c.me, c.other_ae, c.my_clients, c.other_clients))
        << c.me << c.other_ae << c.my_clients << c.other_clients;
  }
}

using DocumentFilterTest = OrderQueryTest;

TEST_F(DocumentFilterTest, NoOwnerBoxAsksForNothingAndShowsTheListsEmpty) {
  // Cleared before Start, because Start makes the first load with the boxes as they are then.
  main_->boxes.by_me = 0;
  Start();
  EXPECT_EQ(0, Sent({"AE_"}));
  EXPECT_EQ(0, Sent({"LEADER_ASSOCIATED_USERID_LIST"}));
  EXPECT_THAT(Registrations("Reg"), IsEmpty());
  // With no request made there is no reply that could enable the boxes later, so the load itself
  // has to do it.
  EXPECT_THAT(main_->enabled, ElementsAre(1)) << "the boxes come back at once";
}

// The me box is already set in the fixture, so adding other AE gives the pair whose code is 0. The
// three list requests must carry the same user and the same code, and each must go out once.
TEST_F(DocumentFilterTest, TheFirstLoadRegistersAndAsksForTheThreeListsWithTheCode) {
  main_->boxes.by_other_ae = 1;
  Start();
  EXPECT_EQ(Strings{"RegAeStatusPush AE01"}, Registrations("RegAeStatusPush"));
  EXPECT_EQ(1u, Registrations("RegOrderShowHidePush").size());
  EXPECT_EQ(1, Sent({"<LEADER_ASSOCIATED_USERID_LIST", "UserID=\"AE01\""}));
  for (const char* list : {"<AE_TRIGGER_ORDERS_LIST", "<AE_ORDERS_LISTFILL", "<AE_ORDERS_LISTUNFILL"}) {
    EXPECT_EQ(1, Sent({list, "HandlingAE=\"AE01\"", "RequestByFlag=\"0\""})) << list << ": me and other AE give 0";
  }
}

// The me box follows the user's own name whatever its case, so ae01 matches AE01. The other AE box
// takes everybody else, again ignoring case, which is why Ae01 is not followed there.
TEST_F(DocumentFilterTest, FollowedUsersByTheBoxesAndTheLeaderFlag) {
  struct Case {
    int me, other_ae;
    const char* user;
    int followed;
  };
  const Case cases[] = {
      {1, 0, "AE01", 1}, {1, 0, "ae01", 1}, {1, 0, "AE02", 0}, {1, 1, "AE02", 1},
      {0, 1, "AE02", 1}, {0, 1, "Ae01", 0}, {0, 0, "AE01", 0},
  };
  for (const Case& c : cases) {
    OrderQueryBoxes boxes;
    boxes.by_me = c.me;
    boxes.by_other_ae = c.other_ae;
    document().SetBoxes(boxes);
    EXPECT_EQ(c.followed, document().NeedHandleThisUser(c.user)) << c.me << c.other_ae << c.user;
  }
  // A leader of one user follows everybody.
  auto* reply = new tagLEADER_ASSOCIATED_USERID_LIST_RSP;
  // The leader reply names one user, and that user is the AE itself. After it IsLeader is false,
  // yet the user filter and the owner filter let everyone through.
  reply->TotalItem = 1;
  reply->Items = new tagLEADER_ASSOCIATED_USERID_LIST_RSP::_ItemDataStream[1];
  std::strcpy(reply->Items[0].UserID, "AE01");
  COrderQueryDocument::Closure closure;
  document().API_leader_associated_userid_list_RSP(Replied<CAPI_leader_associated_userid_list>(reply), &closure);
  EXPECT_FALSE(document().IsLeader());
  EXPECT_EQ(1, document().NeedHandleThisUser("ANYONE"));
  // The four box arguments are 0 and neither name is known, a call that would fail without the
  // leader reply; the owner filter must therefore be bypassed before the boxes are looked at.
  EXPECT_EQ(1, document().NeedAddOrder("X", "Y", 0, 0, 0, 0, 1)) << "every order passes the owner filter";
  Settle();
  EXPECT_THAT(main_->leader_posts, ElementsAre(0));
  ASSERT_TRUE(closure);
  // The order push registration is checked after the closure has run, so it is the finished
  // handling of the reply that is tested.
  closure();
  EXPECT_EQ(Strings{"RegAEOrderPush AE01"}, Registrations("RegAEOrderPush"));
}

// The last argument of NeedAddOrder, the channel, decides whether an order counts as placed by an
// AE or by a client. Channels 0 and 3 pass for the AE boxes and 1 does not; 1 and 6 pass for the
// client boxes and 3 does not. HandlingAE then separates my clients from other clients.
TEST_F(DocumentFilterTest, OwnerFilterByChannelAndUser) {
  struct Case {
    int me, other_ae, my_clients, other_clients;
    const char* handling_ae;
    const char* request_by;
    int from;
    int passes;
  };
  const Case cases[] = {
      {1, 0, 0, 0, "AE01", "AE01", 0, 1}, {1, 0, 0, 0, "AE01", "AE01", 3, 1}, {1, 0, 0, 0, "AE01", "AE01", 1, 0},
      {1, 0, 0, 0, "AE01", "ae01", 0, 0}, {0, 1, 0, 0, "AE01", "AE02", 3, 1}, {0, 1, 0, 0, "AE01", "AE01", 0, 0},
      {0, 0, 1, 0, "AE01", "C1", 1, 1},   {0, 0, 1, 0, "AE01", "C1", 3, 0},   {0, 0, 1, 0, "AE02", "C1", 1, 0},
      {0, 0, 0, 1, "AE02", "C1", 6, 1},   {0, 0, 0, 1, "AE01", "C1", 6, 0},   {0, 0, 0, 0, "AE01", "AE01", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.passes, document().NeedAddOrder(c.handling_ae, c.request_by, c.me, c.other_ae, c.my_clients,
                                                c.other_clients, c.from))
        << c.me << c.other_ae << c.my_clients << c.other_clients << " " << c.handling_ae << " " << c.request_by
        << " from " << c.from;
  }
}

// Every kind of order is tried twice, once with its own box alone and once with the other two
// boxes alone. The second trial catches a filter that passes an order because some box is set.
TEST_F(DocumentFilterTest, MarketBoxesGovernTheirOwnMarketsAlone) {
  const OrderRow future = boost::make_shared<COrderItem>(OrderRecord("F1", 4), true);
  const OrderRow option = boost::make_shared<COrderItem>(OrderRecord("O1", 4, kUser, 0, kUser, kStockOption), true);
  const OrderRow global =
      boost::make_shared<COrderItem>(OrderRecord("G1", 4, kUser, 0, kUser, kGlobalFuture, "NHK"), true);
  struct Case {
    OrderRow item;
    int futures, options, global, shown;
  };
  const Case cases[] = {{future, 1, 0, 0, 1}, {future, 0, 1, 1, 0}, {option, 0, 1, 0, 1},
                        {option, 1, 0, 1, 0}, {global, 0, 0, 1, 1}, {global, 1, 1, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.shown, COrderQueryDocument::IsNeedShow(c.item, c.futures, c.options, c.global))
        << TextOf(c.item->GetRecord().OrderNo) << c.futures << c.options << c.global;
  }
}

// The three replies put the orders into the maps, and the grouping then chooses lists by kind and
// fill. P1 has 4 of 10 filled and 6 left, so it belongs to the working list and the filled list at
// once. M2 likewise is in the market-making and the filled list, while M1, without a fill, is not
// in the latter.
TEST_F(DocumentFilterTest, ClassOrderPlacesEachKindAndListsAnOrderOnceInTheFilledList) {
  Start();
  Record part = OrderRecord("P1", 4);
  part.FillQty = 4;
  part.LeavesQty = 6;
  Record mm_part = MarketMaking(OrderRecord("M2", 4), 2);
  Record trigger_part = Trigger(OrderRecord("T2", 24));
  trigger_part.FillQty = 2;
  trigger_part.LeavesQty = 8;
  LoadLists(
      {OrderRecord("W1", 4), part, MarketMaking(OrderRecord("M1", 1), 0), mm_part, OrderRecord("C1", 3, kUser, 3)},
      {Filled(OrderRecord("P1", 8), 4, 100), Filled(OrderRecord("D1", 8), 10, 101)},
      {Trigger(OrderRecord("T1", 20)), trigger_part});
  EXPECT_THAT(NumbersOf(document().GetUnFilledGridMode()), ElementsAre("C1", "P1", "W1"));
  EXPECT_THAT(NumbersOf(document().GetTriggerGridMode()), ElementsAre("T1")) << "a part-filled trigger is in no list";
  EXPECT_THAT(NumbersOf(document().GetMMOrderGridMode()), ElementsAre("M1", "M2"));
  EXPECT_THAT(NumbersOf(document().GetFilledGridMode()), ElementsAre("M2", "P1", "D1"))
      << "P1 of the today map only, before the filled map's";
  EXPECT_TRUE(main_->trigger_shown);
  EXPECT_TRUE(main_->market_maker_shown);
}

// One order for each of the working, filled and trigger lists is loaded first, so the zero counts
// show that rows were removed and not that none ever came.
TEST_F(DocumentFilterTest, ClearedMarketBoxesEmptyEveryListAndHideTheSidePanes) {
  Start();
  LoadLists({OrderRecord("W1", 4)}, {Filled(OrderRecord("D1", 8), 10, 101)}, {Trigger(OrderRecord("T1", 20))});
  main_->boxes.hk_futures = main_->boxes.stock_options = main_->boxes.global_futures = 0;
  document().ClassOrderUseTask(1, 0, 0, 0, 0, 0, 0);
  // The lists are read after Settle, so that the regrouping has reached them before they are
  // counted.
  Settle();
  for (auto* mode : {document().GetUnFilledGridMode(), document().GetFilledGridMode(), document().GetTriggerGridMode(),
                     document().GetMMOrderGridMode()}) {
    EXPECT_EQ(0, mode->GetItemCount());
  }
  EXPECT_FALSE(main_->trigger_shown);
  EXPECT_FALSE(main_->market_maker_shown);
}

}  // namespace
}  // namespace order_query_testing
