#include "common_api/position_signals.h"

#include <algorithm>
#include <iterator>

namespace {

bool SummarySymbolOrder(const boost::shared_ptr<const SymbolPositionSummary>& a,
                        const boost::shared_ptr<const SymbolPositionSummary>& b) {
  return a->get_symbol() < b->get_symbol();
}

}  // namespace

PositionSignals* PositionSignals::single_ = nullptr;

void PositionSignals::Initialize() {
  if (single_ == nullptr) single_ = new PositionSignals();
}

void PositionSignals::Release() {
  delete single_;
  single_ = nullptr;
}

boost::signals2::connection PositionSignals::Connect(const std::string& key, const Signal::slot_type& slot) {
  CCSAutoLock hold(&lock_);
  boost::shared_ptr<Signal>& signal = signals_[key];
  if (!signal) signal.reset(new Signal());
  boost::signals2::connection connection = signal->connect(slot);
  // A copy: a slot may publish to the hub again.
  const SummarySet cached = cached_[key];
  if (!cached.empty()) (*signal)(cached);
  return connection;
}

void PositionSignals::Invoke(const std::string& key, const SummarySet& summaries) {
  CCSAutoLock hold(&lock_);
  SummarySet sorted(summaries);
  std::sort(sorted.begin(), sorted.end(), SummarySymbolOrder);
  SummarySet& cached = cached_[key];
  if (cached.empty()) {
    cached = std::move(sorted);
  } else {
    SummarySet merged;
    std::set_union(sorted.begin(), sorted.end(), cached.begin(), cached.end(), std::back_inserter(merged),
                   SummarySymbolOrder);
    cached = std::move(merged);
  }
  auto signal = signals_.find(key);
  if (signal == signals_.end()) return;
  const SummarySet snapshot = cached;
  const boost::shared_ptr<Signal> fired = signal->second;
  (*fired)(snapshot);
}
