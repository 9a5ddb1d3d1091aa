/*
 * Opens a TCP connection to a SOCKS5 proxy and asks it, without authentication, to connect onward
 * to a host and port. Connect resolves and dials the proxy, then hands the connected socket to an
 * operation that sends a greeting, checks the answer, sends the request and reads the reply. One
 * read or write is outstanding at a time, and its completion picks the next step, so the two
 * shared buffers need no lock within a handshake. Success and failure both end in Finish, which
 * reports to the caller's handler.
 */
#include "korvane/socks5_connection.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <charconv>
#include <cstdint>
#include <utility>

#include "korvane/net_errors.h"
#include "korvane/net_logging.h"

namespace korvane {
namespace net {

namespace {

using boost::asio::ip::tcp;

constexpr unsigned char kSocksVersion = 5;
constexpr unsigned char kMethodNoAuthentication = 0;
constexpr unsigned char kCommandConnect = 1;
constexpr unsigned char kReserved = 0;
constexpr unsigned char kReplySucceeded = 0;
constexpr unsigned char kAddressIPv4 = 1;
constexpr unsigned char kAddressDomainName = 3;
constexpr unsigned char kAddressIPv6 = 4;

constexpr std::size_t kGreetingLength = 3;
constexpr std::size_t kGreetingReplyLength = 2;
// Version, reply code, reserved byte, address type, and the first byte of the address
// (the name's length for a domain name).
constexpr std::size_t kReplyHeadLength = 5;
constexpr std::size_t kBoundPortLength = 2;

// A decimal port from 0 to 65535, nothing else.
bool ParsePort(const std::string& text, std::uint16_t* port) {
  const char* first = text.data();
  const char* last = first + text.size();
  unsigned value = 0;
  // from_chars skips no spaces and takes no sign, so " 80" and "+80" fail here. "80a" stops early
  // and is caught by end != last, and "65536" parses but exceeds 0xFFFF. The output is left
  // untouched on failure.
  auto [end, error] = std::from_chars(first, last, value);
  if (text.empty() || error != std::errc() || end != last || value > 0xFFFF) {
    return false;
  }
  *port = static_cast<std::uint16_t>(value);
  return true;
}

}  // namespace

// The handshake of one connection: a step machine over the connector's two buffers,
// advanced by the completions of its own reads and writes.
class Socks5Connection::IOOperation : public std::enable_shared_from_this<IOOperation> {
 public:
  IOOperation(std::shared_ptr<Socks5Connection> owner, tcp::socket& socket, std::string host, std::string port,
              Handler handler)
      : owner_(std::move(owner)),
        socket_(socket),
        write_buffer_(owner_->write_buffer_),
        read_buffer_(owner_->read_buffer_),
        host_(std::move(host)),
        port_(std::move(port)),
        handler_(std::move(handler)) {}

  // The socket is connected to the proxy.
  void Start() { OnIoComplete(boost::system::error_code(), 0); }

  // Ends the handshake: the session's handler runs once, and the connector is let go.
  void Finish(const boost::system::error_code& result) {
    next_step_ = STEP_DONE;
    // The operation outlives this call through the completion that holds it, but the buffer
    // references may dangle once owner_ is reset. Nothing may touch them after this point, so
    // callers return straight after Finish.
    Handler handler = std::move(handler_);
    owner_.reset();
    if (handler) handler(result);
  }

 private:
  enum Step {
    STEP_SEND_GREETING = 0,
    STEP_GREETING_WRITTEN = 1,
    STEP_READ_GREETING_REPLY = 2,
    STEP_CHECK_GREETING_REPLY = 3,
    STEP_SEND_REQUEST = 4,
    STEP_REQUEST_WRITTEN = 5,
    STEP_READ_REPLY = 6,
    STEP_CHECK_REPLY = 7,
    STEP_DONE = 8,
  };

  // An error from the socket reaches the handler unchanged, while a result from the steps is
  // wrapped in the SOCKS category, so the handler can tell the two apart.
  void OnIoComplete(const boost::system::error_code& error, std::size_t bytes) {
    if (error) {
      Finish(error);
      return;
    }
    int result = DoLoop(bytes);
    if (result != ERR_IO_PENDING) {
      Finish(boost::system::error_code(result, SocksCategory()));
    }
  }

