// What the pane benchmarks over a GRID thread share: the main window's run of a function the
// GRID thread hands it, and waiting, on the UI thread, until the GRID thread ran what was
// queued before and the main window took the rows it handed over.

#ifndef BENCH_GRID_SETTLE_FOR_BENCHMARK_H_
#define BENCH_GRID_SETTLE_FOR_BENCHMARK_H_

#include <boost/function.hpp>
#include <boost/make_shared.hpp>

#include "base/waitable_event.h"
#include "torvi_core/taskmanage.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"
#include "win32/message_queue.h"

// For the main window's WindowProc: runs the function of a WidgetModule hand-over message and
// answers true; false for any other message.
inline bool RunMainThreadFunctionForBenchmark(UINT message, LPARAM lParam) {
  if (message != WidgetModule::kRunOnMainThreadMessage) return false;
  (*reinterpret_cast<boost::function<void()>*>(lParam))();
  return true;
}

// Waits, on any thread but the GRID thread, until the GRID thread ran what was queued before;
// for benchmarks without a main window, whose hand-overs to the window are left out.
inline void WaitForGridQueueForBenchmark() {
  base::WaitableEvent done(base::WaitableEvent::ResetPolicy::AUTOMATIC,
                           base::WaitableEvent::InitialState::NOT_SIGNALED);
  WidgetModule::GetGridListTaskManageInstance()->AddTaskInPack(
      boost::make_shared<CHPGridListBaseWorkTask>(nullptr, [&done] { done.Signal(); }));
  done.Wait();
}

inline void SettleGridForBenchmark() {
  bool done = false;
  auto marker = boost::make_shared<CHPGridListBaseWorkTask>(
      nullptr, [&done] { WidgetModule::SendFuncToMainThread([&done] { done = true; }); });
  WidgetModule::GetGridListTaskManageInstance()->AddTaskInPack(marker);
  MSG message;
  while (!done) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    if (!done) MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
  }
}

#endif  // BENCH_GRID_SETTLE_FOR_BENCHMARK_H_
