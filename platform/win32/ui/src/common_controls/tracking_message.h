// The next message for a loop that follows the mouse inside a control's own handling (a
// press that may become a drag, the drag itself). Private to win32_ui; on the loop's
// thread.

#ifndef PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_TRACKING_MESSAGE_H_
#define PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_TRACKING_MESSAGE_H_

#include "win32/message.h"
#include "win32/types.h"

namespace win32::internal {

enum class Tracked {
  kMessage,
  // Nothing waits and, where nobody can answer, nothing came from another thread within
  // the wait: the loop ends rather than wait for a person who is not there.
  kIdle,
  // WM_QUIT came; it is posted again for the loop outside.
  kQuit,
};

// Where a person can answer, waits as long as it takes.
Tracked TakeTrackingMessage(MSG* msg, DWORD idle_wait_ms);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_TRACKING_MESSAGE_H_
