// The trade port's teams: TEAM_LIST answers the teams (or the one TeamID names),
// TEAM_LIST_INSERT adds one under the next free ID with its leader (if it names one) as its
// first member,
// TEAM_LIST_UPDATE changes the one field its flag names (1 the leader, who becomes a member,
// 2 the name, 4 the description), TEAM_LIST_DELETE dissolves one, TEAM_MEMBERS_INSERT and
// TEAM_MEMBERS_DELETE add and remove a member (the leader stays), TEAM_MULTIMEMBERS_INSERT
// adds its listed users with a Result each (upper-cased IDs, 0 for a user it cannot add), and USER_MULTITEAM_LIST
// answers a row for each team of each user of the broker's own (or of the one UserID names), a user of no team with
// empty team fields when all are asked. The changes need rights 3 and 6.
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

// IDs are compared exactly, unlike logins. The result is seed.teams.end() when no team matches, so
// callers test for that before using it, and it stays valid only until a team is added or erased.
std::vector<SeedTeam>::iterator FindTeam(SeedData& seed, const std::string& id) {
  return std::find_if(seed.teams.begin(), seed.teams.end(), [&](const SeedTeam& team) { return team.id == id; });
}

// Compares with SameLogin, not ==, so the membership checks follow the same rule of equality for
// logins as the rest of the broker. The inserts rely on it to list a member once.
bool IsMember(const SeedTeam& team, const std::string& login) {
  return std::any_of(team.members.begin(), team.members.end(),
                     [&](const std::string& member) { return SameLogin(member, login); });
}

void Refuse(TradeRequest& request) { request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE); }

// An empty team_id leaves the TeamID attribute out of the answer altogether; the single-member
// changes pass one for that.
void AnswerResult(TradeRequest& request, const std::string& team_id) {
  AnswerElement answer = Single(request);
  answer.Set("Result", 1);
  if (!team_id.empty()) answer.Set("TeamID", team_id);
  Answer(request, answer);
}

void TeamList(TradeRequest& request) {
  SeedData& seed = request.context.seed();
  const std::string asked = request.message.Get("TeamID");
  // The matches are collected first because List needs their count before any row is added. An
  // unknown TeamID therefore gives a list of no rows, not a refusal.
  std::vector<const SeedTeam*> teams;
  for (const SeedTeam& team : seed.teams) {
    if (asked.empty() || team.id == asked) teams.push_back(&team);
  }
  AnswerElement answer = List(request, teams.size());
  for (const SeedTeam* team : teams) {
    answer.AddChild()
        .Set("TeamID", team->id)
        .Set("Description", Gbk(team->desc))
        .Set("Name", Gbk(team->name))
        .Set("Leader", Gbk(team->leader));
  }
  Answer(request, answer);
}

// "TM" and two digits or more: the lowest number that no team has.
std::string NextTeamId(SeedData& seed) {
  // With TM01 and TM03 taken the answer is TM02, so the ID of a dissolved team is used again. The
  // padding fills up to two digits: 7 gives TM07, 12 gives TM12 and 100 gives TM100.
  for (int number = 1;; ++number) {
    const std::string digits = std::to_string(number);
    const std::string id = "TM" + std::string(digits.size() < 2 ? 2 - digits.size() : 0, '0') + digits;
    if (FindTeam(seed, id) == seed.teams.end()) return id;
  }
}

void TeamListInsert(TradeRequest& request) {
  if (!MayAdminister(request)) return;
  SeedData& seed = request.context.seed();
  const std::string name = Utf8FromGbk(request.message.Get("Name"));
  const std::string leader_id = Utf8FromGbk(request.message.Get("Leader"));
  const SeedUser* leader = seed.FindUser(leader_id);
  // A team may start without a leader, but a leader that is named must exist. Both checks come
  // before anything is stored, so a refusal leaves the teams as they were.
  if (name.empty() || (!leader_id.empty() && !leader)) return Refuse(request);
  const std::string id = NextTeamId(seed);
  const std::string desc = Utf8FromGbk(request.message.Get("Desc"));
  // The leader is stored as the seed spells the login, not as the request did, and the same text
  // becomes the first member.
  if (leader)
    seed.teams.push_back({id, name, desc, leader->logon_id, {leader->logon_id}});
  else
    seed.teams.push_back({id, name, desc, std::string(), {}});
  AnswerResult(request, id);
}

void TeamListUpdate(TradeRequest& request) {
  if (!MayAdminister(request)) return;
  SeedData& seed = request.context.seed();
  const std::string id = request.message.Get("TeamID");
  const auto team = FindTeam(seed, id);
  const int flag = request.message.GetInt("UpdateFlag");
  if (team == seed.teams.end()) return Refuse(request);
  if (flag == 1) {
    const SeedUser* leader = seed.FindUser(Utf8FromGbk(request.message.Get("Leader")));
    // A user with a broker_id is not one of the broker's own and cannot lead; the member inserts
    // apply the same test.
    if (!leader || !leader->broker_id.empty()) return Refuse(request);
    team->leader = leader->logon_id;
    // Keeps the rule that the leader is among the members. The former leader stays on as an
    // ordinary member.
    if (!IsMember(*team, leader->logon_id)) team->members.push_back(leader->logon_id);
  } else if (flag == 2) {
    const std::string name = Utf8FromGbk(request.message.Get("Name"));
    if (name.empty()) return Refuse(request);
    team->name = name;
  } else if (flag == 4) {
    // Unlike the name, the description may be empty, which clears it.
    team->desc = Utf8FromGbk(request.message.Get("Desc"));
  } else {
    // The flag picks one field and is not a set of bits: 3, for instance, does not change leader
    // and name together but is refused.
    return Refuse(request);
  }
  AnswerElement answer = Single(request);
  answer.Set("TeamID", id).Set("UpdateFlag", flag);
  Answer(request, answer);
}

