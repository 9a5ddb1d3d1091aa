// The state of the window system: classes, windows, the thread queues and the lock that
// guards them all.
//
// One process-wide mutex (UiLock) guards every structure here; functions named *Locked
// expect it held. It is never held while a window procedure, a hook, a timer procedure
// or a Qt call that can deliver events runs, and never while posting a base task (the
// base loop's incoming queue calls back into the pump under its own lock, so that lock
// always comes first).

#ifndef PLATFORM_WIN32_UI_SRC_WINDOW_STATE_H_
#define PLATFORM_WIN32_UI_SRC_WINDOW_STATE_H_

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/time.h"
#include "win32/message.h"
#include "win32/timer.h"
#include "win32/types.h"
#include "win32/window.h"

class QImage;

namespace win32::internal {

class WindowWidget;
struct ThreadQueue;

std::mutex& UiLock();
using UiGuard = std::unique_lock<std::mutex>;

struct WindowClass {
  std::u16string name;
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON small_icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  // A resource number (IS_INTRESOURCE) or a name.
  LPCWSTR menu_name = nullptr;
  std::u16string menu_name_text;
  int window_extra = 0;
  std::vector<BYTE> extra;
  int window_count = 0;
};

enum class WindowPhase { kCreating, kAlive, kDestroying };

// A scroll bar's values: a window's own bars and the scroll bar control keep these.
struct ScrollValues {
  int min = 0;
  int max = 0;
  UINT page = 0;
  int pos = 0;
  int track = 0;
  bool disabled = false;
  // SetScrollInfo was called (GetScrollInfo answers from then on).
  bool set = false;
};

struct Window {
  HWND handle = nullptr;
  DWORD thread_id = 0;
  std::shared_ptr<WindowClass> window_class;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD ex_style = 0;
  LONG_PTR id = 0;
  LONG_PTR user_data = 0;
  HINSTANCE instance = nullptr;
  std::vector<BYTE> extra;
  std::u16string text;

  // Null for top-level and message-only windows (their parent is the desktop).
  HWND parent = nullptr;
  HWND owner = nullptr;
  bool message_only = false;
  // Z order, topmost first.
  std::vector<HWND> children;
  // The window and client rectangles, both in the parent's client coordinates (the
  // screen for top-level windows).
  RECT rect{};
  RECT client{};

  HFONT font = nullptr;
  HICON big_icon = nullptr;
  HICON small_icon = nullptr;
  HRGN region = nullptr;
  std::vector<std::pair<std::u16string, HANDLE>> props;

  // The update area, client coordinates.
  bool has_update = false;
  RECT update{};
  bool erase_pending = false;
  bool frame_pending = false;
  bool internal_paint = false;
  bool redraw_off = false;

  WindowPhase phase = WindowPhase::kCreating;
  bool destroy_sent = false;

  bool minimized = false;
  bool maximized = false;
  // Where a minimised or maximised window returns to.
  RECT normal_rect{};
  bool restore_maximized = false;

  // Top-level windows: the image they and their children paint into, and the widget
  // that shows it (UI thread only).
  std::shared_ptr<QImage> surface;
  WindowWidget* widget = nullptr;

  bool track_leave = false;
  bool track_hover = false;
  UINT hover_ms = 0;

  bool flashing = false;
  int flash_count = 0;

  // SB_HORZ, SB_VERT.
  ScrollValues scroll[2];
  HMENU menu = nullptr;
};

struct SentMessage {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;
  // The waiting sender's queue; null for SendNotifyMessage.
  std::shared_ptr<ThreadQueue> sender;
  bool replied = false;
  bool abandoned = false;
  LRESULT result = 0;
};

// Mouse and keyboard input as it arrived, routed when the thread takes it.
struct RawInput {
  enum class Kind { kMouseMove, kMouseDown, kMouseUp, kWheel, kKeyDown, kKeyUp };
  Kind kind = Kind::kMouseMove;
  POINT screen{};
  // VK_LBUTTON / VK_RBUTTON / VK_MBUTTON for buttons; the virtual key for keys.
  UINT key = 0;
  bool double_click = false;
  int wheel_delta = 0;
  // The character a key press types (empty: from the layout).
  std::u16string text;
  DWORD time = 0;
};

struct Timer {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  TIMERPROC proc = nullptr;
  base::TimeDelta period;
  base::TimeTicks due;
  // Fires once (the pump's delayed-work timer).
  bool one_shot = false;
};

// A posted message whose payload the receiver frees, with what frees it instead when the
// message leaves the queue without being taken (PostOwnedMessageW).
struct OwnedPost {
  MSG msg;
  void (*discard)(UINT message, WPARAM wparam, LPARAM lparam) = nullptr;
};

struct ThreadQueue {
  DWORD thread_id = 0;
  std::condition_variable changed;
  std::deque<std::shared_ptr<SentMessage>> sent;
  std::deque<MSG> posted;
  // The posted messages of `posted` that own a payload.
  std::vector<OwnedPost> owned_posts;
  std::deque<RawInput> raw_input;
  // Input routed while a filter kept it from being taken.
  std::deque<MSG> routed_input;
  bool quit_posted = false;
  int quit_code = 0;
  std::vector<Timer> timers;
  // Windows of the thread whose update area is not empty (or that want an internal
  // paint), so that an idle queue need not look at every window.
  std::vector<HWND> paint_waiting;
  bool dead = false;

