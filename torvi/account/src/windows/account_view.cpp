/*
 * Builds the row of account tabs from the page table and keeps it in step with the account's type,
 * its strategy positions and the language. AddPage records an id and a kind for each tab it adds,
 * in the tab control's own order, and the lookups by index or kind rest on that. Pages that do not
 * apply are hidden, except the strategy page, which is added only once it is needed. After the
 * first update the view also ties the position page to the frame's balance and summary panes.
 */
#include "account/account_view.h"

#include "account/account_document.h"
#include "account/account_frame_panes.h"
#include "account/account_frames.h"
#include "account/account_tab_pages.h"
#include "account/positions/account_balance_dock_pane.h"
#include "account/positions/open_position_summary.h"
#include "account/positions/position_main_view.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "logon_account.h"
#include "mfc/message_map.h"
#include "module/account_module.h"
#include "module/account_strings.h"
#include "win32/message.h"
#include "win32/window.h"

namespace {

constexpr unsigned kStockOptionsFlag = 2;

}  // namespace

IMPLEMENT_DYNCREATE(CAccountView, CBaseTabView)

BEGIN_MESSAGE_MAP(CAccountView, CBaseTabView)
  ON_WM_CREATE()
  ON_WM_SIZE()
END_MESSAGE_MAP()

CAccountView::CAccountView() = default;

CAccountView::~CAccountView() = default;

int CAccountView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // The base class goes first because the tab control is used right after it; -1 makes the
  // window's creation fail.
  if (CBaseTabView::OnCreate(lpCreateStruct) == -1) return -1;
  account::ScopedAccountResources resources;
  GetTabControl().ModifyTabStyle(CMFCTabCtrl::STYLE_3D_VS2005);
  // The creation parameters are gone once the window exists, so the context is copied:
  // UpdateStrategyTab may add a page much later.
  if (auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams)) m_context = *context;
  BuildTabs(account::FirstAccountId());
  return 0;
}

void CAccountView::BuildTabs(const std::string& account) {
  for (const AccountTabPage& page : AccountTabPageTable()) {
    // Left out here rather than hidden; UpdateStrategyTab adds the page when the document turns to
    // strategy type 1.
    if (page.shown == AccountTabShown::kStrategyAccounts && !HasStrategyPositions()) continue;
    AddPage(page);
  }
  // With no account the stock option tabs are shown. An account whose detail is not cached leaves
  // them as AddPage made them, which is visible.
  if (account.empty()) {
    ShowStockOptionTabs(true);
  } else if (const auto* detail = CCommData::GetInstance()->GetAccountDetail(account)) {
    // Tests one bit: a type flag of 3 gives 3 & 2 = 2 and shows the tabs, a flag of 1 gives 0 and
    // hides them.
    ShowStockOptionTabs((static_cast<unsigned>(detail->AccountTypeFlag) & kStockOptionsFlag) != 0);
  }
  const int today = FindTab(kTodayOrderTabPage);
  // FindTab gives -1 when the today-order page has no registered class; the first tab is activated
  // then.
  SetActiveView(today >= 0 ? today : 0);
}

bool CAccountView::HasStrategyPositions() const {
  auto* document = DYNAMIC_DOWNCAST(CAccountDocument, GetDocument());
  return document != nullptr && document->GetStrategyType() == 1;
}

int CAccountView::AddPage(const AccountTabPage& page) {
  CRuntimeClass* view_class = GetAccountTabPageClass(page.kind);
  if (view_class == nullptr) return -1;
  // Works on a copy, so the view class set for one page does not stay in m_context for the next.
  CCreateContext context = m_context;
  context.m_pNewViewClass = view_class;
  context.m_pCurrentDoc = GetDocument();
  const int tab = AddView(view_class, account::LoadAccountString(page.label), -1, &context);
  if (tab < 0) return -1;
  // Recorded only after AddView succeeded. A skipped or failed page must leave no entry, or the
  // later indices would no longer match the tab control.
  m_tabIds.push_back(page.tab_id);
  m_tabKinds[page.tab_id] = page.kind;
  // The page's window is created all the same and keeps its index; only its tab is hidden.
  if (page.shown == AccountTabShown::kNever) GetTabControl().ShowTab(tab, FALSE);
  return tab;
}

// An existing strategy tab is just shown or hidden. Without one, nothing happens until the
// document has strategy positions, and then the page is created.
void CAccountView::UpdateStrategyTab() {
  const bool shown = HasStrategyPositions();
  int tab = FindTab(kStrategyTabPage);
  if (tab >= 0) {
    GetTabControl().ShowTab(tab, shown ? TRUE : FALSE);
    return;
  }
  if (!shown) return;
  for (const AccountTabPage& page : AccountTabPageTable()) {
    if (page.shown != AccountTabShown::kStrategyAccounts) continue;
    // The page comes after the window was set up: it gets its first update and the
    // account's requests the others already had.
    tab = AddPage(page);
    CWnd* added = tab >= 0 ? GetTabControl().GetTabWnd(tab) : nullptr;
    if (added == nullptr) continue;
    added->SendMessage(WM_INITIALUPDATE, 0, 0);
    auto* document = DYNAMIC_DOWNCAST(CAccountDocument, GetDocument());
    auto* hooks = dynamic_cast<CBaseRegAndReq*>(added);
    // Requests need an account, so they are skipped while the document's account id is empty.
    if (hooks != nullptr && document != nullptr && !document->GetCurAccountID().empty()) hooks->InitRegAndReq();
  }
}

