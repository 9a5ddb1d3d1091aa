// Waits on the UI thread for the grid lists' work: a marker queued behind what the GRID
// thread holds posts back to the UI thread, and the thread's loop runs, without a time limit,
// until the marker came (what was queued before it ran and reached the windows).

#ifndef TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_GRID_SETTLE_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_GRID_SETTLE_FOR_TESTING_H_

namespace testsupport {

// On the UI thread, with the GRID thread running.
void SettleGridForTesting();

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_GRID_SETTLE_FOR_TESTING_H_
