// "SysHeader32": items, order, layout and hit testing.
#include "header_control.h"

#include <algorithm>
#include <cstdlib>

#include "../common_controls/common_control_classes.h"
#include "../common_controls/control_helpers.h"
#include "../controls/control_drawing.h"
#include "win32/commctrl.h"
#include "win32/image_list.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/window.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// How far from a divider the mouse still takes it.
constexpr int kDividerSlop = 4;

}  // namespace

LRESULT HeaderControl::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case HDM_GETITEMCOUNT:
      return count();
    case HDM_INSERTITEMW:
      return InsertItem(static_cast<int>(wparam), reinterpret_cast<const HDITEMW*>(lparam));
    case HDM_DELETEITEM:
      return DeleteItem(static_cast<int>(wparam));
    case HDM_GETITEMW:
      return GetItem(static_cast<int>(wparam), reinterpret_cast<HDITEMW*>(lparam));
    case HDM_SETITEMW: {
      const auto* info = reinterpret_cast<const HDITEMW*>(lparam);
      return info && valid(static_cast<int>(wparam)) && ChangeItem(static_cast<int>(wparam), *info);
    }
    case HDM_LAYOUT:
      return Layout(reinterpret_cast<HDLAYOUT*>(lparam));
    case HDM_HITTEST:
      return HitTest(reinterpret_cast<HDHITTESTINFO*>(lparam));
    case HDM_GETITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lparam);
      if (!rect || !valid(static_cast<int>(wparam))) return FALSE;
      *rect = ItemRect(static_cast<int>(wparam));
      return TRUE;
    }
    case HDM_SETIMAGELIST: {
      // wparam is unsigned, so this one comparison guards the index into images_. The replaced
      // list goes back to the caller and is not destroyed here.
      if (wparam > HDSIL_STATE) return 0;
      HIMAGELIST previous = images_[wparam];
      images_[wparam] = reinterpret_cast<HIMAGELIST>(lparam);
      Redraw();
      return reinterpret_cast<LRESULT>(previous);
    }
    case HDM_GETIMAGELIST:
      return wparam > HDSIL_STATE ? 0 : reinterpret_cast<LRESULT>(images_[wparam]);
    case HDM_ORDERTOINDEX: {
      const auto position = static_cast<size_t>(wparam);
      // A position past the end is returned unchanged.
      return position < order_.size() ? order_[position] : static_cast<LRESULT>(wparam);
    }
    case HDM_GETORDERARRAY:
      return GetOrder(static_cast<int>(wparam), reinterpret_cast<int*>(lparam));
    case HDM_SETORDERARRAY:
      return SetOrder(static_cast<int>(wparam), reinterpret_cast<const int*>(lparam));
    case HDM_SETHOTDIVIDER: {
      // With a nonzero wparam the low word of lparam is an x coordinate, cast through short so
      // that a point left of the window stays negative. Otherwise lparam is the divider itself,
      // and -1 clears the mark.
      hot_divider_ = wparam ? DropPosition(static_cast<short>(LOWORD(lparam))) : static_cast<int>(lparam);
      Redraw();
      return hot_divider_;
    }
    case HDM_SETBITMAPMARGIN: {
      const int previous = bitmap_margin_;
      bitmap_margin_ = std::max(0, static_cast<int>(wparam));
      Redraw();
      return previous;
    }
    case HDM_GETBITMAPMARGIN:
      return bitmap_margin_;
    case WM_LBUTTONDOWN:
      OnButtonDown(PointOf(lparam));
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(PointOf(lparam));
      return 0;
    case WM_LBUTTONUP:
      OnButtonUp(PointOf(lparam));
      return 0;
    case WM_LBUTTONDBLCLK:
      OnDoubleClick(PointOf(lparam));
      return 0;
    case WM_RBUTTONUP: {
      NMHDR header{};
      // A nonzero answer from the notification ends the message; otherwise default processing
      // still runs.
      if (Control::Notify(NM_RCLICK, &header)) return 0;
      return Default(message, wparam, lparam);
    }
    case WM_MOUSELEAVE:
      // A leave message uses up the tracking request behind it, so the flag drops even when no
      // item was hot.
      tracking_leave_ = false;
      if (hot_item_ != -1) {
        hot_item_ = -1;
        Redraw();
      }
      return 0;
    case WM_KEYDOWN:
      if (wparam == VK_ESCAPE && mode_ != Mode::kIdle) {
        Cancel();
        return 0;
      }
      return Default(message, wparam, lparam);
    case WM_CAPTURECHANGED:
      // lparam is the window gaining the capture; when that is this control, the gesture goes on.
      if (mode_ != Mode::kIdle && reinterpret_cast<HWND>(lparam) != window()) Cancel();
      return 0;
    case WM_CANCELMODE:
      if (mode_ != Mode::kIdle) Cancel();
      return 0;
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wparam) == window() && LOWORD(lparam) == HTCLIENT && OnSetCursor()) {
        return TRUE;
      }
      return Default(message, wparam, lparam);
    case WM_STYLECHANGED:
      Redraw();
      return 0;
    default:
      return Default(message, wparam, lparam);
  }
}

