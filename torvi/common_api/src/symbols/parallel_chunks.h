// A loop over a range on the processor's cores (oneTBB's parallel_for), and a work run on one
// of its workers meanwhile (a task_group's), with their order told to the thread sanitizer.
//
// oneTBB is built without the sanitizer: it hands a loop's chunks to its workers, and has
// the caller wait for them, through queues of its own that the sanitizer cannot see. So the
// sanitizer is told here what the library guarantees: what the caller did before the loop
// comes before every chunk and every split of the range (which reads the table the range
// runs over), and every chunk comes before what the caller does after the loop. Chunks get
// no other order than the one the library really gives them (a task handed out by a thread
// comes after what that thread ran before), so a race between two chunks is still reported.
// Without the sanitizer all of this is nothing.

#ifndef TORVI_COMMON_API_SRC_SYMBOLS_PARALLEL_CHUNKS_H_
#define TORVI_COMMON_API_SRC_SYMBOLS_PARALLEL_CHUNKS_H_

#include <tbb/parallel_for.h>
#include <tbb/task_group.h>

#include <utility>

#if defined(__SANITIZE_THREAD__)
#define COMMON_API_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define COMMON_API_THREAD_SANITIZER 1
#endif
#endif

#if defined(COMMON_API_THREAD_SANITIZER)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace common_api {
namespace parallel_chunks {

#if defined(COMMON_API_THREAD_SANITIZER)
inline void Publish(const void* address) { __tsan_release(const_cast<void*>(address)); }
inline void AfterPublished(const void* address) { __tsan_acquire(const_cast<void*>(address)); }
#else
inline void Publish(const void*) {}
inline void AfterPublished(const void*) {}
#endif

// The library keeps the loop's range and body in its tasks, copied and split from the
// caller's, in memory of its own pool that the last task to use it gave back, and runs
// them on the task's thread. So each copy is published by the thread that makes it, for
// the one that runs or splits it, and its end is published for the copy made next at the
// same place. A copy's fields are written only once its place is known to be free.

// The copy of the loop's body that one task holds.
template <class Body>
class ChunkRunner {
 public:
  ChunkRunner(const Body& body, char* loop_end) : body_(&body), loop_end_(loop_end) { Publish(this); }
  ChunkRunner(const ChunkRunner& other) {
    AfterPublished(&other);
    AfterPublished(this);
    body_ = other.body_;
    loop_end_ = other.loop_end_;
    Publish(this);
  }
  ChunkRunner& operator=(const ChunkRunner&) = delete;
  ~ChunkRunner() { Publish(this); }

  template <class Chunk>
  void operator()(const Chunk& chunk) const {
    AfterPublished(this);
    (*body_)(chunk.range());
    Publish(loop_end_);
  }

 private:
  const Body* body_;
  char* loop_end_;
};

// The copy of the loop's range that one task, or one of its splits, holds.
template <class Range>
class OrderedRange {
 public:
  explicit OrderedRange(const Range& range) : range_(range) { Publish(this); }
  OrderedRange(const OrderedRange& other) : range_((AfterPublished(&other), AfterPublished(this), other.range_)) {
    Publish(this);
  }
  OrderedRange(OrderedRange& other, tbb::split)
      : range_((AfterPublished(&other), AfterPublished(this), other.range_), tbb::split()) {
    Publish(this);
    Publish(&other);
  }
  OrderedRange& operator=(const OrderedRange&) = delete;
  ~OrderedRange() { Publish(this); }

  bool empty() const {
    AfterPublished(this);
    return range_.empty();
  }
  bool is_divisible() const {
    AfterPublished(this);
    return range_.is_divisible();
  }
  const Range& range() const {
    AfterPublished(this);
    return range_;
  }

 private:
  Range range_;
};

// The copy of a background work's call that the library's task holds, made on the caller's
// thread (and copied there again by the library) and run on a worker.
template <class Work>
class WorkRunner {
 public:
  WorkRunner(const Work& work, char* work_end) : work_(&work), work_end_(work_end) { Publish(this); }
  WorkRunner(const WorkRunner& other) {
    AfterPublished(&other);
    AfterPublished(this);
    work_ = other.work_;
    work_end_ = other.work_end_;
    Publish(this);
  }
  WorkRunner& operator=(const WorkRunner&) = delete;
  ~WorkRunner() { Publish(this); }

  void operator()() const {
    AfterPublished(this);
    (*work_)();
    Publish(work_end_);
  }

 private:
  const Work* work_;
  char* work_end_;
};

}  // namespace parallel_chunks

// Runs `work()` on one of the library's workers while the caller goes on, as a
// tbb::task_group does; Wait() waits for it. What the caller did before comes before the
// work, and the work before what the caller does after Wait().
template <class Work>
class BackgroundWork {
 public:
  explicit BackgroundWork(Work work) : work_(std::move(work)) {
    group_.run(parallel_chunks::WorkRunner<Work>(work_, &work_end_));
  }
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;
  ~BackgroundWork() { Wait(); }

  void Wait() {
    group_.wait();
    parallel_chunks::AfterPublished(&work_end_);
  }

 private:
  const Work work_;
  char work_end_ = 0;
  tbb::task_group group_;
};

// Runs `body(chunk)` over chunks of `range` on the processor's cores, the calling thread
// taking part and waiting for them all, as tbb::parallel_for does with `context`.
template <class Range, class Body>
void ParallelChunks(const Range& range, const Body& body, tbb::task_group_context& context) {
  char loop_end = 0;
  tbb::parallel_for(parallel_chunks::OrderedRange<Range>(range), parallel_chunks::ChunkRunner<Body>(body, &loop_end),
                    context);
  parallel_chunks::AfterPublished(&loop_end);
}

template <class Range, class Body>
void ParallelChunks(const Range& range, const Body& body) {
  tbb::task_group_context context;
  ParallelChunks(range, body, context);
}

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_SYMBOLS_PARALLEL_CHUNKS_H_
