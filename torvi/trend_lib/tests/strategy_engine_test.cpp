/*
 * Checks the trading side of a strategy against bars small enough to work out by hand, then
 * against whole simulated and real runs. A strategy needs the world object, or the fixture holding
 * one, to exist first, because it supplies the bars, the known stocks and the fixed clock.
 * Proposals wait in a next-operation list, are tried against the bar of their day and, once done,
 * become records that change cash and holdings. Operation types are plain numbers: 1 buys, 2
 * sells, 3 adds shares without cost, 5 pays cash in and 6 takes it out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "strategy_fixtures.h"
#include "trend_lib/tech/tech_catalogue.h"

namespace {

using trend_test::Day;
using trend_test::DayBar;
using trend_test::FlatDay;
using trend_test::StrategyWorld;

// The market stays at TRV_MARKET_WNKU, so a stock operation has only its code to say which stock
// is meant. Cash operations pass an empty code, no shares, and their amount as the price.
oprecord_t Op(long type, DWORD date, LPCWSTR code, unsigned long share, double price, double fee = 0) {
  oprecord_t record{};
  record.type = type;
  record.time = Day(date).GetTime();
  AfxCopyStrategyCode(record.code, code);
  record.share = share;
  record.price = price;
  record.fee = fee;
  record.market = TRV_MARKET_WNKU;
  return record;
}

// A prepared stock of its own bars, without techniques.
CTechStock Prepared(LPCWSTR code, std::initializer_list<kdata_t> bars) {
  CTechStock stock;
  stock.m_info = trend_test::StockOf(TRV_MARKET_SHSE, code, CStockInfo::typeshA);
  for (const kdata_t& bar : bars) stock.m_kdata.Add(bar);
  return stock;
}

// After the accepted call, the four refusals change one input each (day, stocks held, cash,
// logic), so a failure points at a single rule.
TEST(StrategyEngineTest, BuyDecisionWithoutTechniquesDependsOnTheLogic) {
  CTechStockContainer container;
  CTechStock stock = Prepared(u"600000", {FlatDay(20240614, 9.5), DayBar(20240617, 10, 10.2, 9.8, 10)});
  CRateParam rates;
  COpParam op;
  // Capital is split into three slots, so one buy may spend 100000 / 3 = 33333.33. With the 0.003
  // charge a share at 10 costs 10.03, which gives 3323 shares, cut to 3300.
  op.m_nStoreDiv = 3;
  CTrvTime next;
  unsigned long share = 0;
  double price = 0;
  ASSERT_EQ(container.GetShouldBuyShare(stock, Day(20240617), 100000, rates, op, 0, &next, &share, &price), TRUE);
  EXPECT_EQ(share, 3300u) << "100000 / 3 / 10.03, in hands of 100";
  EXPECT_DOUBLE_EQ(price, 10.0);
  EXPECT_EQ(next.ToStockTimeDay(), 20240618u);
  // 20240616 is a Sunday between the two bars. The outputs are optional and may be null.
  EXPECT_EQ(container.GetShouldBuyShare(stock, Day(20240616), 100000, rates, op, 0, nullptr, nullptr, nullptr), FALSE)
      << "no bar that day";
  EXPECT_EQ(container.GetShouldBuyShare(stock, Day(20240617), 100000, rates, op, 3, nullptr, nullptr, nullptr), FALSE)
      << "no free slot";
  // 1000 / 3 = 333.33 pays for 33 shares, which makes no full hand of 100.
  EXPECT_EQ(container.GetShouldBuyShare(stock, Day(20240617), 1000, rates, op, 0, nullptr, nullptr, nullptr), FALSE)
      << "less than a hand";
  op.m_nBuyLogic = 2;
  EXPECT_EQ(container.GetShouldBuyShare(stock, Day(20240617), 100000, rates, op, 0, nullptr, nullptr, nullptr), FALSE);

  // Sell logic 1 without techniques always sells; logic 2 only on a stop.
  stockown_t holding{};
  holding.share = 500;
  holding.buyPrice = 12.0;
  op.m_nSellLogic = 1;
  ASSERT_EQ(container.GetShouldSellShare(stock, Day(20240617), holding, op, &next, &share, &price), TRUE);
  EXPECT_EQ(share, 500u);
  EXPECT_DOUBLE_EQ(price, 0.98 * 10);
  op.m_nSellLogic = 2;
  EXPECT_EQ(container.GetShouldSellShare(stock, Day(20240617), holding, op, nullptr, nullptr, nullptr), FALSE);
  op.m_bStopLosing = 1;  // 0.9 x 12 = 10.8 above the close of 10
  EXPECT_EQ(container.GetShouldSellShare(stock, Day(20240617), holding, op, nullptr, nullptr, nullptr), TRUE);
  // The loss stop goes off again so that only the profit stop can cause the next sale.
  op.m_bStopLosing = 0;
  op.m_bStopProfit = 1;
  holding.buyPrice = 7.0;  // 1.3 x 7 = 9.1 below the close
  EXPECT_EQ(container.GetShouldSellShare(stock, Day(20240617), holding, op, nullptr, nullptr, nullptr), TRUE);
}

// The count is in hands of 100 and held within 32 bits even where unsigned long is wider. 1e15 /
// 0.01 would be 1e17 shares, so the result stops at 4294967200, the largest multiple of 100 not
// above 4294967295, instead of wrapping round.
TEST(StrategyEngineTest, ShareCountsStayInRangeForHugeSums) {
  EXPECT_EQ(AfxStrategyShares(100000.0 / 3, 10.03), 3300ul);
  EXPECT_EQ(AfxStrategyShares(1e15, 0.01), 4294967200ul);
  EXPECT_EQ(AfxStrategyShares(99, 1), 0ul);
}

// SimuOperateNextop settles the proposals of one stock for one day against that day's bar. The
// steps build on each other: the buy done early on provides the 100 shares that the later sale
// needs, so their order matters.
TEST(StrategyEngineTest, ProposalsAreExecutedMovedOrDroppedAtTheirDay) {
  StrategyWorld world;
  world.AddStock(u"600000", CKData());
  CStrategy strategy;
  trend_test::SetZone(strategy, 20240601, 20240630);
  strategy.SimuReset();
  CTechStock stock = Prepared(u"600000", {DayBar(20240617, 10, 10.5, 9.5, 10), DayBar(20240618, 10.2, 10.8, 10.1, 10.6),
                                          FlatDay(20240619, 10.6), DayBar(20240620, 10.6, 11.5, 10.0, 11.0)});
  // A reference into the strategy, so the checks below see the list that the strategy itself
  // keeps.
  COpRecordContainer& next = strategy.SimuGetNextOp();

  // A buy limited below the day's low is dropped.
  next.AddRecord(1, Day(20240618), u"600000", 100, 10.0, 0);
  // The low of 18 June is 10.1, so a limit of 10.0 is out of reach. The call still returns TRUE: a
  // dropped proposal is a normal outcome, not a failure.
  ASSERT_EQ(strategy.SimuOperateNextop(Day(20240618), next, stock), TRUE);
  EXPECT_EQ(next.GetSize(), 0);
  EXPECT_EQ(strategy.SimuGetOpRecord().GetSize(), 0);

  // A buy within the day is done at the open when the open is lower.
  next.AddRecord(1, Day(20240618), u"600000", 100, 10.5, 0);
  ASSERT_EQ(strategy.SimuOperateNextop(Day(20240618), next, stock), TRUE);
  ASSERT_EQ(strategy.SimuGetOpRecord().GetSize(), 1);
  EXPECT_FLOAT_EQ(static_cast<float>(strategy.SimuGetOpRecord()[0].price), 10.2f);
  EXPECT_NEAR(strategy.SimuGetOpRecord()[0].fee, 0.003 * 100 * 10.2, 1e-5);
  // The amount is 100 x 10.2 = 1020 and the fee 0.003 of it, 3.06, which leaves 998976.94.
  EXPECT_NEAR(strategy.SimuGetCurrentCash(), 1000000 - 1020 - 3.06, 1e-3);

  // A sell above the day's high is repriced at the sell multiple of the close and moved on.
  next.AddRecord(2, Day(20240618), u"600000", 100, 12.0, 0);
  // The high is 10.8, so 12.0 is not reached. Unlike the buy, the sale is kept, now asking 0.98 x
  // 10.6 = 10.388.
  ASSERT_EQ(strategy.SimuOperateNextop(Day(20240618), next, stock), TRUE);
  ASSERT_EQ(next.GetSize(), 1);
  EXPECT_EQ(CTrvTime(next[0].time).ToStockTimeDay(), 20240619u);
  EXPECT_NEAR(next[0].price, 0.98 * 10.6, 1e-5);

  // On a day without movement it waits for the next trading time.
  ASSERT_EQ(strategy.SimuOperateNextop(Day(20240619), next, stock), TRUE);
  // The single price of 10.6 would satisfy the asked 10.388, yet nothing is sold: a day without
  // movement counts as one without trading.
  ASSERT_EQ(next.GetSize(), 1);
  EXPECT_EQ(CTrvTime(next[0].time).ToStockTimeDay(), 20240620u);
  // The bar of 20 June runs from 10.0 to 11.5 and takes in 10.388, so the sale is done and the
  // holding goes with its last shares.
  ASSERT_EQ(strategy.SimuOperateNextop(Day(20240620), next, stock), TRUE);
  EXPECT_EQ(next.GetSize(), 0);
  ASSERT_EQ(strategy.SimuGetOpRecord().GetSize(), 2);
  EXPECT_EQ(strategy.SimuGetStockOwn().GetSize(), 0);

  // Proposals of later days and of other stocks are left alone.
  next.AddRecord(1, Day(20240621), u"600000", 100, 10.5, 0);
  next.AddRecord(1, Day(20240620), u"600001", 100, 10.5, 0);
  // The first proposal is dated a day later and the second names 600001 while the stock passed in
  // is 600000.
  ASSERT_EQ(strategy.SimuOperateNextop(Day(20240620), next, stock), TRUE);
  EXPECT_EQ(next.GetSize(), 2);
}

TEST(StrategyEngineTest, CashOperationsAndTheirChecks) {
  StrategyWorld world;
  world.AddStock(u"600000", CKData());
  CStrategy strategy;
  trend_test::SetZone(strategy, 20240601, 20240630);
  strategy.SimuReset();
  EXPECT_EQ(strategy.SimuOperate(Op(5, 20240603, u"", 0, 5000), 1), TRUE);
  EXPECT_DOUBLE_EQ(strategy.SimuGetCurrentCash(), 1005000);
  EXPECT_EQ(strategy.SimuOperate(Op(6, 20240604, u"", 0, 2000000), 1), FALSE);
  EXPECT_DOUBLE_EQ(strategy.SimuGetCurrentCash(), 1005000);
  EXPECT_EQ(strategy.SimuGetOpRecord().GetSize(), 1) << "a failed operation is not recorded";
  // Apart from the two date cases, the rows are dated 5 June, inside the zone and after the
  // deposit of 3 June, so the date is not what refuses them. The buy fails on money: 100000 x 11 =
  // 1100000 against 1005000.
  struct Case {
    const char* what;
    oprecord_t record;
  } refused[] = {
      {"outside the zones", Op(5, 20240701, u"", 0, 1)},
      {"before the last operation", Op(5, 20240602, u"", 0, 1)},
      {"an unknown stock", Op(3, 20240605, u"699999", 100, 1)},
      {"an unknown type", Op(7, 20240605, u"", 0, 1)},
      {"a buy beyond the cash", Op(1, 20240605, u"600000", 100000, 11)},
      {"a sale of shares not held", Op(2, 20240605, u"600000", 100, 11)},
  };
  for (const Case& c : refused) EXPECT_EQ(strategy.SimuOperate(c.record, 1), FALSE) << c.what;
  EXPECT_EQ(strategy.SimuGetOpRecord().GetSize(), 1);
  EXPECT_EQ(strategy.SimuOperate(Op(3, 20240605, u"600000", 100, 10), 1), TRUE);
  EXPECT_EQ(strategy.SimuGetStockOwn().GetSize(), 1);
  EXPECT_DOUBLE_EQ(strategy.SimuGetCurrentCash(), 1005000) << "a stock added costs no cash";
}

// A real operation may be entered with an earlier date, and whatever was recorded for later days
// is then dropped. Here the buy of 10 June stays, while the sale of 14 June and the deposit of 20
// June go.
TEST(StrategyEngineTest, RealOperationsEnteredBeforeOthersDropThem) {
  StrategyWorld world;
  const std::vector<DWORD> days = trend_test::Weekdays(20240603, 20);
  world.AddStock(u"600000", trend_test::WanderingBars(days, 10, 1));
  CStrategy strategy;
  strategy.AddStock(u"600000");
  ASSERT_EQ(strategy.PrepareData(nullptr, nullptr), TRUE);
  ASSERT_EQ(strategy.RealOperate(Op(1, 20240610, u"600000", 1000, 10), 1), TRUE);
  ASSERT_EQ(strategy.RealOperate(Op(2, 20240614, u"600000", 500, 11), 1), TRUE);
  ASSERT_EQ(strategy.RealOperate(Op(5, 20240620, u"", 0, 100), 1), TRUE);

  ASSERT_EQ(strategy.RealAddOpRecordStrict(Op(5, 20240612, u"", 0, 50)), TRUE);
  ASSERT_EQ(strategy.RealGetOpRecord().GetSize(), 2) << "the operations after it are dropped";
  EXPECT_EQ(strategy.RealGetOpRecord()[1].type, 5);
  // The buy cost 1000 x 10 without a fee, so 990050 remains. The 5500 from the dropped sale must
  // be gone again, and its 500 shares are back in the holding.
  EXPECT_DOUBLE_EQ(strategy.RealGetCurrentCash(), 1000000 - 10000 + 50);
  EXPECT_EQ(strategy.RealGetStockOwn()[0].share, 1000u);
  ASSERT_GE(strategy.RealGetAssetSerial().GetSize(), 1);
  EXPECT_EQ(strategy.RealGetAssetSerial()[strategy.RealGetAssetSerial().GetSize() - 1].time, Day(20240612).GetTime());

  // One that cannot be applied leaves the history as it was.
  EXPECT_EQ(strategy.RealAddOpRecordStrict(Op(6, 20240613, u"", 0, 5e6)), FALSE);
  EXPECT_EQ(strategy.RealGetOpRecord().GetSize(), 2);
  EXPECT_DOUBLE_EQ(strategy.RealGetCurrentCash(), 1000000 - 10000 + 50);

  // With two records the valid indexes are 0 and 1.
  EXPECT_EQ(strategy.RealDeleteOpRecordStrict(2), FALSE);
  EXPECT_EQ(strategy.RealDeleteOpRecordStrict(-1), FALSE);
  ASSERT_EQ(strategy.RealDeleteOpRecordStrict(0), TRUE) << "the first and every later one go";
  EXPECT_EQ(strategy.RealGetOpRecord().GetSize(), 0);
  EXPECT_DOUBLE_EQ(strategy.RealGetCurrentCash(), 1000000);
  EXPECT_EQ(strategy.RealGetStockOwn().GetSize(), 0);
}

// A callback that records what it was told and stops when asked to.
struct Progress {
  // Progress has to rise while a yield may move either way, so the two are collected apart.
  std::vector<DWORD> progress;
  std::vector<DWORD> yields;
  int stopAfter = -1;
  static int Callback(DWORD code, DWORD value, LPCWSTR message, void* cookie) {
    auto* self = static_cast<Progress*>(cookie);
    EXPECT_EQ(message, nullptr);
    (code == SIMULATION_PROGRESS ? self->progress : self->yields).push_back(value);
    // Returning 0 asks the run to stop. Only yields are counted: with stopAfter at 60, the call
    // that stores the 60th yield finds 60 < 60 false, so the run ends with exactly 60 of them.
    return self->stopAfter < 0 || static_cast<int>(self->yields.size()) < self->stopAfter;
  }
};

class StrategyRunTest : public testing::Test {
 protected:
  // 300 weekdays from Monday 2 January 2023 make sixty weeks and end on 23 February 2024. Bases of
  // 10, 15 and 20 with seeds 1 to 3 give the stocks different curves that are the same in each
  // test.
  StrategyRunTest() : days_(trend_test::Weekdays(20230102, 300)) {
    const char16_t* codes[] = {u"600000", u"600001", u"600002"};
    for (int i = 0; i < 3; ++i) world_.AddStock(codes[i], trend_test::WanderingBars(days_, 10 + 5 * i, i + 1));
    world_.AddStock(u"1A0001", trend_test::WanderingBars(days_, 3000, 9), CStockInfo::typeshIndex);
  }

  // Two techniques and the three stocks, over the last 200 days.
  void Define(CStrategy& strategy) {
    for (const char16_t* code : {u"600000", u"600001", u"600002"}) strategy.AddStock(code);
    strategy.GetSelectedTechsBuy().Add(STT_MACD);
    strategy.GetSelectedTechsBuy().Add(STT_KDJ);
    COpParam& op = strategy.GetOpParam();
    op.m_nBuyLogic = 2;
    op.m_nBuyLimit = 1;
    op.m_nSellLogic = 2;
    op.m_nSellLimit = -1;
    op.m_nStartAmount = 100000;
    // The first 100 days lie before the zone, so the techniques have history behind them on its
    // first day.
    trend_test::SetZone(strategy, days_[100], days_.back());
    // The reset comes last because the simulation takes its starting cash from the amount set
    // above.
    strategy.SimuReset();
  }

  StrategyWorld world_;
  std::vector<DWORD> days_;
};

// The books are worked out a second time from the recorded operations alone and compared day by
// day, so an error in cash, holdings or valuation shows at the first day it touches.
TEST_F(StrategyRunTest, AWholeSimulationKeepsItsBooks) {
  CStrategy strategy;
  Define(strategy);
  Progress progress;
  ASSERT_EQ(strategy.SimuRun(&Progress::Callback, &progress), TRUE);
  EXPECT_EQ(strategy.GetTechStockContainer().GetSize(), 3);
  const COpRecordContainer& ops = strategy.SimuGetOpRecord();
  ASSERT_GT(ops.GetSize(), 4) << "the techniques trade";
  for (int i = 0; i < ops.GetSize(); ++i) {
    EXPECT_EQ(strategy.GetOpParam().IsInTimeZones(ops[i].time), TRUE) << i;
    if (i > 0) {
      EXPECT_GE(ops[i].time, ops[i - 1].time);
    }
  }
  // Replaying the operations: the cash never goes below zero, and each asset entry is the cash
  // of its day plus the holdings at that day's closes.
  CStockOwnContainer own;
  double cash = 100000;
  int op = 0;
  const CAssetSerialContainer& assets = strategy.SimuGetAssetSerial();
  ASSERT_GT(assets.GetSize(), 150);
  for (int a = 0; a < assets.GetSize(); ++a) {
    // An entry shows the state after its day's trading, so operations up to and including its time
    // are applied first. op runs on between entries, which replays each operation once.
    for (; op < ops.GetSize() && ops[op].time <= assets[a].time; ++op) {
      CStockInfo info = trend_test::StockOf(TRV_MARKET_SHSE, ops[op].code, CStockInfo::typeshA);
      const double amount = ops[op].share * ops[op].price;
      if (ops[op].type == 1) {
        cash -= amount + ops[op].fee;
        own.AddStock(info, ops[op].share, ops[op].price);
      } else {
        cash += amount - ops[op].fee;
        own.RemoveStock(info, ops[op].share);
      }
      ASSERT_GE(cash, -1e-6) << op;
    }
    double sum = 0;
    ASSERT_EQ(strategy.GetTechStockContainer().GetSumAsset(assets[a].time, own, &sum), TRUE);
    EXPECT_NEAR(assets[a].cash, cash, 1e-4) << a;
    EXPECT_NEAR(assets[a].asset, cash + sum, 1e-4) << a;
    if (a > 0) {
      EXPECT_GT(assets[a].time, assets[a - 1].time);
    }
  }
  // The preparation's progress (a code at a time, then 10000), then the run's, rising to 10000;
  // every step also told the yield.
  ASSERT_GT(progress.progress.size(), 4u);
  EXPECT_EQ(progress.progress[0], 3333u);
  EXPECT_EQ(progress.progress[3], 10000u);
  EXPECT_EQ(progress.progress.back(), 10000u);
  // Index 4 is the run's first value and may lie below the preparation's closing 10000, so the
  // comparison starts with 5 against 4.
  for (size_t i = 5; i < progress.progress.size(); ++i) EXPECT_GE(progress.progress[i], progress.progress[i - 1]);
  EXPECT_GT(progress.yields.size(), 150u);
  int count = 0;
  EXPECT_EQ(ops.StatResults(&count, nullptr, nullptr, nullptr), TRUE);
  EXPECT_GT(count, 0);
}

// A run that is stopped, saved, loaded and continued must match one that ran through. That holds
// only if the file carries the whole running state: time, cash, holdings, pending proposals and
// records.
TEST_F(StrategyRunTest, AStoppedRunSavedAndLoadedEndsAsAWholeOne) {
  CStrategy whole;
  Define(whole);
  ASSERT_EQ(whole.SimuRun(nullptr, nullptr), TRUE);

  CStrategy first;
  Define(first);
  Progress progress;
  progress.stopAfter = 60;
  ASSERT_EQ(first.SimuRun(&Progress::Callback, &progress), FALSE) << "the callback stopped it";
  EXPECT_EQ(progress.yields.size(), 60u);
  const CTrvTime stoppedAt = first.SimuGetCurrentTime();
  EXPECT_LT(stoppedAt, whole.SimuGetCurrentTime());

  trend_test::TempFolder folder;
  const CTrvString path = folder.WindowsPath("half.stg");
  ASSERT_EQ(first.SaveStrategyFile(path), TRUE);
  CStrategy resumed;
  ASSERT_EQ(resumed.OpenStrategyFile(path, nullptr, 0), TRUE);
  EXPECT_EQ(resumed.SimuGetCurrentTime(), stoppedAt);
  EXPECT_DOUBLE_EQ(resumed.SimuGetCurrentCash(), first.SimuGetCurrentCash());
  EXPECT_EQ(resumed.SimuGetNextOp().GetSize(), first.SimuGetNextOp().GetSize());
  // The step it stopped on is done again: its proposals were made and are kept.
  ASSERT_EQ(resumed.SimuGotoNextTime(), TRUE);
  // The time was moved on just before, so this run continues with the step after the one it was
  // stopped in.
  ASSERT_EQ(resumed.SimuRun(nullptr, nullptr), TRUE);

  EXPECT_EQ(resumed.SimuGetCurrentTime(), whole.SimuGetCurrentTime());
  EXPECT_DOUBLE_EQ(resumed.SimuGetCurrentCash(), whole.SimuGetCurrentCash());
  ASSERT_EQ(resumed.SimuGetOpRecord().GetSize(), whole.SimuGetOpRecord().GetSize());
  // Records are compared as bytes, so time, price, fee and the viewed mark must agree, not just
  // the count.
  for (int i = 0; i < whole.SimuGetOpRecord().GetSize(); ++i)
    EXPECT_EQ(std::memcmp(&resumed.SimuGetOpRecord()[i], &whole.SimuGetOpRecord()[i], sizeof(oprecord_t)), 0) << i;
  EXPECT_EQ(resumed.SimuGetAssetSerial().GetSize(), whole.SimuGetAssetSerial().GetSize());
}

// The two failures differ. A stop leaves no prepared stocks, while an unknown code makes the
// result FALSE although the three known stocks are prepared, so FALSE alone does not mean an empty
// container.
TEST_F(StrategyRunTest, PreparationStopsWhenAskedAndCountsUnknownCodes) {
  CStrategy strategy;
  Define(strategy);
  Progress progress;
  progress.stopAfter = 0;
  auto stopAtOnce = [](DWORD, DWORD, LPCWSTR, void*) { return 0; };
  EXPECT_EQ(strategy.PrepareData(stopAtOnce, nullptr), FALSE);
  EXPECT_EQ(strategy.GetTechStockContainer().GetSize(), 0);
  strategy.AddStock(u"699999");
  EXPECT_EQ(strategy.PrepareData(nullptr, nullptr), FALSE) << "one code is not known";
  EXPECT_EQ(strategy.GetTechStockContainer().GetSize(), 3);
}

// RealRun only fills the list of proposals and records no operation here. Execution is left to
// RealOperateNextop, which looks at the viewed mark.
TEST_F(StrategyRunTest, RealModeProposesForTheLatestDayAndDoesOnlyViewedOnes) {
  CStrategy strategy;
  Define(strategy);
  strategy.GetOpParam().m_nBuyLogic = 1;  // every stock with a bar passes without techniques
  strategy.GetSelectedTechsBuy().RemoveAll();
  strategy.RealReset();
  EXPECT_EQ(strategy.RealGetCurrentTime().ToStockTimeDay(), days_.back());
  Progress progress;
  ASSERT_EQ(strategy.RealRun(&Progress::Callback, &progress), TRUE);
  EXPECT_EQ(progress.progress.back(), 10000u);
  ASSERT_EQ(strategy.RealGetNextOp().GetSize(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(strategy.RealGetNextOp()[i].type, 1);
  EXPECT_EQ(strategy.RealGetOpRecord().GetSize(), 0);

  // Proposals the user has not seen are dropped when their day comes; seen ones are done.
  CTechStock& stock = strategy.GetTechStockContainer().ElementAt(0);
  const CTrvTime last = Day(days_.back());
  // A list of the test's own, so the strategy's three proposals stay in place for the last check.
  COpRecordContainer proposals;
  // A limit of 1000 is far above this stock's prices of around 10, so the price cannot be why the
  // buy is dropped; the missing viewed mark is.
  proposals.AddRecord(1, last, stock.m_info.GetStockCode(), 100, 1000, 0);
  ASSERT_EQ(strategy.RealOperateNextop(last, proposals, stock), TRUE);
  EXPECT_EQ(proposals.GetSize(), 0);
  EXPECT_EQ(strategy.RealGetOpRecord().GetSize(), 0);
  proposals.AddRecord(1, last, stock.m_info.GetStockCode(), 100, 1000, 0);
  proposals[0].viewed = 1;
  ASSERT_EQ(strategy.RealOperateNextop(last, proposals, stock), TRUE);
  EXPECT_EQ(strategy.RealGetOpRecord().GetSize(), 1);
  strategy.OnRealOpViewed();
  for (int i = 0; i < strategy.RealGetNextOp().GetSize(); ++i) EXPECT_EQ(strategy.RealGetNextOp()[i].viewed, 1u);
}

// A copy takes over the codes but not the prepared stocks, so it starts with an empty container
// and has to prepare its own.
TEST_F(StrategyRunTest, CopiesLeaveThePreparedStocksToTheirOwner) {
  CStrategy strategy;
  Define(strategy);
  ASSERT_EQ(strategy.PrepareData(nullptr, nullptr), TRUE);
  {
    CStrategy copy(strategy);
    EXPECT_EQ(copy.GetTechStockContainer().GetSize(), 0);
    EXPECT_EQ(copy.GetStocks().GetSize(), 3);
    CStrategy assigned;
    assigned = strategy;
    ASSERT_EQ(assigned.PrepareData(nullptr, nullptr), TRUE);
    // The copied stock does not own its techniques. If it did, its destruction at the end of this
    // block would take them from the strategy that still runs below.
    CTechStock shared(strategy.GetTechStockContainer()[0]);
    EXPECT_EQ(shared.m_bAutoDelete, 0);
  }
  // The owner's techniques still answer after the copies went.
  ASSERT_EQ(strategy.SimuRun(nullptr, nullptr), TRUE);
}

// The text is a stock part and a technique part, divided by a semicolon and four spaces. Past
// three codes, the first three are followed by an ellipsis.
TEST_F(StrategyRunTest, SummaryNamesStocksAndTechniques) {
  CStrategy strategy;
  EXPECT_EQ(trend_test::Utf8(strategy.GetStockTechString()), "没有选中股票;    没有选中指标");
  Define(strategy);
  // rfind from position 0 can match only at the start, which makes it a prefix test and leaves the
  // technique part open.
  EXPECT_EQ(trend_test::Utf8(strategy.GetStockTechString()).rfind("600000,600001,600002;    ", 0), 0u)
      << "three codes: no ellipsis";
  strategy.AddStock(u"600003");
  const std::string text = trend_test::Utf8(strategy.GetStockTechString());
  EXPECT_EQ(text.rfind("600000,600001,600002...;    ", 0), 0u) << text;
  EXPECT_NE(text.find(trend_test::Utf8(AfxGetSTTShortName(STT_MACD))), std::string::npos) << text;
}

}  // namespace
