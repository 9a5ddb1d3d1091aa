/*
 * Moves a dockable pane between its possible places (a divider, a tab group, an auto-hide strip, a
 * floating frame or an MDI child) and draws its caption. A move takes the pane out of its old
 * place through LeaveDockedPlace, adds it to the new one and asks the frame for a fresh layout.
 * Whether a pane is tabbed is read from its window parents, and whether it is docked from the
 * manager's dividers. Caption sizing, painting and hit testing share ShowsCaption and the
 * rectangle helpers. A tab group is itself a pane, and is destroyed when its last tab leaves.
 */
#include "mfc/docking/dockable_pane.h"

#include <algorithm>

#include "docking/docking_internal.h"
#include "mfc/dc.h"
#include "mfc/docking/auto_hide_bar.h"
#include "mfc/docking/docking_manager.h"
#include "mfc/docking/pane_divider.h"
#include "mfc/docking/pane_frame_wnd.h"
#include "mfc/frame_wnd_ex.h"
#include "mfc/mdi_ex.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "mfc/registered_messages.h"
#include "mfc/tab_ctrl_ex.h"
#include "win32/cursor.h"
#include "win32/input.h"
#include "win32/menu.h"
#include "win32/message_queue.h"
#include "win32/system_metrics.h"

namespace {

// OnNcCalcSize takes this height from the client area and CaptionRect rebuilds the same band above
// it, so both must use one value or the caption would overlap the client.
constexpr int kCaptionHeight = 20;
constexpr int kButtonSize = 16;
constexpr int kDragThreshold = 4;

// The docking menu's commands.
enum : UINT { kMenuFloat = 1, kMenuDock, kMenuTabbedDocument, kMenuAutoHide, kMenuHide };

// LineTo leaves out its end point, hence the -1 on the second stroke. In a 16 by 16 box at the
// origin the first stroke covers (4,4) to (11,11) and the second (11,4) to (4,11), so the cross is
// symmetric. The old pen goes back before the local pen is destroyed.
void DrawCross(CDC& dc, const CRect& box, COLORREF colour) {
  CPen pen(PS_SOLID, 1, colour);
  CPen* old = dc.SelectObject(&pen);
  const int inset = 4;
  dc.MoveTo(box.left + inset, box.top + inset);
  dc.LineTo(box.right - inset, box.bottom - inset);
  dc.MoveTo(box.right - inset - 1, box.top + inset);
  dc.LineTo(box.left + inset - 1, box.bottom - inset);
  dc.SelectObject(old);
}

void DrawPin(CDC& dc, const CRect& box, COLORREF colour, bool pinned) {
  CPen pen(PS_SOLID, 1, colour);
  CPen* old = dc.SelectObject(&pen);
  const CPoint centre = box.CenterPoint();
  if (pinned) {
    dc.Rectangle(centre.x - 2, box.top + 3, centre.x + 3, centre.y + 2);
    dc.MoveTo(centre.x - 4, centre.y + 2);
    dc.LineTo(centre.x + 5, centre.y + 2);
    dc.MoveTo(centre.x, centre.y + 2);
    dc.LineTo(centre.x, box.bottom - 3);
  } else {
    dc.Rectangle(box.left + 3, centre.y - 2, centre.x + 2, centre.y + 3);
    dc.MoveTo(centre.x + 2, centre.y - 4);
    dc.LineTo(centre.x + 2, centre.y + 5);
    dc.MoveTo(centre.x + 2, centre.y);
    dc.LineTo(box.right - 3, centre.y);
  }
  dc.SelectObject(old);
}

}  // namespace

namespace mfc::detail {

// Tries the places from the innermost outwards and stops at the first that holds the pane. A tab
// must be tested first: its group may itself float or sit in a divider, and then the group has to
// stay there while only the tab goes.
void LeaveDockedPlace(CBasePane* pane) {
  if (pane == nullptr || pane->m_hWnd == nullptr) return;
  auto* dockable = DYNAMIC_DOWNCAST(CDockablePane, pane);
  CDockingManager* manager = pane->GetDockingManager();
  CFrameWnd* site = pane->GetDockSiteFrameWnd();
  if (dockable != nullptr) {
    if (CBaseTabbedPane* group = dockable->GetParentTabbedPane()) {
      // May destroy the group as well, when this was its last tab.
      group->RemovePane(dockable);
      return;
    }
  }
  if (pane->IsMDITabbed()) {
    auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, pane->GetParent());
    child->ReleaseTabbedPane();
    pane->ShowWindow(SW_HIDE);
    // The pane gets a new parent before the MDI child is destroyed, because destroying a window
    // destroys its children too.
    if (site != nullptr) pane->SetParent(site);
    child->DestroyWindow();
    return;
  }
  if (CPaneFrameWnd* floating = pane->GetParentMiniFrame(TRUE)) {
    pane->m_recentDockInfo.m_bRecentFloatingState = TRUE;
    // The floating position is saved while the pane is still in the frame, so that it can later
    // float at the same place.
    floating->SaveRecentFloatingState();
    floating->RemovePane(pane, FALSE);
    return;
  }
  if (manager == nullptr) return;
  if (manager->FindDivider(pane) != nullptr) {
    CRect rect;
    // Rectangle and side are recorded before the removal, since RemoveFromDividers may delete the
    // divider and the recent dock information is what the docking menu uses to return the pane.
    pane->GetWindowRect(&rect);
    pane->m_recentDockInfo.m_rectRecentDocked = rect;
    pane->m_recentDockInfo.m_dwRecentAlignmentToFrame = pane->GetCurrentAlignment();
    pane->m_recentDockInfo.m_bRecentFloatingState = FALSE;
    manager->RemoveFromDividers(pane);
  }
  if (dockable != nullptr && dockable->IsAutoHideMode()) {
    manager->RemoveAutoHidePane(dockable);
    // The zero alignment tells SetAutoHideMode to clear the flags and stop there. With a real
    // alignment it would dock the pane again, in the middle of taking it out.
    dockable->SetAutoHideMode(FALSE, 0);
  }
}

}  // namespace mfc::detail

