// Waiting on the UI thread for a worker that may itself be waiting for the UI thread.
//
// Workers hand functions to the UI thread with a sent message (3237) and block until it has
// run, and sessions send their events to the main frame. A UI thread that blocks on such a
// worker plainly would deadlock, so these waits serve the messages sent to the calling
// thread until the worker is done. Posted messages and input stay queued.

#ifndef TORVI_COMMON_API_SRC_THREADS_SENT_MESSAGE_WAIT_H_
#define TORVI_COMMON_API_SRC_THREADS_SENT_MESSAGE_WAIT_H_

#include "base/callback.h"
#include "torvi_core/torvi_process_thread.h"
#include "win32/types.h"

namespace common_api {

// Returns once `event` is signalled.
void WaitServingSentMessages(HANDLE event);

// Posts `task` to thread `id` and waits, as above, until it has run or its thread dropped
// it. False, with nothing run, when the thread has no loop.
bool RunOnThreadServingSentMessages(TorviProcessThread::ID id, const base::Closure& task);

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_THREADS_SENT_MESSAGE_WAIT_H_
