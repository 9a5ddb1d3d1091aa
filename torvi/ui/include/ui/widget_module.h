// The module functions that join WidgetModule's worker threads to the UI thread and close
// grids safely.
//
// Grid work (filtering, sorting, reloading the rows of multipurpose grids) runs as tasks on
// the one GRID queue, on process thread 2. Its results reach the UI thread only through
// SendFuncToMainThread: window message kRunOnMainThreadMessage sent to the main window that
// the main frame gave with SetMainHWND, whose handler calls the boost::function<void()> at
// lParam. The sender waits until it has run; the UI thread never waits on a worker.

#ifndef TORVI_UI_INCLUDE_UI_WIDGET_MODULE_H_
#define TORVI_UI_INCLUDE_UI_WIDGET_MODULE_H_

#include <vector>

#include <boost/function.hpp>

#include "win32/message.h"
#include "win32/types.h"

class ITaskManage;

namespace WidgetModule {

// The message the main window answers by calling the function at lParam.
inline constexpr UINT kRunOnMainThreadMessage = WM_USER + 0x8A5;

// The GRID queue, made on the first call and kept until the process ends. Any thread.
ITaskManage* WINAPI GetGridListTaskManageInstance();

// Drops the queued GRID work of `owners` (a pane's grids, each added by its Close, and its
// other visitors), then runs `closing` on the UI thread; returns at once. From the call on,
// no task of those owners runs, also one queued meanwhile; the GRID thread finishes the task
// it is running first. The closing function is where the pane's grids may be destroyed.
void WINAPI SafeCloseGridList(std::vector<void*> owners, boost::function<void()> closing);

// Runs `function` on the UI thread and returns after it has run; at once when called there.
// Dropped unrun while no main window is set; an empty function does nothing.
void WINAPI SendFuncToMainThread(boost::function<void()> function);

// The main frame gives its window once, while it is created, before workers send functions,
// and takes it back with null as it goes; another window is given only after that.
void WINAPI SetMainHWND(HWND window);

}  // namespace WidgetModule

#endif  // TORVI_UI_INCLUDE_UI_WIDGET_MODULE_H_
