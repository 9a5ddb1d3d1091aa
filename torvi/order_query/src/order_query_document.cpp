// The document's life, its views, its registrations and requests, the leader flag and the
// handled users.
#include "order_query/order_query_document.h"

#include <algorithm>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "common_api/module_exports.h"
#include "mfc/view.h"
#include "order_query_reply_helpers.h"
#include "order_query_text.h"
#include "order_ticket/order_ticket_exports.h"
#include "torvi_core/taskmanage.h"
#include "torviapi/api_handles.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/packed_fields.h"
#include "torviapi/replies/system_user_replies.h"
#include "win32/message_queue.h"

using boost::placeholders::_1;
using boost::placeholders::_2;
using order_query::IsHandle;
using order_query::ReplyOf;
using order_query::ThrowIfError;

namespace {

bool PlaysList(CView* view, IOrderQueryListView::Kind kind) {
  auto* list = dynamic_cast<IOrderQueryListView*>(view);
  return list != nullptr && list->GetOrderListKind() == kind;
}

// A task on the API thread's queue, owned by the document.
class DocumentTask : public CTask {
 public:
  DocumentTask(void* owner, boost::function<void()> work) : owner_(owner), work_(std::move(work)) {}
  void Run() override {
    if (work_) work_();
  }
  bool IsOwner(void* owner) const override { return owner != nullptr && owner == owner_; }

 private:
  void* owner_;
  boost::function<void()> work_;
};

}  // namespace

IMPLEMENT_DYNCREATE(COrderQueryDocument, CDocument)

COrderQueryDocument::COrderQueryDocument()
    : m_pTriggerList(std::make_unique<CTriggerGridMode>(this, new CGridTaskAsynProcessStrategy)),
      m_pMMOrderList(std::make_unique<OrderGridMode>(new CGridTaskAsynProcessStrategy)),
      m_pUnFilledList(std::make_unique<OrderGridMode>(new CGridTaskAsynProcessStrategy)),
      m_pFilledList(std::make_unique<OrderGridMode>(new CGridTaskAsynProcessStrategy)) {
  SetBoxes(OrderQueryBoxes());
  for (OrderGridMode* mode : {GetTriggerGridMode(), m_pMMOrderList.get(), m_pUnFilledList.get(), m_pFilledList.get()}) {
    // The four modes share one rule for what counts as the same order, so a changed row can be
    // offered to several lists and matched alike in each.
    mode->SetItemMatchFunc(boost::bind(&COrderQueryDocument::IsSameOrderItem2, _1, _2));
    // A list's rows are found by their order number, as IsSameOrderItem2 matches them.
    mode->SetItemKeyFunc([](const OrderRow& row) { return row ? row->GetOrderNoText() : CString(); });
  }
}

// No push reaches the document once it has begun to go, and one under way on the API thread
// has returned before the grid modes it may touch go; then the modes go before the maps.
COrderQueryDocument::~COrderQueryDocument() {
  if (ContextAPIDelegate::s_ptr != nullptr) {
    if (IBroadcastManage* broadcasts = GetBroadcastManageInstance()) broadcasts->UnregisterVistorBroadcast(this);
  }
  m_pTriggerList.reset();
  m_pMMOrderList.reset();
  m_pUnFilledList.reset();
  m_pFilledList.reset();
}

void COrderQueryDocument::Serialize(CArchive&) {}

// Turns the four owner boxes into the request code; a nonzero box counts as ticked whatever its
// value. Me and my clients give 1 + 4 = 5, and kCodes[5] is 5; me and other AE give 3, which maps
// to 0, a valid code; all four give 15, which maps to 14. No box gives -1, which StartLoad takes
// as nothing to request.
int COrderQueryDocument::RequestByFlag(int by_me, int by_other_ae, int by_my_clients, int by_other_clients) {
  // Indexed by the four boxes as bits: me 1, other AE 2, my clients 4, other clients 8.
  static constexpr int kCodes[16] = {-1, 1, 2, 0, 3, 5, 7, 11, 4, 6, 8, 12, 9, 10, 13, 14};
  const int bits = (by_me != 0 ? 1 : 0) | (by_other_ae != 0 ? 2 : 0) | (by_my_clients != 0 ? 4 : 0) |
                   (by_other_clients != 0 ? 8 : 0);
  return kCodes[bits];
}

