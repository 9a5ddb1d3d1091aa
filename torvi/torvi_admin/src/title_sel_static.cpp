#include "admin/title_sel_static.h"

#include <algorithm>

#include "admin/admin_messages.h"
#include "admin/admin_windows.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "win32/gdi.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/system_metrics.h"

// The list ------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CComboTitle, CComboBox)
  ON_WM_KILLFOCUS()
  ON_WM_DESTROY()
  ON_WM_NCDESTROY()
  ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, &CComboTitle::OnDropDown)
END_MESSAGE_MAP()

BOOL CComboTitle::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN) {
    switch (pMsg->wParam) {
      case VK_RETURN:
        EndChoice(true);
        return TRUE;
      case VK_TAB:
        EndChoice(true);
        break;
      case VK_ESCAPE:
        EndChoice(false);
        return TRUE;
      default:
        break;
    }
  }
  return CComboBox::PreTranslateMessage(pMsg);
}

void CComboTitle::OnKillFocus(CWnd* pNewWnd) {
  CComboBox::OnKillFocus(pNewWnd);
  // The dropped list is part of the choice.
  if (pNewWnd != nullptr && pNewWnd->GetParent() == this) return;
  EndChoice(true);
}

void CComboTitle::OnDestroy() {
  if (m_nEnded == 0) EndChoice(false);
  CComboBox::OnDestroy();
}

void CComboTitle::OnNcDestroy() {
  if (auto* owner = dynamic_cast<CTitleSelStatic*>(GetParent()); owner != nullptr && owner->m_pList == this) {
    owner->m_pList = nullptr;
  }
  CComboBox::OnNcDestroy();
  delete this;
}

void CComboTitle::EndChoice(bool take) {
  if (m_nEnded != 0) return;
  m_nEnded = 1;
  CString text;
  if (const int selected = GetCurSel(); selected >= 0) GetLBText(selected, text);
  CWnd* owner = GetParent();
  if (text != m_strStart && owner != nullptr) {
    ShowWindow(SW_HIDE);
    admin::SendEndOfEdit(*this, *owner, take, text);
  } else {
    ShowWindow(SW_HIDE);
    // The list's place in the static's parent, where it lay over the static and below it.
    if (CWnd* outer = owner != nullptr ? owner->GetParent() : nullptr) {
      CRect area;
      GetWindowRect(&area);
      outer->ScreenToClient(&area);
      outer->InvalidateRect(&area);
    }
  }
  if (GetSafeHwnd() != nullptr) PostMessage(WM_CLOSE);
}

BOOL CComboTitle::OnDropDown() {
  CClientDC dc(this);
  CFont* previous = dc.SelectObject(GetFont());
  int widest = 0;
  for (int index = 0; index < GetCount(); ++index) {
    CString text;
    GetLBText(index, text);
    widest = std::max(widest, static_cast<int>(dc.GetTextExtent(text).cx));
  }
  CRect dropped;
  GetDroppedControlRect(&dropped);
  if (GetItemHeight(0) * GetCount() >= dropped.Height()) widest += ::GetSystemMetrics(SM_CXVSCROLL);
  widest += dc.GetTextExtent(CString(u"0")).cx;
  dc.SelectObject(previous);
  SetDroppedWidth(static_cast<UINT>(std::min(widest, kWidthLimit)));
  return FALSE;
}

// The static ----------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CTitleSelStatic, CStatic)

BEGIN_MESSAGE_MAP(CTitleSelStatic, CStatic)
  ON_WM_LBUTTONDOWN()
  ON_NOTIFY_REFLECT(LVN_ENDLABELEDITW, &CTitleSelStatic::OnEndChoice)
END_MESSAGE_MAP()

void CTitleSelStatic::AddItem(int data, const CString& text) {
  m_Data.push_back(data);
  m_Texts.push_back(text);
}

void CTitleSelStatic::ClearItems() {
  m_Data.clear();
  m_Texts.clear();
}

void CTitleSelStatic::OnLButtonDown(UINT nFlags, CPoint point) {
  if (m_bEditable != 0 && m_pList == nullptr) {
    CString start;
    GetWindowText(start);
    if (!m_strPrefix.IsEmpty()) start = start.Mid(m_strPrefix.GetLength());
    CRect client;
    GetClientRect(&client);
    auto* list = new CComboTitle(start);
    if (!list->Create(WS_CHILD | WS_VSCROLL | WS_HSCROLL | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | CBS_NOINTEGRALHEIGHT,
                      CRect(0, 0, client.Width(), client.Height()), this, 0)) {
      delete list;
    } else {
      m_pList = list;
      list->SetFont(GetFont());
      list->SetRedraw(FALSE);
      for (const CString& text : m_Texts) list->AddString(text);
      const int found = start.IsEmpty() ? -1 : list->FindString(-1, start);
      if (found >= 0) list->SetCurSel(found);
      list->SetRedraw(TRUE);
      list->SetWindowPos(nullptr, 0, 0, client.Width(), 150, SWP_NOMOVE | SWP_NOZORDER);
      list->ShowWindow(SW_SHOW);
      list->SetFocus();
    }
  }
  CStatic::OnLButtonDown(nFlags, point);
}

void CTitleSelStatic::OnEndChoice(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  admin::TakeEndOfEdit(*this, m_strPrefix, pNMHDR);
}
