#include "net/async_client_socket.h"

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <deque>
#include <string>
#include <thread>

using boost::asio::ip::tcp;

class CAsyncClientSocket::Impl {
 public:
  enum State { kIdle, kConnecting, kConnected, kShutDown };

  explicit Impl(CAsyncClientSocket* owner)
      : owner_(owner), work_(io_.get_executor()), resolver_(io_), socket_(io_), timer_(io_) {
    thread_ = std::thread([this] { io_.run(); });
  }

  bool Connect(const char* host, unsigned short port) {
    int expected = kIdle;
    if (!host || !state_.compare_exchange_strong(expected, kConnecting)) return false;
    boost::asio::post(io_, [this, host = std::string(host), port] { StartConnect(host, port); });
    return true;
  }

  bool Send(const char* buffer, unsigned int length, int tag, int flags) {
    if (flags != 0 || state_.load() != kConnected) return false;
    boost::asio::post(io_, [this, buffer, length, tag] {
      if (state_.load() != kConnected) {
        Report({buffer, length, tag}, NET_ERROR_CLOSED);
        return;
      }
      sends_.push_back({buffer, length, tag});
      if (sends_.size() == 1) WriteFront();
    });
    return true;
  }

  void Disconnect() {
    boost::asio::post(io_, [this] {
      if (state_.load() == kShutDown) return;
      CloseSocket();
      ReportPendingSends();
      state_.store(kIdle);
    });
  }

  void SetConnectTimeout(int milliseconds) { timeout_ms_.store(milliseconds); }

  // A notification of the timer's: ends the attempt as a failed one.
  void AbortAttempt(int error) {
    if (state_.load() != kConnecting) return;
    CloseSocket();
    state_.store(kIdle);
    if (owner_) owner_->OnConnectError(error);
  }

  void Shutdown() {
    if (!thread_.joinable()) return;
    boost::asio::post(io_, [this] {
      CloseSocket();
      ReportPendingSends();
      state_.store(kShutDown);
      owner_ = nullptr;
    });
    work_.reset();
    thread_.join();
  }

 private:
  struct PendingSend {
    const char* buffer;
    unsigned int length;
    int tag;
  };

  void StartConnect(const std::string& host, unsigned short port) {
    if (state_.load() != kConnecting) return;
    const unsigned attempt = ++attempt_;
    const int timeout = timeout_ms_.load();
    if (timeout > 0) {
      timer_.expires_after(std::chrono::milliseconds(timeout));
      timer_.async_wait([this, attempt](const boost::system::error_code& error) {
        if (!error && attempt == attempt_ && owner_) owner_->OnTimeout();
      });
    }
    resolver_.async_resolve(host, std::to_string(port),
                            [this, attempt](const boost::system::error_code& error, tcp::resolver::results_type found) {
                              if (attempt != attempt_) return;
                              if (error) {
                                AbortAttempt(NET_ERROR_RESOLVE);
                                return;
                              }
                              boost::asio::async_connect(
                                  socket_, found,
                                  [this, attempt](const boost::system::error_code& failed, const tcp::endpoint&) {
                                    if (attempt == attempt_) OnConnected(failed);
                                  });
                            });
  }

  void OnConnected(const boost::system::error_code& error) {
    if (error) {
      AbortAttempt(error.value());
      return;
    }
    timer_.cancel();
    state_.store(kConnected);
    if (owner_) owner_->OnConnect();
    if (state_.load() == kConnected) Read(attempt_);
  }

  void Read(unsigned attempt) {
    socket_.async_read_some(boost::asio::buffer(buffer_),
                            [this, attempt](const boost::system::error_code& error, std::size_t bytes) {
                              if (attempt != attempt_) return;
                              if (error) {
                                Lost(error);
                                return;
                              }
                              if (owner_) owner_->OnReceive(buffer_, static_cast<unsigned int>(bytes));
                              if (attempt == attempt_) Read(attempt);
                            });
  }

  void WriteFront() {
    const unsigned attempt = attempt_;
    const PendingSend& front = sends_.front();
    boost::asio::async_write(socket_, boost::asio::buffer(front.buffer, front.length),
                             [this, attempt](const boost::system::error_code& error, std::size_t) {
                               if (attempt != attempt_) return;
                               if (error) {
                                 Lost(error);
                                 return;
                               }
                               const PendingSend done = sends_.front();
                               sends_.pop_front();
                               Report(done, NET_ERROR_NONE);
                               if (attempt == attempt_ && !sends_.empty()) WriteFront();
                             });
  }

  void Lost(const boost::system::error_code& error) {
    CloseSocket();
    ReportPendingSends();
    state_.store(kIdle);
    if (owner_) owner_->OnClose(error == boost::asio::error::eof ? NET_ERROR_CLOSED : error.value());
  }

  // Every handler of the old connection sees a newer attempt and stands down.
  void CloseSocket() {
    ++attempt_;
    boost::system::error_code ignored;
    timer_.cancel();
    resolver_.cancel();
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
  }

  void ReportPendingSends() {
    std::deque<PendingSend> dropped;
    dropped.swap(sends_);
    for (const PendingSend& send : dropped) Report(send, NET_ERROR_CLOSED);
  }

  void Report(const PendingSend& send, int error) {
    if (owner_) owner_->OnSend(send.buffer, send.length, send.tag, error);
  }

  CAsyncClientSocket* owner_;
  boost::asio::io_context io_;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
  tcp::resolver resolver_;
  tcp::socket socket_;
  boost::asio::steady_timer timer_;
  std::atomic<int> state_{kIdle};
  std::atomic<int> timeout_ms_{kDefaultConnectTimeoutMs};
  // I/O thread only.
  unsigned attempt_ = 0;
  std::deque<PendingSend> sends_;
  char buffer_[65536];
  std::thread thread_;
};

CAsyncClientSocket::CAsyncClientSocket() : impl_(std::make_unique<Impl>(this)) {}

CAsyncClientSocket::~CAsyncClientSocket() { Shutdown(); }

bool CAsyncClientSocket::AsyncConnect(const char* host, unsigned short port) { return impl_->Connect(host, port); }

bool CAsyncClientSocket::AsyncSend(const char* buffer, unsigned int length, int tag, int flags) {
  return impl_->Send(buffer, length, tag, flags);
}

void CAsyncClientSocket::AsyncDisconnect() { impl_->Disconnect(); }

void CAsyncClientSocket::SetConnectTimeout(int milliseconds) { impl_->SetConnectTimeout(milliseconds); }

void CAsyncClientSocket::Shutdown() { impl_->Shutdown(); }

void CAsyncClientSocket::OnTimeout() { impl_->AbortAttempt(NET_ERROR_TIMEOUT); }
