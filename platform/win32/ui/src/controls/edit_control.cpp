// "Edit": single- and multi-line text entry.
#include "edit_control.h"

#include <algorithm>
#include <cstring>

#include "../text_convert.h"
#include "control_classes.h"
#include "control_drawing.h"
#include "win32/clipboard.h"
#include "win32/controls.h"
#include "win32/cursor.h"
#include "win32/dc.h"
#include "win32/dc_clip.h"
#include "win32/dc_draw.h"
#include "win32/dialog_message.h"
#include "win32/gdi_object.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/rect.h"
#include "win32/scroll_bar.h"
#include "win32/system_metrics.h"
#include "win32/text_draw.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// Turns window messages into edits of text_, which holds the text, caret, selection and undo, and
// paints the result itself. Handle dispatches; typing, paste, cut and clear meet in UserReplace,
// which applies the limit and filters, scrolls the caret into view and notifies. PositionOf,
// PositionAt and PaintLine share FormatRect, AlignOffset and the scroll state in first_line_ and
// scroll_x_, so a change to one mapping must be made in all three. A notification runs other code
// that may destroy the control, which is why alive() is tested after several of them.
constexpr size_t kDefaultLimit = 32767;
constexpr size_t kSingleLineMaximum = 0x7FFFFFFE;
constexpr size_t kMultiLineMaximum = 0xFFFFFFFF;

// GetKeyState sets the high bit while the key is down; the low bit is only the toggle state.
bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

bool IsComboKey(UINT message, UINT key) {
  // With Alt held only the up and down arrows go to the combo, so Alt+F4 still reaches the default
  // handling.
  if (message == WM_SYSKEYDOWN) return key == VK_UP || key == VK_DOWN;
  switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_F4:
    case VK_RETURN:
    case VK_ESCAPE:
      return true;
    default:
      return false;
  }
}

// Gives an empty string both when the clipboard cannot be opened and when it holds no text; Paste
// treats the two alike.
std::u16string ClipboardText(HWND owner) {
  std::u16string text;
  if (!OpenClipboard(owner)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const WCHAR*>(GlobalLock(data))) {
      // The block's size bounds the search for the terminator, and the text ends at the first null
      // because a block may be larger than its text.
      const size_t most = GlobalSize(data) / sizeof(WCHAR);
      text.assign(chars, std::find(chars, chars + most, u'\0'));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

void SetClipboardText(HWND owner, std::u16string_view text) {
  if (!OpenClipboard(owner)) return;
  EmptyClipboard();
  // The clipboard requires movable memory; the extra character is for the terminator.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(WCHAR));
  if (block) {
    auto* chars = static_cast<WCHAR*>(GlobalLock(block));
    std::copy(text.begin(), text.end(), chars);
    chars[text.size()] = u'\0';
    GlobalUnlock(block);
    // Once SetClipboardData succeeds the system owns the block, so it is freed here only on
    // failure.
    if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
  }
  CloseClipboard();
}

}  // namespace

EditControl::EditControl(HWND window) : Control(window) {}

bool EditControl::multiline() const { return (style() & ES_MULTILINE) != 0; }
bool EditControl::read_only() const { return (style() & ES_READONLY) != 0; }

EditFilters EditControl::Filters() const {
  const DWORD s = style();
  return {(s & ES_MULTILINE) != 0, (s & ES_UPPERCASE) != 0, (s & ES_LOWERCASE) != 0, (s & ES_NUMBER) != 0};
}

int EditControl::line_height() const { return LineHeight(Font()); }

// The line as it is drawn. A password is masked one character for one, so a column in the shown
// text is still the same column in text_.
std::u16string EditControl::Shown(int line) const {
  std::u16string shown(text_.Line(line));
  if (style() & ES_PASSWORD && !multiline() && password_char_) {
    std::fill(shown.begin(), shown.end(), password_char_);
  }
  return shown;
}

// Entry i is the distance from the line's start to the right edge of character i: widths 7, 5 and
// 6 give 7, 12 and 18. The last entry is therefore the line's width, and an empty line has no
// entries, so callers test for that before using back().
std::vector<int> EditControl::Extents(std::u16string_view line, size_t) const {
  std::vector<int> extents(line.size());
  if (line.empty()) return extents;
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, Font());
  SIZE size{};
  GetTextExtentExPointW(dc, line.data(), static_cast<int>(line.size()), 0, nullptr, extents.data(), &size);
  // The old font goes back before the release, so the DC does not keep this control's font
  // selected.
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return extents;
}

