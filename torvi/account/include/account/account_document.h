// CAccountDocument: the document of one trading account. Every tab of an account window is
// one of its views. It keeps the account's orders of the day, the order book: each order a
// COrderItem row, held in one of two maps by order number (the live orders: working,
// trigger and market-maker; the completely filled ones), and each shown row also in one or
// two of four lists (filled, working, trigger, market-maker), which feed the today-order
// tab's grids through four synchronous grid modes. Rows arrive from the order-list
// replies, from the client order pushes, which also raise the order events of the tab's
// pop-up, and from the created-order hooks.
//
// It also starts and stops the work of all its views for its account (InitRegAndReq,
// UnRegAndReq), switches to another account or to none through the safe-close chain,
// follows the fair values of its market-making orders and the order show/hide push, and
// hands the client information tab's replies to it (ClientInfoViewDeleg).
//
// Threads: the book, the lists, the grid modes and the view cache change on the UI thread
// only, without locks. The reply functions and push callbacks run on the API thread: they
// only read the document's settings and build new rows, maps and vectors there, and hand
// them over in the closure that the delivery runs on the UI thread (message 3237) while the
// API thread waits. Everything else belongs to the UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_DOCUMENT_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_DOCUMENT_H_

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "account/account_view_roles.h"
#include "account/client_info_view_deleg.h"
#include "account/order_positions.h"
#include "base/time.h"
#include "base/weak_ptr.h"
#include "common_api/order_row/order_item.h"
#include "mfc/document.h"
#include "torviapi/replies/account_info_replies.h"
#include "torviapi/replies/order_list_replies.h"
#include "torviapi/trade_push_records.h"
#include "ui/grid/modes/grid_mode.h"

class CAPITrait;
class CClientCashVoucherCmd;
class CStockHoldingModel;
class CFrameWnd;
class CSettingsStore;
class CTabView;
class CView;
struct BasePushRespond;

class CAccountDocument : public CDocument {
  DECLARE_DYNCREATE(CAccountDocument)

 public:
  using OrderRow = boost::shared_ptr<COrderItem>;
  using OrderVector = std::vector<OrderRow>;
  using OrderMap = std::map<std::string, OrderRow>;
  using OrderIndex = COrderPositions;
  using OrderGridMode = CSynGridMode<OrderVector>;
  using ServiceTypeMap = ClientInfoViewDeleg::ServiceTypeMap;
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using PushRecord = boost::shared_ptr<BasePushRespond>;

  // The order counters of the action buttons: 0 orders of status 1 to 4 or 9 to 13, 1 of
  // status 3, 2 of status 1 or 4, 3 of status 20 or 23; 4 and 5 are not counted.
  struct BtnState {
    int counts[6] = {};
  };

  // The view roles the document looks for (account/account_view_roles.h); a view cache
  // slot each.
  enum ViewSlot { kTodayView, kTriggerView, kMarketMakerView, kUnFillView, kFilledView, kPositionView, kViewSlots };

  CAccountDocument();
  CAccountDocument(const CAccountDocument&) = delete;
  CAccountDocument& operator=(const CAccountDocument&) = delete;
  ~CAccountDocument() override;

  void Serialize(CArchive& archive) override;
  // The title is the account ID.
  BOOL OnNewDocument() override;

  // Account and accessors ----------------------------------------------------------------
  // A copy; any thread.
  std::string GetCurAccountID() const;
  // Also titles the document with the ID.
  void SetCurAccountID(std::string account_id);
  // Always true.
  bool SetMainFrame(CFrameWnd* frame);
  // The balance pane of the client's own frame; null in another frame.
  IAccountBalancePane* GetBalancePane() const;
  // The client information tab attaches itself (null to leave); replies read both on the API
  // thread.
  void SetClientInfoViewDelegPtr(ClientInfoViewDeleg* delegate) { m_pClientInfoDeleg = delegate; }
  void SetClientInfoViewPtr(IClientInfoView* view) { m_pClientInfoView = view; }
  // Asks for the client information tab's lists of the current account (code -1), the
  // tab's delegate taking the replies; nothing without an account.
  void ReqClientInfoLists();
  void SetTabIndex(int index) { m_nTabIndex = index; }
  int GetTabIndex() const { return m_nTabIndex; }
  // 1 when the account has strategy positions; written by a reply on the API thread.
  unsigned GetStrategyType() const { return m_nStrategyType; }
  // The account's market classes: 1 HK futures, 2 HK stock options, 4 other futures.
  unsigned GetAccTypeFlag() const { return static_cast<unsigned>(m_AccountDetail.AccountTypeFlag); }
  // The three bits of GetAccTypeFlag, each 0 or 1.
  void GetCurAccountIDType(int& futures, int& stock_options, int& global) const;
  // Whether the account's details have arrived; until then the document knows none of its
  // markets.
  bool IsAccountDetailKnown() const { return m_AccountDetail.AccountID[0] != '\0'; }
  bool IsForFairPrice() const { return m_bFairPrice; }
  const BtnState& GetBtnState() const { return m_BtnState; }
  // Counts `status` in and `old_status` out; the same status twice, 1 or 9, is a new order,
  // counted in only.
  void SetBtnState(const int& status, const int& old_status);

