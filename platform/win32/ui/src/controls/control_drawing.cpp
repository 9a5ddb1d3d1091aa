/*
 * Draws the shared parts of the controls with plain GDI calls on the DC it is handed, and keeps no
 * state between calls. Functions that select a pen, brush, font or text colour put the previous
 * one back before they return, and delete a GDI object only after it is out of the DC. The larger
 * pieces build on the smaller: an arrow button is a button face with a triangle over it. System
 * colours are looked up on each call, so a changed colour scheme shows at the next paint.
 */
#include "control_drawing.h"

#include <algorithm>

#include "../dc_paint.h"
#include "win32/brush.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/font.h"
#include "win32/gdi_object.h"
#include "win32/pen.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/text_draw.h"
#include "win32/window_paint.h"

namespace win32::internal {

void FillSolid(HDC dc, const RECT& rect, COLORREF colour) { FillRectWithColour(dc, rect, colour); }

int DrawControlText(HDC dc, HFONT font, std::u16string_view text, RECT rect, UINT format, COLORREF colour) {
  // The rectangle comes by value because DrawTextW can write to it, as with DT_CALCRECT; the
  // caller's copy stays as it was. The length is passed since a string view need not end in a
  // zero.
  HGDIOBJ old_font = SelectObject(dc, font);
  const int old_mode = SetBkMode(dc, TRANSPARENT);
  const COLORREF old_colour = SetTextColor(dc, colour);
  const int height = DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect, format);
  SetTextColor(dc, old_colour);
  SetBkMode(dc, old_mode);
  SelectObject(dc, old_font);
  return height;
}

// Measuring an empty text still yields the font's line height, so no sample letters are needed.
int LineHeight(HFONT font) { return MeasureText(font, {}).cy; }

void DrawButtonFace(HDC dc, const RECT& rect, bool pushed, bool is_default) {
  RECT face = rect;
  FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
  if (is_default) {
    FrameRect(dc, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
    // The edge moves one pixel inwards, or it would paint over the dark outline just drawn.
    InflateRect(&face, -1, -1);
  }
  DrawEdge(dc, &face, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
}

void DrawHeaderItemFace(HDC dc, const RECT& rect, bool hot, bool pressed) {
  RECT face = rect;
  FillRect(dc, &face, GetSysColorBrush(hot ? COLOR_3DLIGHT : COLOR_BTNFACE));
  DrawEdge(dc, &face, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT);
}

// Goes with SelectionTextColour: pass both the same `focused`, or the text may not stand out from
// its row.
COLORREF SelectionColour(bool focused) { return GetSysColor(focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE); }

COLORREF SelectionTextColour(bool focused) { return GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT); }

void DrawCheckBox(HDC dc, const RECT& box, UINT check, bool pushed, bool enabled) {
  // Only the top-left corner of `box` counts; its right and bottom may hold anything.
  RECT square{box.left, box.top, box.left + kGlyphSize, box.top + kGlyphSize};
  const bool light = pushed || !enabled;
  FillRect(dc, &square, GetSysColorBrush(light ? COLOR_BTNFACE : COLOR_WINDOW));
  DrawEdge(dc, &square, EDGE_SUNKEN, BF_RECT);
  if (check == 0) return;
  // An indeterminate box (2) shows the same tick as a checked one, but in grey, like a disabled
  // one.
  const COLORREF mark = check == 2 || !enabled ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(COLOR_WINDOWTEXT);
  HPEN pen = CreatePen(PS_SOLID, 1, mark);
  HGDIOBJ old = SelectObject(dc, pen);
  // A tick three pixels thick, as the classic check box draws it.
  for (int thick = 0; thick < 3; ++thick) {
    // The stroke runs from (3,5) down to (5,7) and up to (10,2), each pass one row lower. LineTo
    // leaves out its end point, so the tick covers columns 3 to 9, inside the sunken edge.
    MoveToEx(dc, square.left + 3, square.top + 5 + thick, nullptr);
    LineTo(dc, square.left + 5, square.top + 7 + thick);
    LineTo(dc, square.left + 10, square.top + 2 + thick);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
}

void DrawRadioButton(HDC dc, const RECT& box, bool checked, bool pushed, bool enabled) {
  const int left = box.left;
  const int top = box.top;
  HBRUSH fill = GetSysColorBrush(pushed || !enabled ? COLOR_BTNFACE : COLOR_WINDOW);
  HPEN rim = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  HGDIOBJ old_pen = SelectObject(dc, rim);
  HGDIOBJ old_brush = SelectObject(dc, fill);
  Ellipse(dc, left, top, left + kGlyphSize - 1, top + kGlyphSize - 1);
  if (checked) {
    HBRUSH dot = CreateSolidBrush(GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    // The null pen keeps the shadow-coloured rim off the dot.
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, dot);
    Ellipse(dc, left + 4, top + 4, left + 9, top + 9);
    // Takes the dot's brush out of the DC, since a selected brush must not be deleted.
    SelectObject(dc, fill);
    DeleteObject(dot);
  }
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  DeleteObject(rim);
}

void DrawArrow(HDC dc, const RECT& rect, ArrowDirection direction, COLORREF colour) {
  const int cx = (rect.left + rect.right) / 2;
  const int cy = (rect.top + rect.bottom) / 2;
  // Half the base is a quarter of the shorter side, at least 1 so that a tiny rectangle still gets
  // an arrow. In a 17 x 17 rectangle at the origin, half is 4 and the up arrow runs from (4,10)
  // and (12,10) to its tip at (8,5).
  const int half = std::max(1, std::min(rect.right - rect.left, rect.bottom - rect.top) / 4);
  POINT points[3];
  switch (direction) {
    case ArrowDirection::kUp:
      points[0] = {cx - half, cy + half / 2};
      points[1] = {cx + half, cy + half / 2};
      points[2] = {cx, cy - half / 2 - 1};
      break;
    case ArrowDirection::kDown:
      points[0] = {cx - half, cy - half / 2};
      points[1] = {cx + half, cy - half / 2};
      points[2] = {cx, cy + half / 2 + 1};
      break;
    case ArrowDirection::kLeft:
      points[0] = {cx + half / 2, cy - half};
      points[1] = {cx + half / 2, cy + half};
      points[2] = {cx - half / 2 - 1, cy};
      break;
    case ArrowDirection::kRight:
      points[0] = {cx - half / 2, cy - half};
      points[1] = {cx - half / 2, cy + half};
      points[2] = {cx + half / 2 + 1, cy};
      break;
  }
  HBRUSH brush = CreateSolidBrush(colour);
  // A pen in the fill colour makes the outline part of the triangle.
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old_brush = SelectObject(dc, brush);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  Polygon(dc, points, 3);
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  DeleteObject(pen);
  DeleteObject(brush);
}

void DrawArrowButton(HDC dc, const RECT& rect, ArrowDirection direction, bool pushed, bool enabled) {
  DrawButtonFace(dc, rect, pushed, false);
  DrawArrow(dc, rect, direction, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
}

}  // namespace win32::internal
