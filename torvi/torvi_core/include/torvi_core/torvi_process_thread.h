// TorviProcessThread: the process's seven named threads, reached by ID.
//
// Each object registers itself under its ID when it is constructed, so that any library
// can post work to a thread without holding a pointer to it:
//
//   TorviProcessThread::PostTask(TorviProcessThread::REQUEST, FROM_HERE, task);
//
// The object for UI wraps the UI thread's existing loop (second constructor) and is never
// started; the workers (CORE to REQUEST) are started and stopped by their owner with
// base::Thread's Start and Stop. A post returns false while the thread registered under
// the ID has no loop: not started yet, stopped, destroyed, or no object at all.
//
// Construction, Start, Stop and destruction belong to the owner's thread. PostTask and
// PostDelayedTask may be called from any thread at any time, also while the owner stops
// or destroys the thread: they never touch a destroyed thread object or loop.

#ifndef TORVI_TORVI_CORE_INCLUDE_TORVI_CORE_TORVI_PROCESS_THREAD_H_
#define TORVI_TORVI_CORE_INCLUDE_TORVI_CORE_TORVI_PROCESS_THREAD_H_

#include "base/callback.h"
#include "base/location.h"
#include "base/message_loop.h"
#include "base/thread.h"
#include "base/time.h"

class TorviProcessThread : public base::Thread {
 public:
  // Fixed to int so that any value a caller passes is representable and can be refused.
  enum ID : int {
    UI = 0,
    CORE,
    GRID,
    API,
    DATA_FEED,
    DATA_FEED_TICKER,
    REQUEST,
    ID_COUNT,
  };

  // Registers the object under `identifier`; the thread is not started. A second object
  // with an ID already taken replaces the first in the table (a failed debug check). An ID
  // outside UI..REQUEST fails a debug check and registers nothing.
  explicit TorviProcessThread(ID identifier);
  // Stands for a thread whose loop already runs (UI with the UI thread's loop): posts to
  // `identifier` reach `message_loop` from construction on. Never Start such an object.
  TorviProcessThread(ID identifier, base::MessageLoop* message_loop);
  TorviProcessThread(const TorviProcessThread&) = delete;
  TorviProcessThread& operator=(const TorviProcessThread&) = delete;
  // Stops the thread if it was started (running what is already queued) and takes the
  // object out of the table, so that later posts to its ID return false.
  ~TorviProcessThread() override;

  // PostDelayedTask with a zero delay.
  static bool PostTask(ID identifier, const tracked_objects::Location& location, const base::Callback<void()>& task);
  // Hands `task` to the loop of the thread registered under `identifier`, to run after
  // `delay`. True when the loop took it; false when there is no such loop (then nothing
  // is posted and the caller's callback is untouched). An ID outside UI..REQUEST fails a
  // debug check and returns false.
  static bool PostDelayedTask(ID identifier, const tracked_objects::Location& location,
                              const base::Callback<void()>& task, base::TimeDelta delay);

  ID identifier() const { return identifier_; }

 private:
  void Initialize();

  const ID identifier_;
};

#endif  // TORVI_TORVI_CORE_INCLUDE_TORVI_CORE_TORVI_PROCESS_THREAD_H_
