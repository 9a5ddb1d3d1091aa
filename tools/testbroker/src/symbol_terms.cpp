/*
 * Derives from the seed what the terminal's symbol tables need in another form: flag strings,
 * dates without separators, ticks per point, decimals and exchange codes. TermsOf puts them
 * together for a symbol, while the class functions apply the same option and stock tests to a
 * class alone. Nothing is stored between calls, but a code made from a symbol's place depends on
 * the order of the seed's symbols.
 */
#include "testbroker/symbol_terms.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace testbroker {

namespace {

constexpr int kClassOptions = 2;
constexpr int kClassStocks = 3;

// "2024-02-28" as "20240228"; the terminal's symbol tables keep dates without separators.
std::string CompactDate(const std::string& date) {
  std::string digits;
  for (char c : date) {
    if (c != '-') digits += c;
  }
  return digits;
}

// The fewest decimals that show the value, 6 at most: 12.25 fails as 12.25 and 122.5 and passes as
// 1225, giving 2. The tolerance is there because most decimal fractions are not exact in binary.
int Decimals(double value) {
  for (int decimals = 0; decimals < 6; ++decimals) {
    const double scaled = value * std::pow(10.0, decimals);
    if (std::fabs(scaled - std::round(scaled)) < 1e-9) return decimals;
  }
  return 6;
}

char Flag(bool set) { return set ? '1' : '0'; }

bool IsStockClass(const SeedClass& symbol_class) { return symbol_class.stock || symbol_class.type == kClassStocks; }

std::string MarketOf(const SeedData& seed, const std::string& exchange) {
  // This exchange gets an empty market; one the seed does not list gets its own code back.
  if (exchange == "HKF") return std::string();
  for (const SeedExchange& known : seed.exchanges) {
    if (known.code == exchange) return known.market;
  }
  return exchange;
}

// The symbol's own exchange code, or its class's followed by its place among the class's
// symbols, or its code.
std::string AtsCodeOf(const SeedData& seed, const SeedSymbol& symbol, const SeedClass& symbol_class) {
  if (!symbol.ats_code.empty()) return symbol.ats_code;
  if (symbol_class.ats_code.empty()) return symbol.code;
  // The symbol is counted before the loop stops at it, so places start at 1: the third symbol of a
  // class with the code "X" becomes "X.3". Moving symbols within the seed changes these codes.
  int place = 0;
  for (const SeedSymbol& other : seed.symbols) {
    if (other.symbol_class == symbol.symbol_class) ++place;
    if (other.code == symbol.code) break;
  }
  return symbol_class.ats_code + "." + std::to_string(place);
}

}  // namespace

SymbolTerms TermsOf(const SeedData& seed, const SeedSymbol& symbol) {
  // The seed is checked on loading: every symbol's class exists.
  const SeedClass& symbol_class = *seed.FindClass(symbol.symbol_class);
  // Positions not set below stay '0'.
  std::string flags(20, '0');
  flags[0] = Flag(symbol_class.type == kClassOptions);
  flags[1] = Flag(symbol.spread);
  flags[2] = Flag(symbol.call_put == "C");
  flags[3] = Flag(IsStockClass(symbol_class));
  flags[4] = '1';
  // Inverted: '1' marks a symbol that is active.
  flags[6] = Flag(!symbol.inactive);
  flags[13] = Flag(symbol.no_auction);
  flags[17] = Flag(symbol.weekly);
  SymbolTerms terms;
  terms.status_flag = flags;
  terms.market = MarketOf(seed, symbol.exchange);
  terms.expiry_date = CompactDate(symbol.expiry);
  terms.contract_trade_date = terms.expiry_date;
  // A tick of 0.05 gives 20. A tick of 5 gives 0.2, which rounds to 0 and is raised to 1 below;
  // the seed's own figure, when above 0, wins over both.
  const int ticks_per_point = symbol.tick_size > 0 ? static_cast<int>(std::lround(1.0 / symbol.tick_size)) : 1;
  terms.ticks_per_point = symbol.ticks_per_point > 0 ? symbol.ticks_per_point : std::max(ticks_per_point, 1);
  terms.ats_code = AtsCodeOf(seed, symbol, symbol_class);
  terms.strike_decimals = Decimals(symbol.strike);
  return terms;
}

// The order differs from a symbol's flags: stock is at 1 here and at 3 there. A stock option class
// asked for its calls gives "11101"; for a class without options, calls has no effect.
std::string ClassStatusFlag(const SeedClass& symbol_class, bool calls) {
  std::string flags = "00001";
  flags[0] = Flag(IsOptionClass(symbol_class));
  flags[1] = Flag(IsStockClass(symbol_class));
  flags[2] = Flag(IsOptionClass(symbol_class) && calls);
  return flags;
}

int ClassAllowType(const SeedClass& symbol_class) { return IsOptionClass(symbol_class) ? 2 : 1; }

bool IsOptionClass(const SeedClass& symbol_class) { return symbol_class.type == kClassOptions; }

}  // namespace testbroker
