// The staff users on the trade port: the list of every user for a holder of right 3, one
// user by UserID, only their own record otherwise; the changes of USER_MASTER_UPDATE, which
// need rights 3 and 6 except for one's own password (right 6 alone changes nothing more), and
// refuse a value that does not read;
// and the user-status push of a user's sign-on and sign-off.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "broker_fixture_for_testing.h"
#include "testsupport/push_log_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/requests/reference_list_requests.h"
#include "torviapi/requests/team_user_requests.h"
#include "torviapi/trade_push_records.h"

namespace testbroker_test {
namespace {

using testsupport::PutText;

// An empty user_id names nobody and asks for all the users the caller may see. The reply is
// returned as it is, refusals included, so that callers can check the error.
ReplyView ListUsers(TradeClientForTesting& client, const char* user_id) {
  tagUSER_MASTER_LIST request;
  PutText(request.UserID, user_id);
  ReplyView reply;
  EXPECT_TRUE(client.WaitForReply(client.api()->Req_user_master_list(&request), &reply));
  return reply;
}

ReplyView Update(TradeClientForTesting& client, const tagUSER_MASTER_UPDATE& request) {
  // The API takes a pointer to a changeable structure, so the caller's constant request is copied.
  tagUSER_MASTER_UPDATE copy = request;
  ReplyView reply;
  EXPECT_TRUE(client.WaitForReply(client.api()->Req_user_master_update(&copy), &reply));
  return reply;
}

class UserMasterTest : public BrokerTest {
 protected:
  // The signed-on user of account B1 changes their own password; the session ends and the
  // new password signs on.
  void RenewOwnPassword(std::unique_ptr<TradeClientForTesting>& client, const char* login) {
    tagUSER_MASTER_UPDATE own;
    PutText(own.UserID, login);
    // Flag 4 marks the password as the field to change. Without rights 3 and 6 it must stand
    // alone, as 1 | 4 is refused.
    own.UpdateFlag = 4;
    PutText(own.NewPassword, "Renewed#2025");
    EXPECT_EQ("4", Update(*client, own).answer.Get("UpdateFlag"));
    client.reset();
    EXPECT_TRUE(Connect(login, "Renewed#2025")->LogOn("B1")) << "the new password signs on";
  }
};

TEST_F(UserMasterTest, RightThreeListsEveryOwnUserOrTheOneNamedWithoutItOnlyTheUsersOwn) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  const std::string all = ListedValues(ListUsers(*trader, ""), "UserID");
  EXPECT_NE(all.find("trader01"), std::string::npos) << all;
  EXPECT_NE(all.find("ae01"), std::string::npos) << all;
  EXPECT_EQ(all.find("partner02"), std::string::npos) << "another broker's user: " << all;
  // The lookup ignores case: the user is stored as trader02.
  EXPECT_EQ("Lee Siu Ming", ListedValues(ListUsers(*trader, "TRADER02"), "UserName")) << "in any letter case";
  EXPECT_EQ("Viewer", ListedValues(ListUsers(*trader, "trader02"), "TitleName"));
  EXPECT_EQ("1", ListedValues(ListUsers(*trader, "trader02"), "Status"));
  // An unknown user gives an empty list and not an error, unlike a known one the caller may not
  // see, which gives 8003 below.
  EXPECT_EQ("", ListedValues(ListUsers(*trader, "nobody"), "UserID"));

