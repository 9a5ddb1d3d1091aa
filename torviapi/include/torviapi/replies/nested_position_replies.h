// Reply records of the position queries whose answers nest their rows in sections: the open
// positions of many accounts grouped by account, one account's summary per symbol class
// with its positions, and one account's exercise positions.
//
// Packed; narrow texts GBK, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_NESTED_POSITION_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_NESTED_POSITION_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"

#pragma pack(push, 1)

// TotalItem counts the positions of all accounts.
struct tagCLIENT_ALLPOSITION_QUERYVALUE_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    // Of the account the position stands under.
    char AccountID[31] = {};
    char AccountName[100] = {};
    char Currency[10] = {};
    char Symbol[50] = {};
    char TradeDate[24] = {};
    int BuySell = 0;
    int Qty = 0;
    double Price = 0;
    double QuoteBoard = 0;
    double FPL = 0;
    int DecInPremium = 0;
    char ExpiryDate[24] = {};
    char SymbolClass[50] = {};
    int Futures = 0;
    int CallOptions = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_ALLPOSITION_QUERYVALUE_RSP)
  _ItemDataStream* Items = nullptr;
};

// Two lists, each with its own count; the base's TotalItem stays 0. The record frees both.
struct tagCLIENT_EOSSYMBOLDETAIL_QUERYVALUE_RSP : _ReferenceNoType {
  struct _SummaryItem {
    char SymbolClass[50] = {};
    int ContractSize = 0;
    double LastPrice = 0;
    int ShortPutValue = 0;
  };
  struct _PositionItem {
    char Symbol[50] = {};
    char OrderNo[21] = {};
    char TradeNo[162] = {};
    char TradeDate[10] = {};
    int BuySell = 0;
    int Qty = 0;
    double Price = 0;
  };

  tagCLIENT_EOSSYMBOLDETAIL_QUERYVALUE_RSP() = default;
  tagCLIENT_EOSSYMBOLDETAIL_QUERYVALUE_RSP(const tagCLIENT_EOSSYMBOLDETAIL_QUERYVALUE_RSP&) = delete;
  tagCLIENT_EOSSYMBOLDETAIL_QUERYVALUE_RSP& operator=(const tagCLIENT_EOSSYMBOLDETAIL_QUERYVALUE_RSP&) = delete;
  ~tagCLIENT_EOSSYMBOLDETAIL_QUERYVALUE_RSP() override {
    delete[] SummaryItems;
    delete[] PositionItems;
  }

  char AccountID[31] = {};
  double Percentage = 0;
  int SummaryCount = 0;
  _SummaryItem* SummaryItems = nullptr;
  int PositionCount = 0;
  _PositionItem* PositionItems = nullptr;
};

// The list keeps its count in ItemCount; the base's TotalItem stays 0.
struct tagCLIENT_EXERCISEPOSITION_QUERYVALUE_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    int OfficeType = 0;
    char OrderNo[21] = {};
    char Symbol[50] = {};
    char Date[10] = {};
    int BuySell = 0;
    // Signed by BuySell: positive for a buy (1), negative for a sell (2), else 0.
    int Qty = 0;
    double Price = 0;
    int DecInPremium = 0;
    double FPL = 0;
    char TradeNo[21] = {};
    char Currency[10] = {};
    double ContractValue = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_EXERCISEPOSITION_QUERYVALUE_RSP)
  int ItemCount = 0;
  char AccountID[31] = {};
  int MarginAccountType = 0;
  _ItemDataStream* Items = nullptr;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_NESTED_POSITION_REPLIES_H_
