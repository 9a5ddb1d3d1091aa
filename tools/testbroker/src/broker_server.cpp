#include "testbroker/broker_server.h"

#include <algorithm>
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/make_shared.hpp>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <vector>

#include "base/logging.h"
#include "compress/mini_compressor.h"
#include "korvane/packet_codec.h"
#include "testbroker/broker_context.h"
#include "testbroker/control_commands.h"
#include "testbroker/control_line_reader.h"
#include "testbroker/data_feed_session.h"
#include "testbroker/download_listener.h"
#include "testbroker/market_data_session.h"
#include "testbroker/session_output.h"
#include "testbroker/trade_session.h"
#include "testbroker/upgrade_session.h"

namespace testbroker {

namespace {

using boost::asio::ip::tcp;
namespace ssl = boost::asio::ssl;
using Clock = std::chrono::steady_clock;
using TlsStream = ssl::stream<tcp::socket>;

// A frame no decoder of the protocol accepts: its start byte is not 0x01.
const std::string kMalformedFrame("\x07MALFORMED-FRAME\x02", 17);

bool IsXmlOption(korvane_common::PacketOption option) {
  return option == korvane_common::PACKET_OPTION_UNCOMPRESSED ||
         option == korvane_common::PACKET_OPTION_XML_LOGON_TYPE_2 || option == korvane_common::PACKET_OPTION_XML;
}

std::string Frame(korvane_common::PacketOption option, const std::string& message) {
  auto packet = boost::make_shared<common::MessageBuffer>();
  if (!korvane::net::PacketCodec::EncodePacket(message.data(), static_cast<std::uint32_t>(message.size()), option,
                                               packet)) {
    return std::string();
  }
  return std::string(packet->data.get(), packet->size);
}

// What the connections of every port need of the server.
struct ServerCore {
  boost::asio::io_context& io;
  BrokerContext& context;
  const BrokerOptions& options;
};

class ConnectionBase {
 public:
  virtual ~ConnectionBase() = default;
  virtual void Drop() = 0;
  // The port whose control commands and faults reach the connection; none for a data-feed
  // port connection not sorted yet.
  virtual std::optional<BrokerPort> port() const = 0;
};

// The earlier of the drop-after faults that apply to a connection of `port`; 0 for none.
double DropAfterSeconds(const BrokerOptions& options, std::optional<BrokerPort> port) {
  const double every = options.drop_after_seconds;
  const double feed = port == BrokerPort::kDataFeed ? options.drop_data_feed_after_seconds : 0;
  if (every <= 0 || feed <= 0) return std::max(every, feed);
  return std::min(every, feed);
}

// One accepted connection of any port: frames in and out, the session it carries, and
// the faults that apply to it. Lives while a read, a write or a timer of it is under way.
template <class Stream, class Session>
class Connection : public ConnectionBase,
                   public SessionOutput,
                   public std::enable_shared_from_this<Connection<Stream, Session>> {
 public:
  Connection(ServerCore core, Stream stream, std::string peer)
      : core_(core), stream_(std::move(stream)), peer_(std::move(peer)), drop_timer_(core.io), delay_timer_(core.io) {}

  void Start() {
    ArmDropTimer();
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      stream_.async_handshake(ssl::stream_base::server,
                              [self = this->shared_from_this()](const boost::system::error_code& error) {
                                if (error) {
                                  LOG(WARNING) << self->peer_ << " TLS handshake failed: " << error.message();
                                  self->CloseNow();
                                  return;
                                }
                                self->Open();
                              });
    } else {
      Open();
    }
  }

  void Drop() override {
    LOG(INFO) << peer_ << " dropped";
    CloseNow();
  }

  // The data-feed port carries the upgrade connections too.
  std::optional<BrokerPort> port() const override {
    if constexpr (std::is_same_v<Session, TradeSession>) {
      return BrokerPort::kTrade;
    } else if constexpr (std::is_same_v<Session, MarketDataSession>) {
      return BrokerPort::kMarketData;
    } else {
      return BrokerPort::kDataFeed;
    }
  }