  std::unique_ptr<TradeClientForTesting> viewer = LogOn(kSecondTrader, kSecondTraderPassword, "B1");
  ASSERT_TRUE(viewer);
  // Without right 3 the request for everybody is narrowed to the caller's own record, while naming
  // someone else is refused.
  EXPECT_EQ("trader02", ListedValues(ListUsers(*viewer, ""), "UserID"));
  EXPECT_EQ("error 8003", ListedValues(ListUsers(*viewer, "trader01"), "UserID"));
}

TEST_F(UserMasterTest, AnAdministratorChangesAUserAndTheAnswerEchoesTheFlags) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  tagUSER_MASTER_UPDATE request;
  PutText(request.UserID, "trader02");
  // Each bit selects a field to take from the request. These add up to 123, leaving out 4, the
  // password, which is not set here.
  request.UpdateFlag = 1 | 2 | 8 | 16 | 32 | 64;
  PutText(request.UserName, "Lee Siu Ming Junior");
  PutText(request.TitleID, "T01");
  request.CreditLimit = 250000;
  request.CashLimit = 12.5;
  request.LotLimit = 75;
  request.Status = 0;
  ReplyView reply = Update(*trader, request);
  ASSERT_EQ("ANSWER", reply.answer.tag());
  EXPECT_EQ("trader02", reply.answer.Get("UserID"));
  EXPECT_EQ(std::to_string(1 | 2 | 8 | 16 | 32 | 64), reply.answer.Get("UpdateFlag"));
  const ReplyView listed = ListUsers(*trader, "trader02");
  EXPECT_EQ("Lee Siu Ming Junior", ListedValues(listed, "UserName"));
  EXPECT_EQ("T01", ListedValues(listed, "Title"));
  // Just the ID was sent; the list looks up the title's name from it.
  EXPECT_EQ("Dealer", ListedValues(listed, "TitleName"));
  EXPECT_EQ("75", ListedValues(listed, "LotLimit"));
  EXPECT_EQ("0", ListedValues(listed, "Status"));
  // Compared as numbers, so the test doesn't depend on how many decimals the list writes.
  EXPECT_EQ(250000.0, std::stod(ListedValues(listed, "CreditLimit")));
  EXPECT_EQ(12.5, std::stod(ListedValues(listed, "CashLimit")));

  // A value that does not read refuses the whole change.
  struct Case {
    const char* name;
    int flags;
    const char* title;
    const char* user;
    std::string error;
  } cases[] = {
      {"unknown title", 1 | 2, "T99", "trader02", "8102"},
      {"unknown user", 1, "T01", "nobody", "8102"},
      {"no field", 0, "T01", "trader02", "8102"},
      {"unknown bit", 1 | 128, "T01", "trader02", "8102"},
  };
  // Each bad request but the one with no flags also selects a new name, which would be valid by
  // itself. The first pairs it with title T99, so a server that applied fields one by one would
  // leave the name changed, and the last check of this test would see it.
  for (const Case& c : cases) {
    tagUSER_MASTER_UPDATE bad;
    PutText(bad.UserID, c.user);
    bad.UpdateFlag = c.flags;
    PutText(bad.UserName, "Changed");
    PutText(bad.TitleID, c.title);
    EXPECT_EQ("error " + c.error, ListedValues(Update(*trader, bad), "UserID")) << c.name;
  }
  EXPECT_EQ("Lee Siu Ming Junior", ListedValues(ListUsers(*trader, "trader02"), "UserName"));
}

TEST_F(UserMasterTest, WithoutRightsThreeAndSixAUserChangesOnlyTheirOwnPassword) {
  std::unique_ptr<TradeClientForTesting> viewer = LogOn(kSecondTrader, kSecondTraderPassword, "B1");
  ASSERT_TRUE(viewer);
  tagUSER_MASTER_UPDATE other;
  PutText(other.UserID, "trader01");
  other.UpdateFlag = 4;
  PutText(other.NewPassword, "Other#2025");
  // 8003 refuses for want of a right, where 8102 above refuses the values of a request from a user
  // who has the rights.
  EXPECT_EQ("error 8003", ListedValues(Update(*viewer, other), "UserID"));
  tagUSER_MASTER_UPDATE name;
  PutText(name.UserID, "trader02");
  name.UpdateFlag = 1;
  PutText(name.UserName, "Self Made");
  EXPECT_EQ("error 8003", ListedValues(Update(*viewer, name), "UserID")) << "not even their own name";
  RenewOwnPassword(viewer, kSecondTrader);
}

