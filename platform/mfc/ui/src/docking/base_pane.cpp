#include "mfc/docking/base_pane.h"

#include "docking/docking_internal.h"
#include "window_classes.h"

#include "mfc/docking/dockable_pane.h"
#include "mfc/docking/docking_manager.h"
#include "mfc/docking/pane_divider.h"
#include "mfc/docking/pane_frame_wnd.h"
#include "mfc/frame_wnd.h"
#include "mfc/mdi_ex.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "win32/cursor.h"
#include "win32/system_metrics.h"

namespace {

constexpr char16_t kPaneClass[] = u"AfxControlBar";

LPCWSTR PaneWindowClass() { return mfc::detail::FrameworkWindowClass(kPaneClass, CS_DBLCLKS, COLOR_3DFACE); }

void StoreRect(CArchive& ar, const CRect& rect) {
  ar << static_cast<LONG>(rect.left) << static_cast<LONG>(rect.top) << static_cast<LONG>(rect.right)
     << static_cast<LONG>(rect.bottom);
}

CRect LoadRect(CArchive& ar) {
  LONG sides[4] = {};
  for (LONG& side : sides) ar >> side;
  return CRect(sides[0], sides[1], sides[2], sides[3]);
}

}  // namespace

IMPLEMENT_DYNAMIC(CBasePane, CWnd)
IMPLEMENT_DYNAMIC(CPane, CBasePane)

BEGIN_MESSAGE_MAP(CBasePane, CWnd)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, &CBasePane::OnIdleUpdateCmdUI)
  ON_WM_CONTEXTMENU()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CBasePane::CBasePane() = default;

CBasePane::~CBasePane() {
  // A pane object that goes before its window (one on the stack, say) destroys the window
  // while it is still a pane, so that it leaves its docking manager and floating frame;
  // CWnd's destructor would no longer reach this class's handlers.
  if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this) DestroyWindow();
}

BOOL CBasePane::CreateEx(DWORD dwStyleEx, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle,
                         const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwControlBarStyle,
                         CCreateContext* pContext) {
  m_dwStyle = dwStyle & CBRS_ALL;
  m_dwControlBarStyle = dwControlBarStyle;
  const DWORD window_style = (dwStyle & ~static_cast<DWORD>(CBRS_ALL)) | WS_CHILD;
  if (!CWnd::CreateEx(dwStyleEx, lpszClassName != nullptr ? lpszClassName : PaneWindowClass(), lpszWindowName,
                      window_style, rect, pParentWnd, nID, pContext)) {
    return FALSE;
  }
  m_bRecentVisibleState = (window_style & WS_VISIBLE) != 0;
  if (CDockingManager* manager = AFXGetDockingManager(pParentWnd)) manager->AddPane(this);
  return TRUE;
}

void CBasePane::SetPaneAlignment(DWORD dwAlignment) {
  m_dwStyle = (m_dwStyle & ~static_cast<DWORD>(CBRS_ALIGN_ANY)) | (dwAlignment & CBRS_ALIGN_ANY);
}

BOOL CBasePane::IsHorizontal() const {
  const DWORD alignment = GetCurrentAlignment();
  return alignment == 0 || (alignment & CBRS_ORIENT_HORZ) != 0;
}

BOOL CBasePane::CanAcceptPane(const CBasePane*) const { return FALSE; }

BOOL CBasePane::CanBeDocked(CBasePane*) const { return (GetEnabledAlignment() & CBRS_ALIGN_ANY) != 0; }

BOOL CBasePane::IsFloating() const { return GetParentMiniFrame(TRUE) != nullptr; }

BOOL CBasePane::IsMDITabbed() const {
  auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, FromHandlePermanent(::GetParent(m_hWnd)));
  return child != nullptr && static_cast<const CBasePane*>(child->GetTabbedPane()) == this;
}

BOOL CBasePane::IsVisible() const { return m_hWnd != nullptr && (GetStyle() & WS_VISIBLE) != 0; }

void CBasePane::ShowPane(BOOL bShow, BOOL, BOOL bActivate) {
  if (m_hWnd == nullptr) return;
  m_bRecentVisibleState = bShow;
  ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
  if (CPaneFrameWnd* floating = GetParentMiniFrame(TRUE)) floating->OnPaneVisibilityChanged();
  if (CFrameWnd* frame = GetDockSiteFrameWnd()) frame->RecalcLayout();
  if (bShow && bActivate) SetFocus();
}

CSize CBasePane::CalcFixedLayout(BOOL, BOOL) {
  CRect rect;
  GetWindowRect(&rect);
  return rect.Size();
}

void CBasePane::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

