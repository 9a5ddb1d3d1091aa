// DrawState: text, bitmaps and icons drawn normally, in one colour, or embossed as a
// disabled control draws them.
#include <QtGui/QImage>

#include "bitmap_object.h"
#include "dc.h"
#include "gdi_colour.h"
#include "gdi_icon_object.h"
#include "win32/dc.h"
#include "win32/gdi_icon.h"
#include "win32/system_metrics.h"
#include "win32/text_draw.h"

using namespace win32::internal;

namespace {

// Works by changing the DC's text colour and background mode around DrawTextW, so `dc` must be the
// context behind `hdc`, and both values have to be put back before returning.
BOOL DrawStateText(HDC hdc, DeviceContext* dc, HBRUSH fore, LPCWSTR text, int length, int x, int y, int cx, int cy,
                   UINT flags) {
  UINT format = DT_SINGLELINE | DT_NOCLIP;
  // Plain DST_TEXT shows "&" as it is; DST_PREFIXTEXT leaves the prefix handling to DrawTextW.
  if ((flags & 0x000F) == DST_TEXT) format |= DT_NOPREFIX;
  if (flags & DSS_HIDEPREFIX) format |= DT_HIDEPREFIX;
  if (flags & DSS_PREFIXONLY) format |= DT_PREFIXONLY;
  if (flags & DSS_RIGHT) format |= DT_RIGHT;
  // A length of zero or less becomes -1, with which DrawTextW reads up to the terminating null.
  const int count = length > 0 ? length : -1;
  RECT rect{x, y, x + cx, y + cy};
  // A zero extent is replaced by the measured one, each side on its own: cx = 0 with cy = 20 takes
  // the text's width and keeps the height of 20.
  if (cx == 0 || cy == 0) {
    RECT measured{x, y, x, y};
    DrawTextW(hdc, text, count, &measured, format | DT_CALCRECT);
    if (cx == 0) rect.right = measured.right;
    if (cy == 0) rect.bottom = measured.bottom;
  }
  const COLORREF old_text = dc->state.text_color;
  const int old_mode = dc->state.bk_mode;
  dc->state.bk_mode = TRANSPARENT;
  // The highlight copy goes first, one unit right and down, so that the shadow-coloured text drawn
  // by the common call below lies over it. DSS_DISABLED wins over DSS_MONO, which keeps the DC's
  // own colour when no brush is found.
  if (flags & DSS_DISABLED) {
    RECT shifted{rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1};
    dc->state.text_color = GetSysColor(COLOR_BTNHIGHLIGHT);
    DrawTextW(hdc, text, count, &shifted, format);
    dc->state.text_color = GetSysColor(COLOR_BTNSHADOW);
  } else if (flags & DSS_MONO) {
    auto brush = fore ? FindObjectAs<BrushObject>(fore) : nullptr;
    if (brush) dc->state.text_color = brush->color;
  }
  DrawTextW(hdc, text, count, &rect, format);
  dc->state.text_color = old_text;
  dc->state.bk_mode = old_mode;
  return TRUE;
}

// The picture of a bitmap or an icon, premultiplied, at the requested size.
QImage StatePicture(UINT kind, LPARAM data, int cx, int cy) {
  QImage picture;
  if (kind == DST_BITMAP) {
    auto bitmap = FindObjectAs<BitmapObject>(reinterpret_cast<HBITMAP>(data));
    // The null picture tells DrawStateW that the handle was not found, and it answers FALSE.
    if (!bitmap) return picture;
    picture = QImage(bitmap->width(), bitmap->height(), QImage::Format_ARGB32_Premultiplied);
    const PixelView view = ViewOf(bitmap.get());
    // Alpha is forced to 255, so the whole bitmap is opaque and its colours are valid
    // premultiplied values unchanged.
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, view.get(x, y) | 0xFF000000u);
  } else {
    auto icon = FindIcon(reinterpret_cast<HICON>(data));
    if (!icon) return picture;
    picture = icon->picture;
  }
  // An extent of zero or less keeps the picture's own size on that side: a 16x16 icon with cx = 32
  // and cy = 0 becomes 32x16.
  if ((cx > 0 && cx != picture.width()) || (cy > 0 && cy != picture.height()))
    picture = picture.scaled(cx > 0 ? cx : picture.width(), cy > 0 ? cy : picture.height(), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
  return picture;
}

// The shape of a picture (what an icon covers, or what is darker than light grey in a
// bitmap) in one colour.
QImage Silhouette(const QImage& picture, bool by_alpha, QRgb colour) {
  QImage shape(picture.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = picture.pixel(x, y);
      // A hard threshold, applied after any scaling, so softened edges become either full colour
      // or nothing. In a bitmap, grey 192 and lighter is left out and 191 is in.
      const bool inside = by_alpha ? qAlpha(p) > 127 : qGray(p) < 192;
      // setPixel stores the value as given in this format, so `colour` must already be
      // premultiplied, as any opaque colour is.
      shape.setPixel(x, y, inside ? colour : 0u);
    }
  return shape;
}

}  // namespace

// Sends text to DrawStateText and draws bitmaps and icons itself, as they are or as silhouettes.
// `lData` is the string or the handle, according to the kind in the low four flag bits; `wData`
// matters only as the text's length.
BOOL DrawStateW(HDC hdc, HBRUSH hbrFore, DRAWSTATEPROC qfnCallBack, LPARAM lData, WPARAM wData, int x, int y, int cx,
                int cy, UINT uFlags) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  const UINT kind = uFlags & 0x000F;
  // Refused before `lData` is read, since with a callback it need not be a string or a handle.
  if (kind == DST_COMPLEX || qfnCallBack != nullptr) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
  }
  if (kind == DST_TEXT || kind == DST_PREFIXTEXT)
    return DrawStateText(hdc, dc, hbrFore, reinterpret_cast<LPCWSTR>(lData), static_cast<int>(wData), x, y, cx, cy,
                         uFlags);
  if (kind != DST_BITMAP && kind != DST_ICON) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const QImage picture = StatePicture(kind, lData, cx, cy);
  if (picture.isNull()) return FALSE;
  if (dc->recording()) dc->Record(Printf("DrawState(%d,%d)", x, y));
  const QPoint at = dc->ToDevice(x, y);
  if (uFlags & (DSS_DISABLED | DSS_MONO)) {
    const bool by_alpha = kind == DST_ICON;
    if (uFlags & DSS_DISABLED) {
      // Same order as for text: highlight below, shadow on top. Here the shift of one is added
      // after ToDevice, so it is in device pixels.
      DrawPremultiplied(*dc, Silhouette(picture, by_alpha, ToQRgb(GetSysColor(COLOR_BTNHIGHLIGHT))), at + QPoint(1, 1));
      DrawPremultiplied(*dc, Silhouette(picture, by_alpha, ToQRgb(GetSysColor(COLOR_BTNSHADOW))), at);
    } else {
      auto brush = hbrFore ? FindObjectAs<BrushObject>(hbrFore) : nullptr;
      // Without a usable brush the silhouette takes the DC's text colour.
      DrawPremultiplied(*dc, Silhouette(picture, by_alpha, ToQRgb(brush ? brush->color : dc->state.text_color)), at);
    }
    return TRUE;
  }
  DrawPremultiplied(*dc, picture, at);
  return TRUE;
}
