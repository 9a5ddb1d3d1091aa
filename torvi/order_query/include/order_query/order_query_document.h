// COrderQueryDocument: the account executive's order book, the document behind the order
// enquiry pane. It follows the orders of the users the signed-on AE handles, as the AE list
// replies load them and the AE order pushes change them, in two maps by order number (the
// today map: working, trigger and market-maker orders; the filled map: orders with fills),
// and feeds four order lists (working, filled, trigger, market maker) through four
// asynchronous grid modes, filtered by the form view's owner and market boxes.
//
// Threads: the list replies, the pushes and their filing run on the API thread; what must
// touch a window or a grid mode's rows goes back as the closure that the delivery runs on
// the UI thread (message 3237) while the API thread waits, and the rows of the grid modes
// change only through their asynchronous operations. The maps have one writer at a time:
// the API thread, or the UI thread while the API thread waits for it; emptying them for a
// new load is a task on the API thread queued ahead of the new requests. The views are
// looked up on the UI thread only; API-thread code reads the boxes and the leader flag from
// copies kept here and posts only to the form view's kept window handle.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_DOCUMENT_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_DOCUMENT_H_

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "base/weak_ptr.h"
#include "common_api/order_row/order_item.h"
#include "mfc/document.h"
#include "order_query/order_query_view_roles.h"
#include "order_query/trigger_grid_mode.h"
#include "torviapi/replies/order_list_replies.h"
#include "torviapi/trade_push_records.h"
#include "ui/grid/modes/grid_mode.h"

struct BasePushRespond;
class CAPITrait;
class CView;
struct BasePushRespond;
struct ClientOrderFillRequestAckRsp;

// 46702: the document tells the form view whether the AE leads other users (wParam 1) or
// not (0), which shows or hides the four owner boxes.
inline constexpr unsigned kOrderQueryLeaderMessage = 0x8000 + 0x366E;

class COrderQueryDocument : public CDocument {
  DECLARE_DYNCREATE(COrderQueryDocument)

 public:
  using OrderRow = boost::shared_ptr<COrderItem>;
  using OrderVector = std::vector<OrderRow>;
  using OrderList = boost::shared_ptr<OrderVector>;
  using OrderMap = std::map<std::string, OrderRow>;
  using OrderGridMode = CAsynGridMode<OrderVector>;
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using PushRecord = boost::shared_ptr<BasePushRespond>;
  using UserList = std::vector<std::string>;

  // The order counters by status class (SetBtnState); the two further values are not
  // counted.
  struct BtnState {
    int counts[4] = {};
    int reserved[2] = {};
  };

  // The order lists' kinds as COrderItem::GetInerOrderState gives them.
  enum OrderListKind {
    kWorkingKind = 0,
    kFilledKind = 1,
    kTriggerKind = 2,
    kWorkingPartKind = 3,
    kTriggerPartKind = 4,
    kMarketMakerKind = 5,
    kMarketMakerPartKind = 6,
  };

  COrderQueryDocument();
  COrderQueryDocument(const COrderQueryDocument&) = delete;
  COrderQueryDocument& operator=(const COrderQueryDocument&) = delete;
  ~COrderQueryDocument() override;

  void Serialize(CArchive& archive) override;

  // The owner boxes' request code, 0 to 14; -1 with no owner box ticked.
  static int RequestByFlag(int by_me, int by_other_ae, int by_my_clients, int by_other_clients);

  // Registrations and requests (UI thread) ----------------------------------------------
  // Registers the AE status push and asks for the led users and the three AE lists with
  // the form view's boxes; with no owner box ticked only shows the lists empty.
  void InitRegAndReq();
  // Unregisters the AE status push and every handled user's AE order push.
  void UnRegAndReq();
  // A new load with the form view's boxes: both maps are emptied on the API thread before
  // the new requests' replies can arrive, and the lists are shown empty meanwhile.
  void ReRequestData();
  // The reconnection's new load (3126): as ReRequestData, so that no fill record is
  // merged twice into a kept item.
  void OnReconnected();
  // The grid lists of the four views (trigger, market maker, working, filled), the views
  // that own requests, then the order module's operator.
  void GetVistors(std::vector<void*>& visitors);