IMPLEMENT_SERIAL(CDockablePane, CPane, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_DYNAMIC(CBaseTabbedPane, CDockablePane)
IMPLEMENT_SERIAL(CTabbedPane, CBaseTabbedPane, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CDockablePane, CPane)
  ON_WM_NCCALCSIZE()
  ON_WM_NCPAINT()
  ON_WM_NCHITTEST()
  ON_WM_NCLBUTTONDOWN()
  ON_WM_NCLBUTTONDBLCLK()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
  ON_WM_CAPTURECHANGED()
  ON_WM_SIZE()
  ON_MESSAGE(WM_SETTEXT, &CDockablePane::OnSetTextMessage)
END_MESSAGE_MAP()

CDockablePane::CDockablePane() {
  // These two classes are what gets created when the pane floats or when another pane is tabbed
  // onto it. AttachToTabWnd falls back to CTabbedPane if the second one is null.
  m_pMiniFrameRTC = RUNTIME_CLASS(CMultiPaneFrameWnd);
  m_pTabbedControlBarRTC = RUNTIME_CLASS(CTabbedPane);
}

CDockablePane::~CDockablePane() = default;

BOOL CDockablePane::Create(LPCWSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                           DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwControlBarStyle, CCreateContext* pContext) {
  return CreateEx(0, lpszCaption, pParentWnd, rect, bHasGripper, nID, dwStyle, dwTabbedStyle, dwControlBarStyle,
                  pContext);
}

BOOL CDockablePane::Create(LPCWSTR lpszCaption, CWnd* pParentWnd, CSize sizeDefault, BOOL bHasGripper, UINT nID,
                           DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwControlBarStyle) {
  return CreateEx(0, lpszCaption, pParentWnd, CRect(CPoint(0, 0), sizeDefault), bHasGripper, nID, dwStyle,
                  dwTabbedStyle, dwControlBarStyle);
}

BOOL CDockablePane::CreateEx(DWORD dwStyleEx, LPCWSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper,
                             UINT nID, DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwControlBarStyle,
                             CCreateContext* pContext) {
  // Set before the window is created, because messages sent during creation can already ask
  // ShowsCaption whether to reserve room for a caption.
  m_bHasGripper = bHasGripper;
  m_dwTabbedStyle = dwTabbedStyle;
  // Sides enabled before creation are kept; a pane with none set may dock anywhere.
  if (m_dwEnabledAlignment == 0) m_dwEnabledAlignment = CBRS_ALIGN_ANY;
  return CBasePane::CreateEx(dwStyleEx, nullptr, lpszCaption, dwStyle | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect,
                             pParentWnd, nID, dwControlBarStyle, pContext);
}

// Expects the chain pane, tab control, tabbed pane, and checks the class of both parents. Any
// other parent, or a window without a permanent object, gives null. As nothing is cached, the
// answer changes as soon as SetParent does.
CBaseTabbedPane* CDockablePane::GetParentTabbedPane() const {
  if (m_hWnd == nullptr) return nullptr;
  HWND tabs = ::GetParent(m_hWnd);
  if (tabs == nullptr || DYNAMIC_DOWNCAST(CMFCBaseTabCtrl, FromHandlePermanent(tabs)) == nullptr) return nullptr;
  return DYNAMIC_DOWNCAST(CBaseTabbedPane, FromHandlePermanent(::GetParent(tabs)));
}

BOOL CDockablePane::IsTabbed() const { return GetParentTabbedPane() != nullptr; }

CPaneDivider* CDockablePane::GetDefaultPaneDivider() const {
  CDockingManager* manager = GetDockingManager();
  return manager != nullptr ? manager->FindDivider(this) : nullptr;
}

// A tab counts as docked when its group is, because FindDivider looks for the group in its place.
// An auto-hidden pane does not, since SetAutoHideMode takes it out of its divider first.
BOOL CDockablePane::IsDocked() const { return GetDefaultPaneDivider() != nullptr; }

// True just for a pane that is a direct child of a frame window; in other places the tab group,
// floating frame or MDI child names it. After a change that affects this answer the window needs
// SWP_FRAMECHANGED, or the old non-client area stays.
BOOL CDockablePane::ShowsCaption() const {
  return m_bHasGripper && m_hWnd != nullptr && !IsFloating() && !IsTabbed() && !IsMDITabbed() &&
         DYNAMIC_DOWNCAST(CFrameWnd, GetParent()) != nullptr;
}

int CDockablePane::GetCaptionHeight() const { return ShowsCaption() ? kCaptionHeight : 0; }

void CDockablePane::EnableGripper(BOOL bEnable) {
  m_bHasGripper = bEnable;
  if (m_hWnd != nullptr) {
    // Nothing moves or resizes; SWP_FRAMECHANGED alone makes Windows send WM_NCCALCSIZE again, so
    // the caption band appears or goes at once.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
}

CSize CDockablePane::CalcFixedLayout(BOOL bStretch, BOOL bHorz) { return CPane::CalcFixedLayout(bStretch, bHorz); }

// An auto-hidden pane reports its remembered state, even while its window is slid in and hidden. A
// tabbed pane reports whether its tab is shown, so a pane behind the active tab still counts as
// visible.
BOOL CDockablePane::IsVisible() const {
  if (IsAutoHideMode()) return m_bRecentVisibleState;
  if (CBaseTabbedPane* group = GetParentTabbedPane()) {
    CMFCBaseTabCtrl* tabs = group->GetUnderlyingWindow();
    const int tab = tabs != nullptr ? tabs->GetTabFromHwnd(m_hWnd) : -1;
    return tab >= 0 && tabs->IsTabVisible(tab);
  }
  return CPane::IsVisible();
}

// For a tab or an auto-hidden pane the wish is stored in m_bRecentVisibleState and carried out by
// the group or by Slide, and bDelay has no effect. SetDockState later reads that same field to
// restore visibility.
void CDockablePane::ShowPane(BOOL bShow, BOOL bDelay, BOOL bActivate) {
  if (m_hWnd == nullptr) return;
  if (CBaseTabbedPane* group = GetParentTabbedPane()) {
    m_bRecentVisibleState = bShow;
    group->ShowTab(this, bShow);
    if (bShow && bActivate) SetFocus();
    return;
  }
  if (IsAutoHideMode()) {
    m_bRecentVisibleState = bShow;
    Slide(bShow);
    if (bShow && bActivate) SetFocus();
    return;
  }
  CPane::ShowPane(bShow, bDelay, bActivate);
}

// Puts this pane next to the target inside the target's divider. The alignment decides just before
// or after: right and bottom mean after, and the rest mean before.
BOOL CDockablePane::DockToWindow(CDockablePane* pTargetWindow, DWORD dwAlignment, LPCRECT lpRect) {
  if (pTargetWindow == nullptr || pTargetWindow == this) return FALSE;
  CBasePane* target = pTargetWindow;
  // A divider holds the group, not its tabs, so a tabbed target is replaced by its group for the
  // index search below.
  if (CBaseTabbedPane* group = pTargetWindow->GetParentTabbedPane()) target = group;
  CPaneDivider* divider = pTargetWindow->GetDefaultPaneDivider();
  CFrameWnd* site = GetDockSiteFrameWnd();
  if (divider == nullptr || site == nullptr) return FALSE;
  CRect size_rect;
  if (lpRect != nullptr) {
    size_rect = *lpRect;
  } else {
    // Measured before the pane leaves its place, because leaving can change its size.
    GetWindowRect(&size_rect);
  }
  mfc::detail::LeaveDockedPlace(this);
  // The target's divider may have gone with this pane; look again.
  divider = pTargetWindow->GetDefaultPaneDivider();
  if (divider == nullptr) return FALSE;
  // Dividers on the left or right stack their panes vertically, so the extent along the stack is a
  // height; at the top or bottom it is a width.
  const bool column = (divider->GetCurrentAlignment() & CBRS_ORIENT_VERT) != 0;
  int extent = column ? size_rect.Height() : size_rect.Width();
  // Looked up after this pane has left, as its removal from the same divider shifts the others.
  // With panes {this, target} the target moves from index 1 to 0; docking after it then inserts at
  // 1, docking before it at 0.
  const int index = divider->IndexOf(target);
  if (index < 0) return FALSE;
  const int target_extent = divider->GetPanes()[static_cast<size_t>(index)].extent;
  if (extent <= 0) extent = target_extent;
  const bool after = (dwAlignment & (CBRS_ALIGN_BOTTOM | CBRS_ALIGN_RIGHT)) != 0;
  // Panes in a divider are children of the frame itself, which ShowsCaption also requires before
  // it gives the pane a caption.
  SetParent(site);
  divider->AddPane(this, extent, after ? index + 1 : index);
  SetPaneAlignment(divider->GetCurrentAlignment());
  m_recentDockInfo.m_dwRecentAlignmentToFrame = divider->GetCurrentAlignment();
  if (m_bRecentVisibleState) ShowWindow(SW_SHOWNOACTIVATE);
  // The parent has changed, so the non-client area is worked out again to make room for the
  // caption.
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  site->RecalcLayout();
  return TRUE;
}

// Joins the target's tab group, or wraps the target in a new group first. This pane stays where it
// is until the group exists, so a null return leaves its place untouched. The result is the group,
// not this pane.
CDockablePane* CDockablePane::AttachToTabWnd(CDockablePane* pTabControlBarAttachTo, AFX_DOCK_METHOD, BOOL bSetActive,
                                             CDockablePane** ppTabbedControlBar) {
  if (pTabControlBarAttachTo == nullptr || pTabControlBarAttachTo == this || m_hWnd == nullptr) return nullptr;
  CDockablePane* target = pTabControlBarAttachTo;
  // A target that is already a tab stands for its whole group, which avoids nesting one group in
  // another.
  if (CBaseTabbedPane* group = target->GetParentTabbedPane()) target = group;
  auto* group = DYNAMIC_DOWNCAST(CBaseTabbedPane, target);
  CFrameWnd* site = target->GetDockSiteFrameWnd();
  CDockingManager* manager = target->GetDockingManager();
  if (site == nullptr || manager == nullptr) return nullptr;
  if (group == nullptr) {
    CRuntimeClass* group_class =
        m_pTabbedControlBarRTC != nullptr ? m_pTabbedControlBarRTC : RUNTIME_CLASS(CTabbedPane);
    group = DYNAMIC_DOWNCAST(CBaseTabbedPane, group_class->CreateObject());
    if (group == nullptr) return nullptr;
    CString caption;
    target->GetWindowText(caption);
    CRect rect;
    target->GetWindowRect(&rect);
    // The new group is a child of the frame, so the target's screen rectangle becomes frame client
    // coordinates.
    site->ScreenToClient(&rect);
    // The group needs an ID of its own because saved layouts refer to panes, groups included, by
    // control ID.
    if (!group->Create(caption.GetString(), site, rect, TRUE, manager->NextTabbedPaneID(),
                       WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | target->GetCurrentAlignment(),
                       AFX_CBRS_REGULAR_TABS, target->GetControlBarStyle())) {
      return nullptr;
    }
    // The tabbed pane takes the target's place.
    if (CPaneFrameWnd* floating = target->GetParentMiniFrame(TRUE)) {
      // The frame holds the tabbed pane before it lets the target go, so it stays.
      floating->AddPane(group);
      floating->RemovePane(target, FALSE);
    } else if (CPaneDivider* divider = manager->FindDivider(target)) {
      // Swapping in place keeps the target's position in the divider, and the divider never
      // becomes empty in between.
      divider->ReplacePane(target, group);
      group->SetPaneAlignment(divider->GetCurrentAlignment());
    }
    group->ShowWindow(SW_SHOWNOACTIVATE);
    // The old target is added first and becomes the first tab, so it also gives the new group its
    // caption.
    group->AddTab(target, TRUE, FALSE);
  }
  mfc::detail::LeaveDockedPlace(this);
  group->AddTab(this, TRUE, bSetActive);
  if (ppTabbedControlBar != nullptr) *ppTabbedControlBar = group;
  site->RecalcLayout();
  return group;
}

// Switches auto-hide on or off. Switching on returns the strip bar for the side, or null when that
// side is not enabled or the pane may not hide; switching off returns null.
CMFCAutoHideBar* CDockablePane::SetAutoHideMode(BOOL bMode, DWORD dwAlignment, CMFCAutoHideBar*, BOOL) {
  CDockingManager* manager = GetDockingManager();
  CFrameWnd* site = GetDockSiteFrameWnd();
  if (manager == nullptr || site == nullptr || m_hWnd == nullptr) return nullptr;
  dwAlignment &= CBRS_ALIGN_ANY;
  if (bMode) {
    if (m_bAutoHideMode) return manager->GetAutoHideBar(GetCurrentAlignment());
    if (dwAlignment == 0) dwAlignment = GetCurrentAlignment();
    if (!CanAutoHide() || (manager->GetEnabledAutoHideAlignment() & dwAlignment) == 0) return nullptr;
    CRect rect;
    GetWindowRect(&rect);
    // The size that matters is the one at right angles to the edge: a pane 250 wide and 600 high
    // keeps 250 on the left or right, and 600 at the top or bottom. It is read before the pane
    // leaves its place.
    const int size = (dwAlignment & CBRS_ORIENT_VERT) != 0 ? rect.Width() : rect.Height();
    mfc::detail::LeaveDockedPlace(this);
    SetParent(site);
    SetPaneAlignment(dwAlignment);
    m_bAutoHideMode = TRUE;
    m_bSlidOut = FALSE;
    ShowWindow(SW_HIDE);
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    manager->AddAutoHidePane(this, dwAlignment, size > 0 ? size : 200);
    // The layout runs before the bar is looked up, because the manager creates a missing strip bar
    // only while it lays out.
    site->RecalcLayout();
    return manager->GetAutoHideBar(dwAlignment);
  }
  if (!m_bAutoHideMode) return nullptr;
  // Read before the removal, which drops the entry that holds the size. When LeaveDockedPlace is
  // the caller the entry is already gone and this gives 0, but the function then returns before
  // using it.
  const int size = manager->GetAutoHideSize(this);
  manager->RemoveAutoHidePane(this);
  m_bAutoHideMode = FALSE;
  m_bSlidOut = FALSE;
  // Called with no alignment from LeaveDockedPlace: the pane is only let go.
  if (dwAlignment == 0) return nullptr;
  const DWORD side = GetCurrentAlignment() != 0 ? GetCurrentAlignment() : dwAlignment;
  // Just the dimension across the edge carries meaning and the 100 fills the other. A pane hidden
  // on the left with size 250 docks with a rectangle of 250 by 100.
  const CRect size_rect = (side & CBRS_ORIENT_VERT) != 0 ? CRect(0, 0, size, 100) : CRect(0, 0, 100, size);
  DockToFrameWindow(side, &size_rect);
  return nullptr;
}

void CDockablePane::ToggleAutoHide() { SetAutoHideMode(!m_bAutoHideMode, GetCurrentAlignment()); }

// Sets the flag and leaves placing to the layout: PlaceSlidOutPanes shows the pane over the client
// area or hides it. The strip bar is redrawn afterwards so that its look can follow the new state.
void CDockablePane::Slide(BOOL bSlideOut, BOOL) {
  if (!m_bAutoHideMode) return;
  m_bSlidOut = bSlideOut;
  if (CFrameWnd* site = GetDockSiteFrameWnd()) site->RecalcLayout();
  if (CDockingManager* manager = GetDockingManager()) {
    if (CMFCAutoHideBar* bar = manager->GetAutoHideBar(GetCurrentAlignment())) bar->Invalidate();
  }
}

void CDockablePane::ConvertToTabbedDocument(BOOL bActiveTabOnly) {
  auto* frame = DYNAMIC_DOWNCAST(CMDIFrameWndEx, GetDockSiteFrameWnd());
  if (frame == nullptr) return;
  if (auto* group = DYNAMIC_DOWNCAST(CBaseTabbedPane, this)) {
    CMFCBaseTabCtrl* tabs = group->GetUnderlyingWindow();
    // The panes are gathered before the first is converted, since tab indices change as panes
    // leave and the group may be destroyed with its last tab. Nothing of the group is touched
    // after the second loop.
    std::vector<CDockablePane*> panes;
    for (int i = 0; tabs != nullptr && i < tabs->GetTabsNum(); ++i) {
      if (bActiveTabOnly && i != tabs->GetActiveTab()) continue;
      if (auto* pane = DYNAMIC_DOWNCAST(CDockablePane, tabs->GetTabWnd(i))) panes.push_back(pane);
    }
    for (CDockablePane* pane : panes) frame->ControlBarToTabbedDocument(pane);
    return;
  }
  frame->ControlBarToTabbedDocument(this);
}

// The frame can stop the closing twice: by a nonzero answer to the message, or by FALSE from
// OnCloseDockingPane. Otherwise the pane is hidden, not destroyed, so it can be shown again.
void CDockablePane::OnPressCloseButton() {
  CFrameWnd* site = GetDockSiteFrameWnd();
  if (site != nullptr && site->SendMessage(AFX_WM_ON_PRESS_CLOSE_BUTTON, 0, reinterpret_cast<LPARAM>(this)) != 0) {
    return;
  }
  if (site != nullptr && !site->OnCloseDockingPane(this)) return;
  ShowPane(FALSE, FALSE, FALSE);
}

BOOL CDockablePane::OnShowControlBarMenu(CPoint point) {
  CMenu menu;
  if (!menu.CreatePopupMenu()) return FALSE;
  const bool floating = IsFloating() != FALSE;
  const bool mdi = DYNAMIC_DOWNCAST(CMDIFrameWndEx, GetDockSiteFrameWnd()) != nullptr;
  menu.AppendMenu(MF_STRING | (floating ? MF_CHECKED : 0) | (CanFloat() ? 0 : MF_GRAYED), kMenuFloat, u"&Floating");
  menu.AppendMenu(MF_STRING | (IsDocked() ? MF_CHECKED : 0), kMenuDock, u"&Docking");
  if (mdi) menu.AppendMenu(MF_STRING, kMenuTabbedDocument, u"Tabbed &Document");
  menu.AppendMenu(MF_STRING | (m_bAutoHideMode ? MF_CHECKED : 0) | (CanAutoHide() ? 0 : MF_GRAYED), kMenuAutoHide,
                  u"&Auto Hide");
  menu.AppendMenu(MF_STRING | (CanBeClosed() ? 0 : MF_GRAYED), kMenuHide, u"&Hide");
  // TPM_RETURNCMD hands the chosen ID back here instead of sending WM_COMMAND, so the small IDs
  // cannot clash with the program's commands. They start at 1 because 0 means the menu was
  // dismissed.
  const UINT command = static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, this));
  switch (command) {
    case kMenuFloat:
      FloatPane(m_recentDockInfo.m_rectRecentFloatingRect, DM_STANDARD);
      break;
    case kMenuDock:
      if (!IsDocked()) DockToFrameWindow(m_recentDockInfo.m_dwRecentAlignmentToFrame);
      break;
    case kMenuTabbedDocument:
      ConvertToTabbedDocument();
      break;
    case kMenuAutoHide:
      ToggleAutoHide();
      break;
    case kMenuHide:
      ShowPane(FALSE, FALSE, FALSE);
      break;
    default:
      break;
  }
  return TRUE;
}

