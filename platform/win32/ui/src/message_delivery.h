// Calling window procedures: the one path by which the system hands a message to a
// window, so that hooks and spies see what the procedure sees.

#ifndef PLATFORM_WIN32_UI_SRC_MESSAGE_DELIVERY_H_
#define PLATFORM_WIN32_UI_SRC_MESSAGE_DELIVERY_H_

#include "win32/message.h"
#include "win32/types.h"

namespace win32::internal {

enum class Delivery {
  // Sent on the window's own thread (SendMessage, or the system's own notices).
  kSent,
  // Sent by another thread and handled here.
  kSentFromOtherThread,
  // Taken from the queue and dispatched.
  kPosted,
};

// Calls the window's current procedure on the calling thread (its owner); 0 when the
// window is gone.
LRESULT DeliverMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, Delivery delivery);
// The same with the window's procedure already found (null: 0).
LRESULT DeliverMessageTo(WNDPROC proc, HWND window, UINT message, WPARAM wparam, LPARAM lparam, Delivery delivery);

// Dispatches a posted message in a frame of its own, so that InSendMessage and
// ReplyMessage inside it do not reach a sent message further out.
LRESULT DispatchInFrame(const MSG& msg);

// The spies of ui_test_hooks and the WH_CALLWNDPROC hooks; cheap when none are installed.
void RecordForSpies(HWND window, UINT message, WPARAM wparam, LPARAM lparam, bool posted);
void RunCallWndProcHooks(HWND window, UINT message, WPARAM wparam, LPARAM lparam, bool from_this_thread);
// WH_CBT: true when a hook refuses the action.
bool RunCbtHooks(int code, WPARAM wparam, LPARAM lparam);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_MESSAGE_DELIVERY_H_
