/*
 * Stores the last pushed rate of each currency, separately for HKF and NHK, and converts between
 * currencies. HKF rates are in HKD and NHK rates in USD; other targets go through that base. The
 * table is ready when each exchange has as many currencies as expected.
 */
#include "torviapi/context/fx_rate_result.h"

#include <cstring>

#include "base/logging.h"
#include "torviapi/trade_push_records.h"

namespace {

// A rate of 0 or below is no rate: an empty CurrencyRate in a push reads as 0, and would
// make every amount in that currency count as nothing.
double RateIn(const std::map<std::string, double>& rates, const std::string& currency) {
  auto rate = rates.find(currency);
  // Written as a negated comparison so that NaN is refused as well.
  if (rate == rates.end() || !(rate->second > 0.0)) return FxRateResult::kNoRate;
  return rate->second;
}

}  // namespace

double FxRateResult::GetFxRate(const std::string& exchange, const std::string& from_currency,
                               const std::string& to_currency) const {
  // Comes first, so it holds for any exchange and any currency, even without rates.
  if (from_currency == to_currency) return 1.0;
  if (to_currency != "HKD" && to_currency != "USD") {
    LOG(ERROR) << "No rate into " << to_currency;
    return kNoRate;
  }
  const std::map<std::string, double>* rates = nullptr;
  std::string base;
  if (exchange == "HKF") {
    rates = &hkf_rates_;
    base = "HKD";
  } else if (exchange == "NHK") {
    rates = &nhk_rates_;
    base = "USD";
  } else {
    LOG(ERROR) << "No rates of exchange " << exchange;
    return kNoRate;
  }
  if (to_currency == base) return RateIn(*rates, from_currency);
  // Through the base: from -> base, then base -> to.
  const double to_rate = RateIn(*rates, to_currency);
  // Recurses one level at most, as the target is now the base. For HKF with CNY at 1.08 and USD at
  // 7.8, CNY to USD is 1.08 / 7.8, about 0.138; from HKD it is 1 / 7.8.
  const double from_rate = GetFxRate(exchange, from_currency, base);
  if (to_rate == kNoRate || from_rate == kNoRate) return kNoRate;
  return from_rate / to_rate;
}

void FxRateResult::HandleForexRate(const tagFOREX_RATE_PUSH_RSP* push) {
  if (!push) return;
  // The field may fill its array with no terminating zero, so the length is bounded.
  const std::string exchange(push->Exchange, strnlen(push->Exchange, sizeof(push->Exchange)));
  const std::string currency(push->BroadcastSymbol, strnlen(push->BroadcastSymbol, sizeof(push->BroadcastSymbol)));
  if (exchange == "HKF")
    hkf_rates_[currency] = push->CurrencyRate;
  else if (exchange == "NHK")
    nhk_rates_[currency] = push->CurrencyRate;
  else
    LOG(ERROR) << "Rate push of exchange " << exchange << " ignored";
}

// Counts currencies, so a repeated push is not counted twice. A rate of 0 does count, so GetFxRate
// can still return kNoRate on a ready table.
bool FxRateResult::HasBeenReady() const {
  return hkf_forex_number_ != -1 && nhk_forex_number_ != -1 &&
         hkf_forex_number_ == static_cast<int>(hkf_rates_.size()) &&
         nhk_forex_number_ == static_cast<int>(nhk_rates_.size());
}
