// The teams on the trade port: the seed's teams and each user's teams (one user in two, a
// user of no team with empty team fields); a team added with its leader as its member, a
// member added and removed, a team dissolved; what does not read, the leader's removal and
// changes without rights 3 and 6 refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answer_rows_for_testing.h"
#include "broker_fixture_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/ae_cash_voucher_requests.h"
#include "torviapi/requests/team_user_requests.h"

namespace testbroker_test {
namespace {

using TeamRequestsTest = BrokerTest;
using testsupport::PutText;

struct Teams {
  TradeClientForTesting& client;

  template <typename Record, typename Send>
  ReplyView Ask(Record record, Send send) {
    return testbroker_test::Ask(client, record, send);
  }
  ReplyView List() { return Ask(tagTEAM_LIST{}, &CTorviApi::Req_team_list); }
  ReplyView UserTeams(const char* user) {
    tagUSER_MULTITEAM_LIST request;
    PutText(request.UserID, user);
    return Ask(request, &CTorviApi::Req_user_multiteam_list);
  }
  ReplyView Add(const char* name, const char* leader) {
    tagTEAM_LIST_INSERT request;
    PutText(request.Name, name);
    PutText(request.Leader, leader);
    return Ask(request, &CTorviApi::Req_team_list_insert);
  }
  ReplyView Dissolve(const char* team) {
    tagTEAM_LIST_DELETE request;
    PutText(request.TeamID, team);
    return Ask(request, &CTorviApi::Req_team_list_delete);
  }
  ReplyView Join(const char* team, const char* user) {
    tagTEAM_MEMBERS_INSERT request;
    PutText(request.TeamID, team);
    PutText(request.UserID, user);
    return Ask(request, &CTorviApi::Req_team_members_insert);
  }
  ReplyView TeamAccounts(const char* team, int start) {
    tagTEAM_ASSOCIATED_ACCOUNT_LIST request;
    PutText(request.TeamID, team);
    request.StartItem = start;
    request.TotalItem = 15;
    return Ask(request, &CTorviApi::Req_team_associated_account_list);
  }
  ReplyView FreeAccounts(int start) {
    tagUNASSOCIATED_ACCOUNT_LIST request;
    request.StartItem = start;
    request.TotalItem = 15;
    return Ask(request, &CTorviApi::Req_unassociated_account_list);
  }
  ReplyView Assign(const char* user, std::vector<AssociatedAccountItem> accounts) {
    tagAE_MULTI_ASSOCIATED_ACCOUNT_UPDATE request;
    PutText(request.HandlingAE, user);
    request.AccountCount = static_cast<int>(accounts.size());
    request.Accounts = accounts.data();
    return Ask(request, &CTorviApi::Req_ae_multi_associated_account_update);
  }
  ReplyView Leave(const char* team, const char* user) {
    tagTEAM_MEMBERS_DELETE request;
    PutText(request.TeamID, team);
    PutText(request.UserID, user);
    return Ask(request, &CTorviApi::Req_team_members_delete);
  }
};

TEST_F(TeamRequestsTest, TheSeedsTeamsAndEachUsersTeams) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  Teams teams{*trader};
  EXPECT_EQ(Rows(teams.List(), {"TeamID", "Name", "Leader"}),
            "TM01:Dealers:ae01 TM02:Options:trader01 TM03:Futures:trader02");
  EXPECT_EQ(Rows(teams.UserTeams("TRADER01"), {"UserID", "TeamID", "TeamLeader"}),
            "trader01:TM01:ae01 trader01:TM02:trader01")
      << "one user in two teams, named in any letter case";
  const std::string all = Rows(teams.UserTeams(""), {"UserID", "TeamID"});
  EXPECT_NE(all.find("ae01:TM01"), std::string::npos) << all;
  EXPECT_NE(all.find("locked01:"), std::string::npos) << "a user of no team: " << all;
  EXPECT_EQ(all.find("partner02"), std::string::npos) << "another broker's user: " << all;
  EXPECT_EQ(Rows(teams.UserTeams("locked01"), {"TeamID"}), "") << "asked alone, no row";
}

TEST_F(TeamRequestsTest, AnAdministratorAddsATeamItsMembersAndDissolvesIt) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  Teams teams{*trader};
  const ReplyView added = teams.Add("Desk Two", "trader02");
  ASSERT_EQ(Result(added), "1");
  EXPECT_EQ(added.answer.Get("TeamID"), "TM04");
  EXPECT_EQ(Result(teams.Join("TM04", "ae01")), "1");
  EXPECT_EQ(Result(teams.Join("TM04", "AE01")), "1") << "already a member: still one row";
  EXPECT_EQ(Rows(teams.UserTeams("ae01"), {"TeamID"}), "TM01 TM04");
  EXPECT_EQ(Rows(teams.UserTeams("trader02"), {"TeamID", "TeamLeader"}), "TM03:trader02 TM04:trader02");
  EXPECT_EQ(Result(teams.Leave("TM04", "ae01")), "1");
  EXPECT_EQ(Rows(teams.UserTeams("ae01"), {"TeamID"}), "TM01");
  // The leader changes to a user who then is a member, the name and the description change.
  tagTEAM_LIST_UPDATE update;
  PutText(update.TeamID, "TM04");
  PutText(update.Leader, "ae01");
  PutText(update.Name, "ignored");
  update.UpdateFlag = 1;
  EXPECT_EQ(teams.Ask(update, &CTorviApi::Req_team_list_update).answer.Get("UpdateFlag"), "1");
  PutText(update.Name, "Desk 2");
  update.UpdateFlag = 2;
  EXPECT_EQ(teams.Ask(update, &CTorviApi::Req_team_list_update).answer.Get("TeamID"), "TM04");
  EXPECT_EQ(Rows(teams.List(), {"TeamID", "Name", "Leader"}),
            "TM01:Dealers:ae01 TM02:Options:trader01 TM03:Futures:trader02 TM04:Desk 2:ae01");
  EXPECT_EQ(Rows(teams.UserTeams("ae01"), {"TeamID"}), "TM01 TM04");
  update.UpdateFlag = 3;
  EXPECT_EQ(Result(teams.Ask(update, &CTorviApi::Req_team_list_update)), "error 8102") << "one field a request";
  // Several users at once, each with its own result.
  const TeamMemberUser users[] = {{"trader01"}, {"nobody"}, {"partner02"}};
  tagTEAM_MULTIMEMBERS_INSERT many;
  PutText(many.TeamID, "TM04");
  many.UserCount = 3;
  many.UserList = users;
  EXPECT_EQ(Rows(teams.Ask(many, &CTorviApi::Req_team_multimembers_insert), {"UserID", "Result"}),
            "TRADER01:1 NOBODY:0 PARTNER02:0");
  EXPECT_EQ(Rows(teams.UserTeams("trader01"), {"TeamID"}), "TM01 TM02 TM04");
  EXPECT_EQ(Result(teams.Dissolve("TM04")), "1");
  EXPECT_EQ(Rows(teams.List(), {"TeamID"}), "TM01 TM02 TM03");
  EXPECT_EQ(Rows(teams.UserTeams("trader02"), {"TeamID"}), "TM03");
}

