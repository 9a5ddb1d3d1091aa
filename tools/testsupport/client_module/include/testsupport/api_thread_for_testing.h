// Work run on the API thread from a test on the UI thread, for what belongs to that thread
// alone (a document's order book, which its pushes write): the test reads it there, behind
// the pushes queued before, rather than racing them.

#ifndef TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_API_THREAD_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_API_THREAD_FOR_TESTING_H_

#include <chrono>
#include <functional>

#include "testsupport/event_log_for_testing.h"

namespace testsupport {

// Queues `work` on the API thread's task queue and pumps the calling UI thread (as
// PumpUntil does, so that what the API thread sends it meanwhile is served) until it has
// run; true then. False when it has not run within `limit`: it never runs after that, so
// what it captured by reference may go.
bool RunOnApiThreadForTesting(std::function<void()> work, std::chrono::milliseconds limit = kWaitLimit);

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_API_THREAD_FOR_TESTING_H_
