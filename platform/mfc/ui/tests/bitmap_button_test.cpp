// The bitmap button: its bitmaps from the resource chain, its size from the normal one, and
// the bitmap it shows for the button's state.
#include "mfc/controls.h"
#include "mfc_test_support.h"
#include "win32/ui_test_hooks.h"

namespace mfc_test {
namespace {

// Loads a tiny bitmap into an owner-drawn button on a visible parent, then checks the button's
// size, the pixels it paints and which bitmap handles remain after a failed load.
constexpr UINT kButtonId = 300;

class BitmapButtonTest : public MfcTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        parent_.CreateEx(0, AfxRegisterWndClass(0), u"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    ASSERT_TRUE(button_.Create(u"", WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 60, 40), &parent_, kButtonId));
  }

  // Renders the button anew on each call, so it shows the current state; the coordinates count
  // from the button's corner.
  COLORREF Shown(int x, int y) const { return win32::RenderWindowToImageForTesting(button_.m_hWnd).PixelAt(x, y); }

  CWnd parent_;
  CBitmapButton button_;
};

TEST_F(BitmapButtonTest, TheButtonShowsItsBitmapAtTheBitmapsSize) {
  ASSERT_TRUE(button_.LoadBitmaps(kTinyBitmapId));
  button_.SizeToContent();
  CRect rect;
  button_.GetWindowRect(&rect);
  parent_.ScreenToClient(&rect);
  // The button was created 50 by 30 and shrinks to the 2 by 2 bitmap, keeping its corner at (10,
  // 10).
  EXPECT_EQ(CRect(10, 10, 12, 12), rect);
  button_.Invalidate();
  EXPECT_EQ(RGB(255, 0, 0), Shown(0, 0));
  EXPECT_EQ(RGB(0, 255, 0), Shown(1, 1));
  button_.SetState(TRUE);
  EXPECT_EQ(RGB(255, 0, 0), Shown(0, 0)) << "without a pressed bitmap the normal one shows";
}

TEST_F(BitmapButtonTest, AMissingBitmapFailsTheLoad) {
  // The normal bitmap loads before the missing selected one fails the call, so the first stays
  // attached.
  EXPECT_FALSE(button_.LoadBitmaps(kTinyBitmapId, 9999));
  EXPECT_NE(nullptr, button_.m_bitmap.m_hObject);
  EXPECT_EQ(nullptr, button_.m_bitmapSel.m_hObject);
  EXPECT_FALSE(button_.LoadBitmaps(9999));
  EXPECT_EQ(nullptr, button_.m_bitmap.m_hObject) << "a second load replaces the first";
}

}  // namespace
}  // namespace mfc_test
