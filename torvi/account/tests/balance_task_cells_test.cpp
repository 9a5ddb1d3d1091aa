// The balance task pane's cells: the row colour strategies read the cell's text through the
// grid and colour it by sign and row, the HK cash balance rows of the product feature, the
// label font one unit smaller in Chinese, and the account information values drawn as
// fraction cells in rows 2 to 4 only.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <boost/make_shared.hpp>

#include "account/balances/balance_task_cells.h"
#include "account_test_support.h"
#include "cash_voucher_fixture.h"
#include "common_api/account_balance_collection.h"
#include "config_store/config_data.h"
#include "mfc/frame_wnd.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using balance_cells::kDefaultColour;
using balance_cells::kGreen;
using balance_cells::kRed;

// Both colours start out as this value, so getting it back means that the strategy wrote nothing.
constexpr COLORREF kUntouched = RGB(1, 2, 3);

// Hosts a real grid in a frame window, as the strategies and traits take the grid itself. Seven
// rows reach row 6, the highest one the colour cases use.
class BalanceTaskCellsTest : public ::testing::Test {
 protected:
  BalanceTaskCellsTest() {
    UseLanguage(0);
    EXPECT_TRUE(frame_->Create(nullptr, u"Host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
    EXPECT_TRUE(grid_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 380, 280), frame_, 1571));
    grid_.InsertColumn(0, u"label", LVCFMT_LEFT, 80);
    grid_.InsertColumn(1, u"value", LVCFMT_LEFT, 80);
    for (int row = 0; row < 7; ++row) grid_.InsertItem(row, u"");
  }
  ~BalanceTaskCellsTest() override {
    // The grid goes before its parent frame, and the language returns to 0 because the font test
    // leaves it at 2.
    grid_.DestroyWindow();
    frame_->DestroyWindow();
    UseLanguage(0);
  }

  // The colour the strategy gives row `row` showing `text`.
  COLORREF Colour(CGridColumnRowColorStrategy& strategy, int row, const char16_t* text) {
    // The strategy is handed a row and a column but no text, so the cell has to be filled first.
    grid_.SetItemText(row, 1, text);
    COLORREF colour = kUntouched;
    COLORREF back = kUntouched;
    strategy.ApplyRowColor(grid_, row, 1, colour, back);
    EXPECT_EQ(kUntouched, back) << "the strategies set the text colour only";
    return colour;
  }

  CFrameWnd* frame_ = new CFrameWnd;  // deletes itself as its window goes
  CGridListCtrlEx grid_;
};

TEST_F(BalanceTaskCellsTest, EachStrategyColoursTheNumberTheTextStartsWithByRow) {
  CGridColumnAvailableTradeRowColorStrategy trade;
  CGridColumnCashBalanceListProfitLossRowColorStrategy cash;
  CGridColumnHKCashBalanceListProfitLossRowColorStrategy hk_cash;
  CGridColumnMarginRequestmentRowColorStrategy margin;
  CGridColumnProfitLossRowColorStrategy profit;
  // The row decides which signs count. For the trade strategy row 0 reddens a negative but leaves
  // 1,200.00 alone, row 1 also turns a positive green, and row 2 leaves -5.00 at the default. Row
  // 4 of the two cash strategies reverses the sense: 7.00 is red and -5.00 stays default.
  struct Case {
    CGridColumnRowColorStrategy* strategy;
    const char* name;
    int row;
    const char16_t* text;
    COLORREF colour;
  } cases[] = {
      // An empty text leaves the trait's colour; letters read as 0.
      {&trade, "trade", 1, u"", kUntouched},
      {&profit, "profit", 0, u"", kUntouched},
      {&trade, "trade", 1, u"abc", kDefaultColour},
      {&cash, "cash", 1, u"N/A", kDefaultColour},
      {&margin, "margin", 0, u"--", kDefaultColour},
      // A separator ends the number: "-1,200" reads as -1.
      {&trade, "trade", 0, u"-1,200.00", kRed},
      {&trade, "trade", 0, u"1,200.00", kDefaultColour},
      {&trade, "trade", 1, u"-1,200.00", kRed},
      {&trade, "trade", 1, u"12.50", kGreen},
      {&trade, "trade", 1, u"0.00", kDefaultColour},
      {&trade, "trade", 2, u"-5.00", kDefaultColour},
      {&cash, "cash", 0, u"-5.00", kDefaultColour},
      {&cash, "cash", 1, u"-5.00", kRed},
      {&cash, "cash", 2, u"3.00", kGreen},
      {&cash, "cash", 2, u"-3.00", kRed},
      {&cash, "cash", 3, u"-0.01", kRed},
      // Margin calls: positive red, zero and negative the grid's own.
      {&cash, "cash", 4, u"7.00", kRed},
      {&cash, "cash", 4, u"0.00", kDefaultColour},
      {&cash, "cash", 4, u"-5.00", kDefaultColour},
      {&hk_cash, "hk cash", 4, u"7.00", kRed},
      {&hk_cash, "hk cash", 4, u"-5.00", kDefaultColour},
      {&hk_cash, "hk cash", 2, u"12.5", kGreen},
      {&hk_cash, "hk cash", 1, u"-1,200", kRed},
      {&hk_cash, "hk cash", 5, u"-9.00", kDefaultColour},
      {&hk_cash, "hk cash", 6, u"-9.00", kDefaultColour},
      {&margin, "margin", 3, u"-0.50", kRed},
      {&margin, "margin", 1, u"25%", kDefaultColour},
      // Profit/loss: exactly 0 and 1e-17 are the grid's own.
      {&profit, "profit", 0, u"0", kDefaultColour},
      {&profit, "profit", 1, u"1e-17", kDefaultColour},
      {&profit, "profit", 0, u"0.01", kGreen},
      {&profit, "profit", 1, u"-0.01", kRed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.colour, Colour(*c.strategy, c.row, c.text)) << c.name << " row " << c.row << " " << Utf8Of(c.text);
  }
}

