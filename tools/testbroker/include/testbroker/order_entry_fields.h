// What an order request says of its order besides the account, symbol, side, price and
// quantity, as the request carried it: the validity (OV, and ExpiryDate for an order good to
// a date), the instruction (OI), FIFO, open or close, the client information, the input
// channel (From), the comment, T+1 and the covered quantity. The order's pushes and list rows
// echo them as they were sent; a request without one of them gives 0 or an empty text. A late
// trade (CLIENT_TRADE_REQUESTCREATE) may also name its trade number, execution time and
// clearing date, which its fill takes.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_ORDER_ENTRY_FIELDS_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_ORDER_ENTRY_FIELDS_H_

#include <string>

#include "testbroker/incoming_message.h"
#include "testbroker/reply_document.h"

namespace testbroker {

struct OrderEntryFields {
  int ov = 0;
  int oi = 0;
  int fifo = 0;
  int open_close = 0;
  int client_info = 0;
  int from = 0;
  std::string expiry_date;
  std::string comment;
  int t_plus_1 = 0;
  int cover_qty = 0;
  // A late trade's own: TradeNo, ExcuteDateTime (YYYYMMDDhhmmssmmm) and ClearDate (YYYYMMDD).
  std::string trade_no;
  std::string execute_date_time;
  std::string clear_date;
};

OrderEntryFields EntryFieldsOf(const IncomingMessage& message);
// As CLIENT_ORDER_PUSH names them.
void AddEntryFieldsToPush(AnswerElement& push, const OrderEntryFields& fields);
// As the order lists and the order detail name them.
void AddEntryFieldsToListRow(AnswerElement& row, const OrderEntryFields& fields);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_ORDER_ENTRY_FIELDS_H_