// The index of each box here must match the one in SetBoxes.
OrderQueryBoxes COrderQueryDocument::GetBoxes() const {
  OrderQueryBoxes boxes;
  boxes.by_me = m_Boxes[0];
  boxes.by_other_ae = m_Boxes[1];
  boxes.by_my_clients = m_Boxes[2];
  boxes.by_other_clients = m_Boxes[3];
  boxes.hk_futures = m_Boxes[4];
  boxes.stock_options = m_Boxes[5];
  boxes.global_futures = m_Boxes[6];
  return boxes;
}

void COrderQueryDocument::SetBoxes(const OrderQueryBoxes& boxes) {
  m_Boxes[0] = boxes.by_me;
  m_Boxes[1] = boxes.by_other_ae;
  m_Boxes[2] = boxes.by_my_clients;
  m_Boxes[3] = boxes.by_other_clients;
  m_Boxes[4] = boxes.hk_futures;
  m_Boxes[5] = boxes.stock_options;
  m_Boxes[6] = boxes.global_futures;
}

// Stores what the main view shows, so that later filters through GetBoxes use the same boxes.
// Without a main view the boxes stored last stay in force.
OrderQueryBoxes COrderQueryDocument::ReadBoxes() {
  if (IOrderQueryMainView* main = GetMainView()) SetBoxes(main->GetFilterBoxes());
  return GetBoxes();
}

std::string COrderQueryDocument::UserID() const {
  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  // strnlen stops at the end of the field, so an AccountID that fills it without a terminator is
  // still read within bounds.
  return std::string(logon.AccountID, strnlen(logon.AccountID, sizeof(logon.AccountID)));
}

// Views -------------------------------------------------------------------------------------

CView* COrderQueryDocument::GetView(CRuntimeClass* view_class) {
  POSITION position = GetFirstViewPosition();
  while (position != nullptr) {
    CView* view = GetNextView(position);
    if (view != nullptr && view->IsKindOf(view_class)) return view;
  }
  return nullptr;
}

// The first lookup walks the views and keeps the match in its slot; later ones read the slot. An
// empty slot is searched again on the next call, so a view created late is still found.
// OnChangedViewList empties a slot once its view has left.
template <class Role>
Role* COrderQueryDocument::FindRole(ViewSlot slot) {
  if (m_Views[slot] == nullptr) {
    POSITION position = GetFirstViewPosition();
    while (position != nullptr && m_Views[slot] == nullptr) {
      CView* view = GetNextView(position);
      bool plays = false;
      switch (slot) {
        case kMainSlot:
          plays = dynamic_cast<IOrderQueryMainView*>(view) != nullptr;
          break;
        case kWorkingSlot:
          plays = PlaysList(view, IOrderQueryListView::kWorkingList);
          break;
        case kFilledSlot:
          plays = PlaysList(view, IOrderQueryListView::kFilledList);
          break;
        case kTriggerSlot:
          plays = PlaysList(view, IOrderQueryListView::kTriggerList);
          break;
        case kMarketMakerSlot:
          plays = PlaysList(view, IOrderQueryListView::kMarketMakerList);
          break;
        case kViewSlots:
          break;
      }
      if (plays) m_Views[slot] = view;
    }
  }
  return dynamic_cast<Role*>(m_Views[slot]);
}

IOrderQueryMainView* COrderQueryDocument::GetMainView() { return FindRole<IOrderQueryMainView>(kMainSlot); }
IOrderQueryListView* COrderQueryDocument::GetUnFillView() { return FindRole<IOrderQueryListView>(kWorkingSlot); }
IOrderQueryListView* COrderQueryDocument::GetFilledView() { return FindRole<IOrderQueryListView>(kFilledSlot); }
IOrderQueryListView* COrderQueryDocument::GetTriggerView() { return FindRole<IOrderQueryListView>(kTriggerSlot); }
IOrderQueryListView* COrderQueryDocument::GetMMOrderView() { return FindRole<IOrderQueryListView>(kMarketMakerSlot); }