  // The order book ---------------------------------------------------------------------
  const OrderMap& GetLiveOrderMap() const { return m_mapLiveOrders; }
  const OrderMap& GetFilledOrderMap() const { return m_mapFilledOrders; }
  const OrderVector& GetFilledList() const { return *m_Lists[kFilled].rows; }
  const OrderVector& GetTriggerList() const { return *m_Lists[kTrigger].rows; }
  const OrderVector& GetUnFilledList() const { return *m_Lists[kWorking].rows; }
  const OrderVector& GetMarketMakerList() const { return *m_Lists[kMarketMaker].rows; }
  // The grid modes of the four lists, for the lists' grids.
  OrderGridMode* GetTriggerGridMode() { return m_Lists[kTrigger].mode.get(); }
  OrderGridMode* GetUnFilledGridMode() { return m_Lists[kWorking].mode.get(); }
  OrderGridMode* GetFilledGridMode() { return m_Lists[kFilled].mode.get(); }
  OrderGridMode* GetMarketMakerGridMode() { return m_Lists[kMarketMaker].mode.get(); }

  // Each of these first asks the today-order tab for its market boxes and changes nothing
  // (answering 0) for a row they hide; otherwise it answers 1. The filled append adds a
  // row once; the other appends rely on their callers.
  int AppendFilledOrder2Vec(OrderRow row);
  int AppendTriggerOrder2Vec(OrderRow row);
  int AppendUnFilled2Vec(OrderRow row);
  // Also registers the fair value of a market-making order.
  int AppendMarketMakerOrder2Vec(OrderRow row);
  // A move takes the row out of its list (stopping when it is not there) and into the other.
  int MoveUnFilled2Filled2Vec(OrderRow row);
  int MoveUnFilled2Trigger2Vec(OrderRow row);
  int MoveUnFilled2MarketMaker2Vec(OrderRow row);
  // The trigger and market-maker moves raise their event first, shown row or not.
  bool MoveTriggerOrder2Filled2Vec(OrderRow row);
  // A working, pending-amend or pending-cancel trigger order with quantity left stays.
  int MoveTriggerOrder2UnFilled2Vec(OrderRow row);
  bool MoveMarketMakerOrder2Filled2Vec(OrderRow row);
  // A market-making order of status 4, 12 or 15 with a leg left stays.
  int MoveMarketMakerOrder2UnFilled2Vec(OrderRow row);
  // 1 when the market boxes show the row: an HKF option by the stock-options box, another
  // HKF order by the futures box, any other order by the global box.
  int IsNeedShow(OrderRow row, int futures, int stock_options, int global);
  // Rebuilds the four lists from the two maps and hands them to their grid modes.
  void ClassOrder(int futures, int stock_options, int global);
  // Shows again the lists whose flags are set, after reclassifying them when asked.
  void RefreshTodayOrderView(int trigger, int working, int filled, int market_maker, int reclassify);
  // API thread: the rows of an order-list reply into a new map and vector, in the reply's
  // order; an order number listed twice keeps its first row in the map.
  void BuildUnFilledHistory(const tagCLIENT_ORDER_LISTHISTORY_RSP* reply, OrderMap* orders, OrderVector* rows);
  // Takes the rows over into the live map; a number already there keeps its row (the
  // other is freed). No list changes.
  void AddUnfillOrderVector(std::vector<COrderItem*>& rows);
  void ClearFilled();
  // Also empties the live map.
  void ClearUnFilled();
  void ClearTrigger();
  void ClearMarketMaker();
  // Both maps and every fair-value registration.
  void ClearTodaorder();
  void ReCalcMapIndexFilled();
  void ReCalcMapIndexUnFilled();
  void ReCalcMapIndexTrigger();
  void ReCalcMapIndexMarketMaker();
  // The rows' date, time and price texts again in the user's current formats.
  void UpdateFormatStr();
  // The same for the filled list, after a language change.
  void UpdateMOStr();

