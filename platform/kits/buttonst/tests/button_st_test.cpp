// The owner-drawn button as the panes set it up: colours per state checked in a rendered
// picture, a transparent check button with an icon per state, the tooltip and the cursor.
#include "buttonst/button_st.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

#include "kit_testing/ui_test_host.h"
#include "win32/code_page.h"
#include "win32/cursor.h"
#include "win32/gdi_testing.h"
#include "win32/image_loader.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/resource_table.h"
#include "win32/ui_test_hooks.h"

namespace {

// A row takes 16 * 3 = 48 bytes, already a multiple of four, so the BMP rows need no padding.
constexpr int kIconSide = 16;
constexpr UINT kCheckedIcon = 501;
constexpr UINT kUncheckedIcon = 502;
constexpr COLORREF kRed = RGB(220, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 220);

// A BMP file of one colour, kIconSide pixels square, 24 bits, bottom-up.
constexpr std::size_t kBmpSize = 54 + kIconSide * kIconSide * 3;
constexpr std::array<unsigned char, kBmpSize> SolidBmp(COLORREF colour) {
  std::array<unsigned char, kBmpSize> bytes{};
  // Writes the low byte first, as BMP requires: the file size 54 + 768 = 822 becomes 0x36, 0x03,
  // 0, 0.
  auto put32 = [&bytes](std::size_t at, unsigned value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, kBmpSize);
  put32(10, 54);
  put32(14, 40);
  put32(18, kIconSide);
  put32(22, kIconSide);
  // Planes and bits per pixel are 16-bit fields whose high bytes stay zero from the
  // initialisation.
  bytes[26] = 1;
  bytes[28] = 24;
  for (std::size_t p = 54; p < kBmpSize; p += 3) {
    // BMP pixels are stored blue, green, red, so kRed becomes 0, 0, 220.
    bytes[p] = GetBValue(colour);
    bytes[p + 1] = GetGValue(colour);
    bytes[p + 2] = GetRValue(colour);
  }
  return bytes;
}

constexpr auto kRedBmp = SolidBmp(kRed);
constexpr auto kBlueBmp = SolidBmp(kBlue);

// The pictures are registered as icons, under the ids that SetIcon is given. The entries point
// into the arrays above, which live as long as the program.
constexpr TorviImageResource kImages[] = {
    {.type = IMAGE_ICON, .id = kCheckedIcon, .data = kRedBmp.data(), .size = kRedBmp.size()},
    {.type = IMAGE_ICON, .id = kUncheckedIcon, .data = kBlueBmp.data(), .size = kBlueBmp.size()},
};

}  // namespace

TORVI_DEFINE_RESOURCE_TABLE(.images = kImages, .imageCount = std::size(kImages));

namespace {

constexpr UINT kButtonId = 300;
// The three backgrounds differ, so a single pixel tells which state was drawn.
constexpr COLORREF kHot = RGB(255, 173, 0);
constexpr COLORREF kHotText = RGB(0, 0, 0);
constexpr COLORREF kNormal = RGB(102, 102, 102);
constexpr COLORREF kNormalText = RGB(255, 255, 255);
constexpr COLORREF kFocus = RGB(143, 191, 0);

class ButtonStTest : public kit_testing::UiTest {
 protected:
  void SetUp() override { ASSERT_TRUE(host_.CreateHost(CSize(200, 120))); }

  // The host as a PNG file, read back as a bitmap.
  // Named by process too: the tests of this suite run side by side in their own processes.
  HBITMAP RenderedPng() {
    // The counter gives each picture of one test its own name. The caller must delete the returned
    // bitmap.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("button_st_" + std::to_string(getpid()) + "_" + std::to_string(++shots_) + ".png");
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(host_.m_hWnd, file.string()));
    const std::u16string path = win32::Utf8ToUtf16(file.string());
    auto bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    // The loaded bitmap holds its own pixels, so the file can go at once.
    std::filesystem::remove(file);
    return bitmap;
  }

