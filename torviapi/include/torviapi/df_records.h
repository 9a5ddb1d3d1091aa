// The reply records of the data-feed API's four requests, and the option statistics row that
// the options query reply and the options statistics push share.
//
// Packed like every reply record and handed to the receiver, which frees them through
// _ReferenceNoType's virtual destructor; a record frees its own item arrays. Item arrays are
// zero-filled when allocated, so rows without a matching element stay empty. Records that
// own arrays are not copyable. Prices read with the no-value mark hold kReplyNoValue when
// the server sent an empty text.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_DF_RECORDS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_DF_RECORDS_H_

#include "torviapi/reply_records.h"

#pragma pack(push, 1)

// One strike of an option statistics answer.
struct tagCLIENT_SYMBOL_OPTIONS_STAT_ROW {
  char Symbol[50] = {};
  double StrikePrice = 0;
  double B_ImpVol = 0;
  double A_ImpVol = 0;
  double Vega = 0;
  double Theta = 0;
  double Gamma = 0;
  double Delta = 0;
};

// TotalItem stays 0; the two counts size the queues.
struct tagCLIENT_SYMBOL_ORDERDEPTH_RSP : _ReferenceNoType {
  struct _QueueEntry {
    int Qty = 0;
    double Price = 0;
  };

  tagCLIENT_SYMBOL_ORDERDEPTH_RSP() = default;
  tagCLIENT_SYMBOL_ORDERDEPTH_RSP(const tagCLIENT_SYMBOL_ORDERDEPTH_RSP&) = delete;
  tagCLIENT_SYMBOL_ORDERDEPTH_RSP& operator=(const tagCLIENT_SYMBOL_ORDERDEPTH_RSP&) = delete;
  ~tagCLIENT_SYMBOL_ORDERDEPTH_RSP() override {
    delete[] BidQueue;
    delete[] AskQueue;
  }

  char Symbol[50] = {};
  char TimeStamp[24] = {};
  int BidCount = 0;
  int AskCount = 0;
  _QueueEntry* BidQueue = nullptr;
  _QueueEntry* AskQueue = nullptr;
};

// TotalItem is the number of ticks.
struct tagCLIENT_SYMBOL_QUOTETICK_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char EventTime[11] = {};
    double Price = 0;
    int Volume = 0;
  };

  tagCLIENT_SYMBOL_QUOTETICK_RSP() = default;
  tagCLIENT_SYMBOL_QUOTETICK_RSP(const tagCLIENT_SYMBOL_QUOTETICK_RSP&) = delete;
  tagCLIENT_SYMBOL_QUOTETICK_RSP& operator=(const tagCLIENT_SYMBOL_QUOTETICK_RSP&) = delete;
  ~tagCLIENT_SYMBOL_QUOTETICK_RSP() override { delete[] Items; }

  char Symbol[50] = {};
  _ItemDataStream* Items = nullptr;
};

// TotalItem 1; the three prices carry the no-value mark.
struct tagCLIENT_SYMBOL_QUERYPRICE_RSP : _ReferenceNoType {
  char Symbol[50] = {};
  double LastPrice = 0;
  double BidPremium = 0;
  double AskPremium = 0;
};

// TotalItem stays 0; the two counts size the row arrays.
struct tagCLIENT_SYMBOL_QUERYOPTIONSSTAT_RSP : _ReferenceNoType {
  tagCLIENT_SYMBOL_QUERYOPTIONSSTAT_RSP() = default;
  tagCLIENT_SYMBOL_QUERYOPTIONSSTAT_RSP(const tagCLIENT_SYMBOL_QUERYOPTIONSSTAT_RSP&) = delete;
  tagCLIENT_SYMBOL_QUERYOPTIONSSTAT_RSP& operator=(const tagCLIENT_SYMBOL_QUERYOPTIONSSTAT_RSP&) = delete;
  ~tagCLIENT_SYMBOL_QUERYOPTIONSSTAT_RSP() override {
    delete[] Calls;
    delete[] Puts;
  }

  char SymbolClass[50] = {};
  char Month[11] = {};
  int CallCount = 0;
  int PutCount = 0;
  // -1 when the answer names none.
  int DecInStrikePrice = -1;
  tagCLIENT_SYMBOL_OPTIONS_STAT_ROW* Calls = nullptr;
  tagCLIENT_SYMBOL_OPTIONS_STAT_ROW* Puts = nullptr;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_DF_RECORDS_H_
