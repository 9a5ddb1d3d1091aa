#include <atomic>
#include <cstdlib>

#include "torviapi/api_handle_record.h"

namespace {

std::atomic<long> g_allocated{0};
std::atomic<long> g_freed{0};

}  // namespace

void* AllocateHandleRows(std::size_t bytes) {
  void* rows = std::malloc(bytes);
  if (rows != nullptr) g_allocated.fetch_add(1, std::memory_order_relaxed);
  return rows;
}

void FreeHandleRows(void* rows) {
  if (rows == nullptr) return;
  g_freed.fetch_add(1, std::memory_order_relaxed);
  std::free(rows);
}

HandleRowCounts HandleRowCountsForTesting() { return HandleRowCounts{g_allocated.load(), g_freed.load()}; }