RECT EditControl::FormatRect() const {
  // A rectangle set by EM_SETRECT replaces the margins and the one-pixel top inset altogether.
  if (format_rect_set_) return format_rect_;
  RECT client;
  GetClientRect(window(), &client);
  client.left += left_margin_;
  client.right -= right_margin_;
  client.top += 1;
  // Margins wider than the client leave an empty area, never one of negative width.
  if (client.right < client.left) client.right = client.left;
  return client;
}

// As the system reports a single-line edit's: one line high within the client, the inset at
// the top only while the line fits below it. So a caller that sizes the edit by the reported
// height keeps it at one line, however often it does.
RECT EditControl::ReportedFormatRect() const {
  RECT rect = FormatRect();
  if (format_rect_set_ || multiline()) return rect;
  RECT client;
  GetClientRect(window(), &client);
  const int line = line_height();
  // With 16-pixel lines, a client 20 high reports 1 to 17, while one 16 high drops the inset and
  // reports 0 to 16.
  if (client.bottom - client.top < line + 1) rect.top = client.top;
  rect.bottom = std::min<LONG>(rect.top + line, client.bottom);
  return rect;
}

int EditControl::AlignOffset(int line_width) const {
  const RECT area = FormatRect();
  const int room = area.right - area.left - line_width;
  // A line that fills or exceeds the area starts at its left edge, whatever the alignment;
  // scroll_x_ then reaches the rest. In an area of 100, a line of 60 is offset by 20 when centred
  // and 40 when right-aligned.
  if (room <= 0) return 0;
  switch (style() & (ES_CENTER | ES_RIGHT)) {
    case ES_CENTER:
      return room / 2;
    case ES_RIGHT:
      return room;
    default:
      return 0;
  }
}

// Client coordinates of the top-left of the character cell at `position`.
POINT EditControl::PositionOf(size_t position) const {
  const int line = text_.LineOf(position);
  const size_t start = text_.LineStart(line);
  const std::u16string shown = Shown(line);
  const std::vector<int> extents = Extents(shown, start);
  // A position beyond the shown characters of its line maps to the line's right edge.
  const size_t column = std::min(position - start, shown.size());
  const int x = column == 0 ? 0 : extents[column - 1];
  const int width = extents.empty() ? 0 : extents.back();
  const RECT area = FormatRect();
  return {area.left + AlignOffset(width) + x - scroll_x_, area.top + (line - first_line_) * line_height()};
}

// The inverse of PositionOf: undoes the alignment and scroll offsets, then picks a gap between
// characters. Points outside the text go to the nearest line and its nearer end.
size_t EditControl::PositionAt(POINT client) const {
  const RECT area = FormatRect();
  int line = 0;
  if (multiline()) {
    line = first_line_ + (client.y - area.top) / std::max(1, line_height());
    // Division rounds towards zero, so a point just above the area would still count as the first
    // visible line. Stepping back one line lets a drag above the top scroll upwards.
    if (client.y < area.top) line = first_line_ - 1;
    line = std::clamp(line, 0, text_.LineCount() - 1);
  }
  const size_t start = text_.LineStart(line);
  const std::u16string shown = Shown(line);
  const std::vector<int> extents = Extents(shown, start);
  const int width = extents.empty() ? 0 : extents.back();
  const int x = client.x - area.left - AlignOffset(width) + scroll_x_;
  // The nearer edge of the character under the point.
  int previous = 0;
  for (size_t i = 0; i < extents.size(); ++i) {
    // A character spanning 10 to 18 has its midpoint at (10 + 18 + 1) / 2 = 14: x = 13 lands
    // before it, x = 14 after it.
    if (x < (previous + extents[i] + 1) / 2) return start + i;
    previous = extents[i];
  }
  return start + shown.size();
}

