// Image strips cut from a bitmap resource: the image size decides the cut, the
// transparent colour is left out when drawing, and colours are premultiplied once.
#include <gmock/gmock.h>

#include "mfc/toolbar_images.h"
#include "mfc_test_support.h"
#include "win32/bitmap.h"
#include "win32/gdi_icon.h"

namespace mfc_test {
namespace {

class ToolbarImagesTest : public MfcTest {
 protected:
  // Draws image `index` onto a red 4 x 4 surface and answers the pixel at (x, y).
  static COLORREF DrawnPixel(CMFCToolBarImages& images, int index, int x, int y) {
    // A new memory DC holds a 1 x 1 monochrome bitmap, so a colour surface has to be selected
    // before anything is drawn.
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap surface;
    surface.CreateBitmap(4, 4, 1, 32, nullptr);
    CBitmap* old = memory.SelectObject(&surface);
    // Red is in neither pixel the tests read from the right-hand image, so red in the answer means
    // the image left that place uncovered.
    memory.FillSolidRect(0, 0, 4, 4, RGB(255, 0, 0));
    // Drawn one pixel in from the corner, which is why the same 1 is added to x and y when reading
    // back.
    EXPECT_TRUE(images.Draw(&memory, 1, 1, index));
    const COLORREF pixel = memory.GetPixel(1 + x, 1 + y);
    // The surface is destroyed before the DC, being declared after it, and a bitmap cannot be
    // deleted while it is selected.
    memory.SelectObject(old);
    return pixel;
  }
};

TEST_F(ToolbarImagesTest, TheImageSizeCutsTheStripAndTheTransparentColourIsLeftOut) {
  CMFCToolBarImages images;
  // Set before loading, as it decides the cut: a bitmap 2 pixels wide gives 2 / 1 = 2 images.
  images.SetImageSize(CSize(1, 2));
  ASSERT_TRUE(images.Load(kTinyBitmapId));
  EXPECT_EQ(images.GetCount(), 2);
  // The right column: white over green.
  EXPECT_EQ(DrawnPixel(images, 1, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(DrawnPixel(images, 1, 0, 1), RGB(0, 255, 0));
  EXPECT_FALSE(images.Draw(nullptr, 0, 0, 0));

  CMFCToolBarImages keyed;
  keyed.SetImageSize(CSize(1, 2));
  // The same strip with white as the transparent colour. Just the white pixel of image 1 changes,
  // and the green one below it is drawn as before.
  keyed.SetTransparentColor(RGB(255, 255, 255));
  ASSERT_TRUE(keyed.Load(kTinyBitmapId));
  EXPECT_EQ(DrawnPixel(keyed, 1, 0, 0), RGB(255, 0, 0)) << "white shows the surface below";
  EXPECT_EQ(DrawnPixel(keyed, 1, 0, 1), RGB(0, 255, 0));

  HICON icon = images.ExtractIcon(0);
  ASSERT_NE(icon, nullptr);
  // The extracted icon belongs to the caller.
  DestroyIcon(icon);
  // Indexes run from 0 to 1, so 2 is the first one without an image.
  EXPECT_EQ(images.ExtractIcon(2), nullptr);
  EXPECT_FALSE(images.Draw(nullptr, 0, 0, 5));
}

TEST_F(ToolbarImagesTest, AMissingBitmapLeavesTheStripEmpty) {
  CMFCToolBarImages images;
  EXPECT_FALSE(images.Load(9999));
  EXPECT_FALSE(images.IsValid());
  EXPECT_EQ(images.GetCount(), 0);
}

TEST_F(ToolbarImagesTest, PremultiplyingScalesColoursByAlphaOnce) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 1;
  info.bmiHeader.biHeight = 1;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  // The bitmap owns the memory that bits points to, so pixel may be used until DeleteObject and no
  // longer.
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bitmap, nullptr);
  auto* pixel = static_cast<BYTE*>(bits);
  // In memory order blue, green, red, alpha. Scaled by 128 / 255, 200 becomes 100, 100 becomes 50
  // and 50 becomes 25, while alpha keeps its 128.
  const BYTE start[] = {200, 100, 50, 128};
  std::copy(std::begin(start), std::end(start), pixel);
  ASSERT_TRUE(CMFCToolBarImages::PreMultiplyAlpha(bitmap, TRUE));
  EXPECT_THAT(std::vector<BYTE>(pixel, pixel + 4), testing::ElementsAre(100, 50, 25, 128));
  // Already premultiplied: left alone.
  ASSERT_TRUE(CMFCToolBarImages::PreMultiplyAlpha(bitmap, TRUE));
  // A second scaling would have brought the 100 down to 50.
  EXPECT_THAT(std::vector<BYTE>(pixel, pixel + 4), testing::ElementsAre(100, 50, 25, 128));
  DeleteObject(bitmap);
  EXPECT_FALSE(CMFCToolBarImages::PreMultiplyAlpha(nullptr, TRUE));
}

}  // namespace
}  // namespace mfc_test
