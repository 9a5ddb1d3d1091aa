// The trade server's side of one connection: a state machine with named states that walks
// the logon conversation (logon request, device registration with its SMS code, device
// verification with the challenge and the PIN, account choice), then serves requests by
// message name, push registrations and heartbeats until the logoff or the end of the
// connection.
//
// The conversation's steps and the requests are tables keyed by message name
// (trade_logon.cpp, trade_requests.cpp); this class only routes. Single-threaded: the
// broker's thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_TRADE_SESSION_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_TRADE_SESSION_H_

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "testbroker/incoming_message.h"
#include "testbroker/reply_document.h"

namespace testbroker {

class BrokerContext;
class OneTimeKeyPair;
class SessionOutput;
struct OrderEvent;
struct SeedUser;

// The error numbers the broker answers with besides the order errors.
enum BrokerError : int {
  ERR_LOGON_CODE = 9901,
  ERR_ACCOUNT_LOCKED = 9903,
  ERR_PASSWORD = 9904,
  ERR_LOGON_EXCEPTION = 9905,
  ERR_PASSWORD_NOW_LOCKED = 9907,
  ERR_DEVICE_REFUSED = 9911,
  ERR_UNKNOWN_REQUEST = 8001,
  ERR_MALFORMED_REQUEST = 8002,
};

class TradeSession {
 public:
  enum class State {
    kAwaitingLogonRequest,
    // LogonReqReply sent: a registration or a verification request comes next.
    kAwaitingSignOn,
    kAwaitingRegistration,
    kAwaitingSmsCode,
    // The device is registered; this connection expects nothing more of the conversation.
    kRegistered,
    kAwaitingPinVerification,
    // The verification demanded a new password (SSO_FORCE_CHANGE_PIN comes next).
    kAwaitingForcedPin,
    kAwaitingAccountList,
    kAwaitingAccountLogon,
    kLoggedOn,
    kLoggedOff,
  };

  TradeSession(BrokerContext& context, SessionOutput& output, std::string peer);
  TradeSession(const TradeSession&) = delete;
  TradeSession& operator=(const TradeSession&) = delete;
  ~TradeSession();

  // One document received on the connection.
  void OnDocument(const std::string& xml);

  // A change of an order; pushed when this session registered its account.
  void DeliverOrderEvent(const OrderEvent& event);
  // A display choice that `login` made for an order; pushed when this session is that
  // user's and registered for the choices.
  void DeliverOrderDisplayChoice(const std::string& login, const std::string& order_no, const std::string& status);

  State state() const { return state_; }
  const std::string& session_code() const { return session_code_; }
  const std::string& peer() const { return peer_; }
  // The user of the conversation, as the seed spells the login; empty before it is named.
  std::string logon_id() const;
  // The account logged on to; empty before the logon completes.
  const std::string& account() const { return account_; }
  // Accounts of the logged-on user.
  bool OwnsAccount(const std::string& account) const;
  // One push element in this session's push envelope.
  void SendPush(const AnswerElement& push);
  // Whether the logged-on session registered for the push `name` of `account` (empty for a
  // push without an account).
  bool IsRegisteredFor(const std::string& name, const std::string& account) const {
    return !RegistrationsFor(name, account).empty();
  }
  // The same, of a registration whose attribute `name_of_key` also holds `value`.
  bool IsRegisteredFor(const std::string& name, const std::string& account, const std::string& name_of_key,
                       const std::string& value) const;

  // For the tables of trade_logon.cpp and trade_requests.cpp.
  BrokerContext& context() { return context_; }
  void Reply(const IncomingMessage& message, const AnswerElement& answer, const char* type = kApiReply);
  void ReplyError(const IncomingMessage& message, int error_number);
  void SendStream(unsigned char option, const std::string& payload);
  // The packets as SendStream would send them, but only their first `bytes` bytes; then the
  // connection closes, as a line cut there would leave it.
  void SendStreamCut(unsigned char option, const std::vector<std::string>& payloads, std::size_t bytes);

 private:
  struct Registration {
    std::string name;
    IncomingMessage::Attributes key;
  };
  friend struct LogonSteps;
  friend struct PinChangeSteps;
  friend struct LogonIdChangeSteps;

  void OnLogonRequest(const IncomingMessage& message);
  void OnLogonStep(const IncomingMessage& message);
  void OnRequest(const IncomingMessage& message);
  void OnPushRegistration(const IncomingMessage& message);
  void OnHeartBeat(const IncomingMessage& message);
  void OnLogoff(const IncomingMessage& message);
  bool SessionCodeMatches(const IncomingMessage& message) const;
  // Registrations of `name` keyed by `account`.
  std::vector<const Registration*> RegistrationsFor(const std::string& name, const std::string& account) const;
  void DeliverAccountUpdates(const std::string& account);
  void Send(const std::string& xml);

  BrokerContext& context_;
  SessionOutput& output_;
  const std::string peer_;
  State state_ = State::kAwaitingLogonRequest;
  std::string session_code_;
  // The user of the conversation, once named; null before.
  SeedUser* user_ = nullptr;
  // The login as the terminal names it (protocol text): as it registered the device, or as
  // the device was registered. The verification answers name it so, since the terminal keeps
  // what it stored under that spelling.
  std::string named_login_;
  std::string account_;
  std::shared_ptr<const OneTimeKeyPair> one_time_key_;
  std::string challenge_;
  std::vector<Registration> registrations_;
};

// The text of an error number, from the seed's error list.
std::string ErrorDescription(BrokerContext& context, int error_number);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_TRADE_SESSION_H_