void TeamListDelete(TradeRequest& request) {
  if (!MayAdminister(request)) return;
  SeedData& seed = request.context.seed();
  const std::string id = request.message.Get("TeamID");
  const auto team = FindTeam(seed, id);
  if (team == seed.teams.end()) return Refuse(request);
  // Erasing makes the iterator invalid, so the answer uses the copied id. No user needs changing,
  // since membership is stored in the team.
  seed.teams.erase(team);
  AnswerResult(request, id);
}

void TeamMembersInsert(TradeRequest& request) {
  if (!MayAdminister(request)) return;
  SeedData& seed = request.context.seed();
  const auto team = FindTeam(seed, request.message.Get("TeamID"));
  const SeedUser* user = seed.FindUser(Utf8FromGbk(request.message.Get("UserID")));
  if (team == seed.teams.end() || !user || !user->broker_id.empty()) return Refuse(request);
  // Adding someone who is already a member changes nothing and still answers success.
  if (!IsMember(*team, user->logon_id)) team->members.push_back(user->logon_id);
  AnswerResult(request, "");
}

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

void TeamMultiMembersInsert(TradeRequest& request) {
  if (!MayAdminister(request)) return;
  SeedData& seed = request.context.seed();
  const auto team = FindTeam(seed, request.message.Get("TeamID"));
  if (team == seed.teams.end()) return Refuse(request);
  // Each listed user gets an answer row, added or not, so the row count is known before the loop.
  AnswerElement answer = List(request, request.message.rows.size());
  for (const IncomingMessage::Attributes& row : request.message.rows) {
    const std::string asked = AttributeOf(row, "UserID");
    const SeedUser* user = seed.FindUser(Utf8FromGbk(asked));
    // True for a user who may be a member, including one who already is: that user gets Result 1
    // without a second entry. A user who fails gets 0 and the remaining rows are still handled.
    const bool added = user && user->broker_id.empty();
    if (added && !IsMember(*team, user->logon_id)) team->members.push_back(user->logon_id);
    answer.AddChild().Set("UserID", Upper(asked)).Set("Result", added ? 1 : 0);
  }
  Answer(request, answer);
}

void TeamMembersDelete(TradeRequest& request) {
  if (!MayAdminister(request)) return;
  SeedData& seed = request.context.seed();
  const auto team = FindTeam(seed, request.message.Get("TeamID"));
  const std::string login = Utf8FromGbk(request.message.Get("UserID"));
  // The end() test must come first, as the other two read the team. A leader can be removed only
  // after TEAM_LIST_UPDATE with flag 1 has named another.
  if (team == seed.teams.end() || !IsMember(*team, login) || SameLogin(team->leader, login)) return Refuse(request);
  team->members.erase(std::remove_if(team->members.begin(), team->members.end(),
                                     [&](const std::string& member) { return SameLogin(member, login); }),
                      team->members.end());
  AnswerResult(request, "");
}

void UserMultiteamList(TradeRequest& request) {
  const SeedData& seed = request.context.seed();
  const std::string asked = Utf8FromGbk(request.message.Get("UserID"));
  // Pointers into the seed, which this request only reads; a null team marks a user of no team.
  struct Row {
    const SeedUser* user;
    const SeedTeam* team;
  };
  std::vector<Row> rows;
  for (const SeedUser& user : seed.users) {
    if (!user.broker_id.empty() || (!asked.empty() && !SameLogin(asked, user.logon_id))) continue;
    // The count before the inner loop shows whether this user added a row. A user in two teams
    // gives two rows; a user in none gives one row with a null team, or no row at all when UserID
    // asked for that user.
    const std::size_t before = rows.size();
    for (const SeedTeam& team : seed.teams) {
      if (IsMember(team, user.logon_id)) rows.push_back({&user, &team});
    }
    if (rows.size() == before && asked.empty()) rows.push_back({&user, nullptr});
  }
  AnswerElement answer = List(request, rows.size());
  for (const Row& row : rows) {
    // A title may have been deleted while users still carry its ID, so a missing one gives an
    // empty TitleName.
    const SeedTitle* title = seed.FindTitle(row.user->title);
    answer.AddChild()
        .Set("UserID", Gbk(row.user->logon_id))
        .Set("UserName", Gbk(row.user->user_name))
        .Set("TitleName", title ? Gbk(title->name) : std::string())
        .Set("TeamID", row.team ? row.team->id : std::string())
        .Set("TeamName", row.team ? Gbk(row.team->name) : std::string())
        .Set("TeamLeader", row.team ? Gbk(row.team->leader) : std::string());
  }
  Answer(request, answer);
}

constexpr RequestHandlerEntry kTeamRequests[] = {
    {"TEAM_LIST", &TeamList},
    {"TEAM_LIST_INSERT", &TeamListInsert},
    {"TEAM_LIST_UPDATE", &TeamListUpdate},
    {"TEAM_LIST_DELETE", &TeamListDelete},
    {"TEAM_MULTIMEMBERS_INSERT", &TeamMultiMembersInsert},
    {"TEAM_MEMBERS_INSERT", &TeamMembersInsert},
    {"TEAM_MEMBERS_DELETE", &TeamMembersDelete},
    {"USER_MULTITEAM_LIST", &UserMultiteamList},
};

}  // namespace

// The team table is searched first, then the names of the account requests; a name in neither
// gives nullptr.
RequestHandler FindTeamRequestHandler(const std::string& name) {
  if (RequestHandler handler = FindRequestHandlerIn(kTeamRequests, name)) return handler;
  return FindTeamAccountRequestHandler(name);
}

}  // namespace testbroker
