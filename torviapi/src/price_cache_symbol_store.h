// CSymbolPriceStore: the map behind the four symbol price caches.
//
// A concurrent unordered map from symbol to a slot whose record pointer is loaded and stored
// atomically. Entries are only ever added (a removed symbol keeps an empty slot), so lookups
// and insertions may run on any threads at once without a lock, and a reader copies the
// record it loaded while a push may already be replacing it.

#ifndef TORVIAPI_SRC_PRICE_CACHE_SYMBOL_STORE_H_
#define TORVIAPI_SRC_PRICE_CACHE_SYMBOL_STORE_H_

#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include <oneapi/tbb/concurrent_unordered_map.h>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "torviapi/name_hash.h"

// The symbol caches' starting room; the map raises it to the next power of two.
inline constexpr size_t kSymbolPriceBuckets = 5000;
inline constexpr size_t kSymbolPriceInfoBuckets = 10000;
inline constexpr float kSymbolPriceMaxLoadFactor = 4.0f;

template <class Record>
class CSymbolPriceStore {
 public:
  explicit CSymbolPriceStore(size_t buckets) : map_(buckets) { map_.max_load_factor(kSymbolPriceMaxLoadFactor); }

  // Keyed by BroadcastSymbol; null records and records with Count 0 or less are ignored.
  void Update(boost::shared_ptr<Record> record) {
    if (!record || record->Count <= 0) return;
    const std::string_view key(record->BroadcastSymbol,
                               strnlen(record->BroadcastSymbol, sizeof(record->BroadcastSymbol)));
    auto found = map_.find(key);
    if (found == map_.end()) found = map_.emplace(std::string(key), Slot()).first;
    boost::atomic_store(&found->second.record, std::move(record));
  }

  // The stored record itself, or an empty pointer.
  boost::shared_ptr<Record> Find(const std::string& symbol) const {
    const auto found = map_.find(symbol);
    if (found == map_.end()) return boost::shared_ptr<Record>();
    return boost::atomic_load(&found->second.record);
  }

  // A new record copying the stored one into `out`; `out` is left alone when none is stored.
  void CopyOut(const std::string& symbol, boost::shared_ptr<Record>& out) const {
    if (const boost::shared_ptr<Record> stored = Find(symbol)) out = boost::make_shared<Record>(*stored);
  }

  void Remove(const std::string& symbol) {
    const auto found = map_.find(symbol);
    if (found != map_.end()) boost::atomic_store(&found->second.record, boost::shared_ptr<Record>());
  }

  size_t bucket_count() const { return map_.unsafe_bucket_count(); }

 private:
  struct Slot {
    boost::shared_ptr<Record> record;
  };

  // Found by a view of the record's own symbol field, so that a push of a known symbol
  // builds no key.
  struct SymbolHash : NameHash {
    using transparent_key_equal = std::equal_to<>;
  };

  tbb::concurrent_unordered_map<std::string, Slot, SymbolHash> map_;
};

#endif  // TORVIAPI_SRC_PRICE_CACHE_SYMBOL_STORE_H_