// MFC calls this when a view is added or removed. Slots whose view is no longer in m_viewList are
// emptied, or FindRole would go on handing out a dead pointer.
void COrderQueryDocument::OnChangedViewList() {
  const auto gone = [this](CView* view) {
    return view != nullptr && std::find(m_viewList.begin(), m_viewList.end(), view) == m_viewList.end();
  };
  for (CView*& view : m_Views) {
    if (gone(view)) view = nullptr;
  }
  // The window handle is kept apart from the view pointer because the reply and push handlers post
  // to it without touching a view. It becomes null when no main view is left, and they then post
  // nothing.
  HWND main = nullptr;
  for (CView* view : m_viewList) {
    if (dynamic_cast<IOrderQueryMainView*>(view) != nullptr) {
      main = view->GetSafeHwnd();
      break;
    }
  }
  m_hMainView = main;
  // Last: the base deletes the document when its last view has left.
  CDocument::OnChangedViewList();
}

// The order is the grid lists, then the request owners, then the order operator. Absent views and
// null members are left out, so the number of entries varies.
void COrderQueryDocument::GetVistors(std::vector<void*>& visitors) {
  std::vector<IOrderQueryListView*> lists = {GetTriggerView(), GetMMOrderView(), GetUnFillView(), GetFilledView()};
  for (IOrderQueryListView* list : lists) {
    if (list != nullptr && list->GetGridList() != nullptr) visitors.push_back(list->GetGridList());
  }
  for (IOrderQueryListView* list : lists) {
    if (list != nullptr && list->GetRequestOwner() != nullptr) visitors.push_back(list->GetRequestOwner());
  }
  if (COrderOperator* operator_ = GetOrderOperator()) visitors.push_back(operator_);
}

// Registrations and requests ------------------------------------------------------------------

void COrderQueryDocument::InitRegAndReq() { StartLoad(false); }

// Works in a fixed order: reset the counters, queue the clean-up on the API thread, read the
// boxes, then register and send the requests. clear_maps is false from InitRegAndReq and true from
// ReRequestData, where the orders of the last load must go.
void COrderQueryDocument::StartLoad(bool clear_maps) {
  // Pushes are kept from now on; what the API thread holds of the last load is dropped
  // there, before any reply of the new requests.
  m_nListsLoaded = 0;
  m_nFillListArrived = 0;
  GetAPITaskManageInstance()->AddTaskInPack(boost::make_shared<DocumentTask>(this, [this, clear_maps] {
    if (clear_maps) {
      ClearFilled();
      ClearUnFilled();
    }
    m_vecPushCache.clear();
    m_nInserted = 0;
    m_nDetailsDone = 0;
    m_nExpected = 0;
    m_nListsLoaded = 0;
  }));
  const OrderQueryBoxes boxes = ReadBoxes();
  const int code = RequestByFlag(boxes.by_me, boxes.by_other_ae, boxes.by_my_clients, boxes.by_other_clients);
  // With no owner box ticked, nothing is registered or requested. The three flags set here enable
  // the filter boxes again, so the user can tick one.
  if (code < 0) {
    RefreshOrderQueryView(1, 1, 1, 0);
    return;
  }
  const std::string user = UserID();
  IBroadcastManage* broadcasts = GetBroadcastManageInstance();
  broadcasts->RegAeStatusPush(user, this,
                              GuardedPush(boost::bind(&COrderQueryDocument::Rtn_ae_status_push, this, _1, _2)));
  auto leaders = CAPI_leader_associated_userid_list::CreateInstance();
  order_query::StoreText(leaders->GetData().UserID, user);
  leaders->m_pVistor = this;
  leaders->m_fnCallback =
      Guarded(boost::bind(&COrderQueryDocument::API_leader_associated_userid_list_RSP, this, _1, _2));
  leaders->Request();
  RequestLists(code, true);
  broadcasts->RegOrderShowHidePush(
      this, GuardedPush(boost::bind(&COrderQueryDocument::Rtn_order_showhide_push, this, _1, _2)));
}

