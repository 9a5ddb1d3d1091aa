/*
 * Checks the price column: 3001 rows built one tick apart around a centre on row 1500, with prices
 * falling as row numbers rise. Building fills the rows once and reports it through on_built; from
 * then on prices are looked up by value, moved by rows, marked, or shown through the freeze window
 * around the best bid and ask. A second build is refused until Clear has swapped in an empty
 * column, which is why loops over several grids clear first. The expected prices are those that
 * the printed text reads back as, not the exact products of the tick.
 */
#include "depth_ladder/ladder_price_column.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ui/widgets/symbol_price_delta.h"

namespace {

// A column with the grid of a two-decimal symbol stepping 0.01, counting what it reports.
class LadderPriceColumnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Arguments are decimal places, ticks per point and tick size.
    column_.SetSymbolParameters(2, 0, 0.01);
    // These callbacks are the column's way of telling its owner about changes, recorded here so
    // that tests can count builds and see which rows were repainted, in order.
    column_.on_built = [this] { ++builds_; };
    column_.repaint_row = [this](int row) { repainted_.push_back(row); };
  }

  double PriceOf(int row) const {
    const PriceRowItem* item = column_.FindItem(row);
    // DBL_MAX stands for a row that does not exist, so a missing row cannot pass for a price of 0,
    // which a column may contain.
    return item != nullptr ? item->price.load() : DBL_MAX;
  }

  LadderPriceColumn column_;
  int builds_ = 0;
  std::vector<int> repainted_;
};

TEST(LadderPriceFunctionsTest, CutDecimalCountAndParse) {
  // The table fits a value rounded to one place more than asked and then cut towards zero.
  // 100.2399 becomes 100.240 and so 100.24, while 100.239 stays and is cut to 100.23; with no
  // places, 99.99 becomes 100.0 but 99.94 becomes 99.9 and so 99.
  struct Case {
    double value;
    int places;
    double cut;
  } const cuts[] = {{100.239, 2, 100.23}, {100.2399, 2, 100.24}, {100.25, 1, 100.2},
                    {99.99, 0, 100.0},    {99.94, 0, 99.0},      {-2.5, 0, -2.0}};
  for (const Case& c : cuts) EXPECT_DOUBLE_EQ(CutToPlaces(c.value, c.places), c.cut) << c.value;
  // A whole number counts as having one decimal, as in "2.0".
  EXPECT_EQ(DecimalCount(2.0), 1);
  EXPECT_EQ(DecimalCount(1.25), 2);
  EXPECT_EQ(DecimalCount(1.5), 1);
  EXPECT_EQ(DecimalCount(25000), 1);
  // Grouping commas are skipped and reading stops before the marker letters, so text taken from a
  // price cell can be parsed as it is. Empty text gives 0, which a caller cannot tell from a real
  // price of 0.
  EXPECT_DOUBLE_EQ(ParseLadderPriceText(u"25,000.5"), 25000.5);
  EXPECT_DOUBLE_EQ(ParseLadderPriceText(u"101.5 H C"), 101.5);
  EXPECT_DOUBLE_EQ(ParseLadderPriceText(u""), 0.0);
}

TEST_F(LadderPriceColumnTest, BuildsOneTickPerRowAroundTheCentre) {
  ASSERT_TRUE(column_.CreateDataForPriceCol(100, 2));
  EXPECT_EQ(builds_, 1);
  // Row 0 is 1500 ticks above the centre, 100 + 15.00, and row 3000 as many below. Looking the
  // same price up again must find its row, so the stored double has to equal the one written here
  // exactly.
  struct Case {
    int row;
    double price;
  } const rows[] = {{1500, 100.00}, {1499, 100.01}, {1501, 99.99}, {0, 115.00}, {3000, 85.00}};
  for (const Case& c : rows) {
    EXPECT_DOUBLE_EQ(PriceOf(c.row), c.price) << c.row;
    EXPECT_EQ(column_.FindRow(c.price), c.row) << "the row's price is its own key";
  }
  EXPECT_EQ(column_.FindItem(1500)->markers.load(), kMarkerPrevClose);
  EXPECT_EQ(column_.FindItem(3001), nullptr);
  EXPECT_EQ(column_.Data()->rows.size(), 3001u);

  EXPECT_FALSE(column_.CreateDataForPriceCol(200, 2)) << "the first build stays";
  EXPECT_DOUBLE_EQ(PriceOf(1500), 100.00);
  EXPECT_EQ(builds_, 1);
  EXPECT_FALSE(column_.CreateDataForPriceCol(DBL_MAX, 2));
}

