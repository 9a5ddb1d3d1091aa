// Price texts in decimal and fraction form, and the boxed last price.
#include <gtest/gtest.h>

#include <cfloat>

#include "config_store/config_data.h"
#include "price_text.h"
#include "win32/recording_dc.h"

namespace candle_chart {
namespace {

// Narrows the text so that it compares with plain literals. The std::string takes its copy while
// the temporary CStringA still exists.
std::string Utf8(const CString& text) { return std::string(CStringA(text).GetString()); }

// Each row formats one value, and the expected texts fix the edge rules. The numerator of a
// fraction is not converted to ticks: 101.5 with two decimals prints as 101.50, so the text is
// "101 50/32", not "101 16/32".
TEST(PriceTextTest, DecimalAndFractionForms) {
  struct Case {
    const char* what;
    CString text;
    const char* expected;
  };
  const Case cases[] = {
      {"zero is empty", FormatPrice(0.0, 2), ""},
      {"below 1e-7 is empty", FormatPrice(1e-8, 2), ""},
      {"the largest double is empty", FormatPrice(DBL_MAX, 2), ""},
      {"rounded to the decimals", FormatPrice(12.345, 2), "12.35"},
      {"decimals beyond 15 print 15", FormatPrice(1.5, 99), "1.500000000000000"},
      {"negative decimals print none", FormatPrice(1.5, -3), "2"},
      {"the numerator is the printed digits", FormatFractionPrice(101.5, 32, 2, TRUE), "101 50/32"},
      {"98.25", FormatFractionPrice(98.25, 32, 2, TRUE), "98 25/32"},
      {"forced zero", FormatFractionPrice(0, 32, 2, TRUE), "0 00/32"},
      {"unforced zero is empty", FormatFractionPrice(0, 32, 2, FALSE), ""},
      {"ticks 0 give the integer part", FormatFractionPrice(101.5, 0, 2, TRUE), "101"},
      {"ticks 1 too", FormatFractionPrice(101.5, 1, 2, TRUE), "101"},
      {"no decimals: no numerator", FormatFractionPrice(101, 8, 0, TRUE), "101 /8"},
  };
  // The formatting already ran while the array was filled; this loop only compares, and `what`
  // names the row that failed.
  for (const Case& c : cases) EXPECT_EQ(Utf8(c.text), c.expected) << c.what;
}

// Gives each drawing test a 200 by 200 device context that records its GDI calls as texts, wrapped
// in a CDC for the functions under test.
class PriceDrawingTest : public testing::Test {
 protected:
  PriceDrawingTest() : dc_(win32::CreateRecordingDCForTesting(200, 200)) { cdc_.Attach(dc_); }
  ~PriceDrawingTest() override {
    // The CDC member is destroyed after this body and deletes a handle it still holds, so it has
    // to let go before DeleteDC. The show type belongs to a process-wide object and would
    // otherwise reach later tests.
    cdc_.Detach();
    DeleteDC(dc_);
    CConfigData::GetInstance()->SetPriceShowType(0);
  }
  std::vector<std::string> Calls() { return win32::RecordedGdiCallTextsForTesting(dc_); }

  HDC dc_;
  CDC cdc_;
};

// The range -0.01 to 0.01 over 100 pixels, from 117 up to 17, gives 0.002 for each 10 pixel step.
// The first label is one step up, -0.008, which prints as -0.01; the fourth is -0.002, which would
// round to a negative zero.
TEST_F(PriceDrawingTest, TheScaleShowsNoNegativeZero) {
  ASSERT_EQ(DrawPriceScale(&cdc_, 0, 0, 80, 117, 17, 10, -0.01, 0.01, FALSE, TRUE, 2, 0, FALSE), 1);
  std::vector<std::string> labels;
  for (const std::string& call : Calls()) {
    // A search limited to position 0 is a prefix test, so only text output counts and lines or
    // fills are skipped.
    if (call.rfind("TextOut(", 0) == 0) labels.push_back(call);
  }
  // Ten labels but the middle one (0) prints empty, and -0.002 becomes 0.
  ASSERT_EQ(labels.size(), 10u);
  EXPECT_EQ(labels[3], "TextOut(3,70,'')") << "-0.002";
  EXPECT_EQ(labels[4], "TextOut(3,60,'')") << "0";
  EXPECT_EQ(labels[0], "TextOut(3,100,'-0.01')");
  EXPECT_EQ(labels[9], "TextOut(3,10,'0.01')");
  // Here both vertical bounds are 17, so the area has no height and the result is 0 instead of 1.
  EXPECT_EQ(DrawPriceScale(&cdc_, 0, 0, 80, 17, 17, 10, 0, 1, FALSE, TRUE, 2, 0, FALSE), 0);
}

TEST_F(PriceDrawingTest, FractionsDrawTheRestSmallerAtAnOffset) {
  CConfigData::GetInstance()->SetPriceShowType(1);
  DrawFractionText(&cdc_, u"101 50/32", 85, u"Arial", 10, 20);
  DrawFractionText(&cdc_, u"101", 85, u"Arial", 10, 50);
  const std::vector<std::string> calls = Calls();
  std::vector<std::string> texts;
  for (const std::string& call : calls) {
    if (call.rfind("TextOut(", 0) == 0) texts.push_back(call);
  }
  // The part after the blank lands 25 to the right and 4 below the given point. A text without a
  // blank is drawn whole at that offset: (10,50) becomes (35,54).
  EXPECT_EQ(texts,
            (std::vector<std::string>{"TextOut(10,20,'101')", "TextOut(35,24,'50/32')", "TextOut(35,54,'101')"}));
  const auto recorded = win32::RecordedGdiCallsForTesting(dc_);
  LONG big = 0, small = 0;
  for (const auto& call : recorded) {
    if (call.call == "TextOut(10,20,'101')") big = std::abs(call.font_height);
    if (call.call == "TextOut(35,24,'50/32')") small = std::abs(call.font_height);
  }
  // A GDI font height may be negative, hence the absolute values above. Multiplying before
  // dividing matters in integers, as 4 / 5 alone is 0.
  EXPECT_EQ(small, big * 4 / 5);
}

TEST_F(PriceDrawingTest, ALastPriceAtTheTopPutsTheBoxOnThePriceAreasTopEdge) {
  DrawLastPriceMark(&cdc_, 0, 0, 80, 117, 17, 10, 0.02, 0.01, 0.02, 2, 0);
  const std::vector<std::string> calls = Calls();
  // The box runs from y 1 to y 17, so its lower edge meets the top of the price area at 17. The
  // whole list is searched because the mark may record other calls around this one.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "FrameRect([0,1,80,17],#6f5a2f)"), calls.end());
}

}  // namespace
}  // namespace candle_chart
