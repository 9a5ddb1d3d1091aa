// "ListBox": single, multiple and extended selection over a list of texts.
#include "list_box_control.h"

#include <algorithm>

#include "../text_convert.h"
#include "control_classes.h"
#include "control_drawing.h"
#include "win32/controls.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/dialog_message.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/rect.h"
#include "win32/scroll_bar.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// Holds a vector of items, each with text, a data value and a selected flag, and turns list box
// messages, mouse input and keys into changes to it. Messages from the program alter the state
// without a notice, while user input in a free-standing list goes through UserSelect, which
// compares the state before and after and reports a difference with LBN_SELCHANGE. With `owner_`
// set the list serves a combo box: mouse events go to the owner's callbacks and notify() is false.
// Drawing and hit testing both derive from `top_`, the first visible index, so whatever changes
// the count, the row height or `top_` also updates the scroll bar.
bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// The casts through SHORT keep the sign: while the mouse is captured a point may lie left of or
// above the window, and 0xFFFB must arrive as -5, not 65531.
POINT PointOf(LPARAM lparam) { return {static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam))}; }

// The lists sort as the list box compares: without regard to case.
bool SortsBefore(std::u16string_view a, std::u16string_view b) {
  // The common length is compared first and the shorter text wins a tie, so "ab" sorts before
  // "ABC".
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    char16_t x = a[i];
    char16_t y = b[i];
    // Folds only ASCII letters; everything else compares by its code unit. Folding upwards puts
    // '_' (0x5F) after every letter.
    if (x >= u'a' && x <= u'z') x = static_cast<char16_t>(x - 0x20);
    if (y >= u'a' && y <= u'z') y = static_cast<char16_t>(y - 0x20);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

}  // namespace

// When both style bits are set this one wins, since UserSelect and OnKeyDown test it before
// extended().
bool ListBoxControl::multiple() const { return (style() & LBS_MULTIPLESEL) != 0; }
bool ListBoxControl::extended() const { return (style() & LBS_EXTENDEDSEL) != 0; }
bool ListBoxControl::notify() const { return !owner_ && (style() & LBS_NOTIFY); }

// Zero in `item_height_` means that no height was set with LB_SETITEMHEIGHT; the height then
// follows the current font.
int ListBoxControl::item_height() const { return item_height_ > 0 ? item_height_ : LineHeight(Font()) + 2; }

// Counts whole rows only: a client height of 100 with rows of 16 gives 6. It is at least 1, so
// that scrolling still works in a window lower than one row.
int ListBoxControl::VisibleCount() const {
  RECT client;
  GetClientRect(window(), &client);
  return std::max(1, static_cast<int>(client.bottom) / std::max(1, item_height()));
}

RECT ListBoxControl::ItemRect(int index) const {
  RECT client;
  GetClientRect(window(), &client);
  // With `top_` 3 and rows of 16, item 5 starts at 32. Items above `top_` get a negative top.
  const int top = (index - top_) * item_height();
  return {0, top, client.right, top + item_height()};
}

int ListBoxControl::IndexAt(POINT client) const {
  // Tested before the division, because -5 / 16 truncates to 0 and would hit the top row.
  if (client.y < 0) return -1;
  // With `top_` 3 and rows of 16, y = 40 gives 3 + 2 = 5. The x coordinate plays no part, so
  // callers that care about the window's edges test PtInRect themselves.
  const int index = top_ + client.y / std::max(1, item_height());
  return index < count() ? index : -1;
}

int ListBoxControl::Insert(int index, std::u16string text) {
  // A negative index, or one past the end, appends.
  if (index < 0 || index > count()) index = count();
  // The sorted place replaces the index asked for. The scan passes items that compare equal, so a
  // new "b" in "A", "B", "C" lands at 2, after the existing "B".
  if ((style() & LBS_SORT) && !insert_unsorted_) {
    index = 0;
    while (index < count() && !SortsBefore(text, items_[static_cast<size_t>(index)].text)) ++index;
  }
  items_.insert(items_.begin() + index, Item{std::move(text), 0, false});
  // Items from `index` on moved up by one, so selection and caret move along to stay on the same
  // item. A value of -1 is below every index and stays as it is.
  if (selection_ >= index) ++selection_;
  if (caret_ >= index) ++caret_;
  UpdateScrollBar();
  Redraw();
  return index;
}

