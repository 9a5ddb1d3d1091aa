// The symbol flags, the expiry test and the quantity check; the search list and the symbol
// search; the underlyings and an option's underlying future; the database-backed symbol
// detail provider.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include <boost/make_shared.hpp>

#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_detail_from_db_provider.h"
#include "config_store/config_data.h"
#include "logon_account_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/symbol_database_for_testing.h"
#include "torviapi/packed_fields.h"

namespace {

using Record = SymbolCache::Record;

using testsupport::PutText;

TEST(SymbolFlagsTest, TheFlagTestsReadTheirPositions) {
  using C = SymbolCache;
  const struct {
    const char* flags;
    bool option, spread, stock, stock_option;
    int stock_call, t_plus_1;
    bool weekly;
    korvane_common::CallPutType call_put;
    int future_option, judged;
  } kCases[] = {
      // A stock put option; an index option; a future, whatever its call flag.
      {"1001", true, false, true, true, 0, 1, false, korvane_common::CALL_PUT_PUT, 2, 2},
      {"1010", true, false, false, false, 0, 1, false, korvane_common::CALL_PUT_CALL, 2, 1},
      {"0010", false, false, false, false, 0, 1, false, korvane_common::CALL_PUT_NEITHER, 1, 1},
      {"1011", true, false, true, true, 1, 1, false, korvane_common::CALL_PUT_CALL, 2, 2},
      {"0100", false, true, false, false, 0, 1, false, korvane_common::CALL_PUT_NEITHER, 1, 1},
      {"000000000000000001", false, false, false, false, 0, 1, true, korvane_common::CALL_PUT_NEITHER, 1, 1},
      {"0000000000000001", false, false, false, false, 0, 0, false, korvane_common::CALL_PUT_NEITHER, 1, 1},
      // Missing positions are '0': T+1 is allowed, no weekly contract.
      {"", false, false, false, false, 0, 1, false, korvane_common::CALL_PUT_NEITHER, 1, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.flags);
    char field[50] = {};
    PutText(field, c.flags);
    EXPECT_EQ(c.option, C::IsOption(field));
    EXPECT_EQ(c.spread, C::IsSpread(field));
    EXPECT_EQ(c.stock, C::IsStock(field));
    EXPECT_EQ(c.stock_option, C::IsStockOption(field));
    EXPECT_EQ(c.stock_call, C::IsStockAndCallSymbol(field));
    EXPECT_EQ(c.t_plus_1, C::IsTPlus1Allowed(field));
    EXPECT_EQ(c.weekly, C::IsHKFWeeklyOptions(field));
    EXPECT_EQ(c.call_put, C::GetCallPut(field));
    EXPECT_EQ(c.future_option, C::GetFutureOptionType(field));
    EXPECT_EQ(c.judged, C::judgeFutureOrOption(field));
  }
  // A field with no terminator is read within its 50 characters only.
  auto full = std::make_unique<char[]>(50);
  std::memset(full.get(), '1', 50);
  EXPECT_TRUE(C::IsHKFWeeklyOptions(full.get()));
  EXPECT_EQ(0, C::IsTPlus1Allowed(full.get()));
}

TEST(SymbolFlagsTest, AnExpiryBeforeTheExchangesDayIsExpired) {
  base::Time::Exploded noon = {2024, 2, 0, 28, 12, 0, 0, 0};
  base::VirtualTimeForTesting clock(base::Time::FromLocalExploded(noon));
  CCommData* cache = CCommData::GetInstance();
  EXPECT_EQ(0, cache->IsExpiredSymbol(u"20240228")) << "today";
  EXPECT_EQ(1, cache->IsExpiredSymbol(u"20240227")) << "yesterday";
  EXPECT_EQ(0, cache->IsExpiredSymbol(u"20240228 00:00:00")) << "the time part is not read";
  EXPECT_EQ(1, cache->IsExpiredSymbol(u"20240227235959"));
  EXPECT_EQ(0, cache->IsExpiredSymbol(u"20240301"));
  base::Time::Exploded next_day = {2024, 2, 0, 29, 0, 0, 1, 0};
  clock.SetWallClock(base::Time::FromLocalExploded(next_day));
  EXPECT_EQ(1, cache->IsExpiredSymbol(u"20240228")) << "the wall clock decides";
}

class SymbolSearchTest : public ::testing::Test {
 protected:
  SymbolSearchTest() {
    Record tick = *database_.Find("HSIF4");
    PutText(tick.Symbol, "TICK0");
    PutText(tick.Class, "TCK");
    tick.TickSize = 0;
    tick.DecInPremium = 3;
    database_.Add(tick);
    cache_.LoadSymbolDetailIntoTempMap(database_.records());
  }

