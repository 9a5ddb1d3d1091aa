/*
 * Shows an account's deltas in up to two task panes under one tab control, HK futures and stock
 * options, as the account's market flags allow. It runs in steps: an account is taken, its detail
 * requested, and the answer rebuilds the tabs through CreateTabs, where each new pane asks for its
 * own deltas. The two shared pointers tell the other methods which tabs exist, and HK futures
 * comes before stock options wherever both do.
 */
#include "account/balances/account_delta_tab_pane.h"

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/balances/delta_task_pane.h"
#include "balances/account_tab_pane_support.h"
#include "common_api/account_cache.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/message_map.h"
#include "module/account_strings.h"
#include "ui/panes/popup_frames.h"

namespace {

constexpr UINT kDeltaAccountIdLabel = 11629;
constexpr UINT kDeltaAccountIdEdit = 11630;
constexpr UINT kDeltaAccountName = 11631;
constexpr UINT kDeltaPlaceholder = 11162;
constexpr UINT kHKFDeltaId = 11627;
constexpr UINT kStockDeltaId = 11628;

constexpr DWORD kDeltaPaneStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

}  // namespace

IMPLEMENT_DYNCREATE(CAccountDeltaTabPane, CRCPaneDialog)

BEGIN_MESSAGE_MAP(CAccountDeltaTabPane, CRCPaneDialog)
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &CAccountDeltaTabPane::OnInitDialogMessage)
  ON_WM_SIZE()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CAccountDeltaTabPane::CAccountDeltaTabPane() = default;

CAccountDeltaTabPane::~CAccountDeltaTabPane() {
  // Withdraws the lookup made under `this`, so a late detail is not delivered to a destroyed pane.
  CCommData::GetInstance()->RemoveFindAccountDetailFinal(this);
  ReleaseDeltaPanes();
}

int CAccountDeltaTabPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CRCPaneDialog::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  return 0;
}

// The tab control and the account have to be ready before RequestDetail, because its answer
// creates panes inside the control and asks for deltas with the account shown.
LRESULT CAccountDeltaTabPane::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  m_wndTab.Create(CMFCTabCtrl::STYLE_3D, CRect(), this, kTabId, CMFCTabCtrl::LOCATION_TOP, FALSE);
  balance_tabs::TakeSignedOnAccount(m_strAccountShown, m_strAccount);
  RequestDetail();
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  return 0;
}

void CAccountDeltaTabPane::RequestDetail() {
  CCommData::GetInstance()->FindAccountDetailFinal(
      this, m_strAccount, boost::bind(&CAccountDeltaTabPane::OnRequestAccDetail, this, boost::placeholders::_1));
}

// Only the market flags are read from the record, and the pointer is not kept. A null record
// returns false and leaves the tabs alone.
bool CAccountDeltaTabPane::OnRequestAccDetail(void* detail) {
  if (detail == nullptr) return false;
  CreateTabs(static_cast<unsigned>(static_cast<const AccountCache::AccountRecord*>(detail)->AccountTypeFlag));
  return true;
}

// A new lookup starts only if TakeAccountChange reports a different, non-empty account; otherwise
// the current tabs stay.
void CAccountDeltaTabPane::OnClientIDChange(WPARAM account) {
  if (balance_tabs::TakeAccountChange(account, m_strAccountShown, m_strAccount)) RequestDetail();
}

// Ends delta mode while the panes are alive, then removes the tabs, which refer to the panes by
// raw pointer, and drops the panes last. Empty pointers are skipped, so a second call does no
// harm.
void CAccountDeltaTabPane::ReleaseDeltaPanes() {
  for (auto* pane : {&m_pHKFDelta, &m_pStockDelta}) {
    if (*pane) (*pane)->ReleaseDeltaMode();
  }
  if (m_wndTab.GetSafeHwnd() != nullptr) m_wndTab.RemoveAllTabs();
  m_pHKFDelta.reset();
  m_pStockDelta.reset();
}

// Expects `pane` to hold an object already and gives it a window inside the tab control, unless it
// has one. False means there is no pane, no tab window, or no window after Create.
bool CAccountDeltaTabPane::CreateDeltaPane(boost::shared_ptr<CDeltaTaskPane>& pane, const char16_t* caption, UINT id) {
  if (!pane || m_wndTab.GetSafeHwnd() == nullptr) return false;
  if (pane->GetSafeHwnd() == nullptr) {
    pane->Create(caption, &m_wndTab, CRect(), FALSE, id, kDeltaPaneStyle, AFX_CBRS_REGULAR_TABS,
                 AFX_DEFAULT_DOCKING_PANE_STYLE, nullptr);
  }
  return pane->GetSafeHwnd() != nullptr;
}

