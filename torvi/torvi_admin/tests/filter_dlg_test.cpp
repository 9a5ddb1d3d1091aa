// The column filter pop-up as a person uses it: the value mode's ticks, sized to its values,
// the text mode's edit, the result posted when it loses the activation (a second loss within
// 500 ms, on virtual time, ignored), the unticked values kept for the next showing, and
// pictures of both modes in English and simplified Chinese.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "admin/filter_dlg.h"
#include "base/time.h"
#include "base/virtual_time_for_testing.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

// Each test drives one real pop-up between two windows: owner_, which receives its results, and
// frame_, which takes the activation from it. Make runs once, filling the pop-up before its window
// exists, and Show then sets its text and activates it. LeaveIt activates the frame, the pop-up
// answers that loss with a message, and FilterOwner turns the message into a Result for the test
// to read. Whether a loss counts depends on time_, so the tests advance that clock between
// showings rather than wait.
struct Result {
  WPARAM wparam;
  std::string text;
};

// The owner: records the results the pop-up posts.
class FilterOwner : public CWnd {
 public:
  std::vector<Result> results;

 protected:
  // The text arrives as a pointer to a CString, so it is copied as UTF-8 while the message is
  // handled; a null pointer is recorded as empty text. The message still goes on to CWnd.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CFilterDlg::kResultMessage) {
      results.push_back({wParam, lParam != 0 ? Utf8(*reinterpret_cast<const CString*>(lParam)) : std::string()});
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class FilterDlgTest : public MonitoringPaneTest {
 protected:
  void SetUp() override {
    MonitoringPaneTest::SetUp();
    ASSERT_TRUE(owner_.CreateEx(0, u"STATIC", u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), frame_, 1));
  }
  void TearDown() override {
    // The pop-up goes before its owner, since it was created with owner_ as parent. The handle is
    // null if a test never got as far as Make.
    if (filter_.GetSafeHwnd() != nullptr) filter_.DestroyWindow();
    owner_.DestroyWindow();
    MonitoringPaneTest::TearDown();
  }
  // The notify window, the values and the mode are all set before Create. The ASSERT here ends
  // only this helper, not the test that called it.
  void Make(int mode, std::initializer_list<const char16_t*> values) {
    filter_.m_hNotifyWnd = owner_.GetSafeHwnd();
    for (const char16_t* value : values) filter_.AddValue(CString(value));
    filter_.SetMode(mode);
    ASSERT_TRUE(filter_.Create(&owner_));
  }
  void Show(const char16_t* text) {
    // In the text mode this ID comes back as the result's wparam; the value mode reports -1
    // instead.
    filter_.SetListID(30247);
    // The 200 by 30 does not last in the value mode: three values are expected to give a height of
    // 80.
    filter_.SetWindowPos(nullptr, 40, 60, 200, 30, SWP_NOZORDER);
    filter_.ShowFilter(CString(text));
    filter_.ShowWindow(SW_SHOW);
    // The pop-up must hold the activation first, or LeaveIt would have none to take away.
    filter_.SetActiveWindow();
    win32::PumpUntilIdleForTesting();
  }
  // The person clicks elsewhere.
  void LeaveIt() {
    frame_->SetActiveWindow();
    win32::PumpUntilIdleForTesting();
  }
  void Tick(int index) {
    // The index follows the sorted values, not the order in which Make was given them.
    HWND box = filter_.GetChecks()[static_cast<std::size_t>(index)]->GetSafeHwnd();
    win32::ClickForTesting(box, POINT{6, 8});
    win32::PumpUntilIdleForTesting();
  }

  FilterOwner owner_;
  CFilterDlg filter_;
  base::VirtualTimeForTesting time_;
};

