// The price depth row and the depth list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common_api/comm_data.h"
#include "common_api/price_depth_mode.h"
#include "model_test_support.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"

namespace {

// Follows a depth record from the raw levels to the texts of a row, and then through the list that
// shows the rows. The list subscribes when a symbol is added, replaces the symbol's row with each
// depth record and calls one callback for the pane. Depth fills a best level from its arguments
// and a second level one point further out, with bid quantity 0 and ask quantity 3. Subscriptions
// are checked as text recorded by a delegate, and the feed they use depends on a setting in the
// shared CCommData, which the fixture resets.
tagSYMBOL_PRICEDEPTH_RSP Depth(const std::string& symbol, double best_bid, int bid_qty, double best_ask, int ask_qty,
                               int flags = 0) {
  tagSYMBOL_PRICEDEPTH_RSP record;
  PutText(record.BroadcastSymbol, symbol);
  record.AOFlags = flags;
  record.Levels[0] = {best_bid, best_ask, bid_qty, ask_qty};
  record.Levels[1] = {best_bid - 1, best_ask + 1, 0, 3};
  return record;
}

// With the default of two decimals, 10.4 is shown as "10.40". The name is derived from the symbol
// so that a test can tell where the row got it.
tagEXCHANGE_SYMBOLDETAILS_LIST_RSP Details(const std::string& symbol, const std::string& exchange, int decimals = 2) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
  PutText(record.Symbol, symbol);
  PutText(record.Exchange, exchange);
  PutText(record.EName, symbol + " name");
  record.DecInPremium = decimals;
  record.TickSize = 0;
  return record;
}

TEST(PriceDepthDataTest, CellTextsQuantitiesAndAuctionMarks) {
  CPriceDepth_Data row;
  row.SetDecimals(2);
  const tagSYMBOL_PRICEDEPTH_RSP record = Depth("HSIZ6", 12.34, 5, 12.5, 0, 512 /* level-4 bid */);
  row.SetDepth(&record);
  EXPECT_EQ("HSIZ6", Narrow(row.code));
  EXPECT_EQ("12.34", Narrow(row.best_bid.text));
  // The quantity texts start at the best level, but the price texts start at the second:
  // ask_price_texts[0] is 12.5 + 1 = 13.50, and bid_price_texts[2] belongs to level 4.
  EXPECT_EQ("5", Narrow(row.bid_qty_texts[0]));
  EXPECT_EQ(12.34, row.best_bid.value);
  EXPECT_EQ("", Narrow(row.best_ask.text)) << "quantity 0 shows nothing though a price was sent";
  EXPECT_EQ("", Narrow(row.ask_qty_texts[0]));
  EXPECT_EQ(0, row.best_ask.value);
  EXPECT_EQ("13.50", Narrow(row.ask_price_texts[0]));
  EXPECT_EQ("", Narrow(row.bid_price_texts[0]));
  EXPECT_EQ("AO", Narrow(row.bid_price_texts[2])) << "at auction with quantity 0";

  // The flags take effect only when the texts are formatted again. The mark for the best bid then
  // replaces the price 12.34, while the quantity stays visible.
  row.at_auction_flags = 8;
  row.FormatTexts();
  EXPECT_EQ("AO", Narrow(row.best_bid.text));
  EXPECT_EQ("5", Narrow(row.bid_qty_texts[0]));

  CPriceDepth_Data steps;
  steps.SetDecimals(3);
  // A step of 0 means none was given, so the smallest step of the decimals is used: three decimals
  // give 0.001.
  steps.SetPriceStep(0);
  EXPECT_DOUBLE_EQ(0.001, steps.price_step());
  steps.SetPriceStep(0.05);
  EXPECT_DOUBLE_EQ(0.05, steps.price_step());
}

