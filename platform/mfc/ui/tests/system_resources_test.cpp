// Resources of any type in the resource table, the toolbar image collection built from a
// toolbar resource, and the framework's menu images.
#include <gmock/gmock.h>

#include <cstring>
#include <string>

#include "mfc/menu_images.h"
#include "mfc/toolbar.h"
#include "mfc_test_support.h"
#include "win32/bitmap.h"
#include "win32/gdi_testing.h"
#include "win32/system_metrics.h"
#include "win32/window_paint.h"

namespace mfc_test {
namespace {

// Looks resources up by name and type and compares their bytes, fills the toolbar image collection
// from a toolbar resource, and draws menu glyphs into a bitmap whose pixels are counted. The image
// collection and the glyph colours are reached through static members, so they outlive a single
// test. The tests that change them put them back at their end, with ResetImages and CleanUp.
std::string Bytes(HMODULE module, HRSRC resource) {
  const void* data = LockResource(LoadResource(module, resource));
  // The length comes from the resource, not from a terminator, so binary data is compared whole.
  return std::string(static_cast<const char*>(data), SizeofResource(module, resource));
}

TEST(CustomResourceTest, DataResourcesAreFoundByTypeAndNameAndGiveTheirBytes) {
  const HMODULE program = nullptr;
  const struct {
    LPCWSTR name;
    LPCWSTR type;
    std::string bytes;
  } found[] = {
      {MAKEINTRESOURCEW(kDataResource), u"DATA", "00700 HK"},
      {MAKEINTRESOURCEW(kDataResource), u"data", "00700 HK"},  // types compare without case
      {u"#900", u"DATA", "00700 HK"},                          // "#<id>" names the number
      {u"settings", u"DATA", "\x01\x02\x03"},
      {MAKEINTRESOURCEW(kDataResource), RT_RCDATA, "\x01\x02"},
      {MAKEINTRESOURCEW(kDataResource), u"#10", "\x01\x02"},
  };
  for (const auto& entry : found) {
    HRSRC resource = FindResourceW(program, entry.name, entry.type);
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(Bytes(program, resource), entry.bytes);
    EXPECT_EQ(FindResourceW(program, entry.name, entry.type), resource) << "one handle each";
  }
  // A dialog resource is its template.
  HRSRC dialog = FindResourceW(program, MAKEINTRESOURCEW(kFormDialog), RT_DIALOG);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(SizeofResource(program, dialog), sizeof(TorviDialogTemplate));
  EXPECT_EQ(static_cast<const TorviDialogTemplate*>(LockResource(LoadResource(program, dialog)))->id, kFormDialog);

  const struct {
    LPCWSTR name;
    LPCWSTR type;
    DWORD error;
  } missing[] = {
      {MAKEINTRESOURCEW(999), u"DATA", ERROR_RESOURCE_NAME_NOT_FOUND},
      {MAKEINTRESOURCEW(kDataResource), u"OTHER", ERROR_RESOURCE_TYPE_NOT_FOUND},
      {MAKEINTRESOURCEW(kMissingDataResource), u"DATA", ERROR_RESOURCE_DATA_NOT_FOUND},
  };
  for (const auto& entry : missing) {
    // Cleared on each pass, so that an error left by the row before cannot satisfy the check
    // below.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(FindResourceW(program, entry.name, entry.type), nullptr);
    EXPECT_EQ(GetLastError(), entry.error);
  }
  EXPECT_EQ(LoadResource(program, nullptr), nullptr);
  EXPECT_EQ(SizeofResource(program, nullptr), 0u);
  EXPECT_FALSE(FreeResource(nullptr));
}

TEST(ToolBarImagesTest, AToolBarResourceFillsTheCollectionByCommand) {
  // Starts from an empty collection, since the counts and indexes below are absolute.
  CMFCToolBar::ResetImages();
  ASSERT_TRUE(CMFCToolBar::AddToolBarForImageCollection(kTinyBitmapId));
  CMFCToolBarImages* images = CMFCToolBar::GetImages();
  EXPECT_EQ(images->GetCount(), 2);
  EXPECT_EQ(images->GetImageSize(), CSize(1, 2));
  EXPECT_EQ(CMFCToolBar::GetCommandImage(kOpenCommand), 0);
  EXPECT_EQ(CMFCToolBar::GetCommandImage(kSaveCommand), 1);
  EXPECT_EQ(CMFCToolBar::GetCommandImage(kGridCommand), -1);
  // Added again, the images follow the ones there.
  ASSERT_TRUE(CMFCToolBar::AddToolBarForImageCollection(kTinyBitmapId, kTinyBitmapId));
  EXPECT_EQ(images->GetCount(), 4);
  // The first pass gave this command image 0; the second appended two more, so the command now
  // maps to 2, the later copy.
  EXPECT_EQ(CMFCToolBar::GetCommandImage(kOpenCommand), 2);
  EXPECT_FALSE(CMFCToolBar::AddToolBarForImageCollection(kFormDialog)) << "no such toolbar";
  CMFCToolBar::ResetImages();
  EXPECT_EQ(CMFCToolBar::GetCommandImage(kOpenCommand), -1);
}

// The glyph's ink on a white 20 x 20 canvas: how many pixels of each half are not white.
struct Ink {
  // Each inked pixel is counted twice, once in top or bottom and once in left or right, so either
  // pair alone sums to the glyph's total ink.
  int top = 0, bottom = 0, left = 0, right = 0;
};

// Draws one glyph off screen and counts its ink. The colour becomes that of the last non-white
// pixel in row order, and keeps its former value when nothing shows.
Ink DrawnInk(CMenuImages::IMAGES_IDS id, CMenuImages::IMAGE_STATE state, COLORREF* colour) {
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  // Made compatible with the screen, not with the memory DC: a new memory DC holds a monochrome
  // bitmap, and one made to match it would lose the colours.
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 20, 20);
  // The old bitmap is kept so it can be selected back before the new one is deleted; a bitmap
  // still selected into a DC cannot be deleted.
  HGDIOBJ old = ::SelectObject(memory, bitmap);
  RECT all{0, 0, 20, 20};
  ::FillRect(memory, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  CDC dc;
  dc.Attach(memory);
  CMenuImages::Draw(&dc, id, CRect(0, 0, 20, 20), state, CSize(18, 18));
  // Gives the handle back before the wrapper goes out of scope, as its destructor would delete a
  // DC that is still used below.
  dc.Detach();
  ::SelectObject(memory, old);
  Ink ink;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const COLORREF pixel = win32::GetBitmapPixelForTesting(bitmap, x, y);
      // White counts as background, so a glyph drawn in white would leave no ink.
      if (pixel == RGB(255, 255, 255)) continue;
      *colour = pixel;
      (y < 10 ? ink.top : ink.bottom)++;
      (x < 10 ? ink.left : ink.right)++;
    }
  }
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  return ink;
}

