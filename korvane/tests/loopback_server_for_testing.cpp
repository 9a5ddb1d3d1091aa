/*
 * Runs the server's end of loopback connections for tests, with socket work on the I/O thread and
 * blocking calls on the test thread. LoopbackListener accepts connections and queues them, and
 * each PeerConnection keeps a read going that appends to raw_. The test thread waits on a
 * condition variable until enough bytes, a decoded frame or the close has arrived. Writes and
 * closes are posted to the I/O thread and not waited for. The TestIoThread must outlive the
 * listeners and connections that use it.
 */
#include "loopback_server_for_testing.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/make_shared.hpp>
#include <vector>

#include "markup/markup.h"

namespace korvane_test {

namespace {

using boost::asio::ip::tcp;

// Port 0 lets the system choose a free port, so tests running side by side do not collide.
tcp::endpoint LoopbackAny() { return tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0); }

// Call with the lock held. The predicate runs under that lock, so it may read and change the
// guarded members, and the result is its last value: false means the time ran out.
template <typename Predicate>
bool WaitUntil(std::unique_lock<std::mutex>& hold, std::condition_variable& changed, Predicate ready,
               std::chrono::milliseconds within = kTimeout) {
  return changed.wait_for(hold, within, ready);
}

}  // namespace

// TestIoThread ---------------------------------------------------------------------------

TestIoThread::TestIoThread() : work_(boost::asio::make_work_guard(context_)), thread_([this] { context_.run(); }) {}

// Stopping makes run() return without waiting for pending reads or accepts, and the join must come
// before the context is destroyed, since the thread is still inside it until then.
TestIoThread::~TestIoThread() {
  work_.reset();
  context_.stop();
  thread_.join();
}

std::string FrameBytes(korvane_common::PacketOption option, const std::string& message) {
  auto packet = boost::make_shared<common::MessageBuffer>();
  korvane::net::PacketCodec::EncodePacket(message.data(), static_cast<std::uint32_t>(message.size()), option, packet);
  return std::string(packet->data.get(), packet->size);
}

// PeerConnection -------------------------------------------------------------------------

PeerConnection::PeerConnection(tcp::socket socket) : socket_(std::move(socket)) {}

// One link of a chain of reads: the handler stores what came and starts the next. Only one read
// may be pending, because they share buffer_. The captured self keeps the connection alive until
// the handler has run, even if the test has let go of it.
void PeerConnection::StartReading() {
  socket_.async_read_some(boost::asio::buffer(buffer_),
                          [self = shared_from_this()](const boost::system::error_code& error, std::size_t bytes) {
                            // A read cancelled by PauseReading is no close, so it ends the chain
                            // without setting closed_. Other errors, the end of the stream
                            // included, do set it.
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
                            // Checked again because a read may have finished just before the pause
                            // cancelled it: its bytes are kept, but no new read starts.
                            if (!error && !self->paused_) self->StartReading();
                          });
}

// Capturing by reference is sound because the caller waits until the step has run. Calling this on
// the I/O thread itself would wait forever.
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
    // Without the cancel, the read already pending would still take one more buffer of up to 65536
    // bytes.
    socket_.cancel(ignored);
  });
}

// Call only after PauseReading; otherwise a second read would run beside the first on the same
// buffer_.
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
  // Bytes that came before a close still count, hence the second look at the size. On failure they
  // stay in raw_.
  if (!WaitUntil(hold, changed_, [&] { return raw_.size() >= length || closed_; }) || raw_.size() < length) {
    return false;
  }
  *bytes = raw_.substr(0, length);
  raw_.erase(0, length);
  return true;
}

bool PeerConnection::ReadPacket(Packet* packet, std::chrono::milliseconds within) {
  std::unique_lock<std::mutex> hold(lock_);
  // Decodes on the waiting thread under lock_, which also guards codec_ and packets_. raw_ is
  // emptied each time, so the start of an unfinished frame has to be kept by codec_, and ReadRaw
  // cannot get back bytes taken here.
  auto decoded = [&] {
    if (!raw_.empty()) {
      std::vector<Packet> out;
      codec_.DecodePackets(raw_.data(), static_cast<std::uint32_t>(raw_.size()), &out);
      raw_.clear();
      packets_.insert(packets_.end(), out.begin(), out.end());
    }
    return !packets_.empty() || closed_;
  };
  // Frames already decoded are handed out even after the close; false means that none is left.
  if (!WaitUntil(hold, changed_, decoded, within) || packets_.empty()) return false;
  *packet = packets_.front();
  packets_.pop_front();
  return true;
}

// Skipped frames are used up, and the time-out starts afresh for each frame, so a steady flow of
// other messages can make this wait longer than kTimeout.
bool PeerConnection::ReadMessage(const std::string& type, ReceivedMessage* message) {
  for (Packet packet; ReadPacket(&packet);) {
    CMarkup document;
    const std::string xml(packet->data.get(), packet->size);
    if (!document.SetDoc(xml) || !document.FindElem("TASK") || !document.IntoElem() || !document.FindElem("MESSAGE") ||
        document.GetAttrib("Type") != type) {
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

// Only a read notices the close, so while reading is paused this does not see the client leave.
bool PeerConnection::WaitForClose() {
  std::unique_lock<std::mutex> hold(lock_);
  return WaitUntil(hold, changed_, [&] { return closed_; });
}

void PeerConnection::Write(std::string bytes) {
  // The handler holds the bytes too, since async_write does not copy its buffer and returns before
  // they are sent.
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
    // Closing also aborts the pending read, whose handler then sets closed_ unless reading is
    // paused.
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

LoopbackListener::LoopbackListener(TestIoThread& io) : io_(io), acceptor_(io.context(), LoopbackAny()) {
  // The real port is known only after binding, so it is read back from the acceptor.
  port_ = acceptor_.local_endpoint().port();
  io_.Run([this] { StartAccept(); });
}

// Closes on the I/O thread, where the acceptor is used. The aborted accept returns on its error
// before touching any member, so it may run after the listener is gone.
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
    // Reading starts before the test asks for the connection, so early bytes and an early close
    // are already recorded. It needs the shared_ptr to exist, as StartReading calls
    // shared_from_this.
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

}  // namespace korvane_test
