/*
 * Draws the predefined icons from GDI shapes and turns them into icon handles. DrawSystemIcon
 * paints a picture straight onto a device context, choosing colours, a shape and perhaps a letter
 * mark. PredefinedIcon maps an ID to such a picture and, on first request, has MakeIcon paint it
 * on two backgrounds and work out transparency from the difference. The finished handles are kept
 * in a table under a mutex and shared by later callers.
 */
#include "system_icons.h"

#include <algorithm>
#include <cstdint>
#include <mutex>

#include "controls/control_drawing.h"
#include "win32/bitmap.h"
#include "win32/brush.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/gdi_icon.h"
#include "win32/gdi_object.h"
#include "win32/pen.h"
#include "win32/resource_table.h"
#include "win32/system_metrics.h"
#include "win32/text_draw.h"
#include "win32/window_paint.h"

namespace win32::internal {
namespace {

// The old pen and brush go back before the new ones are deleted, because a GDI object must not be
// deleted while it is selected into a device context.
void WithPenAndBrush(HDC dc, COLORREF fill, COLORREF outline, void (*draw)(HDC, POINT, int), POINT at, int size) {
  HBRUSH brush = CreateSolidBrush(fill);
  HPEN pen = CreatePen(PS_SOLID, 1, outline);
  HGDIOBJ old_brush = SelectObject(dc, brush);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  draw(dc, at, size);
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  DeleteObject(pen);
  DeleteObject(brush);
}

void Disc(HDC dc, POINT at, int size) { Ellipse(dc, at.x, at.y, at.x + size, at.y + size); }

void Triangle(HDC dc, POINT at, int size) {
  // At size 32 from the origin, the corners are (16,0), (32,32) and (0,32).
  POINT corners[3] = {{at.x + size / 2, at.y}, {at.x + size, at.y + size}, {at.x, at.y + size}};
  Polygon(dc, corners, 3);
}

void Shield(HDC dc, POINT at, int size) {
  // At size 32 the points run clockwise from the top: (16,0), (30,5), (29,16), (16,31), (3,16),
  // (2,5).
  POINT outline[6] = {{at.x + size / 2, at.y},
                      {at.x + size - 2, at.y + size / 6},
                      {at.x + size - 3, at.y + size / 2},
                      {at.x + size / 2, at.y + size - 1},
                      {at.x + 3, at.y + size / 2},
                      {at.x + 2, at.y + size / 6}};
  Polygon(dc, outline, 6);
}

// A window: a white page under a blue title bar.
void WindowPage(HDC dc, POINT at, int size) {
  Rectangle(dc, at.x + 1, at.y + 3, at.x + size - 1, at.y + size - 3);
  // Lies one pixel inside the page's outline. At size 32 it spans 2 to 30 across and 4 to 10 down.
  RECT bar{at.x + 2, at.y + 4, at.x + size - 2, at.y + 4 + size / 5};
  FillSolid(dc, bar, RGB(0, 90, 200));
}

// The text box starts an eighth of the size lower, 4 pixels at size 32, so the centred mark sits
// slightly below the middle, where the triangle is wider.
void Mark(HDC dc, const char16_t* mark, POINT at, int size, COLORREF colour) {
  DrawControlText(dc, static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), mark,
                  {at.x, at.y + size / 8, at.x + size, at.y + size}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, colour);
}

// The bits lie in the bitmap's own memory, so they are usable only until the bitmap is deleted,
// which is left to the receiver.
struct IconPixels {
  HBITMAP bitmap = nullptr;
  std::uint32_t* bits = nullptr;
};

IconPixels DrawnOn(HDC screen, SystemIcon icon, int size, COLORREF background) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size;
  // A negative height puts the top row first in memory.
  info.bmiHeader.biHeight = -size;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  IconPixels pixels;
  pixels.bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels.bits), nullptr, 0);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, pixels.bitmap);
  FillSolid(dc, {0, 0, size, size}, background);
  DrawSystemIcon(dc, icon, {0, 0}, size);
  // The bitmap has to leave the device context before that is deleted, as it is returned for
  // further use.
  SelectObject(dc, old);
  DeleteDC(dc);
  return pixels;
}

