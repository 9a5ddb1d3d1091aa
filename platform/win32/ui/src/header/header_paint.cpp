// "SysHeader32": drawing, with custom draw and owner-drawn items.
#include <algorithm>

#include "../controls/control_drawing.h"
#include "header_control.h"
#include "win32/bitmap.h"
#include "win32/custom_draw.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/gdi_object.h"
#include "win32/image_list.h"
#include "win32/owner_draw.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/text_draw.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

constexpr int kTextMargin = 6;
constexpr int kArrowWidth = 9;

// Takes the arrow's room off the right end of the label, so that what is drawn afterwards stays
// clear of it. A label ending at 94 gets its arrow from 85 to 94 and then ends at 82.
void DrawSortArrow(HDC dc, RECT* label, bool up) {
  RECT arrow{label->right - kArrowWidth, label->top, label->right, label->bottom};
  label->right = arrow.left - 3;
  DrawArrow(dc, arrow, up ? ArrowDirection::kUp : ArrowDirection::kDown, GetSysColor(COLOR_BTNSHADOW));
}

// Draws the bitmap at one end of the label and moves that end past it by the margin. The bitmap is
// clipped to the label, not scaled.
void DrawBitmap(HDC dc, HBITMAP bitmap, RECT* label, bool on_right, int margin) {
  BITMAP info{};
  if (!GetObjectW(bitmap, sizeof(info), &info)) return;
  const int width = std::min(static_cast<int>(info.bmWidth), std::max(0, label->right - label->left));
  // A bitmap taller than the label starts at its top and loses its lower rows, instead of reaching
  // above the label.
  const int top = label->top + std::max(0, (label->bottom - label->top - info.bmHeight) / 2);
  const int left = on_right ? label->right - width : label->left;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, bitmap);
  BitBlt(dc, left, top, width, std::min(static_cast<int>(info.bmHeight), label->bottom - top), source, 0, 0, SRCCOPY);
  // The bitmap must be out of the memory DC before that DC is deleted.
  SelectObject(source, old);
  DeleteDC(source);
  if (on_right) {
    label->right = left - margin;
  } else {
    label->left = left + width + margin;
  }
}

}  // namespace