// Sends the list requests with the same user and code. StartLoad passes true;
// OnRefreshDataWhenUserChanged passes false, which leaves the trigger orders out.
void COrderQueryDocument::RequestLists(int code, bool with_trigger) {
  const std::string user = UserID();
  if (with_trigger) {
    auto triggers = CAPI_ae_trigger_orders_listField::CreateInstance();
    order_query::StoreText(triggers->GetData().HandlingAE, user);
    triggers->GetData().RequestByFlag = code;
    triggers->m_pVistor = this;
    triggers->m_fnCallback = Guarded(boost::bind(&COrderQueryDocument::API_trigger_orders_listfill_RSP, this, _1, _2));
    triggers->Request();
    m_nUnFillListArrived = 0;
  }
  auto fills = CAPI_ae_orders_listfillField::CreateInstance();
  order_query::StoreText(fills->GetData().HandlingAE, user);
  fills->GetData().RequestByFlag = code;
  fills->m_pVistor = this;
  fills->m_fnCallback = Guarded(boost::bind(&COrderQueryDocument::API_ae_orders_listfill_RSP, this, _1, _2));
  fills->Request();
  if (with_trigger) m_nTriggerListArrived = 0;
  auto working = CAPI_ae_orders_listunfillField::CreateInstance();
  order_query::StoreText(working->GetData().HandlingAE, user);
  working->GetData().RequestByFlag = code;
  working->m_pVistor = this;
  working->m_fnCallback = Guarded(boost::bind(&COrderQueryDocument::API_ae_orders_listunfill_RSP, this, _1, _2));
  working->Request();
}

namespace {

// The handler, with the closure it leaves for the UI thread run only while `self` lives.
template <class Function>
Function RunWhileAlive(Function handler, base::WeakPtr<COrderQueryDocument> self) {
  return [handler, self](const auto& record, boost::function<void()>* closure) {
    handler(record, closure);
    if (closure == nullptr || !*closure) return;
    *closure = [self, run = *closure] {
      // The weak pointer is tested when the closure runs, not when it is made, since the document
      // may go in between. run is a copy of the handler's closure, taken before *closure is
      // replaced.
      if (self) run();
    };
  };
}

}  // namespace

COrderQueryDocument::Handler COrderQueryDocument::Guarded(Handler handler) const {
  return RunWhileAlive(std::move(handler), m_Self);
}

COrderQueryDocument::PushHandler COrderQueryDocument::GuardedPush(PushHandler handler) const {
  return RunWhileAlive(std::move(handler), m_Self);
}

// m_setHandledUsers holds the users entered by RegisterUser, so the loop can undo those
// registrations. It has to run before the set is cleared.
void COrderQueryDocument::UnRegAndReq() {
  IBroadcastManage* broadcasts = GetBroadcastManageInstance();
  broadcasts->UnRegAeStatusPush(UserID(), this);
  for (const std::string& user : m_setHandledUsers) broadcasts->UnRegAEOrderPush(user, this);
  m_setHandledUsers.clear();
}

void COrderQueryDocument::ShowEmptyLists(int reenable) {
  RefreshAllView(boost::make_shared<OrderVector>(), boost::make_shared<OrderVector>(),
                 boost::make_shared<OrderVector>(), boost::make_shared<OrderVector>(), reenable);
}

// The order matters: the old registrations go first, the grids are emptied, and then StartLoad
// registers and requests anew. The 0 keeps ShowEmptyLists from enabling the filter boxes before
// the new load has begun.
void COrderQueryDocument::ReRequestData() {
  UnRegAndReq();
  ShowEmptyLists(0);
  StartLoad(true);
}

void COrderQueryDocument::OnReconnected() { ReRequestData(); }

