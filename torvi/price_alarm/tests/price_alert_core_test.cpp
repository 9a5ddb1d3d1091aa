// The alert pane's core: its requests and their replies, the subscriptions of its symbols,
// and the firing of running alerts against the price and bid/ask pushes.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "alert_core_for_testing.h"
#include "alert_test_support.h"
#include "common_api/comm_data.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/df_push_records.h"

namespace price_alarm_testing {
namespace {

// The reply is returned as a raw pointer, ready to be handed to Answer as the result of a create
// request.
tagPRICE_ALERT_INSERT_RSP* Inserted(int result, int id) {
  auto* reply = new tagPRICE_ALERT_INSERT_RSP;
  reply->Result = result;
  reply->ID = id;
  return reply;
}

// Amend and delete replies both carry a Result and an UpdateDateTime, so one template builds
// either.
template <class Record>
Record* Updated(int result, const char* time) {
  auto* reply = new Record;
  reply->Result = result;
  std::strncpy(reply->UpdateDateTime, time, sizeof(reply->UpdateDateTime) - 1);
  return reply;
}

tagPRICE_ALERT_LIST_RSP* Listed(const std::vector<ListItem>& items) { return ListReply(items).release(); }

// Requests are answered by their index in core_.sent, so tests depend on the order in which they
// were made; after Load, index 0 is the list request. The account is process-wide and is cleared
// again at the end.
class AlertCoreTest : public testing::Test {
 protected:
  AlertCoreTest() { CCommData::GetInstance()->SetCurAccountID("B1"); }
  ~AlertCoreTest() override { CCommData::GetInstance()->SetCurAccountID(""); }

  // Loads the list reply through the list request.
  void Load(const std::vector<ListItem>& items) {
    // An account has to be set before this, as the request carries it. The fixture's constructor
    // sees to that.
    ASSERT_TRUE(core_.ReqDataForList());
    ASSERT_TRUE(core_.Answer(core_.sent.size() - 1, Listed(items)));
  }

  int Price(const std::string& symbol, double last) {
    auto push = boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>();
    std::strncpy(push->BroadcastSymbol, symbol.c_str(), sizeof(push->BroadcastSymbol) - 1);
    push->LastPrice = last;
    // The result is passed on from Deliver, as in BidAsk.
    return delegate_.broadcasts.Deliver("RegSymbolPriceInfoPrice", symbol, push);
  }
  int BidAsk(const std::string& symbol, double bid, double ask) {
    // Bid and ask travel in one push, so an alert on either side sees both and has to pick its
    // own.
    auto push = boost::make_shared<tagSYMBOL_PRICEINFO_BIDASK_RSP>();
    std::strncpy(push->BroadcastSymbol, symbol.c_str(), sizeof(push->BroadcastSymbol) - 1);
    push->BidPremium = bid;
    push->AskPremium = ask;
    return delegate_.broadcasts.Deliver("RegSymbolPriceInfoBidask", symbol, push);
  }

  // The amend requests sent, as "ID:NewStatus@AlertPrice".
  std::vector<std::string> Amends() const {
    std::vector<std::string> amends;
    for (const auto& handle : core_.sent) {
      // The pointer cast gives null for other kinds of request, which are skipped.
      auto* amend = dynamic_cast<CAPI_account_pricealert_ament_field*>(handle.get());
      if (!amend) continue;
      const auto& data = amend->GetData();
      // Two integers of at most 11 characters, a %g number of at most 13 and the two separators
      // take 37 characters, so 64 is enough.
      char text[64];
      std::snprintf(text, sizeof(text), "%d:%d@%g", data.ID, data.NewStatus, data.AlertPrice);
      amends.push_back(text);
    }
    return amends;
  }

