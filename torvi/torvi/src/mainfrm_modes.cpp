// The two window modes (floating panes over a ribbon strip, or tabbed MDI documents), the
// looks, the restore of the stored panes before the saved layout, the default arrangement of
// a first start, layout files and the frame's part of the state save.
#include <algorithm>
#include <string>
#include <vector>

#include "candle/kchart_panes.h"
#include "config_store/config_data.h"
#include "mainfrm_internal.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/docking/docking_manager.h"
#include "mfc/docking/pane_frame_wnd.h"
#include "mfc/settings_store.h"
#include "mfc/visual_manager.h"
#include "mfc/wait_cursor.h"
#include "order_ticket/order_ticket.h"
#include "torvi/file_settings_store.h"
#include "torvi/layout_commands.h"
#include "torvi/mainfrm.h"
#include "torvi/module_hooks.h"
#include "torvi/pane_table.h"
#include "torvi/torvi_messages.h"
#include "torvi/workspace_state.h"
#include "ui/panes/rc_dockable_pane.h"
#include "ui/panes/rc_pane_dialog.h"

namespace {

using namespace torvi::frame;

constexpr UINT kFirstLook = 30069;
constexpr UINT kLastLook = 30077;
// The MDI mode's normal rectangle when no usable placement was stored.
const CRect kDefaultNormalRect(0, 0, 1003, 600);
constexpr UINT kDefaultKChartId = 41400;
constexpr UINT kDefaultKChartTitle = 44001;
const CSize kDefaultKChartSize(500, 400);
// What the screen's bottom keeps free below the default arrangement's panes.
constexpr int kBottomMargin = 62;

CWinAppEx* App() { return DYNAMIC_DOWNCAST(CWinAppEx, AfxGetApp()); }

// How many windows stand above a window among its siblings.
int WindowsAbove(HWND window) {
  int above = 0;
  while ((window = ::GetWindow(window, GW_HWNDPREV)) != nullptr) ++above;
  return above;
}

// The windows ordered by where `holder` (the window that shows each) stands, the lowest first.
template <typename Window, typename Holder>
void SortLowestFirst(std::vector<Window*>& windows, Holder holder) {
  std::stable_sort(windows.begin(), windows.end(),
                   [&](Window* a, Window* b) { return WindowsAbove(holder(a)) > WindowsAbove(holder(b)); });
}

void MoveFrameOf(CWnd* pane, const CRect& rect) {
  if (pane == nullptr) return;
  CWnd* frame = pane->GetParent();
  if (frame == nullptr || !frame->GetSafeHwnd()) return;
  frame->MoveWindow(rect);
  frame->BringWindowToTop();
}

}  // namespace

// Looks --------------------------------------------------------------------------------------

void CMainFrame::ApplyApplicationLook(UINT look) {
  CWaitCursor wait;
  m_nAppLook = look;
  switch (look) {
    case 30069:
      CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManager));
      break;
    case 30070:
      CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOfficeXP));
      break;
    case 30071:
      CMFCVisualManagerWindows::m_b3DTabsXPTheme = TRUE;
      CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerWindows));
      break;
    case 30072:
      CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOffice2003));
      CDockingManager::SetDockingMode(DT_SMART);
      break;
    case 30073:
      CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerVS2005));
      CDockingManager::SetDockingMode(DT_SMART);
      break;
    default: {
      CMFCVisualManagerOffice2007::Style style = CMFCVisualManagerOffice2007::GetStyle();
      if (look == 30074) style = CMFCVisualManagerOffice2007::Office2007_LunaBlue;
      if (look == 30075) style = CMFCVisualManagerOffice2007::Office2007_ObsidianBlack;
      if (look == 30076) style = CMFCVisualManagerOffice2007::Office2007_Silver;
      if (look == 30077) style = CMFCVisualManagerOffice2007::Office2007_Aqua;
      CMFCVisualManagerOffice2007::SetStyle(style);
      CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOffice2007));
      CDockingManager::SetDockingMode(DT_STANDARD);
      break;
    }
  }
  if (GetSafeHwnd())
    RedrawWindow(nullptr, nullptr, RDW_ALLCHILDREN | RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME | RDW_ERASE);
  if (CWinAppEx* app = App()) app->WriteInt(u"ApplicationLook", static_cast<int>(look));
}

