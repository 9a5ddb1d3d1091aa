// The login ID change on the trade port: the signed-on user takes a new name, which the teams
// then list; names the terminal would not send, another user's name and another login are
// refused and rename nothing; the control command's one-shot answer renames nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "answer_rows_for_testing.h"
#include "broker_fixture_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/sso_pin_requests.h"
#include "torviapi/requests/team_user_requests.h"

namespace testbroker_test {
namespace {

using LogonIdChangeTest = BrokerTest;
using testsupport::PutText;

// Sends one change over the client's own logon and returns the answer's result as text. A missing
// reply is recorded with EXPECT_TRUE, since gtest's ASSERT macros can't be used in a function that
// returns a value; the caller's comparison still runs afterwards.
std::string Change(TradeClientForTesting& client, const char* old_name, const char* new_name) {
  auto record = std::make_unique<sso_change_id_field>();
  PutText(record->LogonID, old_name);
  PutText(record->NewLogonID, new_name);
  PutText(record->UUID, "00-11-22-33-44-55");
  ReplyView reply;
  EXPECT_TRUE(client.WaitForReply(client.api()->Req_sso_change_id(record.get()), &reply));
  return Result(reply);
}

// One "user:team:leader" entry per team, separated by spaces, and an empty string when the broker
// lists no team under that name. The tests use that to tell whether a name is in use.
std::string TeamsOf(TradeClientForTesting& client, const char* user) {
  tagUSER_MULTITEAM_LIST request;
  PutText(request.UserID, user);
  return Rows(Ask(client, request, &CTorviApi::Req_user_multiteam_list), {"UserID", "TeamID", "TeamLeader"});
}

TEST_F(LogonIdChangeTest, TheUserTakesTheNewNameWithItsTeams) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  EXPECT_EQ(Change(*trader, "TRADER01", "dealer01"), "1") << "the old name in any letter case";
  // The leader column follows the rename too: TM02, which the user leads, now shows dealer01 as
  // leader, while TM01 keeps ae01.
  EXPECT_EQ(TeamsOf(*trader, "dealer01"), "dealer01:TM01:ae01 dealer01:TM02:dealer01");
  EXPECT_EQ(TeamsOf(*trader, "trader01"), "");
  EXPECT_EQ(Change(*trader, "trader01", "dealer02"), "0") << "the old name is gone";
  EXPECT_EQ(Change(*trader, "dealer01", "trader01"), "1") << "and can be taken back";
}

// Result 0 is a plain refusal and 2 means the name belongs to another user. In the last case
// dealer09 is itself an acceptable name, so only the foreign old name can cause the refusal.
TEST_F(LogonIdChangeTest, RefusedChangesRenameNothing) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  const struct {
    const char* old_name;
    const char* new_name;
    const char* result;
  } kCases[] = {
      {"trader01", "abcd", "0"},              // 4 characters
      {"trader01", "abcdefghijklmnop", "0"},  // 16
      {"trader01", "ab cd1", "0"},
      {"trader01", "ab\"cd1", "0"},
      {"trader01", "ab&cd1", "0"},
      {"trader01", "ab'cd1", "0"},
      {"trader01", "ab<cd1", "0"},
      {"trader01", "ab>cd1", "0"},
      {"trader01", "trader02", "2"},  // another user's
      {"trader02", "dealer09", "0"},  // another login
  };
  for (const auto& change : kCases) {
    EXPECT_EQ(Change(*trader, change.old_name, change.new_name), change.result) << change.new_name;
  }
  // Checked after the whole loop, because a refusal code alone would not show that both users kept
  // their names.
  EXPECT_EQ(TeamsOf(*trader, "trader01"), "trader01:TM01:ae01 trader01:TM02:trader01");
  EXPECT_EQ(TeamsOf(*trader, "trader02"), "trader02:TM03:trader02");
  // The shortest and longest accepted lengths, next to the refused 4 and 16. The first change
  // succeeds, so the second has to start from abcde.
  EXPECT_EQ(Change(*trader, "trader01", "abcde"), "1") << "5 characters";
  EXPECT_EQ(Change(*trader, "abcde", "abcdefghijklmno"), "1") << "15 characters";
}

TEST_F(LogonIdChangeTest, TheControlCommandAnswersTheNextChangeOnce) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  EXPECT_EQ(server().RunControlLine("change-logon-id-result 7"),
            "change-logon-id-result: the next login ID change answers 7, renaming nothing");
  // The malformed line comes while the 7 is still pending; the next change answers 7, so a
  // rejected argument leaves the earlier setting in place.
  EXPECT_NE(server().RunControlLine("change-logon-id-result seven").find("expected a number"), std::string::npos);
  EXPECT_EQ(Change(*trader, "trader01", "dealer01"), "7");
  EXPECT_EQ(TeamsOf(*trader, "dealer01"), "");
  // The same request as the one answered 7. It succeeds only if that answer was used up and
  // trader01 still holds its name.
  EXPECT_EQ(Change(*trader, "trader01", "dealer01"), "1");
}

}  // namespace
}  // namespace testbroker_test
