// What every in-place cell editor shares: which keys end it and how, the end-of-edit
// notice that a notifying editor sends to the grid's parent, and how an ended editor goes
// away (hidden at once, destroyed by the WM_CLOSE it posts itself, deleted on
// WM_NCDESTROY).

#ifndef TORVI_UI_SRC_GRID_EDITORS_EDITOR_ENDING_H_
#define TORVI_UI_SRC_GRID_EDITORS_EDITOR_ENDING_H_

#include "mfc/afxwin.h"
#include "win32/input.h"
#include "win32/listview.h"

namespace grid_editors {

enum class Ending {
  kNone,
  // Enter: accept, the key is consumed.
  kAccept,
  // Escape: cancel, the key is consumed.
  kCancel,
  // Tab and, where it ends the editor, the wheel: accept, the message goes on.
  kAcceptAndPassOn,
};

// How `msg` ends an editor; the wheel ends only editors with `wheelEnds`.
Ending EndingOf(const MSG& msg, bool wheelEnds);

// Runs `end` with accept or cancel as `msg` asks and sets `consumed` (the answer of
// PreTranslateMessage); false, with nothing done, when the message does not end editors.
template <class EndFunction>
bool EndOnMessage(const MSG& msg, bool wheelEnds, EndFunction end, BOOL& consumed) {
  const Ending ending = EndingOf(msg, wheelEnds);
  if (ending == Ending::kNone) return false;
  end(ending != Ending::kCancel);
  consumed = ending == Ending::kAcceptAndPassOn ? FALSE : TRUE;
  return true;
}

// An editor's PreTranslateMessage: ends `editor` as `msg` asks (see EndOnMessage), or else
// leaves `msg` to the editor's `Base`.
template <class Base, class Editor>
BOOL PreTranslateEditorMessage(Editor& editor, MSG* msg, bool wheelEnds) {
  BOOL consumed = FALSE;
  if (EndOnMessage(
          *msg, wheelEnds, [&editor](bool accept) { editor.EndEdit(accept); }, consumed)) {
    return consumed;
  }
  return editor.Base::PreTranslateMessage(msg);
}

// LVN_ENDLABELEDIT of `grid` carrying `item`, sent to the grid's parent with the grid's
// control ID; idFrom as given.
void SendEndEditNotice(CWnd& grid, UINT_PTR idFrom, const LVITEMW& item);
// The same from `editor`, a child of the grid, for (row, column); the text goes with
// LVIF_TEXT and the param with LVIF_PARAM.
void SendEditorEndNotice(CWnd& editor, int nRow, int nCol, UINT mask, const CString& text, LPARAM param = 0);

// Hides the editor and posts it WM_CLOSE.
void CloseEditor(CWnd& editor);

}  // namespace grid_editors

#endif  // TORVI_UI_SRC_GRID_EDITORS_EDITOR_ENDING_H_