  // SessionOutput:
  void SendXml(const std::string& xml) override {
    ++xml_sent_;
    const int malformed_at = core_.options.malformed_frame_after;
    if (std::is_same_v<Session, TradeSession> && malformed_at > 0 && xml_sent_ == malformed_at) {
      LOG(INFO) << peer_ << " a malformed frame goes out in place of a reply";
      Queue(kMalformedFrame);
      return;
    }
    Queue(Frame(korvane_common::PACKET_OPTION_XML, xml));
  }

  void SendStream(unsigned char option, const std::string& payload) override {
    Queue(Frame(static_cast<korvane_common::PacketOption>(option), payload));
  }

  void SendBytes(const std::string& bytes) override { Queue(bytes); }

  void SendStreamCut(unsigned char option, const std::vector<std::string>& payloads, std::size_t bytes) override {
    std::string stream;
    for (const std::string& payload : payloads)
      stream += Frame(static_cast<korvane_common::PacketOption>(option), payload);
    LOG(INFO) << peer_ << " a stream of " << stream.size() << " bytes is cut after " << std::min(bytes, stream.size());
    Queue(stream.substr(0, bytes));
    Close();
  }

  void Close() override {
    closing_ = true;
    if (!writing_ && delayed_.empty()) CloseNow();
  }

 private:
  void Open() {
    session_ = std::make_unique<Session>(core_.context, *this, peer_);
    Read();
  }

