#include "loader/loading_readiness.h"

#include "base/logging.h"

namespace common_api {

std::uint64_t LoadingReadiness::Begin() {
  std::lock_guard<std::mutex> hold(lock_);
  ready_ = 0;
  completed_ = false;
  return run_.fetch_add(1) + 1;
}

bool LoadingReadiness::SetReady(std::uint64_t run, Part part) {
  // A run number comes from Begin; a part is one of the four.
  DCHECK_NE(run, 0u);
  DCHECK_LE(run, run_.load());
  DCHECK(part != 0 && (part & (part - 1)) == 0 && (part & ~kAllParts) == 0) << "part " << static_cast<unsigned>(part);
  std::lock_guard<std::mutex> hold(lock_);
  if (!Current(run) || completed_) return false;
  ready_ |= part;
  completed_ = ready_ == kAllParts;
  return completed_;
}

}  // namespace common_api
