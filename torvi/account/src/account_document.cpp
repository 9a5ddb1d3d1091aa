// The document's life, its accessors, its views and its tab commands.
#include "account/account_document.h"

#include <algorithm>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/cash_voucher/cash_voucher_cmd.h"
#include "account/positions/stock_holding_model.h"
#include "account_document_fair_values.h"
#include "account_record_text.h"
#include "common_api/comm_data.h"
#include "mfc/tab_view.h"
#include "mfc/view.h"

namespace {

// The main program's commands that choose a tab of the account window.
constexpr UINT kShowAccountInformation = 30517;
// Each of the five command numbers has its own entry in the message map, while only four tabs
// exist.
constexpr UINT kShowTodayOrder = 30518;
constexpr UINT kShowOpenPosition = 30519;
// Shares its handler with kShowAccountInformation, so both commands open tab 2.
constexpr UINT kShowClientInformation = 30523;
constexpr UINT kShowCashBalance = 30524;

// The tabs of the account window.
constexpr int kTodayOrderTab = 0;
// SetActiveTabView compares with this number to decide whether a margin cut is handed on, so it
// must follow the order of the tabs.
constexpr int kOpenPositionTab = 1;
constexpr int kClientInformationTab = 2;
constexpr int kCashBalanceTab = 3;

// Several tabs share the order-list interface, so the cast alone cannot tell them apart and the
// kind decides. A null view, or one without the interface, answers false.
bool PlaysList(CView* view, IOrderListView::Kind kind) {
  auto* list = dynamic_cast<IOrderListView*>(view);
  return list != nullptr && list->GetOrderListKind() == kind;
}

// The test by which FindRole fills a slot. The today and position tabs are known by their
// interface alone, the four lists by interface and kind; kViewSlots is no role and matches
// nothing.
bool PlaysRole(CView* view, CAccountDocument::ViewSlot slot) {
  switch (slot) {
    case CAccountDocument::kTodayView:
      return dynamic_cast<ITodayOrderView*>(view) != nullptr;
    case CAccountDocument::kTriggerView:
      return PlaysList(view, IOrderListView::kTriggerList);
    case CAccountDocument::kMarketMakerView:
      return PlaysList(view, IOrderListView::kMarketMakerList);
    case CAccountDocument::kUnFillView:
      return PlaysList(view, IOrderListView::kWorkingList);
    case CAccountDocument::kFilledView:
      return PlaysList(view, IOrderListView::kFilledList);
    case CAccountDocument::kPositionView:
      return dynamic_cast<IPositionMainView*>(view) != nullptr;
    case CAccountDocument::kViewSlots:
      break;
  }
  return false;
}

}  // namespace

IMPLEMENT_DYNCREATE(CAccountDocument, CDocument)

BEGIN_MESSAGE_MAP(CAccountDocument, CDocument)
  ON_COMMAND(kShowAccountInformation, &CAccountDocument::OnShowAccountInfomation)
  ON_COMMAND(kShowTodayOrder, &CAccountDocument::OnShowTodayorder)
  ON_COMMAND(kShowOpenPosition, &CAccountDocument::OnShowOpenPosition)
  ON_COMMAND(kShowClientInformation, &CAccountDocument::OnShowAccountInfomation)
  ON_COMMAND(kShowCashBalance, &CAccountDocument::OnShowCashbalance)
END_MESSAGE_MAP()

CAccountDocument::CAccountDocument()
    : m_pFairValues(std::make_unique<FairValues>()),
      m_pClientCashVoucherCmd(std::make_unique<CClientCashVoucherCmd>()),
      m_pStockHoldingModel(std::make_unique<CStockHoldingModel>()),
      m_LastMMRefresh(base::TimeTicks::Now()) {
  // The vector has to exist before SetData hands it to the mode, and the match function binds this
  // document's bare pointer, so a mode must not be used after the document has gone.
  for (OrderList& list : m_Lists) {
    list.rows = boost::make_shared<OrderVector>();
    list.mode = std::make_unique<OrderGridMode>(new CGridTaskSynProcessStrategy);
    list.mode->SetItemMatchFunc(
        boost::bind(&CAccountDocument::IsSameOrderItem, this, boost::placeholders::_1, boost::placeholders::_2));
    // The mode shares the list's vector from the start, so that every append shows.
    list.mode->SetData(list.rows);
  }
}

