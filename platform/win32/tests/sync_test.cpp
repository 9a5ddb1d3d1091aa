/*
 * Exercises waiting on events, semaphores, mutexes, threads and processes, and then critical
 * sections, clocks and shared memory. Many tests pair a wait that must give up with one that must
 * succeed, which shows both an object's state and whether a wait used it up. Where the order
 * between threads matters, events, promises or joins fix it. The virtual-time tests move the clock
 * by hand, so a wait's deadline there depends on Advance and not on how fast the machine runs.
 */
#include "win32/sync.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "base/virtual_time_for_testing.h"
#include "test_support.h"
#include "win32/file_mapping.h"
#include "win32/process.h"
#include "win32/thread.h"
#include "win32/time_ticks.h"

namespace {

// A short time-out for waits that must give up; nothing asserts on elapsed time.
constexpr DWORD kGiveUp = 20;

TEST(SyncTest, AutoResetEventReleasesOneWaitManualResetReleasesAll) {
  // The second argument chooses manual reset and the third the initial state: the automatic event
  // starts set, the manual one unset.
  HANDLE automatic = CreateEventW(nullptr, FALSE, TRUE, nullptr);
  HANDLE manual = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ASSERT_TRUE(automatic && manual);
  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(automatic, kGiveUp), WAIT_TIMEOUT) << "the wait consumed it";
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
  ASSERT_TRUE(SetEvent(manual));
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0) << "stays set until reset";
  ASSERT_TRUE(ResetEvent(manual));
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
  CloseHandle(automatic);
  CloseHandle(manual);
}

TEST(SyncTest, SetEventWakesAThreadBlockedWithoutTimeLimit) {
  HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  std::atomic<DWORD> result{WAIT_FAILED};
  std::thread waiter([&] { result = WaitForSingleObject(event, INFINITE); });
  // Gives the waiter time to block. If it is slower than this, the event simply stays set until
  // its wait begins, so the test cannot hang on the order.
  Sleep(5);
  SetEvent(event);
  waiter.join();
  EXPECT_EQ(result.load(), WAIT_OBJECT_0);
  CloseHandle(event);
}

TEST(SyncTest, WaitAnyGivesTheLowestReadyIndexAndWaitAllTakesAllOrNothing) {
  HANDLE events[3];
  for (auto& event : events) event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, kGiveUp), WAIT_TIMEOUT);
  // Set in the order 2, then 1, so that the answers 1 and then 2 show that the index decides and
  // not the order of signalling. Each wait resets only the event it reports.
  SetEvent(events[2]);
  SetEvent(events[1]);
  EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_OBJECT_0 + 1);
  EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_OBJECT_0 + 2);

  SetEvent(events[0]);
  SetEvent(events[1]);
  // Events 0 and 1 are set but 2 is not. A wait that took handles one by one would leave the first
  // two reset here.
  EXPECT_EQ(WaitForMultipleObjects(3, events, TRUE, kGiveUp), WAIT_TIMEOUT);
  EXPECT_EQ(WaitForSingleObject(events[0], 0), WAIT_OBJECT_0) << "a failed wait-all consumed nothing";
  // The check above used up event 0, so it is set again; event 1 is still set from before, and
  // with event 2 all three are ready.
  SetEvent(events[0]);
  SetEvent(events[2]);
  EXPECT_EQ(WaitForMultipleObjects(3, events, TRUE, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_TIMEOUT) << "all were consumed";

  // A wait for all cannot name the same object twice; it fails at once, whatever the event's
  // state.
  HANDLE twice[2] = {events[0], events[0]};
  EXPECT_EQ(WaitForMultipleObjects(2, twice, TRUE, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  HANDLE stale = events[2];
  for (auto& event : events) CloseHandle(event);
  EXPECT_EQ(WaitForSingleObject(stale, 0), WAIT_FAILED);
}

TEST(SyncTest, SemaphoreCountsAndRefusesToPassItsMaximum) {
  // Starts at 1 with a maximum of 2. The first release makes it 2 and reports the previous 1; the
  // second would make it 3 and is refused without changing the count. So exactly two waits succeed
  // and the third times out.
  HANDLE semaphore = CreateSemaphoreW(nullptr, 1, 2, nullptr);
  LONG previous = -1;
  ASSERT_TRUE(ReleaseSemaphore(semaphore, 1, &previous));
  EXPECT_EQ(previous, 1);
  EXPECT_FALSE(ReleaseSemaphore(semaphore, 1, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TOO_MANY_POSTS));
  EXPECT_EQ(WaitForSingleObject(semaphore, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(semaphore, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(semaphore, kGiveUp), WAIT_TIMEOUT);
  // A named semaphore is refused with a null handle.
  EXPECT_EQ(CreateSemaphoreW(nullptr, 0, 1, u"named"), nullptr);
  CloseHandle(semaphore);
}

TEST(SyncTest, MutexIsRecursiveOwnedAndAbandonedWhenItsThreadEnds) {
  // TRUE makes this thread the owner from the start. The wait below enters a second time, so two
  // releases are needed to free the mutex and the third one fails.
  HANDLE mutex = CreateMutexW(nullptr, TRUE, nullptr);
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0) << "the owner enters again";
  DWORD other_result = 0;
  BOOL other_release = TRUE;
  // Joining straight away makes it fine to read the plain result variables afterwards. This thread
  // never gets the mutex, so its release has to fail too.
  std::thread([&] {
    other_result = WaitForSingleObject(mutex, kGiveUp);
    other_release = ReleaseMutex(mutex);
  }).join();
  EXPECT_EQ(other_result, WAIT_TIMEOUT);
  EXPECT_FALSE(other_release);
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_FALSE(ReleaseMutex(mutex));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_OWNER));

  // This thread takes the mutex and ends without releasing it. The next waiter becomes the owner
  // but is told WAIT_ABANDONED_0; that is reported once, and after a release the following wait
  // gives the ordinary result.
  std::thread([&] { WaitForSingleObject(mutex, INFINITE); }).join();
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_ABANDONED_0);
  EXPECT_TRUE(ReleaseMutex(mutex)) << "the abandoned mutex now belongs to the waiter";
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);
  ReleaseMutex(mutex);
  CloseHandle(mutex);
}

