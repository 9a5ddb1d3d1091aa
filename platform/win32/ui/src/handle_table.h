// The objects behind one kind of handle (icons, image lists, device contexts), by the
// handle's value. Any thread: each call takes the table's own lock. The table owns its
// objects through `Pointer`; an object taken out is freed by the caller, outside the lock.
// Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_HANDLE_TABLE_H_
#define PLATFORM_WIN32_UI_SRC_HANDLE_TABLE_H_

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "win32/types.h"

namespace win32::internal {

template <class Pointer>
class HandleTable {
 public:
  void Add(std::uintptr_t value, Pointer object) {
    std::lock_guard guard(lock_);
    objects_.emplace(value, std::move(object));
  }

  // The object of `value`, shared with the caller; null, with ERROR_INVALID_HANDLE as the
  // last error, when there is none.
  Pointer Find(std::uintptr_t value) {
    std::lock_guard guard(lock_);
    auto it = objects_.find(value);
    if (it != objects_.end()) return it->second;
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }

  // As Find, for a table whose objects live until they are taken out.
  auto* Get(std::uintptr_t value) {
    std::lock_guard guard(lock_);
    auto it = objects_.find(value);
    if (it != objects_.end()) return it->second.get();
    SetLastError(ERROR_INVALID_HANDLE);
    return static_cast<decltype(it->second.get())>(nullptr);
  }

  // The object of `value`, no longer in the table; null when there was none.
  Pointer Take(std::uintptr_t value) {
    std::lock_guard guard(lock_);
    auto it = objects_.find(value);
    if (it == objects_.end()) return nullptr;
    Pointer taken = std::move(it->second);
    objects_.erase(it);
    return taken;
  }

 private:
  std::mutex lock_;
  std::unordered_map<std::uintptr_t, Pointer> objects_;
};

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_HANDLE_TABLE_H_
