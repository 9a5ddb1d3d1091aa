// What the strategy sources share: values below this count as absent (prices, cash, rates).

#ifndef TORVI_TREND_LIB_SRC_STRATEGY_STRATEGY_RULES_H_
#define TORVI_TREND_LIB_SRC_STRATEGY_STRATEGY_RULES_H_

namespace trv_strategy {

inline constexpr double kTiny = 1e-8;

}  // namespace trv_strategy

#endif  // TORVI_TREND_LIB_SRC_STRATEGY_STRATEGY_RULES_H_