  // Whether any pixel of the rectangle has the colour.
  static bool Shows(HBITMAP bitmap, const CRect& rect, COLORREF colour) {
    // Right and bottom are exclusive, as in any Windows rectangle. Text is searched for this way
    // because the exact place of its pixels depends on the font.
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) {
        if (win32::GetBitmapPixelForTesting(bitmap, x, y) == colour) return true;
      }
    }
    return false;
  }

  // Declared before the button, so the button object is destroyed first.
  kit_testing::TestHost host_;
  CButtonST button_;
  int shots_ = 0;
};

TEST_F(ButtonStTest, EachStateDrawsItsColours) {
  ASSERT_TRUE(button_.Create(u"SUBMIT", WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 130, 40), &host_, kButtonId));
  // The indices follow the order in which DrawItem's colours are numbered: hover background and
  // text, normal background and text, focus background.
  const std::pair<BYTE, COLORREF> colours[] = {{0, kHot}, {1, kHotText}, {2, kNormal}, {3, kNormalText}, {4, kFocus}};
  for (const auto& [index, colour] : colours) {
    EXPECT_EQ(button_.SetColor(index, colour), static_cast<DWORD>(BTNST_OK));
  }
  // Five is one past the last colour.
  EXPECT_EQ(button_.SetColor(5, kRed), static_cast<DWORD>(BTNST_INVALIDINDEX));
  const CRect face(10, 10, 130, 40);
  // Three pixels inside the button's top left corner, past the one-pixel edge and away from the
  // centred caption.
  const POINT corner{13, 13};

  HBITMAP normal = RenderedPng();
  EXPECT_EQ(win32::GetBitmapPixelForTesting(normal, corner.x, corner.y), kNormal);
  EXPECT_TRUE(Shows(normal, face, kNormalText));
  DeleteObject(normal);

  button_.SetFocus();
  win32::PumpUntilIdleForTesting();
  HBITMAP focused = RenderedPng();
  EXPECT_EQ(win32::GetBitmapPixelForTesting(focused, corner.x, corner.y), kFocus);
  // Focus has no text colour of its own, so the normal one must still appear.
  EXPECT_TRUE(Shows(focused, face, kNormalText));
  DeleteObject(focused);

  // The point is relative to the button: the middle of its 120 by 30 area. The button still has
  // the focus, so this also checks that hover wins.
  win32::MouseMoveForTesting(button_.m_hWnd, POINT{60, 15});
  win32::PumpUntilIdleForTesting();
  HBITMAP hot = RenderedPng();
  EXPECT_EQ(win32::GetBitmapPixelForTesting(hot, corner.x, corner.y), kHot);
  EXPECT_TRUE(Shows(hot, face, kHotText));
  // The raised edge of the hot look is the system's; the face inside it shows no normal text.
  EXPECT_FALSE(Shows(hot, CRect(12, 12, 128, 38), kNormalText));
  DeleteObject(hot);

  // Leaving the button gives back the focus colour.
  win32::MouseMoveForTesting(host_.m_hWnd, POINT{180, 100});
  win32::PumpUntilIdleForTesting();
  HBITMAP left = RenderedPng();
  EXPECT_EQ(win32::GetBitmapPixelForTesting(left, corner.x, corner.y), kFocus);
  DeleteObject(left);
}