TEST(SyncTest, CriticalSectionIsRecursiveAndExcludesOtherThreads) {
  CRITICAL_SECTION section;
  ASSERT_TRUE(InitializeCriticalSectionAndSpinCount(&section, 4000));
  EnterCriticalSection(&section);
  // The owner enters a second time, so the section is free for others only after two leaves.
  EXPECT_TRUE(TryEnterCriticalSection(&section));
  BOOL other = TRUE;
  std::thread([&] { other = TryEnterCriticalSection(&section); }).join();
  EXPECT_FALSE(other);
  LeaveCriticalSection(&section);
  LeaveCriticalSection(&section);
  std::thread([&] {
    other = TryEnterCriticalSection(&section);
    // The section belongs to the thread that entered it, so that thread has to leave before it
    // ends; otherwise the section would still be held when it is deleted.
    if (other) LeaveCriticalSection(&section);
  }).join();
  EXPECT_TRUE(other);
  DeleteCriticalSection(&section);
}

// Blocks until the event passed as its argument is set, which keeps the thread alive for as long
// as the test needs.
unsigned __stdcall WaitThenReturn(void* argument) {
  WaitForSingleObject(static_cast<HANDLE>(argument), INFINITE);
  return 5;
}

TEST(SyncTest, ThreadHandleSignalsWhenTheThreadEnds) {
  HANDLE go = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  unsigned id = 0;
  auto thread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, WaitThenReturn, go, 0, &id));
  ASSERT_NE(thread, nullptr);
  EXPECT_NE(id, 0u);
  EXPECT_NE(id, GetCurrentThreadId());
  // The event is manual-reset, so the thread's own wait does not use it up and the wait for both
  // still finds it set.
  HANDLE both[2] = {go, thread};
  EXPECT_EQ(WaitForSingleObject(thread, kGiveUp), WAIT_TIMEOUT);
  SetEvent(go);
  EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, INFINITE), WAIT_OBJECT_0);
  CloseHandle(thread);
  CloseHandle(go);
}

// What a thread's exit still does after its function returned, as a library that frees
// its per-thread state from a thread-specific key's destructor: held until the test lets
// it go.
struct ExitHold {
  // The exiting thread fulfils reached and the test fulfils release, so each side knows where the
  // other stands without relying on time.
  std::promise<void> reached;
  std::promise<void> release;
  std::atomic<bool> done{false};
};

unsigned __stdcall KeepStateUntilExit(void* argument) {
  // Made once and shared by the threads of all three rounds. Its destructor runs when a thread
  // with a non-null value ends, after the thread's function has returned.
  static const pthread_key_t key = [] {
    pthread_key_t made;
    pthread_key_create(&made, [](void* value) {
      auto* hold = static_cast<ExitHold*>(value);
      // The future is taken before reached is fulfilled, so the test does not touch the release
      // promise until this thread is done with it.
      auto release = hold->release.get_future();
      hold->reached.set_value();
      release.wait();
      // Set as the destructor's last step, so a wait that ended too early would find it still
      // false.
      hold->done = true;
    });
    return made;
  }();
  pthread_setspecific(key, argument);
  return 0;
}

