// Reply records of the position and value queries of one account and of the whole company:
// open trades with their profit and loss, stock holdings by symbol class, strategy
// positions with their Greeks, client limits, and the company's short option values and
// positions.
//
// Packed; narrow texts GBK, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_POSITION_VALUE_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_POSITION_VALUE_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"

#pragma pack(push, 1)

// TotalItem counts the children of the answer's container element.
struct client_position_queryvalue_rsp : _ReferenceNoType {
  struct _ItemDataStream {
    int OfficeType = 0;
    char OrderNo[21] = {};
    char Symbol[50] = {};
    char TradeDate[10] = {};
    int BuySell = 0;
    int Qty = 0;
    double Price = 0;
    int FIFO = 0;
    char TradeNo[162] = {};
    double TradePL = 0;
    // The server's whole-number part only.
    double SymbolPL = 0;
  };
  TORVI_REPLY_LIST_RECORD(client_position_queryvalue_rsp)
  char AccountID[31] = {};
  int MarginAccountType = 0;
  _ItemDataStream* Items = nullptr;
};

// TotalItem of its own counts the children of the SUMMARY sections; the base's stays 0.
struct tagCLIENT_STOCKHOLDING_QUERYVALUE_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char SymbolClass[50] = {};
    int HoldShare = 0;
    int CoverShare = 0;
    int LedgerShare = 0;
    int OnHandShare = 0;
    int BorrowShare = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_STOCKHOLDING_QUERYVALUE_RSP)
  int TotalItem = 0;
  char AccountID[31] = {};
  _ItemDataStream* Items = nullptr;
};

struct tagCLIENT_STRATEGYPOSITION_QUERYVALUE_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    int OfficeType = 0;
    char OrderNo[21] = {};
    char TradeNo[162] = {};
    char Symbol[50] = {};
    int BuySell = 0;
    double Price = 0;
    int Qty = 0;
    char TradeDate[10] = {};
    int Strategy = 0;
    double Delta = 0;
    double Theta = 0;
    double Gamma = 0;
    double Vega = 0;
    double Volatility = 0;
    // 1 call ("C"), 0 put ("P"), 2 anything else.
    int CallPut = 0;
    char StrikePrice[255] = {};
    char ExpiryDate[24] = {};
    char SKey[30] = {};
    double DeltaEqvt = 0;
    double GammaEqvt = 0;
    double ThetaEqvt = 0;
    double VegaEqvt = 0;
    double PL = 0;
    double PPL = 0;
    double NPL = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_STRATEGYPOSITION_QUERYVALUE_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagCLIENT_VALUES_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[31] = {};
    char AccountType[6] = {};
    char Currency[10] = {};
    // The no-value mark when the server sent none.
    double CreditLimit = 0;
    double MaxMarginLimit = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_VALUES_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

// TotalItem counts the answer's children.
struct tagCOMPANY_EOPERCENTAGE_QUERYVALUE_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    double Percentage = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCOMPANY_EOPERCENTAGE_QUERYVALUE_RSP)
  _ItemDataStream* Items = nullptr;
};

// TotalItem counts the answer's children.
struct tagCOMPANY_EOSYMBOLSUMMARY_QUERYVALUE_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char AccountID[31] = {};
    char TimeStamp[24] = {};
    // The no-value mark when the server sent none.
    double TotalShortCallOptionsValue = 0;
    double TotalShortPutOptionsValue = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCOMPANY_EOSYMBOLSUMMARY_QUERYVALUE_RSP)
  // The percentage the figures belong to.
  double Percentage = 0;
  _ItemDataStream* Items = nullptr;
};

// TotalItem counts the answer's children.
struct tagCOMPANY_POSITION_QUERYVALUE_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    // The server's Symbol; for a symbol of the NHK market, which has none,
    // "Exchange\Commodity\Contract", the key the symbol subscriptions know it by.
    char Symbol[50] = {};
    // The server's SymbolClass, or else its Commodity.
    char SymbolClass[50] = {};
    int SymbolType = 0;
    char ExpiryDate[15] = {};
    double StrikePrice = 0;
    int CallOptions = 0;
    int StockSymbol = 0;
    int PrevNet = 0;
    int PrevLong = 0;
    int PrevShort = 0;
    int TotalLong = 0;
    int TotalShort = 0;
    int LongQty = 0;
    int ShortQty = 0;
    char TimeStamp[24] = {};
    // The SymbolClass when sent; else the Exchange of an NHK symbol; else empty.
    char ClassCode[20] = {};
    // "HKF" for a symbol the server named, "NHK" for a composed one.
    char MarketCode[10] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagCOMPANY_POSITION_QUERYVALUE_RSP)
  _ItemDataStream* Items = nullptr;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_POSITION_VALUE_REPLIES_H_
