// Posting, taking and waiting: the calling thread's side of its queue.
#include <algorithm>
#include <chrono>

#include "../../src/kernel_object.h"
#include "base/virtual_time_for_testing.h"
#include "message_delivery.h"
#include "qt_ui.h"
#include "queue.h"
#include "remote_broker.h"
#include "text_convert.h"
#include "win32/message_queue.h"
#include "win32/owned_post.h"
#include "win32/sync.h"
#include "win32/time_ticks.h"
#include "window_state.h"

using namespace win32::internal;

namespace {

// Under virtual time a due time cannot be slept towards on the real clock; a thread
// without a base loop (which Advance would wake) looks again this often.
constexpr int kVirtualTimePollMs = 2;
// How long the UI thread stays in a kernel-object wait before it looks at Qt's events.
constexpr DWORD kQtPollMs = 10;

// A range of 0 to 0 means no filter and lets each message through. Otherwise both ends are
// included, so a range whose first is above its last matches nothing.
bool InRange(UINT message, UINT first, UINT last) {
  return (first == 0 && last == 0) || (message >= first && message <= last);
}

bool Overlaps(UINT first, UINT last, UINT low, UINT high) {
  return (first == 0 && last == 0) || (first <= high && last >= low);
}

// Raw input has no message number until it is routed, so the range can only be tested against the
// whole family it may turn into: keys, or client and non-client mouse messages. A true result is
// therefore a maybe, and TakeInputLocked checks the routed message again.
bool RawMayMatch(const RawInput& input, UINT first, UINT last) {
  switch (input.kind) {
    case RawInput::Kind::kKeyDown:
    case RawInput::Kind::kKeyUp:
      return Overlaps(first, last, WM_KEYFIRST, WM_KEYLAST);
    default:
      return Overlaps(first, last, WM_MOUSEFIRST, WM_MOUSELAST) ||
             Overlaps(first, last, WM_NCMOUSEMOVE, WM_NCMBUTTONDBLCLK);
  }
}

DWORD InputBits(const RawInput& input) {
  switch (input.kind) {
    case RawInput::Kind::kKeyDown:
    case RawInput::Kind::kKeyUp:
      return QS_KEY;
    case RawInput::Kind::kMouseMove:
      return QS_MOUSEMOVE;
    default:
      return QS_MOUSEBUTTON;
  }
}

// Null (no window filter) and -1 (messages without a window) are valid without a lookup; another
// value must be a window that exists now. The caller holds the UI lock.
bool IsThreadFilterValid(HWND filter) {
  if (!filter || filter == reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1))) return true;
  return FindLocked(filter) != nullptr;
}

// Stores what GetMessagePos and GetMessageTime report. Callers use it for a message that was
// removed, so a mere peek leaves both values as they were.
void NoteTakenLocked(ThreadQueue* queue, const MSG& msg) {
  queue->message_pos = msg.pt;
  queue->message_time = msg.time;
}

// Takes the first match in list order; entries that do not match are skipped and keep their
// places.
bool TakeFrom(std::deque<MSG>& list, HWND filter, UINT first, UINT last, bool remove, MSG* out) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (!MatchesFilterLocked(*it, filter, first, last)) continue;
    *out = *it;
    // The message has been copied out by now, since erasing makes the iterator invalid.
    if (remove) list.erase(it);
    return true;
  }
  return false;
}

// Looks first at input that was routed by an earlier call and not taken, then routes raw input
// from the front. The loop stops at the first raw item whose family the range cannot match, so
// that item stays raw and nothing behind it overtakes it.
bool TakeInputLocked(UiGuard& lock, ThreadQueue* queue, MSG* out, HWND filter, UINT first, UINT last, bool remove) {
  if (TakeFrom(queue->routed_input, filter, first, last, remove, out)) return true;
  while (!queue->raw_input.empty() && RawMayMatch(queue->raw_input.front(), first, last)) {
    RawInput input = std::move(queue->raw_input.front());
    queue->raw_input.pop_front();
    MSG routed{};
    // The item has already left the queue, so input that routes to no message is gone for good.
    if (!RouteInputLocked(lock, queue, input, &routed)) continue;
    if (!MatchesFilterLocked(routed, filter, first, last)) {
      // Routed once but not wanted by this filter: it is kept as a finished message for a later
      // call, so that it is not routed a second time.
      queue->routed_input.push_back(routed);
      continue;
    }
    // A peek must leave the message in place. It goes back routed, at the front, where the next
    // call with the same filter finds it before it touches raw input.
    if (!remove) queue->routed_input.push_front(routed);
    *out = routed;
    return true;
  }
  return false;
}

