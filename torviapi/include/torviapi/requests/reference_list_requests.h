// Request records of the reference data the client session loads after sign-on and panes
// ask for on demand: error texts, symbol classes, details and batches, long price depths,
// underlyings, the full symbol list, margin and commission classes, servers, rights and
// the colours of other users' orders. Sent by the CTorviApi operations of the same names
// (torviapi/torvi_api.h).
//
// Plain packed structures, all zero when new. A record without fields is not read: its
// message element carries no attribute.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_REFERENCE_LIST_REQUESTS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_REFERENCE_LIST_REQUESTS_H_

#pragma pack(push, 1)

// An ErrorCode of 0 asks for every code: it is sent as an empty value.
struct tagERROR_CODE_LIST {
  int ErrorCode = 0;
  char ErrorCategory[30] = {};
};

struct tagEXCHANGE_SYMBOLCLASS_LIST {
  char Exchange[10] = {};
  char Class[50] = {};
};

struct tagEXCHANGE_SYMBOLDETAILS_LIST {
  char Symbol[50] = {};
  char Exchange[10] = {};
};

struct tagEXCHANGE_SYMBOLS_BATCHLIST {
  char Exchange[10] = {};
  char Class[50] = {};
  int FuturesOptions = 0;  // korvane_common::FuturesOptionsType
  int GetNewSymbol = 0;
};

struct tagEXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST {
  char Exchange[10] = {};
};

struct EXCHANGE_SYMBOLUNDERLYING_LIST {
  char Exchange[10] = {};
};

// DateTime is the version number of the local symbol database.
struct load_all_symbols_list_field {
  int DateTime = 0;
  char Exchange[10] = {};
};

struct tagMARGINCLASS_LIST {
  char Exchange[10] = {};
};

struct tagCOMMISSINOCLASS_LIST {};
struct tagSERVER_LIST {};
struct tagRIGHTS_SETTINGS_LIST {};
struct tagOTHERS_ORDER_COLOR_LIST {};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_REFERENCE_LIST_REQUESTS_H_
