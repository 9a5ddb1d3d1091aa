/*
 * Opens a blocking connection to the broker on the local machine, plain or over TLS, and exchanges
 * raw bytes or framed XML documents with it. The constructor creates just one of the two streams,
 * and sending and reading choose theirs by whether tls_ is set. Incoming bytes pass through the
 * codec into a queue of packets, from which Receive takes the oldest. Failures are reported as
 * false, so a test has to check connected() before it sends or reads.
 */
#include "raw_connection_for_testing.h"

#include <sys/socket.h>
#include <sys/time.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/write.hpp>
#include <boost/make_shared.hpp>

#include "broker_fixture_for_testing.h"

namespace testbroker_test {

namespace {

using boost::asio::ip::tcp;

// Works on the system's own socket handle, which exists only once connect has opened the socket,
// so it is called after a successful connect.
void BoundReads(tcp::socket& socket) {
  timeval limit{};
  limit.tv_sec = testsupport::kWaitLimit.count();
  setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
}

}  // namespace

RawConnection::RawConnection(const std::string& port, bool tls) : tls_context_(boost::asio::ssl::context::tls_client) {
  boost::system::error_code error;
  const tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"),
                               static_cast<unsigned short>(std::stoi(port)));
  if (!tls) {
    plain_ = std::make_unique<tcp::socket>(io_);
    plain_->connect(endpoint, error);
    if (!error) BoundReads(*plain_);
    connected_ = !error;
    return;
  }
  // With verify_peer the handshake fails unless the broker's certificate leads to the test CA
  // loaded here.
  tls_context_.load_verify_file(testsupport::BrokerCertificatesForTesting().ca, error);
  tls_context_.set_verify_mode(boost::asio::ssl::verify_peer);
  tls_ = std::make_unique<boost::asio::ssl::stream<tcp::socket>>(io_, tls_context_);
  tls_->lowest_layer().connect(endpoint, error);
  if (error) return;
  // Set before the handshake, because the handshake reads from the socket too.
  BoundReads(tls_->next_layer());
  tls_->handshake(boost::asio::ssl::stream_base::client, error);
  connected_ = !error;
}

bool RawConnection::Send(const std::string& xml) {
  auto packet = boost::make_shared<common::MessageBuffer>();
  korvane::net::PacketCodec::EncodePacket(xml.data(), static_cast<std::uint32_t>(xml.size()),
                                          korvane_common::PACKET_OPTION_XML, packet);
  return SendBytes(std::string(packet->data.get(), packet->size));
}

// Sends the bytes as they are, without the framing that Send adds, so a test can send a broken
// frame. True means they were written, not that the broker accepted them.
bool RawConnection::SendBytes(const std::string& bytes) {
  boost::system::error_code error;
  if (tls_) {
    boost::asio::write(*tls_, boost::asio::buffer(bytes), error);
  } else {
    boost::asio::write(*plain_, boost::asio::buffer(bytes), error);
  }
  return !error;
}

bool RawConnection::ReadSome() {
  if (ended_) return false;
  char buffer[65536];
  boost::system::error_code error;
  const std::size_t bytes = tls_ ? tls_->read_some(boost::asio::buffer(buffer), error)
                                 : plain_->read_some(boost::asio::buffer(buffer), error);
  if (error) {
    // Any error but these two counts as the end of the stream, after which no more reads are
    // tried. These two mean only that no data was there, so the connection still counts as open.
    ended_ = error != boost::asio::error::would_block && error != boost::asio::error::try_again;
    return false;
  }
  // One read may bring part of a packet or several at once. True therefore says that bytes
  // arrived, not that a packet is complete, and Receive keeps reading until the queue holds one.
  codec_.DecodePackets(buffer, static_cast<std::uint32_t>(bytes), &received_);
  return true;
}

bool RawConnection::Receive(ReplyView* reply) {
  while (received_.empty()) {
    if (!ReadSome()) return false;
  }
  const auto packet = received_.front();
  received_.erase(received_.begin());
  // A packet that does not parse also gives false, and it has already left the queue.
  return ParseReply(std::string(packet->data.get(), packet->size), reply);
}

bool RawConnection::WaitForClose() {
  while (ReadSome()) received_.clear();
  // Reading also stops when no data came, and then the broker has not closed and the answer is
  // false.
  return ended_;
}

std::string RequestDocument(const std::string& type, const std::string& session, const std::string& step,
                            const std::string& attributes) {
  // The parts are inserted without escaping, so the caller controls the exact text. An empty step
  // leaves the message without a body, and the attributes are then ignored.
  const std::string body = step.empty() ? std::string() : "<" + step + " " + attributes + "/>";
  return "<TASK><MESSAGE Type=\"" + type + "\" Session=\"" + session + "\" Reference=\"77\" Product=\"1\">" + body +
         "</MESSAGE></TASK>";
}

}  // namespace testbroker_test
