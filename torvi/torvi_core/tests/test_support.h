// Helpers shared by the process-thread and task-queue tests.

#ifndef TORVI_TORVI_CORE_TESTS_TEST_SUPPORT_H_
#define TORVI_TORVI_CORE_TESTS_TEST_SUPPORT_H_

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "base/bind.h"
#include "base/callback.h"
#include "base/logging.h"
#include "base/waitable_event.h"
#include "torvi_core/torvi_process_thread.h"

namespace torvi_core_test {

// base::Bind takes no lambdas; tests write their tasks as lambdas all the same.
inline void RunFunction(const std::function<void()>& function) { function(); }
inline base::Closure MakeClosure(std::function<void()> function) {
  return base::Bind(&RunFunction, std::move(function));
}

// Posts a marker behind everything already queued on the thread and waits for it, so that
// the thread has run what was posted before.
inline void FlushThread(TorviProcessThread::ID id) {
  base::WaitableEvent done(base::WaitableEvent::ResetPolicy::MANUAL, base::WaitableEvent::InitialState::NOT_SIGNALED);
  if (TorviProcessThread::PostTask(id, FROM_HERE, MakeClosure([&done] { done.Signal(); }))) done.Wait();
}

// Collects the messages of the base log while it lives, instead of writing them.
class ScopedLogCapture {
 public:
  ScopedLogCapture() { logging::SetLogMessageHandler(&Capture); }
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
  ~ScopedLogCapture() {
    logging::SetLogMessageHandler(nullptr);
    std::lock_guard<std::mutex> hold(Mutex());
    Messages().clear();
  }

  static void Clear() {
    std::lock_guard<std::mutex> hold(Mutex());
    Messages().clear();
  }

  std::vector<std::string> messages() const {
    std::lock_guard<std::mutex> hold(Mutex());
    return Messages();
  }

 private:
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
  static std::vector<std::string>& Messages() {
    static std::vector<std::string> messages;
    return messages;
  }
  static bool Capture(int, const char*, int, size_t message_start, const std::string& str) {
    std::lock_guard<std::mutex> hold(Mutex());
    std::string message = str.substr(message_start);
    if (!message.empty() && message.back() == '\n') message.pop_back();
    Messages().push_back(std::move(message));
    return true;
  }
};

}  // namespace torvi_core_test

#endif  // TORVI_TORVI_CORE_TESTS_TEST_SUPPORT_H_
