// The seam to windows of other processes.
//
// The window table knows only this process's windows. The registry of named objects
// shared between the user's processes installs a broker here; FindWindow(Ex) asks it when
// no window of this process matches, and IsWindow, PostMessage, SendMessage and
// GetWindowThreadProcessId hand it handles that are not this process's, as
// PostThreadMessage hands it thread IDs of no thread here. Without a broker such handles
// are stale. Install it once, before other threads use windows.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_REMOTE_WINDOWS_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_REMOTE_WINDOWS_H_

#include "win32/types.h"

namespace win32 {

class RemoteWindowBroker {
 public:
  virtual ~RemoteWindowBroker() = default;

  virtual HWND FindTopLevelWindow(LPCWSTR class_name, LPCWSTR window_name) = 0;
  virtual bool IsRemoteWindow(HWND window) = 0;
  virtual bool PostRemoteMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) = 0;
  virtual LRESULT SendRemoteMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) = 0;
  // 0 when the window is no other process's.
  virtual DWORD GetRemoteWindowThreadProcessId(HWND window, DWORD* process) = 0;
  // False when the thread is no other process's or has no message queue.
  virtual bool PostRemoteThreadMessage(DWORD thread_id, UINT message, WPARAM wparam, LPARAM lparam) = 0;
};

// Not owned; null removes it.
void SetRemoteWindowBroker(RemoteWindowBroker* broker);

}  // namespace win32

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_REMOTE_WINDOWS_H_
