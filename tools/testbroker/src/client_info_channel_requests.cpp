// An account's login channels and its client's logons through them: ACCOUNT_LOGIN_CHANNEL_ADD
// (IsFirstAddChannel 1 for the account's first channel) and ACCOUNT_LOGIN_CHANNEL_DELETE,
// each pushed as ACCOUNT_LOGINCHANNEL_PUSH (Action 1 added, 0 taken away) to the sessions
// registered for the account; CLIENT_ONLINE_QUERY, which answers each channel signed on
// (Action 1) or not (2); CLIENT_ONLINE_UPDATE, whose Action 3 signs the channel's logon off
// and pushes CLIENT_ONLINE_PUSH (Action 2); and REQUEST_RESET_PASSWORD_AND_SEND_EMAIL, which
// records the accounts and channels whose new password was mailed and never answers a
// password. The `client-online` command signs a channel on or off and pushes it the same way;
// `password-mails` lists the mails.
// All of it lives in memory only.
#include <algorithm>
#include <string>
#include <vector>

#include "control_command_kit.h"
#include "testbroker/broker_context.h"
#include "testbroker/seed_data.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

using LoginChannel = SeedAccount::LoginChannel;

SeedAccount* ChannelAccount(TradeRequest& request) { return const_cast<SeedAccount*>(RequestedAccount(request)); }

std::vector<LoginChannel>& ChannelRows(SeedAccount& account) {
  if (!account.login_channels) account.login_channels = LoginChannelsOf(account);
  return *account.login_channels;
}

bool HasChannel(const std::vector<LoginChannel>& channels, int service_type) {
  return std::any_of(channels.begin(), channels.end(),
                     [service_type](const LoginChannel& channel) { return channel.service_type == service_type; });
}

// The push to every session registered for the account's pushes of that name, as an ANSWERS
// element: the terminal takes these two pushes in no other.
void PushToAccount(BrokerContext& context, const char* name, const std::string& account, int service_type, int action) {
  AnswerElement push("ANSWERS", name);
  push.Set("AccountID", account).Set("EServiceType", service_type).Set("Action", action);
  for (TradeSession* session : context.trade_sessions()) {
    if (session->IsRegisteredFor(name, account)) session->SendPush(push);
  }
}

void AnswerChannelResult(TradeRequest& request, int result) {
  AnswerElement answer = Single(request);
  answer.Set("Result", result);
  Answer(request, answer);
}

void LoginChannelAdd(TradeRequest& request) {
  SeedAccount* account = ChannelAccount(request);
  if (!account) return;
  const int type = request.message.GetInt("ServiceType", -1);
  std::vector<LoginChannel>& channels = ChannelRows(*account);
  if (!IsServiceType(type) || HasChannel(channels, type)) {
    AnswerElement answer = Single(request);
    answer.Set("Result", 0).Set("IsFirstAddChannel", 0);
    return Answer(request, answer);
  }
  const bool first = channels.empty();
  channels.push_back({type, 1});
  AnswerElement answer = Single(request);
  answer.Set("Result", 1).Set("IsFirstAddChannel", first ? 1 : 0);
  Answer(request, answer);
  PushToAccount(request.context, "ACCOUNT_LOGINCHANNEL_PUSH", account->id, type, 1);
}

void LoginChannelDelete(TradeRequest& request) {
  SeedAccount* account = ChannelAccount(request);
  if (!account) return;
  const int type = request.message.GetInt("ServiceType", -1);
  std::vector<LoginChannel>& channels = ChannelRows(*account);
  const auto found = std::find_if(channels.begin(), channels.end(),
                                  [type](const LoginChannel& channel) { return channel.service_type == type; });
  if (found == channels.end()) return AnswerChannelResult(request, 0);
  channels.erase(found);
  account->online_channels.erase(type);
  AnswerChannelResult(request, 1);
  PushToAccount(request.context, "ACCOUNT_LOGINCHANNEL_PUSH", account->id, type, 0);
}