void CMainFrame::OnApplicationLook(UINT id) { ApplyApplicationLook(id); }

void CMainFrame::OnUpdateApplicationLook(CCmdUI* pCmdUI) { pCmdUI->SetRadio(m_nAppLook == pCmdUI->m_nID); }

// Modes ----------------------------------------------------------------------------------------

void CMainFrame::SwitchToMDIMode() {
  if (m_bMDIMode) return;
  m_bConverting = TRUE;
  // The K-line panes of the chart library go with the others.
  std::vector<CDockablePane*> panes = GetVisiblePanesWithCharts();
  if (m_pClientAccountPane != nullptr && m_pClientAccountPane->GetSafeHwnd()) {
    panes.insert(panes.begin(), m_pClientAccountPane.get());
  }
  // Each new MDI window opens over the ones before: the lowest goes first, so that they
  // stack as the floating windows stood.
  SortLowestFirst(panes, [](CDockablePane* pane) { return ::GetAncestor(pane->GetSafeHwnd(), GA_ROOT); });
  for (CDockablePane* pane : panes) pane->ConvertToTabbedDocument(TRUE);
  m_bConverting = FALSE;
  CConfigData::GetInstance()->SetUIStyle(1);
  CConfigData::GetInstance()->SavePreferenceInfo();
  ShowWindow(SW_RESTORE);
  CRect normal = kDefaultNormalRect;
  CRect stored;
  int flags = 0;
  int show = 0;
  if (CWinAppEx* app = App();
      app != nullptr && app->LoadWindowPlacement(stored, flags, show) && stored.Height() > m_nRibbonHeight) {
    normal = stored;
  }
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  GetWindowPlacement(&placement);
  placement.rcNormalPosition = normal;
  placement.showCmd = SW_SHOWMAXIMIZED;
  m_bMDIMode = TRUE;
  SetWindowPlacement(&placement);
}

void CMainFrame::SwitchToFloatingMode() {
  if (!m_bMDIMode) return;
  m_bConverting = TRUE;
  // The panes' MDI children, collected before the first goes.
  std::vector<CMDIChildWndEx*> children;
  if (m_pClientAccountPane != nullptr) {
    if (auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, m_pClientAccountPane->GetParent())) children.push_back(child);
  }
  for (CDockablePane* pane : GetVisiblePanesWithCharts()) {
    if (auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, pane->GetParent())) children.push_back(child);
  }
  // Each floats over the ones before: the lowest goes first, as in the other mode.
  SortLowestFirst(children, [](CMDIChildWndEx* child) { return child->GetSafeHwnd(); });
  for (CMDIChildWndEx* child : children) TabbedDocumentToControlBar(child);
  m_bConverting = FALSE;
  CConfigData::GetInstance()->SetUIStyle(0);
  CConfigData::GetInstance()->SavePreferenceInfo();
  m_bMDIMode = FALSE;
  ShowWindow(SW_SHOWMAXIMIZED);
  SetWindowPos(nullptr, 0, 0, ScreenSize().cx, m_nRibbonHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

void CMainFrame::OnSwitchToMDI() { SwitchToMDIMode(); }

void CMainFrame::OnSwitchToFloating() { SwitchToFloatingMode(); }

void CMainFrame::RestoreBeforeLayout() {
  m_bMDIMode = CConfigData::GetInstance()->IsMDIEnable();
  CWorkspaceState(this, GetDockingManager()).LoadPaneList();
  const CString section = App() != nullptr ? App()->GetRegSectionPath() : CString();
  if (m_bMDIMode) {
    if (m_pClientAccountPane != nullptr && m_pClientAccountPane->GetSafeHwnd()) {
      m_pClientAccountPane->LoadState(section, -1, static_cast<UINT>(-1));
      m_pClientAccountPane->ConvertToTabbedDocument(FALSE);
      RestoreMDIPlacement(m_pClientAccountPane.get(), true);
    }
    for (CDockablePane* pane : GetVisibleRcPanes(true)) pane->LoadState(section, -1, static_cast<UINT>(-1));
  } else if (m_pClientAccountPane != nullptr) {
    if (auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, m_pClientAccountPane->GetParent())) {
      CMDIFrameWndEx::TabbedDocumentToControlBar(child);
    }
  }
  AdvanceOrderModule::IOrderTicket::GetInstance()->IniAdvDlgList();
}