TEST(SyncTest, AThreadHandleSignalsOnlyOnceTheThreadsExitHasRun) {
  // The three ways in which the final wait can be made. Each gets a new thread, because a handle
  // that has been signalled stays so and would prove nothing the second time.
  enum class Wait { kInfinite, kTimed, kMixed };
  for (const Wait last : {Wait::kInfinite, Wait::kTimed, Wait::kMixed}) {
    SCOPED_TRACE(static_cast<int>(last));
    ExitHold hold;
    auto thread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, KeepStateUntilExit, &hold, 0, nullptr));
    ASSERT_NE(thread, nullptr);
    // Already set and manual-reset, so a wait for both depends on the thread alone.
    HANDLE set = CreateEventW(nullptr, TRUE, TRUE, nullptr);
    HANDLE both[2] = {set, thread};
    hold.reached.get_future().wait();
    // The function has returned; the key's destructor has not.
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(thread, kGiveUp), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, kGiveUp), WAIT_TIMEOUT);
    // Lets the destructor finish. Until the wait below succeeds the thread still uses hold, which
    // lives on this stack frame, so the round must not end before it.
    hold.release.set_value();
    switch (last) {
      case Wait::kInfinite:
        EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
        break;
      case Wait::kTimed:
        // The ten minutes are only an upper limit: the wait ends as soon as the thread does, but
        // it takes the path for timed waits.
        EXPECT_EQ(WaitForSingleObject(thread, 600000), WAIT_OBJECT_0);
        break;
      case Wait::kMixed:
        EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, INFINITE), WAIT_OBJECT_0);
        break;
    }
    EXPECT_TRUE(hold.done) << "the exit ran to its end before the wait ended";
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0) << "stays signalled";
    CloseHandle(set);
    CloseHandle(thread);
  }
}

TEST(SyncTest, ProcessHandleSignalsWhenTheProcessEndsAlsoInAMixedWait) {
  // An id that belongs to no process gives a null handle and ERROR_INVALID_PARAMETER.
  EXPECT_EQ(OpenProcess(SYNCHRONIZE, FALSE, 0x7FFFFFF0), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  HANDLE self = OpenProcess(SYNCHRONIZE, FALSE, GetCurrentProcessId());
  ASSERT_NE(self, nullptr);
  // A process that is still running is not signalled, so the current process always times out
  // here.
  EXPECT_EQ(WaitForSingleObject(self, 0), WAIT_TIMEOUT);
  CloseHandle(self);

  // The first of a local event and a process's end, as the updater waits for the terminal.
  HANDLE cancel = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  const int pid = win32_test::SpawnChild({"sleep", "30"});
  ASSERT_GT(pid, 0);
  HANDLE child = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
  ASSERT_NE(child, nullptr);
  HANDLE both[2] = {cancel, child};
  // Nothing sets the cancel event, so only the child's own end can finish this wait, and its index
  // is 1.
  EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, INFINITE), WAIT_OBJECT_0 + 1);
  EXPECT_EQ(WaitForSingleObject(child, 0), WAIT_OBJECT_0) << "stays signalled";
  // Waiting on the handle must not use up the child's exit status: it is still there to collect,
  // and 0 tells a normal end from the -1 of a killed child.
  EXPECT_EQ(win32_test::WaitChild(pid), 0);
  CloseHandle(child);
  CloseHandle(cancel);
}