  void ArmDropTimer() {
    const double seconds = DropAfterSeconds(core_.options, port());
    if (seconds <= 0) return;
    drop_timer_.expires_after(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
    drop_timer_.async_wait([self = this->shared_from_this()](const boost::system::error_code& error) {
      if (!error) self->Drop();
    });
  }

  void Read() {
    stream_.async_read_some(boost::asio::buffer(buffer_),
                            [self = this->shared_from_this()](const boost::system::error_code& error,
                                                              std::size_t bytes) { self->OnRead(error, bytes); });
  }

  void OnRead(const boost::system::error_code& error, std::size_t bytes) {
    if (error) {
      if (!closed_) LOG(INFO) << peer_ << " closed: " << error.message();
      CloseNow();
      return;
    }
    // A session that frames its own traffic takes the bytes as they came.
    if constexpr (requires { session_->OnBytes(buffer_, bytes); }) {
      session_->OnBytes(buffer_, bytes);
    } else if (!Deliver(bytes)) {
      // The rest of the stream cannot be framed again; the protocol has no error for it.
      LOG(WARNING) << peer_ << " sent a malformed frame; closing";
      CloseNow();
      return;
    }
    if (!closed_) Read();
  }

  // Hands the session what the bytes complete; false on a frame that does not decode.
  bool Deliver(std::size_t bytes) {
    std::vector<boost::shared_ptr<common::MessageBuffer>> messages;
    const bool decoded = codec_.DecodePackets(buffer_, static_cast<std::uint32_t>(bytes), &messages);
    for (const auto& message : messages) {
      if (closed_) return true;
      if (IsXmlOption(message->option)) {
        session_->OnDocument(std::string(message->data.get(), message->size));
      } else if constexpr (requires { session_->OnStream(message->option, std::string()); }) {
        session_->OnStream(message->option, std::string(message->data.get(), message->size));
      } else {
        LOG(WARNING) << peer_ << " sent a packet of option " << static_cast<int>(message->option) << "; ignored";
      }
    }
    return decoded;
  }

  void Queue(std::string frame) {
    if (closed_ || frame.empty()) return;
    if (core_.options.reply_delay_ms <= 0) {
      Write(std::move(frame));
      return;
    }
    delayed_.emplace_back(Clock::now() + std::chrono::milliseconds(core_.options.reply_delay_ms), std::move(frame));
    if (delayed_.size() == 1) ArmDelayTimer();
  }

  void ArmDelayTimer() {
    delay_timer_.expires_at(delayed_.front().first);
    delay_timer_.async_wait([self = this->shared_from_this()](const boost::system::error_code& error) {
      if (error || self->closed_) return;
      while (!self->delayed_.empty() && self->delayed_.front().first <= Clock::now()) {
        self->Write(std::move(self->delayed_.front().second));
        self->delayed_.pop_front();
      }
      if (!self->delayed_.empty()) self->ArmDelayTimer();
    });
  }

  void Write(std::string frame) {
    outgoing_.push_back(std::move(frame));
    if (!writing_) WriteNext();
  }

  void WriteNext() {
    if (outgoing_.empty()) {
      writing_ = false;
      if (closing_ && delayed_.empty()) CloseNow();
      return;
    }
    writing_ = true;
    boost::asio::async_write(stream_, boost::asio::buffer(outgoing_.front()),
                             [self = this->shared_from_this()](const boost::system::error_code& error, std::size_t) {
                               if (error) {
                                 self->CloseNow();
                                 return;
                               }
                               self->outgoing_.pop_front();
                               self->WriteNext();
                             });
  }

  void CloseNow() {
    if (closed_) return;
    closed_ = true;
    boost::system::error_code ignored;
    drop_timer_.cancel();
    delay_timer_.cancel();
    stream_.lowest_layer().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.lowest_layer().close(ignored);
    // The session may be the caller (a refused session code closes its connection): it is
    // destroyed after the call, and until then anything it sends is dropped.
    boost::asio::post(core_.io, [self = this->shared_from_this()] { self->session_.reset(); });
  }

  ServerCore core_;
  Stream stream_;
  const std::string peer_;
  boost::asio::steady_timer drop_timer_;
  boost::asio::steady_timer delay_timer_;
  std::unique_ptr<Session> session_;
  korvane::net::PacketCodec codec_;
  char buffer_[32768];
  std::deque<std::string> outgoing_;
  std::deque<std::pair<Clock::time_point, std::string>> delayed_;
  bool writing_ = false;
  bool closing_ = false;
  bool closed_ = false;
  int xml_sent_ = 0;
};

// A connection of the data-feed port until its first byte says what it is; dropped like the
// others meanwhile.
class SortingConnection : public ConnectionBase, public std::enable_shared_from_this<SortingConnection> {
 public:
  using Sorted = std::function<void(tcp::socket, bool upgrade)>;

  SortingConnection(boost::asio::io_context& io, tcp::socket socket, double drop_after_seconds)
      : socket_(std::move(socket)), drop_timer_(io), drop_after_seconds_(drop_after_seconds) {}

  void Start() {}

  void Sort(Sorted sorted) {
    if (drop_after_seconds_ > 0) {
      drop_timer_.expires_after(
          std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(drop_after_seconds_)));
      drop_timer_.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
        if (!error) self->Drop();
      });
    }
    socket_.async_receive(boost::asio::buffer(&first_, 1), tcp::socket::message_peek,
                          [self = shared_from_this(), sorted](const boost::system::error_code& error, std::size_t) {
                            self->drop_timer_.cancel();
                            if (error || !self->socket_.is_open()) return;
                            const bool upgrade =
                                static_cast<unsigned char>(self->first_) == CMiniCompressor::kFrameMagic[0];
                            sorted(std::move(self->socket_), upgrade);
                          });
  }

  void Drop() override {
    boost::system::error_code ignored;
    socket_.close(ignored);
  }

  std::optional<BrokerPort> port() const override { return BrokerPort::kDataFeed; }

 private:
  tcp::socket socket_;
  boost::asio::steady_timer drop_timer_;
  const double drop_after_seconds_;
  char first_ = 0;
};

