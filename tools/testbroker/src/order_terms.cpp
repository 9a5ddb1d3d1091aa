/*
 * Picks the trigger and market-making fields out of order messages into a map from field name to
 * text, and writes such maps back into answers. A creation's terms start the map, and an
 * amendment's terms, taken without their empty fields, can then be merged over it. The TriggerType
 * entry decides how a map is read: a nonzero type marks a trigger order, and only without one can
 * quote quantities make it a market-making order.
 */
#include "testbroker/order_terms.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace testbroker {

namespace {

struct TypeFields {
  int type;
  std::initializer_list<const char*> fields;
};

// The fields each trigger type's requests carry, its creation's and its amendments' alike.
const TypeFields kTriggerFields[] = {
    {1, {"TriggerTime"}},
    {3, {"TriggerPrice", "TriggerTolerPrice", "TriggerToler"}},
    {8, {"TriggerPrice", "TriggerTolerPrice", "TriggerToler", "TrailingStop", "TriggerStepValue"}},
    {11, {"TriggerPrice"}},
    {12, {"TriggerPrice"}},
    {13, {"TriggerPrice"}},
    {14, {"TriggerToler", "TriggerTolerGain", "TriggerTolerLoss"}},
    {15, {"TriggerTolerPrice"}},
    {16, {"TriggerAskSpread", "TriggerBidSpread", "TriggerAutoRegen"}},
};

constexpr const char* kMarketMakingFields[] = {"BidPrice", "BidQty", "AskPrice", "AskQty"};

// A field missing from the message never gets an entry. With skip_empty an empty one gets none
// either, so that a later merge cannot blank a stored value.
template <class Names>
void TakePresent(const IncomingMessage& message, const Names& names, OrderTerms& terms, bool skip_empty) {
  for (const char* name : names) {
    if (message.Has(name) && !(skip_empty && message.Get(name).empty())) terms[name] = message.Get(name);
  }
}

// A type that is not in the table gives empty terms. Type 3, for example, takes up to three
// fields, and other trigger fields in the message are ignored.
OrderTerms TriggerFieldsOf(const IncomingMessage& message, int trigger_type, bool skip_empty) {
  OrderTerms terms;
  const auto found = std::find_if(std::begin(kTriggerFields), std::end(kTriggerFields),
                                  [trigger_type](const TypeFields& entry) { return entry.type == trigger_type; });
  if (found != std::end(kTriggerFields)) TakePresent(message, found->fields, terms, skip_empty);
  return terms;
}

}  // namespace

// An amendment sends every field of its type, those it does not change empty: an empty one
// keeps the order's value.
OrderTerms TriggerAmendmentTermsOf(const IncomingMessage& message, int trigger_type) {
  return TriggerFieldsOf(message, trigger_type, true);
}

OrderTerms TriggerTermsOf(const IncomingMessage& message) {
  OrderTerms terms = TriggerFieldsOf(message, message.GetInt("TriggerType"), false);
  // Set after the table's fields and for every type, since TriggerTypeOf reads the type back from
  // this entry.
  terms["TriggerType"] = std::to_string(message.GetInt("TriggerType"));
  // Every type's creation may name what the order refers to.
  if (message.Has("TriggerReference")) terms["TriggerReference"] = message.Get("TriggerReference");
  return terms;
}

OrderTerms MarketMakingTermsOf(const IncomingMessage& message) {
  OrderTerms terms;
  TakePresent(message, kMarketMakingFields, terms, true);
  return terms;
}

int TriggerTypeOf(const OrderTerms& terms) {
  const auto found = terms.find("TriggerType");
  return found == terms.end() ? 0 : std::atoi(found->second.c_str());
}

// Adds or overwrites and never removes: terms with BidPrice "10" and BidQty "5" merged with
// BidPrice "11" keep the BidQty.
void MergeTerms(OrderTerms& terms, const OrderTerms& changes) {
  for (const auto& [name, value] : changes) terms[name] = value;
}

void AddTermsToPush(AnswerElement& push, const OrderTerms& terms) {
  if (TriggerTypeOf(terms) != 0) push.Set("TriggerOrder", 1);
  for (const auto& [name, value] : terms) push.Set(name, value);
}

// One quantity is enough, so a one-sided quote counts, but prices alone do not.
bool IsMarketMakingTerms(const OrderTerms& terms) {
  return TriggerTypeOf(terms) == 0 && (terms.count("BidQty") != 0 || terms.count("AskQty") != 0);
}

// A side without a quantity is given as 0: BidQty "500" alone sets BidLeavesQty 500 and
// AskLeavesQty 0.
void AddMarketMakingFlag(AnswerElement& element, const OrderTerms& terms) {
  if (!IsMarketMakingTerms(terms)) return;
  const auto quantity = [&terms](const char* name) {
    const auto found = terms.find(name);
    return found == terms.end() ? 0 : std::atoi(found->second.c_str());
  };
  element.Set("MMOrder", 1).Set("BidLeavesQty", quantity("BidQty")).Set("AskLeavesQty", quantity("AskQty"));
}

}  // namespace testbroker
