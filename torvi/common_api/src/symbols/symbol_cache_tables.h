// What SymbolCache keeps, shared by its source files.

#ifndef TORVI_COMMON_API_SRC_SYMBOLS_SYMBOL_CACHE_TABLES_H_
#define TORVI_COMMON_API_SRC_SYMBOLS_SYMBOL_CACHE_TABLES_H_

#include <tbb/concurrent_unordered_map.h>
#include <tbb/task_group.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>

#include "common_api/symbol_cache.h"
#include "symbols/parallel_chunks.h"

namespace common_api {

// Records are shared with their readers; an entry's pointer is read and replaced only
// through boost::atomic_load and boost::atomic_store, since inserts and replacements run
// beside finds. The map's nodes and bucket segments come from oneTBB's scalable allocator,
// which, built without the thread sanitizer, hands memory one thread freed to another
// unseen; under the sanitizer they come from the C++ runtime's, whose reuse it sees.
#if defined(COMMON_API_THREAD_SANITIZER)
using RecordAllocator = std::allocator<std::pair<const std::string, SymbolCache::RecordPtr>>;
#else
using RecordAllocator = tbb::tbb_allocator<std::pair<const std::string, SymbolCache::RecordPtr>>;
#endif
using RecordMap = tbb::concurrent_unordered_map<std::string, SymbolCache::RecordPtr, std::hash<std::string>,
                                                std::equal_to<std::string>, RecordAllocator>;

inline constexpr std::size_t kPendingBuckets = 100000;
inline constexpr std::size_t kUnderlyingBuckets = 10000;
inline constexpr float kMaxLoadFactor = 4;

// A record map starts small and grows as entries come, without moving them and without
// stopping finds. Filling it with every symbol of the database does not grow it step by
// step: the loader, which knows how many symbols it holds, first makes room for them all.
std::unique_ptr<RecordMap> MakeRecordMap(std::size_t records = 0);

// Gives `map` buckets enough for `records` entries at the maximum load factor; it never
// shrinks. The caller keeps finds, inserts and scans of the map out, or the map is its own.
void MakeRoom(RecordMap& map, std::size_t records);

// How the concurrent waiting table forgets an entry, always under the look-up lock.
struct UnsafeErase {
  template <class Table, class Iterator>
  auto operator()(Table& table, Iterator at) const {
    return table.unsafe_erase(at);
  }
};

// Puts `record` under `symbol`, replacing what was there.
void StoreRecord(RecordMap& map, const std::string& symbol, const SymbolCache::RecordPtr& record);

// Visits the entries of `map` on the processor's cores, the calling thread waiting, until
// `visit(symbol, record)` answers true; entries being visited then are finished. Records
// may be empty. The caller keeps removals out (the eviction lock, shared).
template <class Visit>
void ScanRecords(const RecordMap& map, Visit visit) {
  tbb::task_group_context context;
  ParallelChunks(
      map.range(),
      [&](const RecordMap::const_range_type& range) {
        for (auto entry = range.begin(); entry != range.end(); ++entry) {
          if (context.is_group_execution_cancelled()) return;
          if (visit(entry->first, boost::atomic_load(&entry->second))) context.cancel_group_execution();
        }
      },
      context);
}

}  // namespace common_api

struct SymbolCache::Tables {
  // Shared by finds, inserts and scans of the detail cache and the search list; exclusive
  // for a removal and for putting a new search list in place.
  std::shared_mutex eviction;
  std::unique_ptr<common_api::RecordMap> details = common_api::MakeRecordMap();
  std::unique_ptr<common_api::RecordMap> search_list = common_api::MakeRecordMap();
  tbb::concurrent_unordered_map<std::string, UnderlyingItem> underlyings{common_api::kUnderlyingBuckets};

  // The look-ups waiting for a reply, and the symbols whose request is in flight.
  std::mutex lookup_lock;
  tbb::concurrent_unordered_map<std::string, LookupWaiters> pending{common_api::kPendingBuckets};
  std::set<std::string> requested;

  std::mutex symbol_lock;
  std::map<tagSymbolKey, Record> symbols;
};

#endif  // TORVI_COMMON_API_SRC_SYMBOLS_SYMBOL_CACHE_TABLES_H_
