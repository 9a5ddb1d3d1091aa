/*
 * Keeps one list of message and CBT hooks and runs them for the thread that asks. The two Run
 * functions call just the newest matching procedure; older ones get their turn when a procedure
 * calls CallNextHookEx with its own handle. Lookups take UiLock, but their guard is released
 * before the procedure runs.
 */
#include "win32/hook.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "message_delivery.h"
#include "window_state.h"

using namespace win32::internal;

namespace {

struct Hook {
  HHOOK handle;
  int kind;
  HOOKPROC proc;
  // 0: every thread.
  DWORD thread_id;
};

// Newest first, guarded by UiLock. The count lets message delivery skip the lock when no
// hook is installed, which is nearly always.
std::vector<Hook>& HooksLocked() {
  // Allocated once and not freed, so the list outlives static destruction at exit.
  static auto* hooks = new std::vector<Hook>;
  return *hooks;
}
std::atomic<int> g_hook_count{0};
// Handles come from a counter and not from addresses: the first two hooks get 0x7000 and 0x7004.
std::uintptr_t g_next_hook = 0x7000;

bool Applies(const Hook& hook, int kind, DWORD thread) {
  return hook.kind == kind && (hook.thread_id == 0 || hook.thread_id == thread);
}

// The first hook of `kind` for the calling thread after `after` (null: from the start).
HOOKPROC NextHook(int kind, HHOOK after, HHOOK* found) {
  UiGuard lock(UiLock());
  const auto& hooks = HooksLocked();
  auto it = hooks.begin();
  if (after) {
    it = std::find_if(hooks.begin(), hooks.end(), [after](const Hook& h) { return h.handle == after; });
    // A hook that was removed while its procedure ran has no place in the list any more, so the
    // chain ends there.
    if (it == hooks.end()) return nullptr;
    ++it;
  }
  const DWORD thread = CurrentThread();
  for (; it != hooks.end(); ++it) {
    if (!Applies(*it, kind, thread)) continue;
    *found = it->handle;
    return it->proc;
  }
  return nullptr;
}

int KindOf(HHOOK hook) {
  UiGuard lock(UiLock());
  for (const Hook& h : HooksLocked()) {
    if (h.handle == hook) return h.kind;
  }
  // Matches neither kind that SetWindowsHookExW accepts, so CallNextHookEx finds no procedure for
  // an unknown handle and returns 0.
  return -100;
}

}  // namespace

namespace win32::internal {

void RunCallWndProcHooks(HWND window, UINT message, WPARAM wparam, LPARAM lparam, bool from_this_thread) {
  if (g_hook_count.load(std::memory_order_relaxed) == 0) return;
  HHOOK first = nullptr;
  HOOKPROC proc = NextHook(WH_CALLWNDPROC, nullptr, &first);
  if (!proc) return;
  // Lives on this stack frame, so a procedure must not keep the pointer after it returns.
  CWPSTRUCT info{lparam, wparam, message, window};
  proc(HC_ACTION, from_this_thread ? 1 : 0, reinterpret_cast<LPARAM>(&info));
}

bool RunCbtHooks(int code, WPARAM wparam, LPARAM lparam) {
  if (g_hook_count.load(std::memory_order_relaxed) == 0) return false;
  HHOOK first = nullptr;
  HOOKPROC proc = NextHook(WH_CBT, nullptr, &first);
  return proc && proc(code, wparam, lparam) != 0;
}

}  // namespace win32::internal

HHOOK SetWindowsHookExW(int hook_id, HOOKPROC procedure, HINSTANCE, DWORD thread_id) {
  if (hook_id != WH_CALLWNDPROC && hook_id != WH_CBT) {
    SetLastError(ERROR_INVALID_HOOK_FILTER);
    return nullptr;
  }
  if (!procedure) {
    SetLastError(ERROR_INVALID_FILTER_PROC);
    return nullptr;
  }
  UiGuard lock(UiLock());
  HHOOK handle = reinterpret_cast<HHOOK>(g_next_hook);
  g_next_hook += 4;
  auto& hooks = HooksLocked();
  // Inserting at the front makes the newest hook run first.
  hooks.insert(hooks.begin(), Hook{handle, hook_id, procedure, thread_id});
  g_hook_count.fetch_add(1);
  return handle;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
  UiGuard lock(UiLock());
  const size_t removed = std::erase_if(HooksLocked(), [hook](const Hook& h) { return h.handle == hook; });
  if (!removed) {
    SetLastError(ERROR_INVALID_HOOK_HANDLE);
    return FALSE;
  }
  // Handles are unique, so at most one entry was erased and one step down keeps the count equal to
  // the list size.
  g_hook_count.fetch_sub(1);
  return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wparam, LPARAM lparam) {
  const int kind = KindOf(hook);
  HHOOK next = nullptr;
  HOOKPROC proc = NextHook(kind, hook, &next);
  return proc ? proc(code, wparam, lparam) : 0;
}
