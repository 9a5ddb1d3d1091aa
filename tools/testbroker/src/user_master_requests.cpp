// The trade port's staff users: USER_MASTER_LIST and USER_MASTER_UPDATE, and the user-status
// push. A user whose title grants right 3 lists every user of the broker's own (or the one
// UserID names); any other user lists only their own record. Changing a user needs rights 3
// and 6, except a user's own password. The push goes to the sessions of users with right 3
// that registered for it, when a user's trade logon begins or ends.
#include <cctype>
#include <cstdlib>
#include <string>

#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/broker_model.h"
#include "testbroker/trade_session.h"
#include "testbroker/user_status_push.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

// UpdateFlag is a sum of these bits, each naming one field to change: 10 means title (2) and
// credit limit (8).
constexpr int kUserNameBit = 1;
constexpr int kTitleBit = 2;
constexpr int kPasswordBit = 4;
constexpr int kCreditLimitBit = 8;
constexpr int kCashLimitBit = 16;
constexpr int kLotLimitBit = 32;
constexpr int kStatusBit = 64;
// The sum of the seven bits above; a flag value with a bit outside it, such as 128, is refused.
constexpr int kAllBits = 127;

// Appends one user as a child of the answer, with the texts converted to GBK. A title missing from
// the seed data leaves TitleName empty but keeps the row.
void AddUserRow(AnswerElement& answer, const SeedData& seed, const SeedUser& user) {
  const SeedTitle* title = seed.FindTitle(user.title);
  answer.AddChild()
      .Set("UserID", Gbk(user.logon_id))
      .Set("UserName", Gbk(user.user_name))
      .Set("Title", user.title)
      .Set("TitleName", title ? Gbk(title->name) : std::string())
      .Set("CreditLimit", user.credit_limit)
      .Set("CashLimit", user.cash_limit)
      .Set("LotLimit", user.lot_limit)
      .Set("ExpiryDays", 90)
      .Set("Status", user.status);
}

void UserMasterList(TradeRequest& request) {
  SeedData& seed = request.context.seed();
  const std::string logon_id = request.session.logon_id();
  const std::string asked = Utf8FromGbk(request.message.Get("UserID"));
  const SeedUser* own = seed.FindUser(logon_id);
  if (!own) {
    request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
    return;
  }
  if (!UserHasRight(seed, *own, kUserMasterRight)) {
    // Without the right, a user may leave UserID empty or name themselves; naming someone else is
    // an error, not an empty list.
    if (!asked.empty() && !SameLogin(asked, logon_id)) {
      request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
      return;
    }
    AnswerElement answer = List(request, 1);
    AddUserRow(answer, seed, *own);
    Answer(request, answer);
    return;
  }
  std::vector<const SeedUser*> users;
  for (const SeedUser& user : seed.users) {
    // Users that carry a broker id belong elsewhere and are left out even when asked for by name,
    // so the list can come back with no rows.
    if (!user.broker_id.empty()) continue;
    if (asked.empty() || SameLogin(asked, user.logon_id)) users.push_back(&user);
  }
  // The rows are gathered before this point because the list answer is opened with their number.
  AnswerElement answer = List(request, users.size());
  for (const SeedUser* user : users) AddUserRow(answer, seed, *user);
  Answer(request, answer);
}

