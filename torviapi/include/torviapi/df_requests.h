// The request records and registration keys of the data-feed API (torviapi/df_api.h).
//
// Byte-packed structures of fixed-width narrow text fields and 32-bit integers, with no base:
// the request handles and the broadcast subscriptions fill them and the API reads each text
// up to its first zero byte, never past its field. Value-initialised records are all zeros.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_DF_REQUESTS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_DF_REQUESTS_H_

#pragma pack(push, 1)

struct tagCLIENT_SYMBOL_ORDERDEPTH {
  char Symbol[50] = {};
};

struct tagCLIENT_SYMBOL_QUERYOPTIONSSTAT {
  char Exchange[10] = {};
  char SymbolClass[50] = {};
  char Month[11] = {};
  char Market[20] = {};
  int AdvMode = 0;
};

struct tagCLIENT_SYMBOL_QUERYPRICE {
  char Symbol[50] = {};
  int QueryType = 0;
  char Exchange[10] = {};
};

struct tagCLIENT_SYMBOL_QUOTETICK {
  char Symbol[50] = {};
  int StartSeqNo = 0;
  int TotalItem = 0;
};

// The key of one symbol subscription; subscriptions pass contiguous arrays of them, 60 bytes
// apart.
struct _RegSymbolInfo {
  char Symbol[50] = {};
  char Exchange[10] = {};
};

// The key of the options statistics subscription.
struct _RegClientSymbolOptionsStatlInfo {
  char SymbolClass[50] = {};
  char Exchange[10] = {};
  char Month[11] = {};
  char Market[20] = {};
  char Options[4] = {};
};

#pragma pack(pop)

static_assert(sizeof(_RegSymbolInfo) == 60, "symbol keys travel as 60-byte records");

#endif  // TORVIAPI_INCLUDE_TORVIAPI_DF_REQUESTS_H_
