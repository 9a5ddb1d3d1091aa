#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "common_api/price_depth_data.h"
#include "depth_ladder/depth_records.h"
#include "depth_ladder/long_price_depth_mode.h"
#include "depth_ladder/symbol_subscriber.h"
#include "ladder_test_support.h"
#include "torviapi/api_handles.h"
#include "torviapi/df_push_records.h"

namespace {

constexpr char kNhkSymbol[] = "CME\\NQ\\2403";

class SubscriptionsTest : public ::testing::Test {
 protected:
  ~SubscriptionsTest() override {
    CCommData::GetInstance()->SetPriceDepthType(0);
    subscriber_.UnRegSymbol();
  }

  int Live(const std::string& operation) { return environment_.delegate().broadcasts.LiveCount(operation); }

  ladder_testing::LadderEnvironment environment_;
  CSymbolSubscriber subscriber_;
};

TEST_F(SubscriptionsTest, TheDepthPushFollowsTheExchangeAndIsWithdrawnAsRegistered) {
  struct Case {
    const char* symbol;
    int depth_type;
    const char* depth_push;
  } const cases[] = {{"HSIF4", 0, "RegSymbolPriceDepth"},
                     {kNhkSymbol, 0, "RegSymbolLongPriceDepth"},
                     {kNhkSymbol, 1, "RegSymbolLongPriceDepthV2"},
                     {"HSIF4", 1, "RegSymbolPriceDepth"}};
  for (const Case& c : cases) {
    CCommData::GetInstance()->SetPriceDepthType(c.depth_type);
    subscriber_.SetSymbol(c.symbol);
    EXPECT_EQ(Live(c.depth_push), 1) << c.symbol << " " << c.depth_type;
    EXPECT_EQ(Live("RegSymbolPriceInfoPrice"), 1);
    EXPECT_EQ(Live("RegSymbolExchangeStatus"), 1);
    // A change of the depth type meanwhile withdraws what was registered, not what the new
    // type would choose.
    CCommData::GetInstance()->SetPriceDepthType(1 - c.depth_type);
    subscriber_.UnRegSymbol();
    for (const char* push : {"RegSymbolPriceDepth", "RegSymbolLongPriceDepth", "RegSymbolLongPriceDepthV2",
                             "RegSymbolPriceInfoPrice", "RegSymbolExchangeStatus"}) {
      EXPECT_EQ(Live(push), 0) << c.symbol << " " << push;
    }
    EXPECT_TRUE(subscriber_.GetSymbol().empty());
  }
  subscriber_.UnRegSymbol();
  EXPECT_TRUE(environment_.Registrations("UnReg").size() == 12u) << "an empty subscriber withdraws nothing";
}

TEST_F(SubscriptionsTest, SettingTheSameSymbolTwiceRegistersItAgain) {
  subscriber_.SetSymbol("HSIF4");
  subscriber_.SetSymbol("HSIF4");
  EXPECT_EQ(environment_.Registrations("RegSymbolPriceDepth").size(), 2u);
  EXPECT_EQ(environment_.Registrations("UnRegSymbolPriceDepth").size(), 1u);
  EXPECT_EQ(Live("RegSymbolPriceDepth"), 1);
}

TEST_F(SubscriptionsTest, AnUncachedSymbolAsksForItsDetailsAndRegistersOnlyWhileHeld) {
  subscriber_.SetSymbol("ZZZF4");
  const std::vector<std::string> asked = environment_.Sent({"ZZZF4"});
  ASSERT_EQ(asked.size(), 1u) << "one details request carrying the symbol";
  EXPECT_EQ(asked[0].find("Exchange=\"HK"), std::string::npos);
  EXPECT_EQ(Live("RegSymbolPriceDepth"), 0) << "nothing before the details";

  auto answer = [&](const char* symbol) {
    boost::shared_ptr<CAPITrait> handle = CAPI_exchange_symboldetails_list_field::CreateInstance();
    auto* reply = new tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;
    reply->TotalItem = 1;
    std::strcpy(reply->Symbol, symbol);
    std::strcpy(reply->Exchange, "HKF");
    reply->DecInPremium = 0;
    reply->TickSize = 1;
    handle->SetAPIStructPtr(reply);
    subscriber_.OnSymbolDetailsRsp(handle, nullptr);
  };
  answer("ZZZF4");
  EXPECT_EQ(Live("RegSymbolPriceDepth"), 1) << "the reply registers";

  subscriber_.SetSymbol("ZZZG4");
  subscriber_.UnRegSymbol();
  answer("ZZZG4");
  EXPECT_EQ(Live("RegSymbolPriceDepth"), 0) << "a reply for a symbol no longer held registers nothing";
}

TEST_F(SubscriptionsTest, RecordsOfOtherSymbolsNeverReachTheCallbacks) {
  int depths = 0;
  int prices = 0;
  subscriber_.SetDetailCallback([&](boost::shared_ptr<CPriceDepth_Data> data) {
    ++depths;
    EXPECT_EQ(data->levels[0].bid_price, 17249);
  });
  subscriber_.SetUpdateCallback([&](boost::shared_ptr<CPriceInfo> info) {
    ++prices;
    EXPECT_EQ(info->GetLast(), 17250);
  });
  subscriber_.SetSymbol("HSIF4");
  for (const char* symbol : {"HSIF4", "HSIG4"}) {
    auto depth = boost::make_shared<tagSYMBOL_PRICEDEPTH_RSP>();
    std::strcpy(depth->BroadcastSymbol, symbol);
    depth->Levels[0].BidPremium = 17249;
    depth->Levels[0].BidDemand = 3;
    subscriber_.UpdatePriceDepth(depth);
    auto price = boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>();
    std::strcpy(price->BroadcastSymbol, symbol);
    price->LastPrice = 17250;
    subscriber_.UpdatePriceInfo(price);
  }
  EXPECT_EQ(depths, 1);
  EXPECT_EQ(prices, 1);
  subscriber_.UpdatePriceDepth(nullptr);
  EXPECT_EQ(depths, 1);
}

TEST_F(SubscriptionsTest, AStatusBuiltForThePreviousSymbolIsDropped) {
  std::vector<std::string> statuses;
  subscriber_.SetStatusCallback([&](const CStringW&) { statuses.push_back(subscriber_.GetSymbol()); });
  subscriber_.SetSymbol("HSIF4");
  boost::function<void()> closure;
  subscriber_.OnExchangeStatusPush(boost::make_shared<BasePushRespond>(), &closure, "HSIF4", "1.1");
  ASSERT_FALSE(closure.empty());
  subscriber_.SetSymbol("HSIG4");
  closure();
  EXPECT_TRUE(statuses.empty());
  subscriber_.OnExchangeStatusPush(boost::make_shared<BasePushRespond>(), &closure, "HSIG4", "1.1");
  closure();
  EXPECT_EQ(statuses, std::vector<std::string>{"HSIG4"});
}

TEST_F(SubscriptionsTest, QuoteRequestCarriesTheSymbolAndItsExchange) {
  subscriber_.RequestQuote(5);
  EXPECT_TRUE(environment_.Sent({"QUOTEREQUEST"}).empty()) << "nothing without a symbol";
  subscriber_.SetSymbol("HSIF4");
  subscriber_.RequestQuote(5);
  EXPECT_EQ(environment_.Sent({"HSIF4", "HKF"}).size(), 1u);
}

class LongDepthModeTest : public SubscriptionsTest {
 protected:
  ~LongDepthModeTest() override { mode_.Clear(); }
  CLongPriceDepthMode mode_;
};

TEST_F(LongDepthModeTest, RegistrationsByExchangeAndDepthType) {
  struct Case {
    const char* symbol;
    bool nhk_only;
    int depth_type;
    const char* push;
  } const cases[] = {{kNhkSymbol, true, 1, "RegSymbolLongPriceDepthV2"},
                     {kNhkSymbol, true, 0, "RegSymbolLongPriceDepth"},
                     {"HSIF4", true, 1, nullptr},
                     {"HSIF4", false, 1, "RegSymbolLongPriceDepth"}};
  for (const Case& c : cases) {
    // SetLongDepthSymbol leaves the NHK-only switch as an earlier SetSymbol put it.
    CLongPriceDepthMode mode;
    // As a pane does: the callback before the first symbol.
    mode.SetDetailCallback([](boost::shared_ptr<CLongPriceDepthContain>) {});
    CCommData::GetInstance()->SetPriceDepthType(c.depth_type);
    if (c.nhk_only) {
      mode.SetSymbol(c.symbol);
    } else {
      mode.SetLongDepthSymbol(c.symbol);
    }
    const int live = Live("RegSymbolLongPriceDepth") + Live("RegSymbolLongPriceDepthV2");
    EXPECT_EQ(live, c.push != nullptr ? 1 : 0) << c.symbol << " " << c.depth_type;
    if (c.push != nullptr) EXPECT_EQ(Live(c.push), 1) << c.symbol;
    CCommData::GetInstance()->SetPriceDepthType(1 - c.depth_type);
    mode.Clear();
    EXPECT_EQ(Live("RegSymbolLongPriceDepth") + Live("RegSymbolLongPriceDepthV2"), 0) << c.symbol;
  }
  const size_t withdrawn = environment_.Registrations("UnReg").size();
  mode_.Clear();
  EXPECT_EQ(environment_.Registrations("UnReg").size(), withdrawn) << "nothing held, nothing withdrawn";
}

TEST_F(LongDepthModeTest, EveryPushMakesItsOwnContainer) {
  std::vector<boost::shared_ptr<CLongPriceDepthContain>> received;
  mode_.SetDetailCallback([&](boost::shared_ptr<CLongPriceDepthContain> contain) { received.push_back(contain); });
  for (int i = 0; i < 2; ++i) {
    auto push = boost::make_shared<tagSYMBOL_LONGPRICEDEPTH_RSP>();
    std::strcpy(push->BroadcastSymbol, kNhkSymbol);
    push->Count = 1;
    push->Items = new tagSYMBOL_LONGPRICEDEPTH_RSP::_ItemDataStream[1];
    push->Items[0].IsBid = 1;
    push->Items[0].BidPremium = 17450.25 + i;
    push->Items[0].BidDemand = 2;
    boost::function<void()> closure;
    mode_.OnLongPriceDepthPush(push, 2, 0, 0.0, &closure);
    ASSERT_FALSE(closure.empty());
    closure();
  }
  ASSERT_EQ(received.size(), 2u);
  EXPECT_NE(received[0], received[1]);
  EXPECT_EQ(received[0]->GetRows()[0]->GetBidPrice(), 17450.25) << "the first is left as it was";
  EXPECT_DOUBLE_EQ(received[1]->GetTickSize(), 0.01);
  boost::function<void()> none;
  mode_.OnLongPriceDepthPush(nullptr, 2, 0, 0.0, &none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
