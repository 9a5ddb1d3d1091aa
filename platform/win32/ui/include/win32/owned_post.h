// Posting a heap object to a window whose handler takes it over and deletes it, with the
// object freed by the window system instead when the message can never arrive.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_OWNED_POST_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_OWNED_POST_H_

#include <memory>

#include "win32/types.h"

// Not of Win32: posts a message that carries a heap object its receiver frees, and frees
// it with `discard` (given the message as posted) when the message can never arrive: the
// window is not one of this process's (then the call fails), or is destroyed, or its
// thread ends, with the message still queued. Once the message is taken from the queue
// (GetMessage, or PeekMessage with PM_REMOVE) the object is the taker's. `discard` runs
// on the posting thread for a failed post and on the window's thread otherwise, without
// the window system's lock. The templates below wrap it for a std::unique_ptr: the handler
// casts the parameter back to T* and deletes it, as it would for a plain post.
using POSTDISCARDPROC = void (*)(UINT message, WPARAM wparam, LPARAM lparam);
BOOL PostOwnedMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam, POSTDISCARDPROC discard);

namespace win32 {

namespace internal {
template <typename T>
void DeletePostedWParam(UINT, WPARAM wparam, LPARAM) {
  delete reinterpret_cast<T*>(wparam);
}
template <typename T>
void DeletePostedLParam(UINT, WPARAM, LPARAM lparam) {
  delete reinterpret_cast<T*>(lparam);
}
}  // namespace internal

// The object goes in the message's wparam.
template <typename T>
BOOL PostOwnedWParam(HWND window, UINT message, std::unique_ptr<T> object, LPARAM lparam = 0) {
  return PostOwnedMessageW(window, message, reinterpret_cast<WPARAM>(object.release()), lparam,
                           &internal::DeletePostedWParam<T>);
}

// The object goes in the message's lparam.
template <typename T>
BOOL PostOwnedLParam(HWND window, UINT message, WPARAM wparam, std::unique_ptr<T> object) {
  return PostOwnedMessageW(window, message, wparam, reinterpret_cast<LPARAM>(object.release()),
                           &internal::DeletePostedLParam<T>);
}

}  // namespace win32

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_OWNED_POST_H_