// Works out what is waiting from the queue's contents, not from new_bits. A message that was seen
// but not taken therefore still counts here, while new_bits no longer shows it.
DWORD QueueStatusLocked(ThreadQueue* queue) {
  DWORD bits = 0;
  if (!queue->sent.empty()) bits |= QS_SENDMESSAGE;
  if (!queue->posted.empty() || queue->quit_posted) bits |= QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
  for (const auto& input : queue->raw_input) bits |= InputBits(input);
  for (const auto& msg : queue->routed_input) {
    bits |= (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) ? QS_KEY : QS_MOUSEBUTTON;
  }
  MSG ignored{};
  if (TakePaintMessageLocked(queue, nullptr, &ignored)) bits |= QS_PAINT;
  const base::TimeTicks due = NextTimerDueLocked(queue);
  if (!due.is_null() && due <= base::TimeTicks::Now()) bits |= QS_TIMER;
  return bits;
}

HWND kThreadMessagesOnly() { return reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1)); }

}  // namespace

namespace win32::internal {

// Checks the message range first, then the window. A window filter also accepts messages for its
// descendants, which needs both windows to exist still; an equal handle matches without a lookup.
bool MatchesFilterLocked(const MSG& msg, HWND filter, UINT first, UINT last) {
  if (!InRange(msg.message, first, last)) return false;
  if (!filter) return true;
  if (filter == kThreadMessagesOnly()) return msg.hwnd == nullptr;
  if (msg.hwnd == filter) return true;
  const Window* window = FindLocked(msg.hwnd);
  const Window* ancestor = FindLocked(filter);
  return window && ancestor && IsDescendantLocked(ancestor, window);
}

// Stamps the message with the tick count and cursor position at posting, whatever the caller
// filled in, so that a late taker still learns when and where it was posted.
void PostLocked(ThreadQueue* queue, MSG msg) {
  msg.time = GetTickCount();
  msg.pt = StateLocked().cursor_pos;
  queue->posted.push_back(msg);
  WakeQueueLocked(queue, QS_POSTMESSAGE | QS_ALLPOSTMESSAGE);
}

// Compares window and message but not wparam: if the message is queued with 1 and posted again
// with 2, the entry with 1 stays and the 2 is dropped. An unknown window, or one whose thread has
// no queue, is ignored silently.
void PostUnlessQueued(HWND handle, UINT message, WPARAM wparam) {
  UiGuard lock(UiLock());
  Window* window = FindLocked(handle);
  ThreadQueue* queue = window ? QueueLocked(window->thread_id) : nullptr;
  if (!queue) return;
  for (const MSG& msg : queue->posted) {
    if (msg.hwnd == handle && msg.message == message) return;
  }
  PostLocked(queue, MSG{handle, message, wparam, 0, 0, {}});
}

// Like PostLocked, but ahead of everything posted so far. Sent messages are still handled before
// it, because TakeMessageLocked runs those first.
void PostFrontLocked(ThreadQueue* queue, MSG msg) {
  msg.time = GetTickCount();
  msg.pt = StateLocked().cursor_pos;
  queue->posted.push_front(msg);
  WakeQueueLocked(queue, QS_POSTMESSAGE | QS_ALLPOSTMESSAGE);
}

void PostInputLocked(ThreadQueue* queue, RawInput input) {
  // Read before the move below, after which the input's contents can no longer be relied on.
  const DWORD bits = InputBits(input);
  queue->raw_input.push_back(std::move(input));
  WakeQueueLocked(queue, bits);
}

// Offers one message in a fixed order: posted, input, quit, paint, timer, hover. Sent messages
// come before all of these but are handled on the spot and not returned. The high word of flags
// limits the kinds looked at, and zero there means no limit. The lock is released while window
// procedures or spies run, so other threads may change the queue during the call.
bool TakeMessageLocked(UiGuard& lock, ThreadQueue* queue, MSG* out, HWND filter, UINT first, UINT last, UINT flags) {
  const bool remove = (flags & PM_REMOVE) != 0;
  const UINT kinds = flags >> 16;
  auto wants = [kinds](DWORD bits) { return kinds == 0 || (kinds & bits) != 0; };
  // Cleared before looking, not after: whatever arrives while the lock is released below sets a
  // bit again, and WaitForQueueLocked then returns at once. Clearing at the end would lose that
  // wake-up and could leave the thread asleep with a message waiting.
  queue->new_bits.store(0);
  if (wants(QS_SENDMESSAGE)) ProcessSentMessagesLocked(lock, queue);

  if (wants(QS_POSTMESSAGE) && TakeFrom(queue->posted, filter, first, last, remove, out)) {
    if (remove) {
      // Taken: its payload is the taker's now.
      const MSG& taken = *out;
      // The record is found by window, message and both parameters. Of two identical owned posts,
      // taking one removes one record and leaves the other for the second message.
      auto owned = std::find_if(queue->owned_posts.begin(), queue->owned_posts.end(), [&taken](const OwnedPost& post) {
        return post.msg.hwnd == taken.hwnd && post.msg.message == taken.message && post.msg.wParam == taken.wParam &&
               post.msg.lParam == taken.lParam;
      });
      if (owned != queue->owned_posts.end()) queue->owned_posts.erase(owned);
      NoteTakenLocked(queue, *out);
      // Window messages are recorded for spies when they are delivered. A message without a window
      // never gets there, as DispatchMessageW returns early for it, so it is recorded when taken.
      // The lock is released around the call.
      if (!out->hwnd) {
        lock.unlock();
        RecordForSpies(nullptr, out->message, out->wParam, out->lParam, true);
        lock.lock();
      }
    }
    return true;
  }
  if (wants(QS_INPUT) && TakeInputLocked(lock, queue, out, filter, first, last, remove)) {
    if (remove) NoteTakenLocked(queue, *out);
    return true;
  }
  // Quit is a flag and not a list entry, so it surfaces after the posted messages and input that
  // match the filter. Neither the window nor the range filter holds it back, and a peek leaves the
  // flag set.
  if (queue->quit_posted && wants(QS_POSTMESSAGE)) {
    *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(queue->quit_code), 0, GetTickCount(), StateLocked().cursor_pos};
    if (remove) queue->quit_posted = false;
    return true;
  }
  if (wants(QS_PAINT) && InRange(WM_PAINT, first, last) && TakePaintMessageLocked(queue, filter, out)) {
    return true;
  }
  if (wants(QS_TIMER) && TakeTimerMessageLocked(queue, filter, first, last, remove, out)) {
    if (remove) NoteTakenLocked(queue, *out);
    return true;
  }
  if (wants(QS_INPUT | QS_TIMER) && InRange(WM_MOUSEHOVER, first, last) &&
      TakeHoverMessageLocked(queue, filter, remove, out)) {
    return true;
  }
  return false;
}

