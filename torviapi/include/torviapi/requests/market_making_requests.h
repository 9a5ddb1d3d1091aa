// Request records of market making: create, amend and cancel market-making orders (a bid
// and an ask at once, with up to three reference symbols and an optional automatic
// settlement), preview the fair bid and ask, the lists of exchange requests, strategies and
// price feeds, and fair-price parameters and templates. Sent by the CTorviApi operations of
// the same names (torviapi/torvi_api.h).
//
// Plain packed structures, all zero when new, except the preview record, which is naturally
// aligned.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_MARKET_MAKING_REQUESTS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_MARKET_MAKING_REQUESTS_H_

#include "torviapi/reference_no_type.h"

#pragma pack(push, 1)

// A source code of 0 or less (Symbol_3_Src, the settle sources) is sent as an empty value;
// with AutoSettle 0 the whole settle block is sent empty.
struct tagMARKET_MAKING_REQUESTCREATE_FIELD {
  char AccountID[31] = {};
  int BuySell = 0;
  int Status = 0;
  char Symbol[50] = {};
  char BidPrice[21] = {};
  int BidQty = 0;
  char AskPrice[21] = {};
  int AskQty = 0;
  int EServiceType = 0;
  char16_t Comment[255] = {};
  char Exchange[10] = {};
  int OI = 0;
  int OV = 0;
  char ExpiryDate[24] = {};
  int ClientInfo = 0;
  int From = 0;
  char SalesRep[255] = {};
  int OpenClose = 0;
  int FIFO = 0;
  int Warning = 0;
  char InputIPAddress[255] = {};
  char RequestBy[255] = {};
  int T_Plus_1 = 0;
  int StrategyID = 0;
  char Symbol_1[50] = {};
  int Symbol_1_Src = 0;
  char Symbol_2[50] = {};
  int Symbol_2_Src = 0;
  char Symbol_3[50] = {};
  int Symbol_3_Src = 0;
  double Adjustment = 0;
  int BidSpread = 0;
  int AskSpread = 0;
  int BidSpread_1 = 0;
  int AskSpread_1 = 0;
  char MinFairBid[21] = {};
  char MaxFairAsk[21] = {};
  int ExeQty2Cancel = 0;
  int AutoRegen = 0;
  int AutoSettle = 0;
  char Settle_Symbol[50] = {};
  int Settle_Symbol_Src = 0;
  int SettleSpread = 0;
  double Threshold = 0;
  char Settle_Symbol_1[50] = {};
  int Settle_Symbol_1_Src = 0;
  int SettleSpread_1 = 0;
  double Threshold_1 = 0;
  int SettleBoundSpread = 0;
  _ReferenceNoType ReservedRef;  // never read
};

// Status 4 changes the status; any other value amends prices and quantities.
struct tagMARKET_MAKING_REQUESTAMEND_FIELD {
  int From = 0;
  char Exchange[10] = {};
  char OrderNo[21] = {};
  int Status = 0;
  char BidPrice[21] = {};
  int BidQty = 0;
  char AskPrice[21] = {};
  int AskQty = 0;
  char16_t Comment[255] = {};
  char RequestBy[31] = {};
  int Warning = 0;
  char InputIPAddress[255] = {};
  int FromStatus = 0;
  int ToStatus = 0;
};

struct tagMARKET_MAKING_REQUESTCANCEL_FIELD {
  char OrderNo[21] = {};
  int From = 0;
  char RequestBy[31] = {};
  char Exchange[10] = {};
};

struct tagMARKET_MAKING_EXCHANGEREQ_LIST {};
struct tagMM_PRICEFEED_LISTALL {};
struct tagMM_STRATEGY_LISTALL_FIELD {};

struct tagMM_EXCHREQ_HISTORY_LIST {
  char AccountID[31] = {};
  char Symbol[50] = {};
  char OrderDateFrom[15] = {};
  char OrderDateTo[15] = {};
};

struct tagFAIRPRICE_LOAD_PARAMETER {
  char SymbolClass[50] = {};
  char ContractMonth[14] = {};
  int Multiplier = 0;
  char RequestBy[32] = {};
};

struct tagFAIRPRICE_TEMPLATE_LIST {
  char UserID[64] = {};
};

#pragma pack(pop)

// Naturally aligned. Threshold and Threshold_1 are texts here, sent unchanged.
struct tagMARKET_MAKING_PREVIEW_FAIR_BIDASK_FIELD {
  char AccountID[31] = {};
  char Symbol[50] = {};
  char RequestBy[255] = {};
  int StrategyID = 0;
  char Symbol_1[50] = {};
  int Symbol_1_Src = 0;
  char Symbol_2[50] = {};
  int Symbol_2_Src = 0;
  char Symbol_3[50] = {};
  int Symbol_3_Src = 0;
  double Adjustment = 0;
  int BidSpread = 0;
  int AskSpread = 0;
  int BidSpread_1 = 0;
  int AskSpread_1 = 0;
  char Threshold[21] = {};
  char MinFairBid[21] = {};
  char MaxFairAsk[21] = {};
  char Threshold_1[21] = {};
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_MARKET_MAKING_REQUESTS_H_
