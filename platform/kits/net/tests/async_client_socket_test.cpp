#include "net/async_client_socket.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using boost::asio::ip::tcp;

constexpr auto kWaitLimit = std::chrono::seconds(10);

struct Event {
  enum Kind { kConnectError, kConnect, kClose, kReceive, kSend, kTimeout } kind;
  int value = 0;  // the error, or the tag of a send
  int error = 0;  // a send's error
  std::string data = std::string();
};

class RecordingSocket : public CAsyncClientSocket {
 public:
  ~RecordingSocket() override { Shutdown(); }

  // The first event of `kind` from `*from` on; `*from` moves past it.
  bool WaitFor(Event::Kind kind, Event* found, std::size_t* from) {
    std::unique_lock<std::mutex> hold(lock_);
    std::size_t index = *from;
    const bool arrived = changed_.wait_for(hold, kWaitLimit, [&] {
      for (index = *from; index < events_.size(); ++index) {
        if (events_[index].kind == kind) return true;
      }
      return false;
    });
    if (!arrived) return false;
    *found = events_[index];
    *from = index + 1;
    return true;
  }

  // Everything received until `length` bytes are in.
  bool WaitForBytes(std::size_t length, std::string* received) {
    std::unique_lock<std::mutex> hold(lock_);
    return changed_.wait_for(hold, kWaitLimit, [&] {
      received->clear();
      for (const Event& event : events_) {
        if (event.kind == Event::kReceive) *received += event.data;
      }
      return received->size() >= length;
    });
  }

  std::vector<Event> Events() {
    std::lock_guard<std::mutex> hold(lock_);
    return events_;
  }

 protected:
  void OnConnectError(int error) override { Add({Event::kConnectError, error}); }
  void OnConnect() override { Add({Event::kConnect}); }
  void OnClose(int error) override { Add({Event::kClose, error}); }
  void OnReceive(const char* data, unsigned int length) override {
    Add({Event::kReceive, 0, 0, std::string(data, length)});
  }
  void OnSend(const char* buffer, unsigned int length, int tag, int error) override {
    Add({Event::kSend, tag, error, std::string(buffer, length)});
  }
  void OnTimeout() override {
    Add({Event::kTimeout});
    CAsyncClientSocket::OnTimeout();
  }

 private:
  void Add(Event event) {
    {
      std::lock_guard<std::mutex> hold(lock_);
      events_.push_back(std::move(event));
    }
    changed_.notify_all();
  }

  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<Event> events_;
};

// A peer on an ephemeral port of 127.0.0.1 that runs `serve` on the first connection.
class Peer {
 public:
  template <class Serve>
  explicit Peer(Serve serve)
      : acceptor_(io_, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0)), thread_([this, serve] {
          tcp::socket socket(io_);
          boost::system::error_code error;
          acceptor_.accept(socket, error);
          if (!error) serve(socket);
        }) {}
  ~Peer() { thread_.join(); }

  unsigned short port() const { return acceptor_.local_endpoint().port(); }

 private:
  boost::asio::io_context io_;
  tcp::acceptor acceptor_;
  std::thread thread_;
};

TEST(AsyncClientSocketTest, ConnectsSendsWithTagsInOrderReceivesAndReportsThePeersClose) {
  Peer peer([](tcp::socket& socket) {
    std::string request(9, '\0');
    boost::asio::read(socket, boost::asio::buffer(request));
    boost::asio::write(socket, boost::asio::buffer("echo:" + request));
  });
  RecordingSocket client;
  std::size_t cursor = 0;
  Event event;
  EXPECT_FALSE(client.AsyncSend("early", 5, 0, 0));
  ASSERT_TRUE(client.AsyncConnect("127.0.0.1", peer.port()));
  EXPECT_FALSE(client.AsyncConnect("127.0.0.1", peer.port()));
  ASSERT_TRUE(client.WaitFor(Event::kConnect, &event, &cursor));

  static const char kFirst[] = "alpha";
  static const char kSecond[] = "omega";
  EXPECT_FALSE(client.AsyncSend(kFirst, 4, 7, 1));
  ASSERT_TRUE(client.AsyncSend(kFirst, 4, 7, 0));
  ASSERT_TRUE(client.AsyncSend(kSecond, 5, -1, 0));
  std::size_t sends = cursor;
  ASSERT_TRUE(client.WaitFor(Event::kSend, &event, &sends));
  EXPECT_EQ(7, event.value);
  EXPECT_EQ(0, event.error);
  EXPECT_EQ("alph", event.data);
  ASSERT_TRUE(client.WaitFor(Event::kSend, &event, &sends));
  EXPECT_EQ(-1, event.value);
  EXPECT_EQ("omega", event.data);

  std::string received;
  ASSERT_TRUE(client.WaitForBytes(14, &received));
  EXPECT_EQ("echo:alphomega", received);
  ASSERT_TRUE(client.WaitFor(Event::kClose, &event, &cursor));
  EXPECT_EQ(CAsyncClientSocket::NET_ERROR_CLOSED, event.value);
  EXPECT_FALSE(client.AsyncSend(kFirst, 1, 0, 0));
}

