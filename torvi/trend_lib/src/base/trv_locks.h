// Scoped holds of the library's re-entrant mutexes: a mutex handle, or a container's own
// Lock() and UnLock().

#ifndef TORVI_TREND_LIB_SRC_BASE_TRV_LOCKS_H_
#define TORVI_TREND_LIB_SRC_BASE_TRV_LOCKS_H_

#include "win32/sync.h"

namespace trv {

class HeldMutex {
 public:
  explicit HeldMutex(HANDLE mutex) : mutex_(mutex) { WaitForSingleObject(mutex_, INFINITE); }
  HeldMutex(const HeldMutex&) = delete;
  HeldMutex& operator=(const HeldMutex&) = delete;
  ~HeldMutex() { ReleaseMutex(mutex_); }

 private:
  HANDLE mutex_;
};

template <class Lockable>
class ContainerLock {
 public:
  explicit ContainerLock(Lockable& container) : container_(container) { container_.Lock(); }
  ContainerLock(const ContainerLock&) = delete;
  ContainerLock& operator=(const ContainerLock&) = delete;
  ~ContainerLock() { container_.UnLock(); }

 private:
  Lockable& container_;
};

}  // namespace trv

#endif  // TORVI_TREND_LIB_SRC_BASE_TRV_LOCKS_H_
