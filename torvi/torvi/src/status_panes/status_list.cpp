/*
 * Sets up the columns of a status list and later renames them from a single language text.
 * SetUpStatusList has to run first, because the headings are written to columns that already
 * exist.
 */
#include "status_panes/status_list.h"

#include "config_store/config_data.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/panes/lang_text_reload.h"
#include "win32/listview.h"

namespace torvi {

namespace {

constexpr int kColumnWidth = 100;

}  // namespace

void SetUpStatusList(CGridListCtrlEx& list, std::span<const StatusColumn> columns) {
  list.SetCellMargin(1.2);
  list.CreateViewListFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  list.InsertHiddenLabelColumn();
  for (int column = 1; column <= static_cast<int>(columns.size()); ++column) {
    const StatusColumn& each = columns[column - 1];
    // The visible column number starts at 1 after the hidden label, while the sub-item index
    // starts at 0.
    list.InsertColumnTrait(column, each.heading, each.format, kColumnWidth, column - 1,
                           CGridColumnTraitText::CreateInstance());
  }
  list.FitAllColumns(TRUE);
}

void SetStatusListHeadings(CGridListCtrlEx& list, UINT text_id, int columns) {
  const CString headings = CLangTextReload::LoadText(text_id);
  if (headings.IsEmpty()) return;
  int position = 0;
  for (int column = 1; column <= columns; ++column) {
    const CString part = headings.Tokenize(u"|", position);
    LVCOLUMNW item{};
    item.mask = LVCF_TEXT;
    CString text = position < 0 ? CString() : part;
    item.pszText = text.GetBuffer();
    list.SetColumn(column, &item);
    text.ReleaseBuffer();
    // Tokenize sets the position to -1 when no part is left. With "A|B" and four columns, columns
    // 1 and 2 get A and B, column 3 is emptied and column 4 keeps its heading.
    if (position < 0) break;
  }
}

}  // namespace torvi
