// FxRateResult: the rate table the cash balances convert with. Two sets of rates, each
// against one base: "HKF" gives the value of one unit of a currency in HKD, "NHK" its value
// in USD. Filled from FOREX_RATE pushes; complete (HasBeenReady) once each set holds exactly
// the number of rates it expects.
//
// Handed out as boost::shared_ptr<const FxRateResult> and never changed afterwards, so the
// const operations may be called on any thread. A factor that cannot be known (no rate
// stored, a stored rate of 0 or below, an exchange other than the two, a target other than
// HKD or USD) is kNoRate, never a plausible number.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_FX_RATE_RESULT_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_FX_RATE_RESULT_H_

#include <cfloat>
#include <map>
#include <string>

#include <boost/shared_ptr.hpp>

struct tagFOREX_RATE_PUSH_RSP;

class FxRateResult {
 public:
  // The system's no-value marker.
  static constexpr double kNoRate = DBL_MAX;

  boost::shared_ptr<FxRateResult> Clone() const { return boost::shared_ptr<FxRateResult>(new FxRateResult(*this)); }

  // The factor that turns an amount in `from_currency` into `to_currency` ("HKD" or "USD")
  // with the rates of `exchange`; 1.0 for equal currencies.
  double GetFxRate(const std::string& exchange, const std::string& from_currency, const std::string& to_currency) const;
  // Stores the pushed rate under its exchange and currency (BroadcastSymbol); a null push
  // or another exchange stores nothing.
  void HandleForexRate(const tagFOREX_RATE_PUSH_RSP* push);

  void SetHKFForexNumber(int number) { hkf_forex_number_ = number; }
  void SetNHKForexNumber(int number) { nhk_forex_number_ = number; }
  bool HasBeenReady() const;

 private:
  std::map<std::string, double> hkf_rates_;
  std::map<std::string, double> nhk_rates_;
  int hkf_forex_number_ = -1;
  int nhk_forex_number_ = -1;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_FX_RATE_RESULT_H_
