// Request records of the order lists, order details, amendments and executions, the fill
// acknowledgements and splits, direct trade entry and amendment, and the split-order
// history. Sent by the CTorviApi operations of the same names (torviapi/torvi_api.h).
//
// Plain packed structures, all zero when new, except tagCLIENT_ORDER_LISTMM, which is
// naturally aligned. HistoryOrdersFlag is 1 for an order of the order history, 0 for one of
// the current trading day.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_ORDER_LIST_REQUESTS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_ORDER_LIST_REQUESTS_H_

#include "torviapi/reference_no_type.h"

#pragma pack(push, 1)

// The one layout of the order detail queries.
struct OrderDetailQuery {
  char OrderNo[21] = {};
  int HistoryOrdersFlag = 0;
};
struct tagCLIENT_ORDER_LISTAMENDMENT : OrderDetailQuery {};
struct tagCLIENT_ORDER_LISTEXECUTIONS : OrderDetailQuery {};
struct tagSIMPLE_ORDER_DETAIL_LIST : OrderDetailQuery {};

struct tagCLIENT_ORDERDETAILS_LIST {
  char OrderNo[21] = {};
};

struct tagCLIENT_ORDER_LISTHISTORY {
  char Exchange[10] = {};
  char DateFrom[15] = {};
  char DateTo[15] = {};
  char RequestBy[255] = {};
  char AccountID[31] = {};  // sent first
};

struct tagCLIENT_ORDER_PUSH_HISTORY {
  char AccountID[31] = {};
  int FromSeqNo = 0;
  int ToSeqNo = 0;
  int Type = 0;  // sent before the sequence range
};

// The one layout of the filled and unfilled order lists.
struct ClientOrdersList {
  char AccountID[31] = {};
  char Exchange[10] = {};
};
struct tagCLIENT_ORDERS_LISTFILL : ClientOrdersList {};
struct tagCLIENT_ORDERS_LISTUNFILL : ClientOrdersList {};

struct tagCLIENT_TRIGGER_ORDERS_LIST {
  char AccountID[31] = {};
};

struct tagCLIENT_ORDERFILL_SPLIT_LIST {
  char OrderNo[21] = {};
  char TradeNo[162] = {};
  int HistoryOrdersFlag = 0;
};

struct tagSPLIT_ORDER_HISTORY_LIST {
  char VoucherDateFrom[15] = {};
  char VoucherDateTo[15] = {};
  char RequestBy[30] = {};
};

struct ClientOrderFillRequestAckField {
  char AccountID[31] = {};
  char OrderNo[21] = {};
  char RequestBy[31] = {};
  char AckRequestBy[255] = {};
  int AckStatus = 0;
  int From = 0;
  char Exchange[10] = {};
};

struct ClientOrderUnFillRequestAckField {
  char AccountID[31] = {};
  char OrderNo[21] = {};
  char RequestBy[255] = {};
  int AckStatus = 0;
  char Exchange[10] = {};
};

// One account's share of a fill split.
struct tagCLIENT_ORDERFILL_REQUESTSPLIT_ROW {
  char ToAccountID[31] = {};
  int SplitQty = 0;
  char Comment[255] = {};
};

struct tagCLIENT_ORDERFILL_REQUESTSPLIT {
  char AccountID[31] = {};
  char OrderNo[21] = {};
  char TradeNo[162] = {};
  int DealNo = 0;
  int ExchangeSeqNo = 0;
  int BuySell = 0;
  int Qty = 0;
  char Price[21] = {};
  char RequestBy[255] = {};
  char Exchange[10] = {};
  int RowCount = 0;
  const tagCLIENT_ORDERFILL_REQUESTSPLIT_ROW* Rows = nullptr;
};

struct tagCLIENT_TRADE_REQUESTCREATE : _ReferenceNoType {
  char AccountID[31] = {};
  int BuySell = 0;
  char Symbol[50] = {};
  int Qty = 0;
  char Price[21] = {};
  char Comment[255] = {};
  char Exchange[10] = {};
  char RequestBy[255] = {};
  int From = 0;
  int FIFO = 0;
  int T_Plus_1 = 0;
  char TradeNo[162] = {};
  char ClearDate[24] = {};
  char ExcuteDateTime[30] = {};  // spelt so on the wire
};

struct tagCLIENT_TRADE_REQUESTAMEND {
  char Exchange[10] = {};
  char OrderNo[21] = {};
  int Action = 0;
};

#pragma pack(pop)

// Naturally aligned.
struct tagCLIENT_ORDER_LISTMM {
  char OrderNo[21] = {};
  int HistoryOrdersFlag = 0;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_ORDER_LIST_REQUESTS_H_
