// "SysListView32": the mouse and the keyboard.
#include <algorithm>

#include "../common_controls/control_helpers.h"
#include "../common_controls/drag_gesture.h"
#include "list_view.h"
#include "win32/dc.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/rect.h"
#include "win32/timer.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

constexpr int kHorizontalStep = 20;

bool Down(int key) { return GetKeyState(key) < 0; }

UINT KeyFlags() {
  UINT flags = 0;
  if (Down(VK_MENU)) flags |= LVKF_ALT;
  if (Down(VK_CONTROL)) flags |= LVKF_CONTROL;
  if (Down(VK_SHIFT)) flags |= LVKF_SHIFT;
  return flags;
}

}  // namespace

LRESULT ListView::NotifyClick(UINT code, int item, int column, POINT point) {
  NMITEMACTIVATE notice{};
  notice.iItem = item;
  notice.iSubItem = column;
  notice.ptAction = point;
  notice.uKeyFlags = KeyFlags();
  if (valid(item) && !owner_data()) notice.lParam = items_[item].param;
  return NotifyParent(code, &notice.hdr);
}

void ListView::OnButtonDown(POINT point, bool right, bool double_click) {
  if (pending_edit_ >= 0) {
    KillTimer(window(), kLabelEditTimer);
    pending_edit_ = -1;
  }
  const bool had_focus = GetFocus() == window();
  // Taking the focus ends an open label editor.
  if (!had_focus) SetFocus(window());
  if (!alive()) return;
  const bool ctrl = Down(VK_CONTROL);
  const bool shift = Down(VK_SHIFT);
  const bool single = (style() & LVS_SINGLESEL) != 0;
  LVHITTESTINFO hit{};
  hit.pt = point;
  const int item = HitTest(&hit, false);
  LVHITTESTINFO cell{};
  cell.pt = point;
  HitTest(&cell, true);
  const int column = cell.iSubItem;

  if (double_click) {
    NotifyClick(right ? NM_RDBLCLK : NM_DBLCLK, item, column, point);
    if (!right && alive() && valid(item)) NotifyClick(LVN_ITEMACTIVATE, item, column, point);
    return;
  }
  // A right click on a group header is reported as one on no item, so the parent can
  // offer the group's menu.
  if ((hit.flags & LVHT_EX_GROUP_HEADER) && !right) {
    const Band* band = nullptr;
    ItemAtY(point.y, &band);
    if (band) OnGroupClick(*band, point);
    return;
  }
  const UINT up = right ? WM_RBUTTONUP : WM_LBUTTONUP;
  if (item < 0) {
    if (!ctrl && !shift && !right) ClearSelection(-1);
    if (!alive()) return;
    const Gesture gesture = TrackDragGesture(window(), point, up);
    if (!alive() || gesture != Gesture::kClick) return;
    const LRESULT answered = NotifyClick(right ? NM_RCLICK : NM_CLICK, -1, column, point);
    if (right && !answered && alive()) {
      AskForContextMenu(window(), point);
    }
    return;
  }
  const bool was_selected = (StateOf(item) & LVIS_SELECTED) != 0;
  const bool was_focused = focused_ == item;
  const bool on_check = (hit.flags & LVHT_ONITEMSTATEICON) && (ex_style_ & LVS_EX_CHECKBOXES);
  bool deferred = false;
  if (!right && on_check) {
    if (!owner_data()) ToggleCheck(item);
  } else if (right) {
    if (!was_selected) {
      SelectOnly(item);
    } else {
      FocusItem(item);
    }
  } else if (ctrl && !single) {
    SetOneState(item, was_selected ? 0 : LVIS_SELECTED, LVIS_SELECTED);
    FocusItem(item);
    selection_mark_ = item;
  } else if (shift && !single) {
    const int mark = selection_mark_ >= 0 ? selection_mark_ : std::max(focused_, 0);
    SelectRange(mark, item, ctrl);
    FocusItem(item);
  } else if (was_selected && SelectedCount() > 1) {
    // The others stay selected for a drag; a plain click leaves this one alone.
    deferred = true;
    FocusItem(item);
  } else {
    SelectOnly(item);
  }
  if (!alive() || !valid(item)) return;
  const Gesture gesture = TrackDragGesture(window(), point, up);
  if (!alive() || !valid(item)) return;
  if (gesture == Gesture::kDrag) {
    NMLISTVIEW drag{};
    drag.iItem = item;
    drag.iSubItem = std::max(column, 0);
    drag.ptAction = point;
    if (!owner_data()) drag.lParam = items_[item].param;
    NotifyParent(right ? LVN_BEGINRDRAG : LVN_BEGINDRAG, &drag.hdr);
    return;
  }
  if (gesture == Gesture::kCancelled) return;
  if (deferred) SelectOnly(item);
  if (!alive()) return;
  const LRESULT answered = NotifyClick(right ? NM_RCLICK : NM_CLICK, item, column, point);
  if (!alive()) return;
  if (right) {
    if (!answered) {
      AskForContextMenu(window(), point);
    }
    return;
  }
  if ((style() & LVS_EDITLABELS) && had_focus && was_selected && was_focused && !ctrl && !shift &&
      (hit.flags & LVHT_ONITEMLABEL) && valid(item)) {
    pending_edit_ = item;
    SetTimer(window(), kLabelEditTimer, GetDoubleClickTime(), nullptr);
  }
  if ((ex_style_ & LVS_EX_ONECLICKACTIVATE) && valid(item)) {
    NotifyClick(LVN_ITEMACTIVATE, item, column, point);
  }
}

