// "SysHeader32": clicks, divider tracking and column dragging.
#include <algorithm>
#include <cstdlib>

#include "header_control.h"
#include "win32/cursor.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/system_metrics.h"
#include "win32/window.h"

namespace win32::internal {

// Starts a gesture that OnMouseMove feeds and OnButtonUp or Cancel ends. A hit on a divider begins
// width tracking. Any other hit becomes a press, which may later turn into a click or a column
// drag.
void HeaderControl::OnButtonDown(POINT point) {
  if (mode_ != Mode::kIdle) return;
  HDHITTESTINFO hit{};
  hit.pt = point;
  const int index = HitTest(&hit);
  if (index < 0) return;
  if (hit.flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) {
    if (style() & HDS_NOSIZING) return;
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    item.cxy = items_[index].width;
    // A nonzero answer refuses the resize. The handler may also destroy the control or delete the
    // column, so both are checked before items_ is indexed again.
    if (Notify(HDN_BEGINTRACKW, index, &item) || !alive() || !valid(index)) return;
    const RECT rect = ItemRect(index);
    mode_ = Mode::kTracking;
    active_ = index;
    start_width_ = items_[index].width;
    // Remembers how far from the column's edge the grab was, so the first move does not make the
    // width jump. With a column from 20 to 100 grabbed at 103 the offset is 3, and moving to 123
    // gives 123 - 3 - 20 = 100.
    grab_offset_ = point.x - rect.right;
    drag_x_ = point.x;
    SetCapture(window());
    return;
  }
  if (!(style() & (HDS_BUTTONS | HDS_DRAGDROP))) return;
  mode_ = Mode::kPressed;
  active_ = index;
  press_ = point;
  SetCapture(window());
  Redraw();
}

void HeaderControl::OnMouseMove(POINT point) {
  switch (mode_) {
    case Mode::kTracking: {
      const int width = std::max(0, point.x - grab_offset_ - ItemRect(active_).left);
      drag_x_ = point.x;
      HDITEMW item{};
      item.mask = HDI_WIDTH;
      item.cxy = width;
      if (Notify(HDN_TRACKW, active_, &item)) {
        // EndMode touches members, so it may run only while the control still exists.
        if (alive()) EndMode();
        return;
      }
      // The handler may have ended the tracking, which leaves active_ at -1.
      if (!alive() || mode_ != Mode::kTracking) return;
      if (style() & HDS_FULLDRAG) {
        SetWidth(active_, width);
      } else {
        // Without full drag the column keeps its width until release, and the repaint just moves
        // the guide line.
        Redraw();
      }
      return;
    }
    case Mode::kPressed: {
      // The drag size is split over both sides of the press point: a value of 4 lets the pointer
      // stray 2 pixels before a drag starts.
      const bool moved = std::abs(point.x - press_.x) > GetSystemMetrics(SM_CXDRAG) / 2 ||
                         std::abs(point.y - press_.y) > GetSystemMetrics(SM_CYDRAG) / 2;
      if (!moved || !(style() & HDS_DRAGDROP)) return;
      HDITEMW item{};
      item.mask = HDI_ORDER;
      item.iOrder = PositionOf(active_);
      if (Notify(HDN_BEGINDRAG, active_, &item)) {
        // The owner drags the column itself.
        if (alive()) EndMode();
        return;
      }
      if (!alive() || mode_ != Mode::kPressed) return;
      mode_ = Mode::kDragging;
      drag_x_ = point.x;
      hot_divider_ = DropPosition(point.x);
      Redraw();
      return;
    }
    case Mode::kDragging:
      drag_x_ = point.x;
      hot_divider_ = DropPosition(point.x);
      Redraw();
      return;
    case Mode::kIdle: {
      if (!(style() & HDS_HOTTRACK)) return;
      HDHITTESTINFO hit{};
      hit.pt = point;
      const int index = HitTest(&hit);
      const int hot = (hit.flags & HHT_ONHEADER) ? index : -1;
      if (hot != hot_item_) {
        hot_item_ = hot;
        Redraw();
      }
      // One leave request stays in force until the pointer leaves, so it is not repeated on
      // further moves. A failed request is tried again on the next one.
      if (!tracking_leave_) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window(), 0};
        tracking_leave_ = TrackMouseEvent(&track) != FALSE;
      }
      return;
    }
  }
}