TEST(PriceDepthDataTest, TheBestPricesDirectionAgainstTheRowTheyReplace) {
  const struct {
    double previous;
    const char16_t* previous_text;
    double now;
    int direction;
  } cases[] = {{10.4, u"10.40", 10.5, 1}, {10.5, u"10.50", 10.5, 0}, {10.6, u"10.60", 10.5, -1}, {10.4, u"", 10.5, 0}};
  for (const auto& c : cases) {
    // The cell is filled as text, direction, value. A previous cell with an empty text showed no
    // price, so 10.4 to 10.5 gives no direction in the last case.
    PriceDepthCell previous{c.previous_text, 0, c.previous};
    PriceDepthCell cell{u"10.50", 0, c.now};
    cell.UpdateDirection(previous);
    EXPECT_EQ(c.direction, cell.direction) << c.previous;
  }
}

// The depth type lives in a singleton shared with other tests, so it is set to 0 both before and
// after each test.
class PriceDepthModeTest : public ::testing::Test {
 protected:
  PriceDepthModeTest() {
    CCommData::GetInstance()->SetPriceDepthType(0);
    mode_.SetRtnSymbolPriceDepthCB([this] { ++changes_; });
  }
  ~PriceDepthModeTest() override { CCommData::GetInstance()->SetPriceDepthType(0); }

  void Add(const std::string& symbol, const std::string& exchange = "HKF") {
    const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record = Details(symbol, exchange);
    mode_.AddSymbol(&record);
  }
  // Steps by two because each symbol fills two neighbouring entries with the same row.
  std::string Order() {
    std::string order;
    for (int entry = 0; entry < mode_.GetSize(); entry += 2) order += Narrow(mode_.GetAt(entry)->code);
    return order;
  }

  // Declared before the list, so the delegate is there before the list is built and outlives it.
  testsupport::RecordingDelegateForTesting delegate_;
  CPriceDepthMode mode_;
  int changes_ = 0;
};

TEST_F(PriceDepthModeTest, EverySymbolTakesTwoEntriesAndMovesAsAPair) {
  Add("A");
  EXPECT_EQ(2, mode_.GetSize());
  EXPECT_EQ(mode_.GetAt(0), mode_.GetAt(1));
  Add("A");
  EXPECT_EQ(2, mode_.GetSize());
  EXPECT_EQ(1u, delegate_.broadcasts.CallsOf("RegSymbolPriceDepth").size()) << "a symbol already listed asks nothing";
  Add("B");
  Add("C");
  EXPECT_EQ(1, mode_.AlreadyExistSymbol("B"));
  EXPECT_EQ(0, mode_.AlreadyExistSymbol("D"));
  // Three symbols fill entries 0 to 5, so 6 is the first index past the end.
  EXPECT_THROW(mode_.GetAt(6), std::out_of_range);

  // Either entry of a pair moves the whole pair, and each move starts from the order the last one
  // left. Entry 3 is the second half of B, so moving it up turns ABC into BAC. Moving the first
  // pair up or the last pair down changes nothing.
  const struct {
    bool up;
    int entry;
    const char* order;
  } moves[] = {{true, 3, "BAC"}, {true, 1, "BAC"}, {false, 4, "BAC"}, {false, 0, "ABC"}, {false, 3, "ACB"}};
  for (const auto& move : moves) {
    if (move.up)
      mode_.MoveItemUp(move.entry);
    else
      mode_.MoveItemDown(move.entry);
    EXPECT_EQ(move.order, Order()) << (move.up ? "up " : "down ") << move.entry;
  }
}

TEST_F(PriceDepthModeTest, RemovingUnsubscribesOneSymbolOrOneKeyListForAll) {
  Add("A");
  Add("B");
  Add("C");
  mode_.RemoveSymbol("Z");
  EXPECT_EQ("UnRegSymbolPriceDepth Z", delegate_.broadcasts.calls().back()) << "unsubscribed though not listed";
  mode_.RemoveSymbol("B");
  EXPECT_EQ("AC", Order());
  // B now stands last, so the rows read A, C, B, yet the key list sent below is sorted as A,B,C.
  Add("B");
  // Both feeds are told to drop the full list, so it does not matter which feed each symbol was
  // registered on.
  mode_.RemoveAllSymbol();
  EXPECT_EQ(0, mode_.GetSize());
  const std::vector<std::string> calls = delegate_.broadcasts.calls();
  EXPECT_EQ((std::vector<std::string>{"UnRegSymbolPriceDepthV2[] A,B,C", "UnRegSymbolPriceDepth[] A,B,C"}),
            std::vector<std::string>(calls.end() - 2, calls.end()));
}

