/*
 * Adapts two MFC docking windows. The divider keeps a minimum height and passes mouse messages to
 * default handling, so the user cannot drag it. The popup frame for a floating pane has a caption
 * and a minimise box, offers no docking place while it is dragged, and uses the minimise command
 * as the way back to the docked position.
 */
#include "depth_ladder/depth_docking.h"

#include "mfc/message_map.h"

IMPLEMENT_DYNCREATE(CNoResizePaneDivider, CPaneDivider)

BEGIN_MESSAGE_MAP(CNoResizePaneDivider, CPaneDivider)
  ON_WM_SETCURSOR()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CNoResizePaneDivider::CNoResizePaneDivider() = default;

CNoResizePaneDivider::~CNoResizePaneDivider() = default;

void CNoResizePaneDivider::RepositionPanes(CRect& rectNew, HDWP& hdwp) {
  // The top edge stays and the bottom moves down. This has to come before the base call, which
  // lays out the panes from the corrected rectangle.
  if (rectNew.Height() < kMinHeight) rectNew.bottom = rectNew.top + kMinHeight;
  CPaneDivider::RepositionPanes(rectNew, hdwp);
}

// No sizing cursor and no drag: the window's default handling only.
BOOL CNoResizePaneDivider::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }

// The CPaneDivider handler would start tracking a drag, so it is bypassed here and on button up
// alike.
void CNoResizePaneDivider::OnLButtonDown(UINT, CPoint) { Default(); }

void CNoResizePaneDivider::OnLButtonUp(UINT, CPoint) { Default(); }

IMPLEMENT_DYNCREATE(C5LPriceDepthPanePopupFrameWnd, CPaneFrameWnd)

BEGIN_MESSAGE_MAP(C5LPriceDepthPanePopupFrameWnd, CPaneFrameWnd)
  ON_WM_CREATE()
  ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

C5LPriceDepthPanePopupFrameWnd::C5LPriceDepthPanePopupFrameWnd() = default;

C5LPriceDepthPanePopupFrameWnd::~C5LPriceDepthPanePopupFrameWnd() = default;

BOOL C5LPriceDepthPanePopupFrameWnd::Create(LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                                            CCreateContext* pContext) {
  // These styles are added whatever the caller passes. WS_MINIMIZEBOX needs WS_SYSMENU, and its
  // button sends the SC_MINIMIZE that OnSysCommand turns into docking.
  return CPaneFrameWnd::CreateEx(0, lpszWindowName, dwStyle | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, rect,
                                 pParentWnd, pContext);
}

void C5LPriceDepthPanePopupFrameWnd::CalcExpectedDockedRect(CWnd*, CPoint, CRect& rectResult, BOOL& bDrawTab,
                                                            CDockablePane** ppTargetBar) {
  rectResult.SetRectEmpty();
  bDrawTab = FALSE;
  if (ppTargetBar != nullptr) *ppTargetBar = nullptr;
}

int C5LPriceDepthPanePopupFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  return CPaneFrameWnd::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

// Windows uses the low four bits of nID itself, so they are masked off: 0xF022 still matches
// SC_MINIMIZE, which is 0xF020.
void C5LPriceDepthPanePopupFrameWnd::OnSysCommand(UINT nID, LPARAM lParam) {
  // Minimising puts the pane back where it was docked instead.
  if ((nID & 0xFFF0) == SC_MINIMIZE) {
    OnDockToRecentPos();
    return;
  }
  CPaneFrameWnd::OnSysCommand(nID, lParam);
}