TEST_F(LadderPriceColumnTest, CentreCutToTheDecimalsAsked) {
  struct Case {
    double centre;
    double row_1500;
  } const cases[] = {{100.239, 100.23}, {100.2399, 100.24}};
  for (const Case& c : cases) {
    // Without this the second build would be refused and the old centre would stay.
    column_.Clear();
    ASSERT_TRUE(column_.CreateDataForPriceCol(c.centre, 2));
    EXPECT_DOUBLE_EQ(PriceOf(1500), c.row_1500) << c.centre;
  }
}

TEST_F(LadderPriceColumnTest, NoPreviousCloseCentres) {
  struct Case {
    // The centre is the middle of bid and ask, cut towards zero: 100.25 gives 100.2, 99.5 gives 99
    // and -2.5 gives -2.
    double bid, ask, centre;
  } const cases[] = {{100, 100.5, 100.2}, {99, 100, 99}, {-3, -2, -2}};
  for (const Case& c : cases) {
    column_.Clear();
    EXPECT_FALSE(column_.CreateDataForPriceCol_ForNoPClose(c.bid, c.ask, 2)) << "only in no-previous-close mode";
    // Clear switches this mode off again, so it has to be set in each round, after the refusal has
    // been checked.
    column_.SetNoPrevCloseMode(true);
    ASSERT_TRUE(column_.CreateDataForPriceCol_ForNoPClose(c.bid, c.ask, 2));
    EXPECT_DOUBLE_EQ(PriceOf(1500), c.centre) << c.bid << " " << c.ask;
    EXPECT_EQ(column_.FindItem(1500)->markers.load(), kMarkerPrevClose) << "the middle shows the close marker";
  }
}

TEST_F(LadderPriceColumnTest, MovingAPriceByRows) {
  ASSERT_TRUE(column_.CreateDataForPriceCol(100, 2));
  // Side 1 moves up the column and side 2 down. A price that is on no row, such as 100.005, comes
  // back unchanged, and so does one whose move would leave the column: 115.00 is row 0 and has
  // nothing above it. The last case crosses the full length, from row 3000 to row 0.
  struct Case {
    double price;
    int rows;
    int side;
    double result;
  } const cases[] = {
      {100.00, 0, 1, 100.00}, {100.005, 3, 1, 100.005}, {100.00, 3, 1, 100.03},   {100.00, 3, 2, 99.97},
      {115.00, 1, 1, 115.00}, {85.00, 1, 2, 85.00},     {85.00, 3000, 1, 115.00},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(column_.GetTolerPrice(c.price, c.rows, c.side), c.result) << c.price << " " << c.rows;
  }
}

TEST_F(LadderPriceColumnTest, FineTicksShareATextAndTheLastRowWrittenKeepsIt) {
  column_.SetSymbolParameters(1, 0, 0.05);
  ASSERT_TRUE(column_.CreateDataForPriceCol(100, 1));
  // 100.05 is printed 100.1 (or 100.0): two rows show one price; above the centre the
  // smaller row number is written last, below it the larger.
  std::set<double> above;
  for (int row = 1499; row >= 1490; --row) above.insert(PriceOf(row));
  EXPECT_LT(above.size(), 10u) << "neighbouring rows share prices";
  const double shared = PriceOf(1497);
  // Row 1497 is 100.15 before printing. Whichever way that rounds, it shares its text with row
  // 1496 or row 1498, so the test walks to the smallest row of the group and does not assume a
  // rounding.
  int smallest = 1497;
  while (smallest > 0 && PriceOf(smallest - 1) == shared) --smallest;
  EXPECT_EQ(column_.FindRow(shared), smallest);
  const double below = PriceOf(1503);
  // The mirror of the walk above: below the centre, the row furthest from it is the one a lookup
  // finds.
  int largest = 1503;
  while (largest < 3000 && PriceOf(largest + 1) == below) ++largest;
  EXPECT_EQ(column_.FindRow(below), largest);
}

