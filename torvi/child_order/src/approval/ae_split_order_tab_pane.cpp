/*
 * Shows the approval list and the history of split requests as two tabs of one docking pane. Both
 * pane objects exist from construction, but their windows only once OnCreate has made them, and
 * either may fail, so the calls that need a window test its handle first. Language, font and
 * customer setting changes are passed on to both panes, a reconnect to the approval list alone.
 */
#include "child_order/ae_split_order_tab_pane.h"

#include <memory>

#include "child_order/split_order_approval_pane.h"
#include "child_order/split_order_history_pane.h"
#include "child_order/split_texts.h"
#include "common_api/module_messages.h"
#include "mfc/message_map.h"
#include "module/child_order_ids.h"
#include "ui/panes/pane_messages.h"

IMPLEMENT_SERIAL(AESpiltOrderTabPane, CMDITabDockPane, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(AESpiltOrderTabPane, CMDITabDockPane)
  ON_WM_CREATE()
  ON_MESSAGE(kWmDataFeedConnected, &AESpiltOrderTabPane::OnReconnected)
END_MESSAGE_MAP()

AESpiltOrderTabPane::AESpiltOrderTabPane()
    : m_pApprovalPane(std::make_unique<CSplitOrderApprovalPane>()),
      m_pHistoryPane(std::make_unique<SplitOrderAppHistroy>()) {}

AESpiltOrderTabPane::~AESpiltOrderTabPane() = default;

int AESpiltOrderTabPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMDITabDockPane::OnCreate(lpCreateStruct) == -1) return -1;
  using namespace child_order_ids;
  // A pane whose window fails is still added: its tab stays empty.
  m_pApprovalPane->Create(LoadResText(kApprovalTabText).GetString(), this, kTabStyle, kApprovalPaneId);
  m_pHistoryPane->Create(LoadResText(kHistoryTabText).GetString(), this, kTabStyle, kHistoryPaneId);
  AddTab(m_pApprovalPane.get(), 1, 1, 0);
  AddTab(m_pHistoryPane.get(), 1, 0, 0);
  return 0;
}

LRESULT AESpiltOrderTabPane::OnReconnected(WPARAM, LPARAM) {
  // The history is left alone: it asks the server only when the user presses REQUEST.
  if (m_pApprovalPane->GetSafeHwnd() != nullptr) m_pApprovalPane->Reconnected();
  return 0;
}

void AESpiltOrderTabPane::RelabelTabs() {
  CMFCTabCtrl& tabs = GetTabCtrl();
  if (tabs.GetSafeHwnd() == nullptr) return;
  for (int tab = 0; tab < tabs.GetTabsNum(); ++tab) {
    CWnd* window = tabs.GetTabWnd(tab);
    if (window == nullptr) continue;
    // The tab is recognised by its window's class, not its index, so a label stays with its pane
    // whatever the tab order.
    if (window->IsKindOf(RUNTIME_CLASS(CSplitOrderApprovalPane))) {
      tabs.SetTabLabel(tab, LoadResText(child_order_ids::kApprovalTabText));
    } else if (window->IsKindOf(RUNTIME_CLASS(SplitOrderAppHistroy))) {
      tabs.SetTabLabel(tab, LoadResText(child_order_ids::kHistoryTabText));
    }
  }
}

void AESpiltOrderTabPane::SetLang(int language) {
  CMDITabDockPane::SetLang(language);
  RelabelTabs();
  if (m_pApprovalPane->GetSafeHwnd() != nullptr) m_pApprovalPane->SetLang(language);
  if (m_pHistoryPane->GetSafeHwnd() != nullptr) m_pHistoryPane->SetLang(language);
}

void AESpiltOrderTabPane::SetFont(int size) {
  RelabelTabs();
  for (CWnd* pane : {static_cast<CWnd*>(m_pApprovalPane.get()), static_cast<CWnd*>(m_pHistoryPane.get())}) {
    if (pane->GetSafeHwnd() != nullptr) pane->SendMessage(WM_PANE_SETFONT, static_cast<WPARAM>(size), 0);
  }
}

void AESpiltOrderTabPane::OnCustomerSettingChange() {
  if (m_pApprovalPane->GetSafeHwnd() != nullptr) m_pApprovalPane->OnCustomerSettingChange();
  if (m_pHistoryPane->GetSafeHwnd() != nullptr) m_pHistoryPane->OnCustomerSettingChange();
}

// Needs no window check, as the pointers belong to the pane objects. The safe close drops pending
// replies by these pointers, so a pane left out here could be called back after its deletion.
void AESpiltOrderTabPane::GetVistors(std::vector<void*>& visitors) {
  m_pApprovalPane->GetVistors(visitors);
  m_pHistoryPane->GetVistors(visitors);
}
