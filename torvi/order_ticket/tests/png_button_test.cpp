// The PNG button: its size from the picture's frames, the frame it shows for the mouse and
// the button state, its text moving while pressed, the parent's background under it, and a
// double click taken as two clicks; without its picture a plain face.
#include <gtest/gtest.h>

#include <string>

#include "kit_testing/ui_test_host.h"
#include "order_ticket/png_button.h"
#include "order_ticket_test_support.h"
#include "testsupport/temp_folder_for_testing.h"
#include "win32/controls.h"
#include "win32/path_map.h"
#include "win32/system_metrics.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace order_ticket_test {
namespace {

constexpr int kPngButtonId = 100;
// The tests expect index 0 at rest, 1 under the mouse and 2 while pressed. The four colours differ
// from one another and from the host's background, so a single pixel tells which frame, or none,
// is showing.
constexpr COLORREF kFrames[4] = {RGB(200, 0, 0), RGB(0, 0, 200), RGB(0, 160, 0), RGB(90, 90, 90)};
constexpr COLORREF kBackground = RGB(250, 240, 10);

// The smallest rectangle of the pixels that are not `color`.
RECT Outside(const win32::WindowImageForTesting& image, COLORREF color) {
  // Starts inside out, so the first differing pixel sets all four sides. Right and bottom are the
  // last differing pixels themselves, not one past them as in a usual RECT. If the whole image has
  // the one colour, left stays greater than right, which callers can test for.
  RECT box{image.width, image.height, -1, -1};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.PixelAt(x, y) == color) continue;
      box.left = std::min<LONG>(box.left, x);
      box.top = std::min<LONG>(box.top, y);
      box.right = std::max<LONG>(box.right, x);
      box.bottom = std::max<LONG>(box.bottom, y);
    }
  }
  return box;
}

class PngButtonTest : public kit_testing::UiTest {
 protected:
  // Starts with an ordinary 60 by 20 push button and attaches the class to it by subclassing, so a
  // later change of size can be traced to loading the picture.
  void SetUp() override {
    host_.background = kBackground;
    ASSERT_TRUE(host_.CreateHost(CSize(300, 200)));
    ASSERT_NE(nullptr, ::CreateWindowExW(0, u"Button", u"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 30, 60, 20,
                                         host_.m_hWnd, reinterpret_cast<HMENU>(kPngButtonId), nullptr, nullptr));
    ASSERT_TRUE(button_.SubclassDlgItem(kPngButtonId, &host_));
  }

  // Width and height are those of the whole picture, which holds four frames side by side or, when
  // stacked, one above another. The file is made in the test's own folder, and its path is
  // converted to the Windows form that the button loads.
  CString Picture(const std::string& name, int width, int height, bool stacked) {
    const std::string path = std::string(folder_.path()) + "/" + name;
    EXPECT_TRUE(WriteFramesPng(path, width, height, stacked, kFrames));
    return CString(win32::ToWindowsPath(path));
  }

  CRect PlaceInHost() const {
    CRect rect;
    button_.GetWindowRect(&rect);
    host_.ScreenToClient(&rect);
    return rect;
  }

  // Draws the button anew for each call, so it shows the state at that moment. The default point
  // is near the corner, where the centred text does not reach.
  COLORREF Shown(int x = 3, int y = 3) const {
    return win32::RenderWindowToImageForTesting(button_.m_hWnd).PixelAt(x, y);
  }

  testsupport::TempFolderForTesting folder_;
  kit_testing::TestHost host_;
  CPngButton button_;
};

TEST_F(PngButtonTest, TheButtonTakesTheSizeOfOneFrameWhereItStands) {
  ASSERT_TRUE(button_.LoadPngImage(Picture("side.png", 400, 50, false), FALSE));
  // A 400 by 50 picture with four frames across gives 100 by 50 each, so the button at (20, 30)
  // ends at (120, 80). The stacked one, 100 by 200, comes to the same frame as 200 / 4 = 50.
  EXPECT_EQ(CRect(20, 30, 120, 80), PlaceInHost());
  EXPECT_EQ(100, button_.GetFrameWidth());
  EXPECT_EQ(50, button_.GetFrameHeight());
  // A second picture replaces the first.
  ASSERT_TRUE(button_.LoadPngImage(Picture("stacked.png", 100, 200, true), TRUE));
  EXPECT_EQ(CRect(20, 30, 120, 80), PlaceInHost());
  EXPECT_EQ(kFrames[0], Shown());
  EXPECT_EQ(kFrames[0], Shown(99, 49)) << "the first quarter, top to bottom";
  EXPECT_FALSE(button_.LoadPngImage(CString(u"C:\\no\\such.png"), FALSE));
  // The failed load also drops the picture that was there before, leaving a frame width of 0 and
  // not the earlier 100.
  EXPECT_EQ(0, button_.GetFrameWidth());
}

