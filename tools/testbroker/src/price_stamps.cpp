/*
 * Gives each symbol strictly rising stamps from the wall clock, in tenths of a millisecond.
 */
#include "testbroker/price_stamps.h"

#include <algorithm>
#include <chrono>

namespace testbroker {

std::string PriceStamps::Next(const std::string& symbol) {
  const auto now =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  const std::uint64_t clock = static_cast<std::uint64_t>(now.count()) * 10;
  std::uint64_t& last = last_[symbol];
  // With the clock and the last stamp both 50, the result is 51.
  last = std::max(clock, last + 1);
  return std::to_string(last);
}

}  // namespace testbroker
