// The order in which a queue yields messages, its filters, and the message calls.
#include <gmock/gmock.h>

#include <thread>

#include "base/virtual_time_for_testing.h"
#include "win32/timer.h"
#include "window_test_support.h"

namespace win32_test {
namespace {

using testing::ElementsAre;
using win32::MessageSpyForTesting;

// Puts messages into the test thread's own queue, from that thread or a helper, and checks what
// PeekMessageW, GetMessageW, the pump and the wait call make of them. Tests that depend on order
// or position pump until idle after making their windows, so that creation traffic is gone before
// the messages under test arrive. A helper that blocks in a send is joined only after the pump has
// served it.
class MessageQueueTest : public WindowTest {};

TEST_F(MessageQueueTest, SentThenPostedThenInputThenPaintThenTimer) {
  base::VirtualTimeForTesting clock;
  HWND window = MakeTopLevel();
  SetFocus(window);
  win32::PumpUntilIdleForTesting();

  MessageSpyForTesting spy(window);
  spy.KeepOnly({WM_USER + 1, WM_USER + 2, WM_KEYDOWN, WM_PAINT, WM_TIMER});
  // The five sources are raised in the reverse of the expected order, timer first and sent message
  // last, so arrival order alone cannot give the result.
  SetTimer(window, 1, 10, nullptr);
  clock.Advance(base::TimeDelta::FromMilliseconds(10));
  InvalidateRect(window, nullptr, FALSE);
  win32::KeyDownForTesting('A');
  PostMessageW(window, WM_USER + 2, 0, 0);
  // A send within one thread calls the window procedure directly, so another thread has to send.
  // The wait that follows makes sure the message is pending before the pump starts.
  std::thread sender([window] { SendMessageW(window, WM_USER + 1, 0, 0); });
  WaitForSentMessage();
  win32::PumpUntilIdleForTesting();
  // Joining before the pump would hang, as the sender blocks until this thread handles its
  // message.
  sender.join();
  win32::KeyUpForTesting('A');
  KillTimer(window, 1);
  EXPECT_THAT(spy.ids(), ElementsAre(WM_USER + 1, WM_USER + 2, WM_KEYDOWN, WM_PAINT, WM_TIMER)) << spy.Trace();
}

TEST_F(MessageQueueTest, PeekFiltersByWindowRangeAndRemoval) {
  HWND a = MakeTopLevel();
  HWND b = MakeTopLevel();
  HWND a_child = MakeChild(a, 1, {0, 0, 5, 5});
  win32::PumpUntilIdleForTesting();
  PostMessageW(b, WM_USER + 1, 0, 0);
  PostMessageW(a_child, WM_USER + 2, 0, 0);
  PostThreadMessageW(GetCurrentThreadId(), WM_APP + 3, 0, 0);

  MSG msg{};
  // Filtering by `a` takes in its children too. PM_NOREMOVE leaves the message queued, so the next
  // call finds it again.
  ASSERT_TRUE(PeekMessageW(&msg, a, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.hwnd, a_child);
  ASSERT_TRUE(PeekMessageW(&msg, a, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 2));
  EXPECT_FALSE(PeekMessageW(&msg, a, 0, 0, PM_REMOVE));
  // A window filter of -1 takes only messages without a window, passing over the one posted
  // earlier to `b`.
  ASSERT_TRUE(PeekMessageW(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP + 3));
  EXPECT_EQ(msg.hwnd, nullptr);
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_APP, WM_APP + 100, PM_REMOVE));
  // Both ends of the range count: WM_USER + 1 is the upper bound and still matches.
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_USER, WM_USER + 1, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, b);
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_USER, WM_APP, PM_REMOVE));
}

