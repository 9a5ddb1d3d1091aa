// The simulated market: one quote per seed symbol, moved by a random walk that is fully
// determined by its seed, so that a run can be replayed step for step. Time does not enter:
// the broker decides when to step (at its price rate, or when a test asks).
//
// Single-threaded: the broker's thread owns it.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_PRICE_WALK_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_PRICE_WALK_H_

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "testbroker/seed_data.h"

namespace testbroker {

struct Quote {
  std::string symbol;
  std::string exchange;
  double tick = 1;
  double last = 0;
  double bid = 0;
  double ask = 0;
  double open = 0;
  double high = 0;
  double low = 0;
  double previous_close = 0;
  int last_qty = 0;
  int volume = 0;
  int bid_qty = 0;
  int ask_qty = 0;
  // Steps that moved this quote; the ticker's sequence.
  int trades = 0;
};

// One level of the depth: bid and ask prices and quantities.
struct DepthLevel {
  double bid = 0;
  double ask = 0;
  int bid_qty = 0;
  int ask_qty = 0;
};

class PriceWalk {
 public:
  static constexpr int kDepthLevels = 5;

  PriceWalk(const SeedData& seed, std::uint64_t random_seed);

  // Moves every quote by -1, 0 or +1 tick (never below one tick) and answers the indices
  // of those that moved, in seed order.
  std::vector<std::size_t> Step();

  // Null when the symbol is not quoted.
  const Quote* Find(const std::string& symbol) const;
  const std::vector<Quote>& quotes() const { return quotes_; }
  // The depth around the quote's last price.
  std::vector<DepthLevel> Depth(const Quote& quote) const;
  std::uint64_t steps() const { return steps_; }

 private:
  std::vector<Quote> quotes_;
  std::mt19937_64 engine_;
  std::uint64_t steps_ = 0;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_PRICE_WALK_H_
