// The window longs, text, properties, the tree queries, enumeration and FindWindow.
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "qt_ui.h"
#include "remote_broker.h"
#include "text_convert.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/window.h"
#include "window_paint_state.h"
#include "window_state.h"

using namespace win32::internal;

namespace {

template <typename T>
bool ExtraSlot(Window* window, int index, T** slot) {
  if (index < 0 || static_cast<size_t>(index) + sizeof(T) > window->extra.size()) {
    SetLastError(ERROR_INVALID_INDEX);
    return false;
  }
  *slot = reinterpret_cast<T*>(window->extra.data() + index);
  return true;
}

LONG_PTR ReadLong(HWND handle, int index, bool wide) {
  UiGuard lock(UiLock());
  Window* window = FindOrFailLocked(handle);
  if (!window) return 0;
  switch (index) {
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(window->proc);
    case GWLP_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(window->instance);
    case GWLP_HWNDPARENT:
      return reinterpret_cast<LONG_PTR>(window->parent ? window->parent : window->owner);
    case GWLP_ID:
      return window->id;
    case GWL_STYLE:
      return static_cast<LONG>(window->style);
    case GWL_EXSTYLE:
      return static_cast<LONG>(window->ex_style);
    case GWLP_USERDATA:
      return window->user_data;
    default:
      break;
  }
  if (wide) {
    LONG_PTR* slot = nullptr;
    return ExtraSlot(window, index, &slot) ? *slot : 0;
  }
  LONG* slot = nullptr;
  return ExtraSlot(window, index, &slot) ? *slot : 0;
}

LONG_PTR ChangeStyle(HWND handle, int index, DWORD new_style) {
  DWORD old_style = 0;
  {
    UiGuard lock(UiLock());
    Window* window = FindOrFailLocked(handle);
    if (!window) return 0;
    old_style = index == GWL_STYLE ? window->style : window->ex_style;
  }
  STYLESTRUCT change{old_style, new_style};
  SendMessageW(handle, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
  {
    UiGuard lock(UiLock());
    Window* window = FindLocked(handle);
    if (!window) return static_cast<LONG>(old_style);
    (index == GWL_STYLE ? window->style : window->ex_style) = change.styleNew;
  }
  SendMessageW(handle, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
  return static_cast<LONG>(old_style);
}

LONG_PTR WriteLong(HWND handle, int index, LONG_PTR value, bool wide) {
  if (index == GWL_STYLE || index == GWL_EXSTYLE) {
    return ChangeStyle(handle, index, static_cast<DWORD>(value));
  }
  UiGuard lock(UiLock());
  Window* window = FindOrFailLocked(handle);
  if (!window) return 0;
  SetLastError(ERROR_SUCCESS);
  switch (index) {
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(std::exchange(window->proc, reinterpret_cast<WNDPROC>(value)));
    case GWLP_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(std::exchange(window->instance, reinterpret_cast<HINSTANCE>(value)));
    case GWLP_HWNDPARENT: {
      Window* owner = FindLocked(reinterpret_cast<HWND>(value));
      const HWND old = window->owner;
      window->owner = owner ? RootLocked(owner)->handle : nullptr;
      return reinterpret_cast<LONG_PTR>(old);
    }
    case GWLP_ID:
      return std::exchange(window->id, value);
    case GWLP_USERDATA:
      return std::exchange(window->user_data, value);
    default:
      break;
  }
  if (wide) {
    LONG_PTR* slot = nullptr;
    return ExtraSlot(window, index, &slot) ? std::exchange(*slot, value) : 0;
  }
  LONG* slot = nullptr;
  return ExtraSlot(window, index, &slot) ? std::exchange(*slot, static_cast<LONG>(value)) : 0;
}

bool ClassMatches(const Window* window, LPCWSTR class_name) {
  if (!class_name) return true;
  if (IsAtomName(class_name)) {
    return window->window_class->atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(class_name));
  }
  return NamesEqual(window->window_class->name, class_name);
}

void CollectDescendantsLocked(const Window* window, std::vector<HWND>* out) {
  for (HWND child : window->children) {
    out->push_back(child);
    if (const Window* found = FindLocked(child)) CollectDescendantsLocked(found, out);
  }
}

BOOL Enumerate(const std::vector<HWND>& windows, WNDENUMPROC callback, LPARAM lparam) {
  if (!callback) return FALSE;
  for (HWND window : windows) {
    if (!IsWindow(window)) continue;
    if (!callback(window, lparam)) return FALSE;
  }
  return TRUE;
}

}  // namespace

LONG_PTR GetWindowLongPtrW(HWND window, int index) { return ReadLong(window, index, true); }
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value) { return WriteLong(window, index, value, true); }
LONG GetWindowLongW(HWND window, int index) { return static_cast<LONG>(ReadLong(window, index, false)); }
LONG SetWindowLongW(HWND window, int index, LONG value) {
  return static_cast<LONG>(WriteLong(window, index, value, false));
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return procedure ? procedure(window, message, wparam, lparam) : 0;
}

