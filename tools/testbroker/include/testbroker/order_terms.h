// The terms of a trigger order or a market-making order beyond its price and quantity, as
// the requests carry them and the order pushes report them: for a trigger order its trigger
// type and the fields of that type (a stop-limit order's TriggerPrice, a ping-pong 2 order's
// spreads and regeneration count, ...), for a market-making order its bid and ask. Kept as
// the request's texts, by attribute name, and pushed as they stand.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_ORDER_TERMS_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_ORDER_TERMS_H_

#include <map>
#include <string>

#include "testbroker/incoming_message.h"
#include "testbroker/reply_document.h"

namespace testbroker {

using OrderTerms = std::map<std::string, std::string>;

// A new trigger order's TriggerType, its TriggerReference and the fields of its type that the
// request carries.
OrderTerms TriggerTermsOf(const IncomingMessage& message);
// The fields of trigger type `trigger_type` that an amendment carries with a value; an empty
// one leaves the order's as it was.
OrderTerms TriggerAmendmentTermsOf(const IncomingMessage& message, int trigger_type);
// BidPrice, BidQty, AskPrice and AskQty, those the request carries with a value.
OrderTerms MarketMakingTermsOf(const IncomingMessage& message);
// The trigger type the terms hold; 0 for none.
int TriggerTypeOf(const OrderTerms& terms);

// `changes` overwrite the terms of the same names.
void MergeTerms(OrderTerms& terms, const OrderTerms& changes);
void AddTermsToPush(AnswerElement& push, const OrderTerms& terms);
// Whether the terms are a market-making order's: no trigger type, a bid or an ask.
bool IsMarketMakingTerms(const OrderTerms& terms);
// An account executive's rows and pushes of a market-making order tell it by MMOrder 1, with
// each side's quantity still open (the broker never fills such an order); other terms add
// nothing.
void AddMarketMakingFlag(AnswerElement& element, const OrderTerms& terms);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_ORDER_TERMS_H_
