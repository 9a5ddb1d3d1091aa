// "SysListView32": editing an item's label in place.
#include "list_view.h"
#include "win32/controls.h"
#include "win32/in_place_editor.h"
#include "win32/input.h"
#include "win32/timer.h"
#include "win32/window.h"

namespace win32::internal {

// Returns the editor, or null if the item is gone, its row is not shown, or the parent refuses the
// edit.
HWND ListView::EditLabel(int item) {
  // An editor still open is ended with its text accepted. That runs EndLabelEdit and the parent's
  // handler, so the item is checked again afterwards.
  if (edit_) EndInPlaceEditor(edit_, true);
  if (!alive() || !valid(item)) return nullptr;
  if (GetFocus() != window()) SetFocus(window());
  // Scrolling comes before the rectangle is read, as it moves the row.
  EnsureVisible(item, false);
  RECT row;
  if (!alive() || !valid(item) || !RowRect(item, &row)) return nullptr;
  RECT rect = LabelPart(item, row, Columns(), LVIR_LABEL);
  // A very narrow column still gives an editor 40 pixels wide.
  if (rect.right - rect.left < 40) rect.right = rect.left + 40;
  const std::u16string text = LabelText(item);
  HWND list = window();
  HWND editor = CreateInPlaceEditor(list, WC_EDITW, WS_BORDER | ES_AUTOHSCROLL | ES_LEFT, rect, Font(),
                                    [this, list](HWND ended, const InPlaceEditResult& result) {
                                      // A vetoed or cancelled start leaves no trace with the parent.
                                      if (!IsWindow(list) || AnyControlOf(list) != this || edit_ != ended) return;
                                      EndLabelEdit(result.accepted, result.text);
                                    });
  if (!editor) return nullptr;
  // Set before the notice, so that an insertion or deletion in the parent's handler shifts
  // edit_item_ along with the other indexes.
  edit_ = editor;
  edit_item_ = item;
  SetWindowTextW(editor, text.c_str());
  SendMessageW(editor, EM_SETSEL, 0, -1);
  // The editor exists while the parent decides, so that it can adjust it.
  NMLVDISPINFOW begin{};
  begin.item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
  begin.item.iItem = item;
  begin.item.pszText = const_cast<LPWSTR>(text.c_str());
  begin.item.cchTextMax = static_cast<int>(text.size()) + 1;
  begin.item.state = StateOf(item);
  if (!owner_data()) begin.item.lParam = items_[item].param;
  const bool vetoed = NotifyParent(LVN_BEGINLABELEDITW, &begin.hdr) != 0;
  if (!alive()) return nullptr;
  // Besides refusing, the handler may have ended this edit, begun another or deleted the item.
  if (vetoed || edit_ != editor || !valid(edit_item_)) {
    // Forgetting the editor before destroying it makes the end callback return early, so no end
    // notice follows a refused start.
    if (edit_ == editor) {
      edit_ = nullptr;
      edit_item_ = -1;
    }
    if (GetFocus() == editor) SetFocus(window());
    if (IsWindow(editor)) DestroyWindow(editor);
    return nullptr;
  }
  return editor;
}

// Sends the end notice and, on a normal list, stores the text if the parent agrees.
void ListView::EndLabelEdit(bool accepted, const std::u16string& text) {
  const int item = edit_item_;
  const HWND editor = edit_;
  // The edit counts as over before the notice goes out, so the handler can start a new one.
  edit_ = nullptr;
  edit_item_ = -1;
  // The notice needs a writable string, and one that outlives the editor.
  std::u16string result = text;
  NMLVDISPINFOW end{};
  end.item.mask = LVIF_TEXT | LVIF_PARAM;
  end.item.iItem = item;
  // A null text tells the parent that the edit was cancelled.
  end.item.pszText = accepted ? result.data() : nullptr;
  end.item.cchTextMax = accepted ? static_cast<int>(result.size()) + 1 : 0;
  if (valid(item) && !owner_data()) end.item.lParam = items_[item].param;
  const HWND focus = GetFocus();
  const LRESULT keep = NotifyParent(LVN_ENDLABELEDITW, &end.hdr);
  if (!alive()) return;
  // With owner data the parent stores the new text itself.
  if (accepted && keep && valid(item) && !owner_data()) {
    LVITEMW info{};
    info.mask = LVIF_TEXT;
    info.iItem = item;
    info.pszText = result.data();
    SetItem(&info);
  }
  // The focus was in the editor: it comes back to the list, not to nowhere.
  if (focus == editor || (focus && IsChild(editor, focus))) SetFocus(window());
}

// Covers an edit still waiting for its timer as well as an open editor, whose text is dropped.
void ListView::CancelLabelEdit() {
  if (pending_edit_ >= 0) {
    KillTimer(window(), kLabelEditTimer);
    pending_edit_ = -1;
  }
  if (edit_) EndInPlaceEditor(edit_, false);
}

}  // namespace win32::internal
