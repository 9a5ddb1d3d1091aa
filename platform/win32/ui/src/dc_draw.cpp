/*
 * Draws GDI rectangles, edges, closed shapes, lines and single pixels into the picture behind a
 * device context. The usual path is to find the DeviceContext for the HDC, record the call as text
 * if the DC is recording, take a PixelTarget, map logical coordinates to picture coordinates, and
 * then fill regions or stroke outlines. Areas go to the fill helpers of dc_paint, while pen lines
 * go through StrokePolyline, which splits cosmetic pens from wide ones. Pen, brush, ROP2 and fill
 * mode are read from the DC at each call. The current position is also kept there, so the order of
 * MoveToEx, LineTo and PolylineTo calls decides where a line starts.
 */
#include <QtGui/QPolygon>

#include <algorithm>
#include <vector>

#include "dc.h"
#include "dc_paint.h"
#include "gdi_colour.h"
#include "region_shapes.h"
#include "win32/dc_draw.h"
#include "win32/system_metrics.h"

using namespace win32::internal;

namespace {

// FillRect and friends accept a system colour index + 1 in place of a brush, as Windows does.
constexpr std::uintptr_t kLastSysColourBrush = COLOR_MENUBAR + 1;

// A brush to paint with and the reference that keeps it alive. `brush` points into `owned`, so it
// may be used only as long as this struct exists, and it is null when the handle named no brush.
struct ResolvedBrush {
  std::shared_ptr<BrushObject> owned;
  const BrushObject* brush = nullptr;
};

ResolvedBrush ResolveBrush(HBRUSH hbr) {
  ResolvedBrush resolved;
  const auto value = reinterpret_cast<std::uintptr_t>(hbr);
  // Small handle values are colour indices, not objects, so they must be caught before the lookup.
  // COLOR_WINDOW + 1 is 6, for example, and gives a temporary brush with GetSysColor(5). Zero
  // falls through to the lookup.
  if (value >= 1 && value <= kLastSysColourBrush) {
    resolved.owned = std::make_shared<BrushObject>();
    resolved.owned->color = GetSysColor(static_cast<int>(value - 1));
    resolved.brush = resolved.owned.get();
    return resolved;
  }
  resolved.owned = FindObjectAs<BrushObject>(hbr);
  resolved.brush = resolved.owned.get();
  return resolved;
}

// Names a brush for the recorded call text. The DC brush has no fixed colour of its own, so its
// text shows the colour set in the DC at that moment.
std::string BrushText(const DeviceContext& dc, const BrushObject* brush) {
  if (brush == nullptr || brush->style == BS_NULL) return "NULL";
  if (brush->style == BS_HATCHED) return Printf("hatch %d %s", brush->hatch, ColourText(brush->color).c_str());
  if (brush->style == BS_PATTERN) return "pattern";
  return ColourText(brush->dc_brush ? dc.state.dc_brush_color : brush->color);
}

// The pixels of a GDI rectangle in picture coordinates.
QRect PictureRect(const DeviceContext& dc, const PixelTarget& target, const RECT& r) {
  return dc.ToDeviceRect(r).translated(target.offset);
}

QPoint PicturePoint(const DeviceContext& dc, const PixelTarget& target, int x, int y) {
  return dc.ToDevice(x, y) + target.offset;
}

// The region less a border `by` pixels wide: what a pen of that width leaves for the
// brush inside a closed curve.
QRegion Erode(const QRegion& r, int by) {
  QRegion inner = r;
  // Each pass keeps a pixel only if its left, right, upper and lower neighbours are in the region
  // too. All four shifted copies come from the region as it was when the pass began, so a 5 x 5
  // square becomes 3 x 3 after one pass, 1 x 1 after two and empty after three.
  for (int i = 0; i < by; ++i)
    inner = inner.intersected(inner.translated(1, 0))
                .intersected(inner.translated(-1, 0))
                .intersected(inner.translated(0, 1))
                .intersected(inner.translated(0, -1));
  return inner;
}

bool NullPen(const PenObject* pen) { return pen == nullptr || pen->line_style() == PS_NULL; }

// Draws a closed shape given as a region: interior with the brush, border with the pen,
// both through the DC's ROP2.
void DrawClosedRegion(const DeviceContext& dc, const PixelTarget& target, const QRegion& shape) {
  const PenObject* pen = dc.pen();
  // A pen of width 0 still draws a border one pixel wide; only a null pen gives none.
  const int width = NullPen(pen) ? 0 : std::max(1, pen->width);
  // Interior and border share no pixel. With a ROP2 that reads the destination, such as R2_XORPEN,
  // a shared pixel would be combined twice. If the pen is too wide for the shape, `inner` is empty
  // and the whole shape takes the pen colour.
  const QRegion inner = width > 0 ? Erode(shape, width) : shape;
  FillWithRop2(target, inner, PaintFor(dc, dc.brush(), target), dc.state.rop2);
  if (width > 0) FillWithRop2(target, shape.subtracted(inner), SolidPaint(ToQRgb(dc.PenColour())), dc.state.rop2);
}

struct Normalised {
  int left, top, right, bottom;
};

// Puts corners given in any order into left <= right and top <= bottom: (10, 20, 4, 8) becomes (4,
// 8, 10, 20).
Normalised Normalise(int left, int top, int right, int bottom) {
  return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

QPen QtPen(const PenObject& pen, QColor colour) {
  QPen qpen(colour, pen.width);
  // The round cap and round join styles are zero in the Windows headers, so they have no bit to
  // test for and are reached through the default cases.
  switch (pen.style & PS_ENDCAP_MASK) {
    case PS_ENDCAP_SQUARE:
      qpen.setCapStyle(Qt::SquareCap);
      break;
    case PS_ENDCAP_FLAT:
      qpen.setCapStyle(Qt::FlatCap);
      break;
    default:
      qpen.setCapStyle(Qt::RoundCap);
      break;
  }
  switch (pen.style & PS_JOIN_MASK) {
    case PS_JOIN_BEVEL:
      qpen.setJoinStyle(Qt::BevelJoin);
      break;
    case PS_JOIN_MITER:
      qpen.setJoinStyle(Qt::MiterJoin);
      break;
    default:
      qpen.setJoinStyle(Qt::RoundJoin);
      break;
  }
  return qpen;
}

// Lines through the points (picture coordinates), each leaving out its end point for
// cosmetic pens; wide pens are stroked by Qt.
void StrokePolyline(const DeviceContext& dc, const PixelTarget& target, const std::vector<QPoint>& points,
                    bool closed) {
  const PenObject* pen = dc.pen();
  if (NullPen(pen) || points.size() < 2 || target.empty()) return;
  if (pen->cosmetic()) {
    // One CosmeticLine serves the whole outline, so the dash pattern runs on round the corners
    // instead of starting afresh at each. As a segment omits its end point and the next one starts
    // there, a joint is drawn once, which matters for R2_XORPEN.
    CosmeticLine line(dc, *pen, target);
    for (size_t i = 1; i < points.size(); ++i) line.Segment(points[i - 1], points[i]);
    if (closed) line.Segment(points.back(), points.front());
    return;
  }
  QColor colour = QColor::fromRgb(ToQRgb(dc.PenColour()));
  // This must come before the pen is made, because R2_BLACK and R2_WHITE replace `colour`. No mode
  // comes back for R2_NOP, which draws nothing.
  const auto mode = CompositionFor(dc.state.rop2, &colour);
  if (!mode) return;
  TargetPainter painter(target);
  if (!painter.get()) return;
  // The points already include the target offset, and TargetPainter has set a transform that adds
  // it again. That transform is dropped, and only the vertical flip of a bottom-up picture is put
  // back.
  painter->resetTransform();
  if (target.view.bottom_up()) painter->setTransform(QTransform(1, 0, 0, -1, 0, target.view.height()));
  painter->setCompositionMode(*mode);
  painter->setPen(QtPen(*pen, colour));
  painter->setBrush(Qt::NoBrush);
  QPolygon polygon;
  for (const QPoint& p : points) polygon << p;
  if (closed)
    painter->drawPolygon(polygon);
  else
    painter->drawPolyline(polygon);
}

std::string PointsText(const POINT* apt, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += Printf(i > 0 ? ",(%d,%d)" : "(%d,%d)", apt[i].x, apt[i].y);
  return text;
}

// Shared by Polygon and PolyPolygon; `name` is only used in the recorded text. The points of all
// polygons lie end to end in `apt`: with counts {4, 3} the total is 7 and the second polygon
// starts at apt[4].
BOOL DrawPolygons(HDC hdc, const POINT* apt, const INT* counts, int polygons, const char* name) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  if (apt == nullptr || counts == nullptr || polygons <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  int total = 0;
  for (int i = 0; i < polygons; ++i) total += counts[i];
  if (dc->recording()) dc->Record(Printf("%s(%s)", name, PointsText(apt, total).c_str()));
  const PixelTarget target = dc->Target();
  const Qt::FillRule rule = dc->state.poly_fill_mode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
  QRegion fill;
  std::vector<std::vector<QPoint>> outlines;
  const POINT* p = apt;
  for (int i = 0; i < polygons; ++i) {
    QPolygon polygon;
    std::vector<QPoint> outline;
    for (int k = 0; k < counts[i]; ++k) {
      const QPoint point = PicturePoint(*dc, target, p[k].x, p[k].y);
      polygon << point;
      outline.push_back(point);
    }
    p += counts[i];
    // Fewer than three points enclose no area, so they add nothing to the fill, but the outline is
    // still kept: two points are stroked as a line there and back.
    if (polygon.size() >= 3) {
      const QRegion piece(polygon, rule);
      // With the odd-even rule the pieces are xored, so a square inside another leaves a hole.
      // With WINDING they are united and the overlap stays filled.
      fill = rule == Qt::WindingFill ? fill.united(piece) : fill.xored(piece);
    }
    outlines.push_back(std::move(outline));
  }
  // All interiors are filled in one go before any outline is stroked, so no polygon's interior
  // covers the border of another.
  FillWithRop2(target, fill, PaintFor(*dc, dc->brush(), target), dc->state.rop2);
  for (const auto& outline : outlines) StrokePolyline(*dc, target, outline, true);
  return TRUE;
}

// The device rect a rounded shape fills: one pixel less each way when there is no border to
// draw, as for a rectangle.
QRect RoundShapeBounds(const DeviceContext& dc, const PixelTarget& target, int left, int top, int right, int bottom) {
  // The corners are sorted before shrinking, so the pixel comes off the right and bottom whichever
  // way round they were passed. Without a pen, (10, 10, 0, 0) gives (0, 0, 9, 9).
  const Normalised n = Normalise(left, top, right, bottom);
  const int shrink = NullPen(dc.pen()) ? 1 : 0;
  return dc.ToDeviceRect(n.left, n.top, n.right - shrink, n.bottom - shrink).translated(target.offset);
}

}  // namespace

// Returns 0 for an unknown DC, a null rectangle or a handle that yields no brush. These tests come
// before the recording, so a refused call leaves no text.
int FillRect(HDC hdc, const RECT* lprc, HBRUSH hbr) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr || lprc == nullptr) return 0;
  const ResolvedBrush brush = ResolveBrush(hbr);
  if (brush.brush == nullptr) return 0;
  if (dc->recording())
    dc->Record(Printf("FillRect(%s,%s)", RectText(*lprc).c_str(), BrushText(*dc, brush.brush).c_str()));
  const PixelTarget target = dc->Target();
  // The code 0xF0 copies the brush: FillWithRop3 turns it into R2_COPYPEN, so the ROP2 set in the
  // DC has no effect here.
  FillWithRop3(target, PictureRect(*dc, target, *lprc), PaintFor(*dc, brush.brush, target), 0xF0);
  return 1;
}

