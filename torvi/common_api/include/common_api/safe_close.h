// Closing a pane, and the program, without leaving work in flight. A pane's owner pointers
// (its visitors) are withdrawn on every thread in turn: the REQUEST queue's closing list,
// the push subscriptions, the pending request handles, the tasks of the API, DATA_FEED,
// DATA_FEED_TICKER and REQUEST queues and the data cache's look-ups. Only then does the
// module's main window get 3239 with the pane's closing function, which it runs on the UI
// thread; the pane's sends stay held until that function starts (those queued meanwhile
// go unsent), and what it sends itself goes. Each step goes to the front of its thread's
// queue, so it overtakes the work already waiting there.
//
// Any thread; each call returns at once. When a thread of the chain has stopped, the chain
// ends there and the closing function never runs.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_SAFE_CLOSE_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_SAFE_CLOSE_H_

#include <vector>

#include <boost/function.hpp>

// Nothing happens for an empty list: the closing function is not run.
void SafeCloseWindow2(std::vector<void*> visitors, boost::function<void()> closing);
void SafeCloseWindow(void* visitor, boost::function<void()> closing);
// Forgets every pending request handle and subscription and stops every later send (until
// the module starts again), passes through the API, DATA_FEED and DATA_FEED_TICKER threads
// and posts 3240 to the module's main window.
void SafeExitApp();

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_SAFE_CLOSE_H_