void EditControl::EnsureCaretVisible() {
  const RECT area = FormatRect();
  const int width = area.right - area.left;
  if (multiline()) {
    const int visible = std::max(1, (area.bottom - area.top) / std::max(1, line_height()));
    const int line = text_.LineOf(text_.caret());
    if (line < first_line_) first_line_ = line;
    if (line >= first_line_ + visible) first_line_ = line - visible + 1;
  }
  if (!multiline() || (style() & ES_AUTOHSCROLL)) {
    // Adding scroll_x_ back cancels the subtraction in PositionOf, so x does not depend on the
    // current scroll. In a width of 90, a caret at 100 scrolls from 0 to 100 - 90 + 30 = 40.
    const int x = PositionOf(text_.caret()).x - area.left + scroll_x_;
    // Scrolls by a third of the width at a time, as typing at the edge does.
    if (x > scroll_x_ + width) scroll_x_ = x - width + width / 3;
    if (x < scroll_x_) scroll_x_ = std::max(0, x - width / 3);
    // Once the caret fits without scrolling, the view returns to the line's start: x = 60 in a
    // width of 90 gives 0.
    if (x <= width) scroll_x_ = std::min(scroll_x_, std::max(0, x - width + 1));
    scroll_x_ = std::max(0, scroll_x_);
  }
  UpdateScrollBar();
}

// The bar counts lines, with the page being the whole lines in view. With 20 lines and a page of
// 5, the range is 0 to 19 and the thumb stops at 15.
void EditControl::UpdateScrollBar() {
  if (!multiline() || !(style() & WS_VSCROLL)) return;
  const RECT area = FormatRect();
  SCROLLINFO info{sizeof(info),
                  SIF_RANGE | SIF_PAGE | SIF_POS,
                  0,
                  text_.LineCount() - 1,
                  static_cast<UINT>(std::max(1, (area.bottom - area.top) / std::max(1, line_height()))),
                  first_line_,
                  0};
  SetScrollInfo(window(), SB_VERT, &info, TRUE);
}

// For moves of the caret or selection that leave the text alone, so no EN_CHANGE is sent.
void EditControl::AfterSelectionMoved() {
  EnsureCaretVisible();
  NotifySelection();
  Redraw();
}

// EN_UPDATE goes out before the redraw and EN_CHANGE after it. Either handler may destroy the
// control, so callers must test alive() before touching members afterwards.
void EditControl::NotifyChange() {
  Command(EN_UPDATE);
  if (!alive()) return;
  Redraw();
  Command(EN_CHANGE);
}

int EditControl::ResolveLine(WPARAM wparam) const {
  // Narrowing through INT_PTR turns a WPARAM of -1 into a negative int, which stands for the
  // caret's line.
  const auto line = static_cast<int>(static_cast<INT_PTR>(wparam));
  return line < 0 ? text_.LineOf(text_.caret()) : line;
}

// Replaces the selection with `input`, the route for edits the user makes. `check_number` is true
// for typing and paste and false for a plain deletion.
EditText::Change EditControl::UserReplace(std::u16string_view input, bool check_number) {
  // Kept whole so that a rejected edit can be rolled back with its selection and undo state, not
  // just its characters.
  const EditText before = text_;
  EditText::Change change = text_.Replace(input, limit_, Filters(), check_number, InsertFormat());
  // A single line that does not scroll takes no more than it can show.
  if (change.changed && !multiline() && !(style() & ES_AUTOHSCROLL)) {
    const std::u16string shown = Shown(0);
    const std::vector<int> extents = Extents(shown, 0);
    const RECT area = FormatRect();
    // The test is on pixels, not characters. Input that does not fit is refused entirely, even if
    // part of it would fit, and is reported as truncated so that EN_MAXTEXT is sent.
    if (!extents.empty() && extents.back() > area.right - area.left) {
      text_ = before;
      change.changed = false;
      change.truncated = true;
    }
  }
  if (change.refused) MessageBeep(0);
  if (change.truncated) Command(EN_MAXTEXT);
  // alive() comes first because the EN_MAXTEXT handler may have destroyed the control; `change` is
  // a local and can still be returned.
  if (!alive() || !change.changed) return change;
  // Set before notifying, so an EN_CHANGE handler that sends EM_GETMODIFY already sees the edit.
  modified_ = true;
  EnsureCaretVisible();
  NotifyChange();
  if (alive()) NotifySelection();
  return change;
}

// Text set by the program counts as unmodified and is shown from its start. No limit or filter is
// passed on and no notification sent; WM_SETTEXT does the notifying itself.
void EditControl::SetText(std::u16string_view text) {
  text_.SetText(text, InsertFormat());
  modified_ = false;
  scroll_x_ = 0;
  first_line_ = 0;
  UpdateScrollBar();
}