// Fills with a colour without needing a brush object. The recorded text is the same as for
// FillRect with a solid brush of that colour, so a recording does not show which of the two was
// called.
int win32::internal::FillRectWithColour(HDC hdc, const RECT& rect, COLORREF colour) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return 0;
  if (dc->recording()) dc->Record(Printf("FillRect(%s,%s)", RectText(rect).c_str(), ColourText(colour).c_str()));
  const PixelTarget target = dc->Target();
  FillSolidArea(target, PictureRect(*dc, target, rect), ToQRgb(colour));
  return 1;
}

int FrameRect(HDC hdc, const RECT* lprc, HBRUSH hbr) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr || lprc == nullptr) return 0;
  const ResolvedBrush brush = ResolveBrush(hbr);
  if (brush.brush == nullptr) return 0;
  if (dc->recording())
    dc->Record(Printf("FrameRect(%s,%s)", RectText(*lprc).c_str(), BrushText(*dc, brush.brush).c_str()));
  const PixelTarget target = dc->Target();
  const QRect outer = PictureRect(*dc, target, *lprc);
  if (outer.isEmpty()) return 1;
  // The frame is taken off after mapping, so it is one device pixel thick at any scale. A 10 x 6
  // rectangle loses its 8 x 4 middle and leaves 28 pixels; one that is only one or two pixels wide
  // or high has no middle and is filled whole.
  const QRegion frame = QRegion(outer).subtracted(outer.adjusted(1, 1, -1, -1));
  FillWithRop3(target, frame, PaintFor(*dc, brush.brush, target), 0xF0);
  return 1;
}

