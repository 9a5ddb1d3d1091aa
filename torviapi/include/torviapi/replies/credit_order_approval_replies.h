// Reply records of the credit approval of orders: the approval or rejection of one order and
// the credit history of one order. The handled-orders history is answered with
// tagCLIENT_CREDIT_ORDERS_LIST_RSP (torviapi/replies/auto_reverse_credit_order_replies.h),
// its CreditStatus filled.
//
// Packed; narrow texts GBK, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_CREDIT_ORDER_APPROVAL_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_CREDIT_ORDER_APPROVAL_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/auto_reverse_credit_order_replies.h"
#include "torviapi/replies/reply_list_record.h"

#pragma pack(push, 1)

struct tagCREDIT_ORDER_REQUESTHANDLE_RSP : _ReferenceNoType {
  char OrderNo[21] = {};
  int CreditSeqNo = 0;
  int OrderStatus = 0;
  int RetStatus = 0;
};

struct tagCREDIT_ORDERDETAILS_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    int CreditSeqNo = 0;
    char OrderDateTime[24] = {};
    int Status = 0;
    char CreditReason[255] = {};
    char AppRejDateTime[24] = {};
    char AppRejBy[255] = {};
    char AppRejComment[255] = {};
    int Action = 0;
    int OrderQty = 0;
    double Price = 0;
    double OldPrice = 0;
    int OldOrderQty = 0;
    double CreditAmount = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCREDIT_ORDERDETAILS_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_CREDIT_ORDER_APPROVAL_REPLIES_H_