// Unlike AfterSelectionMoved, this leaves the scroll position alone; EM_SCROLLCARET brings the
// caret into view.
LRESULT EditControl::SetSel(WPARAM wparam, LPARAM lparam) {
  text_.SetSelection(static_cast<long>(static_cast<INT_PTR>(wparam)), static_cast<long>(lparam));
  NotifySelection();
  Redraw();
  return 0;
}

void EditControl::Copy() {
  if (!text_.has_selection() || (style() & ES_PASSWORD)) return;
  SetClipboardText(window(), text_.selected());
}

void EditControl::Cut() {
  // A password never leaves the control, not even through the clipboard.
  if (read_only() || !text_.has_selection() || (style() & ES_PASSWORD)) return;
  Copy();
  Clear();
}

void EditControl::Clear() {
  if (read_only() || !text_.has_selection()) return;
  // Replacing the selection with nothing deletes it, so Clear and Cut notify just as typing does.
  UserReplace({}, false);
}

void EditControl::Paste() {
  if (read_only()) return;
  const std::u16string pasted = ClipboardText(window());
  if (pasted.empty()) return;
  UserReplace(pasted, true);
}

void EditControl::DoUndo() {
  // The read-only test must come first, as Undo() itself changes the text.
  if (read_only() || !text_.Undo()) return;
  modified_ = true;
  EnsureCaretVisible();
  NotifyChange();
}

LRESULT EditControl::OnChar(WCHAR c) {
  // Ctrl with a letter arrives as the letter's code less 0x40: Ctrl+V, 0x56, comes in as 0x16.
  switch (c) {
    case 0x01:  // Ctrl+A
      text_.SetSelection(0, -1);
      AfterSelectionMoved();
      return 0;
    case 0x03:  // Ctrl+C
      Copy();
      return 0;
    case 0x16:  // Ctrl+V
      Paste();
      return 0;
    case 0x18:  // Ctrl+X
      Cut();
      return 0;
    case 0x1A:  // Ctrl+Z
      DoUndo();
      return 0;
    case u'\b':
      if (read_only()) return 0;
      // Deleting cannot exceed the limit or the width, so this bypasses UserReplace and repeats
      // its steps: mark modified, scroll, notify, then report the selection if still alive.
      if (text_.DeleteBackward()) {
        modified_ = true;
        EnsureCaretVisible();
        NotifyChange();
        if (alive()) NotifySelection();
      }
      return 0;
    default:
      break;
  }
  const bool line_break = c == u'\r' || c == u'\n';
  // Enter and Tab do nothing in a single line, and return before the read-only beep.
  if ((line_break || c == u'\t') && !multiline()) return 0;
  if (c < 0x20 && !line_break && c != u'\t') return 0;
  if (read_only()) {
    MessageBeep(0);
    return 0;
  }
  const WCHAR typed[1] = {c};
  // Either line break character is inserted as a CR LF pair, which the arrow keys then step over
  // as one.
  UserReplace(line_break ? std::u16string_view(u"\r\n") : std::u16string_view(typed, 1), true);
  return 0;
}

