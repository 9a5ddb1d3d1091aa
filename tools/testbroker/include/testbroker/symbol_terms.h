// What the broker tells of a seed symbol and class beyond the seed's own texts, alike in the
// symbol file, the symbol details and the class list.
//
// A symbol's flag text is read by position from 1: 1 option, 2 spread, 3 call, 4 stock
// product, 5 offered, 7 active, 14 no auction orders, 16 T+1 barred, 18 weekly contract; the
// broker's symbols come with twenty flags. A class's five flags are the symbol pattern the
// terminal asks its symbol database with: 1 option, 2 stock product, 3 call, 4 spread,
// 5 offered. An option class is listed twice, as its calls and as its puts.
//
// Pure functions of their inputs; any thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SYMBOL_TERMS_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SYMBOL_TERMS_H_

#include <string>

#include "testbroker/seed_data.h"

namespace testbroker {

struct SymbolTerms {
  std::string status_flag;
  // The market code; empty for the exchange "HKF", whose rows carry none.
  std::string market;
  // The expiry without separators ("20240228"), and the contract month as the same text.
  std::string expiry_date;
  std::string contract_trade_date;
  int ticks_per_point = 1;
  // The decimals the strike price is written with.
  int strike_decimals = 0;
  // The dotted exchange code that the exchange status push names (SeedSymbol::ats_code).
  std::string ats_code;
};

SymbolTerms TermsOf(const SeedData& seed, const SeedSymbol& symbol);
std::string ClassStatusFlag(const SeedClass& symbol_class, bool calls = false);
// The class allow list's SymbolType of a class: 2 for options, 1 otherwise (no class is a
// spread).
int ClassAllowType(const SeedClass& symbol_class);
// Whether the class is listed as its calls and its puts.
bool IsOptionClass(const SeedClass& symbol_class);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SYMBOL_TERMS_H_