void CDockablePane::Serialize(CArchive& ar) { CPane::Serialize(ar); }

// Works in window coordinates, the system CWindowDC draws in. The client origin relative to the
// window gives the band's lower edge, so any border is allowed for. Without borders, a pane 200
// wide has the caption (0, 0, 200, 20).
CRect CDockablePane::CaptionRect() const {
  CRect window;
  GetWindowRect(&window);
  CPoint origin(0, 0);
  ClientToScreen(&origin);
  CRect client;
  GetClientRect(&client);
  const int left = origin.x - window.left;
  const int top = origin.y - window.top;
  return CRect(left, top - kCaptionHeight, left + client.Width(), top);
}

// In a caption 200 wide the button is centred at top (20 - 16) / 2 = 2 and spans x from 182 to
// 198. An empty rectangle means there is no button, and both painting and hit testing rely on
// that.
CRect CDockablePane::CloseButtonRect() const {
  if (!CanBeClosed()) return CRect();
  const CRect caption = CaptionRect();
  const int top = caption.top + (kCaptionHeight - kButtonSize) / 2;
  return CRect(caption.right - kButtonSize - 2, top, caption.right - 2, top + kButtonSize);
}

// Sits left of the close button with a gap of 2, or takes its place when the pane cannot be
// closed: in a caption 200 wide that is x from 164 to 180, or from 182 to 198. It is empty when
// auto-hide is not enabled for the pane's side.
CRect CDockablePane::PinButtonRect() const {
  CDockingManager* manager = GetDockingManager();
  if (!CanAutoHide() || manager == nullptr || (manager->GetEnabledAutoHideAlignment() & GetCurrentAlignment()) == 0) {
    return CRect();
  }
  const CRect caption = CaptionRect();
  const int right = CanBeClosed() ? CloseButtonRect().left - 2 : caption.right - 2;
  const int top = caption.top + (kCaptionHeight - kButtonSize) / 2;
  return CRect(right - kButtonSize, top, right, top + kButtonSize);
}

