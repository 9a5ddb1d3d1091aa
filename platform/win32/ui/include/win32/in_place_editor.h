// In-place editors: a control created over a cell or label to change it where it is
// shown, as the list view's label editing does and the grids' cell editors do.
//
// CreateInPlaceEditor makes a child of `parent` of any editing class ("Edit", "ComboBox",
// "SysDateTimePick32", ...) over `rect`, gives it `font` and the focus, and watches it and
// its own children (a combo box's inner edit): Enter ends it accepted and Escape
// cancelled (both keys are kept from the dialog manager while it is open, and left to a
// combo box while its list is dropped down); losing the focus to a window that is not
// part of the editor (nor the month calendar a date-time control opened) ends it
// accepted. The end is reported once, to `on_end`, with the editor's window text, while
// the editor still exists; the editor is destroyed after that, unless the handler
// destroyed it. An editor destroyed before it ended reports nothing. The editor's own
// window procedure still sees every message, so it may be subclassed further. On the
// parent's thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_IN_PLACE_EDITOR_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_IN_PLACE_EDITOR_H_

#include <functional>
#include <string>

#include "win32/types.h"

namespace win32 {

struct InPlaceEditResult {
  bool accepted = false;
  std::u16string text;
};

using InPlaceEditEnd = std::function<void(HWND editor, const InPlaceEditResult& result)>;

// `style` is added to WS_CHILD | WS_VISIBLE. Null when the window cannot be made.
HWND CreateInPlaceEditor(HWND parent, LPCWSTR window_class, DWORD style, const RECT& rect, HFONT font,
                         InPlaceEditEnd on_end);

// Ends an open editor as if the user had accepted or cancelled it; false when `editor` is
// not an open in-place editor.
bool EndInPlaceEditor(HWND editor, bool accept);

}  // namespace win32

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_IN_PLACE_EDITOR_H_
