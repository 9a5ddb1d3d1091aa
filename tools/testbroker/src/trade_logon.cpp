// The logon conversation of the trade port, one table row per step: the step's message,
// the state it is expected in, and what answers it.
#include <algorithm>
#include <cctype>

#include "base/logging.h"
#include "testbroker/audit_log.h"
#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/logon_keys.h"
#include "testbroker/trade_session.h"
#include "testbroker/user_status_push.h"

namespace testbroker {

namespace {

using State = TradeSession::State;

// The lambda takes an unsigned char because std::toupper is undefined for negative values, which a
// plain char above 127 can be.
std::string UpperText(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// An empty code matches nobody; otherwise a request without a ClientCode would find the first user
// who has none.
SeedUser* FindUserByClientCode(SeedData& seed, const std::string& client_code) {
  for (SeedUser& user : seed.users) {
    if (!client_code.empty() && user.client_code == client_code) return &user;
  }
  return nullptr;
}

// A named object, not a temporary, so that the conditional in RequestVerification refers to a
// vector and does not copy one. A pointer to a device found there would otherwise dangle after the
// loop.
const std::vector<SeedDevice> kNoDevices;

// Shows the last four characters: 12345678 becomes ****5678. A number of four or fewer is hidden
// whole, behind four stars whatever its length.
std::string MaskedNumber(const std::string& number) {
  if (number.size() <= 4) return "****";
  return std::string(number.size() - 4, '*') + number.substr(number.size() - 4);
}

}  // namespace

// Friend of TradeSession: the steps reach its conversation state.
struct LogonSteps {
  using Run = void (*)(TradeSession&, const IncomingMessage&);
  // A row only says when its step may run; moving the session to the next state is the work of the
  // run function.
  struct Step {
    const char* name;
    State expected;
    Run run;
  };

  // Two conversations start from kAwaitingSignOn: registration of a device, which ends in
  // kRegistered, and sign-on with a registered device, which goes on to the account logon. An
  // unknown name gives nullptr.
  static const Step* Find(const std::string& name) {
    static const Step kSteps[] = {
        {"SSO_REQUEST_REGISTRATION", State::kAwaitingSignOn, &RequestRegistration},
        {"SSO_REGISTRATION", State::kAwaitingRegistration, &Register},
        {"SSO_REGISTRATION_VERIFY", State::kAwaitingSmsCode, &VerifyRegistration},
        {"SSO_REQUEST_VERIFY", State::kAwaitingSignOn, &RequestVerification},
        {"SSO_PIN_VERIFY", State::kAwaitingPinVerification, &VerifyPin},
        {"SSO_FORCE_CHANGE_PIN", State::kAwaitingForcedPin, &ForceChangePin},
        {"E_ACCOUNT_LIST", State::kAwaitingAccountList, &ListAccounts},
        {"E_ACCOUNT_LOGON", State::kAwaitingAccountLogon, &LogOnAccount},
    };
    for (const Step& step : kSteps) {
      if (name == step.name) return &step;
    }
    return nullptr;
  }

  // Makes the conversation's one-time key; false (and the error answered) when it cannot.
  static bool MakeOneTimeKey(TradeSession& session, const IncomingMessage& message) {
    // Replaces any earlier key of the session, so a PIN encrypted under the old one can no longer
    // be read.
    session.one_time_key_ = OneTimeKeyFor(session.context().options());
    if (session.one_time_key_) return true;
    LOG(ERROR) << session.peer() << " cannot make a one-time key";
    session.ReplyError(message, ERR_LOGON_EXCEPTION);
    return false;
  }

  // The refusal of a logon step; a refusal for a locked account, or for the wrong password
  // that locks it, says how many wrong passwords lock it, which the terminal shows.
  static void Refuse(TradeSession& session, const IncomingMessage& message, int error_number) {
    AnswerElement refusal = ErrorElement(message.step, error_number, ErrorDescription(session.context(), error_number));
    if (error_number == ERR_ACCOUNT_LOCKED || error_number == ERR_PASSWORD_NOW_LOCKED) {
      // Reads session.user_, so Refuse may be called only once a first step has found the user.
      refusal.Set("MaxFailCount", session.user_->max_fail_count);
    }
    session.Reply(message, refusal);
  }

