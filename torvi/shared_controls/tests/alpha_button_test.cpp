// The alpha-blended bitmap button drawn on the recording DC: PNG and 32-bit bitmap pictures
// blended over the button face, the pressed picture and red caption while pressed, a missing
// pressed or normal picture, the caption in the window font made bold, the size of the
// picture, and the owner-draw and layered styles it takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alpha_button_pictures.h"
#include "mfc/exception.h"
#include "mfc/frame_wnd.h"
#include "mfc/gdi_objects.h"
#include "shared_controls/alpha_button.h"
#include "win32/controls.h"
#include "win32/dc.h"
#include "win32/gdi.h"
#include "win32/gdi_testing.h"
#include "win32/image_loader.h"
#include "win32/recording_dc.h"
#include "win32/system_metrics.h"
#include "win32/window.h"

namespace shared_controls_test {
namespace {

// The pictures are the test program's own resources (test_program_resources.cpp).
using alpha_button_pictures::kBluePngId;
using alpha_button_pictures::kGreenPngId;
using alpha_button_pictures::kYellowBmpId;
constexpr UINT kMissingId = 99;

constexpr int kWidth = 40;
constexpr int kHeight = 20;

// Holds a real button in a frame and a recording DC of the button's size. Draw hands the button a
// draw request directly, without a paint message; the tests then read the pixels for the blended
// pictures and the recorded calls for the caption's text, font and colours.
class AlphaButtonTest : public ::testing::Test {
 protected:
  AlphaButtonTest() {
    // A frame deletes itself with its window.
    frame_ = new CFrameWnd;
    EXPECT_TRUE(frame_->Create(nullptr, u"Decisions"));
    EXPECT_TRUE(
        button_.Create(u"OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, kWidth, kHeight), frame_, 1189));
    dc_ = win32::CreateRecordingDCForTesting(kWidth, kHeight);
  }
  ~AlphaButtonTest() override {
    ::DeleteDC(dc_);
    // The button goes first, while its parent still exists. The frame is not deleted here, as
    // destroying its window already does that.
    button_.DestroyWindow();
    frame_->DestroyWindow();
  }

  // Draws the button as its parent is asked to, into the recording DC; the calls made.
  std::vector<win32::GdiCallForTesting> Draw(UINT state) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = 1189;
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = state;
    item.hwndItem = button_.GetSafeHwnd();
    item.hDC = dc_;
    item.rcItem = RECT{0, 0, kWidth, kHeight};
    // The trace starts once the request is filled in, so it holds the calls of DrawItem and
    // nothing from the setup.
    win32::ScopedGdiTraceForTesting trace;
    button_.DrawItem(&item);
    return trace.calls();
  }
  COLORREF Pixel(int x, int y) { return win32::GetSurfacePixelForTesting(dc_, x, y); }
  static const win32::GdiCallForTesting* Caption(const std::vector<win32::GdiCallForTesting>& calls) {
    for (const auto& call : calls) {
      // Only the start of the call is compared, because the rectangle and flags follow the text.
      // The result points into the caller's vector, which must outlive it, and is null when no
      // caption was drawn.
      if (call.call.rfind("DrawText('OK'", 0) == 0) return &call;
    }
    return nullptr;
  }

  CFrameWnd* frame_ = nullptr;
  CAlphaButton button_;
  HDC dc_ = nullptr;
};

TEST_F(AlphaButtonTest, PressedAndReleasedPngPicturesAndCaptions) {
  ASSERT_TRUE(button_.LoadBitmaps(kBluePngId, kGreenPngId));
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  struct Case {
    UINT state;
    COLORREF picture;
    COLORREF caption;
  };
  // The pictures are 4 by 2 pixels, so (3, 1) is their last pixel: transparent in the blue
  // picture, where the face shows, and opaque in the green one.
  for (const Case& c :
       {Case{0, RGB(0, 0, 255), RGB(255, 255, 255)}, Case{ODS_SELECTED, RGB(0, 255, 0), RGB(255, 0, 0)}}) {
    const auto calls = Draw(c.state);
    EXPECT_EQ(c.picture, Pixel(0, 0)) << c.state;
    // Beyond the picture, and where it is transparent, the button face shows.
    EXPECT_EQ(c.state == 0 ? face : RGB(0, 255, 0), Pixel(3, 1)) << c.state;
    EXPECT_EQ(face, Pixel(kWidth - 1, kHeight - 1)) << c.state;
    const win32::GdiCallForTesting* caption = Caption(calls);
    ASSERT_NE(nullptr, caption) << c.state;
    EXPECT_EQ(c.caption, caption->text_color) << c.state;
    EXPECT_EQ(TRANSPARENT, caption->bk_mode) << c.state;
    EXPECT_NE(std::string::npos, caption->call.find("DT_CENTER|DT_VCENTER|DT_SINGLELINE")) << caption->call;
  }
}

TEST_F(AlphaButtonTest, AMissingPressedPictureKeepsTheNormalOneAndAMissingNormalOneDrawsTheFace) {
  // False here does not mean that nothing was loaded: the normal picture is kept and also serves
  // while the button is pressed.
  EXPECT_FALSE(button_.LoadBitmaps(kBluePngId, kMissingId));
  EXPECT_NE(nullptr, button_.GetNormalBitmap().GetSafeHandle());
  Draw(ODS_SELECTED);
  EXPECT_EQ(RGB(0, 0, 255), Pixel(0, 0));

  // The normal picture is the one the button cannot do without. When it is missing, the pressed
  // one is not kept either, though its resource exists, and the blue picture of the earlier load
  // is gone too.
  EXPECT_FALSE(button_.LoadBitmaps(kMissingId, kGreenPngId));
  EXPECT_EQ(nullptr, button_.GetNormalBitmap().GetSafeHandle());
  EXPECT_EQ(nullptr, button_.GetPressedBitmap().GetSafeHandle());
  const auto calls = Draw(0);
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), Pixel(0, 0));
  EXPECT_NE(nullptr, Caption(calls));
}

TEST_F(AlphaButtonTest, A32BitBitmapResourceIsBlendedByItsAlpha) {
  ASSERT_TRUE(button_.LoadBitmaps(kYellowBmpId, kYellowBmpId));
  Draw(0);
  EXPECT_EQ(RGB(255, 255, 0), Pixel(0, 0));
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), Pixel(3, 0));
}

