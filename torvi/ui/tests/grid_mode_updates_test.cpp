// The grid mode's update-or-add with a row key: the rows it finds after every kind of change
// to the container, and the one hand-over of a burst of queued updates.
#include <gmock/gmock.h>

#include "grid_mode_support.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

Orders FiveOrders() {
  return {MakeOrder(1, u"Sell", 100), MakeOrder(2, u"Buy", 200), MakeOrder(3, u"Sell", 300), MakeOrder(4, u"Buy", 400),
          MakeOrder(5, u"Short", 500)};
}

class KeyedModeTest : public GridModeTest {
 protected:
  void BuildKeyed() {
    Build();
    mode_->SetItemKeyFunc([](OrderPtr order) {
      CString key;
      key.Format(u"%d", order->id);
      return key;
    });
  }
  // Gives the row of the id the quantity; adds the order when no row has the id and `add`.
  void Update(int id, int qty, bool add) {
    mode_->UpdateOrAddItem(
        MakeOrder(id, u"Buy", qty), [](OrderPtr row, OrderPtr item) { return row->id == item->id; },
        [](OrderPtr row, OrderPtr item) {
          row->qty = item->qty;
          return 1;
        },
        [add](OrderPtr) { return add; });
  }
  void UpdateAndSettle(int id, int qty, bool add) {
    Update(id, qty, add);
    Settle();
  }
  std::vector<int> ShownQuantities() const {
    std::vector<int> quantities;
    for (int nRow = 0; nRow < mode_->GetItemCount(); ++nRow) quantities.push_back(mode_->GetItemAt(nRow)->qty);
    return quantities;
  }
};

TEST_P(KeyedModeTest, UpdatesFindTheirRowsAfterEveryChangeOfTheContainerAndAddOnlyWhenNoneHasTheKey) {
  BuildKeyed();
  const auto orders = boost::make_shared<Orders>(FiveOrders());
  mode_->SetData(orders);
  Settle();
  UpdateAndSettle(3, 77, false);
  UpdateAndSettle(8, 5, false);
  EXPECT_THAT(ShownQuantities(), ElementsAre(100, 200, 77, 400, 500)) << "a match in place; no add refused";
  UpdateAndSettle(8, 5, true);
  UpdateAndSettle(8, 6, true);
  EXPECT_THAT(ShownIds(), ElementsAre(1, 2, 3, 4, 5, 8)) << "the added row is found by its key";
  EXPECT_EQ(mode_->GetItemAt(5)->qty, 6);

  orders->push_back(MakeOrder(9, u"Buy", 1));
  mode_->AddLastItem();
  Settle();
  UpdateAndSettle(9, 11, true);
  EXPECT_THAT(ShownIds(), ElementsAre(1, 2, 3, 4, 5, 8, 9)) << "a row the pane appended is found";
  EXPECT_EQ(mode_->GetItemAt(6)->qty, 11);

  mode_->RemoveItemsIf([](OrderPtr order) { return order->id == 3; });
  mode_->RemoveItem(0);
  Settle();
  UpdateAndSettle(3, 1, false);
  UpdateAndSettle(1, 1, false);
  EXPECT_THAT(ShownIds(), ElementsAre(2, 4, 5, 8, 9)) << "removed rows are not updated";
  UpdateAndSettle(3, 33, true);
  EXPECT_THAT(ShownIds(), ElementsAre(2, 4, 5, 8, 9, 3));

  mode_->SetData(
      boost::make_shared<Orders>(Orders{MakeOrder(4, u"Sell", 1), MakeOrder(2, u"Sell", 2), MakeOrder(4, u"Buy", 3)}));
  Settle();
  UpdateAndSettle(8, 1, false);
  UpdateAndSettle(4, 44, false);
  EXPECT_THAT(ShownIds(), ElementsAre(4, 2, 4)) << "the new container's rows only";
  EXPECT_THAT(ShownQuantities(), ElementsAre(44, 2, 44)) << "every row of the key";

  RunInMode([this] { mode_->DoSortColumn({{kQty, false}}); });
  EXPECT_THAT(ShownIds(), ElementsAre(4, 4, 2));
  UpdateAndSettle(2, 99, false);
  UpdateAndSettle(7, 50, true);
  EXPECT_THAT(ShownIds(), ElementsAre(2, 7, 4, 4)) << "a sort level in use places changed and added rows";
}

