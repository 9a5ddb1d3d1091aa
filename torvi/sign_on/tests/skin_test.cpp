// The sign-on skin over real controls: which kinds it takes, attaching and detaching, and
// what its drawers leave on the window's pixels (tick, hover and pressed text, faces, a
// missing picture drawn plain, and a picture changed or taken from another folder).
#include <gtest/gtest.h>

#include "kit_testing/ui_test_host.h"
#include "sign_on_pictures_for_testing.h"
#include "skin/skin.h"
#include "skin/skin_pictures.h"
#include "win32/brush.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/dc_draw.h"
#include "win32/gdi_object.h"
#include "win32/gdi_testing.h"
#include "win32/message.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"
#include "win32/window_class.h"
#include "win32/window_paint.h"

namespace sign_on_test {
namespace {

using sign_on::GetSkinKind;
using sign_on::SkinControl;

constexpr COLORREF kGold = RGB(255, 215, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Puts real child controls on a host window and reads their pixels back. Colours are compared
// exactly, so blended edge pixels of text don't count.
class SkinTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateHost(CSize(400, 300)));
    // The test needs windows of these class names, not their behaviour, so DefWindowProcW is
    // enough. SetUp runs for each test, and registering a name that already exists simply fails,
    // which is why the result is not checked.
    for (const char16_t* name : {u"SysIPAddress32", u"msctls_trackbar32", u"msctls_hotkey32"}) {
      WNDCLASSW window_class{};
      window_class.lpfnWndProc = ::DefWindowProcW;
      window_class.lpszClassName = name;
      ::RegisterClassW(&window_class);
    }
  }
  // `at` is in the host's client coordinates; the default makes a control 100 wide and 24 high.
  // Answers null when the window can't be created.
  HWND Make(const char16_t* window_class, DWORD style, DWORD ex_style = 0, RECT at = {10, 10, 110, 34},
            const char16_t* text = u"Go") {
    return ::CreateWindowExW(ex_style, window_class, text, WS_CHILD | WS_VISIBLE | style, at.left, at.top,
                             at.right - at.left, at.bottom - at.top, host_.GetSafeHwnd(), nullptr, nullptr, nullptr);
  }
  // Pixels of the window's surface that have the colour.
  static int CountOf(HWND window, COLORREF color) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    // The window DC starts at the window's top left corner and takes in the border, so the loops
    // run over the window rectangle and not the client area.
    const HDC dc = ::GetWindowDC(window);
    int count = 0;
    for (int y = 0; y < rect.bottom - rect.top; ++y)
      for (int x = 0; x < rect.right - rect.left; ++x) count += win32::GetSurfacePixelForTesting(dc, x, y) == color;
    ::ReleaseDC(window, dc);
    return count;
  }
  // The first row holding the colour, or -1.
  static int TopRowOf(HWND window, COLORREF color) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    const HDC dc = ::GetWindowDC(window);
    int row = -1;
    // Stops at the first row with a hit; the inner loop runs on to the end of that row but sets
    // the same number again.
    for (int y = 0; y < rect.bottom - rect.top && row < 0; ++y)
      for (int x = 0; x < rect.right - rect.left; ++x)
        if (win32::GetSurfacePixelForTesting(dc, x, y) == color) row = y;
    ::ReleaseDC(window, dc);
    return row;
  }
  // x and y count from the window's corner, border included.
  static COLORREF PixelOf(HWND window, int x, int y) {
    const HDC dc = ::GetWindowDC(window);
    const COLORREF pixel = win32::GetSurfacePixelForTesting(dc, x, y);
    ::ReleaseDC(window, dc);
    return pixel;
  }

  // Declared before the host, so the pictures are there before any control paints and go after the
  // host window is destroyed.
  SignOnPicturesForTesting pictures_;
  kit_testing::TestHost host_;
};

