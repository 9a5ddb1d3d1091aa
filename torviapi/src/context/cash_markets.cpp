#include "context/cash_markets.h"

namespace cash_markets {
namespace {

using namespace korvane_common;

constexpr Market kMarkets[] = {
    {"FIO", "HKD", "HKF", MARKET_HK_FUTURES},
    {"EO", "HKD", "HKF", MARKET_HK_STOCK_OPTIONS},
    {"GFIO", "USD", "NHK", MARKET_GLOBAL_FUTURES},
};

}  // namespace

const Market* FindByText(const std::string& text) {
  for (const Market& market : kMarkets) {
    if (text == market.text) return &market;
  }
  return nullptr;
}

const Market* FindByType(korvane_common::MarketMarginAccountType type) {
  for (const Market& market : kMarkets) {
    if (type == market.type) return &market;
  }
  return nullptr;
}

}  // namespace cash_markets