void CMainFrame::SavePaneStates() {
  CWorkspaceState(this, GetDockingManager()).SavePaneList();
  if (!m_bMDIMode) return;
  const CString section = App() != nullptr ? App()->GetRegSectionPath() : CString();
  if (m_pClientAccountPane != nullptr && m_pClientAccountPane->GetSafeHwnd()) {
    m_pClientAccountPane->SaveState(section, -1, static_cast<UINT>(-1));
  }
  for (CDockablePane* pane : GetVisibleRcPanes()) pane->SaveState(section, -1, static_cast<UINT>(-1));
}

// The default arrangement ---------------------------------------------------------------------

CDockablePane* CMainFrame::MakeDefaultKChartPane(const CRect& rect) {
  auto* pane = DYNAMIC_DOWNCAST(CDockablePane, KChartM::GetKChartPane()->CreateObject());
  if (pane == nullptr) return nullptr;
  if (!pane->Create(GetPaneTitle(kDefaultKChartTitle), this, CRect(CPoint(0, 0), kDefaultKChartSize), TRUE,
                    kDefaultKChartId, kDockablePaneStyle, kDockablePaneTabStyle, kDockablePaneBarStyle)) {
    if (pane->GetSafeHwnd()) {
      pane->DestroyWindow();
    } else {
      delete pane;
    }
    return nullptr;
  }
  SetPaneIcon(*pane, CreatePaneIcon(kDefaultKChartId));
  pane->FloatPane(rect, DM_UNKNOWN, false);
  if (m_bMDIMode) {
    pane->ConvertToTabbedDocument(TRUE);
  } else {
    ShowPane(pane, TRUE, FALSE, TRUE);
  }
  pane->ShowPane(TRUE, FALSE, TRUE);
  MoveFrameOf(pane, rect);
  return pane;
}

CBasePane* CMainFrame::MakeDefaultMarketPricePane(const CRect& rect) {
  const torvi::PaneRange& range = torvi::kMarketPricePanes;
  CBasePane* pane = CreatePaneByClass(ModuleHooks().panes.market_price.runtime_class, range.first_id, range.last_id,
                                      range.text_id, range.icon);
  MoveFrameOf(pane, rect);
  return pane;
}

