#include "torviapi/delivery_gate.h"

namespace {

std::atomic<int> g_waiting_closes{0};

}  // namespace

bool DeliveryGate::CallIfOpen(const boost::function<void()>& call) {
  std::lock_guard<std::recursive_mutex> hold(mutex_);
  if (!open_)
    return false;
  call();
  return true;
}

void DeliveryGate::Close() {
  std::unique_lock<std::recursive_mutex> hold(mutex_, std::try_to_lock);
  if (!hold.owns_lock()) {
    ++g_waiting_closes;
    hold.lock();
    --g_waiting_closes;
  }
  open_ = false;
}

int DeliveryGate::WaitingClosesForTesting() {
  return g_waiting_closes;
}
