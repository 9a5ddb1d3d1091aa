// SymbolName: a symbol as the name lists, the option chains and the symbol trees show it:
// code, names in three languages, class, expiry, contract month, strike and flags. Each
// query fills the fields it selects; the others stay empty (the strike 0). Shared through
// boost::shared_ptr with the tree nodes and the pane libraries.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_NAME_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_NAME_H_

#include "mfc/c_string.h"

struct SymbolName {
  CString Symbol;
  CString Tname;
  CString Cname;
  CString Ename;
  CString Class;
  CString ExpiryDate;
  CString ContractTradeDate;
  double StrikePrice = 0;
  CString StatusFlag;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_NAME_H_