LRESULT EditControl::OnKeyDown(UINT key) {
  const bool shift = KeyDown(VK_SHIFT);
  const bool control = KeyDown(VK_CONTROL);
  const size_t caret = text_.caret();
  const int line = text_.LineOf(caret);
  // With Shift held the selection extends to the new position; otherwise it collapses there.
  // VK_RIGHT at the end of the text passes a position beyond it, so MoveTo has to accept that.
  auto move = [&](size_t to) {
    text_.MoveTo(to, shift);
    AfterSelectionMoved();
  };
  // In a single line, up and down move by one character. In several lines the caret's pixel
  // position is shifted and looked up again, so columns line up by x and not by character count.
  // That x is not remembered between keys: passing through a short line loses it.
  auto vertical = [&](int lines) {
    if (!multiline()) {
      move(lines < 0 ? (caret > 0 ? caret - 1 : 0) : caret + 1);
      return;
    }
    const int target = std::clamp(line + lines, 0, text_.LineCount() - 1);
    POINT at = PositionOf(caret);
    at.y += (target - line) * line_height();
    move(PositionAt(at));
  };
  switch (key) {
    case VK_LEFT:
      if (control) {
        move(text_.WordStart(caret));
      } else if (!shift && text_.has_selection()) {
        // With a selection, a plain arrow only collapses it to the edge on that side.
        move(text_.selection_start());
      } else if (caret > 0) {
        // Skips a CR LF pair in one step: in "a\r\nb", Left from 3 goes to 1, and Right from 1
        // goes to 3.
        move(caret >= 2 && text_.text()[caret - 1] == u'\n' ? caret - 2 : caret - 1);
      } else {
        move(0);
      }
      return 0;
    case VK_RIGHT:
      if (control) {
        move(text_.WordEnd(caret));
      } else if (!shift && text_.has_selection()) {
        move(text_.selection_end());
      } else {
        move(caret < text_.size() && text_.text()[caret] == u'\r' ? caret + 2 : caret + 1);
      }
      return 0;
    case VK_HOME:
      move(control ? 0 : text_.LineStart(line));
      return 0;
    case VK_END:
      move(control ? text_.size() : text_.LineStart(line) + text_.LineLength(line));
      return 0;
    case VK_UP:
      vertical(-1);
      return 0;
    case VK_DOWN:
      vertical(1);
      return 0;
    case VK_PRIOR:
    case VK_NEXT: {
      const RECT area = FormatRect();
      const int page = std::max(1, (area.bottom - area.top) / std::max(1, line_height()));
      vertical(key == VK_PRIOR ? -page : page);
      return 0;
    }
    case VK_DELETE:
      // Shift+Delete, Ctrl+Insert and Shift+Insert are the older keys for cut, copy and paste.
      if (shift) {
        Cut();
      } else if (!read_only() && text_.DeleteForward()) {
        modified_ = true;
        EnsureCaretVisible();
        NotifyChange();
      }
      return 0;
    case VK_INSERT:
      if (control) Copy();
      if (shift) Paste();
      return 0;
    default:
      return 0;
  }
}

void EditControl::OnMouseDown(LPARAM lparam, bool double_click) {
  if (GetFocus() != window()) SetFocus(window());
  // SetFocus runs the focus handlers before it returns, and one of them may destroy the control.
  if (!alive()) return;
  // The coordinates are signed: 0xFFFB is -5, a point left of or above the client area.
  const POINT at{static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam))};
  const size_t position = PositionAt(at);
  if (double_click) {
    // Anchors at the word's start, then extends to its end. selecting_ stays false, so moving the
    // mouse after a double click does not change the selection.
    text_.MoveTo(text_.WordStart(position), false);
    text_.MoveTo(text_.WordEnd(position), true);
  } else {
    text_.MoveTo(position, KeyDown(VK_SHIFT));
    selecting_ = true;
    // Capture keeps mouse moves coming while a drag is outside the window.
    SetCapture(window());
  }
  AfterSelectionMoved();
}

HBRUSH EditControl::Background(HDC dc) {
  // Read-only and disabled edits ask for their colours as static controls do.
  const bool looks_static = read_only() || !IsWindowEnabled(window());
  return ColourBrush(looks_static ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT, dc);
}

void EditControl::DrawRun(HDC dc, std::u16string_view shown, size_t from, size_t to, int x, int y, size_t,
                          bool selected, COLORREF text_colour) {
  if (from >= to) return;
  HGDIOBJ old_font = SelectObject(dc, Font());
  // Opaque mode fills the highlight colour behind the glyphs; otherwise the background already
  // painted shows through.
  if (selected) {
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  } else {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text_colour);
  }
  TextOutW(dc, x, y, shown.data() + from, static_cast<int>(to - from));
  SelectObject(dc, old_font);
}

// Draws the line as three runs, before, inside and after the selection; DrawRun skips the empty
// ones.
void EditControl::PaintLine(HDC dc, int line, int y, COLORREF text_colour, const RECT& area) {
  const size_t start = text_.LineStart(line);
  const std::u16string shown = Shown(line);
  const std::vector<int> extents = Extents(shown, start);
  const int width = extents.empty() ? 0 : extents.back();
  const int x0 = area.left + AlignOffset(width) - scroll_x_;
  const bool show_selection = focused_ || (style() & ES_NOHIDESEL);
  size_t from = show_selection ? text_.selection_start() : 0;
  size_t to = show_selection ? text_.selection_end() : 0;
  // Clamps the selection to this line and makes it relative. For a line starting at 10 with 5
  // characters, a selection of 12 to 30 becomes 2 to 5; a selection wholly elsewhere becomes
  // empty.
  from = std::clamp(from, start, start + shown.size()) - start;
  to = std::clamp(to, start, start + shown.size()) - start;
  auto x_at = [&](size_t column) { return x0 + (column == 0 ? 0 : extents[column - 1]); };
  DrawRun(dc, shown, 0, from, x_at(0), y, start, false, text_colour);
  DrawRun(dc, shown, from, to, x_at(from), y, start, true, text_colour);
  DrawRun(dc, shown, to, shown.size(), x_at(to), y, start, false, text_colour);
}

