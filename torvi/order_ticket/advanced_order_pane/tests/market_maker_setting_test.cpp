// The market-maker panel's setting file: what a set-up writes, what a file reads as, and the
// price grid a loaded symbol trades on.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "panels/market_maker_setting.h"

namespace {

namespace mm = market_maker_setting;

// Goes through Read, so a piece of text that Read skips adds no key; the order and any repeats are
// kept as Read returned them.
std::vector<std::string> Keys(const std::string& text) {
  std::vector<std::string> keys;
  for (const mm::Field& field : mm::Read(text)) keys.push_back(field.first);
  return keys;
}

// The first field with the key wins. "(none)" stands for a key that Read did not return, which
// includes a key written with an empty value.
std::string Value(const std::vector<mm::Field>& fields, const std::string& key) {
  for (const mm::Field& field : fields) {
    if (field.first == key) return field.second;
  }
  return "(none)";
}

// The tests copy this set-up and change one field to switch a group of fields off. strategy_id
// must therefore stay non-zero and auto_settle on here, or the full round trip would no longer
// cover the leg and settle fields.
mm::Setup FullSetup() {
  mm::Setup setup;
  setup.client_symbol = "HSIF4";
  setup.client_exchange = "HKF";
  setup.decimals = 2;
  setup.ticks_per_point = 100;
  setup.tick_size = 0.05;
  setup.strategy_id = 7;
  setup.bid_price = 12.35;
  setup.bid_qty = 5;
  setup.ask_price = 12.4;
  setup.ask_qty = 6;
  // Legs and sources pair up by index. The blank third row is deliberate: it shows how an empty
  // grid row is written and that reading the words back drops it.
  setup.leg_symbols = {"ABC", "DEF", ""};
  setup.leg_sources = {"HKF", "NHK", ""};
  setup.adjustment = 0.125;
  setup.bid_spread = 1;
  setup.ask_spread = 2;
  setup.bid_spread1 = 3;
  setup.ask_spread1 = 4;
  setup.min_fair_bid = 11.5;
  setup.max_fair_ask = 13.25;
  // Small enough that an exponent form such as 1e-06 would read back as 1, because ReadDouble
  // stops at the "e"; the value survives only if it is written in fixed notation.
  setup.threshold = 0.000001;
  setup.threshold1 = 0.5;
  setup.auto_settle = 1;
  setup.settle_symbol = "HSIG4";
  setup.settle_source = 1;
  setup.settle_spread = 8;
  setup.settle_symbol1 = "HHIF4";
  setup.settle_source1 = 2;
  // The one negative value in the set-up, so the round trip also covers the sign.
  setup.settle_spread1 = -9;
  setup.settle_bound_spread = 10;
  setup.exe_qty_to_cancel = 11;
  setup.auto_regen = 12;
  return setup;
}

TEST(MarketMakerSettingTest, AManualOrderWritesItsTenFieldsExactly) {
  mm::Setup setup = FullSetup();
  // With no strategy the text ends after AskQty, although the leg, spread and settle values are
  // still set in the structure.
  setup.strategy_id = 0;
  const std::string text = mm::Write(setup);
  // Comparing the whole text pins the key spelling, the order, the 15 decimals of prices and the
  // absence of a trailing comma, all of which a field-by-field check could miss.
  EXPECT_EQ(
      "ClientSymbol|HSIF4,ClientSymbolExchange|HKF,DecInPremium|2,TicksPerPoint|100,TickSize|0.050000000000000,"
      "StrategyID|0,BidPrice|12.350000000000000,BidQty|5,AskPrice|12.400000000000000,AskQty|6",
      text);
  EXPECT_EQ(10u, Keys(text).size());
}

TEST(MarketMakerSettingTest, AFullSetUpComesBackAsItWasWritten) {
  const mm::Setup setup = FullSetup();
  const std::vector<mm::Field> fields = mm::Read(mm::Write(setup));
  // The 31 keys in file order: ten for the order, eleven for the strategy, then ten from
  // AutoSettle on. A key added to the writer has to be added here at the same place.
  const std::vector<std::string> keys = {"ClientSymbol",
                                         "ClientSymbolExchange",
                                         "DecInPremium",
                                         "TicksPerPoint",
                                         "TickSize",
                                         "StrategyID",
                                         "BidPrice",
                                         "BidQty",
                                         "AskPrice",
                                         "AskQty",
                                         "Symbol",
                                         "SymbolSource",
                                         "Adjustment",
                                         "BidSpread",
                                         "AskSpread",
                                         "BidSpread_1",
                                         "AskSpread_1",
                                         "MinFairBid",
                                         "MaxFairAsk",
                                         "Threshold",
                                         "Threshold_1",
                                         "AutoSettle",
                                         "SettleSymbol",
                                         "SettleSymbolSource",
                                         "SettleSpread",
                                         "SettleSymbol_1",
                                         "SettleSymbol_1_Source",
                                         "SettleSpread_1",
                                         "SettleBoundSpread",
                                         "ExeQty2Cancel",
                                         "AutoRegen"};
  std::vector<std::string> read;
  for (const mm::Field& field : fields) read.push_back(field.first);
  EXPECT_EQ(keys, read);
  EXPECT_EQ("ABC DEF  ", Value(fields, "Symbol")) << "each cell and a space, the empty last row a lone space";
  EXPECT_EQ((std::vector<std::string>{"ABC", "DEF"}), mm::ReadWords(Value(fields, "Symbol")));
  // These compare doubles exactly, without a tolerance, so the 15 written decimals must be enough
  // to give back the very same value.
  EXPECT_EQ(0.05, mm::ReadDouble(Value(fields, "TickSize")));
  EXPECT_EQ(12.35, mm::ReadDouble(Value(fields, "BidPrice")));
  EXPECT_EQ(0.000001, mm::ReadDouble(Value(fields, "Threshold")));
  EXPECT_EQ(-9, mm::ReadInt(Value(fields, "SettleSpread_1")));
  // The source is set as an index, written as a name and turned back into an index, so this checks
  // that both directions agree.
  EXPECT_EQ(1, mm::SettleSourceIndex(Value(fields, "SettleSymbolSource")));
  EXPECT_EQ(2, mm::SettleSourceIndex(Value(fields, "SettleSymbol_1_Source")));
  EXPECT_EQ("HHIF4", Value(fields, "SettleSymbol_1"));
  EXPECT_EQ(12, mm::ReadInt(Value(fields, "AutoRegen")));
}

TEST(MarketMakerSettingTest, WithAutoSettleOffTheSettleFieldsAreBlankAndReadAsNothing) {
  mm::Setup setup = FullSetup();
  setup.auto_settle = 0;
  const std::string text = mm::Write(setup);
  // The leading comma ties the match to a whole key and the trailing one to a whole value. The
  // set-up still holds spreads of 8 and -9, so the zeros come from the writer and not from the
  // input.
  EXPECT_NE(std::string::npos, text.find(",SettleSymbol|,SettleSymbolSource|Unknown,SettleSpread|0,"));
  EXPECT_NE(std::string::npos, text.find(",SettleSymbol_1|,SettleSymbol_1_Source|Unknown,SettleSpread_1|0,"));
  const std::vector<mm::Field> fields = mm::Read(text);
  EXPECT_EQ("(none)", Value(fields, "SettleSymbol")) << "an empty value changes nothing";
  // "Unknown" is a real value that Read keeps, unlike the blank symbol beside it, and it maps to
  // index 0.
  EXPECT_EQ(0, mm::SettleSourceIndex(Value(fields, "SettleSymbolSource")));
  EXPECT_EQ("0", Value(fields, "SettleBoundSpread"));
}

TEST(MarketMakerSettingTest, MalformedFieldsAreSkippedAndTheirNeighboursStillRead) {
  // Split at the commas, the empty pieces, "a|b|c" (two bars), "novalue" (no bar) and "|x" (no
  // key) are dropped, which leaves BidQty, AskQty, Symbol and StrategyID. The zero byte is
  // appended as its own string because one inside the literal would end the text there.
  const std::string bytes = std::string(",,BidQty|3,,a|b|c,novalue,|x,AskQty|4,Symbol|  A  B ,StrategyID|2") +
                            std::string(1, '\0') + "AskQty|99";
  const std::vector<mm::Field> fields = mm::Read(bytes);
  ASSERT_EQ(4u, fields.size());
  EXPECT_EQ("3", Value(fields, "BidQty"));
  EXPECT_EQ("4", Value(fields, "AskQty")) << "nothing after the first zero byte";
  // Leading, trailing and doubled spaces give no empty words.
  EXPECT_EQ((std::vector<std::string>{"A", "B"}), mm::ReadWords(Value(fields, "Symbol")));
  EXPECT_TRUE(mm::Read("").empty());
}

TEST(MarketMakerSettingTest, NumbersAreReadFromTheirLeadingDigits) {
  // Each row gives a text and what both readers make of it. Reading stops at the first character
  // that does not fit, so "1e5" is 1 and "0x10" is 0, and a text without leading digits gives 0.
  // ReadInt cuts the fraction towards zero (-3.75 gives -3) and holds overflow at the int limits,
  // while ReadDouble keeps the large number.
  const struct {
    const char* text;
    int integer;
    double number;
  } cases[] = {{"12abc", 12, 12},
               {"-3.75", -3, -3.75},
               {"+4", 4, 4},
               {"", 0, 0},
               {"x1", 0, 0},
               {"1e5", 1, 1},
               {"inf", 0, 0},
               {"0x10", 0, 0},
               {"99999999999", INT_MAX, 99999999999.0},
               {"-99999999999", INT_MIN, -99999999999.0},
               {".5", 0, 0.5},
               {"7.", 7, 7}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.integer, mm::ReadInt(c.text)) << c.text;
    EXPECT_DOUBLE_EQ(c.number, mm::ReadDouble(c.text)) << c.text;
  }
  // Index 0 is the answer for "HKF", for "Unknown" and for a name in the wrong case, so it does
  // not tell them apart.
  EXPECT_EQ(0, mm::SettleSourceIndex("HKF"));
  EXPECT_EQ(0, mm::SettleSourceIndex("nhk")) << "keys and sources are case-sensitive";
}