void HeaderControl::OnButtonUp(POINT point) {
  // Copied first because EndMode resets active_ to -1.
  const int index = active_;
  switch (mode_) {
    case Mode::kTracking: {
      const int width = std::max(0, point.x - grab_offset_ - ItemRect(index).left);
      EndMode();
      HDITEMW item{};
      item.mask = HDI_WIDTH;
      item.cxy = width;
      Notify(HDN_ENDTRACKW, index, &item);
      if (alive()) SetWidth(index, width);
      return;
    }
    case Mode::kPressed: {
      EndMode();
      HDHITTESTINFO hit{};
      hit.pt = point;
      // A click needs press and release on the same column; sliding off it cancels the click.
      if (HitTest(&hit) == index && (hit.flags & HHT_ONHEADER) && (style() & HDS_BUTTONS)) {
        Notify(HDN_ITEMCLICKW, index, nullptr, 0);
      }
      return;
    }
    case Mode::kDragging: {
      const int from = PositionOf(index);
      // The slot is counted with the dragged column still in the row. Moving position 0 into slot
      // 2 therefore ends at position 1, once its old place has closed up.
      int to = DropPosition(point.x);
      // Dropping on either side of the column's own place leaves it there.
      if (to > from) --to;
      EndMode();
      HDITEMW item{};
      item.mask = HDI_ORDER;
      item.iOrder = to;
      if (Notify(HDN_ENDDRAG, index, &item) || !alive() || !valid(index)) return;
      // Read back from the struct, since the owner may have written another position into it.
      if (item.iOrder == from) return;
      MoveToPosition(index, item.iOrder);
      Redraw();
      HDITEMW changed{};
      changed.mask = HDI_ORDER;
      changed.iOrder = PositionOf(index);
      Notify(HDN_ITEMCHANGEDW, index, &changed);
      return;
    }
    case Mode::kIdle:
      return;
  }
}

void HeaderControl::OnDoubleClick(POINT point) {
  HDHITTESTINFO hit{};
  hit.pt = point;
  const int index = HitTest(&hit);
  if (index < 0) return;
  if (hit.flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) {
    Notify(HDN_DIVIDERDBLCLICKW, index, nullptr);
  } else if (hit.flags & HHT_ONHEADER) {
    Notify(HDN_ITEMDBLCLICKW, index, nullptr);
  }
}

// Mode and column are saved before EndMode clears them. Tracking is the one mode that may already
// have changed something, the width under full drag, so the starting width is put back.
void HeaderControl::Cancel() {
  const Mode mode = mode_;
  const int index = active_;
  EndMode();
  if (mode == Mode::kTracking && valid(index)) SetWidth(index, start_width_);
}

void HeaderControl::EndMode() {
  // The state goes idle before the capture is released, so whatever the release triggers finds no
  // gesture running.
  mode_ = Mode::kIdle;
  active_ = -1;
  hot_divider_ = -1;
  if (GetCapture() == window()) ReleaseCapture();
  Redraw();
}

// Returns the insertion slot, from 0 to the number of columns, by comparing x with the middle of
// each column. With widths 100 and 50, x = 40 gives 0, x = 60 gives 1 and x = 130 gives 2.
int HeaderControl::DropPosition(int x) const {
  int left = 0;
  for (size_t position = 0; position < order_.size(); ++position) {
    const int width = items_[order_[position]].width;
    if (x < left + width / 2) return static_cast<int>(position);
    left += width;
  }
  return static_cast<int>(order_.size());
}

bool HeaderControl::OnSetCursor() {
  if (mode_ == Mode::kTracking) {
    SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
    return true;
  }
  POINT point;
  GetCursorPos(&point);
  ScreenToClient(window(), &point);
  HDHITTESTINFO hit{};
  hit.pt = point;
  HitTest(&hit);
  if (!(hit.flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) || (style() & HDS_NOSIZING)) return false;
  SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
  return true;
}

}  // namespace win32::internal