TEST_F(MessageQueueTest, QuitComesAfterThePostedMessages) {
  HWND window = MakeTopLevel();
  win32::PumpUntilIdleForTesting();
  // Requested first, yet it comes out second: the quit waits until no posted message is left, then
  // makes GetMessageW return FALSE.
  PostQuitMessage(3);
  PostMessageW(window, WM_USER, 0, 0);
  MSG msg;
  ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
  ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), FALSE);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueueTest, RegisteredMessagesAreSharedByName) {
  const UINT first = RegisterWindowMessageW(u"TorviRefreshQuotes");
  EXPECT_GE(first, 0xC000u);
  EXPECT_EQ(RegisterWindowMessageW(u"torvirefreshquotes"), first);
  EXPECT_EQ(RegisterWindowMessageA("TORVIREFRESHQUOTES"), first);
  EXPECT_NE(RegisterWindowMessageW(u"TorviOtherMessage"), first);
  EXPECT_EQ(RegisterWindowMessageW(u""), 0u);
}

TEST_F(MessageQueueTest, MessagePositionIsThatOfTheMessageTaken) {
  HWND window = MakeTopLevel();
  win32::PumpUntilIdleForTesting();
  win32::MouseMoveAtScreenForTesting({150, 160});
  PostMessageW(window, WM_USER, 0, 0);
  win32::MouseMoveAtScreenForTesting({10, 20});
  MSG msg;
  // The narrow filter skips the pointer's own messages. The position reported is that at posting
  // time, 150,160, although the pointer has since moved to 10,20.
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
  const DWORD pos = GetMessagePos();
  EXPECT_EQ(static_cast<short>(LOWORD(pos)), 150);
  EXPECT_EQ(static_cast<short>(HIWORD(pos)), 160);
  EXPECT_EQ(static_cast<DWORD>(GetMessageTime()), msg.time);
}

TEST_F(MessageQueueTest, PostedTimerMessageCannotNameAProcedure) {
  HWND window = MakeTopLevel();
  int calls = 0;
  // A lambda used as a TIMERPROC cannot capture, so it reaches the count through a static pointer.
  static int* g_calls = nullptr;
  g_calls = &calls;
  TIMERPROC proc = [](HWND, UINT, UINT_PTR, DWORD) { ++*g_calls; };
  // Dispatching WM_TIMER can call the address in lParam. No SetTimer stands behind this one, so
  // the address must be ignored.
  PostMessageW(window, WM_TIMER, 9, reinterpret_cast<LPARAM>(proc));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(calls, 0);
}

TEST_F(MessageQueueTest, PostThreadMessageNeedsAQueue) {
  DWORD thread_id = 0;
  std::thread idle([&] { thread_id = GetCurrentThreadId(); });
  idle.join();
  EXPECT_FALSE(PostThreadMessageW(thread_id, WM_APP, 0, 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_THREAD_ID));
}

TEST_F(MessageQueueTest, MsgWaitWakesForObjectsAndForInput) {
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  MSG seen;
  PeekMessageW(&seen, nullptr, 0, 0, PM_NOREMOVE);
  EXPECT_EQ(MsgWaitForMultipleObjects(1, &event, FALSE, 0, QS_ALLINPUT), WAIT_TIMEOUT);
  std::thread setter([event] { SetEvent(event); });
  EXPECT_EQ(MsgWaitForMultipleObjects(1, &event, FALSE, INFINITE, QS_ALLINPUT), WAIT_OBJECT_0);
  setter.join();
  // The event is manual-reset: left signalled, it would end the next wait with index 0.
  ResetEvent(event);
  const DWORD me = GetCurrentThreadId();
  std::thread poster([me] { PostThreadMessageW(me, WM_APP, 0, 0); });
  // With one handle, index 1 means that a message arrived. The wait leaves it queued for the peek
  // below.
  EXPECT_EQ(MsgWaitForMultipleObjects(1, &event, FALSE, INFINITE, QS_POSTMESSAGE), WAIT_OBJECT_0 + 1);
  poster.join();
  MSG msg;
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_APP, WM_APP, PM_REMOVE));
  CloseHandle(event);
}

}  // namespace
}  // namespace win32_test
