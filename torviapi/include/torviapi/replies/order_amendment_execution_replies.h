// Reply records of an aborted amendment and of an order's amendments and executions. The
// market-maker order list answers with tagCLIENT_ORDER_LISTHISTORY_RSP
// (torviapi/replies/order_list_replies.h).
//
// Packed; narrow texts GBK, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ORDER_AMENDMENT_EXECUTION_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ORDER_AMENDMENT_EXECUTION_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"

#pragma pack(push, 1)

struct tagCLIENT_ORDER_ABORTAMEND_RSP : _ReferenceNoType {
  char OrderNo[21] = {};
  int AmendSeqNo = 0;
  int OrderStatus = 0;
};

struct tagCLIENT_ORDER_LISTAMENDMENT_RSP : _ReferenceNoType {
  // StatusFlagN holds the digit at position N of StatusFlag (0 for anything else, or when
  // the text is shorter).
  struct _ItemDataStream {
    char OrderNo[21] = {};
    int SeqNo = 0;
    int Qty = 0;
    double Price = 0;
    int Status = 0;
    int StatusFlag3 = 0;
    int StatusFlag4 = 0;
    int StatusFlag5 = 0;
    char Comment[255] = {};
    int OldQty = 0;
    double OldPrice = 0;
    char StatusFlag[50] = {};
    char RequestDateTime[24] = {};
    char RequestBy[31] = {};
    int StatusFlag0 = 0;
    int StatusFlag6 = 0;
    int StatusFlag7 = 0;
    char AppRejComment[255] = {};
    char Condition[255] = {};
    char OldCondition[255] = {};
    int MMOrder = 0;
    double BidPrice = 0;
    int BidQty = 0;
    double OldBidPrice = 0;
    int OldBidQty = 0;
    double AskPrice = 0;
    int AskQty = 0;
    double OldAskPrice = 0;
    int OldAskQty = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_ORDER_LISTAMENDMENT_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagCLIENT_ORDER_LISTEXECUTIONS_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char OrderNo[21] = {};
    char TradeNo[162] = {};
    int SeqNo = 0;
    int FillQty = 0;
    double FillPrice = 0;
    char FillDateTime[24] = {};
    char ExchangeOrderNo[50] = {};
    int ExchangeSeqNo = 0;
    int DealNo = 0;
    char FillSymbol[50] = {};
    int SplitQty = 0;
    int BuySell = 0;
    char ClearDate[24] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_ORDER_LISTEXECUTIONS_RSP)
  _ItemDataStream* Items = nullptr;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ORDER_AMENDMENT_EXECUTION_REPLIES_H_