// Every row keeps the very number its printed text reads back as: the column stepped tick by
// tick from the cut centre, each price printed with the symbol's places and parsed.
TEST_F(LadderPriceColumnTest, EveryRowKeepsTheNumberItsTextReadsBackAs) {
  struct Case {
    int places;
    int ticks_per_point;
    double tick;
    double centre;
    int decimals;
  } const cases[] = {
      {2, 0, 0.01, 100, 2},       // the common grid
      {0, 0, 1, 17250, 0},        // whole points
      {1, 0, 0.05, 100, 1},       // a tick finer than the places: every other step ends on a half
      {3, 0, 0.0005, 1.2345, 4},  // the same, three places
      {2, 0, 0.01, 2, 2},         // through 0 to negative prices: the step to 0 prints "-0.00"
      {4, 0, 0, 1.2345, 4},       // no tick: one unit of the last place
      {2, 0, 0.25, -7.5, 2},      // a negative centre
      {2, 32, 0.01, 99.31, 2},    // 32nds in their decimal-coded form
      {2, 0, 0.01, 2e10, 2},      // beyond what the places hold exactly in a double
      {17, 0, 0.5, 1, 1},         // more places than a double holds
  };
  // Comparing with == alone would take 0.0 and -0.0 as equal. The sign is compared too, because a
  // row whose text is "-0.00" must hold the negative zero.
  auto bits_equal = [](double a, double b) { return a == b && std::signbit(a) == std::signbit(b); };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.places << " places, " << c.ticks_per_point << " ticks per point, tick "
                                    << c.tick << ", centre " << c.centre);
    column_.Clear();
    column_.SetSymbolParameters(c.places, c.ticks_per_point, c.tick);
    ASSERT_TRUE(column_.CreateDataForPriceCol(c.centre, c.decimals));
    std::vector<double> expected(LadderSymbolData::kRowCount);
    // The steps start from the cut centre, as the column's do; starting from the raw centre would
    // shift every row.
    const double cut = CutToPlaces(c.centre, c.decimals);
    auto read_back = [](const SymbolPriceDelta& delta) {
      const std::string text = delta.GetPriceText();
      return ParseLadderPriceText(std::u16string(text.begin(), text.end()));
    };
    SymbolPriceDelta up(cut, c.ticks_per_point, c.tick, c.places);
    expected[LadderSymbolData::kCentreRow] = read_back(up);
    // Prices are reached step by step, in the order the column is filled. Working out centre plus
    // n ticks in one go could differ in the last bits, and the comparison allows no difference.
    for (int row = LadderSymbolData::kCentreRow - 1; row >= 0; --row) {
      up.NextPrice();
      expected[row] = read_back(up);
    }
    // The lower half starts anew from the centre, so nothing carries over from the steps upwards.
    SymbolPriceDelta down(cut, c.ticks_per_point, c.tick, c.places);
    for (int row = LadderSymbolData::kCentreRow + 1; row < LadderSymbolData::kRowCount; ++row) {
      down.PrevPrice();
      expected[row] = read_back(down);
    }
    int wrong = 0;
    // Stops after five failures, since one wrong step could otherwise report thousands of rows.
    for (int row = 0; row < LadderSymbolData::kRowCount && wrong < 5; ++row) {
      if (!bits_equal(PriceOf(row), expected[row])) {
        ADD_FAILURE() << "row " << row << " keeps " << PriceOf(row) << ", its text reads " << expected[row];
        ++wrong;
        continue;
      }
      // On a grid with shared texts the lookup may find a neighbouring row, so the price of the
      // row found is compared and not its number.
      const int found = column_.FindRow(expected[row]);
      if (found < 0 || !bits_equal(PriceOf(found), expected[row])) {
        ADD_FAILURE() << "row " << row << "'s price " << expected[row] << " finds row " << found;
        ++wrong;
      }
    }
  }
}

