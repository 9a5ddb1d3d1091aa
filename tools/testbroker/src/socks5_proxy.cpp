#include "testbroker/socks5_proxy.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "base/logging.h"

namespace testbroker {

namespace {

using boost::asio::ip::tcp;

constexpr unsigned char kVersion = 5;
constexpr unsigned char kNoAuthentication = 0;
constexpr unsigned char kNoAcceptableMethod = 0xFF;
constexpr unsigned char kConnect = 1;
constexpr unsigned char kDomainName = 3;

// Reply codes of RFC 1928.
enum ReplyCode : unsigned char {
  kSucceeded = 0,
  kNotAllowed = 2,
  kHostUnreachable = 4,
  kConnectionRefused = 5,
  kCommandNotSupported = 7,
  kAddressTypeNotSupported = 8,
};

// A reply with the bound address 0.0.0.0:0; the terminal does not read it.
std::string Reply(ReplyCode code) {
  return std::string{static_cast<char>(kVersion), static_cast<char>(code), 0, 1, 0, 0, 0, 0, 0, 0};
}

// Waits until `queue` holds an entry and takes it; false when none comes in time.
template <class Entry>
bool Take(std::mutex& lock, std::condition_variable& changed, std::deque<Entry>& queue, std::chrono::milliseconds limit,
          Entry* entry) {
  std::unique_lock<std::mutex> hold(lock);
  if (!changed.wait_for(hold, limit, [&] { return !queue.empty(); })) return false;
  *entry = std::move(queue.front());
  queue.pop_front();
  return true;
}

}  // namespace

class Socks5Proxy::Impl {
 public:
  explicit Impl(Behaviour behaviour);
  ~Impl();

  std::uint16_t port() const { return port_; }
  bool WaitForGreeting(std::string* greeting, std::chrono::milliseconds limit) {
    return Take(lock_, changed_, greetings_, limit, greeting);
  }
  bool WaitForRequest(Request* request, std::chrono::milliseconds limit) {
    return Take(lock_, changed_, requests_, limit, request);
  }

 private:
  class Tunnel;

  void Accept();
  template <class Entry>
  void Record(std::deque<Entry>& queue, Entry entry) {
    {
      std::lock_guard<std::mutex> hold(lock_);
      queue.push_back(std::move(entry));
    }
    changed_.notify_all();
  }

  const Behaviour behaviour_;
  boost::asio::io_context io_;
  tcp::acceptor acceptor_;
  std::uint16_t port_ = 0;
  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<std::string> greetings_;
  std::deque<Request> requests_;
  // I/O thread.
  std::vector<std::weak_ptr<Tunnel>> tunnels_;
  std::thread thread_;
};

// One client of the proxy: the method choice, the request, then the relay in both
// directions until either side ends.
class Socks5Proxy::Impl::Tunnel : public std::enable_shared_from_this<Tunnel> {
 public:
  Tunnel(Impl& proxy, tcp::socket client)
      : proxy_(proxy), client_(std::move(client)), server_(client_.get_executor()) {}

  void Start() {
    boost::asio::async_read(client_, boost::asio::buffer(head_, 2),
                            [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
                              if (!error) self->ReadMethods();
                            });
  }

  void CloseBoth() {
    boost::system::error_code ignored;
    client_.shutdown(tcp::socket::shutdown_both, ignored);
    client_.close(ignored);
    server_.shutdown(tcp::socket::shutdown_both, ignored);
    server_.close(ignored);
  }

 private:
  // After the version and the method count: the methods offered.
  void ReadMethods() {
    if (head_[0] != kVersion) {
      CloseBoth();
      return;
    }
    methods_.resize(head_[1]);
    boost::asio::async_read(client_, boost::asio::buffer(methods_),
                            [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
                              if (!error) self->ChooseMethod();
                            });
  }

  void ChooseMethod() {
    std::string greeting(reinterpret_cast<const char*>(head_), 2);
    greeting.append(methods_.begin(), methods_.end());
    proxy_.Record(proxy_.greetings_, greeting);
    bool offered = false;
    for (unsigned char method : methods_) offered |= method == kNoAuthentication;
    const bool accepted = offered && proxy_.behaviour_ == Behaviour::kRelay;
    const unsigned char method = accepted ? kNoAuthentication : kNoAcceptableMethod;
    SendThen(std::string{static_cast<char>(kVersion), static_cast<char>(method)},
             accepted ? &Tunnel::ReadRequestHead : &Tunnel::CloseBoth);
  }

  // Version, command, reserved byte, address type and, for a domain name, its length.
  void ReadRequestHead() {
    boost::asio::async_read(client_, boost::asio::buffer(head_, 5),
                            [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
                              if (!error) self->CheckRequest();
                            });
  }

  void CheckRequest() {
    if (head_[0] != kVersion || head_[1] != kConnect) {
      Refuse(kCommandNotSupported);
      return;
    }
    if (head_[3] != kDomainName) {
      Refuse(kAddressTypeNotSupported);
      return;
    }
    name_and_port_.resize(head_[4] + 2u);
    boost::asio::async_read(client_, boost::asio::buffer(name_and_port_),
                            [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
                              if (!error) self->ConnectUpstream();
                            });
  }