  // Views (UI thread) -----------------------------------------------------------------------
  CView* GetView(CRuntimeClass* view_class);
  IOrderQueryMainView* GetMainView();
  IOrderQueryListView* GetUnFillView();
  IOrderQueryListView* GetFilledView();
  IOrderQueryListView* GetTriggerView();
  IOrderQueryListView* GetMMOrderView();

  // Leader and handled users ---------------------------------------------------------------
  bool IsLeader() const { return m_bLeader; }
  // Any thread: whether the user's AE order pushes are followed, with the boxes last read.
  int NeedHandleThisUser(const std::string& user_id) const;
  // API thread.
  void API_leader_associated_userid_list_RSP(const Handle& handle, Closure* closure);
  // UI thread: registers the pushes of the users NeedHandleThisUser accepts; frees the list.
  void HandleLeader_associated_userID(UserList* users);
  // API thread.
  void Rtn_ae_status_push(const PushRecord& push, Closure* closure);
  // UI thread: empties the book, follows the changed users and asks for the two AE lists
  // again; frees both lists.
  void OnRefreshDataWhenUserChanged(UserList* added, UserList* removed);
  const std::set<std::string>& GetHandledUsers() const { return m_setHandledUsers; }

  BtnState& GetBtnState() { return m_BtnState; }
  void SetBtnState(int new_status, int old_status);

  // Loading (API thread unless said) ---------------------------------------------------------
  void API_ae_orders_listunfill_RSP(const Handle& handle, Closure* closure);
  void API_trigger_orders_listfill_RSP(const Handle& handle, Closure* closure);
  void API_ae_orders_listfill_RSP(const Handle& handle, Closure* closure);
  // Take the vector over and free it.
  void AddUnFilledOrderHistory(std::vector<COrderItem*>* items);
  void AddFilledOrderHistory(std::vector<COrderItem::Record>* records);
  // The callback of a load's symbol look-up; always true.
  bool SetSymdetailForOrder(OrderRow item, void* detail);
  // Replays the pushes kept while the lists loaded.
  void HandleCacheOrderPush(Closure* closure);
  // UI thread: rebuilds the lists, then runs the replayed pushes' closures; frees them.
  void HandleCacheOrderPush_CreateOrderCallback(std::vector<Closure>* closures);
  void HistoryOrderFinish(Closure* closure);
  // UI thread: the four lists empty, the filter boxes enabled.
  void InitGridData();
  void ClearFilled();
  void ClearUnFilled();
  bool IsListsLoaded() const { return m_nListsLoaded != 0; }

  // AE order pushes (API thread) --------------------------------------------------------------
  void Rtn_ae_Order_Push(const PushRecord& push, Closure* closure);
  void AddTodayOrderPush(tagAE_ORDER_PUSH_RSP* push, Closure* closure);
  void AddNewOrderPush(tagAE_ORDER_PUSH_RSP* push, Closure* closure);
  // UI thread.
  void AddNewOrderToListCtrl(OrderRow item);
  int UpdateItem(OrderRow item, tagAE_ORDER_PUSH_RSP* push);

  // Filters and rebuilding -------------------------------------------------------------------
  // Any thread: the owner filter, with the leader flag.
  int NeedAddOrder(const std::string& handling_ae, const std::string& request_by, int by_me, int by_other_ae,
                   int by_my_clients, int by_other_clients, int from) const;
  // The owner and market filters of an item with the boxes last read.
  int PassesOwnerFilter(const OrderRow& item) const;
  int isNeedAddForFutureOrSTKOption(const OrderRow& item) const;
  static int IsNeedShow(const OrderRow& item, int hk_futures, int stock_options, int global_futures);
  int IsAddNewItem(const OrderRow& item, int kind) const;
  // Sorts the maps' orders into the four lists; an order number is listed at most once in
  // a list, the today map's item first.
  void ClassOrder(int by_me, int by_other_ae, int by_my_clients, int hk_futures, int stock_options, int global_futures,
                  OrderVector* filled, OrderVector* working, OrderVector* trigger, OrderVector* market_maker,
                  int by_other_clients);
  // UI thread: the rebuild on the API thread with these boxes.
  void ClassOrderUseTask(int by_me, int by_other_ae, int by_my_clients, int hk_futures, int stock_options,
                         int global_futures, int by_other_clients);
  // UI thread.
  void RefreshAllView(OrderList filled, OrderList working, OrderList trigger, OrderList market_maker, int reenable);
  void RefreshOrderQueryView(int trigger, int working, int filled, int rebuild);

