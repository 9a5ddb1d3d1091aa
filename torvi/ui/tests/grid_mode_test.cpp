// The grid mode template with the asynchronous and the synchronous strategy: filtering,
// sorting, the kept selection, removal, the order of queued work and closing.
#include <gmock/gmock.h>

#include <atomic>

#include "grid_mode_support.h"
#include "ui/grid/filters/grid_header_ctrl_trait_number_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_string_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/filters/grid_number_string_filters.h"
#include "ui/grid/tasks/grid_filter_change_task.h"
#include "ui/grid/type_filter_task_creator.h"
#include "ui/widget_module.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The quantities rise with the ids, so sorting by quantity downwards gives 5, 4, 3, 2, 1. Each
// call makes new Order objects, so a test may change its own.
Orders SampleOrders() {
  return {MakeOrder(1, u"Sell", 100, u"0700.HK", u"312.40"), MakeOrder(2, u"Buy", 200, u"0005.HK", u"61.05"),
          MakeOrder(3, u"Sell", 300, u"1299.HK", u"78.90"), MakeOrder(4, u"Buy", 400, u"0941.HK", u"70.15"),
          MakeOrder(5, u"Short", 500, u"0388.HK", u"301.00")};
}

class ModeTest : public GridModeTest {
 protected:
  void BuildWithTypeFilter() {
    std::vector<CGridHeaderCtrlTrait*> traits(kColumnCount, nullptr);
    traits[kSide] = CGridHeaderCtrlTraitTypeFilter::CreateInstance();
    Build(traits);
  }
  // The side filter's list in its own order, as the popup would receive it.
  GridTypeList SideTypes() {
    GridTypeList types;
    // The answer comes through a callback that writes into a local variable, so Settle has to run
    // before the function returns.
    CTypeFilterTaskCreator().CreateGetTypeListTask(&grid_, kSide, [&types](GridTypeList list) { types = list; });
    Settle();
    return types;
  }
  // The place of a text in the filter's list, which is what a check change is addressed by; -1 if
  // the list does not hold it.
  int SideIndex(const CString& side) {
    const GridTypeList types = SideTypes();
    for (size_t i = 0; i < types.size(); ++i) {
      if (types[i].first == side) return static_cast<int>(i);
    }
    return -1;
  }
  void CheckSide(const CString& side, int check) {
    // The index is looked up afresh for each change, as new data may have added texts to the list.
    CTypeFilterTaskCreator().CreateTypeChangeTask(&grid_, kSide, SideIndex(side), check);
    Settle();
  }
  void Sort(std::vector<std::pair<int, bool>> levels) {
    // The levels are captured by value, and the sort runs where the mode does its work, not on the
    // test's thread.
    RunInMode([this, levels] { mode_->DoSortColumn(levels); });
  }
};

// The first sort puts Buy (prices 9 and 11) before Sell (10, 12 and 1,000), the highest price
// first within each side: 4, 2, 5, 3, 1. Price alone, upwards, runs 9, 10, 11, 12, 1,000. The
// levels for columns -1 and 99 change nothing.
TEST_P(ModeTest, SortLevelsOrderByTheFirstAndBreakTiesByTheSecondSkippingAMissingColumn) {
  Build();
  SetOrders({MakeOrder(1, u"Sell", 0, u"", u"10"), MakeOrder(2, u"Buy", 0, u"", u"9"),
             MakeOrder(3, u"Sell", 0, u"", u"12"), MakeOrder(4, u"Buy", 0, u"", u"11"),
             MakeOrder(5, u"Sell", 0, u"", u"1,000")});
  EXPECT_THAT(ShownIds(), ElementsAre(1, 2, 3, 4, 5)) << "the container's order";
  Sort({{kSide, true}, {kPrice, false}, {-1, true}});
  EXPECT_THAT(ShownIds(), ElementsAre(4, 2, 5, 3, 1)) << "Buy first; within a side, highest price";
  Sort({{kPrice, true}, {99, true}});
  EXPECT_THAT(ShownIds(), ElementsAre(2, 1, 4, 3, 5)) << "a column without a sorter is skipped";
  EXPECT_EQ(mode_->GetCellText(0, kPrice), CString(u"9"));
  EXPECT_EQ(mode_->GetCellText(5, kPrice), CString()) << "beyond the shown rows";
  EXPECT_EQ(mode_->GetCellText(-1, kPrice), CString());
}

// Upwards, the texts that are no price come first, then -2, 999.5, 1,000 and 1,000.5. Downwards
// the whole order turns round, so within Sell 999.5 and -2 come first, then "AO" and the empty
// text.
TEST_P(ModeTest, APriceSortPutsTheTextsThatAreNotPricesFirstInTextOrderThenThePricesByValue) {
  Build();
  SetOrders({MakeOrder(1, u"Sell", 0, u"", u"AO"), MakeOrder(2, u"Buy", 0, u"", u"1,000"),
             MakeOrder(3, u"Sell", 0, u"", u""), MakeOrder(4, u"Buy", 0, u"", u"-"),
             MakeOrder(5, u"Sell", 0, u"", u"999.5"), MakeOrder(6, u"Buy", 0, u"", u"1,000.5"),
             MakeOrder(7, u"Sell", 0, u"", u"-2")});
  Sort({{kPrice, true}});
  EXPECT_THAT(ShownIds(), ElementsAre(3, 4, 1, 7, 5, 2, 6)) << "\"\", \"-\", \"AO\", then by value";
  Sort({{kSide, true}, {kPrice, false}});
  EXPECT_THAT(ShownIds(), ElementsAre(6, 2, 4, 5, 7, 1, 3)) << "descending within each side";
}

