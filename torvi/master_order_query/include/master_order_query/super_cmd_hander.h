// CSuperCmdHander: the master order enquiry pane's model and requester. It sends the three
// super order lists (trigger, unfilled, filled) for the pane's filter, pages through their
// replies and keeps the rows of each list, which its three synchronous grid modes show in
// the pane's views.
//
// Each Request starts a new cycle: its three requests and every follow-up page carry the
// cycle's number and a copy of the record they were sent with, so that a page of an older
// cycle is dropped and asks for nothing more.
//
// Threads: RequestSuperOrders, the row builders, the vectors, the modes and the flags are
// the UI thread's. The reply callbacks run on the API thread; they read only their handle
// and its copied record, send follow-up pages and leave the rows to the UI thread's closure.
// A symbol detail that answers on another thread is copied and applied on the UI thread.

#ifndef TORVI_MASTER_ORDER_QUERY_INCLUDE_MASTER_ORDER_QUERY_SUPER_CMD_HANDER_H_
#define TORVI_MASTER_ORDER_QUERY_INCLUDE_MASTER_ORDER_QUERY_SUPER_CMD_HANDER_H_

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "base/weak_ptr.h"
#include "common_api/order_row/order_item.h"
#include "mfc/c_string.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "ui/grid/modes/grid_mode.h"

class CAPITrait;
struct tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;
class CMasterOrderQueryPane;
class CTriggerView;
class CUnFilledView;
class CFilledView;

class CSuperCmdHander {
 public:
  using OrderRow = boost::shared_ptr<COrderItem>;
  using OrderVector = std::vector<OrderRow>;
  using OrderList = boost::shared_ptr<OrderVector>;
  using OrderMode = CSynGridMode<OrderVector>;
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using Sender = boost::function<void(const Handle&)>;
  using Records = std::vector<COrderItem::Record>;

  enum ListKind { kTriggerList = 0, kUnFilledList = 1, kFilledList = 2 };
  // The longest identifier a record field holds after the code-page conversion.
  static constexpr int kMaxSymbolBytes = 49;

  CSuperCmdHander();
  CSuperCmdHander(const CSuperCmdHander&) = delete;
  CSuperCmdHander& operator=(const CSuperCmdHander&) = delete;
  ~CSuperCmdHander();

  void SetPane(CMasterOrderQueryPane* pane) { m_pPane = pane; }
  void SetViews(CTriggerView* trigger, CUnFilledView* unfilled, CFilledView* filled);

  // Stores the filter, empties the lists, resets their header filters and sends the three
  // requests. A Symbol or Underlying too long for its field sends nothing and answers false
  // after telling the user; true otherwise.
  bool RequestSuperOrders(const CString& account, const CString& symbol, const CString& sales_rep,
                          const CString& request_by, int from_index, int others_index, const CString& underlying,
                          int exchange_index, int account_type_index, int unfilled_qty, int filled_qty,
                          int trigger_qty);

  // The reply callbacks of one page; API thread. `cycle` is the request cycle the page was
  // asked for in, `page` its number in the cycle (1 the first).
  void API_super_trigger_orders_list_RSP(const Handle& handle, Closure* closure, std::uint64_t cycle, int page);
  void API_super_orders_listunfill_RSP(const Handle& handle, Closure* closure, std::uint64_t cycle, int page);
  void API_super_orders_listfill_RSP(const Handle& handle, Closure* closure, std::uint64_t cycle, int page);

  // The row builders of one page; each deletes `records`. UI thread.
  void AddTriggerOrders(Records* records, std::uint64_t cycle);
  void AddUnFilledOrders(Records* records, std::uint64_t cycle);
  void AddFilledOrders(Records* records, std::uint64_t cycle);

  // A symbol detail for one row (a tagEXCHANGE_SYMBOLDETAILS_LIST_RSP); any thread. True.
  bool SetSymdetailForOrder(OrderRow row, void* detail);

  OrderList GetTriggerOrders() const { return m_spTriggerOrders; }
  OrderList GetUnFilledOrders() const { return m_spUnFilledOrders; }
  OrderList GetFilledOrders() const { return m_spFilledOrders; }
  OrderMode* GetTriggerMode() const { return m_pTriggerMode.get(); }
  OrderMode* GetUnFilledMode() const { return m_pUnFilledMode.get(); }
  OrderMode* GetFilledMode() const { return m_pFilledMode.get(); }
  bool IsPending(ListKind kind) const { return m_bPending[kind]; }
  std::uint64_t GetCycle() const { return m_nCycle.load(); }

  // Where the handles go: CAPITrait::Request unless a test catches them.
  void SetSenderForTesting(Sender sender) { m_Sender = std::move(sender); }

 private:
  void Send(ListKind kind, const SuperOrdersList& record, std::uint64_t cycle, int page);
  void HandlePage(ListKind kind, const Handle& handle, Closure* closure, std::uint64_t cycle, int page);
  void ApplyDetailOnUi(OrderRow row, boost::shared_ptr<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP> detail);
  void AppendRows(ListKind kind, Records* records, std::uint64_t cycle);
  void ShowList(ListKind kind);
  OrderList& ListOf(ListKind kind);
  OrderMode* ModeOf(ListKind kind) const;

  CMasterOrderQueryPane* m_pPane = nullptr;
  CTriggerView* m_pTriggerView = nullptr;
  CFilledView* m_pFilledView = nullptr;
  CUnFilledView* m_pUnFilledView = nullptr;
  OrderList m_spTriggerOrders;
  OrderList m_spUnFilledOrders;
  OrderList m_spFilledOrders;
  std::unique_ptr<OrderMode> m_pTriggerMode;
  std::unique_ptr<OrderMode> m_pUnFilledMode;
  std::unique_ptr<OrderMode> m_pFilledMode;
  bool m_bPending[3] = {};
  // The last request's record; the handles carry their own copies.
  SuperOrdersList m_Request;
  std::atomic<std::uint64_t> m_nCycle{0};
  unsigned long m_nUiThread = 0;
  Sender m_Sender;
  base::WeakPtrFactory<CSuperCmdHander> m_WeakFactory{this};
};

#endif  // TORVI_MASTER_ORDER_QUERY_INCLUDE_MASTER_ORDER_QUERY_SUPER_CMD_HANDER_H_
