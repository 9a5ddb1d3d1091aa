#include "torviapi/delivery_gate.h"

#include "base/logging.h"

namespace {

std::atomic<int> g_waiting_closes{0};
thread_local DeferredGateWaits* t_deferred = nullptr;

}  // namespace

void DeliveryGate::Close() {
  // Shut first: a call that has not checked the gate yet will not run, and one that has
  // holds the mutex until it returns.
  open_ = false;
  if (t_deferred != nullptr) {
    t_deferred->shut_.push_back(shared_from_this());
    return;
  }
  WaitForCallUnderWay();
}

void DeliveryGate::WaitForCallUnderWay() {
  std::unique_lock<std::recursive_mutex> hold(mutex_, std::try_to_lock);
  if (!hold.owns_lock()) {
    ++g_waiting_closes;
    hold.lock();
    --g_waiting_closes;
  }
}

int DeliveryGate::WaitingClosesForTesting() { return g_waiting_closes; }

DeferredGateWaits::DeferredGateWaits() : outer_(t_deferred) {
  if (outer_ == nullptr) t_deferred = this;
}

DeferredGateWaits::~DeferredGateWaits() {
  // One inside another goes first.
  DCHECK(outer_ != nullptr || t_deferred == this);
  if (outer_ != nullptr) return;
  t_deferred = nullptr;
  for (const std::shared_ptr<DeliveryGate>& gate : shut_) gate->WaitForCallUnderWay();
}