int ListBoxControl::Find(std::u16string_view text, int start, bool exact) const {
  const int n = count();
  if (n == 0) return -1;
  // The search begins one past `start` and reaches `start` itself last: with 4 items and `start` 2
  // the order is 3, 0, 1, 2. For the last item `first` equals n, which the modulo below wraps to
  // 0.
  const int first = start < 0 || start >= n ? 0 : start + 1;
  for (int i = 0; i < n; ++i) {
    const int index = (first + i) % n;
    const std::u16string& item = items_[static_cast<size_t>(index)].text;
    if (exact ? NamesEqual(item, text) : StartsWithName(item, text)) return index;
  }
  return -1;
}

void ListBoxControl::Select(int index) {
  // An index out of range clears the selection; caret and anchor then stay where they are.
  if (index < -1 || index >= count()) index = -1;
  for (Item& item : items_) item.selected = false;
  selection_ = index;
  if (index >= 0) {
    items_[static_cast<size_t>(index)].selected = true;
    // A later Shift range in an extended list is measured from this item. No notice is sent here;
    // UserSelect does that for the user's choices.
    caret_ = anchor_ = index;
    EnsureVisible(index);
  }
  Redraw();
}

void ListBoxControl::SetTop(int index) {
  // The upper limit keeps the last page full: 20 items with 6 visible allow at most 14. A list
  // that fits entirely stays at 0.
  top_ = std::clamp(index, 0, std::max(0, count() - VisibleCount()));
  UpdateScrollBar();
  Redraw();
}

// Scrolls by the least that shows the item: with `top_` 0 and 6 rows visible, index 8 gives a top
// of 3. An item already in view causes no scrolling.
void ListBoxControl::EnsureVisible(int index) {
  if (index < top_) SetTop(index);
  if (index >= top_ + VisibleCount()) SetTop(index - VisibleCount() + 1);
}

void ListBoxControl::UpdateScrollBar() {
  if (!(style() & WS_VSCROLL)) return;
  // The range ends at the last index, inclusive, and the page is the visible count, so the thumb's
  // furthest position is count minus page, the same limit SetTop applies.
  SCROLLINFO info{sizeof(info),
                  SIF_RANGE | SIF_PAGE | SIF_POS,
                  0,
                  std::max(0, count() - 1),
                  static_cast<UINT>(VisibleCount()),
                  top_,
                  0};
  // With this flag a bar that has nothing to scroll is disabled instead of hidden.
  if (style() & LBS_DISABLENOSCROLL) info.fMask |= SIF_DISABLENOSCROLL;
  SetScrollInfo(window(), SB_VERT, &info, TRUE);
}

void ListBoxControl::Changed() {
  if (notify()) Command(LBN_SELCHANGE);
}

// A choice of the user's: what a click (with Ctrl: `toggle`, with Shift: `range`) or a key
// does to the selection.
void ListBoxControl::UserSelect(int index, bool toggle, bool range) {
  // Callers may pass the -1 of IndexAt for a click below the last item; it changes nothing.
  if (index < 0 || index >= count() || (style() & LBS_NOSEL)) return;
  // The flags are copied before any change, so that the end of the method can tell whether a
  // notice is due.
  std::vector<bool> before;
  for (const Item& item : items_) before.push_back(item.selected);
  const int old_caret = caret_;
  // Each click flips just the clicked item; `toggle` and `range` are ignored in this mode.
  if (multiple()) {
    items_[static_cast<size_t>(index)].selected = !items_[static_cast<size_t>(index)].selected;
    caret_ = index;
  } else if (extended()) {
    // The range may run either way: anchor 5 and index 2 select 2 to 5. The anchor is left alone,
    // so the next Shift click measures from the same item. With Ctrl as well, items selected
    // earlier stay selected.
    if (range && anchor_ >= 0) {
      if (!toggle)
        for (Item& item : items_) item.selected = false;
      for (int i = std::min(anchor_, index); i <= std::max(anchor_, index); ++i) {
        items_[static_cast<size_t>(i)].selected = true;
      }
    } else if (toggle) {
      items_[static_cast<size_t>(index)].selected = !items_[static_cast<size_t>(index)].selected;
      anchor_ = index;
    } else {
      for (Item& item : items_) item.selected = false;
      items_[static_cast<size_t>(index)].selected = true;
      anchor_ = index;
    }
    caret_ = index;
  } else {
    Select(index);
  }
  // In the two multi-selection modes `selection_` just follows the caret; the real selection is in
  // the item flags. In single mode Select has set it already.
  selection_ = multiple() || extended() ? caret_ : selection_;
  EnsureVisible(index);
  Redraw();
  // A moved caret counts as a change even when the flags end up equal. Clicking the selected item
  // again, with the caret on it, reports nothing.
  bool changed = old_caret != caret_;
  for (size_t i = 0; i < items_.size(); ++i) changed |= before[i] != items_[i].selected;
  // The notice comes last, when the state is complete, because the parent's handler may query or
  // change the list from within it.
  if (changed) Changed();
}

