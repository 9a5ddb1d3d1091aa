/*
 * Hosts a tabbed main frame inside a dock pane, sizing it with the pane and passing changes on to
 * it. Language and font changes go to the views of the template's documents, while an account
 * change goes to the frame itself. SaveTabs writes the tab count and then the values of the tabs
 * that have any. The frame pointer is null before creation and after destruction, so the methods
 * test it.
 */
#include "quoteboard/quote_tabs_dock_pane.h"

#include "base/logging.h"
#include "config_store/config_data.h"
#include "mfc/settings_store.h"
#include "module/dock_pane_frames.h"
#include "quoteboard/quote_tabs_main_frame.h"
#include "ui/panes/pane_messages.h"

IMPLEMENT_DYNAMIC(CQuoteTabsDockPane, CBaseDockpane)

BEGIN_MESSAGE_MAP(CQuoteTabsDockPane, CBaseDockpane)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CQuoteTabsDockPane::CQuoteTabsDockPane(CFrameWnd* (*make_frame)(), UINT account_message)
    : m_fnMakeFrame(make_frame), m_nAccountMessage(account_message) {}

CQuoteTabsDockPane::~CQuoteTabsDockPane() = default;

int CQuoteTabsDockPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CBaseDockpane::OnCreate(lpCreateStruct) == -1) return -1;
  m_pMainFrame = static_cast<CQuoteTabsMainFrame*>(quoteboard::MakePaneMainFrame(*this, m_fnMakeFrame));
  // Comes after the frame is made, because the language reaches the views through the frame's
  // template.
  SetLang(CConfigData::GetInstance()->GetLangue());
  return 1;
}

void CQuoteTabsDockPane::OnSize(UINT nType, int cx, int cy) {
  CBaseDockpane::OnSize(nType, cx, cy);
  if (m_pMainFrame && m_pMainFrame->GetSafeHwnd()) {
    m_pMainFrame->MoveWindow(0, 0, cx, cy);
    m_pMainFrame->RecalcLayout();
  }
}

void CQuoteTabsDockPane::OnDestroy() {
  // The frame goes with the pane's window and deletes itself.
  m_pMainFrame = nullptr;
  CBaseDockpane::OnDestroy();
}

LRESULT CQuoteTabsDockPane::OnChangeAccountID(WPARAM wParam, LPARAM lParam) {
  // Sent, not posted, so the frame has handled the change when this returns. The message number
  // was given to the constructor.
  if (m_pMainFrame && m_pMainFrame->GetSafeHwnd()) m_pMainFrame->SendMessage(m_nAccountMessage, wParam, lParam);
  return 0;
}

void CQuoteTabsDockPane::SendToViews(UINT message, WPARAM wParam) {
  quoteboard::ForEachDocument(DocTemplate(), [&](CDocument& document) {
    // The hook runs once per document, just before that document's views get the message. Its
    // default does nothing; a derived class can override it.
    BeforeViewsMessage(document, message);
    quoteboard::SendToViews(document, message, wParam);
  });
}

void CQuoteTabsDockPane::BeforeViewsMessage(CDocument&, UINT) {}

const CDocTemplate* CQuoteTabsDockPane::DocTemplate() const {
  return m_pMainFrame ? m_pMainFrame->GetDocTemplate() : nullptr;
}

void CQuoteTabsDockPane::SetLang(int language) {
  CBaseDockpane::SetLang(language);
  SendToViews(WM_PANE_SETLANG, static_cast<WPARAM>(language));
}

void CQuoteTabsDockPane::SetFont(int size) { SendToViews(WM_PANE_SETFONT, static_cast<WPARAM>(size)); }

BOOL CQuoteTabsDockPane::SaveTabs(const CString& section, BOOL result) {
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, FALSE);
  CMFCTabCtrl* tabs = m_pMainFrame ? m_pMainFrame->FirstTabGroup() : nullptr;
  // If the key cannot be made or there is no tab group, the caller's result is handed back
  // unchanged.
  if (!store.CreateKey(section.GetString()) || tabs == nullptr) return result;
  // Counts all tabs, including those skipped below. With three tabs and no values in the second,
  // TabNum is 3 and only indexes 0 and 2 are saved.
  store.Write(u"TabNum", tabs->GetTabsNum());
  for (int index = 0; index < tabs->GetTabsNum(); ++index) {
    auto* child = dynamic_cast<CMDIChildWndEx2*>(tabs->GetTabWnd(index));
    if (child == nullptr) {
      LOG(ERROR) << "Can't load the tab ctrl!";
      // Ends the whole save; tabs written before this one stay in the store.
      return FALSE;
    }
    CDocument* document = child->GetActiveDocument();
    if (!HasTabValues(document)) continue;
    CSettingsStoreSP tab_factory;
    CSettingsStore& tab = tab_factory.Create(FALSE, FALSE);
    if (!tab.CreateKey(quoteboard::TabSection(section, index).GetString())) continue;
    SaveTabValues(*document, tab);
  }
  return result;
}
