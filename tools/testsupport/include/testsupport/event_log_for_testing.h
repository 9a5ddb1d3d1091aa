// A thread-safe list of what arrived, for tests to wait on without sleeping: the sessions'
// threads append, the test thread waits for an entry that matches.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_EVENT_LOG_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_EVENT_LOG_FOR_TESTING_H_

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace testsupport {

#if defined(__SANITIZE_THREAD__)
#define TESTSUPPORT_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TESTSUPPORT_THREAD_SANITIZER 1
#endif
#endif

// Long enough never to be reached by a working broker on a loaded machine: a sign-on and
// its loading take well over ten seconds on two busy cores of a debug build, and the thread
// sanitizer makes every step several times slower again.
#if defined(TESTSUPPORT_THREAD_SANITIZER)
constexpr std::chrono::seconds kWaitLimit{240};
#else
constexpr std::chrono::seconds kWaitLimit{60};
#endif

template <class Entry>
class EventLog {
 public:
  // Notifies while holding the lock: a waiter that wakes on the new entry may end the test
  // and destroy the log, which must not happen before this call is done with it.
  void Add(Entry entry) {
    std::lock_guard<std::mutex> hold(lock_);
    entries_.push_back(std::move(entry));
    changed_.notify_all();
  }

  // The first entry from `*from` on that matches; `*from` moves past it. False when none
  // comes in time. Each entry is matched once: a wake looks only at the entries added since.
  template <class Match>
  bool WaitFor(Match match, Entry* found = nullptr, std::size_t* from = nullptr) {
    std::unique_lock<std::mutex> hold(lock_);
    std::size_t index = from ? *from : 0;
    const bool arrived = changed_.wait_for(hold, kWaitLimit, [&] {
      for (; index < entries_.size(); ++index) {
        if (match(entries_[index])) return true;
      }
      return false;
    });
    if (!arrived) return false;
    if (found) *found = entries_[index];
    if (from) *from = index + 1;
    return true;
  }

  std::vector<Entry> Snapshot() const {
    std::lock_guard<std::mutex> hold(lock_);
    return entries_;
  }

  std::size_t size() const {
    std::lock_guard<std::mutex> hold(lock_);
    return entries_.size();
  }

 private:
  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::vector<Entry> entries_;
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_EVENT_LOG_FOR_TESTING_H_
