#include "engine_loop_for_testing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "updater/updater_messages.h"
#include "updater/upgrade_packet.h"
#include "win32/message_queue.h"
#include "win32/sync.h"
#include "win32/thread.h"

namespace updater_test {

EngineLoop::EngineLoop(const TestInstallation& installation, const Setup& setup)
    : pause_(CreateEventW(nullptr, TRUE, TRUE, nullptr)) {
  // A thread gets its message queue with its first message call, and a post to it before that
  // fails. PM_NOREMOVE creates the queue and takes nothing from it.
  MSG peeked;
  PeekMessageW(&peeked, nullptr, 0, 0, PM_NOREMOVE);
  updater::CUpdateVision::Options options;
  options.host = "127.0.0.1";
  options.port = setup.port;
  options.package_mode = setup.package_mode;
  options.client_version = setup.client_version;
  options.main_thread = GetCurrentThreadId();
  options.program_folder = installation.program_folder();
  options.pause_event = pause_;
  engine_ = std::make_unique<updater::CUpdateVision>(options);
  engine_->SetTraceForTesting([this](const std::string& event) {
    // Called before the lock is taken, so a hook may itself call trace() without a deadlock.
    if (on_trace) on_trace(event);
    if (event == "connect") {
      ++connects_;
      return;
    }
    std::lock_guard guard(lock_);
    trace_.push_back(event);
  });
}

EngineLoop::~EngineLoop() {
  // The engine goes first: its trace callback uses this object's members, and it was given pause_.
  engine_.reset();
  CloseHandle(pause_);
  // Nothing the engine posted reaches the next test.
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
}

void EngineLoop::Start() {
  if (engine_->ReadResumeState()) {
    engine_->PostInstallRequest();
  } else {
    engine_->Connect();
  }
}

int EngineLoop::RunUntilQuit(int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      // The deadline is looked at only when the queue is empty, so messages already posted are
      // still handled.
      if (left.count() <= 0) {
        ADD_FAILURE() << "the engine posted no WM_UPD_QUIT";
        return -1;
      }
      MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<long long>(left.count(), 100)),
                                QS_ALLINPUT);
      continue;
    }
    if (msg.hwnd) {
      DispatchMessageW(&msg);
      continue;
    }
    switch (msg.message) {
      case WM_UPD_SHOW_PROGRESS:
        ++shows_;
        break;
      case WM_UPD_PROGRESS:
        percents_.push_back(static_cast<int>(msg.wParam));
        if (msg.wParam > 99) engine_->PostInstallRequest();
        break;
      case WM_UPD_INSTALL:
        // A repeated WM_UPD_INSTALL must not start a second installation.
        if (!installing_) engine_->PostInstall();
        installing_ = true;
        break;
      case WM_UPD_COMPLETE:
        completed_ = true;
        engine_->PostRestart(start_terminal);
        break;
      case WM_UPD_QUIT:
        engine_->Quit();
        return static_cast<int>(msg.wParam);
      default:
        break;
    }
  }
}

std::vector<std::string> EngineLoop::trace() const {
  std::lock_guard guard(lock_);
  return trace_;
}

std::vector<std::string> EngineLoop::Requested(int type) const {
  std::vector<std::string> names;
  // The closing space keeps type 25 from matching "request 259 ...". One more field is skipped and
  // the rest is the name, spaces included: "request 259 7 a.zip 0" gives "a.zip 0".
  const std::string prefix = "request " + std::to_string(type) + " ";
  for (const std::string& event : trace()) {
    if (event.rfind(prefix, 0) != 0) continue;
    const std::size_t name = event.find(' ', prefix.size());
    names.push_back(name == std::string::npos ? std::string() : event.substr(name + 1));
  }
  return names;
}

}  // namespace updater_test
