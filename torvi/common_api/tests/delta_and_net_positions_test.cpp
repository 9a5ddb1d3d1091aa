// The account delta modes and the net positions by account.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "common_api/account_delta_modes.h"
#include "common_api/position_mode.h"
#include "model_test_support.h"
#include "testsupport/recording_broadcasts_for_testing.h"

namespace {

// Drives the account delta modes and the net positions through a delegate that records
// subscriptions instead of sending them. A subscription is logged as its name and a key made of
// account, margin type and, for positions, currency; Deliver then hands a push to the listeners of
// such a key. The tests compare the log and what the callbacks or getters report afterwards. The
// delegate is created before the objects under test and outlives them, so it is still there when
// they unsubscribe.
boost::shared_ptr<tagCLIENT_MARGINDELTA_PUSH_RSP> DeltaPush(int margin_type,
                                                            const std::vector<std::pair<const char*, double>>& rows) {
  boost::shared_ptr<tagCLIENT_MARGINDELTA_PUSH_RSP> push(new tagCLIENT_MARGINDELTA_PUSH_RSP());
  push->MarginAccountType = margin_type;
  push->Count = 1;
  push->SummaryCount = static_cast<int>(rows.size());
  push->Summaries = new tagCLIENT_MARGINDELTA_PUSH_RSP::_ItemDataStream[rows.size()];
  for (std::size_t i = 0; i < rows.size(); ++i) {
    PutText(push->Summaries[i].SymbolClass, rows[i].first);
    push->Summaries[i].Delta = rows[i].second;
  }
  return push;
}

class DeltaModeTest : public ::testing::Test {
 protected:
  testsupport::RecordingDelegateForTesting delegate_;
  std::vector<std::vector<CClientDeltaItem>> results_;
};

TEST_F(DeltaModeTest, TheFuturesMarketSubscribesThreeTypesAndEachPushGivesItsRows) {
  boost::shared_ptr<CMultiAccountDeltaMode> mode(new CMultiAccountDeltaMode(korvane_common::DELTA_HK_FUTURES));
  // Keeps one entry per callback, so the size of results_ tells how often the mode reported and
  // not how many rows there were.
  mode->SetGetDeltaResultFunc([this](std::vector<CClientDeltaItem> rows) { results_.push_back(rows); });
  mode->ReqAccountDelta(u"A1");
  // One request for one account becomes three subscriptions, for the margin types 0, 2 and 3.
  EXPECT_EQ((std::vector<std::string>{"RegClientMargindeltaPush A1|0", "RegClientMargindeltaPush A1|2",
                                      "RegClientMargindeltaPush A1|3"}),
            delegate_.broadcasts.calls());

  delegate_.broadcasts.Deliver("RegClientMargindeltaPush", "A1|2",
                               DeltaPush(2, {{"HSI", 1234.5}, {"HHI", -0.004}, {"MHI", 0}}));
  ASSERT_EQ(1u, results_.size());
  ASSERT_EQ(3u, results_[0].size());
  EXPECT_EQ("HSI", Narrow(results_[0][0].symbol_class));
  EXPECT_EQ("1234.50", Narrow(results_[0][0].delta));
  // Rounding -0.004 to two decimals leaves zero, but the minus sign stays in the text.
  EXPECT_EQ("-0.00", Narrow(results_[0][1].delta)) << "plain %0.2f";
  // The rows carry no margin type of their own; it is taken from the push that brought them.
  EXPECT_EQ(2, results_[0][2].margin_account_type);

  delegate_.broadcasts.Deliver("RegClientMargindeltaPush", "A1|0", DeltaPush(0, {}));
  EXPECT_EQ(1u, results_.size()) << "a push without rows reports nothing";
  mode->Release();
  // Release has to undo exactly what the request subscribed, three for three, and leave nothing
  // live.
  EXPECT_EQ(3u, delegate_.broadcasts.CallsOf("UnRegClientMargindeltaPush").size());
  EXPECT_EQ(0, delegate_.broadcasts.LiveCount("RegClientMargindeltaPush"));
}

TEST_F(DeltaModeTest, StockOptionsSubscribeTwoTypesAndAnEmptyAccountNothing) {
  boost::shared_ptr<CMultiAccountDeltaMode> stock(new CMultiAccountDeltaMode(korvane_common::DELTA_STOCK_OPTIONS));
  stock->ReqAccountDelta(u"A1");
  EXPECT_EQ((std::vector<std::string>{"RegClientMargindeltaPush A1|1", "RegClientMargindeltaPush A1|4"}),
            delegate_.broadcasts.calls());
  stock->Release();

  VistorProxy visitor;
  boost::shared_ptr<CSingleAccountDeltaMode> single(new CSingleAccountDeltaMode(&visitor));
  single->ReqAccountMarginDelta(u"");
  single->Release();
  // The four calls are the two subscriptions and two releases of the stock mode. The mode with the
  // empty account adds none, neither on request nor on release.
  EXPECT_EQ(4u, delegate_.broadcasts.calls().size()) << "nothing subscribed or unsubscribed";
}

TEST(NetPositionsTest, PushesAddUpPerSymbolAndTellEveryOwner) {
  testsupport::RecordingDelegateForTesting delegate;
  CPositionMode mode;
  // A symbol that was never pushed counts as a position of 0, so callers need no separate check
  // for it.
  EXPECT_EQ(0, mode.GetPositionValue("HSIZ6"));
  // Only the addresses of these two serve, as the identity of a listener; their values are never
  // read.
  int first = 0, second = 0;
  std::vector<std::string> heard;
  mode.AddCallBackUpdatePos(&first, [&](CPositionMode::Positions&) { heard.push_back("replaced"); });
  // Adding under an owner that is already known replaces its callback, so the word replaced must
  // not turn up in what was heard.
  mode.AddCallBackUpdatePos(&first,
                            [&](CPositionMode::Positions& p) { heard.push_back("first " + std::to_string(p.size())); });
  mode.AddCallBackUpdatePos(&second, [&](CPositionMode::Positions&) { heard.push_back("second"); });

  // The account's type flags 3: Hong Kong futures and stock options.
  tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream account;
  PutText(account.AccountID, "A1");
  account.AccountTypeFlag = 3;
  mode.RegByAccItem(&account);
  // The two flags lead to four subscriptions, two for each market: types 0 and 1 are asked for in
  // HKD, types 3 and 4 in CNY.
  EXPECT_EQ((std::vector<std::string>{"RegClientMarginPositionPush A1|0|HKD", "RegClientMarginPositionPush A1|3|CNY",
                                      "RegClientMarginPositionPush A1|1|HKD", "RegClientMarginPositionPush A1|4|CNY"}),
            delegate.broadcasts.calls());

  auto push = MarginPositionPush("A1", {{"HSIZ6", 2}, {"MHIZ6", 1}});
  push->Summaries[0].PrevNet = 5;
  push->Summaries[0].ShortQty = 10;
  delegate.broadcasts.Deliver("RegClientMarginPositionPush", "A1|0|HKD", push);
  // The net is the previous net plus the 2 of the push less the short quantity: 5 + 2 - 10 = -3.
  EXPECT_EQ(-3, mode.GetPositionValue("HSIZ6"));
  // Callbacks run in the order of the owners' addresses, and the compiler is free to place the two
  // locals either way round, so the expected order is worked out here.
  const std::vector<std::string> by_address =
      &first < &second ? std::vector<std::string>{"first 2", "second"} : std::vector<std::string>{"second", "first 2"};
  EXPECT_EQ(by_address, heard) << "in the order of the owners' addresses";
  EXPECT_EQ("A1", Narrow(mode.GetPositionClient()));

  delegate.broadcasts.Deliver("RegClientMarginPositionPush", "A1|1|HKD", MarginPositionPush("A1", {{"TCHC6", 4}}));
  EXPECT_EQ(-3, mode.GetPositionValue("HSIZ6")) << "another type's push keeps the other symbols";
  EXPECT_EQ(4, mode.GetPositionValue("TCHC6"));

  mode.RemoveCallBackUpdatePos(&second);
  delegate.broadcasts.Deliver("RegClientMarginPositionPush", "A1|0|HKD", MarginPositionPush("B9", {}));
  EXPECT_EQ(3u, mode.GetPositionMap().size()) << "a push without summaries changes no position";
  // The account comes from the push, so it changes to B9 even though the push has no rows.
  EXPECT_EQ("B9", Narrow(mode.GetPositionClient()));
  // Two callbacks for each of the two pushes with rows make four. The listener removed before the
  // last push plays no part in the count, as that push calls no one.
  EXPECT_EQ(4u, heard.size()) << "and tells nobody";
}

TEST(NetPositionsTest, AListenerMayAskForAPositionUnderItsOwnLockAndRemoveALaterListener) {
  testsupport::RecordingDelegateForTesting delegate;
  CPositionMode mode;
  // The listener's own lock, which it holds when it asks for a position, as a quote board does.
  std::mutex rows;
  // An array fixes the order of the addresses, so the listener of the first element runs before
  // the one it removes.
  int owners[2] = {};
  std::vector<std::string> heard;
  mode.AddCallBackUpdatePos(&owners[0], [&](CPositionMode::Positions& positions) {
    std::lock_guard<std::mutex> hold(rows);
    // Asks the mode again from inside its own callback. This would never return if the mode held a
    // plain lock while calling its listeners.
    heard.push_back("first " + std::to_string(positions.size()) + " " + std::to_string(mode.GetPositionValue("HSIZ6")));
    // Takes a listener out while the round of calls is still going on. The round must survive that
    // and must not call the removed one any more.
    mode.RemoveCallBackUpdatePos(&owners[1]);
  });
  mode.AddCallBackUpdatePos(&owners[1], [&](CPositionMode::Positions&) { heard.push_back("second"); });
  {
    // Takes the locks the other way in, first the listener's and then whatever the mode uses.
    // Together with the callback above, this works only if the mode calls out without holding its
    // own lock.
    std::lock_guard<std::mutex> hold(rows);
    EXPECT_EQ(0, mode.GetPositionValue("HSIZ6"));
  }
  tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream account;
  PutText(account.AccountID, "A1");
  account.AccountTypeFlag = 3;
  mode.RegByAccItem(&account);

  delegate.broadcasts.Deliver("RegClientMarginPositionPush", "A1|0|HKD", MarginPositionPush("A1", {{"HSIZ6", 2}}));
  // One symbol is in the map and its net is already 2 when the listener asks, so the positions are
  // updated before anyone is told.
  EXPECT_EQ(std::vector<std::string>{"first 1 2"}, heard) << "the removed listener is not called";
}

TEST(NetPositionsTest, OnlyTheFirstAccountIsFollowed) {
  testsupport::RecordingDelegateForTesting delegate;
  CPositionMode mode;
  // An empty id does not count as an account, so the mode is still without one afterwards.
  mode.RegByAccID("");
  EXPECT_TRUE(mode.HaveNotAccID());
  mode.SetData("A1");
  // A1 was already set by SetData, so registering the same id again subscribes nothing.
  mode.RegByAccID("A1");
  EXPECT_FALSE(mode.HaveNotAccID());
  EXPECT_TRUE(delegate.broadcasts.calls().empty()) << "the followed account asks nothing";
}

}  // namespace
