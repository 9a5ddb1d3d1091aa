// DeliveryGate: whether a push subscriber may still be called, shared by every copy of its
// entry (the copies in deliveries and replays already under way included).
//
// A delivery calls the subscriber inside the gate; closing it (the entry leaves its list)
// waits for a call under way on another thread, so that once the subscriber's removal has
// returned, no callback of that entry runs or starts. Closing from inside the callback
// itself (a subscriber that leaves on its own delivery thread) does not wait.
#ifndef TORVIAPI_DELIVERY_GATE_H_
#define TORVIAPI_DELIVERY_GATE_H_

#include <mutex>

class DeliveryGate {
 public:
  DeliveryGate() = default;
  DeliveryGate(const DeliveryGate&) = delete;
  DeliveryGate& operator=(const DeliveryGate&) = delete;

  // Runs `call` unless the gate is closed; true when it ran.
  template <typename Call>
  bool CallIfOpen(Call&& call) {
    std::lock_guard<std::recursive_mutex> hold(mutex_);
    if (!open_) return false;
    call();
    return true;
  }
  // Closes the gate, first waiting for a call under way on another thread to return.
  void Close();

  // How many closes are waiting at this moment for a call under way, in the whole process:
  // lets a test see a close held up by a callback without timing it.
  static int WaitingClosesForTesting();

 private:
  // Recursive, so that a callback that removes its own entry closes the gate it is in.
  std::recursive_mutex mutex_;
  // Read and written under the mutex only.
  bool open_ = true;
};

#endif  // TORVIAPI_DELIVERY_GATE_H_