// Runs the custom draw protocol around the default drawing. The parent's answer to the first stage
// decides whether the control draws by itself, whether columns are announced one by one and
// whether a closing stage is sent. Handlers may destroy the window, hence the alive() checks after
// notifications.
void HeaderControl::Paint(HDC dc) {
  RECT client;
  GetClientRect(window(), &client);
  NMCUSTOMDRAW draw{};
  draw.dwDrawStage = CDDS_PREPAINT;
  draw.hdc = dc;
  draw.rc = client;
  const LRESULT answer = Control::Notify(NM_CUSTOMDRAW, &draw.hdr);
  if (!alive()) return;
  if (!(answer & CDRF_SKIPDEFAULT)) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    int right = 0;
    // Iterates over a copy, because handlers called in the loop can reorder or delete columns and
    // would invalidate iterators into order_. Indexes that have gone meanwhile are skipped.
    for (int index : std::vector<int>(order_)) {
      if (!valid(index)) continue;
      const RECT rect = ItemRect(index);
      right = rect.right;
      if (rect.right <= rect.left) continue;
      UINT state = 0;
      if ((mode_ == Mode::kPressed || mode_ == Mode::kDragging) && active_ == index) {
        state |= CDIS_SELECTED;
      }
      if (hot_item_ == index) state |= CDIS_HOT;
      if (items_[index].fmt & HDF_OWNERDRAW) {
        DrawOwnerItem(dc, index, rect, state);
        continue;
      }
      LRESULT item_answer = CDRF_DODEFAULT;
      // Fonts and colours a handler selects for this column are undone by RestoreDC, so they do
      // not spill into the next one.
      const int saved = SaveDC(dc);
      if (answer & CDRF_NOTIFYITEMDRAW) {
        draw.dwDrawStage = CDDS_ITEMPREPAINT;
        draw.rc = rect;
        draw.dwItemSpec = static_cast<DWORD_PTR>(index);
        draw.uItemState = state;
        draw.lItemlParam = items_[index].param;
        item_answer = Control::Notify(NM_CUSTOMDRAW, &draw.hdr);
        if (!alive() || !valid(index)) return;
      }
      if (!(item_answer & CDRF_SKIPDEFAULT)) {
        DrawItem(dc, index, rect, state, (item_answer & CDRF_NEWFONT) != 0);
      }
      // The struct still holds the rectangle, index and state of the prepaint stage. This bit can
      // be set only when that stage was sent, as the default answer lacks it.
      if (item_answer & CDRF_NOTIFYPOSTPAINT) {
        draw.dwDrawStage = CDDS_ITEMPOSTPAINT;
        Control::Notify(NM_CUSTOMDRAW, &draw.hdr);
        if (!alive()) return;
      }
      RestoreDC(dc, saved);
    }
    // The strip to the right of the last column gets a blank raised face.
    if (right < client.right) {
      RECT rest{right, client.top, client.right, client.bottom};
      DrawEdge(dc, &rest, EDGE_RAISED, BF_RECT | BF_SOFT);
    }
    // The insertion mark sits where the columns before the slot end: slot 2 after widths 100 and
    // 50 gives x = 150 and a mark from 149 to 151.
    if (hot_divider_ >= 0) {
      int x = 0;
      for (int position = 0; position < hot_divider_ && position < count(); ++position) {
        x += items_[order_[position]].width;
      }
      const RECT mark{x - 1, client.top, x + 1, client.bottom};
      FillRect(dc, &mark, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    if (mode_ == Mode::kTracking && !(style() & HDS_FULLDRAG)) {
      // Subtracting the grab offset puts the line on the column's future edge and not under the
      // pointer.
      const RECT line{drag_x_ - grab_offset_, client.top, drag_x_ - grab_offset_ + 1, client.bottom};
      FillRect(dc, &line, GetSysColorBrush(COLOR_WINDOWTEXT));
    }
  }
  if (answer & CDRF_NOTIFYPOSTPAINT) {
    draw.dwDrawStage = CDDS_POSTPAINT;
    draw.rc = client;
    // Clears what the column loop left behind, as this stage concerns the whole control.
    draw.dwItemSpec = 0;
    draw.uItemState = 0;
    draw.lItemlParam = 0;
    Control::Notify(NM_CUSTOMDRAW, &draw.hdr);
  }
}

// The label rectangle shrinks as parts are placed: sort arrow, image, bitmap, and the text gets
// what remains. Changing that order changes the layout.
void HeaderControl::DrawItem(HDC dc, int index, const RECT& rect, UINT item_state, bool own_font) {
  const Item& item = items_[index];
  RECT face = rect;
  const bool pressed = (item_state & CDIS_SELECTED) != 0;
  DrawHeaderItemFace(dc, face, (item_state & CDIS_HOT) != 0, pressed);
  RECT label = rect;
  InflateRect(&label, -kTextMargin, -2);
  // The content shifts by one pixel while the face stays put, which makes the column look pushed
  // in.
  if (pressed) OffsetRect(&label, 1, 1);
  if (item.fmt & (HDF_SORTUP | HDF_SORTDOWN)) DrawSortArrow(dc, &label, item.fmt & HDF_SORTUP);
  if ((item.fmt & HDF_IMAGE) && item.image >= 0 && images_[HDSIL_NORMAL]) {
    int cx = 0;
    int cy = 0;
    ImageList_GetIconSize(images_[HDSIL_NORMAL], &cx, &cy);
    ImageList_Draw(images_[HDSIL_NORMAL], item.image, dc, label.left, (label.top + label.bottom - cy) / 2,
                   ILD_TRANSPARENT);
    label.left += cx + bitmap_margin_;
  }
  if ((item.fmt & HDF_BITMAP) && item.bitmap) {
    DrawBitmap(dc, item.bitmap, &label, (item.fmt & HDF_BITMAP_ON_RIGHT) != 0, bitmap_margin_);
  }
  // Earlier parts may have used up the whole label, leaving no room for text.
  if (!(item.fmt & HDF_STRING) || item.text.empty() || label.right <= label.left) return;
  UINT format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
  switch (item.fmt & HDF_JUSTIFYMASK) {
    case HDF_RIGHT:
      format |= DT_RIGHT;
      break;
    case HDF_CENTER:
      format |= DT_CENTER;
      break;
    default:
      format |= DT_LEFT;
      break;
  }
  // Here the DC's current font and colour are used; the normal path below passes the control's
  // own.
  if (own_font) {
    // The parent chose font and colour in its custom draw.
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, item.text.data(), static_cast<int>(item.text.size()), &label, format);
    return;
  }
  DrawControlText(dc, Font(), item.text, label, format, GetSysColor(COLOR_BTNTEXT));
}

// Lets the parent paint the column through WM_DRAWITEM. The struct lives on this stack frame, so
// the message has to be sent, not posted. Of the item states only the pressed one is passed on;
// hot is dropped.
void HeaderControl::DrawOwnerItem(HDC dc, int index, const RECT& rect, UINT item_state) {
  DRAWITEMSTRUCT draw{};
  draw.CtlType = ODT_HEADER;
  draw.CtlID = static_cast<UINT>(id());
  draw.itemID = static_cast<UINT>(index);
  draw.itemAction = ODA_DRAWENTIRE;
  draw.itemState = (item_state & CDIS_SELECTED) ? ODS_SELECTED : 0;
  draw.hwndItem = window();
  draw.hDC = dc;
  draw.rcItem = rect;
  draw.itemData = static_cast<ULONG_PTR>(items_[index].param);
  const int saved = SaveDC(dc);
  if (HWND to = parent()) {
    SendMessageW(to, WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
  }
  RestoreDC(dc, saved);
}

}  // namespace win32::internal
