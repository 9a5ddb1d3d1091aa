// An option chain against the test broker, through the terminal's own sessions: the series
// come from the symbol database the sign-on loaded, and the statistics query answers their
// volatilities and Greeks, which reach the rows.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "quote_view_test_support.h"
#include "quoteboard/options_price_model.h"
#include "testsupport/pump_for_testing.h"

namespace quote_test {
namespace {

class OptionChainLiveTest : public QuoteTabTest {
 protected:
  void SetUp() override { SignOn("A1"); }
};

TEST_F(OptionChainLiveTest, AChainsStatisticsArriveWithTheirGreeks) {
  const MarketClassCache::ClassItem* item = CCommData::GetInstance()->GetMarketClassItem(CString(u"HSIO"));
  ASSERT_NE(nullptr, item);
  const std::string flags(item->StatusFlag, strnlen(item->StatusFlag, sizeof(item->StatusFlag)));
  std::mutex lock;
  std::vector<OptionsPriceModel::Rows> built;
  std::vector<OptionsPriceModel::Rows> updated;
  int visitor = 0;
  auto model = OptionsPriceModel::Create(&visitor);
  model->SetAtmMode(false);
  model->SetAdvMode(true);
  model->SetOnRowsBuilt([&](const OptionsPriceModel::Rows& rows) {
    std::lock_guard<std::mutex> hold(lock);
    built.push_back(rows);
  });
  model->SetOnRowsUpdated([&](const OptionsPriceModel::Rows& rows) {
    std::lock_guard<std::mutex> hold(lock);
    updated.push_back(rows);
  });
  model->Load("HKF", "HSIO", "202402", flags);
  {
    std::lock_guard<std::mutex> hold(lock);
    ASSERT_EQ(1u, built.size());
    ASSERT_EQ(18u, built[0].size()) << "nine strikes, a call and a put each";
  }
  const auto has_greeks = [&] {
    std::lock_guard<std::mutex> hold(lock);
    for (const auto& rows : updated) {
      for (const auto& row : rows) {
        if (row->IsOptionPut() && !row->GetDeltaText().empty()) return true;
      }
    }
    return false;
  };
  ASSERT_TRUE(testsupport::PumpUntil(has_greeks)) << "the statistics reply reaches the rows";
  {
    std::lock_guard<std::mutex> hold(lock);
    for (const auto& rows : updated) {
      for (const auto& row : rows) {
        if (row->IsOptionPut() && !row->GetDeltaText().empty()) {
          EXPECT_EQ('-', row->GetDeltaText()[0]) << "a put's delta";
          EXPECT_NE(std::string::npos, row->GetAskIvText().find('.'));
        }
      }
    }
  }
  model->Close();
}

// The flags of an option class as the sign-on's class list gave them.
std::string ClassFlags(const char16_t* code) {
  const MarketClassCache::ClassItem* item = CCommData::GetInstance()->GetMarketClassItem(CString(code));
  return item ? std::string(item->StatusFlag, strnlen(item->StatusFlag, sizeof(item->StatusFlag))) : std::string();
}

// A chain loaded at the money, as the price view loads it: what it reports of its underlying.
struct AtmChain {
  std::mutex lock;
  int waits = 0;
  std::vector<boost::shared_ptr<UnderlyingOptionPrice>> underlyings;
  std::vector<OptionsPriceModel::Rows> built;
  int visitor = 0;
  boost::shared_ptr<OptionsPriceModel> model = OptionsPriceModel::Create(&visitor);

  AtmChain() {
    model->SetOnWaitForUnderlying([this] {
      std::lock_guard<std::mutex> hold(lock);
      ++waits;
    });
    model->SetOnUnderlyingUpdated([this](const boost::shared_ptr<UnderlyingOptionPrice>& record) {
      std::lock_guard<std::mutex> hold(lock);
      underlyings.push_back(record);
    });
    model->SetOnRowsBuilt([this](const OptionsPriceModel::Rows& rows) {
      std::lock_guard<std::mutex> hold(lock);
      built.push_back(rows);
    });
  }
  ~AtmChain() { model->Close(); }
  std::string LastUnderlyingSymbol() {
    std::lock_guard<std::mutex> hold(lock);
    return underlyings.empty() ? std::string() : underlyings.back()->GetSymbol();
  }
};

// An index option class settles into its futures: the month's future is the chain's
// underlying, followed by its price pushes, and the rows are built around its price.
TEST_F(OptionChainLiveTest, AnHsiChainFollowsTheMonthsFutureAndBuildsItsRowsAtTheMoney) {
  AtmChain chain;
  chain.model->Load("HKF", "HSIO", "202402", ClassFlags(u"HSIO"));
  EXPECT_EQ("HSIF4", chain.model->GetUnderlyingSymbol());
  EXPECT_EQ("HSIF4", chain.LastUnderlyingSymbol()) << "the strip gets the future at once";
  {
    std::lock_guard<std::mutex> hold(chain.lock);
    EXPECT_EQ(1, chain.waits);
    EXPECT_TRUE(chain.built.empty()) << "no rows before the underlying's price";
  }
  ASSERT_TRUE(testsupport::PumpUntil([&] { return chain.model->GetUnderlyingPrice() > 0; }))
      << "the future's price push gives the at-the-money price";
  const double price = chain.model->GetUnderlyingPrice();
  double strike = 0;
  int position = 0;
  ASSERT_TRUE(chain.model->FindAtm(price, &strike, &position)) << price;
  EXPECT_LE(strike, price);
  EXPECT_GT(strike + 200, price) << "the strikes are 200 apart";
  chain.model->Refresh();
  std::lock_guard<std::mutex> hold(chain.lock);
  ASSERT_EQ(1u, chain.built.size());
  EXPECT_EQ(18u, chain.built[0].size()) << "nine strikes lie well within the window";
}

// An "NHK" option class asks the trade server for its underlying future, whose code and
// price the chain then follows.
TEST_F(OptionChainLiveTest, AnNhkChainTakesItsFutureFromTheTradeServer) {
  AtmChain chain;
  const std::string flags = ClassFlags(u"QNO");
  ASSERT_FALSE(flags.empty()) << "the seed's NHK option class";
  chain.model->Load("NHK", "QNO", "202403", flags);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return chain.LastUnderlyingSymbol() == "CME\\NQ\\2403"; }));
  EXPECT_EQ("CME\\NQ\\2403", chain.model->GetUnderlyingSymbol());
  const double price = chain.model->GetUnderlyingPrice();
  EXPECT_GT(price, 17000);
  EXPECT_LT(price, 18000);
  double strike = 0;
  int position = 0;
  EXPECT_TRUE(chain.model->FindAtm(price, &strike, &position)) << price;
  chain.model->Refresh();
  std::lock_guard<std::mutex> hold(chain.lock);
  ASSERT_EQ(1u, chain.built.size());
  EXPECT_EQ(6u, chain.built[0].size());
}

}  // namespace
}  // namespace quote_test