  // Row operations (any thread; they queue work on the grid modes) -------------------------
  void OnAppendAsyOrder(OrderGridMode* mode, OrderRow item);
  void OnUpdateAsyOrder(OrderGridMode* mode, OrderRow item);
  int OnUpdateAsyOrderItemSymbolDetail(OrderGridMode* mode, OrderRow item);
  // UI thread: `changed`, a changed copy of a listed row, replaces its row in `mode`, and
  // `change` makes the same change to a copy of the book's item on the API thread, which
  // owns the maps.
  void ChangeListedOrder(OrderGridMode* mode, OrderRow changed, boost::function<void(COrderItem&)> change);
  static int AsyUpdateOrderItem(OrderRow row, OrderRow item);
  static int AsyUpdateOrderItemSymbolDetail(OrderRow row, OrderRow item);
  static int IsSameOrderItem2(OrderRow row, OrderRow item);
  static int IsSameOrderItem(OrderRow row, OrderRow item) { return IsSameOrderItem2(row, item); }
  static int IsSameItem(OrderRow first, OrderRow second) { return first == second ? 1 : 0; }
  static int IsAddNew(OrderRow) { return 1; }
  static int DeleteFilledOrder2Vec(OrderRow) { return 1; }
  static int IsNotAddNew(OrderRow) { return 0; }
  int AppendUnFilled2Vec(OrderRow item);
  int AppendFilledOrder2Vec(OrderRow item);
  int AppendTriggerOrder2Vec(OrderRow item);
  int AppendMMOrder2Vec(OrderRow item);
  int MoveUnFilled2Filled2Vec(OrderRow item);
  int MoveUnFilled2Trigger2Vec(OrderRow item);
  int MoveTriggerOrder2Filled2Vec(OrderRow item);
  int MoveTriggerOrder2UnFilled2Vec(OrderRow item);
  int MoveMMOrder2Filled2Vec(OrderRow item);
  int MoveMMOrder2UnFilled2Vec(OrderRow item);
  void UpdateUnFilledVecByAEOrderPush(OrderRow item);
  void UpdateFilledVecByAEOrderPush(OrderRow item);
  void UpdatePartFilledVecByAEOrderPush(OrderRow item);
  void UpdateOrderSymbolDetailAndAccountDetail(OrderRow item);
  void NotifyTriggerInfo(OrderRow item);
  void NotifyMMOrderInfo(OrderRow item);

  // Details of pushed orders, show/hide, acknowledgements ---------------------------------
  int GetOrderDetailForPush(OrderRow item, Closure* closure);
  int GetAccountDetailForPush(OrderRow item, Closure* closure);
  void exchange_symboldetails_list_ForPush(const Handle& handle, OrderRow item, Closure held, Closure* closure);
  void API_account_details_list_RSP_ForPush(const Handle& handle, OrderRow item, Closure held, Closure* closure);
  void API_simple_order_detail_list_RSP(const Handle& handle, OrderRow item, Closure* closure);
  void handle_simple_order_detail_list(OrderRow item);
  void Rtn_order_showhide_push(const PushRecord& push, Closure* closure);
  // UI thread: the working and filled lists take the shown or hidden item.
  void UpdateOrderShowHideStatus(OrderRow item);
  void UpdateFilledGridMode(OrderRow item);
  void API_client_orderfill_requestack_RSP(const Handle& handle, Closure* closure);
  bool SetAccountNameForOrder(OrderRow item, void* detail);
  void updateAck(ClientOrderFillRequestAckRsp*) {}

  // The maps and grid modes, for the views and tests. The maps are read on the API thread
  // (or while it waits for the UI thread); the UI thread reads the grid modes' rows.
  // The signed-on user's ID, which stands for "me" in the owner filters and enters actions.
  std::string UserID() const;
  const OrderMap& GetTodayMap() const { return m_mapTodayOrders; }
  const OrderMap& GetFilledMap() const { return m_mapFilledOrders; }
  OrderGridMode* GetTriggerGridMode() { return m_pTriggerList.get(); }
  OrderGridMode* GetMMOrderGridMode() { return m_pMMOrderList.get(); }
  OrderGridMode* GetUnFilledGridMode() { return m_pUnFilledList.get(); }
  OrderGridMode* GetFilledGridMode() { return m_pFilledList.get(); }
  // The boxes the API-thread steps read; the UI-thread entries refresh them from the form
  // view.
  OrderQueryBoxes GetBoxes() const;
  void SetBoxes(const OrderQueryBoxes& boxes);