int CAccountDeltaTabPane::CreateHKFDeltaPane() {
  return CreateDeltaPane(m_pHKFDelta, u"HKFDelta", kHKFDeltaId) ? 1 : 0;
}

int CAccountDeltaTabPane::CreateStockDeltaPane() {
  return CreateDeltaPane(m_pStockDelta, u"StockDelta", kStockDeltaId) ? 1 : 0;
}

// Bit 1 adds the HK futures pane and bit 2 the stock options pane: flags of 3 give both, flags of
// 2 give stock options alone at tab 0, and flags of 4 give no tabs, though the account's ID and
// name are still shown.
int CAccountDeltaTabPane::CreateTabs(unsigned market_flags) {
  ReleaseDeltaPanes();
  if ((market_flags & 1) != 0) {
    m_pHKFDelta = boost::make_shared<CDeltaTaskPane>(korvane_common::DELTA_HK_FUTURES);
    // The pane gets its window before it is added as a tab or asked for data; if that fails, the
    // build stops here.
    if (CreateHKFDeltaPane() == 0) return 0;
    m_wndTab.AddTab(m_pHKFDelta.get(), u"HK", 0, TRUE);
    m_pHKFDelta->ReqAccountDelta(m_strAccountShown);
  }
  if ((market_flags & 2) != 0) {
    m_pStockDelta = boost::make_shared<CDeltaTaskPane>(korvane_common::DELTA_STOCK_OPTIONS);
    if (CreateStockDeltaPane() == 0) return 0;
    m_wndTab.AddTab(m_pStockDelta.get(), u"Stock", 0, TRUE);
    m_pStockDelta->ReqAccountDelta(m_strAccountShown);
  }
  SetDlgItemText(kDeltaAccountIdEdit, m_strAccountShown.GetString());
  balance_tabs::ShowAccountName(*this, kDeltaAccountName, m_strAccount);
  // Puts the loaded texts in place of the fixed labels "HK" and "Stock".
  SetLang(CConfigData::GetInstance()->GetLangue());
  return 0;
}

// Works only while both panes exist, when tab 1 is index 0 and tab 2 is index 1. With a single
// pane there is nothing to choose, and other numbers are ignored.
void CAccountDeltaTabPane::SetActiveTab(int tab) {
  if (!m_pHKFDelta || !m_pStockDelta || m_wndTab.GetSafeHwnd() == nullptr) return;
  if (tab == 1 || tab == 2) m_wndTab.SetActiveTab(tab - 1);
}

void CAccountDeltaTabPane::DeltaTabPaneChecking() { ReleaseDeltaPanes(); }

void CAccountDeltaTabPane::GetVistors(std::vector<void*>&) {
  // The delta panes keep nothing for the safe close.
}

// The argument is unused. `index` advances only past panes that exist, so stock options alone is
// labelled at index 0 rather than 1.
void CAccountDeltaTabPane::SetLang(int) {
  if (m_wndTab.GetSafeHwnd() != nullptr) {
    int index = 0;
    if (m_pHKFDelta) m_wndTab.SetTabLabel(index++, account::LoadAccountString(1010));
    if (m_pStockDelta) m_wndTab.SetTabLabel(index++, account::LoadAccountString(1011));
    m_wndTab.Invalidate();
  }
  SetDlgItemText(kDeltaAccountIdLabel, account::LoadAccountString(kDeltaAccountIdLabel).GetString());
  balance_tabs::ShowAccountName(*this, kDeltaAccountName, m_strAccount);
}

// Reaches only the panes that exist at the time of the call.
void CAccountDeltaTabPane::SetFont(int size) {
  for (const auto* pane : {&m_pHKFDelta, &m_pStockDelta}) {
    if (*pane) (*pane)->SetListFont(size);
  }
}

void CAccountDeltaTabPane::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  balance_tabs::PlaceTabs(*this, m_wndTab, kDeltaPlaceholder, cx, cy);
}

// With MDI enabled the base class erases the background; otherwise nothing is painted here and
// FALSE tells Windows so.
BOOL CAccountDeltaTabPane::OnEraseBkgnd(CDC* pDC) {
  if (CConfigData::GetInstance()->IsMDIEnable()) return CRCPaneDialog::OnEraseBkgnd(pDC);
  return FALSE;
}