TEST(MarketMakerSettingTest, AFilesPriceGridCountsOnlyForASymbolWithoutDetailsAndIsHeldToAGrid) {
  const mm::PriceGrid details{2, 100, 0.05};
  // Without symbol details each file value is corrected on its own. Decimals are held to 0-15,
  // ticks per point below 1 become 1, and a tick size that is not positive becomes one unit of the
  // last decimal: 1 with 0 decimals, 1e-15 with the 15 that 99 was cut to.
  const struct {
    mm::PriceGrid file;
    bool known;
    mm::PriceGrid expected;
  } cases[] = {
      {{9, 7, 0.3}, true, {2, 100, 0.05}},  // the symbol's own grid wins
      {{3, 10, 0.5}, false, {3, 10, 0.5}},  // a sound file grid is taken
      {{-4, 0, 0}, false, {0, 1, 1}},       // decimals 0, one tick per point, one unit
      {{99, -5, -1}, false, {15, 1, 1e-15}},
  };
  for (const auto& c : cases) {
    const mm::PriceGrid grid = mm::GridForLoad(c.known, details, c.file);
    EXPECT_EQ(c.expected.decimals, grid.decimals);
    EXPECT_EQ(c.expected.ticks_per_point, grid.ticks_per_point);
    EXPECT_DOUBLE_EQ(c.expected.tick_size, grid.tick_size);
  }
}

}  // namespace
