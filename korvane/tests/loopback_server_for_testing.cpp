#include "loopback_server_for_testing.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/make_shared.hpp>
#include <vector>

#include "markup/markup.h"

namespace korvane_test {

namespace {

using boost::asio::ip::tcp;

tcp::endpoint LoopbackAny() { return tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0); }

template <typename Predicate>
bool WaitUntil(std::unique_lock<std::mutex>& hold, std::condition_variable& changed,
               Predicate ready, std::chrono::milliseconds within = kTimeout) {
  return changed.wait_for(hold, within, ready);
}

}  // namespace

// TestIoThread ---------------------------------------------------------------------------

TestIoThread::TestIoThread()
    : work_(boost::asio::make_work_guard(context_)), thread_([this] { context_.run(); }) {}

TestIoThread::~TestIoThread() {
  work_.reset();
  context_.stop();
  thread_.join();
}

std::string FrameBytes(korvane_common::PacketOption option, const std::string& message) {
  auto packet = boost::make_shared<common::MessageBuffer>();
  korvane::net::PacketCodec::EncodePacket(
      message.data(), static_cast<std::uint32_t>(message.size()), option, packet);
  return std::string(packet->data.get(), packet->size);
}

// PeerConnection -------------------------------------------------------------------------

PeerConnection::PeerConnection(tcp::socket socket) : socket_(std::move(socket)) {}

void PeerConnection::StartReading() {
  socket_.async_read_some(
      boost::asio::buffer(buffer_),
      [self = shared_from_this()](const boost::system::error_code& error, std::size_t bytes) {
        if (error == boost::asio::error::operation_aborted && self->paused_) return;
        {
          std::lock_guard<std::mutex> hold(self->lock_);
          if (error) {
            self->closed_ = true;
          } else {
            self->raw_.append(self->buffer_, bytes);
          }
        }
        self->changed_.notify_all();
        if (!error && !self->paused_) self->StartReading();
      });
}

template <typename Step>
void PeerConnection::RunOnSocketThread(Step step) {
  std::promise<void> done;
  boost::asio::post(socket_.get_executor(), [&] {
    step();
    done.set_value();
  });
  done.get_future().wait();
}

void PeerConnection::PauseReading() {
  RunOnSocketThread([this] {
    paused_ = true;
    boost::system::error_code ignored;
    socket_.cancel(ignored);
  });
}

void PeerConnection::ResumeReading() {
  RunOnSocketThread([this] {
    paused_ = false;
    StartReading();
  });
}

std::size_t PeerConnection::Unread() {
  std::size_t unread = 0;
  RunOnSocketThread([&] {
    boost::system::error_code ignored;
    unread = socket_.available(ignored);
  });
  return unread;
}

bool PeerConnection::ReadRaw(std::size_t length, std::string* bytes) {
  std::unique_lock<std::mutex> hold(lock_);
  if (!WaitUntil(hold, changed_, [&] { return raw_.size() >= length || closed_; }) ||
      raw_.size() < length) {
    return false;
  }
  *bytes = raw_.substr(0, length);
  raw_.erase(0, length);
  return true;
}

bool PeerConnection::ReadPacket(Packet* packet, std::chrono::milliseconds within) {
  std::unique_lock<std::mutex> hold(lock_);
  auto decoded = [&] {
    if (!raw_.empty()) {
      std::vector<Packet> out;
      codec_.DecodePackets(raw_.data(), static_cast<std::uint32_t>(raw_.size()), &out);
      raw_.clear();
      packets_.insert(packets_.end(), out.begin(), out.end());
    }
    return !packets_.empty() || closed_;
  };
  if (!WaitUntil(hold, changed_, decoded, within) || packets_.empty()) return false;
  *packet = packets_.front();
  packets_.pop_front();
  return true;
}

bool PeerConnection::ReadMessage(const std::string& type, ReceivedMessage* message) {
  for (Packet packet; ReadPacket(&packet);) {
    CMarkup document;
    const std::string xml(packet->data.get(), packet->size);
    if (!document.SetDoc(xml) || !document.FindElem("TASK") || !document.IntoElem() ||
        !document.FindElem("MESSAGE") || document.GetAttrib("Type") != type) {
      continue;
    }
    message->option = packet->option;
    message->xml = xml;
    message->type = type;
    message->session = document.GetAttrib("Session");
    message->reference = document.GetAttrib("Reference");
    message->product = document.GetAttrib("Product");
    return true;
  }
  return false;
}

