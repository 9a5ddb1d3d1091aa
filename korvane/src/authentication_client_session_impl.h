// The implementation behind AuthenticationClientSession; see authentication_client_session.h
// for its contract. Its sources:
//   authentication_client_session_impl.cpp  connection, TLS, send and receive, close;
//   logon_sequence.cpp                      the logon conversation and the user step;
//   single_sign_on.cpp                      device registration, verification, PIN change
//                                           and the stored device credentials;
//   heartbeat_reconnect.cpp                 heartbeat, lost connection and reconnect;
//   client_identity.cpp                     machine name and client UID.
//
// Thread ownership of the members:
//   I/O thread     the TLS stream, every timer, the packet lists, the writing flag, the
//                  pending count, the idle tick count, the connection attempt count (read
//                  elsewhere through its atomic copy) and the log prefix's replacement;
//   decode thread  the codec and the connection it decodes for: both start afresh at the
//                  boundary the I/O thread hands over at each connection attempt;
//   unanswered     the callers' documents on their way to the I/O thread and those sent
//                  and not answered yet, under locks of their own (unanswered_requests.h):
//                  the sent ones are added by the I/O thread as they leave, taken away by
//                  the decode thread as their answers come and when the connection they
//                  went over is over;
//   conversation lock  the bound values, the session code and the logon texts, shared by
//                  the decode thread (the conversation), the callers (the user step,
//                  SendXml) and the I/O thread (connecting, losing the connection). The
//                  delegate's HandleLogon is called with it let go (ReportLogon), so that
//                  a step may be answered from any thread while HandleLogon waits;
//   atomics        the state, the flags, the sequence counter, the current attempt.
// Work that the decode thread or a caller starts on a socket or timer is posted to the
// I/O thread, tagged with the connection attempt it belongs to, so that nothing meant for
// a lost connection reaches the next one.

#ifndef KORVANE_SRC_AUTHENTICATION_CLIENT_SESSION_IMPL_H_
#define KORVANE_SRC_AUTHENTICATION_CLIENT_SESSION_IMPL_H_

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "korvane/authentication_client_session.h"
#include "korvane/crypt_decrypt.h"
#include "korvane/message_buffer.h"
#include "korvane/packet_codec.h"
#include "korvane/session_io.h"
#include "korvane/ssl_context.h"
#include "markup/markup.h"
#include "torviapi/received_document.h"
#include "unanswered_requests.h"

namespace korvane {
namespace net {

class SessionConfiguration;

// Turns a server's "ErrNo" text into the net error of the logon.
Error MapServerError(const std::string& error_number);

// How many levels of elements a reply of the logon conversation may nest under its
// MESSAGE; a deeper one ends the logon. The server's answers nest a few levels.
constexpr int kMaxLogonReplyDepth = 256;

class AuthenticationClientSessionImpl final : private ChunkConsumer {
 public:
  // The numbers are those the "DoConnect Error:" line writes.
  enum State : int {
    STATE_CONNECTING = 0,
    STATE_LOGGING_ON = 1,
    STATE_LOGGED_ON = 2,
    STATE_DISCONNECTING = 3,
    STATE_CLOSED = 4,
    STATE_CLOSE_PENDING = 5,
  };

  AuthenticationClientSessionImpl(SessionConfiguration* configuration, AuthenticationClientSession::Delegate* delegate);
  AuthenticationClientSessionImpl(const AuthenticationClientSessionImpl&) = delete;
  AuthenticationClientSessionImpl& operator=(const AuthenticationClientSessionImpl&) = delete;
  ~AuthenticationClientSessionImpl();

  struct BoundValues {
    std::string host;
    std::string port;
    std::string login_id;
    std::string password;
    bool registration = false;
    std::string id_number;
    std::string mobile_country_code;
    std::string mobile_number;
  };

  void Bind(BoundValues values);
  void Connect();
  void Disconnect();
  void SendXml(const char* xml);
  void StopReconnect();
  void ChangePassword(std::string password);
  void DoUserStep(const char* answer_xml, const std::string& value);
  std::string LogonAccount() const;
  void ReceiveForTesting(const char* data, std::uint32_t count);