void ClientOnlineQuery(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  const std::vector<LoginChannel> channels = LoginChannelsOf(*account);
  AnswerElement answer = List(request, channels.size());
  answer.Set("AccountID", account->id);
  for (const LoginChannel& channel : channels) {
    answer.AddChild()
        .Set("EServiceType", channel.service_type)
        .Set("Action", account->online_channels.count(channel.service_type) != 0 ? 1 : 2);
  }
  Answer(request, answer);
}

// Every row names an account of the user and one of its channels; a row that does not is
// mailed nothing, and the answer's Result is 0 unless every row was mailed.
void ResetPasswordAndSendEmail(TradeRequest& request) {
  const std::string smtp = request.message.Get("SMTP");
  bool all = !request.message.rows.empty();
  for (const IncomingMessage::Attributes& row : request.message.rows) {
    const std::string id = AttributeOf(row, "AccountID");
    SeedAccount* account = const_cast<SeedAccount*>(request.context.seed().FindAccount(id));
    int type = -1;
    try {
      type = std::stoi(AttributeOf(row, "ServiceType"));
    } catch (const std::exception&) {
    }
    if (account == nullptr || !OwnsOrHandles(request, id) || !HasChannel(LoginChannelsOf(*account), type)) {
      all = false;
      continue;
    }
    account->password_mails.push_back({type, smtp});
  }
  AnswerChannelResult(request, all ? 1 : 0);
}

}  // namespace

std::string ClientOnline(ControlRequest& request) {
  std::string_view rest = request.arguments;
  const std::string id = TakeWord(&rest);
  const std::string type_text = TakeWord(&rest);
  const std::string state = Trimmed(rest);
  SeedAccount* account = const_cast<SeedAccount*>(request.context.seed().FindAccount(id));
  if (account == nullptr) return Error(request, "unknown account " + id);
  int type = -1;
  try {
    std::size_t used = 0;
    type = std::stoi(type_text, &used);
    if (used != type_text.size()) type = -1;
  } catch (const std::exception&) {
  }
  if (!HasChannel(LoginChannelsOf(*account), type)) return Error(request, "the account has no channel " + type_text);
  if (state != "on" && state != "off") return Error(request, "expected on or off");
  const bool on = state == "on";
  if (on) {
    account->online_channels.insert(type);
  } else {
    account->online_channels.erase(type);
  }
  PushToAccount(request.context, "CLIENT_ONLINE_PUSH", id, type, on ? 1 : 2);
  return request.name + ": " + id + " channel " + type_text + (on ? " signed on" : " signed off");
}

std::string PasswordMails(ControlRequest& request) {
  std::string text = request.name + ":";
  for (const SeedAccount& account : request.context.seed().accounts) {
    for (const SeedAccount::PasswordMail& mail : account.password_mails) {
      text += " " + account.id + "/" + std::to_string(mail.service_type) + "/" + mail.smtp;
    }
  }
  return text;
}

// CLIENT_ONLINE_UPDATE's Action 3 (client_notice_requests.cpp takes the others): signs the
// channel's logon off.
void ClientOnlineSignOff(TradeRequest& request) {
  SeedAccount* account = ChannelAccount(request);
  if (!account) return;
  const int type = request.message.GetInt("EServiceType", -1);
  if (account->online_channels.erase(type) == 0) return AnswerChannelResult(request, 0);
  AnswerChannelResult(request, 1);
  PushToAccount(request.context, "CLIENT_ONLINE_PUSH", account->id, type, 2);
}

RequestHandler FindClientInfoChannelRequestHandler(const std::string& name) {
  if (name == "ACCOUNT_LOGIN_CHANNEL_ADD") return &LoginChannelAdd;
  if (name == "ACCOUNT_LOGIN_CHANNEL_DELETE") return &LoginChannelDelete;
  if (name == "CLIENT_ONLINE_QUERY") return &ClientOnlineQuery;
  if (name == "REQUEST_RESET_PASSWORD_AND_SEND_EMAIL") return &ResetPasswordAndSendEmail;
  return nullptr;
}

}  // namespace testbroker
