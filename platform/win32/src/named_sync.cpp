/*
 * Implements named mutexes and events that several processes can wait on. Both keep their state in
 * the header page of a NamedSegment: a mutex is a pthread mutex there, an event is a futex word
 * with its reset mode. The segment runs the init function only when it makes the object, so
 * whoever opens an existing one takes its state as it is. TryAcquireOutside takes without
 * blocking, WaitOutside blocks up to a timeout, and UndoAcquireOutside gives back what a try took.
 */
#include "named_sync.h"

#include "win32/sync.h"

#include <linux/futex.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <ctime>

namespace win32::internal {
namespace {

struct EventState {
  std::atomic<std::uint32_t> signaled;
  std::uint32_t manual_reset;
};
static_assert(sizeof(EventState) <= NamedSegment::kStateSize);
static_assert(sizeof(pthread_mutex_t) <= NamedSegment::kStateSize);
// An atomic that fell back to a lock would use one private to the process, which other processes
// would not see.
static_assert(std::atomic<std::uint32_t>::is_always_lock_free);

void InitialiseMutex(void* state) {
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED);
  pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(static_cast<pthread_mutex_t*>(state), &attributes);
  pthread_mutexattr_destroy(&attributes);
}

Acquired FromLockResult(pthread_mutex_t* mutex, int result) {
  if (result == 0) return Acquired::kYes;
  // The caller owns the mutex now. Unlocking it without marking it consistent would leave it
  // unusable for good.
  if (result == EOWNERDEAD) {
    pthread_mutex_consistent(mutex);
    return Acquired::kAbandoned;
  }
  return Acquired::kNo;
}

timespec MonotonicDeadline(DWORD timeout_ms) {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  // For 1500 ms at 0.7 s past a second: 700000000 + 500000000 = 1200000000, which carries one
  // second and leaves 200000000.
  long long nanoseconds = now.tv_nsec + static_cast<long long>(timeout_ms % 1000) * 1000000;
  timespec deadline;
  deadline.tv_sec = now.tv_sec + timeout_ms / 1000 + nanoseconds / 1000000000;
  deadline.tv_nsec = nanoseconds % 1000000000;
  return deadline;
}

// Sleeps only if the word still equals `expected`, which the kernel checks itself, so a Set just
// before the call is not missed. It may return early, on a signal for example, so the caller must
// test again. The operation is not the private kind, because waiters may be in other processes.
void FutexWait(std::atomic<std::uint32_t>* word, std::uint32_t expected, std::chrono::nanoseconds timeout,
               bool infinite) {
  timespec relative{static_cast<time_t>(timeout.count() / 1000000000), static_cast<long>(timeout.count() % 1000000000)};
  syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(word), FUTEX_WAIT, expected, infinite ? nullptr : &relative,
          nullptr, 0);
}

void FutexWakeAll(std::atomic<std::uint32_t>* word) {
  syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(word), FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
}

pthread_mutex_t* MutexOf(const std::shared_ptr<NamedSegment>& segment) {
  return static_cast<pthread_mutex_t*>(segment->state());
}

EventState* EventOf(const std::shared_ptr<NamedSegment>& segment) { return static_cast<EventState*>(segment->state()); }

DWORD WaitResult(Acquired acquired) { return acquired == Acquired::kAbandoned ? WAIT_ABANDONED_0 : WAIT_OBJECT_0; }

}  // namespace

NamedMutex::NamedMutex(std::shared_ptr<NamedSegment> segment) : segment_(std::move(segment)) {}

std::shared_ptr<NamedMutex> NamedMutex::Open(std::u16string_view name, bool create, bool* existed) {
  auto segment = NamedSegment::Open(NamedKind::kMutex, name, create, 0, InitialiseMutex, existed);
  if (!segment) return nullptr;
  return std::shared_ptr<NamedMutex>(new NamedMutex(std::move(segment)));
}

Acquired NamedMutex::TryAcquireOutside() {
  return FromLockResult(MutexOf(segment_), pthread_mutex_trylock(MutexOf(segment_)));
}

void NamedMutex::UndoAcquireOutside() { pthread_mutex_unlock(MutexOf(segment_)); }

DWORD NamedMutex::WaitOutside(DWORD timeout_ms) {
  pthread_mutex_t* mutex = MutexOf(segment_);
  int result;
  if (timeout_ms == INFINITE) {
    result = pthread_mutex_lock(mutex);
  } else {
    const timespec deadline = MonotonicDeadline(timeout_ms);
    result = pthread_mutex_clocklock(mutex, CLOCK_MONOTONIC, &deadline);
  }
  if (result == ETIMEDOUT) return WAIT_TIMEOUT;
  const Acquired acquired = FromLockResult(mutex, result);
  if (acquired == Acquired::kNo) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  return WaitResult(acquired);
}

// False when the calling thread is not the owner. Locks nest, so each acquire needs its own
// release.
bool NamedMutex::Release() { return pthread_mutex_unlock(MutexOf(segment_)) == 0; }

NamedEvent::NamedEvent(std::shared_ptr<NamedSegment> segment) : segment_(std::move(segment)) {}

std::shared_ptr<NamedEvent> NamedEvent::Open(std::u16string_view name, bool create, bool manual_reset,
                                             bool initial_state, bool* existed) {
  auto init = [&](void* state) {
    auto* event = new (state) EventState;
    event->signaled.store(initial_state ? 1 : 0);
    event->manual_reset = manual_reset ? 1 : 0;
  };
  auto segment = NamedSegment::Open(NamedKind::kEvent, name, create, 0, init, existed);
  if (!segment) return nullptr;
  return std::shared_ptr<NamedEvent>(new NamedEvent(std::move(segment)));
}

Acquired NamedEvent::TryAcquireOutside() {
  EventState* event = EventOf(segment_);
  if (event->manual_reset) return event->signaled.load() ? Acquired::kYes : Acquired::kNo;
  std::uint32_t expected = 1;
  // The exchange from 1 to 0 lets one waiter through for a signal, even if many try together.
  return event->signaled.compare_exchange_strong(expected, 0) ? Acquired::kYes : Acquired::kNo;
}

void NamedEvent::UndoAcquireOutside() {
  // Puts back the signal that an auto-reset event lost; Set also wakes those that went to sleep
  // meanwhile. A manual-reset event gave nothing up.
  if (!EventOf(segment_)->manual_reset) Set(true);
}

DWORD NamedEvent::WaitOutside(DWORD timeout_ms) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  EventState* event = EventOf(segment_);
  for (;;) {
    // Tried before the time is checked, so a timeout of 0 still takes an event that is signaled.
    if (TryAcquireOutside() == Acquired::kYes) return WAIT_OBJECT_0;
    const auto left = deadline - Clock::now();
    if (timeout_ms != INFINITE && left <= Clock::duration::zero()) return WAIT_TIMEOUT;
    FutexWait(&event->signaled, 0, left, timeout_ms == INFINITE);
  }
}

void NamedEvent::Set(bool signaled) {
  EventState* event = EventOf(segment_);
  // Stored before the wake, or a woken waiter could read 0 and sleep again. Setting an event that
  // is already signaled adds nothing: two calls may let just one auto-reset waiter through.
  event->signaled.store(signaled ? 1 : 0);
  if (signaled) FutexWakeAll(&event->signaled);
}

}  // namespace win32::internal