HWND GetParent(HWND handle) {
  UiGuard lock(UiLock());
  Window* window = FindOrFailLocked(handle);
  if (!window) return nullptr;
  if (window->style & WS_CHILD) return window->parent;
  return (window->style & WS_POPUP) ? window->owner : nullptr;
}

HWND SetParent(HWND child, HWND new_parent) {
  WindowWidget* widget = nullptr;
  HWND old = nullptr;
  bool now_top_level = false;
  {
    UiGuard lock(UiLock());
    auto& state = StateLocked();
    Window* window = FindOrFailLocked(child);
    if (!window) return nullptr;
    if (new_parent == state.desktop) new_parent = nullptr;
    Window* parent = nullptr;
    if (new_parent) {
      parent = FindOrFailLocked(new_parent);
      if (!parent) return nullptr;
      if (parent == window || IsDescendantLocked(window, parent)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
      }
    }
    old = window->parent ? window->parent : state.desktop;
    if (window->parent) InvalidateParentAreaLocked(window, window->rect);
    std::erase(SiblingsLocked(window), child);
    const bool was_top_level = !window->parent;
    window->parent = new_parent;
    window->message_only = false;
    // The window keeps its position numbers, now in the new parent's client area, and
    // comes to the top of its new siblings.
    auto& siblings = SiblingsLocked(window);
    siblings.insert(siblings.begin(), child);
    if (was_top_level && parent) {
      widget = std::exchange(window->widget, nullptr);
      window->surface.reset();
    }
    now_top_level = !parent && !was_top_level;
    if (IsVisibleLocked(window)) InvalidateWholeLocked(window);
  }
  if (widget) DestroyWindowWidget(widget);
  if (now_top_level) SyncWindowWidget(child);
  return old;
}

HWND GetAncestor(HWND handle, UINT flags) {
  UiGuard lock(UiLock());
  Window* window = FindOrFailLocked(handle);
  if (!window) return nullptr;
  switch (flags) {
    case GA_PARENT:
      return window->parent ? window->parent : StateLocked().desktop;
    case GA_ROOT:
      return RootLocked(window)->handle;
    case GA_ROOTOWNER: {
      Window* root = RootLocked(window);
      while (Window* owner = FindLocked(root->owner)) root = RootLocked(owner);
      return root->handle;
    }
    default:
      return nullptr;
  }
}

HWND GetWindow(HWND handle, UINT command) {
  UiGuard lock(UiLock());
  auto& state = StateLocked();
  if (handle == state.desktop) {
    return command == GW_CHILD && !state.top_levels.empty() ? state.top_levels.front() : nullptr;
  }
  Window* window = FindOrFailLocked(handle);
  if (!window) return nullptr;
  if (command == GW_OWNER) return window->owner;
  if (command == GW_CHILD) return window->children.empty() ? nullptr : window->children.front();
  if (command == GW_ENABLEDPOPUP) {
    // The topmost shown, enabled pop-up the window owns, directly or through another
    // pop-up of its own (a dialog's message box); the window itself when it owns none.
    for (HWND other : state.top_levels) {
      Window* popup = FindLocked(other);
      if (!popup || other == handle || !(popup->style & WS_VISIBLE) || (popup->style & WS_DISABLED)) {
        continue;
      }
      for (Window* owner = FindLocked(popup->owner); owner; owner = FindLocked(owner->owner)) {
        if (owner->handle == handle) return other;
      }
    }
    return handle;
  }
  const auto& siblings = SiblingsLocked(window);
  auto it = std::find(siblings.begin(), siblings.end(), handle);
  if (it == siblings.end()) return nullptr;
  switch (command) {
    case GW_HWNDFIRST:
      return siblings.front();
    case GW_HWNDLAST:
      return siblings.back();
    case GW_HWNDNEXT:
      return std::next(it) == siblings.end() ? nullptr : *std::next(it);
    case GW_HWNDPREV:
      return it == siblings.begin() ? nullptr : *std::prev(it);
    default:
      return nullptr;
  }
}

HWND GetTopWindow(HWND handle) { return GetWindow(handle ? handle : GetDesktopWindow(), GW_CHILD); }

