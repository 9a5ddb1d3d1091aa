// The trades the data feed pushes for a quote that moved (SYMBOL_TICKER): to a registration
// of the symbol or of the whole feed one trade without an item list (an ANSWER element), to a
// registration of an exchange the exchange's trade as a list (an ANSWERS element) of one item
// per side, each with its deal source. Their time stamps are the terminal's 14 digits from
// year to second followed by 3 digits of milliseconds.
//
// The broker's thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_TICKER_PUSHES_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_TICKER_PUSHES_H_

#include <string>

#include "testbroker/price_walk.h"
#include "testbroker/reply_document.h"

namespace testbroker {

// The deal sources of a listed trade's buy and sell items.
inline constexpr const char* kTickerDealSources[] = {"AUTO", "MANU"};

AnswerElement PlainTickerPush(const std::string& name, const Quote& quote);
AnswerElement TickerListPush(const std::string& name, const Quote& quote);

// The registration key under which an exchange's trades are listed ("@HKF").
std::string ExchangeTickerKey(const std::string& exchange);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_TICKER_PUSHES_H_