BOOL InvertRect(HDC hdc, const RECT* lprc) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr || lprc == nullptr) return FALSE;
  if (dc->recording()) dc->Record(Printf("InvertRect(%s)", RectText(*lprc).c_str()));
  const PixelTarget target = dc->Target();
  // The raster code 0x55 inverts the destination and uses no pattern. The empty paint is only a
  // placeholder, for which FillWithRop3 substitutes an opaque one.
  FillWithRop3(target, PictureRect(*dc, target, *lprc), BrushPaint(), 0x55);
  return TRUE;
}

BOOL DrawFocusRect(HDC hdc, const RECT* lprc) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr || lprc == nullptr) return FALSE;
  if (dc->recording()) dc->Record(Printf("DrawFocusRect(%s)", RectText(*lprc).c_str()));
  const PixelTarget target = dc->Target();
  const QRect outer = PictureRect(*dc, target, *lprc);
  // The loop below writes to the view directly, without the fill helpers that would skip an empty
  // target, so the test has to be made here. The clip is tested per pixel for the same reason.
  if (outer.isEmpty() || target.empty()) return TRUE;
  // A checkerboard aligned to the device origin, inverted: the same call again restores.
  const QRegion frame = QRegion(outer).subtracted(outer.adjusted(1, 1, -1, -1));
  const ClipTester clip(target.clip);
  const QPoint origin = target.offset;
  for (const QRect& r : frame)
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        // Taking off the offset ties the pattern to the DC, not to the picture or the rectangle.
        // With an offset of (10, 5), picture pixel (10, 5) has the sum 0 and is inverted, while
        // (11, 5) has the sum 1 and is left alone.
        if (((x - origin.x() + y - origin.y()) & 1) != 0 || !clip.contains(x, y)) continue;
        target.view.set(x, y, ApplyRop2(R2_NOT, 0, target.view.get(x, y)));
      }
  return TRUE;
}