// Follows a check box through unchecked, clicked and unchecked by message. The centre pixel shows
// the icon in use, and a pixel near the corner shows whether the host's background comes through.
TEST_F(ButtonStTest, ATransparentCheckButtonTogglesAndShowsTheIconOfItsState) {
  host_.background = RGB(10, 200, 30);
  ASSERT_TRUE(button_.Create(u"", WS_VISIBLE | BS_AUTOCHECKBOX, CRect(20, 20, 60, 60), &host_, kButtonId));
  button_.DrawTransparent();
  ASSERT_EQ(button_.SetIcon(kCheckedIcon, kUncheckedIcon), static_cast<DWORD>(BTNST_OK));
  // No icon has this id, so the call must fail. The valid pair is then set again, which also
  // exercises replacing icons the button already owns.
  EXPECT_EQ(button_.SetIcon(999), static_cast<DWORD>(BTNST_INVALIDRESOURCE));
  ASSERT_EQ(button_.SetIcon(kCheckedIcon, kUncheckedIcon), static_cast<DWORD>(BTNST_OK));
  // Has the host painted again, so that its colour is there for the transparent button to take.
  host_.Invalidate();
  win32::PumpUntilIdleForTesting();
  // The button spans 20 to 60 and its 16-pixel icon 32 to 48, so this point is on the icon while
  // 23, 23 lies outside it.
  const POINT centre{40, 40};

  HBITMAP unchecked = RenderedPng();
  EXPECT_EQ(win32::GetBitmapPixelForTesting(unchecked, centre.x, centre.y), kBlue);
  EXPECT_EQ(win32::GetBitmapPixelForTesting(unchecked, 23, 23), host_.background);
  DeleteObject(unchecked);

  // Emptied so that the command found below comes from this click.
  host_.commands.clear();
  win32::ClickForTesting(button_.m_hWnd, POINT{20, 20});
  // Hovering also selects the "in" icon; with the mouse away, red can come from the check state
  // alone.
  win32::MouseMoveForTesting(host_.m_hWnd, POINT{150, 100});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(button_.GetCheck(), 1);
  EXPECT_EQ(button_.SendMessage(BM_GETCHECK), BST_CHECKED);
  // The button toggles itself on the click but must still let the host receive it.
  ASSERT_FALSE(host_.commands.empty());
  EXPECT_EQ(host_.commands.back().code, static_cast<UINT>(BN_CLICKED));
  HBITMAP checked = RenderedPng();
  EXPECT_EQ(win32::GetBitmapPixelForTesting(checked, centre.x, centre.y), kRed);
  EXPECT_EQ(win32::GetBitmapPixelForTesting(checked, 23, 23), host_.background);
  DeleteObject(checked);

  // The message has to reach the same state that GetCheck reads.
  button_.SendMessage(BM_SETCHECK, BST_UNCHECKED);
  EXPECT_EQ(button_.GetCheck(), 0);
  HBITMAP again = RenderedPng();
  EXPECT_EQ(win32::GetBitmapPixelForTesting(again, centre.x, centre.y), kBlue);
  DeleteObject(again);
}

// Neither a direct call nor a click may check a push button, although it ends up with the same
// owner-drawn style as a check box.
TEST_F(ButtonStTest, APushButtonHasNoCheck) {
  ASSERT_TRUE(button_.Create(u"Reset", WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 80, 30), &host_, kButtonId));
  button_.SetCheck(1);
  win32::ClickForTesting(button_.m_hWnd, POINT{5, 5});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(button_.GetCheck(), 0);
  EXPECT_EQ(button_.GetButtonStyle() & BS_TYPEMASK, static_cast<UINT>(BS_OWNERDRAW));
}

TEST_F(ButtonStTest, TheTooltipAndTheCursorFollowTheButton) {
  ASSERT_TRUE(button_.Create(u"Description:", WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 120, 30), &host_, kButtonId));
  ASSERT_EQ(button_.SetTooltipText(u"Buy the spread"), static_cast<DWORD>(BTNST_OK));
  // The second call finds the tool present and so takes the update path; the text read back below
  // must be the newer one.
  ASSERT_EQ(button_.SetTooltipText(u"Sell the spread"), static_cast<DWORD>(BTNST_OK));
  HWND tip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr);
  ASSERT_NE(tip, nullptr);
  char16_t text[80] = {};
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  // A tool is identified by its window and id together, and the id must equal the one the button
  // registers.
  tool.hwnd = button_.m_hWnd;
  tool.uId = 1;
  tool.lpszText = text;
  ::SendMessage(tip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
  EXPECT_EQ(std::u16string(text), u"Sell the spread");

  // 32649 is the number of IDC_HAND, so it takes the system cursor path.
  ASSERT_EQ(button_.SetBtnCursor(32649), static_cast<DWORD>(BTNST_OK));
  win32::MouseMoveForTesting(button_.m_hWnd, POINT{30, 10});
  win32::PumpUntilIdleForTesting();
  // System cursors are shared, so loading one again gives the same handle and the two can be
  // compared directly.
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
}

}  // namespace