// The type list holds each text once, in the order the rows first brought it, with 1 for checked.
// Hiding Sell takes out orders 1 and 3; checking it again puts them back by the sort level still
// in use.
TEST_P(ModeTest, UncheckingATypeHidesExactlyItsRowsAndCheckingItSortsThemBackIn) {
  BuildWithTypeFilter();
  SetOrders(SampleOrders());
  EXPECT_THAT(SideTypes(), ElementsAre(std::make_pair(CString(u"Sell"), 1), std::make_pair(CString(u"Buy"), 1),
                                       std::make_pair(CString(u"Short"), 1)));
  Sort({{kQty, false}});
  CheckSide(u"Sell", 0);
  EXPECT_THAT(ShownIds(), ElementsAre(5, 4, 2));
  EXPECT_EQ(grid_.GetItemCount(), 3) << "the window shows the visible rows";
  CheckSide(u"Sell", 1);
  EXPECT_THAT(ShownIds(), ElementsAre(5, 4, 3, 2, 1)) << "back, sorted in at once";

  CheckSide(u"Buy", 0);
  // Buy stays unchecked, so order 6 is hidden, and 8 comes before 7 by quantity. "Short" stays in
  // the list although no row has it any more, which is why the list counts four texts.
  SetOrders({MakeOrder(6, u"Buy", 50), MakeOrder(7, u"Cover", 60), MakeOrder(8, u"Sell", 70)});
  EXPECT_THAT(ShownIds(), ElementsAre(8, 7)) << "new data keeps the checks; a new text shows";
  EXPECT_EQ(SideTypes().back(), std::make_pair(CString(u"Cover"), 1));

  SetOrders({});
  EXPECT_THAT(ShownIds(), IsEmpty());
  EXPECT_EQ(SideTypes().size(), 4u) << "an empty container leaves the list as it was";
}

// Uses one filter of each kind, so that the reset is seen to reach the type, the number and the
// text filter alike.
TEST_P(ModeTest, AFilterResetSwitchesEveryFilterOffUntilTheUserSetsItAgain) {
  std::vector<CGridHeaderCtrlTrait*> traits(kColumnCount, nullptr);
  traits[kSide] = CGridHeaderCtrlTraitTypeFilter::CreateInstance();
  traits[kQty] = CGridHeaderCtrlTraitNumberFilter::CreateInstance();
  traits[kSymbol] = CGridHeaderCtrlTraitStringFilter::CreateInstance();
  Build(traits);
  SetOrders(SampleOrders());
  auto* number = dynamic_cast<CGridNumberFilter*>(mode_->GetFilter(kQty).get());
  auto* text = dynamic_cast<CGridStringFilter*>(mode_->GetFilter(kSymbol).get());
  ASSERT_TRUE(number != nullptr && text != nullptr);
  CheckSide(u"Sell", 0);
  // The filters are changed where the mode works, since that is where they are applied. Without
  // Sell, orders 2, 4 and 5 are left; the bounds drop 5 with its 500, and the symbol leaves only
  // 2.
  RunInMode([&] {
    number->SetBounds(100, 400);
    mode_->DoFilterColumn(kQty);
    text->SetText(u"0005.HK");
    mode_->DoFilterColumn(kSymbol);
  });
  ASSERT_THAT(ShownIds(), ElementsAre(2)) << "all three narrow";

  const boost::shared_ptr<CGridFilter> side = mode_->GetFilter(kSide);
  // Capturing by reference is fine here, because RunInMode returns only after the work has run.
  RunInMode([&] {
    mode_->ResetFilters();
    // Read through the filters themselves: the mode's GetFilter fills a filter that is off.
    for (CGridFilter* filter : {side.get(), static_cast<CGridFilter*>(number), static_cast<CGridFilter*>(text)}) {
      EXPECT_FALSE(filter->IsFiltered());
      EXPECT_FALSE(filter->IsEnabled());
    }
  });
  SetOrders(SampleOrders());
  EXPECT_THAT(ShownIds(), ElementsAre(1, 2, 3, 4, 5)) << "nothing narrows any more";
  EXPECT_THAT(SideTypes(), ElementsAre(std::make_pair(CString(u"Sell"), 1), std::make_pair(CString(u"Buy"), 1),
                                       std::make_pair(CString(u"Short"), 1)))
      << "the type list is made afresh, every text checked";
  CheckSide(u"Buy", 0);
  // Without Buy, 1, 3 and 5 remain, and the upper bound of 300 drops 5. The text filter was not
  // set again: were it still on, its "0005.HK" would match only order 2, a Buy, and nothing would
  // show.
  RunInMode([&] {
    number->SetBounds(0, 300);
    mode_->DoFilterColumn(kQty);
  });
  EXPECT_THAT(ShownIds(), ElementsAre(1, 3)) << "set again, the filters narrow again";
}