void CDockablePane::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp) {
  // The default handling turns rgrc[0] from the window rectangle into the client rectangle, so it
  // must run before the caption is cut off the top.
  Default();
  if (!ShowsCaption() || lpncsp == nullptr) return;
  RECT& client = lpncsp->rgrc[0];
  // Limited to the bottom edge so that a very low pane gets an empty client area, not a negative
  // one: with top 0 and bottom 15, the top becomes 15 and not 20.
  client.top = std::min<LONG>(client.top + kCaptionHeight, client.bottom);
}

void CDockablePane::OnNcPaint() {
  Default();
  if (!ShowsCaption()) return;
  CWindowDC dc(this);
  const CRect caption = CaptionRect();
  // IsChild does not count the window itself, so focus on the pane needs its own test.
  const bool active = IsChild(GetFocus()) || GetFocus() == this;
  dc.FillSolidRect(&caption, GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  HGDIOBJ old = ::SelectObject(dc.m_hDC, ::GetStockObject(DEFAULT_GUI_FONT));
  CString text;
  GetWindowText(text);
  CRect text_rect = caption;
  text_rect.left += 4;
  const CRect pin = PinButtonRect();
  const CRect close = CloseButtonRect();
  // The text stops at the leftmost button present, and DT_END_ELLIPSIS shortens what does not fit.
  text_rect.right = !pin.IsRectEmpty() ? pin.left : !close.IsRectEmpty() ? close.left : caption.right;
  dc.DrawText(text, &text_rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  ::SelectObject(dc.m_hDC, old);
  const COLORREF ink = GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT);
  if (!close.IsRectEmpty()) DrawCross(dc, close, ink);
  if (!pin.IsRectEmpty()) DrawPin(dc, pin, ink, !m_bAutoHideMode);
}

LRESULT CDockablePane::OnNcHitTest(CPoint point) {
  if (!ShowsCaption()) return Default();
  CRect window;
  GetWindowRect(&window);
  // The message gives screen coordinates, while the button and caption rectangles count from the
  // window's corner.
  const CPoint local(point.x - window.left, point.y - window.top);
  // The buttons lie inside the caption, so they are tested before it. HTMAXBUTTON stands for the
  // pin here, and OnNcLButtonDown reads it the same way.
  if (CloseButtonRect().PtInRect(local)) return HTCLOSE;
  if (PinButtonRect().PtInRect(local)) return HTMAXBUTTON;
  if (CaptionRect().PtInRect(local)) return HTCAPTION;
  return Default();
}

void CDockablePane::OnNcLButtonDown(UINT nHitTest, CPoint point) {
  switch (nHitTest) {
    case HTCLOSE:
      OnPressCloseButton();
      return;
    case HTMAXBUTTON:
      ToggleAutoHide();
      return;
    case HTCAPTION:
      SetFocus();
      if (!CanFloat()) return;
      m_bCaptionDrag = TRUE;
      // Kept in screen coordinates, because the pane's own origin moves once it floats.
      m_ptDragStart = point;
      // With the capture set, later mouse messages come as client messages even outside the pane,
      // which is why the drag goes on in OnMouseMove and OnLButtonUp.
      SetCapture();
      return;
    default:
      Default();
  }
}

void CDockablePane::OnNcLButtonDblClk(UINT nHitTest, CPoint) {
  if (nHitTest == HTCAPTION && CanFloat()) {
    FloatPane(m_recentDockInfo.m_rectRecentFloatingRect, DM_DBL_CLICK);
    return;
  }
  Default();
}

// A caption drag has two phases. While the pane has no floating frame, it waits for enough
// movement and then floats the pane; after that it moves the frame with the cursor.
void CDockablePane::OnMouseMove(UINT, CPoint point) {
  if (!m_bCaptionDrag) {
    Default();
    return;
  }
  ClientToScreen(&point);
  CPaneFrameWnd* floating = GetParentMiniFrame(TRUE);
  if (floating == nullptr) {
    // Movement of up to 4 pixels on both axes still counts as a click. From (100,100), a cursor at
    // (104,103) does nothing, while (105,100) floats the pane.
    if (std::abs(point.x - m_ptDragStart.x) <= kDragThreshold &&
        std::abs(point.y - m_ptDragStart.y) <= kDragThreshold) {
      return;
    }
    CRect rect;
    GetWindowRect(&rect);
    rect.OffsetRect(point.x - m_ptDragStart.x, point.y - m_ptDragStart.y);
    m_ptClientHotSpot = CPoint(m_ptDragStart.x - rect.left, m_ptDragStart.y - rect.top);
    if (!FloatPane(rect, DM_MOUSE)) {
      m_bCaptionDrag = FALSE;
      ::ReleaseCapture();
      return;
    }
    floating = GetParentMiniFrame(TRUE);
    if (floating == nullptr) return;
    CRect frame_rect;
    floating->GetWindowRect(&frame_rect);
    // The cursor's place within the frame stays fixed for the rest of the drag. With an offset of
    // (40,10) and the cursor at (300,200), the frame goes to (260,190).
    m_ptFrameOffset = CPoint(point.x - frame_rect.left, point.y - frame_rect.top);
    SetCapture();
    return;
  }
  floating->SetWindowPos(nullptr, point.x - m_ptFrameOffset.x, point.y - m_ptFrameOffset.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDockablePane::OnLButtonUp(UINT nFlags, CPoint point) {
  if (!m_bCaptionDrag) {
    Default();
    return;
  }
  // One last move puts the frame at the release point before its position is saved below.
  OnMouseMove(nFlags, point);
  m_bCaptionDrag = FALSE;
  ::ReleaseCapture();
  if (CPaneFrameWnd* floating = GetParentMiniFrame(TRUE)) floating->SaveRecentFloatingState();
}

// Also runs when another window takes the capture, which ends the drag and leaves the pane where
// it was last put.
void CDockablePane::OnCaptureChanged(CWnd*) { m_bCaptionDrag = FALSE; }

LRESULT CDockablePane::OnSetTextMessage(WPARAM, LPARAM) {
  // The new text must be stored first, as the code below reads it back with GetWindowText.
  const LRESULT result = Default();
  // The places that show the caption follow it.
  if (ShowsCaption()) SendMessage(WM_NCPAINT, 1, 0);
  if (CBaseTabbedPane* group = GetParentTabbedPane()) {
    CMFCBaseTabCtrl* tabs = group->GetUnderlyingWindow();
    CString text;
    GetWindowText(text);
    // An inactive tab changes just its label.
    if (const int tab = tabs->GetTabFromHwnd(m_hWnd); tab >= 0) tabs->SetTabLabel(tab, text);
  } else if (CPaneFrameWnd* floating = GetParentMiniFrame(TRUE)) {
    CString text;
    GetWindowText(text);
    floating->SetWindowText(text.GetString());
  }
  return result;
}

void CDockablePane::OnSize(UINT, int, int) {
  Default();
  // The buttons are placed from the right edge, so a change of width makes the whole caption
  // stale.
  if (ShowsCaption()) SendMessage(WM_NCPAINT, 1, 0);
}

BEGIN_MESSAGE_MAP(CBaseTabbedPane, CDockablePane)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_REGISTERED_MESSAGE(AFX_WM_CHANGE_ACTIVE_TAB, &CBaseTabbedPane::OnChangeActiveTab)
END_MESSAGE_MAP()

CBaseTabbedPane::CBaseTabbedPane() = default;

// The tabbed pane owns the tab control object that CreateTabControl made.
CBaseTabbedPane::~CBaseTabbedPane() { delete m_pTabWnd; }

// Groups must therefore be created with new, and no pointer to one may be used after its
// DestroyWindow.
void CBaseTabbedPane::PostNcDestroy() { delete this; }

int CBaseTabbedPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
  // A -1 here makes the creation of the window fail, so a group does not go on without its tab
  // control.
  return CreateTabControl() ? 0 : -1;
}

void CBaseTabbedPane::OnSize(UINT nType, int cx, int cy) {
  CDockablePane::OnSize(nType, cx, cy);
  // Size messages can arrive before the tab control exists, so both the object and its window are
  // checked.
  if (m_pTabWnd != nullptr && m_pTabWnd->m_hWnd != nullptr) m_pTabWnd->MoveWindow(0, 0, cx, cy);
}

LRESULT CBaseTabbedPane::OnChangeActiveTab(WPARAM wParam, LPARAM) {
  CWnd* active = m_pTabWnd != nullptr ? m_pTabWnd->GetTabWnd(static_cast<int>(wParam)) : nullptr;
  if (active == nullptr) return 0;
  CString caption;
  active->GetWindowText(caption);
  // Passes through OnSetTextMessage of the group, which repaints a docked caption or retitles the
  // floating frame.
  SetWindowText(caption.GetString());
  return 0;
}

// Refuses a null window, a window that already has a tab, and a group without a tab control. The
// first tab is always made active, so a filled group has an active pane to take its caption from.
BOOL CBaseTabbedPane::AddTab(CWnd* pNewBar, BOOL bVisible, BOOL bSetActive, BOOL bDetachable) {
  if (pNewBar == nullptr || m_pTabWnd == nullptr || m_pTabWnd->GetTabFromHwnd(pNewBar->m_hWnd) >= 0) return FALSE;
  CString label;
  pNewBar->GetWindowText(label);
  const bool first = m_pTabWnd->GetTabsNum() == 0;
  // A tab shows no caption of its own: the tabbed pane's caption names the active tab.
  m_pTabWnd->AddTab(pNewBar, label.GetString(), static_cast<UINT>(-1), bDetachable);
  // The tab was appended at the end, so its index is the count less one.
  const int tab = m_pTabWnd->GetTabsNum() - 1;
  ::SetWindowPos(pNewBar->m_hWnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  if (!bVisible) m_pTabWnd->ShowTab(tab, FALSE);
  if (bSetActive || first) m_pTabWnd->SetActiveTab(tab);
  if (first) SetWindowText(label.GetString());
  return TRUE;
}

// Gives the window back to the frame as a hidden child; callers decide where it goes next. It can
// destroy this group, so a caller must not rely on the group afterwards.
BOOL CBaseTabbedPane::RemovePane(CWnd* pBar) {
  if (m_pTabWnd == nullptr || pBar == nullptr) return FALSE;
  const int tab = m_pTabWnd->GetTabFromHwnd(pBar->m_hWnd);
  if (tab < 0) return FALSE;
  m_pTabWnd->DetachTab(tab);
  CFrameWnd* site = GetDockSiteFrameWnd();
  if (site != nullptr) pBar->SetParent(site);
  pBar->ShowWindow(SW_HIDE);
  ::SetWindowPos(pBar->m_hWnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  if (m_pTabWnd->GetTabsNum() > 0) {
    // The active tab may have changed, so the group's caption is brought up to date directly.
    OnChangeActiveTab(static_cast<WPARAM>(m_pTabWnd->GetActiveTab()), 0);
    return TRUE;
  }
  // Nothing left to hold: the tabbed pane goes (PostNcDestroy deletes it).
  mfc::detail::LeaveDockedPlace(this);
  DestroyWindow();
  // The group object is gone after DestroyWindow, so only the local variable site may be used from
  // here on.
  if (site != nullptr && !site->IsBeingDestroyed()) site->RecalcLayout();
  return TRUE;
}

int CBaseTabbedPane::GetTabsNum() const { return m_pTabWnd != nullptr ? m_pTabWnd->GetTabsNum() : 0; }

int CBaseTabbedPane::GetVisibleTabsNum() const { return m_pTabWnd != nullptr ? m_pTabWnd->GetVisibleTabsNum() : 0; }

CWnd* CBaseTabbedPane::FindPaneByID(UINT uBarID) {
  for (int i = 0; i < GetTabsNum(); ++i) {
    CWnd* tab = m_pTabWnd->GetTabWnd(i);
    if (tab != nullptr && static_cast<UINT>(tab->GetDlgCtrlID()) == uBarID) return tab;
  }
  return nullptr;
}

CWnd* CBaseTabbedPane::GetActivePane() const { return m_pTabWnd != nullptr ? m_pTabWnd->GetActiveWnd() : nullptr; }

// Accepts dockable panes but no tab groups, so groups are not nested.
BOOL CBaseTabbedPane::CanAcceptPane(const CBasePane* pBar) const {
  return pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CDockablePane)) &&
         !pBar->IsKindOf(RUNTIME_CLASS(CBaseTabbedPane));
}

void CBaseTabbedPane::ShowTab(CWnd* pBar, BOOL bShow) {
  if (m_pTabWnd == nullptr || pBar == nullptr) return;
  const int tab = m_pTabWnd->GetTabFromHwnd(pBar->m_hWnd);
  if (tab < 0) return;
  m_pTabWnd->ShowTab(tab, bShow, TRUE, bShow);
  // A tabbed pane without a visible tab hides with it.
  const bool any = m_pTabWnd->GetVisibleTabsNum() > 0;
  // Shows or hides the group as a whole through its own place, so a group that is auto-hidden
  // slides and a docked one is shown or hidden.
  CDockablePane::ShowPane(any, FALSE, FALSE);
}

CTabbedPane::CTabbedPane() = default;

CTabbedPane::~CTabbedPane() = default;

BOOL CTabbedPane::CreateTabControl() {
  auto* tabs = new CMFCTabCtrl;
  CRect client;
  GetClientRect(&client);
  if (!tabs->Create(CMFCTabCtrl::STYLE_3D, client, this, 1, CMFCBaseTabCtrl::LOCATION_BOTTOM)) {
    delete tabs;
    return FALSE;
  }
  // Taking a tab out must leave its window alive, since RemovePane hands that window back to the
  // frame.
  tabs->AutoDestroyWindow(FALSE);
  m_pTabWnd = tabs;
  return TRUE;
}