void COrderQueryDocument::ClearFilled() { m_mapFilledOrders.clear(); }
void COrderQueryDocument::ClearUnFilled() { m_mapTodayOrders.clear(); }

// Leader and users -----------------------------------------------------------------------------

int COrderQueryDocument::NeedHandleThisUser(const std::string& user_id) const {
  // Without the leader flag the owner boxes do not count and each user is accepted.
  if (!m_bLeader) return 1;
  const OrderQueryBoxes boxes = GetBoxes();
  const bool me = order_query::Upper(user_id) == order_query::Upper(UserID());
  // This reads as (other AE or me) ? 1 : 0. With both boxes ticked each user passes; with me alone
  // only the logged-on user does, and case does not matter: "ab1" matches "AB1".
  if (boxes.by_me != 0) return boxes.by_other_ae != 0 || me ? 1 : 0;
  if (boxes.by_other_ae != 0) return me ? 0 : 1;
  return 0;
}

void COrderQueryDocument::API_leader_associated_userid_list_RSP(const Handle& handle, Closure* closure) {
  if (!IsHandle<CAPI_leader_associated_userid_list>(handle)) return;
  ThrowIfError(handle);
  const auto* reply = ReplyOf<tagLEADER_ASSOCIATED_USERID_LIST_RSP>(handle);
  if (reply == nullptr) return;
  auto users = std::make_unique<UserList>();
  for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i)
    users->push_back(TextOf(reply->Items[i].UserID));
  // Two or more users in the reply make a leader; one or none clears the flag.
  m_bLeader = users->size() >= 2;
  if (const HWND main = m_hMainView) ::PostMessageW(main, kOrderQueryLeaderMessage, m_bLeader ? 1 : 0, 0);
  if (closure == nullptr) return;
  // The list travels inside the closure; Release hands it to HandleLeader_associated_userID, whose
  // unique_ptr frees it.
  auto carried = order_query::Carry(std::move(users));
  *closure = [this, carried] { HandleLeader_associated_userID(carried.Release()); };
}

void COrderQueryDocument::RegisterUser(const std::string& user) {
  // Each registration made here is noted in the set, as UnRegAndReq goes by it.
  m_setHandledUsers.insert(user);
  GetBroadcastManageInstance()->RegAEOrderPush(
      user, this, GuardedPush(boost::bind(&COrderQueryDocument::Rtn_ae_Order_Push, this, _1, _2)));
}

void COrderQueryDocument::HandleLeader_associated_userID(UserList* users) {
  std::unique_ptr<UserList> owned(users);
  if (!owned) return;
  // The stored boxes are refreshed first because NeedHandleThisUser reads those and not the view.
  ReadBoxes();
  for (const std::string& user : *owned) {
    if (NeedHandleThisUser(user)) RegisterUser(user);
  }
}

void COrderQueryDocument::Rtn_ae_status_push(const PushRecord& push, Closure* closure) {
  const auto* record = dynamic_cast<const ae_status_push_rsp*>(push.get());
  if (record == nullptr) return;
  bool changed = false;
  // A push that repeats the present state, or whose Action is neither 0 nor 1, leaves the flag
  // alone and posts nothing.
  if (m_bLeader && record->Action == 0) {
    m_bLeader = false;
    changed = true;
  } else if (!m_bLeader && record->Action == 1) {
    m_bLeader = true;
    changed = true;
  }
  if (changed) {
    if (const HWND main = m_hMainView) ::PostMessageW(main, kOrderQueryLeaderMessage, m_bLeader ? 1 : 0, 0);
  }
  // A push without items may still have changed the flag above, but it leaves no closure, so the
  // lists are not requested again.
  if (record->Count <= 0 || record->Items == nullptr || closure == nullptr) return;
  auto added = std::make_unique<UserList>();
  auto removed = std::make_unique<UserList>();
  for (int i = 0; i < record->Count; ++i) {
    const auto& item = record->Items[i];
    // Types 2 and 3 put the user in the added list and 5 in the removed one; other types are
    // passed over. The closure is set even if both lists end up empty, so the orders are still
    // requested again.
    if (item.AuthorizeType == 2 || item.AuthorizeType == 3) {
      added->push_back(TextOf(item.RequestorUserID));
    } else if (item.AuthorizeType == 5) {
      removed->push_back(TextOf(item.RequestorUserID));
    }
  }
  auto carried_added = order_query::Carry(std::move(added));
  auto carried_removed = order_query::Carry(std::move(removed));
  *closure = [this, carried_added, carried_removed] {
    OnRefreshDataWhenUserChanged(carried_added.Release(), carried_removed.Release());
  };
}