 private:
  friend class AuthenticationClientSessionForTesting;
  using Packet = boost::shared_ptr<common::MessageBuffer>;
  using Socket = boost::asio::ip::tcp::socket;
  using Stream = boost::asio::ssl::stream<Socket>;
  using Lock = std::lock_guard<std::recursive_mutex>;

  // authentication_client_session_impl.cpp, I/O thread.
  void DoBind(const BoundValues& values);
  void DoConnect();
  void OnConnect(const boost::system::error_code& error);
  void OnHandshake(const boost::system::error_code& error);
  void StartRead();
  void OnRead(const boost::system::error_code& error, std::size_t bytes);
  void DoSendXml(const std::shared_ptr<CMarkup>& document, int reference);
  void DoSend(const Packet& packet);
  void WriteInFlight();
  void OnWrite(const boost::system::error_code& error);
  void DoDisconnect(Error code);
  void StartShutdown();
  void OnDisconnectDone(Error code, bool from_shutdown);
  void CloseAfterDecodeFailure(std::uint32_t attempt);
  void CloseStream();
  void OnIoException(const std::exception& exception);

  // authentication_client_session_impl.cpp, decode thread.
  void BeginConnection() override;
  void ConsumeChunk(const char* data, std::uint32_t count) override;
  void DispatchPacket(const common::MessageBuffer& packet);
  void ProcessXml(const std::string& text);
  void LogReceivedXml(const std::string& text);

  // authentication_client_session_impl.cpp, any thread.
  State state() const { return state_.load(); }
  // The envelope of a request of `type`, its main position on MESSAGE, ready for a step.
  CMarkup MakeRequestEnvelope(const char* type);
  // Logs (unless told not to), frames and queues a document for the connection `attempt`.
  void SendDocument(const CMarkup& document, std::uint32_t attempt, bool log = true);
  Packet FrameXml(const std::string& xml) const;
  // From the decode thread or a caller: the attempt whose traffic it is handling.
  std::uint32_t CurrentAttempt() const;
  void PostDisconnect(Error code);
  std::string Prefix() const;
  void SetPrefix(std::string prefix);

  // logon_sequence.cpp, decode thread (the user step: callers' threads).
  // Takes the conversation lock for the reply's steps.
  void DispatchLogonReply(CMarkup& document, const std::string& text);
  void DispatchLogonStep(CMarkup& document, const std::string& text);
  // The delegate's HandleLogon, called with the conversation lock let go when the reply's
  // dispatch holds it.
  void ReportLogon(Error code, std::string session_code, std::string xml);
  void OnLogonReqReply(CMarkup& document);
  void OnErrorReply(CMarkup& document, const std::string& text);
  void OnUserLogon(CMarkup& document);
  void OnLogonResult(CMarkup& document, const std::string& text);
  void OnAccountList(CMarkup& document);
  void OnAccountLogon(CMarkup& document);
  void ReportStepError(const char* api, int error_number);
  void SendStep(const char* step, const std::vector<std::pair<const char*, std::string>>& attributes);
  // Sends E_ACCOUNT_LOGON for the account and keeps it as the one asked for.
  void SendAccountLogon(const std::string& account);
  // Whether a row of the account list answer names the account.
  static bool ListsAccount(CMarkup& answer, const std::string& account);
  // Moves the session to logged on as far as heartbeat and reconnect are concerned.
  void MarkLoggedOn();

  // single_sign_on.cpp, decode thread (the user steps: callers' threads).
  void SendRegistrationRequest();
  void OnRequestRegistrationAnswered(CMarkup& answer);
  void OnRegistrationSmsStep(CMarkup& answer, const std::string& sms_code);
  void OnRegistrationVerifyAnswered(CMarkup& answer);
  void SendVerificationRequest();
  void OnRequestVerifyAnswered(CMarkup& answer);
  void OnVerifyAnswered(CMarkup& answer);
  void OnNewPinStep(CMarkup& answer, const std::string& new_pin);
  void OnForceChangePinAnswered(CMarkup& answer);
  bool StoreCredentials(const std::string& logon_id);
  std::string NextSequence();
  // `text` encrypted under the server's one-time key text; empty when either fails.
  std::string EncryptUnderOneTimeKey(const std::string& key_text, const std::string& text);
  CCryptDecrypt& Registry();

