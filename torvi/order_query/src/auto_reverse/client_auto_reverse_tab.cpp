#include "order_query/client_auto_reverse_tab.h"

#include <memory>

#include "common_api/module_messages.h"
#include "mfc/message_map.h"
#include "module/order_query_module.h"
#include "order_query/client_auto_reverse_pane.h"
#include "ui/panes/pane_messages.h"

IMPLEMENT_DYNCREATE(CClientAutoReverseTab, CMDITabDockPane)

BEGIN_MESSAGE_MAP(CClientAutoReverseTab, CMDITabDockPane)
  ON_WM_CREATE()
  ON_MESSAGE(kWmDataFeedConnected, &CClientAutoReverseTab::OnReconnected)
END_MESSAGE_MAP()

CClientAutoReverseTab::CClientAutoReverseTab() : m_pPane(std::make_unique<CClientAutoReversePane>()) {}

CClientAutoReverseTab::~CClientAutoReverseTab() = default;

int CClientAutoReverseTab::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMDITabDockPane::OnCreate(lpCreateStruct) == -1) return -1;
  const CString title = order_query::LoadOrderQueryString(kTitleText);
  {
    order_query::ScopedOrderQueryResources resources;
    m_pPane->Create(title.GetString(), this, FALSE, kPaneId, kPaneStyle, kPaneId);
  }
  AddTab(m_pPane.get(), 1, 1, 0);
  return 0;
}

LRESULT CClientAutoReverseTab::OnReconnected(WPARAM, LPARAM) { return 0; }

void CClientAutoReverseTab::RefreshTabLabel() {
  CMFCTabCtrl& tabs = GetTabCtrl();
  if (tabs.GetSafeHwnd() == nullptr || tabs.GetTabsNum() != 1 || tabs.GetTabID(0) == 0) return;
  tabs.SetTabLabel(0, order_query::LoadOrderQueryString(kTitleText));
}

void CClientAutoReverseTab::SetLang(int language) {
  CMDITabDockPane::SetLang(language);
  RefreshTabLabel();
  if (m_pPane->GetSafeHwnd() != nullptr) m_pPane->SetLang(language);
}

void CClientAutoReverseTab::SetFont(int font) {
  RefreshTabLabel();
  if (m_pPane->GetSafeHwnd() != nullptr) m_pPane->SendMessage(WM_PANE_SETFONT, static_cast<WPARAM>(font), 0);
}

void CClientAutoReverseTab::OnCustomerSettingChange() {
  if (m_pPane->GetSafeHwnd() != nullptr) m_pPane->OnCustomSettingChange();
}

void CClientAutoReverseTab::GetVistors(std::vector<void*>& visitors) { m_pPane->GetVistors(visitors); }
