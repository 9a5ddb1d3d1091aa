// The AE order pushes: how each moves its order between the maps and the lists, the orders
// first seen in a push with their look-ups, the notices, and the show/hide push.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "config_store/config_data.h"
#include "order_query_test_support.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/packed_fields.h"

namespace order_query_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The first load is started for every test, but pushes are held until its three replies are in. A
// test therefore calls LoadLists before it delivers a push, with no arguments when it needs an
// empty book.
class DocumentPushTest : public OrderQueryTest {
 protected:
  void SetUp() override { Start(); }
  std::vector<std::string> Working() { return NumbersOf(document().GetUnFilledGridMode()); }
  // Inside the fixture and its tests this name hides the free Filled helper that builds a filled
  // record, so fills are made here with FillPush.
  std::vector<std::string> Filled() { return NumbersOf(document().GetFilledGridMode()); }
  std::vector<std::string> Triggers() { return NumbersOf(document().GetTriggerGridMode()); }
};

// The pushes carry the filled total and then the size of the latest fill: 3 and 3, 6 and 3, 10 and
// 4. The working row stays until status 8; then the order leaves the today map for the filled map,
// and its row in the filled list must not be doubled.
TEST_F(DocumentPushTest, PartFillsAddTheFilledRowOnceAndTheLastFillMovesTheOrder) {
  LoadLists({OrderRecord("W1", 4)});
  Deliver(FillPush("W1", 4, 3, 3, 100));
  EXPECT_THAT(Working(), ElementsAre("W1"));
  EXPECT_THAT(Filled(), ElementsAre("W1"));
  Deliver(FillPush("W1", 4, 6, 3, 101));
  EXPECT_THAT(Filled(), ElementsAre("W1")) << "updated in place";
  ASSERT_EQ(2u, main_->filled.size());
  // The notice gives the quantity of this fill, 3, not the 6 filled so far.
  EXPECT_EQ(CString(u"3"), main_->filled[1]->quantity);
  EXPECT_EQ(CString(u"W1"), main_->filled[1]->order_no);
  EXPECT_EQ(0, main_->filled[1]->ticks_per_point) << "the unset field is zero";
  Deliver(FillPush("W1", 8, 10, 4, 102));
  EXPECT_THAT(Working(), IsEmpty());
  EXPECT_THAT(Filled(), ElementsAre("W1"));
  EXPECT_THAT(KeysOf(document().GetTodayMap()), IsEmpty());
  EXPECT_THAT(KeysOf(document().GetFilledMap()), ElementsAre("W1"));
  EXPECT_EQ(3u, main_->filled.size());
}

// X1 is both handled and requested by AE09, while the boxes follow the user's own orders. The book
// is still kept up to date, so the order would be right if the boxes changed later; only the list
// and the notice are held back.
TEST_F(DocumentPushTest, AFillOutsideTheOwnerFilterUpdatesTheItemWithoutANotice) {
  LoadLists({OrderRecord("X1", 4, "AE09", 0, "AE09")});
  Deliver(FillPush("X1", 4, 3, 3, 100));
  EXPECT_EQ(3, document().GetTodayMap().at("X1")->GetRecord().FillQty);
  EXPECT_THAT(main_->filled, IsEmpty());
  EXPECT_THAT(Filled(), IsEmpty());
}

// The status goes from 20 to 4 with nothing filled. That alone is enough to move the row out of
// the trigger list and to raise the trigger notice.
TEST_F(DocumentPushTest, ATriggerOrderQueuedWithoutAFillMovesToTheWorkingListWithItsNotice) {
  LoadLists({}, {}, {Trigger(OrderRecord("T1", 20))});
  EXPECT_THAT(Triggers(), ElementsAre("T1"));
  Deliver(Push("T1", 0, 4));
  EXPECT_THAT(Triggers(), IsEmpty());
  EXPECT_THAT(Working(), ElementsAre("T1"));
  ASSERT_EQ(1u, main_->triggers.size());
  EXPECT_EQ(CString(u"T1"), main_->triggers[0]->order_no);
}