void EditControl::Paint(HDC dc) {
  RECT client;
  GetClientRect(window(), &client);
  HBRUSH background = Background(dc);
  // Read after Background(), because a handler for the colour message may set the text colour in
  // this DC.
  const COLORREF text_colour = IsWindowEnabled(window()) ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
  if (background) FillRect(dc, &client, background);
  const RECT area = FormatRect();
  const int saved = SaveDC(dc);
  // Clips to the format area sideways, so scrolled text stays out of the margins, but to the full
  // client height.
  IntersectClipRect(dc, area.left, client.top, area.right, client.bottom);
  const int height = line_height();
  const int lines = multiline() ? text_.LineCount() : 1;
  for (int line = first_line_; line < lines; ++line) {
    const int y = area.top + (line - first_line_) * height;
    if (y >= area.bottom) break;
    PaintLine(dc, line, y, text_colour, area);
  }
  // The caret is painted as part of the text, one pixel wide, so moving it needs a redraw. A
  // selection hides it.
  if (focused_ && !text_.has_selection()) {
    const POINT at = PositionOf(text_.caret());
    RECT caret{at.x, at.y, at.x + 1, at.y + height};
    FillRect(dc, &caret, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  RestoreDC(dc, saved);
}

LRESULT EditControl::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT more = 0;
  // HandleMore gets each message first; when it returns true, the cases below are skipped.
  if (HandleMore(message, wparam, lparam, &more)) return more;
  switch (message) {
    case WM_NCCREATE: {
      const LRESULT result = Default(message, wparam, lparam);
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
      // The creation text goes straight to SetText, so no EN_CHANGE is sent for it.
      SetText(View(create->lpszName));
      return result;
    }
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      // Asks the dialog manager to pass Enter on, instead of using it for the default button.
      if (multiline() && (style() & ES_WANTRETURN)) code |= DLGC_WANTALLKEYS;
      return code;
    }
    case WM_SETTEXT:
      Default(message, wparam, lparam);
      SetText(View(reinterpret_cast<LPCWSTR>(lparam)));
      Redraw();
      if (NotifiesSetText()) NotifyChange();
      if (alive()) NotifySelection();
      return TRUE;
    case WM_GETTEXT:
      return CopyOut(text_.text(), reinterpret_cast<LPWSTR>(lparam), static_cast<int>(wparam));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(text_.size());
    case WM_CHAR:
      return OnChar(static_cast<WCHAR>(wparam));
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (combo_ && IsComboKey(message, static_cast<UINT>(wparam))) {
        return SendMessageW(combo_, message, wparam, lparam);
      }
      if (message == WM_SYSKEYDOWN) return Default(message, wparam, lparam);
      return OnKeyDown(static_cast<UINT>(wparam));
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      OnMouseDown(lparam, message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_MOUSEMOVE:
      if (selecting_ && GetCapture() == window()) {
        const POINT at{static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam))};
        text_.MoveTo(PositionAt(at), true);
        AfterSelectionMoved();
      }
      return 0;
    case WM_LBUTTONUP:
      if (selecting_) {
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED before it returns.
        selecting_ = false;
        if (GetCapture() == window()) ReleaseCapture();
      }
      return 0;
    case WM_CAPTURECHANGED:
      selecting_ = false;
      return 0;
    case WM_SETFOCUS:
      focused_ = true;
      Redraw();
      Command(EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      focused_ = false;
      Redraw();
      // Set only while EN_KILLFOCUS is being handled, so that the window gaining focus can be
      // found during that call.
      focus_going_to_ = reinterpret_cast<HWND>(wparam);
      Command(EN_KILLFOCUS);
      focus_going_to_ = nullptr;
      return 0;
    case WM_SETFONT:
      Default(message, wparam, lparam);
      // A new font changes widths and line height, so the old scroll position may no longer show
      // the caret.
      EnsureCaretVisible();
      if (lparam) Redraw();
      return 0;
    case WM_SIZE:
      EnsureCaretVisible();
      Redraw();
      return Default(message, wparam, lparam);
    case WM_VSCROLL: {
      if (!multiline()) return 0;
      const int last = std::max(0, text_.LineCount() - 1);
      switch (LOWORD(wparam)) {
        case SB_LINEUP:
          first_line_ = std::max(0, first_line_ - 1);
          break;
        case SB_LINEDOWN:
          first_line_ = std::min(last, first_line_ + 1);
          break;
        case SB_TOP:
          first_line_ = 0;
          break;
        case SB_BOTTOM: {
          // The last page: the last line at the bottom, not alone at the top.
          const RECT area = FormatRect();
          const int visible = std::max(1, (area.bottom - area.top) / std::max(1, line_height()));
          first_line_ = std::max(0, text_.LineCount() - visible);
          break;
        }
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
          first_line_ = std::clamp<int>(HIWORD(wparam), 0, last);
          break;
        default:
          break;
      }
      UpdateScrollBar();
      Redraw();
      return 0;
    }
    case WM_CUT:
      Cut();
      return 0;
    case WM_COPY:
      Copy();
      return 0;
    case WM_PASTE:
      Paste();
      return 0;
    case WM_CLEAR:
      Clear();
      return 0;
    case WM_UNDO:
    case EM_UNDO:
      DoUndo();
      return TRUE;
    case EM_GETSEL: {
      const auto start = static_cast<DWORD>(text_.selection_start());
      const auto end = static_cast<DWORD>(text_.selection_end());
      // The pointers receive the full positions; the packed return value caps each at 65535.
      if (wparam) *reinterpret_cast<DWORD*>(wparam) = start;
      if (lparam) *reinterpret_cast<DWORD*>(lparam) = end;
      return MAKELRESULT(std::min<DWORD>(start, 0xFFFF), std::min<DWORD>(end, 0xFFFF));
    }
    case EM_SETSEL:
      return SetSel(wparam, lparam);
    // Program edits do not go through UserReplace: they work on a read-only control, skip the
    // number and width checks and do not beep. The limit still applies.
    case EM_REPLACESEL: {
      const EditText::Change change =
          text_.Replace(View(reinterpret_cast<LPCWSTR>(lparam)), limit_, Filters(), false, InsertFormat());
      if (change.truncated) Command(EN_MAXTEXT);
      // A wparam of FALSE makes the edit impossible to undo, and drops the earlier undo state with
      // it.
      if (!wparam) text_.ForgetUndo();
      if (change.changed && alive()) {
        modified_ = true;
        EnsureCaretVisible();
        NotifyChange();
      }
      return 0;
    }
    case EM_LIMITTEXT:
      // Zero means the largest limit for the style. Text already longer than a new limit is not
      // cut here.
      limit_ = wparam ? static_cast<size_t>(wparam) : (multiline() ? kMultiLineMaximum : kSingleLineMaximum);
      limit_set_ = true;
      return 0;
    case EM_GETLIMITTEXT:
      return static_cast<LRESULT>(limit_set_ ? limit_ : kDefaultLimit);
    case EM_SETREADONLY: {
      const DWORD s = style();
      // The style bit is the only record of this state; read_only() tests it on later edits.
      SetWindowLongW(window(), GWL_STYLE, static_cast<LONG>(wparam ? (s | ES_READONLY) : (s & ~ES_READONLY)));
      Redraw();
      return TRUE;
    }
    case EM_SETPASSWORDCHAR: {
      password_char_ = static_cast<WCHAR>(wparam);
      const DWORD s = style();
      SetWindowLongW(window(), GWL_STYLE, static_cast<LONG>(wparam ? (s | ES_PASSWORD) : (s & ~ES_PASSWORD)));
      Redraw();
      return 0;
    }
    case EM_GETPASSWORDCHAR:
      return (style() & ES_PASSWORD) ? password_char_ : 0;
    case EM_GETMODIFY:
      return modified_;
    case EM_SETMODIFY:
      modified_ = wparam != 0;
      return 0;
    case EM_CANUNDO:
      return text_.CanUndo();
    case EM_EMPTYUNDOBUFFER:
      text_.ForgetUndo();
      return 0;
    case EM_GETLINECOUNT:
      return multiline() ? text_.LineCount() : 1;
    case EM_LINEINDEX: {
      const int line = ResolveLine(wparam);
      if (line >= text_.LineCount()) return -1;
      return static_cast<LRESULT>(text_.LineStart(line));
    }
    case EM_LINELENGTH: {
      // wparam is a character position, not a line number; a negative one means the caret's line.
      const auto position = static_cast<INT_PTR>(wparam);
      const int line = position < 0 ? text_.LineOf(text_.caret()) : text_.LineOf(static_cast<size_t>(position));
      return static_cast<LRESULT>(text_.LineLength(line));
    }
    case EM_LINEFROMCHAR: {
      const auto position = static_cast<INT_PTR>(wparam);
      // Here a negative value means the line where the selection starts, not the caret's line as
      // in EM_LINEINDEX.
      return text_.LineOf(position < 0 ? text_.selection_start() : static_cast<size_t>(position));
    }
    case EM_GETLINE: {
      auto* buffer = reinterpret_cast<LPWSTR>(lparam);
      if (!buffer) return 0;
      const int line = multiline() ? static_cast<int>(wparam) : 0;
      // The caller puts the buffer's capacity in its first WORD, which must be read before the
      // copy overwrites it. No terminator is added, so the caller relies on the returned count.
      const WORD size = *reinterpret_cast<const WORD*>(buffer);
      const std::u16string_view chars = text_.Line(line);
      const size_t copied = std::min<size_t>(chars.size(), size);
      std::copy_n(chars.data(), copied, buffer);
      return static_cast<LRESULT>(copied);
    }
    case EM_GETFIRSTVISIBLELINE:
      return multiline() ? first_line_ : 0;
    case EM_LINESCROLL:
      if (!multiline()) return FALSE;
      // Scrolls without moving the caret, which may leave it out of view. The horizontal amount is
      // in characters, each taken as the width of "x".
      first_line_ = std::clamp(first_line_ + static_cast<int>(lparam), 0, std::max(0, text_.LineCount() - 1));
      scroll_x_ =
          std::max(0, scroll_x_ + static_cast<int>(static_cast<INT_PTR>(wparam)) * MeasureText(Font(), u"x").cx);
      UpdateScrollBar();
      Redraw();
      return TRUE;
    case EM_SCROLLCARET:
      EnsureCaretVisible();
      Redraw();
      return TRUE;
    case EM_SETMARGINS: {
      // EC_USEFONTINFO gives a margin of one pixel, whatever the font. The flags in wparam choose
      // which sides change.
      const int left = LOWORD(lparam) == EC_USEFONTINFO ? 1 : LOWORD(lparam);
      const int right = HIWORD(lparam) == EC_USEFONTINFO ? 1 : HIWORD(lparam);
      if (wparam & EC_LEFTMARGIN) left_margin_ = left;
      if (wparam & EC_RIGHTMARGIN) right_margin_ = right;
      Redraw();
      return 0;
    }
    case EM_GETMARGINS:
      return MAKELRESULT(left_margin_, right_margin_);
    case EM_GETRECT:
      if (lparam) *reinterpret_cast<RECT*>(lparam) = ReportedFormatRect();
      return 0;
    case EM_SETRECT:
      // A null rectangle goes back to the area worked out from the client and margins.
      format_rect_set_ = lparam != 0;
      if (lparam) format_rect_ = *reinterpret_cast<const RECT*>(lparam);
      Redraw();
      return 0;
    case EM_POSFROMCHAR: {
      // The position just after the last character is valid and gives the end of the text.
      if (wparam > text_.size()) return -1;
      const POINT at = PositionOf(static_cast<size_t>(wparam));
      return MAKELRESULT(static_cast<WORD>(at.x), static_cast<WORD>(at.y));
    }
    case EM_CHARFROMPOS: {
      const POINT at{static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam))};
      const size_t position = PositionAt(at);
      return MAKELRESULT(static_cast<WORD>(position), static_cast<WORD>(text_.LineOf(position)));
    }
    case EM_SETTABSTOPS:
      return TRUE;
    default:
      return Default(message, wparam, lparam);
  }
}

void RegisterEditClasses() {
  // Without CS_DBLCLKS the window would get no WM_LBUTTONDBLCLK, and double clicks could not
  // select a word.
  RegisterSystemClass(WC_EDITW, &ControlProc<EditControl>, CS_DBLCLKS, IDC_IBEAM, 0);
  RegisterRichEditClass();
}

}  // namespace win32::internal
