// Reply records of the auto-reverse settings and of the orders waiting for credit approval.
// The credit order record also answers CREDIT_ORDERS_HISTORY_LIST.
//
// Packed; narrow texts GBK, wide texts UTF-16, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_AUTO_REVERSE_CREDIT_ORDER_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_AUTO_REVERSE_CREDIT_ORDER_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"
#include "win32/types.h"

#pragma pack(push, 1)

// The row count is the record's own TotalItem; the base's stays 0.
struct tagCLIENT_AUTOREVERSE_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char Exchange[10] = {};
    char AccountID[31] = {};
    char Symbol[50] = {};
    int BidSpread = 0;
    int AskSpread = 0;
    int Enable = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_AUTOREVERSE_LIST_RSP)
  int TotalItem = 0;
  _ItemDataStream* Items = nullptr;
};

struct tagCLIENT_AUTOREVERSE_UPDATE_RSP : _ReferenceNoType {};

struct tagCLIENT_CREDIT_ORDERS_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char Exchange[10] = {};
    char OrderNo[21] = {};
    int BuySell = 0;
    char Symbol[50] = {};
    char Currency[10] = {};
    int Qty = 0;
    double Price = 0;
    int Status = 0;
    int LeavesQty = 0;
    char InputDateTime[24] = {};
    char SalesRep[255] = {};
    char HandlingAE[255] = {};
    // The OrdType attribute as a number; OrdTypeText keeps its text.
    int OrdType = 0;
    int OV = 0;
    int OpenClose = 0;
    int FIFO = 0;
    int Spare1 = 0;
    char OrdTypeText[5] = {};
    char ExpiryDate[24] = {};
    int TriggerOrder = 0;
    char OrderDateTime[24] = {};
    int SymbolType = 0;
    char AccountName[100] = {};
    char AccountID[31] = {};
    char AccountType[6] = {};
    char RequestBy[31] = {};
    WCHAR Remark[255] = {};
    int CreditSeqNo = 0;
    char CreditReason[255] = {};
    // 0 in the waiting-orders list; the history list fills it.
    int CreditStatus = 0;
    char AppRejBy[30] = {};
    char AppRejDateTime[24] = {};
    char AppRejComment[255] = {};
    int AmendActionType = 0;
    // kReplyNoValue when not sent.
    double FromPrice = 0;
    double ToPrice = 0;
    int FromQty = 0;
    int ToQty = 0;
    double CreditAmount = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_CREDIT_ORDERS_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_AUTO_REVERSE_CREDIT_ORDER_REPLIES_H_
