#include "authentication_client_session_impl.h"

#include <algorithm>

#include <boost/asio/connect.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "korvane/net_logging.h"
#include "korvane/session_configuration.h"
#include "session_connect.h"
#include "torviapi/reference_id.h"
#include "unanswered_requests.h"

namespace korvane {
namespace net {

namespace {

using boost::asio::ip::tcp;

// A peer that never answers the TLS close exchange holds the close up no longer than this.
constexpr std::chrono::seconds kClosingTimeout{2};
// Received documents are logged in lines of at most this many characters.
constexpr std::size_t kLogPartLength = 20000;

bool IsXmlOption(korvane_common::PacketOption option) {
  return option == korvane_common::PACKET_OPTION_UNCOMPRESSED ||
         option == korvane_common::PACKET_OPTION_XML_LOGON_TYPE_2 || option == korvane_common::PACKET_OPTION_XML;
}

}  // namespace

AuthenticationClientSessionImpl::AuthenticationClientSessionImpl(SessionConfiguration* configuration,
                                                                 AuthenticationClientSession::Delegate* delegate)
    : configuration_(configuration),
      delegate_(delegate),
      timings_(CurrentSessionTimings()),
      io_([this](const std::exception& exception) { OnIoException(exception); }),
      heartbeat_timer_(io_.context()),
      closing_timer_(io_.context()),
      retry_timer_(io_.context()),
      connect_timer_(io_.context()),
      unanswered_(
          [this](Error code, const std::vector<int>& references) { delegate_->HandleUnanswered(code, references); }),
      codec_(std::make_unique<PacketCodec>()),
      decode_(this) {
  DCHECK(configuration);
  DCHECK(delegate);
  StartSessionThreads(io_, decode_);
  NET_LOG(INFO) << "AuthenticationClientSessionImpl construction";
}

AuthenticationClientSessionImpl::~AuthenticationClientSessionImpl() {
  // Never from inside a delegate call: the join below would wait for itself.
  DCHECK(!io_.RunsOnCurrentThread());
  DCHECK(!decode_.RunsOnCurrentThread());
  NET_LOG(INFO) << Prefix() << "AuthenticationClientSessionImpl destruction";
  io_.Post([this] { DoDisconnect(OK); });
  // Returns at once when the final close has ended the I/O thread already.
  io_.Join();
  decode_.Stop();
  stream_.reset();
  reconnect_timeout_timer_.reset();
}

// Callers' operations -------------------------------------------------------------------

void AuthenticationClientSessionImpl::Bind(BoundValues values) {
  DCHECK(!io_.RunsOnCurrentThread());
  DCHECK(!decode_.RunsOnCurrentThread());
  io_.Post([this, values = std::move(values)] { DoBind(values); });
}

void AuthenticationClientSessionImpl::Connect() {
  DCHECK(!io_.RunsOnCurrentThread());
  DCHECK(!decode_.RunsOnCurrentThread());
  io_.Post([this] { DoConnect(); });
}

void AuthenticationClientSessionImpl::Disconnect() {
  DCHECK(!io_.RunsOnCurrentThread());
  DCHECK(!decode_.RunsOnCurrentThread());
  io_.Post([this] { DoDisconnect(OK); });
}

void AuthenticationClientSessionImpl::SendXml(const char* xml) {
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

// Connecting (I/O thread) ---------------------------------------------------------------

void AuthenticationClientSessionImpl::DoBind(const BoundValues& values) {
  DCHECK(io_.RunsOnCurrentThread());
  Lock hold(conversation_lock_);
  if (bound_) return;
  bound_ = true;
  bound_values_ = values;
  NET_LOG(INFO) << "Bind:" << values.host << ":" << values.port << ";" << values.login_id << ":******";
}

void AuthenticationClientSessionImpl::ChangePassword(std::string password) {
  Lock hold(conversation_lock_);
  bound_values_.password.swap(password);
  // The old password leaves no copy behind.
  std::fill(password.begin(), password.end(), '\0');
}

void AuthenticationClientSessionImpl::DoConnect() {
  DCHECK(io_.RunsOnCurrentThread());
  const State current = state();
  if (current != STATE_CLOSED) {
    NET_LOG(WARNING) << Prefix() << "DoConnect Error:" << current;
    return;
  }
  std::string host, port;
  {
    Lock hold(conversation_lock_);
    host = bound_values_.host;
    port = bound_values_.port;
  }
  ++attempt_;
  current_attempt_.store(attempt_);
  // The decode thread starts this attempt with a fresh codec.
  decode_.HandOverBoundary();
  SetPrefix(host + ":" + port + "] ");
  NET_LOG(INFO) << Prefix() << "DoConnect";
  state_.store(STATE_CONNECTING);
  stream_ = std::make_shared<Stream>(io_.context(), ssl_.context());
  // A server that takes the connection but never answers, or never takes it, must not hold
  // the attempt for ever: closing the stream fails the connect or handshake under way.
  connect_timer_.expires_after(timings_.connect_timeout);
  connect_timer_.async_wait([this, stream = stream_, attempt = attempt_](const boost::system::error_code& error) {
    if (error || attempt != attempt_ || state() != STATE_CONNECTING) return;
    NET_LOG(WARNING) << Prefix() << "Connect time-out";
    CloseStream();
  });

  // Another proxy type makes no attempt, and the state stays Connecting.
  StartSessionConnect(io_.context(), stream_->next_layer(), *configuration_, host, port,
                      [this, stream = stream_](const boost::system::error_code& error) { OnConnect(error); });
}

void AuthenticationClientSessionImpl::OnConnect(const boost::system::error_code& error) {
  if (state() != STATE_CONNECTING) return;
  if (error) {
    NET_LOG(WARNING) << Prefix() << "Connect Error:" << error.message();
    OnConnectionError();
    return;
  }
  NET_LOG(INFO) << Prefix() << "Connected";
  std::string host;
  {
    Lock hold(conversation_lock_);
    host = bound_values_.host;
  }
  if (!BindSslToServer(stream_->native_handle(), host)) {
    // A handshake without the host check would accept any certificate.
    NET_LOG(WARNING) << Prefix() << "SSL Handshake Error:"
                     << "the server name cannot be checked";
    OnConnectionError();
    return;
  }
  stream_->async_handshake(boost::asio::ssl::stream_base::client,
                           [this, stream = stream_](const boost::system::error_code& error) { OnHandshake(error); });
}

void AuthenticationClientSessionImpl::OnHandshake(const boost::system::error_code& error) {
  if (state() != STATE_CONNECTING) return;
  connect_timer_.cancel();
  if (error) {
    NET_LOG(WARNING) << Prefix() << "SSL Handshake Error:" << error.message();
    OnConnectionError();
    return;
  }
  NET_LOG(INFO) << Prefix() << "Handshae success.";
  state_.store(STATE_LOGGING_ON);
  // The logon request carries no session code, whatever an earlier connection had.
  CMarkup logon = MakeRequestEnvelope("LogonReq");
  logon.SetAttrib("Session", "");
  DoSend(FrameXml(logon.GetDoc()));
  StartRead();
}

// Reading (I/O thread) ------------------------------------------------------------------

void AuthenticationClientSessionImpl::StartRead() {
  ++pending_operations_;
  stream_->async_read_some(
      boost::asio::buffer(read_buffer_),
      [this, stream = stream_](const boost::system::error_code& error, std::size_t bytes) { OnRead(error, bytes); });
}

void AuthenticationClientSessionImpl::OnRead(const boost::system::error_code& error, std::size_t bytes) {
  --pending_operations_;
  if (error) {
    NET_LOG(WARNING) << Prefix() << "AsyncRead Error:" << error.message();
    if (state() == STATE_DISCONNECTING) {
      // The peer's end of the close exchange, or the peer has gone: the close is done.
      OnDisconnectDone(disconnect_code_, true);
      return;
    }
    OnConnectionError();
    return;
  }
  decode_.HandOver(read_buffer_, static_cast<std::uint32_t>(bytes));
  if (state() == STATE_CLOSE_PENDING) {
    if (pending_operations_ == 0) OnConnectionError();
    return;
  }
  // While closing, reading goes on until the peer has answered the close or gone: the
  // read that is outstanding, not the close exchange, may be the one to see it.
  StartRead();
}

// Sending (I/O thread) ------------------------------------------------------------------

void AuthenticationClientSessionImpl::DoSendXml(const std::shared_ptr<CMarkup>& document, int reference) {
  unanswered_.Take(reference);
  document->ResetPos();
  if (!document->FindElem("TASK") || !document->FindChildElem("MESSAGE")) {
    NET_LOG(ERROR) << Prefix() << "Invalid xml: " << RedactXmlForLog(document->GetDoc());
    return;
  }
  std::string session_code;
  {
    Lock hold(conversation_lock_);
    session_code = session_code_;
  }
  if (session_code.empty()) {
    NET_LOG(WARNING) << Prefix() << "invalid session_code!";
    unanswered_.TellNotSent(reference);
    return;
  }
  // While a logon after a reconnect is under way every reply goes to the logon
  // conversation, which would take the error answering a caller's document for the logon's
  // own and end the session. Callers send once logged on, after a reconnect as before the
  // first logon; the data feed's re-registration after the new logon sends theirs again.
  // A caller waiting for the answer hears at once that none will come.
  if (state() != STATE_LOGGED_ON) {
    NET_LOG(WARNING) << Prefix() << "not logged on, dropped: " << RedactXmlForLog(document->GetDoc());
    unanswered_.TellNotSent(reference);
    return;
  }
  document->SetChildAttrib("Session", session_code);
  const std::string xml = document->GetDoc();
  NET_LOG(INFO) << Prefix() << RedactXmlForLog(xml);
  Packet packet = FrameXml(xml);
  if (!packet) {
    unanswered_.TellNotSent(reference);
    return;
  }
  unanswered_.Sent(reference);
  DoSend(packet);
}

void AuthenticationClientSessionImpl::DoSend(const Packet& packet) {
  DCHECK(io_.RunsOnCurrentThread());
  const State current = state();
  if (!packet || (current != STATE_LOGGING_ON && current != STATE_LOGGED_ON)) return;
  idle_ticks_ = 0;
  if (writing_) {
    waiting_.push_back(packet);
    return;
  }
  in_flight_.assign(1, packet);
  WriteInFlight();
}

void AuthenticationClientSessionImpl::WriteInFlight() {
  std::vector<boost::asio::const_buffer> buffers;
  buffers.reserve(in_flight_.size());
  for (const Packet& packet : in_flight_) buffers.emplace_back(packet->data.get(), packet->size);
  ++pending_operations_;
  writing_ = true;
  boost::asio::async_write(*stream_, buffers,
                           [this, stream = stream_, packets = in_flight_](const boost::system::error_code& error,
                                                                          std::size_t) { OnWrite(error); });
}

void AuthenticationClientSessionImpl::OnWrite(const boost::system::error_code& error) {
  --pending_operations_;
  writing_ = false;
  in_flight_.clear();
  if (state() == STATE_DISCONNECTING) {
    waiting_.clear();
    StartShutdown();
    return;
  }
  if (error) {
    // What was written or waiting belongs to the lost connection; the next one logs on
    // afresh and must not see it.
    waiting_.clear();
    NET_LOG(WARNING) << Prefix() << "AsyncSend Error:" << error.message();
    OnConnectionError();
    return;
  }
  if (state() == STATE_CLOSE_PENDING) {
    waiting_.clear();
    if (pending_operations_ == 0) OnConnectionError();
    return;
  }
  if (waiting_.empty()) return;
  in_flight_.swap(waiting_);
  WriteInFlight();
}

// Closing (I/O thread) ------------------------------------------------------------------

void AuthenticationClientSessionImpl::DoDisconnect(Error code) {
  DCHECK(io_.RunsOnCurrentThread());
  // The close under way completes first; a second close exchange on the stream would
  // run into it.
  const State before = state();
  if (before == STATE_DISCONNECTING) return;
  NET_LOG(INFO) << Prefix() << "DoDisconnect.";
  state_.store(STATE_DISCONNECTING);
  disconnect_code_ = code;
  // Without an established TLS session (none yet, or the connect or handshake still
  // under way) there is no close exchange to wait for.
  if (!stream_ || before == STATE_CONNECTING) {
    OnDisconnectDone(code, false);
    return;
  }
  closing_timer_.expires_after(kClosingTimeout);
  closing_timer_.async_wait([this, code](const boost::system::error_code& error) {
    if (!error) OnDisconnectDone(code, false);
  });
  // A close exchange started beside a write still under way never completes: it starts
  // when the write has.
  if (!writing_) StartShutdown();
}

void AuthenticationClientSessionImpl::StartShutdown() {
  stream_->async_shutdown(
      [this, stream = stream_](const boost::system::error_code&) { OnDisconnectDone(disconnect_code_, true); });
}

void AuthenticationClientSessionImpl::OnDisconnectDone(Error code, bool from_shutdown) {
  if (state() != STATE_DISCONNECTING) return;
  state_.store(STATE_CLOSED);
  if (from_shutdown) closing_timer_.cancel();
  if (stream_) CloseStream();
  if (logged_on_.load()) delegate_->HandleDisconnect(code);
  unanswered_.Finish();
  io_.Stop();
}

void AuthenticationClientSessionImpl::CloseStream() {
  boost::system::error_code ignored;
  stream_->next_layer().shutdown(tcp::socket::shutdown_both, ignored);
  stream_->next_layer().close(ignored);
}

void AuthenticationClientSessionImpl::CloseAfterDecodeFailure(std::uint32_t attempt) {
  const State current = state();
  if (attempt != attempt_ || current == STATE_CLOSED || current == STATE_DISCONNECTING) return;
  // The outstanding read fails at once, and the usual lost-connection path follows.
  CloseStream();
}

void AuthenticationClientSessionImpl::OnIoException(const std::exception& exception) {
  NET_LOG(ERROR) << Prefix() << "catch io_service exception :" << exception.what();
}

// Decoding and dispatch (decode thread) -------------------------------------------------

void AuthenticationClientSessionImpl::BeginConnection() {
  // Everything the last connection brought has been dispatched: what it left unanswered
  // stays so.
  if (const std::size_t lost = unanswered_.TellLost())
    NET_LOG(WARNING) << Prefix() << lost << " request(s) unanswered when the connection was lost";
  ++decoding_attempt_;
  codec_ = std::make_unique<PacketCodec>();
  skipping_to_next_connection_ = false;
}

void AuthenticationClientSessionImpl::ConsumeChunk(const char* data, std::uint32_t count) {
  DCHECK(!io_.RunsOnCurrentThread());
  // Bytes of a connection already given up would be taken for the new one's replies.
  if (skipping_to_next_connection_ || decoding_attempt_ != current_attempt_.load()) return;
  std::vector<Packet> packets;
  const bool decoded = codec_->DecodePackets(data, count, &packets);
  // What decoded before a bad frame is good: it is delivered before the stream is given up.
  for (const Packet& packet : packets) DispatchPacket(*packet);
  if (decoded) return;
  NET_LOG(ERROR) << Prefix() << "Decompress Error!";
  // The rest of this connection cannot be framed again from an arbitrary offset: close it,
  // so that the reconnect starts at a frame boundary.
  skipping_to_next_connection_ = true;
  const std::uint32_t attempt = decoding_attempt_;
  io_.Post([this, attempt] { CloseAfterDecodeFailure(attempt); });
}

void AuthenticationClientSessionImpl::DispatchPacket(const common::MessageBuffer& packet) {
  if (IsXmlOption(packet.option)) {
    ProcessXml(std::string(packet.data.get(), packet.size));
    return;
  }
  delegate_->HandleReadStream(packet.option, packet.data.get(), packet.size);
}

void AuthenticationClientSessionImpl::LogReceivedXml(const std::string& text) {
  // Redacting a large reply costs more than parsing it: nothing is done for a log that is off.
  if (!NetLogIsOn()) return;
  const std::string redacted = RedactXmlForLog(text);
  if (redacted.size() <= kLogPartLength) {
    NET_LOG(INFO) << Prefix() << "HandleReadXML:" << redacted;
    return;
  }
  NET_LOG(INFO) << Prefix() << "HandleReadXML: START";
  std::size_t start = 0;
  do {
    NET_LOG(INFO) << redacted.substr(start, kLogPartLength);
    start += kLogPartLength;
  } while (start <= redacted.size());
  NET_LOG(INFO) << Prefix() << "HandleReadXML: END";
}

void AuthenticationClientSessionImpl::ProcessXml(const std::string& text) {
  LogReceivedXml(text);
  CReceivedDocument::Lease lease(received_);
  CMarkup& document = lease.document();
  if (!document.SetDoc(text) || !document.FindElem("TASKREPLY") || !document.IntoElem() ||
      !document.FindElem("MESSAGE")) {
    NET_LOG(ERROR) << Prefix() << "Invalid xml!";
    return;
  }
  const std::string_view type = document.GetAttribView("Type");
  // A heartbeat reply belongs to the heartbeat in every state: during the PIN-change step
  // the heartbeat already runs while the session is still logging on, and its replies
  // must not be taken for a broken logon.
  if (type == "HeartBeatReply") {
    ProcessHeartBeatReply(document);
    return;
  }
  if (state() == STATE_LOGGING_ON) {
    DispatchLogonReply(document, text);
    return;
  }
  unanswered_.Answered(RequestReference(document.GetAttribView("Reference")));
  // Handed on parsed, so that the trading API need not parse it again.
  delegate_->HandleReadDocument(text, document);
}

void AuthenticationClientSessionImpl::ReceiveForTesting(const char* data, std::uint32_t count) {
  // Only on a session that has not been told to Connect: no decode thread decodes beside it.
  DCHECK_EQ(state(), STATE_CLOSED);
  const State before = state_.exchange(STATE_LOGGED_ON);
  ConsumeChunk(data, count);
  state_.store(before);
}

// Messages and log prefix (any thread) --------------------------------------------------

CMarkup AuthenticationClientSessionImpl::MakeRequestEnvelope(const char* type) {
  std::string session_code;
  {
    Lock hold(conversation_lock_);
    session_code = session_code_;
  }
  CMarkup document;
  document.AddElem("TASK");
  document.AddChildElem("MESSAGE");
  document.AddChildAttrib("Type", type);
  document.AddChildAttrib("Session", session_code);
  document.AddChildAttrib("Reference", CSingleReferenceID::GetReferenceID());
  document.AddChildAttrib("Product", "1");
  document.IntoElem();
  return document;
}

void AuthenticationClientSessionImpl::SendDocument(const CMarkup& document, std::uint32_t attempt, bool log) {
  const std::string xml = document.GetDoc();
  if (log) NET_LOG(INFO) << Prefix() << RedactXmlForLog(xml);
  Packet packet = FrameXml(xml);
  io_.Post([this, packet, attempt] {
    if (attempt == attempt_) DoSend(packet);
  });
}

AuthenticationClientSessionImpl::Packet AuthenticationClientSessionImpl::FrameXml(const std::string& xml) const {
  Packet packet = boost::make_shared<common::MessageBuffer>();
  if (!PacketCodec::EncodePacket(xml.data(), static_cast<std::uint32_t>(xml.size()),
                                 configuration_->GetXmlPackageOption(), packet)) {
    return Packet();
  }
  return packet;
}

std::uint32_t AuthenticationClientSessionImpl::CurrentAttempt() const { return current_attempt_.load(); }

void AuthenticationClientSessionImpl::PostDisconnect(Error code) {
  io_.Post([this, code] { DoDisconnect(code); });
}

std::string AuthenticationClientSessionImpl::Prefix() const {
  std::lock_guard<std::mutex> hold(prefix_lock_);
  return prefix_;
}

void AuthenticationClientSessionImpl::SetPrefix(std::string prefix) {
  std::lock_guard<std::mutex> hold(prefix_lock_);
  prefix_ = std::move(prefix);
}

// AuthenticationClientSession -----------------------------------------------------------

AuthenticationClientSession::AuthenticationClientSession(SessionConfiguration* configuration, Delegate* delegate)
    : impl_(std::make_unique<AuthenticationClientSessionImpl>(configuration, delegate)) {}

AuthenticationClientSession::~AuthenticationClientSession() = default;

void AuthenticationClientSession::Bind(const char* host, const char* port, const char* login_id, const char* password,
                                       bool registration, const char* id_number, const char* mobile_country_code,
                                       const char* mobile_number) {
  AuthenticationClientSessionImpl::BoundValues values;
  values.host = host;
  values.port = port;
  values.login_id = login_id;
  values.password = password;
  values.registration = registration;
  values.id_number = id_number;
  values.mobile_country_code = mobile_country_code;
  values.mobile_number = mobile_number;
  impl_->Bind(std::move(values));
}

void AuthenticationClientSession::Connect() { impl_->Connect(); }

void AuthenticationClientSession::Disconnect() { impl_->Disconnect(); }

void AuthenticationClientSession::SendXml(const char* xml) { impl_->SendXml(xml); }

void AuthenticationClientSession::StopReconnect() { impl_->StopReconnect(); }

void AuthenticationClientSession::ChangePassword(const char* password) { impl_->ChangePassword(password); }

void AuthenticationClientSession::HandleSMS(const char* answer_xml, const std::string& value) {
  impl_->DoUserStep(answer_xml, value);
}

void AuthenticationClientSession::HandleAccountSelection(const char* answer_xml, const std::string& value) {
  impl_->DoUserStep(answer_xml, value);
}

void AuthenticationClientSession::HandleForceChangePassword(const char* answer_xml, const std::string& value) {
  impl_->DoUserStep(answer_xml, value);
}

std::string AuthenticationClientSession::LogonAccount() const { return impl_->LogonAccount(); }

void AuthenticationClientSession::ReceiveForTesting(const char* data, std::uint32_t count) {
  impl_->ReceiveForTesting(data, count);
}

}  // namespace net
}  // namespace korvane