  testsupport::RecordingDelegateForTesting delegate_;
  AlertCoreForTesting core_;
};

TEST_F(AlertCoreTest, TheListRequestLoadsBothListsAndSubscribesEveryUpRow) {
  ASSERT_TRUE(core_.ReqDataForList());
  ASSERT_EQ(core_.sent.size(), 1u);
  auto* list = dynamic_cast<CAPI_account_pricealert_list_field*>(core_.sent[0].get());
  ASSERT_TRUE(list);
  EXPECT_STREQ(list->GetData().AccountID, "B1");
  // The request names the core as the receiver of its reply.
  EXPECT_EQ(list->m_pVistor, &core_);
  ASSERT_TRUE(core_.Answer(0, Listed({{1, "W1", 1, "t1"}, {2, "D1", 2, "t2"}, {3, "W2", 0, "t3"}})));
  EXPECT_EQ(core_.cleared, 1);
  // Statuses 1 and 0 go up and 2 goes down. The up rows are numbered first, then the down rows,
  // and the entry row comes last: W1 1, W2 2, D1 3, entry 4.
  EXPECT_EQ(Describe(core_.rows().up), "W1#1 W2#2 (new)#4");
  EXPECT_EQ(Describe(core_.rows().down), "D1#3");
  // The third call has an empty symbol: the entry row is registered like the others before a
  // symbol is typed into it.
  EXPECT_EQ(delegate_.broadcasts.CallsOf("RegSymbolPriceInfoPrice"),
            (std::vector<std::string>{"RegSymbolPriceInfoPrice W1", "RegSymbolPriceInfoPrice W2",
                                      "RegSymbolPriceInfoPrice "}));
  EXPECT_EQ(delegate_.broadcasts.LiveCount("RegSymbolPriceInfoBidask"), 3);
  EXPECT_GT(core_.up_shown, 0);
  EXPECT_GT(core_.down_shown, 0);
}

TEST_F(AlertCoreTest, TextsTooLongForTheirFieldsAreRefusedNotCut) {
  // An account of 30 characters is refused and one of 29 is sent; for symbols the limit lies
  // between 49 and 50. Cutting the text instead would name another account or symbol.
  CCommData::GetInstance()->SetCurAccountID(std::string(30, 'A').c_str());
  EXPECT_FALSE(core_.ReqDataForList());
  CCommData::GetInstance()->SetCurAccountID(std::string(29, 'A').c_str());
  EXPECT_TRUE(core_.ReqDataForList());
  CToolAlertData too_long = Alert(std::string(50, 'S'), 10, 0);
  EXPECT_FALSE(core_.CreateItemAlertList(too_long));
  CToolAlertData fits = Alert(std::string(49, 'S'), 10, 0);
  EXPECT_TRUE(core_.CreateItemAlertList(fits));
  // One list request and one create were sent, so the two refused ones never reached sending.
  EXPECT_EQ(core_.sent.size(), 2u);
}

TEST_F(AlertCoreTest, AnErrorReplyThrowsItsNumberAndLeavesTheListsAsTheyWere) {
  Load({{1, "W1", 1, "t1"}, {2, "D1", 2, "t2"}});
  CToolAlertData created = Alert("NEW", 10, 0);
  ASSERT_TRUE(core_.CreateItemAlertList(created));
  // A copy is used, so a change made to it by the calls below would not show in the lists by
  // itself.
  CToolAlertData finished = core_.rows().down[0];
  core_.AmendItemAlertList(finished, 3);
  core_.DeleteItemAlertList(finished);
  ASSERT_TRUE(core_.ReqDataForList());
  // Index 0 is the list request Load has answered. 1 is the create, 2 the amend, 3 the delete and
  // 4 the second list request.
  for (size_t request = 1; request <= 4; ++request) {
    // Starting from 0 makes a request that throws nothing fail the comparison below.
    int error = 0;
    try {
      core_.Fail(request, 9000 + static_cast<int>(request));
    } catch (CAPIException* exception) {
      error = exception->GetErrorNo();
      // MFC exceptions are thrown as pointers, and whoever catches one has to release it with
      // Delete.
      exception->Delete();
    }
    EXPECT_EQ(error, 9000 + static_cast<int>(request)) << "request " << request;
  }
  EXPECT_EQ(Describe(core_.rows().up), "W1#1 (new)#3");
  EXPECT_EQ(Describe(core_.rows().down), "D1#2");
  // The failed amend asked for status 3 and the failed delete came after it, yet the alert still
  // has the 2 it was loaded with.
  EXPECT_EQ(core_.manager().finished_list()[0].Status, 2);
}

TEST_F(AlertCoreTest, AReplyOfResultZeroOrWithoutARecordChangesNothing) {
  Load({{1, "W1", 1, "t1"}, {2, "D1", 2, "t2"}});
  CToolAlertData created = Alert("NEW", 10, 0);
  ASSERT_TRUE(core_.CreateItemAlertList(created));
  CToolAlertData finished = core_.rows().down[0];
  core_.AmendItemAlertList(finished, 3);
  core_.DeleteItemAlertList(finished);
  core_.Answer(1, Inserted(0, 77));  // its closure only lets the next add through
  // The update time "t9" occurs nowhere in the loaded items, so it would give away a reply that
  // was applied in spite of its result.
  EXPECT_FALSE(core_.Answer(2, Updated<tagPRICE_ALERT_AMEND_RSP>(0, "t9")));
  EXPECT_FALSE(core_.Answer(3, Updated<tagPRICE_ALERT_DELETE_RSP>(0, "t9")));
  // This second create has index 4, after the list, create, amend and delete requests.
  core_.CreateItemAlertList(created);
  // First a null record, then a record of the wrong type: the core has to check what it was given
  // before reading a result from it.
  core_.Answer(4, nullptr);
  core_.Answer(4, Updated<tagPRICE_ALERT_AMEND_RSP>(1, "t9"));  // a reply of another request
  EXPECT_EQ(Describe(core_.manager().wait_list()), "W1#1");
  EXPECT_EQ(core_.manager().finished_list()[0].Status, 2);
  EXPECT_EQ(core_.manager().finished_list()[0].UpdateDateTime, "t2");
}

TEST_F(AlertCoreTest, CreateAmendAndDeleteRepliesApplyToBothLists) {
  Load({{1, "W1", 1, "t1"}, {2, "D1", 2, "t5"}, {3, "C1", 3, "t6"}});
  // This is a reference to the live entry record, so the fields set here are what the create is
  // made from. The copy below is what gets passed on.
  CToolAlertData& entry = core_.new_alert();
  entry.Symbol = "NEW";
  entry.High = 12;
  entry.Side = 1;
  entry.Action = 2;
  CToolAlertData sent = entry;
  ASSERT_TRUE(core_.CreateItemAlertList(sent));
  const auto& create = dynamic_cast<CAPI_account_pricealert_create_field&>(*core_.sent[1]).GetData();
  EXPECT_STREQ(create.Symbol, "NEW");
  EXPECT_EQ(create.AbovePrice, 12);
  EXPECT_EQ(create.Side, 1);
  EXPECT_EQ(create.AlertType, 2);
  EXPECT_EQ(create.Status, 0);
  EXPECT_EQ(Describe(core_.manager().wait_list()), "W1#1") << "nothing before the reply";
  ASSERT_TRUE(core_.Answer(1, Inserted(1, 88)));
  // Numbers 1 to 3 belong to the loaded alerts, so the created one gets 4 and the entry row 5,
  // although NEW is shown second.
  EXPECT_EQ(Describe(core_.rows().up), "W1#1 NEW#4 (new)#5");
  // The server's ID is known only from the reply, and later amends and deletes depend on it.
  EXPECT_EQ(core_.manager().wait_list()[1].ID, 88);
  EXPECT_TRUE(core_.new_alert().Symbol.empty()) << "the entry row is new again";

  // The done alert amended again: its update time moves it behind the cancelled one.
  CToolAlertData done = core_.manager().finished_list()[0];
  core_.AmendItemAlertList(done, 2);
  ASSERT_TRUE(core_.Answer(2, Updated<tagPRICE_ALERT_AMEND_RSP>(1, "t7")));
  // The rows go by update time, so C1 with "t6" now comes before D1 with "t7". finished_list()
  // keeps its own order, with D1 still at index 0.
  EXPECT_EQ(Describe(core_.rows().down), "C1#3 D1#2");
  EXPECT_EQ(core_.manager().finished_list()[0].UpdateDateTime, "t7");

  // Index 1 of finished_list() is C1, even though C1 is now the first row shown.
  CToolAlertData cancelled = core_.manager().finished_list()[1];
  core_.DeleteItemAlertList(cancelled);
  const auto& remove = dynamic_cast<CAPI_account_pricealert_delete_field&>(*core_.sent[3]).GetData();
  EXPECT_EQ(remove.ID, 3);
  EXPECT_EQ(remove.NewStatus, 4);
  ASSERT_TRUE(core_.Answer(3, Updated<tagPRICE_ALERT_DELETE_RSP>(1, "t8")));
  // A deleted alert stays on the finished list with status 4. Its new time "t8" moves it behind
  // D1's "t7" in the rows.
  EXPECT_EQ(core_.manager().finished_list()[1].Status, 4);
  EXPECT_EQ(core_.manager().finished_list()[1].UpdateDateTime, "t8");
  EXPECT_EQ(Describe(core_.rows().down), "D1#2 C1#3");
}

// One round of the firing test: the alerts loaded, a single push, and what should have been sent
// and left waiting after it.
struct FiringCase {
  const char* name;
  std::vector<ListItem> alerts;
  // One push: a price (bid 0) or, with `bid_ask`, a bid and an ask.
  bool bid_ask;
  std::string symbol;
  // For a price push, first is the price and second is unused. For a bid and ask push they are the
  // bid and the ask.
  double first;
  double second;
  std::string fired;  // the amends sent
  std::string waiting;
};

// Joins the core fixture with a parameter, so the cases share its Load, Price and BidAsk.
class AlertFiringTest : public AlertCoreTest, public testing::WithParamInterface<FiringCase> {};

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const auto& text : texts) joined += (joined.empty() ? "" : " ") + text;
  return joined;
}

