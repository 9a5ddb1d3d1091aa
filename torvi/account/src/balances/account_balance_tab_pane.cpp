/*
 * Shows an account's balances in up to three task panes under one tab control, one pane for each
 * market flagged in the account's detail. An account comes in at dialog start or through
 * OnClientIDChange; RequestDetail looks up its detail, and the answer leads to CreateTabs, which
 * drops the old panes and builds new ones. The three shared pointers are the state the other
 * methods work from: an empty one means no tab, and tab positions are counted from those that are
 * set. The tab window has to exist before panes can be created.
 */
#include "account/balances/account_balance_tab_pane.h"

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/balances/global_futures_task_pane.h"
#include "balances/account_tab_pane_support.h"
#include "common_api/account_cache.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/message_map.h"
#include "module/account_strings.h"
#include "ui/panes/pane_messages.h"
#include "ui/panes/popup_frames.h"
#include "win32/system_metrics.h"

namespace {

constexpr UINT kAccountIdLabel = 11142;
constexpr UINT kAccountIdEdit = 11139;
constexpr UINT kAccountName = 11141;
constexpr UINT kPlaceholder = 11138;
constexpr UINT kGlobalFuturesId = 11143;
constexpr UINT kTaskPaneId = 11144;
constexpr UINT kGlobalFuturesText = 11151;

constexpr DWORD kTaskPaneStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

}  // namespace

IMPLEMENT_SERIAL(CAccountBalanceTabPane, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CAccountBalanceTabPane, CRCPaneDialog)
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &CAccountBalanceTabPane::OnInitDialogMessage)
  ON_WM_SIZE()
  ON_WM_ERASEBKGND()
  ON_MESSAGE(WM_PANE_SETLANG, &CAccountBalanceTabPane::OnLanguage)
END_MESSAGE_MAP()

CAccountBalanceTabPane::CAccountBalanceTabPane() = default;

CAccountBalanceTabPane::~CAccountBalanceTabPane() {
  // A detail still on its way finds nobody.
  CCommData::GetInstance()->RemoveFindAccountDetailFinal(this);
  // Harmless if TabPaneChecking has already released the panes, since empty pointers are skipped.
  ReleaseTaskPanes();
}

int CAccountBalanceTabPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CRCPaneDialog::OnCreate(lpCreateStruct) == -1) return -1;
  // Chooses the frame class the pane gets when it floats.
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  return 0;
}

// The tab control is created and the account taken before the detail is requested, because the
// answer builds panes inside that control and uses both forms of the account.
LRESULT CAccountBalanceTabPane::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  m_wndTab.Create(CMFCTabCtrl::STYLE_3D, CRect(), this, kTabId, CMFCTabCtrl::LOCATION_TOP, FALSE);
  balance_tabs::TakeSignedOnAccount(m_strAccountShown, m_strAccount);
  RequestDetail();
  return 0;
}

// Looks up by the narrow ID and registers under `this`, the key the destructor uses to withdraw
// the request.
void CAccountBalanceTabPane::RequestDetail() {
  CCommData::GetInstance()->FindAccountDetailFinal(
      this, m_strAccount, boost::bind(&CAccountBalanceTabPane::OnRequestAccDetail, this, boost::placeholders::_1));
}

// A null detail returns false and leaves the present tabs as they are. Otherwise the market flags
// are kept and the tabs are rebuilt, even if the flags are the same as before.
bool CAccountBalanceTabPane::OnRequestAccDetail(void* detail) {
  if (detail == nullptr) return false;
  m_nMarketFlags = static_cast<const AccountCache::AccountRecord*>(detail)->AccountTypeFlag;
  CreateTabs(static_cast<unsigned>(m_nMarketFlags));
  return true;
}

void CAccountBalanceTabPane::OnClientIDChange(WPARAM account) {
  if (balance_tabs::TakeAccountChange(account, m_strAccountShown, m_strAccount)) RequestDetail();
}

