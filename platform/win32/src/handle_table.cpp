#include <sys/syscall.h>
#include <unistd.h>

#include <unordered_map>

#include "kernel_object.h"

namespace win32::internal {
namespace {

struct HandleTable {
  std::mutex lock;
  // Windows handles are multiples of four and never small; keep that look so that code
  // testing a handle against 0 or -1 behaves the same.
  std::uintptr_t next = 0x1000;
  std::unordered_map<std::uintptr_t, std::shared_ptr<KernelObject>> objects;
};

HandleTable& Table() {
  static auto* table = new HandleTable;
  return *table;
}

}  // namespace

DWORD WaitableObject::WaitOutside(DWORD) {
  SetLastError(ERROR_INVALID_HANDLE);
  return WAIT_FAILED;
}

std::mutex& WaitLock() {
  static auto* lock = new std::mutex;
  return *lock;
}

std::condition_variable& WaitChanged() {
  static auto* changed = new std::condition_variable;
  return *changed;
}

void NotifyWaitersLocked() { WaitChanged().notify_all(); }

HANDLE AddHandle(std::shared_ptr<KernelObject> object) {
  auto& table = Table();
  std::lock_guard guard(table.lock);
  const std::uintptr_t value = table.next;
  table.next += 4;
  table.objects.emplace(value, std::move(object));
  return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<KernelObject> LookupHandle(HANDLE handle) {
  auto& table = Table();
  std::lock_guard guard(table.lock);
  auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
  return it == table.objects.end() ? nullptr : it->second;
}

std::shared_ptr<KernelObject> RemoveHandle(HANDLE handle) {
  auto& table = Table();
  std::lock_guard guard(table.lock);
  auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
  if (it == table.objects.end()) return nullptr;
  auto object = std::move(it->second);
  table.objects.erase(it);
  return object;
}

DWORD CurrentThreadId() {
  thread_local const DWORD tid = static_cast<DWORD>(syscall(SYS_gettid));
  return tid;
}

}  // namespace win32::internal

BOOL CloseHandle(HANDLE handle) {
  // The object may outlive its handle (a view of a mapping, a running thread); dropping
  // the table's reference outside the table lock keeps destructors free to take it.
  auto object = win32::internal::RemoveHandle(handle);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}