BOOL IsChild(HWND parent, HWND handle) {
  UiGuard lock(UiLock());
  const Window* ancestor = FindLocked(parent);
  const Window* window = FindLocked(handle);
  if (!ancestor || !window) return FALSE;
  // Only the chain of child windows counts: an owned window is not a child.
  for (const Window* w = window; w && (w->style & WS_CHILD); w = FindLocked(w->parent)) {
    if (w->parent == parent) return TRUE;
  }
  return FALSE;
}

HWND GetDesktopWindow() {
  UiGuard lock(UiLock());
  return StateLocked().desktop;
}

HWND GetDlgItem(HWND dialog, int id) {
  UiGuard lock(UiLock());
  Window* window = FindOrFailLocked(dialog);
  if (!window) return nullptr;
  for (HWND child : window->children) {
    Window* found = FindLocked(child);
    if (found && static_cast<int>(found->id) == id) return child;
  }
  return nullptr;
}

int GetDlgCtrlID(HWND handle) {
  UiGuard lock(UiLock());
  Window* window = FindOrFailLocked(handle);
  return window ? static_cast<int>(window->id) : 0;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM lparam) {
  std::vector<HWND> windows;
  {
    UiGuard lock(UiLock());
    if (!parent || parent == StateLocked().desktop) {
      windows = StateLocked().top_levels;
    } else if (Window* window = FindOrFailLocked(parent)) {
      CollectDescendantsLocked(window, &windows);
    } else {
      return FALSE;
    }
  }
  return Enumerate(windows, callback, lparam);
}

BOOL EnumWindows(WNDENUMPROC callback, LPARAM lparam) {
  std::vector<HWND> windows;
  {
    UiGuard lock(UiLock());
    windows = StateLocked().top_levels;
  }
  return Enumerate(windows, callback, lparam);
}

BOOL EnumThreadWindows(DWORD thread_id, WNDENUMPROC callback, LPARAM lparam) {
  std::vector<HWND> windows;
  {
    UiGuard lock(UiLock());
    for (HWND top : StateLocked().top_levels) {
      Window* window = FindLocked(top);
      if (window && window->thread_id == thread_id) windows.push_back(top);
    }
  }
  return Enumerate(windows, callback, lparam);
}

DWORD GetWindowThreadProcessId(HWND handle, LPDWORD process) {
  {
    UiGuard lock(UiLock());
    if (Window* window = FindLocked(handle)) {
      if (process) *process = static_cast<DWORD>(getpid());
      return window->thread_id;
    }
  }
  if (auto* broker = CurrentRemoteBroker()) {
    if (DWORD thread = broker->GetRemoteWindowThreadProcessId(handle, process)) return thread;
  }
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return 0;
}

HWND FindWindowExW(HWND parent, HWND child_after, LPCWSTR class_name, LPCWSTR window_name) {
  UiGuard lock(UiLock());
  auto& state = StateLocked();
  const std::vector<HWND>* list = &state.top_levels;
  if (parent == HWND_MESSAGE) {
    list = &state.message_only;
  } else if (parent && parent != state.desktop) {
    Window* window = FindOrFailLocked(parent);
    if (!window) return nullptr;
    list = &window->children;
  }
  auto it = list->begin();
  if (child_after) {
    it = std::find(list->begin(), list->end(), child_after);
    if (it == list->end()) return nullptr;
    ++it;
  }
  for (; it != list->end(); ++it) {
    Window* window = FindLocked(*it);
    if (!window || window->phase == WindowPhase::kCreating || !ClassMatches(window, class_name)) {
      continue;
    }
    if (window_name && !NamesEqual(window->text, window_name)) continue;
    return *it;
  }
  return nullptr;
}

HWND FindWindowW(LPCWSTR class_name, LPCWSTR window_name) {
  if (HWND found = FindWindowExW(nullptr, nullptr, class_name, window_name)) return found;
  if (auto* broker = CurrentRemoteBroker()) {
    return broker->FindTopLevelWindow(class_name, window_name);
  }
  return nullptr;
}

HWND FindWindowA(LPCSTR class_name, LPCSTR window_name) {
  const WideClassName class_arg(class_name);
  const std::u16string wide_name = FromAnsi(window_name);
  return FindWindowW(class_arg.get(), window_name ? wide_name.c_str() : nullptr);
}

