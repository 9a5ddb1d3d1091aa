// concurrency::concurrent_unordered_map: a hash map whose insertions, look-ups and walks may
// run on any threads at once without a lock. An element, once inserted, stays at its address
// until the map is cleared or destroyed, so a found element may be read and written in place
// while other threads insert; what guards the element's own fields is the caller's affair.
//
// The constructor takes the number of buckets to start with (raised to a power of two).
// insert, emplace, find, count, operator[], at, begin/end and size are concurrency-safe;
// clear, unsafe_erase, swap and assignment are not: nothing else may touch the map meanwhile.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_CONCURRENT_UNORDERED_MAP_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_CONCURRENT_UNORDERED_MAP_H_

#include <functional>
#include <memory>
#include <utility>

#include <oneapi/tbb/concurrent_unordered_map.h>

namespace concurrency {

template <class Key, class Value, class Hash = std::hash<Key>, class KeyEqual = std::equal_to<Key>,
          class Allocator = std::allocator<std::pair<const Key, Value>>>
class concurrent_unordered_map : public tbb::concurrent_unordered_map<Key, Value, Hash, KeyEqual, Allocator> {
  using Base = tbb::concurrent_unordered_map<Key, Value, Hash, KeyEqual, Allocator>;

 public:
  using Base::Base;
  concurrent_unordered_map() = default;
  explicit concurrent_unordered_map(typename Base::size_type buckets) : Base(buckets) {}
};

}  // namespace concurrency

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_CONCURRENT_UNORDERED_MAP_H_
