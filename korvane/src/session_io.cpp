#include "korvane/session_io.h"

#include <algorithm>
#include <boost/lockfree/queue.hpp>
#include <boost/pool/singleton_pool.hpp>
#include <boost/thread/thread.hpp>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "base/logging.h"
#include "win32/handle.h"
#include "win32/sync.h"

namespace korvane {
namespace net {

namespace {

struct ChunkPoolTag {};
using ChunkBufferPool = boost::singleton_pool<ChunkPoolTag, sizeof(ReceiveMsg)>;

// How long an idle TCP decode thread waits for the quit event before it looks at its
// queue again, unless its session's timings say otherwise.
constexpr std::chrono::milliseconds kIdlePoll(20);

std::mutex& TimingsLock() {
  static std::mutex lock;
  return lock;
}

SessionTimings& Timings() {
  static SessionTimings timings;
  return timings;
}

// The session thread object whose loop runs on this thread, recorded by the thread itself
// for as long as its loop runs. An identity check reads only the caller's own record, never
// the thread object, which the owner may be joining (and so writing) at that moment.
thread_local const void* running_here = nullptr;

class RunningHere {
 public:
  explicit RunningHere(const void* owner) { running_here = owner; }
  RunningHere(const RunningHere&) = delete;
  RunningHere& operator=(const RunningHere&) = delete;
  ~RunningHere() { running_here = nullptr; }
};

bool RunsHere(const void* owner) { return running_here == owner; }

HANDLE CreateManualResetEvent(const char* what) {
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (!event) {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), what);
  }
  return event;
}

void CloseIfOpen(HANDLE* handle) {
  if (*handle) CloseHandle(*handle);
  *handle = nullptr;
}

}  // namespace

ReceiveMsg* ChunkPool::Allocate() { return static_cast<ReceiveMsg*>(ChunkBufferPool::malloc()); }

void ChunkPool::Free(ReceiveMsg* chunk) {
  if (chunk) ChunkBufferPool::free(chunk);
}

SessionTimings CurrentSessionTimings() {
  std::lock_guard<std::mutex> hold(TimingsLock());
  return Timings();
}

void SetSessionTimingsForTesting(const SessionTimings& timings) {
  std::lock_guard<std::mutex> hold(TimingsLock());
  Timings() = timings;
}

// SessionIoThread ---------------------------------------------------------------------

SessionIoThread::SessionIoThread(ExceptionHandler on_exception)
    : on_exception_(std::move(on_exception)), work_(boost::asio::make_work_guard(context_)) {}

SessionIoThread::~SessionIoThread() {
  DCHECK(!RunsOnCurrentThread());
  if (thread_ && thread_->joinable()) {
    context_.stop();
    thread_->join();
  }
}

void SessionIoThread::Start() {
  DCHECK(!thread_) << "an I/O thread is started once";
  thread_ = std::make_unique<boost::thread>([this] { Run(); });
}

void SessionIoThread::Run() {
  const RunningHere here(this);
  try {
    context_.run();
  } catch (const std::exception& exception) {
    if (on_exception_) on_exception_(exception);
  }
}

void SessionIoThread::Stop() { context_.stop(); }

void SessionIoThread::Join() {
  DCHECK(!RunsOnCurrentThread());
  if (thread_ && thread_->joinable()) thread_->join();
}

bool SessionIoThread::RunsOnCurrentThread() const { return RunsHere(this); }

// PolledDecodeThread ------------------------------------------------------------------

struct PolledDecodeThread::State {
  State(ChunkConsumer* consumer, std::chrono::milliseconds idle_poll)
      : consumer(consumer),
        idle_poll_milliseconds(static_cast<DWORD>(std::max<std::chrono::milliseconds::rep>(1, idle_poll.count()))),
        queue(64) {}

  // A null chunk marks a connection boundary.
  bool ConsumeOne() {
    ReceiveMsg* chunk = nullptr;
    if (!queue.pop(chunk)) return false;
    if (!chunk) {
      consumer->BeginConnection();
      return true;
    }
    consumer->ConsumeChunk(chunk->data, chunk->count);
    ChunkPool::Free(chunk);
    return true;
  }

  void Loop() {
    const RunningHere here(this);
    for (;;) {
      if (ConsumeOne()) continue;
      // Nothing announces a chunk, so the poll keeps the real clock: a test's virtual time
      // never holds up what the network brought.
      if (win32::WaitForSingleObjectOnRealClock(quit_event, idle_poll_milliseconds) == WAIT_OBJECT_0) break;
    }
    // Nothing is handed over once the quit event is set; this only makes sure of it.
    while (ConsumeOne()) {
    }
  }

  ChunkConsumer* const consumer;
  const DWORD idle_poll_milliseconds;
  boost::lockfree::queue<ReceiveMsg*> queue;
  HANDLE quit_event = nullptr;
  std::thread thread;
};

PolledDecodeThread::PolledDecodeThread(ChunkConsumer* consumer) : PolledDecodeThread(consumer, kIdlePoll) {}

PolledDecodeThread::PolledDecodeThread(ChunkConsumer* consumer, std::chrono::milliseconds idle_poll)
    : state_(std::make_unique<State>(consumer, idle_poll)) {
  DCHECK(consumer);
}