// Sleeps until something new arrives, a timer is due or the deadline passes; a null deadline sets
// no limit. It can return with nothing to take, so callers must look at the queue again in a loop.
// The lock is held on entry and on return, but not while sleeping.
void WaitForQueueLocked(UiGuard& lock, ThreadQueue* queue, base::TimeTicks deadline) {
  if (queue->new_bits.load()) return;
  if (!queue->qt_dispatcher) queue->qt_dispatcher = CurrentQtDispatcher();
  if (queue->qt_dispatcher) {
    // Qt's pending events may turn into input; handle them before sleeping.
    lock.unlock();
    ProcessQtEvents();
    lock.lock();
    // The lock was free while Qt's events ran, so the queue may have been filled meanwhile;
    // sleeping without this second look would miss that.
    if (queue->new_bits.load()) return;
  }
  base::TimeTicks due = NextTimerDueLocked(queue);
  // Takes the earlier of timer and deadline: a timer in 30 ms and a deadline in 20 ms give 20. If
  // both are null, due stays null and wait_ms stays -1, a wait without limit.
  if (due.is_null() || (!deadline.is_null() && deadline < due)) due = deadline;
  int wait_ms = -1;
  if (!due.is_null()) {
    const base::TimeDelta left = due - base::TimeTicks::Now();
    if (left <= base::TimeDelta()) return;
    // The extra millisecond makes up for the fraction lost in whole milliseconds: with 4.6 ms left
    // the wait is 5, not 4, so the thread does not wake just before the time and spin.
    wait_ms = base::VirtualTimeForTesting::IsInstalled()
                  ? kVirtualTimePollMs
                  : static_cast<int>(std::min<int64_t>(left.InMilliseconds() + 1, INT32_MAX));
  }
  if (queue->qt_dispatcher) {
    lock.unlock();
    WaitForQtEvents(wait_ms);
    lock.lock();
    return;
  }
  // The condition variable is also notified when a reply arrives and can wake for no reason;
  // testing the bits puts the thread back to sleep in those cases.
  auto woken = [queue] { return queue->new_bits.load() != 0; };
  if (wait_ms < 0) {
    queue->changed.wait(lock, woken);
  } else {
    queue->changed.wait_for(lock, std::chrono::milliseconds(wait_ms), woken);
  }
}

}  // namespace win32::internal

