#include "torvi_core/torvi_process_thread.h"

#include <cstddef>

#include "base/lazy_instance.h"
#include "base/lock.h"
#include "base/logging.h"
#include "base/platform_thread.h"
#include "base/ref_counted.h"
#include "base/single_thread_task_runner.h"

namespace {

const char* const kThreadNames[TorviProcessThread::ID_COUNT] = {
    "",  // UI: the object only stands for the UI thread, which has its own name.
    "CORE", "GRID", "API", "DATA_FEED", "DATA_FEED_TICKER", "REQUEST",
};

// The entries are written by the constructors and destructors on the owner's thread, but a
// post from another thread may read an entry while its object is being destroyed. Each
// entry's lock covers reading the entry together with taking the thread's task runner, so
// that a post either sees a live object or an empty entry.
struct TorviProcessThreadGlobals {
  base::Lock locks[TorviProcessThread::ID_COUNT];
  TorviProcessThread* threads[TorviProcessThread::ID_COUNT];
};

// Never destroyed: posts may arrive from threads that outlive every exit handler.
base::LazyInstance<TorviProcessThreadGlobals>::Leaky g_globals = LAZY_INSTANCE_INITIALIZER;

bool IsValidID(int identifier) { return identifier >= 0 && identifier < TorviProcessThread::ID_COUNT; }

const char* ThreadName(TorviProcessThread::ID identifier) {
  return IsValidID(identifier) ? kThreadNames[identifier] : "";
}

}  // namespace

TorviProcessThread::TorviProcessThread(ID identifier) : base::Thread(ThreadName(identifier)), identifier_(identifier) {
  Initialize();
}

TorviProcessThread::TorviProcessThread(ID identifier, base::MessageLoop* message_loop)
    : base::Thread(ThreadName(identifier)), identifier_(identifier) {
  DCHECK(message_loop);
  set_message_loop(message_loop);
  Initialize();
}

TorviProcessThread::~TorviProcessThread() {
  // The owner's thread: a worker that destroyed itself would wait in Stop for its own end.
  DCHECK_NE(thread_id(), base::PlatformThread::CurrentId());
  // Stopped while still registered, so that tasks draining from the loop may still post
  // to their own thread; the loop is gone once Stop returns.
  Stop();
  if (!IsValidID(identifier_)) return;
  TorviProcessThreadGlobals& globals = g_globals.Get();
  base::AutoLock hold(globals.locks[identifier_]);
  // A later object with the same ID took the entry over; it is not ours to clear.
  if (globals.threads[identifier_] == this) globals.threads[identifier_] = nullptr;
}

void TorviProcessThread::Initialize() {
  TorviProcessThreadGlobals& globals = g_globals.Get();
  DCHECK(identifier_ >= 0 && identifier_ < ID_COUNT);
  if (!IsValidID(identifier_)) return;
  base::AutoLock hold(globals.locks[identifier_]);
  DCHECK(globals.threads[identifier_] == NULL);
  globals.threads[identifier_] = this;
}

// static
bool TorviProcessThread::PostTask(ID identifier, const tracked_objects::Location& location,
                                  const base::Callback<void()>& task) {
  return PostDelayedTask(identifier, location, task, base::TimeDelta());
}

// static
bool TorviProcessThread::PostDelayedTask(ID identifier, const tracked_objects::Location& location,
                                         const base::Callback<void()>& task, base::TimeDelta delay) {
  DCHECK(identifier >= 0 && identifier < ID_COUNT);
  if (!IsValidID(identifier)) return false;
  TorviProcessThreadGlobals& globals = g_globals.Get();
  scoped_refptr<base::SingleThreadTaskRunner> task_runner;
  {
    base::AutoLock hold(globals.locks[identifier]);
    if (TorviProcessThread* thread = globals.threads[identifier]) task_runner = thread->task_runner();
  }
  // The runner stays safe to post to after its loop is gone; the post then fails.
  return task_runner && task_runner->PostDelayedTask(location, task, delay);
}
