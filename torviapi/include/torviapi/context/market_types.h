// The shared enumerations the context models take and hand out: the market and margin
// types the balances are keyed by, a position's side, call or put and office type
// (korvane/packet_option.h names the values it knows), and the terminal's version type
// that a password change names. Only the values travel through the API's headers.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_MARKET_TYPES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_MARKET_TYPES_H_

#include <cstdint>

namespace korvane_common {
enum MarketMarginAccountType : std::int32_t;
enum MarginAccountTypeType : std::int32_t;
enum TorviVersionType : std::int32_t;
// 1 buy, 2 sell.
enum BuySellType : std::int32_t;
enum CallPutType : std::int32_t;
enum OfficeTypeType : std::int32_t;
}  // namespace korvane_common

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_MARKET_TYPES_H_
