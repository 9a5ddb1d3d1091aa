#include "ui/widgets/label.h"

BEGIN_MESSAGE_MAP(CLabel, CStatic)
  ON_WM_PAINT()
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

BOOL CLabel::CreateFramed(const CRect& rect, CWnd* pParent, UINT nID) {
  if (!Create(u"", WS_CHILD | WS_VISIBLE, rect, pParent, nID)) return FALSE;
  m_pParent = pParent;
  return TRUE;
}

void CLabel::InvalidateInParent() {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  CRect rect;
  GetWindowRect(&rect);
  parent->ScreenToClient(&rect);
  rect.DeflateRect(2, 2);
  parent->InvalidateRect(&rect, FALSE);
}

void CLabel::SetFrameColor(COLORREF color) {
  m_FrameColor = color;
  InvalidateInParent();
  Invalidate(FALSE);
}

void CLabel::SetBackColor(COLORREF color) {
  m_BackColor = color;
  m_BackBrush.DeleteObject();
  if (color != static_cast<COLORREF>(-1)) m_BackBrush.CreateSolidBrush(color);
  Invalidate();
}

void CLabel::SetText(const CString& text) {
  m_Text = text;
  Invalidate();
}

void CLabel::OnPaint() {
  if (m_pParent == nullptr) {
    Default();
    return;
  }
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  CBrush frame;
  frame.CreateSolidBrush(m_FrameColor);
  dc.FrameRect(&client, &frame);
  if (m_Text.IsEmpty()) return;
  CFont* previous = dc.SelectObject(GetFont());
  dc.SetBkMode(TRANSPARENT);
  dc.DrawText(m_Text, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  dc.SelectObject(previous);
}

HBRUSH CLabel::CtlColor(CDC* pDC, UINT /*nCtlColor*/) {
  HBRUSH brush = nullptr;
  if (m_BackColor == static_cast<COLORREF>(-1)) {
    pDC->SetBkMode(TRANSPARENT);
    brush = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  } else {
    pDC->SetBkColor(m_BackColor);
    brush = static_cast<HBRUSH>(m_BackBrush.m_hObject);
  }
  InvalidateInParent();
  return brush;
}
