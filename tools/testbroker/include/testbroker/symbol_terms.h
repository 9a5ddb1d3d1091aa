// What the broker tells of a seed symbol and class beyond the seed's own texts, alike in the
// symbol file, the symbol details and the class list.
//
// A flag text is read by position from 1: 1 option, 2 spread, 3 call, 4 stock product,
// 5 offered, 7 active, 14 no auction orders, 16 T+1 barred, 18 weekly contract. The broker's symbols come with
// twenty flags, its classes with five.
//
// Pure functions of their inputs; any thread.
#ifndef TESTBROKER_SYMBOL_TERMS_H_
#define TESTBROKER_SYMBOL_TERMS_H_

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
std::string ClassStatusFlag(const SeedClass& symbol_class);

}  // namespace testbroker

#endif  // TESTBROKER_SYMBOL_TERMS_H_
