#include "win32/ui_message_pump.h"

#include <utility>

#include "base/logging.h"
#include "base/message_loop.h"
#include "queue.h"
#include "win32/message_queue.h"
#include "win32/timer.h"
#include "win32/window.h"
#include "window_state.h"

namespace win32 {
namespace {

// Messages of the pump's own window: a task is due (one per immediate task, in posting
// order, plus wake-ups), and the timer of the earliest delayed task.
constexpr UINT kMsgHaveWork = WM_USER + 1;
constexpr UINT_PTR kDelayedWorkTimer = 1;
constexpr char16_t kPumpWindowClass[] = u"TorviMessagePumpWindow";

std::unique_ptr<base::MessagePump> CreatePumpForUI() { return std::make_unique<MessagePumpForUI>(); }

}  // namespace

struct MessagePumpForUI::RunState {
  Delegate* delegate;
  bool should_quit;
  int depth;
  RunState* outer;
};

MessagePumpForUI::MessagePumpForUI() {
  static const ATOM atom = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &MessagePumpForUI::PumpWindowProc;
    wc.lpszClassName = kPumpWindowClass;
    wc.style = CS_GLOBALCLASS;
    return RegisterClassExW(&wc);
  }();
  CHECK(atom) << "the pump's window class cannot be registered";
  window_ = CreateWindowExW(0, kPumpWindowClass, u"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  CHECK(window_) << "the pump's window cannot be created";
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

MessagePumpForUI::~MessagePumpForUI() {
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

void MessagePumpForUI::Run(Delegate* delegate) {
  RunState state{delegate, false, state_ ? state_->depth + 1 : 1, state_};
  state_ = &state;
  // Restored also when a task throws, so that the outer Run goes on.
  struct Restore {
    MessagePumpForUI* pump;
    RunState* outer;
    ~Restore() { pump->state_ = outer; }
  } restore{this, state.outer};

  for (;;) {
    if (ProcessNextMessage()) {
      if (state.should_quit) break;
      continue;
    }
    bool more = DoWorkCounted(delegate);
    if (state.should_quit) break;
    more |= delegate->DoDelayedWork(&delayed_work_time_);
    if (state.should_quit) break;
    ArmDelayedWorkTimer();
    if (more) continue;
    more = delegate->DoIdleWork();
    if (state.should_quit) break;
    if (more) continue;
    more = OnIdle();
    if (state.should_quit) break;
    if (more) continue;
    WaitMessage();
  }
}

void MessagePumpForUI::Quit() {
  if (state_) state_->should_quit = true;
}

void MessagePumpForUI::ScheduleWork() {
  internal::PostUnlessQueued(window_, kMsgHaveWork, static_cast<WPARAM>(tasks_queued_.load()));
}

void MessagePumpForUI::ScheduleDelayedWork(const base::TimeTicks& delayed_work_time) {
  delayed_work_time_ = delayed_work_time;
  ArmDelayedWorkTimer();
}

void MessagePumpForUI::WillQueueImmediateTask() {
  // Called in posting order under the loop's lock, so tickets follow the tasks.
  const uint64_t ticket = tasks_queued_.fetch_add(1) + 1;
  PostMessageW(window_, kMsgHaveWork, static_cast<WPARAM>(ticket), 0);
}

bool MessagePumpForUI::PreTranslate(MSG*) { return false; }

bool MessagePumpForUI::OnIdle() { return false; }

bool MessagePumpForUI::ProcessNextMessage() {
  MSG msg;
  if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  if (msg.message == WM_QUIT) {
    if (state_) {
      state_->should_quit = true;
      // The loops outside this one end too, as they would on the quit message.
      if (state_->depth > 1) PostQuitMessage(static_cast<int>(msg.wParam));
    }
    return true;
  }
  if (msg.hwnd == window_) {
    DispatchMessageW(&msg);
    return true;
  }
  if (!PreTranslate(&msg)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return true;
}

bool MessagePumpForUI::DoWorkCounted(Delegate* delegate) {
  // Counted before it runs: a task that nests a loop has started while that loop runs.
  ++tasks_started_;
  if (delegate->DoWork()) return true;
  --tasks_started_;
  return false;
}

void MessagePumpForUI::HandleWorkMessage(uint64_t ticket) {
  // Outside Run (a thread pumping by hand) the loop's own DoWork picks the task up later.
  if (state_ && tasks_started_ < ticket) DoWorkCounted(state_->delegate);
}

void MessagePumpForUI::HandleTimerMessage() {
  if (!state_) return;
  state_->delegate->DoDelayedWork(&delayed_work_time_);
  ArmDelayedWorkTimer();
}

void MessagePumpForUI::ArmDelayedWorkTimer() {
  if (delayed_work_time_.is_null()) {
    KillTimer(window_, kDelayedWorkTimer);
    return;
  }
  internal::UiGuard lock(internal::UiLock());
  if (internal::Window* window = internal::FindLocked(window_)) {
    internal::SetOneShotTimerLocked(window, kDelayedWorkTimer, delayed_work_time_);
  }
}

LRESULT CALLBACK MessagePumpForUI::PumpWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* pump = reinterpret_cast<MessagePumpForUI*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (pump && message == kMsgHaveWork) {
    pump->HandleWorkMessage(static_cast<uint64_t>(wparam));
    return 0;
  }
  if (pump && message == WM_TIMER && wparam == kDelayedWorkTimer) {
    pump->HandleTimerMessage();
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

bool InitMessagePumpForUI() { return base::MessageLoop::InitMessagePumpForUIFactory(&CreatePumpForUI); }

namespace {
// Every MessageLoopForUI of a program that links the window system serves its windows.
const bool g_pump_installed = InitMessagePumpForUI();
}  // namespace

}  // namespace win32
