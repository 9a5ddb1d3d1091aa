// The one-time creation shared by the module's getters: a published pointer read without a
// lock, and the first creation guarded by a CCS of the getter's own.

#ifndef TORVI_COMMON_API_SRC_MODULE_PUBLISH_ONCE_H_
#define TORVI_COMMON_API_SRC_MODULE_PUBLISH_ONCE_H_

#include <atomic>

#include "torviapi/ccs.h"

namespace common_api {

// `make` returns the object's address (a function-local static of the getter); it runs at
// most once per `published`.
template <class Object, class Make>
Object* PublishOnce(std::atomic<Object*>& published, Make make) {
  if (Object* object = published.load(std::memory_order_acquire)) return object;
  static CCS lock;
  CCSAutoLock hold(&lock);
  if (Object* object = published.load(std::memory_order_relaxed)) return object;
  Object* object = make();
  published.store(object, std::memory_order_release);
  return object;
}

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_MODULE_PUBLISH_ONCE_H_