// T1 is filled for 10 of 10 with status 8 and ends in the filled map. T2 has 3 of 10 with status
// 4, so it stays in the today map and is listed as working.
TEST_F(DocumentPushTest, ATriggerOrderTradedWholeMovesToTheFilledListAndOneTradedInPartToTheWorkingList) {
  LoadLists({}, {}, {Trigger(OrderRecord("T1", 20)), Trigger(OrderRecord("T2", 20))});
  Deliver(FillPush("T1", 8, 10, 10, 100));
  Deliver(FillPush("T2", 4, 3, 3, 100));
  EXPECT_THAT(Triggers(), IsEmpty());
  EXPECT_THAT(Filled(), ElementsAre("T1"));
  EXPECT_THAT(Working(), ElementsAre("T2")) << "only a traded order of status 8 has nothing left to work";
  EXPECT_THAT(KeysOf(document().GetFilledMap()), ElementsAre("T1"));
  EXPECT_THAT(KeysOf(document().GetTodayMap()), ElementsAre("T2"));
}

// Calls the row operations directly, without a push, to separate their return values from what
// they do to the lists. A return of 1 means that the order passed the filters, not that a row was
// added or moved.
TEST_F(DocumentPushTest, RowOperationsUpdateInPlaceAndLeaveFilteredOrdersWhereTheyAre) {
  LoadLists({OrderRecord("W1", 4)}, {}, {Trigger(OrderRecord("T1", 24))});
  const OrderRow w1 = document().GetTodayMap().at("W1");
  EXPECT_EQ(1, document().AppendUnFilled2Vec(w1));
  Settle();
  EXPECT_THAT(Working(), ElementsAre("W1")) << "no second row";
  document().UpdateFilledVecByAEOrderPush(w1);
  Settle();
  EXPECT_THAT(Filled(), IsEmpty()) << "an update adds no row";
  OrderRow t1 = document().GetTodayMap().at("T1");
  // The pointer shares the book's item, so this write sets up the book itself. Status 24 with a
  // quantity left marks a trigger order that is still working and must keep its row.
  t1->GetRecord().LeavesQty = 5;
  EXPECT_EQ(1, document().MoveTriggerOrder2UnFilled2Vec(t1));
  Settle();
  EXPECT_THAT(Triggers(), ElementsAre("T1")) << "working with quantity left stays";
  EXPECT_EQ(1u, main_->triggers.size()) << "its notice still goes";
  t1->GetRecord().Status = 5;
  // From here the owner filter refuses the order, so the operation returns 0 and must leave the
  // row where it is instead of dropping it.
  main_->boxes.by_me = 0;
  document().SetBoxes(main_->boxes);
  EXPECT_EQ(0, document().MoveTriggerOrder2UnFilled2Vec(t1));
  Settle();
  EXPECT_THAT(Triggers(), ElementsAre("T1")) << "filtered out: left in its source list";
  EXPECT_EQ(1u, main_->triggers.size()) << "a cancelled order raises no notice";
}

// When symbol and account are already known, the push alone is enough to list the order, and a
// look-up would only delay it. The second push must find the item made by the first, or N1 would
// be listed twice.
TEST_F(DocumentPushTest, ANewOrderWithKnownDetailsIsListedByItsOwnPushWithoutRequests) {
  LoadLists();
  Deliver(Push("N1", 0, 1));
  EXPECT_THAT(Working(), ElementsAre("N1"));
  EXPECT_EQ(0, Sent({"<SIMPLE_ORDER_DETAIL_LIST"})) << "a new order without a fill";
  EXPECT_EQ(0, Sent({"<EXCHANGE_SYMBOLDETAILS_LIST"}));
  EXPECT_EQ(0, Sent({"<ACCOUNT_DETAILS_LIST"}));
  Deliver(Push("N1", 0, 2));
  EXPECT_THAT(Working(), ElementsAre("N1")) << "the second push updates the same item";
  EXPECT_EQ(2, document().GetTodayMap().at("N1")->GetRecord().Status);
}

