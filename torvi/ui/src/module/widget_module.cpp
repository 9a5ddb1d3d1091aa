/*
 * Gives access to the grid task queue, closes grids through it and runs functions on the main
 * window's thread. The main window's handle is kept in one atomic, and until SetMainHWND has set
 * it, functions sent to the main thread are dropped.
 */
#include "ui/widget_module.h"

#include <atomic>

#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "module/grid_task_queue.h"
#include "ui/grid/tasks/grid_list_ctrl_close_task.h"
#include "win32/message_queue.h"
#include "win32/thread.h"
#include "win32/window.h"

namespace WidgetModule {
namespace {

std::atomic<HWND> g_mainWindow{nullptr};

}  // namespace

ITaskManage* WINAPI GetGridListTaskManageInstance() { return &widget_module::TheGridTaskQueue(); }

void WINAPI SafeCloseGridList(std::vector<void*> owners, boost::function<void()> closing) {
  widget_module::GridTaskQueue& queue = widget_module::TheGridTaskQueue();
  // Marking comes first, so that no waiting task of these owners passes the queue's check while
  // the close task is being added.
  queue.MarkOwnersClosed(owners);
  queue.AddTaskInFront(boost::make_shared<CAsynGridListCtrlCloseTask>(owners, closing));
}

void WINAPI SendFuncToMainThread(boost::function<void()> function) {
  const HWND main = g_mainWindow.load(std::memory_order_acquire);
  // An empty function would throw inside the main window's message handling.
  if (main == nullptr || !function) return;
  // SendMessageW returns only after the message is handled, so the address of this local function
  // stays valid; a posted message would outlive it.
  SendMessageW(main, kRunOnMainThreadMessage, 0, reinterpret_cast<LPARAM>(&function));
}

void WINAPI SetMainHWND(HWND window) {
  // The frame gives its own window, from its thread; null takes it back.
  DCHECK(window == nullptr || GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId());
  // Setting the same window again is allowed; changing to another needs a null in between.
  DCHECK(window == nullptr || g_mainWindow.load(std::memory_order_relaxed) == nullptr ||
         g_mainWindow.load(std::memory_order_relaxed) == window)
      << "one main window at a time";
  g_mainWindow.store(window, std::memory_order_release);
}

}  // namespace WidgetModule
