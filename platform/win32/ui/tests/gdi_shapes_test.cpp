#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "gdi_test_support.h"
#include "win32/brush.h"
#include "win32/dc_clip.h"
#include "win32/pen.h"
#include "win32/system_metrics.h"

namespace {

using win32_test::Canvas;
using win32_test::Dib;
using win32_test::Over;

using gdi_colours::kBlack;
using gdi_colours::kBlue;
using gdi_colours::kRed;
using gdi_colours::kWhite;

// Selects an object for the scope and deletes it afterwards.
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), object_(object), previous_(SelectObject(dc, object)) {}
  ~Selected() {
    SelectObject(dc_, previous_);
    DeleteObject(object_);
  }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ object_;
  HGDIOBJ previous_;
};

TEST(GdiShapesTest, FillRectExcludesTheRightAndBottomEdges) {
  Canvas canvas(10, 10);
  const HBRUSH red = CreateSolidBrush(kRed);
  const RECT rect{2, 3, 6, 7};
  ASSERT_TRUE(FillRect(canvas.dc(), &rect, red));
  EXPECT_EQ(canvas.Count(kRed, 0, 0, 10, 10), 4 * 4);
  EXPECT_EQ(canvas.pixel(2, 3), kRed);
  EXPECT_EQ(canvas.pixel(5, 6), kRed);
  EXPECT_EQ(canvas.pixel(6, 6), kWhite);
  EXPECT_EQ(canvas.pixel(5, 7), kWhite);
  // An empty or inverted rectangle paints nothing.
  const RECT inverted{6, 6, 2, 2};
  FillRect(canvas.dc(), &inverted, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(canvas.Count(kBlack, 0, 0, 10, 10), 0);
  // A system colour index + 1 stands for its brush.
  const RECT all{0, 0, 10, 10};
  FillRect(canvas.dc(), &all, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
  EXPECT_EQ(canvas.pixel(9, 9), GetSysColor(COLOR_BTNFACE));
  DeleteObject(red);
}

TEST(GdiShapesTest, LineToLeavesOutItsEndPoint) {
  Canvas canvas(12, 12);
  HDC dc = canvas.dc();
  MoveToEx(dc, 1, 1, nullptr);
  LineTo(dc, 6, 1);
  EXPECT_EQ(canvas.Count(kBlack, 0, 1, 12, 2), 5);
  EXPECT_EQ(canvas.pixel(1, 1), kBlack);
  EXPECT_EQ(canvas.pixel(5, 1), kBlack);
  EXPECT_EQ(canvas.pixel(6, 1), kWhite);
  // The end point is the new position; the next line starts there and leaves out its own end.
  LineTo(dc, 6, 5);
  EXPECT_EQ(canvas.pixel(6, 1), kBlack);
  EXPECT_EQ(canvas.pixel(6, 4), kBlack);
  EXPECT_EQ(canvas.pixel(6, 5), kWhite);
  MoveToEx(dc, 0, 11, nullptr);
  LineTo(dc, 4, 7);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(canvas.pixel(i, 11 - i), kBlack) << i;
  EXPECT_EQ(canvas.pixel(4, 7), kWhite);
  const POINT points[] = {{8, 8}, {11, 8}, {11, 11}};
  Polyline(dc, points, 3);
  EXPECT_EQ(canvas.pixel(10, 8), kBlack);
  EXPECT_EQ(canvas.pixel(11, 10), kBlack);
  EXPECT_EQ(canvas.pixel(11, 11), kWhite);
}

// Level and upright lines either way, clipped, and with a ROP that shows a pixel painted twice.
TEST(GdiShapesTest, StraightLinesEitherWayKeepTheClipAndPaintEachPixelOnce) {
  const struct {
    POINT from;
    POINT to;
    RECT drawn;  // exactly the pixels the line paints
  } kCases[] = {
      {{8, 2}, {3, 2}, {4, 2, 9, 3}},   // right to left: the start in, the end out
      {{2, 9}, {2, 4}, {2, 5, 3, 10}},  // upwards
      {{3, 6}, {9, 6}, {3, 6, 9, 7}},   // left to right
      {{6, 3}, {6, 8}, {6, 3, 7, 8}},   // downwards
      {{5, 5}, {5, 5}, {0, 0, 0, 0}},   // no length: nothing
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y);
    const int area = (c.drawn.right - c.drawn.left) * (c.drawn.bottom - c.drawn.top);
    Canvas canvas(12, 12);
    HDC dc = canvas.dc();
    MoveToEx(dc, c.from.x, c.from.y, nullptr);
    LineTo(dc, c.to.x, c.to.y);
    EXPECT_EQ(canvas.Count(kBlack, 0, 0, 12, 12), area);
    EXPECT_EQ(canvas.Count(kBlack, c.drawn.left, c.drawn.top, c.drawn.right, c.drawn.bottom), area);
    // R2_NOT turns white to black and back: drawn twice, the line is gone again.
    SetROP2(dc, R2_NOT);
    MoveToEx(dc, c.from.x, c.from.y, nullptr);
    LineTo(dc, c.to.x, c.to.y);
    EXPECT_EQ(canvas.Count(kBlack, 0, 0, 12, 12), 0);
  }
  // A clip of two pieces: the line paints only inside them.
  Canvas canvas(12, 12);
  HDC dc = canvas.dc();
  ExcludeClipRect(dc, 5, 0, 7, 12);
  MoveToEx(dc, 11, 1, nullptr);
  LineTo(dc, 0, 1);
  EXPECT_EQ(canvas.Count(kBlack, 0, 1, 12, 2), 9);
  EXPECT_EQ(canvas.pixel(5, 1), kWhite);
  EXPECT_EQ(canvas.pixel(6, 1), kWhite);
  EXPECT_EQ(canvas.pixel(0, 1), kWhite) << "the end point";
  EXPECT_EQ(canvas.pixel(11, 1), kBlack);
}

// Lines from the centre to every point of a 19 x 19 square, on 32-bit pictures stored either
// way up and a 24-bit one, through a clip of two pieces, and dashed over an opaque
// background: one pixel for each step along the longer axis, on the other axis the pixel
// nearest the exact line (a half goes to the greater coordinate), the end point left out,
// nothing else; the dots count the pixels from the line's start.
TEST(GdiShapesTest, SlantedLinesTakeTheNearestPixelOfEachStep) {
  constexpr int kSize = 25;
  constexpr int kCentre = 12;
  const struct {
    int bits;
    bool top_down;
    bool clipped;
    bool dashed;
  } kPictures[] = {{32, false, false, false},
                   {32, true, false, false},
                   {24, false, false, false},
                   {32, false, true, false},
                   {32, false, false, true}};
  // The clip leaves out the columns 14 and 15.
  auto clipped_out = [](int x) { return x == 14 || x == 15; };
  for (const auto& picture : kPictures) {
    SCOPED_TRACE(testing::Message() << picture.bits << " bits, top-down " << picture.top_down << ", clipped "
                                    << picture.clipped << ", dashed " << picture.dashed);
    const Dib dib(kSize, kSize, picture.bits, picture.top_down);
    const Over canvas(dib.bitmap);
    const RECT all{0, 0, kSize, kSize};
    // PS_DOT: 3 pixels on, 3 off; the gaps in the background colour.
    Selected pen(canvas.dc(), CreatePen(picture.dashed ? PS_DOT : PS_SOLID, 1, kBlack));
    SetBkColor(canvas.dc(), kRed);
    SetBkMode(canvas.dc(), OPAQUE);
    for (int ty = kCentre - 9; ty <= kCentre + 9; ++ty) {
      for (int tx = kCentre - 9; tx <= kCentre + 9; ++tx) {
        FillRect(canvas.dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        if (picture.clipped) ExcludeClipRect(canvas.dc(), 14, 0, 16, kSize);
        MoveToEx(canvas.dc(), kCentre, kCentre, nullptr);
        LineTo(canvas.dc(), tx, ty);
        // The clip off again, so that every pixel reads back.
        SelectClipRgn(canvas.dc(), nullptr);
        const int dx = tx - kCentre;
        const int dy = ty - kCentre;
        const int steps = std::max(std::abs(dx), std::abs(dy));
        std::vector<std::vector<COLORREF>> expected(kSize, std::vector<COLORREF>(kSize, kWhite));
        for (int i = 0; i < steps; ++i) {
          const int x = kCentre + static_cast<int>(std::floor(static_cast<double>(dx) * i / steps + 0.5));
          const int y = kCentre + static_cast<int>(std::floor(static_cast<double>(dy) * i / steps + 0.5));
          if (picture.clipped && clipped_out(x)) continue;
          expected[y][x] = picture.dashed && i % 6 >= 3 ? kRed : kBlack;
        }
        int wrong = 0;
        for (int y = 0; y < kSize; ++y)
          for (int x = 0; x < kSize; ++x) wrong += GetPixel(canvas.dc(), x, y) != expected[y][x];
        EXPECT_EQ(wrong, 0) << "to " << tx << "," << ty;
      }
    }
  }
}

TEST(GdiShapesTest, RectangleBorderAndInterior) {
  Canvas canvas(12, 12);
  HDC dc = canvas.dc();
  Selected pen(dc, CreatePen(PS_SOLID, 1, kRed));
  Selected brush(dc, CreateSolidBrush(kBlue));
  ASSERT_TRUE(Rectangle(dc, 1, 1, 6, 6));
  EXPECT_EQ(canvas.pixel(1, 1), kRed);
  EXPECT_EQ(canvas.pixel(5, 5), kRed);
  EXPECT_EQ(canvas.pixel(6, 6), kWhite);
  EXPECT_EQ(canvas.Count(kRed, 0, 0, 12, 12), 16);
  EXPECT_EQ(canvas.Count(kBlue, 0, 0, 12, 12), 9);
  // Without a pen, the fill is one pixel smaller each way.
  SelectObject(dc, GetStockObject(NULL_PEN));
  Rectangle(dc, 6, 6, 10, 10);
  EXPECT_EQ(canvas.Count(kBlue, 6, 6, 12, 12), 9);
  EXPECT_EQ(canvas.pixel(9, 9), kWhite);
}

TEST(GdiShapesTest, DashesAndGapsFollowTheBackgroundMode) {
  Canvas canvas(20, 4);
  HDC dc = canvas.dc();
  Selected pen(dc, CreatePen(PS_DOT, 1, kBlack));
  SetBkColor(dc, kRed);
  SetBkMode(dc, OPAQUE);
  MoveToEx(dc, 0, 1, nullptr);
  LineTo(dc, 12, 1);
  for (int x = 0; x < 12; ++x) EXPECT_EQ(canvas.pixel(x, 1), (x % 6) < 3 ? kBlack : kRed) << x;
  SetBkMode(dc, TRANSPARENT);
  MoveToEx(dc, 0, 2, nullptr);
  LineTo(dc, 12, 2);
  EXPECT_EQ(canvas.pixel(4, 2), kWhite);
  EXPECT_EQ(canvas.pixel(6, 2), kBlack);
}

TEST(GdiShapesTest, XorRubberBandComesOffAgain) {
  Canvas canvas(20, 20);
  HDC dc = canvas.dc();
  const RECT fill{0, 0, 10, 20};
  const HBRUSH blue = CreateSolidBrush(kBlue);
  FillRect(dc, &fill, blue);
  Selected pen(dc, CreatePen(PS_SOLID, 1, kWhite));
  Selected hollow(dc, GetStockObject(NULL_BRUSH));
  SetROP2(dc, R2_XORPEN);
  Rectangle(dc, 2, 2, 18, 18);
  EXPECT_EQ(canvas.pixel(2, 5), RGB(255, 255, 0));  // white xor blue
  EXPECT_EQ(canvas.pixel(17, 5), kBlack);           // white xor white
  Rectangle(dc, 2, 2, 18, 18);
  EXPECT_EQ(canvas.pixel(2, 5), kBlue);
  EXPECT_EQ(canvas.pixel(17, 5), kWhite);
  DeleteObject(blue);
}

TEST(GdiShapesTest, CurvesStayInTheirBox) {
  Canvas canvas(30, 30);
  HDC dc = canvas.dc();
  Selected pen(dc, CreatePen(PS_SOLID, 1, kRed));
  Selected brush(dc, CreateSolidBrush(kBlue));
  Ellipse(dc, 0, 0, 21, 21);
  EXPECT_EQ(canvas.pixel(10, 10), kBlue);
  EXPECT_EQ(canvas.pixel(10, 0), kRed);
  EXPECT_EQ(canvas.pixel(10, 20), kRed);
  EXPECT_EQ(canvas.pixel(0, 10), kRed);
  EXPECT_EQ(canvas.pixel(20, 10), kRed);
  EXPECT_EQ(canvas.pixel(1, 1), kWhite);
  EXPECT_EQ(canvas.pixel(21, 10), kWhite);
  // Symmetric: as many pixels left of the centre column as right of it.
  EXPECT_EQ(canvas.Count(kBlue, 0, 0, 10, 21) + canvas.Count(kRed, 0, 0, 10, 21),
            canvas.Count(kBlue, 11, 0, 21, 21) + canvas.Count(kRed, 11, 0, 21, 21));

  Canvas rounded(30, 30);
  Selected pen2(rounded.dc(), CreatePen(PS_SOLID, 1, kRed));
  Selected brush2(rounded.dc(), CreateSolidBrush(kBlue));
  RoundRect(rounded.dc(), 2, 2, 28, 20, 10, 10);
  EXPECT_EQ(rounded.pixel(2, 2), kWhite);
  EXPECT_EQ(rounded.pixel(15, 2), kRed);
  EXPECT_EQ(rounded.pixel(2, 11), kRed);
  EXPECT_EQ(rounded.pixel(15, 11), kBlue);

  const POINT triangle[] = {{2, 25}, {12, 25}, {2, 29}};
  Polygon(rounded.dc(), triangle, 3);
  EXPECT_EQ(rounded.pixel(3, 26), kBlue);
  EXPECT_EQ(rounded.pixel(2, 25), kRed);
  EXPECT_EQ(rounded.pixel(11, 28), kWhite);
}

TEST(GdiShapesTest, FocusFramesAndEdges) {
  Canvas canvas(20, 20);
  HDC dc = canvas.dc();
  const RECT rect{2, 2, 12, 12};
  DrawFocusRect(dc, &rect);
  EXPECT_EQ(canvas.pixel(2, 2), kBlack);
  EXPECT_EQ(canvas.pixel(3, 2), kWhite);
  EXPECT_EQ(canvas.pixel(4, 2), kBlack);
  EXPECT_EQ(canvas.pixel(5, 5), kWhite);
  DrawFocusRect(dc, &rect);
  EXPECT_EQ(canvas.Count(kWhite, 0, 0, 20, 20), 400);

  RECT edge{0, 0, 10, 10};
  ASSERT_TRUE(DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT | BF_ADJUST | BF_MIDDLE));
  EXPECT_EQ(canvas.pixel(0, 0), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(canvas.pixel(1, 1), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(canvas.pixel(9, 9), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(canvas.pixel(8, 8), GetSysColor(COLOR_3DLIGHT));
  EXPECT_EQ(canvas.pixel(5, 5), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(edge.left, 2);
  EXPECT_EQ(edge.bottom, 8);
}

TEST(GdiShapesTest, OriginsPixelsAndSavedStates) {
  Canvas canvas(20, 20);
  HDC dc = canvas.dc();
  SetViewportOrgEx(dc, 5, 5, nullptr);
  EXPECT_EQ(SetPixel(dc, 1, 1, kRed), kRed);
  EXPECT_EQ(canvas.pixel(6, 6), kRed);
  EXPECT_EQ(GetPixel(dc, 1, 1), kRed);
  EXPECT_EQ(GetPixel(dc, 50, 50), CLR_INVALID);
  SetWindowOrgEx(dc, 1, 1, nullptr);
  EXPECT_EQ(GetPixel(dc, 2, 2), kRed);

  const int saved = SaveDC(dc);
  EXPECT_EQ(saved, 1);
  SetTextColor(dc, kBlue);
  SetViewportOrgEx(dc, 0, 0, nullptr);
  const HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  SelectObject(dc, pen);
  ASSERT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(GetTextColor(dc), kBlack);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
  POINT origin{};
  GetViewportOrgEx(dc, &origin);
  EXPECT_EQ(origin.x, 5);
  EXPECT_FALSE(RestoreDC(dc, -1));
  DeleteObject(pen);
}

TEST(GdiObjectTest, HandlesAreCheckedAndFreedLazily) {
  Canvas canvas(10, 10);
  HDC dc = canvas.dc();
  const HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  const HGDIOBJ previous = SelectObject(dc, pen);
  // Deleting a selected pen succeeds; the DC keeps drawing with it until it lets go.
  EXPECT_TRUE(DeleteObject(pen));
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 5, 0);
  EXPECT_EQ(canvas.pixel(2, 0), kRed);
  EXPECT_EQ(GetObjectType(pen), static_cast<DWORD>(OBJ_PEN));
  EXPECT_EQ(SelectObject(dc, previous), pen);
  EXPECT_EQ(GetObjectType(pen), 0u);
  EXPECT_EQ(SelectObject(dc, pen), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));

  // Each call checks the kind of handle, a DC is not an object, and values are not reused.
  const HBRUSH brush = CreateSolidBrush(kBlue);
  LOGBRUSH lb{};
  EXPECT_EQ(GetObjectW(brush, sizeof lb, &lb), static_cast<int>(sizeof lb));
  EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_SOLID));
  EXPECT_EQ(lb.lbColor, kBlue);
  const RECT all{0, 0, 10, 10};
  const HPEN other_pen = CreatePen(PS_SOLID, 1, kRed);
  EXPECT_EQ(FillRect(dc, &all, reinterpret_cast<HBRUSH>(other_pen)), 0);
  EXPECT_EQ(canvas.Count(kRed, 0, 0, 10, 10), 5);
  DeleteObject(other_pen);
  EXPECT_EQ(SelectObject(dc, reinterpret_cast<HGDIOBJ>(dc)), nullptr);
  EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(dc)), static_cast<DWORD>(OBJ_MEMDC));
  DeleteObject(brush);
  const HBRUSH next = CreateSolidBrush(kBlue);
  EXPECT_NE(next, brush);
  EXPECT_EQ(FillRect(dc, &all, brush), 0);
  EXPECT_EQ(canvas.Count(kBlue, 0, 0, 10, 10), 0);
  DeleteObject(next);

  // A bitmap is selected into one DC at a time.
  HDC other = CreateCompatibleDC(nullptr);
  EXPECT_EQ(SelectObject(other, canvas.bitmap()), nullptr);
  DeleteDC(other);
  // A fresh memory DC holds a 1 x 1 monochrome bitmap, so a bitmap made like it is monochrome.
  HDC fresh = CreateCompatibleDC(nullptr);
  const HBITMAP mono = CreateCompatibleBitmap(fresh, 8, 8);
  BITMAP info{};
  GetObjectW(mono, sizeof info, &info);
  EXPECT_EQ(info.bmBitsPixel, 1);
  DeleteObject(mono);
  DeleteDC(fresh);
}