// A side of 0 follows the last price, 1 the bid and 2 the ask. With a high of 10 on the bid, a
// push of bid 10.5 and ask 9 fires at 10.5; with a low of 9 on the ask, bid 12 and ask 8.5 fires
// at 8.5. Two alerts can fire on one push: 15 is past a high of 10 and under a low of 20, and the
// amends follow the order of the list.
std::vector<FiringCase> FiringCases() {
  return {
      {"HighReached", {{1, "HSIF4", 1, "", 10}}, false, "HSIF4", 10, 0, "1:2@10", ""},
      {"BelowHigh", {{1, "HSIF4", 1, "", 10}}, false, "HSIF4", 9.99, 0, "", "HSIF4#1"},
      {"LowReached", {{1, "HSIF4", 1, "", 0, 5}}, false, "HSIF4", 5, 0, "1:2@5", ""},
      {"ZeroNeverFires", {{1, "HSIF4", 1, "", 0, 5}}, false, "HSIF4", 0, 0, "", "HSIF4#1"},
      {"MissingValueNeverFires", {{1, "HSIF4", 1, "", 0, 5}}, false, "HSIF4", DBL_MAX, 0, "", "HSIF4#1"},
      {"BidAlertIgnoresPrices", {{1, "HSIF4", 1, "", 10, 0, 1}}, false, "HSIF4", 11, 0, "", "HSIF4#1"},
      {"LastPriceAlertIgnoresBidAndAsk", {{1, "HSIF4", 1, "", 10, 0, 0}}, true, "HSIF4", 11, 12, "", "HSIF4#1"},
      {"BidAlertFiresOnTheBid", {{1, "HSIF4", 1, "", 10, 0, 1}}, true, "HSIF4", 10.5, 9, "1:2@10.5", ""},
      {"AskAlertFiresOnTheAsk", {{1, "HSIF4", 1, "", 0, 9, 2}}, true, "HSIF4", 12, 8.5, "1:2@8.5", ""},
      {"TwoAlertsOnOnePush",
       {{1, "HSIF4", 1, "", 10}, {2, "HSIF4", 1, "", 0, 20}},
       false,
       "HSIF4",
       15,
       0,
       "1:2@15 2:2@15",
       ""},
      {"LongerSymbolUntouched", {{1, "HSIF4X", 1, "", 10}}, false, "HSIF4", 11, 0, "", "HSIF4X#1"},
      {"StoppedNeverFires", {{1, "HSIF4", 0, "", 10}}, false, "HSIF4", 11, 0, "", "HSIF4#1"},
  };
}

