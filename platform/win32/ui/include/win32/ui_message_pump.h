// The UI thread's base::MessagePump: one loop for the thread's window messages and the
// base::MessageLoop's tasks.
//
// Tasks and posted messages keep the order in which they were posted: every task posted
// to the loop is represented in the thread's queue by a message to the pump's own
// (message-only) window, so a task runs where it was posted among the messages. Any
// message loop of the thread takes part, nested GetMessage loops (modal dialogs) too:
// they run tasks while the base loop allows nested tasks, and always handle sent
// messages. Delayed tasks are driven by a timer of the pump's window, hence by
// base::TimeTicks (virtual time in tests). WM_QUIT ends the innermost Run and is posted
// again for the loops outside it.
//
// Every message except the pump's own is first offered to PreTranslate; a message it
// answers true for is neither translated nor dispatched. Each time the thread's queue runs
// dry (no message, no task due, no idle work of the loop left), OnIdle runs once before the
// pump waits: a framework's idle-time work (the state of its command elements) goes there.
//
// Linking this library makes it the pump of every base::MessageLoopForUI (installed with
// MessageLoop::InitMessagePumpForUIFactory); a derived pump is given to MessageLoopForUI's
// constructor. Create, run and destroy it on the UI thread; ScheduleWork from any thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_UI_MESSAGE_PUMP_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_UI_MESSAGE_PUMP_H_

#include <atomic>
#include <cstdint>
#include <memory>

#include "base/message_pump.h"
#include "base/time.h"
#include "win32/message.h"
#include "win32/types.h"

namespace win32 {

class MessagePumpForUI : public base::MessagePump {
 public:
  MessagePumpForUI();
  ~MessagePumpForUI() override;

  void Run(Delegate* delegate) override;
  void Quit() override;
  void ScheduleWork() override;
  void ScheduleDelayedWork(const base::TimeTicks& delayed_work_time) override;
  void WillQueueImmediateTask() override;

 protected:
  // True when the message was handled and must not be dispatched.
  virtual bool PreTranslate(MSG* msg);
  // The queue ran dry and the pump is about to wait; true when the pump is to look again
  // before it waits (the idle work posted or sent something). Nothing by default.
  virtual bool OnIdle();

 private:
  struct RunState;
  static LRESULT CALLBACK PumpWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  // One message from the queue, translated and dispatched; false when there was none.
  bool ProcessNextMessage();
  // Runs one task, counting it as started; false when none ran.
  bool DoWorkCounted(Delegate* delegate);
  // A work message stands for the tasks queued before it was posted (`ticket` of them):
  // it runs one only when fewer have started, so a wake-up never runs a task ahead of
  // the messages posted before that task.
  void HandleWorkMessage(uint64_t ticket);
  void HandleTimerMessage();
  void ArmDelayedWorkTimer();

  HWND window_ = nullptr;
  std::atomic<uint64_t> tasks_queued_{0};
  uint64_t tasks_started_ = 0;
  RunState* state_ = nullptr;
  base::TimeTicks delayed_work_time_;
};

// Installs MessagePumpForUI as the pump of new MessageLoopForUI objects (also done when
// the library loads). Returns false when another factory is installed already.
bool InitMessagePumpForUI();

}  // namespace win32

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_UI_MESSAGE_PUMP_H_
