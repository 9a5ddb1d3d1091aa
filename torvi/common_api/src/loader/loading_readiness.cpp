#include "loader/loading_readiness.h"

namespace common_api {

std::uint64_t LoadingReadiness::Begin() {
  std::lock_guard<std::mutex> hold(lock_);
  ready_ = 0;
  completed_ = false;
  return run_.fetch_add(1) + 1;
}

bool LoadingReadiness::SetReady(std::uint64_t run, Part part) {
  std::lock_guard<std::mutex> hold(lock_);
  if (!Current(run) || completed_) return false;
  ready_ |= part;
  completed_ = ready_ == kAllParts;
  return completed_;
}

}  // namespace common_api
