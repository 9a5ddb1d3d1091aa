/*
 * Fills a pane's child controls and grid headings with texts from the CResMgr store, so that the
 * wording comes from loaded strings and not from the dialog template.
 */
#include "auto_reverse/pane_texts.h"

#include "config_store/res_mgr.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/window.h"

namespace order_query {

void LoadChildTexts(CWnd& parent) {
  for (CWnd* child = parent.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    WCHAR name[64] = {};
    GetClassNameW(child->GetSafeHwnd(), name, 64);
    const CString kind(name);
    if (kind.CompareNoCase(u"STATIC") != 0 && kind.CompareNoCase(u"DIALOG") != 0 &&
        kind.CompareNoCase(u"BUTTON") != 0) {
      continue;
    }
    // A fresh zeroed buffer for each child keeps one child's text from showing on the next when a
    // load writes nothing.
    WCHAR text[CResMgr::kResStringBufferChars] = {};
    CResMgr::GetInstance()->LoadResString(static_cast<UINT>(child->GetDlgCtrlID()), text);
    child->SetWindowText(text);
  }
}

void ApplyHeadings(CGridListCtrlEx& list, UINT text_id, int column_count) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  CResMgr::GetInstance()->LoadResString(text_id, buffer);
  ApplyHeadingText(list, CString(buffer), column_count);
}

void ApplyHeadingText(CGridListCtrlEx& list, const CString& text, int column_count) {
  if (text.IsEmpty()) return;
  int position = 0;
  int column = 1;
  for (;;) {
    const CString token = text.Tokenize(u"|", position);
    // Tested after the token is taken but before it is set: with "A|B" and a column_count of 2,
    // the third, empty token is dropped and does not blank column 3.
    if (column > column_count) break;
    list.SetColumnHeading(column++, token);
    if (position < 0) break;
  }
}

}  // namespace order_query