  // Runs steps until one starts a read or write (ERR_IO_PENDING), fails, or the reply is
  // complete (OK). `bytes` is what the completed read or write moved.
  int DoLoop(std::size_t bytes) {
    // The byte count belongs to the first step run here. Steps that follow in the same pass either
    // ignore it or start new I/O, which ends the pass, so a stale count is not checked twice.
    int result = OK;
    do {
      Step step = next_step_;
      switch (step) {
        case STEP_SEND_GREETING:
          result = DoSendGreeting();
          break;
        case STEP_GREETING_WRITTEN:
          result = DoGreetWriteComplete(bytes);
          break;
        case STEP_READ_GREETING_REPLY:
          result = DoReadGreetingReply();
          break;
        case STEP_CHECK_GREETING_REPLY:
          result = DoCheckGreetingReply(bytes);
          break;
        case STEP_SEND_REQUEST:
          result = DoSendRequest();
          break;
        case STEP_REQUEST_WRITTEN:
          result = DoRequestWriteComplete(bytes);
          break;
        case STEP_READ_REPLY:
          result = DoReadReply();
          break;
        case STEP_CHECK_REPLY:
          result = DoCheckReply(bytes);
          break;
        case STEP_DONE:
          return OK;
      }
    } while (result == OK && next_step_ != STEP_DONE);
    return result;
  }

  int Fail() {
    NET_LOG(WARNING) << ErrorToString(ERR_SOCKS_CONNECTION_FAILED);
    return ERR_SOCKS_CONNECTION_FAILED;
  }

  int DoSendGreeting() {
    // Both are checked before anything is sent, so that a request that could not be
    // written never leaves a greeting behind.
    if (host_.size() > kMaxHostLength || !ParsePort(port_, &port_number_)) return Fail();
    // Three bytes: version 5, a count of one offered method, and method 0. kGreetingLength must
    // change with them.
    write_buffer_.assign({static_cast<char>(kSocksVersion), 1, static_cast<char>(kMethodNoAuthentication)});
    // The step is set before the write starts because the completion resumes from next_step_.
    next_step_ = STEP_GREETING_WRITTEN;
    Write();
    return ERR_IO_PENDING;
  }

  int DoGreetWriteComplete(std::size_t bytes) {
    if (bytes != kGreetingLength) {
      NET_LOG(ERROR) << "Error:"
                     << "korvane::net::Socks5Connection::IOOperation::"
                     << "DoGreetWriteComplete";
      return ERR_SOCKS_CONNECTION_FAILED;
    }
    reply_count_ = 0;
    next_step_ = STEP_READ_GREETING_REPLY;
    return OK;
  }

  int DoReadGreetingReply() {
    next_step_ = STEP_CHECK_GREETING_REPLY;
    Read(0, kGreetingReplyLength);
    return ERR_IO_PENDING;
  }

  int DoCheckGreetingReply(std::size_t bytes) {
    // Any method but 0, the refusal 0xFF included, is one we cannot speak.
    if (bytes != kGreetingReplyLength || read_buffer_[0] != kSocksVersion ||
        read_buffer_[1] != kMethodNoAuthentication) {
      return Fail();
    }
    next_step_ = STEP_SEND_REQUEST;
    return OK;
  }

  // The target goes out as a domain name even when it is an address literal, so this side does not
  // look it up. The buffer can be reused because the greeting's write has completed by now.
  int DoSendRequest() {
    write_buffer_.clear();
    write_buffer_.push_back(static_cast<char>(kSocksVersion));
    write_buffer_.push_back(static_cast<char>(kCommandConnect));
    write_buffer_.push_back(static_cast<char>(kReserved));
    write_buffer_.push_back(static_cast<char>(kAddressDomainName));
    // The length field is a single byte, which is why DoSendGreeting compares the host with
    // kMaxHostLength first.
    write_buffer_.push_back(static_cast<char>(host_.size()));
    write_buffer_ += host_;
    // The port goes high byte first: 8080 is 0x1F90 and is sent as 0x1F, 0x90.
    write_buffer_.push_back(static_cast<char>(port_number_ >> 8));
    write_buffer_.push_back(static_cast<char>(port_number_ & 0xFF));
    next_step_ = STEP_REQUEST_WRITTEN;
    Write();
    return ERR_IO_PENDING;
  }

  int DoRequestWriteComplete(std::size_t bytes) {
    if (bytes != write_buffer_.size()) return Fail();
    next_step_ = STEP_READ_REPLY;
    return OK;
  }

  // The reply's length depends on its address type, so it is read in two parts. An expected length
  // of 0 marks the first pass, which asks for the five-byte head; the second asks only for what is
  // left, placed after the head.
  int DoReadReply() {
    if (expected_reply_length_ == 0) {
      reply_count_ = 0;
      expected_reply_length_ = kReplyHeadLength;
    }
    next_step_ = STEP_CHECK_REPLY;
    Read(reply_count_, expected_reply_length_ - reply_count_);
    return ERR_IO_PENDING;
  }