// A null window posts to the calling thread itself. A broadcast posts one copy per top-level
// window whose thread has a queue, and returns TRUE even if there was none. A handle unknown here
// is offered to the remote broker before the call fails.
BOOL PostMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!window) return PostThreadMessageW(CurrentThread(), message, wparam, lparam);
  UiGuard lock(UiLock());
  if (window == HWND_BROADCAST) {
    for (HWND top : StateLocked().top_levels) {
      Window* target = FindLocked(top);
      ThreadQueue* queue = target ? QueueLocked(target->thread_id) : nullptr;
      if (queue) PostLocked(queue, MSG{top, message, wparam, lparam, 0, {}});
    }
    return TRUE;
  }
  Window* target = FindLocked(window);
  if (!target) {
    // Released first, so that the UI lock is not held during a call to the broker.
    lock.unlock();
    if (auto* broker = CurrentRemoteBroker(); broker && broker->IsRemoteWindow(window)) {
      return broker->PostRemoteMessage(window, message, wparam, lparam) ? TRUE : FALSE;
    }
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  ThreadQueue* queue = QueueLocked(target->thread_id);
  if (!queue) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  PostLocked(queue, MSG{window, message, wparam, lparam, 0, {}});
  return TRUE;
}

// Takes over the payload whatever the outcome: on success the queue keeps a record of it until the
// message is taken, on failure discard runs before the return. The caller must not free it in
// either case. Null and broadcast are refused, since one payload cannot have several takers.
BOOL PostOwnedMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam, POSTDISCARDPROC discard) {
  {
    UiGuard lock(UiLock());
    Window* target = window && window != HWND_BROADCAST ? FindLocked(window) : nullptr;
    ThreadQueue* queue = target ? QueueLocked(target->thread_id) : nullptr;
    if (queue) {
      PostLocked(queue, MSG{window, message, wparam, lparam, 0, {}});
      // Copies the entry just posted, which is still the last one because the lock has been held
      // since.
      queue->owned_posts.push_back(OwnedPost{queue->posted.back(), discard});
      return TRUE;
    }
  }
  // Runs after the block above has released the lock, so the callback may itself call functions
  // that take it.
  if (discard) discard(message, wparam, lparam);
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return FALSE;
}

// The message has no window, so DispatchMessageW ignores it; the thread must handle it in its own
// loop. A thread id without a queue here is offered to the remote broker.
BOOL PostThreadMessageW(DWORD thread_id, UINT message, WPARAM wparam, LPARAM lparam) {
  UiGuard lock(UiLock());
  ThreadQueue* queue = thread_id == CurrentThread() ? CurrentQueueLocked() : QueueLocked(thread_id);
  if (!queue) {
    lock.unlock();
    if (auto* broker = CurrentRemoteBroker();
        broker && broker->PostRemoteThreadMessage(thread_id, message, wparam, lparam)) {
      return TRUE;
    }
    SetLastError(ERROR_INVALID_THREAD_ID);
    return FALSE;
  }
  PostLocked(queue, MSG{nullptr, message, wparam, lparam, 0, {}});
  return TRUE;
}

// Sets a flag in place of queueing a message. Calling it with 1 and then 2 before the loop sees it
// yields a single WM_QUIT with exit code 2.
void PostQuitMessage(int exit_code) {
  UiGuard lock(UiLock());
  ThreadQueue* queue = CurrentQueueLocked();
  queue->quit_posted = true;
  queue->quit_code = exit_code;
  WakeQueueLocked(queue, QS_POSTMESSAGE);
}

