/*
 * Keeps timers in the queue of a thread and makes WM_TIMER messages from them on demand, when the
 * message loop asks for one. Setting a timer wakes the queue so that a wait can take the new due
 * time into account, and NextTimerDueLocked tells how long such a wait may last. Functions ending
 * in Locked expect the UI lock to be held already, while the others take it themselves.
 */
#include "win32/timer.h"

#include <algorithm>

#include "queue.h"
#include "win32/message_queue.h"
#include "win32/time_ticks.h"
#include "win32/ui_test_hooks.h"
#include "window_state.h"

using namespace win32::internal;

namespace {

// Starts at 1 because SetTimer returns 0 for failure. Changed only under the UI lock.
UINT_PTR g_next_thread_timer_id = 1;

base::TimeDelta PeriodOf(UINT elapse_ms) {
  const UINT ms = std::clamp<UINT>(elapse_ms, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
  return base::TimeDelta::FromMilliseconds(ms);
}

// The pointer leads into the queue's own list, so use it before timers are added or removed.
Timer* FindTimer(ThreadQueue* queue, HWND window, UINT_PTR id) {
  auto it = std::find_if(queue->timers.begin(), queue->timers.end(),
                         [&](const Timer& t) { return t.hwnd == window && t.id == id; });
  return it == queue->timers.end() ? nullptr : &*it;
}

bool TimerMatches(const Timer& timer, HWND filter, UINT first, UINT last) {
  // A stand-alone message with the timer's window and id lets timers obey the same filter rules as
  // other messages.
  MSG probe{timer.hwnd, WM_TIMER, timer.id, 0, 0, {}};
  return MatchesFilterLocked(probe, filter, first, last);
}

}  // namespace

namespace win32::internal {

bool TakeTimerMessageLocked(ThreadQueue* queue, HWND filter, UINT first, UINT last, bool remove, MSG* out) {
  const base::TimeTicks now = base::TimeTicks::Now();
  Timer* chosen = nullptr;
  for (auto& timer : queue->timers) {
    if (timer.due > now || !TimerMatches(timer, filter, first, last)) continue;
    // The timer overdue the longest wins, so a fast timer cannot starve a slow one; on a tie the
    // earlier in the list stays.
    if (!chosen || timer.due < chosen->due) chosen = &timer;
  }
  if (!chosen) return false;
  *out = MSG{chosen->hwnd,   WM_TIMER,
             chosen->id,     reinterpret_cast<LPARAM>(chosen->proc),
             GetTickCount(), StateLocked().cursor_pos};
  // A peek leaves the due time alone, so the same timer is found again next time.
  if (!remove) return true;
  if (chosen->one_shot) {
    // Stays until killed, but never due again by itself.
    chosen->due = base::TimeTicks::FromInternalValue(INT64_MAX);
  } else {
    // Counts from now, not from the old due time, so missed periods merge into one message: with a
    // period of 100 ms, due at 1000 and taken at 1350, it is next due at 1450.
    chosen->due = now + chosen->period;
  }
  return true;
}

// A null result means that nothing is pending. One-shot timers that have fired are passed over,
// and the hover deadline competes with the timers.
base::TimeTicks NextTimerDueLocked(ThreadQueue* queue) {
  base::TimeTicks earliest;
  for (const auto& timer : queue->timers) {
    if (timer.due.ToInternalValue() == INT64_MAX) continue;
    if (earliest.is_null() || timer.due < earliest) earliest = timer.due;
  }
  if (!queue->hover_due.is_null() && (earliest.is_null() || queue->hover_due < earliest)) {
    earliest = queue->hover_due;
  }
  return earliest;
}

// False once the timer is killed or its procedure replaced, so a WM_TIMER taken earlier can be
// checked before its procedure is called.
bool IsRegisteredTimerProc(HWND window, UINT_PTR id, LPARAM proc) {
  UiGuard lock(UiLock());
  ThreadQueue* queue = CurrentQueueLocked();
  const Timer* timer = FindTimer(queue, window, id);
  return timer && reinterpret_cast<LPARAM>(timer->proc) == proc;
}

void SetOneShotTimerLocked(Window* window, UINT_PTR id, base::TimeTicks due) {
  // The queue is that of the window's thread, which need not be the calling one.
  ThreadQueue* queue = QueueLocked(window->thread_id);
  if (!queue) return;
  Timer* timer = FindTimer(queue, window->handle, id);
  if (!timer) {
    queue->timers.push_back(Timer{window->handle, id, nullptr, base::TimeDelta(), due, true});
  } else if (timer->due == due) {
    // Armed again as it stands (the UI pump does so each time round): a wait already counts
    // with it, and a wake would end that wait at once, so the loop would spin until it is due.
    return;
  } else {
    timer->due = due;
  }
  WakeQueueLocked(queue, QS_TIMER);
}

void KillTimersOfWindowLocked(ThreadQueue* queue, HWND window) {
  std::erase_if(queue->timers, [window](const Timer& t) { return t.hwnd == window; });
}

}  // namespace win32::internal

namespace win32 {

int MakeTimersDueForTesting(HWND window) {
  if (!window) return 0;
  UiGuard lock(UiLock());
  ThreadQueue* queue = CurrentQueueLocked();
  const base::TimeTicks now = base::TimeTicks::Now();
  int made_due = 0;
  for (Timer& timer : queue->timers) {
    // One-shot timers and those already due are neither changed nor counted.
    if (timer.hwnd != window || timer.one_shot || timer.due <= now) continue;
    timer.due = now;
    ++made_due;
  }
  if (made_due > 0) WakeQueueLocked(queue, QS_TIMER);
  return made_due;
}

}  // namespace win32

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse_ms, TIMERPROC procedure) {
  UiGuard lock(UiLock());
  ThreadQueue* queue = CurrentQueueLocked();
  if (window) {
    Window* target = FindOrFailLocked(window);
    if (!target) return 0;
    if (target->thread_id != CurrentThread()) {
      SetLastError(ERROR_ACCESS_DENIED);
      return 0;
    }
  } else if (!FindTimer(queue, nullptr, id)) {
    // Without a window, an id that matches no such timer is replaced by a fresh one; a known id
    // re-arms its timer.
    id = g_next_thread_timer_id++;
  }
  const base::TimeDelta period = PeriodOf(elapse_ms);
  const base::TimeTicks due = base::TimeTicks::Now() + period;
  if (Timer* timer = FindTimer(queue, window, id)) {
    timer->proc = procedure;
    timer->period = period;
    timer->due = due;
    timer->one_shot = false;
  } else {
    queue->timers.push_back(Timer{window, id, procedure, period, due, false});
  }
  WakeQueueLocked(queue, 0);
  // A window timer may have id 0, but 0 would read as failure, so 1 is returned. The timer is
  // still stored under 0, and KillTimer finds it by 0.
  return window ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
  UiGuard lock(UiLock());
  ThreadQueue* queue = CurrentQueueLocked();
  // Messages are built from this list when taken, so removing the timer also drops a due one not
  // yet delivered.
  const size_t removed = std::erase_if(queue->timers, [&](const Timer& t) { return t.hwnd == window && t.id == id; });
  if (!removed) SetLastError(ERROR_INVALID_PARAMETER);
  return removed ? TRUE : FALSE;
}