 protected:
  void OnChangedViewList() override;

 private:
  enum ViewSlot { kMainSlot, kWorkingSlot, kFilledSlot, kTriggerSlot, kMarketMakerSlot, kViewSlots };
  template <class Role>
  Role* FindRole(ViewSlot slot);
  // The boxes from the form view, when there is one.
  OrderQueryBoxes ReadBoxes();
  // The three list requests with this code, in the order trigger, filled, working; the
  // trigger list only with `with_trigger`.
  void RequestLists(int code, bool with_trigger);
  void RegisterUser(const std::string& user);
  // InitRegAndReq; the load's state, and with `clear_maps` both maps, are reset by a task
  // on the API thread queued ahead of the requests.
  void StartLoad(bool clear_maps);
  void ShowEmptyLists(int reenable);
  // The working, trigger or market-maker reply's filing.
  void HandleTodayList(const Handle& handle, Closure* closure, std::atomic<int>& arrived);
  void FinishReply(Closure* closure);
  // API thread: a copy of the order's item to change, which takes the item's place in its
  // map (the item itself when neither map has the order). An item handed to a grid mode is
  // never changed again: its readers on the GRID and UI threads take no lock.
  OrderRow ChangeableCopy(const OrderRow& item);
  void ApplyToTodayItem(OrderRow item, tagAE_ORDER_PUSH_RSP& push, int* result, Closure* closure);
  void PostFilledInfo(const OrderRow& item, const tagAE_ORDER_PUSH_RSP& push);
  int Append(OrderGridMode* mode, const OrderRow& item);
  int Move(OrderGridMode* from, OrderGridMode* to, const OrderRow& item, bool stays);
  // Posts an owned record to the form view; frees it when that cannot be done.
  template <class Record>
  void PostToMainView(unsigned message, std::unique_ptr<Record> record);
  // The handler as the API is given it: the closure it leaves for the UI thread runs only
  // while the document lives, since a push under way while the document closes can still
  // start a request of its own, whose answer then arrives after the close.
  using Handler = boost::function<void(const Handle&, Closure*)>;
  using PushHandler = boost::function<void(const boost::shared_ptr<BasePushRespond>&, Closure*)>;
  Handler Guarded(Handler handler) const;
  PushHandler GuardedPush(PushHandler handler) const;

  std::atomic<bool> m_bLeader{true};
  OrderMap m_mapTodayOrders;
  OrderMap m_mapFilledOrders;
  std::atomic<int> m_nFillListArrived{0};
  std::atomic<int> m_nUnFillListArrived{0};
  std::atomic<int> m_nTriggerListArrived{0};
  std::atomic<int> m_nListsLoaded{0};
  std::unique_ptr<CTriggerGridMode> m_pTriggerList;
  std::unique_ptr<OrderGridMode> m_pMMOrderList;
  std::unique_ptr<OrderGridMode> m_pUnFilledList;
  std::unique_ptr<OrderGridMode> m_pFilledList;
  std::vector<tagAE_ORDER_PUSH_RSP> m_vecPushCache;
  std::set<std::string> m_setHandledUsers;
  std::array<CView*, kViewSlots> m_Views = {};
  // The form view's window, as API-thread code posts to it.
  std::atomic<HWND> m_hMainView{nullptr};
  BtnState m_BtnState;
  std::atomic<int> m_nInserted{0};
  std::atomic<int> m_nDetailsDone{0};
  std::atomic<int> m_nExpected{0};
  std::array<std::atomic<int>, 7> m_Boxes;
  base::WeakPtrFactory<COrderQueryDocument> m_WeakFactory{this};
  // Made here, on the UI thread; the API thread only copies it.
  const base::WeakPtr<COrderQueryDocument> m_Self{m_WeakFactory.GetWeakPtr()};
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_DOCUMENT_H_
