#include "admin/user_master_edit_static.h"

#include "admin/admin_messages.h"
#include "admin/admin_windows.h"
#include "mfc/message_map.h"
#include "win32/input.h"
#include "win32/listview.h"

int g_bLabelEditEnabled = 0;

// The editor ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CUserMasterStaticEdit, CEdit)
  ON_WM_KILLFOCUS()
  ON_WM_NCDESTROY()
END_MESSAGE_MAP()

BOOL CUserMasterStaticEdit::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_MOUSEWHEEL) {
    EndEdit(true);
  } else if (pMsg->message == WM_KEYDOWN) {
    switch (pMsg->wParam) {
      case VK_TAB:
        EndEdit(true);
        break;
      case VK_RETURN:
        EndEdit(true);
        return TRUE;
      case VK_ESCAPE:
        EndEdit(false);
        return TRUE;
      default:
        break;
    }
  }
  return CEdit::PreTranslateMessage(pMsg);
}

void CUserMasterStaticEdit::OnKillFocus(CWnd* pNewWnd) {
  CEdit::OnKillFocus(pNewWnd);
  EndEdit(true);
}

void CUserMasterStaticEdit::EndEdit(bool commit) {
  if (m_nDone != 0) return;
  m_nDone = 1;
  CString text;
  GetWindowText(text);
  CWnd* label = GetParent();
  CWnd* owner = label != nullptr ? label->GetParent() : nullptr;
  ShowWindow(SW_HIDE);
  if (text != m_strStart && label != nullptr && owner != nullptr) {
    admin::SendEndOfEdit(*this, *label, commit, text);
  } else if (label != nullptr) {
    admin::InvalidateInParent(*label);
  }
  if (GetSafeHwnd() != nullptr) PostMessage(WM_CLOSE);
}

void CUserMasterStaticEdit::OnNcDestroy() {
  if (auto* label = dynamic_cast<CUserMasterEditStatic*>(GetParent()); label != nullptr && label->m_pEditor == this) {
    label->m_pEditor = nullptr;
  }
  CEdit::OnNcDestroy();
  delete this;
}

// The label ----------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CUserMasterEditStatic, CStatic)

BEGIN_MESSAGE_MAP(CUserMasterEditStatic, CStatic)
  ON_WM_LBUTTONDOWN()
  ON_NOTIFY_REFLECT(LVN_ENDLABELEDITW, &CUserMasterEditStatic::OnEndLabelEdit)
END_MESSAGE_MAP()

void CUserMasterEditStatic::OnLButtonDown(UINT nFlags, CPoint point) {
  if (g_bLabelEditEnabled != 0 && m_pEditor == nullptr) {
    CString text;
    GetWindowText(text);
    if (!m_strPrefix.IsEmpty()) text = text.Mid(m_strPrefix.GetLength());
    CRect client;
    GetClientRect(&client);
    auto* editor = new CUserMasterStaticEdit(text);
    if (!editor->Create(WS_CHILD | WS_BORDER | ES_MULTILINE | ES_WANTRETURN | ES_NOHIDESEL | ES_AUTOHSCROLL, client,
                        this, 0)) {
      delete editor;
    } else {
      m_pEditor = editor;
      editor->SetFont(GetFont());
      editor->SetLimitText(m_nTextLimit);
      editor->SetWindowText(text);
      editor->SetSel(0, -1);
      editor->SendMessage(EM_SCROLLCARET, 0, 0);
      editor->ShowWindow(SW_SHOW);
      editor->SetFocus();
    }
  }
  CStatic::OnLButtonDown(nFlags, point);
}

void CUserMasterEditStatic::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  admin::TakeEndOfEdit(*this, m_strPrefix, pNMHDR);
}
