/*
 * Keeps one randomly moving quote per seeded symbol. The constructor places each on its tick grid,
 * Step moves it by at most one tick and returns the indexes of those that moved, and Depth derives
 * a ladder from a quote on demand.
 */
#include "testbroker/price_walk.h"

#include <algorithm>
#include <cmath>

namespace testbroker {

namespace {

double OnTick(double price, double tick) { return std::round(price / tick) * tick; }

// Needs last and tick set; run it after each change of last, or bid and ask go stale.
void SetTouch(Quote& quote) {
  quote.bid = quote.last - quote.tick;
  quote.ask = quote.last + quote.tick;
}

}  // namespace

PriceWalk::PriceWalk(const SeedData& seed, std::uint64_t random_seed) : engine_(random_seed) {
  for (const SeedSymbol& symbol : seed.symbols) {
    Quote quote;
    quote.symbol = symbol.code;
    quote.exchange = symbol.exchange;
    quote.tick = symbol.tick_size > 0 ? symbol.tick_size : 1;
    // The floor of two ticks keeps the bid above zero: at tick 5 the last is at least 10 and the
    // bid 5.
    quote.last = std::max(OnTick(symbol.close, quote.tick), 2 * quote.tick);
    quote.open = quote.high = quote.low = quote.previous_close = quote.last;
    quote.bid_qty = quote.ask_qty = 10;
    SetTouch(quote);
    quotes_.push_back(quote);
  }
}

std::vector<std::size_t> PriceWalk::Step() {
  ++steps_;
  std::vector<std::size_t> moved;
  for (std::size_t index = 0; index < quotes_.size(); ++index) {
    Quote& quote = quotes_[index];
    // The engine's raw output, not a distribution: the same seed gives the same walk with
    // every standard library.
    const int direction = static_cast<int>(engine_() % 3) - 1;
    // Drawn before the early continue, so that a quote uses two engine outputs per step whether it
    // moves or not.
    const int qty = static_cast<int>(engine_() % 20) + 1;
    if (direction == 0) continue;
    quote.last = std::max(OnTick(quote.last + direction * quote.tick, quote.tick), 2 * quote.tick);
    quote.high = std::max(quote.high, quote.last);
    quote.low = std::min(quote.low, quote.last);
    quote.last_qty = qty;
    quote.volume += qty;
    quote.bid_qty = qty + 5;
    // A qty of 1 to 20 gives 24 down to 5, so the ask side is never empty.
    quote.ask_qty = 25 - qty;
    ++quote.trades;
    SetTouch(quote);
    moved.push_back(index);
  }
  return moved;
}

const Quote* PriceWalk::Find(const std::string& symbol) const {
  for (const Quote& quote : quotes_) {
    if (quote.symbol == symbol) return &quote;
  }
  return nullptr;
}

std::vector<DepthLevel> PriceWalk::Depth(const Quote& quote) const {
  std::vector<DepthLevel> levels;
  for (int level = 0; level < kDepthLevels; ++level) {
    DepthLevel depth;
    depth.bid = quote.bid - level * quote.tick;
    depth.ask = quote.ask + level * quote.tick;
    depth.bid_qty = quote.bid_qty + 3 * level;
    depth.ask_qty = quote.ask_qty + 2 * level;
    levels.push_back(depth);
  }
  return levels;
}

}  // namespace testbroker
