/*
 * Fetches translated texts by number from the resource manager and puts texts on grid headings and
 * child controls. An empty result means there is no text, and the caller then keeps or supplies
 * its own wording. Control ids double as text ids.
 */
#include "admin/admin_texts.h"

#include "config_store/res_mgr.h"
#include "mfc/wnd.h"
#include "ui/grid/grid_list_ctrl_ex.h"

namespace admin {

CString LanguageText(unsigned id) {
  WCHAR text[CResMgr::kResStringBufferChars] = {};
  CResMgr::GetInstance()->LoadResString(id, text);
  return CString(text);
}

CString LanguageTextOr(unsigned id, const char16_t* fallback) {
  CString text = LanguageText(id);
  return text.IsEmpty() ? CString(fallback) : text;
}

// With three columns, "A|B" sets columns 1 and 2; start then passes the end and column 3 keeps its
// heading. An empty part stops the walk.
void SetHeadingsFromText(CGridListCtrlEx& grid, const CString& headings, int columns) {
  int start = 0;
  for (int column = 1; column <= columns && start <= headings.GetLength(); ++column) {
    int end = headings.Find(u'|', start);
    if (end < 0) end = headings.GetLength();
    const CString part = headings.Mid(start, end - start);
    if (part.IsEmpty()) return;
    grid.SetColumnHeading(column, part);
    start = end + 1;
  }
}

void ApplyControlTexts(CWnd& parent, bool dialogs) {
  for (CWnd* child = parent.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    WCHAR name[64] = {};
    ::GetClassNameW(child->GetSafeHwnd(), name, 64);
    const CString kind(name);
    if (kind.CompareNoCase(u"STATIC") != 0 && kind.CompareNoCase(u"BUTTON") != 0 &&
        !(dialogs && kind.CompareNoCase(u"DIALOG") == 0)) {
      continue;
    }
    const CString text = LanguageText(static_cast<unsigned>(child->GetDlgCtrlID()));
    if (!text.IsEmpty()) child->SetWindowText(text);
  }
}

}  // namespace admin
