/*
 * Checks how cached price and depth records become rows, quantities and markers of the column, and
 * how the worker thread repeats its passes. A test puts a record into a cache singleton,
 * Update_Item lets the subscriber take it if its stamp is new, and the callbacks count it and hand
 * it to the market data. Depth quantities are read after UpdateIndividualListOnUI has run. The
 * tests use separate stamp ranges, since a record with a stamp already seen is not taken.
 */
#include "depth_ladder/ladder_market_data.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cfloat>
#include <cstring>
#include <stdexcept>
#include <string>

#include <boost/make_shared.hpp>

#include "base/time.h"
#include "base/virtual_time_for_testing.h"
#include "common_api/price_depth_data.h"
#include "depth_ladder/depth_records.h"
#include "depth_ladder/ladder_worker.h"
#include "depth_ladder/symbol_subscriber.h"
#include "ladder_test_support.h"
#include "testsupport/log_capture_for_testing.h"
#include "torviapi/df_push_records.h"
#include "torviapi/price_cache_depth.h"
#include "torviapi/price_cache_info.h"
#include "win32/thread.h"

namespace {

// Five bid levels from `best_bid` down and five ask levels from `best_ask` up, one point apart.
boost::shared_ptr<tagSYMBOL_PRICEDEPTH_RSP> Depth(const char* symbol, const char* stamp, double best_bid,
                                                  double best_ask, int first_qty = 10) {
  auto record = boost::make_shared<tagSYMBOL_PRICEDEPTH_RSP>();
  std::strcpy(record->BroadcastSymbol, symbol);
  std::strcpy(record->TimeStamp, stamp);
  record->Count = 1;
  for (int level = 0; level < kPriceDepthLevels; ++level) {
    // DBL_MAX stands for a missing price and must not be stepped, so it is repeated on all levels
    // with a quantity of 0. Otherwise a best bid of 17249 gives 17245 with quantity 14 on the
    // fifth level. Ask quantities start 20 higher, so a mix-up of the sides would show.
    record->Levels[level].BidPremium = best_bid == DBL_MAX ? DBL_MAX : best_bid - level;
    record->Levels[level].AskPremium = best_ask == DBL_MAX ? DBL_MAX : best_ask + level;
    record->Levels[level].BidDemand = best_bid == DBL_MAX ? 0 : first_qty + level;
    record->Levels[level].AskDemand = best_ask == DBL_MAX ? 0 : first_qty + 20 + level;
  }
  return record;
}

// High, low, open and EquPrice start out missing, so a test sets just the ones it is about. The
// previous close is filled in even when no_prev_close is set, which lets a test prove that the
// flag wins over the value.
boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> Prices(const char* symbol, const char* stamp, double last,
                                                        double prev_close, int no_prev_close = 0) {
  auto record = boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>();
  std::strcpy(record->BroadcastSymbol, symbol);
  std::strcpy(record->TimeStamp, stamp);
  record->Count = 1;
  record->LastPrice = last;
  record->PrevClosePrice = prev_close;
  record->HighPrice = DBL_MAX;
  record->LowPrice = DBL_MAX;
  record->OpenPrice = DBL_MAX;
  record->EquPrice = DBL_MAX;
  record->NoPrevClose = no_prev_close;
  return record;
}

// A ladder's market data over the seed's HSIF4 (whole points), its subscriber wired to it as
// the pane wires them.
class LadderMarketDataTest : public ::testing::Test {
 protected:
  LadderMarketDataTest() {
    column_.SetSymbolParameters(0, 0, 1);
    market_.SetHKF(true);
    // Both callbacks are in place before SetSymbol names the symbol, so no record can arrive
    // without being counted.
    subscriber_.SetDetailCallback([this](boost::shared_ptr<CPriceDepth_Data> data) {
      ++depths_;
      market_.OnUpdatePriceDepth(data);
    });
    subscriber_.SetUpdateCallback([this](boost::shared_ptr<CPriceInfo> info) {
      ++prices_;
      market_.OnPriceInfoUpdate(info);
    });
    subscriber_.SetSymbol("HSIF4");
  }
  // The callbacks capture this fixture, so the subscriber is unregistered while the members they
  // use still exist.
  ~LadderMarketDataTest() override { subscriber_.UnRegSymbol(); }

  int BidQty(double price) const {
    const PriceRowItem* item = column_.FindItem(column_.FindRow(price));
    // -1 means that there is no such row, which keeps it apart from a row whose quantity is 0.
    return item != nullptr ? item->bid_qty.load() : -1;
  }
  int AskQty(double price) const {
    const PriceRowItem* item = column_.FindItem(column_.FindRow(price));
    return item != nullptr ? item->ask_qty.load() : -1;
  }