LRESULT ListBoxControl::OnKeyDown(UINT key) {
  // An empty list has to leave here: the clamp below would get an upper bound of -1, under its
  // lower bound of 0.
  if (count() == 0) return 0;
  const int from = caret_ < 0 ? 0 : caret_;
  int to = from;
  switch (key) {
    case VK_UP:
      to = from - 1;
      break;
    case VK_DOWN:
      // Without a caret the first Down goes to item 0, not past it to item 1.
      to = caret_ < 0 ? 0 : from + 1;
      break;
    case VK_HOME:
      to = 0;
      break;
    case VK_END:
      to = count() - 1;
      break;
    case VK_PRIOR:
      // A page step keeps one row in common with the page before: with 6 visible rows it moves by
      // 5.
      to = from - (VisibleCount() - 1);
      break;
    case VK_NEXT:
      to = from + (VisibleCount() - 1);
      break;
    case VK_SPACE:
      if (multiple() || extended()) UserSelect(from, true, false);
      return 0;
    default:
      return 0;
  }
  to = std::clamp(to, 0, count() - 1);
  // Here the arrows move only the caret and leave the selection alone; Space does the toggling.
  if (multiple()) {
    caret_ = to;
    EnsureVisible(to);
    Redraw();
    return 0;
  }
  // Elsewhere moving the caret also selects. Shift extends from the anchor in an extended list
  // only.
  UserSelect(to, false, extended() && KeyDown(VK_SHIFT));
  return 0;
}

void ListBoxControl::Paint(HDC dc) {
  RECT client;
  GetClientRect(window(), &client);
  HBRUSH background = ColourBrush(WM_CTLCOLORLISTBOX, dc);
  // The colour is read after ColourBrush has sent its WM_CTLCOLORLISTBOX, as the handler may set
  // the text colour in the DC. A disabled list is grey regardless.
  const COLORREF text_colour = IsWindowEnabled(window()) ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
  if (background) FillRect(dc, &client, background);
  for (int index = top_; index < count(); ++index) {
    RECT item = ItemRect(index);
    // Stops at the first row that starts below the client area, so a partly visible last row is
    // still drawn.
    if (item.top >= client.bottom) break;
    const bool selected = items_[static_cast<size_t>(index)].selected;
    if (selected) FillRect(dc, &item, GetSysColorBrush(COLOR_HIGHLIGHT));
    RECT text = item;
    text.left += 2;
    DrawControlText(dc, Font(), items_[static_cast<size_t>(index)].text, text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX,
                    selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text_colour);
    if (focused_ && index == caret_) DrawFocusRect(dc, &item);
  }
}