std::string Lower(std::string text) {
  // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values,
  // which it does not allow.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Accepts text only when strtod reads it to its end: "12.5" passes and "12x" fails. Empty text is
// refused first, as strtod would stop at once on the terminator and it would pass as 0. After a
// failure *value may already have changed, so callers pass a scratch variable.
bool Number(const std::string& text, double* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  *value = std::strtod(text.c_str(), &end);
  return end != nullptr && *end == '\0';
}

// Takes every field the flags name, or none: a field that does not read refuses the whole.
void UserMasterUpdate(TradeRequest& request) {
  SeedData& seed = request.context.seed();
  const IncomingMessage& message = request.message;
  const SeedUser* own = seed.FindUser(request.session.logon_id());
  SeedUser* user = seed.FindUser(Utf8FromGbk(message.Get("UserID")));
  const int flags = message.GetInt("UpdateFlag");
  // Checked before the rights, so an unknown user or a bad flag answers a bad value even to
  // someone who may not change users.
  if (!user || (flags & ~kAllBits) != 0 || flags == 0) {
    request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
    return;
  }
  const bool administrator =
      own && UserHasRight(seed, *own, kUserMasterRight) && UserHasRight(seed, *own, kAdministrationRight);
  // The pointers compare equal when both lookups find the same record; a missing `own` never
  // matches, since `user` is known to be set. The flags must be the password bit alone: 4 passes,
  // but 5, which adds the name, needs the administrator's rights.
  const bool own_password = own == user && flags == kPasswordBit;
  if (!administrator && !own_password) {
    request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
    return;
  }
  // Working copies that start at the stored limits: a limit not named by the flags is written back
  // unchanged, and a request refused halfway leaves the user as it was.
  double credit = user->credit_limit;
  double cash = user->cash_limit;
  double lot = user->lot_limit;
  const std::string title = message.Get("TitleID");
  const std::string name = Utf8FromGbk(message.Get("UserName"));
  const std::string password = message.Get("NewPassword");
  // A Status that is absent reads as -1, which fails the 0 or 1 test below if its flag is set.
  const int status = message.GetInt("Status", -1);
  // Each field passes if its flag is clear or its value reads. With flags 10 the title must exist
  // and CreditLimit must be a number, while the other fields are not looked at.
  const bool readable = (!(flags & kTitleBit) || seed.FindTitle(title) != nullptr) &&
                        (!(flags & kUserNameBit) || !name.empty()) && (!(flags & kPasswordBit) || !password.empty()) &&
                        (!(flags & kCreditLimitBit) || Number(message.Get("CreditLimit"), &credit)) &&
                        (!(flags & kCashLimitBit) || Number(message.Get("CashLimit"), &cash)) &&
                        (!(flags & kLotLimitBit) || Number(message.Get("LotLimit"), &lot)) &&
                        (!(flags & kStatusBit) || status == 0 || status == 1);
  if (!readable) {
    request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
    return;
  }
  // Nothing below refuses the request any more, so the changes are stored together.
  if (flags & kUserNameBit) user->user_name = name;
  if (flags & kTitleBit) user->title = title;
  // The digest's hexadecimal as the logon compares it, in lower case.
  if (flags & kPasswordBit) user->password_hash = StoredPasswordHash(user->salt, Lower(password));
  user->credit_limit = credit;
  user->cash_limit = cash;
  // The cast drops a fraction, so 2.9 is stored as 2.
  user->lot_limit = static_cast<int>(lot);
  if (flags & kStatusBit) user->status = status;
  AnswerElement answer = Single(request);
  answer.Set("UserID", Gbk(user->logon_id)).Set("UpdateFlag", flags);
  Answer(request, answer);
}

constexpr RequestHandlerEntry kUserMasterRequests[] = {
    {"USER_MASTER_LIST", &UserMasterList},
    {"USER_MASTER_UPDATE", &UserMasterUpdate},
};

}  // namespace

// A user's rights come only from their title, where they are kept as text, so the number is
// compared in its decimal form. A title that is not found grants nothing.
bool UserHasRight(const SeedData& seed, const SeedUser& user, int right) {
  const SeedTitle* title = seed.FindTitle(user.title);
  if (!title) return false;
  const std::string wanted = std::to_string(right);
  for (const std::string& granted : title->rights) {
    if (granted == wanted) return true;
  }
  return false;
}

// Tells listening sessions that a user came online (1) or went offline (0). Unknown logins and
// users with a broker id are not announced.
void PushUserStatus(BrokerContext& context, const std::string& login, int status) {
  const SeedUser* user = context.seed().FindUser(login);
  if (!user || !user->broker_id.empty()) return;
  // A user still signed on in another session stays online.
  if (status == 0) {
    // The session that is ending must have left the logged-on state, or the broker's list, before
    // this is called with 0; otherwise it is found here itself and the push is suppressed.
    for (const TradeSession* session : context.trade_sessions()) {
      if (session->state() == TradeSession::State::kLoggedOn && SameLogin(session->logon_id(), login)) return;
    }
  }
  AnswerElement push("ANSWERS", "USER_STATUS_PUSH");
  push.Set("TimeStamp", TimeStampText()).Set("TotalItem", 1);
  push.AddChild().Set("UserID", Gbk(user->logon_id)).Set("Status", status);
  for (TradeSession* session : context.trade_sessions()) {
    if (!session->IsRegisteredFor("USER_STATUS_PUSH", "")) continue;
    // Rights are looked up at each push, not at registration, so a title changed by
    // USER_MASTER_UPDATE counts from the next push on.
    const SeedUser* listener = context.seed().FindUser(session->logon_id());
    if (listener && UserHasRight(context.seed(), *listener, kUserMasterRight)) session->SendPush(push);
  }
}

RequestHandler FindUserMasterRequestHandler(const std::string& name) {
  return FindRequestHandlerIn(kUserMasterRequests, name);
}

}  // namespace testbroker
