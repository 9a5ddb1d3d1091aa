// The options price model: what a load asks and subscribes, the window around the
// at-the-money strike, replies, pushes and the polling thread's records, and Close.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "option_test_support.h"
#include "quote_test_support.h"
#include "quoteboard/options_price_model.h"
#include "testsupport/position_records_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/df_push_records.h"
#include "torviapi/df_records.h"
#include "torviapi/replies/symbol_system_replies.h"

namespace {

using namespace option_test;
using testsupport::PutText;

// Flag texts of the classes, whose category is read from them (positions from 1: option,
// stock, call, -, spread; a fifth "0" would mark a class not offered). An option class that
// is no stock's follows a future.
constexpr const char* kModelIndexCallFlags = "1010";     // category 1, on a future
constexpr const char* kModelStockCategory4 = "0100";     // category 4
constexpr const char* kModelStockOptionFlags = "1110";   // category 5
constexpr const char* kModelSymbolOptionFlags = "1000";  // category 0, on a future
// With these flags the tests expect the class code itself as the underlying's symbol (QMU),
// whereas "1000" takes the future that the provider returns (QMPF).
constexpr const char* kModelClassFlags = "0000";         // category 0, followed as a class

// Planted in the CCommData singleton, where it stays after the test. `decimals` shows in the
// underlying's texts: with 1, a price of 150.5 reads "150.5".
void PlantModelClass(const std::string& market, const std::string& code, const std::string& flags, int decimals = 0) {
  MarketClassCache::ClassItem item;
  PutText(item.Class, code);
  PutText(item.Exchange, market);
  PutText(item.Market, market);
  PutText(item.StatusFlag, flags);
  item.DecInPremium = decimals;
  CCommData::GetInstance()->AddSymbolClass(&item);
}

std::vector<double> StrikesFrom(double from, double step, int count) {
  std::vector<double> strikes;
  // Each strike is computed from the start, so rounding does not add up. The last is from + step *
  // (count - 1): 1000, 100 and 100 end at 10900.
  for (int i = 0; i < count; ++i) strikes.push_back(from + step * i);
  return strikes;
}

// Turns what a model reports into data: each callback appends to a vector or raises a counter, so
// a test can check how often the model called and with what. The delegate records the broadcast
// registrations, and `sent_` the requests. The callbacks hold `this`, and the tests close their
// models before the fixture goes.
class OptionsPriceModelTest : public ::testing::Test {
 protected:
  OptionsPriceModelTest() : provider_(FakeProvider::Create()) {}

  // A model whose callbacks record what they are given.
  boost::shared_ptr<OptionsPriceModel> MakeModel(bool atm = false, bool adv = false) {
    // Just the address of `visitor_` matters; handles carry it, and a test compares it.
    auto model = OptionsPriceModel::Create(&visitor_, provider_);
    // Tests that loop over cases replace this sender with one of their own, so that each case
    // counts from zero.
    model->SetRequestSender(sent_.Sender());
    // Both modes are set before the caller's Load, which already depends on them.
    model->SetAtmMode(atm);
    model->SetAdvMode(adv);
    model->SetOnRowsBuilt([this](const OptionsPriceModel::Rows& rows) { built_.push_back(rows); });
    model->SetOnRowsUpdated([this](const OptionsPriceModel::Rows& rows) { updated_.push_back(rows); });
    model->SetOnUnderlyingUpdated(
        [this](const boost::shared_ptr<UnderlyingOptionPrice>& u) { underlyings_.push_back(u); });
    model->SetOnContractSize([this](int size) { sizes_.push_back(size); });
    model->SetOnWaitForUnderlying([this] { ++waits_; });
    model->SetOnUnderlyingPrice([this] { ++underlying_prices_; });
    model->SetOnEas([this](const boost::shared_ptr<BasePushRespond>&) { ++eas_; });
    return model;
  }

  // Registrations still standing, as opposed to Count, which adds up the calls ever made.
  int Live(const std::string& operation) const { return delegate_.broadcasts.LiveCount(operation); }
  int Count(const std::string& operation) const {
    int count = 0;
    for (const std::string& call : delegate_.broadcasts.calls()) {
      // The recorded call must begin with the operation, followed by a space or by "[] ". This way
      // "RegSymboOptionStatPush" does not count "UnRegSymboOptionStatPush", nor a longer name with
      // the same beginning.
      if (call.compare(0, operation.size() + 1, operation + " ") == 0 ||
          call.compare(0, operation.size() + 3, operation + "[] ") == 0) {
        ++count;
      }
    }
    return count;
  }

