#include "kit_testing/idle_steps.h"

#include <map>

#include <gtest/gtest.h>

#include "mfc/dialog.h"
#include "win32/thread.h"
#include "win32/timer.h"
#include "win32/window.h"

namespace kit_testing {

namespace {

// Thread timers carry no data of their own: each names its object here.
std::map<UINT_PTR, IdleSteps*>& Timers() {
  static std::map<UINT_PTR, IdleSteps*> timers;
  return timers;
}

// A modal dialog of the framework shows only once its loop finds the queue empty; a step
// must not run in between, before the person could even see the dialog. A hidden dialog
// outside a modal loop (a program keeps some for good) shows no more for waiting.
bool ADialogIsAboutToShow() {
  bool waiting = false;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) -> BOOL {
        const CDialog* dialog = DYNAMIC_DOWNCAST(CDialog, CWnd::FromHandlePermanent(window));
        if (dialog != nullptr && dialog->IsInModalLoop() && !::IsWindowVisible(window)) {
          *reinterpret_cast<bool*>(found) = true;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&waiting));
  return waiting;
}

}  // namespace

IdleSteps::~IdleSteps() {
  if (timer_ == 0) return;
  KillTimer(nullptr, timer_);
  Timers().erase(timer_);
}

IdleSteps& IdleSteps::Then(Step step) { return ThenWhen(nullptr, std::move(step), std::chrono::milliseconds(0)); }

IdleSteps& IdleSteps::ThenWhen(std::function<bool()> ready, Step step, std::chrono::milliseconds limit) {
  steps_.push_back({std::move(step), std::move(ready), limit, {}});
  if (!running_) Arm();
  return *this;
}

void IdleSteps::Arm() {
  if (timer_ != 0 || steps_.empty()) return;
  timer_ = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &IdleSteps::OnTimer);
  Timers()[timer_] = this;
}

void CALLBACK IdleSteps::OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
  auto found = Timers().find(id);
  if (found != Timers().end()) found->second->RunNext();
}

void IdleSteps::RunNext() {
  if (ADialogIsAboutToShow() || steps_.empty()) return;
  Entry& next = steps_.front();
  if (next.ready && !next.ready()) {
    const auto now = std::chrono::steady_clock::now();
    if (next.deadline == std::chrono::steady_clock::time_point()) next.deadline = now + next.limit;
    if (now < next.deadline) return;
    ADD_FAILURE() << "a step waited in vain for its condition";
  }
  // Disarmed while the step runs, so that a modal loop inside it runs no further step.
  KillTimer(nullptr, timer_);
  Timers().erase(timer_);
  timer_ = 0;
  Step step = std::move(next.step);
  steps_.pop_front();
  running_ = true;
  step();
  running_ = false;
  Arm();
}

}  // namespace kit_testing