TEST_F(SkinTest, KindsFollowTheClassTableAndOnlyKindsZeroToSevenAreSkinned) {
  const struct {
    const char16_t* window_class;
    DWORD style;
    DWORD ex_style;
    // -1 is a control the table doesn't take. Kinds 8, 11 and 12 are recognised but lie outside 0
    // to 7, so they get a number and no skin.
    int kind;
  } kCases[] = {
      {u"Button", BS_PUSHBUTTON, 0, 0},
      {u"BUTTON", BS_DEFPUSHBUTTON, 0, 0},
      {u"Button", BS_AUTORADIOBUTTON, 0, 2},
      {u"Button", BS_RADIOBUTTON | BS_PUSHLIKE, 0, 0},
      {u"Button", BS_AUTOCHECKBOX, 0, 1},
      {u"Button", BS_AUTO3STATE | BS_PUSHLIKE, 0, 0},
      {u"Button", BS_GROUPBOX, 0, -1},
      {u"Button", BS_USERBUTTON, 0, -1},
      {u"Edit", 0, 0, -1},
      {u"Edit", WS_BORDER, 0, 3},
      {u"Edit", 0, WS_EX_CLIENTEDGE, 3},
      {u"msctls_hotkey32", 0, WS_EX_STATICEDGE, 3},
      {u"SysIPAddress32", WS_BORDER, 0, 3},
      {u"ListBox", 0, 0, -1},
      {u"ComboBox", CBS_SIMPLE, 0, -1},
      {u"ComboBox", CBS_DROPDOWNLIST, 0, 4},
      {u"msctls_updown32", 0, 0, 5},
      {u"ScrollBar", 0, 0, 8},
      {u"msctls_progress32", 0, 0, 11},
      {u"msctls_trackbar32", 0, 0, 12},
      {u"Static", 0, 0, 7},
  };
  // The rows pin down the choices: class names match in any case, push-like check and radio
  // buttons count as push buttons, and an edit field needs a border of some style to be kind 3.
  for (const auto& c : kCases) {
    const HWND window = Make(c.window_class, c.style, c.ex_style);
    ASSERT_NE(nullptr, window);
    SCOPED_TRACE(testing::Message() << "style " << c.style << " kind " << c.kind);
    EXPECT_EQ(c.kind, GetSkinKind(window));
    // Taken afresh for each row, so the checks compare differences and don't depend on what else
    // is skinned.
    const int before = sign_on::SkinnedWindowCountForTesting();
    SkinControl(window, TRUE);
    SkinControl(window, TRUE);
    unsigned state = 0;
    // The scroll bar, kind 8, is the first one past the limit: GetSkinKind answers 8, yet
    // SkinStateOf has to answer false.
    const bool skinned = c.kind >= 0 && c.kind <= 7;
    EXPECT_EQ(skinned, sign_on::SkinStateOf(window, &state));
    EXPECT_EQ(before + (skinned ? 1 : 0), sign_on::SkinnedWindowCountForTesting()) << "attaching twice keeps one node";
    ::DestroyWindow(window);
    EXPECT_EQ(before, sign_on::SkinnedWindowCountForTesting()) << "WM_DESTROY detaches";
  }
}

TEST_F(SkinTest, DetachPutsTheOwnProcedureBackAndAttachTakesTheStateOfTheControl) {
  // Disabled and checked before the skin is attached, so no later message can tell the skin; it
  // has to ask the control.
  const HWND check = Make(u"Button", BS_AUTOCHECKBOX | WS_DISABLED);
  ::SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
  // Read before attaching, as this is the procedure that detaching has to put back.
  const LONG_PTR own = ::GetWindowLongPtrW(check, GWLP_WNDPROC);
  SkinControl(check, TRUE);
  EXPECT_NE(own, ::GetWindowLongPtrW(check, GWLP_WNDPROC));
  unsigned state = 0;
  ASSERT_TRUE(sign_on::SkinStateOf(check, &state));
  // Exact equality: both bits are set and no other, such as one for hover or pressed.
  EXPECT_EQ(sign_on::kSkinDisabled | sign_on::kSkinCheckedOrBuddyRight, state);
  SkinControl(check, FALSE);
  EXPECT_EQ(own, ::GetWindowLongPtrW(check, GWLP_WNDPROC));
  EXPECT_FALSE(sign_on::SkinStateOf(check, &state));
}