bool ListView::OnGroupClick(const Band& band, POINT point) {
  const Group& group = groups_[band.group];
  RECT header;
  GetClientRect(window(), &header);
  header.top = ItemsArea().top + band.top - scroll_y_;
  header.bottom = header.top + band.height;
  const RECT collapse = GroupCollapseBox(header);
  if ((group.state & LVGS_COLLAPSIBLE) && PtInRect(&collapse, point)) {
    ToggleGroup(band.group);
    return true;
  }
  if (group.task.empty()) return false;
  HDC dc = GetDC(window());
  HGDIOBJ old = SelectObject(dc, Font());
  const RECT task = GroupTaskBox(dc, band.group, header);
  SelectObject(dc, old);
  ReleaseDC(window(), dc);
  if (!PtInRect(&task, point)) return false;
  NMLVLINK link{};
  link.iItem = -1;
  link.iSubItem = group.id;
  NotifyParent(LVN_LINKCLICK, &link.hdr);
  return true;
}

void ListView::OnMouseMove(POINT point) {
  if (!(ex_style_ & (LVS_EX_TRACKSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_TWOCLICKACTIVATE))) {
    return;
  }
  LVHITTESTINFO hit{};
  hit.pt = point;
  const int item = HitTest(&hit, (ex_style_ & LVS_EX_FULLROWSELECT) != 0);
  if (item != hot_) {
    NMLISTVIEW track{};
    track.iItem = item;
    track.ptAction = point;
    if (!NotifyParent(LVN_HOTTRACK, &track.hdr) && alive()) SetHot(item);
  }
  if (!tracking_leave_ && alive()) {
    TRACKMOUSEEVENT leave{sizeof(leave), TME_LEAVE, window(), 0};
    tracking_leave_ = TrackMouseEvent(&leave) != FALSE;
  }
}

void ListView::SetHot(int item) {
  if (!valid(item)) item = -1;
  if (item == hot_) return;
  const int old = hot_;
  hot_ = item;
  if (old >= 0) InvalidateItem(old);
  if (item >= 0) InvalidateItem(item);
}

void ListView::ToggleCheck(int item) {
  const UINT image = (StateOf(item) & LVIS_STATEIMAGEMASK) >> 12;
  SetOneState(item, INDEXTOSTATEIMAGEMASK(image == 2 ? 1 : 2), LVIS_STATEIMAGEMASK);
}

