#include "account/client_info/multi_column_combo_box.h"

#include "grid/editors/editor_ending.h"
#include "win32/controls.h"
#include "win32/input.h"

// --- CGridEditorMultiColumnComboBoxEdit --------------------------------------------------------

BEGIN_MESSAGE_MAP(CGridEditorMultiColumnComboBoxEdit, CEdit)
  ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CGridEditorMultiColumnComboBoxEdit::OnKillFocus(CWnd* pNewWnd) {
  CEdit::OnKillFocus(pNewWnd);
  CWnd* combo = GetParent();
  if (combo != nullptr && (pNewWnd == nullptr || pNewWnd->m_hWnd != combo->m_hWnd)) {
    combo->SendMessage(WM_CHAR, VK_RETURN);
  }
}

// --- MultiColumnComboBox ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(MultiColumnComboBox, COXMultiComboBox)
  ON_WM_KILLFOCUS()
  ON_WM_DESTROY()
  ON_WM_CHAR()
  ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, &MultiColumnComboBox::OnSelectionConfirmed)
  ON_CONTROL_REFLECT_EX(CBN_SELENDOK, &MultiColumnComboBox::OnSelectionConfirmed)
  ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, &MultiColumnComboBox::OnDropDownOrCloseUp)
  ON_CONTROL_REFLECT_EX(CBN_CLOSEUP, &MultiColumnComboBox::OnDropDownOrCloseUp)
END_MESSAGE_MAP()

MultiColumnComboBox::MultiColumnComboBox(int row, int column, int trait_value)
    : m_nRow(row), m_nColumn(column), m_nTraitValue(trait_value) {}

MultiColumnComboBox::~MultiColumnComboBox() = default;

BOOL MultiColumnComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  if (!COXMultiComboBox::Create(dwStyle | CBS_DROPDOWNLIST, rect, pParentWnd, nID)) return FALSE;
  // A drop-down list has no edit part; one with an edit part gets the inner edit.
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  if (GetComboBoxInfo(&info) && info.hwndItem != nullptr && info.hwndItem != m_hWnd)
    m_Edit.SubclassWindow(info.hwndItem);
  return TRUE;
}

void MultiColumnComboBox::AddItems(const Items& items) { m_Items.insert(m_Items.end(), items.begin(), items.end()); }

void MultiColumnComboBox::EndEdit(bool commit) {
  if (m_bEnded) return;
  m_bEnded = true;
  CString text;
  LPARAM data = 0;
  const int selected = GetCurSel();
  if (selected != CB_ERR) {
    GetLBText(selected, GetMasterColumn(), text);
    data = static_cast<LPARAM>(GetItemData(selected));
  }
  const UINT mask = commit && m_bSelectionConfirmed ? LVIF_TEXT | LVIF_PARAM : 0;
  grid_editors::CloseEditor(*this);
  grid_editors::SendEditorEndNotice(*this, m_nRow, m_nColumn, mask, text, data);
}

BOOL MultiColumnComboBox::PreTranslateMessage(MSG* pMsg) {
  BOOL consumed = FALSE;
  if (grid_editors::EndOnMessage(
          *pMsg, false, [this](bool accept) { EndEdit(accept); }, consumed))
    return consumed;
  return COXMultiComboBox::PreTranslateMessage(pMsg);
}

void MultiColumnComboBox::PostNcDestroy() { delete this; }

void MultiColumnComboBox::OnKillFocus(CWnd* pNewWnd) {
  COXMultiComboBox::OnKillFocus(pNewWnd);
  if (pNewWnd != nullptr &&
      (pNewWnd->m_hWnd == m_hWnd || (m_Edit.m_hWnd != nullptr && pNewWnd->m_hWnd == m_Edit.m_hWnd))) {
    return;
  }
  EndEdit(true);
}

void MultiColumnComboBox::OnDestroy() {
  EndEdit(false);
  COXMultiComboBox::OnDestroy();
}

void MultiColumnComboBox::OnChar(UINT nChar, UINT, UINT) {
  if (nChar == VK_RETURN) {
    EndEdit(true);
    return;
  }
  m_bSelectionConfirmed = false;
  Default();
}

BOOL MultiColumnComboBox::OnSelectionConfirmed() {
  m_bSelectionConfirmed = true;
  return FALSE;
}
