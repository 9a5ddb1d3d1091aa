// The order row's column texts: trigger conditions, quantities by status, status texts and
// the number texts.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>

#include "common_api/order_row/order_item.h"
#include "config_store/config_data.h"
#include "ui_language_for_testing.h"

namespace {

using Record = COrderItem::Record;

// Checks the texts COrderItem makes for its columns, dates and numbers. Each test fills in a
// record, builds a row from it and compares a column slot or a text getter, so the texts are
// exercised through the constructor, while FormatNumber is called directly. Status texts also
// depend on the interface language, which those tests set first.
Record OrderOfStatus(int status) {
  Record item;
  std::strcpy(item.OrderNo, "T1");
  std::strcpy(item.Symbol, "HSIZ4");
  item.Status = status;
  return item;
}

CString SlotText(const COrderItem& row, int slot) { return row.GetColumnTexts()[slot]; }

TEST(OrderItemTextsTest, TriggerConditionsByType) {
  const struct {
    const char* kind;
    int type;
    int side;
    // Type 8 writes toler_price as its stop and adds the trigger price only when the step isn't
    // zero. Types 12 and 13 write the trigger price, and type 15 writes toler_price.
    double toler_price, toler, trigger, step;
    const char16_t* text;
  } kCases[] = {
      {"buy stop without a step", 8, 1, 100, 0, 98, 0, u"SL >= 100"},
      {"sell stop with a step", 8, 2, 100, 0, 102, 3, u"SL <= 100, (Tr >= 102, +3)"},
      {"buy stop with a step", 8, 1, 100, 0, 98, 3, u"SL >= 100, (Tr <= 98, -3)"},
      {"sell OCO", 3, 2, 100, 5, 0, 0, u"OCO SL:95(<=100)"},
      {"buy OCO", 3, 1, 100, 5, 0, 0, u"OCO SL:105(>=100)"},
      {"up", 12, 1, 0, 0, 120, 0, u"UP >=120"},
      {"down", 13, 1, 0, 0, 80, 0, u"Down <=80"},
      {"ping-pong", 15, 1, 101, 0, 0, 0, u"Pong Price:(=101)"},
      {"unknown", 99, 1, 1, 1, 1, 1, u""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kind);
    Record item = OrderOfStatus(24);
    item.TriggerOrder = 1;
    item.TriggerType = c.type;
    item.Side = c.side;
    item.TriggerTolerPrice = c.toler_price;
    // For an OCO order the tolerance moves the stop away from its price by side: a sell gives 100
    // - 5 = 95, a buy 100 + 5 = 105. The bracket shows the unmoved price.
    item.TriggerToler = c.toler;
    item.TriggerPrice = c.trigger;
    item.TriggerStepValue = c.step;
    EXPECT_EQ(CString(c.text), SlotText(COrderItem(item, false), COrderItem::kTriggerSlot));
  }
  Record timed = OrderOfStatus(24);
  timed.TriggerOrder = 1;
  timed.TriggerType = 1;
  // Twelve digits are read as year, month, day, hour and minute, without seconds.
  std::strcpy(timed.TriggerTime, "202401312359");
  EXPECT_EQ(CString(u"T >= 2024-01-31 23:59"), SlotText(COrderItem(timed, false), COrderItem::kTriggerSlot));
  // A time of "0" counts as not set: the prefix stays and nothing follows it.
  std::strcpy(timed.TriggerTime, "0");
  EXPECT_EQ(CString(u"T >= "), SlotText(COrderItem(timed, false), COrderItem::kTriggerSlot));
}

TEST(OrderItemTextsTest, FilledAndOutstandingQuantitiesByStatus) {
  const struct {
    int status;
    const char16_t* outstanding;
    const char16_t* filled;
  } kCases[] = {{5, u"1,200", u"0"}, {6, u"1,200", u"0"}, {8, u"0", u"1,200"}, {24, u"700", u"400"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.status);
    Record item = OrderOfStatus(c.status);
    item.Qty = 1200;
    item.LeavesQty = 700;
    // For status 24 the split part counts as neither filled nor outstanding: 1200 - 700 - 100 =
    // 400 filled. Statuses 5 and 6 show the whole quantity as outstanding and status 8 shows it as
    // filled, whatever the leaves say.
    item.SplitQty = 100;
    const COrderItem row(item, false);
    EXPECT_EQ(CString(c.outstanding), SlotText(row, 12));
    EXPECT_EQ(CString(c.filled), SlotText(row, 11));
    // The split isn't taken off here: the column shows the record's quantity of 1200 as it stands.
    EXPECT_EQ(CString(u"1,200"), SlotText(row, 9));
  }
  // A market-making order shows its legs as bid | ask. The bid has 4 left and 10 - 4 = 6 filled,
  // the ask has 5 left and none filled.
  Record legs = OrderOfStatus(4);
  legs.MMOrder = 1;
  legs.BidQty = 10;
  legs.BidLeavesQty = 4;
  legs.AskQty = 5;
  legs.AskLeavesQty = 5;
  const COrderItem row(legs, false);
  EXPECT_EQ(CString(u"4 | 5"), SlotText(row, 12));
  EXPECT_EQ(CString(u"6 | 0"), SlotText(row, 11));
}

TEST(OrderItemTextsTest, StatusTextsByDisplayCode) {
  // The expected texts are English, so the language is fixed for the whole test.
  UiLanguageForTesting english(0);
  const struct {
    const char* kind;
    int status;
    int fill_count;
    // -1 means no pending action. An action of 2 comes before the status: the order with status 5
    // shows code 3, "Activating".
    int pending_action;
    int code;
    const char16_t* text;
  } kCases[] = {
      {"filled three times", 8, 3, -1, 8, u"Filled (Multi)"}, {"filled once", 8, 1, -1, 16, u"Filled"},
      {"pending action 2", 5, 0, 2, 3, u"Activating"},        {"working", 24, 0, -1, 23, u"Working"},
      {"creating", 36, 0, -1, 30, u"New_Order_Creating"},     {"unknown status", 33, 0, -1, 0, u""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kind);
    Record item = OrderOfStatus(c.status);
    item.FillCount = c.fill_count;
    COrderItem row(item, false);
    row.SetPendingAction(c.pending_action);
    EXPECT_EQ(c.code, row.GetDisplayStatusCode());
    EXPECT_EQ(CString(c.text), row.GetStatusText());
  }
  // Fills at several prices are a status of their own, not a note on the price.
  Record several = OrderOfStatus(8);
  several.FillCount = 2;
  // The flag for different prices wins over the fill count: two fills would otherwise give code 8,
  // but the row shows 29.
  several.MutlFillDifPri = 1;
  EXPECT_EQ(29, COrderItem(several, false).GetDisplayStatusCode());
  EXPECT_EQ(CString(u"Filled (Multi Price)"), COrderItem(several, false).GetStatusText());
  {
    UiLanguageForTesting simplified(2);
    EXPECT_EQ(CString(u"成交(多价)"), COrderItem(several, false).GetStatusText());
  }
  // A part fill: one fill or several.
  Record part = OrderOfStatus(24);
  part.Qty = 10;
  // 10 less 4 leaves a fill of 6, so status 24 shows a part-fill code and not 23. The count then
  // picks 6 for several fills or 7 for one.
  part.LeavesQty = 4;
  part.FillCount = 2;
  EXPECT_EQ(6, COrderItem(part, false).GetDisplayStatusCode());
  part.FillCount = 1;
  EXPECT_EQ(7, COrderItem(part, false).GetDisplayStatusCode());
}

TEST(OrderItemTextsTest, FuturesOthersAndAmendmentTexts) {
  Record future = OrderOfStatus(24);
  // A record of kind 1 has no option details, so both option columns show a dash. Kind 2 with
  // CallPut 0 shows "Put".
  future.FuturesOptions = 1;
  future.OthersOrder = 5;
  const COrderItem row(future, false);
  EXPECT_EQ(CString(u"-"), SlotText(row, 6));
  EXPECT_EQ(CString(u"-"), SlotText(row, 7));
  EXPECT_EQ(CString(), SlotText(row, 33));
  EXPECT_EQ(CString(u"No"), SlotText(row, 38));
  Record option = OrderOfStatus(24);
  option.FuturesOptions = 2;
  option.CallPut = 0;
  option.OthersOrder = 2;
  // A sequence number above zero marks the order as amended. The future above sets none and shows
  // "No".
  option.AmendSeqNo = 1;
  const COrderItem put(option, false);
  EXPECT_EQ(CString(u"Put"), SlotText(put, 6));
  EXPECT_EQ(CString(u"ByLateTrade"), SlotText(put, 33));
  EXPECT_EQ(CString(u"Yes"), SlotText(put, 38));
}

TEST(OrderItemTextsTest, AMarketMakingRowWithoutLegPricesShowsItsFillPrice) {
  Record item = OrderOfStatus(4);
  item.MMOrder = 1;
  // DBL_MAX marks a price that isn't there. With both leg prices missing the column falls back to
  // the order's own fill price, 101. Once the legs have prices they replace it.
  item.BidAveFillPrice = DBL_MAX;
  item.AskAveFillPrice = DBL_MAX;
  item.FillPrice = 101;
  EXPECT_EQ(CString(u"101"), SlotText(COrderItem(item, false), 10));
  item.BidAveFillPrice = 100;
  item.AskAveFillPrice = 102;
  EXPECT_EQ(CString(u"100 | 102"), SlotText(COrderItem(item, false), 10));
}

TEST(OrderItemTextsTest, AnOrderWithoutItsDatesHasNoDateOrTimeTexts) {
  Record item = OrderOfStatus(1);
  // The record's date fields are left unset, and each getter must then give an empty text, not a
  // made-up date.
  const COrderItem undated(item, false);
  EXPECT_EQ(CString(), undated.GetOrderDateText());
  EXPECT_EQ(CString(), undated.GetOrderTimeText());
  EXPECT_EQ(CString(), undated.GetInputDateText());
  EXPECT_EQ(CString(), undated.GetInputTimeText());
  std::strcpy(item.OrderDateTime, "20241203093015");
  std::strcpy(item.InputDateTime, "20241203093015");
  const COrderItem dated(item, false);
  EXPECT_NE(-1, dated.GetOrderDateText().Find(u"2024"));
  // Find returns -1 when nothing matches. Looking for just the year and the minutes of 09:30:15
  // leaves the exact date and time format open.
  EXPECT_NE(-1, dated.GetOrderTimeText().Find(u"30"));
  EXPECT_NE(-1, dated.GetInputDateText().Find(u"2024"));
  EXPECT_NE(-1, dated.GetInputTimeText().Find(u"30"));
}

TEST(OrderItemTextsTest, NumberTexts) {
  const struct {
    double value;
    int decimals;
    // keep_zero decides whether a zero gives "0.00" or an empty text. DBL_MAX is empty even with
    // it set, and -0.004 still gives a text without it, as it isn't close enough to zero.
    bool keep_zero;
    // Grouping also drops the sign of a value that rounds to zero: -0.004 gives "0.00" with it and
    // "-0.00" without, while -0.01 keeps its minus.
    bool thousands;
    const char16_t* text;
  } kCases[] = {
      {DBL_MAX, 2, true, true, u""},     {0.00000001, 2, false, false, u""},
      {0, 2, true, false, u"0.00"},      {-0.004, 2, false, false, u"-0.00"},
      {-0.004, 2, false, true, u"0.00"}, {-0.01, 2, false, true, u"-0.01"},
      {1234, 0, false, true, u"1,234"},  {1234567.5, 1, false, true, u"1,234,567.5"},
      {123, 0, false, true, u"123"},     {-1234.5, 1, false, true, u"-1,234.5"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.value << " " << c.decimals);
    EXPECT_EQ(std::u16string(c.text), COrderItem::FormatNumber(c.value, c.decimals, c.keep_zero, c.thousands));
  }
}

}  // namespace