bool PeerConnection::WaitForClose() {
  std::unique_lock<std::mutex> hold(lock_);
  return WaitUntil(hold, changed_, [&] { return closed_; });
}

void PeerConnection::Write(std::string bytes) {
  auto shared = std::make_shared<std::string>(std::move(bytes));
  boost::asio::post(socket_.get_executor(), [self = shared_from_this(), shared] {
    boost::asio::async_write(self->socket_, boost::asio::buffer(*shared),
                             [self, shared](const boost::system::error_code&, std::size_t) {});
  });
}

void PeerConnection::SendFrame(korvane_common::PacketOption option, const std::string& message) {
  Write(FrameBytes(option, message));
}

void PeerConnection::Close() {
  boost::asio::post(socket_.get_executor(), [self = shared_from_this()] {
    boost::system::error_code ignored;
    self->socket_.shutdown(tcp::socket::shutdown_both, ignored);
    self->socket_.close(ignored);
  });
}

void PeerConnection::ShutdownSend() {
  boost::asio::post(socket_.get_executor(), [self = shared_from_this()] {
    boost::system::error_code ignored;
    self->socket_.shutdown(tcp::socket::shutdown_send, ignored);
  });
}

// LoopbackListener -----------------------------------------------------------------------

LoopbackListener::LoopbackListener(TestIoThread& io)
    : io_(io), acceptor_(io.context(), LoopbackAny()) {
  port_ = acceptor_.local_endpoint().port();
  io_.Run([this] { StartAccept(); });
}

LoopbackListener::~LoopbackListener() {
  io_.Run([this] {
    boost::system::error_code ignored;
    acceptor_.close(ignored);
  });
}

void LoopbackListener::StartAccept() {
  acceptor_.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
    if (error) return;
    auto connection = std::make_shared<PeerConnection>(std::move(socket));
    connection->StartReading();
    {
      std::lock_guard<std::mutex> hold(lock_);
      accepted_.push_back(connection);
    }
    changed_.notify_all();
    StartAccept();
  });
}

std::shared_ptr<PeerConnection> LoopbackListener::Accept() {
  std::unique_lock<std::mutex> hold(lock_);
  if (!WaitUntil(hold, changed_, [&] { return !accepted_.empty(); })) return nullptr;
  std::shared_ptr<PeerConnection> connection = accepted_.front();
  accepted_.pop_front();
  return connection;
}

// Socks5TestProxy ------------------------------------------------------------------------

// One client of the proxy: the handshake, then the relay in both directions.
class Socks5TestProxy::Tunnel : public std::enable_shared_from_this<Tunnel> {
 public:
  Tunnel(Socks5TestProxy* proxy, tcp::socket client)
      : proxy_(proxy), client_(std::move(client)), server_(client_.get_executor()) {}

  // I/O thread: the proxy is going away; nothing of it may be touched from now on.
  void Detach() {
    proxy_ = nullptr;
    CloseBoth();
  }

  void Start() {
    boost::asio::async_read(
        client_, boost::asio::buffer(head_, 3),
        [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
          if (!error) self->OnGreeting();
        });
  }

 private:
  void OnGreeting() {
    if (!proxy_) return;
    proxy_->RecordGreeting(std::string(reinterpret_cast<char*>(head_), 3));
    const bool refuse = proxy_->behaviour_ == Behaviour::kRefuseMethods;
    reply_ = refuse ? std::string("\x05\xFF", 2) : std::string("\x05\x00", 2);
    boost::asio::async_write(
        client_, boost::asio::buffer(reply_),
        [self = shared_from_this(), refuse](const boost::system::error_code& error, std::size_t) {
          if (error) return;
          if (refuse) {
            self->CloseBoth();
            return;
          }
          self->ReadRequestHead();
        });
  }

  // Version, command, reserved byte, address type 3 and the name's length.
  void ReadRequestHead() {
    boost::asio::async_read(
        client_, boost::asio::buffer(head_, 5),
        [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
          if (error || self->head_[3] != 3) {
            self->CloseBoth();
            return;
          }
          self->ReadRequestTail(self->head_[4] + 2u);
        });
  }

  void ReadRequestTail(std::size_t length) {
    tail_.resize(length);
    boost::asio::async_read(
        client_, boost::asio::buffer(tail_),
        [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
          if (error) return;
          self->ConnectUpstream();
        });
  }

