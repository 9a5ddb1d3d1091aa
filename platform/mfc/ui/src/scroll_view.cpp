#include "mfc/scroll_view.h"

#include <algorithm>

#include "child_dialog.h"

#include "mfc/message_map.h"
#include "win32/dialog_message.h"
#include "win32/input.h"
#include "win32/scroll_bar.h"
#include "win32/system_metrics.h"
#include "win32/window_position.h"

namespace {

constexpr int kWheelLines = 3;

// The dialog procedure only answers: the form's message map has the rest.
INT_PTR CALLBACK FormDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

int ClampPosition(int pos, int total, int client) { return std::clamp(pos, 0, std::max(0, total - client)); }

}  // namespace

const CSize CScrollView::sizeDefault(0, 0);

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
  ON_WM_SIZE()
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
  ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CScrollView::CScrollView() = default;

CScrollView::~CScrollView() = default;

BOOL CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine) {
  if (nMapMode != MM_TEXT || sizeTotal.cx < 0 || sizeTotal.cy < 0) return FALSE;
  m_nMapMode = nMapMode;
  m_totalLog = sizeTotal;
  m_totalDev = sizeTotal;
  m_pageDev = sizePage;
  m_lineDev = sizeLine;
  if (m_pageDev.cx <= 0) m_pageDev.cx = m_totalDev.cx / 10;
  if (m_pageDev.cy <= 0) m_pageDev.cy = m_totalDev.cy / 10;
  if (m_lineDev.cx <= 0) m_lineDev.cx = std::max<LONG>(1, m_pageDev.cx / 10);
  if (m_lineDev.cy <= 0) m_lineDev.cy = std::max<LONG>(1, m_pageDev.cy / 10);
  if (m_hWnd != nullptr) {
    UpdateBars();
    Invalidate(TRUE);
  }
  return TRUE;
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const {
  nMapMode = m_nMapMode;
  sizeTotal = m_totalDev;
  sizePage = m_pageDev;
  sizeLine = m_lineDev;
}

CPoint CScrollView::GetDeviceScrollPosition() const {
  return CPoint(::GetScrollPos(m_hWnd, SB_HORZ), ::GetScrollPos(m_hWnd, SB_VERT));
}

CPoint CScrollView::GetScrollPosition() const { return GetDeviceScrollPosition(); }

void CScrollView::MoveContent(CPoint from, CPoint to) {
  const CSize delta = from - to;
  if (delta.cx == 0 && delta.cy == 0) return;
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    CRect rect;
    ::GetWindowRect(child, &rect);
    ScreenToClient(&rect);
    ::SetWindowPos(child, nullptr, rect.left + delta.cx, rect.top + delta.cy, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  Invalidate(TRUE);
}

void CScrollView::ScrollToPosition(POINT pt) {
  CRect client;
  GetClientRect(&client);
  const CPoint from = GetDeviceScrollPosition();
  const CPoint to(ClampPosition(pt.x, m_totalDev.cx, client.Width()),
                  ClampPosition(pt.y, m_totalDev.cy, client.Height()));
  ::SetScrollPos(m_hWnd, SB_HORZ, to.x, TRUE);
  ::SetScrollPos(m_hWnd, SB_VERT, to.y, TRUE);
  // The bars clamp too: the content follows where they ended.
  MoveContent(from, GetDeviceScrollPosition());
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll) {
  const CPoint from = GetDeviceScrollPosition();
  CRect client;
  GetClientRect(&client);
  const CPoint to(ClampPosition(from.x + sizeScroll.cx, m_totalDev.cx, client.Width()),
                  ClampPosition(from.y + sizeScroll.cy, m_totalDev.cy, client.Height()));
  if (to == from) return FALSE;
  if (bDoScroll) ScrollToPosition(to);
  return TRUE;
}

BOOL CScrollView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll) {
  // The low byte is the horizontal code, the high byte the vertical one (0xFF for none).
  const UINT codes[2] = {LOBYTE(nScrollCode), HIBYTE(nScrollCode)};
  const LONG page[2] = {m_pageDev.cx, m_pageDev.cy};
  const LONG line[2] = {m_lineDev.cx, m_lineDev.cy};
  const LONG total[2] = {m_totalDev.cx, m_totalDev.cy};
  const CPoint from = GetDeviceScrollPosition();
  const int current[2] = {from.x, from.y};
  int target[2] = {from.x, from.y};
  for (int axis = 0; axis < 2; ++axis) {
    switch (codes[axis]) {
      case SB_TOP:
        target[axis] = 0;
        break;
      case SB_BOTTOM:
        target[axis] = total[axis];
        break;
      case SB_LINEUP:
        target[axis] = current[axis] - line[axis];
        break;
      case SB_LINEDOWN:
        target[axis] = current[axis] + line[axis];
        break;
      case SB_PAGEUP:
        target[axis] = current[axis] - page[axis];
        break;
      case SB_PAGEDOWN:
        target[axis] = current[axis] + page[axis];
        break;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION:
        target[axis] = static_cast<int>(nPos);
        break;
      default:
        break;
    }
  }
  return OnScrollBy(CSize(target[0] - current[0], target[1] - current[1]), bDoScroll);
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  if (pScrollBar != nullptr) {
    CView::OnHScroll(nSBCode, nPos, pScrollBar);
    return;
  }
  OnScroll(MAKEWORD(nSBCode, 0xFF), nPos);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  if (pScrollBar != nullptr) {
    CView::OnVScroll(nSBCode, nPos, pScrollBar);
    return;
  }
  OnScroll(MAKEWORD(0xFF, nSBCode), nPos);
}

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint) {
  const bool vertical = (GetStyle() & WS_VSCROLL) != 0;
  if (!vertical && (GetStyle() & WS_HSCROLL) == 0) return FALSE;
  const int lines = -zDelta * kWheelLines / WHEEL_DELTA;
  const CSize by = vertical ? CSize(0, lines * m_lineDev.cy) : CSize(lines * m_lineDev.cx, 0);
  return OnScrollBy(by);
}

