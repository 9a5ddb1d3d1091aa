// The two threads every session runs beside its callers' threads, and the hand-over of
// received bytes from one to the other.
//
// SessionIoThread runs the session's I/O context: every socket, TLS stream and timer of
// the session, and every step a caller hands over, runs there, one at a time, in the
// order handed over. A decode thread takes each read's bytes, in the order they were
// read, and gives them to the session's ChunkConsumer, so that decompression, XML parsing
// and the delegate's work never hold up reading. Two hand-overs exist:
//   PolledDecodeThread      the TCP sessions': chunks from the process-wide ChunkPool on
//                           a lock-free queue, looked at every 20 ms while idle
//                           (of real time, also under a test's virtual time; the
//                           session timings' decode_idle_poll);
//   SignalledDecodeThread   the trade session's: chunks allocated per read on a list
//                           guarded by a mutex of the session's own, with a data event.
// Both take connection boundaries too, in stream order with the chunks, so that the
// decode thread itself can start each connection with a fresh decoder.

#ifndef KORVANE_INCLUDE_KORVANE_SESSION_IO_H_
#define KORVANE_INCLUDE_KORVANE_SESSION_IO_H_

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace boost {
class thread;
}  // namespace boost

namespace korvane {
namespace net {

// The bytes of one read.
struct ReceiveMsg {
  static constexpr std::uint32_t kCapacity = 32768;

  char data[kCapacity];
  // The bytes of `data` in use.
  std::uint32_t count;
};
static_assert(sizeof(ReceiveMsg) == 32772, "a chunk is 32768 data bytes and a 32-bit count");

// The TCP sessions' chunk buffers: one process-wide pool shared by all of them, guarded by
// its own mutex, growing by blocks of 32 buffers and then twice the block before. A freed
// buffer is kept for the next Allocate of any session; the memory goes back to the system
// only when the process ends.
class ChunkPool {
 public:
  // Null when the pool cannot grow.
  static ReceiveMsg* Allocate();
  static void Free(ReceiveMsg* chunk);
};

// Timer periods of the sessions. Tests shorten them; everything else uses the defaults.
struct SessionTimings {
  // The heartbeat tick; the configuration's interval counts in ticks of 5 seconds.
  std::chrono::milliseconds heartbeat_tick{5000};
  // The wait before a lost connection is tried again.
  std::chrono::milliseconds reconnect_delay{1000};
  // How long a connection attempt may take: the TCP connect (through the proxy when one is
  // set) and, for the TLS session, its handshake. Then the attempt counts as failed.
  std::chrono::milliseconds connect_timeout{10000};
  // How long an idle TCP decode thread waits before it looks at its queue again.
  std::chrono::milliseconds decode_idle_poll{20};
};

// The periods a session takes at its construction.
SessionTimings CurrentSessionTimings();
// Applies to sessions constructed afterwards.
void SetSessionTimingsForTesting(const SessionTimings& timings);

// The session's I/O context with its work guard and its I/O thread.
class SessionIoThread {
 public:
  // Runs on the I/O thread when a standard exception escapes a step or a completion
  // handler; the I/O thread then ends, and the context is never run again.
  using ExceptionHandler = std::function<void(const std::exception&)>;

  explicit SessionIoThread(ExceptionHandler on_exception);
  SessionIoThread(const SessionIoThread&) = delete;
  SessionIoThread& operator=(const SessionIoThread&) = delete;
  // Stops and joins a thread still running, then releases the work guard, the thread
  // object and the context. Must not run on the I/O thread.
  ~SessionIoThread();

  boost::asio::io_context& context() { return context_; }

  // Starts the I/O thread. Throws boost::thread_resource_error when it cannot be started.
  void Start();

  // Any thread. The step runs on the I/O thread after the steps handed over before it;
  // never once the context has been stopped or the thread has ended.
  template <typename Step>
  void Post(Step&& step) {
    boost::asio::post(context_, std::forward<Step>(step));
  }

  // Any thread. The I/O thread ends when the running step returns.
  void Stop();

  // Waits for the I/O thread to end; returns at once when it has ended or never started.
  // Must not be called on the I/O thread.
  void Join();

  // Any thread, also while another joins the I/O thread: true on the I/O thread while it
  // runs. Each thread answers from what it recorded of itself, never from the thread object.
  bool RunsOnCurrentThread() const;

 private:
  void Run();

  ExceptionHandler on_exception_;
  boost::asio::io_context context_;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
  std::unique_ptr<boost::thread> thread_;
};

// What a session does with the hand-overs, on its decode thread.
class ChunkConsumer {
 public:
  // The bytes of one read; valid only during the call.
  virtual void ConsumeChunk(const char* data, std::uint32_t count) = 0;
  // A new connection starts: every chunk after this belongs to it.
  virtual void BeginConnection() = 0;

 protected:
  ~ChunkConsumer() = default;
};

// The TCP sessions' decode thread. One producer (the I/O thread) and one consumer (the
// decode thread); the queue takes no lock and nothing is signalled, so an idle decode
// thread finds a new chunk within about 20 milliseconds (`idle_poll`).
class PolledDecodeThread {
 public:
  // `consumer` must outlive the thread.
  explicit PolledDecodeThread(ChunkConsumer* consumer);
  PolledDecodeThread(ChunkConsumer* consumer, std::chrono::milliseconds idle_poll);
  PolledDecodeThread(const PolledDecodeThread&) = delete;
  PolledDecodeThread& operator=(const PolledDecodeThread&) = delete;
  // Stop().
  ~PolledDecodeThread();

  // Throws std::system_error when the thread cannot be started.
  void Start();

  // I/O thread. Copies the bytes into a pooled chunk; drops them, without a log line,
  // when the pool has no buffer.
  void HandOver(const char* data, std::uint32_t count);
  // I/O thread.
  void HandOverBoundary();

  // Sets the quit event and waits for the decode thread, which first consumes everything
  // handed over before. Not on the decode thread.
  void Stop();

  // As SessionIoThread::RunsOnCurrentThread, of the decode thread.
  bool RunsOnCurrentThread() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The trade session's decode thread: a list guarded by a mutex, and a data event that
// wakes the thread at once. The mutex has no name: only the session's I/O and decode
// threads take it, and a name would be shared by every process, and by a later session
// made where a freed one was, that came to the same name.
class SignalledDecodeThread {
 public:
  // `consumer` must outlive the thread.
  explicit SignalledDecodeThread(ChunkConsumer* consumer);
  SignalledDecodeThread(const SignalledDecodeThread&) = delete;
  SignalledDecodeThread& operator=(const SignalledDecodeThread&) = delete;
  // Stop(), then closes the mutex and the events.
  ~SignalledDecodeThread();

  // Throws std::system_error when the mutex, an event or the thread cannot be made.
  void Start();

  // I/O thread. Copies the bytes into a new zero-filled chunk.
  void HandOver(const char* data, std::uint32_t count);
  // I/O thread.
  void HandOverBoundary();

  // As PolledDecodeThread::Stop.
  void Stop();

  bool RunsOnCurrentThread() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Starts a session's I/O thread, then its decode thread (PolledDecodeThread or
// SignalledDecodeThread). When the decode thread cannot be started, the I/O thread is
// stopped and joined again before the exception goes on to the session's constructor.
template <typename DecodeThread>
void StartSessionThreads(SessionIoThread& io, DecodeThread& decode) {
  io.Start();
  try {
    decode.Start();
  } catch (...) {
    io.Stop();
    io.Join();
    throw;
  }
}

}  // namespace net
}  // namespace korvane

#endif  // KORVANE_INCLUDE_KORVANE_SESSION_IO_H_
