// The order book of the document: which lists show an order of each inner state, the market
// boxes of the today-order tab, the appends and moves between the lists, the button
// counters, the index maps and the clearing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "document_fixture.h"
#include "torviapi/api_handles.h"
#include "torviapi/packed_fields.h"

namespace account_testing {
namespace {

using Strings = std::vector<std::string>;

// An order of each inner state, and the lists that show it.
struct StateCase {
  // The name becomes the end of the test's name, so it must be unique and made of letters, digits
  // or underscores.
  const char* name;
  // The value GetInerOrderState must give for the record.
  int state;
  Record record;
  // The order numbers each list must show. A part-filled order stands in two lists, its own and
  // the filled one.
  Strings trigger, working, filled, market_maker;
};

// Works on a copy and changes the open quantity alone. The status stays as it was, so W0 and P3
// share status 4 and differ in state just by the fill.
Record WithFill(Record record, int filled) {
  record.LeavesQty = record.Qty - filled;
  return record;
}

// One order for each inner state from 0 to 6. The number in each order's name repeats its state,
// so a failing list shows at once which case it came from.
std::vector<StateCase> StateCases() {
  return {
      {"Working", 0, OrderRecord("W0", 4), {}, {"W0"}, {}, {}},
      {"Filled", 1, OrderRecord("F1", 8), {}, {}, {"F1"}, {}},
      {"Trigger", 2, Trigger(OrderRecord("T2", 24)), {"T2"}, {}, {}, {}},
      {"WorkingPartFilled", 3, WithFill(OrderRecord("P3", 4), 4), {}, {"P3"}, {"P3"}, {}},
      {"TriggerPartFilled", 4, Trigger(WithFill(OrderRecord("Q4", 24), 4)), {"Q4"}, {}, {"Q4"}, {}},
      {"MarketMaking", 5, MarketMaking(OrderRecord("M5", 1)), {}, {}, {}, {"M5"}},
      {"MarketMakingPartFilled", 6, MarketMaking(OrderRecord("N6", 4), 2), {}, {}, {"N6"}, {"N6"}},
  };
}

class OrderStateTest : public DocumentTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(OrderStateTest, TheLoadedOrderShowsInTheListsOfItsState) {
  const StateCase& c = GetParam();
  // Stops here if the record does not have the state it stands for, as the list checks below would
  // then speak of another state.
  ASSERT_EQ(c.state, Row(c.record)->GetInerOrderState());
  LoadLists({c.record});
  EXPECT_EQ(c.trigger, NumbersOf(document().GetTriggerList()));
  EXPECT_EQ(c.working, NumbersOf(document().GetUnFilledList()));
  EXPECT_EQ(c.filled, NumbersOf(document().GetFilledList()));
  EXPECT_EQ(c.market_maker, NumbersOf(document().GetMarketMakerList()));
  // The grid modes show what the lists hold.
  EXPECT_EQ(static_cast<int>(c.working.size()), document().GetUnFilledGridMode()->GetItemCount());
}

// Names each case after its record's state instead of its index.
INSTANTIATE_TEST_SUITE_P(States, OrderStateTest, ::testing::ValuesIn(StateCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, AMarketMakingOrderShownIsRegisteredForItsFairValueOnce) {
  LoadLists({MarketMaking(OrderRecord("M1", 1))});
  // Loading has already shown M1 and registered it. Showing it again through the refresh must not
  // add a second registration.
  document().RefreshTodayOrderView(0, 0, 0, 1, 1);
  EXPECT_EQ(Strings{"RegSymbolMMFairValuePush M1"}, Registrations("RegSymbolMMFairValuePush"));
}

// The market boxes: "HKF FUTURES", "HKF STK OPTIONS", "GLOBAL FUTURES".
struct BoxCase {
  // The three boxes as they are set on the today-order tab, and the orders left to see, in
  // alphabetical order.
  bool futures, stock_options, global;
  Strings shown;
};

class MarketBoxTest : public DocumentTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MarketBoxTest, EachBoxShowsTheOrdersOfItsMarket) {
  const BoxCase& c = GetParam();
  // The boxes are set before the load because a row is checked against them when it is put into a
  // list.
  host_.today->futures = c.futures;
  host_.today->stock_options = c.stock_options;
  host_.today->global = c.global;
  LoadLists({OrderRecord("FUT", 4, kFuture), OrderRecord("OPT", 4, kStockOption),
             OrderRecord("GLO", 4, kGlobalFuture, "NHK")});
  Strings shown = NumbersOf(document().GetUnFilledList());
  // The order within the list is not the point here, so the numbers are sorted to match the
  // expected ones, such as FUT, GLO, OPT.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(c.shown, shown);
}

// All boxes on, each box alone, and none, which leaves the list empty.
INSTANTIATE_TEST_SUITE_P(Boxes, MarketBoxTest,
                         ::testing::Values(BoxCase{true, true, true, {"FUT", "GLO", "OPT"}},
                                           BoxCase{true, false, false, {"FUT"}}, BoxCase{false, true, false, {"OPT"}},
                                           BoxCase{false, false, true, {"GLO"}}, BoxCase{false, false, false, {}}));

TEST_F(DocumentTest, WithoutATodayOrderTabNothingIsHidden) {
  // A second host beside the fixture's, without a today-order tab and so without boxes to ask. It
  // needs its own account set before a row is added.
  DocumentHost bare;
  bare.document().SetCurAccountID("A1");
  OrderRow row = Row(OrderRecord("G1", 4, kGlobalFuture, "NHK"));
  // An append answers 1 for a row it took and 0 for one that the boxes hide.
  EXPECT_EQ(1, bare.document().AppendUnFilled2Vec(row));
  EXPECT_EQ(Strings{"G1"}, NumbersOf(bare.document().GetUnFilledList()));
}

TEST_F(DocumentTest, AnAppendOfAHiddenRowChangesNothing) {
  // With the global box off the row is refused by both lists, and neither holds it for a later
  // time when the box is on again.
  host_.today->global = false;
  OrderRow row = Row(OrderRecord("G1", 4, kGlobalFuture, "NHK"));
  EXPECT_EQ(0, document().AppendUnFilled2Vec(row));
  EXPECT_EQ(0, document().AppendFilledOrder2Vec(row));
  EXPECT_TRUE(document().GetUnFilledList().empty());
  EXPECT_TRUE(document().GetFilledList().empty());
}

// The filled list looks for the row before it adds it, but the working list does not: a caller
// that appends a working row twice gets it twice.
TEST_F(DocumentTest, TheFilledListTakesARowOnceAndTheOtherAppendsEachTime) {
  OrderRow row = Row(OrderRecord("F1", 8));
  document().AppendFilledOrder2Vec(row);
  document().AppendFilledOrder2Vec(row);
  EXPECT_EQ(Strings{"F1"}, NumbersOf(document().GetFilledList()));
  OrderRow working = Row(OrderRecord("W1", 4));
  document().AppendUnFilled2Vec(working);
  document().AppendUnFilled2Vec(working);
  EXPECT_EQ((Strings{"W1", "W1"}), NumbersOf(document().GetUnFilledList()));
}

// The filled list's mode shows what the list holds after each append, also when a move put a
// row in without showing it and the next append is of a row the list already had.
TEST_F(DocumentTest, TheFilledListsModeShowsItsRowsAfterEachAppendAndAfterAMoveIn) {
  CAccountDocument::OrderGridMode& mode = *document().GetFilledGridMode();
  // Reads the rows from the grid mode and not from the document's list, since the two can differ
  // for a while.
  const auto shown = [&mode] {
    CAccountDocument::OrderVector rows;
    for (int i = 0; i < mode.GetItemCount(); ++i) rows.push_back(mode.GetItemAt(i));
    return NumbersOf(rows);
  };
  OrderRow filled = Row(OrderRecord("F1", 8));
  document().AppendFilledOrder2Vec(filled);
  document().AppendFilledOrder2Vec(filled);
  EXPECT_EQ(Strings{"F1"}, shown());
  // W1 is part filled, so it fits the working list it starts in and the filled list it is moved
  // to.
  OrderRow working = Row(WithFill(OrderRecord("W1", 4), 4));
  document().AppendUnFilled2Vec(working);
  document().MoveUnFilled2Filled2Vec(working);
  EXPECT_EQ(Strings{"F1"}, shown()) << "a move alone shows nothing";
  // F1 adds no row, but the append still brings the mode up to date, and that is when the moved W1
  // appears. An append that returned early for a known row would leave W1 hidden.
  document().AppendFilledOrder2Vec(filled);
  EXPECT_EQ((Strings{"F1", "W1"}), shown());
  document().AppendFilledOrder2Vec(working);
  document().AppendFilledOrder2Vec(filled);
  EXPECT_EQ((Strings{"F1", "W1"}), shown());
  EXPECT_EQ((Strings{"F1", "W1"}), NumbersOf(document().GetFilledList()));
}

// The tab is laid out again when the trigger list goes from empty to one row and from one row to
// empty. The counter goes 1, 1, 1, 2 over two appends and two moves.
TEST_F(DocumentTest, TheFirstTriggerRowAndTheLastOneLeavingLayTheTabOutAgain) {
  OrderRow first = Row(Trigger(OrderRecord("T1", 24)));
  OrderRow second = Row(Trigger(OrderRecord("T2", 24)));
  document().AppendTriggerOrder2Vec(first);
  EXPECT_EQ(1, host_.today->sub_pane_updates);
  document().AppendTriggerOrder2Vec(second);
  EXPECT_EQ(1, host_.today->sub_pane_updates);
  // The list holds this same row, so the document sees the new status when the move asks for it.
  first->GetRecord().Status = 8;
  EXPECT_TRUE(document().MoveTriggerOrder2Filled2Vec(first));
  EXPECT_EQ(1, host_.today->sub_pane_updates);
  second->GetRecord().Status = 8;
  EXPECT_TRUE(document().MoveTriggerOrder2Filled2Vec(second));
  EXPECT_EQ(2, host_.today->sub_pane_updates);
  EXPECT_TRUE(document().GetTriggerList().empty());
  EXPECT_EQ((Strings{"T1", "T2"}), NumbersOf(document().GetFilledList()));
}

TEST_F(DocumentTest, AMoveStopsWhenTheRowIsNotInItsList) {
  OrderRow row = Row(OrderRecord("W1", 4));
  // The row was not in the working list, so nothing reaches the filled list. The answer is 1 all
  // the same, so it can't be used to tell whether a row moved.
  EXPECT_EQ(1, document().MoveUnFilled2Filled2Vec(row));
  EXPECT_TRUE(document().GetFilledList().empty());
  document().AppendUnFilled2Vec(row);
  // Once the row is found it moves, whatever its status: W1 has the status of a working order and
  // still lands in the trigger list.
  EXPECT_EQ(1, document().MoveUnFilled2Trigger2Vec(row));
  EXPECT_TRUE(document().GetUnFilledList().empty());
  EXPECT_EQ(Strings{"W1"}, NumbersOf(document().GetTriggerList()));
}

TEST_F(DocumentTest, AWorkingTriggerOrderWithQuantityLeftStaysInItsList) {
  OrderRow row = Row(Trigger(OrderRecord("T1", 24)));
  document().AppendTriggerOrder2Vec(row);
  // Status 24 with quantity left keeps the order a trigger order, so it stays, though the answer
  // is 1 just as for the move that succeeds below.
  EXPECT_EQ(1, document().MoveTriggerOrder2UnFilled2Vec(row));
  EXPECT_EQ(Strings{"T1"}, NumbersOf(document().GetTriggerList()));
  // With status 4 the order no longer waits for its trigger, and the same call now moves it.
  row->GetRecord().Status = 4;
  EXPECT_EQ(1, document().MoveTriggerOrder2UnFilled2Vec(row));
  EXPECT_TRUE(document().GetTriggerList().empty());
  EXPECT_EQ(Strings{"T1"}, NumbersOf(document().GetUnFilledList()));
}

TEST_F(DocumentTest, AMarketMakingOrderWithALegLeftStaysAndOneWithoutMovesToWorking) {
  OrderRow row = Row(MarketMaking(OrderRecord("M1", 4)));
  document().AppendMarketMakerOrder2Vec(row);
  // While a bid or an ask quantity is left the order is still making a market and the move leaves
  // it alone.
  EXPECT_EQ(1, document().MoveMarketMakerOrder2UnFilled2Vec(row));
  EXPECT_EQ(Strings{"M1"}, NumbersOf(document().GetMarketMakerList()));
  // Both legs are emptied before the second try.
  row->GetRecord().BidLeavesQty = 0;
  row->GetRecord().AskLeavesQty = 0;
  EXPECT_EQ(1, document().MoveMarketMakerOrder2UnFilled2Vec(row));
  EXPECT_TRUE(document().GetMarketMakerList().empty());
  EXPECT_EQ(Strings{"M1"}, NumbersOf(document().GetUnFilledList()));
}

TEST_F(DocumentTest, TheButtonCountersCountEachStatusInAndTheOldOneOut) {
  // The first argument is the new status, the second the old one. Status 1 counts in counts[0] and
  // counts[2]; with equal arguments on empty counters the result is 1 in each and not 0.
  document().SetBtnState(1, 1);
  EXPECT_EQ(1, document().GetBtnState().counts[0]);
  EXPECT_EQ(1, document().GetBtnState().counts[2]);
  // Status 1 goes out of counts[0] and counts[2], then status 3 comes into counts[0] and
  // counts[1]. So counts[0] stays at 1 while counts[2] falls back to 0.
  document().SetBtnState(3, 1);
  // A reference to the document's own counters, so the checks after the next call read the new
  // values through it.
  const CAccountDocument::BtnState& state = document().GetBtnState();
  EXPECT_EQ(1, state.counts[0]);
  EXPECT_EQ(1, state.counts[1]);
  EXPECT_EQ(0, state.counts[2]);
  // Status 3 leaves counts[0] and counts[1], and status 20 counts in counts[3] alone.
  document().SetBtnState(20, 3);
  EXPECT_EQ(0, state.counts[0]);
  EXPECT_EQ(0, state.counts[1]);
  EXPECT_EQ(1, state.counts[3]);
  EXPECT_EQ(0, state.counts[4]);
  EXPECT_EQ(0, state.counts[5]);
}

TEST_F(DocumentTest, TheMapsAndTheListsEmptyAndTheFairValuesGo) {
  LoadLists({OrderRecord("W1", 4), MarketMaking(OrderRecord("M1", 1))}, {OrderRecord("F1", 8)});
  ASSERT_EQ(1u, Registrations("RegSymbolMMFairValuePush").size());
  // The clearing empties the lists as well as the maps, and ends the registration of M1 that the
  // load made, so no fair value is kept for an order that is gone.
  document().ClearTodaorder();
  EXPECT_TRUE(document().GetLiveOrderMap().empty());
  EXPECT_TRUE(document().GetFilledOrderMap().empty());
  EXPECT_TRUE(document().GetUnFilledList().empty());
  EXPECT_TRUE(document().GetFilledList().empty());
  EXPECT_EQ(Strings{"UnRegSymbolMMFairValuePush M1"}, Registrations("UnRegSymbolMMFairValuePush"));
  EXPECT_TRUE(document().GetMMFairValue("M1").IsEmpty());
}

TEST_F(DocumentTest, AMarketMakingListReplyJoinsTheLiveBook) {
  LoadLists({OrderRecord("W1", 4)});
  auto* reply = new tagCLIENT_ORDER_LISTHISTORY_RSP;
  // TotalItem has to match the length of the Items array below, as the array itself carries no
  // length.
  reply->TotalItem = 2;
  // M1 is new, while W1 is in the live book already.
  reply->Items = new Record[2]{MarketMaking(OrderRecord("M1", 1)), OrderRecord("W1", 4)};
  auto handle = Replied<CAPI_client_marketmaker_orders_listField>(reply);
  CAccountDocument::Closure closure;
  // The reply handler does not change the book itself. It hands back a closure, and the rows join
  // when that is run.
  document().API_marketmaker_orders_listfill_RSP(handle, &closure);
  ASSERT_TRUE(closure);
  // Taken before the closure runs, so that the row can be compared with the one in the map
  // afterwards.
  const OrderRow kept = document().GetLiveOrderMap().at("W1");
  closure();
  EXPECT_EQ((Strings{"M1", "W1"}), KeysOf(document().GetLiveOrderMap()));
  EXPECT_EQ(kept, document().GetLiveOrderMap().at("W1")) << "a row already there keeps its place";
  EXPECT_EQ(Strings{"M1"}, NumbersOf(document().GetMarketMakerList()));
  // W1 is in the reply too but shows once, so a known order is not appended to its list again.
  EXPECT_EQ(Strings{"W1"}, NumbersOf(document().GetUnFilledList()));
}

TEST_F(DocumentTest, LoadedRowsBelongToTheDocumentsAccount) {
  Record other = OrderRecord("W1", 4);
  // The record names another account, and loading replaces that with the document's current one.
  std::strcpy(other.AccountID, "ZZ");
  LoadLists({other});
  EXPECT_EQ("A1", TextOf(document().GetLiveOrderMap().at("W1")->GetRecord().AccountID));
}

TEST_F(DocumentTest, AnOrderListedTwiceKeepsItsFirstRowInTheMap) {
  Record first = OrderRecord("W1", 4);
  Record second = OrderRecord("W1", 4);
  // The price tells the two records apart: the first has 100, so finding 200 in the map would mean
  // that the second had replaced it.
  second.Price = 200;
  LoadLists({first, second});
  EXPECT_EQ(100, document().GetLiveOrderMap().at("W1")->GetRecord().Price);
}

TEST_F(DocumentTest, TheIndexMapsAndTheTextsFollowTheLists) {
  LoadLists({OrderRecord("W1", 4), OrderRecord("W2", 4)}, {OrderRecord("F1", 8)});
  // Works out the index maps and the texts once more over loaded lists. None of these calls may
  // add, drop or reorder a row.
  document().ReCalcMapIndexUnFilled();
  document().ReCalcMapIndexFilled();
  document().ReCalcMapIndexTrigger();
  document().ReCalcMapIndexMarketMaker();
  document().UpdateFormatStr();
  document().UpdateMOStr();
  EXPECT_EQ((Strings{"W1", "W2"}), NumbersOf(document().GetUnFilledList()));
  EXPECT_EQ(Strings{"F1"}, NumbersOf(document().GetFilledList()));
}

TEST_F(DocumentTest, AddUnfillOrderVectorTakesNewNumbersAndFreesTheOthers) {
  LoadLists({OrderRecord("W1", 4)});
  // The call takes over the raw pointers and leaves the vector empty, so the caller must not use
  // or delete them afterwards. W2 joins the map, W1 is already there and is not needed, and the
  // null entry is skipped.
  std::vector<COrderItem*> rows = {new COrderItem(OrderRecord("W1", 4), false),
                                   new COrderItem(OrderRecord("W2", 4), false), nullptr};
  document().AddUnfillOrderVector(rows);
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ((Strings{"W1", "W2"}), KeysOf(document().GetLiveOrderMap()));
  // W2 is in the live map but not in the working list, so the two differ after this call until the
  // list is filled again.
  EXPECT_EQ(Strings{"W1"}, NumbersOf(document().GetUnFilledList())) << "no list changes";
}

}  // namespace
}  // namespace account_testing
