// The parameter tooltip: labels made once per parameter, the current report's lines laid out
// without gaps, the values of a row and the width fitted to the widest, and its picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "config_store/res_mgr.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/afxwin.h"
#include "report_desk/report_tool_tip_dlg.h"
#include "testsupport/ink_for_testing.h"
#include "win32/ui_test_hooks.h"

namespace {

// Each test gets a visible owner window and a tooltip created for it, so positions and sizes are
// read from real windows. SetUp stops at the first window that cannot be made.
class ReportToolTipTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner_.CreateEx(0, AfxRegisterWndClass(0), u"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(tip_.CreateFor(&owner_));
  }
  void TearDown() override {
    // The tip goes before the window it was created for, and the base teardown runs once both are
    // gone.
    tip_.DestroyWindow();
    owner_.DestroyWindow();
    kit_testing::UiTest::TearDown();
  }
  CRect Window() {
    CRect rect;
    tip_.GetWindowRect(&rect);
    return rect;
  }
  static CString Text(CWnd* window) {
    CString text;
    window->GetWindowText(text);
    return text;
  }

  CWnd owner_;
  CReportToolTipDlg tip_;
};

TEST_F(ReportToolTipTest, LabelsAreMadeOnceAndOnlyTheReportsKnownParametersTakeALine) {
  tip_.AddParam(1, u"Account");
  tip_.AddParam(1, u"Other");
  tip_.AddParam(2, u"Trade date");
  ASSERT_NE(tip_.NameLabelForTesting(1), nullptr);
  EXPECT_EQ(Text(tip_.NameLabelForTesting(1)), CString(u"Account:")) << "the first name stays";

  tip_.LayoutParams({2, 9, 1});
  // A line is 25 pixels high, so parameters 2 and 1 give 2 * 25 = 50.
  EXPECT_EQ(Window().Height(), 50) << "two lines; the unknown 9 takes none";
  CRect line;
  tip_.NameLabelForTesting(1)->GetWindowRect(&line);
  tip_.ScreenToClient(&line);
  // Lines follow the order of the ids passed in: 2 at 0, then 1 at 25. If 9 kept a slot, 1 would
  // start at 50.
  EXPECT_EQ(line.top, 25) << "no gap for 9";
  tip_.LayoutParams({9});
  EXPECT_EQ(Window().Height(), 0);
  EXPECT_FALSE(tip_.NameLabelForTesting(1)->IsWindowVisible());
}

TEST_F(ReportToolTipTest, TheWidthFitsTheWidestValueAndAtLeastOneHundredAndSixtyPixels) {
  tip_.AddParam(1, u"Account");
  tip_.AddParam(2, u"Trade date");
  tip_.LayoutParams({1, 2});
  tip_.SetParamValue(1, u"A1");
  tip_.FitWidth();
  // "A1" is narrower than the floor, so the width is 160 for the value plus 110 for the rest, 270.
  EXPECT_EQ(Window().Width(), 270);
  tip_.SetParamValue(2, CString(u'W', 60));
  const int widest = tip_.WidestValueForTesting();
  EXPECT_GT(widest, 160);
  tip_.FitWidth();
  EXPECT_EQ(Window().Width(), widest + 110);
  // Setting a value raises the widest width and fitting uses it up, so one long value does not
  // widen the tip for the next row.
  EXPECT_EQ(tip_.WidestValueForTesting(), 160) << "back to the floor after a fit";
  tip_.SetParamValue(7, u"no such parameter");
  EXPECT_EQ(tip_.WidestValueForTesting(), 160);
  tip_.LayoutParams({2});
  EXPECT_EQ(Text(tip_.ValueLabelForTesting(1)), CString(u"A1")) << "a value stays across layouts";
}

TEST_F(ReportToolTipTest, ThePopUpIsDrawnYellowWithItsLinesInEnglishAndChinese) {
  for (int language : {0, 2}) {
    CResMgr::GetInstance()->SwitchLang(language);
    const bool chinese = language == 2;
    // The tip lives through both rounds and keeps the first name given for an id. Ids 1 and 10 in
    // the first round and 3 and 12 in the second let the Chinese names get labels of their own.
    tip_.AddParam(language + 1, chinese ? u"账户" : u"Account");
    tip_.AddParam(language + 10, chinese ? u"交易日期" : u"Trade date");
    tip_.LayoutParams({language + 1, language + 10});
    tip_.SetParamValue(language + 1, u"A1");
    tip_.SetParamValue(language + 10, u"2024-01-31");
    tip_.FitWidth();
    // SWP_NOSIZE keeps the width just fitted; the call only moves the tip and shows it before it
    // is rendered.
    tip_.SetWindowPos(nullptr, 50, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    const auto image = win32::RenderWindowToImageForTesting(tip_.GetSafeHwnd());
    EXPECT_EQ(image.PixelAt(image.width - 3, image.height / 2), CReportToolTipDlg::kBackground);
    EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 50);
    // The process id keeps test runs that share a temporary directory from overwriting each
    // other's pictures.
    const std::string file =
        std::string("report_tooltip_") + (chinese ? "zh_CN" : "en") + "_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(tip_.GetSafeHwnd(), testing::TempDir() + file));
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(tip_.GetSafeHwnd(), std::string(kept) + "/" + file));
    }
  }
  // The resource manager is shared by the whole process, so language 0 is put back for later
  // tests. The loop uses EXPECT only, so a failed check still reaches this line.
  CResMgr::GetInstance()->SwitchLang(0);
}

}  // namespace