  // Views ------------------------------------------------------------------------------
  // The first of the document's views of that class, or null.
  CView* GetView(CRuntimeClass* view_class);
  // The views by role, looked up once found and kept; null while no view plays the role.
  ITodayOrderView* GetTodayView();
  IOrderListView* GetTriggerView();
  IOrderListView* GetMarketMakerView();
  IOrderListView* GetUnFillView();
  IOrderListView* GetFilledView();
  IPositionMainView* GetPosMainView();
  // The tab view of the account window.
  CTabView* GetAccountView();

  // Order pushes -----------------------------------------------------------------------
  // API thread: the subscriber of the account's client order pushes.
  void RtnClient_Order_Push(const PushRecord& push, Closure* closure);
  // Applies one push; until the three lists are loaded it only keeps a copy.
  void AddTodayOrderPush(tagCLIENT_ORDER_PUSH_RSP* push);
  // Once the filled, working and trigger lists are loaded: applies the kept-back pushes in
  // their order, lets pushes through from then on, and reclassifies.
  void HandleHistoryPush();
  // 1 when the symbol's details were at hand and the row is listed; else they are asked for
  // and the answer lists it.
  int GetOrderDetailForPush(OrderRow row);
  // The same for the account's details.
  int GetAccountDetailForPush(OrderRow row);
  // The answers of the look-ups; always true.
  bool SetSymdetailForOrder(OrderRow row, void* detail);
  bool SetSymdetailForHistoryOrder(OrderRow row, void* detail);
  bool SetAccountNameForOrder(OrderRow row, void* detail);

  // Replies (API thread) -----------------------------------------------------------------
  // A handle of another class is ignored. An error reply throws CAPIException with the
  // server's number unless said otherwise; a closure set before still runs.
  //
  // Client-information lists, to the delegate.
  void API_account_bank_list_RSP(const Handle& handle, long context, Closure* closure);
  void API_account_commissionclass_list_RSP(const Handle& handle, long context, Closure* closure);
  void API_account_information_list_RSP(const Handle& handle, long context, Closure* closure);
  void API_account_login_channel_RSP(const Handle& handle, long context, Closure* closure);
  void API_account_type_list_RSP(const Handle& handle, long context, Closure* closure);
  void API_associated_client_list_RSP(const Handle& handle, long context, Closure* closure);
  void API_bank_list_RSP(const Handle& handle, long context, Closure* closure);
  void API_clients_list_RSP(const Handle& handle, long context, Closure* closure);
  void API_commissionclass_list_RSP(const Handle& handle, long context, Closure* closure);
  void API_contact_list_RSP(const Handle& handle, long context, Closure* closure);
  void API_handling_ae_list_RSP(const Handle& handle, long context, Closure* closure);
  void API_marginclass_list_RSP(const Handle& handle, long context, Closure* closure);
  void API_system_setting_requestquery_RSP(const Handle& handle, long context, Closure* closure);
  // Records handed on as they are; they stay the handle's.
  void API_account_noticesetting_list_RSP(const Handle& handle, long context, Closure* closure);
  void API_account_setting_list_RSP(const Handle& handle, long context, Closure* closure);
  void API_client_notice_list_RSP(const Handle& handle, long context, Closure* closure);
  void API_account_clientPlm_RSP(const Handle& handle, long context, Closure* closure);
  // Updates: the delegate hears the result, 0 for an error. Without a delegate an error is
  // dropped unreported; the associated-client update never reports one.
  void API_account_associated_client_delete_RSP(const Handle& handle, long context, Closure* closure);
  void API_account_associated_client_insert_RSP(const Handle& handle, Closure* closure);
  void API_account_associated_client_update_RSP(const Handle& handle, long context, Closure* closure);
  void API_account_bank_delete_RSP(const Handle& handle, long context, Closure* closure);
  void API_account_bank_insert_RSP(const Handle& handle, long context, Closure* closure);
  void API_account_commissionclass_update_RSP(const Handle& handle, long context, Closure* closure);
  void API_account_contact_update_RSP(const Handle& handle, long context, Closure* closure);
  void API_account_information_update_RSP(const Handle& handle, long context, Closure* closure);
  // Only errors, and those of the three notice and setting updates only with a delegate.
  void API_account_noticesetting_update_RSP(const Handle& handle, long context, Closure* closure);
  void API_account_setting_update_RSP(const Handle& handle, long context, Closure* closure);
  void API_client_notice_update_RSP(const Handle& handle, long context, Closure* closure);
  void API_reset_userlogon_failcount_RSP(const Handle& handle, Closure* closure);
  void API_client_status_update_RSP(const Handle& handle, long context, Closure* closure);
  // A deleted channel (result 1) has the client information tab ask for the list again.
  void API_account_login_channel_delete_RSP(const Handle& handle, Closure* closure);
  // Adds the service types to the document's map (never emptied), gives the data cache a
  // copy and the delegate another.
  void API_service_type_list(const Handle& handle, long context, Closure* closure);
  // Written and read by the replies on the API thread.
  const ServiceTypeMap& GetServiceTypeMap() const { return m_mapServiceType; }
  // The order lists of the today-order tab: their rows, built here, replace the lists on
  // the UI thread. The filled list's reply ends the account switch's wait for it first,
  // error or not.
  void API_client_orders_listunfill_RSP(const Handle& handle, Closure* closure);
  void API_client_orders_listfill_RSP(const Handle& handle, Closure* closure);
  void API_trigger_orders_listfill_RSP(const Handle& handle, Closure* closure);
  // Market-making rows join the live map; those already there keep their place.
  void API_marketmaker_orders_listfill_RSP(const Handle& handle, Closure* closure);
  // To the cover-call tab, when there is one.
  void API_client_orders_covercall_RSP(const Handle& handle, Closure* closure);
  // Each order to the today-order tab (3525); nothing at all without that tab.
  void API_client_order_listhistory_RSP(const Handle& handle);
  // The look-ups made for a pushed order; the row is listed whatever they answer.
  void API_account_details_list_RSP_ForPush(const Handle& handle, OrderRow row, Closure* closure);
  void exchange_symboldetails_list_ForPush(const Handle& handle, OrderRow row, Closure* closure);
  void API_simple_order_detail_list_RSP(const Handle& handle, OrderRow row, Closure* closure);

