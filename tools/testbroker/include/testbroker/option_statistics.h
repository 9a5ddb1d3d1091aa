// The statistics the broker gives an option series in an options statistics answer: bid and
// ask implied volatilities and the four Greeks, made up from the series' place in its side
// of the chain, so that a test can tell them from the seed alone. The first call of a chain
// answers every number 0 (a series the exchange has not yet priced).

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_OPTION_STATISTICS_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_OPTION_STATISTICS_H_

#include <string>

#include "testbroker/reply_document.h"
#include "testbroker/seed_data.h"

namespace testbroker {

struct OptionStatistics {
  double bid_iv = 0;
  double ask_iv = 0;
  double vega = 0;
  double theta = 0;
  double gamma = 0;
  double delta = 0;
};

// `place` counts the series' side from 0, in the answer's order.
OptionStatistics StatisticsOf(const SeedSymbol& series, int place);
// Sets B_ImpVol, A_ImpVol, Vega, Theta, Gamma and Delta of an answer's item.
void SetOptionStatistics(AnswerElement& item, const SeedSymbol& series, int place);

// The index a price query of type 11 names by a class code: the seed's underlying of that
// code, else the underlying of the class's first option series; null when there is none.
const SeedUnderlying* IndexOfClass(const SeedData& seed, const std::string& code);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_OPTION_STATISTICS_H_
