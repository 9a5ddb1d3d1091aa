/*
 * Hosts the approval, history and export panes as tabs and shows those the signed-on user has
 * rights to. The constructor makes all three pane objects, but OnCreate gives a window just to the
 * permitted ones. For that reason the methods that pass on language, font, settings or a reconnect
 * test GetSafeHwnd before touching a pane. Tab labels are rebuilt by pane type, as the position of
 * a tab depends on the rights held.
 */
#include "account/cash_voucher/ae_cash_voucher_tab_dock_pane.h"

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "account/account_window_messages.h"
#include "account/cash_voucher/ae_cash_voucher_approval_pane.h"
#include "account/cash_voucher/ae_cash_voucher_export_pane.h"
#include "account/cash_voucher/ae_cash_voucher_history_pane.h"
#include "cash_voucher/cash_voucher_texts.h"
#include "common_api/comm_data.h"
#include "config_store/support_feature_base.h"
#include "mfc/message_map.h"
#include "module/account_strings.h"
#include "ui/panes/pane_messages.h"

namespace {

// Whether the signed-on user holds the right `which` of a fresh feature table names.
bool HoldsRight(int (CSupportFeatureBase::*which)()) {
  // The getter yields just the right's id; HaveThisRight decides on it, and any nonzero answer
  // counts as held.
  const boost::shared_ptr<CSupportFeatureBase> features = boost::make_shared<CSupportFeatureBase>();
  return CCommData::GetInstance()->HaveThisRight(((*features).*which)()) != 0;
}

bool HoldsApprovalRight() { return HoldsRight(&CSupportFeatureBase::GetCashVoucherApprovalRightsID); }
bool HoldsExportRight() { return HoldsRight(&CSupportFeatureBase::GetCashVoucherExportRightsID); }

}  // namespace

// The schema number is written with an archived object. VERSIONABLE_SCHEMA lets loading go on when
// the stored number differs, where MFC would otherwise throw an archive exception.
IMPLEMENT_SERIAL(CAECashVoucherTabDockPane, CMDITabDockPane, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CAECashVoucherTabDockPane, CMDITabDockPane)
  ON_WM_CREATE()
  ON_MESSAGE(WM_ACCOUNT_RECONNECTED, &CAECashVoucherTabDockPane::OnReconnected)
END_MESSAGE_MAP()

CAECashVoucherTabDockPane::CAECashVoucherTabDockPane()
    : m_pApprovalPane(std::make_unique<CAeCashVoucherApprovalPane>()),
      m_pHistoryPane(std::make_unique<CAeCashVoucherHistoryPane>()),
      m_pExportPane(std::make_unique<CAeCashVoucherExportPane>()) {}

CAECashVoucherTabDockPane::~CAECashVoucherTabDockPane() = default;

int CAECashVoucherTabDockPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMDITabDockPane::OnCreate(lpCreateStruct) == -1) return -1;
  // Each right is read once, so the windows created and the tabs added below rest on the same
  // answer.
  const bool approval = HoldsApprovalRight();
  const bool exports = HoldsExportRight();
  // The history pane has no right of its own; it comes and goes with the approval right.
  if (approval) {
    m_pApprovalPane->Create(account::LoadAccountString(account::kApprovalPaneTitleText).GetString(), this, kTabStyle,
                            kApprovalPaneId);
    m_pHistoryPane->Create(account::LoadAccountString(account::kHistoryPaneTitleText).GetString(), this, kTabStyle,
                           kHistoryPaneId);
  }
  if (exports) {
    m_pExportPane->Create(account::LoadAccountString(account::kExportPaneTitleText).GetString(), this, kTabStyle,
                          kExportPaneId);
  }
  // Tabs are added after the windows exist. With neither right no tab is added, yet the creation
  // still succeeds.
  if (approval) {
    AddTab(m_pApprovalPane.get(), 1, 1, 0);
    AddTab(m_pHistoryPane.get(), 1, 0, 0);
  }
  // Just one tab gets 1 as its third argument: the approval pane if it is there, otherwise the
  // export pane.
  if (exports) AddTab(m_pExportPane.get(), 1, approval ? 0 : 1, 0);
  return 0;
}

LRESULT CAECashVoucherTabDockPane::OnReconnected(WPARAM, LPARAM) {
  // The right is asked for again, not remembered from OnCreate. The handle test covers a right
  // gained since then, for which no window was made.
  if (HoldsApprovalRight() && m_pApprovalPane->GetSafeHwnd() != nullptr) m_pApprovalPane->OnReconnected();
  return 0;
}

void CAECashVoucherTabDockPane::SetLang(int lang) {
  CMDITabDockPane::SetLang(lang);
  RelabelTabs();
  if (m_pApprovalPane->GetSafeHwnd() != nullptr) m_pApprovalPane->SetLang(lang);
  if (m_pHistoryPane->GetSafeHwnd() != nullptr) m_pHistoryPane->SetLang(lang);
  if (m_pExportPane->GetSafeHwnd() != nullptr) m_pExportPane->SetLang(lang);
}

void CAECashVoucherTabDockPane::SetFont(int size) {
  RelabelTabs();
  for (CWnd* pane : {static_cast<CWnd*>(m_pApprovalPane.get()), static_cast<CWnd*>(m_pHistoryPane.get()),
                     static_cast<CWnd*>(m_pExportPane.get())}) {
    // Sent as a message, so the loop can treat the three pane types alike as CWnd; the pane base
    // answers it in OnSetFontSize.
    if (pane->GetSafeHwnd() != nullptr) pane->SendMessage(WM_PANE_SETFONT, static_cast<WPARAM>(size), 0);
  }
}

void CAECashVoucherTabDockPane::OnCustomerSettingChange() {
  if (m_pApprovalPane->GetSafeHwnd() != nullptr) m_pApprovalPane->OnCustomerSettingChange();
  if (m_pHistoryPane->GetSafeHwnd() != nullptr) m_pHistoryPane->OnCustomerSettingChange();
  if (m_pExportPane->GetSafeHwnd() != nullptr) m_pExportPane->OnCustomerSettingChange();
}

// Asks every pane, with or without a window, since the objects exist from the constructor on.
void CAECashVoucherTabDockPane::GetVistors(std::vector<void*>& visitors) {
  m_pApprovalPane->GetVistors(visitors);
  m_pHistoryPane->GetVistors(visitors);
  m_pExportPane->GetVistors(visitors);
}

// Goes by each window's runtime class, not its index: with the export right alone, tab 0 is the
// export pane, while with both rights it is the approval pane.
void CAECashVoucherTabDockPane::RelabelTabs() {
  CMFCTabCtrl& tabs = GetTabCtrl();
  // The language or font may be set before the tab control has a window.
  if (tabs.GetSafeHwnd() == nullptr) return;
  for (int tab = 0; tab < tabs.GetTabsNum(); ++tab) {
    CWnd* window = tabs.GetTabWnd(tab);
    if (window == nullptr) continue;
    UINT text = 0;
    if (window->IsKindOf(RUNTIME_CLASS(CAeCashVoucherApprovalPane))) {
      text = account::kApprovalPaneTitleText;
    } else if (window->IsKindOf(RUNTIME_CLASS(CAeCashVoucherHistoryPane))) {
      text = account::kHistoryPaneTitleText;
    } else if (window->IsKindOf(RUNTIME_CLASS(CAeCashVoucherExportPane))) {
      text = account::kExportPaneTitleText;
    }
    // A window of some other type leaves text at 0 and keeps its label.
    if (text != 0) tabs.SetTabLabel(tab, account::LoadAccountString(text));
  }
}