  // The codes a search over the search list of `cache` finds.
  static std::set<std::string> SearchListOf(SymbolCache& cache) {
    SymbolCache::SymbolDetailMap found;
    cache.SymbolContains(false, "", 1000000, true, found);
    std::set<std::string> codes;
    for (const auto& [code, record] : found) codes.insert(code);
    return codes;
  }
  // Those of the fixture's cache, sorted, but those `left_out`.
  std::string Listed(const std::set<std::string>& left_out = {}) {
    std::string codes;
    for (const std::string& code : SearchListOf(cache_)) {
      if (!left_out.count(code)) codes += code + " ";
    }
    return codes;
  }

  testsupport::SymbolDatabaseForTesting database_;
  SymbolCache cache_;
};

TEST_F(SymbolSearchTest, TheSearchListOfAGlobalFuturesAccountHoldsItsAllowedNhkFuturesOnly) {
  const std::set<std::string> classes = {"NQ", "STK"};
  // The data cache's allow list lasts as long as the process: the other classes a sign-on
  // earlier in it allowed are listed as well, and left out of the comparison.
  LogOnWithAccountTypes(4);
  SymbolCache before;
  before.LoadSymbolDetailIntoTempMap(database_.records());
  before.PrepareListForSymbolSearch();
  std::set<std::string> allowed_before;
  for (const std::string& code : SearchListOf(before)) {
    if (!classes.count(TextOf(database_.Find(code)->Class))) allowed_before.insert(code);
  }

  SymbolClassAllowListRsp::_ItemDataStream allowed;
  PutText(allowed.Market, "NHK");
  for (const std::string& symbol_class : classes) {
    PutText(allowed.SymbolClass, symbol_class);
    allowed.SymbolType = SYMBOL_CLASS_ALLOW_PLAIN;
    CCommData::GetInstance()->AddClassLevel(&allowed);
  }
  LogOnWithAccountTypes(4);
  cache_.PrepareListForSymbolSearch();
  EXPECT_EQ("00001 00005 00011 00388 00700 00941 01299 02318 03690 09988 CME\\NQ\\2403 CME\\NQ\\2406 ",
            Listed(allowed_before))
      << "no option, no HKF symbol, no spread of a class allowed only for single contracts";

  // Preparing again adds to the list and removes nothing.
  LogOnWithAccountTypes(1);
  cache_.PrepareListForSymbolSearch();
  const std::string listed = Listed();
  EXPECT_NE(std::string::npos, listed.find("CME\\NQ\\2403 ")) << listed;
  EXPECT_NE(std::string::npos, listed.find("HSIF4-G4 ")) << listed;
  EXPECT_EQ(std::string::npos, listed.find("TCH300C4")) << listed;
}

// A new sign-on forgets the search list of the last one's account, whose markets it was.
TEST_F(SymbolSearchTest, ANewSignOnForgetsTheLastSearchList) {
  CCommData* data = CCommData::GetInstance();
  data->LoadSymbolDetailIntoTempMap(database_.records());
  LogOnWithAccountTypes(1);
  data->PrepareListForSymbolSearch();
  ASSERT_FALSE(SearchListOf(*data).empty());
  data->ClearSignOnData();
  EXPECT_TRUE(SearchListOf(*data).empty());
  for (const Record& record : database_.records()) data->UpdateSymbolDetailCache(record.Symbol);
}

TEST_F(SymbolSearchTest, TheSearchFindsCodesInAnyCaseAndStopsSoonAfterItsLimit) {
  SymbolCache::SymbolDetailMap found;
  cache_.SymbolContains(false, "nq\\24", 100, false, found);
  ASSERT_EQ(3u, found.size());
  EXPECT_EQ("CME\\NQ\\2403", found.begin()->first);

  // Thousands of symbols, every one matching the empty text: the scan stops.
  SymbolCache many;
  std::vector<Record> records(20000, *database_.Find("HSIF4"));
  for (std::size_t i = 0; i < records.size(); ++i) PutText(records[i].Symbol, "SYM" + std::to_string(i));
  many.LoadSymbolDetailIntoTempMap(records);
  // Each core's worker stops after its first find beyond the limit, however the machine
  // schedules them, so a few may arrive beside the one that passed the limit.
  const std::size_t workers = std::thread::hardware_concurrency();
  SymbolCache::SymbolDetailMap first;
  many.SymbolContains(false, "", 0, false, first);
  EXPECT_GE(first.size(), 1u);
  EXPECT_LE(first.size(), workers) << "cancelled after the limit";
  // Were they not counted, the scan would have to find more than the 100 held first.
  SymbolCache::SymbolDetailMap held;
  for (int i = 0; i < 100; ++i) held.emplace("HELD" + std::to_string(i), nullptr);
  many.SymbolContains(false, "", 100, false, held);
  EXPECT_GE(held.size(), 101u);
  EXPECT_LE(held.size(), 100u + workers) << "the caller's entries count towards the limit";
}

// Scans over the cache while another thread removes and adds its entries: a removal waits
// for the scans, so that none reads an entry being freed.
TEST_F(SymbolSearchTest, ScansAndEvictionsAtOnce) {
  SymbolCache many;
  std::vector<Record> records(5000, *database_.Find("HSIF4"));
  for (std::size_t i = 0; i < records.size(); ++i) PutText(records[i].Symbol, "SYM" + std::to_string(i));
  many.LoadSymbolDetailIntoTempMap(records);
  std::atomic<bool> running{true};
  std::thread evictor([&] {
    for (std::size_t i = 0; running; ++i) {
      const Record& record = records[i % records.size()];
      many.UpdateSymbolDetailCache(record.Symbol);
      many.AddToSymbolDetailTempMap(record.Symbol, &record);
    }
  });
  for (int scan = 0; scan < 40; ++scan) {
    SymbolCache::SymbolDetailMap found;
    many.SymbolContains(false, "sym", 1000000, false, found);
    EXPECT_GE(found.size(), records.size() - 1) << "at most the entry being replaced is missing";
    EXPECT_LE(found.size(), records.size());
  }
  running = false;
  evictor.join();
}

TEST_F(SymbolSearchTest, UnderlyingsAndTheFutureUnderAnOption) {
  SymbolCache::UnderlyingItem item;
  PutText(item.Underlying, "HSI");
  PutText(item.SymbolNo, "1");
  item.DefaultValue = true;
  cache_.AddUnderLying(&item);
  PutText(item.SymbolNo, "2");
  cache_.AddUnderLying(&item);
  PutText(item.Underlying, "lower");
  cache_.AddUnderLying(&item);
  ASSERT_NE(nullptr, cache_.GetUnderLyingDetail("hsi"));
  EXPECT_EQ("1", TextOf(cache_.GetUnderLyingDetail("hsi")->SymbolNo)) << "the first item of a name stays";
  EXPECT_EQ(nullptr, cache_.GetUnderLyingDetail("lower")) << "names are looked up in upper case";
  EXPECT_EQ(nullptr, cache_.GetUnderLyingDetail("LOWER"));
  ASSERT_NE(nullptr, cache_.GetUnderlyingBySymbolNo("1"));
  EXPECT_EQ(nullptr, cache_.GetUnderlyingBySymbolNo("3"));

  Record future;
  PutText(future.Symbol, "untouched");
  EXPECT_TRUE(cache_.GetUnderlyingSymbol("HKF", "HSI", "1000", "2024-02-15", future));
  EXPECT_EQ("HSIF4", TextOf(future.Symbol)) << "the month of the expiry, the day ignored";
  EXPECT_TRUE(cache_.GetUnderlyingSymbol("HKF", "HSI", "1", "20240327", future)) << "a short flag text passes";
  EXPECT_EQ("HSIG4", TextOf(future.Symbol));
  EXPECT_FALSE(cache_.GetUnderlyingSymbol("HKF", "HSI", "1100", "2024-02", future)) << "a spread option";
  EXPECT_FALSE(cache_.GetUnderlyingSymbol("NHK", "HSI", "1000", "2024-02", future));
  // The data cache keeps settle classes for the whole process, and a class's last pair wins:
  // settled into a class without futures, HHIO has no future; settled into HHI, it has.
  CCommData::GetInstance()->AddSettleSymbolClass("HHIO", "TCH");
  EXPECT_FALSE(cache_.GetUnderlyingSymbol("HKF", "HHIO", "1000", "2024-02", future));
  CCommData::GetInstance()->AddSettleSymbolClass("HHIO", "HHI");
  EXPECT_TRUE(cache_.GetUnderlyingSymbol("HKF", "HHIO", "1000", "2024-02", future)) << "by its settle class";
  EXPECT_EQ("HHIF4", TextOf(future.Symbol));
}

TEST_F(SymbolSearchTest, TheProviderAnswersFromTheCacheAndTheDatabase) {
  const auto provider = SymbolDetailFromDBProvider::CreateInstance();
  const auto unknown = provider->GetSymbolDetail("NOSUCH");
  ASSERT_TRUE(unknown);
  EXPECT_EQ("", unknown->exchange());
  EXPECT_EQ("", unknown->symbol());
  EXPECT_DOUBLE_EQ(0.001, provider->GetSymbolDetail("TICK0")->tick_size());
  EXPECT_EQ("HKF", provider->GetSymbolDetail("hsif4")->exchange());

  std::vector<boost::shared_ptr<const SymbolDetail>> details = {boost::make_shared<SymbolDetail>()};
  provider->GetOptionSymbolDetailsByDate("HKF", "TCH", "2025-01", "10001", &details);
  EXPECT_EQ(1u, details.size()) << "no rows: the list as it was";
  provider->GetOptionSymbolDetailsByDate("HKF", "TCH", "2024-02", "10001", &details);
  ASSERT_EQ(3u, details.size());
  EXPECT_EQ(300, details[0]->strike_price());
  EXPECT_EQ("TCH320C4", details[2]->symbol());
  EXPECT_EQ("20240228", details[2]->expiry_date());
  EXPECT_DOUBLE_EQ(0.01, details[2]->tick_size());
  EXPECT_EQ(-1, details[2]->GetDecInStrikePrice()) << "the chain carries eight columns only";

  CCommData::GetInstance()->UpdateSymbolDetailCache("HSIG4");
  const auto from_database = provider->GetSymbolClassUnderlyingSymbolDetailFromMem("HKF", "HSI", "2024-03-27", "1000");
  ASSERT_TRUE(from_database);
  EXPECT_EQ("HSIG4", from_database->symbol());
  EXPECT_FALSE(provider->GetSymbolClassUnderlyingSymbolDetail("HKF", "HSI", "2024-03-27", "11"));
  EXPECT_EQ("HSIG4", provider->GetSymbolClassUnderlyingSymbolDetail("HKF", "HSI", "2024-03-27", "10")->symbol());
}

TEST_F(SymbolSearchTest, TheQuantityCheckUsesTheRangeOfTheSymbolsMarket) {
  CCommData* cache = CCommData::GetInstance();
  CConfigData* preferences = CConfigData::GetInstance();
  int quantity = 7;
  EXPECT_EQ(0, cache->CheckSymbolQty(CString(), &quantity));
  EXPECT_EQ(7, quantity) << "untouched";
  EXPECT_EQ(0, cache->CheckSymbolQty(CString(u"NOSUCH"), &quantity));
  EXPECT_EQ(0, cache->CheckSymbolQty(CString(u"HSIF4"), nullptr));
  const struct {
    const char16_t* symbol;
    int (CConfigData::*check)(int*);
  } kCases[] = {{u"HSIF4", &CConfigData::CheckQtyHKF},
                {u"CME\\NQ\\2403", &CConfigData::CheckQtyNHK},
                {u"TCH300C4", static_cast<int (CConfigData::*)(int*)>(&CConfigData::CheckQty)}};
  for (const auto& c : kCases) {
    for (int asked : {0, 1, 100000000}) {
      int checked = asked;
      int expected = asked;
      EXPECT_EQ((preferences->*c.check)(&expected), cache->CheckSymbolQty(CString(c.symbol), &checked));
      EXPECT_EQ(expected, checked);
    }
  }
}

}  // namespace
