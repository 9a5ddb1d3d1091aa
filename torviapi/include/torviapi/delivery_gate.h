// DeliveryGate: whether a push subscriber may still be called, shared by every copy of its
// entry (the copies in deliveries and replays already under way included).
//
// A delivery calls the subscriber inside the gate; closing it (the entry leaves its list)
// waits for a call under way on another thread, so that once the subscriber's removal has
// returned, no callback of that entry runs or starts. Closing from inside the callback
// itself (a subscriber that leaves on its own delivery thread) does not wait.
//
// DeferredGateWaits: while one lives on a thread, the gates that thread closes shut at once
// and are waited for when it goes. The broadcast manager removes subscribers under its lock
// and waits for their calls under way only after letting the lock go, so that a close held
// up by one subscriber's call never holds up the pushes to the others.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_DELIVERY_GATE_H_
#define TORVIAPI_INCLUDE_TORVIAPI_DELIVERY_GATE_H_

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

// Always owned through a std::shared_ptr (a deferred wait keeps the gate).
class DeliveryGate : public std::enable_shared_from_this<DeliveryGate> {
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
  // Closes the gate, first waiting for a call under way on another thread to return; with a
  // DeferredGateWaits on this thread, shuts it at once and leaves the wait to that.
  void Close();

  // How many closes are waiting at this moment for a call under way, in the whole process:
  // lets a test see a close held up by a callback without timing it.
  static int WaitingClosesForTesting();

 private:
  friend class DeferredGateWaits;

  // Returns once no call is under way on another thread.
  void WaitForCallUnderWay();

  // Recursive, so that a callback that removes its own entry closes the gate it is in.
  std::recursive_mutex mutex_;
  // Read under the mutex, so that a call checks it and runs as one step; shutting it needs
  // no mutex, and a call that passed the check before is then waited for.
  std::atomic<bool> open_{true};
};

class DeferredGateWaits {
 public:
  DeferredGateWaits();
  DeferredGateWaits(const DeferredGateWaits&) = delete;
  DeferredGateWaits& operator=(const DeferredGateWaits&) = delete;
  // Waits for the calls under way of every gate shut meanwhile; one inside another leaves
  // its gates to the outer one.
  ~DeferredGateWaits();

 private:
  friend class DeliveryGate;

  DeferredGateWaits* outer_;
  std::vector<std::shared_ptr<DeliveryGate>> shut_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_DELIVERY_GATE_H_
