// Request records of reference data and settings: symbol classes and underlyings, clearing
// trades, the system's settings and named setting queries, volatility risk files, the
// per-exchange class lists, position values, a portfolio preview for margin, and the
// user-interface settings the server keeps per user and form. Sent by the CTorviApi
// operations of the same names (torviapi/torvi_api.h).
//
// Plain packed structures, all zero when new, except the two marked as naturally aligned.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_SYMBOL_SETTING_REQUESTS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_SYMBOL_SETTING_REQUESTS_H_

#pragma pack(push, 1)

struct tagSYMBOL_CLEARINGTRADE_LIST {
  char TradeDate[12] = {};
};

struct tagSYMBOL_OPTIONS_UNDERLYINGFUTURES {
  char Exchange[10] = {};
  char Market[10] = {};
  char SymbolClass[50] = {};
  char Month[11] = {};
};

struct tagsymbol_underlying_lastprice_list_field {
  char Exchange[10] = {};
  char Underlying[30] = {};
};

struct tagSYMBOLCLASS_EAS_LISTALLINDEX {};
struct tagSYMBOLCLASS_PHYSICALSETTLE_LISTALL {};

struct tagSYSTEM_SETTING_REQUESTQUERY {
  char QueryName[20] = {};
  char Server[255] = {};
  char Exchange[10] = {};
};

struct tagVOLATILITY_EXECUTE_RISKFILE {
  char Exchange[10] = {};
  char File[255] = {};
};

struct tagVOLATILITY_INUSE_RISKFILE {
  char Exchange[10] = {};
};

struct tagVOLATILITY_QUERY {
  char Exchange[10] = {};
  char Market[20] = {};  // sent only when not empty
  char SymbolClass[50] = {};
  char ContractExpiryDate[24] = {};
};

struct tagVOLATILITY_RISKFILE_LIST {
  char Exchange[10] = {};
  char Date[24] = {};
};

// The one layout of the per-exchange class lists.
struct ExchangeClassList {
  char Exchange[10] = {};
};
struct ts_position_class_list_field_t : ExchangeClassList {};
struct ts_symbolclass_allowID_list_field_t : ExchangeClassList {};
struct ts_TradeRouting_class_list_field_t : ExchangeClassList {};

struct client_position_queryvalue_field {
  char AccountID[31] = {};
  int MarginAccountType = 0;
};

// One line of the portfolio to preview.
struct client_trade_previewportfolio_row {
  char Symbol[50] = {};
  char Price[21] = {};
  int Qty = 0;
  int FIFO = 0;
  int BuySell = 0;
  int OI = 0;
  int OV = 0;
  char ExpiryDate[24] = {};
};

// No rows go when Rows is null, whatever RowCount says.
struct client_trade_previewportfolio_field {
  char AccountID[31] = {};
  int MarginAccountType = 0;
  int RowCount = 0;
  const client_trade_previewportfolio_row* Rows = nullptr;
};

#pragma pack(pop)

// Naturally aligned records.

struct symbol_request_contract_size_field {
  char Symbol[50] = {};
  char Exchange[10] = {};
  char SymbolClass[50] = {};
  int Action = 0;
};

// ActionType 1 stores ParameterList, 2 fetches it.
struct tagUI_SETTING {
  char OwnerID[31] = {};
  int ActionType = 0;
  int FormID = 0;
  char Symbol[50] = {};
  char ParameterList[255] = {};
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_SYMBOL_SETTING_REQUESTS_H_
