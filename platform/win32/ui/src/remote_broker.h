// The installed broker for windows of other processes (win32/remote_windows.h).
#pragma once

#include "win32/remote_windows.h"

namespace win32::internal {

// Null when none is installed.
RemoteWindowBroker* CurrentRemoteBroker();

}  // namespace win32::internal
