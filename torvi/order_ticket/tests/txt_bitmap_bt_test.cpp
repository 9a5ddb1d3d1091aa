// The text-on-bitmap button: its magenta pixels stay transparent on every paint, its hover
// bitmap follows the mouse, the pressed bitmap wins over it, and its text is white.
#include <gtest/gtest.h>

#include "kit_testing/ui_test_host.h"
#include "mfc/dc.h"
#include "order_ticket/txt_bitmap_bt.h"
#include "win32/controls.h"
#include "win32/gdi_testing.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace order_ticket_test {
namespace {

constexpr int kButtonId = 200;
constexpr int kWidth = 80;
constexpr int kHeight = 24;
// Three distinct colours, so a single pixel tells which bitmap was painted.
constexpr COLORREF kBlue = RGB(0, 0, 200);
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kGrey = RGB(90, 90, 90);

// A bitmap whose left quarter is magenta and the rest `color`.
void Paint(CBitmap& bitmap, COLORREF color) {
  // The bitmap is made compatible with the screen, because a new memory DC holds a monochrome
  // bitmap and would give a monochrome one.
  CClientDC screen(nullptr);
  bitmap.CreateCompatibleBitmap(&screen, kWidth, kHeight);
  CDC memory;
  memory.CreateCompatibleDC(&screen);
  CBitmap* previous = memory.SelectObject(&bitmap);
  // With a width of 80, magenta covers x 0 to 19 and the colour x 20 to 79.
  memory.FillSolidRect(0, 0, kWidth / 4, kHeight, CTxtBitmapBT::kTransparent);
  memory.FillSolidRect(kWidth / 4, 0, kWidth - kWidth / 4, kHeight, color);
  // The bitmap must be deselected before the button uses it, since GDI selects a bitmap into only
  // one DC at a time.
  memory.SelectObject(previous);
}

class TxtBitmapBTTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    // Green occurs in none of the bitmaps, so it cannot be mistaken for their pixels.
    host_.background = RGB(0, 160, 0);
    ASSERT_TRUE(host_.CreateHost(CSize(200, 100)));
    // BS_OWNERDRAW makes Windows ask for the drawing, which the subclassed button_ then supplies.
    ASSERT_NE(nullptr, ::CreateWindowExW(0, u"Button", u"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 10, 10, kWidth,
                                         kHeight, host_.m_hWnd, reinterpret_cast<HMENU>(kButtonId), nullptr, nullptr));
    ASSERT_TRUE(button_.SubclassDlgItem(kButtonId, &host_));
    Paint(button_.m_bitmap, kBlue);
    Paint(button_.m_bitmapSel, kRed);
    Paint(button_.m_bmpHover, kGrey);
  }

  win32::WindowImageForTesting Image() const { return win32::RenderWindowToImageForTesting(button_.m_hWnd); }

  kit_testing::TestHost host_;
  CTxtBitmapBT button_;
};

TEST_F(TxtBitmapBTTest, MagentaStaysTransparentOnEveryPaint) {
  // x 2 lies in the magenta quarter and kWidth - 3, which is 77, in the coloured part.
  const COLORREF under = Image().PixelAt(2, 2);
  EXPECT_NE(CTxtBitmapBT::kTransparent, under);
  EXPECT_EQ(kBlue, Image().PixelAt(kWidth - 3, 2));
  // Repeated, because a fault in the transparency may show only from the second paint on.
  for (int paint = 0; paint < 3; ++paint) {
    button_.Invalidate();
    const win32::WindowImageForTesting image = Image();
    EXPECT_EQ(under, image.PixelAt(2, 2)) << "paint " << paint;
    EXPECT_EQ(kBlue, image.PixelAt(kWidth - 3, 2)) << "paint " << paint;
  }
  EXPECT_EQ(CTxtBitmapBT::kTransparent,
            win32::GetBitmapPixelForTesting(static_cast<HBITMAP>(button_.m_bitmap.m_hObject), 2, 2))
      << "the stored bitmap keeps its key colour";
}

TEST_F(TxtBitmapBTTest, TheHoverBitmapShowsUnlessPressed) {
  // The messages are sent directly, so the real mouse position plays no part.
  button_.SendMessage(WM_MOUSEHOVER, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(button_.IsHover());
  EXPECT_EQ(kGrey, Image().PixelAt(kWidth - 3, 2));
  // The hover is still on here, so red shows that pressed takes precedence.
  button_.SendMessage(BM_SETSTATE, TRUE, 0);
  EXPECT_EQ(kRed, Image().PixelAt(kWidth - 3, 2));
  button_.SendMessage(BM_SETSTATE, FALSE, 0);
  button_.SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(button_.IsHover());
  EXPECT_EQ(kBlue, Image().PixelAt(kWidth - 3, 2));
}

TEST_F(TxtBitmapBTTest, TheTextIsWhite) {
  button_.SetWindowText(u"SELL");
  button_.SetFont(host_.GetFont() != nullptr
                      ? host_.GetFont()
                      : CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
  button_.Invalidate();
  const win32::WindowImageForTesting image = Image();
  int white = 0;
  for (int y = 0; y < image.height; ++y) {
    // Starts at x 20, past the transparent quarter. The bitmap there is plain blue, so white can
    // only come from the text.
    for (int x = kWidth / 4; x < image.width; ++x) white += image.PixelAt(x, y) == RGB(255, 255, 255);
  }
  EXPECT_GT(white, 0);
}

}  // namespace
}  // namespace order_ticket_test