TEST_F(TeamRequestsTest, WhatDoesNotReadOrIsNotAllowedIsRefusedAndChangesNothing) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  Teams teams{*trader};
  EXPECT_EQ(Result(teams.Add("", "trader02")), "error 8102");
  EXPECT_EQ(Result(teams.Add("Ghosts", "nobody")), "error 8102");
  EXPECT_EQ(Result(teams.Join("TM99", "ae01")), "error 8102");
  EXPECT_EQ(Result(teams.Join("TM01", "partner02")), "error 8102") << "another broker's user";
  EXPECT_EQ(Result(teams.Leave("TM01", "ae01")), "error 8102") << "the leader stays";
  EXPECT_EQ(Result(teams.Leave("TM01", "trader02")), "error 8102") << "no member";
  EXPECT_EQ(Result(teams.Dissolve("TM99")), "error 8102");

  std::unique_ptr<TradeClientForTesting> viewer = LogOn(kSecondTrader, kSecondTraderPassword, "B1");
  ASSERT_TRUE(viewer);
  Teams viewed{*viewer};
  EXPECT_EQ(Result(viewed.Add("Mine", "trader02")), "error 8003");
  EXPECT_EQ(Result(viewed.Join("TM01", "trader02")), "error 8003");
  EXPECT_EQ(Result(viewed.Leave("TM01", "trader01")), "error 8003");
  EXPECT_EQ(Result(viewed.Dissolve("TM03")), "error 8003");
  EXPECT_EQ(Rows(viewed.List(), {"TeamID"}), "TM01 TM02 TM03");
  EXPECT_EQ(Rows(viewed.UserTeams("trader01"), {"TeamID"}), "TM01 TM02");
}