TEST_F(AlphaButtonTest, TheCaptionTakesTheWindowFontInBold) {
  CFont font;
  LOGFONTW shape{};
  shape.lfHeight = -15;
  shape.lfWeight = FW_NORMAL;
  // Six characters are the five letters and the terminating null.
  std::char_traits<char16_t>::copy(shape.lfFaceName, u"Arial", 6);
  ASSERT_TRUE(font.CreateFontIndirect(&shape));
  button_.SetFont(&font);
  ASSERT_TRUE(button_.LoadBitmaps(kBluePngId, kGreenPngId));
  const win32::GdiCallForTesting* caption = nullptr;
  const auto calls = Draw(0);
  caption = Caption(calls);
  ASSERT_NE(nullptr, caption);
  EXPECT_EQ(u"Arial", caption->font_face);
  // The height passes through unchanged, so only the weight differs from the window's font:
  // FW_NORMAL became FW_BOLD.
  EXPECT_EQ(-15, caption->font_height);
  EXPECT_EQ(FW_BOLD, caption->font_weight);
}

TEST_F(AlphaButtonTest, TheButtonTakesThePicturesSizeAndItsStyles) {
  ASSERT_TRUE(button_.LoadBitmaps(kBluePngId, kGreenPngId));
  button_.SizeToBitmap();
  CRect place;
  button_.GetWindowRect(&place);
  // The window shrinks from 40 by 20 to the picture's own size.
  EXPECT_EQ(CSize(4, 2), place.Size());
  EXPECT_NE(0u, button_.GetExStyle() & WS_EX_LAYERED);
  // A dialog's push button bound to the class becomes owner-drawn.
  HWND plain = ::CreateWindowExW(0, u"BUTTON", u"REJECT", WS_CHILD | BS_PUSHBUTTON, 0, 0, 40, 20, frame_->GetSafeHwnd(),
                                 reinterpret_cast<HMENU>(1223), nullptr, nullptr);
  ASSERT_NE(nullptr, plain);
  CAlphaButton bound;
  ASSERT_TRUE(bound.SubclassWindow(plain));
  // The button types are values in a masked field and not single bits, so the whole field is
  // compared. Subclassing replaced BS_PUSHBUTTON there, without the button being created through
  // the class.
  EXPECT_EQ(static_cast<DWORD>(BS_OWNERDRAW), bound.GetStyle() & BS_TYPEMASK);
  bound.DestroyWindow();
}

TEST_F(AlphaButtonTest, DrawingSomethingElseThanAButtonIsRefused) {
  bool refused = false;
  try {
    button_.DrawItem(nullptr);
  } catch (CInvalidArgException* error) {
    // MFC exceptions are caught by pointer, and the handler that ends one must delete it.
    refused = true;
    error->Delete();
  }
  EXPECT_TRUE(refused);
  DRAWITEMSTRUCT list{};
  // The DC is a valid one, so the control type is what gets this request refused.
  list.CtlType = ODT_LISTBOX;
  list.hDC = dc_;
  refused = false;
  try {
    button_.DrawItem(&list);
  } catch (CInvalidArgException* error) {
    refused = true;
    error->Delete();
  }
  EXPECT_TRUE(refused);
}

}  // namespace
}  // namespace shared_controls_test
