#include "torviapi/reference_id.h"

#include <atomic>

namespace {

// Constant-initialised, so a draw from any thread before or during static construction
// already sees 0; atomic arithmetic on it wraps in two's complement.
constinit std::atomic<int> g_last_reference_id{0};

}  // namespace

// static
int CSingleReferenceID::GetReferenceID() {
  const int previous = g_last_reference_id.fetch_add(1, std::memory_order_relaxed);
  // The same wrap as the counter's, without the overflow of int arithmetic.
  return static_cast<int>(static_cast<unsigned>(previous) + 1u);
}

// static
void CSingleReferenceID::SetLastReferenceIDForTesting(int last) {
  g_last_reference_id.store(last, std::memory_order_relaxed);
}
