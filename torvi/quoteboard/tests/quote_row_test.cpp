// The quote row: which records it applies, the cell texts it sends, its direction marks.
#include <gtest/gtest.h>

#include <cfloat>

#include "base/virtual_time_for_testing.h"
#include "quote_test_support.h"
#include "quoteboard/quote_board_item.h"
#include "quoteboard/quote_board_model.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "win32/time_ticks.h"

namespace {

using namespace quote_test;
using namespace quote_columns;

class QuoteRowTest : public ::testing::Test {
 protected:
  QuoteRowTest() { cells_.Attach(model_); }

  CQuoteBoardModel::Row Add(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& detail) {
    CQuoteBoardModel::Row row = model_.AddSymbol(detail, -2);
    cells_.Clear();
    return row;
  }

  testsupport::RecordingDelegateForTesting delegate_;
  CQuoteBoardModel model_;
  CellRecorder cells_;
};

TEST_F(QuoteRowTest, OnlyRecordsNewerThanTheLastOfTheirKindApply) {
  const auto row = Add(Detail("HSIF4"));
  row->UpdatePriceInfo(Price("HSIF4", 0));
  EXPECT_EQ("100", cells_.Cell("HSIF4", kLast)) << "the first record applies, whatever its stamp";
  const int sent = cells_.Count();
  PriceFields moved;
  moved.last = 105;
  row->UpdatePriceInfo(Price("HSIF4", 0, moved));
  EXPECT_EQ(sent, cells_.Count()) << "an equal stamp changes nothing";
  row->UpdatePriceInfo(Price("HSIF4", 1, moved));
  EXPECT_EQ("105", cells_.Cell("HSIF4", kLast));

  row->UpdateBidAsk(BidAsk("HSIF4", 7, 99, 2, 101, 3));
  const int after_bid_ask = cells_.Count();
  row->UpdateBidAsk(BidAsk("HSIF4", 6, 98, 2, 102, 3));
  EXPECT_EQ(after_bid_ask, cells_.Count()) << "an older bid/ask record changes nothing";
  EXPECT_EQ("99", cells_.Cell("HSIF4", kBid));

  row->SetModel(nullptr);
  cells_.Clear();
  row->UpdatePriceInfo(Price("HSIF4", 50));
  row->UpdateBidAsk(BidAsk("HSIF4", 50, 1, 1, 2, 1));
  EXPECT_EQ(0, cells_.Count()) << "a row without a model ignores every record";
}

TEST_F(QuoteRowTest, BidAndAskCellsAndTheirMarks) {
  base::VirtualTimeForTesting clock;
  const auto row = Add(Detail("HSIF4", "HKF", 2));
  DWORD stamp = 0;
  row->UpdateBidAsk(BidAsk("HSIF4", 1, 99.5, 2, 100.5, 0));
  EXPECT_EQ(CQuoteBoardItem::kNoMark, row->GetChangeMark(CQuoteBoardItem::kBidMark, stamp))
      << "the first bid after an empty one sets no mark";
  EXPECT_EQ("99.50", cells_.Cell("HSIF4", kBid));
  EXPECT_EQ("2", cells_.Cell("HSIF4", kBidQty));
  EXPECT_EQ("", cells_.Cell("HSIF4", kAsk)) << "a quantity of 0 blanks the price beside it";
  EXPECT_EQ("", cells_.Cell("HSIF4", kAskQty));

  clock.Advance(base::TimeDelta::FromMilliseconds(1234));
  row->UpdateBidAsk(BidAsk("HSIF4", 2, 99.6, 2, 100.4, 5, 0x4));
  EXPECT_EQ(CQuoteBoardItem::kUp, row->GetChangeMark(CQuoteBoardItem::kBidMark, stamp));
  EXPECT_EQ(GetTickCount(), stamp);
  EXPECT_EQ(CQuoteBoardItem::kDown, row->GetChangeMark(CQuoteBoardItem::kAskMark, stamp));
  EXPECT_EQ("AO", cells_.Cell("HSIF4", kAsk)) << "an ask at auction";
  EXPECT_EQ(CQuoteBoardItem::kNoMark, row->GetChangeMark(7, stamp)) << "no such mark";

  row->UpdateBidAsk(BidAsk("HSIF4", 3, 99.6, 1, 100.4, 5));
  EXPECT_EQ(CQuoteBoardItem::kUp, row->GetChangeMark(CQuoteBoardItem::kBidMark, stamp)) << "an equal bid keeps it";
}

TEST_F(QuoteRowTest, VolumesAreAbbreviatedByTheirSize) {
  const struct {
    int volume;
    const char* text;
  } cases[] = {{999, "999"}, {1000, "1.000K"}, {1500000, "1.500M"}, {2000000000, "2.000B"}, {0, "0"}};
  for (const auto& c : cases) EXPECT_EQ(c.text, Narrow(FormatQuoteVolume(c.volume))) << c.volume;

  const auto row = Add(Detail("HSIF4"));
  PriceFields fields;
  fields.volume = 1500000;
  row->UpdatePriceInfo(Price("HSIF4", 1, fields));
  EXPECT_EQ("1.500M", cells_.Cell("HSIF4", kVolume));
  cells_.Clear();
  row->UpdatePriceInfo(Price("HSIF4", 2, fields));
  EXPECT_EQ(0, cells_.CountOf(kVolume)) << "an unchanged volume is not sent again";
  EXPECT_EQ(1, cells_.CountOf(kChange)) << "the change is sent on every record";
  EXPECT_EQ(1, cells_.CountOf(kOpenInterest)) << "an absent open interest is blanked on every record";
}

TEST_F(QuoteRowTest, ChangeCellsCarryTheSizeOfTheChangeBehindBlanks) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP spread = Detail("HSIF4-G4");
  SetFlag(spread, 1, '1');
  const struct {
    const char* what;
    tagEXCHANGE_SYMBOLDETAILS_LIST_RSP detail;
    PriceFields fields;
    const char* change;
    const char* percent;
  } cases[] = {
      {"a fall", Detail("A", "HKF", 2), {.last = 95, .previous_close = 100}, "   5.00", "  5.00%"},
      {"no change", Detail("B", "HKF", 2), {.last = 100, .previous_close = 100}, "   0", "   0.00%"},
      {"no last", Detail("C"), {.last = DBL_MAX, .previous_close = 100}, "   ", "   "},
      {"a spread without trades", spread, {.last = 0, .last_qty = 0, .previous_close = 15}, "   ", "   "},
      {"no previous close", Detail("D", "HKF", 1), {.last = 10, .previous_close = 0}, "   10.0", "  "},
      {"32nds", Detail("E", "HKF", 2, 32), {.last = 99.05, .previous_close = 99.01}, "   0.12", "  0.13%"},
  };
  for (const auto& c : cases) {
    const auto row = Add(c.detail);
    row->UpdatePriceInfo(Price(c.detail.Symbol, 1, c.fields));
    EXPECT_EQ(c.change, cells_.Cell(c.detail.Symbol, kChange)) << c.what;
    EXPECT_EQ(c.percent, cells_.Cell(c.detail.Symbol, kChangePercent)) << c.what;
  }
  const auto row = model_.FindRow("HSIF4-G4");
  row->UpdatePriceInfo(Price("HSIF4-G4", 2, {.last = 0, .last_qty = 1, .previous_close = 15}));
  EXPECT_EQ("   15", cells_.Cell("HSIF4-G4", kChange)) << "a spread that traded at 0 shows its change";
  EXPECT_DOUBLE_EQ(0.125, QuotePriceChange(99.05, 99.01, 32, 2)) << "99 5/32 less 99 1/32";
  EXPECT_DOUBLE_EQ(-0.5, QuotePriceChange(98.16, 98.32, 32, 2));
  EXPECT_NEAR(0.04, QuotePriceChange(99.05, 99.01, 100, 2), 1e-9);
}