// Defined here, not in the class, because deleting through the unique_ptr members needs complete
// types, and FairValues is completed only by a header of this module's own sources.
CAccountDocument::~CAccountDocument() = default;

void CAccountDocument::Serialize(CArchive&) {}

BOOL CAccountDocument::OnNewDocument() {
  if (!CDocument::OnNewDocument()) return FALSE;
  SetTitle(account::WideOf(GetCurAccountID()));
  return TRUE;
}

// Returns a copy made under the lock, so a caller can go on using it while another thread stores a
// new account.
std::string CAccountDocument::GetCurAccountID() const {
  std::lock_guard hold(m_AccountLock);
  return m_strAccountID;
}

// Changes the text alone and leaves the window title as it was; SetCurAccountID does both.
void CAccountDocument::StoreAccountID(std::string account_id) {
  std::lock_guard hold(m_AccountLock);
  m_strAccountID = std::move(account_id);
}

// The title is read back through the getter because account_id has been moved from by then. The
// lock is not held across the two steps.
void CAccountDocument::SetCurAccountID(std::string account_id) {
  StoreAccountID(std::move(account_id));
  SetTitle(account::WideOf(GetCurAccountID()));
}

bool CAccountDocument::SetMainFrame(CFrameWnd* frame) {
  m_pMainFrame = frame;
  return true;
}

// Each type is one bit of the flag, answered as 0 or 1: a flag of 5 gives futures 1, stock_options
// 0 and global 1.
void CAccountDocument::GetCurAccountIDType(int& futures, int& stock_options, int& global) const {
  const int flags = m_AccountDetail.AccountTypeFlag;
  futures = (flags & 1) != 0 ? 1 : 0;
  stock_options = (flags & 2) != 0 ? 1 : 0;
  global = (flags & 4) != 0 ? 1 : 0;
}

// Moves one order between the button counts by adding its new status and taking off its old one.
// From 2 to 3, counts[0] goes up and down again and counts[1] gains one. A status outside the
// listed ones changes nothing.
void CAccountDocument::SetBtnState(const int& status, const int& old_status) {
  const auto count = [this](int value, int step) {
    int* counts = m_BtnState.counts;
    if (value == 1 || value == 4) {
      counts[0] += step;
      counts[2] += step;
    } else if (value == 2 || (value >= 9 && value <= 13)) {
      counts[0] += step;
    } else if (value == 3) {
      counts[0] += step;
      counts[1] += step;
    } else if (value == 20 || value == 23) {
      counts[3] += step;
    }
  };
  count(status, 1);
  // An unchanged 1 or 9 is counted as one more order. For other unchanged statuses the two steps
  // cancel out.
  if (status == old_status && (status == 1 || status == 9)) return;
  count(old_status, -1);
}

// Rows match by order number, so two objects for the same order count as one item. A null row
// matches nothing, not even another null.
bool CAccountDocument::IsSameOrderItem(boost::shared_ptr<const COrderItem> first,
                                       boost::shared_ptr<const COrderItem> second) {
  if (!first || !second) return false;
  return first->GetOrderNoText() == second->GetOrderNoText();
}

// Views ----------------------------------------------------------------------------------

CView* CAccountDocument::GetView(CRuntimeClass* view_class) {
  // Walks the views in the document's order and gives the first of the class or of a class derived
  // from it, or null.
  POSITION position = GetFirstViewPosition();
  while (position != nullptr) {
    CView* view = GetNextView(position);
    if (view != nullptr && view->IsKindOf(view_class)) return view;
  }
  return nullptr;
}

template <class Role>
Role* CAccountDocument::FindRole(ViewSlot slot) {
  // The slot is a cache: the views are searched only while it is empty, and a role that no view
  // plays is searched for again on the next call. OnChangedViewList empties the slot when its view
  // leaves.
  if (m_Views[slot] == nullptr) {
    POSITION position = GetFirstViewPosition();
    while (position != nullptr && m_Views[slot] == nullptr) {
      CView* view = GetNextView(position);
      if (PlaysRole(view, slot)) m_Views[slot] = view;
    }
    // The window handle is noted along with the view, so that code off the UI thread can use it
    // without walking the view list.
    if (slot == kTodayView && m_Views[slot] != nullptr) m_hTodayWindow = m_Views[slot]->GetSafeHwnd();
  }
  return dynamic_cast<Role*>(m_Views[slot]);
}

// The order book's steps find their list views by slot in a file of their own.
template IOrderListView* CAccountDocument::FindRole<IOrderListView>(ViewSlot slot);