// An index past the end appends. A null info or a negative index gives -1.
LRESULT HeaderControl::InsertItem(int index, const HDITEMW* info) {
  if (!info || index < 0) return -1;
  index = std::min(index, count());
  Item item;
  // Replaces the struct's default format, so an item inserted without HDI_FORMAT reads back 0.
  item.fmt = 0;
  ApplyFields(&item, *info);
  items_.insert(items_.begin() + index, item);
  // order_ holds item indexes, so those at or after the new item move up before it is added.
  // Inserting item 1 into order {2, 0, 1} gives {3, 0, 2}; without HDI_ORDER it then goes to
  // position 1, giving {3, 1, 0, 2}.
  for (int& entry : order_) {
    if (entry >= index) ++entry;
  }
  int position = index;
  if (info->mask & HDI_ORDER) position = info->iOrder;
  position = std::clamp(position, 0, static_cast<int>(order_.size()));
  order_.insert(order_.begin() + position, index);
  Redraw();
  return index;
}

LRESULT HeaderControl::DeleteItem(int index) {
  if (!valid(index)) return FALSE;
  items_.erase(items_.begin() + index);
  // The position has to be found before the renumbering, while the entry still holds the old
  // index. Deleting item 1 from {3, 1, 0, 2} leaves {3, 0, 2}, which becomes {2, 0, 1}.
  order_.erase(order_.begin() + PositionOf(index));
  for (int& entry : order_) {
    if (entry > index) --entry;
  }
  if (hot_item_ >= count()) hot_item_ = -1;
  // The item indexes have just shifted, so a press or drag in progress cannot carry on with the
  // ones it began with.
  if (mode_ != Mode::kIdle) EndMode();
  Redraw();
  return TRUE;
}

// Fills in only the fields named in the mask and leaves the others as the caller set them.
LRESULT HeaderControl::GetItem(int index, HDITEMW* info) const {
  if (!info || !valid(index)) return FALSE;
  const Item& item = items_[index];
  if (info->mask & HDI_WIDTH) info->cxy = item.width;
  if (info->mask & HDI_TEXT) {
    // For callback text the marker replaces the pszText pointer and the caller's buffer stays
    // unwritten, so callers must look at pszText afterwards.
    if (item.text_callback) {
      info->pszText = LPSTR_TEXTCALLBACKW;
    } else {
      CopyToBuffer(item.text, info->pszText, info->cchTextMax);
    }
  }
  if (info->mask & HDI_FORMAT) info->fmt = item.fmt;
  if (info->mask & HDI_LPARAM) info->lParam = item.param;
  if (info->mask & HDI_BITMAP) info->hbm = item.bitmap;
  if (info->mask & HDI_IMAGE) info->iImage = item.image;
  if (info->mask & HDI_ORDER) info->iOrder = PositionOf(index);
  if (info->mask & HDI_FILTER) info->type = item.type;
  return TRUE;
}

