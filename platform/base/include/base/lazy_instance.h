// LazyInstance<T>: a process-wide T created on first use, with no static constructor.
//
//   static base::LazyInstance<Table> g_table = LAZY_INSTANCE_INITIALIZER;
//   g_table.Get().Add(...);
//
// The first Get() or Pointer() value-initialises the T (a struct of numbers is zero);
// threads that arrive at the same time wait for it, and exactly one T is built. The
// object must be declared with static storage duration and LAZY_INSTANCE_INITIALIZER.
// - LazyInstance<T>: destroyed by the AtExitManager that is current when it is created
//   (and may then be created again on a later use); without a manager it is never
//   destroyed.
// - LazyInstance<T>::Leaky: never destroyed, for objects that must live to the very end.
// Get and Pointer may be called from any thread; using the T is the T's own business.

#ifndef PLATFORM_BASE_INCLUDE_BASE_LAZY_INSTANCE_H_
#define PLATFORM_BASE_INCLUDE_BASE_LAZY_INSTANCE_H_

#include <atomic>
#include <cstdint>
#include <new>

#include "base/at_exit.h"

#define LAZY_INSTANCE_INITIALIZER \
  {}

namespace base {
namespace internal {

// Waits until another thread has finished building the instance.
void WaitForLazyInstance(const std::atomic<uintptr_t>& state);

constexpr uintptr_t kLazyInstanceCreating = 1;

template <typename T>
struct DestructorAtExitLazyInstanceTraits {
  static constexpr bool kRegisterOnExit = true;
};

template <typename T>
struct LeakyLazyInstanceTraits {
  static constexpr bool kRegisterOnExit = false;
};

}  // namespace internal

template <typename T, typename Traits = internal::DestructorAtExitLazyInstanceTraits<T>>
class LazyInstance {
 public:
  using Leaky = LazyInstance<T, internal::LeakyLazyInstanceTraits<T>>;

  constexpr LazyInstance() = default;
  LazyInstance(const LazyInstance&) = delete;
  LazyInstance& operator=(const LazyInstance&) = delete;

  T& Get() { return *Pointer(); }

  T* Pointer() {
    uintptr_t value = state_.load(std::memory_order_acquire);
    if (value > internal::kLazyInstanceCreating) return reinterpret_cast<T*>(value);
    uintptr_t expected = 0;
    if (state_.compare_exchange_strong(expected, internal::kLazyInstanceCreating, std::memory_order_acq_rel)) {
      T* instance;
      try {
        instance = new (buffer_) T();
      } catch (...) {
        // The next use tries again instead of waiting forever.
        state_.store(0, std::memory_order_release);
        throw;
      }
      state_.store(reinterpret_cast<uintptr_t>(instance), std::memory_order_release);
      if constexpr (Traits::kRegisterOnExit) internal::RegisterAtExitIfManagerExists(&LazyInstance::OnExit, this);
      return instance;
    }
    internal::WaitForLazyInstance(state_);
    return reinterpret_cast<T*>(state_.load(std::memory_order_acquire));
  }

 private:
  static void OnExit(void* lazy_instance) {
    auto* self = static_cast<LazyInstance*>(lazy_instance);
    T* instance = reinterpret_cast<T*>(self->state_.load(std::memory_order_acquire));
    instance->~T();
    self->state_.store(0, std::memory_order_release);
  }

  // 0: not built; kLazyInstanceCreating: being built; otherwise the T's address.
  std::atomic<uintptr_t> state_{0};
  alignas(T) unsigned char buffer_[sizeof(T)] = {};
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_LAZY_INSTANCE_H_