  // 0 when `pin` carries the digest of the user's password; otherwise the error number to
  // answer, the failure counted and the account locked at its limit.
  static int CheckPin(TradeSession& session, const std::string& pin, std::string* digest) {
    // The failure count and the lock belong to the seed's user, not to the session, so wrong
    // passwords add up over several connections.
    SeedUser& user = *session.user_;
    // The option's error comes before all else: no password is checked and no failure is counted.
    const int rejection = session.context().options().reject_logon_error;
    if (rejection != 0) return rejection;
    // A locked account is refused even with the right password, and its count stays as it is.
    if (user.locked) return ERR_ACCOUNT_LOCKED;
    // A PIN that cannot be decrypted counts as a wrong password. Decrypt has to run first, as it
    // fills the digest that is then salted, hashed and compared.
    if (session.one_time_key_ && session.one_time_key_->Decrypt(pin, digest) &&
        StoredPasswordHash(user.salt, *digest) == user.password_hash) {
      user.fail_count = 0;
      return 0;
    }
    ++user.fail_count;
    // With a max_fail_count of 3, the first and second wrong passwords answer ERR_PASSWORD and the
    // third locks the account with ERR_PASSWORD_NOW_LOCKED; later tries meet ERR_ACCOUNT_LOCKED
    // above.
    if (user.fail_count < user.max_fail_count) return ERR_PASSWORD;
    user.locked = true;
    LOG(WARNING) << session.peer() << " " << user.logon_id << " locked after " << user.fail_count << " wrong passwords";
    return ERR_PASSWORD_NOW_LOCKED;
  }

  // Registration ------------------------------------------------------------------------

  static void RequestRegistration(TradeSession& session, const IncomingMessage& message) {
    session.user_ = session.context().seed().FindUser(Utf8FromGbk(message.Get("LogonID")));
    if (!session.user_) {
      // The terminal tells the user that the login does not exist.
      session.ReplyError(message, ERR_LOGON_CODE);
      return;
    }
    // Kept as the terminal typed it, in protocol text: the verification answers repeat it and the
    // new device is stored with it.
    session.named_login_ = message.Get("LogonID");
    if (!MakeOneTimeKey(session, message)) return;
    AnswerElement answer("ANSWER", message.step);
    answer.Set("OneTimeKey", session.one_time_key_->public_key_text());
    // The state moves on only once the key exists, so after a failure the terminal can send this
    // step again.
    session.state_ = State::kAwaitingRegistration;
    session.Reply(message, answer);
  }

  static void Register(TradeSession& session, const IncomingMessage& message) {
    SeedUser& user = *session.user_;
    std::string digest;
    // The login travels as protocol text, and the pattern is made over those bytes, in the
    // letter case the terminal sent.
    const std::string logon_id = message.Get("LogonID");
    if (!SameLogin(Utf8FromGbk(logon_id), user.logon_id)) {
      session.ReplyError(message, ERR_LOGON_EXCEPTION);
      return;
    }
    if (const int error = CheckPin(session, message.Get("PIN"), &digest); error != 0) {
      Refuse(session, message, error);
      return;
    }
    // The pattern is the SHA-256 of the upper-cased digest followed directly by the login: digest
    // ab12 and login joe are hashed as AB12joe. All four details must match, and the answer does
    // not say which one failed.
    const bool known_person =
        message.Get("PATTERN") == Sha256Hex(UpperText(digest) + logon_id) && message.Get("IDNo") == user.IdDigits() &&
        message.Get("MobileCountryCode") == user.mobile_country_code && message.Get("MobileNo") == user.mobile_number;
    AnswerElement answer("ANSWER", message.step);
    answer.Set("Result", known_person ? 1 : 0);
    if (known_person) {
      // The text message itself is simulated; its code is the user's seed value.
      LOG(INFO) << session.peer() << " SMS code sent to +" << user.mobile_country_code << " "
                << MaskedNumber(user.mobile_number);
      // On a mismatch the state stays at kAwaitingRegistration, so the details can be sent again.
      session.state_ = State::kAwaitingSmsCode;
    }
    session.Reply(message, answer);
  }

  // The answer of a verification step, renamed when the switch asks for it.
  static AnswerElement VerificationAnswer(TradeSession& session, const IncomingMessage& message) {
    AnswerElement answer("ANSWER", message.step);
    answer.Set("LogonID", session.named_login_);
    // The exchange reads and clears the switch in one step, so a single verification is renamed,
    // even if that verification then fails.
    if (session.context().faults().rename_next_verification.exchange(false)) answer.Set("RenameID", 1);
    return answer;
  }

