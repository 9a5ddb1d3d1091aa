/*
 * Keeps the process-wide tables of windows and thread queues and answers questions about the
 * window tree. Windows refer to each other by HWND, and each step through the tree looks the
 * handle up again, so a stale link ends a walk. A queue is made when its thread first asks for
 * one, is woken through WakeQueueLocked and is taken apart when the thread ends. The geometry
 * helpers turn parent-relative rectangles into screen positions, and from there into positions in
 * the root's surface.
 */
#include <unistd.h>

#include <algorithm>

#include "../../src/kernel_object.h"
#include "qt_ui.h"
#include "queue.h"
#include "remote_broker.h"
#include "win32/message_queue.h"
#include "win32/thread.h"
#include "window_state.h"

namespace win32::internal {
namespace {

// The queue's side of MsgWaitForMultipleObjects: ready when input of the waited kinds
// arrived. Read under the wait lock, so it looks only at atomics.
class QueueWaitable : public WaitableObject {
 public:
  explicit QueueWaitable(ThreadQueue* queue) : queue_(queue) {}
  // A bit counts only if it is in both masks: with QS_PAINT arrived and only QS_TIMER waited for,
  // the AND is 0 and the wait goes on.
  bool IsReadyLocked(DWORD) const override { return (queue_->new_bits.load() & queue_->wait_mask.load()) != 0; }
  // Acquiring takes nothing away: the arrival bits stay set, so the object remains ready until
  // they are cleared elsewhere.
  Acquired TryAcquireLocked(DWORD tid) override { return IsReadyLocked(tid) ? Acquired::kYes : Acquired::kNo; }