// The order matters: the panes leave balance mode while they still exist, then the tabs go,
// because the tab control was given raw pointers, and only then are the panes let go. It can be
// called repeatedly and before the tab window exists.
void CAccountBalanceTabPane::ReleaseTaskPanes() {
  for (auto* pane : {&m_pGlobalFutures, &m_pFutures, &m_pStockOptions}) {
    if (*pane) (*pane)->ReleaseBalanceMode();
  }
  if (m_wndTab.GetSafeHwnd() != nullptr) m_wndTab.RemoveAllTabs();
  m_pGlobalFutures.reset();
  m_pFutures.reset();
  m_pStockOptions.reset();
}

// The caller must have put a pane object in `pane`; this gives it a window as a child of the tab
// control. A pane that already has a window is kept, and success is judged by the window handle
// rather than by Create's result.
bool CAccountBalanceTabPane::CreateTaskPane(boost::shared_ptr<CGlobalFuturesTaskPane>& pane, UINT caption, UINT id) {
  if (!pane || m_wndTab.GetSafeHwnd() == nullptr) return false;
  if (pane->GetSafeHwnd() == nullptr) {
    pane->Create(account::LoadAccountString(caption).GetString(), &m_wndTab, CRect(), FALSE, id, kTaskPaneStyle,
                 AFX_CBRS_REGULAR_TABS, AFX_DEFAULT_DOCKING_PANE_STYLE, nullptr);
  }
  return pane->GetSafeHwnd() != nullptr;
}

int CAccountBalanceTabPane::CreateGlobalFuturesTaskPane() {
  return CreateTaskPane(m_pGlobalFutures, kGlobalFuturesText, kGlobalFuturesId) ? 1 : 0;
}

int CAccountBalanceTabPane::CreateFuturesTaskPane() {
  return CreateTaskPane(m_pFutures, kGlobalFuturesText, kTaskPaneId) ? 1 : 0;
}

bool CAccountBalanceTabPane::CreateSTKTaskPane() { return CreateTaskPane(m_pStockOptions, 1463, kTaskPaneId); }

// Rebuilds everything from the flags. Flags of 5, that is 4 + 1, give global futures at tab 0 and
// HK futures at tab 1, with no stock options.
int CAccountBalanceTabPane::CreateTabs(unsigned market_flags) {
  ReleaseTaskPanes();
  struct Tab {
    unsigned flag;
    int kind;
    boost::shared_ptr<CGlobalFuturesTaskPane>* pane;
    int (*create)(CAccountBalanceTabPane&);
    UINT label;
  };
  // The order of the rows is the order of the tabs, and ActiveTab and SetLang count positions by
  // it; a change here has to be made there too.
  const Tab tabs[] = {
      {4, kGlobalFutures, &m_pGlobalFutures, [](CAccountBalanceTabPane& p) { return p.CreateGlobalFuturesTaskPane(); },
       kGlobalFuturesText},
      {1, kHKFutures, &m_pFutures, [](CAccountBalanceTabPane& p) { return p.CreateFuturesTaskPane(); }, 1462},
      {2, kStockOptions, &m_pStockOptions, [](CAccountBalanceTabPane& p) { return p.CreateSTKTaskPane() ? 1 : 0; },
       1463},
  };
  for (const Tab& tab : tabs) {
    if ((market_flags & tab.flag) == 0) continue;
    *tab.pane = boost::make_shared<CGlobalFuturesTaskPane>(tab.kind);
    // The pane object must be stored before this call, since `create` works on the member. A
    // failure ends the build with 0, before the account texts are filled in.
    if (tab.create(*this) == 0) return 0;
    m_wndTab.AddTab(tab.pane->get(), account::LoadAccountString(tab.label).GetString(), 0, FALSE);
    (*tab.pane)->ReqAccountBalance(m_strAccountShown);
  }
  SetDlgItemText(kAccountIdEdit, m_strAccountShown.GetString());
  balance_tabs::ShowAccountName(*this, kAccountName, m_strAccount);
  // Replaces the labels given to AddTab with those SetLang loads.
  SetLang(CConfigData::GetInstance()->GetLangue());
  return 1;
}

// The pointer is borrowed and goes stale at the next ReleaseTaskPanes, so at any account change;
// it is null for a market without a pane or an unknown number.
CGlobalFuturesTaskPane* CAccountBalanceTabPane::GetTaskPane(int market) const {
  switch (market) {
    case kHKFutures:
      return m_pFutures.get();
    case kStockOptions:
      return m_pStockOptions.get();
    case kGlobalFutures:
      return m_pGlobalFutures.get();
    default:
      return nullptr;
  }
}

