/*
 * Checks region arithmetic, clipping, and the DCs that the window and printing code paint through.
 * Regions are combined and probed point by point, then selected as clips so that fills show which
 * pixels they let through. Much depends on the coordinate system: clip regions are in device
 * units, while rectangles passed to a DC and the clip box it returns are in logical units, shifted
 * by the origin. The last test builds DCs over a QImage, over nothing, and over a printer page,
 * and releases them through the internal call.
 */
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include "dc_surface.h"
#include "gdi_test_support.h"
#include "win32/brush.h"
#include "win32/dc_clip.h"
#include "win32/region.h"
#include "win32/text_draw.h"

namespace {

using win32_test::Canvas;

using gdi_colours::kRed;
using gdi_colours::kWhite;

TEST(GdiRegionTest, CombineModes) {
  const HRGN a = CreateRectRgn(0, 0, 10, 10);
  const HRGN b = CreateRectRgn(5, 5, 15, 15);
  const HRGN result = CreateRectRgn(0, 0, 0, 0);
  // The squares overlap in 5 to 10 on both axes. (7, 7) is in both, so AND and OR keep it while
  // XOR and DIFF drop it; (12, 2) is inside the box of the OR but in neither square. RGN_COPY
  // takes the first source and ignores the second. Right and bottom edges are exclusive, so (10,
  // 10) is outside the copy.
  const struct {
    int mode;
    int type;
    POINT inside;
    POINT outside;
    RECT box;
  } cases[] = {
      {RGN_AND, SIMPLEREGION, {7, 7}, {2, 2}, {5, 5, 10, 10}},
      {RGN_OR, COMPLEXREGION, {12, 12}, {12, 2}, {0, 0, 15, 15}},
      {RGN_XOR, COMPLEXREGION, {2, 2}, {7, 7}, {0, 0, 15, 15}},
      {RGN_DIFF, COMPLEXREGION, {2, 7}, {7, 7}, {0, 0, 10, 10}},
      {RGN_COPY, SIMPLEREGION, {9, 9}, {10, 10}, {0, 0, 10, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(CombineRgn(result, a, b, c.mode), c.type);
    EXPECT_TRUE(PtInRegion(result, c.inside.x, c.inside.y));
    EXPECT_FALSE(PtInRegion(result, c.outside.x, c.outside.y));
    RECT box{};
    GetRgnBox(result, &box);
    EXPECT_EQ(box.left, c.box.left);
    EXPECT_EQ(box.top, c.box.top);
    EXPECT_EQ(box.right, c.box.right);
    EXPECT_EQ(box.bottom, c.box.bottom);
  }
  // The destination may be a source; disjoint pieces give nothing in common.
  const HRGN far = CreateRectRgn(50, 50, 60, 60);
  // From here on a is empty, since it was also the destination.
  EXPECT_EQ(CombineRgn(a, a, far, RGN_AND), NULLREGION);
  EXPECT_EQ(OffsetRgn(far, -50, -50), SIMPLEREGION);
  EXPECT_TRUE(PtInRegion(far, 0, 0));
  // After the move the region covers 0 to 9, so this rectangle shares the single pixel (9, 9) with
  // it.
  const RECT touching{9, 9, 20, 20};
  EXPECT_TRUE(RectInRegion(far, &touching));
  // A live handle of the wrong kind, a brush, has to give ERROR and not be read as a region.
  EXPECT_EQ(CombineRgn(result, a, reinterpret_cast<HRGN>(GetStockObject(WHITE_BRUSH)), RGN_OR), ERROR);
  for (HRGN r : {a, b, result, far}) DeleteObject(r);
}

TEST(GdiRegionTest, CurvedRegions) {
  // The 18 x 18 corner ellipse has a radius of 9: the corner pixel (6, 4) is cut off, while the
  // middle of each edge belongs to the region.
  const HRGN round = CreateRoundRectRgn(6, 4, 100, 60, 18, 18);
  EXPECT_FALSE(PtInRegion(round, 6, 4));
  EXPECT_TRUE(PtInRegion(round, 50, 4));
  EXPECT_TRUE(PtInRegion(round, 6, 30));
  EXPECT_FALSE(PtInRegion(round, 100, 30));
  // Height 50 is just where the straight right edge meets the lower corner, and 99 is the last
  // column inside.
  EXPECT_TRUE(PtInRegion(round, 99, 59 - 9));
  const HRGN ellipse = CreateEllipticRgn(0, 0, 20, 10);
  EXPECT_TRUE(PtInRegion(ellipse, 10, 5));
  EXPECT_TRUE(PtInRegion(ellipse, 0, 5));
  EXPECT_TRUE(PtInRegion(ellipse, 19, 5));
  EXPECT_FALSE(PtInRegion(ellipse, 1, 0));
  EXPECT_FALSE(PtInRegion(ellipse, 20, 5));
  const POINT diamond[] = {{10, 0}, {20, 10}, {10, 20}, {0, 10}};
  const HRGN polygon = CreatePolygonRgn(diamond, 4, ALTERNATE);
  EXPECT_TRUE(PtInRegion(polygon, 10, 10));
  EXPECT_FALSE(PtInRegion(polygon, 1, 1));
  const HRGN same = CreateEllipticRgn(0, 0, 20, 10);
  // Equality goes by the area covered, not by the handle.
  EXPECT_TRUE(EqualRgn(ellipse, same));
  for (HRGN r : {round, ellipse, polygon, same}) DeleteObject(r);
}

TEST(GdiClipTest, ClippingRegionsLimitDrawing) {
  Canvas canvas(20, 20);
  HDC dc = canvas.dc();
  const HBRUSH red = CreateSolidBrush(kRed);
  const RECT all{0, 0, 20, 20};
  const HRGN clip = CreateRectRgn(2, 2, 8, 8);
  EXPECT_EQ(SelectClipRgn(dc, clip), SIMPLEREGION);
  // The DC keeps a copy: changing the region later changes nothing.
  OffsetRgn(clip, 10, 10);
  FillRect(dc, &all, red);
  // The clip spans 2 to 7 on both axes, so 6 * 6 = 36 pixels are painted.
  EXPECT_EQ(canvas.Count(kRed, 0, 0, 20, 20), 36);
  EXPECT_EQ(canvas.pixel(7, 7), kRed);
  EXPECT_EQ(canvas.pixel(8, 8), kWhite);

  const int saved = SaveDC(dc);
  // The hole lies inside the clip, so the region becomes complex while its bounding box stays 2 to
  // 8.
  EXPECT_EQ(ExcludeClipRect(dc, 4, 4, 6, 6), COMPLEXREGION);
  RECT box{};
  EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
  EXPECT_EQ(box.left, 2);
  EXPECT_EQ(box.right, 8);
  // Brings back the clip saved above, without the hole.
  RestoreDC(dc, saved);

  SelectClipRgn(dc, nullptr);
  // Logical rectangles follow the origins; the clip box comes back in logical terms too.
  SetViewportOrgEx(dc, 10, 10, nullptr);
  EXPECT_EQ(IntersectClipRect(dc, 0, 0, 5, 5), SIMPLEREGION);
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.bottom, 5);
  const HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  // In device units this is the whole canvas, 0 to 20, but the clip lets through just 10 to 15, so
  // the red at (5, 5) survives.
  const RECT everything{-10, -10, 10, 10};
  FillRect(dc, &everything, white);
  EXPECT_EQ(canvas.pixel(12, 12), kWhite);
  EXPECT_EQ(canvas.pixel(5, 5), kRed);
  EXPECT_TRUE(PtVisible(dc, 4, 4));
  EXPECT_FALSE(PtVisible(dc, 5, 5));

  const HRGN hole = CreateRectRgn(0, 0, 20, 20);
  // The copy is in device units, 10 to 15, and so contains (10, 10); the logical clip, 0 to 5,
  // would not. The result is 1 with a clip and 0 without one.
  EXPECT_EQ(GetClipRgn(dc, hole), 1);
  EXPECT_TRUE(PtInRegion(hole, 10, 10));
  SelectClipRgn(dc, nullptr);
  EXPECT_EQ(GetClipRgn(dc, hole), 0);
  for (HGDIOBJ o : {static_cast<HGDIOBJ>(red), static_cast<HGDIOBJ>(clip), static_cast<HGDIOBJ>(hole)}) DeleteObject(o);
}

TEST(GdiClipTest, FillFrameAndInvertRegions) {
  Canvas canvas(20, 20);
  HDC dc = canvas.dc();
  const HRGN region = CreateRectRgn(2, 2, 12, 12);
  const HBRUSH red = CreateSolidBrush(kRed);
  // The frame is 2 wide on the vertical sides and 1 high on the horizontal ones: columns 2 and 3
  // are red, but only row 2 at the top.
  ASSERT_TRUE(FrameRgn(dc, region, red, 2, 1));
  EXPECT_EQ(canvas.pixel(3, 6), kRed);
  EXPECT_EQ(canvas.pixel(4, 6), kWhite);
  EXPECT_EQ(canvas.pixel(6, 2), kRed);
  EXPECT_EQ(canvas.pixel(6, 3), kWhite);
  ASSERT_TRUE(InvertRgn(dc, region));
  EXPECT_EQ(canvas.pixel(6, 6), RGB(0, 0, 0));
  // Inverting covers the red frame too: (255, 0, 0) becomes (0, 255, 255).
  EXPECT_EQ(canvas.pixel(2, 6), RGB(0, 255, 255));
  DeleteObject(region);
  DeleteObject(red);
}

// The seam the window system paints through: a DC over part of a window's surface.
TEST(GdiSurfaceTest, SurfaceDCIsTranslatedAndClipped) {
  QImage surface(100, 80, QImage::Format_ARGB32);
  surface.fill(0xFFFFFFFFu);
  const POINT client_origin{10, 20};
  const RECT paint_area{15, 25, 60, 50};
  // The paint area is in surface coordinates, while drawing uses client ones. Client (5, 5) is
  // therefore surface (15, 25), and the clip box comes back as 15 - 10 = 5 to 60 - 10 = 50 across
  // and 25 - 20 = 5 to 50 - 20 = 30 down.
  const HDC dc = win32::internal::CreateSurfaceDC(&surface, client_origin, paint_area);
  ASSERT_NE(dc, nullptr);
  const HBRUSH red = CreateSolidBrush(kRed);
  const RECT client{0, 0, 200, 200};
  FillRect(dc, &client, red);
  // Masks off the alpha byte so that just the colour is compared.
  EXPECT_EQ(surface.pixel(15, 25) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(surface.pixel(59, 49) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(surface.pixel(60, 49) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(surface.pixel(14, 30) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(GetPixel(dc, 5, 5), kRed);
  RECT box{};
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 5);
  EXPECT_EQ(box.top, 5);
  EXPECT_EQ(box.right, 50);
  EXPECT_EQ(box.bottom, 30);
  // The window system gives these back itself.
  EXPECT_FALSE(DeleteDC(dc));
  win32::internal::ReleaseSurfaceDC(dc);
  EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(dc)), 0u);
  DeleteObject(red);

  // Without a surface the DC measures and paints nothing: the screen DC.
  const HDC screen = win32::internal::CreateSurfaceDC(nullptr, {0, 0}, {0, 0, 1920, 1080});
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
  EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 1920);
  EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
  SIZE size{};
  EXPECT_TRUE(GetTextExtentPoint32W(screen, u"abc", 3, &size));
  EXPECT_GT(size.cx, 0);
  // Painting reports success though there is nothing to paint on, so code that draws on the screen
  // DC need not treat it as a special case.
  EXPECT_TRUE(FillRect(screen, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
  win32::internal::ReleaseSurfaceDC(screen);
  const SIZE measured = win32::internal::MeasureText(win32::internal::DefaultGuiFont(), u"abc");
  EXPECT_GT(measured.cx, 0);
  EXPECT_EQ(measured.cy, 13);

  // A page of the printing layer answers its own resolution, and point sizes follow it.
  QImage page(496, 701, QImage::Format_ARGB32);
  const HDC printer = win32::internal::CreateSurfaceDC(&page, {0, 0}, {0, 0, 496, 701});
  // Has to come before the queries below, which answer from these values. 496 pixels at 60 dpi are
  // 496 * 25.4 / 60 = 210 mm, rounded.
  win32::internal::SetPrinterDeviceCaps(printer, 60, {496, 701});
  EXPECT_EQ(GetDeviceCaps(printer, LOGPIXELSY), 60);
  EXPECT_EQ(GetDeviceCaps(printer, TECHNOLOGY), DT_RASPRINTER);
  EXPECT_EQ(GetDeviceCaps(printer, HORZSIZE), 210);
  // The size is in tenths of a point: 120 is 12 points, and 12 * 60 / 72 = 10. The minus sign asks
  // for character height rather than cell height.
  EXPECT_EQ(win32::PointSizeToLogicalHeight(120, printer), -10);
  win32::internal::ReleaseSurfaceDC(printer);
}

}  // namespace
