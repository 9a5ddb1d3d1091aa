// tagEXCHANGE_SYMBOLDETAILS_LIST_RSP: one symbol's reference data, the reply record of
// EXCHANGE_SYMBOLDETAILS_LIST and the row record of the symbol database.
//
// Packed. Narrow texts are GBK and end in a zero within their width; CName and Tname are
// UTF-16. A new record is all zero but DecInStrikePrice, which is -1; a copy copies every
// field.

#ifndef TORVI_PROTOCOL_INCLUDE_TORVIAPI_EXCHANGE_SYMBOL_DETAILS_LIST_RSP_H_
#define TORVI_PROTOCOL_INCLUDE_TORVIAPI_EXCHANGE_SYMBOL_DETAILS_LIST_RSP_H_

#include "torviapi/reference_no_type.h"
#include "win32/types.h"

#pragma pack(push, 1)

struct tagEXCHANGE_SYMBOLDETAILS_LIST_RSP : _ReferenceNoType {
  char Symbol[50] = {};
  char Class[50] = {};
  char Exchange[10] = {};
  char ATSCode[64] = {};
  char Group[5] = {};
  double StrikePrice = 0;
  double ClosePrice = 0;
  char ExpiryDate[24] = {};
  char CCY[10] = {};
  char StatusFlag[50] = {};
  int ContractSize = 0;
  int DecInPremium = 0;
  char Underlying[30] = {};
  WCHAR CName[200] = {};
  WCHAR Tname[200] = {};
  char EName[200] = {};
  int TicksPerPoint = 0;
  double TickSize = 0;
  char Market[10] = {};
  char ContractTradeDate[12] = {};
  int DecInStrikePrice = -1;
};

#pragma pack(pop)

#endif  // TORVI_PROTOCOL_INCLUDE_TORVIAPI_EXCHANGE_SYMBOL_DETAILS_LIST_RSP_H_
