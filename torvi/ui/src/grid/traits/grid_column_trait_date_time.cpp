/*
 * Edits a cell with a date picker and sorts the column by date. Both read the cell's text through
 * ParseDateTime, which turns unreadable text into one fixed date instead of failing. OnEditBegin
 * creates the picker through CreateDateTimeCtrl, which the Ex trait overrides to add a handler and
 * a lower limit. The format is set during creation, before the picker's text is compared with the
 * cell's.
 */
#include "ui/grid/traits/grid_column_trait_date_time.h"

#include <cmath>

#include "mfc/common_controls.h"
#include "ui/grid/editors/grid_editor_date_time_ctrl.h"
#include "ui/grid/grid_list_ctrl_ex.h"

namespace {

// Stands for text that can't be read, when sorting as well as when editing.
const COleDateTime kUnreadableDate(1970, 1, 1, 0, 0, 0);

// Dates before 1899-12-30 count their time part forwards from the day; made linear, the
// difference of two values is their distance in days.
double Linear(double value) {
  // Values from zero up are linear already; the margin of half a second lets a tiny negative
  // rounding error through unchanged. Below it, -1.25 is 1899-12-29 06:00: the day is -1, the time
  // part -0.25, and the result -0.75.
  if (value > -0.5 / 86400) return value;
  const double day = std::ceil(value);
  return day - (value - day);
}

}  // namespace

COleDateTime CGridColumnTraitDateTime::ParseDateTime(LPCWSTR text) const {
  DATE value = 0;
  if (text == nullptr || FAILED(VarDateFromStr(text, m_ParseDateTimeLCID, m_ParseDateTimeFlags, &value))) {
    return kUnreadableDate;
  }
  return COleDateTime(value);
}

CDateTimeCtrl* CGridColumnTraitDateTime::CreateEditor(CGridEditorDateTimeCtrl* editor, CGridListCtrlEx& owner, int nCol,
                                                      const CRect& rect) {
  HDITEMW item{};
  item.mask = HDI_FORMAT;
  CHeaderCtrl* header = owner.GetHeaderCtrl();
  // The picker follows the column header: a right-aligned column uses DTS_RIGHTALIGN in place of
  // m_DateTimeStyle.
  const bool right = header != nullptr && header->GetItem(nCol, &item) && (item.fmt & HDF_RIGHT);
  const DWORD style = right ? DTS_RIGHTALIGN : m_DateTimeStyle;
  // A failed creation deletes the editor (PostNcDestroy).
  if (!editor->Create(style | WS_CHILD, rect, &owner, 0)) return nullptr;
  editor->SetFont(owner.GetCellFont());
  if (!m_Format.IsEmpty()) editor->SetFormat(m_Format);
  return editor;
}

CDateTimeCtrl* CGridColumnTraitDateTime::CreateDateTimeCtrl(CGridListCtrlEx& owner, int nRow, int nCol,
                                                            const CRect& rect) {
  return CreateEditor(new CGridEditorDateTimeCtrl(nRow, nCol), owner, nCol, rect);
}

CWnd* CGridColumnTraitDateTime::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  const CString text = owner.GetItemText(nRow, nCol);
  const COleDateTime value = ParseDateTime(text);
  CDateTimeCtrl* picker = CreateDateTimeCtrl(owner, nRow, nCol, GetCellEditRect(owner, nRow, nCol));
  if (picker == nullptr) return nullptr;
  picker->SetTime(value);
  CString shown;
  picker->GetWindowText(shown);
  // The picker must show exactly what the cell held. Text that was misread, or written in another
  // format, comes back different and is replaced by the fixed date.
  if (shown != text) picker->SetTime(kUnreadableDate);
  return picker;
}

// Descending order swaps the operands; unreadable values sort as 1970-01-01.
int CGridColumnTraitDateTime::OnSortRows(LPCWSTR pszLeftValue, LPCWSTR pszRightValue, BOOL bAscending) {
  const double left = Linear(ParseDateTime(pszLeftValue).m_dt);
  const double right = Linear(ParseDateTime(pszRightValue).m_dt);
  return static_cast<int>(bAscending ? left - right : right - left);
}

// --- CGridColumnTraitDateTimeEx ---------------------------------------------------------

CDateTimeCtrl* CGridColumnTraitDateTimeEx::CreateDateTimeCtrl(CGridListCtrlEx& owner, int nRow, int nCol,
                                                              const CRect& rect) {
  CDateTimeCtrl* picker = CreateEditor(new CGridEditorDateTimeCtrlEx(nRow, nCol, m_Handler), owner, nCol, rect);
  if (picker == nullptr) return nullptr;
  const COleDateTime earliest = COleDateTime::GetCurrentTime();
  // The lower limit is the moment the editor opens, and null leaves the upper end unlimited.
  picker->SetRange(&earliest, nullptr);
  return picker;
}
