/*
 * Chooses and opens the in-place editor for a grid cell by its row and column: a plain text field,
 * a yes/no combo or a two-column pick list of values and names. OnEditBegin makes the choice and
 * the helpers create the window as a child of the grid. The open combo is remembered in a member
 * until OnEditEnd clears it.
 */
#include "account/client_info/commission_combo_cell.h"

#include "account/account_number_texts.h"
#include "account/client_info/multi_column_combo_box.h"
#include "cells/account_cell_drawing.h"
#include "module/account_strings.h"
#include "ui/grid/editors/grid_editor_combo_box.h"
#include "ui/grid/editors/grid_editor_text.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/controls.h"

namespace {

constexpr DWORD kChoiceStyle = 0x300443;
constexpr int kCommissionEditMargin = 4;
constexpr int kValueColumnWidth = 30;
constexpr int kNameColumnWidth = 180;

}  // namespace

CGridColumnTraitCommissionCombo::CGridColumnTraitCommissionCombo() = default;
CGridColumnTraitCommissionCombo::~CGridColumnTraitCommissionCombo() = default;

// In column 4, row 0 is typed in, row 1 cannot be edited, and rows 2 to 4 offer yes or no. Every
// other cell opens the pick list. A null result means that no editor was opened.
CWnd* CGridColumnTraitCommissionCombo::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  const CRect edit = GetCellEditRect(owner, nRow, nCol);
  if (nCol == 4 && nRow == 0) return CreateEdit(owner, nRow, nCol, edit);
  if (nCol == 4 && nRow == 1) return nullptr;
  if (nCol == 4 && nRow >= 2 && nRow <= 4) return OpenChoice(owner, nRow, nCol, edit);
  return OpenPickList(owner, nRow, nCol, edit);
}

// Only the pointers are cleared here; the editor windows are not destroyed by this call.
void CGridColumnTraitCommissionCombo::OnEditEnd() {
  m_pPickList = nullptr;
  m_pChoice = nullptr;
}

CRect CGridColumnTraitCommissionCombo::DroppedRect(CGridListCtrlEx& owner, const CRect& edit) {
  CRect dropped = edit;
  // This adds one more cell height and the visible items below the cell: with top 40, bottom 60, 8
  // items and a font height of 16, the bottom becomes 120 - 40 + 128 = 208.
  dropped.bottom = 2 * edit.bottom - edit.top + m_nVisibleItems * GetCellFontHeight(owner);
  return dropped;
}

// The editor opens empty: the cell's text is not copied in.
CEdit* CGridColumnTraitCommissionCombo::CreateEdit(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect) {
  DWORD style = m_dwEditStyle | WS_CHILD;
  // The typed text lines up like the column it stands in; left needs no flag.
  const int format = account_cells::ColumnFormat(owner, nCol);
  if (format == LVCFMT_CENTER) style |= ES_CENTER;
  if (format == LVCFMT_RIGHT) style |= ES_RIGHT;
  auto* editor = new CGridEditorText(nRow, nCol);
  if (!editor->Create(style, rect, &owner, 0)) return nullptr;
  editor->SetFont(owner.GetCellFont());
  editor->SetMargins(nCol == 0 ? 0 : kCommissionEditMargin, 0);
  return editor;
}

CWnd* CGridColumnTraitCommissionCombo::OpenChoice(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& edit) {
  auto* combo = new CGridEditorComboBox(nRow, nCol, m_nDropWidth);
  if (!combo->Create(kChoiceStyle | WS_CHILD, DroppedRect(owner, edit), &owner, 0)) return nullptr;
  combo->SetFont(owner.GetCellFont());
  m_pChoice = combo;
  for (int i = 0; i < 2; ++i) combo->AddString(account::AccountStringToken(account::kNoYesText, i));
  const int found = combo->FindString(-1, owner.GetItemText(nRow, nCol));
  // Cell text that matches neither choice leaves the combo without a selection and
  // m_nSelectedIndex as it was.
  if (found != CB_ERR) {
    combo->SetCurSel(found);
    m_nSelectedIndex = found;
  }
  // Sizing comes after filling, when the combo already has its items.
  account_cells::SizeComboToItems(owner, *combo, nRow, nCol, edit, m_nVisibleItems, GetCellFontHeight(owner));
  return combo;
}

MultiColumnComboBox* CGridColumnTraitCommissionCombo::CreateComboBox(CGridListCtrlEx& owner, int nRow, int nCol,
                                                                     const CRect& rect) {
  auto* combo = new MultiColumnComboBox(nRow, nCol, m_nDropWidth);
  if (!combo->Create(m_dwStyle | WS_CHILD, rect, &owner, 0)) return nullptr;
  combo->SetFont(owner.GetCellFont());
  return combo;
}

CWnd* CGridColumnTraitCommissionCombo::OpenPickList(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& edit) {
  MultiColumnComboBox* combo = CreateComboBox(owner, nRow, nCol, DroppedRect(owner, edit));
  if (combo == nullptr) return nullptr;
  m_pPickList = combo;
  combo->SetColumnCount(2);
  combo->SetColumnWidth(0, kValueColumnWidth);
  combo->SetColumnWidth(1, kNameColumnWidth);
  // With no items the list still opens, empty, and counts as the cell's editor.
  if (m_Items.empty()) return combo;
  combo->AddItems(m_Items);
  for (const auto& [value, name] : m_Items) {
    const CString number(FormatQtyString(value, true).c_str());
    const LPCWSTR texts[] = {number.GetString(), name.GetString()};
    const int row = combo->AddString(texts, 2);
    // The row shows the value as formatted text, so the number itself travels as item data. It is
    // stored under the row that AddString returned.
    if (row != CB_ERR) combo->SetItemData(row, static_cast<DWORD_PTR>(value));
  }
  // The whole text must match, so "1" does not select "10". When nothing matches, the result is
  // -1, which SetCurSel takes as no selection.
  const int found = combo->FindStringExact(-1, owner.GetItemText(nRow, nCol));
  combo->SetCurSel(found);
  return combo;
}