tcp::acceptor Bind(boost::asio::io_context& io, std::uint16_t port, const char* what) {
  tcp::acceptor acceptor(io);
  boost::system::error_code error;
  const tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"), port);
  acceptor.open(endpoint.protocol(), error);
  if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
  if (!error) acceptor.bind(endpoint, error);
  if (!error) acceptor.listen(boost::asio::socket_base::max_listen_connections, error);
  if (error) {
    throw std::runtime_error(std::string("cannot listen on the ") + what + " port " + std::to_string(port) + ": " +
                             error.message());
  }
  return acceptor;
}

}  // namespace

class BrokerServer::Impl final : public ConnectionControl {
 public:
  Impl(const SeedData& seed, const BrokerOptions& options)
      : options_(options),
        context_(seed, options),
        tls_(ssl::context::tls_server),
        trade_acceptor_(Bind(io_, options.trade_port, "trade")),
        data_feed_acceptor_(Bind(io_, options.data_feed_port, "data-feed")),
        market_data_acceptor_(Bind(io_, options.market_data_port, "market-data")),
        download_(io_, options),
        price_timer_(io_),
        trade_port_(trade_acceptor_.local_endpoint().port()),
        data_feed_port_(data_feed_acceptor_.local_endpoint().port()),
        market_data_port_(market_data_acceptor_.local_endpoint().port()) {
    tls_.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                     ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 | ssl::context::no_compression);
    try {
      tls_.use_certificate_chain_file(options.certificate_file);
      tls_.use_private_key_file(options.key_file, ssl::context::pem);
    } catch (const boost::system::system_error& error) {
      throw std::runtime_error("cannot use the certificate " + options.certificate_file + " and key " +
                               options.key_file + ": " + error.what());
    }
  }

  ~Impl() { Stop(); }

  void Start() {
    if (thread_.joinable()) return;
    boost::asio::post(io_, [this] {
      AcceptTrade();
      AcceptDataFeed();
      AcceptMarketData();
      download_.Accept();
      ArmPriceTimer();
    });
    thread_ = std::thread([this] { io_.run(); });
    running_ = true;
    if (!options_.control_file.empty()) {
      control_file_ = ControlLineReader::FollowFile(options_.control_file, [this](const std::string& line) {
        const std::string answer = RunControlLine(line);
        if (answer.rfind("error:", 0) == 0) {
          LOG(WARNING) << "control file: " << answer;
        } else if (!answer.empty()) {
          LOG(INFO) << "control file: " << answer;
        }
      });
    }
  }

  void Stop() {
    if (!thread_.joinable()) return;
    // The reader's commands run on the I/O thread, so it goes first.
    control_file_.reset();
    running_ = false;
    RunOnIoThread([this] {
      boost::system::error_code ignored;
      trade_acceptor_.close(ignored);
      data_feed_acceptor_.close(ignored);
      market_data_acceptor_.close(ignored);
      download_.Close();
      price_timer_.cancel();
      for (const auto& timer : repeat_timers_) timer->cancel();
      repeat_timers_.clear();
      DropAll();
      stopping_ = true;
    });
    work_.reset();
    io_.stop();
    thread_.join();
  }

  std::uint16_t trade_port() const { return trade_port_; }
  std::uint16_t data_feed_port() const { return data_feed_port_; }
  std::uint16_t market_data_port() const { return market_data_port_; }
  std::uint16_t download_port() const { return download_.port(); }

  void StepPrices() {
    RunOnIoThread([this] { context_.StepPrices(); });
  }

  void DropConnections() {
    RunOnIoThread([this] { DropAll(); });
  }

  int Push(BrokerPort port, const PushTarget& target, const AnswerElement& push) {
    int reached = 0;
    RunOnIoThread([&] { reached = SendPushOnCommand(context_, port, target, push); });
    return reached;
  }

  std::string RunControlLine(const std::string& line) {
    if (!running_) return "error: the broker is not running";
    std::string answer;
    RunOnIoThread([&] { answer = RunControlCommand(line, context_, *this); });
    return answer;
  }

  // ConnectionControl:
  void DropConnections(BrokerPort port) override {
    for (const auto& weak : connections_) {
      auto connection = weak.lock();
      if (connection && connection->port() == port) connection->Drop();
    }
  }

  void Repeat(int interval_ms, int count, std::function<void(int)> step) override {
    if (count <= 0) return;
    auto timer = std::make_shared<boost::asio::steady_timer>(io_);
    repeat_timers_.push_back(timer);
    ArmRepeat(timer, interval_ms, 1, count, std::move(step));
  }

 private:
  void ArmRepeat(const std::shared_ptr<boost::asio::steady_timer>& timer, int interval_ms, int turn, int count,
                 std::function<void(int)> step) {
    timer->expires_after(std::chrono::milliseconds(interval_ms));
    // The list owns the timer: its handler holds it weakly, so no cycle outlives the broker.
    const std::weak_ptr<boost::asio::steady_timer> weak = timer;
    timer->async_wait([this, weak, interval_ms, turn, count, step](const boost::system::error_code& error) {
      const auto held = weak.lock();
      if (error || stopping_ || !held) return;
      step(turn);
      if (turn < count) {
        ArmRepeat(held, interval_ms, turn + 1, count, step);
      } else {
        std::erase(repeat_timers_, held);
      }
    });
  }

  template <class Step>
  void RunOnIoThread(Step step) {
    std::promise<void> done;
    boost::asio::post(io_, [&] {
      step();
      done.set_value();
    });
    done.get_future().wait();
  }

  void DropAll() {
    for (const auto& weak : connections_) {
      if (auto connection = weak.lock()) connection->Drop();
    }
    connections_.clear();
  }

  std::string PeerName(const char* port, const tcp::socket& socket) {
    boost::system::error_code error;
    const tcp::endpoint remote = socket.remote_endpoint(error);
    return std::string(port) + "#" + std::to_string(++accepted_) + " " +
           (error ? std::string("?") : remote.address().to_string() + ":" + std::to_string(remote.port()));
  }

  template <class Accepted>
  void Keep(const std::shared_ptr<Accepted>& connection) {
    std::erase_if(connections_, [](const std::weak_ptr<ConnectionBase>& weak) { return weak.expired(); });
    connections_.push_back(connection);
    connection->Start();
  }

  void AcceptTrade() {
    trade_acceptor_.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
      if (error || stopping_) return;
      const std::string peer = PeerName("trade", socket);
      if (context_.faults().refuse_trade_connections) {
        LOG(INFO) << peer << " refused: new trade connections are switched off";
        boost::system::error_code ignored;
        socket.close(ignored);
        AcceptTrade();
        return;
      }
      LOG(INFO) << peer << " accepted";
      Keep(std::make_shared<Connection<TlsStream, TradeSession>>(ServerCore{io_, context_, options_},
                                                                 TlsStream(std::move(socket), tls_), peer));
      AcceptTrade();
    });
  }

  // True, with the socket closed, while new connections of the data-feed and market-data
  // ports are switched off.
  bool RefusedFeedConnection(const char* port, tcp::socket& socket) {
    if (!context_.faults().refuse_feed_connections) return false;
    LOG(INFO) << PeerName(port, socket) << " refused: new feed connections are switched off";
    boost::system::error_code ignored;
    socket.close(ignored);
    return true;
  }

  void AcceptDataFeed() {
    data_feed_acceptor_.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
      if (error || stopping_) return;
      if (!RefusedFeedConnection("data-feed", socket)) SortDataFeedConnection(std::move(socket));
      AcceptDataFeed();
    });
  }

  // The updater is handed the data-feed address: a connection whose first byte opens a
  // compressor frame is an upgrade one. Both kinds of client speak first.
  void SortDataFeedConnection(tcp::socket socket) {
    auto sorting =
        std::make_shared<SortingConnection>(io_, std::move(socket), DropAfterSeconds(options_, BrokerPort::kDataFeed));
    Keep(sorting);
    sorting->Sort([this](tcp::socket sorted, bool upgrade) {
      if (stopping_) return;
      const std::string peer = PeerName(upgrade ? "upgrade" : "data-feed", sorted);
      LOG(INFO) << peer << " accepted";
      const ServerCore core{io_, context_, options_};
      if (upgrade) {
        Keep(std::make_shared<Connection<tcp::socket, UpgradeSession>>(core, std::move(sorted), peer));
      } else {
        Keep(std::make_shared<Connection<tcp::socket, DataFeedSession>>(core, std::move(sorted), peer));
      }
    });
  }

  void AcceptMarketData() {
    market_data_acceptor_.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
      if (error || stopping_) return;
      if (RefusedFeedConnection("market-data", socket)) {
        AcceptMarketData();
        return;
      }
      const std::string peer = PeerName("market-data", socket);
      LOG(INFO) << peer << " accepted";
      Keep(std::make_shared<Connection<tcp::socket, MarketDataSession>>(ServerCore{io_, context_, options_},
                                                                        std::move(socket), peer));
      AcceptMarketData();
    });
  }

  void ArmPriceTimer() {
    if (options_.price_rate <= 0) return;
    price_timer_.expires_after(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / options_.price_rate)));
    price_timer_.async_wait([this](const boost::system::error_code& error) {
      if (error || stopping_) return;
      context_.StepPrices();
      ArmPriceTimer();
    });
  }

  const BrokerOptions options_;
  // Before the I/O context: handlers it still holds when it goes own connections whose
  // sessions detach from the context and whose streams use the TLS context.
  BrokerContext context_;
  ssl::context tls_;
  boost::asio::io_context io_;
  std::unique_ptr<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work_ =
      std::make_unique<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>>(io_.get_executor());
  tcp::acceptor trade_acceptor_;
  tcp::acceptor data_feed_acceptor_;
  tcp::acceptor market_data_acceptor_;
  DownloadListener download_;
  boost::asio::steady_timer price_timer_;
  // The control commands' repeated steps, cancelled when the broker stops.
  std::vector<std::shared_ptr<boost::asio::steady_timer>> repeat_timers_;
  const std::uint16_t trade_port_;
  const std::uint16_t data_feed_port_;
  const std::uint16_t market_data_port_;
  std::vector<std::weak_ptr<ConnectionBase>> connections_;
  int accepted_ = 0;
  bool stopping_ = false;
  std::atomic<bool> running_{false};
  std::thread thread_;
  std::unique_ptr<ControlLineReader> control_file_;
};

BrokerServer::BrokerServer(const SeedData& seed, const BrokerOptions& options)
    : impl_(std::make_unique<Impl>(seed, options)) {}

BrokerServer::~BrokerServer() = default;

void BrokerServer::Start() { impl_->Start(); }
void BrokerServer::Stop() { impl_->Stop(); }
std::uint16_t BrokerServer::trade_port() const { return impl_->trade_port(); }
std::uint16_t BrokerServer::data_feed_port() const { return impl_->data_feed_port(); }
std::uint16_t BrokerServer::market_data_port() const { return impl_->market_data_port(); }
std::uint16_t BrokerServer::download_port() const { return impl_->download_port(); }
void BrokerServer::StepPrices() { impl_->StepPrices(); }
void BrokerServer::DropConnections() { impl_->DropConnections(); }
int BrokerServer::Push(BrokerPort port, const PushTarget& target, const AnswerElement& push) {
  return impl_->Push(port, target, push);
}
std::string BrokerServer::RunControlLine(const std::string& line) { return impl_->RunControlLine(line); }

}  // namespace testbroker
