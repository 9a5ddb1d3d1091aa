#include "window_hook.h"

#include <map>
#include <mutex>

#include "layout/ui_base.h"
#include "win32/message.h"
#include "win32/window.h"

namespace uiLayout::internal {
namespace {

struct Hook {
  WNDPROC previous = nullptr;
  CUiBase* object = nullptr;
};

std::mutex& TableLock() {
  static std::mutex lock;
  return lock;
}

std::map<HWND, Hook>& Table() {
  static std::map<HWND, Hook> table;
  return table;
}

bool Find(HWND window, Hook* hook) {
  std::lock_guard<std::mutex> guard(TableLock());
  auto it = Table().find(window);
  if (it == Table().end()) return false;
  *hook = it->second;
  return true;
}

}  // namespace

CUiBase* HookedObject(HWND window);

namespace {

LRESULT CALLBACK HookProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Hook hook;
  if (!Find(window, &hook)) return DefWindowProcW(window, message, wparam, lparam);
  if (hook.object != nullptr) hook.object->OnMessage(window, message, wparam, lparam);
  // The object may be gone now: the window's own handler of this message may delete it.
  const LRESULT result = CallWindowProcW(hook.previous, window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    // The window's end unregisters an object that is still registered.
    if (CUiBase* still = HookedObject(window)) still->UnregistWindow(window);
    std::lock_guard<std::mutex> guard(TableLock());
    Table().erase(window);
  }
  return result;
}

}  // namespace

bool HookWindow(HWND window, CUiBase* object) {
  if (!IsWindow(window)) return false;
  {
    std::lock_guard<std::mutex> guard(TableLock());
    auto it = Table().find(window);
    if (it != Table().end()) {
      it->second.object = object;
      return true;
    }
  }
  auto previous =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HookProc)));
  if (previous == nullptr) return false;
  std::lock_guard<std::mutex> guard(TableLock());
  Table()[window] = Hook{previous, object};
  return true;
}

void UnhookWindow(HWND window, const CUiBase* object) {
  std::lock_guard<std::mutex> guard(TableLock());
  auto it = Table().find(window);
  if (it == Table().end() || it->second.object != object) return;
  it->second.object = nullptr;
  const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
  if (current != &HookProc) return;  // another subclass sits on top: keep passing on
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it->second.previous));
  Table().erase(it);
}

CUiBase* HookedObject(HWND window) {
  Hook hook;
  return Find(window, &hook) ? hook.object : nullptr;
}

}  // namespace uiLayout::internal