void CScrollView::OnSize(UINT nType, int cx, int cy) {
  CView::OnSize(nType, cx, cy);
  UpdateBars();
}

void CScrollView::UpdateBars() {
  if (m_bInsideUpdate || m_hWnd == nullptr || m_nMapMode == 0) return;
  m_bInsideUpdate = TRUE;
  // The client area as if there were no bars, then less the bars the total needs.
  CRect client;
  GetClientRect(&client);
  CSize room = client.Size();
  const int bar_width = ::GetSystemMetrics(SM_CXVSCROLL);
  const int bar_height = ::GetSystemMetrics(SM_CYHSCROLL);
  if ((GetStyle() & WS_VSCROLL) != 0) room.cx += bar_width;
  if ((GetStyle() & WS_HSCROLL) != 0) room.cy += bar_height;
  bool horizontal = m_totalDev.cx > room.cx;
  bool vertical = m_totalDev.cy > room.cy;
  if (horizontal && !vertical) vertical = m_totalDev.cy > room.cy - bar_height;
  if (vertical && !horizontal) horizontal = m_totalDev.cx > room.cx - bar_width;
  if (vertical) room.cx -= bar_width;
  if (horizontal) room.cy -= bar_height;

  const CPoint from = GetDeviceScrollPosition();
  const CPoint to(horizontal ? ClampPosition(from.x, m_totalDev.cx, room.cx) : 0,
                  vertical ? ClampPosition(from.y, m_totalDev.cy, room.cy) : 0);
  SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
  info.nMax = horizontal ? m_totalDev.cx - 1 : 0;
  info.nPage = horizontal ? static_cast<UINT>(room.cx) : 0;
  info.nPos = to.x;
  ::SetScrollInfo(m_hWnd, SB_HORZ, &info, TRUE);
  info.nMax = vertical ? m_totalDev.cy - 1 : 0;
  info.nPage = vertical ? static_cast<UINT>(room.cy) : 0;
  info.nPos = to.y;
  ::SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
  MoveContent(from, to);
  m_bInsideUpdate = FALSE;
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
  CView::OnPrepareDC(pDC, pInfo);
  // A printed page starts at the content's origin.
  if (pInfo != nullptr || pDC == nullptr) return;
  const CPoint pos = GetDeviceScrollPosition();
  pDC->SetViewportOrg(-pos.x, -pos.y);
}

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
  ON_WM_CREATE()
  ON_WM_SETFOCUS()
  ON_MESSAGE(WM_INITDIALOG, &CFormView::HandleInitDialog)
END_MESSAGE_MAP()

CFormView::CFormView(UINT nIDTemplate) : m_lpszTemplateName(MAKEINTRESOURCEW(nIDTemplate)) {}

CFormView::CFormView(LPCWSTR lpszTemplateName) : m_lpszTemplateName(lpszTemplateName) {}

CFormView::~CFormView() = default;

BOOL CFormView::Create(LPCWSTR, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       CCreateContext* pContext) {
  // The dialog's creation has no parameters to carry the context to WM_CREATE.
  m_pCreateContext = pContext;
  // A bordered view has a sunken edge, as other views.
  const DWORD ex_style = (dwStyle & WS_BORDER) != 0 ? WS_EX_CLIENTEDGE : 0;
  const DWORD style = (dwStyle & ~(WS_BORDER | WS_VISIBLE)) | WS_CLIPCHILDREN;
  CSize size;
  const bool made = mfc::detail::CreateChildDialog(this, m_lpszTemplateName, pParentWnd, style, ex_style,
                                                   lpszWindowName, &FormDialogProc, &size);
  m_pCreateContext = nullptr;
  if (!made) return FALSE;
  SetDlgCtrlID(static_cast<int>(nID));
  SetScrollSizes(MM_TEXT, size);
  const CRect place(rect);
  if (!place.IsRectEmpty()) {
    SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if ((dwStyle & WS_VISIBLE) != 0) ShowWindow(SW_SHOWNOACTIVATE);
  return TRUE;
}

int CFormView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  lpCreateStruct->lpCreateParams = m_pCreateContext;
  return CScrollView::OnCreate(lpCreateStruct);
}

LRESULT CFormView::HandleInitDialog(WPARAM, LPARAM) {
  // The view gives the focus when it is activated, not when it is made.
  return FALSE;
}

void CFormView::OnInitialUpdate() {
  UpdateData(FALSE);
  CScrollView::OnInitialUpdate();
}

void CFormView::OnDraw(CDC*) {}

BOOL CFormView::PreTranslateMessage(MSG* pMsg) {
  if (CScrollView::PreTranslateMessage(pMsg)) return TRUE;
  const bool input = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST);
  if (!input || (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))) return FALSE;
  return ::IsDialogMessageW(m_hWnd, pMsg);
}

void CFormView::SaveFocusControl() {
  HWND focus = ::GetFocus();
  if (focus != nullptr && ::IsChild(m_hWnd, focus)) m_hWndFocus = focus;
}

void CFormView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
  if (!bActivate) SaveFocusControl();
  CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CFormView::OnSetFocus(CWnd*) {
  if (m_hWndFocus != nullptr && ::IsWindow(m_hWndFocus) && ::IsChild(m_hWnd, m_hWndFocus)) {
    ::SetFocus(m_hWndFocus);
    return;
  }
  HWND first = ::GetNextDlgTabItem(m_hWnd, nullptr, FALSE);
  if (first != nullptr) ::SetFocus(first);
}
