// The thread queue's inner operations, shared by the send, post, get and wait calls.

#ifndef PLATFORM_WIN32_UI_SRC_QUEUE_H_
#define PLATFORM_WIN32_UI_SRC_QUEUE_H_

#include "base/time.h"
#include "window_state.h"

namespace win32::internal {

// Appends a posted message (its time and cursor position are set here).
void PostLocked(ThreadQueue* queue, MSG msg);
void PostFrontLocked(ThreadQueue* queue, MSG msg);
void PostInputLocked(ThreadQueue* queue, RawInput input);

// Handles one message sent from another thread; false when none waits. Unlocks while the
// window procedure runs.
bool ProcessOneSentLocked(UiGuard& lock, ThreadQueue* queue);
void ProcessSentMessagesLocked(UiGuard& lock, ThreadQueue* queue);

// Sleeps until the queue is woken or `deadline` (null: none) passes; on the Qt UI thread
// it runs Qt's event loop meanwhile. Unlocks while it sleeps.
void WaitForQueueLocked(UiGuard& lock, ThreadQueue* queue, base::TimeTicks deadline);

// The message the queue yields next, in Win32 order; sent messages are handled first.
// Unlocks while sending (sent messages, hit-testing). False when none matches.
bool TakeMessageLocked(UiGuard& lock, ThreadQueue* queue, MSG* out, HWND filter, UINT first, UINT last, UINT flags);
// Posts (window, message, wparam) unless such a message waits in the queue already.
void PostUnlessQueued(HWND window, UINT message, WPARAM wparam);
bool MatchesFilterLocked(const MSG& msg, HWND filter, UINT first, UINT last);

// The timers' part (timer.cpp): the due WM_TIMER (removed: next period starts), and the
// earliest due time of the queue's timers and hover notices (null: none).
bool TakeTimerMessageLocked(ThreadQueue* queue, HWND filter, UINT first, UINT last, bool remove, MSG* out);
base::TimeTicks NextTimerDueLocked(ThreadQueue* queue);
// Whether `proc` is the procedure of the timer (window, id); takes the lock.
bool IsRegisteredTimerProc(HWND window, UINT_PTR id, LPARAM proc);
// A timer with an absolute due time that fires once (the UI pump's delayed work).
void SetOneShotTimerLocked(Window* window, UINT_PTR id, base::TimeTicks due);
void KillTimersOfWindowLocked(ThreadQueue* queue, HWND window);

// The painting part (window_paint.cpp).
bool TakePaintMessageLocked(ThreadQueue* queue, HWND filter, MSG* out);

// The input part (input.cpp): turns the oldest raw input into a message for a window,
// sending WM_NCHITTEST, WM_SETCURSOR and WM_MOUSEACTIVATE on the way. False when the input
// went nowhere (it is consumed all the same).
bool RouteInputLocked(UiGuard& lock, ThreadQueue* queue, const RawInput& input, MSG* out);
// WM_MOUSEHOVER notices that are due.
bool TakeHoverMessageLocked(ThreadQueue* queue, HWND filter, bool remove, MSG* out);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_QUEUE_H_