  // Rows filed on the UI thread after a push.
  void AddNewOrderToListCtrl(OrderRow row);
  // The row takes the detail (which this frees) and its list is shown again.
  void handle_simple_order_detail_list(OrderRow row, tagSIMPLE_ORDER_DETAIL_LIST_RSP::_ItemDataStream* detail);

  // Created orders: a new row (status 20) of the record, filed by its order class and sent
  // to the today-order tab (3527). 0 for a null record, else 1.
  int AddCreateTrigger(const tagCLIENT_ORDER_LISTHISTORY_RSP::_ItemDataStream* record);
  int AddCreateMarketMaker(const tagCLIENT_ORDER_LISTHISTORY_RSP::_ItemDataStream* record);

  // Registrations and switching ----------------------------------------------------------
  // Forgets the kept-back pushes; with an account selected, starts the work of every view.
  void InitRegAndReq();
  // Stops the work of every view, and with `clear` empties their data.
  void UnRegAndReq(int clear);
  // The owners whose pending work a safe close of the document drops, the cash voucher
  // command's among them.
  void GetVistors(std::vector<void*>& visitors);
  // The command of the account's cash balance tab; the document owns it.
  CClientCashVoucherCmd* GetClientCashVoucherCmd() { return m_pClientCashVoucherCmd.get(); }
  // The account's stock holdings, which the stock holding tab shows.
  CStockHoldingModel* GetStockHoldingModel() { return m_pStockHoldingModel.get(); }
  // The same without the position tab's owners.
  void GetVistors_For_FairPrice(std::vector<void*>& visitors);
  // Shows `account_id`: the old account's work is dropped on every thread, then the views
  // start over with the new one; with `show_positions` 1 on the open-position tab, which
  // takes the account's pending margin-cut notice.
  void ChangeSubClientID(std::string account_id, int show_positions);
  // The end of that chain, on the UI thread.
  void OnRequestAgain(int show_positions);
  // Shows no account ("NEW 1"); always true.
  bool ClearAllReqAndData();
  void OnNULL();
  // The title of a document without an account, in the UI language.
  CString ChangSubAccountLang() const;

