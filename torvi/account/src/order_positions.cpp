#include "account/order_positions.h"

#include <algorithm>

namespace {

using Entry = std::pair<std::string, int>;

bool NumberBefore(const Entry& a, const Entry& b) { return a.first < b.first; }

}  // namespace

void COrderPositions::Finish() {
  // A rebuild walks a map or two in order-number order: one or two ascending runs.
  const auto second_run = std::is_sorted_until(entries_.begin(), entries_.end(), NumberBefore);
  if (second_run != entries_.end()) {
    if (std::is_sorted(second_run, entries_.end(), NumberBefore)) {
      std::inplace_merge(entries_.begin(), second_run, entries_.end(), NumberBefore);
    } else {
      std::stable_sort(entries_.begin(), entries_.end(), NumberBefore);
    }
  }
  // Equal numbers stand in the order they were added.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (i + 1 < entries_.size() && entries_[i + 1].first == entries_[i].first) continue;
    if (kept != i) entries_[kept] = std::move(entries_[i]);
    ++kept;
  }
  entries_.resize(kept);
}

int COrderPositions::Find(const std::string& order_no) const {
  const auto found =
      std::lower_bound(entries_.begin(), entries_.end(), order_no,
                       [](const Entry& entry, const std::string& number) { return entry.first < number; });
  return found != entries_.end() && found->first == order_no ? found->second : -1;
}