TEST_F(FilterDlgTest, TheValueModeIsSizedToItsValuesAndReportsTheUntickedOnes) {
  // Four values with TEAM B twice leave three boxes: 0 is A LONGER TEAM NAME, 1 is TEAM A and 2 is
  // TEAM B.
  Make(1, {u"TEAM B", u"TEAM A", u"TEAM B", u"A LONGER TEAM NAME"});
  ASSERT_EQ(filter_.GetChecks().size(), 3u) << "a sorted set without repeats";
  CString first;
  filter_.GetChecks()[0]->GetWindowText(first);
  EXPECT_EQ(Utf8(first), "A LONGER TEAM NAME");
  Show(u"");
  CRect window;
  filter_.GetWindowRect(&window);
  EXPECT_EQ(window.Height(), 3 * 25 + 5);
  EXPECT_EQ(window.Width(), filter_.GetListWidth());
  {
    CClientDC dc(filter_.GetChecks()[0].get());
    // The text is measured in the box's own font; the DC's default font would give another width.
    // The previous font is selected back before the DC goes away.
    CFont* previous = dc.SelectObject(filter_.GetChecks()[0]->GetFont());
    EXPECT_EQ(filter_.GetListWidth(), dc.GetTextExtent(first).cx + 30) << "the widest value and 30";
    dc.SelectObject(previous);
  }
  for (const auto& check : filter_.GetChecks()) EXPECT_EQ(check->GetCheck(), BST_CHECKED);
  Tick(2);
  LeaveIt();
  EXPECT_FALSE(filter_.IsWindowVisible());
  ASSERT_EQ(owner_.results.size(), 1u);
  EXPECT_EQ(owner_.results[0].wparam, static_cast<WPARAM>(-1));
  EXPECT_EQ(filter_.m_setUnchecked, (std::set<CString>{CString(u"TEAM B")}));
  // The next showing brings the boxes back as they were left, until the owner clears them.
  time_.Advance(base::TimeDelta::FromMilliseconds(600));
  // The clock stands 600 ms past the first loss, so this showing is outside the 500 ms in which a
  // loss is ignored.
  Show(u"");
  EXPECT_EQ(filter_.GetChecks()[2]->GetCheck(), BST_UNCHECKED);
  filter_.ClearSelection();
  // The tick is read after another ShowFilter, so the test covers clearing and showing together,
  // not ClearSelection alone.
  filter_.ShowFilter(CString());
  EXPECT_EQ(filter_.GetChecks()[2]->GetCheck(), BST_CHECKED);
}

TEST_F(FilterDlgTest, TheTextModeReportsItsTextAndASecondLossWithinHalfASecondIsIgnored) {
  Make(0, {u"unused"});
  Show(u"AE0");
  EXPECT_TRUE(::IsWindowVisible(filter_.GetDlgItem(CFilterDlg::kEdit)->GetSafeHwnd()));
  // The one value given to Make matters here: without it there would be no box and this loop would
  // check nothing.
  for (const auto& check : filter_.GetChecks()) EXPECT_FALSE(check->IsWindowVisible());
  filter_.GetDlgItem(CFilterDlg::kEdit)->SetFocus();
  // The caret goes to the end first, so the typed 1 is appended to AE0 and gives AE01.
  win32::KeyPressForTesting(VK_END);
  win32::TypeTextForTesting(u"1");
  win32::PumpUntilIdleForTesting();
  LeaveIt();
  ASSERT_EQ(owner_.results.size(), 1u);
  EXPECT_EQ(owner_.results[0].wparam, 30247u);
  EXPECT_EQ(owner_.results[0].text, "AE01");
  time_.Advance(base::TimeDelta::FromMilliseconds(200));
  Show(u"AE0");
  LeaveIt();
  EXPECT_EQ(owner_.results.size(), 1u) << "within 500 ms of the previous loss";
  // An ignored loss neither posts a result nor hides the pop-up.
  EXPECT_TRUE(filter_.IsWindowVisible());
  // This makes 800 ms since the loss that counted and 600 ms since the ignored one, so the next
  // loss counts from either.
  time_.Advance(base::TimeDelta::FromMilliseconds(600));
  Show(u"AE02");
  LeaveIt();
  ASSERT_EQ(owner_.results.size(), 2u);
  EXPECT_EQ(owner_.results[1].text, "AE02");
}

TEST_F(FilterDlgTest, PicturesOfBothModesInEnglishAndSimplifiedChinese) {
  Make(1, {u"ALL", u"Dealers", u"交易员"});
  for (int language : {0, 2}) {
    UseLanguage(language);
    for (int mode : {1, 0}) {
      // The same window is switched between the modes after its creation, so Make runs once for
      // all four pictures.
      filter_.SetMode(mode);
      Show(mode == 0 ? u"AE01" : u"");
      const std::string name =
          std::string("filter_popup_") + (mode == 1 ? "values_" : "text_") + (language == 0 ? "en" : "zh_CN");
      const std::string path = Picture(filter_.GetSafeHwnd(), name);
      const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(filter_.GetSafeHwnd());
      EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 50) << path;
      // Time moves on before the loss, so each LeaveIt falls more than 500 ms after the one before
      // and the next picture starts from a pop-up that has been left.
      time_.Advance(base::TimeDelta::FromMilliseconds(600));
      LeaveIt();
    }
  }
}

}  // namespace
}  // namespace torvi_test
