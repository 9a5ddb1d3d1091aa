#include "mfc/docking/pane_frame_wnd.h"

#include <algorithm>

#include "docking/docking_internal.h"
#include "mfc/archive.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/docking/docking_manager.h"
#include "mfc/frame_wnd.h"
#include "mfc/message_map.h"
#include "win32/cursor.h"
#include "win32/system_metrics.h"
#include "window_classes.h"

namespace {

constexpr char16_t kMiniFrameClass[] = u"AfxMiniFrame";

// Set by the docking manager for the frames it reads; one load at a time, on the UI thread.
CWnd* g_parent_for_loading = nullptr;

LPCWSTR MiniFrameWindowClass() { return mfc::detail::FrameworkWindowClass(kMiniFrameClass, CS_DBLCLKS, COLOR_3DFACE); }

void ReframePane(CWnd* pane) {
  ::SetWindowPos(pane->m_hWnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

}  // namespace

IMPLEMENT_SERIAL(CPaneFrameWnd, CWnd, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CMultiPaneFrameWnd, CPaneFrameWnd, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CPaneFrameWnd, CWnd)
  ON_WM_SIZE()
  ON_WM_MOVE()
  ON_WM_CLOSE()
  ON_WM_NCLBUTTONDBLCLK()
  ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CPaneFrameWnd::CPaneFrameWnd() = default;

CPaneFrameWnd::~CPaneFrameWnd() = default;

CWnd* CPaneFrameWnd::GetParentForLoading() { return g_parent_for_loading; }

void CPaneFrameWnd::SetParentForLoading(CWnd* pParent) { g_parent_for_loading = pParent; }

BOOL CPaneFrameWnd::Create(LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                           CCreateContext* pContext) {
  return CreateEx(WS_EX_TOOLWINDOW, lpszWindowName, dwStyle | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, rect, pParentWnd,
                  pContext);
}

BOOL CPaneFrameWnd::CreateEx(DWORD dwStyleEx, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                             CCreateContext* pContext) {
  m_pDockSite = DYNAMIC_DOWNCAST(CFrameWnd, pParentWnd);
  if (m_pDockSite == nullptr && pParentWnd != nullptr) m_pDockSite = pParentWnd->GetTopLevelFrame();
  return CWnd::CreateEx(dwStyleEx, MiniFrameWindowClass(), lpszWindowName, (dwStyle | WS_POPUP) & ~WS_CHILD, rect,
                        pParentWnd, 0, pContext);
}

BOOL CPaneFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.lpszClass == nullptr) cs.lpszClass = MiniFrameWindowClass();
  return TRUE;
}

void CPaneFrameWnd::PostNcDestroy() {
  if (CDockingManager* manager = GetDockingManager()) manager->RemoveMiniFrame(this);
  // A frame being read from an archive belongs to the archive until it is complete.
  if (m_bLoading) return;
  delete this;
}

CDockingManager* CPaneFrameWnd::GetDockingManager() const { return AFXGetDockingManager(m_pDockSite); }

void CPaneFrameWnd::AddPane(CBasePane* pWnd) {
  if (pWnd == nullptr || std::find(m_panes.begin(), m_panes.end(), pWnd) != m_panes.end()) return;
  m_panes.push_back(pWnd);
  pWnd->SetParent(this);
  ReframePane(pWnd);
  CString caption;
  pWnd->GetWindowText(caption);
  SetWindowText(caption.GetString());
  m_nRestoredEmbeddedPaneID = static_cast<UINT>(pWnd->GetDlgCtrlID());
  LayoutPanes();
}

void CPaneFrameWnd::RemovePane(CBasePane* pWnd, BOOL bDestroy, BOOL) {
  auto it = std::find(m_panes.begin(), m_panes.end(), pWnd);
  if (it == m_panes.end()) return;
  m_panes.erase(it);
  if (bDestroy) {
    pWnd->DestroyWindow();
  } else {
    pWnd->ShowWindow(SW_HIDE);
    if (m_pDockSite != nullptr) pWnd->SetParent(m_pDockSite);
    ReframePane(pWnd);
  }
  // A frame without panes has nothing to show: it goes (and with it this object).
  if (m_panes.empty()) DestroyWindow();
}

