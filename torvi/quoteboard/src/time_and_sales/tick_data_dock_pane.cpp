/*
 * Puts a CTickDataWnd inside a dockable pane and passes size, language, font and settings changes
 * on to it. The child is made in OnCreate and released in OnDestroy, so the forwarding methods
 * first test that it is there. Its symbol is saved in the pane's registry section and applied
 * again on loading.
 */
#include "quoteboard/tick_data_dock_pane.h"

#include <memory>

#include "mfc/settings_store.h"
#include "quoteboard/tick_data_wnd.h"
#include "ui/panes/pane_state_key.h"
#include "ui/panes/popup_frames.h"
#include "win32/cursor.h"
#include "win32/system_metrics.h"

IMPLEMENT_SERIAL(CTickDataDockPane, CBaseDockpane, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CTickDataDockPane, CBaseDockpane)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CTickDataDockPane::CTickDataDockPane() = default;

CTickDataDockPane::~CTickDataDockPane() = default;

int CTickDataDockPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CBaseDockpane::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  CRect client;
  GetClientRect(&client);
  // The pane owns the child object, so the child's class must not delete itself when its window
  // ends.
  m_pWnd = std::make_unique<CTickDataWnd>();
  const LPCWSTR window_class = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(nullptr, IDC_ARROW),
                                                   ::GetSysColorBrush(COLOR_BTNFACE));
  if (!m_pWnd->Create(window_class, u"TickDAtaWnd", WS_CHILD | WS_VISIBLE, client, this, kWndId)) {
    m_pWnd.reset();
    // Fails the creation of the pane's window, unlike a merely empty pane.
    return -1;
  }
  return 0;
}

void CTickDataDockPane::OnSize(UINT nType, int cx, int cy) {
  CBaseDockpane::OnSize(nType, cx, cy);
  if (m_pWnd != nullptr && m_pWnd->GetSafeHwnd()) m_pWnd->MoveWindow(0, 0, cx, cy);
}

void CTickDataDockPane::OnDestroy() {
  if (m_pWnd != nullptr) {
    // The default handling of WM_CLOSE destroys the window, hence the second test of the handle.
    // Either way the child's OnDestroy ends its subscription before the object is released.
    if (m_pWnd->GetSafeHwnd()) m_pWnd->SendMessage(WM_CLOSE);
    if (m_pWnd->GetSafeHwnd()) m_pWnd->DestroyWindow();
    m_pWnd.reset();
  }
  CBaseDockpane::OnDestroy();
}

CString CTickDataDockPane::GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  return widget_panes::PaneStateKey(*this, u"TickerDataDockPane", lpszProfileName, nIndex, uiID);
}

BOOL CTickDataDockPane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, FALSE);
  if (registry.CreateKey(GetSectionStr(lpszProfileName, nIndex, uiID))) {
    // The string returned by GetSymbol is a temporary that lives until Write has returned, so its
    // pointer stays valid for the call.
    registry.Write(u"Symbol", m_pWnd != nullptr ? m_pWnd->GetSymbol().GetString() : u"");
  }
  return CRCDockablePane::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL CTickDataDockPane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, TRUE);
  CString symbol;
  if (registry.Open(GetSectionStr(lpszProfileName, nIndex, uiID)) && registry.Read(u"Symbol", symbol) &&
      !symbol.IsEmpty() && m_pWnd != nullptr) {
    // Takes effect at once, unlike a posted change. An empty stored text is filtered out above
    // because SetSymbol would drop the current symbol for it.
    m_pWnd->SetSymbol(symbol);
  }
  return CRCDockablePane::LoadState(lpszProfileName, nIndex, uiID);
}

void CTickDataDockPane::GetVistors(std::vector<void*>& visitors) {
  if (m_pWnd != nullptr) visitors.push_back(m_pWnd.get());
}

// An empty symbol is passed on as well: it ends the child's subscription and empties its list.
void CTickDataDockPane::GetAdvancePirceSymbol(CString symbol) {
  if (m_pWnd != nullptr && m_pWnd->GetSafeHwnd()) m_pWnd->SetSymbol(symbol);
}

void CTickDataDockPane::SetLang(int language) {
  CBaseDockpane::SetLang(language);
  if (m_pWnd != nullptr && m_pWnd->GetSafeHwnd()) m_pWnd->ReloadTexts();
}

void CTickDataDockPane::SetFont(int size) {
  if (m_pWnd == nullptr || m_pWnd->GetGrid().GetSafeHwnd() == nullptr) return;
  m_pWnd->GetGrid().CreateViewListFont(size);
  // The column widths depend on the font, so they are fitted again after it changes.
  m_pWnd->GetGrid().FitAllColumns(FALSE);
}

void CTickDataDockPane::OnCustomerSettingChange() {
  if (m_pWnd == nullptr || m_pWnd->GetSafeHwnd() == nullptr) return;
  if (m_pWnd->GetGrid().GetSafeHwnd()) m_pWnd->GetGrid().OnCustomSettingChange();
  m_pWnd->Invalidate();
}
