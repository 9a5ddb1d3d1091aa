#include "credit_signoff/credit_signoff_tab_dock_pane.h"

#include <memory>

#include "common_api/module_messages.h"
#include "credit_signoff/credit_signoff_history_pane.h"
#include "credit_signoff/credit_signoff_pane.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "module/credit_signoff_ids.h"
#include "module/credit_signoff_module_handle.h"
#include "ui/grid/list_status.h"
#include "ui/panes/pane_messages.h"
#include "ui/panes/pane_state_key.h"

namespace {

constexpr LPCWSTR kApprovalValue = u"PaneApproval";
constexpr LPCWSTR kHistoryValue = u"PaneHistory";

}  // namespace

IMPLEMENT_SERIAL(CCreditSignoffTabDockPane, CMDITabDockPane, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CCreditSignoffTabDockPane, CMDITabDockPane)
  ON_WM_CREATE()
  ON_MESSAGE(kWmDataFeedConnected, &CCreditSignoffTabDockPane::OnReconnected)
END_MESSAGE_MAP()

CCreditSignoffTabDockPane::CCreditSignoffTabDockPane()
    : m_pApprovalPane(std::make_unique<CCreditSignoffPane>()),
      m_pHistoryPane(std::make_unique<CCreditSignoffHistoryPane>()) {}

CCreditSignoffTabDockPane::~CCreditSignoffTabDockPane() = default;

int CCreditSignoffTabDockPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMDITabDockPane::OnCreate(lpCreateStruct) == -1) return -1;
  using namespace credit_signoff_ids;
  // A pane whose window fails is still added: its tab stays empty.
  m_pApprovalPane->Create(credit_signoff::LoadText(kApprovalTitleText).GetString(), this, kTabStyle, kApprovalPaneId);
  m_pHistoryPane->Create(credit_signoff::LoadText(kHistoryTitleText).GetString(), this, kTabStyle, kHistoryPaneId);
  AddTab(m_pApprovalPane.get(), 1, 1, 0);
  AddTab(m_pHistoryPane.get(), 1, 0, 0);
  return 0;
}

LRESULT CCreditSignoffTabDockPane::OnReconnected(WPARAM, LPARAM) {
  if (m_pApprovalPane->GetSafeHwnd() != nullptr) m_pApprovalPane->Refresh();
  return 0;
}

void CCreditSignoffTabDockPane::SetLang(int language) {
  CMDITabDockPane::SetLang(language);
  CMFCTabCtrl& tabs = GetTabCtrl();
  if (tabs.GetSafeHwnd() != nullptr) {
    for (int tab = 0; tab < tabs.GetTabsNum(); ++tab) {
      CWnd* window = tabs.GetTabWnd(tab);
      if (window == nullptr) continue;
      if (window->IsKindOf(RUNTIME_CLASS(CCreditSignoffPane))) {
        tabs.SetTabLabel(tab, credit_signoff::LoadText(credit_signoff_ids::kApprovalTitleText));
      } else if (window->IsKindOf(RUNTIME_CLASS(CCreditSignoffHistoryPane))) {
        tabs.SetTabLabel(tab, credit_signoff::LoadText(credit_signoff_ids::kHistoryTitleText));
      }
    }
  }
  if (m_pApprovalPane->GetSafeHwnd() != nullptr) m_pApprovalPane->SetLang(language);
  if (m_pHistoryPane->GetSafeHwnd() != nullptr) m_pHistoryPane->SetLang(language);
}

void CCreditSignoffTabDockPane::SetFont(int size) {
  for (CWnd* pane : {static_cast<CWnd*>(m_pApprovalPane.get()), static_cast<CWnd*>(m_pHistoryPane.get())}) {
    if (pane->GetSafeHwnd() != nullptr) pane->SendMessage(WM_PANE_SETFONT, static_cast<WPARAM>(size), 0);
  }
}

void CCreditSignoffTabDockPane::OnCustomerSettingChange() {
  if (m_pApprovalPane->GetSafeHwnd() != nullptr) m_pApprovalPane->OnCustomerSettingChange();
  if (m_pHistoryPane->GetSafeHwnd() != nullptr) m_pHistoryPane->OnCustomerSettingChange();
}

void CCreditSignoffTabDockPane::GetVistors(std::vector<void*>& visitors) {
  m_pApprovalPane->GetVistors(visitors);
  m_pHistoryPane->GetVistors(visitors);
}

CString CCreditSignoffTabDockPane::GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  return widget_panes::PaneStateKey(*this, u"CreditSignoffTabDockPane", lpszProfileName, nIndex, uiID);
}

BOOL CCreditSignoffTabDockPane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& settings = store.Create(FALSE, FALSE);
  if (settings.CreateKey(GetSectionStr(lpszProfileName, nIndex, uiID).GetString())) {
    CString status;
    if (COMFUN4CTL::GetListStatus(&m_pApprovalPane->GetList(), status)) {
      settings.Write(kApprovalValue, status.GetString());
    }
    status.Empty();
    if (COMFUN4CTL::GetListStatus(&m_pHistoryPane->GetList(), status)) {
      settings.Write(kHistoryValue, status.GetString());
    }
  }
  return CRCDockablePane::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL CCreditSignoffTabDockPane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& settings = store.Create(FALSE, TRUE);
  if (settings.Open(GetSectionStr(lpszProfileName, nIndex, uiID).GetString())) {
    CString status;
    settings.Read(kApprovalValue, status);
    COMFUN4CTL::SetListStatus(&m_pApprovalPane->GetList(), status);
    status.Empty();
    settings.Read(kHistoryValue, status);
    COMFUN4CTL::SetListStatus(&m_pHistoryPane->GetList(), status);
  }
  return CRCDockablePane::LoadState(lpszProfileName, nIndex, uiID);
}