BOOL DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr || qrc == nullptr) return FALSE;
  if (dc->recording()) dc->Record(Printf("DrawEdge(%s,%u,%u)", RectText(*qrc).c_str(), edge, grfFlags));
  const PixelTarget target = dc->Target();
  QRect r = PictureRect(*dc, target, *qrc);
  // One of the two nested one-pixel rings of an edge: the flags that ask for it, and the system
  // colour indices for its top-left and bottom-right sides in either look.
  struct Ring {
    UINT raised, sunken;
    int raised_tl, raised_br, sunken_tl, sunken_br;
  };
  // The outer ring must stay first: the loop shrinks `r` after each ring drawn, and the mono and
  // flat colours are chosen by index 0 or 1.
  const Ring rings[] = {
      {BDR_RAISEDOUTER, BDR_SUNKENOUTER, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT},
      {BDR_RAISEDINNER, BDR_SUNKENINNER, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
  };
  const bool mono = (grfFlags & BF_MONO) != 0;
  const bool flat = (grfFlags & BF_FLAT) != 0;
  int inset_left = 0, inset_top = 0, inset_right = 0, inset_bottom = 0;
  for (size_t i = 0; i < 2 && !r.isEmpty(); ++i) {
    const Ring& ring = rings[i];
    // A ring that was not asked for takes no space, so the inner ring alone is drawn on the
    // rectangle's own border.
    if (!(edge & (ring.raised | ring.sunken))) continue;
    int tl = (edge & ring.raised) ? ring.raised_tl : ring.sunken_tl;
    int br = (edge & ring.raised) ? ring.raised_br : ring.sunken_br;
    if (mono)
      tl = br = i == 0 ? COLOR_WINDOWFRAME : COLOR_WINDOW;
    else if (flat)
      tl = br = i == 0 ? COLOR_BTNSHADOW : COLOR_BTNFACE;
    const BrushPaint light = SolidPaint(ToQRgb(GetSysColor(tl)));
    const BrushPaint dark = SolidPaint(ToQRgb(GetSysColor(br)));
    // Right and bottom are drawn after left and top, so the dark colour wins the top-right and
    // bottom-left corner pixels they share.
    if (grfFlags & BF_LEFT) FillWithRop2(target, QRect(r.left(), r.top(), 1, r.height()), light, R2_COPYPEN);
    if (grfFlags & BF_TOP) FillWithRop2(target, QRect(r.left(), r.top(), r.width(), 1), light, R2_COPYPEN);
    if (grfFlags & BF_RIGHT) FillWithRop2(target, QRect(r.right(), r.top(), 1, r.height()), dark, R2_COPYPEN);
    if (grfFlags & BF_BOTTOM) FillWithRop2(target, QRect(r.left(), r.bottom(), r.width(), 1), dark, R2_COPYPEN);
    const int l = (grfFlags & BF_LEFT) ? 1 : 0, t = (grfFlags & BF_TOP) ? 1 : 0;
    const int rr = (grfFlags & BF_RIGHT) ? 1 : 0, b = (grfFlags & BF_BOTTOM) ? 1 : 0;
    // Only the sides drawn move inwards. With BF_TOP alone, the second ring's line lies one pixel
    // lower but keeps the full width.
    r.adjust(l, t, -rr, -b);
    inset_left += l;
    inset_top += t;
    inset_right += rr;
    inset_bottom += b;
  }
  if ((grfFlags & BF_MIDDLE) && !r.isEmpty())
    FillWithRop2(target, r, SolidPaint(ToQRgb(GetSysColor(mono ? COLOR_WINDOW : COLOR_BTNFACE))), R2_COPYPEN);
  // The caller's rectangle changes only with BF_ADJUST. Both rings on all four sides turn (10, 10,
  // 50, 30) into (12, 12, 48, 28). If the first ring used up the area, the second was not drawn
  // and is not counted.
  if (grfFlags & BF_ADJUST) {
    qrc->left += inset_left;
    qrc->top += inset_top;
    qrc->right -= inset_right;
    qrc->bottom -= inset_bottom;
  }
  return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  if (dc->recording()) dc->Record(Printf("Rectangle(%d,%d,%d,%d)", left, top, right, bottom));
  const Normalised n = Normalise(left, top, right, bottom);
  const PixelTarget target = dc->Target();
  const PenObject* pen = dc->pen();
  if (NullPen(pen)) {
    // Windows fills one pixel less each way when there is no border to draw.
    const QRect inside = dc->ToDeviceRect(n.left, n.top, n.right - 1, n.bottom - 1).translated(target.offset);
    FillWithRop2(target, inside, PaintFor(*dc, dc->brush(), target), dc->state.rop2);
    return TRUE;
  }
  const QRect outline = dc->ToDeviceRect(n.left, n.top, n.right, n.bottom).translated(target.offset);
  if (outline.isEmpty()) return TRUE;
  if (pen->cosmetic()) {
    // The brush stays off the one-pixel outline, so a ROP2 that reads the destination acts once on
    // each pixel there.
    FillWithRop2(target, outline.adjusted(1, 1, -1, -1), PaintFor(*dc, dc->brush(), target), dc->state.rop2);
    // QRect's right and bottom are the last pixels inside, so the outline stays within the
    // rectangle. Dashes start at the top left and run clockwise.
    StrokePolyline(*dc, target, {outline.topLeft(), outline.topRight(), outline.bottomRight(), outline.bottomLeft()},
                   true);
    return TRUE;
  }
  // A wide pen: a ring of its width, inside the rectangle for PS_INSIDEFRAME and centred
  // on the one-pixel outline otherwise.
  const int w = pen->width;
  // For a centred pen of width 3 the outline grows by 1 on every side. For width 4 it grows by 1
  // at the left and top and by 2 at the right and bottom, so the odd pixel lies to the right of
  // and below each line.
  const QRect outer =
      pen->line_style() == PS_INSIDEFRAME ? outline : outline.adjusted(-(w - 1) / 2, -(w - 1) / 2, w / 2, w / 2);
  // If the pen is too wide to leave an interior, this is an empty rectangle: the brush fills
  // nothing and the pen colour covers all of `outer`.
  const QRect inner = outer.adjusted(w, w, -w, -w);
  FillWithRop2(target, inner, PaintFor(*dc, dc->brush(), target), dc->state.rop2);
  FillWithRop2(target, QRegion(outer).subtracted(inner), SolidPaint(ToQRgb(dc->PenColour())), dc->state.rop2);
  return TRUE;
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  if (dc->recording()) dc->Record(Printf("RoundRect(%d,%d,%d,%d,%d,%d)", left, top, right, bottom, width, height));
  const PixelTarget target = dc->Target();
  // RoundShapeBounds and DrawClosedRegion both ask NullPen, so the bounds shrink exactly when no
  // border is drawn. Keep the two tests the same.
  const QRect bounds = RoundShapeBounds(*dc, target, left, top, right, bottom);
  DrawClosedRegion(*dc, target, RoundRectRegion(bounds, std::abs(width), std::abs(height)));
  return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  if (dc->recording()) dc->Record(Printf("Ellipse(%d,%d,%d,%d)", left, top, right, bottom));
  const PixelTarget target = dc->Target();
  const QRect bounds = RoundShapeBounds(*dc, target, left, top, right, bottom);
  // The border is cut from the inside of the ellipse, so even a wide pen stays within the bounds.
  DrawClosedRegion(*dc, target, EllipseRegion(bounds));
  return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* apt, int cpt) {
  const INT count = cpt;
  // Two points are enough, since they still give an outline. This is tested before the DC is
  // looked up, so too few points set the error even with a bad HDC.
  if (cpt < 2) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return DrawPolygons(hdc, apt, &count, 1, "Polygon");
}

