/*
 * Makes up implied volatilities and Greeks from a series' place and its call or put side alone, so
 * equal inputs give equal figures, and writes them into an answer row. A separate lookup finds the
 * underlying behind a class code.
 */
#include "testbroker/option_statistics.h"

namespace testbroker {

OptionStatistics StatisticsOf(const SeedSymbol& series, int place) {
  OptionStatistics statistics;
  const bool call = series.call_put == "C";
  // The call at place 0 keeps the struct's defaults; the put there gets figures.
  if (call && place == 0) return statistics;
  const double step = place + 1;
  statistics.bid_iv = 0.18 + 0.005 * step;
  statistics.ask_iv = statistics.bid_iv + 0.01;
  statistics.vega = 1.25 * step;
  statistics.theta = -0.5 * step;
  statistics.gamma = 0.0005 * step;
  // A call at place 1 has step 2 and delta 1/3, its put -1/3.
  statistics.delta = (call ? 1.0 : -1.0) / (step + 1);
  return statistics;
}

void SetOptionStatistics(AnswerElement& item, const SeedSymbol& series, int place) {
  const OptionStatistics statistics = StatisticsOf(series, place);
  item.Set("B_ImpVol", statistics.bid_iv)
      .Set("A_ImpVol", statistics.ask_iv)
      .Set("Vega", statistics.vega)
      .Set("Theta", statistics.theta)
      .Set("Gamma", statistics.gamma)
      .Set("Delta", statistics.delta);
}

const SeedUnderlying* IndexOfClass(const SeedData& seed, const std::string& code) {
  const auto underlying_of = [&seed](const std::string& name) -> const SeedUnderlying* {
    for (const SeedUnderlying& underlying : seed.underlyings) {
      if (underlying.code == name) return &underlying;
    }
    return nullptr;
  };
  // An underlying's own code wins over a class code; otherwise the class's first option series
  // decides.
  if (const SeedUnderlying* index = underlying_of(code)) return index;
  for (const SeedSymbol& series : seed.symbols) {
    if (series.symbol_class == code && !series.call_put.empty()) return underlying_of(series.underlying);
  }
  return nullptr;
}

}  // namespace testbroker
