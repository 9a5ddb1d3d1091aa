// CCreditSignoffMode: how a credit approval pane talks to the trade server. It asks for the
// pending credit orders (CLIENT_CREDIT_ORDERS_LIST) and the decided ones
// (CREDIT_ORDERS_HISTORY_LIST), approves or rejects one (CREDIT_ORDER_REQUESTHANDLE),
// follows the credit order push (completing a pushed row's account name by
// ACCOUNT_DETAILS_LIST), and gathers a credit order's account figures for the detail dialog
// (SIMPLE_ORDER_DETAIL_LIST when the row lacks its account type, CLIENT_MARGINVALUES_LIST,
// CLIENT_MARGIN_QUERYVALUE, HANDLING_AE_LIST). It never shows a message itself.
//
// Threads: public operations on the UI thread; replies and pushes are read on the API thread
// (a request that was not sent is answered on the REQUEST thread) and their results reach
// the handlers on the UI thread, through the closure of the delivery. The object's address
// is the visitor of its handles and its push registration, which the pane's safe close
// drops before it deletes the object. The handlers are set before the first request.

#ifndef TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_SIGNOFF_MODE_H_
#define TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_SIGNOFF_MODE_H_

#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"

class CAECreditOrderItem;
class CAECreditOrderList;
class CAPITrait;
class CCreditOrderDetailItem;
struct BasePushRespond;

class CCreditSignoffMode {
 public:
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using Row = boost::shared_ptr<CAECreditOrderItem>;
  using Detail = boost::shared_ptr<CCreditOrderDetailItem>;
  using ListHandler = boost::function<void(const boost::shared_ptr<CAECreditOrderList>&)>;
  using PushHandler = boost::function<void(const Row&)>;
  using FailureHandler = boost::function<void(Closure*)>;
  using DetailHandler = boost::function<void(const Detail&)>;
  using Sender = boost::function<void(const Handle&)>;

  // The widest texts the server takes: a history's requester, a decision's comment (bytes
  // in the ANSI code page, without the terminator).
  static constexpr std::size_t kHistoryRequestByBytes = 28;
  static constexpr std::size_t kCommentBytes = 254;
  // The decisions the panes send.
  static constexpr int kApprove = 1;
  static constexpr int kReject = 2;

  CCreditSignoffMode();
  CCreditSignoffMode(const CCreditSignoffMode&) = delete;
  CCreditSignoffMode& operator=(const CCreditSignoffMode&) = delete;
  ~CCreditSignoffMode();

  void SetCreditOrderListHandler(ListHandler fn) { m_fnOnList = std::move(fn); }
  void SetCreditOrderPushHandler(PushHandler fn) { m_fnOnPushedRow = std::move(fn); }

  void RegisterCreditOrderPush();
  // An empty id asks for every account's. An answer without rows is an empty list; an
  // error answer or a request not sent gives nothing.
  void RequestPendingCreditOrders(std::string accountId);
  // The days of `from` and `to` ("%Y-%m-%d"), of one requester or, empty, of all. Only the
  // answer to the latest of these requests reaches the handler. False, and nothing sent,
  // for a requester longer than kHistoryRequestByBytes.
  bool RequestCreditOrderHistory(const CString& requestBy, const COleDateTime& from, const COleDateTime& to);
  // Status kApprove or kReject. The comment is cut to kCommentBytes at a character. A row
  // whose account, order number or exchange does not fit its field is not sent (logged) and
  // `onFailure` runs at once. On success nothing comes back: the push brings the new state.
  void HandleCreditOrder(Row row, int status, const CString& requestBy, const CString& comment,
                         FailureHandler onFailure);
  // `onDetail` receives the figures once every step answered; a step without a usable
  // answer ends it silently.
  void RequestCreditOrderDetail(Row row, DetailHandler onDetail);

  // How handles go out; by default their own Request.
  void SetSenderForTesting(Sender sender) { m_Sender = std::move(sender); }

 private:
  void Send(const Handle& handle);
  void OnClientCreditOrdersReply(const Handle& handle, Closure* closure);
  void OnCreditOrdersHistoryReply(const Handle& handle, int number, Closure* closure);
  void OnRequestHandleReply(const Handle& handle, FailureHandler onFailure, Closure* closure);
  void OnCreditOrderPush(const boost::shared_ptr<BasePushRespond>& push, Closure* closure);
  void RequestAccountDetails(Row row, Closure* closure);
  void OnAccountDetailsReply(const Handle& handle, Row row, Closure* closure);
  void OnOrderDetailReply(const Handle& handle, Row row, DetailHandler onDetail, Closure* closure);
  void RequestMarginValues(Row row, DetailHandler onDetail);
  void OnMarginValuesReply(const Handle& handle, Detail detail, DetailHandler onDetail, Closure* closure);
  void OnMarginQueryValueReply(const Handle& handle, Detail detail, DetailHandler onDetail, Closure* closure);
  void OnHandlingAEListReply(const Handle& handle, Detail detail, DetailHandler onDetail, Closure* closure);

  ListHandler m_fnOnList;
  PushHandler m_fnOnPushedRow;
  Sender m_Sender;
  // The number of the latest history request; UI thread.
  int m_nHistoryRequest = 0;
};

#endif  // TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_SIGNOFF_MODE_H_
