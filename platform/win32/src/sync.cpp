#include "win32/sync.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/wait_deadline.h"
#include "local_sync.h"
#include "named_sync.h"
#include "utf16.h"

using namespace win32::internal;

namespace {

// Outside objects cannot wake the wait lock's condition; a mixed wait looks at them
// again after a slice that grows to this bound.
constexpr auto kLongestSlice = base::TimeDelta::FromMilliseconds(16);

std::optional<DWORD> TryAny(const std::vector<std::shared_ptr<WaitableObject>>& objects, DWORD tid) {
  for (size_t i = 0; i < objects.size(); ++i) {
    const Acquired acquired =
        objects[i]->IsLocal() ? objects[i]->TryAcquireLocked(tid) : objects[i]->TryAcquireOutside();
    if (acquired == Acquired::kYes) return WAIT_OBJECT_0 + static_cast<DWORD>(i);
    if (acquired == Acquired::kAbandoned) return WAIT_ABANDONED_0 + static_cast<DWORD>(i);
  }
  return std::nullopt;
}

// Takes every object or none: the local ones are checked first under the wait lock, the
// outside ones are tried and given back when one of them is not ready.
std::optional<DWORD> TryAll(const std::vector<std::shared_ptr<WaitableObject>>& objects, DWORD tid) {
  for (const auto& object : objects) {
    if (object->IsLocal() && !object->IsReadyLocked(tid)) return std::nullopt;
  }
  std::vector<Acquired> results(objects.size(), Acquired::kNo);
  for (size_t i = 0; i < objects.size(); ++i) {
    if (objects[i]->IsLocal()) continue;
    results[i] = objects[i]->TryAcquireOutside();
    if (results[i] != Acquired::kNo) continue;
    for (size_t j = 0; j < i; ++j) {
      if (!objects[j]->IsLocal()) objects[j]->UndoAcquireOutside();
    }
    return std::nullopt;
  }
  for (size_t i = 0; i < objects.size(); ++i) {
    if (objects[i]->IsLocal()) results[i] = objects[i]->TryAcquireLocked(tid);
  }
  auto abandoned = std::find(results.begin(), results.end(), Acquired::kAbandoned);
  if (abandoned != results.end()) {
    return WAIT_ABANDONED_0 + static_cast<DWORD>(abandoned - results.begin());
  }
  return WAIT_OBJECT_0;
}

DWORD Wait(const std::vector<std::shared_ptr<WaitableObject>>& objects, bool wait_all, DWORD timeout_ms,
           base::WaitDeadline::Clock clock) {
  if (objects.size() == 1 && !objects[0]->IsLocal()) return objects[0]->WaitOutside(timeout_ms);
  const base::TimeDelta timeout =
      timeout_ms == INFINITE ? base::TimeDelta::Max() : base::TimeDelta::FromMilliseconds(timeout_ms);
  const bool has_outside = std::any_of(objects.begin(), objects.end(), [](const auto& o) { return !o->IsLocal(); });
  const DWORD tid = CurrentThreadId();
  auto slice = base::TimeDelta::FromMilliseconds(1);
  base::WaitDeadline deadline(&WaitChanged(), timeout, clock);
  std::unique_lock lock(WaitLock());
  for (;;) {
    const auto result = wait_all ? TryAll(objects, tid) : TryAny(objects, tid);
    if (result) return *result;
    if (deadline.HasPassed()) return WAIT_TIMEOUT;
    if (!has_outside) {
      deadline.WaitOnce(lock);
      continue;
    }
    deadline.WaitOnce(lock, slice);
    slice = std::min(slice * 2, kLongestSlice);
  }
}

std::shared_ptr<WaitableObject> LookupWaitable(HANDLE handle) {
  return std::dynamic_pointer_cast<WaitableObject>(LookupHandle(handle));
}

// A created named object that existed already is still a success, with the error set.
HANDLE Created(std::shared_ptr<KernelObject> object, bool existed) {
  HANDLE handle = AddHandle(std::move(object));
  SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

std::u16string NameFromNarrow(LPCSTR name) { return name ? Utf8ToUtf16(name) : std::u16string(); }

}  // namespace

void InitializeCriticalSection(LPCRITICAL_SECTION section) {
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(&section->mutex, &attributes);
  pthread_mutexattr_destroy(&attributes);
}

BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION section, DWORD) {
  InitializeCriticalSection(section);
  return TRUE;
}

void EnterCriticalSection(LPCRITICAL_SECTION section) { pthread_mutex_lock(&section->mutex); }

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section) {
  return pthread_mutex_trylock(&section->mutex) == 0 ? TRUE : FALSE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION section) { pthread_mutex_unlock(&section->mutex); }

void DeleteCriticalSection(LPCRITICAL_SECTION section) { pthread_mutex_destroy(&section->mutex); }

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES, BOOL manual_reset, BOOL initial_state, LPCWSTR name) {
  if (View(name).empty()) {
    return Created(std::make_shared<LocalEvent>(manual_reset != FALSE, initial_state != FALSE), false);
  }
  bool existed = false;
  auto event = NamedEvent::Open(View(name), true, manual_reset != FALSE, initial_state != FALSE, &existed);
  return event ? Created(std::move(event), existed) : nullptr;
}

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES attributes, BOOL manual_reset, BOOL initial_state, LPCSTR name) {
  const std::u16string wide = NameFromNarrow(name);
  return CreateEventW(attributes, manual_reset, initial_state, name ? wide.c_str() : nullptr);
}

