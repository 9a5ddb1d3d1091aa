// concurrency::concurrent_queue: a first-in first-out queue that any number of threads push
// to and pop from at once without a lock. push and try_pop (false when the queue is empty)
// are concurrency-safe; empty and unsafe_size answer what the queue held at some moment of
// the call. clear is not: nothing else may touch the queue meanwhile.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_CONCURRENT_QUEUE_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_CONCURRENT_QUEUE_H_

#include <memory>

#include <oneapi/tbb/concurrent_queue.h>

namespace concurrency {

template <class T, class Allocator = tbb::cache_aligned_allocator<T>>
class concurrent_queue : public tbb::concurrent_queue<T, Allocator> {
  using Base = tbb::concurrent_queue<T, Allocator>;

 public:
  using Base::Base;
  concurrent_queue() = default;
};

}  // namespace concurrency

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_CONCURRENT_QUEUE_H_
