// AtExitManager: runs registered clean-up callbacks when it is destroyed, in reverse
// order of registration (last registered, first run).
//
// The program creates one at the top of main (or as a member of its application object)
// so that lazy instances and singletons are destroyed at a known point instead of during
// static destruction. Registration is thread-safe; the callbacks run on the thread that
// destroys the manager (or calls ProcessCallbacksNow), without the manager's lock, so a
// callback may register further callbacks, which then run too.
//
// Tests that need a fresh set of callbacks create a ShadowingAtExitManager: while it
// lives, registrations go to it instead of the outer manager.

#ifndef PLATFORM_BASE_INCLUDE_BASE_AT_EXIT_H_
#define PLATFORM_BASE_INCLUDE_BASE_AT_EXIT_H_

#include <vector>

#include "base/callback.h"

namespace base {

class AtExitManager {
 public:
  using AtExitCallbackType = void (*)(void*);

  // There must not be another (non-shadowing) manager.
  AtExitManager();
  AtExitManager(const AtExitManager&) = delete;
  AtExitManager& operator=(const AtExitManager&) = delete;
  // Runs the callbacks.
  ~AtExitManager();

  // `func(param)` runs at exit. Without a manager this is a programming error: a DCHECK
  // fails and the callback is never run.
  static void RegisterCallback(AtExitCallbackType func, void* param);
  static void RegisterTask(Closure task);
  // Runs (and forgets) the callbacks registered so far, now.
  static void ProcessCallbacksNow();

 protected:
  // A manager that stacks over the current one.
  explicit AtExitManager(bool shadow);

 private:
  friend bool AddTaskToTopManager(Closure&& task);

  std::vector<Closure> tasks_;
  AtExitManager* next_manager_ = nullptr;
};

class ShadowingAtExitManager : public AtExitManager {
 public:
  ShadowingAtExitManager() : AtExitManager(true) {}
};

namespace internal {
// Registers when a manager exists and reports whether it did; for lazy instances, which
// leak quietly without one.
bool RegisterAtExitIfManagerExists(AtExitManager::AtExitCallbackType func, void* param);
}  // namespace internal

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_AT_EXIT_H_
