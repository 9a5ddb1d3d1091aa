// What a person sees in each language: a chart control holding three indicators and the
// indicator dialog of one, through this library's tables, written as PNG files (also to
// $TORVI_TEST_PICTURES when set) and checked for ink in the labels and on the buttons.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "chart_engine/chart_lang.h"
#include "kit_testing/ui_test_host.h"
#include "stockchart/stock_chart_x.h"
#include "win32/ui_test_hooks.h"

namespace {

// Indexed by the language number, so the order must stay English, traditional, simplified. The
// entries only become part of the picture names.
constexpr const char* kLanguages[] = {"en", "zh_TW", "zh_CN"};

// The process id keeps parallel runs from overwriting each other's temporary pictures; the copy in
// the chosen directory has a fixed name and is replaced by the next run. A failed ASSERT leaves
// only this function, and the calling test goes on.
void Write(HWND window, const std::string& name) {
  const std::string path = ::testing::TempDir() + "chart_engine_" + name + "_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(window, path));
  std::printf("%s: %s\n", name.c_str(), path.c_str());
  if (const char* kept = std::getenv("TORVI_TEST_PICTURES"))
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, std::string(kept) + "/chart_engine_" + name + ".png"));
}

// The pixels of the rectangle that differ from its top left one.
int Ink(const win32::WindowImageForTesting& image, const CRect& rect) {
  // The corner pixel stands for the background, so a rectangle must begin on background and not on
  // a border or a letter.
  const COLORREF background = image.PixelAt(rect.left, rect.top);
  int count = 0;
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x) count += image.PixelAt(x, y) != background;
  return count;
}

// GetWindowRect answers in screen coordinates, while the picture is read in the parent's client
// coordinates.
CRect ChildRect(CWnd& parent, const CWnd& child) {
  CRect rect;
  child.GetWindowRect(&rect);
  parent.ScreenToClient(&rect);
  return rect;
}

// Runs each test once per language, the parameter being the language number, with a host window as
// the parent of the chart.
class ChartPicturesTest : public kit_testing::UiTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // Another test in the process may have replaced the hooks, and the control would then not read
    // this library's tables.
    ChartEngineInstallLanguageHooks();
    ASSERT_TRUE(host_.CreateHost(CSize(420, 120)));
  }
  void TearDown() override {
    CChartLang::GetInstance().SetLang(0);
    kit_testing::UiTest::TearDown();
  }
  std::string Name(const char* what) { return std::string(what) + "_" + kLanguages[GetParam()]; }
  kit_testing::TestHost host_;
};

TEST_P(ChartPicturesTest, AControlHoldingThreeIndicators) {
  CStockChartX chart;
  ASSERT_TRUE(chart.Create(CRect(0, 0, 420, 120), &host_, 10));
  for (const char16_t* name : {u"Bollinger Bands", u"Relative Strength Index", u"Money Flow Index"})
    chart.AddIndicator(name);
  // The indicators are added before the language changes, so the labels must follow a later
  // switch. The number reaches CChartLang through the storeLanguage hook, which the next check
  // confirms.
  chart.SetCurLang(static_cast<short>(GetParam()));
  EXPECT_EQ(CChartLang::GetInstance().GetLang(), GetParam());
  const LPCWSTR expected[] = {u"Bollinger Bands", u"布林帶(Bolinger)", u"布林带(Bolinger)"};
  EXPECT_EQ(chart.GetIndicatorLabel(0), CString(expected[GetParam()]));
  Write(chart.GetSafeHwnd(), Name("three_indicators"));
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(chart.GetSafeHwnd());
  for (int i = 0; i < 3; ++i) EXPECT_GT(Ink(image, chart.GetLabelRect(i)), 40) << i;
  // Index 3 is one past the last indicator, the place where a fourth label would be.
  CRect below = chart.GetLabelRect(3);
  EXPECT_EQ(Ink(image, below), 0) << "nothing below the three labels";
}

TEST_P(ChartPicturesTest, TheIndicatorDialog) {
  CStockChartX chart;
  ASSERT_TRUE(chart.Create(CRect(0, 0, 420, 120), &host_, 10));
  // Here the language is set first, so the dialog is created in it.
  chart.SetCurLang(static_cast<short>(GetParam()));
  CIndicatorDialog dialog;
  ASSERT_TRUE(dialog.Create(chart, u"Stochastic Oscillator",
                            {CString(u"%K Periods"), CString(u"%K Slowing"), CString(u"%D Periods")}));
  const LPCWSTR slowing[] = {u"%K Slowing", u"%K 減緩", u"%K 减缓"};
  const LPCWSTR apply[] = {u"Apply", u"確定", u"确定"};
  EXPECT_EQ(dialog.GetParameterLabel(1), CString(slowing[GetParam()]));
  EXPECT_EQ(dialog.GetButtonLabel(CIndicatorDialog::kApplyId), CString(apply[GetParam()]));
  const LPCWSTR periods[] = {u"Invalid Periods for indicator Stochastic Oscillator", u"期間為指標無效 隨機指標(KDJ)",
                             u"期间为指标无效 随机指标(KDJ)"};
  // The message joins the translated error text and the translated indicator name, so it covers
  // two hooks at once.
  EXPECT_EQ(dialog.GetPeriodErrorMessage(), CString(periods[GetParam()]));
  Write(dialog.GetSafeHwnd(), Name("indicator_dialog"));
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(dialog.GetSafeHwnd());
  int child = 0;
  for (CWnd* wnd = dialog.GetWindow(GW_CHILD); wnd; wnd = wnd->GetWindow(GW_HWNDNEXT), ++child) {
    CRect rect = ChildRect(dialog, *wnd);
    // Taking 2 pixels off each side keeps a button's border out of the count and moves the sampled
    // corner onto its face.
    rect.DeflateRect(2, 2);
    EXPECT_GT(Ink(image, rect), 20) << child;
  }
  // Three parameters give three labels, beside Apply, Cancel and Help.
  EXPECT_EQ(child, 6) << "three labels and three buttons";
  // The window goes while the chart it was created for still exists.
  dialog.DestroyWindow();
}

// Each value indexes kLanguages and the arrays of expected texts, so another language needs an
// entry in all of them.
INSTANTIATE_TEST_SUITE_P(Languages, ChartPicturesTest, ::testing::Values(0, 1, 2));

}  // namespace
