// SendMessage and its relatives, and the delivery of every message to a window procedure.
#include <chrono>

#include "message_delivery.h"
#include "queue.h"
#include "remote_broker.h"
#include "text_convert.h"
#include "win32/message_queue.h"
#include "window_state.h"

using namespace win32::internal;

namespace {

// The messages the calling thread is handling, innermost first; `sent` is set for one
// that another thread sent. Kept on the stack, so nothing needs freeing at thread exit.
struct ReceiveFrame {
  SentMessage* sent;
  ReceiveFrame* outer;
};
// Null while the thread is not handling a message. Being per thread, the chain itself needs no
// lock; the SentMessage a frame points to is shared with the sender and does.
thread_local ReceiveFrame* t_receiving = nullptr;

// Pushes a frame for as long as a window procedure runs and pops it even if the procedure throws.
// It cannot be copied because t_receiving points into the object, and scopes must end in reverse
// order of their start.
class ReceiveScope {
 public:
  explicit ReceiveScope(SentMessage* sent) : frame_{sent, t_receiving} { t_receiving = &frame_; }
  ReceiveScope(const ReceiveScope&) = delete;
  ReceiveScope& operator=(const ReceiveScope&) = delete;
  ~ReceiveScope() { t_receiving = frame_.outer; }

 private:
  ReceiveFrame frame_;
};

// The first reply wins: after ReplyMessage(5), the value the procedure later returns is ignored. A
// notification has no sender and wakes nobody.
void ReplyLocked(SentMessage* sent, LRESULT result) {
  if (sent->replied) return;
  sent->replied = true;
  sent->result = result;
  if (sent->sender) sent->sender->changed.notify_all();
}

// Queues the message for the window's thread and waits for the reply. The message is shared by
// both sides, so it outlives whichever lets go first. The window pointer is used before the first
// wait and not after, since the window may be destroyed while the lock is free.
LRESULT SendAcrossLocked(UiGuard& lock, Window* target_window, UINT message, WPARAM wparam, LPARAM lparam, UINT flags,
                         UINT timeout_ms, bool* timed_out) {
  // Held as a shared pointer because the target's queue is used again after the waits below.
  auto target = QueuePtrLocked(target_window->thread_id);
  if (!target) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  ThreadQueue* self = CurrentQueueLocked();
  auto sent = std::make_shared<SentMessage>();
  sent->hwnd = target_window->handle;
  sent->message = message;
  sent->wparam = wparam;
  sent->lparam = lparam;
  sent->sender = QueuePtrLocked(self->thread_id);
  target->sent.push_back(sent);
  WakeQueueLocked(target.get(), QS_SENDMESSAGE);

  const bool limited = timeout_ms != INFINITE;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!sent->replied) {
    // Handles messages sent to this thread while it waits. Without this, two threads sending to
    // each other would both wait forever. One is handled per pass, so a reply is noticed between
    // them; SMTO_BLOCK turns this off.
    if (!(flags & SMTO_BLOCK) && ProcessOneSentLocked(lock, self)) continue;
    if (!limited) {
      self->changed.wait(lock);
      continue;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      // The erase covers a message still in the queue. If the receiver has already taken it, the
      // erase finds nothing, and the late reply goes into the shared object unread.
      sent->abandoned = true;
      std::erase(target->sent, sent);
      if (timed_out) *timed_out = true;
      SetLastError(ERROR_TIMEOUT);
      return 0;
    }
    self->changed.wait_until(lock, deadline);
  }
  return sent->result;
}

// Chooses between a direct call, the other thread's queue and the remote broker. An answer of 0 is
// legitimate, so failure is reported through `failed`, which may be null.
LRESULT Send(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT flags, UINT timeout_ms, bool* failed) {
  UiGuard lock(UiLock());
  Window* target = FindLocked(window);
  if (!target) {
    lock.unlock();
    if (auto* broker = CurrentRemoteBroker(); broker && broker->IsRemoteWindow(window)) {
      return broker->SendRemoteMessage(window, message, wparam, lparam);
    }
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    if (failed) *failed = true;
    return 0;
  }
  if (target->thread_id == CurrentThread()) {
    // The window procedure as found here: a window of this thread can change it, or go,
    // only on this thread, so finding the window once more would give the same.
    const WNDPROC proc = target->proc;
    // The window procedure must run without the lock, as it may call back into functions that take
    // it.
    lock.unlock();
    ReceiveScope scope(nullptr);
    return DeliverMessageTo(proc, window, message, wparam, lparam, Delivery::kSent);
  }
  return SendAcrossLocked(lock, target, message, wparam, lparam, flags, timeout_ms, failed);
}

}  // namespace

namespace win32::internal {

// Looks up the procedure under the lock and calls it after releasing it. A window that is gone by
// then yields 0, and neither hooks nor spies see the message.
LRESULT DeliverMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, Delivery delivery) {
  WNDPROC proc = nullptr;
  {
    UiGuard lock(UiLock());
    Window* target = FindLocked(window);
    if (!target) return 0;
    proc = target->proc;
  }
  return DeliverMessageTo(proc, window, message, wparam, lparam, delivery);
}

LRESULT DeliverMessageTo(WNDPROC proc, HWND window, UINT message, WPARAM wparam, LPARAM lparam, Delivery delivery) {
  // Hooks see sent messages and not posted ones; spies see both. The last hook argument tells
  // whether the sender is on the same thread.
  if (delivery != Delivery::kPosted) {
    RunCallWndProcHooks(window, message, wparam, lparam, delivery == Delivery::kSent);
  }
  RecordForSpies(window, message, wparam, lparam, delivery == Delivery::kPosted);
  return proc ? proc(window, message, wparam, lparam) : 0;
}

