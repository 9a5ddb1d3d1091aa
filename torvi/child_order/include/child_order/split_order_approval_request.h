// CSplitOrderApprovalRequest: how the account executives' split panes talk to the trade
// server. It sends the waiting list (AE_ORDERFILL_SPLIT_LIST with status 3), the approval or
// rejection of one request (SPLIT_ORDER_REQUESTHANDLE) and the history
// (SPLIT_ORDER_HISTROY_LIST), follows the split requests of the credit order push (fill
// type 5), and hands rows to its owner through the four handlers it is given; it touches no
// window.
//
// A waiting list or a pushed row goes to its handler once every row's symbol detail is
// known, or, for a symbol whose detail does not come (an unknown one), once the detail
// deadline has passed; a list in which no row has a symbol goes at once.
//
// Threads: the list and push handlers run on the API thread (an empty list's on the UI
// thread), the handle-error and history handlers on the UI thread. The object's address is
// the visitor of all its handles, its subscription and its symbol look-ups, which the
// owner's safe close drops before the object is deleted on the UI thread.

#ifndef TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_APPROVAL_REQUEST_H_
#define TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_APPROVAL_REQUEST_H_

#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "base/time.h"
#include "child_order/split_order_approval_item.h"
#include "mfc/ole_date_time.h"

struct BasePushRespond;
class CAPITrait;
class CSymbolDetailLife;

class CSplitOrderApprovalRequest {
 public:
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using Sender = boost::function<void(const Handle&)>;
  using ListHandler = boost::function<void(boost::shared_ptr<CSplitOrderApproval>)>;
  using PushHandler = boost::function<void(boost::shared_ptr<CSplitOrderApprovalItem>)>;
  using HandleErrorHandler = boost::function<void(boost::shared_ptr<const CSplitOrderApprovalItem>)>;
  using HistoryHandler = boost::function<void(boost::shared_ptr<CSplitOrderContain>)>;

  // How long a list or a pushed row waits for the symbol details that have not come.
  static constexpr base::TimeDelta kSymbolDetailDeadline = base::TimeDelta::FromSeconds(5);

  CSplitOrderApprovalRequest();
  CSplitOrderApprovalRequest(const CSplitOrderApprovalRequest&) = delete;
  CSplitOrderApprovalRequest& operator=(const CSplitOrderApprovalRequest&) = delete;
  ~CSplitOrderApprovalRequest();

  void SetListHandler(const ListHandler& handler) { m_ListHandler = handler; }
  void SetPushHandler(const PushHandler& handler) { m_PushHandler = handler; }
  void SetHandleErrorHandler(const HandleErrorHandler& handler) { m_HandleErrorHandler = handler; }
  void SetHistoryHandler(const HistoryHandler& handler) { m_HistoryHandler = handler; }

  void RequestWaitingList();
  void RegisterSplitPush();
  // Nothing goes out for an order number over 20 or an exchange over 9 characters (logged).
  void RequestHandle(boost::shared_ptr<const CSplitOrderApprovalItem> row, bool approve);
  // A requester longer than the record's 29 characters is refused (false, nothing sent):
  // a cut name could name another user. Each history request is numbered, and the answer to
  // an older one than the last is dropped.
  bool RequestHistory(const std::string& requestBy, const COleDateTime& from, const COleDateTime& to);

  // Reply and push functions (API thread).
  void OnWaitingListReply(const Handle& handle, Closure* closure);
  void OnHandleReply(boost::shared_ptr<const CSplitOrderApprovalItem> row, const Handle& handle, Closure* closure);
  void OnHistoryReply(const Handle& handle, int number, Closure* closure);
  void OnSplitOrderPush(const boost::shared_ptr<BasePushRespond>& push, Closure* closure);

  // How handles go out; by default their own Request.
  void SetSenderForTesting(Sender sender) { m_Sender = sender; }

 private:
  void Send(const Handle& handle);
  // Looks up every row's symbol; `final` runs once, when the last detail came or the
  // deadline passed.
  void LoadSymbolDetails(boost::shared_ptr<CSplitOrderApproval> rows, Closure final);

  ListHandler m_ListHandler;
  PushHandler m_PushHandler;
  HandleErrorHandler m_HandleErrorHandler;
  HistoryHandler m_HistoryHandler;
  Sender m_Sender;
  // The number of the last history request; touched on the UI thread only.
  int m_nHistoryRequest = 0;
  // Whether the object is still there, for a deadline that fires after it went.
  boost::shared_ptr<CSymbolDetailLife> m_pLife;
};

#endif  // TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_APPROVAL_REQUEST_H_
