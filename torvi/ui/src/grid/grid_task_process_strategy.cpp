#include "ui/grid/grid_task_process_strategy.h"

#include <atomic>

#include <boost/make_shared.hpp>

#include "torvi_core/taskmanage.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"
#include "win32/message_queue.h"
#include "win32/sync.h"
#include "win32/thread.h"

// Shared by the strategy and every piece of its work still on its way. `running` is the
// thread inside a piece of work of the mode (0 when none); the GRID thread runs one task at
// a time, so there is at most one.
struct CGridTaskAsynProcessStrategy::Liveness {
  Liveness() : done(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
  Liveness(const Liveness&) = delete;
  Liveness& operator=(const Liveness&) = delete;
  ~Liveness() {
    if (done != nullptr) CloseHandle(done);
  }

  // The work runs only while the mode is there. `running` is set before `alive` is read and
  // Retire clears `alive` before it reads `running`, so either the work sees the mode gone or
  // Retire sees the work running and waits for it.
  void RunIfAlive(const boost::function<void()>& fn) {
    running.store(GetCurrentThreadId());
    if (alive.load() && fn) {
      try {
        fn();
      } catch (...) {
        Finish();
        throw;
      }
    }
    Finish();
  }

  void Finish() {
    running.store(0);
    SetEvent(done);
  }

  std::atomic<bool> alive{true};
  std::atomic<DWORD> running{0};
  HANDLE done;
};

CGridTaskAsynProcessStrategy::CGridTaskAsynProcessStrategy() : m_pLiveness(boost::make_shared<Liveness>()) {}

CGridTaskAsynProcessStrategy::~CGridTaskAsynProcessStrategy() { Retire(); }

void CGridTaskAsynProcessStrategy::Retire() {
  Liveness& liveness = *m_pLiveness;
  if (!liveness.alive.exchange(false)) return;
  // A task of the mode on the GRID thread may wait in a hand-over sent to this thread: answer
  // sent messages (each hand-over of the mode now does nothing) until the task has ended. A
  // task that retires its own mode does not wait for itself.
  const DWORD self = GetCurrentThreadId();
  for (DWORD running = liveness.running.load(); running != 0 && running != self; running = liveness.running.load()) {
    if (liveness.done == nullptr) break;
    if (MsgWaitForMultipleObjectsEx(1, &liveness.done, INFINITE, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE) ==
        WAIT_OBJECT_0 + 1) {
      MSG message;
      ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
  }
}

void CGridTaskAsynProcessStrategy::ProcessTask(boost::shared_ptr<CTask> task) {
  WidgetModule::GetGridListTaskManageInstance()->AddTaskInPack(task);
}

void CGridTaskAsynProcessStrategy::QueueWork(boost::function<void()> fn) const {
  boost::shared_ptr<Liveness> liveness = m_pLiveness;
  WidgetModule::GetGridListTaskManageInstance()->AddTaskInPack(
      boost::make_shared<CHPGridListBaseWorkTask>(m_pGrid, [liveness, fn] { liveness->RunIfAlive(fn); }));
}

void CGridTaskAsynProcessStrategy::fireGridDataChang(boost::function<void()> fn) const { QueueWork(fn); }

void CGridTaskAsynProcessStrategy::fireGridRowAdd(boost::function<void()> fn) const { QueueWork(fn); }

void CGridTaskAsynProcessStrategy::fireUpdateValueIf(boost::function<void()> fn) const { QueueWork(fn); }

void CGridTaskAsynProcessStrategy::fireGridUIDataChange(boost::function<void()> fn) const {
  if (!fn) return;
  // Run on the UI thread, as Retire is: a hand-over that arrives after the mode went does
  // nothing.
  boost::shared_ptr<Liveness> liveness = m_pLiveness;
  WidgetModule::SendFuncToMainThread([liveness, fn] {
    if (liveness->alive.load()) fn();
  });
}

void CGridTaskSynProcessStrategy::ProcessTask(boost::shared_ptr<CTask> task) {
  if (!task) return;
  try {
    task->Run();
  } catch (...) {
    // As on the GRID queue: a failing task ends without effect, here without reaching the
    // window code that asked for it.
  }
}