void CMainFrame::ArrangeDefaultLayout() {
  const CSize screen = ScreenSize();
  const int cx = screen.cx;
  const int cy = screen.cy;
  const int h = m_nRibbonHeight;
  // In MDI mode the places are the MDI client's, below the ribbon.
  const int shift = m_bMDIMode ? h : 0;
  if (!m_bMDIMode) {
    MoveWindow(0, 0, cx, h);
    ShowWindow(SW_SHOW);
    UpdateWindow();
  } else if (!IsZoomed()) {
    // The arrangement covers the screen, so the MDI frame is the maximised window of its
    // mode: at the size a first start creates it the right and lower panes lie outside it.
    ShowWindow(SW_SHOWMAXIMIZED);
  }
  if (m_pClientAccountPane != nullptr && m_pClientAccountPane->GetSafeHwnd()) {
    if (m_bMDIMode) {
      if (CWnd* child = m_pClientAccountPane->GetParent()) child->MoveWindow(0, 0, cx * 5 / 6, cy * 17 / 28 - h);
    } else {
      const CRect place(0, h, cx * 5 / 6, cy * 17 / 28);
      m_pClientAccountPane->FloatPane(place, DM_UNKNOWN, true);
      if (CWnd* frame = m_pClientAccountPane->GetParent()) frame->MoveWindow(place);
    }
  }
  MakeDefaultKChartPane(CRect(0, cy * 17 / 28 - shift, cx / 3, cy - kBottomMargin - shift));
  if (CDockablePane* order = AdvanceOrderModule::IOrderTicket::GetInstance()->CreateNewAdvOrderDlg()) {
    if (CWnd* frame = order->GetParent(); frame != nullptr && frame->GetSafeHwnd()) {
      CRect place;
      frame->GetWindowRect(&place);
      m_sizeDefaultAdvOrder = place.Size();
      const int x = cx - place.Width() - (m_bMDIMode ? 10 : 0);
      frame->MoveWindow(x, m_bMDIMode ? 0 : h, place.Width(), place.Height());
      frame->BringWindowToTop();
    }
  }
  MakeDefaultMarketPricePane(
      CRect(cx / 3, cy * 17 / 28 - shift, m_bMDIMode ? cx - 10 : cx, cy - kBottomMargin - shift));
}

LRESULT CMainFrame::OnArrangeDefaultLayout(WPARAM, LPARAM) {
  ArrangeDefaultLayout();
  return 0;
}

void CMainFrame::NudgeRibbonLayout() {
  if (!GetSafeHwnd()) return;
  CRect place;
  GetWindowRect(&place);
  SetWindowPos(nullptr, 0, 0, place.Width() + 1, place.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (m_wndRibbonBar.GetSafeHwnd()) m_wndRibbonBar.ForceRecalcLayout();
  SetWindowPos(nullptr, 0, 0, place.Width(), place.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMainFrame::RestoreForLayoutFile() {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  if (!IsZoomed() || !GetWindowPlacement(&placement)) {
    ShowWindow(SW_RESTORE);
    return;
  }
  GetWindowRect(&placement.rcNormalPosition);
  placement.flags &= ~WPF_RESTORETOMAXIMIZED;
  placement.showCmd = SW_SHOWNORMAL;
  SetWindowPlacement(&placement);
}

void CMainFrame::ApplyLayoutFile(const CString& path) {
  RestoreForLayoutFile();
  CWinAppEx* app = App();
  const CString settings = app != nullptr ? app->GetRegSectionPath(u"Settings") : CString();
  // The file was checked when it was chosen; what is read now is checked again, since it may
  // have changed or gone since.
  std::string error;
  const bool read = torvi::BeginLayoutFile(std::u16string(path.GetString()), true, &error);
  if (!read || app == nullptr || !torvi::IsAcceptableLoadedLayout(settings.GetString())) {
    torvi::DiscardLayoutFile();
    UpdateOpenedWindowMenu();
    torvi::ShowLayoutLoadError(*this, path, error);
    return;
  }
  CSettingsStoreSP::SetRuntimeClass(RUNTIME_CLASS(FileSettingsStore));
  app->LoadState(this);
  // The frame takes the place and size the layout was saved with, not the restored one.
  app->ReloadWindowPlacement(this);
  torvi::EndLayoutFile();
  CSettingsStoreSP::SetRuntimeClass(nullptr);
  UpdateOpenedWindowMenu();
}

void CMainFrame::OnCustomerSettingChange() {
  for (CBasePane* pane : GetMiniFramePanes()) {
    if (auto* dockable = DYNAMIC_DOWNCAST(CRCDockablePane, pane)) {
      dockable->OnCustomerSettingChange();
    } else if (auto* dialog = DYNAMIC_DOWNCAST(CRCPaneDialog, pane)) {
      dialog->OnCustomerSettingChange();
    }
  }
  // The options sheet may have changed the mode.
  if (CConfigData::GetInstance()->IsMDIEnable()) {
    SwitchToMDIMode();
  } else {
    SwitchToFloatingMode();
  }
}
