/*
 * Hosts a tick chart view in a dockable pane: the pane holds a plain child frame, the frame holds
 * the view, and size changes are passed down to both. Symbol, language and action commands reach
 * the view as posted messages, so they take effect after the caller has returned. Saving the
 * pane's state also stores the view's symbol in the pane's registry section, and loading posts
 * that symbol back to the view.
 */
#include "quoteboard/tick_dock_pane.h"

#include "config_store/config_data.h"
#include "mfc/frame_wnd.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "module/quoteboard_module.h"
#include "quoteboard/quoteboard_exports.h"
#include "quoteboard/tick_view.h"
#include "ui/panes/pane_state_key.h"
#include "ui/panes/popup_frames.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"

IMPLEMENT_SERIAL(CTickDockPane, CBaseDockpane, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CTickDockPane, CBaseDockpane)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_SETFOCUS()
  ON_WM_DESTROY()
  ON_COMMAND(CTickDockPane::kResetCommand, &CTickDockPane::OnReset)
  ON_UPDATE_COMMAND_UI(CTickDockPane::kResetCommand, &CTickDockPane::OnResetUI)
END_MESSAGE_MAP()

int CTickDockPane::m_nTotalPane = 0;
CTickDockPane* CTickDockPane::m_pFocusPane = nullptr;

// The frame object exists from here on, but it has no window until OnCreate. Until m_bFrameCreated
// is set, the destructor is the one that frees it.
CTickDockPane::CTickDockPane() : m_pFrame(new CFrameWnd) {
  ++m_nTotalPane;
  m_pFocusPane = this;
}

CTickDockPane::~CTickDockPane() {
  --m_nTotalPane;
  m_pFocusPane = nullptr;
  // A frame whose window was never made is not deleted by its own end.
  if (!m_bFrameCreated) delete m_pFrame;
}

void CTickDockPane::OnDestroy() {
  // The frame and the view end with the pane's window and delete themselves.
  m_pView = nullptr;
  // Cleared ahead of the base handler, so that a size change or command arriving later in the
  // teardown finds null instead of a dying window.
  m_pFrame = nullptr;
  CBaseDockpane::OnDestroy();
}

int CTickDockPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CBaseDockpane::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  CRect client;
  GetClientRect(&client);
  if (!m_pFrame->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, client, this)) {
    // A frame deletes itself with its failed window.
    m_pFrame = nullptr;
    // The flag says that the destructor must leave the frame alone, not that a frame window
    // exists.
    m_bFrameCreated = true;
    // Zero keeps the pane's window alive, though without a chart.
    return 0;
  }
  m_bFrameCreated = true;
  // The cast gives null when no view was made or it is of another class; the pane then keeps an
  // empty frame.
  m_pView = dynamic_cast<CTickView*>(CreateTickView(m_pFrame));
  if (m_pView != nullptr) m_pView->MoveWindow(0, 0, client.Width(), client.Height());
  // Comes after the view is made, because SetLang also posts the language to it.
  SetLang(CConfigData::GetInstance()->GetLangue());
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  return 0;
}

void CTickDockPane::OnSize(UINT nType, int cx, int cy) {
  CBaseDockpane::OnSize(nType, cx, cy);
  // WM_SIZE can arrive before the frame has its window and after OnDestroy has dropped it.
  if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr) return;
  m_pFrame->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (m_pView != nullptr && m_pView->GetSafeHwnd()) m_pView->MoveWindow(0, 0, cx, cy);
}

void CTickDockPane::OnSetFocus(CWnd* pOldWnd) {
  CBaseDockpane::OnSetFocus(pOldWnd);
  m_pFocusPane = this;
}