  ladder_testing::LadderEnvironment environment_;
  LadderPriceColumn column_;
  CSymbolSubscriber subscriber_;
  // market_ holds on to the column and the subscriber, so it is declared after them: built last,
  // destroyed first.
  LadderMarketData market_{column_, subscriber_};
  int depths_ = 0;
  int prices_ = 0;
};

TEST_F(LadderMarketDataTest, DepthQuantitiesFollowTheLevelsAndLeaveTheRowsTheyLeft) {
  // A null record is passed over, and the column is still built from the next one.
  market_.OnPriceInfoUpdate(nullptr);
  CSymbolPriceInfo::GetInstance()->UpdatePriceInfoPrice(Prices("HSIF4", "100", 17250, 17200));
  CSymbolPriceDepth::GetInstance()->UpdatePriceDepth(Depth("HSIF4", "100", 17249, 17251));
  market_.Update_Item();
  // The centre is the previous close of 17200, not the last price of 17250.
  ASSERT_EQ(column_.FindRow(17200), LadderSymbolData::kCentreRow) << "built around the previous close";
  EXPECT_TRUE(market_.TakeDirty());
  market_.UpdateIndividualListOnUI();
  EXPECT_EQ(BidQty(17249), 10);
  EXPECT_EQ(BidQty(17245), 14);
  EXPECT_EQ(AskQty(17251), 30);
  EXPECT_EQ(column_.BestBid().load(), 17249);
  EXPECT_EQ(column_.BestAsk().load(), 17251);

  // Both caches still hold stamp 100, so neither callback runs again and nothing becomes dirty.
  market_.Update_Item();
  EXPECT_EQ(depths_, 1) << "an equal stamp is not taken again";
  EXPECT_EQ(prices_, 1);
  EXPECT_FALSE(market_.IsDirty());

  // All bids move down a point: 17248, second level with 11 before, is now the best with 10. 17249
  // is no longer among the levels and must be emptied, not left at its old 10.
  CSymbolPriceDepth::GetInstance()->UpdatePriceDepth(Depth("HSIF4", "101", 17248, 17252));
  market_.Update_Item();
  EXPECT_EQ(depths_, 2);
  market_.UpdateIndividualListOnUI();
  EXPECT_EQ(BidQty(17249), 0) << "the old best bid's row is empty";
  EXPECT_EQ(AskQty(17251), 0);
  EXPECT_EQ(BidQty(17248), 10);
  EXPECT_EQ(column_.BestBid().load(), 17248);
}

TEST_F(LadderMarketDataTest, AMissingPreviousCloseKeepsTheStoredOne) {
  // A close of DBL_MAX is not stored. The 0 of the fresh market data stays and becomes the centre,
  // while the last price of the same record is still taken.
  CSymbolPriceInfo::GetInstance()->UpdatePriceInfoPrice(Prices("HSIF4", "200", 17250, DBL_MAX));
  market_.Update_Item();
  EXPECT_EQ(market_.GetPrevClose(), 0.0);
  EXPECT_EQ(column_.FindRow(0), LadderSymbolData::kCentreRow) << "built around the stored close, 0 after clearing";
  EXPECT_EQ(market_.GetLast(), 17250);
}

TEST_F(LadderMarketDataTest, WithoutAPreviousCloseTheFirstDepthCentresTheColumn) {
  struct Case {
    // With both sides present the centre is their midpoint, (17249 + 17251) / 2 = 17250; with
    // neither it falls back to 0.
    double bid, ask, centre;
  } const cases[] = {{17249, 17251, 17250}, {DBL_MAX, DBL_MAX, 0}};
  // The counter runs on across the cases, 301 and 302 and then 303 and 304, so no record repeats a
  // stamp already seen.
  int stamp = 300;
  for (const Case& c : cases) {
    column_.Clear();
    market_.Clear();
    const std::string price_stamp = std::to_string(++stamp);
    CSymbolPriceInfo::GetInstance()->UpdatePriceInfoPrice(Prices("HSIF4", price_stamp.c_str(), 17250, 17100, 1));
    CSymbolPriceDepth::GetInstance()->UpdatePriceDepth(nullptr);
    boost::shared_ptr<CPriceInfo> info(new CPriceInfo);
    tagSYMBOL_PRICEINFO_PRICE_RSP push = *Prices("HSIF4", "0", 17250, 17100, 1);
    info->UpdateByPricePush(push);
    // The price is handed over directly rather than through Update_Item, which could bring in a
    // depth record as well. The 17100 it carries must not centre the column, because NoPrevClose
    // is set.
    market_.OnPriceInfoUpdate(info);
    EXPECT_TRUE(column_.Data()->rows.empty()) << "the price information alone builds nothing";
    const std::string depth_stamp = std::to_string(++stamp);
    CSymbolPriceDepth::GetInstance()->UpdatePriceDepth(Depth("HSIF4", depth_stamp.c_str(), c.bid, c.ask));
    market_.Update_Item();
    EXPECT_EQ(column_.FindRow(c.centre), LadderSymbolData::kCentreRow) << c.bid << " " << c.ask;
  }
}

TEST_F(LadderMarketDataTest, ClearingKeepsTheLastPriceAndRebuildsFromTheNextRecords) {
  CSymbolPriceInfo::GetInstance()->UpdatePriceInfoPrice(Prices("HSIF4", "400", 17250, 17200));
  market_.Update_Item();
  column_.Clear();
  // The column and the market data are cleared together. Clearing the market data also forgets the
  // stamps, so the same record with stamp 400 is taken a second time and rebuilds the rows around
  // 17200.
  market_.Clear();
  EXPECT_EQ(market_.GetLast(), 17250) << "the last price stays until the next symbol's";
  EXPECT_EQ(market_.GetPrevClose(), 0.0);
  market_.Update_Item();
  EXPECT_EQ(prices_, 2) << "the fresh stamps take the cached record at once";
  EXPECT_EQ(column_.FindRow(17200), LadderSymbolData::kCentreRow);
}

TEST_F(LadderMarketDataTest, MarkersFollowTheHighAndTheClose) {
  // This record has no high; it builds the rows that the later markers are set on.
  CSymbolPriceInfo::GetInstance()->UpdatePriceInfoPrice(Prices("HSIF4", "500", 17250, 17200));
  market_.Update_Item();
  auto high = Prices("HSIF4", "501", 17260, 17200);
  high->HighPrice = 17270;
  CSymbolPriceInfo::GetInstance()->UpdatePriceInfoPrice(high);
  market_.Update_Item();
  EXPECT_EQ(column_.FindItem(column_.FindRow(17270))->markers.load(), kMarkerHigh);
  // When the high goes from 17270 to 17280 the old row must lose its marker, or two rows would
  // show a high. Comparing the whole marker value also shows that no other marker sits on the row.
  high = Prices("HSIF4", "502", 17260, 17200);
  high->HighPrice = 17280;
  CSymbolPriceInfo::GetInstance()->UpdatePriceInfoPrice(high);
  market_.Update_Item();
  EXPECT_EQ(column_.FindItem(column_.FindRow(17270))->markers.load(), 0);
  EXPECT_EQ(column_.FindItem(column_.FindRow(17280))->markers.load(), kMarkerHigh);
  EXPECT_EQ(column_.FindItem(column_.FindRow(17200))->markers.load(), kMarkerPrevClose);
}

TEST_F(LadderMarketDataTest, ValidBidAskAndSymbolParameters) {
  double bid = 0;
  double ask = 0;
  // A missing bid takes the value of the other side, here 5; with both missing the two become 0
  // instead of DBL_MAX.
  LadderMarketData::GetValidBidAskForPClose(DBL_MAX, 5, bid, ask);
  EXPECT_EQ(bid, 5);
  LadderMarketData::GetValidBidAskForPClose(DBL_MAX, DBL_MAX, bid, ask);
  EXPECT_EQ(bid, 0);
  EXPECT_EQ(ask, 0);
  EXPECT_EQ(market_.GetSymbolTickPrice(), 1.0) << "without a record";
  EXPECT_TRUE(market_.GetCurrentSymbol().empty());
  // The current symbol comes from a record that was taken, so it is empty here although the
  // subscriber already has its symbol.
  CSymbolPriceDepth::GetInstance()->UpdatePriceDepth(Depth("HSIF4", "600", 17249, 17251));
  market_.Update_Item();
  EXPECT_EQ(market_.GetCurrentSymbol(), "HSIF4");
}

// The workers on virtual time: each wakes every 250 ms, logs a failing pass and goes on,
// and ends at the next wake-up once signalled.
TEST(LadderWorkerTest, PassesRunOnTheTickClockAndAFailingPassIsLogged) {
  base::VirtualTimeForTesting time;
  testsupport::LogCaptureForTesting log;
  std::atomic<int> passes{0};
  LadderWorker worker("refresh", [&] {
    // The count rises before the throw, so reaching three passes means that the thread survived
    // the first and completed later ones.
    if (++passes == 1) throw std::runtime_error("first pass");
  });
  worker.Start();
  while (passes.load() < 3) {
    while (time.TimedWaitCount() == 0) Sleep(0);
    // The clock moves once the worker is in its timed wait; moving it earlier would pass the
    // period with nobody waiting for it.
    time.Advance(base::TimeDelta::FromMilliseconds(LadderWorker::kPeriodMs));
    while (time.TimedWaitCount() == 0 && passes.load() < 3) Sleep(0);
  }
  EXPECT_NE(log.Text().find("first pass"), std::string::npos);
  // Virtual time stands still from here on, so Join returns without another period having to
  // elapse.
  worker.Signal();
  worker.Join();
  EXPECT_FALSE(worker.IsRunning());
}

TEST(LadderWorkerTest, ASignalDuringAPassEndsTheThreadAfterIt) {
  // Two flags fix the order: in_pass tells the test that the pass has begun, and release keeps it
  // running until the signal is given. Releasing must come before Join, which would otherwise wait
  // forever for the blocked pass.
  std::atomic<bool> in_pass{false};
  std::atomic<bool> release{false};
  std::atomic<int> passes{0};
  LadderWorker worker("price-update", [&] {
    ++passes;
    in_pass = true;
    while (!release.load()) Sleep(1);
  });
  worker.Start();
  while (!in_pass.load()) Sleep(1);
  worker.Signal();
  release = true;
  worker.Join();
  // One pass shows that the signal was noticed at the end of the running pass and no further one
  // began.
  EXPECT_EQ(passes.load(), 1);
}

}  // namespace
