/*
 * Shows the index pane as a tab of a dock pane and passes font, language and settings changes on
 * to it. The pane object exists from construction but its window only from OnCreate, so these
 * relays test a window handle before they touch the pane or its grid.
 */
#include "quoteboard/eas_tab_dock_pane.h"

#include <memory>

#include "common_api/module_messages.h"
#include "eas_index/eas_texts.h"
#include "mfc/message_map.h"
#include "module/quoteboard_module.h"
#include "quoteboard/eas_index_pane.h"
#include "ui/panes/pane_messages.h"

IMPLEMENT_SERIAL(CEASTabDockPane, CMDITabDockPane, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CEASTabDockPane, CMDITabDockPane)
  ON_WM_CREATE()
  ON_MESSAGE(kWmDataFeedConnected, &CEASTabDockPane::OnReconnected)
END_MESSAGE_MAP()

CEASTabDockPane::CEASTabDockPane() : m_pPane(std::make_unique<CEASIndexPane>()) {}

CEASTabDockPane::~CEASTabDockPane() = default;

int CEASTabDockPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMDITabDockPane::OnCreate(lpCreateStruct) == -1) return -1;
  const CString name = quoteboard::LoadQuoteBoardString(eas_texts::kPaneName);
  // A failed pane window returns -1, which makes Windows abandon this window's creation as well.
  if (!m_pPane->CreatePane(name.GetString(), this, kPaneStyle, kPaneId)) return -1;
  AddTab(m_pPane.get(), 1, 1, 0);
  return 0;
}

LRESULT CEASTabDockPane::OnReconnected(WPARAM, LPARAM) { return 0; }

// Hands out raw pointers that the pane goes on owning; the grid adds its own entries first.
void CEASTabDockPane::GetVistors(std::vector<void*>& visitors) {
  // The pane too: its class list request names it.
  m_pPane->GetGrid().Close(visitors);
  visitors.push_back(&m_pPane->GetStats());
  visitors.push_back(m_pPane.get());
}

void CEASTabDockPane::OnCustomerSettingChange() {
  if (m_pPane->GetGrid().GetSafeHwnd()) m_pPane->GetGrid().OnCustomSettingChange();
}

void CEASTabDockPane::RelabelTabs() {
  CMFCTabCtrl& tabs = GetTabCtrl();
  if (tabs.GetSafeHwnd() == nullptr) return;
  for (int tab = 0; tab < tabs.GetTabsNum(); ++tab) {
    CWnd* window = tabs.GetTabWnd(tab);
    // Finds the tab by its window's class, so the label stays right whatever position the tab
    // holds.
    if (window != nullptr && window->IsKindOf(RUNTIME_CLASS(CEASIndexPane))) {
      tabs.SetTabLabel(tab, quoteboard::LoadQuoteBoardString(eas_texts::kTabLabel));
    }
  }
}

void CEASTabDockPane::SetFont(int size) {
  RelabelTabs();
  if (m_pPane->GetSafeHwnd()) m_pPane->SendMessage(WM_PANE_SETFONT, static_cast<WPARAM>(size), 0);
}

void CEASTabDockPane::SetLang(int language) {
  CMDITabDockPane::SetLang(language);
  RelabelTabs();
  if (m_pPane->GetSafeHwnd()) m_pPane->ApplyLanguage();
}