// Returns -1 on a bad argument, which a loop testing for nonzero takes for success; callers have
// to compare with -1 or with > 0. FALSE means that WM_QUIT was taken.
BOOL GetMessageW(LPMSG msg, HWND window, UINT first, UINT last) {
  if (!msg) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  UiGuard lock(UiLock());
  ThreadQueue* queue = CurrentQueueLocked();
  if (!IsThreadFilterValid(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return -1;
  }
  while (!TakeMessageLocked(lock, queue, msg, window, first, last, PM_REMOVE)) {
    WaitForQueueLocked(lock, queue, base::TimeTicks());
  }
  return msg->message == WM_QUIT ? FALSE : TRUE;
}

// Does not wait for a message. On a thread with a Qt dispatcher it looks twice, with Qt's pending
// events delivered in between.
BOOL PeekMessageW(LPMSG msg, HWND window, UINT first, UINT last, UINT remove) {
  if (!msg) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  UiGuard lock(UiLock());
  ThreadQueue* queue = CurrentQueueLocked();
  if (!IsThreadFilterValid(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (TakeMessageLocked(lock, queue, msg, window, first, last, remove)) return TRUE;
  if (!queue->qt_dispatcher) queue->qt_dispatcher = CurrentQtDispatcher();
  if (!queue->qt_dispatcher) return FALSE;
  // Events Qt holds may be input for this queue: one more look after delivering them.
  lock.unlock();
  ProcessQtEvents();
  lock.lock();
  return TakeMessageLocked(lock, queue, msg, window, first, last, remove) ? TRUE : FALSE;
}

// Returns for what is new since the bits were last cleared. A message that a peek has seen and
// left in the queue does not end the wait. Sent messages are handled while waiting.
BOOL WaitMessage() {
  UiGuard lock(UiLock());
  ThreadQueue* queue = CurrentQueueLocked();
  for (;;) {
    ProcessSentMessagesLocked(lock, queue);
    if (queue->new_bits.load()) return TRUE;
    const base::TimeTicks due = NextTimerDueLocked(queue);
    if (!due.is_null() && due <= base::TimeTicks::Now()) return TRUE;
    WaitForQueueLocked(lock, queue, base::TimeTicks());
  }
}

DWORD GetQueueStatus(UINT flags) {
  UiGuard lock(UiLock());
  ThreadQueue* queue = CurrentQueueLocked();
  // Fresh bits go into the low word, present ones into the high word. With one key press waiting,
  // a first call reports QS_KEY in both; a second reports it in the high word alone. The exchange
  // clears the bits outside flags too.
  const DWORD fresh = queue->new_bits.exchange(0) & flags;
  const DWORD present = QueueStatusLocked(queue) & flags;
  return MAKELONG(fresh, present);
}

DWORD MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, DWORD timeout_ms, DWORD wake_mask, DWORD flags) {
  // One slot is needed for the queue's own handle, so count must stay below MAXIMUM_WAIT_OBJECTS.
  if (count >= MAXIMUM_WAIT_OBJECTS || (count && !handles)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
  }
  UiGuard lock(UiLock());
  ThreadQueue* queue = CurrentQueueLocked();
  if (!queue->qt_dispatcher) queue->qt_dispatcher = CurrentQtDispatcher();
  const bool wait_all = (flags & MWMO_WAITALL) != 0;
  // By default input counts if it is new; MWMO_INPUTAVAILABLE adds what was already seen and left.
  // Due timers are worked out from the clock here.
  auto input_ready = [&] {
    DWORD bits = queue->new_bits.load();
    if (flags & MWMO_INPUTAVAILABLE) bits |= QueueStatusLocked(queue);
    const base::TimeTicks due = NextTimerDueLocked(queue);
    if (!due.is_null() && due <= base::TimeTicks::Now()) bits |= QS_TIMER;
    return (bits & wake_mask) != 0;
  };
  if (!wait_all && input_ready()) return WAIT_OBJECT_0 + count;

  std::vector<HANDLE> all(handles, handles + count);
  // Placed last, so its index equals count: with two handles the queue is index 2, and
  // WAIT_OBJECT_0 + 2 reports input.
  all.push_back(queue->wait_handle);
  // Stored before the flag below, so a thread that sees the flag set also finds this call's mask.
  queue->wait_mask.store(wake_mask);
  queue->in_object_wait.store(true);
  // Clears the flag on each way out of the function, exceptions included, while the lock is still
  // held.
  struct WaitEnd {
    ThreadQueue* queue;
    ~WaitEnd() { queue->in_object_wait.store(false); }
  } wait_end{queue};

  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    // Each pass waits for the shortest of the timeout, the next timer and the Qt poll. A 500 ms
    // timeout with a timer in 30 ms gives 31, and 10 on a thread with a Qt dispatcher.
    DWORD slice = timeout_ms;
    const base::TimeTicks due = NextTimerDueLocked(queue);
    if (!due.is_null()) {
      const int64_t left = std::max<int64_t>((due - base::TimeTicks::Now()).InMilliseconds(), 0);
      slice = std::min<DWORD>(
          slice, base::VirtualTimeForTesting::IsInstalled() ? kVirtualTimePollMs : static_cast<DWORD>(left + 1));
    }
    if (queue->qt_dispatcher) slice = std::min(slice, kQtPollMs);
    lock.unlock();
    if (queue->qt_dispatcher) ProcessQtEvents();
    // The slices poll Qt's events and the queue's timers, so they run on the real clock.
    const DWORD result = WaitForObjects(static_cast<DWORD>(all.size()), all.data(), wait_all ? TRUE : FALSE, slice,
                                        base::WaitDeadline::Clock::kReal);
    lock.lock();
    if (result != WAIT_TIMEOUT) {
      if (result == WAIT_OBJECT_0 + count || (wait_all && result == WAIT_OBJECT_0)) {
        return WAIT_OBJECT_0 + (wait_all ? 0 : count);
      }
      return result;
    }
    // A timer that falls due does not signal the handle, so input is checked again after each
    // slice that timed out.
    if (!wait_all && input_ready()) return WAIT_OBJECT_0 + count;
    if (timeout_ms != INFINITE) {
      const auto spent =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
      if (spent.count() >= static_cast<int64_t>(timeout_ms)) return WAIT_TIMEOUT;
    }
  }
}

DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL wait_all, DWORD timeout_ms, DWORD wake_mask) {
  return MsgWaitForMultipleObjectsEx(count, handles, timeout_ms, wake_mask, wait_all ? MWMO_WAITALL : 0);
}

