/*
 * Draws small pictures through GDI calls and reads single pixels back, to pin down how blits,
 * stretches, blends, DIB sections, and monochrome and palette bitmaps behave. Sources and targets
 * are a few pixels wide, so each expected colour can be worked out by hand. Results are read
 * through a DC, through GetBitmapPixelForTesting, or straight from a DIB's memory, where row order
 * and alpha show as well. The last test watches a running count of bitmaps made instead of pixels.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gdi_test_support.h"
#include "win32/brush.h"
#include "win32/font.h"
#include "win32/text_draw.h"

namespace {

using win32_test::Canvas;
using win32_test::Dib;
using win32_test::Over;

using gdi_colours::kBlack;
using gdi_colours::kBlue;
using gdi_colours::kGreen;
using gdi_colours::kMagenta;
using gdi_colours::kRed;
using gdi_colours::kWhite;

// Right and bottom are exclusive, as in FillRect: 0, 0, 1, 1 paints one pixel. The brush is passed
// directly and never selected, so it can be deleted at once.
void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
  const HBRUSH brush = CreateSolidBrush(colour);
  const RECT rect{left, top, right, bottom};
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

// Runs each operation on one source, destination and brush colour and compares with the bitwise
// result. For SRCINVERT the red channel is 0xF0 ^ 0x3C = 0xCC; PATINVERT with the blue brush flips
// the blue channel alone, 0x55 to 0xAA.
TEST(GdiBlitTest, RasterOperations) {
  Canvas source(4, 1);
  Fill(source.dc(), 0, 0, 1, 1, RGB(0xF0, 0x0F, 0x33));
  const struct {
    DWORD rop;
    COLORREF expected;
  } cases[] = {
      {SRCCOPY, RGB(0xF0, 0x0F, 0x33)},
      {SRCAND, RGB(0xF0 & 0x3C, 0x0F & 0xC3, 0x33 & 0x55)},
      {SRCPAINT, RGB(0xF0 | 0x3C, 0x0F | 0xC3, 0x33 | 0x55)},
      {SRCINVERT, RGB(0xF0 ^ 0x3C, 0x0F ^ 0xC3, 0x33 ^ 0x55)},
      {NOTSRCCOPY, RGB(0x0F, 0xF0, 0xCC)},
      {DSTINVERT, RGB(0xC3, 0x3C, 0xAA)},
      {PATCOPY, kBlue},
      {PATINVERT, RGB(0x3C, 0xC3, 0x55 ^ 0xFF)},
      {BLACKNESS, kBlack},
      {WHITENESS, kWhite},
  };
  for (const auto& c : cases) {
    // A new target for each case, because several operations read the destination and must find
    // the same starting colour.
    Canvas target(4, 1);
    Fill(target.dc(), 0, 0, 4, 1, RGB(0x3C, 0xC3, 0x55));
    const HBRUSH blue = CreateSolidBrush(kBlue);
    // The PAT operations take their pattern from the brush selected into the destination DC, so it
    // must be in place before the BitBlt.
    const HGDIOBJ previous = SelectObject(target.dc(), blue);
    ASSERT_TRUE(BitBlt(target.dc(), 1, 0, 1, 1, source.dc(), 0, 0, c.rop)) << std::hex << c.rop;
    EXPECT_EQ(target.pixel(1, 0), c.expected) << std::hex << c.rop;
    // The pixel right of the one-pixel area must keep its colour.
    EXPECT_EQ(target.pixel(2, 0), RGB(0x3C, 0xC3, 0x55));
    SelectObject(target.dc(), previous);
    DeleteObject(blue);
  }
  Canvas target(4, 1);
  // SRCCOPY reads a source, so it fails without a source DC. PatBlt has no source at all: it
  // accepts BLACKNESS, which needs none, and refuses SRCCOPY.
  EXPECT_FALSE(BitBlt(target.dc(), 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
  EXPECT_TRUE(PatBlt(target.dc(), 0, 0, 2, 1, BLACKNESS));
  EXPECT_EQ(target.pixel(1, 0), kBlack);
  EXPECT_FALSE(PatBlt(target.dc(), 0, 0, 2, 1, SRCCOPY));
}

TEST(GdiBlitTest, MonochromeMasksMakeTransparentDraws) {
  // The owner-drawn button's trick: a mask from the key colour, AND it in, OR the image.
  Canvas image(6, 1);
  Fill(image.dc(), 0, 0, 3, 1, kMagenta);
  Fill(image.dc(), 3, 0, 6, 1, kRed);
  const HBITMAP mask = CreateBitmap(6, 1, 1, 1, nullptr);
  Over mask_dc(mask);
  // Going from colour to monochrome, pixels equal to the source DC's background colour become 1
  // and the others 0. Columns 0 to 2 (magenta) come out white in the mask and 3 to 5 (red) black.
  // The colour must be set before the blit.
  SetBkColor(image.dc(), kMagenta);
  ASSERT_TRUE(BitBlt(mask_dc.dc(), 0, 0, 6, 1, image.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(win32::GetBitmapPixelForTesting(mask, 0, 0), kWhite);
  EXPECT_EQ(win32::GetBitmapPixelForTesting(mask, 4, 0), kBlack);

  Canvas target(6, 1);
  Fill(target.dc(), 0, 0, 6, 1, kGreen);
  // Monochrome to colour: 1 bits take the background colour, 0 bits the text colour.
  SetBkColor(target.dc(), kWhite);
  SetTextColor(target.dc(), kBlack);
  // ANDing with white keeps columns 0 to 2 green; ANDing with black clears columns 3 to 5 for the
  // image to be ORed in.
  BitBlt(target.dc(), 0, 0, 6, 1, mask_dc.dc(), 0, 0, SRCAND);
  // Black out the key in a copy of the image, then OR it in.
  Canvas keyed(6, 1);
  BitBlt(keyed.dc(), 0, 0, 6, 1, image.dc(), 0, 0, SRCCOPY);
  // The two colours are swapped against the target's, so the same mask now works the other way
  // round: the magenta columns are cleared and the red ones kept.
  SetBkColor(keyed.dc(), kBlack);
  SetTextColor(keyed.dc(), kWhite);
  BitBlt(keyed.dc(), 0, 0, 6, 1, mask_dc.dc(), 0, 0, SRCAND);
  // Each column now has black on one side of the OR: green | black stays green, black | red
  // becomes red.
  BitBlt(target.dc(), 0, 0, 6, 1, keyed.dc(), 0, 0, SRCPAINT);
  EXPECT_EQ(target.pixel(1, 0), kGreen);
  EXPECT_EQ(target.pixel(4, 0), kRed);
  DeleteObject(mask);
}

TEST(GdiBlitTest, StretchingMirroringAndTransparency) {
  Canvas source(2, 2);
  Fill(source.dc(), 0, 0, 1, 1, kRed);
  Fill(source.dc(), 1, 0, 2, 1, kGreen);
  Fill(source.dc(), 0, 1, 1, 2, kBlue);
  Canvas target(8, 8);
  // Each source pixel becomes a 2 x 2 block, so (2, 1) falls in the block of source pixel (1, 0),
  // which is green.
  ASSERT_TRUE(StretchBlt(target.dc(), 0, 0, 4, 4, source.dc(), 0, 0, 2, 2, SRCCOPY));
  EXPECT_EQ(target.pixel(0, 0), kRed);
  EXPECT_EQ(target.pixel(1, 1), kRed);
  EXPECT_EQ(target.pixel(2, 1), kGreen);
  EXPECT_EQ(target.pixel(1, 3), kBlue);
  // The source's bottom-right pixel was never filled and is still the canvas's white. The next
  // check lies outside the 4 x 4 destination.
  EXPECT_EQ(target.pixel(3, 3), kWhite);
  EXPECT_EQ(target.pixel(4, 0), kWhite);
  // A negative width mirrors.
  StretchBlt(target.dc(), 7, 4, -2, 2, source.dc(), 0, 0, 2, 2, SRCCOPY);
  // The destination starts at x = 7 and runs left, so source column 0 lands on 7 and column 1 on
  // 6.
  EXPECT_EQ(target.pixel(7, 4), kRed);
  EXPECT_EQ(target.pixel(6, 4), kGreen);
  // Halftone shrinking averages.
  Canvas halftone(1, 1);
  // The stretch mode belongs to the destination DC.
  SetStretchBltMode(halftone.dc(), HALFTONE);
  Canvas stripes(2, 1);
  Fill(stripes.dc(), 0, 0, 1, 1, kBlack);
  StretchBlt(halftone.dc(), 0, 0, 1, 1, stripes.dc(), 0, 0, 2, 1, SRCCOPY);
  // One black and one white pixel average to about 127.5; the tolerance leaves the rounding open.
  EXPECT_NEAR(GetRValue(halftone.pixel(0, 0)), 128, 2);

  Canvas keyed(4, 4);
  Fill(keyed.dc(), 0, 0, 4, 4, kGreen);
  // The source's one white pixel is the key colour. Doubled, it covers (2, 2) to (3, 3), where the
  // green must show through.
  ASSERT_TRUE(TransparentBlt(keyed.dc(), 0, 0, 4, 4, source.dc(), 0, 0, 2, 2, kWhite));
  EXPECT_EQ(keyed.pixel(0, 0), kRed);
  EXPECT_EQ(keyed.pixel(3, 3), kGreen);
}

TEST(GdiBlitTest, AlphaBlendFollowsTheWindowsRule) {
  Dib source(2, 1);
  // Premultiplied: half-transparent red, and fully transparent.
  source.row32(0, 2)[0] = 0x80800000u;
  source.row32(0, 2)[1] = 0x00000000u;
  Over source_dc(source.bitmap);
  Canvas target(4, 1);
  Fill(target.dc(), 0, 0, 4, 1, kBlue);
  // A constant alpha of 255 changes nothing, so the source's own alpha decides alone.
  const BLENDFUNCTION per_pixel{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  ASSERT_TRUE(AlphaBlend(target.dc(), 0, 0, 2, 1, source_dc.dc(), 0, 0, 2, 1, per_pixel));
  // The source is added as it is, since its colour is already multiplied by alpha, and the
  // destination is scaled by 255 - 128: red 128 + 0, blue 0 + 255 * 127 / 255 = 127.
  EXPECT_EQ(target.pixel(0, 0), RGB(128, 0, 127));
  EXPECT_EQ(target.pixel(1, 0), kBlue);
  // Constant alpha alone blends the whole source.
  Canvas white(1, 1);
  const BLENDFUNCTION half{AC_SRC_OVER, 0, 128, 0};
  ASSERT_TRUE(AlphaBlend(target.dc(), 3, 0, 1, 1, white.dc(), 0, 0, 1, 1, half));
  // White over blue at 128 of 255: red and green are 128 + 0, blue is 128 + 127 = 255.
  EXPECT_EQ(target.pixel(3, 0), RGB(128, 128, 255));
  // The source must lie inside its bitmap.
  EXPECT_FALSE(AlphaBlend(target.dc(), 0, 0, 2, 1, white.dc(), 0, 0, 2, 1, half));
}

TEST(GdiBitmapTest, DibSectionBitsAreLive) {
  // Bottom-up 24-bit: the first row in memory is the picture's bottom row.
  Dib dib(3, 2, 24, false);
  ASSERT_NE(dib.pixels, nullptr);
  auto* bytes = static_cast<unsigned char*>(dib.pixels);
  bytes[0] = 0xFF;  // bottom-left pixel blue
  Over dc(dib.bitmap);
  // The bytes of a pixel run blue, green, red, so byte 0 is the blue of the first pixel in memory,
  // which the DC sees at (0, 1). No call is needed between writing the memory and reading through
  // the DC.
  EXPECT_EQ(GetPixel(dc.dc(), 0, 1), kBlue);
  EXPECT_EQ(GetPixel(dc.dc(), 0, 0), kBlack);
  Fill(dc.dc(), 2, 0, 3, 1, kRed);
  const int stride = 12;  // 3 pixels of 3 bytes, padded to 4
  // The top row is second in memory, so pixel (2, 0) starts at 12 + 6 = 18: its blue is byte 18
  // and its red byte 20.
  EXPECT_EQ(bytes[stride + 2 * 3 + 2], 0xFF);
  EXPECT_EQ(bytes[stride + 2 * 3 + 0], 0x00);

  BITMAP bm{};
  // The size passed selects the record: a BITMAP here, the longer DIBSECTION below.
  ASSERT_EQ(GetObjectW(dib.bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmBitsPixel, 24);
  EXPECT_EQ(bm.bmWidthBytes, stride);
  EXPECT_EQ(bm.bmBits, dib.pixels);
  DIBSECTION ds{};
  EXPECT_EQ(GetObjectW(dib.bitmap, sizeof ds, &ds), static_cast<int>(sizeof ds));
  EXPECT_EQ(ds.dsBmih.biHeight, 2);

  // GetDIBits gives the rows in the order the header asks for.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 3;
  // Negative asks for top-down rows, the opposite of the section's own order, so the call has to
  // turn them over.
  info.bmiHeader.biHeight = -2;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  std::vector<DWORD> rows(6);
  ASSERT_EQ(GetDIBits(dc.dc(), dib.bitmap, 0, 2, rows.data(), &info, DIB_RGB_COLORS), 2);
  // With three words a row, index 2 is the top-right red pixel and index 3 the bottom-left blue
  // one. The top byte is masked off because it holds no colour.
  EXPECT_EQ(rows[2] & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(rows[3] & 0xFFFFFF, 0x0000FFu);
  // And SetDIBits writes them back.
  rows[0] = 0x0000FF00u;
  ASSERT_EQ(SetDIBits(dc.dc(), dib.bitmap, 0, 2, rows.data(), &info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(GetPixel(dc.dc(), 0, 0), kGreen);
}

TEST(GdiBitmapTest, CopiesKeepAlphaAndOverlapsScroll) {
  Dib dib(4, 1);
  // An alpha of 0x40 would be lost if SRCCOPY forced pixels opaque or copied colour alone.
  dib.row32(0, 4)[0] = 0x40102030u;
  Over from(dib.bitmap);
  Dib copy(4, 1);
  Over to(copy.bitmap);
  BitBlt(to.dc(), 0, 0, 4, 1, from.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(copy.row32(0, 4)[0], 0x40102030u);
  // Drawing calls paint opaque pixels.
  Fill(to.dc(), 1, 0, 2, 1, kRed);
  EXPECT_EQ(copy.row32(0, 4)[1], 0xFFFF0000u);

  // A copy within one bitmap reads what was there before it started.
  Canvas strip(5, 1);
  Fill(strip.dc(), 0, 0, 1, 1, kRed);
  Fill(strip.dc(), 1, 0, 2, 1, kGreen);
  // Red, green, white, white move one to the right. Reading pixels already written would carry the
  // red along the whole strip.
  BitBlt(strip.dc(), 1, 0, 4, 1, strip.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(strip.pixel(1, 0), kRed);
  EXPECT_EQ(strip.pixel(2, 0), kGreen);
  EXPECT_EQ(strip.pixel(3, 0), kWhite);

  // Pattern brushes from a monochrome bitmap take the text and background colours.
  const BYTE checker[] = {0x55, 0, 0xAA, 0};  // rows padded to 16 bits
  const HBITMAP pattern = CreateBitmap(8, 2, 1, 1, checker);
  const HBRUSH brush = CreatePatternBrush(pattern);
  // The brush must have its own copy of the bits, as it is used after the bitmap is gone.
  DeleteObject(pattern);
  Canvas patterned(4, 2);
  SetTextColor(patterned.dc(), kRed);
  SetBkColor(patterned.dc(), kBlue);
  const RECT rect{0, 0, 4, 2};
  FillRect(patterned.dc(), &rect, brush);
  // The leftmost pixel is the highest bit. 0x55 is 01010101, so row 0 starts with a 0 bit, the
  // text colour; 0xAA starts with a 1 bit, the background colour.
  EXPECT_EQ(patterned.pixel(0, 0), kRed);
  EXPECT_EQ(patterned.pixel(1, 0), kBlue);
  EXPECT_EQ(patterned.pixel(0, 1), kBlue);
  DeleteObject(brush);
}

// Copies within one picture and smooth stretches read their source through a copy of the
// part they take: from every kind of source, rows in their order and nothing from outside.
TEST(GdiBitmapTest, CopiesWithinAPictureAndSmoothStretchesTakeTheRightPartOfTheirSource) {
  for (const int bits : {32, 8}) {
    for (const bool top_down : {true, false}) {
      SCOPED_TRACE(testing::Message() << bits << " bits, " << (top_down ? "top-down" : "bottom-up"));
      // An 8-bit picture's table holds the colours drawn.
      struct {
        BITMAPINFOHEADER header;
        // BITMAPINFO declares a single table entry, so this struct gives room for a full 8-bit
        // table behind the header.
        RGBQUAD colours[256];
      } info{};
      info.header.biSize = sizeof(BITMAPINFOHEADER);
      info.header.biWidth = 4;
      info.header.biHeight = top_down ? -3 : 3;
      info.header.biPlanes = 1;
      info.header.biBitCount = static_cast<WORD>(bits);
      for (const COLORREF colour : {kWhite, kRed, kGreen, kBlue}) {
        // biClrUsed serves as the index and ends at 4, the number of entries filled in.
        info.colours[info.header.biClrUsed++] = {GetBValue(colour), GetGValue(colour), GetRValue(colour), 0};
      }
      void* pixels = nullptr;
      const HBITMAP bitmap =
          CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &pixels, nullptr, 0);
      ASSERT_TRUE(bitmap);
      Over over(bitmap);
      Fill(over.dc(), 0, 0, 4, 3, kWhite);
      Fill(over.dc(), 1, 1, 2, 2, kRed);
      Fill(over.dc(), 2, 1, 3, 2, kGreen);
      Fill(over.dc(), 1, 2, 2, 3, kBlue);
      // Rows 1 and 2 from column 1 on, one to the left and one up.
      ASSERT_TRUE(BitBlt(over.dc(), 0, 0, 2, 2, over.dc(), 1, 1, SRCCOPY));
      EXPECT_EQ(GetPixel(over.dc(), 0, 0), kRed);
      EXPECT_EQ(GetPixel(over.dc(), 1, 0), kGreen);
      EXPECT_EQ(GetPixel(over.dc(), 0, 1), kBlue);
      EXPECT_EQ(GetPixel(over.dc(), 1, 1), kWhite);

      // A halftone stretch of a part that runs past the right edge draws what the same
      // stretch of a plain copy of the picture draws.
      Canvas plain(4, 3);
      ASSERT_TRUE(BitBlt(plain.dc(), 0, 0, 4, 3, over.dc(), 0, 0, SRCCOPY));
      Canvas stretched(8, 4);
      Canvas expected(8, 4);
      SetStretchBltMode(stretched.dc(), HALFTONE);
      SetStretchBltMode(expected.dc(), HALFTONE);
      // Four columns starting at 1 reach column 4, one past the last column of the picture.
      ASSERT_TRUE(StretchBlt(stretched.dc(), 0, 0, 8, 4, over.dc(), 1, 0, 4, 2, SRCCOPY));
      ASSERT_TRUE(StretchBlt(expected.dc(), 0, 0, 8, 4, plain.dc(), 1, 0, 4, 2, SRCCOPY));
      int differing = 0;
      for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) differing += stretched.pixel(x, y) != expected.pixel(x, y);
      }
      EXPECT_EQ(0, differing);
      // Guards the comparison above: two blank pictures would agree as well. Column 1 of the
      // picture is green in row 0 and white in row 1, so top and bottom must differ.
      EXPECT_NE(expected.pixel(0, 0), expected.pixel(0, 3));
      DeleteObject(bitmap);
    }
  }
}

TEST(GdiBitmapTest, MonochromeAndPalettePicturesTakeTheNearestColour) {
  // Text drawn into a monochrome bitmap, as a mask is made from a label.
  const HBITMAP mono = CreateBitmap(40, 16, 1, 1, nullptr);
  Over mask(mono);
  // The bitmap was made without bits, so its contents have to be set before black pixels can be
  // counted.
  PatBlt(mask.dc(), 0, 0, 40, 16, WHITENESS);
  const LOGFONTW lf = win32_test::Face(u"Arial", -12, FW_BOLD);
  const HFONT font = CreateFontIndirectW(&lf);
  const HGDIOBJ old_font = SelectObject(mask.dc(), font);
  SetBkMode(mask.dc(), TRANSPARENT);
  TextOutW(mask.dc(), 2, 1, u"MASK", 4);
  int black = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 40; ++x) black += win32::GetBitmapPixelForTesting(mono, x, y) == kBlack;
  // A loose bound, as the exact number depends on how the glyphs are rasterised.
  EXPECT_GT(black, 20);
  EXPECT_EQ(win32::GetBitmapPixelForTesting(mono, 39, 15), kWhite);
  SelectObject(mask.dc(), old_font);
  DeleteObject(font);

  // An 8-bit DIB with a palette: drawing picks the nearest entry.
  std::vector<unsigned char> header(sizeof(BITMAPINFOHEADER) + 3 * sizeof(RGBQUAD));
  auto* info = reinterpret_cast<BITMAPINFO*>(header.data());
  info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info->bmiHeader.biWidth = 4;
  info->bmiHeader.biHeight = -2;
  info->bmiHeader.biPlanes = 1;
  info->bmiHeader.biBitCount = 8;
  info->bmiHeader.biClrUsed = 3;
  info->bmiColors[0] = RGBQUAD{0, 0, 0, 0};
  // RGBQUAD starts with blue, so entry 1 is a red of 250 and entry 2 a blue of 250.
  info->bmiColors[1] = RGBQUAD{0, 0, 250, 0};
  info->bmiColors[2] = RGBQUAD{250, 0, 0, 0};
  void* bits = nullptr;
  const HBITMAP palette = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(palette, nullptr);
  Over dc(palette);
  Fill(dc.dc(), 1, 0, 2, 1, kRed);
  // A blue of 200 is 50 away from entry 2 and 200 away from black, so index 2 is stored.
  Fill(dc.dc(), 2, 0, 3, 1, RGB(0, 0, 200));
  const auto* indexes = static_cast<const unsigned char*>(bits);
  EXPECT_EQ(indexes[0], 0);
  EXPECT_EQ(indexes[1], 1);
  EXPECT_EQ(indexes[2], 2);
  DeleteObject(mono);
  DeleteObject(palette);
}

TEST(GdiBitmapTest, TheCountOfBitmapsMadeGrowsByOneABitmapOfAnyKindAndNotByDrawing) {
  HDC memory = CreateCompatibleDC(nullptr);
  // Only differences from this value are compared, since tests run earlier in the process may have
  // made bitmaps too.
  const std::size_t before = win32::GetBitmapsMadeForTesting();
  HBITMAP compatible = CreateCompatibleBitmap(memory, 40, 20);
  ASSERT_NE(compatible, nullptr);
  EXPECT_EQ(win32::GetBitmapsMadeForTesting(), before + 1);
  {
    Dib dib(3, 2, 32, true);
    ASSERT_NE(dib.bitmap, nullptr);
    EXPECT_EQ(win32::GetBitmapsMadeForTesting(), before + 2);
  }
  HBITMAP mono = CreateBitmap(8, 8, 1, 1, nullptr);
  ASSERT_NE(mono, nullptr);
  EXPECT_EQ(win32::GetBitmapsMadeForTesting(), before + 3);
  {
    Over from(compatible);
    Over to(mono);
    Fill(from.dc(), 0, 0, 40, 20, kRed);
    BitBlt(to.dc(), 0, 0, 8, 8, from.dc(), 0, 0, SRCCOPY);
  }
  EXPECT_EQ(win32::GetBitmapsMadeForTesting(), before + 3) << "drawing and copying make none";
  DeleteObject(mono);
  DeleteObject(compatible);
  EXPECT_EQ(win32::GetBitmapsMadeForTesting(), before + 3) << "a count of bitmaps made, not of live ones";
  DeleteDC(memory);
}

}  // namespace
