/*
 * Puts a chart view in a child frame inside a dockable pane and keeps its symbol and cycle in the
 * settings store. OnCreate builds the frame, then the view, and either may fail without failing
 * the pane, so later methods treat a null view as an empty pane. OnDestroy clears both pointers
 * because the windows delete their own objects.
 */
#include "quoteboard/kchart_dock_pane.h"

#include "config_store/config_data.h"
#include "mfc/frame_wnd.h"
#include "mfc/settings_store.h"
#include "quoteboard/kchart_view.h"
#include "quoteboard/kdata_info_dlg.h"
#include "quoteboard/quoteboard_exports.h"
#include "ui/panes/pane_state_key.h"
#include "ui/panes/popup_frames.h"

IMPLEMENT_SERIAL(CKChartDockPane, CBaseDockpane, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CKChartDockPane, CBaseDockpane)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_DESTROY()
  ON_MESSAGE(CKChartDockPane::kReconnectedMessage, &CKChartDockPane::OnReconnected)
  ON_MESSAGE(CKChartDockPane::kHidePaneMessage, &CKChartDockPane::OnHidePane)
END_MESSAGE_MAP()

CKChartDockPane::CKChartDockPane() : m_pFrame(new CFrameWnd) {}

CKChartDockPane::~CKChartDockPane() {
  // A frame whose window was never made is not deleted by its own end.
  if (!m_bFrameCreated) delete m_pFrame;
}

void CKChartDockPane::OnDestroy() {
  // Must run while m_pView still points to the view. Once both pointers are null, a late resize or
  // language change does nothing.
  OnHideKChartView(m_pView);
  // The frame and the view end with the pane's window and delete themselves.
  m_pView = nullptr;
  m_pFrame = nullptr;
  CBaseDockpane::OnDestroy();
}

int CKChartDockPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CBaseDockpane::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  CRect client;
  GetClientRect(&client);
  // Set before Create, because even a failed Create deletes the frame and the destructor must not
  // delete it again.
  m_bFrameCreated = true;
  if (!m_pFrame->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, client, this)) {
    // A frame deletes itself with its failed window.
    m_pFrame = nullptr;
    // Creation still succeeds here, so the pane stays docked without a chart.
    return 0;
  }
  m_pView = dynamic_cast<CKChartView*>(CreateKChartView(m_pFrame));
  if (m_pView != nullptr) m_pView->MoveWindow(0, 0, client.Width(), client.Height());
  SetLang(CConfigData::GetInstance()->GetLangue());
  return 0;
}

void CKChartDockPane::OnSize(UINT nType, int cx, int cy) {
  CBaseDockpane::OnSize(nType, cx, cy);
  if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr) return;
  m_pFrame->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (m_pView != nullptr && m_pView->GetSafeHwnd()) m_pView->MoveWindow(0, 0, cx, cy);
}

// Returns 1 even when there is no view or the view refuses the symbol.
int CKChartDockPane::SetSymbolAndType(const CString& symbol, int cycle) {
  if (m_pView != nullptr) m_pView->SetSymbolAndType(symbol, cycle);
  return 1;
}

void CKChartDockPane::SelectKChartCycle(UINT id) {
  // Posted as a command so that it takes the same path through the view's OnCommand as a menu
  // choice, after the current message is done.
  if (m_pView != nullptr && m_pView->GetSafeHwnd()) m_pView->PostMessage(WM_COMMAND, id, 0);
}

CString CKChartDockPane::GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  return widget_panes::PaneStateKey(*this, u"KChartDockPane", u"KChartDockPanee", lpszProfileName, nIndex, uiID);
}

// Writes a cycle below 2 as 1, so 0 is stored as 1 while 5 stays 5. An empty symbol is not
// written, which leaves an earlier one in the key. The result is the base class's alone.
BOOL CKChartDockPane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, FALSE);
  if (registry.CreateKey(GetSectionStr(lpszProfileName, nIndex, uiID))) {
    int cycle = 1;
    const CString symbol = m_pView != nullptr ? m_pView->GetModuleSymbol(&cycle) : CString();
    if (!symbol.IsEmpty()) registry.Write(u"Symbol", symbol.GetString());
    registry.Write(u"ChartType", cycle < 2 ? 1 : cycle);
  }
  return CRCDockablePane::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL CKChartDockPane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, TRUE);
  if (registry.Open(GetSectionStr(lpszProfileName, nIndex, uiID))) {
    CString symbol;
    int cycle = 1;
    registry.Read(u"Symbol", symbol);
    if (!registry.Read(u"ChartType", cycle)) cycle = 1;
    // A key without a symbol still passes its cycle on with an empty text, which the view accepts.
    if (m_pView != nullptr) m_pView->SetSymbolAndType(symbol, cycle);
  }
  SetLang(CConfigData::GetInstance()->GetLangue());
  return CRCDockablePane::LoadState(lpszProfileName, nIndex, uiID);
}

void CKChartDockPane::GetVistors(std::vector<void*>& visitors) {
  if (m_pView == nullptr) return;
  visitors.push_back(m_pView->GetDocument());
  visitors.push_back(m_pView);
}

void CKChartDockPane::SetLang(int language) {
  CBaseDockpane::SetLang(language);
  if (m_pView == nullptr || m_pView->GetSafeHwnd() == nullptr) return;
  m_pView->UpdateCaption();
  // The pop-up is a window of its own and exists only after its first use, so it gets the language
  // by a separate message.
  if (CKdataInfoDlg* info = m_pView->GetInfoDlg(); info != nullptr && info->GetSafeHwnd()) {
    info->SendMessage(WM_PANE_SETLANG, static_cast<WPARAM>(language), 0);
  }
}

void CKChartDockPane::ShowPane(BOOL bShow, BOOL bDelay, BOOL bActivate) {
  CBaseDockpane::ShowPane(bShow, bDelay, bActivate);
  if (!bShow) OnHideKChartView(m_pView);
}

LRESULT CKChartDockPane::OnHidePane(WPARAM, LPARAM) {
  OnHideKChartView(m_pView);
  return 0;
}

LRESULT CKChartDockPane::OnReconnected(WPARAM, LPARAM) {
  if (m_pView != nullptr) m_pView->Reload();
  return 0;
}
