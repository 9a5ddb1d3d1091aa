/*
 * Docks the voucher approval pane and its history pane as two tabs of one window. Both panes are
 * built with the object, get their windows in OnCreate and stay owned by the unique_ptr members,
 * while the tab control holds plain pointers to them. Language changes and visitor queries are
 * passed on to both, and the saved layout is tied to a key from GetSectionStr.
 */
#include "account/instrument_voucher/instrument_voucher_approval_tab_pane.h"

#include <memory>

#include "account/account_window_messages.h"
#include "account/instrument_voucher/instrument_voucher_approval_history_pane.h"
#include "account/instrument_voucher/instrument_voucher_approval_pane.h"
#include "instrument_voucher/instrument_voucher_texts.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "module/account_strings.h"
#include "ui/panes/pane_state_key.h"

IMPLEMENT_DYNCREATE(InstrumentVoucherApprovalTabPane, CMDITabDockPane)

BEGIN_MESSAGE_MAP(InstrumentVoucherApprovalTabPane, CMDITabDockPane)
  ON_WM_CREATE()
  ON_MESSAGE(WM_ACCOUNT_RECONNECTED, &InstrumentVoucherApprovalTabPane::OnReconnected)
END_MESSAGE_MAP()

InstrumentVoucherApprovalTabPane::InstrumentVoucherApprovalTabPane()
    : m_pApprovalPane(std::make_unique<InstrumentVoucherApprovalPane>()),
      m_pHistoryPane(std::make_unique<InstrumentVoucherApprovalHistoryPane>()) {}

// Defaulted here, where both pane types are complete, as unique_ptr needs in order to delete them.
InstrumentVoucherApprovalTabPane::~InstrumentVoucherApprovalTabPane() = default;

int InstrumentVoucherApprovalTabPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // Returning -1 makes window creation fail, before either child pane is created.
  if (CMDITabDockPane::OnCreate(lpCreateStruct) == -1) return -1;
  m_pApprovalPane->Create(account::LoadAccountString(account::kInstrumentApprovalTitleText).GetString(), this,
                          kTabStyle, kApprovalPaneId);
  m_pHistoryPane->Create(account::LoadAccountString(account::kInstrumentHistoryTitleText).GetString(), this, kTabStyle,
                         kHistoryPaneId);
  // A pane is added only after its Create call, since a tab needs an existing window.
  AddTab(m_pApprovalPane.get(), 1, 1, 0);
  AddTab(m_pHistoryPane.get(), 1, 0, 0);
  return 0;
}

LRESULT InstrumentVoucherApprovalTabPane::OnReconnected(WPARAM, LPARAM) { return 0; }

void InstrumentVoucherApprovalTabPane::SetLang(int /*lang*/) {
  CMFCTabCtrl& tabs = GetTabCtrl();
  // Before the tab control has a window there are no labels to change, but the panes below are
  // still told.
  if (tabs.GetSafeHwnd() != nullptr) {
    for (int tab = 0; tab < tabs.GetTabsNum(); ++tab) {
      CWnd* window = tabs.GetTabWnd(tab);
      if (window == nullptr) continue;
      // The label is chosen by the window's class and not by tab index, so it stays right in
      // whatever order the tabs stand.
      if (window->IsKindOf(RUNTIME_CLASS(InstrumentVoucherApprovalPane))) {
        tabs.SetTabLabel(tab, account::LoadAccountString(account::kInstrumentApprovalTitleText));
      } else if (window->IsKindOf(RUNTIME_CLASS(InstrumentVoucherApprovalHistoryPane))) {
        tabs.SetTabLabel(tab, account::LoadAccountString(account::kInstrumentHistoryTitleText));
      }
    }
  }
  m_pApprovalPane->SetLang();
  m_pHistoryPane->SetLang();
}

void InstrumentVoucherApprovalTabPane::GetVistors(std::vector<void*>& visitors) {
  m_pApprovalPane->GetVistors(visitors);
  m_pHistoryPane->GetVistors(visitors);
}

CString InstrumentVoucherApprovalTabPane::GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  // The key's name is a fixed literal; SaveState and LoadState must both get it here to meet at
  // the same place.
  return widget_panes::PaneStateKey(*this, u"CreditSignoffTabDockPane", lpszProfileName, nIndex, uiID);
}

BOOL InstrumentVoucherApprovalTabPane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  store.Create(FALSE, FALSE).CreateKey(GetSectionStr(lpszProfileName, nIndex, uiID).GetString());
  return CMDITabDockPane::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL InstrumentVoucherApprovalTabPane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  store.Create(FALSE, TRUE).Open(GetSectionStr(lpszProfileName, nIndex, uiID).GetString());
  return CMDITabDockPane::LoadState(lpszProfileName, nIndex, uiID);
}
