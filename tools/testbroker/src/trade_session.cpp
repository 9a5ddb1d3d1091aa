/*
 * Runs one terminal's connection to the trade port: it parses each document, routes it by message
 * type and logon state, and writes replies and pushes to the session output. A logon request
 * yields the session code that later messages must carry; once logged on, requests go to the
 * handler found by their name, and push registrations gather in registrations_. Order events and
 * display choices come in through the Deliver methods, which send only what a registration asks
 * for. Documents and streams alike leave through methods that have the context keep the book
 * first.
 */
#include "testbroker/trade_session.h"

#include <algorithm>
#include <string_view>

#include "base/logging.h"
#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/logon_keys.h"
#include "testbroker/session_output.h"
#include "testbroker/trade_pushes.h"
#include "testbroker/trade_requests.h"
#include "testbroker/traffic_log.h"
#include "testbroker/user_status_push.h"

namespace testbroker {

// The first entry with the number wins, and its English text is used. A number the seed does not
// list still gets a text, such as "Error 42".
std::string ErrorDescription(BrokerContext& context, int error_number) {
  for (const SeedError& error : context.seed().errors) {
    if (error.code == error_number) return error.names.english;
  }
  return "Error " + std::to_string(error_number);
}

TradeSession::TradeSession(BrokerContext& context, SessionOutput& output, std::string peer)
    : context_(context), output_(output), peer_(std::move(peer)) {
  context_.Attach(this);
}

TradeSession::~TradeSession() {
  // Detached before the status push, so that the push does not come back to a session being
  // destroyed. The push is only for a connection that ends while logged on; after a logoff,
  // OnLogoff has already sent it.
  context_.Detach(this);
  if (state_ == State::kLoggedOn && user_) PushUserStatus(context_, user_->logon_id, 0);
}

void TradeSession::OnDocument(const std::string& xml) {
  LogReceived(peer_, xml);
  IncomingMessage message;
  if (!ParseIncomingMessage(xml, &message)) {
    LOG(WARNING) << peer_ << " sent a document that is not a request";
    // ReplyError takes the step and reference from the message, so they are whatever the failed
    // parse left in it.
    ReplyError(message, ERR_MALFORMED_REQUEST);
    return;
  }
  if (message.type == "LogonReq") {
    OnLogonRequest(message);
  } else if (message.type == "HeartBeat") {
    OnHeartBeat(message);
  } else if (message.type == "LogoffReq") {
    OnLogoff(message);
  } else if (message.type == "APIReq" && state_ == State::kLoggedOn) {
    OnRequest(message);
    // Sending already keeps the book, but a handler can change it after its last send, or send
    // nothing at all. This call covers both.
    context_.KeepBook();
  } else if (message.type == "APIReq" && state_ != State::kAwaitingLogonRequest && state_ != State::kLoggedOff) {
    OnLogonStep(message);
  } else if (message.type == "DFReq" && state_ == State::kLoggedOn) {
    OnPushRegistration(message);
  } else {
    LOG(WARNING) << peer_ << " sent " << message.type << " out of turn";
    ReplyError(message, ERR_UNKNOWN_REQUEST);
  }
}

void TradeSession::OnLogonRequest(const IncomingMessage& message) {
  // A session takes one logon request in its life. No state leads back to this one, so after a
  // logoff the terminal needs a new connection.
  if (state_ != State::kAwaitingLogonRequest) {
    ReplyError(message, ERR_LOGON_EXCEPTION);
    return;
  }
  session_code_ = RandomHex(16);
  state_ = State::kAwaitingSignOn;
  Send(BareReplyDocument("LogonReqReply", session_code_, message.reference));
}

void TradeSession::OnRequest(const IncomingMessage& message) {
  if (!SessionCodeMatches(message)) {
    LOG(WARNING) << peer_ << " request " << message.step << " with a wrong session code";
    ReplyError(message, ERR_LOGON_CODE);
    return;
  }
  const RequestHandler handler = FindRequestHandler(message.step);
  if (!handler) {
    LOG(WARNING) << peer_ << " unknown request " << message.step;
    ReplyError(message, ERR_UNKNOWN_REQUEST);
    return;
  }
  // A switched error counts for one request of its step. It is looked up only after the code and
  // name checks, so a request refused there does not use it up.
  auto& failing = context_.faults().next_answer_errors;
  if (const auto failed = failing.find(message.step); failed != failing.end()) {
    // Copied out first, because erasing the entry ends the life of what the iterator points to.
    const int error = failed->second;
    failing.erase(failed);
    ReplyError(message, error);
    return;
  }
  TradeRequest request{message, context_, *this};
  handler(request);
}

void TradeSession::OnPushRegistration(const IncomingMessage& message) {
  const std::string account = message.Get("AccountID");
  if (!SessionCodeMatches(message) || message.step.empty() || !message.Has("Action") ||
      (!account.empty() && !OwnsAccount(account))) {
    // The terminal drops a refused registration; the log says why.
    LOG(WARNING) << peer_ << " push registration " << message.step << " refused";
    Reply(message, ErrorElement(message.step, ERR_UNKNOWN_REQUEST, "Registration refused"), kPushReply);
    return;
  }
  // The key is all attributes but Action, so that an unsubscribe can match the subscription it
  // ends. Attributes are compared in order, so both must list them alike.
  IncomingMessage::Attributes key;
  for (const auto& attribute : message.attributes) {
    if (attribute.first != "Action") key.push_back(attribute);
  }
  const bool subscribe = message.Get("Action") != "0";
  // Erasing comes before adding for a subscription too: a repeated one replaces the old entry
  // instead of standing beside it and doubling the account pushes.
  std::erase_if(registrations_, [&](const Registration& held) { return held.name == message.step && held.key == key; });
  if (subscribe) registrations_.push_back({message.step, key});
  // A confirmation the terminal's push dispatch passes by: only ANSWER and ANSWERS elements
  // carry pushes, and a confirmation is none.
  AnswerElement confirmation("REGISTRATION", message.step);
  confirmation.Set("Action", subscribe ? 1 : 0).Set("Result", 1);
  Reply(message, confirmation, kPushReply);
  // A new subscriber of margin values hears the account's figures at once, as from the
  // server, rather than only after its next fill.
  const AccountBook* book = context_.model().FindAccount(account);
  if (subscribe && book && message.step == "CLIENT_MARGINVALUES_PUSH")
    SendPush(MarginValuesPushElement(context_, *book, key));
  // So does a subscriber of positions, when the account holds any of its kind (lots carried
  // over from the previous day).
  if (subscribe && book && message.step == "CLIENT_MARGINPOSITION_PUSH" && HoldsPositionsOf(context_, *book, key)) {
    SendPush(MarginPositionPushElement(context_, *book, key));
  }
  // With the switch on, a rate subscriber hears the rate at once.
  AnswerElement rate("ANSWER", "FOREX_RATE_PUSH");
  // The order of the tests matters: ForexRatePushElement fills in the rate from the key, and only
  // then can its symbol be compared with the withheld one.
  if (subscribe && message.step == "FOREX_RATE_PUSH" && context_.push_rates_on_registration() &&
      ForexRatePushElement(key, rate) && rate.Get("BroadcastSymbol") != context_.withheld_rate()) {
    SendPush(rate);
  }
}

void TradeSession::OnHeartBeat(const IncomingMessage& message) {
  const bool accepted = state_ != State::kAwaitingLogonRequest && SessionCodeMatches(message);
  AnswerElement answer = accepted ? AnswerElement("ANSWER", "") : ErrorElement("", ERR_LOGON_CODE, "");
  if (accepted) answer.Set("Result", 1);
  Send(ReplyDocument("HeartBeatReply", session_code_, message.reference, answer));
}

void TradeSession::OnLogoff(const IncomingMessage& message) {
  if (state_ != State::kLoggedOn || !SessionCodeMatches(message)) {
    // The refusal carries the code the terminal sent, not the one this session holds.
    Send(ReplyDocument("LogoffReqReply", message.session, message.reference,
                       ErrorElement("", ERR_LOGON_CODE, ErrorDescription(context_, ERR_LOGON_CODE))));
    return;
  }
  context_.RevokeSessionCode(session_code_);
  // Registrations and state are cleared before the reply and the status push, so the session
  // itself no longer counts as a receiver when the push goes round.
  registrations_.clear();
  state_ = State::kLoggedOff;
  AnswerElement answer("ANSWER", "");
  answer.Set("Result", 1);
  Send(ReplyDocument("LogoffReqReply", session_code_, message.reference, answer));
  if (user_) PushUserStatus(context_, user_->logon_id, 0);
}

bool TradeSession::SessionCodeMatches(const IncomingMessage& message) const {
  // Before a logon request the session has no code. Without the first test, a message without a
  // code would match it.
  return !session_code_.empty() && message.session == session_code_;
}

std::string TradeSession::logon_id() const { return user_ ? user_->logon_id : std::string(); }

bool TradeSession::OwnsAccount(const std::string& account) const {
  // No user is known before the sign-on, so nothing is owned then, and an empty account is never
  // owned.
  if (!user_ || account.empty()) return false;
  for (const std::string& owned : user_->accounts) {
    if (owned == account) return true;
  }
  return false;
}

void TradeSession::Reply(const IncomingMessage& message, const AnswerElement& answer, const char* type) {
  // Only API replies can be held, errors among them; push confirmations are not. string_view
  // compares the text, where two plain pointers would compare addresses.
  if (std::string_view(type) == kApiReply && context_.faults().held_answer_steps.count(message.step) != 0) {
    context_.held_answers().Hold(this, message, answer);
    return;
  }
  Send(ReplyDocument(type, session_code_, message.reference, answer));
}

void TradeSession::ReplyError(const IncomingMessage& message, int error_number) {
  Reply(message, ErrorElement(message.step, error_number, ErrorDescription(context_, error_number)));
}

// Whatever a terminal hears of the book (an order's answer or push, a list) leaves only once
// the book file holds it: a broker killed right after the answer or the push, before its step
// ends, would otherwise come back without an order the terminal holds.
void TradeSession::SendStream(unsigned char option, const std::string& payload) {
  context_.KeepBook();
  output_.SendStream(option, payload);
}

void TradeSession::SendStreamCut(unsigned char option, const std::vector<std::string>& payloads, std::size_t bytes) {
  context_.KeepBook();
  output_.SendStreamCut(option, payloads, bytes);
}

void TradeSession::Send(const std::string& xml) {
  context_.KeepBook();
  LogSent(peer_, xml);
  output_.SendXml(xml);
}

// A push answers no request, so it carries the reference "0".
void TradeSession::SendPush(const AnswerElement& push) { Send(ReplyDocument(kPushReply, session_code_, "0", push)); }

std::vector<const TradeSession::Registration*> TradeSession::RegistrationsFor(const std::string& name,
                                                                              const std::string& account) const {
  std::vector<const Registration*> found;
  // Returns nothing unless logged on, so the Deliver methods need no state check of their own. The
  // pointers lead into registrations_ and hold only until that list changes.
  if (state_ != State::kLoggedOn) return found;
  for (const Registration& registration : registrations_) {
    if (registration.name == name && AttributeOf(registration.key, "AccountID") == account) {
      found.push_back(&registration);
    }
  }
  return found;
}

bool TradeSession::IsRegisteredFor(const std::string& name, const std::string& account, const std::string& name_of_key,
                                   const std::string& value) const {
  const auto found = RegistrationsFor(name, account);
  return std::any_of(found.begin(), found.end(),
                     [&](const Registration* held) { return AttributeOf(held->key, name_of_key) == value; });
}

void TradeSession::DeliverOrderEvent(const OrderEvent& event) {
  const std::string& account = event.order.account;
  // Several registrations for one account still bring a single order push, since its content does
  // not depend on the key.
  if (!RegistrationsFor("CLIENT_ORDER_PUSH", account).empty()) {
    SendPush(OrderPushElement(context_, event));
  }
  for (const Registration* registration : RegistrationsFor("AE_ORDER_PUSH", "")) {
    const std::string ae_code = AttributeOf(registration->key, "AECode");
    if (user_ && AeOrderPushWanted(context_.seed(), *user_, ae_code, event.order)) {
      SendPush(AeOrderPushElement(context_, event, ae_code));
      // One AE push for each event is enough, even when the user registered several AE codes that
      // fit the order; the first that fits is used.
      break;
    }
  }
  // Only a fill leads to new account figures, and they follow the order push.
  if (event.kind == OrderEvent::kFilled) DeliverAccountUpdates(account);
}

void TradeSession::DeliverOrderDisplayChoice(const std::string& login, const std::string& order_no,
                                             const std::string& status) {
  // The caller offers each choice to all sessions; this keeps it to those of the same user that
  // registered for it.
  if (logon_id() != login || RegistrationsFor("ORDER_SHOWHIDE_PUSH", "").empty()) return;
  AnswerElement push("ANSWER", "ORDER_SHOWHIDE_PUSH");
  push.Set("TimeStamp", TimeStampText()).Set("UserID", login).Set("OrderNo", order_no).Set("StatusFlag", status);
  SendPush(push);
}

// Here each registration gets its own push, as the key shapes the content. Positions go first,
// then margin values, then deltas; an account without a book gets none.
void TradeSession::DeliverAccountUpdates(const std::string& account) {
  const AccountBook* book = context_.model().FindAccount(account);
  if (!book) return;
  for (const Registration* registration : RegistrationsFor("CLIENT_MARGINPOSITION_PUSH", account)) {
    SendPush(MarginPositionPushElement(context_, *book, registration->key));
  }
  for (const Registration* registration : RegistrationsFor("CLIENT_MARGINVALUES_PUSH", account)) {
    SendPush(MarginValuesPushElement(context_, *book, registration->key));
  }
  for (const Registration* registration : RegistrationsFor("CLIENT_MARGINDELTA_PUSH", account)) {
    SendPush(MarginDeltaPushElement(context_, *book, registration->key));
  }
}

}  // namespace testbroker
