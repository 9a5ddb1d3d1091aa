/*
 * Builds two UTF-16 texts at compile time and registers them as string table entries, so that
 * tests can load strings of 1500 units.
 */
#include "program_strings.h"

#include <array>
#include <cstddef>

#include "win32/string_table.h"

namespace {

using order_ticket_test::kLongTextUnits;
using order_ticket_test::kUnitsBeforePair;

using LongText = std::array<char16_t, kLongTextUnits + 1>;

constexpr LongText Letters(std::size_t pair_at) {
  LongText text{};
  for (std::size_t i = 0; i < kLongTextUnits; ++i) text[i] = static_cast<char16_t>(u'A' + i % 26);
  // Passing kLongTextUnits fails this check and leaves the text without a pair; 1022 puts the
  // halves at units 1022 and 1023.
  if (pair_at + 1 < kLongTextUnits) {
    text[pair_at] = 0xD83D;
    text[pair_at + 1] = 0xDE00;
  }
  return text;
}

constexpr LongText kLongText = Letters(kLongTextUnits);
constexpr LongText kLongTextWithPair = Letters(kUnitsBeforePair);

constexpr TorviStringTableEntry kStrings[] = {
    {order_ticket_test::kLongTextId, kLongText.data()},
    {order_ticket_test::kLongTextWithPairId, kLongTextWithPair.data()},
};

}  // namespace

TORVI_DEFINE_STRING_TABLE(0, kStrings);
