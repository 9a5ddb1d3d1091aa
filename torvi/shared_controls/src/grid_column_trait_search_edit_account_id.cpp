#include "shared_controls/grid_column_trait_search_edit_account_id.h"

#include <vector>

#include "common_api/safe_close.h"
#include "grid/editors/editor_ending.h"
#include "mfc/message_map.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/input.h"

IMPLEMENT_DYNAMIC(CGridSearchAccountIdEdit, CSearchAccountEdit)

BEGIN_MESSAGE_MAP(CGridSearchAccountIdEdit, CSearchAccountEdit)
  ON_WM_KILLFOCUS()
  ON_WM_CHAR()
  ON_WM_CLOSE()
  ON_CONTROL_REFLECT(EN_ACCOUNT_ID_CHANGE, &CGridSearchAccountIdEdit::OnAccountIdChange)
END_MESSAGE_MAP()

CGridSearchAccountIdEdit::CGridSearchAccountIdEdit(int nRow, int nCol)
    : CSearchAccountEdit(1), m_nRow(nRow), m_nCol(nCol) {}

BOOL CGridSearchAccountIdEdit::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
    OnEnterKeyDown();
    return TRUE;
  }
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
    EndEdit(false);
    return TRUE;
  }
  return CSearchAccountEdit::PreTranslateMessage(pMsg);
}

void CGridSearchAccountIdEdit::PostNcDestroy() { delete this; }

void CGridSearchAccountIdEdit::OnKillFocus(CWnd* pNewWnd) {
  Default();
  if (IsPopupFrame(pNewWnd)) return;
  if (m_pPopupFrame != nullptr) m_pPopupFrame->ShowWindow(SW_HIDE);
  EndEdit(true);
}

void CGridSearchAccountIdEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  m_Modified = 1;
  CSearchAccountEdit::OnChar(nChar, nRepCnt, nFlags);
}

void CGridSearchAccountIdEdit::OnAccountIdChange() { EndEdit(true); }

void CGridSearchAccountIdEdit::EndEdit(bool keepText) {
  if (m_Ending != 0) return;
  m_Ending = 1;
  CString text;
  GetWindowText(text);
  const UINT mask = keepText && m_Modified != 0 ? LVIF_TEXT : 0;
  grid_editors::CloseEditor(*this);
  grid_editors::SendEditorEndNotice(*this, m_nRow, m_nCol, mask, text);
}

void CGridSearchAccountIdEdit::OnClose() {
  std::vector<void*> visitors;
  OnOnwerWindowsClose(visitors);
  // The editor stands for itself when it has no list: an empty list would never close it.
  visitors.push_back(this);
  const HWND window = GetSafeHwnd();
  SafeCloseWindow2(visitors, [window] {
    if (::IsWindow(window)) ::DestroyWindow(window);
  });
}

// --- CGridColumnTraitSearchEditAccountId ------------------------------------------------

CWnd* CGridColumnTraitSearchEditAccountId::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  if (owner.GetItemCount() != nRow + 1) return nullptr;
  m_nRow = nRow;
  CWnd* editor = CGridColumnTraitEdit::OnEditBegin(owner, nRow, nCol);
  m_pEditor = editor != nullptr && editor->IsKindOf(RUNTIME_CLASS(CGridSearchAccountIdEdit))
                  ? static_cast<CGridSearchAccountIdEdit*>(editor)
                  : nullptr;
  return editor;
}

void CGridColumnTraitSearchEditAccountId::OnEditEnd() {
  if (m_pEditor == nullptr || m_nRow < 0) return;
  if (m_SetAccountId) m_SetAccountId(m_nRow, m_pEditor->GetAccountId());
  m_pEditor = nullptr;
  m_nRow = -1;
}

CEdit* CGridColumnTraitSearchEditAccountId::CreateEdit(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect) {
  auto* editor = new CGridSearchAccountIdEdit(nRow, nCol);
  if (!editor->Create(AlignedStyle(owner, nCol, m_EditStyle) | WS_CHILD, rect, &owner, 0)) {
    delete editor;
    return nullptr;
  }
  ApplyCellLook(owner, *editor, nCol);
  return editor;
}
