// CreateWindowEx and DestroyWindow, with the messages Windows sends around them.
#include <algorithm>
#include <utility>

#include "message_delivery.h"
#include "qt_ui.h"
#include "remote_broker.h"
#include "text_convert.h"
#include "win32/gdi_object.h"
#include "win32/hook.h"
#include "win32/input.h"
#include "win32/menu.h"
#include "win32/message_queue.h"
#include "win32/window.h"
#include "win32/window_position.h"
#include "window_class_registry.h"
#include "window_geometry.h"
#include "window_paint_state.h"
#include "window_state.h"

using namespace win32::internal;

namespace {

constexpr int kDefaultWidth = 1440;
constexpr int kDefaultHeight = 810;

void LinkNewWindowLocked(Window* window) {
  auto& state = StateLocked();
  if (window->message_only) {
    state.message_only.push_back(window->handle);
  } else if (Window* parent = FindLocked(window->parent)) {
    parent->children.push_back(window->handle);
  } else {
    // Above every other top-level window, but below the topmost ones unless it is one.
    auto& list = state.top_levels;
    auto it = list.begin();
    if (!(window->ex_style & WS_EX_TOPMOST)) {
      while (it != list.end()) {
        Window* other = FindLocked(*it);
        if (!other || !(other->ex_style & WS_EX_TOPMOST)) break;
        ++it;
      }
    }
    list.insert(it, window->handle);
  }
}

void UnlinkLocked(Window* window) { std::erase(SiblingsLocked(window), window->handle); }

void SendDestroyTree(HWND handle);

// Sends WM_PARENTNOTIFY up the chain of parents, as far as each child asks for it.
void NotifyParents(HWND window, UINT event) {
  HWND child = window;
  for (;;) {
    HWND parent = nullptr;
    LONG_PTR id = 0;
    {
      UiGuard lock(UiLock());
      Window* found = FindLocked(child);
      if (!found || !(found->style & WS_CHILD) || (found->ex_style & WS_EX_NOPARENTNOTIFY)) return;
      parent = found->parent;
      Window* original = FindLocked(window);
      id = original ? original->id : 0;
    }
    if (!parent) return;
    SendMessageW(parent, WM_PARENTNOTIFY, MAKEWPARAM(event, static_cast<WORD>(id)), reinterpret_cast<LPARAM>(window));
    child = parent;
  }
}

// The last step of destruction: WM_NCDESTROY to the children and then the window, after
// which the handle is stale. A child that joined the tree after its new parent had its
// WM_DESTROY (a tab page its control hands back to the control's parent as it goes) hears
// its own, and its children theirs, before any of them is freed.
void FreeWindowTree(HWND handle) {
  std::vector<HWND> children;
  {
    UiGuard lock(UiLock());
    Window* window = FindLocked(handle);
    if (!window) return;
    children = window->children;
  }
  for (HWND child : children) {
    SendDestroyTree(child);
    FreeWindowTree(child);
  }
  SendMessageW(handle, WM_NCDESTROY, 0, 0);
  WindowWidget* widget = nullptr;
  HRGN region = nullptr;
  HMENU menu = nullptr;
  std::vector<OwnedPost> discarded;
  {
    UiGuard lock(UiLock());
    Window* window = FindLocked(handle);
    if (!window) return;
    menu = std::exchange(window->menu, nullptr);
    UnlinkLocked(window);
    ForgetWindowInQueuesLocked(window, &discarded);
    for (auto& [key, other] : StateLocked().windows) {
      if (other->owner == handle) other->owner = nullptr;
    }
    SetPaintStateLocked(window, false, false);
    widget = std::exchange(window->widget, nullptr);
    region = std::exchange(window->region, nullptr);
    window->window_class->window_count--;
    StateLocked().windows.erase(reinterpret_cast<std::uintptr_t>(handle));
  }
  // What the window was posted and never took is freed now that it can never arrive.
  for (const OwnedPost& post : discarded)
    if (post.discard) post.discard(post.msg.message, post.msg.wParam, post.msg.lParam);
  if (region) DeleteObject(region);
  if (menu) DestroyMenu(menu);
  if (widget) DestroyWindowWidget(widget);
}

void SendDestroyTree(HWND handle) {
  std::vector<HWND> children;
  {
    UiGuard lock(UiLock());
    Window* window = FindLocked(handle);
    if (!window || window->destroy_sent) return;
    window->destroy_sent = true;
  }
  SendMessageW(handle, WM_DESTROY, 0, 0);
  {
    UiGuard lock(UiLock());
    Window* window = FindLocked(handle);
    if (!window) return;
    children = window->children;
  }
  for (HWND child : children) SendDestroyTree(child);
}

// The window that becomes active when the active one goes: its owner, else the topmost
// visible top-level window of the thread.
HWND NextActiveLocked(const Window* leaving) {
  if (Window* owner = FindLocked(leaving->owner); owner && IsVisibleLocked(owner)) {
    return owner->handle;
  }
  for (HWND top : StateLocked().top_levels) {
    Window* window = FindLocked(top);
    if (window && window != leaving && window->thread_id == leaving->thread_id &&
        window->phase == WindowPhase::kAlive && IsVisibleLocked(window) && IsEnabledLocked(window)) {
      return top;
    }
  }
  return nullptr;
}

int ShowCommandFor(DWORD style) {
  if (style & WS_MINIMIZE) return SW_SHOWMINIMIZED;
  if (style & WS_MAXIMIZE) return SW_SHOWMAXIMIZED;
  return SW_SHOW;
}

}  // namespace

