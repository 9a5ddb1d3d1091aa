// The chart control as its owner drives it: indicators added by their English names, the
// language switched, the labels drawn again at once, and the indicator dialog's texts.
#include "stockchart/stock_chart_x.h"

#include <gtest/gtest.h>

#include <string>

#include "kit_testing/ui_test_host.h"

namespace {

// Hooks of a pretend owner that marks each text with its language.
short g_stored = -1;
// Owns the text whose pointer Marked returns. The next call overwrites it, so a caller must copy
// the result first.
CString g_marked;
// Puts a star before the text unless language 0 is stored, so that a translated text can be told
// from an English one.
LPCWSTR Marked(LPCWSTR english) {
  g_marked = CString(u"*") + english;
  return g_stored == 0 ? english : g_marked.GetString();
}
// Of static lifetime, because the chart keeps only its address. The button hook answers row 0
// alone, which lets the tests see the English fallback for the others.
const ChartLanguageHooks kMarking = {
    .storeLanguage = [](short lang) { g_stored = lang; },
    .indicatorName = Marked,
    .parameterLabel = Marked,
    .buttonText = [](int row) -> LPCWSTR { return row == 0 ? u"OK!" : nullptr; },
    .periodError = [](LPCWSTR) { return CString(u"bad "); },
    .longTermError = [](LPCWSTR english) { return CString(english); },
};

class StockChartXTest : public kit_testing::UiTest {
 protected:
  void SetUp() override { ASSERT_TRUE(host_.CreateHost(CSize(400, 200))); }
  void TearDown() override {
    // The hooks are process-wide: left installed, they would mark the texts of the next test.
    CStockChartX::SetLanguageHooks(nullptr);
    g_stored = -1;
    kit_testing::UiTest::TearDown();
  }
  kit_testing::TestHost host_;
};

// Counts the paints a window gets.
class PaintSpy : public CStockChartX {
 public:
  int paints = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Counted on arrival, then passed on so that the control still paints.
    if (message == WM_PAINT) ++paints;
    return CStockChartX::WindowProc(message, wParam, lParam);
  }
};

TEST_F(StockChartXTest, ANewControlIsEnglishAndRepaintsAtOnceOnALanguage) {
  PaintSpy chart;
  ASSERT_TRUE(chart.Create(CRect(0, 0, 400, 200), &host_, 10));
  chart.AddIndicator(u"MACD");
  EXPECT_EQ(chart.GetCurLang(), 0);
  EXPECT_EQ(chart.GetIndicatorLabel(0), CString(u"MACD"));
  EXPECT_EQ(chart.GetIndicatorLabel(1), CString());
  // Carries out the paint still due from creating the window and adding the indicator, so that
  // `before` leaves it out.
  chart.UpdateWindow();
  const int before = chart.paints;
  CStockChartX::SetLanguageHooks(&kMarking);
  chart.SetCurLang(2);
  // Exactly one more, although no message loop has run since.
  EXPECT_EQ(chart.paints, before + 1) << "painted before SetCurLang returned";
  EXPECT_EQ(g_stored, 2);
  EXPECT_EQ(chart.GetCurLang(), 2);
  EXPECT_EQ(chart.GetIndicatorLabel(0), CString(u"*MACD"));
  // 5 is no language, so 0 is stored both in the control and with the owner.
  chart.SetCurLang(5);
  EXPECT_EQ(chart.GetCurLang(), 0);
  EXPECT_EQ(g_stored, 0);
  EXPECT_EQ(chart.paints, before + 2);
}

TEST_F(StockChartXTest, TheDialogTakesTheControlsLanguageAndEnglishWithoutHooks) {
  CStockChartX chart;
  ASSERT_TRUE(chart.Create(CRect(0, 0, 400, 200), &host_, 10));
  {
    // Created while no hooks are installed, so each text must come out in English.
    CIndicatorDialog plain;
    ASSERT_TRUE(plain.Create(chart, u"MACD", {CString(u"Short Cycle")}));
    EXPECT_EQ(plain.GetParameterLabel(0), CString(u"Short Cycle"));
    EXPECT_EQ(plain.GetButtonLabel(CIndicatorDialog::kApplyId), CString(u"Apply"));
    EXPECT_EQ(plain.GetButtonLabel(CIndicatorDialog::kHelpId), CString(u"Help"));
    EXPECT_EQ(plain.GetPeriodErrorMessage(), CString(u"Invalid Periods for indicator MACD"));
    plain.DestroyWindow();
  }
  CStockChartX::SetLanguageHooks(&kMarking);
  chart.SetCurLang(1);
  // Set apart from the chart's 1, so that the check below holds only if the dialog's Create stores
  // the language itself.
  g_stored = 0;
  CIndicatorDialog dialog;
  ASSERT_TRUE(dialog.Create(chart, u"MACD", {CString(u"Short Cycle"), CString(u"Long Cycle")}));
  EXPECT_EQ(g_stored, 1) << "the dialog stores the control's language";
  EXPECT_EQ(dialog.GetCaption(), CString(u"*MACD"));
  EXPECT_EQ(dialog.GetParameterLabel(1), CString(u"*Long Cycle"));
  EXPECT_EQ(dialog.GetButtonLabel(CIndicatorDialog::kApplyId), CString(u"OK!"));
  EXPECT_EQ(dialog.GetButtonLabel(CIndicatorDialog::kCancelId), CString(u"Cancel")) << "a row without a text";
  // "bad " from the hook, then the translated name "*MACD".
  EXPECT_EQ(dialog.GetPeriodErrorMessage(), CString(u"bad *MACD"));
  dialog.DestroyWindow();
}

}  // namespace
