/*
 * Loads texts in the current language, widens strings from the thread's code page and sets grid
 * headings from one text separated by bars.
 */
#include "monitor/monitoring_texts.h"

#include "config_store/res_mgr.h"
#include "mfc/string_conversion.h"
#include "ui/grid/grid_list_ctrl_ex.h"

namespace monitor {

CString LanguageText(UINT id) {
  WCHAR text[CResMgr::kResStringBufferChars] = {};
  CResMgr::GetInstance()->LoadResString(id, text);
  return CString(text);
}

void SetColumnHeadings(CGridListCtrlEx& grid, const CString& headings, int columns) {
  if (headings.IsEmpty()) return;
  int position = 0;
  // Text that runs out ends the loop: "A|B" for four columns names two, blanks the third and
  // leaves the fourth.
  for (int column = 1; column <= columns; ++column) {
    const CString token = position < 0 ? CString() : headings.Tokenize(u"|", position);
    grid.SetColumnHeading(column, token);
    if (position < 0 || token.IsEmpty()) break;
  }
}

CString WideText(const std::string& text) { return CString(CA2W(text.c_str(), CP_THREAD_ACP)); }

}  // namespace monitor