// Calls the window procedure, on the thread that owns the window and nowhere else. Messages
// without a window, apart from timer messages with a procedure, yield 0.
LRESULT DispatchMessageW(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    // Only a procedure the timer was set with is called: a posted WM_TIMER cannot name
    // an address to jump to.
    if (!IsRegisteredTimerProc(msg->hwnd, msg->wParam, msg->lParam)) return 0;
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
    return 0;
  }
  if (!msg->hwnd) return 0;
  {
    UiGuard lock(UiLock());
    Window* target = FindOrFailLocked(msg->hwnd);
    if (!target) return 0;
    if (target->thread_id != CurrentThread()) {
      SetLastError(ERROR_WINDOW_OF_OTHER_THREAD);
      return 0;
    }
  }
  return DispatchInFrame(*msg);
}

DWORD GetMessagePos() {
  UiGuard lock(UiLock());
  const POINT pos = CurrentQueueLocked()->message_pos;
  // x is in the low word and y in the high word, each cut to 16 signed bits. An x of -5 becomes
  // 0xFFFB, so readers must sign-extend the halves.
  return static_cast<DWORD>(MAKELONG(static_cast<short>(pos.x), static_cast<short>(pos.y)));
}

LONG GetMessageTime() {
  UiGuard lock(UiLock());
  return static_cast<LONG>(CurrentQueueLocked()->message_time);
}

// Numbers run from 0xC000 to 0xFFFF in order of first registration: the third distinct name gets
// 0xC002. A known name returns its earlier number, and entries are not removed here, which keeps
// numbers unique. Zero means failure.
UINT RegisterWindowMessageW(LPCWSTR name) {
  if (!name || !*name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  UiGuard lock(UiLock());
  auto& registered = StateLocked().registered_messages;
  for (const auto& [text, id] : registered) {
    if (NamesEqual(text, name)) return id;
  }
  const UINT id = 0xC000 + static_cast<UINT>(registered.size());
  if (id > 0xFFFF) {
    SetLastError(ERROR_NOT_ENOUGH_QUOTA);
    return 0;
  }
  registered.emplace_back(name, id);
  return id;
}

UINT RegisterWindowMessageA(LPCSTR name) {
  const std::u16string wide = FromAnsi(name);
  return RegisterWindowMessageW(wide.c_str());
}