TEST_F(PriceDepthModeTest, NhkSymbolsUseTheSecondFeedWhenTheDepthTypeIsOne) {
  Add("NQH7", "NHK");
  Add("US\\NQ\\H7", "HKF");
  // The type is read when a symbol is added, and the two symbols already listed are not registered
  // again. From here on, the NHK exchange or a symbol of the form US\ES\H7 selects the second
  // feed, the latter even under HKF.
  CCommData::GetInstance()->SetPriceDepthType(1);
  Add("ESH7", "NHK");
  Add("US\\ES\\H7", "HKF");
  Add("HSIZ6", "HKF");
  EXPECT_EQ((std::vector<std::string>{"RegSymbolPriceDepth NQH7", "RegSymbolPriceDepth US\\NQ\\H7",
                                      "RegSymbolPriceDepthV2 ESH7", "RegSymbolPriceDepthV2 US\\ES\\H7",
                                      "RegSymbolPriceDepth HSIZ6"}),
            delegate_.broadcasts.calls());
  // The removal must go to the feed that holds the subscription, so it makes the same choice as
  // adding did.
  mode_.RemoveSymbol("US\\ES\\H7");
  EXPECT_EQ("UnRegSymbolPriceDepthV2 US\\ES\\H7", delegate_.broadcasts.calls().back());
}

TEST_F(PriceDepthModeTest, ADepthRecordReplacesTheRowWithItsDirectionsAndAlwaysTellsThePane) {
  const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP details = Details("PDM1", "HKF");
  CCommData::GetInstance()->AddToSymbolDetailTempMap("PDM1", &details);
  CCommData::GetInstance()->AddToSymbolDetailTempMap("PDM2", &details);
  Add("PDM1");
  tagSYMBOL_PRICEDEPTH_RSP first = Depth("PDM1", 10.4, 1, 10.6, 1);
  mode_.UpdateByPriceDepth(&first);
  // Holds on to the current row. The next record puts a new row in its place, so this one can
  // still be read unchanged afterwards.
  CPriceDepthMode::Row before = mode_.GetAt(0);
  EXPECT_EQ("10.40", Narrow(before->best_bid.text));
  EXPECT_EQ("PDM1 name", Narrow(before->english_name));
  tagSYMBOL_PRICEDEPTH_RSP second = Depth("PDM1", 10.5, 1, 10.6, 1);
  mode_.UpdateByPriceDepth(&second);
  // The bid rose from 10.4 to 10.5, and the ask stayed at 10.6. Both entries of the pair show the
  // new row.
  EXPECT_EQ(1, mode_.GetAt(1)->best_bid.direction);
  EXPECT_EQ(0, mode_.GetAt(0)->best_ask.direction);
  EXPECT_EQ("10.40", Narrow(before->best_bid.text)) << "a row a reader holds stays as it was";
  EXPECT_EQ(2, changes_);

  // PDM2 has cached details but no row. The callback still runs, and no row is added for it.
  tagSYMBOL_PRICEDEPTH_RSP other = Depth("PDM2", 1, 1, 2, 1);
  mode_.UpdateByPriceDepth(&other);
  EXPECT_EQ(3, changes_) << "also for a symbol not listed";
  EXPECT_EQ(2, mode_.GetSize());

  // An empty callback is allowed. Sending the first record again lowers the bid from 10.5 to 10.4,
  // which shows that the row was still replaced.
  mode_.SetRtnSymbolPriceDepthCB({});
  mode_.UpdateByPriceDepth(&first);
  EXPECT_EQ(-1, mode_.GetAt(0)->best_bid.direction) << "applied without a callback";
}

}  // namespace