TEST_P(ModeTest, ARowMatcherKeepsTheSelectionAcrossARefreshAndDropsVanishedRows) {
  Build();
  // Rows are compared by id, because each refresh brings new Order objects and the pointers never
  // match.
  mode_->SetItemMatchFunc([](OrderPtr a, OrderPtr b) { return a->id == b->id; });
  EXPECT_TRUE(mode_->IsEnableCustomSelect());
  SetOrders(SampleOrders());
  // Rows 1 and 3 hold orders 2 and 4. The first refresh has no order 2 and forgets it, so when the
  // next one brings it back at row 0 it is not selected, while order 4 is selected at row 1.
  grid_.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  grid_.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
  SetOrders({MakeOrder(4, u"Buy"), MakeOrder(9, u"Buy"), MakeOrder(1, u"Sell"), MakeOrder(3, u"Sell")});
  std::vector<int> selected;
  // Starting from -1 makes the search include row 0.
  for (int nRow = grid_.GetNextItem(-1, LVNI_SELECTED); nRow != -1; nRow = grid_.GetNextItem(nRow, LVNI_SELECTED)) {
    selected.push_back(nRow);
  }
  EXPECT_THAT(selected, ElementsAre(0)) << "order 4 moved to row 0; order 2 is gone";
  SetOrders({MakeOrder(2, u"Buy"), MakeOrder(4, u"Sell")});
  EXPECT_TRUE(grid_.GetItemState(1, LVIS_SELECTED) & LVIS_SELECTED)
      << "order 2 was forgotten; order 4 is still remembered";
  EXPECT_FALSE(grid_.GetItemState(0, LVIS_SELECTED) & LVIS_SELECTED);
}

// Counts the calls of the removal hook and notes how many rows the container has at that moment.
class RemovalCountingMode : public CAsynGridMode<Orders> {
 public:
  using CAsynGridMode<Orders>::CAsynGridMode;
  void OnItemRemoved() override {
    ++removed;
    left = RowCount();
  }
  int removed = 0;
  size_t left = 0;
};

class RemovalTest : public ModeTest {
 protected:
  // Builds the counting mode for both parameter values; only the strategy passed in decides
  // whether its work is queued. The plain pointer kept here is good only as long as the mode
  // itself.
  OrderMode* MakeMode(CGridTaskProcessStrategy* strategy) override {
    counting_ = new RemovalCountingMode(strategy);
    return counting_;
  }
  RemovalCountingMode* counting_ = nullptr;
};

// A removal that finds nothing must neither call the hook nor send the window a new row count.
TEST_P(RemovalTest, RemovingWithoutAMatchHandsNothingToTheWindow) {
  Build();
  RemovalCountingMode* counting = counting_;
  SetOrders(SampleOrders());
  RunInMode([this] { mode_->DoSortColumn({{kQty, false}}); });
  // The spy is set up after the sort has settled, so the messages of loading and sorting are not
  // counted.
  win32::MessageSpyForTesting spy(grid_.m_hWnd);
  spy.KeepOnly({LVM_SETITEMCOUNT});
  mode_->RemoveItemIf([](OrderPtr order) { return order->id == 42; });
  Settle();
  EXPECT_THAT(spy.ids(), IsEmpty());
  EXPECT_EQ(counting->removed, 0);
  // The sort left the container as 5, 4, 3, 2, 1, so the first Sell in it is order 3 and not order
  // 1.
  mode_->RemoveItemIf([](OrderPtr order) { return order->side == u"Sell"; });
  Settle();
  EXPECT_EQ(spy.ids().size(), 1u);
  EXPECT_EQ(counting->removed, 1) << "the first match only";
  EXPECT_EQ(counting->left, 4u) << "the hook counts the rows left";
  EXPECT_THAT(ShownIds(), ElementsAre(5, 4, 2, 1))
      << "the first in the data's order, which the sort changed; the rest keep their places";
}