TEST(SyncTest, TerminateProcessEndsAnotherProcess) {
  // Sleeps long enough not to end by itself, so the signal below comes from TerminateProcess.
  const int pid = win32_test::SpawnChild({"sleep", "60000"});
  ASSERT_GT(pid, 0);
  HANDLE child = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(WaitForSingleObject(child, 0), WAIT_TIMEOUT);
  EXPECT_TRUE(TerminateProcess(child, 1));
  EXPECT_EQ(WaitForSingleObject(child, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(win32_test::WaitChild(pid), -1) << "killed, not exited";
  CloseHandle(child);
}

TEST(SyncTest, TicksAndCountersMoveForward) {
  const ULONGLONG ticks = GetTickCount64();
  LARGE_INTEGER first, second, frequency;
  ASSERT_TRUE(QueryPerformanceCounter(&first));
  Sleep(2);
  ASSERT_TRUE(QueryPerformanceCounter(&second));
  ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
  // The fine counter has to advance strictly over the sleep, while the tick count only must not go
  // back.
  EXPECT_GT(second.QuadPart, first.QuadPart);
  EXPECT_GT(frequency.QuadPart, 0);
  EXPECT_GE(GetTickCount64(), ticks);
  // GetTickCount is GetTickCount64's low 32 bits: read between two readings of the latter,
  // it lies between them, whichever milliseconds pass in between.
  const ULONGLONG before = GetTickCount64();
  const DWORD low = GetTickCount();
  const ULONGLONG after = GetTickCount64();
  // The differences are taken in unsigned 32-bit arithmetic, so the check holds across a wrap: if
  // before ends in 0xFFFFFFFE and low reads 1, the difference is 3.
  EXPECT_LE(static_cast<DWORD>(low - static_cast<DWORD>(before)), static_cast<DWORD>(after - before));
}

TEST(SyncTest, TheTickCountFollowsVirtualTime) {
  // While this object exists the tick count follows it, so five seconds pass without any real
  // waiting.
  base::VirtualTimeForTesting clock;
  const ULONGLONG before = GetTickCount64();
  clock.Advance(base::TimeDelta::FromSeconds(5));
  const ULONGLONG after = GetTickCount64();
  // Whole milliseconds of the same moment may round either way.
  EXPECT_GE(after - before, 4999u);
  EXPECT_LE(after - before, 5001u);
}

TEST(SyncTest, ARealClockWaitTimesOutWhileVirtualTimeStandsStillAndASignalStillEndsIt) {
  base::VirtualTimeForTesting clock;
  const base::TimeTicks start = clock.NowTicks();
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(event, nullptr);
  // Limits long enough for any loaded machine; the event releases a wait that failed.
  const auto ready = [](std::future<DWORD>& wait, std::chrono::seconds within) {
    return wait.wait_for(within) == std::future_status::ready;
  };
  auto plain = std::async(std::launch::async, [event] { return WaitForSingleObject(event, kGiveUp); });
  // The plain wait is on the virtual clock before the clock moves.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (clock.TimedWaitCount() == 0 && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
  EXPECT_EQ(clock.TimedWaitCount(), 1);
  auto real = std::async(std::launch::async, [event] { return win32::WaitForSingleObjectOnRealClock(event, kGiveUp); });
  EXPECT_TRUE(ready(real, std::chrono::seconds(30))) << "the real clock's wait ended by itself";
  EXPECT_EQ(clock.NowTicks(), start) << "and moved no virtual time";
  EXPECT_FALSE(ready(plain, std::chrono::seconds(0))) << "a plain wait still waits for the virtual deadline";
  // The clock has not moved since the plain wait began, so advancing by exactly its limit reaches
  // its deadline.
  clock.Advance(base::TimeDelta::FromMilliseconds(kGiveUp));
  EXPECT_TRUE(ready(plain, std::chrono::seconds(30)));
  // Frees a wait that failed to end above, as get would otherwise block. Waits that have already
  // timed out keep that result.
  SetEvent(event);
  EXPECT_EQ(real.get(), WAIT_TIMEOUT);
  EXPECT_EQ(plain.get(), WAIT_TIMEOUT);

  // The event is manual-reset and still set; without this the next wait would succeed at once and
  // show nothing about a new signal.
  ResetEvent(event);
  auto signalled =
      std::async(std::launch::async, [event] { return win32::WaitForSingleObjectOnRealClock(event, INFINITE); });
  // It does not matter whether the other thread is waiting yet, because the event stays set until
  // it looks.
  SetEvent(event);
  EXPECT_EQ(signalled.get(), WAIT_OBJECT_0);
  EXPECT_EQ(win32::WaitForSingleObjectOnRealClock(nullptr, 0), WAIT_FAILED);
  CloseHandle(event);
}

TEST(SyncTest, UnnamedMappingIsSharedBetweenViews) {
  HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8192, nullptr);
  ASSERT_NE(mapping, nullptr);
  // A length of 0 maps the whole 8192 bytes. The second view covers only the upper half, so its
  // byte 0 is byte 4096 of the first.
  auto* first = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  auto* second = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 4096, 4096));
  ASSERT_TRUE(first && second);
  CloseHandle(mapping);
  first[4096] = 'x';
  EXPECT_EQ(second[0], 'x') << "views outlive the handle and see one memory";
  // The views survive the closed handle, but a new view can no longer be made from it.
  EXPECT_EQ(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0), nullptr);
  EXPECT_TRUE(UnmapViewOfFile(first));
  EXPECT_TRUE(UnmapViewOfFile(second));
  // The address is no longer a mapped view after the first call, so unmapping it again is refused.
  EXPECT_FALSE(UnmapViewOfFile(second));
}

}  // namespace