TEST_F(BalanceTaskCellsTest, TheProductFeatureGivesSixHKCashBalanceRowsTheirTextsAndColours) {
  ClientGlobalFuturesProductFeature feature;
  EXPECT_EQ(6, feature.GetBalanceRowCount());
  auto collection = boost::make_shared<CAccountBalanceCollection>();
  collection->Reset();
  const auto item = boost::make_shared<CAccountBalanceItem>();
  item->SetCurrencyStr(u"HKD");

  // The numbers after the item are the row and the column: column 1 is the label, 2 the
  // collection's total and 3 the item's own text. The figures are compared with the getters'
  // results, so no number format is fixed here.
  EXPECT_EQ(u"PROFIT/LOSS", feature.GetBalanceRowText(collection, item, 2, 1));
  EXPECT_EQ(u"CHARGES", feature.GetBalanceRowText(collection, item, 5, 1));
  EXPECT_EQ(collection->GetTotalOpenBalanceStr(), feature.GetBalanceRowText(collection, item, 0, 2));
  EXPECT_EQ(item->GetChargesStr(), feature.GetBalanceRowText(collection, item, 5, 3));
  EXPECT_EQ(u"", feature.GetBalanceRowText(collection, item, 6, 1)) << "no row 6";
  EXPECT_EQ(u"", feature.GetBalanceRowText(nullptr, nullptr, 0, 2)) << "no collection, no total";

  // The same -1 is red in rows 1 and 3 and default in rows 0, 4 and 6, so the row is checked along
  // with the sign. A positive value is green in row 2 and red in row 4.
  struct Case {
    int row;
    double value;
    COLORREF colour;
  } cases[] = {{2, 12.5, kGreen},       {2, -3, kRed},          {2, 0, kDefaultColour}, {4, 1, kRed},
               {4, -1, kDefaultColour}, {1, -1, kRed},          {3, -1, kRed},          {3, 0, kDefaultColour},
               {0, -1, kDefaultColour}, {6, -1, kDefaultColour}};
  for (const Case& c : cases) {
    int colour = 0;
    // The result is the pointer passed in, and the colour is written through it also when it is
    // the default one.
    EXPECT_EQ(&colour, feature.GetBalanceValueColor(c.row, c.value, &colour));
    EXPECT_EQ(static_cast<int>(c.colour), colour) << "row " << c.row << " value " << c.value;
  }
}

// The label trait's font as the grid asks for it.
class LabelTraitForTesting : public CGridColumnTraitParam {
 public:
  // Passes on UpdateFont's own result: false means that the trait left the font alone, true that
  // logfont was filled.
  bool Font(CGridListCtrlEx& grid, LOGFONTW& logfont) { return UpdateFont(grid, 0, 1, logfont); }
};

TEST_F(BalanceTaskCellsTest, LabelCellsDrawOneFontUnitSmallerInChinese) {
  LabelTraitForTesting label;
  LOGFONTW logfont{};
  EXPECT_FALSE(label.Font(grid_, logfont)) << "without a font of its own the grid's stays";

  LOGFONTW heavy{};
  // A negative height is a character height in Win32, so one unit smaller is -12, not -14.
  heavy.lfHeight = -13;
  heavy.lfWeight = FW_HEAVY;
  label.SetFont(&heavy);
  const double increment = CConfigData::GetInstance()->GetFontIncrement();
  ASSERT_TRUE(label.Font(grid_, logfont));
  // The cast drops the fraction: with an increment of 1.25, -13 would give -16.25 and be stored as
  // -16. The expectation therefore multiplies first and truncates after.
  EXPECT_EQ(static_cast<LONG>(-13 * increment), logfont.lfHeight);
  EXPECT_EQ(FW_HEAVY, logfont.lfWeight);
  for (const int language : {1, 2}) {
    UseLanguage(language);
    ASSERT_TRUE(label.Font(grid_, logfont));
    // The increment is read again after the language changes, as it need not be the same in both.
    EXPECT_EQ(static_cast<LONG>(-12 * CConfigData::GetInstance()->GetFontIncrement()), logfont.lfHeight) << language;
  }
}

}  // namespace
}  // namespace account_testing
