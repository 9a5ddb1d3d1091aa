// CAdvOrderObj: the one order sender of OrderTicket. Every new order of the module — client
// order, trigger order, market-making order, late trade — reaches the server through it.
//
// A confirm-then-send road shows the modal order confirmation at the remembered position
// when its caller asks for confirmation and, when the user confirms (or no confirmation is
// wanted), hands the record to its sender. A sender numbers the record with the process-wide
// client order counter (NextClientOrderReference), makes the request handle from a copy of
// it, tells the host through the reflector and queues the request.
//
// The replies come on the API thread: a good client order is reported to the host
// (OnInsertOrderRsp) and every good order to the window that sent it (message 6357, posted);
// credit-check failures (errors 46 and 51) of client and trigger orders become a UI-thread
// closure that explains them and resends the stored request (credit_resubmission.cpp); any
// other error is thrown as CAPIException and reaches the user as an API error.
//
// While a confirmation is open it asks for the order's margin (CLIENT_ORDER_PREVIEWCREATE);
// the answer goes to the dialog's window as message 3127 unless the dialog has closed first.
//
// The roads, senders and position operations run on the UI thread; the reply handlers on
// the API thread, where they touch only the reflector and the margin preview's waiting set
// (under its lock).

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ADV_ORDER_OBJ_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ADV_ORDER_OBJ_H_

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "order_ticket/order_operator.h"
#include "order_ticket/order_ticket.h"
#include "torviapi/ccs.h"
#include "win32/types.h"

class CAPITrait;
class CWnd;
struct error_rsp;
struct tagCLIENT_ORDER_REQUESTCREATE;
struct tagCLIENT_TRADE_REQUESTCREATE;
struct tagMARKET_MAKING_REQUESTCREATE_FIELD;
struct tagTRIGGER_ORDER_REQUESTCREATE;

// Posted to the window that sent an order when the server accepted it (no parameters).
inline constexpr UINT WM_ORDER_ACCEPTED = 6357;
// Posted to a waiting confirmation with its margin preview: wParam a new
// MarginPreviewResult that the receiver takes over and deletes; lParam 0.
inline constexpr UINT WM_MARGIN_PREVIEW = 3127;

// The figures of a margin preview: the order's transaction amount and its margin
// requirement (MarginPercent x ClientMargin), whole, decimals and all.
struct MarginPreviewResult {
  double transaction_amount = 0;
  double margin = 0;
};

class CAdvOrderObj {
 public:
  using Handle = boost::shared_ptr<CAPITrait>;
  using UiClosure = boost::function<void()>;
  // The names of a market-making order's price sources, by source number.
  using SourceNames = std::map<int, std::string>;
  // Shows the late-trade confirmation for the record with the default decimals; IDOK when
  // the user confirmed.
  using LateTradeConfirmation = boost::function<INT_PTR(tagCLIENT_TRADE_REQUESTCREATE&, int)>;

  // The module's one sender.
  static CAdvOrderObj& Instance();

  CAdvOrderObj();
  CAdvOrderObj(const CAdvOrderObj&) = delete;
  CAdvOrderObj& operator=(const CAdvOrderObj&) = delete;
  virtual ~CAdvOrderObj();

  // The host callback object; null until one is bound. Replaced by the next binding.
  virtual int SetReflector(AdvanceOrderModule::IAdvanceOrderReflector* reflector);
  // For the UI thread, where the reflector is made and destroyed; other threads reach it
  // only through WithReflector.
  AdvanceOrderModule::IAdvanceOrderReflector* GetReflector() const { return m_pReflector.load(); }
  // Runs `call` with the bound reflector, when one is bound. Any thread: a reflector being
  // destroyed on another thread meanwhile waits in ForgetReflector until `call` returns.
  void WithReflector(const std::function<void(AdvanceOrderModule::IAdvanceOrderReflector&)>& call);
  // Unbinds `reflector` when it is the one bound, then waits until the calls that reached it
  // through WithReflector on other threads have returned. A reflector calls it first thing
  // in its destructor, while it is still whole (the interface's destructor calls it again).
  void ForgetReflector(AdvanceOrderModule::IAdvanceOrderReflector* reflector);
  // Runs on the unbinding thread when ForgetReflector is about to wait for such a call.
  void SetUnbindWaitHookForTesting(std::function<void()> hook);
  // Empties the pane list; 0.
  virtual int Exit();

