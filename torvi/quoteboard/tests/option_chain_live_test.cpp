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

}  // namespace
}  // namespace quote_test
