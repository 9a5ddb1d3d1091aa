/*
 * Draws small interface glyphs such as arrows, check marks and caption buttons as vector shapes
 * instead of bitmaps. Draw asks ShapesOf for the polygons and lines of an id, scales their grid
 * points to the wanted size and paints them through GDI in a single colour. That colour comes from
 * GetColor, which prefers an override stored by SetColor and otherwise falls back to a default for
 * the state. The overrides sit in one table shared by all callers until CleanUp resets it.
 */
#include "mfc/menu_images.h"

#include <algorithm>
#include <vector>

#include "win32/brush.h"
#include "win32/dc_draw.h"
#include "win32/gdi_object.h"
#include "win32/pen.h"
#include "win32/system_metrics.h"

namespace {

// Shapes on a 9 x 9 grid: filled polygons and lines of a width.
struct Shape {
  enum Kind { kFill, kLine } kind;
  std::vector<POINT> points;
  int width = 1;
};

using Shapes = std::vector<Shape>;

Shape Fill(std::vector<POINT> points) { return {Shape::kFill, std::move(points)}; }
// Polyline leaves out its final pixel, so end points lie one step further: at 9 x 9 pixels and
// width 1, {1, 1} to {8, 8} paints cells 1 to 7.
Shape Line(std::vector<POINT> points, int width = 1) { return {Shape::kLine, std::move(points), width}; }

// Growing widens the base by a cell on both sides and moves the tip one further: ArrowDown(0)
// spans columns 2 to 6 with its tip at row 5, ArrowDown(1) columns 1 to 7 with its tip at row 6.
Shapes ArrowDown(int grow) { return {Fill({{2 - grow, 3}, {6 + grow, 3}, {4, 5 + grow}})}; }
Shapes ArrowUp(int grow) { return {Fill({{2 - grow, 5 + grow}, {6 + grow, 5 + grow}, {4, 3}})}; }
Shapes ArrowRight(int grow) { return {Fill({{3, 2 - grow}, {3, 6 + grow}, {5 + grow, 4}})}; }
Shapes ArrowLeft(int grow) { return {Fill({{5 + grow, 2 - grow}, {5 + grow, 6 + grow}, {3, 4}})}; }

Shapes Cross(int width) { return {Line({{1, 1}, {8, 8}}, width), Line({{7, 1}, {0, 8}}, width)}; }

Shapes ShapesOf(CMenuImages::IMAGES_IDS id) {
  using M = CMenuImages;
  switch (id) {
    case M::IdArrowDown:
    case M::IdCustomizeArrowDown:
      return ArrowDown(0);
    case M::IdArrowDownLarge:
      return ArrowDown(1);
    case M::IdCustomizeArrowDownBold: {
      Shapes bold = ArrowDown(1);
      // The bar covers columns 1 to 7, the same as the base of the grown arrow, one row above it.
      bold.push_back(Line({{1, 2}, {8, 2}}));
      return bold;
    }
    case M::IdArrowUp:
      return ArrowUp(0);
    case M::IdArrowUpLarge:
      return ArrowUp(1);
    case M::IdArrowRight:
    case M::IdArrowRightTab3d:
    case M::IdArrowRightDsbldTab3d:
    case M::IdArrowPageRight:
    case M::IdArrowForward:
    case M::IdLaunchArrow:
      return ArrowRight(0);
    case M::IdArrowRightLarge:
      return ArrowRight(1);
    case M::IdArrowLeft:
    case M::IdArrowLeftTab3d:
    case M::IdArrowLeftDsbldTab3d:
    case M::IdArrowPageLeft:
    case M::IdArrowBack:
    case M::IdCustomizeArrowLeft:
      return ArrowLeft(0);
    case M::IdArrowLeftLarge:
      return ArrowLeft(1);
    case M::IdArrowFirst: {
      Shapes first = ArrowLeft(0);
      // The bar stands at column 2, directly beyond the arrow's tip at column 3.
      first.push_back(Line({{2, 2}, {2, 7}}));
      return first;
    }
    case M::IdArrowLast: {
      Shapes last = ArrowRight(0);
      last.push_back(Line({{6, 2}, {6, 7}}));
      return last;
    }
    case M::IdCheck:
      return {Line({{1, 4}, {3, 6}, {8, 1}}, 2)};
    case M::IdRadio:
      return {Fill({{3, 2}, {5, 2}, {6, 3}, {6, 5}, {5, 6}, {3, 6}, {2, 5}, {2, 3}})};
    case M::IdClose:
      return Cross(1);
    case M::IdCloseSmall:
      return {Line({{2, 2}, {7, 7}}), Line({{6, 2}, {1, 7}})};
    case M::IdCloseBold:
      return Cross(2);
    case M::IdMinimize:
      return {Line({{1, 7}, {7, 7}}, 2)};
    case M::IdMaximize:
      // The second line doubles the top edge.
      return {Line({{1, 1}, {7, 1}, {7, 7}, {1, 7}, {1, 1}}), Line({{1, 2}, {7, 2}})};
    case M::IdRestore:
      return {Line({{3, 0}, {8, 0}, {8, 5}}), Line({{1, 3}, {6, 3}, {6, 8}, {1, 8}, {1, 3}})};
    case M::IdPinHorz:
      return {Line({{0, 4}, {3, 4}}), Line({{3, 1}, {3, 7}}), Line({{3, 2}, {8, 2}, {8, 6}, {3, 6}})};
    case M::IdPinVert:
      return {Line({{4, 8}, {4, 5}}), Line({{1, 5}, {7, 5}}), Line({{2, 5}, {2, 0}, {6, 0}, {6, 5}})};
    case M::IdArrowShowAll:
    case M::IdMoreButtons:
      return {Line({{1, 2}, {3, 4}, {1, 6}}), Line({{5, 2}, {7, 4}, {5, 6}})};
    case M::IdCustomizeMoreButtonsHorz:
      return {Line({{0, 1}, {2, 3}, {0, 5}}), Line({{3, 1}, {5, 3}, {3, 5}}), Fill({{5, 6}, {9, 6}, {7, 8}})};
    case M::IdCustomizeMoreButtonsVert:
      return {Line({{1, 0}, {3, 2}, {5, 0}}), Line({{1, 3}, {3, 5}, {5, 3}}), Fill({{6, 4}, {6, 8}, {8, 6}})};
  }
  // An id without a case yields no shapes, so Draw paints nothing for it.
  return {};
}

// The system is asked on each call, so these defaults follow a change of colour scheme, while a
// stored override stays fixed. States without a case come out black.
COLORREF DefaultColour(CMenuImages::IMAGE_STATE state) {
  switch (state) {
    case CMenuImages::ImageGray:
      return GetSysColor(COLOR_GRAYTEXT);
    case CMenuImages::ImageLtGray:
      return GetSysColor(COLOR_3DLIGHT);
    case CMenuImages::ImageWhite:
      return RGB(255, 255, 255);
    case CMenuImages::ImageDkGray:
      return GetSysColor(COLOR_3DDKSHADOW);
    default:
      return RGB(0, 0, 0);
  }
}

// The value -1 marks a slot as unset; RGB cannot produce it, because RGB leaves the top byte zero.
// The state's value is the index and must lie in 0 to 5.
COLORREF g_colours[6] = {static_cast<COLORREF>(-1), static_cast<COLORREF>(-1), static_cast<COLORREF>(-1),
                         static_cast<COLORREF>(-1), static_cast<COLORREF>(-1), static_cast<COLORREF>(-1)};

}  // namespace