// The last argument decides whether an item without a match is added: order 8 is refused by
// "never" and added by "always".
TEST_P(RemovalTest, UpdateOrAddChangesEveryMatchAddsOnlyWhenAskedAndRemoveAllTakesEveryMatch) {
  Build();
  SetOrders(SampleOrders());
  const auto same_id = [](OrderPtr row, OrderPtr item) { return row->id == item->id; };
  // Takes over the quantity alone. Order 3 therefore stays a Sell although the item sent for it
  // says Buy, and the removal below takes it along with 1 and 8.
  const auto take_qty = [](OrderPtr row, OrderPtr item) {
    row->qty = item->qty;
    return 1;
  };
  const auto always = [](OrderPtr) { return true; };
  const auto never = [](OrderPtr) { return false; };
  mode_->UpdateOrAddItem(MakeOrder(3, u"Buy", 77), same_id, take_qty, always);
  mode_->UpdateOrAddItem(MakeOrder(8, u"Buy", 5), same_id, take_qty, never);
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(1, 2, 3, 4, 5)) << "a match is updated in place; no match without add";
  EXPECT_EQ(mode_->GetItemAt(2)->qty, 77);
  mode_->UpdateOrAddItem(MakeOrder(8, u"Sell", 5), same_id, take_qty, always);
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(1, 2, 3, 4, 5, 8));
  mode_->RemoveItemsIf([](OrderPtr order) { return order->side == u"Sell"; });
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(2, 4, 5));
  // Three rows go in a single pass, so the hook runs once, after the last of them.
  EXPECT_EQ(counting_->removed, 1) << "one removal pass";
  EXPECT_EQ(counting_->left, 3u);
}

// A column number without a filter, even -1, still gives a filter object, one that filters
// nothing, so a caller need not test for null.
TEST_P(ModeTest, AColumnWithoutAFilterFiltersNothingAndClearedSortingShowsTheNewOrder) {
  Build();
  SetOrders(SampleOrders());
  const boost::shared_ptr<CGridFilter> missing = mode_->GetFilter(99);
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->IsFiltered());
  EXPECT_TRUE(mode_->GetFilter(-1));
  RunInMode([this] { mode_->DoFilterColumn(99); });
  EXPECT_EQ(mode_->GetItemCount(), 5);
  RunInMode([this] { mode_->DoSortColumn({{kQty, false}}); });
  // Drops the levels but leaves the rows where the sort put them; only the next data shows in its
  // own order.
  RunInMode([this] { mode_->DoClearSorter(); });
  EXPECT_THAT(ShownIds(), ElementsAre(5, 4, 3, 2, 1)) << "clearing alone shows nothing new";
  SetOrders({MakeOrder(7, u"Buy"), MakeOrder(6, u"Buy")});
  EXPECT_THAT(ShownIds(), ElementsAre(7, 6));
}

// The id's place in the container, which filtering and sorting rearrange.
int PositionOf(const Orders& orders, int id) {
  // Gives -1 for an id that is not there, so a caller that uses the result as an index must ask
  // for one that is.
  for (size_t i = 0; i < orders.size(); ++i) {
    if (orders[i]->id == id) return static_cast<int>(i);
  }
  return -1;
}

TEST_P(ModeTest, ARowAddedAtTheEndIsSortedInAndItsTextJoinsTheTypeList) {
  BuildWithTypeFilter();
  // The test keeps the container that it hands to the mode, so a row pushed here is in the mode's
  // data as well.
  const auto orders = boost::make_shared<Orders>(SampleOrders());
  mode_->SetData(orders);
  Settle();
  Sort({{kQty, false}});
  CheckSide(u"Buy", 0);
  EXPECT_THAT(ShownIds(), ElementsAre(5, 3, 1));

  // Touching the shared container from the test's thread is possible because the mode has settled
  // and nothing is queued that would read it.
  orders->push_back(MakeOrder(6, u"Cover", 250));
  mode_->AddLastItem();
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(5, 3, 6, 1)) << "sorted in by the levels in use";
  EXPECT_EQ(SideTypes().back(), std::make_pair(CString(u"Cover"), 1)) << "a new text, checked";

  // Order 7 is hidden but has joined the data: once Buy is checked again it shows between 4 (400)
  // and 3 (300).
  orders->push_back(MakeOrder(7, u"Buy", 350));
  mode_->AddLastItem();
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(5, 3, 6, 1)) << "its side is unchecked";
  EXPECT_EQ(SideTypes().size(), 4u);
  CheckSide(u"Buy", 1);
  EXPECT_THAT(ShownIds(), ElementsAre(5, 4, 7, 3, 6, 2, 1));
  EXPECT_EQ(grid_.GetItemCount(), 7);
}

// Rows changed in place or appended, the shown ones otherwise where they were: they stay in
// their places, unless a sort level or a filter in use places them again.
TEST_P(ModeTest, ChangedAndAppendedRowsShowInTheirPlacesOrAsTheLevelsAndFiltersInUsePlaceThem) {
  BuildWithTypeFilter();
  const auto orders = boost::make_shared<Orders>(SampleOrders());
  // Holds back the last sample, which is order 5, to be appended later.
  const OrderPtr sixth = orders->back();
  orders->pop_back();
  mode_->SetData(orders);
  Settle();
  (*orders)[1]->qty = 900;
  // No sort level is in use yet, so order 2 keeps its place despite its new quantity of 900.
  mode_->ShowAppendedRows();
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(1, 2, 3, 4));
  orders->push_back(sixth);
  orders->push_back(MakeOrder(6, u"Buy", 600));
  mode_->ShowAppendedRows();
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(grid_.GetItemCount(), 6);

  // By quantity: 900, 600, 500, 400, 300, 100. Raising order 1 to 950 below moves it from the last
  // place to the first.
  Sort({{kQty, false}});
  EXPECT_THAT(ShownIds(), ElementsAre(2, 6, 5, 4, 3, 1));
  (*orders)[static_cast<size_t>(PositionOf(*orders, 1))]->qty = 950;
  mode_->ShowAppendedRows();
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(1, 2, 6, 5, 4, 3)) << "sorted again by the level in use";

  CheckSide(u"Sell", 0);
  EXPECT_THAT(ShownIds(), ElementsAre(2, 6, 5, 4));
  (*orders)[static_cast<size_t>(PositionOf(*orders, 4))]->side = u"Sell";
  // Order 4 has just become a Sell, which is unchecked, so the refresh must filter as well as
  // sort.
  mode_->ShowAppendedRows();
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(2, 6, 5)) << "filtered again";
  EXPECT_EQ(grid_.GetItemCount(), 3);
}