ITodayOrderView* CAccountDocument::GetTodayView() { return FindRole<ITodayOrderView>(kTodayView); }
IOrderListView* CAccountDocument::GetTriggerView() { return FindRole<IOrderListView>(kTriggerView); }
IOrderListView* CAccountDocument::GetMarketMakerView() { return FindRole<IOrderListView>(kMarketMakerView); }
IOrderListView* CAccountDocument::GetUnFillView() { return FindRole<IOrderListView>(kUnFillView); }
IOrderListView* CAccountDocument::GetFilledView() { return FindRole<IOrderListView>(kFilledView); }
IPositionMainView* CAccountDocument::GetPosMainView() { return FindRole<IPositionMainView>(kPositionView); }

CTabView* CAccountDocument::GetAccountView() {
  // The static cast holds because GetView has already checked the runtime class.
  if (m_pAccountView == nullptr) m_pAccountView = static_cast<CTabView*>(GetView(RUNTIME_CLASS(CTabView)));
  return m_pAccountView;
}

CWnd* CAccountDocument::TodayWindow() {
  // Called for its effect only: it fills the slot that the next line returns, which stays null
  // without a today-order tab.
  GetTodayView();
  return m_Views[kTodayView];
}

IAccountClientFrame* CAccountDocument::ClientFrame() const { return dynamic_cast<IAccountClientFrame*>(m_pMainFrame); }

IAccountBalancePane* CAccountDocument::GetBalancePane() const {
  IAccountClientFrame* frame = ClientFrame();
  return frame != nullptr ? frame->GetBalancePane() : nullptr;
}

void CAccountDocument::OnChangedViewList() {
  // A view that has gone is forgotten, so that nothing reaches it through the cache.
  const auto gone = [this](CView* view) {
    // An empty slot does not count as gone; it is simply left for FindRole to fill.
    return view != nullptr && std::find(m_viewList.begin(), m_viewList.end(), view) == m_viewList.end();
  };
  for (CView*& view : m_Views) {
    if (gone(view)) view = nullptr;
  }
  if (gone(m_pAccountView)) m_pAccountView = nullptr;
  // The order-history reply reaches the today-order tab from the API thread, without the
  // view list.
  HWND today = nullptr;
  // The handle is worked out from the list itself and not from the slots, since a tab may have
  // joined that nobody has asked for yet.
  for (CView* view : m_viewList) {
    if (dynamic_cast<ITodayOrderView*>(view) != nullptr) {
      today = view->GetSafeHwnd();
      break;
    }
  }
  m_hTodayWindow = today;
  // Last: the base deletes the document when its last view has left.
  CDocument::OnChangedViewList();
}

// Tabs and settings ------------------------------------------------------------------------

void CAccountDocument::ActivateTab(int tab) {
  // Without a tab view the command is dropped.
  if (CTabView* tabs = GetAccountView()) tabs->SetActiveView(tab);
}

void CAccountDocument::OnShowTodayorder() { ActivateTab(kTodayOrderTab); }
void CAccountDocument::OnShowOpenPosition() { ActivateTab(kOpenPositionTab); }
void CAccountDocument::OnShowAccountInfomation() { ActivateTab(kClientInformationTab); }
void CAccountDocument::OnShowCashbalance() { ActivateTab(kCashBalanceTab); }

void CAccountDocument::SetActiveTabView(int tab) {
  ActivateTab(tab);
  if (tab != kOpenPositionTab) return;
  OrderStore::StructMarginCut cut;
  // The margin cut comes from data shared by the whole program and may concern another account, so
  // it is passed on only when its account is the document's current one.
  if (!CCommData::GetInstance()->GetMarginCut(cut) || cut.AccountID != GetCurAccountID()) return;
  if (IPositionMainView* positions = GetPosMainView())
    positions->OnMarginCut(cut.Value1, cut.Value2, cut.Value3, cut.Text);
}

void CAccountDocument::LoadState(CSettingsStore* store) {
  if (ITodayOrderView* today = GetTodayView()) today->LoadFilterState(store);
}

void CAccountDocument::SaveState(CSettingsStore* store) {
  if (ITodayOrderView* today = GetTodayView()) today->SaveFilterState(store);
}

void CAccountDocument::OnCustomerSettingChange() {
  if (ClientInfoViewDeleg* delegate = m_pClientInfoDeleg) delegate->ReformatDateTimes();
}
