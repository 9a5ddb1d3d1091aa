// The market and margin types the balances are keyed by (korvane/packet_option.h names
// their values), and the terminal's version type that a password change names; only the
// values travel through the API's headers.
#ifndef TORVIAPI_CONTEXT_MARKET_TYPES_H_
#define TORVIAPI_CONTEXT_MARKET_TYPES_H_

#include <cstdint>

namespace korvane_common {
enum MarketMarginAccountType : std::int32_t;
enum MarginAccountTypeType : std::int32_t;
enum TorviVersionType : std::int32_t;
}  // namespace korvane_common

#endif  // TORVIAPI_CONTEXT_MARKET_TYPES_H_
