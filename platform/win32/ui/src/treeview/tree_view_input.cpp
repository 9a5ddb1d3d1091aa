// "SysTreeView32": the mouse and the keyboard.
#include <algorithm>

#include "../common_controls/control_helpers.h"
#include "../common_controls/drag_gesture.h"
#include "tree_view.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/scroll_bar.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// In pixels: one line step moves sideways by 20, and OnScroll makes a page five of these, 100.
constexpr int kHorizontalStep = 20;

}  // namespace

// Handles a press up to its end: a button toggles at once, anything else waits for the gesture to
// prove a click or a drag. Calls in between can run the owner's code, so alive() is checked after
// them and NodeOf(HandleOf(node)) asks whether the node still exists.
void TreeView::OnButtonDown(POINT point, bool right, bool double_click) {
  if (GetFocus() != window()) SetFocus(window());
  if (!alive()) return;
  TVHITTESTINFO hit{};
  hit.pt = point;
  Node* node = NodeOf(HitTest(&hit));
  // With TVS_FULLROWSELECT the indent counts as the item too. A hit on the expand button does not
  // count, which is why the double-click test names it separately.
  const bool on_item =
      node && (hit.flags & (TVHT_ONITEM | TVHT_ONITEMRIGHT | ((style() & TVS_FULLROWSELECT) ? TVHT_ONITEMINDENT : 0)));
  if (double_click) {
    NMHDR header{};
    const LRESULT answered = Notify(right ? NM_RDBLCLK : NM_DBLCLK, &header);
    if (!right && !answered && alive() && node && NodeOf(HandleOf(node)) &&
        (on_item || (hit.flags & TVHT_ONITEMBUTTON))) {
      Expand(node, TVE_TOGGLE);
    }
    return;
  }
  if (!right && node && (hit.flags & TVHT_ONITEMBUTTON)) {
    Expand(node, TVE_TOGGLE);
    return;
  }
  const UINT up = right ? WM_RBUTTONUP : WM_LBUTTONUP;
  const Gesture gesture = TrackDragGesture(window(), point, up);
  if (!alive()) return;
  // The tree may have changed while the gesture was tracked, so a node that is gone is dropped
  // before the drag notice could carry it.
  if (node && !NodeOf(HandleOf(node))) node = nullptr;
  if (gesture == Gesture::kDrag && on_item && node && !(style() & TVS_DISABLEDRAGDROP)) {
    NotifyTree(right ? TVN_BEGINRDRAGW : TVN_BEGINDRAGW, 0, nullptr, node, point);
    return;
  }
  if (gesture != Gesture::kClick) return;
  // The click is told before the selection moves, as owners of trees expect.
  NMHDR header{};
  const LRESULT answered = Notify(right ? NM_RCLICK : NM_CLICK, &header);
  if (!alive()) return;
  if (right) {
    if (!answered) {
      AskForContextMenu(window(), point);
    }
    return;
  }
  if (!answered && on_item && node && NodeOf(HandleOf(node))) Select(node, TVC_BYMOUSE);
}

void TreeView::OnKeyDown(UINT key) {
  NMTVKEYDOWN notice{};
  notice.wVKey = static_cast<WORD>(key);
  // The owner hears of the key first and may change the tree, so the rows and the caret are read
  // only afterwards.
  Notify(TVN_KEYDOWN, &notice.hdr);
  if (!alive()) return;
  const auto& rows = Rows();
  if (rows.empty()) return;
  // -1 stands for no caret, or for a caret that is not among the shown rows.
  const int current = caret_ ? RowOf(caret_) : -1;
  const int last = static_cast<int>(rows.size()) - 1;
  // A page keeps one row of overlap: with 10 rows in view it moves by 9, and never by less than 1.
  const int page = std::max(1, RowsPerPage() - 1);
  auto select_row = [this](int row) {
    const auto& shown = Rows();
    // Steps past either end stop at the end: with 5 rows, Down on row 4 asks for 5 and gets 4. The
    // clamp needs at least one row, which the early return above ensures.
    row = std::clamp(row, 0, static_cast<int>(shown.size()) - 1);
    Select(shown[row].node, TVC_BYKEYBOARD);
  };
  switch (key) {
    case VK_UP:
      select_row(current < 0 ? 0 : current - 1);
      return;
    case VK_DOWN:
      // Without a current row this is -1 + 1, the first row.
      select_row(current + 1);
      return;
    case VK_HOME:
      select_row(0);
      return;
    case VK_END:
      select_row(last);
      return;
    case VK_PRIOR:
      select_row(std::max(current, 0) - page);
      return;
    case VK_NEXT:
      select_row(std::max(current, 0) + page);
      return;
    // Left first closes an open node, and only on a closed one goes to the parent. Roots stay put,
    // because root_ is no visible item.
    case VK_LEFT:
      if (!caret_) return;
      if (caret_->state & TVIS_EXPANDED) {
        Expand(caret_, TVE_COLLAPSE);
      } else if (caret_->parent != &root_) {
        Select(caret_->parent, TVC_BYKEYBOARD);
      }
      return;
    case VK_RIGHT:
      if (!caret_) return;
      if (!(caret_->state & TVIS_EXPANDED)) {
        Expand(caret_, TVE_EXPAND);
      } else if (!caret_->children.empty()) {
        Select(caret_->children.front(), TVC_BYKEYBOARD);
      }
      return;
    case VK_ADD:
      if (caret_) Expand(caret_, TVE_EXPAND);
      return;
    case VK_SUBTRACT:
      if (caret_) Expand(caret_, TVE_COLLAPSE);
      return;
    case VK_RETURN: {
      NMHDR header{};
      Notify(NM_RETURN, &header);
      return;
    }
    default:
      return;
  }
}

void TreeView::OnChar(char16_t ch) {
  if (ch < 0x20 || GetKeyState(VK_CONTROL) < 0) return;
  const TypeAhead::Search search = type_ahead_.Add(ch);
  // A copy, because TextOf may run the owner's code and a rebuild of rows_ would pull the vector
  // from under the loop.
  const std::vector<Row> rows = Rows();
  const int n = static_cast<int>(rows.size());
  if (n == 0) return;
  const int current = caret_ ? RowOf(caret_) : -1;
  // The search wraps once round all rows. With 5 rows and row 3 current, a search after the
  // current row visits 4, 0, 1, 2, 3; otherwise it starts at 3, so the current row can match
  // again.
  const int start = search.after_current ? current + 1 : std::max(current, 0);
  for (int step = 0; step < n; ++step) {
    Node* node = rows[(start + step) % n].node;
    const std::u16string label = TextOf(node);
    if (!alive()) return;
    if (StartsWithNoCase(label, search.text)) {
      Select(node, TVC_BYKEYBOARD);
      return;
    }
  }
}

void TreeView::OnScroll(int bar, WORD code) {
  SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(window(), bar, &info);
  const bool vertical = bar == SB_VERT;
  // Vertical positions count rows, horizontal ones pixels. ScrollTo takes both, so the axis that
  // does not move is passed on unchanged, and it also does the clamping.
  int position = vertical ? top_ : scroll_x_;
  const int line = vertical ? 1 : kHorizontalStep;
  const int page = vertical ? std::max(1, RowsPerPage()) : kHorizontalStep * 5;
  if (!ScrolledPosition(code, info, position, line, page, &position)) return;
  if (vertical) {
    ScrollTo(scroll_x_, position);
  } else {
    ScrollTo(position, top_);
  }
}

}  // namespace win32::internal
