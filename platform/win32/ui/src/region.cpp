/*
 * Implements region handles on top of QRegion: creating, combining, querying and painting them.
 * The creating functions turn their corners into a QRect and register the shape in the object
 * table, and the others look the handle up again and work on the shared RegionObject. Painting
 * goes through FillWith, which records the call, moves the region to the target's coordinates and
 * fills it with a brush and a raster operation. QRect's right() and bottom() are the last pixels
 * inside, whereas the Win32 edges lie one further, hence the steps of one in both directions.
 */
#include <QtGui/QPolygon>

#include <algorithm>
#include <cstdlib>

#include "dc.h"
#include "dc_paint.h"
#include "region_shapes.h"
#include "win32/region.h"

using namespace win32::internal;

namespace {

// Takes the corners in either order and turns exclusive edges into QRect's inclusive ones:
// (10,0,0,5) becomes the points (0,0) and (9,4), 10 by 5 pixels. Equal coordinates give a width or
// height of 0, hence an empty region.
QRect Normalised(int x1, int y1, int x2, int y2) {
  return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

HRGN AddRegion(QRegion region) {
  auto object = std::make_shared<RegionObject>();
  object->region = std::move(region);
  return static_cast<HRGN>(AddObject(object));
}

int TypeOf(const QRegion& region) {
  if (region.isEmpty()) return NULLREGION;
  return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// The region in picture coordinates of the DC's target.
QRegion ToPicture(const DeviceContext& dc, const PixelTarget& target, const QRegion& logical) {
  // The region is moved as a whole by the place where the logical origin lands, plus the target's
  // own offset.
  const QPoint shift = dc.ToDevice(0, 0) + target.offset;
  return logical.translated(shift);
}

// A null hbr stands for the brush selected in the DC, while a handle that isn't a brush fails
// before anything is recorded or painted.
BOOL FillWith(HDC hdc, HRGN hrgn, HBRUSH hbr, std::uint8_t rop3, const char* name) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  auto region = FindObjectAs<RegionObject>(hrgn);
  if (!region) return FALSE;
  std::shared_ptr<BrushObject> brush;
  if (hbr != nullptr) {
    brush = FindObjectAs<BrushObject>(hbr);
    if (!brush) return FALSE;
  }
  // The text is built only when something listens, which keeps ordinary painting free of the
  // formatting cost.
  if (dc->recording()) {
    const QRect box = region->region.boundingRect();
    dc->Record(Printf("%s(%s)", name, RectText(box.left(), box.top(), box.right() + 1, box.bottom() + 1).c_str()));
  }
  const PixelTarget target = dc->Target();
  const BrushObject* paint_brush = brush ? brush.get() : dc->brush();
  FillWithRop3(target, ToPicture(*dc, target, region->region), PaintFor(*dc, paint_brush, target), rop3);
  return TRUE;
}

}  // namespace

namespace {

// The Indirect forms: the region of the rect's corners, or no region for no rect.
HRGN RegionOfRect(const RECT* rect, HRGN (*create)(int x1, int y1, int x2, int y2)) {
  // Sharing the creating function through a pointer keeps the Indirect forms identical to the
  // direct ones in how they order corners.
  if (rect == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return create(rect->left, rect->top, rect->right, rect->bottom);
}

}  // namespace

HRGN CreateRectRgn(int x1, int y1, int x2, int y2) { return AddRegion(QRegion(Normalised(x1, y1, x2, y2))); }

HRGN CreateRectRgnIndirect(const RECT* lprect) { return RegionOfRect(lprect, &CreateRectRgn); }

HRGN CreateEllipticRgn(int x1, int y1, int x2, int y2) { return AddRegion(EllipseRegion(Normalised(x1, y1, x2, y2))); }

HRGN CreateEllipticRgnIndirect(const RECT* lprect) { return RegionOfRect(lprect, &CreateEllipticRgn); }

HRGN CreateRoundRectRgn(int x1, int y1, int x2, int y2, int w, int h) {
  return AddRegion(RoundRectRegion(Normalised(x1, y1, x2, y2), std::abs(w), std::abs(h)));
}

HRGN CreatePolygonRgn(const POINT* pptl, int cPoint, int iMode) {
  if (pptl == nullptr || cPoint < 0 || (iMode != ALTERNATE && iMode != WINDING)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  QPolygon polygon;
  for (int i = 0; i < cPoint; ++i) polygon << QPoint(pptl[i].x, pptl[i].y);
  // Fewer than three points enclose no area, yet the caller still gets a valid handle, to an empty
  // region.
  return AddRegion(cPoint < 3 ? QRegion() : QRegion(polygon, iMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill));
}

// The destination must be an existing region, whose shape is replaced. It may also be one of the
// sources.
int CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode) {
  auto dst = FindObjectAs<RegionObject>(hrgnDst);
  auto a = FindObjectAs<RegionObject>(hrgnSrc1);
  if (!dst || !a) return ERROR;
  // A copy is settled before the second source is looked up, so hrgnSrc2 may be null or stale
  // here.
  if (iMode == RGN_COPY) {
    dst->region = QRegion(a->region);
    return TypeOf(dst->region);
  }
  auto b = FindObjectAs<RegionObject>(hrgnSrc2);
  if (!b) return ERROR;
  // The result is built apart from dst, so an unknown mode leaves the destination as it was.
  QRegion result;
  switch (iMode) {
    case RGN_AND:
      result = a->region.intersected(b->region);
      break;
    case RGN_OR:
      result = a->region.united(b->region);
      break;
    case RGN_XOR:
      result = a->region.xored(b->region);
      break;
    case RGN_DIFF:
      result = a->region.subtracted(b->region);
      break;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return ERROR;
  }
  dst->region = result;
  return TypeOf(result);
}

int OffsetRgn(HRGN hrgn, int x, int y) {
  auto region = FindObjectAs<RegionObject>(hrgn);
  if (!region) return ERROR;
  region->region.translate(x, y);
  return TypeOf(region->region);
}

BOOL SetRectRgn(HRGN hrgn, int left, int top, int right, int bottom) {
  auto region = FindObjectAs<RegionObject>(hrgn);
  if (!region) return FALSE;
  region->region = QRegion(Normalised(left, top, right, bottom));
  return TRUE;
}

BOOL PtInRegion(HRGN hrgn, int x, int y) {
  auto region = FindObjectAs<RegionObject>(hrgn);
  return region && region->region.contains(QPoint(x, y)) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN hrgn, const RECT* lprect) {
  auto region = FindObjectAs<RegionObject>(hrgn);
  if (!region || lprect == nullptr) return FALSE;
  // Corners in reverse order are accepted, and an empty rectangle meets no region.
  return region->region.intersects(Normalised(lprect->left, lprect->top, lprect->right, lprect->bottom)) ? TRUE : FALSE;
}

BOOL EqualRgn(HRGN hrgn1, HRGN hrgn2) {
  auto a = FindObjectAs<RegionObject>(hrgn1);
  auto b = FindObjectAs<RegionObject>(hrgn2);
  if (!a || !b) return ERROR;
  return a->region == b->region ? TRUE : FALSE;
}

int GetRgnBox(HRGN hrgn, LPRECT lprc) {
  auto region = FindObjectAs<RegionObject>(hrgn);
  if (!region || lprc == nullptr) return ERROR;
  const QRect box = region->region.boundingRect();
  *lprc = region->region.isEmpty() ? RECT{0, 0, 0, 0} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
  return TypeOf(region->region);
}

BOOL FillRgn(HDC hdc, HRGN hrgn, HBRUSH hbr) {
  // FillWith would read null as the DC's own brush, which is what PaintRgn wants, so it has to be
  // refused here.
  if (hbr == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return FillWith(hdc, hrgn, hbr, 0xF0, "FillRgn");
}

BOOL PaintRgn(HDC hdc, HRGN hrgn) { return FillWith(hdc, hrgn, nullptr, 0xF0, "PaintRgn"); }

BOOL InvertRgn(HDC hdc, HRGN hrgn) { return FillWith(hdc, hrgn, nullptr, 0x55, "InvertRgn"); }

BOOL FrameRgn(HDC hdc, HRGN hrgn, HBRUSH hbr, int w, int h) {
  auto region = FindObjectAs<RegionObject>(hrgn);
  if (!region || w < 0 || h < 0) return FALSE;
  const QRegion& r = region->region;
  // A pixel is inside if the region also covers the points w to either side and h above and below
  // it. For a 10 by 10 square at the origin with w 2 and h 1, the inner part is x 2 to 7 and y 1
  // to 8, which leaves a border 2 wide and 1 high.
  const QRegion inner = r.intersected(r.translated(w, 0))
                            .intersected(r.translated(-w, 0))
                            .intersected(r.translated(0, h))
                            .intersected(r.translated(0, -h));
  auto frame = std::make_shared<RegionObject>();
  frame->region = r.subtracted(inner);
  // FillWith works on handles, so the frame is registered for the length of the call and deleted
  // whether or not the fill succeeds.
  const HRGN temporary = static_cast<HRGN>(AddObject(frame));
  const BOOL result = FillWith(hdc, temporary, hbr, 0xF0, "FrameRgn");
  DeleteGdiObject(temporary);
  return result;
}
