// The login ID change of a logged-on user (SSO_CHANGE_LOGONID): the user is known by the new
// name from then on, in this broker's memory, its devices and teams with it; the device file
// keeps the seed's names, so a broker started again knows the user as the seed does.
//
// Result: 1 renamed, 2 the new name is another user's, 0 anything else (another login, a
// name of fewer than 5 or more than 15 characters or with a blank, a quote, an ampersand or
// an angle bracket). The control command `change-logon-id-result <n>` answers the next
// change with n, renaming nothing.
#include <optional>
#include <string>

#include "base/logging.h"
#include "control_command_kit.h"
#include "testbroker/broker_context.h"
#include "testbroker/fault_switches.h"
#include "testbroker/seed_data.h"
#include "testbroker/trade_requests.h"
#include "testbroker/trade_session.h"

namespace testbroker {

namespace {

// A name the terminal's change dialog lets through; counted in UTF-8 characters.
bool AcceptableName(const std::string& name) {
  std::size_t characters = 0;
  for (const char c : name) {
    if (c == ' ' || c == '"' || c == '&' || c == '\'' || c == '<' || c == '>') return false;
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  }
  return characters >= 5 && characters <= 15;
}

void RenameInTeams(SeedData& seed, const std::string& old_name, const std::string& new_name) {
  for (SeedTeam& team : seed.teams) {
    if (SameLogin(team.leader, old_name)) team.leader = new_name;
    for (std::string& member : team.members) {
      if (SameLogin(member, old_name)) member = new_name;
    }
  }
}

}  // namespace

// Friend of TradeSession: the change renames the conversation's user.
struct LogonIdChangeSteps {
  static void Answer(TradeRequest& request, int result) {
    AnswerElement answer("ANSWER", request.message.step);
    answer.Set("Result", result);
    request.session.Reply(request.message, answer);
  }

  static void ChangeLogonId(TradeRequest& request) {
    TradeSession& session = request.session;
    std::optional<int>& forced = request.context.faults().next_change_logon_id_result;
    if (forced) {
      const int result = *forced;
      forced.reset();
      Answer(request, result);
      return;
    }
    SeedUser* user = session.user_;
    const std::string old_name = Utf8FromGbk(request.message.Get("LogonID"));
    const std::string new_name = Utf8FromGbk(request.message.Get("NewLogonID"));
    if (user == nullptr || !SameLogin(old_name, user->logon_id) || !AcceptableName(new_name)) {
      Answer(request, 0);
      return;
    }
    SeedData& seed = request.context.seed();
    const SeedUser* holder = seed.FindUser(new_name);
    if (holder != nullptr && holder != user) {
      Answer(request, 2);
      return;
    }
    LOG(INFO) << session.peer() << " " << user->logon_id << " is now " << new_name;
    RenameInTeams(seed, user->logon_id, new_name);
    user->logon_id = new_name;
    for (SeedDevice& device : user->devices) device.login.clear();
    session.named_login_ = request.message.Get("NewLogonID");
    if (!session.session_code_.empty()) request.context.AdmitSessionCode(session.session_code_, new_name);
    Answer(request, 1);
  }
};

RequestHandler FindLogonIdChangeHandler(const std::string& name) {
  return name == "SSO_CHANGE_LOGONID" ? &LogonIdChangeSteps::ChangeLogonId : nullptr;
}

std::string ChangeLogonIdResult(ControlRequest& request) {
  const std::string text = Trimmed(request.arguments);
  int result = 0;
  if (!ReadNumber(request, &result)) return Error(request, "expected a number");
  request.context.faults().next_change_logon_id_result = result;
  return request.name + ": the next login ID change answers " + text + ", renaming nothing";
}

}  // namespace testbroker