// Drawn on white and on black, the two pictures give each pixel's coverage (the alpha) and
// its own colour, smoothed edges included.
HICON MakeIcon(SystemIcon icon) {
  const int size = GetSystemMetrics(SM_CXICON);
  HDC screen = GetDC(nullptr);
  IconPixels on_white = DrawnOn(screen, icon, size, RGB(255, 255, 255));
  IconPixels on_black = DrawnOn(screen, icon, size, RGB(0, 0, 0));
  for (int i = 0; i < size * size; ++i) {
    const std::uint32_t white = on_white.bits[i];
    const std::uint32_t black = on_black.bits[i];
    // Background shows through by the uncovered share, so white minus black measures transparency;
    // one channel, green, is enough. For the warning colour (240,190,0) at half coverage, green is
    // about 222 on white and 95 on black: 255 - 127 = 128.
    const int alpha =
        255 - std::clamp(static_cast<int>((white >> 8) & 0xFF) - static_cast<int>((black >> 8) & 0xFF), 0, 255);
    std::uint32_t pixel = static_cast<std::uint32_t>(alpha) << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
      const int black_channel = static_cast<int>((black >> shift) & 0xFF);
      // On black a channel is its colour scaled by the alpha, so dividing restores it: red 120 at
      // alpha 128 gives 239, close to 240. Alpha 0 has no colour and would divide by zero, and the
      // limit catches rounding above 255.
      const int channel = alpha == 0 ? 0 : std::min(255, black_channel * 255 / alpha);
      pixel |= static_cast<std::uint32_t>(channel) << shift;
    }
    // The black picture is overwritten in place and becomes the icon's colour bitmap; the white
    // one is only needed for the comparison.
    on_black.bits[i] = pixel;
  }
  ReleaseDC(nullptr, screen);
  HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
  ICONINFO parts{TRUE, 0, 0, mask, on_black.bitmap};
  HICON made = CreateIconIndirect(&parts);
  DeleteObject(mask);
  DeleteObject(on_black.bitmap);
  DeleteObject(on_white.bitmap);
  return made;
}

}  // namespace

void DrawSystemIcon(HDC dc, SystemIcon icon, POINT at, int size) {
  switch (icon) {
    case SystemIcon::kApplication:
      WithPenAndBrush(dc, RGB(255, 255, 255), RGB(64, 64, 64), &WindowPage, at, size);
      return;
    case SystemIcon::kError:
      WithPenAndBrush(dc, RGB(200, 30, 30), RGB(200, 30, 30), &Disc, at, size);
      // The mark comes after the shape, which would otherwise cover it.
      Mark(dc, u"X", at, size, RGB(255, 255, 255));
      return;
    case SystemIcon::kWarning:
      WithPenAndBrush(dc, RGB(240, 190, 0), RGB(240, 190, 0), &Triangle, at, size);
      Mark(dc, u"!", at, size, RGB(0, 0, 0));
      return;
    case SystemIcon::kQuestion:
    case SystemIcon::kInformation:
      WithPenAndBrush(dc, RGB(0, 90, 200), RGB(0, 90, 200), &Disc, at, size);
      Mark(dc, icon == SystemIcon::kQuestion ? u"?" : u"i", at, size, RGB(255, 255, 255));
      return;
    case SystemIcon::kShield:
      WithPenAndBrush(dc, RGB(0, 90, 200), RGB(240, 190, 0), &Shield, at, size);
      return;
  }
}

HICON PredefinedIcon(ULONG_PTR id) {
  // Two IDs share the application picture, but each has its own slot in the table below and so its
  // own handle.
  static const struct {
    ULONG_PTR id;
    SystemIcon icon;
  } kIcons[] = {
      {32512, SystemIcon::kApplication}, {32513, SystemIcon::kError},       {32514, SystemIcon::kQuestion},
      {32515, SystemIcon::kWarning},     {32516, SystemIcon::kInformation}, {32517, SystemIcon::kApplication},
      {32518, SystemIcon::kShield},
  };
  static std::mutex mutex;
  static HICON made[std::size(kIcons)] = {};
  for (size_t i = 0; i < std::size(kIcons); ++i) {
    if (kIcons[i].id != id) continue;
    // Held while drawing too, so that simultaneous first requests produce one icon.
    std::lock_guard<std::mutex> lock(mutex);
    // Shared, as on Windows; made again should a caller have destroyed it all the same.
    ICONINFO parts{};
    // GetIconInfo serves as the test that the handle is still alive. On success it hands over two
    // new bitmaps, which must be deleted here or each request would leak them.
    if (made[i] != nullptr && GetIconInfo(made[i], &parts)) {
      DeleteObject(parts.hbmMask);
      DeleteObject(parts.hbmColor);
      return made[i];
    }
    made[i] = MakeIcon(kIcons[i].icon);
    return made[i];
  }
  return nullptr;
}

}  // namespace win32::internal
