// The checks a dealer runs before acting on a client's phoned-in order: whether the account
// has a phone-in password at all (ACCOUNT_PHONEINPIN_ISNULL), the client's phone-in password
// (ACCOUNT_PHONE_IN_PIN_VERIFY, which carries its MD5 digest) and the dealer's own password
// (USER_PIN_VERIFY, which carries the SHA-256 digest the logon compares too). A check that
// fails answers Result 0, one that passes 1. The dealer's check passes only for a user who
// holds the account or is its handling AE.
#include <algorithm>
#include <string>

#include "testbroker/broker_context.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

void AnswerResult(TradeRequest& request, const char* name, const std::string& value, int result) {
  AnswerElement answer = Single(request);
  answer.Set(name, value).Set("Result", result);
  Answer(request, answer);
}

void PhoneInPinIsNull(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  AnswerElement answer = Single(request);
  answer.Set("Result", account->phone_in_pin_md5.empty() ? 1 : 0);
  Answer(request, answer);
}

void PhoneInPinVerify(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  const bool passed =
      !account->phone_in_pin_md5.empty() && request.message.Get("PhoneInPin") == account->phone_in_pin_md5;
  AnswerResult(request, "AccountID", account->id, passed ? 1 : 0);
}

// The user the terminal names, in any letter case (the dealer's edit types upper case).
const SeedUser* DealerNamed(SeedData& seed, const std::string& user_id) {
  return user_id.empty() ? nullptr : seed.FindUser(Utf8FromGbk(user_id));
}

bool ActsFor(const SeedUser& user, const SeedAccount& account) {
  if (!user.ae_id.empty() && user.ae_id == account.handling_ae) return true;
  return std::find(user.accounts.begin(), user.accounts.end(), account.id) != user.accounts.end();
}

void UserPinVerify(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  const std::string user_id = request.message.Get("UserID");
  const SeedUser* user = DealerNamed(request.context.seed(), user_id);
  const bool passed = user && !user->locked && ActsFor(*user, *account) &&
                      StoredPasswordHash(user->salt, request.message.Get("Pin")) == user->password_hash;
  AnswerResult(request, "UserID", user_id, passed ? 1 : 0);
}

constexpr RequestHandlerEntry kValidationRequests[] = {
    {"ACCOUNT_PHONEINPIN_ISNULL", &PhoneInPinIsNull},
    {"ACCOUNT_PHONE_IN_PIN_VERIFY", &PhoneInPinVerify},
    {"USER_PIN_VERIFY", &UserPinVerify},
};

}  // namespace

RequestHandler FindValidationRequestHandler(const std::string& name) {
  return FindRequestHandlerIn(kValidationRequests, name);
}

}  // namespace testbroker
