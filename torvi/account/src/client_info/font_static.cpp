#include "account/client_info/font_static.h"

#include "win32/listview.h"

IMPLEMENT_DYNAMIC(CFontStatic, CStatic)
IMPLEMENT_DYNAMIC(CEditableStatic, CFontStatic)

void CFontStatic::RedrawInParent(BOOL bErase) {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  CRect rect;
  GetWindowRect(&rect);
  parent->ScreenToClient(&rect);
  parent->InvalidateRect(&rect, bErase);
}

BEGIN_MESSAGE_MAP(CEditableStatic, CFontStatic)
  ON_WM_LBUTTONDOWN()
  ON_NOTIFY_REFLECT(LVN_ENDLABELEDITW, &CEditableStatic::OnReflectEndLabelEdit)
END_MESSAGE_MAP()

void CEditableStatic::OnLButtonDown(UINT nFlags, CPoint point) {
  if (EditEnabled() && m_bEditable) OpenEditor();
  CFontStatic::OnLButtonDown(nFlags, point);
}

void CEditableStatic::OnReflectEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  ApplyEditedText(reinterpret_cast<NMLVDISPINFOW*>(pNMHDR), pResult);
}

void CEditableStatic::ApplyEditedText(NMLVDISPINFOW* /*pInfo*/, LRESULT* pResult) {
  if (pResult != nullptr) *pResult = 0;
  SetFocus();
  RedrawInParent(TRUE);
}

LPCWSTR CEditableStatic::CommittedText(const NMLVDISPINFOW* pInfo) {
  if (pInfo == nullptr || (pInfo->item.mask & LVIF_TEXT) == 0) return nullptr;
  return pInfo->item.pszText;
}

void CEditableStatic::PostValueChanged(LPARAM lParam) {
  if (CWnd* parent = GetParent()) {
    parent->PostMessage(kValueChangedMessage, static_cast<WPARAM>(GetDlgCtrlID()), lParam);
  }
}

CRect CEditableStatic::EditorRect() const {
  CRect window;
  GetWindowRect(&window);
  return CRect(0, 0, window.Width(), window.Height());
}