  // Confirm-then-send roads. `confirm` 0 sends at once; otherwise the confirmation shows and
  // only IDOK sends. `window` (may be null) hears of the acceptance.
  // 0 whether or not the order went. Virtual for the order-kind dispatch's tests.
  virtual int ConfirmAndSendOrder(tagCLIENT_ORDER_REQUESTCREATE* record, BYTE confirm, CWnd* window,
                                  CString option_value);
  // Trigger orders of kinds 3, 8 and 10 (OCO and the ping-pongs) and the condition orders of
  // the other trigger kinds: 1 when sent, 0 when not confirmed.
  virtual int ConfirmAndSendTriggerOrder(tagTRIGGER_ORDER_REQUESTCREATE* record, BYTE confirm, CWnd* window,
                                         CString option_value);
  virtual int ConfirmAndSendConditionOrder(tagTRIGGER_ORDER_REQUESTCREATE* record, BYTE confirm, CWnd* window,
                                           CString option_value);
  // Always 0.
  virtual int ConfirmAndSendMarketMaking(tagMARKET_MAKING_REQUESTCREATE_FIELD* record, BYTE confirm,
                                         const SourceNames& source_names, CWnd* window, CString option_value);
  // 1 when sent, 0 when not confirmed. The confirmation is the late-trade dialog's
  // (SetLateTradeConfirmation); until it is given, a confirmation wanted sends nothing.
  int ConfirmAndSendLateTrade(tagCLIENT_TRADE_REQUESTCREATE* record, BYTE confirm);
  void SetLateTradeConfirmation(LateTradeConfirmation confirmation) { m_fnLateTradeConfirmation = confirmation; }

  // Senders: 0, 1, 0 and 1.
  int SendOrder(tagCLIENT_ORDER_REQUESTCREATE* record, HWND window);
  int SendTriggerOrder(tagTRIGGER_ORDER_REQUESTCREATE* record, HWND window);
  int SendMarketMakingOrder(tagMARKET_MAKING_REQUESTCREATE_FIELD* record, HWND window);
  int SendLateTrade(tagCLIENT_TRADE_REQUESTCREATE* record);

  // Reply handlers (API thread).
  void OnSendOrderRsp(const Handle& handle, HWND window, long reference, int cover_qty, UiClosure* closure);
  void OnSendTriggerOrderRsp(const Handle& handle, HWND window, long reference, UiClosure* closure);
  void OnSendMarketMakingRsp(const Handle& handle, HWND window, long reference, UiClosure* closure);
  void OnSendLateTradeRsp(const Handle& handle, long reference, UiClosure* closure);

  // The credit-check resubmissions (UI thread), with the reply handler's copy of the error.
  using ErrorCopy = boost::shared_ptr<const error_rsp>;
  void ResubmitCreditCheckedOrder(const ErrorCopy& error, HWND window, long reference, int cover_qty);
  void ResubmitCreditCheckedTriggerOrder(HWND window, const ErrorCopy& error, long reference);

  // Margin preview ------------------------------------------------------------------------
  // Asks for the margin of the client order or, when given, the trigger order for `window`;
  // 1 at once when both are null, else 0.
  int RequestMarginPreview(HWND window, const tagCLIENT_ORDER_REQUESTCREATE* order,
                           const tagTRIGGER_ORDER_REQUESTCREATE* trigger_order);
  // The window waits no more; 1.
  int CancelMarginPreview(HWND window);
  void OnMarginPreviewRsp(const Handle& handle, HWND window, UiClosure* closure);
  // While set, the next preview answer reaches its window even when it waits no more.
  void SetPreviewDeliveryFlag(int flag) { m_nPreviewDelivery.store(flag); }
  int GetPreviewDeliveryFlag() const { return m_nPreviewDelivery.load(); }

  // The confirmation's remembered top-left corner ------------------------------------------
  // Reads the position from the settings store and answers true; false, with the desktop's
  // centre, when none can be read.
  bool LoadConfirmPosition(int& x, int& y);
  // Writes the x value and, when that was written, the y value.
  void SaveConfirmPosition(int x, int y);
  // The confirmation's final corner, when it is confirmed or cancelled.
  void SetConfirmPosition(int x, int y);
  int GetConfirmX() const { return m_nConfirmX; }
  int GetConfirmY() const { return m_nConfirmY; }