void CAccountBalanceTabPane::ActiveTab(int market) {
  // The tabs: global futures, HK futures, stock options, each when present.
  const bool present[] = {static_cast<bool>(m_pGlobalFutures), static_cast<bool>(m_pFutures),
                          static_cast<bool>(m_pStockOptions)};
  // Turns the market into its rank in the tab order; -1 marks an unknown market, which is ignored.
  const int order = market == kGlobalFutures ? 0 : market == kHKFutures ? 1 : market == kStockOptions ? 2 : -1;
  if (order < 0 || !present[order] || m_wndTab.GetSafeHwnd() == nullptr) return;
  int index = 0;
  // Counts the panes present before the wanted one. With no global futures, stock options has rank
  // 2 but only HK futures ahead of it, so it is tab 1.
  for (int before = 0; before < order; ++before) index += present[before] ? 1 : 0;
  m_wndTab.SetActiveTab(index);
}

void CAccountBalanceTabPane::TabPaneChecking() { ReleaseTaskPanes(); }

void CAccountBalanceTabPane::GetVistors(std::vector<void*>& visitors) {
  for (const auto* pane : {&m_pGlobalFutures, &m_pFutures, &m_pStockOptions}) {
    if (*pane) (*pane)->GetVistors(visitors);
  }
}

// The argument is unused; the texts are whatever LoadAccountString returns now. `index` moves on
// only for panes that exist, so each label lands on its own tab.
void CAccountBalanceTabPane::SetLang(int) {
  if (m_wndTab.GetSafeHwnd() != nullptr) {
    int index = 0;
    if (m_pGlobalFutures) m_wndTab.SetTabLabel(index++, account::LoadAccountString(kGlobalFuturesText));
    if (m_pFutures) m_wndTab.SetTabLabel(index++, account::LoadAccountString(11577));
    if (m_pStockOptions) m_wndTab.SetTabLabel(index++, account::LoadAccountString(1461));
    m_wndTab.Invalidate();
  }
  SetDlgItemText(kAccountIdLabel, account::LoadAccountString(kAccountIdLabel).GetString());
  balance_tabs::ShowAccountName(*this, kAccountName, m_strAccount);
}

// Relabels this pane's tabs first, then forwards the language to the task panes, skipping those
// without a window to receive a message.
LRESULT CAccountBalanceTabPane::OnLanguage(WPARAM wParam, LPARAM) {
  SetLang(static_cast<int>(wParam));
  for (const auto* pane : {&m_pGlobalFutures, &m_pFutures, &m_pStockOptions}) {
    if (*pane && (*pane)->GetSafeHwnd() != nullptr)
      (*pane)->SendMessage(CGlobalFuturesTaskPane::kLanguageMessage, wParam, 0);
  }
  return 0;
}

void CAccountBalanceTabPane::SetFont(int size) {
  for (const auto* pane : {&m_pGlobalFutures, &m_pFutures, &m_pStockOptions}) {
    if (*pane) (*pane)->SetFont(size);
  }
}

void CAccountBalanceTabPane::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  // Sizes can arrive before the tab control exists; PlaceTabs then does nothing.
  balance_tabs::PlaceTabs(*this, m_wndTab, kPlaceholder, cx, cy);
}

// Paints only the strip above the tabs and leaves the rest to the tab control, which avoids
// painting that area twice. With the tabs starting at y = 60, rows 0 to 59 are filled.
BOOL CAccountBalanceTabPane::OnEraseBkgnd(CDC* pDC) {
  if (m_wndTab.GetSafeHwnd() == nullptr || pDC == nullptr) return FALSE;
  CRect client;
  GetClientRect(&client);
  CRect tabs;
  m_wndTab.GetWindowRect(&tabs);
  // GetWindowRect gives screen coordinates, which must become client ones before `top` can bound
  // the strip.
  ScreenToClient(&tabs);
  client.bottom = tabs.top;
  pDC->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
  return FALSE;
}