// HDI_ORDER is not handled here, because the position lives in order_ and not in the item;
// InsertItem and ChangeItem deal with it themselves.
void HeaderControl::ApplyFields(Item* item, const HDITEMW& info) {
  if (info.mask & HDI_WIDTH) item->width = std::max(0, info.cxy);
  if (info.mask & HDI_TEXT) {
    // The callback marker is not a readable string, so it must be recognised before any text is
    // copied. Null text clears the item's text.
    item->text_callback = info.pszText == LPSTR_TEXTCALLBACKW;
    item->text = info.pszText && !item->text_callback ? std::u16string(info.pszText) : std::u16string();
  }
  if (info.mask & HDI_FORMAT) item->fmt = info.fmt;
  if (info.mask & HDI_LPARAM) item->param = info.lParam;
  if (info.mask & HDI_BITMAP) item->bitmap = info.hbm;
  if (info.mask & HDI_IMAGE) item->image = info.iImage;
  if (info.mask & HDI_FILTER) item->type = info.type;
}

bool HeaderControl::ChangeItem(int index, const HDITEMW& info) {
  // The handler gets a copy, so whatever it writes there does not alter the change that is
  // applied.
  HDITEMW asked = info;
  if (Notify(HDN_ITEMCHANGINGW, index, &asked)) return false;
  // The window may have gone in the handler; the item too.
  if (!alive() || !valid(index)) return false;
  ApplyFields(&items_[index], info);
  if (info.mask & HDI_ORDER) MoveToPosition(index, info.iOrder);
  Redraw();
  HDITEMW changed = info;
  // No member is touched after this call, since its handler may destroy the window as well.
  Notify(HDN_ITEMCHANGEDW, index, &changed);
  return true;
}

// An unchanged width returns early, without sending any notification.
bool HeaderControl::SetWidth(int index, int width) {
  if (!valid(index) || items_[index].width == width) return false;
  HDITEMW info{};
  info.mask = HDI_WIDTH;
  info.cxy = std::max(0, width);
  return ChangeItem(index, info);
}

// The position counts the order after the item has been removed: moving item 0 of {0, 1, 2, 3} to
// position 2 gives {1, 2, 0, 3}. The index must be valid, as PositionOf returns -1 for an unknown
// one and the erase would go out of range.
void HeaderControl::MoveToPosition(int index, int position) {
  order_.erase(order_.begin() + PositionOf(index));
  position = std::clamp(position, 0, static_cast<int>(order_.size()));
  order_.insert(order_.begin() + position, index);
}

int HeaderControl::PositionOf(int index) const {
  const auto it = std::find(order_.begin(), order_.end(), index);
  return it == order_.end() ? -1 : static_cast<int>(it - order_.begin());
}

// Adds up the widths of the items displayed before this one. With widths 50, 30, 20 and order {2,
// 0, 1}, item 0 spans 20 to 70. The index must be valid.
RECT HeaderControl::ItemRect(int index) const {
  RECT client;
  GetClientRect(window(), &client);
  int left = 0;
  for (int entry : order_) {
    if (entry == index) break;
    left += items_[entry].width;
  }
  return {left, 0, left + items_[index].width, client.bottom};
}

// The taller of text and image wins: a 16-pixel line gives 24, but 32-pixel icons raise it to 36.
int HeaderControl::Height() const {
  int height = LineHeight(Font()) + 8;
  int cx = 0;
  int cy = 0;
  if (images_[HDSIL_NORMAL] && ImageList_GetIconSize(images_[HDSIL_NORMAL], &cx, &cy)) {
    height = std::max(height, cy + 4);
  }
  return height;
}

// Only computes the placement; the caller applies pwpos. The area's top moves down by the header's
// height, leaving the space for the content, and a hidden header takes none.
LRESULT HeaderControl::Layout(HDLAYOUT* layout) const {
  if (!layout || !layout->prc || !layout->pwpos) return FALSE;
  RECT* area = layout->prc;
  const int height = (style() & HDS_HIDDEN) ? 0 : Height();
  WINDOWPOS* pos = layout->pwpos;
  pos->hwnd = window();
  pos->hwndInsertAfter = nullptr;
  pos->x = area->left;
  pos->y = area->top;
  pos->cx = area->right - area->left;
  pos->cy = height;
  pos->flags = SWP_NOZORDER | SWP_NOACTIVATE;
  area->top += height;
  return TRUE;
}

