/*
 * Checks the way from a thread ID to the process that owns it, for this process and for a child,
 * and the errors for input that names no thread. A handle is opened from the ID first and then
 * asked for its process.
 */
#include "win32/thread_process.h"

#include <gtest/gtest.h>
#include <signal.h>

#include "test_support.h"
#include "win32/process.h"
#include "win32/sync.h"
#include "win32/thread.h"

namespace {

TEST(ThreadProcessTest, AThreadIdLeadsToItsProcess) {
  HANDLE own = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, GetCurrentThreadId());
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(GetProcessIdOfThread(own), GetCurrentProcessId());
  CloseHandle(own);

  // A child's main thread has the child's process ID as its thread ID.
  const int child = win32_test::SpawnChild({"sleep", "60000"});
  ASSERT_GT(child, 0);
  HANDLE other = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(child));
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(GetProcessIdOfThread(other), static_cast<DWORD>(child));
  CloseHandle(other);
  // The child must be killed before the wait, which would otherwise last until it ended by itself.
  // Death by signal is reported as -1.
  kill(child, SIGKILL);
  EXPECT_EQ(win32_test::WaitChild(child), -1);
}

TEST(ThreadProcessTest, UnknownThreadsAndOtherHandlesAreRefused) {
  EXPECT_EQ(OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, 0), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // A valid handle of the wrong kind, so the refusal must come from checking its type.
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  EXPECT_EQ(GetProcessIdOfThread(event), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  CloseHandle(event);
}

}  // namespace
