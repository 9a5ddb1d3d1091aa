// CLockedHandlerMap: a map from message name to handler, guarded by its own lock.
//
// Names are compared byte by byte. The lock is held only for
// the insertion or the look-up itself: a handler found is called by the caller after the
// lock is released, so handlers may take locks of their own. Any thread.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_LOCKED_HANDLER_MAP_H_
#define TORVIAPI_INCLUDE_TORVIAPI_LOCKED_HANDLER_MAP_H_

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "torviapi/name_hash.h"

template <class Handler>
class CLockedHandlerMap {
 public:
  CLockedHandlerMap() = default;
  CLockedHandlerMap(const CLockedHandlerMap&) = delete;
  CLockedHandlerMap& operator=(const CLockedHandlerMap&) = delete;

  // Adds the pair when `name` is not present yet and answers true; a name already present
  // keeps its handler and the answer is false.
  bool Insert(std::string_view name, Handler handler) {
    std::lock_guard<std::mutex> guard(lock_);
    return handlers_.emplace(std::string(name), handler).second;
  }

  // The handler of `name`, or a value-initialised Handler (null) when there is none.
  Handler Find(std::string_view name) const {
    std::lock_guard<std::mutex> guard(lock_);
    const auto found = handlers_.find(name);
    return found == handlers_.end() ? Handler() : found->second;
  }

  size_t size() const {
    std::lock_guard<std::mutex> guard(lock_);
    return handlers_.size();
  }

 private:
  // Found by the view of the name the message carries, hashed: every received message is
  // looked up here, so no key is built and no chain of name comparisons is walked.

  mutable std::mutex lock_;
  std::unordered_map<std::string, Handler, NameHash, std::equal_to<>> handlers_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_LOCKED_HANDLER_MAP_H_