  // QS_* bits of what arrived since the last Get/Peek looked. Atomic because the wait of
  // MsgWaitForMultipleObjects reads it under the kernel objects' wait lock.
  std::atomic<DWORD> new_bits{0};
  std::atomic<DWORD> wait_mask{0};
  std::atomic<bool> in_object_wait{false};
  HANDLE wait_handle = nullptr;

  // Woken besides the condition when the thread runs Qt's event loop.
  void* qt_dispatcher = nullptr;

  HWND focus = nullptr;
  HWND active = nullptr;
  HWND capture = nullptr;
  // The window the mouse was last over, for WM_MOUSELEAVE, and when a WM_MOUSEHOVER it
  // asked for is due (null: none asked).
  HWND mouse_window = nullptr;
  base::TimeTicks hover_due;
  BYTE key_state[256] = {};
  POINT message_pos{};
  DWORD message_time = 0;
  // The last key press taken and the text it came with, for TranslateMessage.
  MSG last_key{};
  std::u16string last_key_text;
  HCURSOR cursor = nullptr;
};

struct UiState {
  std::unordered_map<std::uintptr_t, std::unique_ptr<Window>> windows;
  std::uintptr_t next_handle = 0x20000;
  std::vector<HWND> top_levels;
  std::vector<HWND> message_only;
  HWND desktop = nullptr;
  std::vector<std::shared_ptr<WindowClass>> classes;
  ATOM next_atom = 0xC000;
  std::unordered_map<DWORD, std::shared_ptr<ThreadQueue>> queues;
  HWND foreground = nullptr;
  // The first thread that created a window: the UI thread when no Qt application exists
  // yet (it makes one when it first shows a window).
  DWORD first_window_thread = 0;
  // Where the mouse is (screen) and the keys as they are now (GetAsyncKeyState).
  POINT cursor_pos{};
  BYTE async_keys[256] = {};
  int beep_count = 0;
  std::vector<std::pair<std::u16string, UINT>> registered_messages;
};

UiState& StateLocked();
// Makes the calling thread the first window thread when no window was made yet, as making
// a window would; takes the window lock.
void ClaimFirstWindowThread();

DWORD CurrentThread();
// Null for a stale handle, the desktop and handles of other processes.
Window* FindLocked(HWND handle);
// As FindLocked, setting ERROR_INVALID_WINDOW_HANDLE when null.
Window* FindOrFailLocked(HWND handle);
ThreadQueue* QueueLocked(DWORD thread_id);
// The calling thread's queue, made on first use.
ThreadQueue* CurrentQueueLocked();
std::shared_ptr<ThreadQueue> QueuePtrLocked(DWORD thread_id);

// Marks new arrivals (QS_* bits) and wakes the thread wherever it waits.
void WakeQueueLocked(ThreadQueue* queue, DWORD bits);

// The tree.
std::vector<HWND>& SiblingsLocked(Window* window);
bool IsTopLevel(const Window* window);
Window* RootLocked(Window* window);
bool IsDescendantLocked(const Window* ancestor, const Window* window);
bool IsVisibleLocked(const Window* window);
bool IsEnabledLocked(const Window* window);
// Screen position of the client area's (0, 0) and of the window rectangle.
POINT ClientOriginLocked(const Window* window);
RECT ScreenRectLocked(const Window* window);
// The window's rectangle in its root's surface and its client origin there.
RECT SurfaceRectLocked(const Window* window);
POINT SurfaceClientOriginLocked(const Window* window);
// Every window of the subtree, parents before children, siblings bottom-up.
void CollectPaintOrderLocked(Window* window, std::vector<Window*>* out);

// The thread's count of windows in paint state changed; keeps QS_PAINT right.
void MarkPaintPendingLocked(Window* window);
// Drops the window's pending messages, timers, focus and capture references. The owned
// posts among the messages go to `discarded`, for the caller to discard after the lock.
void ForgetWindowInQueuesLocked(Window* window, std::vector<OwnedPost>* discarded);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_WINDOW_STATE_H_