  void ConnectUpstream() {
    if (!proxy_) return;
    Request request;
    request.host.assign(reinterpret_cast<char*>(tail_.data()), tail_.size() - 2);
    request.port = static_cast<std::uint16_t>(tail_[tail_.size() - 2] << 8 | tail_.back());
    proxy_->RecordRequest(request);
    tcp::resolver resolver(server_.get_executor());
    boost::system::error_code error;
    auto endpoints = resolver.resolve(request.host, std::to_string(request.port), error);
    if (error) {
      CloseBoth();
      return;
    }
    boost::asio::async_connect(
        server_, endpoints,
        [self = shared_from_this()](const boost::system::error_code& error, const tcp::endpoint&) {
          if (error) {
            self->CloseBoth();
            return;
          }
          self->ReplySucceeded();
        });
  }

  void ReplySucceeded() {
    // Bound address 0.0.0.0:0; our clients do not use it.
    reply_.assign("\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10);
    boost::asio::async_write(
        client_, boost::asio::buffer(reply_),
        [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
          if (error) return;
          self->Relay(self->client_, self->server_, self->upstream_buffer_);
          self->Relay(self->server_, self->client_, self->downstream_buffer_);
        });
  }

  void Relay(tcp::socket& from, tcp::socket& to, std::vector<char>& buffer) {
    buffer.resize(65536);
    from.async_read_some(
        boost::asio::buffer(buffer),
        [self = shared_from_this(), &from, &to, &buffer](const boost::system::error_code& error,
                                                         std::size_t bytes) {
          if (error) {
            self->CloseBoth();
            return;
          }
          boost::asio::async_write(
              to, boost::asio::buffer(buffer.data(), bytes),
              [self, &from, &to, &buffer](const boost::system::error_code& error, std::size_t) {
                if (error) {
                  self->CloseBoth();
                  return;
                }
                self->Relay(from, to, buffer);
              });
        });
  }

  void CloseBoth() {
    boost::system::error_code ignored;
    client_.shutdown(tcp::socket::shutdown_both, ignored);
    client_.close(ignored);
    server_.shutdown(tcp::socket::shutdown_both, ignored);
    server_.close(ignored);
  }

  Socks5TestProxy* proxy_;
  tcp::socket client_;
  tcp::socket server_;
  unsigned char head_[5] = {};
  std::vector<unsigned char> tail_;
  std::string reply_;
  std::vector<char> upstream_buffer_;
  std::vector<char> downstream_buffer_;
};

Socks5TestProxy::Socks5TestProxy(TestIoThread& io, Behaviour behaviour)
    : io_(io), behaviour_(behaviour), acceptor_(io.context(), LoopbackAny()) {
  port_ = acceptor_.local_endpoint().port();
  io_.Run([this] { StartAccept(); });
}

Socks5TestProxy::~Socks5TestProxy() {
  io_.Run([this] {
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    for (const std::weak_ptr<Tunnel>& tunnel : tunnels_) {
      if (auto alive = tunnel.lock()) alive->Detach();
    }
  });
}

void Socks5TestProxy::StartAccept() {
  acceptor_.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
    if (error) return;
    auto tunnel = std::make_shared<Tunnel>(this, std::move(socket));
    tunnels_.push_back(tunnel);
    tunnel->Start();
    StartAccept();
  });
}

void Socks5TestProxy::RecordGreeting(std::string greeting) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    greetings_.push_back(std::move(greeting));
  }
  changed_.notify_all();
}

void Socks5TestProxy::RecordRequest(Request request) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    requests_.push_back(std::move(request));
  }
  changed_.notify_all();
}

bool Socks5TestProxy::WaitForGreeting(std::string* greeting) {
  std::unique_lock<std::mutex> hold(lock_);
  if (!WaitUntil(hold, changed_, [&] { return !greetings_.empty(); })) return false;
  *greeting = greetings_.front();
  greetings_.pop_front();
  return true;
}

bool Socks5TestProxy::WaitForRequest(Request* request) {
  std::unique_lock<std::mutex> hold(lock_);
  if (!WaitUntil(hold, changed_, [&] { return !requests_.empty(); })) return false;
  *request = requests_.front();
  requests_.pop_front();
  return true;
}

}  // namespace korvane_test
