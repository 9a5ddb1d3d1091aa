// The market position mode: its subscriptions, the margin-position push, and profit/loss by
// bid/ask push, direct record and poll of the price cache.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/virtual_time_for_testing.h"
#include "common_api/market_position_mode.h"
#include "model_test_support.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torviapi/price_cache_profit_loss.h"

namespace {

class MarketPositionModeTest : public ::testing::Test {
 protected:
  // A mode of `account` with handlers that count and keep what they hear.
  boost::shared_ptr<MarketPositionMode> Mode(
      const std::string& account, const std::string& market = "HKF",
      korvane_common::MarginAccountTypeType type = korvane_common::MARGIN_HK_FUTURES_HKD,
      const std::string& currency = "HKD", bool ignore_push = false) {
    boost::shared_ptr<MarketPositionMode> mode(new MarketPositionMode(
        &visitor_, DefaultDetailsForTesting::Make(), market, account, type, currency, closing_, ignore_push));
    mode->SetAllSymbolPositionSummaryUpdateHandler(
        [this](MarketPositionMode::SummaryVector all) { all_.push_back(all.size()); });
    mode->SetSymbolPositionSummaryUpdateHandler([this](boost::shared_ptr<const SymbolPositionSummary> summary) {
      changed_.push_back(summary->get_symbol() + "@" + std::to_string(summary->get_market_price()).substr(0, 5));
    });
    mode->SetSymbolPositionProfitLossUpdateHandler([this](double floating, double second) {
      totals_.push_back({floating, second});
    });
    mode->Reg();
    return mode;
  }

  int PushPositions(const std::string& key, const std::vector<HeldSymbol>& held) {
    return delegate_.broadcasts.Deliver("RegClientMarginPositionPush", key, MarginPositionPush("A1", held));
  }

  static void Cache(const std::string& symbol, double bid, const std::string& stamp) {
    CSymbolProfitLossBidAsk::GetInstance()->UpdateProfitLossBidAsk(BidAsk(symbol, bid, bid + 1, stamp));
  }