COLORREF CMenuImages::GetColor(IMAGE_STATE state) {
  const COLORREF set = g_colours[state];
  return set != static_cast<COLORREF>(-1) ? set : DefaultColour(state);
}

// Storing -1 gives the state its default colour back.
void CMenuImages::SetColor(IMAGE_STATE state, COLORREF color) { g_colours[state] = color; }

void CMenuImages::CleanUp() { std::fill(std::begin(g_colours), std::end(g_colours), static_cast<COLORREF>(-1)); }

void CMenuImages::Draw(CDC* pDC, IMAGES_IDS id, const CPoint& ptImage, IMAGE_STATE state, const CSize& sizeImage) {
  if (pDC == nullptr || pDC->m_hDC == nullptr) return;
  const CSize size = sizeImage.cx > 0 && sizeImage.cy > 0 ? sizeImage : Size();
  // Multiplying before dividing keeps the precision: at 16 pixels, grid 4 maps to 4 * 16 / 9 = 7,
  // while dividing first would give 4.
  const auto at = [&](POINT p) { return POINT{ptImage.x + p.x * size.cx / 9, ptImage.y + p.y * size.cy / 9}; };
  const COLORREF colour = GetColor(state);
  HDC dc = pDC->m_hDC;
  // Line widths follow the smaller side in whole steps: 16 pixels give 1, 18 give 2, and sizes
  // below 9 stay at 1.
  const int scale = std::max(1, static_cast<int>(std::min(size.cx, size.cy) / 9));
  HBRUSH brush = ::CreateSolidBrush(colour);
  for (const Shape& shape : ShapesOf(id)) {
    std::vector<POINT> points;
    for (POINT p : shape.points) points.push_back(at(p));
    // Widths differ between shapes, so the pen is made per shape while one brush serves them all.
    // Both are selected out again before they are deleted, since GDI does not delete a pen that is
    // still selected.
    HPEN pen = ::CreatePen(PS_SOLID, shape.width * scale, colour);
    HGDIOBJ old_pen = ::SelectObject(dc, pen);
    HGDIOBJ old_brush = ::SelectObject(dc, brush);
    if (shape.kind == Shape::kFill) {
      ::Polygon(dc, points.data(), static_cast<int>(points.size()));
    } else {
      ::Polyline(dc, points.data(), static_cast<int>(points.size()));
    }
    ::SelectObject(dc, old_brush);
    ::SelectObject(dc, old_pen);
    ::DeleteObject(pen);
  }
  ::DeleteObject(brush);
}

void CMenuImages::Draw(CDC* pDC, IMAGES_IDS id, const CRect& rectImage, IMAGE_STATE state, const CSize& sizeImage) {
  const CSize size = sizeImage.cx > 0 && sizeImage.cy > 0 ? sizeImage : Size();
  // Centres the image: 9 pixels in a width of 20 start at (20 - 9) / 2 = 5. An image larger than
  // the rectangle overhangs it on both sides.
  const CPoint at(rectImage.left + (rectImage.Width() - size.cx) / 2,
                  rectImage.top + (rectImage.Height() - size.cy) / 2);
  Draw(pDC, id, at, state, sizeImage);
}
