#include "admin/admin_texts.h"

#include "config_store/res_mgr.h"
#include "ui/grid/grid_list_ctrl_ex.h"

namespace admin {

CString LanguageText(unsigned id) {
  WCHAR text[CResMgr::kResStringBufferChars] = {};
  CResMgr::GetInstance()->LoadResString(id, text);
  return CString(text);
}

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

}  // namespace admin