TEST_F(TeamRequestsTest, ATeamsAccountsComeByPagesAndAreGivenToAnotherMember) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  Teams teams{*trader};
  // ae01 of TM01 handles 27 accounts: a page of 15, then the 12 left.
  const ReplyView first = teams.TeamAccounts("TM01", 0);
  EXPECT_EQ(first.answer.Get("TableTotalItem"), "27");
  EXPECT_EQ(first.answer.Get("TotalItem"), "15");
  EXPECT_EQ(Rows(teams.TeamAccounts("TM01", 15), {"AccountID"}).substr(0, 4), "AB06");
  EXPECT_EQ(teams.TeamAccounts("TM01", 15).answer.Get("TotalItem"), "12");
  EXPECT_EQ(Rows(teams.TeamAccounts("TM01", 0), {"HandlingAE"}).substr(0, 4), "AE01");
  // K1's AE02 is in no team.
  EXPECT_EQ(Rows(teams.FreeAccounts(0), {"AccountID"}), "K1");
  EXPECT_EQ(teams.TeamAccounts("TM03", 0).answer.Get("TableTotalItem"), "0");
  EXPECT_EQ(Result(teams.TeamAccounts("TM99", 0)), "error 8102");
  // Given to trader02, K1 is TM03's; an unknown account or user changes nothing.
  EXPECT_EQ(Result(teams.Assign("trader02", {{"K1"}, {"NOPE"}})), "error 8102");
  EXPECT_EQ(Result(teams.Assign("nobody", {{"K1"}})), "error 8102");
  EXPECT_EQ(Rows(teams.FreeAccounts(0), {"AccountID"}), "K1");
  EXPECT_EQ(Result(teams.Assign("trader02", {{"k1"}})), "1");
  EXPECT_EQ(Rows(teams.TeamAccounts("TM03", 0), {"AccountID", "HandlingAE"}), "K1:trader02");
  EXPECT_EQ(teams.FreeAccounts(0).answer.Get("TableTotalItem"), "0");
  // A team the teams hierarchy adds has no leader yet.
  const ReplyView added = teams.Add("Bonds", "");
  ASSERT_EQ(Result(added), "1");
  EXPECT_EQ(Rows(teams.List(), {"TeamID", "Leader"}), "TM01:ae01 TM02:trader01 TM03:trader02 TM04:");

  std::unique_ptr<TradeClientForTesting> viewer = LogOn(kSecondTrader, kSecondTraderPassword, "B1");
  ASSERT_TRUE(viewer);
  Teams viewed{*viewer};
  EXPECT_EQ(Result(viewed.Assign("trader02", {{"A1"}})), "error 8003");
}

}  // namespace
}  // namespace testbroker_test