TEST(AsyncClientSocketTest, ARefusedPortIsAFailedAttemptAndAnotherAttemptMayFollow) {
  unsigned short port = 0;
  {
    boost::asio::io_context io;
    tcp::acceptor closed(io, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
    port = closed.local_endpoint().port();
  }
  RecordingSocket client;
  std::size_t cursor = 0;
  Event event;
  for (int attempt = 0; attempt < 2; ++attempt) {
    ASSERT_TRUE(client.AsyncConnect("127.0.0.1", port));
    ASSERT_TRUE(client.WaitFor(Event::kConnectError, &event, &cursor));
    EXPECT_EQ(ECONNREFUSED, event.value);
  }
  for (const Event& seen : client.Events()) EXPECT_NE(Event::kConnect, seen.kind);
}

TEST(AsyncClientSocketTest, AnAttemptThatHangsEndsAtTheConnectTimeOut) {
  // A listener that accepts nothing with a backlog of 0 takes one connection; the next one's
  // handshake is never answered.
  boost::asio::io_context io;
  tcp::acceptor full(io, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0).protocol());
  full.bind(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
  full.listen(0);
  tcp::socket filler(io);
  filler.connect(full.local_endpoint());
  RecordingSocket client;
  client.SetConnectTimeout(100);
  std::size_t cursor = 0;
  Event event;
  ASSERT_TRUE(client.AsyncConnect("127.0.0.1", full.local_endpoint().port()));
  ASSERT_TRUE(client.WaitFor(Event::kTimeout, &event, &cursor));
  ASSERT_TRUE(client.WaitFor(Event::kConnectError, &event, &cursor));
  EXPECT_EQ(CAsyncClientSocket::NET_ERROR_TIMEOUT, event.value);
  EXPECT_TRUE(client.AsyncConnect("127.0.0.1", full.local_endpoint().port())) << "the attempt is over";
}

TEST(AsyncClientSocketTest, ADisconnectReportsTheSendsNotYetOutAndNoClose) {
  std::mutex held;
  std::unique_lock<std::mutex> hold_peer(held);
  Peer peer([&held](tcp::socket&) { std::lock_guard<std::mutex> wait(held); });
  RecordingSocket client;
  std::size_t cursor = 0;
  Event event;
  ASSERT_TRUE(client.AsyncConnect("127.0.0.1", peer.port()));
  ASSERT_TRUE(client.WaitFor(Event::kConnect, &event, &cursor));
  // More than the socket buffers take while the peer reads nothing, so some stays queued.
  const std::string large(32 * 1024 * 1024, 'x');
  for (int tag = 1; tag <= 3; ++tag) ASSERT_TRUE(client.AsyncSend(large.data(), large.size(), tag, 0));
  client.AsyncDisconnect();
  int reported = 0;
  bool dropped = false;
  while (reported < 3 && client.WaitFor(Event::kSend, &event, &cursor)) {
    EXPECT_EQ(++reported, event.value);
    dropped = dropped || event.error == CAsyncClientSocket::NET_ERROR_CLOSED;
  }
  EXPECT_EQ(3, reported);
  EXPECT_TRUE(dropped);
  hold_peer.unlock();
  client.Shutdown();
  for (const Event& seen : client.Events()) EXPECT_NE(Event::kClose, seen.kind);
}

}  // namespace
