// What the strategy sources share: values below this count as absent (prices, cash, rates).
#pragma once

namespace trv_strategy {

inline constexpr double kTiny = 1e-8;

}  // namespace trv_strategy
