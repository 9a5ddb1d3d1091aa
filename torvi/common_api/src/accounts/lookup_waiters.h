// What the data cache's look-ups do alike with their tables of waiting lists: maps from a
// key (an account, a symbol) to the owners waiting for it, beside the set of keys whose
// request is in flight.

#ifndef TORVI_COMMON_API_SRC_ACCOUNTS_LOOKUP_WAITERS_H_
#define TORVI_COMMON_API_SRC_ACCOUNTS_LOOKUP_WAITERS_H_

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "common_api/lookup_waiter.h"

namespace common_api {

// How a table forgets an entry: erase, for the ordered maps; the symbol cache's concurrent
// table passes its unsafe_erase.
struct EraseEntry {
  template <class Table, class Iterator>
  auto operator()(Table& table, Iterator at) const {
    return table.erase(at);
  }
};

// The waiter joins the list of `key`. True when the key was not asked for yet: the caller
// then sends the one request; later waiters join it until it is answered.
template <class Table>
bool JoinOrAsk(Table& pending, std::set<std::string>& asked, const std::string& key, LookupWaiter waiter) {
  pending[key].push_back(std::move(waiter));
  return asked.insert(key).second;
}

// The waiting list of `key`, taken out of the table; empty when there is none.
template <class Table, class Erase = EraseEntry>
LookupWaiters TakeWaiters(Table& pending, const std::string& key, Erase erase = {}) {
  LookupWaiters waiters;
  if (const auto found = pending.find(key); found != pending.end()) {
    waiters.swap(found->second);
    erase(pending, found);
  }
  return waiters;
}

// Removes `owner`'s waiters from every list of the table, keeping the order of the others;
// a list left empty goes with its entry.
template <class Table, class Erase = EraseEntry>
void RemoveOwnerWaiters(Table& pending, void* owner, Erase erase = {}) {
  for (auto entry = pending.begin(); entry != pending.end();) {
    LookupWaiters& waiters = entry->second;
    waiters.erase(std::remove_if(waiters.begin(), waiters.end(),
                                 [owner](const LookupWaiter& waiter) { return waiter.owner == owner; }),
                  waiters.end());
    entry = waiters.empty() ? erase(pending, entry) : std::next(entry);
  }
}

// Calls each waiter in order with `answer`, passing over those without an owner or a
// callback. The caller holds no lock: a callback may look up again.
inline void CallWaiters(const LookupWaiters& waiters, void* answer) {
  for (const LookupWaiter& waiter : waiters) {
    if (waiter.owner && !waiter.callback.empty()) waiter.callback(answer);
  }
}

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_ACCOUNTS_LOOKUP_WAITERS_H_
