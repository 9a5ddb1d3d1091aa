// Tasks per second through base::MessageLoop: posted and run on one thread, and posted
// from one thread to another; next to a bare mutex-and-condition-variable queue of
// std::function, the least a cross-thread task queue can cost.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "base/bind.h"
#include "base/message_loop.h"
#include "base/run_loop.h"
#include "base/thread.h"
#include "base/waitable_event.h"

namespace {

// Three benchmarks push batches of 1000 counter increments through a task queue. One posts and
// drains on a single thread; the other two post to a worker and add a last task that signals an
// event, so an iteration ends only after the worker has run the whole batch. That signal is not
// counted among the items.
constexpr int kTasksPerBatch = 1000;

void Increment(int64_t* counter) { ++*counter; }

void SignalEvent(base::WaitableEvent* event) { event->Signal(); }

void BM_PostAndRunOnOneThread(benchmark::State& state) {
  base::MessageLoop loop;
  int64_t counter = 0;
  base::Closure task = base::Bind(&Increment, &counter);
  for (auto _ : state) {
    for (int i = 0; i < kTasksPerBatch; ++i) loop.PostTask(FROM_HERE, task);
    // A RunLoop serves one run, so each batch makes its own; it returns once the queue is empty.
    base::RunLoop().RunUntilIdle();
  }
  benchmark::DoNotOptimize(counter);
  state.SetItemsProcessed(state.iterations() * kTasksPerBatch);
}
BENCHMARK(BM_PostAndRunOnOneThread);

void BM_PostAcrossThreads(benchmark::State& state) {
  base::Thread worker("bench-worker");
  worker.Start();
  scoped_refptr<base::SingleThreadTaskRunner> runner = worker.task_runner();
  int64_t counter = 0;
  base::Closure task = base::Bind(&Increment, &counter);
  base::WaitableEvent done(base::WaitableEvent::ResetPolicy::AUTOMATIC,
                           base::WaitableEvent::InitialState::NOT_SIGNALED);
  base::Closure signal = base::Bind(&SignalEvent, &done);
  for (auto _ : state) {
    for (int i = 0; i < kTasksPerBatch; ++i) runner->PostTask(FROM_HERE, task);
    runner->PostTask(FROM_HERE, signal);
    // The event resets itself as the wait returns, ready for the next batch.
    done.Wait();
  }
  // Stop joins the worker, so no task can still be using counter or done, which live on this
  // stack.
  worker.Stop();
  benchmark::DoNotOptimize(counter);
  state.SetItemsProcessed(state.iterations() * kTasksPerBatch);
}
BENCHMARK(BM_PostAcrossThreads);

// The baseline: one worker draining a locked deque of std::function.
class BareWorker {
 public:
  BareWorker() : thread_([this] { Loop(); }) {}
  ~BareWorker() {
    // An empty function is the stop mark; queued last, it lets earlier tasks run before Loop
    // returns.
    Post(nullptr);
    thread_.join();
  }
  void Post(std::function<void()> task) {
    std::lock_guard<std::mutex> hold(mutex_);
    queue_.push_back(std::move(task));
    wake_.notify_one();
  }

 private:
  void Loop() {
    for (;;) {
      std::function<void()> task;
      {
        std::unique_lock<std::mutex> hold(mutex_);
        // The predicate covers spurious wake-ups and a task posted before this wait began.
        wake_.wait(hold, [this] { return !queue_.empty(); });
        task = std::move(queue_.front());
        queue_.pop_front();
      }
      // The lock is already released here, so a running task does not hold up Post.
      if (!task) return;
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  // Declared last so that the mutex, condition and queue exist before Loop starts on them.
  std::thread thread_;
};

void BM_BareQueueAcrossThreads(benchmark::State& state) {
  BareWorker worker;
  int64_t counter = 0;
  base::WaitableEvent done(base::WaitableEvent::ResetPolicy::AUTOMATIC,
                           base::WaitableEvent::InitialState::NOT_SIGNALED);
  for (auto _ : state) {
    for (int i = 0; i < kTasksPerBatch; ++i) worker.Post([&counter] { ++counter; });
    worker.Post([&done] { done.Signal(); });
    done.Wait();
  }
  benchmark::DoNotOptimize(counter);
  state.SetItemsProcessed(state.iterations() * kTasksPerBatch);
}
BENCHMARK(BM_BareQueueAcrossThreads);

}  // namespace
