// The option chain grid's cells, clicks, scroll to the money and export.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "option_test_support.h"
#include "quote_test_support.h"
#include "quoteboard/option_chain_cells.h"
#include "torviapi/df_push_records.h"
#include "win32/code_page.h"

namespace {

using namespace option_test;

std::string CellsUtf8(const CString& text) { return win32::Utf16ToUtf8(text.GetString()); }

// A series at strike 100 with the given prices. The sizes are fixed at 3 for the bid and 4 for the
// ask, which is what the size columns are checked against.
boost::shared_ptr<OptionPrice> PricedSeries(const std::string& symbol, bool put, double bid, double ask, double last) {
  auto option = boost::make_shared<OptionPrice>();
  option->SetSymbolDetail(Series(symbol, 100, {.put = put}));
  option->UpdateByBidAsk(quote_test::BidAsk(symbol, 1, bid, 3, ask, 4));
  quote_test::PriceFields fields;
  fields.last = last;
  option->UpdateByPrice(boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>(quote_test::Price(symbol, 1, fields)));
  tagCLIENT_SYMBOL_OPTIONS_STAT_ROW stat;
  // Only the ask's volatility is given. With the Greeks on, the ask cell therefore reads
  // 1.75(25.00%) while the bid cell reads 1.50(0.0%).
  stat.A_ImpVol = 0.25;
  // The sign differs by side, so a cell that took its delta from the wrong side would show up:
  // 0.600 in column 6 for the call, -0.400 in column 26 for the put.
  stat.Delta = put ? -0.4 : 0.6;
  option->UpdateByOptionsStat(stat);
  return option;
}

TEST(OptionChainCellsTest, EachColumnShowsItsSidesField) {
  const OptionChainPair row("100.00", PricedSeries("C1", false, 1.5, 1.75, 1.6),
                            PricedSeries("P1", true, 2.5, 2.75, 2.6));
  // Positions come from the caller and not from the row. Different numbers for the two symbols
  // show that column 1 asks for the call and column 31 for the put.
  const auto position = [](const std::string& symbol) { return CString(symbol == "P1" ? u"-2" : u"5"); };
  struct Case {
    int column;
    bool greeks;
    std::string text;
  };
  // Columns below 16 read the call, 16 is the strike and those above it read the put. Column 0 and
  // column 32, one past the last, must give an empty text.
  const std::vector<Case> cases = {
      {1, false, "5"},          {2, false, "0"},
      {6, false, "0.600"},      {7, false, "10"},
      {8, false, "99.00"},      {11, false, "1.60"},
      {12, false, "3"},         {13, false, "1.50"},
      {13, true, "1.50(0.0%)"}, {14, true, "1.75(25.00%)"},
      {15, false, "4"},         {16, false, "100.00"},
      {17, false, "3"},         {18, false, "2.50"},
      {19, false, "2.75"},      {20, false, "4"},
      {21, false, "2.60"},      {22, false, "98.00"},
      {23, false, "101.00"},    {26, false, "-0.400"},
      {30, false, "0"},         {31, false, "-2"},
      {0, false, ""},           {32, false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, CellsUtf8(option_chain::CellText(row, c.column, c.greeks, position))) << "column " << c.column;
  }
  // A strike may lack one side. The cells of the missing put stay empty, and the strike still
  // shows because it belongs to the row.
  const OptionChainPair call_only("200.00", PricedSeries("C2", false, 1, 2, 3), nullptr);
  EXPECT_EQ("", CellsUtf8(option_chain::CellText(call_only, 18, false, position)));
  EXPECT_EQ("200.00", CellsUtf8(option_chain::CellText(call_only, 16, false, position)));
  // The export tests rest on this count: 31 fields with the Greeks less these 8 gives 23 without.
  int greek_columns = 0;
  for (int column = 0; column < option_chain::kColumnCount; ++column)
    greek_columns += option_chain::IsGreekColumn(column);
  EXPECT_EQ(8, greek_columns);
}

TEST(OptionChainCellsTest, ADoubleClickTakesThePriceOfItsColumn) {
  const auto put = PricedSeries("P1", true, 2.5, 2.75, 2.6);
  EXPECT_DOUBLE_EQ(2.5, option_chain::ClickedPrice(*put, 18));
  EXPECT_DOUBLE_EQ(2.75, option_chain::ClickedPrice(*put, 20));
  EXPECT_DOUBLE_EQ(2.6, option_chain::ClickedPrice(*put, 25));
  // Both the bid and the last price are 0 here, so columns 17 and 21 each have to give 0 rather
  // than fall back on the ask of 2.75.
  const auto no_bid = PricedSeries("P2", true, 0, 2.75, 0);
  EXPECT_EQ(0, option_chain::ClickedPrice(*no_bid, 17)) << "a missing bid gives 0";
  EXPECT_EQ(0, option_chain::ClickedPrice(*no_bid, 21));
  // The two side tests differ at the strike: column 16 counts as the put's for a click but not for
  // a cell.
  EXPECT_FALSE(option_chain::IsPutClickColumn(15));
  EXPECT_TRUE(option_chain::IsPutClickColumn(16));
  EXPECT_FALSE(option_chain::IsPutCellColumn(16));
}

TEST(OptionChainCellsTest, TheChainScrollsToTheStrikeAtTheMoney) {
  // The row returned is the upper one of the two neighbouring strikes around the price. For 120
  // that is row 2, as 120 lies between 100 and 150; for 210 it is row 5, between 200 and 250. The
  // blank and the word must not break up a pair.
  const std::vector<std::string> strikes = {"100", "", "150", "strike", "200", "250"};
  EXPECT_EQ(2, option_chain::FindAtmRow(strikes, 120));
  EXPECT_EQ(2, option_chain::FindAtmRow(strikes, 150)) << "the first pair that holds the price";
  EXPECT_EQ(5, option_chain::FindAtmRow(strikes, 210)) << "a text that is no number is skipped";
  EXPECT_EQ(-1, option_chain::FindAtmRow(strikes, 50)) << "the first strike above the price";
  EXPECT_EQ(-1, option_chain::FindAtmRow({}, 50));
  // The arguments are the row, the number of rows and the rows to a page. A row of -1 stands for
  // the end: 40 - 10 + 1 = 31.
  EXPECT_EQ(40 - 10 + 1, option_chain::FirstShownRow(-1, 40, 20)) << "the end less half a page";
  // 3 - 11 + 1 would be -7, which is held at 0.
  EXPECT_EQ(0, option_chain::FirstShownRow(3, 40, 21));
  EXPECT_EQ(30 - 11 + 1, option_chain::FirstShownRow(30, 40, 21)) << "an odd page rounds its half up";
  EXPECT_EQ(3, option_chain::FirstShownRow(-1, 3, 1));
}

TEST(OptionChainCellsTest, TheExportHoldsTheVisibleColumns) {
  const CString headings(option_chain::kHeadings);
  // One letter for each cell keeps stray quotes and commas out of the text, so the separators can
  // be counted. Only the strike of the first row carries quotes, to test the doubling.
  const auto cell = [](int row, int column) {
    if (column == 16) return CString(row == 0 ? u"say \"hi\"" : u"200");
    return CString(std::u16string(1, static_cast<char16_t>(u'a' + column % 26)).c_str());
  };
  // Counts the endings of fields, a closing quote followed by a space and a comma. The quotes
  // doubled inside a field are not followed by that pair, so they add nothing.
  const auto fields_of = [](const std::u16string& line) {
    int fields = 0;
    for (std::size_t at = line.find(u"\" ,"); at != std::u16string::npos; at = line.find(u"\" ,", at + 1)) ++fields;
    return fields;
  };
  for (const bool greeks : {false, true}) {
    const CString text = option_chain::ExportText(
        headings, [greeks](int column) { return greeks || !option_chain::IsGreekColumn(column); }, 2, cell);
    const std::u16string all(text.GetString());
    ASSERT_EQ(0u, all.find(u"Option Price \r\n"));
    // The title line is 13 characters and its line break 2, so the headings start at 15.
    const std::size_t heading_end = all.find(u"\r\n", 15);
    const std::u16string heading_line = all.substr(15, heading_end - 15);
    EXPECT_EQ(greeks ? 31 : 23, std::count(heading_line.begin(), heading_line.end(), u','));
    EXPECT_EQ(greeks, heading_line.find(u"Vega") != std::u16string::npos) << "hidden columns leave the heading line";
    const std::size_t first_end = all.find(u"\r\n", heading_end + 2);
    const std::u16string first = all.substr(heading_end + 2, first_end - heading_end - 2);
    EXPECT_EQ(greeks ? 31 : 23, fields_of(first));
    EXPECT_NE(std::u16string::npos, first.find(u"\"say \"\"hi\"\"\" ,")) << "a quote inside is doubled";
  }
}

}  // namespace
