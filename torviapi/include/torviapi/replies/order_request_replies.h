// Reply records of the messages that place, change or acknowledge orders and trades, and of
// the margin previews made before an order: acknowledgements and single records.
//
// Packed; narrow texts GBK, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ORDER_REQUEST_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ORDER_REQUEST_REPLIES_H_

#include "torviapi/reference_no_type.h"

#pragma pack(push, 1)

struct tagCLIENT_ORDER_REQUESTCREATE_RSP : _ReferenceNoType {
  // The number the server gave the new order.
  char OrderNo[21] = {};
  int OrderStatus = 0;
};

struct tagCLIENT_ORDER_REQUESTAMEND_RSP : _ReferenceNoType {
  int AmendSeqNo = 0;
  char OrderNo[21] = {};
  int OrderStatus = 0;
};

struct tagCLIENT_ORDER_REQUESTCANCEL_RSP : _ReferenceNoType {
  char OrderNo[21] = {};
  int AmendSeqNo = 0;
  int RetStatus = 0;
};

struct tag_CLIENT_ORDER_REQUESTCANCELALL_RSP : _ReferenceNoType {
  char AccountID[31] = {};
  int Result = 0;
};

struct tagCLIENT_TRADE_REQUESTCREATE_RSP : _ReferenceNoType {
  char OrderNo[21] = {};
  int OrderStatus = 0;
  int RetStatus = 0;
};

// The answer itself is the acknowledgement.
struct tagCLIENT_TRADE_REQUESTAMEND_RSP : _ReferenceNoType {};

// The layout of the fill and unfill acknowledgements and of the fill split.
struct OrderAckFields : _ReferenceNoType {
  int RetStatus = 0;
  char OrderNo[21] = {};
  int OrderStatus = 0;
};

struct ClientOrderFillRequestAckRsp : OrderAckFields {};
struct ClientOrderUnFillRequestAckRsp : OrderAckFields {};
struct tagCLIENT_ORDERFILL_REQUESTSPLIT_RSP : OrderAckFields {};

struct tag_CLIENT_POSITION_FORCESETTLE_RSP : _ReferenceNoType {
  int Result = 0;
  // The order numbers the server reports, in one text.
  char OrderNo[4000] = {};
};

struct tagCLIENT_STRATEGY_REQUESTSPLIT_RSP : _ReferenceNoType {
  int Result = 0;
};

struct tagCLIENT_STRATEGY_REQUESTUPDATE_RSP : _ReferenceNoType {
  int Result = 0;
};

struct tagCLIENT_SYMBOL_QUOTEREQUEST_RSP : _ReferenceNoType {
  int Result = 0;
};

// The margin figures of an order preview; the amendment's preview adds one.
struct OrderPreviewFields : _ReferenceNoType {
  int MarginAccountType = 0;
  double ClientMargin = 0;
  double OpenBal = 0;
  int Period = 0;
  double MarginPercent = 0;
  double TransactionAmount = 0;
  double AdjustedPremium = 0;
};

struct tagCLIENT_ORDER_PREVIEWCREATE_RSP : OrderPreviewFields {};

struct tagCLIENT_ORDER_PREVIEWAMEND_RSP : OrderPreviewFields {
  double MarginMagnify = 0;
};

struct tagCLIENT_TRADE_PREVIEWPORTFOLIO_RSP : _ReferenceNoType {
  int MarginAccountType = 0;
  char Reserved[16] = {};
  double ClientMargin = 0;
  int Period = 0;
  double MarginPercent = 0;
  double TransactionAmount = 0;
  double AdjustedPremium = 0;
  double EqtHKD_MaxMargin = 0;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ORDER_REQUEST_REPLIES_H_
