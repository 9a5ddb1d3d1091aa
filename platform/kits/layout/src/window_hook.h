// How a CUiBase sees its window's messages first: the window's procedure is replaced by one
// that offers each message to the registered object and then calls the procedure it
// replaced. Private to the layout kit; on the window's thread.

#ifndef PLATFORM_KITS_LAYOUT_SRC_WINDOW_HOOK_H_
#define PLATFORM_KITS_LAYOUT_SRC_WINDOW_HOOK_H_

#include "win32/types.h"

namespace uiLayout {

class CUiBase;

namespace internal {

// Routes the window's messages to `object` from now on (replacing an earlier object).
// False for a handle that is not a window.
bool HookWindow(HWND window, CUiBase* object);
// Ends the routing to `object`; the window's procedure goes back to the one replaced when
// nobody subclassed the window since (otherwise the hook only passes messages on).
void UnhookWindow(HWND window, const CUiBase* object);
// The object that gets the window's messages, or null.
CUiBase* HookedObject(HWND window);

}  // namespace internal
}  // namespace uiLayout

#endif  // PLATFORM_KITS_LAYOUT_SRC_WINDOW_HOOK_H_