CFrameWnd* CBasePane::GetDockSiteFrameWnd() const {
  if (m_pDockSite != nullptr) return m_pDockSite;
  if (CPaneFrameWnd* floating = GetParentMiniFrame(TRUE)) return floating->GetDockSiteFrameWnd();
  return GetParentFrame();
}

CDockingManager* CBasePane::GetDockingManager() const { return AFXGetDockingManager(GetDockSiteFrameWnd()); }

CPaneFrameWnd* CBasePane::GetParentMiniFrame(BOOL) const {
  if (m_hWnd == nullptr) return nullptr;
  for (HWND parent = ::GetParent(m_hWnd); parent != nullptr; parent = ::GetParent(parent)) {
    if (auto* frame = DYNAMIC_DOWNCAST(CPaneFrameWnd, FromHandlePermanent(parent))) return frame;
    if ((GetWindowLongW(parent, GWL_STYLE) & WS_CHILD) == 0) break;
  }
  return nullptr;
}

CString CBasePane::PaneSection(LPCWSTR lpszProfileName, int nIndex, UINT uiID) const {
  const CString path = AFXGetRegPath(u"Panes", lpszProfileName);
  if (nIndex == -1) nIndex = GetDlgCtrlID();
  CString section;
  if (uiID == static_cast<UINT>(-1)) {
    section.Format(u"%sPane-%d", path.GetString(), nIndex);
  } else {
    section.Format(u"%sPane-%d%x", path.GetString(), nIndex, uiID);
  }
  return section;
}

BOOL CBasePane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, FALSE);
  if (!store.CreateKey(PaneSection(lpszProfileName, nIndex, uiID).GetString())) return FALSE;
  store.Write(u"RectRecentFloat", m_recentDockInfo.m_rectRecentFloatingRect);
  store.Write(u"RectRecentDocked", m_recentDockInfo.m_rectRecentDocked);
  store.Write(u"RecentAlignment", static_cast<int>(m_recentDockInfo.m_dwRecentAlignmentToFrame));
  store.Write(u"IsVisible", IsVisible() ? 1 : 0);
  return TRUE;
}

BOOL CBasePane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, TRUE);
  if (!store.Open(PaneSection(lpszProfileName, nIndex, uiID).GetString())) return FALSE;
  store.Read(u"RectRecentFloat", m_recentDockInfo.m_rectRecentFloatingRect);
  store.Read(u"RectRecentDocked", m_recentDockInfo.m_rectRecentDocked);
  int alignment = static_cast<int>(m_recentDockInfo.m_dwRecentAlignmentToFrame);
  if (store.Read(u"RecentAlignment", alignment)) {
    m_recentDockInfo.m_dwRecentAlignmentToFrame = static_cast<DWORD>(alignment) & CBRS_ALIGN_ANY;
  }
  int visible = m_bRecentVisibleState ? 1 : 0;
  if (store.Read(u"IsVisible", visible)) m_bRecentVisibleState = visible != 0;
  return TRUE;
}

void CBasePane::Serialize(CArchive& ar) {
  CWnd::Serialize(ar);
  if (ar.IsStoring()) {
    StoreRect(ar, m_recentDockInfo.m_rectRecentFloatingRect);
    StoreRect(ar, m_recentDockInfo.m_rectRecentDocked);
    ar << static_cast<DWORD>(m_recentDockInfo.m_dwRecentAlignmentToFrame);
    ar << static_cast<LONG>(m_hWnd != nullptr ? IsVisible() : m_bRecentVisibleState);
    return;
  }
  m_recentDockInfo.m_rectRecentFloatingRect = LoadRect(ar);
  m_recentDockInfo.m_rectRecentDocked = LoadRect(ar);
  DWORD alignment = 0;
  ar >> alignment;
  m_recentDockInfo.m_dwRecentAlignmentToFrame = alignment & CBRS_ALIGN_ANY;
  LONG visible = 0;
  ar >> visible;
  m_bRecentVisibleState = visible != 0;
}

BOOL CBasePane::OnShowControlBarMenu(CPoint) { return FALSE; }

LRESULT CBasePane::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
  CWnd* owner = GetOwner();
  CFrameWnd* target = owner != nullptr && owner->IsFrameWnd() ? static_cast<CFrameWnd*>(owner) : GetParentFrame();
  if (target == nullptr) target = GetDockSiteFrameWnd();
  if (target != nullptr) OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
  return 0;
}

void CBasePane::OnContextMenu(CWnd* pWnd, CPoint point) {
  if (OnShowControlBarMenu(point)) return;
  CWnd::OnContextMenu(pWnd, point);
}