BOOL PolyPolygon(HDC hdc, const POINT* apt, const INT* asz, int csz) {
  return DrawPolygons(hdc, apt, asz, csz, "PolyPolygon");
}

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  if (dc->recording()) dc->Record(Printf("MoveToEx(%d,%d)", x, y));
  // The old position has to be handed out before the next line overwrites it. It is kept in
  // logical coordinates and mapped only when a line is drawn.
  if (lppt != nullptr) *lppt = dc->state.position;
  dc->state.position = {x, y};
  return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  if (dc->recording()) dc->Record(Printf("LineTo(%d,%d)", x, y));
  const PixelTarget target = dc->Target();
  const POINT from = dc->state.position;
  // With a cosmetic pen the end point is not drawn: a line from (0, 0) to (5, 0), unscaled, sets x
  // = 0 to 4. The next LineTo starts on the pixel left out.
  StrokePolyline(*dc, target, {PicturePoint(*dc, target, from.x, from.y), PicturePoint(*dc, target, x, y)}, false);
  // The position moves even when nothing was drawn, as with a null pen or an empty target, so
  // later lines still start in the right place.
  dc->state.position = {x, y};
  return TRUE;
}

// Neither reads nor moves the current position, unlike PolylineTo.
BOOL Polyline(HDC hdc, const POINT* apt, int cpt) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  if (apt == nullptr || cpt < 2) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (dc->recording()) dc->Record(Printf("Polyline(%s)", PointsText(apt, cpt).c_str()));
  const PixelTarget target = dc->Target();
  std::vector<QPoint> points;
  for (int i = 0; i < cpt; ++i) points.push_back(PicturePoint(*dc, target, apt[i].x, apt[i].y));
  StrokePolyline(*dc, target, points, false);
  return TRUE;
}

