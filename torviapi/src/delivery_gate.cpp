#include "torviapi/delivery_gate.h"

#include <atomic>

namespace {

std::atomic<int> g_waiting_closes{0};

}  // namespace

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
