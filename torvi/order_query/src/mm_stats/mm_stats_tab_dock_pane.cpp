/*
 * Hosts the live statistics list and the history enquiry as two tabs of one dockable pane. It owns
 * both panes from construction, creates their windows when its own window is created, and passes
 * language, font, settings and closing on to them. Calls that need a window test for one first,
 * because a tab's window may be missing.
 */
#include "order_query/mm_stats_tab_dock_pane.h"

#include <memory>

#include "common_api/module_messages.h"
#include "mfc/message_map.h"
#include "module/order_query_module.h"
#include "order_query/mm_stats_history_pane.h"
#include "order_query/mm_stats_pane.h"
#include "ui/panes/pane_messages.h"

IMPLEMENT_SERIAL(CMMStatsTabDockPane, CMDITabDockPane, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CMMStatsTabDockPane, CMDITabDockPane)
  ON_WM_CREATE()
  ON_MESSAGE(kWmDataFeedConnected, &CMMStatsTabDockPane::OnReconnected)
END_MESSAGE_MAP()

CMMStatsTabDockPane::CMMStatsTabDockPane()
    : m_pListPane(std::make_unique<CMMStatsPane>()), m_pHistoryPane(std::make_unique<CMMStatsHistoryPane>()) {}

CMMStatsTabDockPane::~CMMStatsTabDockPane() = default;

int CMMStatsTabDockPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // The base window must exist first, as it is the parent of both panes; if it fails, no tab is
  // made.
  if (CMDITabDockPane::OnCreate(lpCreateStruct) == -1) return -1;
  // A pane whose window fails is still added: its tab stays empty.
  m_pListPane->Create(order_query::LoadOrderQueryString(kListTitleText).GetString(), this, kTabStyle);
  m_pHistoryPane->Create(order_query::LoadOrderQueryString(CMMStatsHistoryPane::kTitleText).GetString(), this,
                         kTabStyle);
  AddTab(m_pListPane.get(), 1, 1, 0);
  AddTab(m_pHistoryPane.get(), 1, 0, 0);
  return 0;
}

LRESULT CMMStatsTabDockPane::OnReconnected(WPARAM, LPARAM) { return 0; }

void CMMStatsTabDockPane::RelabelTabs() {
  CMFCTabCtrl& tabs = GetTabCtrl();
  if (tabs.GetSafeHwnd() == nullptr) return;
  for (int tab = 0; tab < tabs.GetTabsNum(); ++tab) {
    CWnd* window = tabs.GetTabWnd(tab);
    if (window == nullptr) continue;
    // A tab is recognised by the class of its window and not by its position, so the labels stay
    // right whatever order the tabs are in.
    if (window->IsKindOf(RUNTIME_CLASS(CMMStatsPane))) {
      tabs.SetTabLabel(tab, order_query::LoadOrderQueryString(kListTitleText));
    } else if (window->IsKindOf(RUNTIME_CLASS(CMMStatsHistoryPane))) {
      tabs.SetTabLabel(tab, order_query::LoadOrderQueryString(CMMStatsHistoryPane::kTitleText));
    }
  }
}

void CMMStatsTabDockPane::SetLang(int language) {
  CMDITabDockPane::SetLang(language);
  // Tab labels are held by the tab control, not by the panes, so they are loaded again here
  // besides the panes' own texts.
  RelabelTabs();
  if (m_pListPane->GetSafeHwnd() != nullptr) m_pListPane->SetLang(language);
  if (m_pHistoryPane->GetSafeHwnd() != nullptr) m_pHistoryPane->SetLang(language);
}

void CMMStatsTabDockPane::SetFont(int size) {
  RelabelTabs();
  for (CWnd* pane : {static_cast<CWnd*>(m_pListPane.get()), static_cast<CWnd*>(m_pHistoryPane.get())}) {
    // Sent, not posted, so both panes have changed their font when this returns.
    if (pane->GetSafeHwnd() != nullptr) pane->SendMessage(WM_PANE_SETFONT, static_cast<WPARAM>(size), 0);
  }
}

void CMMStatsTabDockPane::OnCustomerSettingChange() {
  m_pListPane->OnCustomSettingChange();
  m_pHistoryPane->OnCustomerSettingChange();
}

// Collects from both panes, so closing this one container covers the requests and subscriptions of
// each tab.
void CMMStatsTabDockPane::GetVistors(std::vector<void*>& visitors) {
  m_pListPane->GetVistors(visitors);
  m_pHistoryPane->GetVistors(visitors);
}
