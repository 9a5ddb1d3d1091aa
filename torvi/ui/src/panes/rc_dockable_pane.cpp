#include "ui/panes/rc_dockable_pane.h"

#include "mfc/docking/pane_frame_wnd.h"
#include "mfc/mdi_ex.h"
#include "mfc/message_map.h"
#include "pane_state_steps.h"
#include "ui/panes/popup_frames.h"

namespace {

constexpr LPCWSTR kDockablePaneSection = u"RCDockablePane";

}  // namespace

IMPLEMENT_SERIAL(CRCDockablePane, CDockablePane, VERSIONABLE_SCHEMA | 3)
IMPLEMENT_SERIAL(CBaseDockpane, CRCDockablePane, VERSIONABLE_SCHEMA | 3)
IMPLEMENT_DYNAMIC(CMDITabDockPane, CRCDockablePane)

CRCDockablePane::CRCDockablePane() = default;
CRCDockablePane::~CRCDockablePane() = default;

BOOL CRCDockablePane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  return widget_panes::SaveStateWithMDIPlacement<CDockablePane>(*this, lpszProfileName, nIndex, uiID);
}

BOOL CRCDockablePane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  return widget_panes::LoadStateWithMDIPlacement<CDockablePane>(*this, lpszProfileName, nIndex, uiID);
}

void CRCDockablePane::SaveMDIState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  m_mdiPlacement.Save(*this, kDockablePaneSection, lpszProfileName, nIndex, uiID);
}

void CRCDockablePane::LoadMDIState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  m_mdiPlacement.Load(*this, kDockablePaneSection, lpszProfileName, nIndex, uiID);
}

void CRCDockablePane::Serialize(CArchive& ar) {
  m_mdiPlacement.Serialize(ar, *this);
  CDockablePane::Serialize(ar);
}

void CRCDockablePane::PostNcDestroy() {
  CDockablePane::PostNcDestroy();
  delete this;
}

BEGIN_MESSAGE_MAP(CBaseDockpane, CRCDockablePane)
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
  ON_MESSAGE(WM_PANE_TICKSYMBOL, &CBaseDockpane::OnSetTickDataSymbol)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CBaseDockpane::CBaseDockpane() = default;
CBaseDockpane::~CBaseDockpane() = default;

void CBaseDockpane::SetLang(int) { m_langTexts.Reload(this); }

LRESULT CBaseDockpane::OnSetTickDataSymbol(WPARAM wParam, LPARAM) {
  const auto* symbol = reinterpret_cast<const WCHAR*>(wParam);
  GetAdvancePirceSymbol(symbol != nullptr ? CString(symbol) : CString());
  return 0;
}

void CBaseDockpane::OnDestroy() { CDockablePane::OnDestroy(); }

BEGIN_MESSAGE_MAP(CMDITabDockPane, CRCDockablePane)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_MESSAGE(WM_PANE_SETLANG, &CMDITabDockPane::OnSetLang)
  ON_MESSAGE(WM_PANE_SETFONT, &CMDITabDockPane::OnSetFont)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CMDITabDockPane::CMDITabDockPane() = default;
CMDITabDockPane::~CMDITabDockPane() = default;

int CMDITabDockPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CRCDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  if (!m_wndTabs.Create(CMFCTabCtrl::STYLE_3D_VS2005, CRect(0, 0, 0, 0), this, 1, CMFCTabCtrl::LOCATION_BOTTOM,
                        FALSE)) {
    return -1;
  }
  m_wndTabs.SetFlatFrame();
  return 0;
}

void CMDITabDockPane::OnSize(UINT nType, int cx, int cy) {
  CDockablePane::OnSize(nType, cx, cy);
  if (m_wndTabs.m_hWnd == nullptr) return;
  m_wndTabs.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
}

void CMDITabDockPane::AddTab(CWnd* pWnd, int, int nImage, int bDetachable) {
  if (pWnd == nullptr) return;
  CString label;
  pWnd->GetWindowText(label);
  pWnd->SetParent(this);
  m_wndTabs.AddTab(pWnd, label.GetString(), static_cast<UINT>(nImage), bDetachable);
}

void CMDITabDockPane::SetLang(int) {
  const CString caption = CLangTextReload::LoadText(static_cast<UINT>(GetDlgCtrlID()));
  SetWindowText(caption.GetString());
  // Only a frame of the pane's own takes its caption: a docked pane's parent is the main
  // frame, whose title is not the pane's.
  CWnd* parent = GetParent();
  if (parent != nullptr &&
      (parent->IsKindOf(RUNTIME_CLASS(CPaneFrameWnd)) || parent->IsKindOf(RUNTIME_CLASS(CMDIChildWndEx)))) {
    parent->SetWindowText(caption.GetString());
  }
  CLangTextReload().Reload(this);
}

LRESULT CMDITabDockPane::OnSetLang(WPARAM wParam, LPARAM) {
  SetLang(static_cast<int>(wParam));
  return 0;
}

LRESULT CMDITabDockPane::OnSetFont(WPARAM wParam, LPARAM) {
  SetFont(static_cast<int>(wParam));
  return 0;
}

void CMDITabDockPane::OnDestroy() { CDockablePane::OnDestroy(); }
