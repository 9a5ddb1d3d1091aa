// Posting a heap object to a window whose handler takes it over and deletes it: the object
// is deleted here instead when the message can never arrive (PostOwnedMessageW). The
// handler casts the parameter back to T* and deletes it, as it would for a plain post.
#pragma once

#include <memory>

#include "win32/message_queue.h"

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