// Takes ownership of both lists, either of which may be null. The boxes are read before the first
// NeedHandleThisUser, which depends on them. Removed users are unregistered before the lists are
// requested, and added ones are registered after.
void COrderQueryDocument::OnRefreshDataWhenUserChanged(UserList* added, UserList* removed) {
  std::unique_ptr<UserList> owned_added(added);
  std::unique_ptr<UserList> owned_removed(removed);
  ClearUnFilled();
  ClearFilled();
  ShowEmptyLists(0);
  const OrderQueryBoxes boxes = ReadBoxes();
  IBroadcastManage* broadcasts = GetBroadcastManageInstance();
  if (owned_removed) {
    for (const std::string& user : *owned_removed) {
      if (!NeedHandleThisUser(user)) continue;
      broadcasts->UnRegAEOrderPush(user, this);
      m_setHandledUsers.erase(user);
    }
  }
  // The codes agree with kCodes for the two AE boxes: me alone 1, other AE alone 2, both 0. The
  // client boxes are not looked at, and without the leader flag the code stays 1.
  int code = 1;
  if (m_bLeader) {
    if (boxes.by_me != 0 && boxes.by_other_ae != 0) {
      code = 0;
    } else if (boxes.by_other_ae != 0 && boxes.by_me == 0) {
      code = 2;
    }
  }
  RequestLists(code, false);
  if (owned_added) {
    for (const std::string& user : *owned_added) {
      if (NeedHandleThisUser(user)) RegisterUser(user);
    }
  }
}

// Moves one order between the button counters: a step up for the new status, a step down for the
// old. From 1 to 3, counts[0] gains and loses one, counts[1] rises by one and counts[2] falls by
// one. A status that no branch names counts nowhere, so with such an old_status the order is
// simply added.
void COrderQueryDocument::SetBtnState(int new_status, int old_status) {
  if (new_status == old_status) return;
  const auto count = [this](int status, int step) {
    int* counts = m_BtnState.counts;
    if (status == 1 || status == 4) {
      counts[0] += step;
      counts[2] += step;
    } else if (status == 2 || (status >= 9 && status <= 13)) {
      counts[0] += step;
    } else if (status == 3) {
      counts[0] += step;
      counts[1] += step;
    } else if (status == 20 || status == 23) {
      counts[3] += step;
    }
  };
  count(new_status, 1);
  count(old_status, -1);
}

// Changes an order in two places: the grid's row at once, from the row passed in, and the maps'
// row later on the API thread, found by its order number. An empty change stops after the grid.
void COrderQueryDocument::ChangeListedOrder(OrderGridMode* mode, OrderRow changed,
                                            boost::function<void(COrderItem&)> change) {
  if (!changed) return;
  OnUpdateAsyOrder(mode, changed);
  if (!change) return;
  const std::string order_no = TextOf(changed->GetRecord().OrderNo);
  GetAPITaskManageInstance()->AddTaskInPack(boost::make_shared<DocumentTask>(this, [this, order_no, change] {
    for (OrderMap* map : {&m_mapTodayOrders, &m_mapFilledOrders}) {
      const auto found = map->find(order_no);
      if (found == map->end() || !found->second) continue;
      // ClassOrder puts the maps' own rows into the lists, so this row may be on show; the change
      // therefore goes through ChangeableCopy. The search ends at the first map that holds the
      // order, today before filled.
      change(*ChangeableCopy(found->second));
      return;
    }
  }));
}