TEST(MenuImagesTest, TheGlyphsPointTheirWayInTheStatesColour) {
  EXPECT_EQ(CMenuImages::Size(), CSize(9, 9));
  COLORREF colour = 0;
  // Down arrows: more ink above (the base) than below (the tip); up arrows the reverse.
  for (auto id : {CMenuImages::IdArrowDown, CMenuImages::IdArrowDownLarge, CMenuImages::IdCustomizeArrowDownBold}) {
    const Ink ink = DrawnInk(id, CMenuImages::ImageBlack, &colour);
    EXPECT_GT(ink.top, ink.bottom) << id;
    EXPECT_EQ(colour, RGB(0, 0, 0));
  }
  const Ink up = DrawnInk(CMenuImages::IdArrowUpLarge, CMenuImages::ImageBlack, &colour);
  EXPECT_LT(up.top, up.bottom);
  const Ink right = DrawnInk(CMenuImages::IdArrowRight, CMenuImages::ImageGray, &colour);
  // The arrow's wide base lies on the left and its tip on the right.
  EXPECT_GT(right.left, right.right);
  EXPECT_EQ(colour, GetSysColor(COLOR_GRAYTEXT));
  // The close cross and the pins leave ink on every side.
  for (auto id : {CMenuImages::IdClose, CMenuImages::IdCloseBold, CMenuImages::IdPinHorz, CMenuImages::IdPinVert}) {
    const Ink ink = DrawnInk(id, CMenuImages::ImageBlack, &colour);
    EXPECT_GT(ink.left, 0) << id;
    EXPECT_GT(ink.right, 0) << id;
    EXPECT_GT(ink.top, 0) << id;
    EXPECT_GT(ink.bottom, 0) << id;
  }
  const Ink thin = DrawnInk(CMenuImages::IdClose, CMenuImages::ImageBlack, &colour);
  const Ink bold = DrawnInk(CMenuImages::IdCloseBold, CMenuImages::ImageBlack, &colour);
  // Left plus right is the whole ink, so this compares the stroke weight of the two crosses.
  EXPECT_GT(bold.left + bold.right, thin.left + thin.right);

  // Another colour stands in for the white state, whose default could not be told from the canvas.
  CMenuImages::SetColor(CMenuImages::ImageWhite, RGB(0, 128, 0));
  DrawnInk(CMenuImages::IdCheck, CMenuImages::ImageWhite, &colour);
  EXPECT_EQ(colour, RGB(0, 128, 0));
  // Drops the colour set above; the state reads as white again.
  CMenuImages::CleanUp();
  EXPECT_EQ(CMenuImages::GetColor(CMenuImages::ImageWhite), RGB(255, 255, 255));
}

}  // namespace
}  // namespace mfc_test