  // The pane registry (order_pane_registry.cpp) ------------------------------------------
  // The module's open order panes, oldest first, and the one opened or reused last. Each
  // open operation answers 1 and, unless said otherwise, posts 3125 (3137) to the main
  // window so that the frame lays its panes out again. An empty account stands for the
  // signed-on user. A price of DBL_MAX counts as 0.
  //
  // A new advanced pane of the futures-or-options kind, always.
  int OpenAdvOrderPane(int kind);
  // The last pane filled with account and symbol when it is an advanced pane, else a new one.
  int OpenAdvOrderPane(const CString& account, const CString& symbol);
  // The newest listed pane filled (a quick pane with symbol and price only), else a new
  // advanced pane.
  int OpenAdvOrderPane(const CString& account, const CString& symbol, double price);
  // The newest advanced pane as a stop-limit order at `stop_price` for `quantity`.
  int OpenAdvOrderPane(const CString& account, const CString& symbol, double price, double stop_price, int quantity);
  // The newest advanced pane bound to `key`, else a new one that is given the key.
  int OpenAdvOrderPaneBound(const CString& account, const CString& symbol, double price, const std::string& key);
  // Market-making entry in the newest listed pane, else in a new advanced pane.
  int OpenMarketMakerEntry(const CString& account, const CString& symbol, double bid, double ask);
  // A new market-maker form.
  int OpenMarketMakerPane();
  // A new quick order pane; the host's answer becomes the last pane and, when it is a quick
  // pane, joins the list.
  int OpenQuickOrderPane();
  // A new quick buy/sell pane of the client and symbol, floating over the main frame; 0 when
  // there is no main frame or the pane could not be made.
  int ShowQuickBuySellPane(const CString& client, const CString& symbol, int quantity);
  // A new advanced pane that joins the list once; no notice, the last pane unchanged.
  CDockablePane* CreateNewAdvOrderPane();
  // The pane list as the MDI frame has it (6354): its advanced panes, then its quick panes.
  // Nothing changes outside MDI mode.
  void RebuildPaneList();
  // In MDI mode the frame's last advanced pane (6351); otherwise the newest listed pane.
  CDockablePane* GetLastPane();
  AdvanceOrderModule::OrderPaneList& GetAdvDlgList() { return m_listAdvDlg; }
  // Takes the pane out of the list: 1, or 0 for a pane not in it (or null). The list's
  // newest pane becomes the last pane. A destroyed pane calls it.
  int RemovePane(CDockablePane* pane);
  int OnPaneDestroyed(CDockablePane* pane) { return RemovePane(pane); }
  // The last pane opened or reused: only while it is a live window that the list holds,
  // so that a destroyed pane is never answered; else null.
  CDockablePane* GetLastDlg() const;
  // The contract size of the last option symbol asked for, times price and quantity; 0
  // before any answer.
  double ComputeOptionValue(double price, int quantity) const;
  // Asks for the contract size of an option symbol of the symbol cache (SYMBOL_CLASS_QUERY);
  // the answer makes the last pane, when it is an advanced pane, recompute its option value.
  void RequestContractSize(const CString& symbol);
  void OnContractSizeRsp(const Handle& handle, UiClosure* closure);

  // Host order entry (host_order_entry.cpp) -------------------------------------------------
  // A client order from the host or another library, through ConfirmAndSendOrder. A price
  // of DBL_MAX shows "The price is error!"; a symbol, account or exchange too long for its
  // field, or a price text too long for its field, sends nothing. An option symbol's
  // confirmation shows its option value; an uncached symbol waits for its details.
  void EnterOrder(const CString& account, const CString& symbol, int t_plus_1, double price, unsigned quantity, int buy,
                  int confirm, int decimals, const CString& multiplier);
  // The order that closes a position: SettlePosition 1, the caller's exchange.
  void ClosePosition(const CString& account, const CString& symbol, const CString& exchange, double price,
                     unsigned quantity, int buy, int t_plus_1, int confirm);
  using OrderCopy = boost::shared_ptr<tagCLIENT_ORDER_REQUESTCREATE>;
  void OnEnterOrderSymbolRsp(const Handle& handle, const OrderCopy& order, int confirm, UiClosure* closure);

  void SetUserInfo(const taguserInfo& user) { m_UserInfo = user; }
  COrderOperator& GetOrderOperator() { return m_OrderOperator; }

 private:
  // Registry helpers (order_pane_registry.cpp).
  CDockablePane* MakeAdvOrderPane(int kind);
  void AddPane(CDockablePane* pane);
  void SetLastPane(CDockablePane* pane);
  void FillOrderPane(const CString& account, const CString& symbol, double price, bool market_maker, double bid,
                     double ask);
  // The rest of EnterOrder once the symbol's details are cached (UI thread).
  void ContinueEnterOrder(tagCLIENT_ORDER_REQUESTCREATE& order, int confirm, int decimals, const CString& multiplier);

  // Loads the remembered position, runs the confirmation that `run` makes there (modal,
  // with the module's resources; told to centre itself on the point when no corner was
  // remembered) and saves the position it ended at; its result.
  template <typename Run>
  INT_PTR RunConfirmation(Run run);

  int m_nConfirmX = 0;
  int m_nConfirmY = 0;
  AdvanceOrderModule::OrderPaneList m_listAdvDlg{10};
  std::atomic<AdvanceOrderModule::IAdvanceOrderReflector*> m_pReflector{nullptr};
  // The calls through WithReflector under way: their thread and their reflector.
  std::mutex m_reflectorCallsLock;
  std::condition_variable m_reflectorCallEnded;
  std::vector<std::pair<std::thread::id, AdvanceOrderModule::IAdvanceOrderReflector*>> m_reflectorCalls;
  std::function<void()> m_unbindWaitHook;
  taguserInfo m_UserInfo;
  // A handle, not a pointer: a pane destroyed without telling the registry is never used.
  HWND m_hLastPane = nullptr;
  std::atomic<double> m_dContractSize{0};
  COrderOperator m_OrderOperator;
  std::set<HWND> m_setPreviewWindows;
  CCS m_csPreview;
  std::atomic<int> m_nPreviewDelivery{0};
  LateTradeConfirmation m_fnLateTradeConfirmation;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ADV_ORDER_OBJ_H_
