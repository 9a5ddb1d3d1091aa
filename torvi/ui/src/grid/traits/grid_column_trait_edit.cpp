/*
 * Opens the in-place text editor of a grid cell and fills it with the cell's text. OnEditBegin
 * calls CreateEdit, which picks the editor class and hands the new object to the shared
 * CreateEditor; that one creates the window with the column's alignment and the cell's font and
 * margins. A null editor at any step means no edit starts.
 */
#include "ui/grid/traits/grid_column_trait_edit.h"

#include "ui/grid/editors/grid_editor_text.h"
#include "ui/grid/grid_list_ctrl_ex.h"

namespace {

constexpr int kCellEditorLeftMargin = 4;

}  // namespace

// Takes the alignment from the column's header item. A left-aligned column, or a list without a
// header, returns dwStyle unchanged, so the style passed in should carry no alignment of its own.
DWORD CGridColumnTraitEdit::AlignedStyle(CGridListCtrlEx& owner, int nCol, DWORD dwStyle) {
  HDITEMW item{};
  item.mask = HDI_FORMAT;
  if (CHeaderCtrl* header = owner.GetHeaderCtrl(); header != nullptr && header->GetItem(nCol, &item)) {
    if (item.fmt & HDF_CENTER) {
      dwStyle |= ES_CENTER;
    } else if (item.fmt & HDF_RIGHT) {
      dwStyle |= ES_RIGHT;
    }
  }
  return dwStyle;
}

void CGridColumnTraitEdit::ApplyCellLook(CGridListCtrlEx& owner, CEdit& edit, int nCol) {
  edit.SetFont(owner.GetCellFont());
  // The low word is the left margin and the high word the right one: column 2 gets 4 and 0, column
  // 0 gets 0 and 0.
  const int left = nCol == 0 ? 0 : kCellEditorLeftMargin;
  edit.SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(left, 0));
}

CEdit* CGridColumnTraitEdit::CreateEditor(CGridEditorText* editor, CGridListCtrlEx& owner, int nCol,
                                          const CRect& rect) {
  // A failed creation deletes the editor (PostNcDestroy), as a closed one does.
  if (!editor->Create(AlignedStyle(owner, nCol, m_EditStyle) | WS_CHILD, rect, &owner, 0)) {
    return nullptr;
  }
  // Font and margins are set by messages, so the window has to exist first.
  ApplyCellLook(owner, *editor, nCol);
  return editor;
}

CEdit* CGridColumnTraitEdit::CreateEdit(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect) {
  CEdit* edit = CreateEditor(new CGridEditorText(nRow, nCol), owner, nCol, rect);
  if (edit != nullptr) edit->LimitText(m_EditMaxLength);
  return edit;
}

CWnd* CGridColumnTraitEdit::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  CEdit* edit = CreateEdit(owner, nRow, nCol, GetCellEditRect(owner, nRow, nCol));
  if (edit == nullptr) return nullptr;
  edit->SetWindowText(owner.GetItemText(nRow, nCol));
  edit->SetSel(0, -1);
  edit->SendMessage(EM_SCROLLCARET);
  return edit;
}

// --- CGridColumnTraitEditEx -------------------------------------------------------------

CEdit* CGridColumnTraitEditEx::CreateEdit(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect) {
  CEdit* edit = CreateEditor(new CGridEditorTextEx(nRow, nCol, m_Handler), owner, nCol, rect);
  if (edit != nullptr) edit->LimitText(m_EditMaxLength);
  return edit;
}

// --- CGridColumnTraitLimitEdit ----------------------------------------------------------

CEdit* CGridColumnTraitLimitEdit::CreateEdit(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect) {
  return CreateEditor(new CGridLimitEditorText(nRow, nCol), owner, nCol, rect);
}

CWnd* CGridColumnTraitLimitEdit::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  CEdit* edit = CreateEdit(owner, nRow, nCol, GetCellEditRect(owner, nRow, nCol));
  if (edit == nullptr) return nullptr;
  // The limit holds for typing only; text put in by SetWindowText is not cut.
  edit->LimitText(m_nLimit);
  CString text = owner.GetItemText(nRow, nCol);
  // Group separators would use up the limit: "1,234,567" is edited as "1234567", and an empty cell
  // as "0".
  text.Remove(u',');
  edit->SetWindowText(text.IsEmpty() ? CString(u"0") : text);
  edit->SetSel(0, -1);
  return edit;
}
