// Reply records of the full order details, the split-order history and the answer to a
// split-order approval, and of the account-wide cancel-all and forced settlement of the
// TRV_ messages.
//
// Packed; narrow texts GBK, wide texts UTF-16, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ORDER_DETAIL_SPLIT_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ORDER_DETAIL_SPLIT_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/ae_split_fill_replies.h"
#include "torviapi/replies/reply_list_record.h"
#include "win32/types.h"

#pragma pack(push, 1)

struct tagSIMPLE_ORDER_DETAIL_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char OrderNo[21] = {};
    char AccountID[31] = {};
    char Exchange[10] = {};
    char Symbol[50] = {};
    int Side = 0;
    double Price = 0;
    double FillPrice = 0;
    int OI = 0;
    int OrderQty = 0;
    int LeavesQty = 0;
    int Status = 0;
    char AccountType[6] = {};
    char Currency[10] = {};
    char BrokerID[30] = {};
    char HandlingAE[255] = {};
    char Dealer[20] = {};
    char InputDateTime[24] = {};
    int OV = 0;
    char ExpiryDate[24] = {};
    int FIFO = 0;
    int OpenClose = 0;
    int TriggerOrder = 0;
    char Comment[255] = {};
    char InputIPAddress[255] = {};
    char OrderDateTime[24] = {};
    char RequestBy[31] = {};
    int From = 0;
    char EServiceType[255] = {};
    char ServiceTypeEDesc[255] = {};
    WCHAR ServiceTypeCDesc[255] = {};
    WCHAR ServiceTypeGBDesc[255] = {};
    int ClientInfo = 0;
    int OthersOrder = 0;
    char ExchangeOrderNo[50] = {};
    // The server's text as sent, and the same text converted.
    char RejectDesc[255] = {};
    WCHAR RejectDescW[255] = {};
    int FuturesOptions = 0;
    char Underlying[50] = {};
    char Reserved[24] = {};
    // 2 (neither) for an order whose FuturesOptions is 1.
    int CallPut = 0;
    double StrikePrice = 0;
    int FillQty = 0;
    int SplitQty = 0;
    int TriggerType = 0;
    char TriggerTime[24] = {};
    double TriggerPrice = 0;
    double TriggerTolerPrice = 0;
    double TriggerToler = 0;
    double TriggerTolerLoss = 0;
    double TriggerTolerGain = 0;
    double TriggerStepValue = 0;
    char AckBy[20] = {};
    // Never 0: the server's 0 reads as 1.
    int AckStatus = 0;
    char AckDateTime[40] = {};
    char QueuedDateTime[24] = {};
    char ClearDate[24] = {};
    char ExeDateTime[24] = {};
    int T_Plus_1 = 0;
    int FillCount = 0;
    int MMOrder = 0;
    double BidPrice = 0;
    int BidQty = 0;
    double AskPrice = 0;
    int AskQty = 0;
    double BidAveFillPrice = 0;
    int BidLeavesQty = 0;
    double AskAveFillPrice = 0;
    int AskLeavesQty = 0;
    int TriggerAskSpread = 0;
    int TriggerBidSpread = 0;
    int TriggerAutoRegen = 0;
    int TriggerRegCount = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagSIMPLE_ORDER_DETAIL_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagSPLIT_ORDER_HISTORY_LIST_RSP : _ReferenceNoType {
  using _ItemDataStream = SplitFillItem;
  TORVI_REPLY_LIST_RECORD(tagSPLIT_ORDER_HISTORY_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagSPLIT_ORDER_REQUESTHANDLE_RSP : _ReferenceNoType {
  int RetStatus = 0;
  char OrderNo[21] = {};
  int OrderStatus = 0;
};

struct tag_TRV_CLIENT_ORDER_REQUESTCANCELALL_RSP : _ReferenceNoType {
  char AccountID[31] = {};
  int Result = 0;
};

struct tag_TRV_CLIENT_POSITION_FORCESETTLE_RSP : _ReferenceNoType {
  int Result = 0;
  // The order numbers the server reports, in one text.
  char OrderNo[4000] = {};
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ORDER_DETAIL_SPLIT_REPLIES_H_