  testsupport::RecordingDelegateForTesting delegate_;
  VistorProxy visitor_;
  std::shared_ptr<std::atomic<bool>> closing_ = std::make_shared<std::atomic<bool>>(false);
  std::vector<std::size_t> all_;
  std::vector<std::string> changed_;
  std::vector<std::pair<double, double>> totals_;
};

TEST_F(MarketPositionModeTest, APushReplacesTheSummariesFollowsTheirPricesAndReportsTheTotals) {
  auto mode = Mode("A1");
  ASSERT_EQ(1, PushPositions("A1|0|HKD", {{"MPA1"}, {"MPA2", 2, 50}}));
  EXPECT_EQ((std::vector<std::size_t>{2}), all_);
  ASSERT_EQ(1u, totals_.size());
  EXPECT_EQ((std::vector<std::string>{"RegSymbolProfitlossBidask MPA1,MPA2"}),
            delegate_.broadcasts.CallsOf("RegSymbolProfitlossBidask"));

  // A bid/ask push revalues one summary and reports the totals: (101 - 100) x 10.
  delegate_.broadcasts.Deliver("RegSymbolProfitlossBidask", "MPA1", BidAsk("MPA1", 101, 102, "5"));
  EXPECT_EQ((std::vector<std::string>{"MPA1@101.0"}), changed_);
  EXPECT_DOUBLE_EQ(10, totals_.back().first);
  EXPECT_DOUBLE_EQ(10, totals_.back().second) << "today's, for a futures account";

  // An empty push empties the watch list and still reports.
  PushPositions("A1|0|HKD", {});
  EXPECT_EQ(0u, all_.back());
  EXPECT_EQ(0, totals_.back().first);
  EXPECT_TRUE(mode->GetWatchListForTesting().empty());
  delegate_.broadcasts.Deliver("RegSymbolProfitlossBidask", "MPA1", BidAsk("MPA1", 105, 106, "6"));
  EXPECT_EQ(1u, changed_.size()) << "a symbol no longer held changes nothing";
  mode->Release();
}

TEST_F(MarketPositionModeTest, TheUsdPartOfHongKongFuturesIsKeyedWithoutCurrencyAndReleaseDropsEverything) {
  auto mode = Mode("A1", "HKF", korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD, "HKD");
  EXPECT_FALSE(mode->IsHKFutures()) << "type 2 is Hong Kong futures only without a currency";
  mode->Release();
  EXPECT_EQ((std::vector<std::string>{"RegClientMarginPositionPush A1|2|", "UnRegClientMarginPositionPush A1|2|",
                                      "UnRegSymbolProfitlossBidask[] "}),
            delegate_.broadcasts.calls());
  auto global = Mode("G1", "NHK", korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD, "USD");
  EXPECT_EQ("RegClientMarginPositionPush G1|2|USD", delegate_.broadcasts.calls().back());
  global->Release();
  auto usd_part = Mode("A1", "HKF", korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD, "");
  EXPECT_TRUE(usd_part->IsHKFutures());
  usd_part->Release();
}

TEST_F(MarketPositionModeTest, AClosingModeAppliesNoPushAndCallsNoHandler) {
  auto mode = Mode("A1");
  closing_->store(true);
  PushPositions("A1|0|HKD", {{"MPC1"}});
  EXPECT_TRUE(all_.empty());
  EXPECT_TRUE(totals_.empty());
  EXPECT_TRUE(delegate_.broadcasts.CallsOf("RegSymbolProfitlossBidask").empty());
  closing_->store(false);
  mode->Release();
}

TEST_F(MarketPositionModeTest, APollAppliesOnlyNewerCachedPricesAndReportsTheTotalsOnce) {
  auto mode = Mode("A1");
  PushPositions("A1|0|HKD", {{"MPP1"}, {"MPP2"}, {"MPP3"}});
  totals_.clear();
  Cache("MPP1", 101, "100");
  Cache("MPP2", 102, "100");
  mode->HandleBidAskUpdate_Symbol(false);
  EXPECT_EQ((std::vector<std::string>{"MPP1@101.0", "MPP2@102.0"}), changed_);
  ASSERT_EQ(1u, totals_.size()) << "one profit/loss call per poll";
  EXPECT_DOUBLE_EQ(10 + 20, totals_[0].first);

  mode->HandleBidAskUpdate_Symbol(false);
  EXPECT_EQ(2u, changed_.size()) << "an unchanged cache applies nothing";
  EXPECT_EQ(1u, totals_.size());

  Cache("MPP1", 103, "100");
  Cache("MPP2", 104, "101");
  mode->HandleBidAskUpdate_Symbol(false);
  EXPECT_EQ("MPP2@104.0", changed_.back()) << "an equal stamp is not applied, a greater one is";
  EXPECT_EQ(3u, changed_.size());

  mode->HandleBidAskUpdate_StopSymbol();
  Cache("MPP1", 105, "200");
  mode->HandleBidAskUpdate_Symbol(false);
  EXPECT_EQ(3u, changed_.size()) << "stopped";
  mode->HandleBidAskUpdate_StartSymbol();
  mode->HandleBidAskUpdate_Symbol(false);
  EXPECT_EQ((std::vector<std::string>{"MPP1@105.0", "MPP2@104.0"}),
            std::vector<std::string>(changed_.end() - 2, changed_.end()))
      << "after a start every cached price once";
  mode->Release();
}

TEST_F(MarketPositionModeTest, TheForcedWindowAppliesUnchangedPricesForTenSecondsOfVirtualTime) {
  base::VirtualTimeForTesting clock;
  auto mode = Mode("A1");
  PushPositions("A1|0|HKD", {{"MPF1"}, {"MPF2"}});
  Cache("MPF1", 101, "7");
  Cache("MPF2", 101, "7");
  mode->HandleBidAskUpdate_Symbol(false);
  ASSERT_EQ(2u, changed_.size());

  mode->HandleBidAskUpdate_Symbol_ForceUpdate();
  clock.Advance(base::TimeDelta::FromSeconds(9));
  mode->HandleBidAskUpdate_Symbol(false);
  EXPECT_EQ(4u, changed_.size()) << "inside the window every cached price";

  clock.Advance(base::TimeDelta::FromSeconds(2));
  mode->HandleBidAskUpdate_Symbol(false);
  EXPECT_EQ(5u, changed_.size()) << "the first stamped symbol after the window ends it, the next is not newer";
  mode->HandleBidAskUpdate_Symbol(false);
  EXPECT_EQ(5u, changed_.size());
  mode->Release();
}

TEST_F(MarketPositionModeTest, IgnoringBidAskPushesStillAppliesPolledAndDirectPrices) {
  auto mode = Mode("A1", "HKF", korvane_common::MARGIN_HK_FUTURES_HKD, "HKD", /*ignore_push=*/true);
  PushPositions("A1|0|HKD", {{"MPI1"}});
  delegate_.broadcasts.Deliver("RegSymbolProfitlossBidask", "MPI1", BidAsk("MPI1", 101, 102, "1"));
  EXPECT_TRUE(changed_.empty());
  mode->UpdateSymbolProfitLossBidAsk(BidAsk("MPI1", 102, 103, "2").get());
  EXPECT_EQ((std::vector<std::string>{"MPI1@102.0"}), changed_);
  Cache("MPI1", 103, "3");
  mode->HandleBidAskUpdate_Symbol(false);
  EXPECT_EQ("MPI1@103.0", changed_.back());
  mode->Release();
  mode->UpdateSymbolProfitLossBidAsk(BidAsk("MPI1", 104, 105, "4").get());
  EXPECT_EQ(2u, changed_.size()) << "no handler after Release";
}

}  // namespace
