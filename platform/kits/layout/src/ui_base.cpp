#include "layout/ui_base.h"

#include "win32/input.h"
#include "win32/message.h"
#include "win32/window_paint.h"
#include "window_hook.h"

namespace uiLayout {

CUiBase::CUiBase() {
  m_memDC.CreateCompatibleDC(nullptr);
  m_bkDC.CreateCompatibleDC(nullptr);
}

CUiBase::~CUiBase() {
  if (m_hWnd != nullptr) internal::UnhookWindow(m_hWnd, this);
  if (m_pOldMemBitmap != nullptr) m_memDC.SelectObject(m_pOldMemBitmap);
  if (m_pOldBkBitmap != nullptr) m_bkDC.SelectObject(m_pOldBkBitmap);
}

LRESULT CUiBase::OnMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const UINT keys = static_cast<UINT>(wParam);
  switch (message) {
    case WM_SIZE:
      return OnSize(hWnd, keys, lParam);
    case WM_PAINT:
      return OnPaint(hWnd, keys, lParam);
    case WM_LBUTTONDOWN:
      return OnLButtonDown(hWnd, keys, lParam);
    case WM_LBUTTONUP:
      return OnLButtonUp(hWnd, keys, lParam);
    case WM_RBUTTONDOWN:
      return OnRButtonDown(hWnd, keys, lParam);
    case WM_RBUTTONUP:
      return OnRButtonUp(hWnd, keys, lParam);
    case WM_MOUSEMOVE:
      return OnMouseMove(hWnd, keys, lParam);
    case WM_MOUSELEAVE:
      return OnMouseLeave(hWnd, keys, lParam);
    case WM_LBUTTONDBLCLK:
      return OnLButtonDblClk(hWnd, keys, lParam);
    default:
      return 0;
  }
}

int CUiBase::RegistWindow(HWND hWnd) {
  if (CUiBase* earlier = internal::HookedObject(hWnd); earlier != nullptr && earlier != this) {
    earlier->UnregistWindow(hWnd);
  }
  if (m_hWnd != nullptr && m_hWnd != hWnd) UnregistWindow(m_hWnd);
  if (!internal::HookWindow(hWnd, this)) return 0;
  m_hWnd = hWnd;
  CRect client;
  ::GetClientRect(hWnd, &client);
  AdjustLocation(&client);
  ReCreateMemDC();
  ReCreateBkDC();
  return 1;
}

int CUiBase::UnregistWindow(HWND hWnd) {
  if (hWnd == nullptr || hWnd != m_hWnd) return 0;
  internal::UnhookWindow(hWnd, this);
  m_hWnd = nullptr;
  m_bTracking = FALSE;
  m_bLeaveTracked = FALSE;
  return 1;
}

BOOL CUiBase::SizeBitmap(CDC& dc, CBitmap& bitmap, CGdiObject*& oldBitmap, const CRect& rect) {
  if (rect.IsRectEmpty()) return FALSE;
  if (oldBitmap != nullptr) {
    dc.SelectObject(oldBitmap);
    oldBitmap = nullptr;
  }
  bitmap.DeleteObject();
  // Compatible with the screen: a bitmap compatible with a bare memory DC is monochrome.
  HDC screen = ::GetDC(nullptr);
  const BOOL made = bitmap.CreateCompatibleBitmap(CDC::FromHandle(screen), rect.Width(), rect.Height());
  ::ReleaseDC(nullptr, screen);
  if (!made) return FALSE;
  oldBitmap = dc.SelectObject(&bitmap);
  return TRUE;
}

int CUiBase::ReCreateMemDC() { return SizeBitmap(m_memDC, m_memBitmap, m_pOldMemBitmap, m_rcClient); }

int CUiBase::ReCreateMemBitmap() { return 0; }

int CUiBase::ReCreateBkDC() {
  if (!SizeBitmap(m_bkDC, m_bkBitmap, m_pOldBkBitmap, m_rcClient)) return 0;
  return ReDrawBkDC();
}

int CUiBase::ReDrawBkDC() {
  if (m_bkBitmap.m_hObject == nullptr) return 0;
  m_bkDC.FillSolidRect(0, 0, m_rcClient.Width(), m_rcClient.Height(), m_crBackground);
  return 1;
}

int CUiBase::OnSize(HWND, UINT, LPARAM lParam) {
  CRect client(0, 0, LOWORD(lParam), HIWORD(lParam));
  AdjustLocation(&client);
  ReCreateMemDC();
  ReCreateMemBitmap();
  ReCreateBkDC();
  return 1;
}

int CUiBase::OnPaint(HWND hWnd, UINT, LPARAM) {
  PAINTSTRUCT paint{};
  HDC target = BeginPaint(hWnd, &paint);
  if (target != nullptr && m_memBitmap.m_hObject != nullptr) {
    Draw(&m_memDC, nullptr);
    BitBlt(target, m_rcClient.left, m_rcClient.top, m_rcClient.Width(), m_rcClient.Height(), m_memDC, 0, 0, SRCCOPY);
  }
  EndPaint(hWnd, &paint);
  return 1;
}

int CUiBase::Draw(CDC* pDC, void*) {
  if (pDC == nullptr || m_bkBitmap.m_hObject == nullptr) return 0;
  pDC->BitBlt(0, 0, m_rcClient.Width(), m_rcClient.Height(), &m_bkDC, 0, 0, SRCCOPY);
  return 1;
}

LRESULT CUiBase::OnLButtonDown(HWND, UINT, LPARAM point) {
  const CPoint at(point);
  StartTrack(&at);
  return 0;
}

LRESULT CUiBase::OnLButtonUp(HWND hWnd, UINT, LPARAM point) {
  if (!m_bTracking) return 0;
  const CPoint at(point);
  HDC dc = GetDC(hWnd);
  EndTrack(CDC::FromHandle(dc), &at);
  ReleaseDC(hWnd, dc);
  return 0;
}

LRESULT CUiBase::OnMouseMove(HWND hWnd, UINT, LPARAM point) {
  if (!m_bLeaveTracked) {
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hWnd, HOVER_DEFAULT};
    m_bLeaveTracked = TrackMouseEvent(&track);
  }
  if (m_bTracking) {
    const CPoint at(point);
    MouseTracking(&at);
  }
  return 0;
}

LRESULT CUiBase::OnMouseLeave(HWND, UINT, LPARAM) {
  m_bLeaveTracked = FALSE;
  return 0;
}

LRESULT CUiBase::OnRButtonDown(HWND, UINT, LPARAM) { return 0; }
LRESULT CUiBase::OnRButtonUp(HWND, UINT, LPARAM) { return 0; }
LRESULT CUiBase::OnLButtonDblClk(HWND, UINT, LPARAM) { return 0; }

int CUiBase::StartTrack(const CPoint* pPoint) {
  if (pPoint == nullptr) return 0;
  m_ptStart = m_ptCurrent = *pPoint;
  m_bTracking = TRUE;
  return 1;
}

int CUiBase::EndTrack(CDC*, const CPoint* pPoint) {
  if (pPoint != nullptr) m_ptCurrent = *pPoint;
  m_bTracking = FALSE;
  return 1;
}

int CUiBase::MouseTracking(const CPoint* pPoint) {
  if (pPoint == nullptr || !m_bTracking) return 0;
  m_ptCurrent = *pPoint;
  return 1;
}

int CUiBase::AdjustLocation(RECT* pRect) {
  if (pRect == nullptr) return 0;
  m_rcClient = *pRect;
  return 1;
}

}  // namespace uiLayout
