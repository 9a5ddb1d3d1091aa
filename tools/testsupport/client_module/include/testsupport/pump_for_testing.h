// A pumped wait on the UI thread: runs the thread's loop (tasks and window messages, sent
// ones included) until a condition holds, so that the sessions' posts and sends to the UI
// thread are served while the test waits. The limit is real time. Under a test's virtual
// time it serves what is ready and looks again after a millisecond of real time, never
// moving the test's clock: tasks and timers that wait for the clock stay waiting.

#ifndef TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_PUMP_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_PUMP_FOR_TESTING_H_

#include <chrono>
#include <functional>

#include "testsupport/event_log_for_testing.h"

namespace testsupport {

// True once `condition` holds; false when it still does not after `limit`. On a thread
// with a base::MessageLoop.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = kWaitLimit);

// Handles the queued messages as the application's pump does, keys through the windows'
// PreTranslateMessage (AfxPreTranslateMessage), then what is left until the thread is idle.
void PumpWithPreTranslateForTesting();

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_PUMP_FOR_TESTING_H_
