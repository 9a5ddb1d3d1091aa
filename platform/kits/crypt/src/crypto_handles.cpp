/*
 * Keeps provider and key objects in two tables, each guarded by its own mutex. Both draw their
 * handle numbers from one atomic counter, so a provider's handle is not mistaken for a key's. Find
 * hands out a shared_ptr, and Remove drops only the reference held by the table.
 */
#include "crypto_handles.h"

#include <atomic>

namespace crypt_internal {
namespace {

std::atomic<ULONG_PTR> g_next_handle{0x1000};

}  // namespace

template <class T>
ULONG_PTR HandleTable<T>::Add(std::shared_ptr<T> object) {
  const ULONG_PTR handle = g_next_handle.fetch_add(1);
  std::lock_guard<std::mutex> lock(mutex_);
  objects_.emplace(handle, std::move(object));
  return handle;
}

template <class T>
std::shared_ptr<T> HandleTable<T>::Find(ULONG_PTR handle) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = objects_.find(handle);
  return it == objects_.end() ? nullptr : it->second;
}

template <class T>
bool HandleTable<T>::Remove(ULONG_PTR handle) {
  std::lock_guard<std::mutex> lock(mutex_);
  return objects_.erase(handle) != 0;
}

// The members are defined in this source file, so others can link only to the instantiations made
// here; a further object type needs its own line.
template class HandleTable<ProviderObject>;
template class HandleTable<KeyObject>;

// Never destroyed: a handle may be released from a static destructor.
HandleTable<ProviderObject>& Providers() {
  static auto* table = new HandleTable<ProviderObject>;
  return *table;
}

HandleTable<KeyObject>& Keys() {
  static auto* table = new HandleTable<KeyObject>;
  return *table;
}

}  // namespace crypt_internal