// Goes through the three states in turn: no container, an empty one, and one with a single row.
// Only the last has a row to show.
TEST_P(ModeTest, AddingToAnEmptyOrMissingContainerShowsNothing) {
  Build();
  mode_->AddLastItem();
  Settle();
  EXPECT_THAT(ShownIds(), IsEmpty()) << "no container yet";
  const auto orders = boost::make_shared<Orders>();
  mode_->SetData(orders);
  Settle();
  mode_->AddLastItem();
  Settle();
  EXPECT_THAT(ShownIds(), IsEmpty());
  orders->push_back(MakeOrder(3, u"Buy"));
  mode_->AddLastItem();
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(3));
}

// A row found by its match is changed in place and placed again by the levels in use; an
// update that answers false shows nothing new; a row no row matches is inserted only by
// InsertOrUpdateItem, where the insert condition allows it.
TEST_P(ModeTest, UpdatingAMatchedRowPlacesItAgainAndAnUnmatchedOneIsInsertedWhereAllowed) {
  Build();
  const auto orders = boost::make_shared<Orders>(SampleOrders());
  mode_->SetData(orders);
  Settle();
  Sort({{kQty, false}});
  const std::vector<int> sorted = ShownIds();
  const auto idIs = [](int id) {
    return boost::function<bool(OrderPtr)>([id](OrderPtr row) { return row->id == id; });
  };
  // Makes an update that sets the quantity and gives the chosen answer, by which the mode learns
  // whether there is something new to show.
  const auto setQty = [](int qty, bool answer) {
    return boost::function<bool(OrderPtr)>([qty, answer](OrderPtr row) {
      row->qty = qty;
      return answer;
    });
  };

  mode_->UpdateItem(idIs(1), setQty(5000, true));
  Settle();
  ASSERT_FALSE(ShownIds().empty());
  EXPECT_EQ(ShownIds().front(), 1) << "the largest quantity now, sorted first";

  // Neither call has a row to change: the first only updates, and the second is refused by its
  // insert condition.
  mode_->UpdateItem(idIs(99), setQty(1, true));
  mode_->InsertOrUpdateItem(
      MakeOrder(7, u"Buy", 1), idIs(7), [](OrderPtr) { return false; }, setQty(1, true));
  Settle();
  EXPECT_EQ(ShownIds().size(), sorted.size()) << "nothing matched, nothing inserted";

  // An empty insert condition allows the insertion. The update is not applied to a new row: with
  // its quantity set to 1, order 8 would come last and not first.
  mode_->InsertOrUpdateItem(MakeOrder(8, u"Buy", 6000), idIs(8), {}, setQty(1, true));
  Settle();
  EXPECT_EQ(ShownIds().front(), 8) << "inserted in its sorted place";
  EXPECT_EQ(grid_.GetItemCount(), static_cast<int>(sorted.size()) + 1);

  // Now order 8 is found, so the update runs and sets 7000, while the item passed along, with its
  // quantity of 1, is not added.
  mode_->InsertOrUpdateItem(MakeOrder(8, u"Buy", 1), idIs(8), {}, setQty(7000, true));
  Settle();
  EXPECT_EQ(grid_.GetItemCount(), static_cast<int>(sorted.size()) + 1) << "the second time it is updated";
  // The test's own container has grown by one, so the mode works on it and not on a copy.
  EXPECT_EQ(orders->size(), sorted.size() + 1);
}

// Rows appended together join the container, even a row equal to one shown, are sorted in
// and filtered with the levels and filters in use, and their texts join the type list; the
// first rows of a mode without a container become its container.
TEST_P(ModeTest, AppendedRowsJoinTheContainerInTheirPlacesAndTheFirstOnesBecomeIt) {
  BuildWithTypeFilter();
  auto first = boost::make_shared<Orders>(Orders{MakeOrder(1, u"Sell", 100), MakeOrder(2, u"Buy", 300)});
  mode_->AppendItems(first);
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(1, 2)) << "the first rows, as they came";
  Sort({{kQty, false}});
  CheckSide(u"Sell", 0);
  EXPECT_THAT(ShownIds(), ElementsAre(2));

  // Cover (500) comes first, then the two orders 2 (300) and order 3 (200). Order 4 is a Sell and
  // stays hidden, yet counts in the container: 2 + 4 = 6 rows.
  mode_->AppendItems(boost::make_shared<Orders>(Orders{MakeOrder(3, u"Buy", 200), MakeOrder(4, u"Sell", 400),
                                                       MakeOrder(5, u"Cover", 500), MakeOrder(2, u"Buy", 300)}));
  // An empty list and a null pointer both add nothing and leave the rows alone.
  mode_->AppendItems(boost::make_shared<Orders>());
  mode_->AppendItems(boost::shared_ptr<Orders>());
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(5, 2, 2, 3)) << "sorted in, the unchecked side hidden, a repeat kept";
  EXPECT_EQ(first->size(), 6u) << "the first rows' container is the mode's";
  EXPECT_EQ(SideTypes().back(), std::make_pair(CString(u"Cover"), 1));
}

