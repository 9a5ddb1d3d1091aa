// Reply records of the market-maker quote orders, the order pushes replayed as a list and
// the split requests made on one fill.
//
// Packed; narrow texts GBK, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ORDER_PUSH_HISTORY_SPLIT_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ORDER_PUSH_HISTORY_SPLIT_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"

#pragma pack(push, 1)

// Prices, the adjustment and the thresholds keep the server's text.
struct tagCLIENT_ORDER_LISTMM_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char Symbol[50] = {};
    char BidPrice[21] = {};
    int BidQty = 0;
    char AskPrice[21] = {};
    int AskQty = 0;
    int StrategyID = 0;
    char Symbol_1[50] = {};
    char Symbol_2[50] = {};
    char Symbol_3[50] = {};
    char Adjustment[21] = {};
    int Bid_Spread = 0;
    int Ask_Spread = 0;
    int Bid_Spread_1 = 0;
    int Ask_Spread_1 = 0;
    char Threshold[21] = {};
    char MinFairBid[21] = {};
    char MaxFairAsk[21] = {};
    int ExeQty2Cancel = 0;
    int AutoSettle = 0;
    char Settle_Symbol[50] = {};
    int SettleSpread = 0;
    char Threshold_1[21] = {};
    char Settle_Symbol_1[50] = {};
    int SettleSpread_1 = 0;
    int SettleBoundSpread = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_ORDER_LISTMM_RSP)
  _ItemDataStream* Items = nullptr;
};

struct _tagCLIENT_ORDER_PUSH_HISTORY_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    int RefNo = 0;
    char BroadcastSymbol[50] = {};
    char TimeStamp[24] = {};
    int Action = 0;
    // The first 11 characters of the order number.
    char ShortOrderNo[12] = {};
    int Status = 0;
    char Exchange[10] = {};
    char OrderNo[21] = {};
    // Upper case, except for the exchange "NHK", whose symbols keep the server's case.
    char Symbol[50] = {};
    int ClientInfo = 0;
    char CustomerInfo[22] = {};
    int OpenClose = 0;
    int BuySell = 0;
    int OV = 0;
    int OI = 0;
    int FIFO = 0;
    int From = 0;
    char InputDate[15] = {};
    char ExpiryDate[24] = {};
    double Price = 0;
    int Qty = 0;
    char OrderDateTime[15] = {};
    char RequestBy[31] = {};
    int Warning = 0;
  };
  TORVI_REPLY_LIST_RECORD(_tagCLIENT_ORDER_PUSH_HISTORY_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagCLIENT_ORDERFILL_SPLIT_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    int SeqNo = 0;
    int DealNo = 0;
    int ExchangeSeqNo = 0;
    // The account that receives the split quantity.
    char ToAccountID[31] = {};
    char ToAccountIDType[6] = {};
    int SplitSide = 0;
    int SplitQty = 0;
    double SplitPrice = 0;
    char RequestDateTime[24] = {};
    int SplitStatus = 0;
    char RequestBy[255] = {};
    char Comment[255] = {};
    char AppRejBy[255] = {};
    char AppRejDateTime[24] = {};
    char AppRejComment[255] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_ORDERFILL_SPLIT_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ORDER_PUSH_HISTORY_SPLIT_REPLIES_H_