TEST_F(SkinTest, ACheckBoxShowsTheTickAtOnceWhenBmSetCheckChecksIt) {
  // From 10 to 30 the box is 20 high, the number the position of the tick below is worked out
  // from.
  const HWND check = Make(u"Button", BS_AUTOCHECKBOX, 0, {10, 10, 110, 30}, u"Save");
  SkinControl(check, TRUE);
  // The first paint is done here. The checks after BM_SETCHECK read the pixels without pumping, so
  // the skin has to draw while it handles the message; a mere invalidation would fail.
  win32::PumpUntilIdleForTesting();
  constexpr COLORREF kTick = RGB(40, 61, 93);
  EXPECT_EQ(0, CountOf(check, kTick));
  ::SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
  // Box top (20 - 13) / 2 = 3; the middle stroke starts 2 + 4 pixels below it, at x 3 + 2.
  EXPECT_EQ(kTick, PixelOf(check, 5, 3 + 2 + 4));
  // An exact count also shows that the label's text and the box use no pixel of the tick's colour.
  EXPECT_EQ(21, CountOf(check, kTick)) << "seven strokes of three pixels";
  EXPECT_GT(CountOf(check, kWhite), 10) << "the label's text";
  ::SendMessageW(check, BM_SETCHECK, BST_UNCHECKED, 0);
  EXPECT_EQ(0, CountOf(check, kTick));
}

TEST_F(SkinTest, HoverTurnsTheTextGoldAndLeavingTurnsItWhite) {
  // 80 by 24, the same size as the face picture, so the face has 1920 pixels in all.
  const HWND button = Make(u"Button", BS_PUSHBUTTON, 0, {10, 10, 90, 34}, u"LOGIN");
  SkinControl(button, TRUE);
  win32::PumpUntilIdleForTesting();
  // A loose lower limit out of 1920, leaving room for the text drawn over the face.
  EXPECT_GT(CountOf(button, kFaceUp), 500) << "the face picture";
  EXPECT_EQ(0, CountOf(button, kGold));
  // Kept to compare with after the mouse has left: the text has to come back pixel for pixel, not
  // just in white.
  const int white = CountOf(button, kWhite);
  EXPECT_GT(white, 10);
  win32::MouseMoveForTesting(button, POINT{40, 12});
  win32::PumpUntilIdleForTesting();
  EXPECT_GT(CountOf(button, kGold), 10);
  EXPECT_EQ(0, CountOf(button, kWhite));
  // A point on the host far from the button, which covers 10 to 90 across and 10 to 34 down. The
  // pump after it lets the button learn that the mouse is gone and paint again.
  win32::MouseMoveForTesting(host_.GetSafeHwnd(), POINT{300, 250});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(0, CountOf(button, kGold));
  EXPECT_EQ(white, CountOf(button, kWhite));
}

TEST_F(SkinTest, APressedButtonShowsTheDownFaceAndItsTextOnePixelLower) {
  const HWND button = Make(u"Button", BS_PUSHBUTTON, 0, {10, 10, 90, 34}, u"LOGIN");
  SkinControl(button, TRUE);
  win32::PumpUntilIdleForTesting();
  // The highest white row is the top of the letters, as the face colours are not white. The
  // assertion stops the test if no text was drawn, since -1 would make the later comparisons
  // meaningless.
  const int top = TopRowOf(button, kWhite);
  ASSERT_GE(top, 0);
  ::SendMessageW(button, BM_SETSTATE, TRUE, 0);
  // Read without pumping, so BM_SETSTATE has to draw the new face before it returns.
  EXPECT_GT(CountOf(button, kFaceDown), 500);
  EXPECT_EQ(0, CountOf(button, kFaceUp));
  EXPECT_EQ(top + 1, TopRowOf(button, kWhite));
  ::SendMessageW(button, BM_SETSTATE, FALSE, 0);
  // Releasing has to undo both changes, the shift of the text and the down face.
  EXPECT_EQ(top, TopRowOf(button, kWhite));
  EXPECT_EQ(0, CountOf(button, kFaceDown));
}