CWnd* CPaneFrameWnd::GetPane() const { return m_panes.empty() ? nullptr : m_panes.front(); }

void CPaneFrameWnd::LayoutPanes() {
  if (m_hWnd == nullptr) return;
  CRect client;
  GetClientRect(&client);
  client.top += GetCaptionHeight();
  for (CBasePane* pane : m_panes) {
    ::SetWindowPos(pane->m_hWnd, nullptr, client.left, client.top, client.Width(), client.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void CPaneFrameWnd::SaveRecentFloatingState() {
  if (m_hWnd == nullptr || IsIconic()) return;
  CRect rect;
  GetWindowRect(&rect);
  for (CBasePane* pane : m_panes) pane->m_recentDockInfo.m_rectRecentFloatingRect = rect;
}

void CPaneFrameWnd::SetDockState(CDockingManager* pDockManager) {
  if (pDockManager == nullptr || m_nRestoredEmbeddedPaneID == 0) return;
  CBasePane* pane = pDockManager->FindPaneByID(m_nRestoredEmbeddedPaneID, TRUE);
  if (pane == nullptr || pane->IsMDITabbed() || pane->GetParentMiniFrame(TRUE) == this) return;
  mfc::detail::LeaveDockedPlace(pane);
  AddPane(pane);
  pane->ShowWindow(SW_SHOWNOACTIVATE);
  ShowWindow(pane->GetRecentVisibleState() ? SW_SHOWNOACTIVATE : SW_HIDE);
  if (!pane->GetRecentVisibleState()) pane->ShowWindow(SW_HIDE);
}

void CPaneFrameWnd::OnPaneVisibilityChanged() {
  if (m_hWnd == nullptr) return;
  const bool any = std::any_of(m_panes.begin(), m_panes.end(),
                               [](const CBasePane* pane) { return (pane->GetStyle() & WS_VISIBLE) != 0; });
  ShowWindow(any ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void CPaneFrameWnd::OnPaneDestroyed(CBasePane* pWnd) {
  m_panes.erase(std::remove(m_panes.begin(), m_panes.end(), pWnd), m_panes.end());
  OnPaneVisibilityChanged();
}

void CPaneFrameWnd::StoreFrameRecord(CArchive& ar, const CRect& rect) {
  ar << static_cast<LONG>(rect.left) << static_cast<LONG>(rect.top) << static_cast<LONG>(rect.right)
     << static_cast<LONG>(rect.bottom);
  CString caption;
  GetWindowText(caption);
  ar << static_cast<DWORD>(GetStyle()) << caption;
  const CWnd* pane = GetPane();
  ar << static_cast<DWORD>(pane != nullptr ? pane->GetDlgCtrlID() : 0);
}

void CPaneFrameWnd::LoadFrameRecord(CArchive& ar, DWORD dwStyleRemove) {
  LONG sides[4] = {};
  for (LONG& side : sides) ar >> side;
  DWORD style = 0;
  CString caption;
  DWORD pane = 0;
  ar >> style >> caption >> pane;
  m_nRestoredEmbeddedPaneID = pane;
  m_bLoading = TRUE;
  const CRect rect(sides[0], sides[1], sides[2], sides[3]);
  const BOOL made =
      Create(caption.GetString(), style & ~(WS_VISIBLE | dwStyleRemove), rect, GetParentForLoading(), nullptr);
  m_bLoading = FALSE;
  if (!made || m_hWnd == nullptr) AfxThrowArchiveException(CArchiveException::genericException);
}

void CPaneFrameWnd::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CRect rect;
    GetWindowRect(&rect);
    StoreFrameRecord(ar, rect);
    return;
  }
  LoadFrameRecord(ar, 0);
}

void CPaneFrameWnd::OnSize(UINT nType, int, int) {
  Default();
  LayoutPanes();
  if (nType != SIZE_MINIMIZED) SaveRecentFloatingState();
}

void CPaneFrameWnd::OnMove(int, int) {
  Default();
  SaveRecentFloatingState();
}

void CPaneFrameWnd::OnClose() {
  if (m_pDockSite != nullptr && !m_pDockSite->OnCloseMiniFrame(this)) return;
  const std::vector<CBasePane*> panes = m_panes;
  for (CBasePane* pane : panes) pane->ShowPane(FALSE, FALSE, FALSE);
}

void CPaneFrameWnd::OnNcLButtonDblClk(UINT nHitTest, CPoint) {
  // A pane that floated from the start has no place to go back to, and its caption does
  // what a window's caption does.
  if (nHitTest != HTCAPTION || !OnDockToRecentPos()) Default();
}

BOOL CPaneFrameWnd::OnDockToRecentPos() {
  auto* pane = DYNAMIC_DOWNCAST(CDockablePane, GetPane());
  if (pane == nullptr || !pane->CanBeDocked(nullptr) || pane->m_recentDockInfo.m_rectRecentDocked.IsRectEmpty()) {
    return FALSE;
  }
  // The pane goes back to the side it was docked to last; this frame goes with it.
  return pane->DockToFrameWindow(pane->m_recentDockInfo.m_dwRecentAlignmentToFrame);
}

void CPaneFrameWnd::CalcExpectedDockedRect(CWnd* pWndToDock, CPoint ptMouse, CRect& rectResult, BOOL& bDrawTab,
                                           CDockablePane** ppTargetBar) {
  rectResult.SetRectEmpty();
  bDrawTab = FALSE;
  if (ppTargetBar != nullptr) *ppTargetBar = nullptr;
  auto* pane = DYNAMIC_DOWNCAST(CDockablePane, pWndToDock != nullptr ? pWndToDock : GetPane());
  CDockingManager* manager = GetDockingManager();
  if (pane == nullptr || manager == nullptr || m_pDockSite == nullptr || m_pDockSite->m_hWnd == nullptr) return;
  CRect bounds = manager->GetClientAreaBounds();
  m_pDockSite->ClientToScreen(&bounds);
  if (!bounds.PtInRect(ptMouse)) return;
  CRect window;
  pane->GetWindowRect(&window);
  struct Side {
    DWORD alignment;
    int distance;
  } const sides[] = {{CBRS_ALIGN_LEFT, ptMouse.x - bounds.left},
                     {CBRS_ALIGN_RIGHT, bounds.right - 1 - ptMouse.x},
                     {CBRS_ALIGN_TOP, ptMouse.y - bounds.top},
                     {CBRS_ALIGN_BOTTOM, bounds.bottom - 1 - ptMouse.y}};
  const Side* nearest = nullptr;
  for (const Side& side : sides) {
    if (side.distance >= kDockZone || !pane->CanBeDocked(nullptr)) continue;
    if ((pane->GetEnabledAlignment() & side.alignment) == 0) continue;
    if ((manager->GetEnabledDockingAlignment() & side.alignment) == 0) continue;
    if (nearest == nullptr || side.distance < nearest->distance) nearest = &side;
  }
  if (nearest == nullptr) return;
  rectResult = bounds;
  const int width = std::min(window.Width(), bounds.Width());
  const int height = std::min(window.Height(), bounds.Height());
  switch (nearest->alignment) {
    case CBRS_ALIGN_LEFT:
      rectResult.right = rectResult.left + width;
      break;
    case CBRS_ALIGN_RIGHT:
      rectResult.left = rectResult.right - width;
      break;
    case CBRS_ALIGN_TOP:
      rectResult.bottom = rectResult.top + height;
      break;
    default:
      rectResult.top = rectResult.bottom - height;
      break;
  }
}

void CPaneFrameWnd::OnSetFocus(CWnd*) {
  if (CWnd* pane = GetPane(); pane != nullptr && pane->IsWindowVisible()) {
    pane->SetFocus();
    return;
  }
  Default();
}

CMultiPaneFrameWnd::CMultiPaneFrameWnd() = default;

CMultiPaneFrameWnd::~CMultiPaneFrameWnd() = default;