// The match accepts any row, but there is none to try it on, so the item is inserted. The empty
// condition and the empty update do no harm on this path.
TEST_P(ModeTest, InsertingIntoAModeWithoutRowsGivesItAContainer) {
  Build();
  mode_->UpdateItem([](OrderPtr) { return true; }, [](OrderPtr) { return true; });
  mode_->InsertOrUpdateItem(MakeOrder(4, u"Sell", 10), [](OrderPtr) { return true; }, {}, {});
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(4));
}

TEST_P(ModeTest, RemovingAPositionErasesThatRowOfTheContainerAndAPositionOutsideItNothing) {
  BuildWithTypeFilter();
  const auto orders = boost::make_shared<Orders>(SampleOrders());
  mode_->SetData(orders);
  Settle();
  Sort({{kQty, false}});
  CheckSide(u"Sell", 0);
  EXPECT_THAT(ShownIds(), ElementsAre(5, 4, 2));

  // The position counts in the container, hidden rows included, and not in the shown rows; hence
  // the lookup by id.
  mode_->RemoveItem(PositionOf(*orders, 4));
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(5, 2));
  EXPECT_EQ(orders->size(), 4u);
  mode_->RemoveItem(PositionOf(*orders, 3));
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(5, 2)) << "a hidden row goes without showing";
  EXPECT_EQ(orders->size(), 3u);

  mode_->RemoveItem(-1);
  // One past the last row, the nearest position that is out of range at the upper end.
  mode_->RemoveItem(static_cast<int>(orders->size()));
  Settle();
  EXPECT_EQ(orders->size(), 3u);
  EXPECT_THAT(ShownIds(), ElementsAre(5, 2));
  // Checking Sell again brings back only order 1: order 3, removed while hidden, is really gone.
  CheckSide(u"Sell", 1);
  EXPECT_THAT(ShownIds(), ElementsAre(5, 2, 1));
  EXPECT_EQ(grid_.GetItemCount(), 3);
}

// The synchronous mode's own steps, which its owner runs one at a time.
class SynchronousStepsTest : public ModeTest {
 protected:
  // The cast holds because this suite is instantiated with false only, for which MakeMode builds
  // the synchronous mode.
  CSynGridMode<Orders>& Mode() { return static_cast<CSynGridMode<Orders>&>(*mode_); }
};