TEST_F(PngButtonTest, TheFrameFollowsTheMouseAndThePressAndTheTextMovesWhilePressed) {
  ASSERT_TRUE(button_.LoadPngImage(Picture("side.png", 400, 50, false), FALSE));
  button_.SetTextAndColor(u"BUY", RGB(255, 255, 255));
  const win32::WindowImageForTesting normal = win32::RenderWindowToImageForTesting(button_.m_hWnd);
  EXPECT_EQ(kFrames[0], normal.PixelAt(3, 3));
  const RECT text = Outside(normal, kFrames[0]);
  ASSERT_LT(text.left, text.right) << "the text is drawn";

  // The hover and leave messages are sent directly, so the test does not depend on where the real
  // mouse is or on the hover delay.
  button_.SendMessage(WM_MOUSEHOVER, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(button_.IsHover());
  EXPECT_EQ(kFrames[1], Shown());

  button_.SendMessage(BM_SETSTATE, TRUE, 0);
  const win32::WindowImageForTesting pressed = win32::RenderWindowToImageForTesting(button_.m_hWnd);
  // The hover has not ended at this point, so frame 2 appearing instead of frame 1 shows that the
  // press outranks it.
  EXPECT_EQ(kFrames[2], pressed.PixelAt(3, 3));
  const RECT moved = Outside(pressed, kFrames[2]);
  // The text's box is measured against each frame's own colour, so the two can be compared
  // although the face changed. One pixel right and down: text starting at (38, 17) would start at
  // (39, 18).
  EXPECT_EQ(text.left + 1, moved.left);
  EXPECT_EQ(text.top + 1, moved.top);

  button_.SendMessage(BM_SETSTATE, FALSE, 0);
  button_.SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(button_.IsHover());
  EXPECT_EQ(kFrames[0], Shown());
}

// A missing picture is a plain push button, never the white text on the parent's background.
TEST_F(PngButtonTest, WithoutAPictureAPlainFaceShowsTheTextInTheButtonTextColour) {
  EXPECT_FALSE(button_.LoadPngImage(CString(u"C:\\no\\such.png"), FALSE));
  // White is asked for on purpose: it is the colour that would vanish on a light face, and the
  // counts below show that the system's button text colour was used in its place.
  button_.SetTextAndColor(u"BUY", RGB(255, 255, 255));
  host_.RedrawWindow();
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(button_.m_hWnd);
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(face, image.PixelAt(image.width / 2, 3)) << "the face, not the parent's background";
  int text = 0;
  int white = 0;
  // Three pixels are left out on each side so that the light and dark lines of the button's edge
  // are not counted as text. Only exact matches count, so blended pixels on the letters' outlines
  // fall under neither colour.
  for (int y = 3; y < image.height - 3; ++y) {
    for (int x = 3; x < image.width - 3; ++x) {
      const COLORREF pixel = image.PixelAt(x, y);
      if (pixel == ::GetSysColor(COLOR_BTNTEXT)) ++text;
      if (pixel == RGB(255, 255, 255)) ++white;
    }
  }
  EXPECT_GT(text, 10) << "the text in the button text colour";
  EXPECT_EQ(0, white) << "no white text on the light face";
  // Pressed, the face is sunk and the text moves.
  button_.SendMessage(BM_SETSTATE, TRUE, 0);
  const win32::WindowImageForTesting pressed = win32::RenderWindowToImageForTesting(button_.m_hWnd);
  EXPECT_NE(image.PixelAt(1, 1), pressed.PixelAt(1, 1)) << "the edge turns";
}

TEST_F(PngButtonTest, ADoubleClickIsTwoClicks) {
  ASSERT_TRUE(button_.LoadPngImage(Picture("side.png", 400, 50, false), FALSE));
  win32::DoubleClickForTesting(button_.m_hWnd, POINT{10, 10});
  win32::PumpUntilIdleForTesting();
  int clicks = 0;
  // The host collects notices of any kind, so they are narrowed to clicks of this button. Both
  // presses have to arrive as BN_CLICKED; a second one treated as a double click would leave the
  // count at 1.
  for (const kit_testing::Notice& notice : host_.commands) {
    if (notice.id == kPngButtonId && notice.code == BN_CLICKED) ++clicks;
  }
  EXPECT_EQ(2, clicks);
}

}  // namespace
}  // namespace order_ticket_test
