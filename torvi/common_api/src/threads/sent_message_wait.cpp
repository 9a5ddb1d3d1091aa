#include "threads/sent_message_wait.h"

#include "base/bind.h"
#include "win32/message_queue.h"
#include "win32/sync.h"

namespace common_api {

namespace {

// Signals the event when the task that owns it is destroyed, whether it ran or was dropped
// unrun, so that the waiter never waits for a task that will not come.
class SignalOnDestruction {
 public:
  explicit SignalOnDestruction(HANDLE event) : event_(event) {}
  SignalOnDestruction(const SignalOnDestruction&) = delete;
  SignalOnDestruction& operator=(const SignalOnDestruction&) = delete;
  ~SignalOnDestruction() { SetEvent(event_); }

 private:
  HANDLE event_;
};

void RunTask(const base::Closure& task, SignalOnDestruction*) { task.Run(); }

}  // namespace

void WaitServingSentMessages(HANDLE event) {
  for (;;) {
    // A message sent before this wait began counts too: the queue may already have been looked
    // at since (a wait inside the handling of another sent message), which marks it seen.
    const DWORD woken = MsgWaitForMultipleObjectsEx(1, &event, INFINITE, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE);
    if (woken != WAIT_OBJECT_0 + 1) return;
    // Handles the sent messages and leaves every other message where it is.
    MSG message;
    PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

bool RunOnThreadServingSentMessages(TorviProcessThread::ID id, const base::Closure& task) {
  HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  const bool posted = TorviProcessThread::PostTask(
      id, FROM_HERE, base::Bind(&RunTask, task, base::Owned(new SignalOnDestruction(done))));
  if (posted) WaitServingSentMessages(done);
  CloseHandle(done);
  return posted;
}

}  // namespace common_api
