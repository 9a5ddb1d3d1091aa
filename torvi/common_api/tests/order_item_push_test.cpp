// The order row updated by AE order pushes and symbol details: fills, status changes with
// their sounds, amendments, splits, acknowledgements and the symbol's tick.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "common_api/order_row/order_item.h"
#include "config_store/config_data.h"
#include "order_sounds_for_testing.h"

namespace {

using Record = COrderItem::Record;

// Feeds order pushes and symbol details to a COrderItem and checks the record, the column texts
// and the recorded sounds that result. Row and push are both built with order number "P1". Pushes
// within a test go to the same row one after another, so each expectation rests on the state the
// earlier pushes left. Tests that check sounds create the recorder before the first update.
COrderItem WorkingOrder(int quantity, int leaves) {
  Record item;
  std::strcpy(item.OrderNo, "P1");
  std::strcpy(item.Symbol, "HSIZ4");
  item.Status = 24;
  item.Qty = quantity;
  item.LeavesQty = leaves;
  return COrderItem(item, false);
}

// Sets the order number, fill type and status and nothing else, so a test must fill in each
// quantity or price its case depends on.
tagAE_ORDER_PUSH_RSP Push(int fill_type, int status) {
  tagAE_ORDER_PUSH_RSP push;
  std::strcpy(push.OrderNo, "P1");
  push.FillType = fill_type;
  push.Status = status;
  return push;
}

// Slots are positions in the column text array. As the checks below show, 9 is the quantity, 11
// the filled and 12 the outstanding quantity.
CString Slot(const COrderItem& row, int slot) { return row.GetColumnTexts()[slot]; }

TEST(OrderItemPushTest, FillsCountOnceAndTheCompletingFillTakesTheDealPrice) {
  OrderSoundsForTesting sounds;
  COrderItem row = WorkingOrder(1000, 1000);
  int changed = 0;

  // No quantity moved: only the fill time.
  tagAE_ORDER_PUSH_RSP unchanged = Push(1, 24);
  unchanged.RemainQty = 1000;
  std::strcpy(unchanged.FillExchangeTime, "20240131101500");
  // The return value tells the three fills apart: -1 when RemainQty equals the leaves the row
  // already has, 0 for a part fill, 1 for the fill that completes the order. The changed flag is
  // reported separately through the pointer.
  EXPECT_EQ(-1, row.UpdateByOrderPush(&unchanged, &changed));
  EXPECT_EQ(0, changed);
  EXPECT_EQ(0, row.GetRecord().FillCount);
  EXPECT_STREQ("20240131101500", row.GetRecord().ExeDateTime);

  tagAE_ORDER_PUSH_RSP part = Push(1, 24);
  // The push carries no filled quantity here. The row derives it from what remains: 1000 less 700
  // gives a fill of 300.
  part.RemainQty = 700;
  part.AveFillPrice = 100.5;
  part.DealPrice = 100.5;
  EXPECT_EQ(0, row.UpdateByOrderPush(&part, &changed));
  EXPECT_EQ(1, changed);
  EXPECT_EQ(700, row.GetRecord().LeavesQty);
  EXPECT_EQ(300, row.GetRecord().FillQty);
  EXPECT_EQ(1, row.GetRecord().FillCount);
  EXPECT_DOUBLE_EQ(100.5, row.GetRecord().FillPrice);
  EXPECT_EQ(CString(u"700"), Slot(row, 12));
  EXPECT_EQ(CString(u"300"), Slot(row, 11));

  tagAE_ORDER_PUSH_RSP last = Push(1, 8);
  last.RemainQty = 0;
  // DBL_MAX with HasAveFillPrice 0 stands for an average that was not sent. The fill price then
  // comes from DealPrice, 101. It neither stays at the earlier 100.5 nor becomes the weighted
  // 100.85 of both fills.
  last.AveFillPrice = DBL_MAX;
  last.HasAveFillPrice = 0;
  last.DealPrice = 101;
  EXPECT_EQ(1, row.UpdateByOrderPush(&last, &changed));
  EXPECT_DOUBLE_EQ(101, row.GetRecord().FillPrice);
  EXPECT_EQ(1000, row.GetRecord().FillQty);
  EXPECT_EQ(0, row.GetRecord().LeavesQty);
  EXPECT_EQ(8, row.GetRecord().Status);
  EXPECT_EQ(2, row.GetRecord().FillCount);
  EXPECT_TRUE(row.GetMultiPriceFill()) << "the push's average differs from its deal price";
  // The recorder has filled.wav enabled, so the empty list shows that these updates play nothing
  // themselves, even when the order completes.
  EXPECT_TRUE(sounds.TakePlayed().empty());
}

// The sound depends on the old status as well as the new one: 24 to 4 plays queued.wav, but 14 to
// 4 plays nothing. Status 7 shares the sound of status 5.
TEST(OrderItemPushTest, StatusChangesPlayTheirSoundOnce) {
  const struct {
    const char* change;
    int from;
    int to;
    std::vector<std::string> sounds;
  } kCases[] = {
      {"working to cancelled", 24, 5, {"cancelled.wav"}},
      {"working to amending", 24, 14, {"amend.wav"}},
      {"amending to queued", 14, 4, {}},
      {"working to queued", 24, 4, {"queued.wav"}},
      {"working to rejected", 24, 6, {"rejected.wav"}},
      {"working to deleted", 24, 7, {"cancelled.wav"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.change);
    OrderSoundsForTesting sounds;
    COrderItem row = WorkingOrder(10, 10);
    // Brings the row to the case's starting status through a push, as the builder always starts at
    // 24.
    tagAE_ORDER_PUSH_RSP to_from = Push(0, c.from);
    to_from.Qty = 10;
    to_from.RemainQty = 10;
    row.UpdateByOrderPush(&to_from);
    // Drops what the preparing push played, such as amend.wav on the way to 14, so that it isn't
    // counted for the change under test.
    sounds.TakePlayed();
    tagAE_ORDER_PUSH_RSP push = Push(0, c.to);
    push.Qty = 10;
    push.RemainQty = 10;
    int changed = 0;
    row.UpdateByOrderPush(&push, &changed);
    // The same push again finds the row already in the new status and must add no second sound. It
    // passes no flag pointer, so changed still holds the first call's result.
    row.UpdateByOrderPush(&push);
    EXPECT_EQ(c.sounds, sounds.TakePlayed());
    EXPECT_EQ(c.to, row.GetRecord().Status);
    EXPECT_EQ(1, changed);
  }
}

TEST(OrderItemPushTest, AmendmentsSplitsAndAcknowledgements) {
  COrderItem row = WorkingOrder(1000, 1000);
  row.GetRecord().Price = 100;
  tagAE_ORDER_PUSH_RSP refused = Push(2, 24);
  // A result of 0 means the amendment was refused: the row records its sequence number but keeps
  // quantity 1000 and price 100.
  refused.AmendRetStatus = 0;
  refused.AmendSeqNo = 3;
  refused.ActionType = 3;
  refused.ToQty = 500;
  refused.ToPrice = 99;
  row.UpdateByOrderPush(&refused);
  EXPECT_EQ(3, row.GetRecord().AmendSeqNo);
  EXPECT_EQ(1000, row.GetRecord().Qty);
  EXPECT_DOUBLE_EQ(100, row.GetRecord().Price);

  // The copy keeps the action type, new quantity and new price, so the different outcome comes
  // from the result status and not from the amounts.
  tagAE_ORDER_PUSH_RSP accepted = refused;
  accepted.AmendRetStatus = 1;
  accepted.AmendSeqNo = 4;
  row.UpdateByOrderPush(&accepted);
  EXPECT_EQ(500, row.GetRecord().Qty);
  // Nothing was filled, so the outstanding quantity follows the amended quantity down to 500.
  EXPECT_EQ(500, row.GetRecord().LeavesQty);
  EXPECT_DOUBLE_EQ(99, row.GetRecord().Price);
  EXPECT_EQ(CString(u"500"), Slot(row, 9));

  COrderItem split = WorkingOrder(1000, 1000);
  tagAE_ORDER_PUSH_RSP part = Push(5, 24);
  // An accepted split of 200 leaves 800 of the 1000 in the quantity column, while SplitQty keeps
  // the part split off.
  part.SplitQty = 200;
  part.SplitRetStatus = 1;
  split.UpdateByOrderPush(&part);
  EXPECT_EQ(CString(u"800"), Slot(split, 9));
  EXPECT_EQ(200, split.GetRecord().SplitQty);

  tagAE_ORDER_PUSH_RSP ack = Push(7, 24);
  // A refused acknowledgement leaves both the flag and AckStatus alone. The same push with result
  // 1 is then applied, which shows that the result decides.
  ack.FillAckRetStatus = 0;
  ack.AckStatus = 2;
  int changed = 0;
  split.UpdateByOrderPush(&ack, &changed);
  EXPECT_EQ(0, changed);
  EXPECT_NE(2, split.GetRecord().AckStatus);
  ack.FillAckRetStatus = 1;
  split.UpdateByOrderPush(&ack, &changed);
  EXPECT_EQ(1, changed);
  EXPECT_EQ(CString(u"Done"), Slot(split, 32));
  // A null push is accepted and reported as -1, the same value as for a push that moves no
  // quantity.
  EXPECT_EQ(-1, split.UpdateByOrderPush(static_cast<const tagAE_ORDER_PUSH_RSP*>(nullptr), &changed));
}

// A market-making order's strategy decides whether it can be amended: a row made from a push
// keeps the push's, 0 for none and -1 when not sent.
TEST(OrderItemPushTest, ARowMadeFromAPushTakesItsStrategy) {
  // Held for its lifetime only: a sound the pushes might cause goes to the recorder and not to a
  // real player.
  OrderSoundsForTesting sounds;
  for (int strategy : {0, 5, -1}) {
    SCOPED_TRACE(strategy);
    COrderItem row = WorkingOrder(3, 3);
    tagAE_ORDER_PUSH_RSP push = Push(0, 1);
    push.MMOrder = 1;
    push.StrategyID = strategy;
    row.SetByOrderPush(&push);
    EXPECT_EQ(strategy, row.GetRecord().StrategyID);
  }
}

// A tick size of zero is derived from the decimals: 3 gives 0.001 and 2 gives 0.01. A tick that
// was sent wins, so 0.5 stays although one decimal would give 0.1.
TEST(OrderItemPushTest, SymbolDetailsGiveTheTickAndTheKind) {
  const struct {
    int decimals;
    double tick;
    const char* flags;
    double expected_tick;
    // The flags starting with 0 expect kind 1 and those starting with 1 kind 2. The last two cases
    // differ in the third and fourth characters, and of these "1011001" alone sets the option
    // class.
    int kind;
    bool option_class;
  } kCases[] = {
      {3, 0, "0000001", 0.001, 1, false}, {2, 0, "1011001", 0.01, 2, true}, {1, 0.5, "1000001", 0.5, 2, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.flags);
    COrderItem row = WorkingOrder(1, 1);
    tagEXCHANGE_SYMBOLDETAILS_LIST_RSP detail;
    detail.DecInPremium = c.decimals;
    detail.TickSize = c.tick;
    std::strcpy(detail.StatusFlag, c.flags);
    std::strcpy(detail.Exchange, "HKF");
    std::strcpy(detail.ExpiryDate, "20241230");
    row.ApplySymbolDetail(detail);
    EXPECT_NEAR(c.expected_tick, row.GetTickSize(), 1e-12);
    EXPECT_EQ(c.decimals, row.GetPriceDecimals());
    EXPECT_EQ(c.kind, row.GetRecord().FuturesOptions);
    EXPECT_EQ(c.option_class, row.GetOptionClassFlag());
    // The expiry date 20241230 is cut to its year and month for the column.
    EXPECT_EQ(CString(u"2024-12"), Slot(row, 4));
  }
}

}  // namespace
