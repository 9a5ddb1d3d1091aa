// COrderCreateRequest: a client order record (CLIENT_ORDER_REQUESTCREATE) with the defaults
// of a one-click order and its setters; built on the caller's stack. A text that does not fit
// its field whole is refused (the setter answers false and leaves the field as it was):
// a shortened account, symbol or price would name another order.
//
// COrderMode: sends such a record at once, without a confirmation, numbering it from the
// order module's client order counter, and hands it and its answer to the module's host.
// Its requests answer only while it lives: a reply after it went is dropped. An error reply,
// a credit refusal too, only shows the server's text. UI thread; the replies run on the API
// thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_CREATE_REQUEST_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_CREATE_REQUEST_H_

#include <cstdint>
#include <memory>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "torviapi/requests/order_entry_requests.h"

class CAPITrait;

namespace order_amendment {
class DialogAnswers;
}  // namespace order_amendment

class COrderCreateRequest : public tagCLIENT_ORDER_REQUESTCREATE {
 public:
  // Zeroes the record and sets Status 1, Exchange "HKF", Comment "midware", FIFO 0, From 1,
  // OI 2, OV 3, OpenClose 1 and Warning 0.
  COrderCreateRequest();

  bool SetAccount(const CString& account);
  bool SetSymbol(const CString& symbol);
  bool SetExchange(const CString& exchange);
  bool SetPrice(const CString& price);
  void SetBuySell(bool buy) { BuySell = buy ? 1 : 2; }
  void SetQty(int quantity) { Qty = quantity; }
  // The local date of `time` (seconds since 1970) as "%04d%02d%02d".
  void SetTradeDate(std::int64_t time);
};

class COrderMode {
 public:
  COrderMode();
  COrderMode(const COrderMode&) = delete;
  COrderMode& operator=(const COrderMode&) = delete;
  // Drops the pending replies, waiting for one under way.
  ~COrderMode();

  // Sends the record and answers the reference it was given (also stored in the record).
  unsigned long Send(tagCLIENT_ORDER_REQUESTCREATE* record);
  // API thread.
  void OnCreateOrderRsp(const boost::shared_ptr<CAPITrait>& handle, unsigned long reference,
                        boost::function<void()>* closure);

 private:
  std::unique_ptr<order_amendment::DialogAnswers> m_pAnswers;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_CREATE_REQUEST_H_
