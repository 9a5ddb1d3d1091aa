/*
 * Draws both states side by side into one off-screen strip, which ImageList_Add then cuts into
 * images of the list's width.
 */
#include "check_box_images.h"

#include "../controls/control_drawing.h"
#include "win32/bitmap.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/gdi_object.h"
#include "win32/image_list.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/window_paint.h"

namespace win32::internal {

HIMAGELIST MakeCheckBoxImages() {
  constexpr int kSize = 16;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // Made from the screen DC: a fresh memory DC holds a monochrome bitmap, and a bitmap compatible
  // with it would be monochrome too.
  HBITMAP strip = CreateCompatibleBitmap(screen, kSize * 2, kSize);
  HGDIOBJ old = SelectObject(dc, strip);
  const RECT all{0, 0, kSize * 2, kSize};
  FillRect(dc, &all, GetSysColorBrush(COLOR_WINDOW));
  const int inset = (kSize - kGlyphSize) / 2;
  for (int checked = 0; checked < 2; ++checked) {
    const RECT box{checked * kSize + inset, inset, checked * kSize + inset + kGlyphSize, inset + kGlyphSize};
    DrawCheckBox(dc, box, checked ? 1u : 0u, false, true);
  }
  // The strip has to leave the DC before the image list reads it and DeleteObject frees it.
  SelectObject(dc, old);
  HIMAGELIST images = ImageList_Create(kSize, kSize, ILC_COLOR32, 2, 0);
  ImageList_Add(images, strip, nullptr);
  DeleteObject(strip);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return images;
}

}  // namespace win32::internal