// Right 6 without right 3 lists no other user and changes no user, title or team: the
// administrator's own password is all it changes.
TEST_F(UserMasterTest, RightSixWithoutRightThreeChangesOnlyTheUsersOwnPassword) {
  std::unique_ptr<TradeClientForTesting> admin = LogOn(kAdministrationUser, kAdministrationPassword, "B1");
  ASSERT_TRUE(admin);
  const ReplyView own = ListUsers(*admin, "");
  EXPECT_EQ("admin01", ListedValues(own, "UserID"));
  EXPECT_EQ("Administrator", ListedValues(own, "TitleName"));
  EXPECT_EQ("error 8003", ListedValues(ListUsers(*admin, "trader01"), "UserID"));

  struct Case {
    const char* name;
    const char* user;
    int flags;
  } refused[] = {
      {"own name", "admin01", 1},
      {"own title", "admin01", 2},
      {"own credit limit", "admin01", 8},
      {"own password with the name", "admin01", 1 | 4},
      {"another user's name", "trader02", 1},
      {"another user's password", "trader02", 4},
      {"another user's status", "trader02", 64},
  };
  for (const Case& c : refused) {
    // Values are filled in for every row, whatever its flags, so the flags alone decide which
    // change is being asked for. Combining the password with the name, 1 | 4 = 5, is refused as a
    // whole.
    tagUSER_MASTER_UPDATE request;
    PutText(request.UserID, c.user);
    request.UpdateFlag = c.flags;
    PutText(request.UserName, "Changed");
    PutText(request.TitleID, "T03");
    PutText(request.NewPassword, "Other#2025");
    request.CreditLimit = 1;
    request.Status = 0;
    EXPECT_EQ("error 8003", ListedValues(Update(*admin, request), "UserID")) << c.name;
  }
  // Shows that the refused requests left nothing behind: name, title and credit limit are not the
  // values sent above.
  const ReplyView after = ListUsers(*admin, "admin01");
  EXPECT_EQ("Ho Ka Yan", ListedValues(after, "UserName"));
  EXPECT_EQ("T04", ListedValues(after, "Title"));
  EXPECT_EQ(100000.0, std::stod(ListedValues(after, "CreditLimit")));

  tagTITLE_MASTER_INSERT title;
  PutText(title.Name, "Clerk");
  ReplyView reply;
  ASSERT_TRUE(admin->WaitForReply(admin->api()->Req_title_master_insert(&title), &reply));
  EXPECT_EQ("8003", reply.answer.Get("ErrNo")) << "a new title";
  tagTEAM_LIST_INSERT team;
  PutText(team.Name, "Desk");
  ASSERT_TRUE(admin->WaitForReply(admin->api()->Req_team_list_insert(&team), &reply));
  EXPECT_EQ("8003", reply.answer.Get("ErrNo")) << "a new team";

  // Comes last because it ends the administrator's session.
  RenewOwnPassword(admin, kAdministrationUser);
}

TEST_F(UserMasterTest, AUsersSignOnAndSignOffArePushedToTheRegisteredAdministrators) {
  broker_.RegisterDevice(kSecondTrader);
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  testsupport::PushLogForTesting pushes;
  int visitor = 0;
  // The address of visitor serves as the registration's identity, and the same one is needed to
  // unregister; its value is never used.
  broadcast_.RegUserStatusPush(&visitor, pushes.Recorder());
  ReplyView reply;
  // The registration must be answered before the second user signs on, or the push for that
  // sign-on could be sent before anyone is registered to get it.
  ASSERT_TRUE(trader->WaitForDocument("DFReqReply", "USER_STATUS_PUSH", &reply));
  // Signed on beside the administrator, whose API stays the one that hears the pushes.
  std::unique_ptr<TradeClientForTesting> viewer = broker_.Connect(kSecondTrader, kSecondTraderPassword);
  ASSERT_TRUE(viewer->LogOn("B1"));
  auto online = pushes.Next<tagUSER_STATUS_PUSH_RSP>(BT_USER_STATUS_PUSH);
  ASSERT_TRUE(online);
  ASSERT_EQ(online->Count, 1);
  EXPECT_STREQ("trader02", online->Items[0].UserID);
  EXPECT_EQ(1, online->Items[0].Status);
  // Dropping the client ends its session, which brings the second push, now with Status 0 in place
  // of 1.
  viewer.reset();
  auto offline = pushes.Next<tagUSER_STATUS_PUSH_RSP>(BT_USER_STATUS_PUSH);
  ASSERT_TRUE(offline);
  EXPECT_STREQ("trader02", offline->Items[0].UserID);
  EXPECT_EQ(0, offline->Items[0].Status);
  // Done while pushes still exists, as the registered recorder writes to it.
  broadcast_.UnregisterVistorBroadcast(&visitor);
}

}  // namespace
}  // namespace testbroker_test