  // Declared first, so it is in place before the other members and outlives them.
  testsupport::RecordingDelegateForTesting delegate_;
  boost::shared_ptr<FakeProvider> provider_;
  SentRequests sent_;
  int visitor_ = 0;
  std::vector<OptionsPriceModel::Rows> built_;
  std::vector<OptionsPriceModel::Rows> updated_;
  std::vector<boost::shared_ptr<UnderlyingOptionPrice>> underlyings_;
  std::vector<int> sizes_;
  int waits_ = 0;
  int underlying_prices_ = 0;
  int eas_ = 0;
};

TEST_F(OptionsPriceModelTest, ALoadSendsTheRequestsItsChainNeeds) {
  struct Case {
    const char* name;
    std::string market;
    std::string symbol_class;
    std::string flags;
    std::string exchange;
    std::size_t contract_size, index_price, futures, stats;
  };
  // The numbers are the requests expected for contract size, index price, underlying futures and
  // statistics, in that order. In these cases HKF asks for an index price and NHK for futures
  // instead, contract size goes with the stock option class, and the 51-character code sends none
  // of the four.
  const std::vector<Case> cases = {
      {"an HKF stock option class", "HKF", "QMA", kModelStockOptionFlags, "HKF", 1, 1, 0, 1},
      {"an HKF class of category 4", "HKF", "QMB", kModelStockCategory4, "HKF", 0, 1, 0, 1},
      {"an NHK class", "NHK", "QMN", kModelIndexCallFlags, "NHK", 0, 0, 1, 1},
      {"a class code of 51 characters", "HKF", std::string(51, 'Q'), kModelStockOptionFlags, "HKF", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Declared before the model, so it is destroyed after the model that holds its sender.
    SentRequests sent;
    SeriesFields fields;
    fields.exchange = c.exchange;
    provider_->chain = Chain({100, 200}, fields);
    auto model = MakeModel();
    model->SetRequestSender(sent.Sender());
    model->Load(c.market, c.symbol_class, "202403", c.flags);
    EXPECT_EQ(c.contract_size, sent.Of<CAPI_symbol_request_contract_size_field>().size()) << c.name;
    EXPECT_EQ(c.index_price, sent.Of<CAPI_client_symbol_queryprice_field>().size()) << c.name;
    EXPECT_EQ(c.futures, sent.Of<CAPI_symbol_options_underlyingfutures>().size()) << c.name;
    EXPECT_EQ(c.stats, sent.Of<CAPI_client_symbol_queryoptionsstat>().size()) << c.name;
    // This loop runs zero times where no index price is expected; the count above covers those
    // cases.
    for (const auto& index : sent.Of<CAPI_client_symbol_queryprice_field>()) {
      EXPECT_EQ(11, index->GetData().QueryType) << c.name;
      EXPECT_EQ(c.symbol_class, std::string(index->GetData().Symbol)) << c.name;
    }
    for (const auto& handle : sent.all()) EXPECT_EQ(&visitor_, handle->GetVistorPtr()) << c.name;
    // Ends this model's subscriptions before the next case loads with the same provider and
    // delegate.
    model->Close();
  }
}

TEST_F(OptionsPriceModelTest, TheOptionStatisticsAreSubscribedOnlyInAdvancedMode) {
  provider_->chain = Chain({100, 200});
  for (const bool adv : {false, true}) {
    SentRequests sent;
    auto model = MakeModel(false, adv);
    model->SetRequestSender(sent.Sender());
    // Count covers both passes of the loop, so the registrations of this Load are taken as a
    // difference.
    const int before = Count("RegSymboOptionStatPush");
    model->Load("HKF", "QMS", "202403", kModelIndexCallFlags);
    // The request itself goes out in both modes and carries the mode in AdvMode; what advanced
    // mode adds is the push registration.
    const auto stats = sent.Of<CAPI_client_symbol_queryoptionsstat>();
    ASSERT_EQ(1u, stats.size());
    EXPECT_EQ(adv ? 1 : 0, stats[0]->m_data.AdvMode);
    EXPECT_EQ("QMS", std::string(stats[0]->m_data.SymbolClass));
    EXPECT_EQ("202403", std::string(stats[0]->m_data.Month));
    EXPECT_EQ(adv ? 2 : 0, Count("RegSymboOptionStatPush") - before) << "calls and puts";
    model->Close();
  }
}

TEST_F(OptionsPriceModelTest, RowsCarryTheTimeToExpiryOfTheFirstSeries) {
  // Exploded names the weekday before the day of the month: 5 is Friday and 1 the day, so the
  // clock stands at noon on 1 March 2024.
  base::Time::Exploded first = {2024, 3, 5, 1, 12, 0, 0, 0};
  // The clock has to be set before Load. The series expire on 28 March, which gives 28 - 1 = 27
  // days; the half day already gone by noon is not taken off.
  base::VirtualTimeForTesting clock(base::Time::FromLocalExploded(first));
  provider_->chain = Chain({100, 200});
  auto model = MakeModel();
  model->Load("HKF", "QMT", "202403", kModelIndexCallFlags);
  ASSERT_EQ(1u, built_.size());
  // Two strikes with a call and a put each: C100, P100, C200, P200. Index 3 is thus the last row,
  // and it has the time as well.
  ASSERT_EQ(4u, built_[0].size());
  EXPECT_DOUBLE_EQ(27.0 / 365, built_[0][3]->GetYearsToExpiry());
  EXPECT_DOUBLE_EQ(std::sqrt(27.0 / 365), built_[0][3]->GetSqrtYearsToExpiry());
  EXPECT_EQ("C100", built_[0][0]->GetSymbolText());
  // Outside at-the-money mode the rows are built within Load, without waiting for an underlying
  // price.
  EXPECT_EQ(0, waits_);
  model->Close();
}

TEST_F(OptionsPriceModelTest, RefreshKeepsTheWindowAroundTheAtTheMoneyStrike) {
  // 100 strikes of a call and a put each; a price between the 50th and 51st strike.
  provider_->chain = Chain(StrikesFrom(1000, 100, 100));
  // A copy of all 200 series in their order, to compare the ends of the narrowed window with.
  const auto all = provider_->chain;
  PlantModelClass("HKF", "QMW", kModelStockCategory4);
  auto model = MakeModel(true);
  model->Load("HKF", "QMW", "202403", kModelStockCategory4);
  // In at-the-money mode Load reports that it waits and builds no rows; they come with Refresh,
  // once a price is known.
  EXPECT_EQ(1, waits_) << "waits for the underlying";
  EXPECT_TRUE(built_.empty());
  ASSERT_EQ(1u, sent_.Of<CAPI_client_symbol_queryprice_field>().size());
  // Allocated with new because Answer takes the record over.
  auto index = new tagCLIENT_SYMBOL_QUERYPRICE_RSP;
  PutText(index->Symbol, "QMW");
  index->LastPrice = 5950;
  Answer(sent_.Of<CAPI_client_symbol_queryprice_field>()[0], index);
  EXPECT_DOUBLE_EQ(5950, model->GetUnderlyingPrice());
  EXPECT_EQ(0, underlying_prices_) << "in at-the-money mode the price waits for Refresh";

  double strike = 0;
  int position = 0;
  // Asked before Refresh, while the model still has the whole chain. The strike at index i is 1000
  // + 100i, and its call is at place 2i. 5900 is index 49, the highest strike below 5950, but the
  // position is that of the next strike's call: 6000 is index 50, so 100.
  ASSERT_TRUE(model->FindAtm(5950, &strike, &position));
  EXPECT_EQ(100, position);
  EXPECT_DOUBLE_EQ(5900, strike);

  model->Refresh();
  const auto series = model->GetSeries();
  // The window starts at 100 - 42 = 58. The strike's own first series is the call of 5900 at place
  // 98, and 98 + 42 = 140 is the end, not included. Places 58 to 139 make 82 series.
  ASSERT_EQ(82u, series.size()) << "58 dropped before, everything 42 places after the strike's first series";
  EXPECT_EQ(all[58]->symbol(), series.front()->symbol());
  EXPECT_EQ(all[139]->symbol(), series.back()->symbol());
  ASSERT_EQ(1u, built_.size());
  EXPECT_EQ(82u, built_[0].size());
  // Exactly 82 means that none of the 118 series outside the window is subscribed.
  EXPECT_EQ(82, Live("RegSymbolPriceInfoPrice")) << "the window's series are subscribed";
  EXPECT_EQ(82, Live("RegSymbolPriceInfoBidask"));
  EXPECT_EQ(1, Live("RegSymbolPriceInfoEOSUnderlying")) << "the index";
  model->Close();
}

TEST_F(OptionsPriceModelTest, AnUnsetOrZeroPriceLeavesTheSeriesWhole) {
  provider_->chain = Chain(StrikesFrom(1000, 100, 30));
  // DBL_MAX stands for a price that was never set. The model treats it like 0: its underlying
  // price stays 0, and Refresh has nothing to centre a window on.
  for (const double price : {0.0, DBL_MAX}) {
    SentRequests sent;
    auto model = MakeModel(true);
    model->SetRequestSender(sent.Sender());
    model->Load("HKF", "QMZ", "202403", kModelStockCategory4);
    ASSERT_EQ(1u, sent.Of<CAPI_client_symbol_queryprice_field>().size());
    auto index = new tagCLIENT_SYMBOL_QUERYPRICE_RSP;
    index->LastPrice = price;
    Answer(sent.Of<CAPI_client_symbol_queryprice_field>()[0], index);
    EXPECT_EQ(0, model->GetUnderlyingPrice()) << price;
    model->Refresh();
    // 30 strikes with a call and a put each, none cut off.
    EXPECT_EQ(60u, model->GetSeries().size()) << price;
    ASSERT_FALSE(built_.empty());
    // The last entry is checked because `built_` belongs to the fixture and still holds the rows
    // of the first pass.
    EXPECT_EQ(60u, built_.back().size()) << price;
    model->Close();
  }
}

TEST_F(OptionsPriceModelTest, FindAtmRescalesAndGivesUp) {
  const auto chain = Chain(StrikesFrom(20000, 1000, 11));
  double strike = 0;
  int position = 0;
  // 2450 lies below every strike (20000 to 30000), so it is tried ten times larger. 24500 falls
  // between 24000 at index 4 and 25000 at index 5; the lower one is the strike, and the position
  // is 2 * 5 = 10, the call of the upper one.
  ASSERT_TRUE(OptionsPriceModel::FindAtmIn(chain, 2450, &strike, &position)) << "found as 24 500";
  EXPECT_DOUBLE_EQ(24000, strike);
  EXPECT_EQ(10, position);
  // The first five are no usable prices. 1e6 and 1e-300 are, but both are powers of ten, and no
  // power of ten lies between 20000 and 30000, so scaling by tens never brings them among the
  // strikes.
  for (const double price : {-1.0, 0.0, std::nan(""), DBL_MAX, HUGE_VAL, 1e6, 1e-300}) {
    EXPECT_FALSE(OptionsPriceModel::FindAtmIn(chain, price, &strike, &position)) << price;
  }
  const OptionsPriceModel::Series one{chain[0]};
  // Fails even though the price equals the single strike: there is no neighbour to place it
  // between.
  EXPECT_FALSE(OptionsPriceModel::FindAtmIn(one, 20000, &strike, &position)) << "one series";
}

TEST_F(OptionsPriceModelTest, AWideUnderlyingWidensTheWindow) {
  provider_->chain = Chain({100, 200});
  auto model = MakeModel(true);
  model->Load("HKF", "QMX", "202403", kModelStockCategory4);
  // The normal width holds after Load, before the underlying is known.
  EXPECT_EQ(OptionsPriceModel::kHalfWidth, model->GetAtmHalfWidth());
  auto index = new tagCLIENT_SYMBOL_QUERYPRICE_RSP;
  PutText(index->Symbol, "MINI S&P 500");
  index->LastPrice = 150;
  Answer(sent_.Of<CAPI_client_symbol_queryprice_field>()[0], index);
  // The reply alone changes the width; no Refresh is needed first.
  EXPECT_EQ(OptionsPriceModel::kWideHalfWidth, model->GetAtmHalfWidth());
  model->Close();
}

TEST_F(OptionsPriceModelTest, RepliesUpdateTheRowsUntilClose) {
  provider_->chain = Chain({100, 200});
  PlantModelClass("HKF", "QMR", kModelStockOptionFlags);
  auto model = MakeModel();
  model->Load("HKF", "QMR", "202403", kModelStockOptionFlags);
  const auto stat = sent_.Of<CAPI_client_symbol_queryoptionsstat>();
  ASSERT_EQ(1u, stat.size());

  // The counts must agree with the lengths of the arrays. The reply holds three statistics, one of
  // them for a symbol that is not in the chain.
  auto reply = new tagCLIENT_SYMBOL_QUERYOPTIONSSTAT_RSP;
  reply->CallCount = 1;
  reply->Calls = new tagCLIENT_SYMBOL_OPTIONS_STAT_ROW[1];
  PutText(reply->Calls[0].Symbol, "C200");
  reply->Calls[0].Delta = 0.5;
  reply->PutCount = 2;
  reply->Puts = new tagCLIENT_SYMBOL_OPTIONS_STAT_ROW[2];
  PutText(reply->Puts[0].Symbol, "P100");
  reply->Puts[0].Delta = -0.25;
  PutText(reply->Puts[1].Symbol, "NOTINCHAIN");
  Answer(stat[0], reply);
  // One report for the whole reply, not one per statistic. NOTINCHAIN is dropped, so two rows
  // remain, the call before the put.
  ASSERT_EQ(1u, updated_.size());
  ASSERT_EQ(2u, updated_[0].size());
  EXPECT_EQ("0.500", updated_[0][0]->GetDeltaText());
  EXPECT_EQ("-0.250", updated_[0][1]->GetDeltaText());

  auto size = new SymbolRequestContractSizeRsp;
  size->ContractSize = 50;
  Answer(sent_.Of<CAPI_symbol_request_contract_size_field>()[0], size);
  EXPECT_EQ(std::vector<int>{50}, sizes_);

  // Answer frees this record and puts an error in its place, so the callback runs without
  // statistics.
  Answer(stat[0], new tagCLIENT_SYMBOL_QUERYOPTIONSSTAT_RSP, true);
  EXPECT_EQ(1u, updated_.size()) << "an error reply changes nothing";

  // `sent_` still holds the handles after Close, so the replies below can reach their callbacks.
  // The values differ from the earlier ones (0.7 for 0.5, 10 for 50).
  model->Close();
  auto late = new tagCLIENT_SYMBOL_QUERYOPTIONSSTAT_RSP;
  late->CallCount = 1;
  late->Calls = new tagCLIENT_SYMBOL_OPTIONS_STAT_ROW[1];
  PutText(late->Calls[0].Symbol, "C200");
  late->Calls[0].Delta = 0.7;
  Answer(stat[0], late);
  auto late_size = new SymbolRequestContractSizeRsp;
  late_size->ContractSize = 10;
  Answer(sent_.Of<CAPI_symbol_request_contract_size_field>()[0], late_size);
  EXPECT_EQ(1u, updated_.size()) << "a reply after Close calls nothing";
  EXPECT_EQ(1u, sizes_.size());
  // A record handed in directly is ignored after Close too, although C200 was in the chain.
  model->ApplyBidAsk(quote_test::BidAsk("C200", 1, 1, 1, 2, 2));
  EXPECT_EQ(1u, updated_.size());
}

TEST_F(OptionsPriceModelTest, ThePollingThreadsRecordsReachTheRows) {
  provider_->chain = Chain({100, 200});
  // One premium decimal for the underlying against two for the series: a last price of 100 reads
  // "100.0" here and "100.00" in a row.
  provider_->symbols["QMPF"] = Underlying("QMPF", "HKF", 1);
  // The same detail is found both as the class's underlying and by its symbol.
  provider_->underlying = provider_->symbols["QMPF"];
  auto model = MakeModel();
  model->Load("HKF", "QMP", "202403", kModelSymbolOptionFlags);
  ASSERT_EQ(1u, underlyings_.size()) << "the underlying's detail is reported at once";
  EXPECT_EQ("QMPF", underlyings_[0]->GetSymbol());

  model->ApplyBidAsk(quote_test::BidAsk("P200", 1, 1.5, 3, 1.75, 4));
  ASSERT_EQ(1u, updated_.size());
  ASSERT_EQ(1u, updated_[0].size());
  EXPECT_EQ("1.50", updated_[0][0]->GetBidText());
  // The second argument is not the price: with 2 here, and with 5 and 3 further down, the last
  // price reads as 100 each time.
  model->ApplyPrice(boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>(quote_test::Price("C100", 2)));
  ASSERT_EQ(2u, updated_.size());
  EXPECT_EQ("100.00", updated_[1][0]->GetLastText());
  model->ApplyBidAsk(quote_test::BidAsk("ELSEWHERE", 1, 1.5, 3, 1.75, 4));
  EXPECT_EQ(2u, updated_.size()) << "a symbol outside the chain";

  tagCLIENT_SYMBOL_OPTIONS_STAT_RSP stat;
  stat.Count = 1;
  stat.Items = new tagCLIENT_SYMBOL_OPTIONS_STAT_ROW[1];
  PutText(stat.Items[0].Symbol, "P200");
  stat.Items[0].Vega = 1.25;
  model->ApplyOptionsStat(stat);
  ASSERT_EQ(3u, updated_.size());
  EXPECT_EQ("1.250", updated_[2][0]->GetVegaText());
  // Records are merged into the row: statistics for P200 leave the bid from the first record in
  // place.
  EXPECT_EQ("1.50", updated_[2][0]->GetBidText()) << "the row kept its bid";

  // A pass's batch: one report for all its series, each series once with both its records.
  std::vector<OptionsPriceModel::SeriesRecords> batch(3);
  batch[0].price = boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>(quote_test::Price("C200", 5));
  batch[0].bidask = boost::make_shared<tagSYMBOL_PRICEINFO_BIDASK_RSP>(quote_test::BidAsk("C200", 5, 3, 1, 4, 1));
  batch[1].bidask = boost::make_shared<tagSYMBOL_PRICEINFO_BIDASK_RSP>(quote_test::BidAsk("ELSEWHERE", 5, 3, 1, 4, 1));
  batch[2].price = boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>(quote_test::Price("P100", 5));
  model->ApplySeriesRecords(batch);
  // The batch has three entries, but the one outside the chain is skipped. Two rows come in a
  // single report, in the batch's order, and the first carries both its bid and its last price.
  ASSERT_EQ(4u, updated_.size());
  ASSERT_EQ(2u, updated_[3].size());
  EXPECT_EQ("3.00", updated_[3][0]->GetBidText());
  EXPECT_EQ("100.00", updated_[3][0]->GetLastText());
  EXPECT_EQ("P100", updated_[3][1]->GetSymbolText());
  model->ApplySeriesRecords({});
  EXPECT_EQ(4u, updated_.size()) << "an empty batch reports nothing";

  model->ApplyUnderlyingPrice(boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>(quote_test::Price("QMPF", 3)));
  // The count goes from 1 to 3 in one call, because the price brings two reports.
  ASSERT_EQ(3u, underlyings_.size()) << "its detail first, then its price";
  EXPECT_EQ("100.0", underlyings_[2]->GetLastText());
  model->ApplyUnderlyingBidAsk(
      boost::make_shared<tagSYMBOL_PRICEINFO_BIDASK_RSP>(quote_test::BidAsk("QMPF", 4, 99, 1, 101, 1)));
  // The bid and ask add one report, without repeating the detail.
  ASSERT_EQ(4u, underlyings_.size());
  EXPECT_EQ("101.0", underlyings_[3]->GetAskText());
  model->Close();
}

TEST_F(OptionsPriceModelTest, TheUnderlyingsPushesGiveTheAtTheMoneyPrice) {
  provider_->chain = Chain({100, 200});
  // One decimal for the class, so that the price below reads "150.5" and is not rounded.
  PlantModelClass("HKF", "QMU", kModelClassFlags, 1);
  auto model = MakeModel(true);
  model->Load("HKF", "QMU", "202403", kModelClassFlags);
  ASSERT_EQ(1u, underlyings_.size());
  EXPECT_EQ("QMU", underlyings_[0]->GetSymbol());
  auto push = boost::make_shared<tagSYMBOL_PRICEINFO_UNDERLYING_RSP>();
  PutText(push->BroadcastSymbol, "QMU");
  push->LastPrice = 150.5;
  // Deliver's result of 1 shows that the model registered for the class code itself, as no
  // provider underlying is set.
  ASSERT_EQ(1, delegate_.broadcasts.Deliver("RegSymbolPriceInfoUnderlying", "QMU", push));
  EXPECT_DOUBLE_EQ(150.5, model->GetUnderlyingPrice());
  // The first report came from Load. As the second is a clone, later pushes do not change what a
  // receiver already holds.
  ASSERT_EQ(2u, underlyings_.size()) << "the closure reports a clone";
  EXPECT_EQ("150.5", underlyings_[1]->GetLastText());
  model->Close();
  // The same push again with a new price; after Close it must not add a third report.
  push->LastPrice = 160;
  delegate_.broadcasts.Deliver("RegSymbolPriceInfoUnderlying", "QMU", push);
  EXPECT_EQ(2u, underlyings_.size());
}

TEST_F(OptionsPriceModelTest, AfterCloseEveryRegistrationHasItsUnregistration) {
  struct Case {
    const char* name;
    std::string market, symbol_class, flags;
    bool settle;
  };
  // Three ways to an underlying: the provider's future together with a settle class, an index, and
  // a future that is known only when its reply arrives.
  const std::vector<Case> cases = {
      {"an option on a future with a settle class", "HKF", "QMC", kModelSymbolOptionFlags, true},
      {"an index class", "HKF", "QMD", kModelStockCategory4, false},
      {"an NHK class whose future arrives", "NHK", "QME", kModelClassFlags, false},
  };
  for (const Case& c : cases) {
    SentRequests sent;
    SeriesFields fields;
    fields.exchange = c.market;
    provider_->chain = Chain({100, 200}, fields);
    provider_->underlying = Underlying(c.symbol_class + "F", c.market);
    PlantModelClass(c.market, c.symbol_class, c.flags);
    if (c.settle) CCommData::GetInstance()->AddSettleSymbolClass(c.symbol_class, c.symbol_class + "S");
    // Advanced mode, since the statistics pushes are registered in that mode only.
    auto model = MakeModel(false, true);
    model->SetRequestSender(sent.Sender());
    model->Load(c.market, c.symbol_class, "202403", c.flags);
    // Runs for the cases that asked for futures. The reply names a new symbol, such as QMEFUT, so
    // Close also has to undo what was registered after Load.
    for (const auto& futures : sent.Of<CAPI_symbol_options_underlyingfutures>()) {
      auto reply = new tagSYMBOL_OPTIONS_UNDERLYINGFUTURES_RSP;
      PutText(reply->Symbols, c.symbol_class + "FUT");
      reply->Last = 150;
      Answer(futures, reply);
    }
    // Renewing before Close brings the statistics registrations it makes into the comparison
    // below.
    model->RenewOptionsStat();
    model->Close();
    for (const char* operation : {"RegSymbolPriceInfoPrice", "RegSymbolPriceInfoBidask", "RegSymbolPriceInfoUnderlying",
                                  "RegSymbolPriceInfoEOSUnderlying", "RegSymbolPriceInfoEAS"}) {
      EXPECT_EQ(0, Live(operation)) << c.name << ": " << operation;
    }
    // At least as many, not equally many: an unregistration without a registration is allowed, the
    // reverse is not.
    EXPECT_GE(Count("UnRegSymboOptionStatPush"), Count("RegSymboOptionStatPush")) << c.name;
  }
  // Zero live registrations would also hold if nothing had ever been registered. These counts,
  // taken over all three cases, show that each kind was really used.
  EXPECT_GT(Count("RegSymbolPriceInfoEAS"), 0) << "the settle class's equilibrium price was followed";
  EXPECT_GT(Count("RegSymbolPriceInfoEOSUnderlying"), 0);
  EXPECT_GT(Count("RegSymbolPriceInfoUnderlying"), 0);
}

}  // namespace
