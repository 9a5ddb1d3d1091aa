// The installed broker for windows of other processes (win32/remote_windows.h).

#ifndef PLATFORM_WIN32_UI_SRC_REMOTE_BROKER_H_
#define PLATFORM_WIN32_UI_SRC_REMOTE_BROKER_H_

#include "win32/remote_windows.h"

namespace win32::internal {

// Null when none is installed.
RemoteWindowBroker* CurrentRemoteBroker();

// Makes this process's windows and thread queues reachable from the user's other
// processes (remote_window_listener.cpp), once; called when a thread first gets a queue.
void StartRemoteWindowListener();

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_REMOTE_BROKER_H_
