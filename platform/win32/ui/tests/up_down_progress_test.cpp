// "msctls_updown32" with its buddy, and "msctls_progress32".
#include <gmock/gmock.h>

#include "base/virtual_time_for_testing.h"
#include "control_test_support.h"
#include "win32/commctrl.h"
#include "win32/controls.h"

namespace win32_test {
namespace {

using testing::ElementsAre;

// The parent's handlers note each proposed step in deltas_ and each WM_VSCROLL code in scrolls_,
// while veto_ decides whether a step is allowed. A test can thus compare what was proposed and
// reported with the position and the buddy's text.
class UpDownTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    on_notify_ = [this](NMHDR* header) -> std::optional<LRESULT> {
      if (header->code != UDN_DELTAPOS) return std::nullopt;
      const auto* change = reinterpret_cast<NMUPDOWN*>(header);
      // iPos is the position before the step and iDelta the change proposed. They are stored
      // before the answer is given, so refused steps are recorded too.
      deltas_.emplace_back(change->iPos, change->iDelta);
      return veto_ ? 1 : 0;
    };
    on_message_ = [this](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
      if (message == WM_VSCROLL) scrolls_.push_back(LOWORD(wparam));
      return std::nullopt;
    };
    // The edit must be made first: UDS_AUTOBUDDY takes the window just before the arrows in
    // z-order as the buddy.
    buddy_ = Make(u"EDIT", u"", ES_AUTOHSCROLL | WS_BORDER, {10, 10, 110, 32}, 20);
    spin_ =
        Make(UPDOWN_CLASSW, u"", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_AUTOBUDDY, {0, 0, 16, 0}, 21);
  }
  void ClickArrow(bool up) {
    RECT rect;
    GetClientRect(spin_, &rect);
    // y = 2 falls on the upper arrow, and three pixels up from the bottom falls on the lower one.
    win32::ClickForTesting(spin_, {rect.right / 2, up ? 2 : rect.bottom - 3});
    Pump();
  }

  HWND buddy_ = nullptr;
  HWND spin_ = nullptr;
  bool veto_ = false;
  std::vector<std::pair<int, int>> deltas_;
  std::vector<int> scrolls_;
};

TEST_F(UpDownTest, ArrowsStepTheBuddyWithinTheRange) {
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(spin_, UDM_GETBUDDY, 0, 0)), buddy_);
  RECT buddy;
  RECT spin;
  GetWindowRect(buddy_, &buddy);
  GetWindowRect(spin_, &spin);
  EXPECT_EQ(buddy.right - buddy.left, 100 - 16) << "the buddy makes room for the arrows";
  EXPECT_EQ(spin.left, buddy.right);
  EXPECT_EQ(spin.bottom - spin.top, buddy.bottom - buddy.top);

  SendMessageW(spin_, UDM_SETRANGE32, 0, 1000000);
  SendMessageW(spin_, UDM_SETPOS32, 0, 999999);
  EXPECT_EQ(TextOf(buddy_), u"999,999");
  ClickArrow(true);
  // The second click starts at the upper limit. It is still proposed as 1000000 plus 1 and still
  // sends its scroll messages, but the position does not move.
  ClickArrow(true);
  EXPECT_EQ(TextOf(buddy_), u"1,000,000");
  EXPECT_EQ(SendMessageW(spin_, UDM_GETPOS32, 0, 0), 1000000);
  EXPECT_THAT(deltas_, ElementsAre(std::make_pair(999999, 1), std::make_pair(1000000, 1)));
  EXPECT_THAT(scrolls_, ElementsAre(SB_THUMBPOSITION, SB_ENDSCROLL, SB_THUMBPOSITION, SB_ENDSCROLL));

  // The buddy's own keys step it; the parent may refuse a step.
  SetFocus(buddy_);
  win32::KeyPressForTesting(VK_DOWN);
  Pump();
  EXPECT_EQ(SendMessageW(spin_, UDM_GETPOS32, 0, 0), 999999);
  // The key above took the position from 1000000 to 999999. With the veto on, the down arrow must
  // change neither the position nor the buddy's text.
  veto_ = true;
  ClickArrow(false);
  EXPECT_EQ(SendMessageW(spin_, UDM_GETPOS32, 0, 0), 999999);
  EXPECT_EQ(TextOf(buddy_), u"999,999");
}