// Handles at most one message and returns false when none was left to handle. Abandoned ones are
// dropped on the way, since their sender has stopped waiting.
bool ProcessOneSentLocked(UiGuard& lock, ThreadQueue* queue) {
  while (!queue->sent.empty()) {
    std::shared_ptr<SentMessage> sent = queue->sent.front();
    // Removed before the lock is released, so a nested call from within the window procedure
    // cannot handle it again; the local pointer keeps it alive.
    queue->sent.pop_front();
    if (sent->abandoned) continue;
    lock.unlock();
    LRESULT result = 0;
    try {
      ReceiveScope scope(sent.get());
      result = DeliverMessage(sent->hwnd, sent->message, sent->wparam, sent->lparam, Delivery::kSentFromOtherThread);
    } catch (...) {
      // The sender must still get an answer, or it would wait on. The lock is taken again because
      // callers expect to hold it, even while an exception passes through.
      lock.lock();
      ReplyLocked(sent.get(), 0);
      throw;
    }
    lock.lock();
    ReplyLocked(sent.get(), result);
    return true;
  }
  return false;
}

void ProcessSentMessagesLocked(UiGuard& lock, ThreadQueue* queue) {
  while (ProcessOneSentLocked(lock, queue)) {
  }
}

// Posted messages are dispatched inside a frame of their own, so that InSendMessage and
// ReplyMessage there do not reach a sent message further out.
LRESULT DispatchInFrame(const MSG& msg) {
  ReceiveScope scope(nullptr);
  return DeliverMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam, Delivery::kPosted);
}

}  // namespace win32::internal

LRESULT SendMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return Send(window, message, wparam, lparam, SMTO_NORMAL, INFINITE, nullptr);
}

// Converts text for the messages that carry it; others pass through unchanged. The send returns
// after the procedure is done, so a local buffer lives long enough.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETTEXT: {
      const std::u16string wide = FromAnsi(reinterpret_cast<LPCSTR>(lparam));
      return SendMessageW(window, message, wparam, reinterpret_cast<LPARAM>(wide.c_str()));
    }
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
      const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
      // Room for the terminator: a length of 3 needs 4 units. The resize below cuts the text back
      // to what was actually copied.
      std::u16string wide(static_cast<size_t>(length) + 1, u'\0');
      const LRESULT got = SendMessageW(window, WM_GETTEXT, wide.size(), reinterpret_cast<LPARAM>(wide.data()));
      wide.resize(static_cast<size_t>(got));
      // The converted text may differ in length from the wide text, so the length is measured on
      // the converted text itself.
      if (message == WM_GETTEXTLENGTH) return static_cast<LRESULT>(ToAnsi(wide).size());
      return CopyOutAnsi(wide, reinterpret_cast<LPSTR>(lparam), static_cast<int>(wparam));
    }
    default:
      return SendMessageW(window, message, wparam, lparam);
  }
}

// Returns 1 for an answer and 0 for failure; the answer goes to result, which is left untouched on
// failure.
LRESULT SendMessageTimeoutW(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT flags, UINT timeout_ms,
                            PDWORD_PTR result) {
  bool failed = false;
  const LRESULT answer = Send(window, message, wparam, lparam, flags, timeout_ms, &failed);
  if (failed) return 0;
  if (result) *result = static_cast<DWORD_PTR>(answer);
  return 1;
}

// On the calling thread the procedure runs before this returns. For another thread the message is
// queued without a sender, so nobody waits, and ReplyMessage there returns FALSE.
BOOL SendNotifyMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  UiGuard lock(UiLock());
  Window* target = FindOrFailLocked(window);
  if (!target) return FALSE;
  if (target->thread_id == CurrentThread()) {
    lock.unlock();
    ReceiveScope scope(nullptr);
    DeliverMessage(window, message, wparam, lparam, Delivery::kSent);
    return TRUE;
  }
  ThreadQueue* queue = QueueLocked(target->thread_id);
  if (!queue) return FALSE;
  auto sent = std::make_shared<SentMessage>();
  sent->hwnd = window;
  sent->message = message;
  sent->wparam = wparam;
  sent->lparam = lparam;
  queue->sent.push_back(std::move(sent));
  WakeQueueLocked(queue, QS_SENDMESSAGE);
  return TRUE;
}

// Lets the sender go on before the procedure returns. It acts on the innermost message alone, and
// fails for a notification or a second reply.
BOOL ReplyMessage(LRESULT result) {
  if (!t_receiving || !t_receiving->sent || !t_receiving->sent->sender) return FALSE;
  UiGuard lock(UiLock());
  if (t_receiving->sent->replied) return FALSE;
  ReplyLocked(t_receiving->sent, result);
  return TRUE;
}

BOOL InSendMessage() { return t_receiving && t_receiving->sent ? TRUE : FALSE; }

DWORD InSendMessageEx(LPVOID) {
  if (!t_receiving || !t_receiving->sent) return ISMEX_NOSEND;
  UiGuard lock(UiLock());
  const SentMessage* sent = t_receiving->sent;
  DWORD answer = sent->sender ? ISMEX_SEND : ISMEX_NOTIFY;
  if (sent->replied) answer |= ISMEX_REPLIED;
  return answer;
}
