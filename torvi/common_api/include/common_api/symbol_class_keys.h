// The kinds and keys of the symbol-class tables of the data cache.
//
// A class's flag text (StatusFlag) is read by position counted from 1: 1 option (else
// future), 2 stock product (else index), 3 call (else put), 4 spread, 5 offered: the class
// status pattern with which the symbol database lists a class's symbols (a symbol's own
// flags hold the spread at 2 and the stock mark at 4). A position beyond the text's end is
// not '1'.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_CLASS_KEYS_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_CLASS_KEYS_H_

#include <string>

// The category of a class, from its first four flags: 4 for a stock product (else 0), plus
// 3 for a spread, else plus 1 for a call option or 2 for a put option. 0 to 3 are the index
// side, 4 to 7 the stock side, as the symbol trees show them.
enum eClassCategoryType : int {
  CLASS_CATEGORY_FUTURES = 0,
  CLASS_CATEGORY_OPTIONS_CALL = 1,
  CLASS_CATEGORY_OPTIONS_PUT = 2,
  CLASS_CATEGORY_SPREADS = 3,
  CLASS_CATEGORY_STOCK_FUTURES = 4,
  CLASS_CATEGORY_STOCK_OPTIONS_CALL = 5,
  CLASS_CATEGORY_STOCK_OPTIONS_PUT = 6,
  CLASS_CATEGORY_STOCK_SPREADS = 7,
};

// The allow type of the class allow list (its SymbolType), from two flags A and B: 1 with
// neither, 2 with A, 11 with B, 12 with both. A is the option flag and B the spread flag
// (position 4 of a class's flags, 2 of a symbol's).
enum eSymbol_Class_Allow_Type : int {
  SYMBOL_CLASS_ALLOW_PLAIN = 1,
  SYMBOL_CLASS_ALLOW_A = 2,
  SYMBOL_CLASS_ALLOW_B = 11,
  SYMBOL_CLASS_ALLOW_A_AND_B = 12,
};

// Market and class codes, both compared without regard to the case of ASCII letters.
struct MarketClassKey {
  std::string market;
  std::string symbol_class;

  friend bool operator<(const MarketClassKey& left, const MarketClassKey& right);
};

// The key of the class allow list: market and class as above, then the allow type.
struct MarketClasslevelKey {
  std::string market;
  std::string symbol_class;
  eSymbol_Class_Allow_Type type = SYMBOL_CLASS_ALLOW_PLAIN;

  friend bool operator<(const MarketClasslevelKey& left, const MarketClasslevelKey& right);
};

// The key of the class map: the class kind (1 when the class's first flag is '0', else 2),
// then the exact class code. `reserved` takes no part in order or equality.
struct tagSymbolClassKey {
  int reserved = 1;
  int kind = 1;
  std::string symbol_class;

  friend bool operator<(const tagSymbolClassKey& left, const tagSymbolClassKey& right) {
    if (left.kind != right.kind) return left.kind < right.kind;
    return left.symbol_class < right.symbol_class;
  }
  friend bool operator==(const tagSymbolClassKey& left, const tagSymbolClassKey& right) {
    return left.kind == right.kind && left.symbol_class == right.symbol_class;
  }
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_CLASS_KEYS_H_