PolledDecodeThread::~PolledDecodeThread() {
  Stop();
  ReceiveMsg* chunk = nullptr;
  while (state_->queue.pop(chunk)) ChunkPool::Free(chunk);
  CloseIfOpen(&state_->quit_event);
}

void PolledDecodeThread::Start() {
  DCHECK(!state_->thread.joinable()) << "a decode thread is started once";
  state_->quit_event = CreateManualResetEvent("quit event");
  State* state = state_.get();
  state_->thread = std::thread([state] { state->Loop(); });
}

void PolledDecodeThread::HandOver(const char* data, std::uint32_t count) {
  DCHECK(data || count == 0);
  DCHECK_LE(count, ReceiveMsg::kCapacity);
  ReceiveMsg* chunk = ChunkPool::Allocate();
  if (!chunk) return;
  const std::uint32_t used = std::min(count, ReceiveMsg::kCapacity);
  std::memcpy(chunk->data, data, used);
  chunk->count = used;
  if (!state_->queue.push(chunk)) ChunkPool::Free(chunk);
}

void PolledDecodeThread::HandOverBoundary() { state_->queue.push(nullptr); }

bool PolledDecodeThread::RunsOnCurrentThread() const { return RunsHere(state_.get()); }

void PolledDecodeThread::Stop() {
  DCHECK(!RunsOnCurrentThread());
  if (!state_->thread.joinable()) return;
  SetEvent(state_->quit_event);
  state_->thread.join();
}

// SignalledDecodeThread ---------------------------------------------------------------

struct SignalledDecodeThread::State {
  explicit State(ChunkConsumer* consumer) : consumer(consumer) {}

  void Lock() { WaitForSingleObject(mutex, INFINITE); }
  void Unlock() { ReleaseMutex(mutex); }

  void Loop() {
    const RunningHere here(this);
    for (;;) {
      Lock();
      if (list.empty()) {
        Unlock();
        const HANDLE events[] = {quit_event, data_event};
        // The quit event wins when both are set, so a chunk appended after the list was
        // seen empty would be left behind: quit only once the list is empty for certain.
        if (WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0) {
          Lock();
          const bool drained = list.empty();
          Unlock();
          if (drained) return;
          continue;
        }
        // Reset only under the mutex, and look at the list again afterwards: a chunk
        // appended meanwhile has set the event again or is already in the list.
        Lock();
        ResetEvent(data_event);
        Unlock();
        continue;
      }
      std::shared_ptr<ReceiveMsg> chunk = list.front();
      Unlock();
      if (chunk) {
        consumer->ConsumeChunk(chunk->data, chunk->count);
      } else {
        consumer->BeginConnection();
      }
      Lock();
      list.pop_front();
      Unlock();
    }
  }

  void Append(std::shared_ptr<ReceiveMsg> chunk) {
    Lock();
    list.push_back(std::move(chunk));
    SetEvent(data_event);
    Unlock();
  }

  ChunkConsumer* const consumer;
  HANDLE mutex = nullptr;
  HANDLE data_event = nullptr;
  HANDLE quit_event = nullptr;
  // A null chunk marks a connection boundary.
  std::deque<std::shared_ptr<ReceiveMsg>> list;
  std::thread thread;
};

SignalledDecodeThread::SignalledDecodeThread(ChunkConsumer* consumer) : state_(std::make_unique<State>(consumer)) {
  DCHECK(consumer);
}

SignalledDecodeThread::~SignalledDecodeThread() {
  Stop();
  CloseIfOpen(&state_->mutex);
  CloseIfOpen(&state_->data_event);
  CloseIfOpen(&state_->quit_event);
}

void SignalledDecodeThread::Start() {
  DCHECK(!state_->thread.joinable()) << "a decode thread is started once";
  state_->mutex = CreateMutexW(nullptr, FALSE, nullptr);
  if (!state_->mutex) {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "mutex");
  }
  state_->quit_event = CreateManualResetEvent("quit event");
  state_->data_event = CreateManualResetEvent("data event");
  State* state = state_.get();
  state_->thread = std::thread([state] { state->Loop(); });
}

void SignalledDecodeThread::HandOver(const char* data, std::uint32_t count) {
  DCHECK(data || count == 0);
  DCHECK_LE(count, ReceiveMsg::kCapacity);
  // Only the bytes in use are written: the rest of the 32 KB is never read.
  auto chunk = std::make_shared_for_overwrite<ReceiveMsg>();
  const std::uint32_t used = std::min(count, ReceiveMsg::kCapacity);
  std::memcpy(chunk->data, data, used);
  chunk->count = used;
  state_->Append(std::move(chunk));
}

void SignalledDecodeThread::HandOverBoundary() { state_->Append(nullptr); }

bool SignalledDecodeThread::RunsOnCurrentThread() const { return RunsHere(state_.get()); }

void SignalledDecodeThread::Stop() {
  DCHECK(!RunsOnCurrentThread());
  if (!state_->thread.joinable()) return;
  SetEvent(state_->quit_event);
  state_->thread.join();
}

}  // namespace net
}  // namespace korvane
