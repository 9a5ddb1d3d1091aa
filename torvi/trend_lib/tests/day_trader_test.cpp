#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "strategy_fixtures.h"
#include "trend_lib/strategy/day_trader.h"

namespace {

using trend_test::DayBar;
using trend_test::StrategyWorld;

// Bars moving by `first` percent on the first day and `then` percent on each later one.
CKData Moving(const std::vector<DWORD>& days, double first, double then) {
  CKData k(CKData::ktypeDay);
  double close = 10;
  for (size_t i = 0; i < days.size(); ++i) {
    const double open = close;
    if (i == 1) close *= 1 + first / 100;
    if (i > 1) close *= 1 + then / 100;
    k.Add(DayBar(days[i], static_cast<float>(open), static_cast<float>(std::max(open, close) + 0.1),
                 static_cast<float>(std::min(open, close) - 0.1), static_cast<float>(close)));
  }
  return k;
}

class DayTraderTest : public testing::Test {
 protected:
  DayTraderTest() : days_(trend_test::Weekdays(20240603, 8)) {}

  // Stock A falls most on the first day and is bought; from then on it rises by 4 % a day
  // while B moves by `otherMove` %. The simulation covers days 1 to 7.
  void Run(double otherMove) {
    world_.AddStock(u"600000", Moving(days_, -10, 4));
    world_.AddStock(u"600001", Moving(days_, -5, otherMove));
    trader_.AddStock(u"600000");
    trader_.AddStock(u"600001");
    EXPECT_EQ(trader_.SetMaxStocks(1), TRUE);
    trend_test::SetZone(trader_, days_[1], days_.back());
    trader_.SimuReset();
    ASSERT_EQ(trader_.SimuRun(nullptr, nullptr), TRUE);
  }
  // The days (index into days_) of the operations, with their types.
  std::vector<std::pair<int, long>> Operations() {
    std::vector<std::pair<int, long>> done;
    for (int i = 0; i < trader_.SimuGetOpRecord().GetSize(); ++i) {
      const oprecord_t& op = trader_.SimuGetOpRecord()[i];
      for (size_t d = 0; d < days_.size(); ++d)
        if (CTrvTime(op.time).ToStockTimeDay() == days_[d]) done.emplace_back(static_cast<int>(d), op.type);
    }
    return done;
  }

  StrategyWorld world_;
  trend_test::ProfileFolderForTesting profile_;
  std::vector<DWORD> days_;
  CDayTrader trader_;
};

using Ops = std::vector<std::pair<int, long>>;

TEST_F(DayTraderTest, WithoutItsFileItSwapsOnTheFifthStep) {
  Run(-2.5);
  // Bought on day 1 (step 1); steps 2 to 4 find no free slot; step 5 swaps.
  EXPECT_EQ(Operations(), (Ops{{1, 1}, {5, 2}, {5, 1}}));
  EXPECT_EQ(std::u16string(trader_.SimuGetOpRecord()[2].code), u"600001");
  ASSERT_EQ(trader_.SimuGetStockOwn().GetSize(), 1);
}

TEST_F(DayTraderTest, TheFileSetsTheStepsAndTheGap) {
  profile_.folder().Write("DayTrader.ini", "[DayTrader]\r\nSeperate=3\r\nGap=5.0\r\n");
  Run(-2.5);  // a spread of 6.5 above 0.6 + 5.0
  // Once B is held it falls while A rises: no swap back.
  EXPECT_EQ(Operations(), (Ops{{1, 1}, {3, 2}, {3, 1}}));
}

TEST_F(DayTraderTest, ASpreadWithinTheFeesAndGapIsNoSwap) {
  profile_.folder().Write("DayTrader.ini", "[DayTrader]\r\nSeperate=3\r\n");
  Run(-1);  // a spread of 5.0, below 5.6
  EXPECT_EQ(Operations(), (Ops{{1, 1}}));
}

TEST_F(DayTraderTest, ASmallerGapLetsTheSameSpreadSwap) {
  profile_.folder().Write("DayTrader.ini", "[DayTrader]\r\nSeperate=3\r\nGap=4.25\r\n");
  Run(-1);  // a spread of 5.0, above 0.6 + 4.25
  EXPECT_EQ(Operations(), (Ops{{1, 1}, {3, 2}, {3, 1}}));
}

TEST_F(DayTraderTest, MaxStocksMustBePositive) {
  EXPECT_EQ(trader_.SetMaxStocks(2), TRUE);
  EXPECT_EQ(trader_.SetMaxStocks(0), FALSE);
  EXPECT_EQ(trader_.SetMaxStocks(-1), FALSE);
  EXPECT_EQ(trader_.GetOpParam().m_nStoreDiv, 2);
  CDayTrader copy(trader_);
  EXPECT_EQ(copy.GetOpParam().m_nStoreDiv, 2);
}

}  // namespace
