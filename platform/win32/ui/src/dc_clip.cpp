/*
 * Maintains a DC's clipping region and answers what remains visible through it. The region is
 * stored in device coordinates exactly as the program set it, and is cut to the DC's area only
 * when a result or query needs it. Changes that set or combine a region end in SetClip, which
 * reports the type of the visible part.
 */
#include <QtGui/QRegion>

#include "dc.h"
#include "win32/dc_clip.h"
#include "win32/region.h"

using namespace win32::internal;

namespace {

int RegionType(const QRegion& region) {
  if (region.isEmpty()) return NULLREGION;
  return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// What the DC may paint, device coordinates: the clipping region within the surface.
QRegion Visible(const DeviceContext& dc) {
  // An absent clip means the whole area, whereas a present but empty one means nothing can be
  // painted; has_clip tells them apart.
  const QRegion area(dc.DeviceArea());
  return dc.state.has_clip ? dc.state.clip.intersected(area) : area;
}

// The clipping region to combine with: the whole surface when the DC has none.
QRegion CurrentClip(const DeviceContext& dc) { return dc.state.has_clip ? dc.state.clip : QRegion(dc.DeviceArea()); }

// The stored region may reach past the surface. On a 100x100 surface a 200x50 clip is kept whole,
// yet the answer describes the visible 100x50.
int SetClip(DeviceContext* dc, const QRegion& region) {
  dc->state.has_clip = true;
  dc->state.clip = region;
  return RegionType(Visible(*dc));
}

}  // namespace

int SelectClipRgn(HDC hdc, HRGN hrgn) { return ExtSelectClipRgn(hdc, hrgn, RGN_COPY); }

int ExtSelectClipRgn(HDC hdc, HRGN hrgn, int mode) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return ERROR;
  if (hrgn == nullptr) {
    // Null means "remove the clip", which makes sense only for a copy.
    if (mode != RGN_COPY) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return ERROR;
    }
    if (dc->recording()) dc->Record("SelectClipRgn(NULL)");
    dc->state.has_clip = false;
    dc->state.clip = QRegion();
    return RegionType(Visible(*dc));
  }
  auto region = FindObjectAs<RegionObject>(hrgn);
  if (!region) return ERROR;
  const QRegion& r = region->region;
  if (dc->recording()) {
    const QRect box = r.boundingRect();
    // QRect's right and bottom are inclusive, so one is added: a box 10 wide from 0 has right() 9
    // and is logged as 10.
    dc->Record(Printf("ExtSelectClipRgn(%s,%d)",
                      RectText(box.left(), box.top(), box.right() + 1, box.bottom() + 1).c_str(), mode));
  }
  // The region is taken as device coordinates, without applying the origins.
  switch (mode) {
    case RGN_COPY:
      return SetClip(dc, r);
    case RGN_AND:
      return SetClip(dc, CurrentClip(*dc).intersected(r));
    case RGN_OR:
      return SetClip(dc, CurrentClip(*dc).united(r));
    case RGN_XOR:
      return SetClip(dc, CurrentClip(*dc).xored(r));
    case RGN_DIFF:
      return SetClip(dc, CurrentClip(*dc).subtracted(r));
    default:
      break;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return ERROR;
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return ERROR;
  if (dc->recording()) dc->Record(Printf("IntersectClipRect(%s)", RectText(left, top, right, bottom).c_str()));
  // The rectangle is in logical coordinates. An empty one leaves an empty clip, so nothing is
  // painted.
  return SetClip(dc, CurrentClip(*dc).intersected(dc->ToDeviceRect(left, top, right, bottom)));
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return ERROR;
  if (dc->recording()) dc->Record(Printf("ExcludeClipRect(%s)", RectText(left, top, right, bottom).c_str()));
  // Excluding from an unclipped DC starts with its whole area: removing the left 50 columns of 100
  // leaves the right 50.
  return SetClip(dc, CurrentClip(*dc).subtracted(dc->ToDeviceRect(left, top, right, bottom)));
}

int OffsetClipRgn(HDC hdc, int x, int y) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return ERROR;
  // Without a clip there is nothing to move.
  if (dc->state.has_clip) dc->state.clip.translate(x, y);
  return RegionType(Visible(*dc));
}

int GetClipBox(HDC hdc, LPRECT lprect) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr || lprect == nullptr) return ERROR;
  const QRegion visible = Visible(*dc);
  if (visible.isEmpty()) {
    *lprect = {0, 0, 0, 0};
    return NULLREGION;
  }
  const QRect box = visible.boundingRect();
  // Only the corner is converted; adding the size gives exclusive edges, so 20x10 at (10,10)
  // becomes 10,10,30,20.
  const QPoint top_left = dc->ToLogical(box.topLeft());
  *lprect = {top_left.x(), top_left.y(), top_left.x() + box.width(), top_left.y() + box.height()};
  return RegionType(visible);
}

int GetClipRgn(HDC hdc, HRGN hrgn) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return -1;
  auto region = FindObjectAs<RegionObject>(hrgn);
  if (!region) return -1;
  // 0 means no clip, and the caller's region stays untouched.
  if (!dc->state.has_clip) return 0;
  // Copies the stored clip, not its visible part.
  region->region = dc->state.clip;
  return 1;
}

BOOL PtVisible(HDC hdc, int x, int y) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return -1;
  return Visible(*dc).contains(dc->ToDevice(x, y)) ? TRUE : FALSE;
}

BOOL RectVisible(HDC hdc, const RECT* lprect) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr || lprect == nullptr) return FALSE;
  // Any overlap counts; an empty rectangle has none.
  return Visible(*dc).intersects(dc->ToDeviceRect(*lprect)) ? TRUE : FALSE;
}
