// The trade port's accounts of teams: TEAM_ASSOCIATED_ACCOUNT_LIST answers a page of the
// accounts that a member of the team handles (its HandlingAE the member's AE code or logon),
// UNASSOCIATED_ACCOUNT_LIST a page of those no team's member handles, each StartItem on and
// at most TotalItem rows with TableTotalItem counting all; AE_MULTI_ASSOCIATED_ACCOUNT_UPDATE
// gives the listed accounts to the user HandlingAE names (rights 3 and 6; an unknown user or
// account refused, and then none changes).
#include <algorithm>
#include <string>
#include <vector>

#include "testbroker/broker_context.h"
#include "testbroker/broker_model.h"
#include "testbroker/incoming_message.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

// Whether the account's handling AE is this user, by AE code or logon.
bool HandledBy(const SeedAccount& account, const SeedUser& user) {
  if (account.handling_ae.empty()) return false;
  return SameLogin(account.handling_ae, user.logon_id) ||
         (!user.ae_id.empty() && SameLogin(account.handling_ae, user.ae_id));
}

bool HandledByTeam(const SeedData& seed, const SeedAccount& account, const SeedTeam& team) {
  return std::any_of(team.members.begin(), team.members.end(), [&](const std::string& member) {
    const SeedUser* user = seed.FindUser(member);
    return user != nullptr && HandledBy(account, *user);
  });
}

void AnswerAccounts(TradeRequest& request, const std::vector<const SeedAccount*>& accounts, bool with_ae) {
  AnswerPage page = ListPage(request, accounts.size());
  for (std::size_t at = page.first; at < page.last; ++at) {
    const SeedAccount& account = *accounts[at];
    AnswerElement& row = page.answer.AddChild();
    row.Set("AccountID", account.id)
        .Set("AccountName", Gbk(account.name))
        .Set("AccountTypeFlag", account.entitlements & 3);
    if (with_ae) row.Set("HandlingAE", account.handling_ae);
  }
  Answer(request, page.answer);
}

void TeamAssociatedAccountList(TradeRequest& request) {
  const SeedData& seed = request.context.seed();
  const std::string id = request.message.Get("TeamID");
  const auto team = std::find_if(seed.teams.begin(), seed.teams.end(), [&](const SeedTeam& t) { return t.id == id; });
  if (team == seed.teams.end()) return request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
  std::vector<const SeedAccount*> accounts;
  for (const SeedAccount& account : seed.accounts) {
    if (HandledByTeam(seed, account, *team)) accounts.push_back(&account);
  }
  AnswerAccounts(request, accounts, true);
}

void UnassociatedAccountList(TradeRequest& request) {
  const SeedData& seed = request.context.seed();
  std::vector<const SeedAccount*> accounts;
  for (const SeedAccount& account : seed.accounts) {
    const bool in_team = std::any_of(seed.teams.begin(), seed.teams.end(),
                                     [&](const SeedTeam& team) { return HandledByTeam(seed, account, team); });
    if (!in_team) accounts.push_back(&account);
  }
  AnswerAccounts(request, accounts, false);
}

void MultiAssociatedAccountUpdate(TradeRequest& request) {
  if (!MayAdminister(request)) return;
  SeedData& seed = request.context.seed();
  const SeedUser* user = seed.FindUser(Utf8FromGbk(request.message.Get("HandlingAE")));
  if (user == nullptr || !user->broker_id.empty() || request.message.rows.empty()) {
    return request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
  }
  std::vector<SeedAccount*> accounts;
  for (const IncomingMessage::Attributes& row : request.message.rows) {
    const std::string id = AttributeOf(row, "AccountID");
    const auto found = std::find_if(seed.accounts.begin(), seed.accounts.end(),
                                    [&](const SeedAccount& account) { return SameLogin(account.id, id); });
    if (found == seed.accounts.end()) return request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
    accounts.push_back(&*found);
  }
  const std::string handling_ae = user->ae_id.empty() ? user->logon_id : user->ae_id;
  for (SeedAccount* account : accounts) account->handling_ae = handling_ae;
  AnswerResult(request, 1);
}

}  // namespace

RequestHandler FindTeamAccountRequestHandler(const std::string& name) {
  if (name == "TEAM_ASSOCIATED_ACCOUNT_LIST") return &TeamAssociatedAccountList;
  if (name == "UNASSOCIATED_ACCOUNT_LIST") return &UnassociatedAccountList;
  if (name == "AE_MULTI_ASSOCIATED_ACCOUNT_UPDATE") return &MultiAssociatedAccountUpdate;
  return nullptr;
}

}  // namespace testbroker