HANDLE OpenEventW(DWORD, BOOL, LPCWSTR name) {
  bool existed = false;
  auto event = NamedEvent::Open(View(name), false, false, false, &existed);
  return event ? AddHandle(std::move(event)) : nullptr;
}

HANDLE OpenEventA(DWORD access, BOOL inherit, LPCSTR name) {
  return OpenEventW(access, inherit, NameFromNarrow(name).c_str());
}

static BOOL SetEventState(HANDLE handle, bool signaled) {
  auto object = LookupHandle(handle);
  if (auto local = std::dynamic_pointer_cast<LocalEvent>(object)) {
    std::lock_guard guard(WaitLock());
    local->SetLocked(signaled);
    return TRUE;
  }
  if (auto named = std::dynamic_pointer_cast<NamedEvent>(object)) {
    named->Set(signaled);
    return TRUE;
  }
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}

BOOL SetEvent(HANDLE event) { return SetEventState(event, true); }

BOOL ResetEvent(HANDLE event) { return SetEventState(event, false); }

HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES, BOOL initial_owner, LPCWSTR name) {
  if (View(name).empty()) {
    auto mutex = std::make_shared<LocalMutex>();
    if (initial_owner) {
      std::lock_guard guard(WaitLock());
      mutex->TryAcquireLocked(CurrentThreadId());
    }
    return Created(std::move(mutex), false);
  }
  bool existed = false;
  auto mutex = NamedMutex::Open(View(name), true, &existed);
  if (!mutex) return nullptr;
  // Only the creator gets initial ownership, as on Windows.
  if (initial_owner && !existed) mutex->TryAcquireOutside();
  return Created(std::move(mutex), existed);
}

HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES attributes, BOOL initial_owner, LPCSTR name) {
  const std::u16string wide = NameFromNarrow(name);
  return CreateMutexW(attributes, initial_owner, name ? wide.c_str() : nullptr);
}

HANDLE OpenMutexW(DWORD, BOOL, LPCWSTR name) {
  bool existed = false;
  auto mutex = NamedMutex::Open(View(name), false, &existed);
  return mutex ? AddHandle(std::move(mutex)) : nullptr;
}

HANDLE OpenMutexA(DWORD access, BOOL inherit, LPCSTR name) {
  return OpenMutexW(access, inherit, NameFromNarrow(name).c_str());
}

BOOL ReleaseMutex(HANDLE handle) {
  auto object = LookupHandle(handle);
  bool released = false;
  if (auto local = std::dynamic_pointer_cast<LocalMutex>(object)) {
    std::lock_guard guard(WaitLock());
    released = local->ReleaseLocked(CurrentThreadId());
  } else if (auto named = std::dynamic_pointer_cast<NamedMutex>(object)) {
    released = named->Release();
  } else {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!released) SetLastError(ERROR_NOT_OWNER);
  return released ? TRUE : FALSE;
}

HANDLE CreateSemaphoreW(LPSECURITY_ATTRIBUTES, LONG initial_count, LONG maximum_count, LPCWSTR name) {
  if (!View(name).empty()) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  if (maximum_count <= 0 || initial_count < 0 || initial_count > maximum_count) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return Created(std::make_shared<LocalSemaphore>(initial_count, maximum_count), false);
}

BOOL ReleaseSemaphore(HANDLE handle, LONG release_count, LPLONG previous_count) {
  auto semaphore = LookupHandleAs<LocalSemaphore>(handle);
  if (!semaphore) return FALSE;
  std::lock_guard guard(WaitLock());
  if (!semaphore->ReleaseLocked(release_count, previous_count)) {
    SetLastError(release_count <= 0 ? ERROR_INVALID_PARAMETER : ERROR_TOO_MANY_POSTS);
    return FALSE;
  }
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  return WaitForMultipleObjects(1, &handle, FALSE, milliseconds);
}

namespace win32::internal {

DWORD WaitForObjects(DWORD count, const HANDLE* handles, BOOL wait_all, DWORD milliseconds,
                     base::WaitDeadline::Clock clock) {
  if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || !handles) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
  }
  std::vector<std::shared_ptr<WaitableObject>> objects;
  for (DWORD i = 0; i < count; ++i) {
    auto object = LookupWaitable(handles[i]);
    if (!object) {
      SetLastError(ERROR_INVALID_HANDLE);
      return WAIT_FAILED;
    }
    // Wait-all cannot take one object twice.
    if (wait_all && std::find(objects.begin(), objects.end(), object) != objects.end()) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return WAIT_FAILED;
    }
    objects.push_back(std::move(object));
  }
  return Wait(objects, wait_all != FALSE, milliseconds, clock);
}

}  // namespace win32::internal

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL wait_all, DWORD milliseconds) {
  return WaitForObjects(count, handles, wait_all, milliseconds, base::WaitDeadline::Clock::kTicks);
}

DWORD win32::WaitForSingleObjectOnRealClock(HANDLE handle, DWORD milliseconds) {
  return WaitForObjects(1, &handle, FALSE, milliseconds, base::WaitDeadline::Clock::kReal);
}