// Follows a chain of look-ups: the push asks for the symbol, the symbol's reply asks for the
// account, and the account's reply lists the order. The item is in the today map from the start,
// though it is in no list until the chain ends.
TEST_F(DocumentPushTest, AnUnknownSymbolIsAskedForOnItsOwnExchangeAndAnUnknownAccountOnce) {
  LoadLists();
  // Neither the symbol GLZ9 nor the account B7 set below is known to the book, so both look-ups
  // are needed.
  tagAE_ORDER_PUSH_RSP push = Push("G9", 0, 4, "GLZ9", "NHK");
  std::strcpy(push.AccountID, "B7");
  Deliver(push);
  EXPECT_THAT(Working(), IsEmpty()) << "waits for its details";
  EXPECT_EQ(1, Sent({"<EXCHANGE_SYMBOLDETAILS_LIST", "Symbol=\"GLZ9\"", "Exchange=\"NHK\""}));
  EXPECT_EQ(1, Sent({"<SIMPLE_ORDER_DETAIL_LIST", "OrderNo=\"G9\""}));
  const OrderRow item = document().GetTodayMap().at("G9");
  COrderQueryDocument::Closure closure;
  auto* detail = new tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;
  std::strcpy(detail->Symbol, "GLZ9");
  std::strcpy(detail->Exchange, "NHK");
  detail->TotalItem = 1;
  // The step that lists the order is passed along as a bound function. It is not yet given back in
  // the closure here, since the row would then appear before its account is known.
  document().exchange_symboldetails_list_ForPush(
      Replied<CAPI_exchange_symboldetails_list_field>(detail), item,
      boost::bind(&COrderQueryDocument::AddNewOrderToListCtrl, &document(), item), &closure);
  EXPECT_FALSE(closure) << "the account request holds the closure";
  EXPECT_EQ(1, Sent({"<ACCOUNT_DETAILS_LIST", "AccountID=\"B7\""}));
  // The account reply without an item still lists the order.
  auto* accounts = new tagASSOCIATED_ACCOUNT_LIST_RSP;
  document().API_account_details_list_RSP_ForPush(
      Replied<CAPI_account_details_list>(accounts), item,
      boost::bind(&COrderQueryDocument::AddNewOrderToListCtrl, &document(), item), &closure);
  // Even without an account row the closure must come back, or the order would stay unlisted for
  // good.
  ASSERT_TRUE(closure);
  closure();
  Settle();
  EXPECT_THAT(Working(), ElementsAre("G9"));
}

// The listed row of the order, or none.
OrderRow ListedRow(COrderQueryDocument::OrderGridMode* mode, const char* order_no) {
  // Rows are found by order number because their position depends on the sorting. The result is
  // the pointer the list holds, so it can be compared with the book's item.
  for (int row = 0; row < mode->GetItemCount(); ++row) {
    if (TextOf(mode->GetItemAt(row)->GetRecord().OrderNo) == order_no) return mode->GetItemAt(row);
  }
  return OrderRow();
}

