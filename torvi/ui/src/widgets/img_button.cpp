#include "ui/widgets/img_button.h"

#include "win32/input.h"

BEGIN_MESSAGE_MAP(CImgButton, CButton)
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

BOOL CImgButton::LoadBitmaps(UINT normal, UINT hot, UINT pressed, UINT disabled) {
  for (CBitmap* bitmap : {&m_Normal, &m_Hot, &m_Pressed, &m_Disabled}) bitmap->DeleteObject();
  return m_Normal.LoadBitmap(normal) && m_Hot.LoadBitmap(hot) && m_Pressed.LoadBitmap(pressed) &&
         m_Disabled.LoadBitmap(disabled);
}

void CImgButton::PreSubclassWindow() {
  CButton::PreSubclassWindow();
  ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

void CImgButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
  CBitmap* bitmap = &m_Normal;
  if (lpDrawItemStruct->itemState & ODS_DISABLED) {
    bitmap = &m_Disabled;
  } else if (lpDrawItemStruct->itemState & ODS_SELECTED) {
    bitmap = &m_Pressed;
  } else if (m_bHot) {
    bitmap = &m_Hot;
  }
  CRect client;
  GetClientRect(&client);
  if (bitmap->m_hObject != nullptr) {
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    CBitmap* previous = memory.SelectObject(bitmap);
    pDC->BitBlt(client.left, client.top, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(previous);
  }
  CString text;
  GetWindowText(text);
  if (text.IsEmpty()) return;
  pDC->SetBkMode(TRANSPARENT);
  pDC->DrawText(text, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CImgButton::OnMouseMove(UINT nFlags, CPoint point) {
  if (!m_bHot) {
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
    m_bHot = TrackMouseEvent(&track) ? 1 : 0;
    Invalidate(FALSE);
  }
  CButton::OnMouseMove(nFlags, point);
}

void CImgButton::OnMouseLeave() {
  m_bHot = 0;
  Invalidate(FALSE);
  CButton::OnMouseLeave();
}