TEST_P(KeyedModeTest, AReplacementTakesTheRowsPlaceAndLeavesTheOldRowAsItWas) {
  BuildKeyed();
  mode_->SetData(boost::make_shared<Orders>(FiveOrders()));
  Settle();
  const OrderPtr old = mode_->GetItemAt(2);
  const auto same = [](OrderPtr row, OrderPtr item) { return row->id == item->id; };
  const OrderPtr copy = MakeOrder(3, u"Buy", 77);
  mode_->ReplaceOrAddItem(copy, same, [](OrderPtr) { return false; });
  mode_->ReplaceOrAddItem(MakeOrder(8, u"Buy", 5), same, [](OrderPtr) { return false; });
  Settle();
  EXPECT_EQ(mode_->GetItemAt(2), copy) << "the window shows the replacement";
  EXPECT_EQ(old->qty, 300) << "the old row is not written";
  EXPECT_THAT(ShownIds(), ElementsAre(1, 2, 3, 4, 5)) << "no add refused";

  mode_->ReplaceOrAddItem(MakeOrder(8, u"Buy", 600), same, [](OrderPtr) { return true; });
  Settle();
  UpdateAndSettle(3, 780, false);
  EXPECT_THAT(ShownIds(), ElementsAre(1, 2, 3, 4, 5, 8)) << "added when none has the key";
  EXPECT_EQ(copy->qty, 780) << "the key index holds the replacement";

  RunInMode([this] { mode_->DoSortColumn({{kQty, false}}); });
  mode_->ReplaceOrAddItem(MakeOrder(1, u"Buy", 999), same, [](OrderPtr) { return false; });
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(1, 3, 8, 5, 4, 2)) << "a sort level places the replacement";
}

INSTANTIATE_TEST_SUITE_P(Strategies, KeyedModeTest, ::testing::Bool(), StrategyName);

class QueuedUpdatesTest : public KeyedModeTest {};

TEST_P(QueuedUpdatesTest, ABurstOfUpdatesHandsTheRowsToTheWindowOnceWithEveryChange) {
  BuildKeyed();
  SetOrders(FiveOrders());
  win32::MessageSpyForTesting spy(grid_.m_hWnd);
  spy.KeepOnly({LVM_SETITEMCOUNT});

  HoldGridThread();
  for (int i = 0; i < 20; ++i) Update(1 + i % 5, 1000 + i, false);
  Update(6, 6, true);
  Update(7, 7, true);
  Update(6, 60, true);
  ReleaseGridThread();
  Settle();
  EXPECT_EQ(spy.ids().size(), 1u);
  EXPECT_THAT(ShownIds(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
  EXPECT_THAT(ShownQuantities(), ElementsAre(1015, 1016, 1017, 1018, 1019, 60, 7));
  EXPECT_EQ(grid_.GetItemCount(), 7);

  spy.Clear();
  HoldGridThread();
  Update(2, 55, false);
  Update(42, 1, false);
  ReleaseGridThread();
  Settle();
  EXPECT_EQ(spy.ids().size(), 1u) << "the last update changed nothing, an earlier one did";
  EXPECT_EQ(mode_->GetItemAt(1)->qty, 55);

  spy.Clear();
  UpdateAndSettle(42, 1, false);
  EXPECT_THAT(spy.ids(), IsEmpty()) << "nothing changed, nothing handed over";
}

INSTANTIATE_TEST_SUITE_P(Strategies, QueuedUpdatesTest, ::testing::Values(true), StrategyName);

}  // namespace
}  // namespace grid_test
