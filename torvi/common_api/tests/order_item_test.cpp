// The order row: construction from a list item, assignment, merging fills, the order class
// and the fill, split and show/hide rules.
#include <gtest/gtest.h>

#include <cstring>

#include "common_api/order_display_status.h"
#include "common_api/order_row/order_item.h"

namespace {

using Record = COrderItem::Record;

// Builds order records, wraps them in COrderItem rows and checks what construction, assignment,
// merging and cloning make of them. The constructor derives fills and column texts from the
// record, so most tests fill in the record first and then read the row. Show and hide choices also
// reach the COrderDisplayStatus singleton, which outlives a single row, so that test uses order
// numbers of its own.
Record ItemWithStatus(int status, int quantity = 0, int leaves = 0, int fill = 0) {
  Record item;
  std::strcpy(item.OrderNo, "ORD1");
  std::strcpy(item.AccountID, "A1");
  std::strcpy(item.Symbol, "HSIZ4");
  item.Status = status;
  item.Qty = quantity;
  item.LeavesQty = leaves;
  item.FillQty = fill;
  return item;
}

// Statuses 5 to 8 keep the record's fill of 7. The others ignore it and take quantity less leaves:
// 100 less 40 is 60.
TEST(OrderItemTest, FinishedOrdersKeepTheServersFillOthersDeriveIt) {
  const struct {
    int status;
    int fill;
  } kCases[] = {{5, 7}, {6, 7}, {7, 7}, {8, 7}, {4, 60}, {24, 60}, {1, 60}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.status);
    Record item = ItemWithStatus(c.status, 100, 40, 7);
    item.MMOrder = 1;
    item.BidQty = 10;
    item.BidLeavesQty = 4;
    const COrderItem row(item, false);
    EXPECT_EQ(c.fill, row.GetRecord().FillQty);
    // The bid leg follows the same rule: 10 less 4 is 6 while the order is live. For a finished
    // order nothing is derived, and since the record sets no bid fill the result is 0.
    EXPECT_EQ(c.status >= 5 && c.status <= 8 ? 0 : 6, row.GetBidFillQty());
  }
}

TEST(OrderItemTest, AssignmentKeepsTheAccountNameWhenTheOtherHasNone) {
  Record named = ItemWithStatus(24);
  std::strcpy(named.AccountName, "Chan Tai Man");
  COrderItem row(named, false);
  Record unnamed = ItemWithStatus(4, 50, 50);
  // Assignment takes over the other row's fields, such as status 4, but an empty account name
  // doesn't erase the one already held.
  row = COrderItem(unnamed, false);
  EXPECT_EQ(4, row.GetRecord().Status);
  EXPECT_STREQ("Chan Tai Man", row.GetRecord().AccountName);
  // The column text is held beside the record, so the kept name has to appear in both.
  EXPECT_EQ(CString(u"Chan Tai Man"), row.GetColumnTexts()[COrderItem::kAccountNameSlot]);
  Record renamed = ItemWithStatus(4);
  std::strcpy(renamed.AccountName, "Lee Siu Ming");
  row = COrderItem(renamed, false);
  EXPECT_STREQ("Lee Siu Ming", row.GetRecord().AccountName);
}

TEST(OrderItemTest, MergingFillsWeightsPricesByQuantity) {
  Record first = ItemWithStatus(8);
  first.FillQty = 100;
  first.FillPrice = 10.0;
  Record second = ItemWithStatus(8);
  second.FillQty = 300;
  second.FillPrice = 10.4;
  COrderItem filled(first, false);
  // The merged price is weighted by filled quantity: 100 at 10.0 and 300 at 10.4 give 4120 / 400 =
  // 10.3.
  filled.MergeFill(COrderItem(second, false));
  EXPECT_EQ(400, filled.GetRecord().FillQty);
  EXPECT_NEAR(10.3, filled.GetRecord().FillPrice, 1e-9);

  // An unfilled order adds its quantities and keeps the average cut to its decimals.
  Record working = ItemWithStatus(24, 1);
  working.Price = 1.2;
  working.DecInPremium = 2;
  Record more = ItemWithStatus(24, 4);
  more.Price = 1.24320;
  // The first row has no bid quantity, so after the merge its bid quantity is the 3 that came in.
  more.BidPrice = 1.1;
  more.BidQty = 3;
  COrderItem row(working, false);
  row.MergeFill(COrderItem(more, false));
  EXPECT_EQ(5, row.GetRecord().Qty);
  // One at 1.2 and four at 1.2432 give 6.1728 / 5 = 1.23456. The record keeps this full value, and
  // the two decimals apply to GetAveragePrice alone.
  EXPECT_NEAR(1.23456, row.GetRecord().Price, 1e-9);
  EXPECT_DOUBLE_EQ(1.23, row.GetAveragePrice());
  EXPECT_EQ(3, row.GetRecord().BidQty);
  // The first merge leaves the flag off although 1.2 and 1.2432 differ. It takes the third item
  // below to set it.
  EXPECT_FALSE(row.GetMultiPriceFill());
  // A third item at another price than the average: fills at several prices.
  Record third = ItemWithStatus(24, 1);
  third.Price = 2.0;
  row.MergeFill(COrderItem(third, false));
  EXPECT_TRUE(row.GetMultiPriceFill());
}