  void ConnectUpstream() {
    Request request;
    request.host.assign(name_and_port_.begin(), name_and_port_.end() - 2);
    request.port = static_cast<std::uint16_t>(name_and_port_[name_and_port_.size() - 2] << 8 | name_and_port_.back());
    proxy_.Record(proxy_.requests_, request);
    tcp::resolver resolver(server_.get_executor());
    boost::system::error_code error;
    const auto resolved = resolver.resolve(request.host, std::to_string(request.port), error);
    if (error) {
      Refuse(kHostUnreachable);
      return;
    }
    std::vector<tcp::endpoint> loopback;
    for (const auto& entry : resolved) {
      if (entry.endpoint().address().is_loopback()) loopback.push_back(entry.endpoint());
    }
    if (loopback.empty()) {
      LOG(WARNING) << "SOCKS5 test proxy: " << request.host << " is not on this machine; refused";
      Refuse(kNotAllowed);
      return;
    }
    auto connected = [self = shared_from_this()](const boost::system::error_code& error, const tcp::endpoint&) {
      if (error) {
        self->Refuse(kConnectionRefused);
        return;
      }
      self->SendThen(Reply(kSucceeded), &Tunnel::StartRelay);
    };
    boost::asio::async_connect(server_, loopback, connected);
  }

  void Refuse(ReplyCode code) { SendThen(Reply(code), &Tunnel::CloseBoth); }

  void SendThen(std::string bytes, void (Tunnel::*next)()) {
    reply_ = std::move(bytes);
    boost::asio::async_write(client_, boost::asio::buffer(reply_),
                             [self = shared_from_this(), next](const boost::system::error_code& error, std::size_t) {
                               if (error) {
                                 self->CloseBoth();
                                 return;
                               }
                               ((*self).*next)();
                             });
  }

  void StartRelay() {
    Relay(client_, server_, upstream_);
    Relay(server_, client_, downstream_);
  }

  void Relay(tcp::socket& from, tcp::socket& to, std::vector<char>& buffer) {
    buffer.resize(65536);
    from.async_read_some(boost::asio::buffer(buffer), [self = shared_from_this(), &from, &to, &buffer](
                                                          const boost::system::error_code& error, std::size_t bytes) {
      if (error) {
        self->CloseBoth();
        return;
      }
      boost::asio::async_write(to, boost::asio::buffer(buffer.data(), bytes),
                               [self, &from, &to, &buffer](const boost::system::error_code& error, std::size_t) {
                                 if (error) {
                                   self->CloseBoth();
                                   return;
                                 }
                                 self->Relay(from, to, buffer);
                               });
    });
  }

  Impl& proxy_;
  tcp::socket client_;
  tcp::socket server_;
  unsigned char head_[5] = {};
  std::vector<unsigned char> methods_;
  std::vector<unsigned char> name_and_port_;
  std::string reply_;
  std::vector<char> upstream_;
  std::vector<char> downstream_;
};

Socks5Proxy::Impl::Impl(Behaviour behaviour) : behaviour_(behaviour), acceptor_(io_) {
  boost::system::error_code error;
  const tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"), 0);
  acceptor_.open(endpoint.protocol(), error);
  if (!error) acceptor_.bind(endpoint, error);
  if (!error) acceptor_.listen(boost::asio::socket_base::max_listen_connections, error);
  if (error) throw std::runtime_error("SOCKS5 test proxy cannot listen: " + error.message());
  port_ = acceptor_.local_endpoint().port();
  Accept();
  thread_ = std::thread([this] { io_.run(); });
}

Socks5Proxy::Impl::~Impl() {
  boost::asio::post(io_, [this] {
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    for (const std::weak_ptr<Tunnel>& weak : tunnels_) {
      if (auto tunnel = weak.lock()) tunnel->CloseBoth();
    }
  });
  // The handlers of the closed sockets finish with errors and drop their tunnels; the
  // context then runs out of work.
  thread_.join();
}

void Socks5Proxy::Impl::Accept() {
  acceptor_.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
    if (error) return;
    std::erase_if(tunnels_, [](const std::weak_ptr<Tunnel>& weak) { return weak.expired(); });
    auto tunnel = std::make_shared<Tunnel>(*this, std::move(socket));
    tunnels_.push_back(tunnel);
    tunnel->Start();
    Accept();
  });
}

Socks5Proxy::Socks5Proxy(Behaviour behaviour) : impl_(std::make_unique<Impl>(behaviour)) {}
Socks5Proxy::~Socks5Proxy() = default;
std::uint16_t Socks5Proxy::port() const { return impl_->port(); }
bool Socks5Proxy::WaitForGreeting(std::string* greeting, std::chrono::milliseconds limit) {
  return impl_->WaitForGreeting(greeting, limit);
}
bool Socks5Proxy::WaitForRequest(Request* request, std::chrono::milliseconds limit) {
  return impl_->WaitForRequest(request, limit);
}

}  // namespace testbroker