// TRUE means only that the change was queued. Once the post succeeds, the view's OnSetSymbol frees
// the block; until then it belongs to this method. An empty symbol, one too long for the block, or
// a missing view window gives FALSE.
BOOL CTickDockPane::SetSymbol(const CString& symbol) {
  if (symbol.IsEmpty() || m_pView == nullptr || m_pView->GetSafeHwnd() == nullptr) return FALSE;
  char* block = CTickView::NewSymbolBlock(win32::WideToMultiByte(symbol.GetString(), CP_ACP));
  if (block == nullptr) return FALSE;
  if (!m_pView->PostMessage(CTickView::kSymbolMessage, reinterpret_cast<WPARAM>(block), 0)) {
    delete[] block;
    return FALSE;
  }
  return TRUE;
}

void CTickDockPane::SetActionCommand(UINT message, int flag) {
  if (m_pView != nullptr && m_pView->GetSafeHwnd()) m_pView->PostMessage(message, static_cast<WPARAM>(flag), 0);
}

CString CTickDockPane::GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  return widget_panes::PaneStateKey(*this, u"CTickDockPane", u"CTickDockPanee", lpszProfileName, nIndex, uiID);
}

BOOL CTickDockPane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, FALSE);
  if (registry.CreateKey(GetSectionStr(lpszProfileName, nIndex, uiID))) {
    // Without a view an empty symbol is written, which replaces the one stored before.
    const std::string symbol = m_pView != nullptr ? m_pView->GetSymbol() : std::string();
    registry.Write(u"Symbol", CString(win32::MultiByteToWide(symbol, CP_THREAD_ACP).c_str()).GetString());
  }
  return CRCDockablePane::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL CTickDockPane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, TRUE);
  CString symbol;
  // Without the section or its Symbol value the view keeps what it has. A stored empty text
  // changes nothing either, since SetSymbol turns it down.
  if (registry.Open(GetSectionStr(lpszProfileName, nIndex, uiID)) && registry.Read(u"Symbol", symbol)) {
    SetSymbol(symbol);
  }
  // SetSymbol above has only posted its message, so this caption is still built from the symbol
  // the view holds now.
  SetLang(CConfigData::GetInstance()->GetLangue());
  return CRCDockablePane::LoadState(lpszProfileName, nIndex, uiID);
}

void CTickDockPane::GetVistors(std::vector<void*>& visitors) {
  if (m_pView == nullptr) return;
  visitors.push_back(m_pView->GetDocument());
  visitors.push_back(m_pView);
}

void CTickDockPane::SetLang(int language) {
  CBaseDockpane::SetLang(language);
  CString caption = quoteboard::LoadQuoteBoardString(kCaptionText);
  // The symbol is joined with a hyphen: a caption "Tick" and a symbol "ABC" give "Tick-ABC".
  // Without a symbol the plain caption stands.
  if (m_pView != nullptr && !m_pView->GetSymbol().empty()) {
    caption += u"-" + CString(win32::MultiByteToWide(m_pView->GetSymbol(), CP_ACP).c_str());
  }
  CWnd* parent = GetParent();
  // A floating pane sits in a popup frame, whose title bar shows the text; otherwise the pane's
  // own window carries it.
  if (parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd))) {
    parent->SetWindowText(caption);
  } else {
    SetWindowText(caption);
  }
  // In MDI mode the parent is the pane's child frame; docked in the main window, the
  // program's title stays its own.
  if (CConfigData::GetInstance()->IsMDIEnable() && parent != nullptr && parent != AfxGetMainWnd()) {
    parent->SetWindowText(caption);
  }
  if (m_pView != nullptr && m_pView->GetSafeHwnd()) {
    m_pView->PostMessage(CTickView::kLanguageMessage, static_cast<WPARAM>(language), 0);
  }
}

void CTickDockPane::OnReset() {
  TrvMessageBox(this, quoteboard::LoadQuoteBoardString(kCaptionText), quoteboard::LoadQuoteBoardString(kResetText),
                nullptr, CSize(0, 0), kTrvMessageBoxOk, TRUE);
}

void CTickDockPane::OnResetUI(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
