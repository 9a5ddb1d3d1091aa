/*
 * Keeps the lists of a frame's bars, dockable panes, dividers, auto-hide entries and floating
 * frames, and fits them into the client area. A layout starts from the client rectangle and lets
 * bars, auto-hide strips and dividers take their share in turn; slid-out panes then lie over what
 * is left. Saving writes the arrangement by control ID. Loading has two steps: LoadState reads it
 * into m_pending without moving a pane, and SetDockState later takes down the present arrangement
 * and builds the saved one.
 */
#include "mfc/docking/docking_manager.h"

#include <algorithm>
#include <atomic>

#include "archive_bytes.h"
#include "docking/docking_internal.h"
#include "mfc/docking/auto_hide_bar.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/docking/pane_divider.h"
#include "mfc/docking/pane_frame_wnd.h"
#include "mfc/frame_wnd.h"
#include "mfc/mdi_ex.h"
#include "mfc/settings_store.h"
#include "mfc/tab_ctrl_ex.h"

namespace {

// Written first and compared on reading. The records carry no field names, so a change to what
// StoreLayout writes needs a new number, or older data would be misread.
constexpr DWORD kLayoutFormat = 1;
constexpr UINT kFirstTabbedPaneID = 0xEB00;
// What the client area keeps whatever the dividers want.
constexpr int kMinClientExtent = 20;

// Shared by all managers in the process, as the functions that set and read it take no manager.
std::atomic<AFX_DOCK_TYPE> g_dock_mode{DT_STANDARD};

// A known dock bar ID decides alone. Otherwise the first side found in the fallback wins, in the
// order left, right, top, bottom, so CBRS_ALIGN_ANY gives left, and so does a fallback with no
// side.
DWORD SideOf(UINT nDockBarID, DWORD fallback) {
  switch (nDockBarID) {
    case AFX_IDW_DOCKBAR_LEFT:
      return CBRS_ALIGN_LEFT;
    case AFX_IDW_DOCKBAR_TOP:
      return CBRS_ALIGN_TOP;
    case AFX_IDW_DOCKBAR_RIGHT:
      return CBRS_ALIGN_RIGHT;
    case AFX_IDW_DOCKBAR_BOTTOM:
      return CBRS_ALIGN_BOTTOM;
    default:
      break;
  }
  if ((fallback & CBRS_ALIGN_LEFT) != 0) return CBRS_ALIGN_LEFT;
  if ((fallback & CBRS_ALIGN_RIGHT) != 0) return CBRS_ALIGN_RIGHT;
  if ((fallback & CBRS_ALIGN_TOP) != 0) return CBRS_ALIGN_TOP;
  if ((fallback & CBRS_ALIGN_BOTTOM) != 0) return CBRS_ALIGN_BOTTOM;
  return CBRS_ALIGN_LEFT;
}

// How many windows stand above a window among its siblings.
int WindowsAbove(HWND window) {
  // GW_HWNDPREV steps towards the top, so the topmost sibling gives 0 and lower ones give larger
  // numbers.
  int above = 0;
  while ((window = ::GetWindow(window, GW_HWNDPREV)) != nullptr) ++above;
  return above;
}

// Tests the window's own style and not whether it can be seen on screen, so bars still get their
// room while the frame itself is hidden.
bool IsShown(const CWnd* window) {
  return window != nullptr && window->m_hWnd != nullptr && (window->GetStyle() & WS_VISIBLE) != 0;
}

// Takes parent client coordinates. A window already in place is left alone, which saves size
// messages and repainting on the frequent layouts that change nothing.
void Place(CWnd* window, const CRect& rect) {
  CRect current;
  window->GetWindowRect(&current);
  if (CWnd* parent = window->GetParent()) parent->ScreenToClient(&current);
  if (current == rect) return;
  ::SetWindowPos(window->m_hWnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// Refers to panes by ID, because they are looked up when the layout is applied and some may no
// longer exist. The floating frames are the exception: reading them creates real windows.
struct CDockingManager::SavedLayout {
  struct Tabbed {
    UINT id = 0;
    CString className;
    std::vector<UINT> tabs;
    int active = 0;
  };
  struct Divider {
    DWORD alignment = CBRS_ALIGN_LEFT;
    int size = 0;
    // Pairs of pane ID and extent along the divider, in stacking order.
    std::vector<std::pair<UINT, int>> panes;
  };
  struct AutoHide {
    DWORD alignment = CBRS_ALIGN_LEFT;
    UINT id = 0;
    int size = 0;
  };
  std::vector<Tabbed> tabbed;
  std::vector<Divider> dividers;
  std::vector<AutoHide> autoHide;
  // Made hidden while the state was read.
  std::vector<CPaneFrameWnd*> frames;

  // Destroys frames that were read but never applied. SetDockState empties the list first, so
  // frames in use are not affected.
  ~SavedLayout() {
    for (CPaneFrameWnd* frame : frames) {
      if (frame->m_hWnd != nullptr) frame->DestroyWindow();
    }
  }
};

IMPLEMENT_DYNAMIC(CDockingManager, CObject)

CDockingManager::CDockingManager() = default;

CDockingManager::~CDockingManager() {
  // Goes first, while the manager's lists still exist, because dropping an unapplied layout
  // destroys frame windows.
  m_pending.reset();
  for (CPaneDivider* divider : m_dividers) delete divider;
}

BOOL CDockingManager::Create(CFrameWnd* pParentWnd) {
  m_pParentWnd = pParentWnd;
  return pParentWnd != nullptr;
}

BOOL CDockingManager::EnableDocking(DWORD dwStyle) {
  m_dwEnabledDocking = dwStyle & CBRS_ALIGN_ANY;
  return TRUE;
}

// The mask decides which sides SetAutoHideMode accepts and where a pane's caption shows the pin
// button.
BOOL CDockingManager::EnableAutoHidePanes(DWORD dwStyle) {
  m_dwEnabledAutoHide = dwStyle & CBRS_ALIGN_ANY;
  return TRUE;
}

// Sorts a pane into one of two lists and refuses one that is already in either. The order of
// m_bars is the order PlaceBars works in, so bTail decides whether a bar lies inside or outside
// the others; it has no effect on dockable panes.
BOOL CDockingManager::AddPane(CBasePane* pWnd, BOOL bTail, BOOL, BOOL) {
  if (pWnd == nullptr) return FALSE;
  const auto known = [&](const std::vector<CBasePane*>& list) {
    return std::find(list.begin(), list.end(), pWnd) != list.end();
  };
  if (known(m_bars) || known(m_panes)) return FALSE;
  pWnd->m_pDockSite = m_pParentWnd;
  if (pWnd->IsKindOf(RUNTIME_CLASS(CDockablePane))) {
    m_panes.push_back(pWnd);
  } else if (bTail) {
    m_bars.push_back(pWnd);
  } else {
    m_bars.insert(m_bars.begin(), pWnd);
  }
  return TRUE;
}

// Takes the pane out of the lists before its window is destroyed, so a layout started by the
// destruction does not meet it. With a replacement, the new pane takes over the old one's place in
// the divider.
void CDockingManager::RemovePaneFromDockManager(CBasePane* pWnd, BOOL bDestroy, BOOL bAdjustLayout, BOOL,
                                                CBasePane* pBarReplacement) {
  if (pWnd == nullptr) return;
  for (CPaneDivider* divider : m_dividers) {
    if (pBarReplacement != nullptr) {
      divider->ReplacePane(pWnd, pBarReplacement);
    } else {
      divider->RemovePane(pWnd);
    }
  }
  m_autoHide.erase(std::remove_if(m_autoHide.begin(), m_autoHide.end(),
                                  [&](const AutoHideEntry& entry) { return entry.pane == pWnd; }),
                   m_autoHide.end());
  m_bars.erase(std::remove(m_bars.begin(), m_bars.end(), pWnd), m_bars.end());
  m_panes.erase(std::remove(m_panes.begin(), m_panes.end(), pWnd), m_panes.end());
  if (bDestroy && pWnd->m_hWnd != nullptr) pWnd->DestroyWindow();
  if (bAdjustLayout && m_pParentWnd != nullptr && !m_pParentWnd->IsBeingDestroyed()) m_pParentWnd->RecalcLayout();
}

// A CPane docks itself and asks for the layout on its own; for other bars it is enough to set the
// side and lay out again.
void CDockingManager::DockPane(CBasePane* pBar, UINT nDockBarID, LPCRECT lpRect) {
  if (pBar == nullptr) return;
  const DWORD side = SideOf(nDockBarID, pBar->GetCurrentAlignment());
  if (auto* pane = DYNAMIC_DOWNCAST(CPane, pBar)) {
    pane->DockToFrameWindow(side, lpRect);
    return;
  }
  pBar->SetPaneAlignment(side);
  if (m_pParentWnd != nullptr) m_pParentWnd->RecalcLayout();
}

CBasePane* CDockingManager::FindPaneByID(UINT uBarID, BOOL bSearchMiniFrames) {
  for (CBasePane* bar : m_bars) {
    if (static_cast<UINT>(bar->GetDlgCtrlID()) == uBarID) return bar;
  }
  for (CBasePane* pane : m_panes) {
    // Panes without a window have no control ID to compare.
    if (pane->m_hWnd == nullptr || static_cast<UINT>(pane->GetDlgCtrlID()) != uBarID) continue;
    if (!bSearchMiniFrames && pane->IsFloating()) continue;
    return pane;
  }
  return nullptr;
}

void CDockingManager::GetPaneList(CObList& lstBars, BOOL bIncludeAutohide, CRuntimeClass* pRTCFilter,
                                  BOOL bIncludeTabs) {
  for (CBasePane* pane : m_panes) {
    if (pane->m_hWnd == nullptr) continue;
    if (!bIncludeAutohide && pane->IsAutoHideMode()) continue;
    if (!bIncludeTabs && pane->IsTabbed()) continue;
    if (pRTCFilter != nullptr && !pane->IsKindOf(pRTCFilter)) continue;
    lstBars.AddTail(pane);
  }
}

// The list does not own the frames; it notes them for saving, and a frame is listed once however
// often it is added.
void CDockingManager::AddMiniFrame(CPaneFrameWnd* pWnd) {
  if (pWnd != nullptr && m_lstMiniFrames.Find(pWnd) == nullptr) m_lstMiniFrames.AddTail(pWnd);
}

BOOL CDockingManager::RemoveMiniFrame(CPaneFrameWnd* pWnd) {
  POSITION pos = m_lstMiniFrames.Find(pWnd);
  if (pos == nullptr) return FALSE;
  m_lstMiniFrames.RemoveAt(pos);
  return TRUE;
}

// Returns a copy, so a caller can loop while panes join or leave m_panes. The copy does not keep
// the panes alive.
std::vector<CDockablePane*> CDockingManager::DockablePanes() const {
  std::vector<CDockablePane*> panes;
  for (CBasePane* pane : m_panes) {
    if (auto* dockable = DYNAMIC_DOWNCAST(CDockablePane, pane)) panes.push_back(dockable);
  }
  return panes;
}

// Creates a strip along one side, from the given class if it is a divider class and can be
// created, and as a plain CPaneDivider otherwise. The manager owns the result.
CPaneDivider* CDockingManager::AddDivider(DWORD dwAlignment, int nSize, BOOL bOuterEdge, CRuntimeClass* pDividerRTC) {
  CPaneDivider* divider = nullptr;
  if (pDividerRTC != nullptr && pDividerRTC->IsDerivedFrom(RUNTIME_CLASS(CPaneDivider))) {
    divider = DYNAMIC_DOWNCAST(CPaneDivider, pDividerRTC->CreateObject());
  }
  if (divider != nullptr) {
    divider->Init(this, dwAlignment & CBRS_ALIGN_ANY, nSize);
  } else {
    divider = new CPaneDivider(this, dwAlignment & CBRS_ALIGN_ANY, nSize);
  }
  // Without a frame window yet, creation is put off until PlaceDividers finds the strip without
  // one.
  if (m_pParentWnd != nullptr && m_pParentWnd->m_hWnd != nullptr) divider->CreateBar(m_pParentWnd);
  // Without bOuterEdge the new strip is the innermost, next to the client area.
  if (bOuterEdge) {
    // Dividers are laid out in list order from the outside in, so the front of the list is the
    // frame's edge.
    m_dividers.insert(m_dividers.begin(), divider);
  } else {
    m_dividers.push_back(divider);
  }
  return divider;
}

// Deletes a divider once it holds no panes, so a divider pointer obtained earlier may be invalid
// after this call. DockToWindow looks its divider up again for that reason.
void CDockingManager::RemoveFromDividers(CBasePane* pBar) {
  for (auto it = m_dividers.begin(); it != m_dividers.end();) {
    CPaneDivider* divider = *it;
    divider->RemovePane(pBar);
    if (!divider->GetPanes().empty()) {
      ++it;
      continue;
    }
    it = m_dividers.erase(it);
    delete divider;
  }
}

CPaneDivider* CDockingManager::FindDivider(const CBasePane* pBar) const {
  if (auto* pane = DYNAMIC_DOWNCAST(CDockablePane, const_cast<CBasePane*>(pBar))) {
    // A divider knows the tab group but not its tabs, so a tab is found through its group.
    if (CBaseTabbedPane* tabbed = pane->GetParentTabbedPane()) pBar = tabbed;
  }
  for (CPaneDivider* divider : m_dividers) {
    if (divider->ContainsPane(pBar)) return divider;
  }
  return nullptr;
}

void CDockingManager::AddAutoHidePane(CDockablePane* pBar, DWORD dwAlignment, int nSize) {
  // Keeps one entry per pane: adding it again replaces the side and size and moves the pane to the
  // end of its strip.
  RemoveAutoHidePane(pBar);
  m_autoHide.push_back({pBar, static_cast<DWORD>(dwAlignment & CBRS_ALIGN_ANY), nSize});
}

void CDockingManager::RemoveAutoHidePane(CDockablePane* pBar) {
  m_autoHide.erase(std::remove_if(m_autoHide.begin(), m_autoHide.end(),
                                  [&](const AutoHideEntry& entry) { return entry.pane == pBar; }),
                   m_autoHide.end());
}

// Gives 0 for a pane that is not auto-hidden, so the size must be read before the entry is
// removed.
int CDockingManager::GetAutoHideSize(const CDockablePane* pBar) const {
  for (const AutoHideEntry& entry : m_autoHide) {
    if (entry.pane == pBar) return entry.size;
  }
  return 0;
}

// Null until PlaceAutoHideStrips has created the bar for that side. The match is exact, so the
// alignment must name a single side.
CMFCAutoHideBar* CDockingManager::GetAutoHideBar(DWORD dwAlignment) const {
  for (const auto& bar : m_autoHideBars) {
    if (bar->GetCurrentAlignment() == (dwAlignment & CBRS_ALIGN_ANY)) return bar.get();
  }
  return nullptr;
}

// Takes the first free ID from 0xEB00 upwards: if 0xEB00 and 0xEB01 are in use, the answer is
// 0xEB02. An ID becomes free again once its group has left the lists.
UINT CDockingManager::NextTabbedPaneID() const {
  UINT id = kFirstTabbedPaneID;
  while (const_cast<CDockingManager*>(this)->FindPaneByID(id, TRUE) != nullptr) ++id;
  return id;
}

void CDockingManager::SetDockingMode(AFX_DOCK_TYPE dockMode, AFX_SMARTDOCK_THEME) { g_dock_mode = dockMode; }

AFX_DOCK_TYPE CDockingManager::GetDockingMode() { return g_dock_mode; }

void CDockingManager::AdjustDockingLayout(HDWP) {
  // Moving windows can ask for another layout, so a call made during a layout returns at once
  // instead of starting over inside it.
  if (m_pParentWnd == nullptr || m_pParentWnd->m_hWnd == nullptr || m_bAdjustingLayout ||
      m_pParentWnd->IsBeingDestroyed()) {
    return;
  }
  m_bAdjustingLayout = TRUE;
  CRect rect;
  m_pParentWnd->GetClientRect(&rect);
  // Each step shrinks rect for the next, so the order decides what lies outside: bars at the edge,
  // then auto-hide strips, then dividers. The rest is recorded as the client area.
  PlaceBars(rect);
  PlaceAutoHideStrips(rect);
  PlaceDividers(rect);
  m_rectClientAreaBounds = rect;
  PlaceSlidOutPanes(rect);
  m_bAdjustingLayout = FALSE;
}

// Bars that are hidden or not children of the frame take no room. In an 800 by 600 area a top bar
// 30 high gets (0, 0, 800, 30), and a left bar 50 wide placed after it gets (0, 30, 50, 600),
// leaving (50, 30, 800, 600).
void CDockingManager::PlaceBars(CRect& rect) {
  for (CBasePane* bar : m_bars) {
    if (!IsShown(bar) || bar->GetParent() != m_pParentWnd) continue;
    const DWORD alignment = bar->GetCurrentAlignment();
    if ((alignment & CBRS_ALIGN_TOP) != 0) {
      // Limited to what is left, so a small frame cannot turn the rectangle inside out.
      const int height = std::min<int>(bar->CalcFixedLayout(FALSE, TRUE).cy, rect.Height());
      Place(bar, CRect(rect.left, rect.top, rect.right, rect.top + height));
      rect.top += height;
    } else if ((alignment & CBRS_ALIGN_BOTTOM) != 0) {
      const int height = std::min<int>(bar->CalcFixedLayout(FALSE, TRUE).cy, rect.Height());
      Place(bar, CRect(rect.left, rect.bottom - height, rect.right, rect.bottom));
      rect.bottom -= height;
    } else if ((alignment & CBRS_ALIGN_LEFT) != 0) {
      const int width = std::min<int>(bar->CalcFixedLayout(FALSE, FALSE).cx, rect.Width());
      Place(bar, CRect(rect.left, rect.top, rect.left + width, rect.bottom));
      rect.left += width;
    } else if ((alignment & CBRS_ALIGN_RIGHT) != 0) {
      const int width = std::min<int>(bar->CalcFixedLayout(FALSE, FALSE).cx, rect.Width());
      Place(bar, CRect(rect.right - width, rect.top, rect.right, rect.bottom));
      rect.right -= width;
    }
  }
}

// Left and right come before top and bottom, so the side strips run the full remaining height and
// the others fit between them.
void CDockingManager::PlaceAutoHideStrips(CRect& rect) {
  for (DWORD side : {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM}) {
    std::vector<CDockablePane*> panes;
    for (const AutoHideEntry& entry : m_autoHide) {
      if (entry.alignment == side) panes.push_back(entry.pane);
    }
    CMFCAutoHideBar* bar = GetAutoHideBar(side);
    if (panes.empty()) {
      // An empty strip's bar is hidden and kept for reuse, and it takes no room.
      if (bar != nullptr && bar->m_hWnd != nullptr) bar->ShowWindow(SW_HIDE);
      continue;
    }
    if (bar == nullptr) {
      m_autoHideBars.push_back(std::make_unique<CMFCAutoHideBar>(side));
      bar = m_autoHideBars.back().get();
      bar->CreateBar(m_pParentWnd);
    }
    bar->SetPanes(panes);
    const int thickness = CMFCAutoHideBar::kThickness;
    // The strip keeps the full length of the area as it was before its own share is cut off.
    CRect place = rect;
    switch (side) {
      case CBRS_ALIGN_LEFT:
        place.right = place.left + thickness, rect.left += thickness;
        break;
      case CBRS_ALIGN_RIGHT:
        place.left = place.right - thickness, rect.right -= thickness;
        break;
      case CBRS_ALIGN_TOP:
        place.bottom = place.top + thickness, rect.top += thickness;
        break;
      default:
        place.top = place.bottom - thickness, rect.bottom -= thickness;
        break;
    }
    Place(bar, place);
    bar->ShowWindow(SW_SHOWNOACTIVATE);
    bar->Invalidate();
  }
}

void CDockingManager::PlaceDividers(CRect& rect) {
  for (CPaneDivider* divider : m_dividers) {
    if (divider->m_hWnd == nullptr) divider->CreateBar(m_pParentWnd);
    const bool sideways = (divider->GetCurrentAlignment() & CBRS_ORIENT_VERT) != 0;
    // Worked out anew for each divider from what the earlier ones left. With 300 pixels remaining,
    // the panes may take 300 - 20 less the bar width, so a wide divider cannot swallow the client
    // area. A negative result becomes 0.
    const int room = (sideways ? rect.Width() : rect.Height()) - kMinClientExtent - CPaneDivider::kBarWidth;
    divider->Layout(rect, std::max(room, 0));
  }
}

// Slid-out panes lie over the client area and take nothing from it, so sliding one in or out does
// not resize the frame's content.
void CDockingManager::PlaceSlidOutPanes(const CRect& client) {
  for (const AutoHideEntry& entry : m_autoHide) {
    CDockablePane* pane = entry.pane;
    if (pane->m_hWnd == nullptr) continue;
    if (!pane->IsSlidOut()) {
      if (IsShown(pane)) pane->ShowWindow(SW_HIDE);
      continue;
    }
    CRect place = client;
    // An entry can carry the size 0; at least one pixel keeps the rectangle from being empty.
    const int size = std::max(entry.size, 1);
    switch (entry.alignment) {
      case CBRS_ALIGN_LEFT:
        place.right = std::min<LONG>(place.left + size, place.right);
        break;
      case CBRS_ALIGN_RIGHT:
        place.left = std::max<LONG>(place.right - size, place.left);
        break;
      case CBRS_ALIGN_TOP:
        place.bottom = std::min<LONG>(place.top + size, place.bottom);
        break;
      default:
        // With a client from 30 to 400 and a size of 150 the top is 250. A size of 500 would give
        // -100 and is held at 30, so the pane never covers the bars above.
        place.top = std::max<LONG>(place.bottom - size, place.top);
        break;
    }
    ::SetWindowPos(pane->m_hWnd, HWND_TOP, place.left, place.top, place.Width(), place.Height(),
                   SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
}

CString CDockingManager::ManagerSection(LPCWSTR lpszProfileName, UINT uiID) const {
  // -1 stands for the frame's own help ID, which keeps the layouts of different frames apart.
  // Saving and loading must pass the same profile name and ID to meet in the same section.
  if (uiID == static_cast<UINT>(-1) && m_pParentWnd != nullptr) uiID = m_pParentWnd->m_nIDHelp;
  CString section;
  section.Format(u"%sDockingManager-%d", AFXGetRegPath(u"DockingManagers", lpszProfileName).GetString(),
                 static_cast<int>(uiID));
  return section;
}

// Writes four blocks, each led by its count: tab groups, dividers, auto-hide entries and floating
// frames. ReadLayout reads them in exactly this order and with these types, so the two must change
// together.
void CDockingManager::StoreLayout(CArchive& ar) {
  ar << kLayoutFormat;
  std::vector<CBaseTabbedPane*> tabbed;
  for (CDockablePane* pane : DockablePanes()) {
    auto* group = DYNAMIC_DOWNCAST(CBaseTabbedPane, pane);
    // Groups shown as MDI documents are left out, as SetDockState does not touch them either.
    if (group != nullptr && group->m_hWnd != nullptr && !group->IsMDITabbed()) tabbed.push_back(group);
  }
  ar << static_cast<DWORD>(tabbed.size());
  for (CBaseTabbedPane* group : tabbed) {
    ar << static_cast<DWORD>(group->GetDlgCtrlID());
    // The class name lets SetDockState create the group again as the same class.
    ar << CString(group->GetRuntimeClass()->m_lpszClassName);
    CMFCBaseTabCtrl* tabs = group->GetUnderlyingWindow();
    const int count = tabs != nullptr ? tabs->GetTabsNum() : 0;
    ar << static_cast<DWORD>(count);
    // Tabs are written in tab order, because that order is rebuilt and the active index below
    // counts in it.
    for (int i = 0; i < count; ++i) ar << static_cast<DWORD>(tabs->GetTabWnd(i)->GetDlgCtrlID());
    ar << static_cast<LONG>(tabs != nullptr ? tabs->GetActiveTab() : 0);
  }
  ar << static_cast<DWORD>(m_dividers.size());
  for (CPaneDivider* divider : m_dividers) {
    ar << static_cast<DWORD>(divider->GetCurrentAlignment()) << static_cast<LONG>(divider->GetSize());
    ar << static_cast<DWORD>(divider->GetPanes().size());
    for (const CPaneDivider::Entry& entry : divider->GetPanes()) {
      ar << static_cast<DWORD>(entry.pane->GetDlgCtrlID()) << static_cast<LONG>(entry.extent);
    }
  }
  ar << static_cast<DWORD>(m_autoHide.size());
  for (const AutoHideEntry& entry : m_autoHide) {
    ar << static_cast<DWORD>(entry.alignment) << static_cast<DWORD>(entry.pane->GetDlgCtrlID())
       << static_cast<LONG>(entry.size);
  }
  std::vector<CPaneFrameWnd*> frames;
  POSITION pos = m_lstMiniFrames.GetHeadPosition();
  while (pos != nullptr) {
    auto* frame = static_cast<CPaneFrameWnd*>(m_lstMiniFrames.GetNext(pos));
    // A frame without a pane has nothing to bring back.
    if (frame->m_hWnd != nullptr && frame->GetPane() != nullptr) frames.push_back(frame);
  }
  // The lowest first: shown again in this order, the floating frames stack as they stood.
  std::stable_sort(frames.begin(), frames.end(), [](const CPaneFrameWnd* a, const CPaneFrameWnd* b) {
    return WindowsAbove(a->m_hWnd) > WindowsAbove(b->m_hWnd);
  });
  ar << static_cast<DWORD>(frames.size());
  // Writes each frame as an object with its class, so that reading creates a frame of the same
  // class.
  for (CPaneFrameWnd* frame : frames) ar << static_cast<const CObject*>(frame);
}

// Fails by throwing an archive exception. The layout is held by a unique_ptr, so the frames read
// up to then are destroyed on the way out.
std::unique_ptr<CDockingManager::SavedLayout> CDockingManager::ReadLayout(CArchive& ar) {
  auto layout = std::make_unique<SavedLayout>();
  DWORD format = 0;
  ar >> format;
  if (format != kLayoutFormat) AfxThrowArchiveException(CArchiveException::badSchema);
  DWORD count = 0;
  ar >> count;
  for (DWORD i = 0; i < count; ++i) {
    SavedLayout::Tabbed group;
    DWORD id = 0;
    DWORD tabs = 0;
    LONG active = 0;
    ar >> id >> group.className >> tabs;
    group.id = id;
    for (DWORD t = 0; t < tabs; ++t) {
      DWORD tab = 0;
      ar >> tab;
      group.tabs.push_back(tab);
    }
    ar >> active;
    group.active = active;
    layout->tabbed.push_back(group);
  }
  ar >> count;
  for (DWORD i = 0; i < count; ++i) {
    SavedLayout::Divider divider;
    LONG size = 0;
    DWORD panes = 0;
    ar >> divider.alignment >> size >> panes;
    divider.size = size;
    for (DWORD p = 0; p < panes; ++p) {
      DWORD id = 0;
      LONG extent = 0;
      ar >> id >> extent;
      divider.panes.emplace_back(id, extent);
    }
    layout->dividers.push_back(divider);
  }
  ar >> count;
  for (DWORD i = 0; i < count; ++i) {
    SavedLayout::AutoHide entry;
    DWORD id = 0;
    LONG size = 0;
    ar >> entry.alignment >> id >> size;
    entry.id = id;
    entry.size = size;
    layout->autoHide.push_back(entry);
  }
  ar >> count;
  // Frames create their windows while they are read and take their parent from this setting, so it
  // has to be in place before the loop and cleared after it.
  CPaneFrameWnd::SetParentForLoading(m_pParentWnd);
  for (DWORD i = 0; i < count; ++i) {
    CObject* object = nullptr;
    ar >> object;
    auto* frame = DYNAMIC_DOWNCAST(CPaneFrameWnd, object);
    // An object of another class, or none at all, makes the whole layout invalid. The parent
    // setting is cleared here because the throw skips the line after the loop.
    if (frame == nullptr) {
      delete object;
      CPaneFrameWnd::SetParentForLoading(nullptr);
      AfxThrowArchiveException(CArchiveException::badClass);
    }
    layout->frames.push_back(frame);
  }
  CPaneFrameWnd::SetParentForLoading(nullptr);
  return layout;
}

BOOL CDockingManager::SaveState(LPCWSTR lpszProfileName, UINT uiID) {
  std::vector<BYTE> bytes;
  try {
    // The bytes are complete before the store is opened, so a failure while writing them leaves
    // the previously saved layout as it was.
    bytes = mfc::detail::StoreToBytes([this](CArchive& ar) { StoreLayout(ar); });
  } catch (CException* exception) {
    exception->Delete();
    return FALSE;
  }
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, FALSE);
  if (!store.CreateKey(ManagerSection(lpszProfileName, uiID).GetString())) return FALSE;
  if (!store.Write(u"DockLayout", bytes.data(), static_cast<UINT>(bytes.size()))) return FALSE;
  for (CDockablePane* pane : DockablePanes()) {
    // The panes store their own state beside the layout, which is where the visibility used by
    // SetDockState comes from.
    if (pane->m_hWnd != nullptr) pane->SaveState(lpszProfileName);
  }
  return TRUE;
}

// Reads without moving anything: SetDockState must follow to apply the result. FALSE means the
// section or value was absent or unreadable, and an earlier pending layout is then kept.
BOOL CDockingManager::LoadState(LPCWSTR lpszProfileName, UINT uiID) {
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, TRUE);
  if (!store.Open(ManagerSection(lpszProfileName, uiID).GetString())) return FALSE;
  BYTE* data = nullptr;
  UINT size = 0;
  if (!store.Read(u"DockLayout", &data, &size)) return FALSE;
  std::unique_ptr<SavedLayout> layout;
  const bool read = mfc::detail::LoadFromBytes(data, size, [&](CArchive& ar) { layout = ReadLayout(ar); });
  delete[] data;
  if (!read || layout == nullptr) {
    // An exception from reading a frame leaves ReadLayout before it can clear the setting, so it
    // is cleared here for that case.
    CPaneFrameWnd::SetParentForLoading(nullptr);
    return FALSE;
  }
  // A pending layout that was never applied is replaced, and its frames are destroyed with it.
  m_pending = std::move(layout);
  for (CDockablePane* pane : DockablePanes()) {
    // The panes' states come after the layout and before SetDockState, which reads their recent
    // visibility.
    if (pane->m_hWnd != nullptr) pane->LoadState(lpszProfileName);
  }
  return TRUE;
}

void CDockingManager::SetDockState() {
  if (m_pending == nullptr || m_pParentWnd == nullptr) return;
  // Moved out of the member, so a layout is applied once and a second call does nothing.
  std::unique_ptr<SavedLayout> layout = std::move(m_pending);
  // The saved places replace the present ones; tabbed documents stay with the MDI state.
  for (CDockablePane* pane : DockablePanes()) {
    if (pane->m_hWnd == nullptr || pane->IsMDITabbed()) continue;
    mfc::detail::LeaveDockedPlace(pane);
  }
  for (CDockablePane* pane : DockablePanes()) {
    if (auto* group = DYNAMIC_DOWNCAST(CBaseTabbedPane, pane); group != nullptr && !group->IsMDITabbed()) {
      // The last removal deletes the group.
      std::vector<CWnd*> tabs;
      // Copied out first, since each removal renumbers the tabs that remain.
      for (int i = 0; i < group->GetTabsNum(); ++i) tabs.push_back(group->GetUnderlyingWindow()->GetTabWnd(i));
      for (CWnd* tab : tabs) group->RemovePane(tab);
    }
  }
  for (const SavedLayout::Tabbed& saved : layout->tabbed) {
    CRuntimeClass* group_class = CRuntimeClass::FromName(CStringA(saved.className).GetString());
    if (group_class == nullptr || !group_class->IsDerivedFrom(RUNTIME_CLASS(CBaseTabbedPane))) continue;
    std::vector<CDockablePane*> tabs;
    for (UINT id : saved.tabs) {
      // Tabs whose pane no longer exists, or is now an MDI document, are left out; a group with no
      // tabs left is not created.
      if (auto* tab = DYNAMIC_DOWNCAST(CDockablePane, FindPaneByID(id, TRUE)); tab != nullptr && !tab->IsMDITabbed()) {
        tabs.push_back(tab);
      }
    }
    if (tabs.empty()) continue;
    auto* group = DYNAMIC_DOWNCAST(CBaseTabbedPane, group_class->CreateObject());
    if (group == nullptr) continue;
    CString caption;
    tabs.front()->GetWindowText(caption);
    // The group gets its saved ID back, because the divider, auto-hide and floating records refer
    // to it by that number. The size of 200 by 200 is provisional until the layout.
    if (!group->Create(caption.GetString(), m_pParentWnd, CRect(0, 0, 200, 200), TRUE, saved.id,
                       WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT, AFX_CBRS_REGULAR_TABS,
                       tabs.front()->GetControlBarStyle())) {
      continue;
    }
    for (CDockablePane* tab : tabs) group->AddTab(tab, tab->GetRecentVisibleState(), FALSE);
    // Set after the tabs are all in place, as the index has no meaning before.
    if (CMFCBaseTabCtrl* control = group->GetUnderlyingWindow()) control->SetActiveTab(saved.active);
  }
  for (const SavedLayout::Divider& saved : layout->dividers) {
    CPaneDivider* divider = nullptr;
    for (const auto& [id, extent] : saved.panes) {
      auto* pane = DYNAMIC_DOWNCAST(CDockablePane, FindPaneByID(id, TRUE));
      // A pane that became a tab above gets its place through its group, so it must not be put
      // into a divider as well.
      if (pane == nullptr || pane->IsMDITabbed() || pane->IsTabbed()) continue;
      mfc::detail::LeaveDockedPlace(pane);
      // Created at the first pane that is found, so a saved divider whose panes are all gone
      // leaves no empty strip. Appending keeps the saved order from the outside in.
      if (divider == nullptr)
        divider = AddDivider(saved.alignment, saved.size, FALSE, pane->GetDefaultPaneDividerRTC());
      pane->SetParent(m_pParentWnd);
      divider->AddPane(pane, extent);
      pane->SetPaneAlignment(saved.alignment);
      pane->ShowWindow(pane->GetRecentVisibleState() ? SW_SHOWNOACTIVATE : SW_HIDE);
      ::SetWindowPos(pane->m_hWnd, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
  }
  for (const SavedLayout::AutoHide& saved : layout->autoHide) {
    auto* pane = DYNAMIC_DOWNCAST(CDockablePane, FindPaneByID(saved.id, TRUE));
    if (pane == nullptr || pane->IsMDITabbed() || pane->IsTabbed()) continue;
    mfc::detail::LeaveDockedPlace(pane);
    pane->SetParent(m_pParentWnd);
    pane->SetPaneAlignment(saved.alignment);
    // The flags are set directly: SetAutoHideMode would measure the window and ask for a layout
    // for each pane, while here the saved size is used and one layout follows at the end.
    pane->m_bAutoHideMode = TRUE;
    pane->m_bSlidOut = FALSE;
    pane->ShowWindow(SW_HIDE);
    AddAutoHidePane(pane, saved.alignment, saved.size);
  }
  // Taken out of the layout so that its destructor does not destroy the frames now coming into
  // use.
  std::vector<CPaneFrameWnd*> frames = std::move(layout->frames);
  layout->frames.clear();
  for (CPaneFrameWnd* frame : frames) {
    AddMiniFrame(frame);
    frame->SetDockState(this);
    // A frame whose panes could not be found has nothing to show, so it is closed.
    if (frame->m_hWnd != nullptr && frame->GetPane() == nullptr) frame->DestroyWindow();
  }
  m_pParentWnd->RecalcLayout();
}

// Walks up the window parents to the nearest frame that has a manager. A frame without one is
// passed over, and a floating frame leads on through its dock site. The result is null when the
// chain ends or reaches a window without a permanent object.
CDockingManager* AFXGetDockingManager(const CWnd* pWnd) {
  for (const CWnd* window = pWnd; window != nullptr && window->m_hWnd != nullptr;) {
    if (window->IsFrameWnd()) {
      if (CDockingManager* manager = static_cast<CFrameWnd*>(const_cast<CWnd*>(window))->GetDockingManager()) {
        return manager;
      }
    }
    if (auto* floating = DYNAMIC_DOWNCAST(CPaneFrameWnd, const_cast<CWnd*>(window))) {
      return AFXGetDockingManager(floating->GetDockSiteFrameWnd());
    }
    HWND parent = ::GetParent(window->m_hWnd);
    window = parent != nullptr ? CWnd::FromHandlePermanent(parent) : nullptr;
  }
  return nullptr;
}
