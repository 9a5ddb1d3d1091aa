// The installed broker for windows of other processes (win32/remote_windows.h).
#pragma once

#include "win32/remote_windows.h"

namespace win32::internal {

// Null when none is installed.
RemoteWindowBroker* CurrentRemoteBroker();

// Makes this process's windows and thread queues reachable from the user's other
// processes (remote_window_listener.cpp), once; called when a thread first gets a queue.
void StartRemoteWindowListener();

}  // namespace win32::internal
