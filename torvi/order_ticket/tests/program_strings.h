// The test program's own string table: texts longer than the room a host's buffer has.

#ifndef TORVI_ORDER_TICKET_TESTS_PROGRAM_STRINGS_H_
#define TORVI_ORDER_TICKET_TESTS_PROGRAM_STRINGS_H_

#include "win32/types.h"

namespace order_ticket_test {

// 1500 units of letters A to Z in turn.
inline constexpr UINT kLongTextId = 59001;
// 1500 units: 1022 letters A to Z in turn, a character outside the basic plane (two units)
// and more letters.
inline constexpr UINT kLongTextWithPairId = 59002;
inline constexpr int kLongTextUnits = 1500;
inline constexpr int kUnitsBeforePair = 1022;

}  // namespace order_ticket_test

#endif  // TORVI_ORDER_TICKET_TESTS_PROGRAM_STRINGS_H_
