// Servers on 127.0.0.1 for the session tests, each on an ephemeral port.
//
// Everything network-facing runs on one TestIoThread; the test thread talks to it through
// the blocking calls below, each of which gives up after a generous time-out instead of
// hanging the suite.

#ifndef KORVANE_TESTS_LOOPBACK_SERVER_FOR_TESTING_H_
#define KORVANE_TESTS_LOOPBACK_SERVER_FOR_TESTING_H_

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/shared_ptr.hpp>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "korvane/message_buffer.h"
#include "korvane/packet_codec.h"
#include "korvane/packet_option.h"

namespace korvane_test {

// Long enough never to be reached by a working session on a loaded machine.
constexpr std::chrono::milliseconds kTimeout{5000};

using Packet = boost::shared_ptr<common::MessageBuffer>;

// An I/O context running on its own thread.
class TestIoThread {
 public:
  TestIoThread();
  TestIoThread(const TestIoThread&) = delete;
  TestIoThread& operator=(const TestIoThread&) = delete;
  ~TestIoThread();

  boost::asio::io_context& context() { return context_; }

  // Runs `step` on the I/O thread and waits for it.
  template <typename Step>
  void Run(Step step) {
    std::promise<void> done;
    boost::asio::post(context_, [&] {
      step();
      done.set_value();
    });
    done.get_future().wait();
  }

 private:
  boost::asio::io_context context_;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
  std::thread thread_;
};

// A message a peer received, read as the session's TASK/MESSAGE envelope.
struct ReceivedMessage {
  korvane_common::PacketOption option = korvane_common::PACKET_OPTION_UNCOMPRESSED;
  std::string xml;
  // Attributes of "MESSAGE".
  std::string type;
  std::string session;
  std::string reference;
  std::string product;
};

// The bytes of a frame carrying `message` with `option`.
std::string FrameBytes(korvane_common::PacketOption option, const std::string& message);

// The server's side of one accepted connection. It reads all the time; the test takes
// what arrived either as raw bytes or as decoded frames.
class PeerConnection : public std::enable_shared_from_this<PeerConnection> {
 public:
  explicit PeerConnection(boost::asio::ip::tcp::socket socket);

  // Exactly `length` bytes; false when they do not come.
  bool ReadRaw(std::size_t length, std::string* bytes);
  // The next frame; false when none comes within `within`.
  bool ReadPacket(Packet* packet, std::chrono::milliseconds within = kTimeout);
  // Reads frames until an XML one whose MESSAGE has Type `type`, skipping others.
  bool ReadMessage(const std::string& type, ReceivedMessage* message);
  // True once the client has closed its side (or the connection failed).
  bool WaitForClose();

  void Write(std::string bytes);
  void SendFrame(korvane_common::PacketOption option, const std::string& message);
  void Close();
  // Half-closes: the client reads the end of the stream, while this side goes on reading.
  void ShutdownSend();
  // Stops and restarts taking bytes from the socket, so that the client's writes back up.
  void PauseReading();
  void ResumeReading();
  // The bytes that have arrived but not been read from the socket.
  std::size_t Unread();

 private:
  friend class LoopbackListener;
  void StartReading();
  template <typename Step>
  void RunOnSocketThread(Step step);

  boost::asio::ip::tcp::socket socket_;
  char buffer_[65536];
  std::mutex lock_;
  std::condition_variable changed_;
  std::string raw_;
  bool closed_ = false;
  // I/O thread.
  bool paused_ = false;
  korvane::net::PacketCodec codec_;
  std::deque<Packet> packets_;
};

// Accepts connections on 127.0.0.1 and an ephemeral port, all the time.
class LoopbackListener {
 public:
  explicit LoopbackListener(TestIoThread& io);
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;
  ~LoopbackListener();

  std::string port() const { return std::to_string(port_); }
  // The next accepted connection; null when none comes.
  std::shared_ptr<PeerConnection> Accept();

 private:
  void StartAccept();

  TestIoThread& io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  std::uint16_t port_ = 0;
  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<PeerConnection>> accepted_;
};

}  // namespace korvane_test

#endif  // KORVANE_TESTS_LOOPBACK_SERVER_FOR_TESTING_H_