TEST_P(AlertFiringTest, Fires) {
  const FiringCase& c = GetParam();
  Load(c.alerts);
  if (c.bid_ask) {
    BidAsk(c.symbol, c.first, c.second);
  } else {
    Price(c.symbol, c.first);
  }
  EXPECT_EQ(Joined(Amends()), c.fired);
  // No amend is answered here, so an alert that fires must leave the wait list at once and not on
  // the reply.
  EXPECT_EQ(Describe(core_.manager().wait_list()), c.waiting);
}

INSTANTIATE_TEST_SUITE_P(Cases, AlertFiringTest, testing::ValuesIn(FiringCases()),
                         [](const testing::TestParamInfo<FiringCase>& info) { return std::string(info.param.name); });

TEST_F(AlertCoreTest, AnAlertFiresOnceIntoTheFinishedListAndPushesUpdateCurrentPrices) {
  Load({{1, "HSIF4", 1, "", 10}, {2, "HSIF4", 0, "", 10}});
  CToolAlertData& entry = core_.new_alert();
  // The entry row is given the same symbol as the alerts, to show that it follows the price
  // without being an alert itself.
  entry.Symbol = "HSIF4";
  core_.MarkUpListDirty();
  core_.RefreshAlertUpList();
  // 9 is under the high of 10, so this push moves the current prices and fires nothing.
  Price("HSIF4", 9);
  EXPECT_EQ(core_.manager().wait_list()[0].Current, 9);
  EXPECT_EQ(core_.manager().wait_list()[1].Current, 9) << "a stopped alert's price moves too";
  EXPECT_EQ(core_.new_alert().Current, 9);
  EXPECT_EQ(core_.rows().up.back().Current, 9);
  Price("HSIF4", 11);
  // The second price past the high finds alert 1 on the finished list, so the one amend keeps the
  // 11 it fired at.
  Price("HSIF4", 12);
  EXPECT_EQ(Amends(), std::vector<std::string>{"1:2@11"});
  // The second text is the entry row, which shows its symbol here instead of "(new)". Alert 1
  // keeps number 1 on the finished list.
  EXPECT_EQ(Describe(core_.rows().up), "HSIF4#2 HSIF4#3") << "the entry row numbered after both lists";
  ASSERT_EQ(core_.manager().finished_list().size(), 1u);
  const CToolAlertData& fired = core_.manager().finished_list()[0];
  EXPECT_EQ(fired.Status, 2);
  EXPECT_EQ(fired.AlertPrice, 11);
  // The stopped alert is now first on the wait list and still follows the price, up to 12.
  EXPECT_EQ(core_.manager().wait_list()[0].Current, 12);
  EXPECT_TRUE(core_.new_alert().Status == 1) << "the entry row never fires";
}

