// An owner waiting for an asynchronous look-up of the data cache, and its callback. The
// callback gets a pointer to the answer (valid during the call only); its result is not
// used. The owner only identifies the waiter, so that a closing pane can withdraw its
// look-ups; it is never dereferenced.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_LOOKUP_WAITER_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_LOOKUP_WAITER_H_

#include <vector>

#include <boost/function.hpp>

using LookupCallback = boost::function<bool(void*)>;

struct LookupWaiter {
  void* owner = nullptr;
  LookupCallback callback;
};

using LookupWaiters = std::vector<LookupWaiter>;

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_LOOKUP_WAITER_H_
