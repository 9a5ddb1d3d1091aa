// What the data cache's look-ups do alike with their lists of waiting owners.
#ifndef COMMON_API_ACCOUNTS_LOOKUP_WAITERS_H_
#define COMMON_API_ACCOUNTS_LOOKUP_WAITERS_H_

#include <algorithm>

#include "common_api/lookup_waiter.h"

namespace common_api {

// Removes `owner`'s waiters from every list of `table` (a map of lists), keeping the order of
// the others; a list left empty goes with its entry. `erase` removes an entry by iterator
// and returns the next one, as the table's own erase or unsafe_erase does.
template <class Table, class Erase>
void RemoveOwnerWaiters(Table& table, void* owner, Erase erase) {
  for (auto entry = table.begin(); entry != table.end();) {
    LookupWaiters& waiters = entry->second;
    waiters.erase(std::remove_if(waiters.begin(), waiters.end(),
                                 [owner](const LookupWaiter& waiter) { return waiter.owner == owner; }),
                  waiters.end());
    entry = waiters.empty() ? erase(table, entry) : std::next(entry);
  }
}

template <class Table>
void RemoveOwnerWaiters(Table& table, void* owner) {
  RemoveOwnerWaiters(table, owner, [](Table& t, typename Table::iterator at) { return t.erase(at); });
}

// Calls each waiter in order with `answer`, passing over those without an owner or a
// callback. The caller holds no lock: a callback may look up again.
inline void CallWaiters(const LookupWaiters& waiters, void* answer) {
  for (const LookupWaiter& waiter : waiters) {
    if (waiter.owner && !waiter.callback.empty()) waiter.callback(answer);
  }
}

}  // namespace common_api

#endif  // COMMON_API_ACCOUNTS_LOOKUP_WAITERS_H_