TEST_F(AlertCoreTest, TheActionGivesTheSoundWhenEnabledAndThePopup) {
  struct Case {
    int action;
    bool sound_enabled;
    int sounds;
    size_t popups;
  };
  // Action 0 gives sound and pop-up, 1 the pop-up alone and 2 the sound alone; an unknown 7 gives
  // neither. Switching the sound off silences actions 0 and 2 but leaves the pop-up of action 0.
  for (const Case& c : {Case{0, true, 1, 1}, Case{1, true, 0, 1}, Case{2, true, 1, 0}, Case{0, false, 0, 1},
                        Case{2, false, 0, 0}, Case{7, true, 0, 0}}) {
    // The sound recorder and the core are new for each case, so both counts start at zero.
    AlertSoundForTesting sound(c.sound_enabled);
    AlertCoreForTesting core;
    CToolAlertData record = Alert("HSIF4", 10, 0);
    record.Action = c.action;
    core.DoAlertAction(record);
    EXPECT_EQ(sound.played(), c.sounds) << "action " << c.action << " sound " << c.sound_enabled;
    EXPECT_EQ(core.popups.size(), c.popups) << "action " << c.action;
  }
}

TEST_F(AlertCoreTest, AFiringPlaysThePopupWithTheAlertsPrice) {
  AlertSoundForTesting sound(true);
  // The high of 10 and the price of 10 meet exactly. Here the action is reached through a push,
  // where the test before calls DoAlertAction directly.
  Load({{1, "HSIF4", 1, "", 10, 0, 0, 0}});
  Price("HSIF4", 10);
  EXPECT_EQ(sound.played(), 1);
  EXPECT_EQ(core_.popups, std::vector<std::string>{"HSIF4"});
}

}  // namespace
}  // namespace price_alarm_testing