  // heartbeat_reconnect.cpp.
  void StartHeartBeat();  // I/O thread.
  void OnHeartBeatTimer(const boost::system::error_code& error);
  void ProcessHeartBeatReply(CMarkup& document);  // Decode thread.
  void OnConnectionError();
  // I/O thread: ends the reconnect cycle of a logon.
  void CancelReconnectTimeout();
  void OnReconnectTimer(const boost::system::error_code& error, std::uint64_t generation);

  // client_identity.cpp, under the conversation lock.
  void GetMachineName();
  void GetUUID();
  void WriteClientUID(const std::string& login_id);

  SessionConfiguration* const configuration_;
  AuthenticationClientSession::Delegate* const delegate_;
  const SessionTimings timings_;
  SslContext ssl_;

  // Before every I/O object, so that its context is destroyed after them.
  SessionIoThread io_;

  // I/O thread.
  std::shared_ptr<Stream> stream_;
  boost::asio::steady_timer heartbeat_timer_;
  boost::asio::steady_timer closing_timer_;
  boost::asio::steady_timer retry_timer_;
  boost::asio::steady_timer connect_timer_;
  std::unique_ptr<boost::asio::steady_timer> reconnect_timeout_timer_;
  // Numbers the time-outs, so that a completion a cancel overtook is known as outdated.
  std::uint64_t reconnect_timeout_generation_ = 0;
  // The time-out of this reconnect cycle has run out: the next lost connection is final.
  // Kept apart from the reconnect-disabled flag, which callers and the heartbeat set, so
  // that the logon that cancels the time-out undoes only the time-out's doing.
  bool reconnect_timed_out_ = false;
  std::vector<Packet> in_flight_;
  std::vector<Packet> waiting_;
  bool writing_ = false;
  int pending_operations_ = 0;
  int idle_ticks_ = 0;
  bool bound_ = false;
  // The code of the close under way.
  Error disconnect_code_ = OK;
  std::uint32_t attempt_ = 0;
  char read_buffer_[ReceiveMsg::kCapacity];

  // Under the conversation lock.
  mutable std::recursive_mutex conversation_lock_;
  // The decode thread's hold on the lock while it dispatches a logon reply; null otherwise,
  // and while ReportLogon has let the lock go.
  std::unique_lock<std::recursive_mutex>* conversation_hold_ = nullptr;
  BoundValues bound_values_;
  std::string session_code_;
  std::string uuid_;
  std::string client_uid_;
  std::string machine_name_;
  std::string registration_id_;
  std::string logon_id_;
  std::string client_code_;
  std::string private_key_text_;
  std::string password_remind_;
  // The account of the last E_ACCOUNT_LOGON sent, and the one the server then logged on: a
  // logon after a reconnect, which no one is there to choose for, takes that account again
  // from a list of several.
  std::string requested_account_;
  std::string logged_on_account_;
  std::unique_ptr<CCryptDecrypt> registry_;

  std::atomic<State> state_{STATE_CLOSED};
  std::atomic<bool> reconnect_disabled_{true};
  std::atomic<bool> logged_on_{false};
  std::atomic<bool> heartbeat_ok_{true};
  std::atomic<int> sequence_{0};
  std::atomic<std::uint32_t> current_attempt_{0};

  mutable std::mutex prefix_lock_;
  std::string prefix_;

  UnansweredRequests unanswered_;

  // Decode thread.
  std::unique_ptr<PacketCodec> codec_;
  CReceivedDocument received_;
  std::uint32_t decoding_attempt_ = 0;
  // Set after a decode failure: the rest of that connection cannot be framed and is
  // skipped until the next connection begins.
  bool skipping_to_next_connection_ = false;

  // Last, so that it starts after everything it uses exists.
  SignalledDecodeThread decode_;
};

}  // namespace net
}  // namespace korvane

#endif  // KORVANE_SRC_AUTHENTICATION_CLIENT_SESSION_IMPL_H_