BOOL PolylineTo(HDC hdc, const POINT* apt, DWORD cpt) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  if (apt == nullptr || cpt == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (dc->recording()) dc->Record(Printf("PolylineTo(%s)", PointsText(apt, static_cast<int>(cpt)).c_str()));
  const PixelTarget target = dc->Target();
  // The current position is the first point, so a single point in `apt` is enough for a line.
  std::vector<QPoint> points{PicturePoint(*dc, target, dc->state.position.x, dc->state.position.y)};
  for (DWORD i = 0; i < cpt; ++i) points.push_back(PicturePoint(*dc, target, apt[i].x, apt[i].y));
  StrokePolyline(*dc, target, points, false);
  // The check for zero above keeps this index in range.
  dc->state.position = apt[cpt - 1];
  return TRUE;
}

BOOL PolyPolyline(HDC hdc, const POINT* apt, const DWORD* asz, DWORD csz) {
  if (apt == nullptr || asz == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const POINT* p = apt;
  for (DWORD i = 0; i < csz; ++i) {
    // Each run is a Polyline call of its own, with its own recorded text and a fresh dash pattern.
    // A run of fewer than two points ends the loop with FALSE, while the runs before it stay
    // drawn.
    if (!Polyline(hdc, p, static_cast<int>(asz[i]))) return FALSE;
    p += asz[i];
  }
  return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return CLR_INVALID;
  if (dc->recording()) dc->Record(Printf("SetPixel(%d,%d,%s)", x, y, ColourText(color).c_str()));
  const PixelTarget target = dc->Target();
  const QPoint p = PicturePoint(*dc, target, x, y);
  // Nothing is written outside the clip, and CLR_INVALID tells the caller so; SetPixelV turns that
  // into FALSE.
  if (target.empty() || !target.clip.contains(p)) return CLR_INVALID;
  target.view.set(p.x(), p.y(), ToQRgb(color));
  // Reads the pixel back, so the caller gets the colour the picture holds, which need not equal
  // the one passed in.
  return ToColorRef(target.view.get(p.x(), p.y()));
}

BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color) {
  return SetPixel(hdc, x, y, color) != CLR_INVALID ? TRUE : FALSE;
}

// Leaves no recorded text, since it draws nothing. The clip applies to reading too: a pixel
// outside it gives CLR_INVALID even if the picture has it.
COLORREF GetPixel(HDC hdc, int x, int y) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return CLR_INVALID;
  const PixelTarget target = dc->Target();
  const QPoint p = PicturePoint(*dc, target, x, y);
  if (target.empty() || !target.clip.contains(p)) return CLR_INVALID;
  return ToColorRef(target.view.get(p.x(), p.y()));
}
