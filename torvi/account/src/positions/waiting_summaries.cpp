/*
 * Keeps the newest summary per symbol under one lock until Take empties the map, with Put
 * returning true only for the first summary after a Take.
 */
#include "account/positions/waiting_summaries.h"

#include <utility>

#include "common_api/symbol_position_summary.h"

namespace account {

bool WaitingSummaries::Put(PositionSummaryPtr summary) {
  CCSAutoLock hold(&lock_);
  const std::string symbol = summary->get_symbol();
  waiting_[symbol] = std::move(summary);
  const bool post = !posted_;
  posted_ = true;
  return post;
}

std::map<std::string, PositionSummaryPtr> WaitingSummaries::Take() {
  std::map<std::string, PositionSummaryPtr> taken;
  CCSAutoLock hold(&lock_);
  taken.swap(waiting_);
  posted_ = false;
  return taken;
}

void WaitingSummaries::Clear() {
  CCSAutoLock hold(&lock_);
  // posted_ is left as it is, so after a Clear, Put still returns false until the next Take.
  waiting_.clear();
}

}  // namespace account
