#include "account/client_info/edit_static.h"

#include "client_info/label_editor_ending.h"
#include "grid/editors/editor_ending.h"
#include "win32/listview.h"

IMPLEMENT_DYNAMIC(CEditStatic, CEditableStatic)
IMPLEMENT_DYNAMIC(CStaticEdit, CEdit)

int CEditStatic::s_bEditEnabled = 0;

void CEditStatic::OpenEditor() {
  if (m_nClickMode != 0) {
    PostValueChanged();
    return;
  }
  DWORD style = WS_CHILD | WS_BORDER | ES_MULTILINE | ES_WANTRETURN | ES_NOHIDESEL;
  if (m_bAutoHScroll) style |= ES_AUTOHSCROLL;
  auto* editor = new CStaticEdit;
  if (!editor->Create(style, EditorRect(), this, 0)) {
    delete editor;
    return;
  }
  editor->SetFont(GetFont());
  editor->SetLimitText(static_cast<UINT>(m_nTextLimit));
  editor->SetEnterNewLine(m_bEnterNewLine);
  CString text;
  GetWindowText(text);
  if (!m_strPrefix.IsEmpty()) text = text.Mid(m_strPrefix.GetLength());
  editor->SetWindowText(text);
  editor->SetStartText(text);
  editor->SetSel(0, -1);
  editor->SendMessage(EM_SCROLLCARET);
  editor->ShowWindow(SW_SHOW);
  editor->SetFocus();
}

void CEditStatic::ApplyEditedText(NMLVDISPINFOW* pInfo, LRESULT* pResult) {
  if (pResult != nullptr) *pResult = 0;
  if (LPCWSTR text = CommittedText(pInfo)) {
    SetWindowText(m_strPrefix.IsEmpty() ? CString(text) : m_strPrefix + text);
    PostValueChanged();
  }
  CEditableStatic::ApplyEditedText(pInfo, pResult);
}

BEGIN_MESSAGE_MAP(CStaticEdit, CEdit)
  ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BOOL CStaticEdit::PreTranslateMessage(MSG* pMsg) {
  const bool newLine = m_bEnterNewLine != 0 && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN;
  BOOL consumed = FALSE;
  if (!newLine && grid_editors::EndOnMessage(
                      *pMsg, true, [this](bool accept) { EndEdit(accept); }, consumed)) {
    return consumed;
  }
  return CEdit::PreTranslateMessage(pMsg);
}

void CStaticEdit::OnKillFocus(CWnd* pNewWnd) {
  CEdit::OnKillFocus(pNewWnd);
  EndEdit(TRUE);
}

void CStaticEdit::EndEdit(BOOL bCommit) {
  if (m_bEnded != 0) return;
  m_bEnded = 1;
  CString text;
  GetWindowText(text);
  label_editors::FinishEdit(*this, text, m_strStartText, bCommit != FALSE);
}

void CStaticEdit::PostNcDestroy() { delete this; }