 private:
  // Not owned. The queue must outlive this object's handle, which is why OnThreadExit holds the
  // queue until RemoveHandle has run.
  ThreadQueue* queue_;
};

void OnThreadExit();

// Destroys the thread's windows and queue when the thread ends, as Windows does.
struct ThreadExitHook {
  ~ThreadExitHook() { OnThreadExit(); }
};
thread_local ThreadExitHook t_exit_hook;

std::vector<HWND> ThreadTopLevelsLocked(DWORD thread_id) {
  std::vector<HWND> result;
  auto& state = StateLocked();
  for (const auto* list : {&state.top_levels, &state.message_only}) {
    for (HWND handle : *list) {
      Window* window = FindLocked(handle);
      if (window && window->thread_id == thread_id) result.push_back(handle);
    }
  }
  return result;
}

// Works in two locked stretches with the lock free between them, because DestroyWindow runs window
// procedures and those must not run under UiLock. A thread that has no queue has nothing to clean
// up.
void OnThreadExit() {
  const DWORD tid = CurrentThread();
  std::vector<HWND> windows;
  {
    UiGuard lock(UiLock());
    if (!QueueLocked(tid)) return;
    // A copy of the handles is needed, as destroying windows changes the lists they came from.
    windows = ThreadTopLevelsLocked(tid);
  }
  // The main thread ends with the process: its windows' objects may be gone already, so
  // they are left as they are.
  if (tid != static_cast<DWORD>(getpid())) {
    for (HWND window : windows) DestroyWindow(window);
  }
  UiGuard lock(UiLock());
  auto& state = StateLocked();
  // Looked up afresh, since window procedures ran while the lock was free.
  auto it = state.queues.find(tid);
  if (it == state.queues.end()) return;
  // Keeps the queue alive after the map lets go of it; the code below still uses its messages and
  // its wait handle.
  std::shared_ptr<ThreadQueue> queue = it->second;
  state.queues.erase(it);
  queue->dead = true;
  // Senders still waiting on this thread get 0 as their answer, or they would wait for a reply
  // that can't come. Messages without a sender have nobody to wake.
  for (auto& sent : queue->sent) {
    if (sent->replied || !sent->sender) continue;
    sent->replied = true;
    sent->result = 0;
    sent->sender->changed.notify_all();
  }
  queue->sent.clear();
  if (queue->wait_handle) RemoveHandle(queue->wait_handle);
}

}  // namespace

std::mutex& UiLock() {
  // Allocated and not deleted, so threads that end during static destruction can still lock it.
  static auto* lock = new std::mutex;
  return *lock;
}

UiState& StateLocked() {
  // The desktop takes the first handle, 0x20000, and the next window can get 0x20004. It is in the
  // map, but FindLocked hides it.
  static UiState* state = [] {
    auto* made = new UiState;
    auto desktop = std::make_unique<Window>();
    desktop->handle = reinterpret_cast<HWND>(made->next_handle);
    made->next_handle += 4;
    desktop->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    desktop->rect = {0, 0, 1920, 1080};
    desktop->client = desktop->rect;
    desktop->phase = WindowPhase::kAlive;
    desktop->text = u"";
    made->desktop = desktop->handle;
    // Reading desktop->handle beside std::move(desktop) works in either order: the move is only a
    // cast until emplace builds the entry.
    made->windows.emplace(reinterpret_cast<std::uintptr_t>(desktop->handle), std::move(desktop));
    return made;
  }();
  return *state;
}

DWORD CurrentThread() { return ::GetCurrentThreadId(); }

Window* FindLocked(HWND handle) {
  auto& state = StateLocked();
  if (!handle || handle == state.desktop) return nullptr;
  auto it = state.windows.find(reinterpret_cast<std::uintptr_t>(handle));
  return it == state.windows.end() ? nullptr : it->second.get();
}

Window* FindOrFailLocked(HWND handle) {
  Window* window = FindLocked(handle);
  if (!window) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return window;
}

ThreadQueue* QueueLocked(DWORD thread_id) {
  auto& queues = StateLocked().queues;
  auto it = queues.find(thread_id);
  return it == queues.end() ? nullptr : it->second.get();
}

std::shared_ptr<ThreadQueue> QueuePtrLocked(DWORD thread_id) {
  auto& queues = StateLocked().queues;
  auto it = queues.find(thread_id);
  return it == queues.end() ? nullptr : it->second;
}

// Taking the address of t_exit_hook makes the thread-local object come into being, so that its
// destructor runs OnThreadExit for this thread. Without that use the queue would outlive its
// thread.
ThreadQueue* CurrentQueueLocked() {
  const DWORD tid = CurrentThread();
  if (ThreadQueue* queue = QueueLocked(tid)) return queue;
  (void)&t_exit_hook;
  auto queue = std::make_shared<ThreadQueue>();
  queue->thread_id = tid;
  queue->wait_handle = AddHandle(std::make_shared<QueueWaitable>(queue.get()));
  ThreadQueue* raw = queue.get();
  StateLocked().queues.emplace(tid, std::move(queue));
  StartRemoteWindowListener();
  return raw;
}

// The bits are set before in_object_wait is read. A waiter that raises the flag first and then
// tests the bits therefore can't slip between the two. WaitLock is taken inside UiLock here, so no
// code may take them the other way round.
void WakeQueueLocked(ThreadQueue* queue, DWORD bits) {
  queue->new_bits.fetch_or(bits);
  queue->changed.notify_all();
  if (queue->qt_dispatcher) WakeQtDispatcher(queue->qt_dispatcher);
  if (queue->in_object_wait.load()) {
    std::lock_guard guard(WaitLock());
    NotifyWaitersLocked();
  }
}

// The reference points into the live state, so it holds only under the lock and while the parent
// exists. Message-only windows are tested first because they have no parent either and would pass
// for top-level ones.
std::vector<HWND>& SiblingsLocked(Window* window) {
  auto& state = StateLocked();
  if (window->message_only) return state.message_only;
  if (Window* parent = FindLocked(window->parent)) return parent->children;
  return state.top_levels;
}

bool IsTopLevel(const Window* window) { return !window->parent; }

// A window whose parent handle is stale counts as its own root.
Window* RootLocked(Window* window) {
  while (window && window->parent) {
    Window* parent = FindLocked(window->parent);
    if (!parent) break;
    window = parent;
  }
  return window;
}

// Strict: a window is not its own descendant.
bool IsDescendantLocked(const Window* ancestor, const Window* window) {
  while (window && window->parent) {
    if (window->parent == ancestor->handle) return true;
    window = FindLocked(window->parent);
  }
  return false;
}

// Every window up to the top must have WS_VISIBLE. A stale parent on the way gives false.
bool IsVisibleLocked(const Window* window) {
  for (; window; window = FindLocked(window->parent)) {
    if (!(window->style & WS_VISIBLE)) return false;
    if (!window->parent) return true;
  }
  return false;
}

// Looks at the window's own style only; a disabled parent does not count here.
bool IsEnabledLocked(const Window* window) { return !(window->style & WS_DISABLED); }

// Adds up client offsets towards the root: a client area at x 5 inside a parent whose client area
// starts at screen x 100 gives 105.
POINT ClientOriginLocked(const Window* window) {
  POINT origin{window->client.left, window->client.top};
  if (const Window* parent = FindLocked(window->parent)) {
    const POINT base = ClientOriginLocked(parent);
    origin.x += base.x;
    origin.y += base.y;
  }
  return origin;
}

RECT ScreenRectLocked(const Window* window) {
  RECT rect = window->rect;
  if (const Window* parent = FindLocked(window->parent)) {
    const POINT base = ClientOriginLocked(parent);
    rect = {rect.left + base.x, rect.top + base.y, rect.right + base.x, rect.bottom + base.y};
  }
  return rect;
}

// The surface starts at the corner of the root's window rectangle, not of its client area, so
// frames have room in it. With the root at x 100, a child at screen x 130 lands at 30.
RECT SurfaceRectLocked(const Window* window) {
  const Window* root = RootLocked(const_cast<Window*>(window));
  const RECT screen = ScreenRectLocked(window);
  const POINT base{root->rect.left, root->rect.top};
  return {screen.left - base.x, screen.top - base.y, screen.right - base.x, screen.bottom - base.y};
}

POINT SurfaceClientOriginLocked(const Window* window) {
  const Window* root = RootLocked(const_cast<Window*>(window));
  const POINT origin = ClientOriginLocked(window);
  return {origin.x - root->rect.left, origin.y - root->rect.top};
}

// Children are stored topmost first, so the reverse walk lets upper siblings paint over lower
// ones.
void CollectPaintOrderLocked(Window* window, std::vector<Window*>* out) {
  out->push_back(window);
  for (auto it = window->children.rbegin(); it != window->children.rend(); ++it) {
    if (Window* child = FindLocked(*it)) CollectPaintOrderLocked(child, out);
  }
}

void MarkPaintPendingLocked(Window* window) {
  if (ThreadQueue* queue = QueueLocked(window->thread_id)) WakeQueueLocked(queue, QS_PAINT);
}

// An owned message stands in both `posted` and `owned_posts`, so both lists are purged. The
// payloads are only handed out, because discarding calls foreign code that must not run under the
// lock.
void ForgetWindowInQueuesLocked(Window* window, std::vector<OwnedPost>* discarded) {
  ThreadQueue* queue = QueueLocked(window->thread_id);
  if (!queue) return;
  const HWND handle = window->handle;
  std::erase_if(queue->posted, [handle](const MSG& msg) { return msg.hwnd == handle; });
  std::erase_if(queue->owned_posts, [handle, discarded](const OwnedPost& post) {
    if (post.msg.hwnd != handle) return false;
    discarded->push_back(post);
    return true;
  });
  std::erase_if(queue->routed_input, [handle](const MSG& msg) { return msg.hwnd == handle; });
  KillTimersOfWindowLocked(queue, handle);
  if (queue->focus == handle) queue->focus = nullptr;
  if (queue->active == handle) queue->active = nullptr;
  if (queue->capture == handle) queue->capture = nullptr;
  if (queue->mouse_window == handle) queue->mouse_window = nullptr;
  if (StateLocked().foreground == handle) StateLocked().foreground = nullptr;
}

}  // namespace win32::internal