TEST_F(UpDownTest, ThirtyTwoBitRangeAndATypedBuddy) {
  // The lower limit travels in the WPARAM, so the negative value is cast and must come back with
  // its sign, as the read below checks.
  SendMessageW(spin_, UDM_SETRANGE32, static_cast<WPARAM>(-2000000000), 2000000000);
  int low = 0;
  int high = 0;
  SendMessageW(spin_, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
  EXPECT_EQ(low, -2000000000);
  EXPECT_EQ(high, 2000000000);
  SendMessageW(spin_, UDM_SETPOS32, 0, -1999999999);
  ClickArrow(false);
  // The first click reaches -2000000000 and this one is held there.
  ClickArrow(false);
  EXPECT_EQ(SendMessageW(spin_, UDM_GETPOS32, 0, 0), -2000000000);
  EXPECT_EQ(TextOf(buddy_), u"-2,000,000,000");

  // A position the user typed is where the next step starts; text that is no number
  // in range is reported.
  SetWindowTextW(buddy_, u"41");
  // The control last stood at -2000000000. Getting 42 shows that the step read 41 from the buddy
  // instead of using its own number.
  ClickArrow(true);
  EXPECT_EQ(TextOf(buddy_), u"42");
  SetWindowTextW(buddy_, u"4x");
  BOOL error = FALSE;
  // 4x does not parse, so the answer is the last good position, 42, and the error flag is set.
  EXPECT_EQ(SendMessageW(spin_, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), 42);
  EXPECT_TRUE(error);
}

TEST_F(UpDownTest, HoldingAnArrowRepeatsOnTheVirtualClock) {
  SendMessageW(spin_, UDM_SETRANGE32, 0, 100);
  SendMessageW(spin_, UDM_SETPOS32, 0, 0);
  RECT rect;
  GetClientRect(spin_, &rect);
  // Made before the button goes down, so the timer that repeats the step runs on this clock and
  // the test waits for nothing.
  base::VirtualTimeForTesting clock;
  win32::MouseDownForTesting(spin_, {rect.right / 2, 2});
  Pump();
  clock.Advance(base::TimeDelta::FromMilliseconds(500));
  Pump();
  clock.Advance(base::TimeDelta::FromMilliseconds(100));
  Pump();
  win32::MouseUpForTesting(spin_, {rect.right / 2, 2});
  Pump();
  // One step for the press and one for each of the two advances.
  EXPECT_EQ(SendMessageW(spin_, UDM_GETPOS32, 0, 0), 3);
}

class ProgressTest : public ControlTest {};

TEST_F(ProgressTest, PositionStaysInRangeAndStepsWrap) {
  HWND bar = Make(PROGRESS_CLASSW, u"", 0, {10, 10, 210, 30}, 5);
  // The answer is the range being replaced, packed low and high, which shows that a new bar runs
  // from 0 to 100.
  EXPECT_EQ(SendMessageW(bar, PBM_SETRANGE32, 0, 50), MAKELRESULT(0, 100));
  // Answers with the old position, 0. The 80 is beyond the new limit and is held at 50.
  EXPECT_EQ(SendMessageW(bar, PBM_SETPOS, 80, 0), 0);
  EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 50);
  PBRANGE range{};
  // TRUE asks for the low limit as the result, while the structure receives both.
  EXPECT_EQ(SendMessageW(bar, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range)), 0);
  EXPECT_EQ(range.iHigh, 50);
  SendMessageW(bar, PBM_SETSTEP, 20, 0);
  // From 50 a step of 20 would reach 70, past the limit of 50, so the bar goes round and stands at
  // 20 instead of stopping at the end.
  SendMessageW(bar, PBM_STEPIT, 0, 0);
  EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 20) << "past the end it starts over";

  // 25 of 50 fills half of the 200 pixel bar, so x = 50 lies in the filled part and x = 150 beyond
  // it.
  SendMessageW(bar, PBM_SETPOS, 25, 0);
  SendMessageW(bar, PBM_SETBARCOLOR, 0, RGB(0, 128, 0));
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(bar);
  EXPECT_EQ(image.PixelAt(50, 10), RGB(0, 128, 0));
  EXPECT_NE(image.PixelAt(150, 10), RGB(0, 128, 0));
}

}  // namespace
}  // namespace win32_test
