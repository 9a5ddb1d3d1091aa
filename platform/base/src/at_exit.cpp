/*
 * Keeps a stack of AtExitManagers linked through next_manager_ and collects closures in the one on
 * top. Registration wraps a function and its parameter in a closure and appends it there.
 * Destroying a manager runs its closures last-in, first-out, then puts the previous manager back
 * on top. One mutex guards the stack and the lists.
 */
#include "base/at_exit.h"

#include <mutex>
#include <utility>

#include "base/bind.h"
#include "base/logging.h"

namespace base {
namespace {

// Guards the manager stack and every manager's list.
std::mutex& ManagersMutex() {
  // Never deleted, so the mutex stays usable while static objects are being destroyed.
  static std::mutex* mutex = new std::mutex;
  return *mutex;
}

AtExitManager* g_top_manager = nullptr;

void RunCallbackWithParam(AtExitManager::AtExitCallbackType func, void* param) { func(param); }

}  // namespace

// False when there is no manager.
bool AddTaskToTopManager(Closure&& task) {
  std::lock_guard<std::mutex> hold(ManagersMutex());
  if (!g_top_manager) return false;
  g_top_manager->tasks_.push_back(std::move(task));
  return true;
}

AtExitManager::AtExitManager() {
  std::lock_guard<std::mutex> hold(ManagersMutex());
  DCHECK(!g_top_manager) << "a second AtExitManager; tests use ShadowingAtExitManager";
  next_manager_ = g_top_manager;
  g_top_manager = this;
}

AtExitManager::AtExitManager(bool) {
  std::lock_guard<std::mutex> hold(ManagersMutex());
  next_manager_ = g_top_manager;
  g_top_manager = this;
}

AtExitManager::~AtExitManager() {
  DCHECK_EQ(this, g_top_manager) << "AtExitManagers must be destroyed in reverse order";
  // Must come before the lock below: ProcessCallbacksNow takes the same non-recursive mutex.
  ProcessCallbacksNow();
  std::lock_guard<std::mutex> hold(ManagersMutex());
  g_top_manager = next_manager_;
}

void AtExitManager::RegisterCallback(AtExitCallbackType func, void* param) {
  DCHECK(func);
  RegisterTask(Bind(&RunCallbackWithParam, func, param));
}

void AtExitManager::RegisterTask(Closure task) {
  if (!AddTaskToTopManager(std::move(task))) NOTREACHED() << "RegisterCallback without an AtExitManager";
}

void AtExitManager::ProcessCallbacksNow() {
  for (;;) {
    Closure task;
    {
      std::lock_guard<std::mutex> hold(ManagersMutex());
      if (!g_top_manager || g_top_manager->tasks_.empty()) return;
      task = std::move(g_top_manager->tasks_.back());
      g_top_manager->tasks_.pop_back();
    }
    // Runs with the mutex released, so a callback may register another; the loop then takes that
    // new one next, ahead of older ones.
    task.Run();
  }
}

namespace internal {

bool RegisterAtExitIfManagerExists(AtExitManager::AtExitCallbackType func, void* param) {
  return AddTaskToTopManager(Bind(&RunCallbackWithParam, func, param));
}

}  // namespace internal
}  // namespace base