namespace win32::internal {

void ClaimFirstWindowThread() {
  UiGuard lock(UiLock());
  UiState& state = StateLocked();
  if (!state.first_window_thread) state.first_window_thread = CurrentThread();
}

}  // namespace win32::internal

HWND CreateWindowExW(DWORD ex_style, LPCWSTR class_name, LPCWSTR window_name, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  HWND handle = nullptr;
  const DWORD requested_style = style;
  // Asked before the window lock is taken: the menu table has a lock of its own.
  const bool menu_bar = !(style & WS_CHILD) && menu != nullptr && IsMenu(menu);
  {
    UiGuard lock(UiLock());
    auto& state = StateLocked();
    auto window_class = FindClassLocked(class_name, instance);
    if (!window_class) {
      SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
      return nullptr;
    }
    const bool message_only = parent == HWND_MESSAGE;
    if (parent == state.desktop) parent = nullptr;
    HWND real_parent = nullptr;
    HWND owner = nullptr;
    if ((style & WS_CHILD) && !message_only) {
      if (!FindLocked(parent)) {
        SetLastError(parent ? ERROR_INVALID_WINDOW_HANDLE : ERROR_TLW_WITH_WSCHILD);
        return nullptr;
      }
      real_parent = parent;
    } else if (parent && !message_only) {
      Window* found = FindOrFailLocked(parent);
      if (!found) return nullptr;
      owner = RootLocked(found)->handle;
    }
    CurrentQueueLocked();
    if (!state.first_window_thread && !message_only) state.first_window_thread = CurrentThread();

    if (!(style & WS_CHILD)) {
      style |= WS_CLIPSIBLINGS;
      if (!(style & WS_POPUP)) style |= WS_CAPTION;
    }
    style &= ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    const bool overlapped = !(style & (WS_CHILD | WS_POPUP));
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) {
      width = overlapped ? kDefaultWidth : 0;
      height = overlapped ? kDefaultHeight : 0;
    }

    auto window = std::make_unique<Window>();
    handle = reinterpret_cast<HWND>(state.next_handle);
    state.next_handle += 4;
    window->handle = handle;
    window->thread_id = CurrentThread();
    window->window_class = window_class;
    window->proc = window_class->proc;
    window->style = style;
    window->ex_style = ex_style;
    // A child's "menu" is its ID; a top-level window's is its menu bar.
    if (style & WS_CHILD) {
      window->id = reinterpret_cast<LONG_PTR>(menu);
    } else if (menu_bar) {
      window->menu = menu;
    }
    window->instance = instance;
    window->extra.assign(static_cast<size_t>(window_class->window_extra), 0);
    window->parent = real_parent;
    window->owner = owner;
    window->message_only = message_only;
    window->rect = {x, y, x + std::max(width, 0), y + std::max(height, 0)};
    window->client = window->rect;
    window->normal_rect = window->rect;
    window_class->window_count++;
    Window* raw = window.get();
    state.windows.emplace(reinterpret_cast<std::uintptr_t>(handle), std::move(window));
    LinkNewWindowLocked(raw);
  }

  CREATESTRUCTW create{
      param,       instance,   menu,    parent, height, width, y, x, static_cast<LONG>(requested_style),
      window_name, class_name, ex_style};
  CBT_CREATEWNDW cbt{&create, HWND_TOP};
  if (RunCbtHooks(HCBT_CREATEWND, reinterpret_cast<WPARAM>(handle), reinterpret_cast<LPARAM>(&cbt))) {
    FreeWindowTree(handle);
    return nullptr;
  }
  if (!(style & WS_CHILD) && ((style & WS_THICKFRAME) || !(style & WS_POPUP))) {
    MINMAXINFO limits = DefaultMinMaxInfo(style, ex_style);
    SendMessageW(handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    if (style & WS_THICKFRAME) {
      UiGuard lock(UiLock());
      if (Window* window = FindLocked(handle)) {
        const LONG w =
            std::clamp(window->rect.right - window->rect.left, limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x);
        const LONG h =
            std::clamp(window->rect.bottom - window->rect.top, limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y);
        window->rect.right = window->rect.left + w;
        window->rect.bottom = window->rect.top + h;
        window->normal_rect = window->rect;
      }
    }
  }
  if (!SendMessageW(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
    FreeWindowTree(handle);
    return nullptr;
  }
  RECT client{};
  {
    UiGuard lock(UiLock());
    Window* window = FindLocked(handle);
    if (!window) return nullptr;
    client = window->rect;
  }
  SendMessageW(handle, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&client));
  {
    UiGuard lock(UiLock());
    Window* window = FindLocked(handle);
    if (!window) return nullptr;
    window->client = client;
  }
  if (SendMessageW(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    DestroyWindow(handle);
    return nullptr;
  }
  {
    UiGuard lock(UiLock());
    Window* window = FindLocked(handle);
    if (!window) return nullptr;
    window->phase = WindowPhase::kAlive;
    client = window->client;
  }
  SendMessageW(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right - client.left, client.bottom - client.top));
  SendMessageW(handle, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
  NotifyParents(handle, WM_CREATE);
  if (!IsWindow(handle)) return nullptr;
  if (requested_style & WS_VISIBLE) ShowWindow(handle, ShowCommandFor(requested_style));
  return IsWindow(handle) ? handle : nullptr;
}

HWND CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  const WideClassName class_arg(class_name);
  const std::u16string wide_name = FromAnsi(window_name);
  return CreateWindowExW(ex_style, class_arg.get(), window_name ? wide_name.c_str() : nullptr, style, x, y, width,
                         height, parent, menu, instance, param);
}