// A deleted object stays while any DC state holds it (the current one, a saved one, another
// DC's) and goes with the last one to let go, however often it was selected meanwhile.
TEST(GdiObjectTest, ADeletedObjectGoesWithTheLastDCStateThatHoldsIt) {
  Canvas canvas(4, 4);
  HDC dc = canvas.dc();
  HDC other = CreateCompatibleDC(nullptr);
  const HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, u"Arial");
  const HGDIOBJ previous = SelectObject(dc, font);
  const HGDIOBJ other_previous = SelectObject(other, font);
  EXPECT_EQ(SelectObject(dc, font), font) << "selected again, still one hold of this state";
  ASSERT_EQ(SaveDC(dc), 1);
  EXPECT_TRUE(DeleteObject(font));

  const struct {
    const char* step;
    std::function<void()> let_go;
    bool alive;
  } kSteps[] = {
      {"the other DC lets go", [&] { EXPECT_EQ(SelectObject(other, other_previous), font); }, true},
      {"the current state lets go, the saved one holds it", [&] { EXPECT_EQ(SelectObject(dc, previous), font); }, true},
      {"the saved state comes back", [&] { EXPECT_TRUE(RestoreDC(dc, -1)); }, true},
      {"the last state lets go", [&] { EXPECT_EQ(SelectObject(dc, previous), font); }, false},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.step);
    step.let_go();
    EXPECT_EQ(GetObjectType(font), step.alive ? static_cast<DWORD>(OBJ_FONT) : 0u);
  }
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), previous);
  DeleteDC(other);
}