  int DoCheckReply(std::size_t bytes) {
    if (bytes == 0) return Fail();
    reply_count_ += bytes;
    // This matches only after the first read: the shortest full reply, with an empty domain name,
    // is 5 + 0 + 2 = 7 bytes.
    if (reply_count_ == kReplyHeadLength) {
      if (read_buffer_[0] != kSocksVersion || read_buffer_[2] != kReserved) return Fail();
      if (read_buffer_[1] != kReplySucceeded) return Fail();
      switch (read_buffer_[3]) {
        case kAddressIPv4:
          // The head already holds the first address byte, so three remain. With the port the
          // total is 5 + 3 + 2 = 10, and the second read fetches 5 bytes at offset 5.
          expected_reply_length_ += 4 - 1;
          break;
        case kAddressDomainName:
          // Nothing is subtracted here, since the fifth byte is the name's length and not part of
          // the name. The largest reply is 5 + 255 + 2 = 262 bytes, well within the 1024-byte
          // buffer.
          expected_reply_length_ += read_buffer_[4];
          break;
        case kAddressIPv6:
          expected_reply_length_ += 16 - 1;
          break;
        default:
          return Fail();
      }
      // The bound address and port are not used, but they must be consumed so that the next byte
      // read from the socket belongs to the target's own stream.
      expected_reply_length_ += kBoundPortLength;
      next_step_ = STEP_READ_REPLY;
      return OK;
    }
    if (reply_count_ == expected_reply_length_) {
      next_step_ = STEP_DONE;
      return OK;
    }
    next_step_ = STEP_READ_REPLY;
    return OK;
  }

  void Write() {
    // asio does not copy the bytes, so write_buffer_ must stay unchanged until completion. The
    // captured self keeps the operation alive, and its owner_ keeps the buffers alive.
    boost::asio::async_write(socket_, boost::asio::buffer(write_buffer_),
                             [self = shared_from_this()](const boost::system::error_code& error, std::size_t bytes) {
                               self->OnIoComplete(error, bytes);
                             });
  }

  void Read(std::size_t offset, std::size_t length) {
    boost::asio::async_read(socket_, boost::asio::buffer(read_buffer_.data() + offset, length),
                            [self = shared_from_this()](const boost::system::error_code& error, std::size_t bytes) {
                              self->OnIoComplete(error, bytes);
                            });
  }

  // Must stay declared before the buffer references: members are initialised in declaration order,
  // and both are bound through owner_.
  std::shared_ptr<Socks5Connection> owner_;
  // Borrowed from the caller of Connect, who must keep the socket alive until the handler has run.
  tcp::socket& socket_;
  std::string& write_buffer_;
  std::array<unsigned char, 1024>& read_buffer_;
  const std::string host_;
  const std::string port_;
  std::uint16_t port_number_ = 0;
  Handler handler_;
  Step next_step_ = STEP_SEND_GREETING;
  std::size_t reply_count_ = 0;
  std::size_t expected_reply_length_ = 0;
};

Socks5Connection::Socks5Connection(boost::asio::io_context& io_context, const std::string& proxy_host,
                                   const std::string& proxy_port, const std::string& proxy_user,
                                   const std::string& proxy_password)
    : io_context_(io_context),
      proxy_host_(proxy_host),
      proxy_port_(proxy_port),
      proxy_user_(proxy_user),
      proxy_password_(proxy_password),
      read_buffer_() {}

Socks5Connection::~Socks5Connection() = default;

// The connector must be owned by a shared_ptr, because shared_from_this is what keeps it alive
// through the handshake. The lookup of the proxy's name is synchronous, so this call returns only
// after it ends.
void Socks5Connection::Connect(tcp::socket& socket, const std::string& host, const std::string& port, Handler handler) {
  auto operation = std::make_shared<IOOperation>(shared_from_this(), socket, host, port, std::move(handler));
  boost::system::error_code error;
  tcp::resolver resolver(io_context_);
  tcp::resolver::results_type endpoints =
      resolver.resolve(proxy_host_, proxy_port_, tcp::resolver::address_configured, error);
  if (error) {
    // Posted rather than called directly, so that the handler does not run inside Connect.
    boost::asio::post(io_context_, [operation, error] { operation->Finish(error); });
    return;
  }
  // The endpoints are tried in turn until one accepts, and an error arrives here only if none
  // does. The captured operation holds the connector meanwhile.
  boost::asio::async_connect(socket, endpoints,
                             [operation](const boost::system::error_code& connect_error, const tcp::endpoint&) {
                               if (connect_error) {
                                 operation->Finish(connect_error);
                                 return;
                               }
                               operation->Start();
                             });
}

}  // namespace net
}  // namespace korvane
