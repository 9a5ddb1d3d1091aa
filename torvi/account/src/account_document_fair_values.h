// The fair values of the document's market-making orders, by order number: 0.0 from the
// registration on, then the last pushed value. Only the UI thread touches them.

#ifndef TORVI_ACCOUNT_SRC_ACCOUNT_DOCUMENT_FAIR_VALUES_H_
#define TORVI_ACCOUNT_SRC_ACCOUNT_DOCUMENT_FAIR_VALUES_H_

#include <string>

#include <tbb/concurrent_unordered_map.h>

#include "account/account_document.h"

struct CAccountDocument::FairValues {
  using Map = tbb::concurrent_unordered_map<std::string, double>;
  static constexpr std::size_t kBuckets = 8;

  FairValues() : values(kBuckets) { values.max_load_factor(4.0f); }

  // Empties the map back to its first size.
  void Reset() {
    values = Map(kBuckets);
    values.max_load_factor(4.0f);
  }

  Map values;
};

#endif  // TORVI_ACCOUNT_SRC_ACCOUNT_DOCUMENT_FAIR_VALUES_H_