// The GRID and UI threads read a listed row without a lock: a push, a details answer and a
// show/hide push change a copy, which takes the row's place in the book and in the list.
TEST_F(DocumentPushTest, PushesAndAnswersChangeCopiesAndLeaveTheListedRowsAsTheyWere) {
  LoadLists({OrderRecord("W1", 4), OrderRecord("C1", 5)});
  COrderQueryDocument::OrderGridMode* working = document().GetUnFilledGridMode();
  // Keeps the first item alive after the list and the book have dropped it, so that its unchanged
  // status can still be read.
  const OrderRow queued = ListedRow(working, "W1");
  ASSERT_TRUE(queued);
  ASSERT_EQ(queued, document().GetTodayMap().at("W1"));

  Deliver(Push("W1", 0, 2));
  EXPECT_EQ(4, queued->GetRecord().Status) << "the listed row is not written";
  const OrderRow pushed = ListedRow(working, "W1");
  ASSERT_TRUE(pushed);
  EXPECT_EQ(2, pushed->GetRecord().Status) << "the list shows the push";
  EXPECT_NE(queued, pushed);
  EXPECT_EQ(pushed, document().GetTodayMap().at("W1")) << "the book holds the listed copy";

  auto* reply = new tagSIMPLE_ORDER_DETAIL_LIST_RSP;
  reply->TotalItem = 1;
  reply->Items = new tagSIMPLE_ORDER_DETAIL_LIST_RSP::_ItemDataStream[1];
  // Refers into the item held by pushed, which stays alive to the end of the test.
  const COrderItem::Record& record = pushed->GetRecord();
  // The reply repeats the identifying fields of the order, so that the comment is what the answer
  // adds to it.
  for (auto [to, from] :
       {std::pair{reply->Items[0].AccountID, record.AccountID}, std::pair{reply->Items[0].Exchange, record.Exchange},
        std::pair{reply->Items[0].Symbol, record.Symbol}, std::pair{reply->Items[0].HandlingAE, record.HandlingAE},
        std::pair{reply->Items[0].RequestBy, record.RequestBy}}) {
    std::strcpy(to, from);
  }
  std::strcpy(reply->Items[0].Comment, "late detail");
  COrderQueryDocument::Closure closure;
  // The item passed is the old one, as if the details had been asked for before the push. Writing
  // the answer to a copy of it would bring status 4 back; the result must combine the new comment
  // with status 2.
  document().API_simple_order_detail_list_RSP(Replied<CAPI_simple_order_detail_list>(reply), queued, &closure);
  ASSERT_TRUE(closure);
  closure();
  Settle();
  EXPECT_EQ("", TextOf(pushed->GetRecord().Comment)) << "the answer is not written into the listed row";
  EXPECT_EQ("", TextOf(queued->GetRecord().Comment));
  const OrderRow detailed = ListedRow(working, "W1");
  ASSERT_TRUE(detailed);
  EXPECT_EQ("late detail", TextOf(detailed->GetRecord().Comment));
  EXPECT_EQ(2, detailed->GetRecord().Status)
      << "the answer goes to the book's latest item, not the one it was asked for";
  EXPECT_EQ(detailed, document().GetTodayMap().at("W1"));

  const OrderRow cancelled = ListedRow(working, "C1");
  ASSERT_TRUE(cancelled);
  auto show_hide = boost::make_shared<_order_showhide_push_t>();
  std::strcpy(show_hide->OrderNo, "C1");
  // The flag 0 hides the order. C1 has status 5, so the push is allowed to change it.
  std::strcpy(show_hide->StatusFlag, "0");
  document().Rtn_order_showhide_push(show_hide, &closure);
  ASSERT_TRUE(closure);
  closure();
  Settle();
  EXPECT_EQ(1, cancelled->GetShowFlag()) << "the listed row is not written";
  ASSERT_TRUE(ListedRow(working, "C1"));
  EXPECT_EQ(0, ListedRow(working, "C1")->GetShowFlag());
  EXPECT_EQ(0, document().GetTodayMap().at("C1")->GetShowFlag());
}

// Three numbers are tried: W1 is still queued and keeps flag 1, C1 is cancelled and goes to 0, and
// ZZ is in no map.
TEST_F(DocumentPushTest, ShowHidePushesChangeOnlyFinishedOrders) {
  Record cancelled = OrderRecord("C1", 5);
  LoadLists({OrderRecord("W1", 4), cancelled});
  const auto show_hide = [this](const char* order_no, const char* flag) {
    auto push = boost::make_shared<_order_showhide_push_t>();
    std::strcpy(push->OrderNo, order_no);
    std::strcpy(push->StatusFlag, flag);
    COrderQueryDocument::Closure closure;
    document().Rtn_order_showhide_push(push, &closure);
    // A closure is expected from every one of these pushes, also when the order is unknown or may
    // not change. ASSERT_TRUE leaves the lambda here, not the whole test.
    ASSERT_TRUE(closure);
    closure();
    Settle();
  };
  show_hide("W1", "0");
  show_hide("C1", "0");
  show_hide("ZZ", "0");
  EXPECT_EQ(1, document().GetTodayMap().at("W1")->GetShowFlag()) << "a queued order keeps its state";
  EXPECT_EQ(0, document().GetTodayMap().at("C1")->GetShowFlag());
  // C1 keeps its row although its flag is now 0: the push changes the flag and does not filter the
  // list again.
  EXPECT_THAT(Working(), ElementsAre("C1", "W1")) << "an unknown number matches no row and adds none";
}

}  // namespace
}  // namespace order_query_testing