BOOL EnableWindow(HWND handle, BOOL enable) {
  bool was_disabled = false;
  bool drop_focus = false;
  bool drop_capture = false;
  {
    UiGuard lock(UiLock());
    Window* window = FindOrFailLocked(handle);
    if (!window) return FALSE;
    was_disabled = (window->style & WS_DISABLED) != 0;
    if (was_disabled == !enable) return was_disabled;
    if (enable) {
      window->style &= ~WS_DISABLED;
    } else {
      window->style |= WS_DISABLED;
      ThreadQueue* queue = QueueLocked(window->thread_id);
      if (queue && window->thread_id == CurrentThread()) {
        Window* focus = FindLocked(queue->focus);
        drop_focus = focus && (focus == window || IsDescendantLocked(window, focus));
        drop_capture = queue->capture == handle;
      }
    }
  }
  if (!enable) SendMessageW(handle, WM_CANCELMODE, 0, 0);
  if (drop_focus) SetFocus(nullptr);
  if (drop_capture) ReleaseCapture();
  SendMessageW(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return was_disabled;
}

BOOL IsWindowEnabled(HWND handle) {
  UiGuard lock(UiLock());
  Window* window = FindOrFailLocked(handle);
  return window && IsEnabledLocked(window) ? TRUE : FALSE;
}

BOOL SetWindowTextW(HWND window, LPCWSTR text) {
  return SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : u"")) ? TRUE : FALSE;
}

BOOL SetWindowTextA(HWND window, LPCSTR text) {
  const std::u16string wide = FromAnsi(text);
  return SetWindowTextW(window, wide.c_str());
}

int GetWindowTextW(HWND window, LPWSTR buffer, int max_count) {
  if (!buffer || max_count <= 0) return 0;
  buffer[0] = u'\0';
  if (!IsWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return static_cast<int>(
      SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(max_count), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextA(HWND window, LPSTR buffer, int max_count) {
  if (!buffer || max_count <= 0) return 0;
  buffer[0] = '\0';
  const int length = GetWindowTextLengthW(window);
  std::u16string wide(static_cast<size_t>(length) + 1, u'\0');
  const int got = GetWindowTextW(window, wide.data(), length + 1);
  wide.resize(static_cast<size_t>(got));
  return CopyOutAnsi(wide, buffer, max_count);
}

int GetWindowTextLengthW(HWND window) {
  if (!IsWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
}

namespace {

using WindowProps = std::vector<std::pair<std::u16string, HANDLE>>;

// `step(props, key)` on the window's properties and the name's key, under the UI lock;
// `failed` for no name or no such window.
template <class Result, class Step>
Result WithPropsLocked(HWND handle, LPCWSTR name, Result failed, Step step) {
  if (!name) return failed;
  UiGuard lock(UiLock());
  Window* window = FindOrFailLocked(handle);
  if (!window) return failed;
  return step(window->props, NameKey(name));
}

// The property called `key`, as names compare; the end of the list for none.
WindowProps::iterator FindProp(WindowProps& props, const std::u16string& key) {
  return std::find_if(props.begin(), props.end(), [&](const auto& prop) { return NamesEqual(prop.first, key); });
}

}  // namespace

BOOL SetPropW(HWND handle, LPCWSTR name, HANDLE data) {
  return WithPropsLocked(handle, name, FALSE, [&](WindowProps& props, const std::u16string& key) {
    if (auto prop = FindProp(props, key); prop != props.end()) {
      prop->second = data;
    } else {
      props.emplace_back(key, data);
    }
    return TRUE;
  });
}

HANDLE GetPropW(HWND handle, LPCWSTR name) {
  return WithPropsLocked(handle, name, HANDLE{}, [](WindowProps& props, const std::u16string& key) {
    const auto prop = FindProp(props, key);
    return prop != props.end() ? prop->second : HANDLE{};
  });
}

HANDLE RemovePropW(HWND handle, LPCWSTR name) {
  return WithPropsLocked(handle, name, HANDLE{}, [](WindowProps& props, const std::u16string& key) {
    const auto prop = FindProp(props, key);
    if (prop == props.end()) return HANDLE{};
    HANDLE value = prop->second;
    props.erase(prop);
    return value;
  });
}

BOOL FlashWindow(HWND handle, BOOL invert) {
  UiGuard lock(UiLock());
  Window* window = FindOrFailLocked(handle);
  if (!window) return FALSE;
  const bool was = window->flashing;
  window->flashing = invert != FALSE;
  ++window->flash_count;
  return was ? TRUE : FALSE;
}

BOOL FlashWindowEx(PFLASHWINFO info) {
  if (!info) return FALSE;
  UiGuard lock(UiLock());
  Window* window = FindOrFailLocked(info->hwnd);
  if (!window) return FALSE;
  const bool was = window->flashing;
  window->flashing = info->dwFlags != FLASHW_STOP;
  if (window->flashing) ++window->flash_count;
  return was ? TRUE : FALSE;
}
