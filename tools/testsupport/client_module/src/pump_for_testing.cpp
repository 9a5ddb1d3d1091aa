#include "testsupport/pump_for_testing.h"

#include <thread>

#include "base/message_loop.h"
#include "base/run_loop.h"
#include "base/time.h"
#include "base/virtual_time_for_testing.h"
#include "mfc/wnd.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"

namespace testsupport {

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    if (base::VirtualTimeForTesting::IsInstalled()) {
      // A delayed task would wait for the test's clock: what is ready is served, and the
      // other threads get a moment of real time.
      win32::PumpUntilIdleForTesting();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    // A short run of the loop, ended by a task of its own; what other threads post and send
    // meanwhile is served inside.
    base::RunLoop run;
    base::MessageLoop::current()->PostDelayedTask(FROM_HERE, run.QuitClosure(), base::TimeDelta::FromMilliseconds(2));
    run.Run();
  }
  return true;
}

void PumpWithPreTranslateForTesting() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (AfxPreTranslateMessage(&msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  win32::PumpUntilIdleForTesting();
}

}  // namespace testsupport
