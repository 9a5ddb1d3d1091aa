/*
 * Edits a grid cell with a combo box that ends itself on Enter, Tab, Escape or loss of focus.
 * Keys, focus changes and destruction lead to EndEdit, which runs once, guarded by m_Completed,
 * and then hides the window, posts its close and reports the result. m_Modified gathers typing and
 * list choices, so an untouched cell reports no new value. The subclassed edit field passes its
 * typing and focus loss on to the combo; the Ex variant calls a handler instead of sending a
 * notice.
 */
#include "ui/grid/editors/grid_editor_combo_box.h"

#include <algorithm>

#include "grid/editors/editor_ending.h"
#include "win32/input.h"
#include "win32/system_metrics.h"

// --- CGridEditorComboBoxEdit ------------------------------------------------------------

BEGIN_MESSAGE_MAP(CGridEditorComboBoxEdit, CEdit)
  ON_WM_KILLFOCUS()
  ON_WM_CHAR()
END_MESSAGE_MAP()

CGridEditorComboBox* CGridEditorComboBoxEdit::Combo() const { return static_cast<CGridEditorComboBox*>(GetParent()); }

void CGridEditorComboBoxEdit::OnKillFocus(CWnd* pNewWnd) {
  CEdit::OnKillFocus(pNewWnd);
  CWnd* combo = GetParent();
  if (combo == nullptr) return;
  // Focus that goes to the combo itself is still editing. Otherwise the combo gets a Return, which
  // its OnChar takes as accept.
  if (pNewWnd == nullptr || pNewWnd->m_hWnd != combo->m_hWnd) {
    combo->SendMessage(WM_CHAR, VK_RETURN);
  }
}

void CGridEditorComboBoxEdit::OnChar(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  // Typed characters reach the edit field and not the combo, so the change has to be marked from
  // here.
  if (CGridEditorComboBox* combo = Combo()) combo->SetModified();
  Default();
}

// --- CGridEditorComboBox ----------------------------------------------------------------

BEGIN_MESSAGE_MAP(CGridEditorComboBox, CComboBox)
  ON_WM_KILLFOCUS()
  ON_WM_CHAR()
  ON_WM_DESTROY()
  ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, &CGridEditorComboBox::OnSelChange)
  ON_CONTROL_REFLECT_EX(CBN_SELENDOK, &CGridEditorComboBox::OnSelEndOk)
  ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, &CGridEditorComboBox::OnDropDown)
END_MESSAGE_MAP()

CGridEditorComboBox::CGridEditorComboBox(int nRow, int nCol, int nMaxWidth)
    : m_Row(nRow), m_Col(nCol), m_MaxWidth(nMaxWidth) {}

void CGridEditorComboBox::SubclassEditField() {
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  // The check of m_Edit keeps a second call from subclassing the field again.
  if (GetComboBoxInfo(&info) && info.hwndItem != nullptr && m_Edit.m_hWnd == nullptr) {
    m_Edit.SubclassWindow(info.hwndItem);
  }
}

BOOL CGridEditorComboBox::PreTranslateMessage(MSG* pMsg) {
  // The wheel does not end this editor; it goes on to CComboBox.
  return grid_editors::PreTranslateEditorMessage<CComboBox>(*this, pMsg, false);
}

// The object frees itself with its window, so it must be made with new and not used afterwards.
void CGridEditorComboBox::PostNcDestroy() { delete this; }

void CGridEditorComboBox::OnKillFocus(CWnd* pNewWnd) {
  CComboBox::OnKillFocus(pNewWnd);
  // Moves between the combo and its own edit field do not end the edit.
  if (pNewWnd != nullptr &&
      (pNewWnd->m_hWnd == m_hWnd || (m_Edit.m_hWnd != nullptr && pNewWnd->m_hWnd == m_Edit.m_hWnd))) {
    return;
  }
  EndEdit(true);
}

void CGridEditorComboBox::OnChar(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  if (nChar == VK_RETURN) {
    EndEdit(true);
    return;
  }
  m_Modified = true;
  Default();
}

void CGridEditorComboBox::OnDestroy() {
  // A window destroyed in mid-edit counts as cancelled; after a normal end m_Completed makes this
  // call do nothing.
  EndEdit(false);
  CComboBox::OnDestroy();
}

BOOL CGridEditorComboBox::OnSelChange() {
  m_Modified = true;
  // FALSE lets the parent get the notification as well.
  return FALSE;
}

BOOL CGridEditorComboBox::OnSelEndOk() {
  m_Modified = true;
  return FALSE;
}

int CGridEditorComboBox::DroppedWidth() {
  CClientDC dc(this);
  CFont* previous = dc.SelectObject(GetFont());
  int widest = 0;
  for (int i = 0; i < GetCount(); ++i) {
    CString text;
    GetLBText(i, text);
    widest = std::max(widest, static_cast<int>(dc.GetTextExtent(text).cx));
    // The limit covers the text alone: with a maximum of 200, a 240 pixel entry counts as 200, and
    // the scroll bar and the width of one "0" are added on top.
    if (widest > m_MaxWidth) {
      widest = m_MaxWidth;
      break;
    }
  }
  CRect dropped;
  GetDroppedControlRect(&dropped);
  if (GetCount() * GetItemHeight(0) >= dropped.Height()) widest += GetSystemMetrics(SM_CXVSCROLL);
  widest += dc.GetTextExtent(CString(u"0")).cx;
  dc.SelectObject(previous);
  return widest;
}

BOOL CGridEditorComboBox::OnDropDown() {
  // Setting the dropped width must not change the selection field's height.
  const int fieldHeight = GetItemHeight(-1);
  SetDroppedWidth(static_cast<UINT>(DroppedWidth()));
  SetItemHeight(-1, static_cast<UINT>(fieldHeight));
  return FALSE;
}

void CGridEditorComboBox::EndEdit(bool bSuccess) {
  if (m_Completed) return;
  // Set before the window is hidden, because hiding it moves the focus and OnKillFocus would enter
  // here again.
  m_Completed = true;
  CString text;
  GetWindowText(text);
  const int selected = GetCurSel();
  // Typed text that matches no selected entry goes out with CB_ERR as its data.
  const LPARAM data = selected == CB_ERR ? CB_ERR : static_cast<LPARAM>(GetItemData(selected));
  // A cancelled or unchanged edit still sends the notice, with an empty mask, so the parent learns
  // that editing is over.
  const UINT mask = bSuccess && m_Modified ? LVIF_TEXT | LVIF_PARAM : 0;
  grid_editors::CloseEditor(*this);
  grid_editors::SendEditorEndNotice(*this, m_Row, m_Col, mask, text, data);
}

// --- CGridEditorComboBoxEx --------------------------------------------------------------

CGridEditorComboBoxEx::CGridEditorComboBoxEx(int nRow, int nCol, int nMaxWidth, boost::function<void(int, int)> handler)
    : CGridEditorComboBox(nRow, nCol, nMaxWidth), m_Handler(handler) {}

void CGridEditorComboBoxEx::EndEdit(bool bSuccess) {
  if (m_Completed) return;
  m_Completed = true;
  const int selected = GetCurSel();
  grid_editors::CloseEditor(*this);
  // Runs last, with the editor already hidden. The handler gets the row and the list index; text
  // typed without a selected entry does not reach it.
  if (bSuccess && m_Modified && selected != CB_ERR && m_Handler) m_Handler(m_Row, selected);
}