  static void VerifyRegistration(TradeSession& session, const IncomingMessage& message) {
    SeedUser& user = *session.user_;
    AnswerElement answer = VerificationAnswer(session, message);
    const std::string client_key = message.Get("ClientKey");
    if (message.Get("SMSCode") != user.sms_code || message.Get("UUID").empty() || !IsPublicKeyText(client_key)) {
      // The user may type the code again.
      answer.Set("Result", 0);
      session.Reply(message, answer);
      return;
    }
    // The login is stored as UTF-8, while named_login_ holds protocol text; RequestVerification
    // converts it back.
    SeedDevice device{UpperText(RandomHex(8)), message.Get("UUID"), client_key, Utf8FromGbk(session.named_login_)};
    user.devices.push_back(device);
    // Comes after the push_back so that the new device is among those kept.
    session.context().KeepDevices();
    answer.Set("Result", 1).Set("RegistrationID", device.registration_id).Set("ClientCode", user.client_code);
    // No step expects kRegistered, so this conversation ends here and the device signs on in a new
    // one.
    session.state_ = State::kRegistered;
    session.Reply(message, answer);
  }

  // Verification ------------------------------------------------------------------------

  static void RequestVerification(TradeSession& session, const IncomingMessage& message) {
    // A null user is allowed here: the loop then runs over kNoDevices and the request ends in the
    // same refusal as a wrong RegistrationID or UUID.
    SeedUser* user = FindUserByClientCode(session.context().seed(), message.Get("ClientCode"));
    const SeedDevice* device = nullptr;
    for (const SeedDevice& known : user ? user->devices : kNoDevices) {
      if (known.registration_id == message.Get("RegistrationID") && known.uuid == message.Get("UUID")) {
        device = &known;
      }
    }
    if (!device) {
      session.ReplyError(message, ERR_DEVICE_REFUSED);
      return;
    }
    session.user_ = user;
    // Uses the login as typed at registration, or the seed's logon_id for a device stored without
    // one.
    session.named_login_ = Gbk(device->login.empty() ? user->logon_id : device->login);
    if (!MakeOneTimeKey(session, message)) return;
    // The session keeps the plain challenge and the terminal gets it encrypted with the device's
    // public key; VerifyPin expects the plain text back.
    session.challenge_ = RandomHex(16);
    AnswerElement answer("ANSWER", message.step);
    answer.Set("OneTimeKey", session.one_time_key_->public_key_text())
        .Set("Challenge", EncryptForPublicKeyText(device->public_key, session.challenge_));
    session.state_ = State::kAwaitingPinVerification;
    session.Reply(message, answer);
  }

  static void VerifyPin(TradeSession& session, const IncomingMessage& message) {
    SeedUser& user = *session.user_;
    if (message.Get("ClientCode") != user.client_code) {
      session.ReplyError(message, ERR_LOGON_EXCEPTION);
      return;
    }
    AnswerElement answer = VerificationAnswer(session, message);
    answer.Set("ClientCode", user.client_code);
    // Only the device holding the registered private key can answer the challenge.
    if (session.challenge_.empty() || message.Get("Response") != session.challenge_) {
      // This check stands before CheckPin, so a wrong response does not count as a wrong password.
      // The state and the challenge stay, and the step can be repeated.
      answer.Set("Result", 9);
      session.Reply(message, answer);
      return;
    }
    std::string digest;
    if (const int error = CheckPin(session, message.Get("PIN"), &digest); error != 0) {
      Refuse(session, message, error);
      return;
    }
    // Tested only after the old password has been accepted. The user then cannot reach the account
    // list in this conversation and must sign on again with the new password.
    if (user.force_pin_change) {
      // The new password travels under a key of its own.
      if (!MakeOneTimeKey(session, message)) return;
      answer.Set("Result", 2).Set("OneTimeKey", session.one_time_key_->public_key_text());
      session.state_ = State::kAwaitingForcedPin;
      session.Reply(message, answer);
      return;
    }
    answer.Set("Result", 1);
    session.state_ = State::kAwaitingAccountList;
    session.Reply(message, answer);
  }