int HeaderControl::HitTest(HDHITTESTINFO* info) const {
  if (!info) return -1;
  RECT client;
  GetClientRect(window(), &client);
  const POINT pt = info->pt;
  info->iItem = -1;
  info->flags = 0;
  if (pt.y < client.top) info->flags |= HHT_ABOVE;
  if (pt.y >= client.bottom) info->flags |= HHT_BELOW;
  if (pt.x < client.left) info->flags |= HHT_TOLEFT;
  if (pt.x >= client.right) info->flags |= HHT_TORIGHT;
  // Outside the client area the flags may combine, such as above and to the left, and no item is
  // looked for.
  if (info->flags) return -1;

  // A divider is shared by the column to its left and any zero-width columns that end
  // there: left of the line it sizes the column, right of it it opens the hidden one.
  int left = 0;
  int divider = -1;
  int best_distance = kDividerSlop + 1;
  int divider_position = -1;
  for (size_t position = 0; position < order_.size(); ++position) {
    const Item& item = items_[order_[position]];
    const int right = left + item.width;
    const int distance = std::abs(pt.x - right);
    // Zero-width columns are skipped because their right edge coincides with the divider before
    // them. On equal distance the later column wins: with dividers at 100 and 104, x 102 takes the
    // second.
    if (item.width > 0 && distance <= best_distance) {
      best_distance = distance;
      divider = order_[position];
      divider_position = static_cast<int>(position);
    }
    left = right;
  }
  int opening = -1;
  left = 0;
  for (size_t position = 0; position < order_.size(); ++position) {
    const Item& item = items_[order_[position]];
    // For a visible column ending at 100 with a hidden one after it, x 98 and x 100 size the
    // visible column, while x 102 opens the hidden one. Of several hidden columns at the same
    // line, the first in display order is taken.
    if (item.width == 0 && pt.x > left && pt.x - left <= kDividerSlop &&
        static_cast<int>(position) > divider_position) {
      opening = order_[position];
      break;
    }
    left += item.width;
  }
  if (opening >= 0) {
    info->iItem = opening;
    info->flags = HHT_ONDIVOPEN;
    return opening;
  }
  if (divider >= 0) {
    info->iItem = divider;
    info->flags = HHT_ONDIVIDER;
    return divider;
  }
  left = 0;
  for (int index : order_) {
    const int right = left + items_[index].width;
    // The right edge is exclusive, so a shared boundary belongs to one column only.
    if (pt.x >= left && pt.x < right) {
      info->iItem = index;
      info->flags = HHT_ONHEADER;
      return index;
    }
    left = right;
  }
  info->flags = HHT_NOWHERE;
  return -1;
}

// Accepts only a permutation of all item indexes: {2, 0, 1} sorts to 0, 1, 2 and passes, while {0,
// 0, 1} fails at the second entry. Other code indexes items_ with these values unchecked, so a bad
// order must not be stored.
LRESULT HeaderControl::SetOrder(int size, const int* order) {
  if (!order || size != count()) return FALSE;
  std::vector<int> next(order, order + size);
  std::vector<int> sorted = next;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < size; ++i) {
    if (sorted[i] != i) return FALSE;
  }
  order_ = std::move(next);
  Redraw();
  return TRUE;
}

LRESULT HeaderControl::GetOrder(int size, int* order) const {
  // The size must match exactly, as the copy writes count() entries.
  if (!order || size != count()) return FALSE;
  std::copy(order_.begin(), order_.end(), order);
  return TRUE;
}

// Hides Control::Notify, so a plain NMHDR notification has to name the base class, as WM_RBUTTONUP
// does.
LRESULT HeaderControl::Notify(UINT code, int index, HDITEMW* item, int button) {
  NMHEADERW notice{};
  notice.iItem = index;
  notice.iButton = button;
  notice.pitem = item;
  return Control::Notify(code, &notice.hdr);
}

// Without CS_DBLCLKS the window would get no WM_LBUTTONDBLCLK, and OnDoubleClick would not run.
void RegisterHeaderClass() { RegisterSystemClass(WC_HEADERW, &ControlProc<HeaderControl>, CS_DBLCLKS, nullptr, 0); }

}  // namespace win32::internal