BOOL DestroyWindow(HWND handle) {
  HWND next_active = nullptr;
  bool was_active = false;
  bool release_capture = false;
  std::vector<HWND> owned;
  {
    UiGuard lock(UiLock());
    Window* window = FindOrFailLocked(handle);
    if (!window) return FALSE;
    if (window->thread_id != CurrentThread()) {
      SetLastError(ERROR_ACCESS_DENIED);
      return FALSE;
    }
    if (window->phase == WindowPhase::kDestroying) return TRUE;
    window->phase = WindowPhase::kDestroying;
  }
  if (RunCbtHooks(HCBT_DESTROYWND, reinterpret_cast<WPARAM>(handle), 0)) {
    UiGuard lock(UiLock());
    if (Window* window = FindLocked(handle)) window->phase = WindowPhase::kAlive;
    return FALSE;
  }
  NotifyParents(handle, WM_DESTROY);
  if (IsWindowVisible(handle) || (GetWindowLongW(handle, GWL_STYLE) & WS_VISIBLE)) {
    SetWindowPos(handle, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  {
    UiGuard lock(UiLock());
    Window* window = FindLocked(handle);
    if (!window) return TRUE;
    for (auto& [key, other] : StateLocked().windows) {
      if (other->owner == handle && other->thread_id == window->thread_id) {
        owned.push_back(other->handle);
      }
    }
    ThreadQueue* queue = QueueLocked(window->thread_id);
    if (queue) {
      Window* capture = FindLocked(queue->capture);
      release_capture = capture && (capture == window || IsDescendantLocked(window, capture));
      Window* focus = FindLocked(queue->focus);
      if (focus && (focus == window || IsDescendantLocked(window, focus))) queue->focus = nullptr;
      was_active = queue->active == handle;
      if (was_active) next_active = NextActiveLocked(window);
    }
  }
  for (HWND child : owned) DestroyWindow(child);
  if (release_capture) ReleaseCapture();
  SendDestroyTree(handle);
  FreeWindowTree(handle);
  if (was_active && next_active && IsWindow(next_active)) SetActiveWindow(next_active);
  return TRUE;
}

BOOL IsWindow(HWND handle) {
  {
    UiGuard lock(UiLock());
    if (FindLocked(handle) || (handle && handle == StateLocked().desktop)) return TRUE;
  }
  if (auto* broker = CurrentRemoteBroker()) {
    return broker->IsRemoteWindow(handle) ? TRUE : FALSE;
  }
  return FALSE;
}
