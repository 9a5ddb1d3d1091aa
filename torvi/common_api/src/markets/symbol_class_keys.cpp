/*
 * Orders the market and class keys so that they can serve in sorted maps. Texts compare without
 * regard to ASCII case, so "hkf" and "HKF" are one key.
 */
#include "common_api/symbol_class_keys.h"

#include <algorithm>

namespace {

// Bytes outside A to Z pass unchanged, so the order does not depend on the locale.
unsigned char AsciiLower(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// <0, 0 or >0 as the two texts compare with ASCII letters folded to lower case.
int CompareFolded(const std::string& left, const std::string& right) {
  const std::size_t common = std::min(left.size(), right.size());
  for (std::size_t i = 0; i < common; ++i) {
    const unsigned char a = AsciiLower(static_cast<unsigned char>(left[i]));
    const unsigned char b = AsciiLower(static_cast<unsigned char>(right[i]));
    if (a != b) return a < b ? -1 : 1;
  }
  // With an equal common part the shorter text comes first: "HK" before "hkf".
  if (left.size() == right.size()) return 0;
  return left.size() < right.size() ? -1 : 1;
}

}  // namespace

bool operator<(const MarketClassKey& left, const MarketClassKey& right) {
  if (const int market = CompareFolded(left.market, right.market)) return market < 0;
  return CompareFolded(left.symbol_class, right.symbol_class) < 0;
}

// Type decides only between keys whose market and class are both equal.
bool operator<(const MarketClasslevelKey& left, const MarketClasslevelKey& right) {
  if (const int market = CompareFolded(left.market, right.market)) return market < 0;
  if (const int symbol_class = CompareFolded(left.symbol_class, right.symbol_class)) return symbol_class < 0;
  return static_cast<int>(left.type) < static_cast<int>(right.type);
}
