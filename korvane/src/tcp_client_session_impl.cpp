#include "tcp_client_session_impl.h"

#include <strings.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/write.hpp>
#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "korvane/net_errors.h"
#include "korvane/net_logging.h"
#include "korvane/session_configuration.h"
#include "session_connect.h"
#include "torviapi/reference_id.h"
#include "unanswered_requests.h"

namespace korvane {
namespace net {

namespace {

using boost::asio::ip::tcp;

// The configured heartbeat interval counts in ticks of this many seconds.
constexpr int kHeartBeatTickSeconds = 5;

bool IsXmlOption(korvane_common::PacketOption option) {
  return option == korvane_common::PACKET_OPTION_UNCOMPRESSED ||
         option == korvane_common::PACKET_OPTION_XML_LOGON_TYPE_2 || option == korvane_common::PACKET_OPTION_XML;
}

bool SameIgnoringCase(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

}  // namespace

TcpClientSessionImpl::TcpClientSessionImpl(SessionConfiguration* configuration, TcpClientSession::Delegate* delegate,
                                           korvane_common::PacketOption option)
    : configuration_(configuration),
      delegate_(delegate),
      option_(option),
      timings_(CurrentSessionTimings()),
      io_([this](const std::exception& exception) { OnIoException(exception); }),
      socket_(std::make_shared<Socket>(io_.context())),
      heartbeat_timer_(io_.context()),
      reconnect_timer_(io_.context()),
      connect_timer_(io_.context()),
      state_word_(Word(0, STATE_DISCONNECTED)),
      unanswered_(
          [this](Error code, const std::vector<int>& references) { delegate_->HandleUnanswered(code, references); }),
      codec_(std::make_unique<PacketCodec>()),
      decode_(this, timings_.decode_idle_poll) {
  DCHECK(configuration);
  DCHECK(delegate);
  StartSessionThreads(io_, decode_);
  NET_LOG(INFO) << "TcpClientSessionImpl construction";
}

TcpClientSessionImpl::~TcpClientSessionImpl() {
  // Never from inside a delegate call: the join below would wait for itself.
  DCHECK(!io_.RunsOnCurrentThread());
  DCHECK(!decode_.RunsOnCurrentThread());
  NET_LOG(INFO) << "TcpClientSessionImpl destruction ";
  io_.Post([this] { DoDisconnect(); });
  // Returns at once when the I/O thread has ended already; the step above then never runs.
  io_.Join();
  decode_.Stop();
  socket_.reset();
  heartbeat_timer_.cancel();
  reconnect_timer_.cancel();
}

// Callers' operations -------------------------------------------------------------------

void TcpClientSessionImpl::Bind(const char* host, const char* port) {
  DCHECK(host);
  DCHECK(port);
  DCHECK(!io_.RunsOnCurrentThread());
  DCHECK(!decode_.RunsOnCurrentThread());
  NET_LOG(INFO) << "Bind:" << host << ":" << port;
  host_ = host;
  port_ = port;
}

void TcpClientSessionImpl::Connect(const std::string& session_code) {
  DCHECK(!io_.RunsOnCurrentThread());
  DCHECK(!decode_.RunsOnCurrentThread());
  io_.Post([this, session_code] { DoConnect(session_code); });
}

void TcpClientSessionImpl::Disconnect() {
  DCHECK(!io_.RunsOnCurrentThread());
  DCHECK(!decode_.RunsOnCurrentThread());
  io_.Post([this] { DoDisconnect(); });
}

void TcpClientSessionImpl::SendXml(const char* xml) {
  DCHECK(xml);
  DCHECK(!io_.RunsOnCurrentThread());
  DCHECK(!decode_.RunsOnCurrentThread());
  auto document = std::make_shared<CMarkup>();
  if (!document->SetDoc(xml)) {
    NET_LOG(ERROR) << Prefix() << "Invalid xml";
    return;
  }
  const int reference = RequestReferenceOfDocument(*document);
  if (!unanswered_.HandOver(reference,
                            [&] { io_.Post([this, document, reference] { DoSendXml(document, reference); }); }))
    NET_LOG(WARNING) << Prefix() << "closed, dropped: " << RedactXmlForLog(document->GetDoc());
}

void TcpClientSessionImpl::SendStream(const char* data, unsigned int length, korvane_common::PacketOption option,
                                      int reference) {
  DCHECK(data || length == 0);
  DCHECK(!io_.RunsOnCurrentThread());
  DCHECK(!decode_.RunsOnCurrentThread());
  Packet packet = boost::make_shared<common::MessageBuffer>();
  if (!PacketCodec::EncodePacket(data, length, option, packet)) {
    unanswered_.TellNotSent(reference);
    return;
  }
  if (!unanswered_.HandOver(reference,
                            [&] { io_.Post([this, packet, reference] { DoSendStream(packet, reference); }); }))
    NET_LOG(WARNING) << Prefix() << "closed, a stream of " << packet->size << " bytes is dropped";
}

// State -------------------------------------------------------------------------------

TcpClientSessionImpl::State TcpClientSessionImpl::state() const {
  return static_cast<State>(state_word_.load() & 0xFFFFFFFFu);
}

void TcpClientSessionImpl::SetState(State state) {
  DCHECK(io_.RunsOnCurrentThread());
  state_word_.store(Word(attempt_, state));
}

bool TcpClientSessionImpl::ChangeStateOfAttempt(std::uint32_t attempt, State from, State to) {
  std::uint64_t expected = Word(attempt, from);
  return state_word_.compare_exchange_strong(expected, Word(attempt, to));
}

// Connecting (I/O thread) ---------------------------------------------------------------

void TcpClientSessionImpl::DoConnect(const std::string& session_code) {
  DCHECK(io_.RunsOnCurrentThread());
  const State current = state();
  if (current != STATE_DISCONNECTED) {
    NET_LOG(WARNING) << Prefix() << "DoConnect Error:" << current;
    return;
  }
  session_code_ = session_code;
  ++attempt_;
  // The decode thread starts this attempt with a fresh decoder and an unverified code.
  decode_.HandOverBoundary();
  SetPrefix(host_ + ":" + port_ + "]" + SessionCodeFingerprint(session_code_) + "] ");
  NET_LOG(INFO) << Prefix() << "DoConnect";

  SetState(STATE_CONNECTING);
  socket_ = std::make_shared<Socket>(io_.context());
  // A server that never takes the connection must not hold the attempt for ever: closing
  // the socket fails the connect under way.
  connect_timer_.expires_after(timings_.connect_timeout);
  connect_timer_.async_wait([this, socket = socket_, attempt = attempt_](const boost::system::error_code& error) {
    if (error || attempt != attempt_ || state() != STATE_CONNECTING || socket != socket_) return;
    NET_LOG(WARNING) << Prefix() << "Connect time-out";
    CloseSocket();
  });

  // Another proxy type makes no attempt, and the state stays Connecting.
  StartSessionConnect(io_.context(), *socket_, *configuration_, host_, port_,
                      [this, socket = socket_](const boost::system::error_code& error) { OnConnect(error); });
}

void TcpClientSessionImpl::OnConnect(const boost::system::error_code& error) {
  if (state() != STATE_CONNECTING) return;
  connect_timer_.cancel();
  if (error) {
    NET_LOG(WARNING) << "Connect Error:" << error.message();
    OnConnectionError();
    return;
  }
  NET_LOG(INFO) << Prefix() << "Connected.";
  if (delegate_->EnableSessionVerify()) {
    // Connecting lasts until the server has answered this.
    DoSend(MakeRequestEnvelope("SessionVerifyReq"));
    StartRead();
    return;
  }
  SetState(STATE_CONNECTED);
  delegate_->HandleConnect();
  StartHeartBeat();
  StartRead();
}

// Reading (I/O thread) ------------------------------------------------------------------

void TcpClientSessionImpl::StartRead() {
  ++pending_operations_;
  socket_->async_read_some(
      boost::asio::buffer(read_buffer_),
      [this, socket = socket_](const boost::system::error_code& error, std::size_t bytes) { OnRead(error, bytes); });
}

void TcpClientSessionImpl::OnRead(const boost::system::error_code& error, std::size_t bytes) {
  --pending_operations_;
  if (error) {
    NET_LOG(WARNING) << "AsyncRead Error:" << error.message();
    OnConnectionError();
    return;
  }
  decode_.HandOver(read_buffer_, static_cast<std::uint32_t>(bytes));
  if (state() == STATE_CLOSE_PENDING) {
    // The connection is known to be broken: no further read, and the close follows as
    // soon as nothing else is outstanding.
    if (pending_operations_ == 0) OnConnectionError();
    return;
  }
  StartRead();
}

// Heartbeat (I/O thread) ----------------------------------------------------------------

void TcpClientSessionImpl::StartHeartBeat() {
  // Setting the expiry cancels a wait still pending, so that only this one goes on.
  heartbeat_timer_.expires_after(timings_.heartbeat_tick);
  heartbeat_timer_.async_wait([this](const boost::system::error_code& error) { OnHeartBeatTimer(error); });
}

void TcpClientSessionImpl::OnHeartBeatTimer(const boost::system::error_code& error) {
  if (error) {
    NET_LOG(WARNING) << Prefix() << "Heart Beat Timer Error:" << error.message();
    return;
  }
  ++idle_ticks_;
  // The tick goes on while the connection is down or being made again; a heartbeat then
  // would land in the proxy's handshake or reach the server before the verification.
  if (idle_ticks_ >= configuration_->GetHeartBeatInterval() / kHeartBeatTickSeconds && heartbeat_ok_.load() &&
      state() == STATE_CONNECTED) {
    DoSend(MakeRequestEnvelope("HeartBeat"));
  }
  heartbeat_timer_.expires_after(timings_.heartbeat_tick);
  heartbeat_timer_.async_wait([this](const boost::system::error_code& error) { OnHeartBeatTimer(error); });
}

// Sending (I/O thread) ------------------------------------------------------------------

// A caller waiting for the answer of a document or stream that is dropped hears at once that
// none will come.
void TcpClientSessionImpl::DoSendXml(const std::shared_ptr<CMarkup>& document, int reference) {
  unanswered_.Take(reference);
  if (state() != STATE_CONNECTED) {
    NET_LOG(WARNING) << Prefix() << "The socket isn't connect :"
                     << "\n"
                     << RedactXmlForLog(document->GetDoc());
    unanswered_.TellNotSent(reference);
    return;
  }
  document->ResetPos();
  if (!document->FindElem("TASK") || !document->FindChildElem("MESSAGE")) {
    NET_LOG(ERROR) << Prefix() << "Invalid xml";
    return;
  }
  if (session_code_.empty()) {
    NET_LOG(WARNING) << Prefix() << "invalid session_code!";
    unanswered_.TellNotSent(reference);
    return;
  }
  document->SetChildAttrib("Session", session_code_);
  const std::string xml = document->GetDoc();
  NET_LOG(INFO) << Prefix() << RedactXmlForLog(xml);
  SendAwaitingAnswer(FrameXml(xml), reference);
}

void TcpClientSessionImpl::DoSendStream(const Packet& packet, int reference) {
  unanswered_.Take(reference);
  // Only the session's own verification may go out before the connection is usable.
  if (state() != STATE_CONNECTED) {
    NET_LOG(WARNING) << Prefix() << "The socket isn't connect :"
                     << " a stream of " << packet->size << " bytes is dropped";
    unanswered_.TellNotSent(reference);
    return;
  }
  SendAwaitingAnswer(packet, reference);
}

void TcpClientSessionImpl::SendAwaitingAnswer(const Packet& packet, int reference) {
  if (!packet) {
    unanswered_.TellNotSent(reference);
    return;
  }
  unanswered_.Sent(reference);
  DoSend(packet);
}

void TcpClientSessionImpl::DoSend(const Packet& packet) {
  DCHECK(io_.RunsOnCurrentThread());
  if (!packet) return;
  idle_ticks_ = 0;
  if (writing_) {
    waiting_.push_back(packet);
    return;
  }
  in_flight_.push_back(packet);
  // Only this packet: those a failed write left in flight are not sent again.
  ++pending_operations_;
  writing_ = true;
  boost::asio::async_write(
      *socket_, boost::asio::buffer(packet->data.get(), packet->size),
      [this, socket = socket_, packet](const boost::system::error_code& error, std::size_t) { OnWrite(error); });
}

void TcpClientSessionImpl::WriteInFlight() {
  std::vector<boost::asio::const_buffer> buffers;
  buffers.reserve(in_flight_.size());
  for (const Packet& packet : in_flight_) {
    buffers.emplace_back(packet->data.get(), packet->size);
  }
  ++pending_operations_;
  writing_ = true;
  boost::asio::async_write(*socket_, buffers,
                           [this, socket = socket_, packets = in_flight_](const boost::system::error_code& error,
                                                                          std::size_t) { OnWrite(error); });
}

void TcpClientSessionImpl::OnWrite(const boost::system::error_code& error) {
  --pending_operations_;
  writing_ = false;
  if (error) {
    // Both lists stay: the packets of this write go with the next write that completes,
    // and those waiting leave after it.
    NET_LOG(WARNING) << Prefix() << "AsyncSend Error:" << error.message();
    OnConnectionError();
    return;
  }
  in_flight_.clear();
  if (state() == STATE_CLOSE_PENDING && pending_operations_ == 0) {
    OnConnectionError();
    return;
  }
  if (waiting_.empty()) return;
  in_flight_.swap(waiting_);
  WriteInFlight();
}

// Closing (I/O thread) ------------------------------------------------------------------

void TcpClientSessionImpl::OnConnectionError() {
  DCHECK(io_.RunsOnCurrentThread());
  if (state() == STATE_DISCONNECTED) return;
  if (pending_operations_ > 0) {
    SetState(STATE_CLOSE_PENDING);
    return;
  }
  SetState(STATE_DISCONNECTED);
  CloseSocket();
  delegate_->HandleError(ERR_CONNECTION_FAILED);
  reconnect_timer_.expires_after(timings_.reconnect_delay);
  reconnect_timer_.async_wait([this, code = session_code_](const boost::system::error_code& error) {
    if (!error) DoConnect(code);
  });
}

void TcpClientSessionImpl::CloseSocket() {
  boost::system::error_code ignored;
  socket_->shutdown(tcp::socket::shutdown_both, ignored);
  socket_->close(ignored);
}

void TcpClientSessionImpl::CloseAfterDecodeFailure(std::uint32_t attempt) {
  if (attempt != attempt_ || state() == STATE_DISCONNECTED) return;
  // The outstanding read fails at once, and the usual close and reconnect follow.
  CloseSocket();
}

void TcpClientSessionImpl::DoDisconnect() {
  DCHECK(io_.RunsOnCurrentThread());
  NET_LOG(INFO) << Prefix() << "DoDisconnect.";
  SetState(STATE_DISCONNECTED);
  session_code_.clear();
  if (socket_) CloseSocket();
  EndRequests();
  io_.Stop();
  NET_LOG(INFO) << Prefix() << "Stop io_service.";
}

void TcpClientSessionImpl::OnIoException(const std::exception& exception) {
  NET_LOG(ERROR) << Prefix() << "catch io_service exception :" << exception.what();
  EndRequests();
}

void TcpClientSessionImpl::EndRequests() {
  // No connection follows whose start would tell the decode thread that this one is over:
  // a boundary of its own does, so that what it left unanswered is told once what it brought
  // has been handed on. The session's owner drops it with answers outstanding, as a new
  // logon does, and nothing else would answer them.
  decode_.HandOverBoundary();
  unanswered_.Finish();
}

// Decoding and dispatch (decode thread) -------------------------------------------------

void TcpClientSessionImpl::BeginConnection() {
  // Everything the last connection brought has been dispatched: what it left unanswered
  // stays so.
  if (const std::size_t lost = unanswered_.TellLost())
    NET_LOG(WARNING) << Prefix() << lost << " request(s) unanswered when the connection was lost";
  ++decoding_attempt_;
  codec_ = std::make_unique<PacketCodec>();
  verified_ = false;
  skipping_to_next_connection_ = false;
}

void TcpClientSessionImpl::ConsumeChunk(const char* data, std::uint32_t count) {
  DCHECK(!io_.RunsOnCurrentThread());
  if (skipping_to_next_connection_) return;
  std::vector<Packet> packets;
  const bool decoded = codec_->DecodePackets(data, count, &packets);
  // What decoded before a bad frame is good: it is delivered before the stream is given up.
  for (const Packet& packet : packets) DispatchPacket(*packet);
  if (decoded) return;
  NET_LOG(ERROR) << "Decompress Error!";
  // The rest of this connection cannot be framed again from an arbitrary offset: close
  // it, so that the reconnect starts at a frame boundary.
  skipping_to_next_connection_ = true;
  const std::uint32_t attempt = decoding_attempt_;
  io_.Post([this, attempt] { CloseAfterDecodeFailure(attempt); });
}

void TcpClientSessionImpl::DispatchPacket(const common::MessageBuffer& packet) {
  const korvane_common::PacketOption option = packet.option;
  korvane_common::PacketOption effective = korvane_common::PACKET_OPTION_UNCOMPRESSED;
  const korvane_common::PacketOption dispatched = delegate_->HackMessageOption(option, &effective) ? effective : option;
  if (IsXmlOption(dispatched)) {
    ProcessXml(std::string(packet.data.get(), packet.size));
    return;
  }
  if (delegate_->EnableSessionVerify() && !verified_) return;
  unanswered_.Answered(delegate_->ReferenceOfStream(packet.data.get(), packet.size, option));
  delegate_->HandleReadStream(packet.data.get(), packet.size, option);
}

void TcpClientSessionImpl::ProcessXml(const std::string& text) {
  NET_LOG(INFO) << RedactXmlForLog(text);
  CReceivedDocument::Lease lease(received_);
  CMarkup& document = lease.document();
  if (!document.SetDoc(text) || !document.FindElem("TASKREPLY")) {
    NET_LOG(ERROR) << "Invalid xml!";
    return;
  }
  document.IntoElem();
  if (!document.FindElem("MESSAGE")) {
    NET_LOG(ERROR) << Prefix() << "Invalid xml!";
    return;
  }
  const std::string_view type = document.GetAttribView("Type");
  // Handed on parsed, so that the API object need not parse it again.
  if (!delegate_->EnableSessionVerify()) {
    HandOnReply(text, document);
    return;
  }
  if (!verified_) {
    if (type == "SessionVerifyReply") {
      ProcessSessionVerifyReply(&document);
    } else {
      NET_LOG(ERROR) << Prefix() << "Unkown Error!";
    }
    return;
  }
  if (type == "HeartBeatReply") {
    ProcessHeartBeatReply(&document);
    return;
  }
  HandOnReply(text, document);
}

void TcpClientSessionImpl::HandOnReply(const std::string& text, CMarkup& message) {
  unanswered_.Answered(RequestReference(message.GetAttribView("Reference")));
  delegate_->HandleReadDocument(text, message);
}

void TcpClientSessionImpl::ProcessSessionVerifyReply(CMarkup* document) {
  const bool accepted = document->FindChildElem("ANSWER") && document->GetChildAttrib("Result") == "1";
  if (!accepted) {
    NET_LOG(WARNING) << Prefix() << "Invalid [Session Code].";
    delegate_->HandleDisconnect();
    io_.Post([this] { DoDisconnect(); });
    return;
  }
  // A reply that arrived just before its connection was lost must not mark the next
  // attempt connected.
  if (!ChangeStateOfAttempt(decoding_attempt_, STATE_CONNECTING, STATE_CONNECTED)) return;
  verified_ = true;
  delegate_->HandleConnect();
  // The timer belongs to the I/O thread.
  io_.Post([this] { StartHeartBeat(); });
}

void TcpClientSessionImpl::ProcessHeartBeatReply(CMarkup* document) {
  if (!document->FindChildElem()) return;
  const std::string tag = document->GetChildTagName();
  if (SameIgnoringCase(tag, "ANSWER")) {
    if (document->GetChildAttrib("Result") == "1") heartbeat_ok_.store(true);
    return;
  }
  if (SameIgnoringCase(tag, "ERROR") && heartbeat_ok_.exchange(false)) {
    delegate_->HandleError(ERR_CONNECTION_FAILED);
  }
}

// Messages and log prefix (any thread) --------------------------------------------------

TcpClientSessionImpl::Packet TcpClientSessionImpl::MakeRequestEnvelope(const char* type) const {
  CMarkup document;
  document.AddElem("TASK");
  document.AddChildElem("MESSAGE");
  document.AddChildAttrib("Type", type);
  document.AddChildAttrib("Session", session_code_);
  document.AddChildAttrib("Reference", CSingleReferenceID::GetReferenceID());
  document.AddChildAttrib("Product", 1);
  return FrameXml(document.GetDoc());
}

TcpClientSessionImpl::Packet TcpClientSessionImpl::FrameXml(const std::string& xml) const {
  const korvane_common::PacketOption option =
      configuration_->GetLogonType() == SessionConfiguration::LOGON_TYPE_XML_OPTION_1
          ? configuration_->GetXmlPackageOption()
          : option_;
  Packet packet = boost::make_shared<common::MessageBuffer>();
  if (!PacketCodec::EncodePacket(xml.data(), static_cast<std::uint32_t>(xml.size()), option, packet)) {
    return Packet();
  }
  return packet;
}

std::string TcpClientSessionImpl::Prefix() const {
  std::lock_guard<std::mutex> hold(prefix_lock_);
  return prefix_;
}

void TcpClientSessionImpl::SetPrefix(std::string prefix) {
  std::lock_guard<std::mutex> hold(prefix_lock_);
  prefix_ = std::move(prefix);
}

// TcpClientSession ----------------------------------------------------------------------

TcpClientSession::TcpClientSession(SessionConfiguration* configuration, Delegate* delegate,
                                   korvane_common::PacketOption option)
    : impl_(std::make_unique<TcpClientSessionImpl>(configuration, delegate, option)) {}

TcpClientSession::~TcpClientSession() = default;

void TcpClientSession::Bind(const char* host, const char* port) { impl_->Bind(host, port); }

void TcpClientSession::Connect(const std::string& session_code) { impl_->Connect(session_code); }

void TcpClientSession::Disconnect() { impl_->Disconnect(); }

void TcpClientSession::SendXml(const char* xml) { impl_->SendXml(xml); }

void TcpClientSession::SendStream(const char* data, unsigned int length, korvane_common::PacketOption option,
                                  int reference) {
  impl_->SendStream(data, length, option, reference);
}

}  // namespace net
}  // namespace korvane