// A missing picture is drawn plain: what the window showed before goes, and the white text
// lies on a dark face; a label and a check box get the plain background.
TEST_F(SkinTest, AMissingPictureIsDrawnPlainUnderTheWhiteText) {
  const HWND button = Make(u"Button", BS_PUSHBUTTON, 0, {10, 10, 90, 34}, u"LOGIN");
  const HWND label = Make(u"Static", 0, 0, {10, 40, 110, 64}, u"NAME");
  const HWND box = Make(u"Button", BS_AUTOCHECKBOX, 0, {10, 70, 110, 94}, u"SAVE");
  for (HWND window : {button, label, box}) SkinControl(window, TRUE);
  // Painted once with the pictures in place, so the skin has had the chance to load them; removing
  // them afterwards shows that it notices a file that has gone.
  win32::PumpUntilIdleForTesting();
  for (const char* name : {"login.png", "btn_submit.png", "btn_submit_down.png"}) pictures_.Remove(name);
  // A marker colour laid over the controls: any pixel of it that is left was not painted again.
  // The rectangle of 100 by 24 is clipped on the button, which is 80 wide.
  constexpr COLORREF kOld = RGB(1, 2, 3);
  for (HWND window : {button, label, box}) {
    const HDC dc = ::GetWindowDC(window);
    const HBRUSH brush = ::CreateSolidBrush(kOld);
    const RECT all{0, 0, 100, 24};
    ::FillRect(dc, &all, brush);
    ::DeleteObject(brush);
    ::ReleaseDC(window, dc);
  }
  ::SendMessageW(button, BM_SETSTATE, TRUE, 0);
  EXPECT_EQ(0, CountOf(button, kFaceDown));
  EXPECT_EQ(0, CountOf(button, kOld));
  // More than half of the face, 960 of 1920 pixels, which leaves room for text and edges.
  EXPECT_GT(CountOf(button, sign_on::kPlainPressedFace), 80 * 24 / 2);
  EXPECT_GT(CountOf(button, kWhite), 10);
  ::SendMessageW(button, BM_SETSTATE, FALSE, 0);
  EXPECT_GT(CountOf(button, sign_on::kPlainFace), 80 * 24 / 2);
  // The label and the check box get no state message that would draw them, so a full redraw is
  // asked for.
  for (HWND window : {label, box}) {
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(0, CountOf(window, kOld));
    // Half of 100 by 24 is 1200 pixels.
    EXPECT_GT(CountOf(window, sign_on::kPlainBackground), 100 * 24 / 2);
    EXPECT_GT(CountOf(window, kWhite), 10);
  }
}

TEST_F(SkinTest, ALabelDrawsThePictureItsFileHoldsAtEachPaint) {
  const HWND label = Make(u"Static", 0, 0, {10, 10, 110, 34}, u"");
  SkinControl(label, TRUE);
  win32::PumpUntilIdleForTesting();
  // The label is 100 wide and 24 high, so 2400 is its whole surface and one pixel of another
  // colour fails the test.
  constexpr int kAll = 100 * 24;
  // The label lies 10 to 34 pixels below the host's top, well above the middle where the second
  // colour of the picture starts.
  EXPECT_EQ(kAll, CountOf(label, kLoginTop)) << "the top band of the picture under the label";
  // Without RDW_UPDATENOW the redraw merely marks the label; the pump is what delivers the paint.
  const auto repaint = [label] {
    ::RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
    win32::PumpUntilIdleForTesting();
  };
  // A new picture put in the old one's place.
  constexpr COLORREF kNewPicture = RGB(170, 30, 30);
  // Same name and same size as the picture before, so the changed contents are all the skin has to
  // go by. One colour for both bands keeps the expected count independent of the label's place.
  pictures_.Write("login.png", 800, 600, kNewPicture, kNewPicture);
  repaint();
  EXPECT_EQ(kAll, CountOf(label, kNewPicture));
  {
    // Another folder's pictures (another broker's): its own login.png, in the first colours.
    SignOnPicturesForTesting other;
    // The second instance has moved the resource path to its own folder, while the first folder
    // still holds the new picture: a skin that kept the old folder or picture would show
    // kNewPicture.
    repaint();
    EXPECT_EQ(kAll, CountOf(label, kLoginTop));
  }
}

}  // namespace
}  // namespace sign_on_test
