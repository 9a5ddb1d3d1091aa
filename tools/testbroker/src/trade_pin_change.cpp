// The PIN change of a logged-on user: SSO_REQUEST_CHANGE_PIN makes the one-time key,
// SSO_CHANGE_PIN proves the old PIN under it and stores the new one. Both PINs travel as
// the digest of the password enciphered under that key, which serves one change.
//
// Result of SSO_CHANGE_PIN: 1 changed, 7 the old PIN is wrong, 8 the new PIN is the old
// one, 0 anything else (no key asked for, another login, a PIN that does not decipher).
#include <memory>

#include "base/logging.h"
#include "testbroker/broker_context.h"
#include "testbroker/logon_keys.h"
#include "testbroker/seed_data.h"
#include "testbroker/trade_requests.h"
#include "testbroker/trade_session.h"

namespace testbroker {

// Friend of TradeSession: the change uses the conversation's user and key.
struct PinChangeSteps {
  static bool OwnLogin(TradeRequest& request) {
    const SeedUser* user = request.session.user_;
    return user != nullptr && SameLogin(Utf8FromGbk(request.message.Get("LogonID")), user->logon_id);
  }

  static void Answer(TradeRequest& request, int result, const std::string& key = std::string()) {
    AnswerElement answer("ANSWER", request.message.step);
    answer.Set("Result", result);
    if (!key.empty()) answer.Set("OneTimeKey", key);
    request.session.Reply(request.message, answer);
  }

  static void RequestChangePin(TradeRequest& request) {
    TradeSession& session = request.session;
    session.one_time_key_.reset();
    if (OwnLogin(request)) session.one_time_key_ = OneTimeKeyFor(request.session.context().options());
    if (!session.one_time_key_) {
      Answer(request, 0);
      return;
    }
    Answer(request, 1, session.one_time_key_->public_key_text());
  }

  static void ChangePin(TradeRequest& request) {
    TradeSession& session = request.session;
    const std::shared_ptr<const OneTimeKeyPair> key = std::move(session.one_time_key_);
    std::string old_digest;
    std::string new_digest;
    if (!key || !OwnLogin(request) || !key->Decrypt(request.message.Get("PIN"), &new_digest)) {
      Answer(request, 0);
      return;
    }
    SeedUser& user = *session.user_;
    if (!key->Decrypt(request.message.Get("Old_PIN"), &old_digest) ||
        StoredPasswordHash(user.salt, old_digest) != user.password_hash) {
      Answer(request, 7);
      return;
    }
    if (new_digest == old_digest) {
      Answer(request, 8);
      return;
    }
    user.password_hash = StoredPasswordHash(user.salt, new_digest);
    user.fail_count = 0;
    // The user has chosen a password of their own now.
    user.first_logon = false;
    LOG(INFO) << session.peer() << " " << user.logon_id << " changed the PIN";
    Answer(request, 1);
  }
};

RequestHandler FindPinChangeHandler(const std::string& name) {
  if (name == "SSO_REQUEST_CHANGE_PIN") return &PinChangeSteps::RequestChangePin;
  if (name == "SSO_CHANGE_PIN") return &PinChangeSteps::ChangePin;
  return nullptr;
}

}  // namespace testbroker