void CBasePane::OnDestroy() {
  // A pane that goes leaves its docking manager with its window.
  if (CDockingManager* manager = GetDockingManager()) manager->RemovePaneFromDockManager(this);
  if (CPaneFrameWnd* floating = GetParentMiniFrame(TRUE)) floating->OnPaneDestroyed(this);
  // Its tabbed document may stay: the child lets go of the pane rather than keep it.
  if (IsMDITabbed()) static_cast<CMDIChildWndEx*>(FromHandlePermanent(::GetParent(m_hWnd)))->ReleaseTabbedPane();
  Default();
}

CPane::CPane() = default;

CPane::~CPane() = default;

BOOL CPane::Create(LPCWSTR lpszClassName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                   DWORD dwControlBarStyle, CCreateContext* pContext) {
  return CreateEx(0, lpszClassName, nullptr, dwStyle, rect, pParentWnd, nID, dwControlBarStyle, pContext);
}

void CPane::EnableDocking(DWORD dwAlignment) { m_dwEnabledAlignment = dwAlignment & CBRS_ALIGN_ANY; }

BOOL CPane::IsFloating() const { return CBasePane::IsFloating(); }

BOOL CPane::OnBeforeFloat(CRect&, AFX_DOCK_METHOD) { return TRUE; }

BOOL CPane::OnBeforeDock(CBasePane**, LPCRECT, AFX_DOCK_METHOD) { return TRUE; }

void CPane::OnAfterDock(CBasePane*, LPCRECT, AFX_DOCK_METHOD) {}

BOOL CPane::FloatPane(CRect rectFloat, AFX_DOCK_METHOD dockMethod, bool bShow) {
  if (!CanFloat() || m_hWnd == nullptr) return FALSE;
  CFrameWnd* site = GetDockSiteFrameWnd();
  CDockingManager* manager = GetDockingManager();
  if (site == nullptr || manager == nullptr) return FALSE;
  CRect rect = rectFloat.IsRectEmpty() ? m_recentDockInfo.m_rectRecentFloatingRect : rectFloat;
  if (rect.IsRectEmpty()) {
    GetWindowRect(&rect);
    if (rect.IsRectEmpty()) rect.SetRect(0, 0, 200, 200);
  }
  if (!OnBeforeFloat(rect, dockMethod)) return FALSE;
  CRuntimeClass* frame_class = m_pMiniFrameRTC != nullptr ? m_pMiniFrameRTC : RUNTIME_CLASS(CPaneFrameWnd);
  auto* frame = DYNAMIC_DOWNCAST(CPaneFrameWnd, frame_class->CreateObject());
  if (frame == nullptr) return FALSE;
  CString caption;
  GetWindowText(caption);
  // The frame is shown once it holds the pane.
  if (!frame->Create(caption.GetString(), WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, site, nullptr)) {
    return FALSE;
  }
  mfc::detail::LeaveDockedPlace(this);
  frame->AddPane(this);
  manager->AddMiniFrame(frame);
  frame->SaveRecentFloatingState();
  ShowWindow(SW_SHOWNOACTIVATE);
  m_bRecentVisibleState = bShow;
  if (bShow) frame->ShowWindow(SW_SHOWNOACTIVATE);
  OnAfterFloat();
  site->RecalcLayout();
  return TRUE;
}

BOOL CPane::DockToFrameWindow(DWORD dwAlignment, LPCRECT lpRect, DWORD, CBasePane*, int, BOOL bOuterEdge) {
  CDockingManager* manager = GetDockingManager();
  dwAlignment &= CBRS_ALIGN_ANY;
  if (manager == nullptr || m_hWnd == nullptr || dwAlignment == 0) return FALSE;
  CBasePane* dock_bar = nullptr;
  if (!OnBeforeDock(&dock_bar, lpRect, DM_STANDARD)) return FALSE;
  CRect size_rect;
  if (lpRect != nullptr) {
    size_rect = *lpRect;
  } else {
    GetWindowRect(&size_rect);
  }
  const bool sideways = (dwAlignment & CBRS_ORIENT_VERT) != 0;
  int size = sideways ? size_rect.Width() : size_rect.Height();
  if (size <= 0) size = sideways ? 200 : 150;
  mfc::detail::LeaveDockedPlace(this);
  CFrameWnd* site = GetDockSiteFrameWnd();
  SetParent(site);
  CPaneDivider* divider = manager->AddDivider(dwAlignment, size, bOuterEdge, m_pDefaultPaneDividerRTC);
  divider->AddPane(this, size);
  SetPaneAlignment(dwAlignment);
  m_recentDockInfo.m_dwRecentAlignmentToFrame = dwAlignment;
  if (m_bRecentVisibleState) ShowWindow(SW_SHOWNOACTIVATE);
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  site->RecalcLayout();
  OnAfterDock(dock_bar, lpRect, DM_STANDARD);
  return TRUE;
}