  // Fair-price mode, of the account executive's fair-price pane.
  void SetFairPrice();
  void CloseFairPrice();

  // Market-maker fair values ----------------------------------------------------------------
  // One registration per order number.
  void RegMMOrderFairValuePush(const std::string& order_no);
  void UnRegMMOrderFairValuePush(const std::string& order_no);
  // API thread: the subscribers of the fair-value and show/hide pushes.
  void Rtn_MM_FairValue_Push(const PushRecord& push, Closure* closure);
  void Rtn_order_showhide_push(const PushRecord& push, Closure* closure);
  // A cancelled or finished working order takes the pushed show state.
  void UpdateOrderShowHideStatus(_order_showhide_push_t* push);
  // "12.50"; empty for an order without a registration or a value.
  CString GetMMFairValue(const std::string& order_no);

  // Tabs and settings ----------------------------------------------------------------------
  // Tab 1 (open position) also takes the newest margin-cut notice of the account.
  void SetActiveTabView(int tab);
  void LoadState(CSettingsStore* store);
  void SaveState(CSettingsStore* store);
  // Asks whether the account has strategy positions (GetStrategyType).
  void ReqAccountInformationList();
  void HandleClientAccountInformationList(const Handle& handle, Closure* closure);
  // UI thread: the tab view shows the strategy tab by the type the answer gave.
  void ApplyStrategyType();
  // A reset that succeeded runs `on_success` on the UI thread.
  void HandleUserLogonFailCountRSP(const Handle& handle, Closure on_success, Closure* closure);
  void OnCustomerSettingChange();

  // The account's details as the account switch takes them, for tests that skip the switch.
  void SetAccountDetailForTesting(const tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream& detail) {
    m_AccountDetail = detail;
  }

 protected:
  void OnChangedViewList() override;

  void OnShowTodayorder();
  void OnShowOpenPosition();
  void OnShowAccountInfomation();
  void OnShowCashbalance();

  DECLARE_MESSAGE_MAP()

 private:
  struct FairValues;
  enum ListKind { kTrigger, kWorking, kFilled, kMarketMaker, kListKinds };
  // One of the four lists: its rows (shared with its grid mode), their positions by order
  // number, and the grid mode.
  struct OrderList {
    boost::shared_ptr<OrderVector> rows;
    OrderIndex index;
    std::unique_ptr<OrderGridMode> mode;
    // The rows begin with the ones the mode last showed, in their places, and any others
    // were appended after them: set when ShowAgain has shown them, cleared when the
    // document clears or swaps the rows.
    bool rows_as_shown = false;
  };
  // The three market boxes of the today-order tab.
  struct PanelFlags {
    int futures = 1;
    int stock_options = 1;
    int global = 1;
  };

  PanelFlags ReadPanelFlags();
  bool IsShown(const OrderRow& row);
  // The row's place in the list, or -1.
  static int FindRow(const OrderVector& rows, const OrderRow& row);
  // Takes the row out of the list through its grid mode; false when it was not there.
  bool TakeOut(ListKind list, const OrderRow& row);
  // Appends the row to the list; the filled list only when it is not there yet.
  void PutIn(ListKind list, const OrderRow& row);
  void ShowAgain(ListKind list);
  void Refresh(ListKind list);
  void ReCalcMapIndex(ListKind list);
  void PostSelectionNotice(ViewSlot slot);
  // A move out of the trigger or market-maker list, whose last row may hide its pane.
  bool MoveOutOfSide(ListKind from, ListKind to, const OrderRow& row);

  // A copy of the view list, which the calls made on each view may change.
  std::vector<CView*> Views() const;
  template <class Role>
  Role* FindRole(ViewSlot slot);
  CWnd* TodayWindow();
  IAccountClientFrame* ClientFrame() const;
  void AppendVistors(std::vector<void*>& visitors, bool with_positions);

  // The swaps of the loaded lists; each takes the vector and map over.
  void SwapFilledOrder(boost::shared_ptr<OrderVector> rows, boost::shared_ptr<OrderMap> orders);
  void SwapTriggerOrder(boost::shared_ptr<OrderVector> rows, boost::shared_ptr<OrderMap> orders);
  void SwapUnFilledOrder(boost::shared_ptr<OrderVector> rows, boost::shared_ptr<OrderMap> orders);
  void SwapMarketMakerOrder(boost::shared_ptr<OrderVector> rows, boost::shared_ptr<OrderMap> orders);
  void SwapLiveList(ListKind list, OrderVector& rows, OrderMap& orders);
  // The order-list replies' common part.
  // `empty_on_error`: an error reply takes the list over as empty.
  void HandleOrderList(const Handle& handle, Closure* closure,
                       void (CAccountDocument::*swap)(boost::shared_ptr<OrderVector>, boost::shared_ptr<OrderMap>),
                       bool empty_on_error = true);
  bool IsSameOrderItem(boost::shared_ptr<const COrderItem> first, boost::shared_ptr<const COrderItem> second);

