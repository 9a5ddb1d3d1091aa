#include "client_info/label_editor_ending.h"

#include "grid/editors/editor_ending.h"
#include "win32/input.h"
#include "win32/listview.h"

namespace label_editors {

void FinishEdit(CWnd& editor, const CString& text, const CString& startText, bool commit, bool withParam,
                LPARAM param) {
  CWnd* label = editor.GetParent();
  editor.ShowWindow(SW_HIDE);
  if (label != nullptr && text != startText) {
    CString copy = text;
    LVITEMW item{};
    if (commit) {
      item.mask = LVIF_TEXT | (withParam ? LVIF_PARAM : 0);
      item.pszText = copy.GetBuffer();
      item.cchTextMax = copy.GetLength();
      if (withParam) item.lParam = param;
    }
    grid_editors::SendEndEditNotice(*label, 0, item);
  } else if (label != nullptr && label->GetParent() != nullptr) {
    CRect rect;
    editor.GetWindowRect(&rect);
    label->GetParent()->ScreenToClient(&rect);
    label->GetParent()->InvalidateRect(&rect);
  }
  if (::IsWindow(editor.m_hWnd)) editor.PostMessage(WM_CLOSE);
}

}  // namespace label_editors