void CAccountView::ShowStockOptionTabs(bool show) {
  for (const AccountTabPage& page : AccountTabPageTable()) {
    if (page.shown != AccountTabShown::kStockOptionAccounts) continue;
    const int tab = FindTab(page.kind);
    if (tab >= 0) GetTabControl().ShowTab(tab, show ? TRUE : FALSE);
  }
}

// Goes from index to tab id to kind; an id with no recorded kind gives -1.
int CAccountView::GetTabKind(int index) const {
  const int id = GetPageTabID(index);
  const auto found = m_tabKinds.find(id);
  return found != m_tabKinds.end() ? found->second : -1;
}

int CAccountView::GetPageTabID(int index) const {
  if (index < 0 || index >= static_cast<int>(m_tabIds.size())) return -1;
  return m_tabIds[static_cast<std::size_t>(index)];
}

int CAccountView::FindTab(int kind) const {
  for (int index = 0; index < static_cast<int>(m_tabIds.size()); ++index) {
    if (GetTabKind(index) == kind) return index;
  }
  return -1;
}

void CAccountView::OnInitialUpdate() {
  CBaseTabView::OnInitialUpdate();
  // In the client's frame the position tab works with the frame's balance and summary panes.
  auto* frame = DYNAMIC_DOWNCAST(CAccountClientMainFrame, GetParentFrame());
  auto* document = DYNAMIC_DOWNCAST(CAccountDocument, GetDocument());
  IAccountFramePanes* panes = frame != nullptr ? frame->GetAccountPanes() : nullptr;
  // The panes belong to the client's frame only; in another frame both links are left unset.
  if (panes != nullptr && document != nullptr) {
    if (auto* positions = dynamic_cast<CPositionMainView*>(document->GetPosMainView())) {
      positions->SetSummaryWnd(DYNAMIC_DOWNCAST(CAccountBlanceDockPane, &panes->BalancePane()));
      positions->SetOwner(dynamic_cast<IOpenPositionSummaryPane*>(&panes->SummaryPane()));
    }
  }
  SetLang(CConfigData::GetInstance()->GetLangue());
}

// The frame's panes ask for the account's detail before the base class handles the call.
void CAccountView::InitRegAndReq() {
  auto* frame = DYNAMIC_DOWNCAST(CAccountClientMainFrame, GetParentFrame());
  auto* document = frame != nullptr ? DYNAMIC_DOWNCAST(CAccountDocument, frame->GetActiveDocument()) : nullptr;
  if (document != nullptr && frame->GetAccountPanes() != nullptr) {
    frame->GetAccountPanes()->RequestAccountDetailFinal(document->GetCurAccountID());
  }
  CBaseTabView::InitRegAndReq();
}

void CAccountView::UnRegAndReq() {
  auto* frame = DYNAMIC_DOWNCAST(CAccountMDIChild, GetParentFrame());
  auto* document = frame != nullptr ? DYNAMIC_DOWNCAST(CAccountDocument, frame->GetActiveDocument()) : nullptr;
  if (document != nullptr && frame->GetAccountPanes() != nullptr) {
    frame->GetAccountPanes()->ApplyAccountDetail(document->GetCurAccountID());
  }
  CBaseTabView::InitRegAndReq();
}

// The language argument is not used: each label is loaded again by the kind of its tab.
void CAccountView::SetLang(int) {
  CMFCTabCtrl& tabs = GetTabControl();
  for (int index = 0; index < tabs.GetTabsNum(); ++index) {
    const int id = GetPageTabID(index);
    auto found = m_tabKinds.find(id);
    if (found == m_tabKinds.end()) found = m_tabKinds.emplace(id, kTodayOrderTabPage).first;
    tabs.SetTabLabel(index, account::LoadAccountString(AccountTabPageLabel(found->second)));
  }
}

void CAccountView::OnSize(UINT type, int cx, int cy) {
  CBaseTabView::OnSize(type, cx, cy);
  CView* active = GetActiveView();
  if (active == nullptr || active->GetSafeHwnd() == nullptr) return;
  CRect area;
  GetTabControl().GetWindowRect(&area);
  GetTabControl().ScreenToClient(&area);
  // The active page gets the tab control's right and bottom edges in client coordinates. The
  // message is posted, so it is handled after the current sizing has returned.
  active->PostMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(area.right, area.bottom));
}
