/*
 * Looks for a queued message first and waits only when there is none.
 */
#include "tracking_message.h"

#include "win32/message_queue.h"
#include "win32/modal_loop.h"
#include "win32/sync.h"

namespace win32::internal {

Tracked TakeTrackingMessage(MSG* msg, DWORD idle_wait_ms) {
  // Peeks again after every wait, because waking up does not guarantee a message to take.
  while (!PeekMessageW(msg, nullptr, 0, 0, PM_REMOVE)) {
    if (PersonCanAnswer()) {
      WaitMessage();
    } else if (idle_wait_ms == 0 ||
               MsgWaitForMultipleObjects(0, nullptr, FALSE, idle_wait_ms, QS_ALLINPUT) == WAIT_TIMEOUT) {
      return Tracked::kIdle;
    }
  }
  if (msg->message != WM_QUIT) return Tracked::kMessage;
  // wParam holds the exit code, which the outer loop needs to receive unchanged.
  PostQuitMessage(static_cast<int>(msg->wParam));
  return Tracked::kQuit;
}

}  // namespace win32::internal