  // The steps of AddTodayOrderPush.
  int ApplyToLiveRow(const OrderRow& row, const tagCLIENT_ORDER_PUSH_RSP& push, int* changed,
                     std::array<bool, kListKinds>& refresh);
  void AddPushedOrder(const tagCLIENT_ORDER_PUSH_RSP& push, std::array<bool, kListKinds>& refresh);
  void RaiseOrderEvents(int result, const OrderRow& row, const tagCLIENT_ORDER_PUSH_RSP& push);
  void RaiseFilledInfo(const OrderRow& row, const tagCLIENT_ORDER_PUSH_RSP& push);
  void RaiseRejectedInfo(int result, const OrderRow& row, const tagCLIENT_ORDER_PUSH_RSP& push);
  void RaiseErrorInfo(const tagCLIENT_ORDER_PUSH_RSP& push);
  void NotifyTriggerInfo(OrderRow row);
  void NotifyMarketMakerInfo(OrderRow row);
  // Posts `record` to the today-order tab, which owns it from then on; frees it when that
  // fails.
  template <class Record>
  void PostEvent(UINT message, Record* record);
  void RequestOrderDetail(const OrderRow& row);

  int AddCreatedOrder(const tagCLIENT_ORDER_LISTHISTORY_RSP::_ItemDataStream* record, bool market_maker);
  bool OnRequestAccDetail(void* record);
  void HandleMMFairValuePush(tagSYMBOL_MM_FAIRVALUE_PUSH_RSP* push);
  void ActivateTab(int tab);
  void StoreAccountID(std::string account_id);

  // Written on the UI thread, read by the replies on the API thread too.
  mutable std::mutex m_AccountLock;
  std::string m_strAccountID;
  CFrameWnd* m_pMainFrame = nullptr;
  int m_nFilledLoaded = 0;
  int m_nUnFilledLoaded = 0;
  int m_nTriggerLoaded = 0;
  OrderMap m_mapLiveOrders;
  OrderMap m_mapFilledOrders;
  ServiceTypeMap m_mapServiceType;
  std::array<OrderList, kListKinds> m_Lists;
  std::unique_ptr<FairValues> m_pFairValues;
  std::unique_ptr<CClientCashVoucherCmd> m_pClientCashVoucherCmd;
  std::unique_ptr<CStockHoldingModel> m_pStockHoldingModel;
  int m_nTabIndex = 0;
  int m_nLastPushRef = 0;
  int m_nSymbolAnswerCount = 0;
  int m_nAccountSelected = 0;
  std::atomic<int> m_nFilledRequested{0};
  std::atomic<unsigned> m_nStrategyType{0};
  std::array<CView*, kViewSlots> m_Views = {};
  CTabView* m_pAccountView = nullptr;
  BtnState m_BtnState;
  int m_nPushGoStraight = 0;
  std::vector<tagCLIENT_ORDER_PUSH_RSP> m_vecKeptPushes;
  tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream m_AccountDetail;
  std::atomic<ClientInfoViewDeleg*> m_pClientInfoDeleg{nullptr};
  std::atomic<IClientInfoView*> m_pClientInfoView{nullptr};
  // The today-order tab's window as the order-history reply finds it on the API thread; kept
  // up to date whenever the document's views change.
  std::atomic<HWND> m_hTodayWindow{nullptr};
  bool m_bFairPrice = false;
  // The market-maker list is shown again at most once an interval, on a fair value that
  // comes after it.
  base::TimeTicks m_LastMMRefresh;
  int m_nMMRefreshIntervalMs = 1000;
  // The ends of the safe-close chains this document starts (a switch, a clear) may come
  // after a closing tab has freed it: they reach it through these, and find nothing then.
  // Last, so that they die first.
  base::WeakPtrFactory<CAccountDocument> m_WeakFactory{this};
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_DOCUMENT_H_