int ListView::NeighbourItem(int item, UINT key) {
  const int n = count();
  if (n == 0) return -1;
  std::vector<int> shown;
  if (group_view()) {
    for (const Band& band : Bands()) {
      if (band.kind == Band::Kind::kItem) shown.push_back(band.item);
    }
    if (shown.empty()) return -1;
  }
  const int last = group_view() ? static_cast<int>(shown.size()) - 1 : n - 1;
  int position = item;
  if (group_view()) {
    const auto it = std::find(shown.begin(), shown.end(), item);
    position = it == shown.end() ? -1 : static_cast<int>(it - shown.begin());
  }
  const int page = std::max(1, RowsPerPage() - 1);
  switch (key) {
    case VK_UP:
      position = position < 0 ? 0 : position - 1;
      break;
    case VK_DOWN:
      position = position + 1;
      break;
    case VK_HOME:
      position = 0;
      break;
    case VK_END:
      position = last;
      break;
    case VK_PRIOR:
      position = std::max(0, position) - page;
      break;
    case VK_NEXT:
      position = std::max(0, position) + page;
      break;
    default:
      return -1;
  }
  position = std::clamp(position, 0, last);
  return group_view() ? shown[position] : position;
}

void ListView::MoveFocusTo(int item, bool extend, bool keep) {
  const bool single = (style() & LVS_SINGLESEL) != 0;
  if (extend && !single) {
    const int mark = selection_mark_ >= 0 ? selection_mark_ : std::max(focused_, 0);
    SelectRange(mark, item, keep);
    FocusItem(item);
  } else if (keep && !single) {
    FocusItem(item);
  } else {
    SelectOnly(item);
  }
  if (alive()) EnsureVisible(item, false);
}

void ListView::OnKeyDown(UINT key) {
  NMLVKEYDOWN notice{};
  notice.wVKey = static_cast<WORD>(key);
  NotifyParent(LVN_KEYDOWN, &notice.hdr);
  if (!alive()) return;
  const bool ctrl = Down(VK_CONTROL);
  const bool shift = Down(VK_SHIFT);
  switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT: {
      const int next = NeighbourItem(focused_, key);
      if (next >= 0) MoveFocusTo(next, shift, ctrl);
      return;
    }
    case VK_SPACE:
      if (!valid(focused_)) return;
      if (ctrl) {
        SetOneState(focused_, (StateOf(focused_) & LVIS_SELECTED) ? 0 : LVIS_SELECTED, LVIS_SELECTED);
      } else if ((ex_style_ & LVS_EX_CHECKBOXES) && !owner_data()) {
        ToggleCheck(focused_);
      } else if (!(StateOf(focused_) & LVIS_SELECTED)) {
        SelectOnly(focused_);
      }
      return;
    case VK_F2:
      if ((style() & LVS_EDITLABELS) && valid(focused_)) EditLabel(focused_);
      return;
    case VK_RETURN: {
      NMHDR header{};
      NotifyParent(NM_RETURN, &header);
      if (alive() && valid(focused_)) NotifyClick(LVN_ITEMACTIVATE, focused_, 0, {0, 0});
      return;
    }
    case VK_ESCAPE:
      // A column being sized or dragged in the header goes back to where it was.
      if (header_) SendMessageW(header_, WM_CANCELMODE, 0, 0);
      return;
    case VK_LEFT:
      ScrollTo(scroll_x_ - kHorizontalStep, VerticalPosition());
      return;
    case VK_RIGHT:
      ScrollTo(scroll_x_ + kHorizontalStep, VerticalPosition());
      return;
    default:
      return;
  }
}

void ListView::OnChar(char16_t ch) {
  if (ch < 0x20 || Down(VK_CONTROL) || count() == 0) return;
  const TypeAhead::Search search = type_ahead_.Add(ch);
  const int start = search.after_current ? focused_ + 1 : std::max(focused_, 0);
  const int found = TypeAheadMatch(search.text, start >= count() ? 0 : start);
  if (!alive() || !valid(found)) return;
  SelectOnly(found);
  if (alive()) EnsureVisible(found, false);
}

int ListView::TypeAheadMatch(const std::u16string& text, int start) {
  if (owner_data()) {
    NMLVFINDITEMW find{};
    find.iStart = start;
    find.lvfi.flags = LVFI_STRING | LVFI_PARTIAL | LVFI_WRAP;
    find.lvfi.psz = text.c_str();
    return static_cast<int>(NotifyParent(LVN_ODFINDITEMW, &find.hdr));
  }
  const int n = count();
  for (int step = 0; step < n; ++step) {
    const int item = (start + step) % n;
    const std::u16string label = LabelText(item);
    if (!alive()) return -1;
    if (StartsWithNoCase(label, text)) return item;
  }
  return -1;
}

}  // namespace win32::internal