// The system colour brushes are shared by everyone who asks, so a caller's DeleteObject must
// not take one away from the others, whether or not a DC holds it at the time.
TEST(GdiObjectTest, SystemColourBrushesOutliveDeleteObject) {
  Canvas canvas(4, 4);
  HDC dc = canvas.dc();
  const RECT all{0, 0, 4, 4};
  const COLORREF face = GetSysColor(COLOR_3DFACE);
  const HBRUSH brush = GetSysColorBrush(COLOR_3DFACE);
  ASSERT_NE(brush, nullptr);

  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
  EXPECT_EQ(GetSysColorBrush(COLOR_3DFACE), brush);
  LOGBRUSH lb{};
  EXPECT_EQ(GetObjectW(brush, sizeof lb, &lb), static_cast<int>(sizeof lb));
  EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_SOLID));
  EXPECT_EQ(lb.lbColor, face);

  const HGDIOBJ previous = SelectObject(dc, brush);
  ASSERT_NE(previous, nullptr);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(PatBlt(dc, 0, 0, 4, 2, PATCOPY));
  EXPECT_EQ(canvas.Count(face, 0, 0, 4, 4), 8);
  EXPECT_EQ(SelectObject(dc, previous), brush);
  EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
  EXPECT_NE(FillRect(dc, &all, brush), 0);
  EXPECT_EQ(canvas.Count(face, 0, 0, 4, 4), 16);
}

}  // namespace