LRESULT ListBoxControl::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case LB_ADDSTRING:
      // The -1 appends, unless LBS_SORT makes Insert look for the place.
      return Insert(-1, std::u16string(View(reinterpret_cast<LPCWSTR>(lparam))));
    case LB_INSERTSTRING: {
      const auto at = static_cast<int>(static_cast<INT_PTR>(wparam));
      // An index of -1 passes this test and appends; only one beyond the end is refused.
      if (at > count()) return LB_ERR;
      // An insertion goes where it is asked, even in a sorted list.
      insert_unsorted_ = true;
      const int index = Insert(at, std::u16string(View(reinterpret_cast<LPCWSTR>(lparam))));
      // Cleared at once, so that the next LB_ADDSTRING sorts again.
      insert_unsorted_ = false;
      return index;
    }
    case LB_DELETESTRING: {
      const auto index = static_cast<int>(static_cast<INT_PTR>(wparam));
      if (index < 0 || index >= count()) return LB_ERR;
      items_.erase(items_.begin() + index);
      // Deleting the selected item leaves none selected, and the -1 then fails the next test.
      // Deleting item 2 with item 4 selected makes the selection 3.
      if (selection_ == index) selection_ = -1;
      if (selection_ > index) --selection_;
      // The caret stays at its index and thus on the following item, unless it fell off the end;
      // in an emptied list it becomes -1.
      if (caret_ >= count()) caret_ = count() - 1;
      top_ = std::min(top_, std::max(0, count() - 1));
      UpdateScrollBar();
      Redraw();
      return count();
    }
    case LB_RESETCONTENT:
      items_.clear();
      selection_ = caret_ = anchor_ = -1;
      top_ = 0;
      UpdateScrollBar();
      Redraw();
      return 0;
    case LB_GETCOUNT:
      return count();
    case LB_GETTEXT: {
      const auto index = static_cast<int>(static_cast<INT_PTR>(wparam));
      if (index < 0 || index >= count() || !lparam) return LB_ERR;
      const std::u16string& text = TextAt(index);
      auto* buffer = reinterpret_cast<LPWSTR>(lparam);
      // The caller's buffer must hold the text and its terminating null; LB_GETTEXTLEN gives the
      // length without that null.
      std::copy(text.begin(), text.end(), buffer);
      buffer[text.size()] = u'\0';
      return static_cast<LRESULT>(text.size());
    }
    case LB_GETTEXTLEN: {
      const auto index = static_cast<int>(static_cast<INT_PTR>(wparam));
      if (index < 0 || index >= count()) return LB_ERR;
      return static_cast<LRESULT>(TextAt(index).size());
    }
    case LB_GETITEMDATA: {
      const auto index = static_cast<int>(static_cast<INT_PTR>(wparam));
      if (index < 0 || index >= count()) return LB_ERR;
      return static_cast<LRESULT>(items_[static_cast<size_t>(index)].data);
    }
    case LB_SETITEMDATA: {
      const auto index = static_cast<int>(static_cast<INT_PTR>(wparam));
      if (index < 0 || index >= count()) return LB_ERR;
      items_[static_cast<size_t>(index)].data = static_cast<ULONG_PTR>(lparam);
      return TRUE;
    }
    case LB_SETCURSEL: {
      if (multiple() || extended()) return LB_ERR;
      const auto index = static_cast<int>(static_cast<INT_PTR>(wparam));
      Select(index);
      // Clearing with -1 does its work and still returns LB_ERR, as documented for this message.
      return index >= 0 && index < count() ? index : LB_ERR;
    }
    case LB_GETCURSEL:
      if (multiple() || extended()) return caret_;
      return selection_;
    case LB_SETSEL: {
      if (!multiple() && !extended()) return LB_ERR;
      // Here the index travels in `lparam` and the new state in `wparam`. An index of -1 applies
      // the state to every item.
      const auto index = static_cast<int>(lparam);
      if (index >= count()) return LB_ERR;
      for (int i = 0; i < count(); ++i) {
        if (index == -1 || i == index) items_[static_cast<size_t>(i)].selected = wparam != 0;
      }
      if (index >= 0) caret_ = index;
      Redraw();
      return 0;
    }
    case LB_GETSEL: {
      const auto index = static_cast<int>(static_cast<INT_PTR>(wparam));
      if (index < 0 || index >= count()) return LB_ERR;
      return items_[static_cast<size_t>(index)].selected ? 1 : 0;
    }
    case LB_GETSELCOUNT:
      if (!multiple() && !extended()) return LB_ERR;
      return std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i.selected; });
    case LB_GETSELITEMS: {
      if (!multiple() && !extended()) return LB_ERR;
      auto* out = reinterpret_cast<int*>(lparam);
      int written = 0;
      // `wparam` is the capacity of the caller's array in items; further selected items are left
      // out.
      for (int i = 0; i < count() && written < static_cast<int>(wparam); ++i) {
        if (items_[static_cast<size_t>(i)].selected) out[written++] = i;
      }
      return written;
    }
    case LB_SELITEMRANGE: {
      const int first = std::max(0, static_cast<int>(LOWORD(lparam)));
      // The end is clipped to the last item. A first index above the last, or an empty list,
      // leaves the loop nothing to do.
      const int last = std::min(count() - 1, static_cast<int>(HIWORD(lparam)));
      for (int i = first; i <= last; ++i) items_[static_cast<size_t>(i)].selected = wparam != 0;
      Redraw();
      return 0;
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
      return Find(View(reinterpret_cast<LPCWSTR>(lparam)), static_cast<int>(static_cast<INT_PTR>(wparam)),
                  message == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
      const int index =
          Find(View(reinterpret_cast<LPCWSTR>(lparam)), static_cast<int>(static_cast<INT_PTR>(wparam)), false);
      if (index < 0) return LB_ERR;
      if (multiple() || extended()) {
        items_[static_cast<size_t>(index)].selected = true;
        caret_ = index;
        Redraw();
      } else {
        Select(index);
      }
      return index;
    }
    case LB_GETTOPINDEX:
      return top_;
    case LB_SETTOPINDEX:
      if (static_cast<int>(wparam) >= count() && count() > 0) return LB_ERR;
      SetTop(static_cast<int>(wparam));
      return 0;
    case LB_GETITEMRECT: {
      const auto index = static_cast<int>(static_cast<INT_PTR>(wparam));
      if (index < 0 || index >= count() || !lparam) return LB_ERR;
      *reinterpret_cast<RECT*>(lparam) = ItemRect(index);
      return 1;
    }
    case LB_SETCARETINDEX:
      if (static_cast<int>(wparam) >= count()) return LB_ERR;
      caret_ = static_cast<int>(wparam);
      EnsureVisible(caret_);
      return 0;
    case LB_GETCARETINDEX:
      return caret_;
    case LB_SETITEMHEIGHT:
      if (LOWORD(lparam) == 0 || LOWORD(lparam) > 255) return LB_ERR;
      item_height_ = LOWORD(lparam);
      UpdateScrollBar();
      Redraw();
      return 0;
    case LB_GETITEMHEIGHT:
      return item_height();
    case LB_INITSTORAGE:
      items_.reserve(items_.size() + wparam);
      return static_cast<LRESULT>(items_.capacity());
    case LB_ITEMFROMPOINT: {
      const POINT at = PointOf(lparam);
      const int index = IndexAt(at);
      RECT client;
      GetClientRect(window(), &client);
      const bool outside = index < 0 || !PtInRect(&client, at);
      // The low word is the item and the high word is 1 when the point misses. Below the last of 5
      // items the result is item 4 with the outside mark.
      return MAKELRESULT(static_cast<WORD>(index < 0 ? std::max(0, count() - 1) : index), outside ? 1 : 0);
    }
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      const POINT at = PointOf(lparam);
      RECT client;
      GetClientRect(window(), &client);
      // A combo's list also hears of presses outside itself; such a press closes the list and
      // selects nothing.
      if (owner_ && !PtInRect(&client, at)) {
        owner_->OnListDismissed();
        return 0;
      }
      // A combo's list leaves the focus alone. For the others SetFocus runs handlers that may
      // destroy this window, hence the check that follows.
      if (!owner_ && GetFocus() != window()) SetFocus(window());
      if (!alive()) return 0;
      pressed_inside_ = true;
      const int index = IndexAt(at);
      if (owner_) {
        owner_->OnListPressed();
        if (alive() && index >= 0) Select(index);
        return 0;
      }
      // The first click of the pair has already selected the item, so this only reports it; in a
      // toggling mode selecting again would undo the first click.
      if (message == WM_LBUTTONDBLCLK) {
        if (notify() && index >= 0) Command(LBN_DBLCLK);
        return 0;
      }
      UserSelect(index, KeyDown(VK_CONTROL), KeyDown(VK_SHIFT));
      // The notice sent by UserSelect may have destroyed the window, and capture must not be set
      // on it then.
      if (!alive()) return 0;
      tracking_ = true;
      SetCapture(window());
      return 0;
    }
    case WM_MOUSEMOVE: {
      const POINT at = PointOf(lparam);
      RECT client;
      GetClientRect(window(), &client);
      // An open combo list follows the pointer, as a menu does.
      if (owner_ && PtInRect(&client, at)) {
        const int index = IndexAt(at);
        // Hovering selects without telling the owner; a pick is reported only when the button is
        // released.
        if (index >= 0 && index != selection_) Select(index);
        // Entering the list counts as a press, so a button pressed elsewhere, dragged in and
        // released over an item picks that item.
        pressed_inside_ = true;
      }
      // Dragging moves the selection in single mode only. The comparison with `selection_` stops
      // repeated work while the pointer stays in one row.
      if (tracking_ && !multiple() && !extended() && PtInRect(&client, at)) {
        const int index = IndexAt(at);
        if (index >= 0 && index != selection_) UserSelect(index, false, false);
      }
      return 0;
    }
    case WM_LBUTTONUP: {
      const POINT at = PointOf(lparam);
      if (owner_) {
        RECT client;
        GetClientRect(window(), &client);
        const int index = IndexAt(at);
        if (pressed_inside_ && PtInRect(&client, at) && index >= 0) owner_->OnListPicked(index);
        return 0;
      }
      if (tracking_) {
        tracking_ = false;
        if (GetCapture() == window()) ReleaseCapture();
      }
      return 0;
    }
    case WM_KEYDOWN:
      return OnKeyDown(static_cast<UINT>(wparam));
    case WM_CHAR: {
      const WCHAR typed[1] = {static_cast<WCHAR>(wparam)};
      // Control characters such as Backspace and Enter do not search.
      if (typed[0] < 0x20) return 0;
      // The search starts after the caret, so typing the same letter again steps through the items
      // that begin with it and wraps round.
      const int index = Find(std::u16string_view(typed, 1), caret_, false);
      if (index >= 0) UserSelect(index, false, false);
      return 0;
    }
    case WM_VSCROLL: {
      switch (LOWORD(wparam)) {
        case SB_LINEUP:
          SetTop(top_ - 1);
          break;
        case SB_LINEDOWN:
          SetTop(top_ + 1);
          break;
        case SB_PAGEUP:
          SetTop(top_ - VisibleCount());
          break;
        case SB_PAGEDOWN:
          SetTop(top_ + VisibleCount());
          break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
          SetTop(HIWORD(wparam));
          break;
        default:
          break;
      }
      return 0;
    }
    case WM_MOUSEWHEEL:
      // A notch of 120 moves three rows, and a positive delta scrolls up. SetTop clamps the
      // result.
      SetTop(top_ - GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA * 3);
      return 0;
    case WM_SETFOCUS:
      focused_ = true;
      // The focus rectangle needs an item to sit on: the selected one, or else the first.
      if (caret_ < 0 && count() > 0) caret_ = std::max(0, selection_);
      Redraw();
      if (notify()) Command(LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      focused_ = false;
      Redraw();
      if (notify()) Command(LBN_KILLFOCUS);
      return 0;
    case WM_SIZE:
      // The page size in the scroll bar depends on the window's height.
      UpdateScrollBar();
      return Default(message, wparam, lparam);
    case WM_MOUSEACTIVATE:
      // A click on an open combo list must not activate it, or the combo's window would lose the
      // activation.
      return owner_ ? MA_NOACTIVATE : Default(message, wparam, lparam);
    default:
      return Default(message, wparam, lparam);
  }
}

void RegisterListBoxClasses() {
  // Without CS_DBLCLKS the window would get no WM_LBUTTONDBLCLK. Both classes run the same
  // control; SetOwner is what makes one a combo's list.
  RegisterSystemClass(WC_LISTBOXW, &ControlProc<ListBoxControl>, CS_DBLCLKS, nullptr, 0);
  RegisterSystemClass(WC_COMBOLBOXW, &ControlProc<ListBoxControl>, CS_DBLCLKS | CS_SAVEBITS, nullptr, 0);
}

}  // namespace win32::internal
