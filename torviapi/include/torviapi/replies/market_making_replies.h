// Reply records of market making: the market-making order acknowledgements, the fair
// bid/ask preview, the exchange quote requests and their history, the price feeds and
// strategies a market maker may choose, and the fair-price parameters and templates.
//
// The lists that keep a TotalItem of their own leave the base's at 0. Packed; narrow texts
// GBK, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_MARKET_MAKING_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_MARKET_MAKING_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"

#pragma pack(push, 1)

// OrderNo is the new order's number; amend and cancel leave it empty.
struct tagMARKET_MAKING_REQUESTCREATE_RSP : _ReferenceNoType {
  char OrderNo[21] = {};
};

struct tagMARKET_MAKING_REQUESTAMEND_RSP : _ReferenceNoType {
  char OrderNo[21] = {};
};

struct tagMARKET_MAKING_REQUESTCANCEL_RSP : _ReferenceNoType {
  char OrderNo[21] = {};
};

struct tagMARKET_MAKING_PREVIEW_FAIR_BIDASK_RSP : _ReferenceNoType {
  double FairBid = 0;
  double FairAsk = 0;
};

struct tagMARKET_MAKING_EXCHANGEREQ_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[31] = {};
    char Symbol[50] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagMARKET_MAKING_EXCHANGEREQ_LIST_RSP)
  int TotalItem = 0;
  _ItemDataStream* Items = nullptr;
};

struct tagMM_EXCHREQ_HISTORY_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[31] = {};
    char OrderDate[24] = {};
    char Session[255] = {};
    char Symbol[50] = {};
    int TotalSecond = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagMM_EXCHREQ_HISTORY_LIST_RSP)
  int TotalItem = 0;
  _ItemDataStream* Items = nullptr;
};

struct tagMM_PRICEFEED_LISTALL_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    int Src_ID = 0;
    int MM_Feed_ID = 0;
    char Description[20] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagMM_PRICEFEED_LISTALL_RSP)
  int TotalItem = 0;
  _ItemDataStream* Items = nullptr;
};

struct tagMM_STRATEGY_LISTALL_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    int StrategyID = 0;
    // Sent as a decimal; truncated toward zero.
    int SymbolInUse = 0;
    char StrategyDesc[255] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagMM_STRATEGY_LISTALL_RSP)
  _ItemDataStream* Items = nullptr;
};

// The real fields are kReplyNoValue when not sent.
struct fairprice_load_parameter_rsp : _ReferenceNoType {
  char SymbolClass[50] = {};
  char ContractMonth[11] = {};
  double InterestRate = 0;
  double dividend = 0;
  double Im_Vol = 0;
};

struct tagFAIRPRICE_TEMPLATE_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    int ProfileID = 0;
    int Multiplier = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagFAIRPRICE_TEMPLATE_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_MARKET_MAKING_REPLIES_H_