// Runs filter, sort and hand-over one by one. The rows shown are a state of their own: changes to
// the container reach them only with the last step.
TEST_P(SynchronousStepsTest, FilterAndSortRearrangeTheContainerAndOnlyTheHandOverShowsIt) {
  BuildWithTypeFilter();
  const auto orders = boost::make_shared<Orders>(SampleOrders());
  mode_->SetData(orders);
  Sort({{kQty, false}});
  CheckSide(u"Sell", 0);
  EXPECT_THAT(ShownIds(), ElementsAre(5, 4, 2));

  (*orders)[static_cast<size_t>(PositionOf(*orders, 2))] = MakeOrder(2, u"Sell", 200);
  (*orders)[static_cast<size_t>(PositionOf(*orders, 1))] = MakeOrder(1, u"Buy", 900);
  // Order 2 is now an unchecked Sell and order 1 a checked Buy. The passing rows 5, 4, 1 fill
  // positions 0 to 2, which puts order 2 at position 3.
  Mode().FilterItems();
  EXPECT_EQ(PositionOf(*orders, 2), 3) << "the passing rows come first, in their order";
  // With a quantity of 900 order 1 moves to the front of the passing rows.
  Mode().SortItems();
  EXPECT_EQ(PositionOf(*orders, 1), 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(ShownIds(), ElementsAre(5, 4, 2)) << "the window still shows the old rows";
  Mode().UpdateListItems();
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(ShownIds(), ElementsAre(1, 5, 4));
  EXPECT_EQ(grid_.GetItemCount(), 3);
}

// The sort level is cleared before the rows are shown, so nothing sorts them at that point. Order
// 1 can come first only because the earlier sort had already moved it in the container.
TEST_P(SynchronousStepsTest, ChangedTextsShowTheRowsASortMovedWithoutShowingThem) {
  Build();
  const auto orders = boost::make_shared<Orders>(SampleOrders());
  mode_->SetData(orders);
  Sort({{kQty, false}});
  EXPECT_THAT(ShownIds(), ElementsAre(5, 4, 3, 2, 1));
  (*orders)[static_cast<size_t>(PositionOf(*orders, 1))]->qty = 900;
  Mode().SortItems();
  mode_->DoClearSorter();
  mode_->ShowAppendedRows();
  EXPECT_THAT(ShownIds(), ElementsAre(1, 5, 4, 3, 2));
}

// The work of a mode queued on the GRID thread, in the order it was queued.
class LoggingStrategy : public CGridTaskAsynProcessStrategy {
 public:
  explicit LoggingStrategy(std::vector<std::string>* log) : log_(log) {}
  void fireGridDataChang(boost::function<void()> fn) const override {
    // The queued function takes the log pointer and not the strategy itself, so it does not depend
    // on this object when it runs.
    std::vector<std::string>* log = log_;
    CGridTaskAsynProcessStrategy::fireGridDataChang([log, fn] {
      // Written when the work runs, not when it is queued, so the log shows the order of
      // execution.
      log->push_back("new data");
      fn();
    });
  }

 private:
  std::vector<std::string>* log_;
};

// Queueing is the asynchronous strategy's: the synchronous one runs everything at once.
class QueuedModeTest : public ModeTest {};

TEST_P(QueuedModeTest, NewDataSentWhileAFilterTaskIsQueuedIsAppliedAfterIt) {
  std::vector<std::string> log;
  // Set up by hand instead of through Build, because the mode needs the logging strategy from the
  // start.
  mode_.reset(new CAsynGridMode<Orders>(new LoggingStrategy(&log)));
  mode_->SetGetItemTextFunc(&OrderText);
  CreateGrid(grid_, LVS_OWNERDATA);
  grid_.SetMode(mode_.get());
  grid_.InsertHiddenLabelColumn();
  for (int nCol = kId; nCol < kColumnCount; ++nCol) {
    grid_.InsertColumnTrait(nCol, u"C", LVCFMT_LEFT, 60, nCol, nullptr,
                            nCol == kSide ? CGridHeaderCtrlTraitTypeFilter::CreateInstance() : nullptr);
  }
  SetOrders(SampleOrders());
  // Loading the samples has already logged an entry of its own.
  log.clear();
  // Keeps the GRID thread busy, so the filter tasks and the new data are all queued before any of
  // them runs.
  HoldGridThread();
  // Sell is first in the side list.
  CTypeFilterTaskCreator().CreateTypeChangeTask(&grid_, kSide, 0, 0);
  auto filterTask = boost::make_shared<CHPGridListFilterChangeTask>([&log](CGridFilter&) {
    log.push_back("filter");
    return false;
  });
  filterTask->SetGridPtr(&grid_);
  filterTask->SetGridColumn(kSide);
  grid_.ProcessTask(filterTask);
  // Sent last, so it must be applied last. Sell is unchecked by then, which hides order 8 and
  // leaves 9.
  mode_->SetData(boost::make_shared<Orders>(Orders{MakeOrder(8, u"Sell"), MakeOrder(9, u"Buy")}));
  ReleaseGridThread();
  Settle();
  EXPECT_THAT(log, ElementsAre("filter", "new data"));
  EXPECT_THAT(ShownIds(), ElementsAre(9)) << "the new Sell row meets the unchecked Sell";
}

TEST_P(QueuedModeTest, ClosingTheGridWithQueuedModeTasksRunsNoneOfThem) {
  Build();
  SetOrders(SampleOrders());
  HoldGridThread();
  // Atomic, because a task that did run would count on the GRID thread while the test reads here.
  std::atomic<int> runs{0};
  for (int i = 0; i < 3; ++i) {
    auto task = boost::make_shared<CHPGridListFilterChangeTask>([&runs](CGridFilter&) {
      ++runs;
      return true;
    });
    task->SetGridPtr(&grid_);
    task->SetGridColumn(kSide);
    grid_.ProcessTask(task);
  }
  mode_->SetData(boost::make_shared<Orders>(Orders{MakeOrder(8, u"Sell")}));
  mode_->RemoveItemIf([](OrderPtr) { return true; });
  int closings = 0;
  std::vector<void*> visitors;
  // Closing happens while the tasks still wait behind the held thread. When it is released it must
  // pass over all of them, and the callback that reports the closing must still come exactly once.
  grid_.Close(visitors);
  WidgetModule::SafeCloseGridList(visitors, [&closings] { ++closings; });
  ReleaseGridThread();
  Settle();
  EXPECT_EQ(runs.load(), 0);
  EXPECT_EQ(closings, 1);
  EXPECT_THAT(ShownIds(), ElementsAre(1, 2, 3, 4, 5)) << "neither the data nor the removal ran";
}

// A mode freed without its grid having been closed (a document the frame frees at the
// program's end): neither its queued work nor a hand-over of a running task reaches it.
TEST_P(QueuedModeTest, FreeingTheModeWithoutClosingItsGridDropsItsQueuedWork) {
  Build();
  SetOrders(SampleOrders());
  HoldGridThread();
  mode_->SetData(boost::make_shared<Orders>(Orders{MakeOrder(8, u"Sell")}));
  mode_->RemoveItemIf([](OrderPtr) { return true; });
  // Window and mode both go while the GRID thread is held, so the queued data and removal meet a
  // mode that no longer exists and have to be dropped.
  grid_.DestroyWindow();
  mode_.reset();
  ReleaseGridThread();
  DrainGridQueue();
  win32::PumpUntilIdleForTesting();
  // The GRID queue goes on with the next grid's work.
  Build();
  // Working through a second grid shows that the dropped tasks did not leave the queue stuck.
  SetOrders(SampleOrders());
  EXPECT_THAT(ShownIds(), ElementsAre(1, 2, 3, 4, 5));
}

TEST_P(QueuedModeTest, FreeingTheModeWhileItsTaskRunsWaitsForItAndDropsItsHandOver) {
  Build();
  SetOrders(SampleOrders());
  base::WaitableEvent in_task{base::WaitableEvent::ResetPolicy::MANUAL,
                              base::WaitableEvent::InitialState::NOT_SIGNALED};
  // Reset by hand, so that one signal lets all five calls of the condition pass. An event that
  // resets itself would stop the second call, and freeing the mode would wait for ever.
  base::WaitableEvent go_on{base::WaitableEvent::ResetPolicy::MANUAL, base::WaitableEvent::InitialState::NOT_SIGNALED};
  std::atomic<int> checked{0};
  mode_->RemoveItemsIf([&](OrderPtr) {
    in_task.Signal();
    go_on.Wait();
    ++checked;
    return true;
  });
  // Makes sure that the task is running and not merely queued; a queued one would simply be
  // dropped.
  in_task.Wait();
  // The task goes on to hand its rows over to this thread, which is freeing the mode.
  go_on.Signal();
  grid_.DestroyWindow();
  mode_.reset();
  // The condition was tried on all five rows, so the task was not cut off half-way.
  EXPECT_EQ(checked.load(), 5) << "the running task ended before the mode went";
  DrainGridQueue();
  win32::PumpUntilIdleForTesting();
}

// A pane's mode with a member of its own that its work reads: the work hands a call over to
// the UI thread, then reads the member.
class MemberReadingMode : public CAsynGridMode<Orders> {
 public:
  using CAsynGridMode<Orders>::CAsynGridMode;
  // Signals first, then hands an empty call to the UI thread, and reads the member last. The mode
  // can thus be freed in between, when the UI thread is no longer taking calls.
  void SumLater(base::WaitableEvent* in_task, std::atomic<int>* sum) {
    GetProcessStrategy().fireUpdateValueIf([this, in_task, sum] {
      in_task->Signal();
      GetProcessStrategy().fireGridUIDataChange([] {});
      int total = 0;
      for (int value : values_) total += value;
      *sum = total;
    });
  }

 private:
  // Three sevens, so a whole read gives 21.
  std::vector<int> values_ = std::vector<int>(3, 7);
};

class MemberReadingModeTest : public ModeTest {
 protected:
  // The test casts its mode to this type, which holds because nothing else is built here.
  OrderMode* MakeMode(CGridTaskProcessStrategy* strategy) override { return new MemberReadingMode(strategy); }
};

// Freeing the mode while its task waits in a hand-over to this thread: the task ends, its
// member still there, before any of the mode's members goes.
TEST_P(MemberReadingModeTest, FreeingTheModeLetsItsRunningTaskEndBeforeItsOwnMembersGo) {
  Build();
  SetOrders(SampleOrders());
  base::WaitableEvent in_task{base::WaitableEvent::ResetPolicy::MANUAL,
                              base::WaitableEvent::InitialState::NOT_SIGNALED};
  std::atomic<int> sum{0};
  static_cast<MemberReadingMode*>(mode_.get())->SumLater(&in_task, &sum);
  in_task.Wait();
  grid_.DestroyWindow();
  mode_.reset();
  // Any other sum would mean that the member was read after it had gone, or that the task had not
  // ended when the mode was freed.
  EXPECT_EQ(sum.load(), 21) << "the task read the member whole";
  DrainGridQueue();
  win32::PumpUntilIdleForTesting();
}

INSTANTIATE_TEST_SUITE_P(Strategies, ModeTest, ::testing::Bool(), StrategyName);
// Asynchronous only: the test needs a task that runs on another thread while this one frees the
// mode.
INSTANTIATE_TEST_SUITE_P(Strategies, MemberReadingModeTest, ::testing::Values(true), StrategyName);
INSTANTIATE_TEST_SUITE_P(Strategies, RemovalTest, ::testing::Bool(), StrategyName);
// Synchronous only, as the tests call steps that the synchronous mode offers.
INSTANTIATE_TEST_SUITE_P(Strategies, SynchronousStepsTest, ::testing::Values(false), StrategyName);
INSTANTIATE_TEST_SUITE_P(Strategies, QueuedModeTest, ::testing::Values(true), StrategyName);

}  // namespace
}  // namespace grid_test