TEST_F(QuoteRowTest, ThePreviousCloseIsWrittenByTheFirstRecordAndThenOnlyWhenItChanges) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP detail = Detail("HSIF4");
  detail.ClosePrice = 98;
  const auto row = Add(detail);
  PriceFields fields;
  fields.previous_close = 98;  // the feed agrees with the symbol database
  row->UpdatePriceInfo(Price("HSIF4", 1, fields));
  EXPECT_EQ(1, cells_.CountOf(kPreviousClose));
  EXPECT_EQ("98", cells_.Cell("HSIF4", kPreviousClose));
  EXPECT_EQ("   2", cells_.Cell("HSIF4", kChange)) << "the change beside it is taken from it";
  fields.last = 101;
  row->UpdatePriceInfo(Price("HSIF4", 2, fields));
  EXPECT_EQ(1, cells_.CountOf(kPreviousClose)) << "an unchanged close is not sent again";
  fields.previous_close = 97;
  row->UpdatePriceInfo(Price("HSIF4", 3, fields));
  EXPECT_EQ(2, cells_.CountOf(kPreviousClose));
  EXPECT_EQ("97", cells_.Cell("HSIF4", kPreviousClose));
}

TEST_F(QuoteRowTest, PriceCellsOpenInterestPositionAndStatus) {
  const auto row = Add(Detail("HSIF4"));
  PriceFields fields;
  fields.flags = 1;
  fields.has_open_balance = true;
  fields.open_balance = 12345.9;
  fields.high = DBL_MAX;
  fields.previous_close = 0;
  row->UpdatePriceInfo(Price("HSIF4", 1, fields));
  EXPECT_EQ("AO", cells_.Cell("HSIF4", kLast));
  EXPECT_EQ("", cells_.Cell("HSIF4", kHigh));
  EXPECT_EQ("", cells_.Cell("HSIF4", kPreviousClose)) << "the first record writes it, no close shows blank";
  EXPECT_EQ("12,345", cells_.Cell("HSIF4", kOpenInterest));
  fields.flags = 0;
  row->UpdatePriceInfo(Price("HSIF4", 2, fields));
  EXPECT_EQ("100", cells_.Cell("HSIF4", kLast)) << "the last leaves the auction at the same price";

  row->SetPosition(-30);
  EXPECT_EQ("-30", cells_.Cell("HSIF4", kPosition));
  row->SetPosition(0);
  EXPECT_EQ("", cells_.Cell("HSIF4", kPosition));

  tagSYMBOL_EXCHANGESTATUS_RSP::_ItemDataStream state;
  state.StateNumber = 2;
  row->UpdateExchangeStatus(&state);
  const int sent = cells_.Count();
  EXPECT_NE("<none>", cells_.Cell("HSIF4", kStatus));
  row->UpdateExchangeStatus(&state);
  row->UpdateExchangeStatus(nullptr);
  EXPECT_EQ(sent, cells_.Count()) << "an unchanged state or no item sends nothing";
}

}  // namespace
