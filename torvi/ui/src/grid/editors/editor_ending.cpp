/*
 * Decides which messages end a cell editor, reports the end to the grid's parent and takes the
 * editor's window away.
 */
#include "grid/editors/editor_ending.h"

namespace grid_editors {

Ending EndingOf(const MSG& msg, bool wheelEnds) {
  if (msg.message == WM_MOUSEWHEEL) return wheelEnds ? Ending::kAcceptAndPassOn : Ending::kNone;
  if (msg.message != WM_KEYDOWN) return Ending::kNone;
  switch (msg.wParam) {
    case VK_RETURN:
      return Ending::kAccept;
    case VK_ESCAPE:
      return Ending::kCancel;
    case VK_TAB:
      return Ending::kAcceptAndPassOn;
    default:
      return Ending::kNone;
  }
}

void SendEndEditNotice(CWnd& grid, UINT_PTR idFrom, const LVITEMW& item) {
  CWnd* parent = grid.GetParent();
  if (parent == nullptr) return;
  NMLVDISPINFOW notice{};
  notice.hdr.hwndFrom = grid.m_hWnd;
  notice.hdr.idFrom = idFrom;
  notice.hdr.code = LVN_ENDLABELEDITW;
  notice.item = item;
  // Sent, not posted: the notice and the text it points to are locals that live just until this
  // call returns.
  parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(grid.GetDlgCtrlID()), reinterpret_cast<LPARAM>(&notice));
}

void SendEditorEndNotice(CWnd& editor, int nRow, int nCol, UINT mask, const CString& text, LPARAM param) {
  CWnd* grid = editor.GetParent();
  if (grid == nullptr) return;
  // pszText needs a writable buffer, so the notice carries a copy of the caller's text.
  CString copy = text;
  LVITEMW item{};
  item.iItem = nRow;
  item.iSubItem = nCol;
  item.mask = mask;
  if (mask & LVIF_TEXT) {
    item.pszText = copy.GetBuffer();
    item.cchTextMax = copy.GetLength();
  }
  if (mask & LVIF_PARAM) item.lParam = param;
  SendEndEditNotice(*grid, static_cast<UINT_PTR>(editor.GetDlgCtrlID()), item);
}

void CloseEditor(CWnd& editor) {
  if (!::IsWindow(editor.m_hWnd)) return;
  if (editor.IsWindowVisible()) editor.ShowWindow(SW_HIDE);
  // Posted, so the window and the object that PostNcDestroy deletes outlast the handler now
  // running; callers still use the editor after this call.
  editor.PostMessage(WM_CLOSE);
}

}  // namespace grid_editors
