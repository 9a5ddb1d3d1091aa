// Reply records of the market's reference data: symbol classes, one symbol's details
// (tagEXCHANGE_SYMBOLDETAILS_LIST_RSP, torviapi/exchange_symbol_details_list_rsp.h), batches
// of symbol details, the long-depth symbols, underlyings, margin and position classes, the
// EOS symbol price history, and the announcement of the full symbol file.
//
// Packed; narrow texts GBK, wide texts UTF-16, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_SYMBOL_REFERENCE_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_SYMBOL_REFERENCE_REPLIES_H_

#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"
#include "win32/types.h"

#pragma pack(push, 1)

struct ExchangeSymbolClassListRsp : _ReferenceNoType {
  struct _ItemDataStream {
    char Reserved1[5] = {};
    char Class[50] = {};
    char Reserved2[20] = {};
    char Exchange[10] = {};
    char Reserved3[600] = {};
    int ContractSize = 0;
    // Price decimals.
    int DecInPremium = 0;
    char SymbolClassDesc[51] = {};
    char SymbolClassName[51] = {};
    char ATSCode[64] = {};
    char CCY[10] = {};
    // A class whose fifth flag is '0' is not offered.
    char StatusFlag[50] = {};
    char SymbolNo[50] = {};
    WCHAR EDesc[200] = {};
    WCHAR CDesc[200] = {};
    WCHAR GBDesc[200] = {};
    char Market[10] = {};
  };
  TORVI_REPLY_LIST_RECORD(ExchangeSymbolClassListRsp)
  _ItemDataStream* Items = nullptr;
};

struct tagEXCHANGE_SYMBOLS_BATCHLIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    // Upper case, except for the exchange "NHK", whose symbols keep the server's case.
    char Symbol[50] = {};
    char Class[50] = {};
    char Exchange[10] = {};
    WCHAR CName[200] = {};
    WCHAR TName[200] = {};
    char EName[200] = {};
    char Reserved1[13] = {};
    char ExpiryDate[24] = {};
    char Reserved2[40] = {};
    char CCY[10] = {};
    char ATSCode[64] = {};
    char StatusFlag[50] = {};
    int FuturesOptions = 0;
    int DecInPremium = 0;
    double StrikePrice = 0;
    double ClosingPrice = 0;
    int ContractSize = 0;
    char Underlying[30] = {};
    int TicksPerPoint = 0;
    double TickSize = 0;
    char Market[10] = {};
    char ContractTradeDate[12] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagEXCHANGE_SYMBOLS_BATCHLIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagEXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char Symbol[50] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagEXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagEXCHANGE_SYMBOLUNDERLYING_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char Exchange[10] = {};
    // The code the underlyings are known by.
    char Underlying[30] = {};
    int StockUnderlying = 0;
    // A number here, unlike the symbols' text ATSCode.
    int ATSCode = 0;
    // The Exchange attribute a second time.
    char Exchange2[10] = {};
    int DecInPremium = 0;
    int Active = 0;
    double LastPrice = 0;
    char SymbolNo[50] = {};
    bool DefaultValue = false;
  };
  TORVI_REPLY_LIST_RECORD(tagEXCHANGE_SYMBOLUNDERLYING_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct tagMARGINCLASS_LIST_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char Exchange[10] = {};
    char MarginClassID[25] = {};
    double DayMarginPercent = 0;
    double NightMarginPercent = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagMARGINCLASS_LIST_RSP)
  _ItemDataStream* Items = nullptr;
};

struct ts_position_class_list_rsp_t : _ReferenceNoType {
  struct _ItemDataStream {
    char Exchange[10] = {};
    char PositionClassID[20] = {};
    char Market[10] = {};
  };
  TORVI_REPLY_LIST_RECORD(ts_position_class_list_rsp_t)
  _ItemDataStream* Items = nullptr;
};

// Both EOS price-history lists keep their count in TotalItem of their own; the base's stays 0.
struct tagEOSSYMBOLPRICE_HISTORY_QUERY_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char Symbol[50] = {};
    double StrikePrice = 0;
    int CallPut = 0;
    int OpenInterest = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagEOSSYMBOLPRICE_HISTORY_QUERY_RSP)
  int TotalItem = 0;
  char SymbolClass[50] = {};
  char Month[11] = {};
  char TradeDate[10] = {};
  int DecInStrikePrice = 0;
  _ItemDataStream* Items = nullptr;
};

struct tagEOSSYMBOLPRICE_HISTORY_QUERYTRADEDATE_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char TradeDate[10] = {};
  };
  TORVI_REPLY_LIST_RECORD(tagEOSSYMBOLPRICE_HISTORY_QUERYTRADEDATE_RSP)
  int TotalItem = 0;
  char SymbolClass[50] = {};
  char Month[11] = {};
  _ItemDataStream* Items = nullptr;
};

// The announcement of the full symbol file. When the server had new symbols, their archive
// "symbols.zip" has been unpacked into the program folder as "symbols.dat" by the time this
// record is delivered.
struct load_all_symbols_list_rsp : _ReferenceNoType {
  // The version stamp of the symbol data, compared with the local symbol database's.
  int DateTime = 0;
  int Version = 0;
  int SymbolCount = 0;
  int SymbolSize = 0;
  int SymbolAddress = 0;
  // Set here, not by the server: the answer brought no usable symbol file (the server
  // answered with an error, or its archive could not be unpacked whole). Whatever
  // "symbols.dat" holds is then not this version's, and the local symbol database must be
  // kept as it is.
  bool Failed = false;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_SYMBOL_REFERENCE_REPLIES_H_