TEST_F(LadderPriceColumnTest, FreezeWindowFollowsTheMarket) {
  column_.SetFreeze(true);
  column_.SetFreezeLimit(20);
  // 20 rows on either side of the centre row: 2 * 20 + 1.
  EXPECT_EQ(column_.GetListItemCount(), 41);
  ASSERT_TRUE(column_.CreateDataForPriceCol(100, 2));
  // With neither price known there is no mid row, shown by -1, and list rows then map to the same
  // column rows.
  column_.SetMidRow();
  EXPECT_EQ(column_.GetMidRow(), -1);
  EXPECT_EQ(column_.GetRowNumberIfFreezeEnabled(0), 0) << "before a best bid or ask: the highest prices";
  EXPECT_EQ(column_.GetRowNumberIfFreezeEnabled(40), 40);
  // 100.05 is five ticks above the centre, so row 1500 - 5. One known price is enough to place the
  // window.
  column_.BestAsk().store(100.05);
  column_.SetMidRow();
  EXPECT_EQ(column_.GetMidRow(), 1495) << "only the ask known";
  column_.BestBid().store(99.99);
  column_.SetMidRow();
  // Bid 99.99 is on row 1501, so the mid row becomes 1498.
  EXPECT_EQ(column_.GetMidRow(), (1501 + 1495) / 2);
  EXPECT_EQ(column_.GetRowNumberIfFreezeEnabled(20), column_.GetMidRow()) << "the list's centre row shows the mid row";
  // 42.0 lies below the column's lowest price of 85.00, and DBL_MAX means that there is no ask, so
  // neither gives a row and the earlier mid row must not linger.
  column_.BestBid().store(42.0);
  column_.BestAsk().store(DBL_MAX);
  column_.SetMidRow();
  EXPECT_EQ(column_.GetMidRow(), -1) << "prices off the column";

  column_.SetFreeze(false);
  EXPECT_EQ(column_.GetListItemCount(), 3001);
  EXPECT_EQ(column_.GetRowNumberIfFreezeEnabled(20), 20);
}

TEST_F(LadderPriceColumnTest, MarkersMoveBetweenRowsAndRepaintBoth) {
  column_.SetSymbolParameters(0, 0, 1);
  ASSERT_TRUE(column_.CreateDataForPriceCol(100, 0));
  ASSERT_TRUE(column_.SetPriceMarkerType(kMarkerHigh, 101, 0));
  // Drops the repaints of the first marking, so that the list below holds just those of the move.
  repainted_.clear();
  ASSERT_TRUE(column_.SetPriceMarkerType(kMarkerHigh, 102, 101));
  // The row losing the marker, 101, is reported before the row gaining it, 102.
  EXPECT_EQ(repainted_, (std::vector<int>{1499, 1498}));
  EXPECT_EQ(column_.FindItem(1499)->markers.load() & kMarkerHigh, 0);
  EXPECT_EQ(column_.FindItem(1498)->markers.load() & kMarkerHigh, kMarkerHigh);
  // The column runs from 1600 down to -1400, so neither price has a row and nothing can be marked.
  EXPECT_FALSE(column_.SetPriceMarkerType(kMarkerLow, 5000, 4000)) << "neither price on the column";
  // Once stopping is set, a marker call is refused and leaves the row as it was, even though 99 is
  // on the column.
  column_.SetStopping(true);
  EXPECT_FALSE(column_.SetPriceMarkerType(kMarkerLow, 99, 0));
  EXPECT_EQ(column_.FindItem(1501)->markers.load() & kMarkerLow, 0);
}

TEST_F(LadderPriceColumnTest, ClearingSwapsInAnEmptyColumnThatBuildsAgain) {
  ASSERT_TRUE(column_.CreateDataForPriceCol(100, 2));
  // Holds the data as a reader in the middle of its work would. Clear replaces the shared pointer
  // and does not empty the rows in place, so such a reader is not cut short.
  const std::shared_ptr<LadderSymbolData> old = column_.Data();
  column_.SetNoPrevCloseMode(true);
  column_.BestBid().store(99);
  column_.Clear();
  EXPECT_NE(column_.Data(), old);
  EXPECT_EQ(old->rows.size(), 3001u) << "who still holds the old data reads it whole";
  EXPECT_TRUE(column_.Data()->rows.empty());
  EXPECT_FALSE(column_.IsNoPrevCloseMode());
  // DBL_MAX is the value for no price, so clearing also forgets the old market and the freeze
  // window cannot be placed by it.
  EXPECT_EQ(column_.BestBid().load(), DBL_MAX);
  EXPECT_EQ(column_.FindRow(100), -1);
  ASSERT_TRUE(column_.CreateDataForPriceCol(50, 2));
  EXPECT_DOUBLE_EQ(PriceOf(1500), 50.0);
}

}  // namespace
