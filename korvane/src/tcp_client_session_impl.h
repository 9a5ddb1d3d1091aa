// The implementation behind TcpClientSession; see tcp_client_session.h for its contract.
//
// Thread ownership of the members:
//   callers      Bind's texts (before Connect), the parse of SendXml, the framing of
//                SendStream;
//   I/O thread   the socket, the timers, the packet lists, the writing flag, the pending
//                count, the idle tick count, the session code, the connection attempt
//                number;
//   decode thread  the decoder, the verified flag and the connection number it decodes
//                for; both start afresh at the boundary the I/O thread hands over with
//                every connection attempt, so the decoder is only ever replaced on the
//                thread that uses it;
//   shared       the state word (state and attempt number, changed together atomically),
//                the heartbeat-ok flag and the log prefix (replaced whole under a lock);
//   unanswered   the callers' requests on their way to the I/O thread and those sent and
//                not answered yet, under locks of their own (unanswered_requests.h).

#ifndef KORVANE_SRC_TCP_CLIENT_SESSION_IMPL_H_
#define KORVANE_SRC_TCP_CLIENT_SESSION_IMPL_H_

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "korvane/message_buffer.h"
#include "korvane/packet_codec.h"
#include "korvane/packet_option.h"
#include "korvane/session_io.h"
#include "korvane/tcp_client_session.h"
#include "markup/markup.h"
#include "torviapi/received_document.h"
#include "unanswered_requests.h"

namespace korvane {
namespace net {

class SessionConfiguration;

class TcpClientSessionImpl final : private ChunkConsumer {
 public:
  // The numbers are those the "DoConnect Error:" line writes.
  enum State : std::uint32_t {
    STATE_CONNECTING = 0,
    STATE_CONNECTED = 1,
    STATE_DISCONNECTED = 3,
    STATE_CLOSE_PENDING = 4,
  };

  TcpClientSessionImpl(SessionConfiguration* configuration, TcpClientSession::Delegate* delegate,
                       korvane_common::PacketOption option);
  TcpClientSessionImpl(const TcpClientSessionImpl&) = delete;
  TcpClientSessionImpl& operator=(const TcpClientSessionImpl&) = delete;
  ~TcpClientSessionImpl();

  void Bind(const char* host, const char* port);
  void Connect(const std::string& session_code);
  void Disconnect();
  void SendXml(const char* xml);
  void SendStream(const char* data, unsigned int length, korvane_common::PacketOption option, int reference);

 private:
  friend class TcpClientSessionForTesting;
  using Packet = boost::shared_ptr<common::MessageBuffer>;
  using Socket = boost::asio::ip::tcp::socket;

  // The state word: the connection attempt number in the high half, the state in the low.
  static std::uint64_t Word(std::uint32_t attempt, State state) {
    return (static_cast<std::uint64_t>(attempt) << 32) | state;
  }
  State state() const;
  // I/O thread.
  void SetState(State state);
  // Decode thread: moves attempt `attempt` from `from` to `to`; false when that attempt is
  // over or in another state.
  bool ChangeStateOfAttempt(std::uint32_t attempt, State from, State to);

  // I/O thread.
  void DoConnect(const std::string& session_code);
  void OnConnect(const boost::system::error_code& error);
  void StartRead();
  void OnRead(const boost::system::error_code& error, std::size_t bytes);
  void StartHeartBeat();
  void OnHeartBeatTimer(const boost::system::error_code& error);
  void DoSendXml(const std::shared_ptr<CMarkup>& document, int reference);
  // A caller's stream: dropped unless the session is Connected.
  void DoSendStream(const Packet& packet, int reference);
  // A caller's framed request, which awaits its answer under `reference` once it leaves.
  void SendAwaitingAnswer(const Packet& packet, int reference);
  void DoSend(const Packet& packet);
  void WriteInFlight();
  void OnWrite(const boost::system::error_code& error);
  void OnConnectionError();
  void CloseSocket();
  void CloseAfterDecodeFailure(std::uint32_t attempt);
  void DoDisconnect();
  void OnIoException(const std::exception& exception);
  // The I/O thread ends: every request taken or sent that is still unanswered is told.
  void EndRequests();

  // Decode thread.
  void BeginConnection() override;
  void ConsumeChunk(const char* data, std::uint32_t count) override;
  void DispatchPacket(const common::MessageBuffer& packet);
  void ProcessXml(const std::string& text);
  // A reply for the delegate: what it answers is answered.
  void HandOnReply(const std::string& text, CMarkup& message);
  void ProcessSessionVerifyReply(CMarkup* document);
  void ProcessHeartBeatReply(CMarkup* document);

  // Any thread.
  Packet MakeRequestEnvelope(const char* type) const;
  Packet FrameXml(const std::string& xml) const;
  std::string Prefix() const;
  void SetPrefix(std::string prefix);

  SessionConfiguration* const configuration_;
  TcpClientSession::Delegate* const delegate_;
  const korvane_common::PacketOption option_;
  const SessionTimings timings_;

  // Before every I/O object, so that its context is destroyed after them.
  SessionIoThread io_;

  std::shared_ptr<Socket> socket_;
  boost::asio::steady_timer heartbeat_timer_;
  boost::asio::steady_timer reconnect_timer_;
  boost::asio::steady_timer connect_timer_;
  std::vector<Packet> in_flight_;
  std::vector<Packet> waiting_;
  bool writing_ = false;
  int pending_operations_ = 0;
  int idle_ticks_ = 0;
  std::uint32_t attempt_ = 0;
  std::string session_code_;
  char read_buffer_[ReceiveMsg::kCapacity];

  std::string host_;
  std::string port_;

  std::atomic<std::uint64_t> state_word_;
  std::atomic<bool> heartbeat_ok_{true};
  mutable std::mutex prefix_lock_;
  std::string prefix_;

  UnansweredRequests unanswered_;

  std::unique_ptr<PacketCodec> codec_;
  CReceivedDocument received_;
  bool verified_ = false;
  // Set after a decode failure: the rest of that connection's bytes cannot be framed and
  // are skipped until the next connection begins.
  bool skipping_to_next_connection_ = false;
  std::uint32_t decoding_attempt_ = 0;

  // Last, so that it starts after everything it uses exists.
  PolledDecodeThread decode_;
};

}  // namespace net
}  // namespace korvane

#endif  // KORVANE_SRC_TCP_CLIENT_SESSION_IMPL_H_
