// The titles and rights on the trade port: the seed's rights list; a new title under the
// next free ID, a title's rights replaced, a title deleted, each shown by the next
// TITLE_MASTER_LIST; an unknown right or title and an empty name refused; and no change
// without rights 3 and 6.
#include <gtest/gtest.h>

#include <string>

#include "answer_rows_for_testing.h"
#include "broker_fixture_for_testing.h"
#include "testbroker/reply_document.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/reference_list_requests.h"
#include "torviapi/requests/team_user_requests.h"

namespace testbroker_test {
namespace {

using TitleRequestsTest = BrokerTest;
using testsupport::PutText;

struct Titles {
  TradeClientForTesting& client;

  ReplyView List() { return Ask(client, tagTITLE_MASTER_LIST{}, &CTorviApi::Req_title_master_list); }
  ReplyView Insert(const char* name) {
    tagTITLE_MASTER_INSERT request;
    PutText(request.Name, name);
    return Ask(client, request, &CTorviApi::Req_title_master_insert);
  }
  ReplyView Delete(const char* id) {
    tagTITLE_MASTER_DELETE request;
    PutText(request.TitleID, id);
    return Ask(client, request, &CTorviApi::Req_title_master_delete);
  }
  ReplyView Set(const char* id, const char* rights) {
    tagTITLE_SETTINGS_INSERT request;
    PutText(request.TitleID, id);
    PutText(request.RightsID, rights);
    return Ask(client, request, &CTorviApi::Req_title_settings_insert);
  }
};

TEST_F(TitleRequestsTest, TheRightsListAnswersTheSeedsRights) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  const ReplyView reply = Ask(*trader, tagRIGHTS_SETTINGS_LIST{}, &CTorviApi::Req_rights_settings_list);
  const std::string rows = Rows(reply, {"RightsID", "Name"});
  EXPECT_EQ(rows.rfind("1:Trade 2:Cancel 3:User Master", 0), 0u) << rows;
  EXPECT_NE(rows.find("6:Administration"), std::string::npos) << rows;
  EXPECT_EQ(reply.answer.children().size(), seed().rights.size());
}

TEST_F(TitleRequestsTest, AnAdministratorAddsATitleSetsItsRightsAndDeletesIt) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  Titles titles{*trader};
  const ReplyView added = titles.Insert("Supervisor");
  ASSERT_EQ(Result(added), "1");
  const std::string id = added.answer.Get("TitleID");
  EXPECT_EQ(id, "T05") << "the first free number";
  EXPECT_NE(Rows(titles.List(), {"TitleID", "Name"}).find("T05:Supervisor"), std::string::npos);
  EXPECT_EQ(Result(titles.Set("T05", "17,6,6,1")), "1");
  EXPECT_NE(Rows(titles.List(), {"TitleID", "Rights"}).find("T05:17,6,1"), std::string::npos) << "repeats once";
  EXPECT_EQ(Result(titles.Set("T05", "")), "1");
  const std::string emptied = Rows(titles.List(), {"TitleID", "Rights"});
  EXPECT_EQ(emptied.substr(emptied.rfind(' ') + 1), "T05:") << "no rights left";
  EXPECT_EQ(Result(titles.Delete("T05")), "1");
  EXPECT_EQ(Rows(titles.List(), {"TitleID"}), "T01 T02 T03 T04");
  EXPECT_EQ(titles.Insert("Head").answer.Get("TitleID"), "T05") << "a freed ID is taken again";
  // A name comes and goes in GBK.
  const std::string chinese = testbroker::Gbk("主管");
  ASSERT_EQ(titles.Insert(chinese.c_str()).answer.Get("TitleID"), "T06");
  EXPECT_NE(Rows(titles.List(), {"TitleID", "Name"}).find("T06:" + chinese), std::string::npos);
}

TEST_F(TitleRequestsTest, WhatDoesNotReadOrIsNotAllowedIsRefusedAndChangesNothing) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  Titles titles{*trader};
  const std::string before = Rows(titles.List(), {"TitleID", "Rights"});
  EXPECT_EQ(Result(titles.Insert("")), "error 8102");
  EXPECT_EQ(Result(titles.Set("T02", "1,999")), "error 8102") << "999 is no right";
  EXPECT_EQ(Result(titles.Set("T99", "1")), "error 8102");
  EXPECT_EQ(Result(titles.Delete("T99")), "error 8102");
  EXPECT_EQ(Rows(titles.List(), {"TitleID", "Rights"}), before);

  std::unique_ptr<TradeClientForTesting> viewer = LogOn(kSecondTrader, kSecondTraderPassword, "B1");
  ASSERT_TRUE(viewer);
  Titles viewed{*viewer};
  EXPECT_EQ(Result(viewed.Insert("Clerk")), "error 8003");
  EXPECT_EQ(Result(viewed.Set("T02", "1,2,3,6")), "error 8003");
  EXPECT_EQ(Result(viewed.Delete("T02")), "error 8003");
  EXPECT_EQ(Rows(viewed.List(), {"TitleID", "Rights"}), before);
}

}  // namespace
}  // namespace testbroker_test
