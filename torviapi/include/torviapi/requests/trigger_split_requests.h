// Request records of trigger orders (create, amend, cancel), the handling of a split order,
// the three "super" order lists and the per-user show/hide setting of orders. Sent by the
// CTorviApi operations of the same names (torviapi/torvi_api.h).
//
// Plain packed structures, all zero when new unless said otherwise. TriggerType chooses
// the trigger parameters that go: 1 time to send, 3 OCO, 8 enhanced stop, 11 stop limit,
// 12 and 13 up/down, 14 bull/bear, 15 ping-pong, 16 ping-pong 2; any other kind sends none.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_TRIGGER_SPLIT_REQUESTS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_TRIGGER_SPLIT_REQUESTS_H_

#include "torviapi/reference_no_type.h"

#pragma pack(push, 1)

struct tagTRIGGER_ORDER_REQUESTCREATE : _ReferenceNoType {
  char AccountID[31] = {};
  int TriggerType = 0;
  char TriggerToler[21] = {};       // 3, 8, 14
  char TriggerTolerLoss[21] = {};   // 14
  char TriggerTolerGain[21] = {};   // 14
  char TriggerTolerPrice[21] = {};  // 3, 8, 15
  int TrailingStop = 0;             // 8
  int TriggerStepValue = 0;         // 8
  char TriggerTime[24] = {};        // 1
  char TriggerPrice[21] = {};       // 3, 8, 11, 12, 13
  int BuySell = 0;
  int Status = 0;
  int Qty = 0;
  char Symbol[50] = {};
  char Exchange[10] = {};
  char Price[21] = {};
  char RequestBy[255] = {};
  char16_t Comment[255] = {};
  int FIFO = 0;
  int From = 0;
  int ClientInfo = 0;
  int OI = 0;
  int OV = 0;
  char ExpiryDate[24] = {};
  int OpenClose = 0;
  char TriggerReference[255] = {};
  int Warning = 0;
  char InputIPAddress[255] = {};
  int T_Plus_1 = 0;
  int CoverQty = 0;
  int TriggerAskSpread = 0;  // 16
  int TriggerBidSpread = 0;  // 16
  int TriggerAutoRegen = 0;  // 16
};

// Action 4 changes the status, Action 7 amends the order and its trigger parameters.
struct tagTRIGGER_ORDER_REQUESTAMEND {
  char AccountID[31] = {};
  char OrderNo[21] = {};
  int Action = 0;
  int TriggerType = 0;
  char Price[21] = {};
  char TriggerToler[21] = {};       // 3, 8, 14
  char TriggerTolerLoss[21] = {};   // 14
  char TriggerTolerGain[21] = {};   // 14
  char TriggerTolerPrice[21] = {};  // 3, 8, 15
  int TrailingStop = 0;             // 8
  int TriggerStepValue = 0;         // 8
  char TriggerTime[24] = {};        // 1
  char TriggerPrice[21] = {};       // 3, 11, 12, 13
  int FromStatus = 0;
  int ToStatus = 0;
  char Exchange[10] = {};
  char Comment[255] = {};
  int From = 1;
  int FromQty = 0;  // the quantities go only when they differ
  int ToQty = 0;
  int Warning = 0;
  int TriggerAskSpread = 0;  // 16
  int TriggerBidSpread = 0;  // 16
  int TriggerAutoRegen = 0;  // 16
};

struct TriggerOrderRequestCancelField {
  char AccountID[31] = {};
  char OrderNo[21] = {};
  int From = 0;
  char RequestBy[255] = {};
  char Exchange[10] = {};
};

struct tagSPLIT_ORDER_REQUESTHANDLE {
  char OrderNo[21] = {};
  char RequestBy[255] = {};
  int SplitSeqNo = 0;
  int SplitStatus = 0;
  char Comment[255] = {};
  char Exchange[10] = {};
};

// The one layout of the three super order lists. From and Others of 9 mean "any" and go
// as empty values; otherwise From goes as 1 or 0 (non-zero or zero), Others as 1 or 0 (1 or
// anything else).
struct SuperOrdersList {
  char AccountID[31] = {};
  char Symbol[50] = {};
  char HandlingAE[255] = {};
  char RequestBy[255] = {};
  int From = 0;
  int Others = 0;
  int StartItem = 0;
  int TotalItem = 0;
  char Exchange[10] = {};
  char SymbolClass[50] = {};
  char AccountType[6] = {};
};
struct tagSUPER_ORDERS_LISTFILL : SuperOrdersList {};
struct tagSUPER_ORDERS_LISTUNFILL : SuperOrdersList {};
struct tagSUPER_TRIGGER_ORDERS_LIST : SuperOrdersList {};

struct _user_orders_showhide_list_t {
  char UserID[255] = {};
};

struct _user_orders_showhide_update_t {
  char UserID[255] = {};
  char AccountID[31] = {};
  char RequestBy[255] = {};
  int From = 0;
  char OrderNo[21] = {};
  char StatusFlag[20] = {};
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_TRIGGER_SPLIT_REQUESTS_H_