  // Result 1: the new password is stored and the next sign-on needs it; 8: it is the old
  // one; 0: it could not be read.
  static void ForceChangePin(TradeSession& session, const IncomingMessage& message) {
    SeedUser& user = *session.user_;
    AnswerElement answer("ANSWER", message.step);
    std::string digest;
    // The exchange takes the switch for one use and sets it back to -1, meaning none. A forced
    // result of 0 or more is answered as it is: no password is stored and the state does not
    // change.
    if (const int forced = session.context().faults().next_force_pin_result.exchange(-1); forced >= 0) {
      answer.Set("Result", forced);
    } else if (!SameLogin(Utf8FromGbk(message.Get("LogonID")), user.logon_id) || !session.one_time_key_ ||
               !session.one_time_key_->Decrypt(message.Get("PIN"), &digest)) {
      answer.Set("Result", 0);
    } else if (StoredPasswordHash(user.salt, digest) == user.password_hash) {
      // Results 8 and 0 keep the state and the one-time key, so the user can try another password
      // at once.
      answer.Set("Result", 8);
    } else {
      user.password_hash = StoredPasswordHash(user.salt, digest);
      user.force_pin_change = false;
      answer.Set("Result", 1);
      session.state_ = State::kRegistered;
      LOG(INFO) << session.peer() << " " << user.logon_id << " chose a new password";
    }
    session.Reply(message, answer);
  }

  static void ListAccounts(TradeSession& session, const IncomingMessage& message) {
    SeedUser& user = *session.user_;
    if (message.Get("ClientCode") != user.client_code) {
      session.ReplyError(message, ERR_LOGON_EXCEPTION);
      return;
    }
    AnswerElement answer("ANSWERS", message.step);
    // Counts the user's account IDs, including one the seed has no account for; its row has an
    // empty name and type list, so the count and the rows agree.
    answer.Set("TotalItem", static_cast<int>(user.accounts.size()));
    for (const std::string& id : user.accounts) {
      const SeedAccount* account = session.context().seed().FindAccount(id);
      answer.AddChild()
          .Set("AccountID", id)
          .Set("AccountName", account ? account->name : std::string())
          .Set("AccountTypeList", account ? account->type_list : std::string());
    }
    session.state_ = State::kAwaitingAccountLogon;
    session.Reply(message, answer);
  }

  static void LogOnAccount(TradeSession& session, const IncomingMessage& message) {
    const std::string account = message.Get("AccountID");
    AnswerElement answer("ANSWER", message.step);
    // A refused account leaves the state unchanged, so the terminal can choose another from the
    // list.
    if (!session.OwnsAccount(account)) {
      answer.Set("Result", 0);
      session.Reply(message, answer);
      return;
    }
    session.account_ = account;
    // A user with an AE code gets that code back as AccountID in place of the chosen account,
    // while the session keeps the account itself.
    answer.Set("Result", 1)
        .Set("AccountID", session.user_->ae_id.empty() ? account : session.user_->ae_id)
        .Set("LogonTime", TimeStampText())
        .Set("Type", 1)
        .Set("FirstLogon", session.user_->first_logon ? 1 : 0)
        .Set("PinExpiry", 0)
        .Set("UpgradeServer", "")
        .Set("UpgradePort", 0);
    session.state_ = State::kLoggedOn;
    // The session code is admitted before the answer goes out, so a terminal that acts on the
    // answer at once finds its code already known.
    session.context().AdmitSessionCode(session.session_code_, session.user_->logon_id);
    LOG(INFO) << session.peer() << " " << session.user_->logon_id << " logged on to " << account;
    session.Reply(message, answer);
    // The audit entry and the status push follow the reply, so the logon answer is given to the
    // session before any status news of this logon.
    LogAudit(session.context(), session, "LOGON", "Logon", account, "", "");
    PushUserStatus(session.context(), session.user_->logon_id, 1);
  }
};

void TradeSession::OnLogonStep(const IncomingMessage& message) {
  const LogonSteps::Step* step = LogonSteps::Find(message.step);
  if (!step || step->expected != state_) {
    LOG(WARNING) << peer_ << " logon step " << message.step << " out of turn";
    ReplyError(message, ERR_LOGON_EXCEPTION);
    return;
  }
  if (!SessionCodeMatches(message)) {
    LOG(WARNING) << peer_ << " logon step " << message.step << " with a wrong session code";
    ReplyError(message, ERR_LOGON_CODE);
    return;
  }
  step->run(*this, message);
}

}  // namespace testbroker