TEST(OrderItemTest, OrderClassAndFillByKind) {
  const struct {
    const char* kind;
    int status;
    int trigger;
    int market_making;
    int fill;
    int bid_fill;
    // Class and fill are separate answers. A fill raises a trigger order from 2 to 4 and a
    // market-making order from 5 to 6, and gives a plain queued order 3. A plain working order
    // with a fill of 5 stays at 0.
    int order_class;
    bool has_fill;
  } kCases[] = {
      {"filled", 8, 0, 0, 0, 0, 1, true},
      {"trigger working", 24, 1, 0, 0, 0, 2, false},
      {"trigger part-filled", 24, 1, 0, 5, 0, 4, true},
      {"trigger cancelled", 5, 1, 0, 0, 0, 0, false},
      {"market-making queued", 4, 0, 1, 0, 0, 5, false},
      {"market-making queued with a bid fill", 4, 0, 1, 0, 1, 6, true},
      {"market-making new", 1, 0, 1, 0, 0, 5, false},
      {"queued with a fill", 4, 0, 0, 5, 0, 3, true},
      {"working with a fill", 24, 0, 0, 5, 0, 0, true},
      {"queued", 4, 0, 0, 0, 0, 0, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kind);
    // The fill comes as the quantity less what still works.
    Record item = ItemWithStatus(c.status, 10, 10 - c.fill, c.fill);
    item.TriggerOrder = c.trigger;
    item.MMOrder = c.market_making;
    item.BidQty = 2;
    // The bid leg's fill also comes from its leaves: 2 less 1 gives a bid fill of 1, enough for
    // class 6 although the order's own fill is 0.
    item.BidLeavesQty = 2 - c.bid_fill;
    const COrderItem row(item, false);
    EXPECT_EQ(c.order_class, row.GetInerOrderState());
    // The filled case has quantity 10, leaves 10 and fill 0 and still reports a fill, so status 8
    // is enough by itself.
    EXPECT_EQ(c.has_fill, row.HasFill());
  }
}

TEST(OrderItemTest, SplitNeedsAnotherBrokersOrderASpreadOrAFill) {
  const struct {
    const char* symbol;
    int others;
    int status;
    bool can_split;
  } kCases[] = {{"HSIZ4", 0, 24, false}, {"HSIZ4", 1, 24, true}, {"HSIZ4/HSIH5", 0, 24, true}, {"HSIZ4", 0, 8, true}};
  for (const auto& c : kCases) {
    Record item = ItemWithStatus(c.status);
    std::strcpy(item.Symbol, c.symbol);
    item.OthersOrder = c.others;
    // Each true case meets a single condition: another broker's order, a symbol with a slash, or
    // status 8. The first case meets none of them.
    EXPECT_EQ(c.can_split, COrderItem(item, false).CanSplit()) << c.symbol << " " << c.others << " " << c.status;
  }
  Record hkf = ItemWithStatus(24);
  std::strcpy(hkf.Exchange, "HKF");
  EXPECT_TRUE(COrderItem(hkf, false).IsHKF());
  // The helper sets no exchange, so this row must not count as HKF.
  EXPECT_FALSE(COrderItem(ItemWithStatus(24), false).IsHKF());
}

TEST(OrderItemTest, OnlyAFinishedOrderIsShownOrHidden) {
  Record working = ItemWithStatus(24);
  // The display status is stored by order number in a singleton, so the shared "ORD1" could carry
  // a choice over from another test.
  std::strcpy(working.OrderNo, "SH-WORKING");
  COrderItem row(working, false);
  // A working order refuses the change: the call returns 0, its column stays empty and the stored
  // status still reads 1, shown.
  EXPECT_EQ(0, row.SetShowHide(0, true));
  EXPECT_EQ(CString(), row.GetColumnTexts()[COrderItem::kShowHideSlot]);
  EXPECT_EQ(1, COrderDisplayStatus::GetInstance()->GetDisplayStatus(u"SH-WORKING"));

  Record filled = ItemWithStatus(8);
  std::strcpy(filled.OrderNo, "SH-FILLED");
  COrderItem finished(filled, false);
  EXPECT_EQ(CString(u"Show"), finished.GetColumnTexts()[COrderItem::kShowHideSlot]);
  EXPECT_EQ(1, finished.SetShowHide(0, true));
  EXPECT_EQ(CString(u"Hidden"), finished.GetColumnTexts()[COrderItem::kShowHideSlot]);
  EXPECT_EQ(0, finished.GetShowFlag());
  // Hiding a finished order changes three places together: the column text, the row's flag and the
  // singleton's entry.
  EXPECT_EQ(0, COrderDisplayStatus::GetInstance()->GetDisplayStatus(u"SH-FILLED"));
}

TEST(OrderItemTest, TheEmptyRowAndItsClone) {
  const COrderItem empty;
  EXPECT_EQ(1, empty.GetRecord().AckStatus);
  EXPECT_EQ(-1, empty.GetPendingAction());
  EXPECT_EQ(1, empty.GetShowFlag());
  Record item = ItemWithStatus(24, 5, 5);
  COrderItem row(item, false);
  row.SetPendingAction(2);
  tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream details;
  std::strcpy(details.AccountName, "Chan Tai Man");
  row.SetAccountName(&details);
  // A null account must leave the name set just before. The clone's name column checks this at the
  // end.
  row.SetAccountName(nullptr);
  const boost::shared_ptr<COrderItem> copy = row.Clone();
  // Changed after cloning, so the 5 in the copy proves that it has a record of its own.
  row.GetRecord().Qty = 99;
  EXPECT_EQ(5, copy->GetRecord().Qty);
  EXPECT_EQ(2, copy->GetPendingAction());
  EXPECT_EQ(CString(u"ORD1"), copy->GetOrderNoText());
  EXPECT_EQ(CString(u"Chan Tai Man"), copy->GetColumnTexts()[COrderItem::kAccountNameSlot]);
}

}  // namespace
