// The price caches: which record a reader gets, what it may do with it, the options
// statistics key, and readers racing pushes.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include "torviapi/api_helpers.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/df_push_records.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/price_cache_bid_ask.h"
#include "torviapi/price_cache_depth.h"
#include "torviapi/price_cache_info.h"
#include "torviapi/price_cache_options_stat.h"
#include "torviapi/price_cache_profit_loss.h"
#include "torviapi/price_cache_update.h"

namespace {

// The caches are process-wide: every test keys its records by a symbol of its own.
template <class Record>
boost::shared_ptr<Record> MakeRecord(unsigned char type, const std::string& symbol) {
  auto record = boost::make_shared<Record>();
  record->BroadcastType = type;
  // The caches ignore a record whose Count is 0, so a record meant to be stored needs at least 1.
  record->Count = 1;
  SafeStrCopy(record->BroadcastSymbol, sizeof(record->BroadcastSymbol), symbol.c_str());
  return record;
}

// Builds a record with the given number of rows, whose strike prices are 100, 200, 300 and so on.
// With zero rows no array is allocated, which gives the tests a record that the cache must skip.
boost::shared_ptr<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP> MakeOptionsStat(const char* symbol, const char* month,
                                                                     const char* options, int rows) {
  auto record = MakeRecord<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP>(BT_CLIENT_SYMBOL_OPTIONS_STAT, symbol);
  SafeStrCopy(record->Month, sizeof(record->Month), month);
  SafeStrCopy(record->Options, sizeof(record->Options), options);
  // Replaces the 1 set by MakeRecord, so that Count matches the length of the array.
  record->Count = rows;
  if (rows > 0) {
    record->Items = new tagCLIENT_SYMBOL_OPTIONS_STAT_ROW[rows]();
    for (int row = 0; row < rows; ++row) record->Items[row].StrikePrice = 100.0 * (row + 1);
  }
  return record;
}

TEST(PriceCacheTest, TheLaterOfTheTwoDepthVariantsIsWhatAReaderGets) {
  auto first = MakeRecord<tagSYMBOL_PRICEDEPTH_RSP>(BT_SYMBOL_PRICEDEPTH, "CACHE_DEPTH");
  first->Levels[0].BidDemand = 1;
  auto second = MakeRecord<tagSYMBOL_PRICEDEPTH_RSP>(BT_SYMBOL_PRICEDEPTH_V2, "CACHE_DEPTH");
  second->Levels[0].BidDemand = 2;
  // The dispatcher is given both records under one symbol but with different type numbers. They
  // must land in the same slot, where the second replaces the first.
  UpdatePriceCaches(first);
  UpdatePriceCaches(second);
  boost::shared_ptr<tagSYMBOL_PRICEDEPTH_RSP> read;
  CSymbolPriceDepth::GetInstance()->GetPriceDepthPtr("CACHE_DEPTH", read);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->BroadcastType, BT_SYMBOL_PRICEDEPTH_V2);
  EXPECT_EQ(Value(read->Levels[0].BidDemand), 2);
}

// A null result means "not found" only if the pointer was null before the call. A caller that
// reuses a pointer must reset it, or it will take the earlier record for the answer.
TEST(PriceCacheTest, AMissingSymbolLeavesTheCallersPointerAsItWas) {
  boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> empty;
  CSymbolPriceInfo::GetInstance()->GetPriceInfoPricePtr("CACHE_NEVER_PUSHED", empty);
  EXPECT_EQ(empty, nullptr);
  auto mine = boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>();
  auto held = mine;
  CSymbolPriceInfo::GetInstance()->GetPriceInfoPricePtr("CACHE_NEVER_PUSHED", held);
  EXPECT_EQ(held, mine);
}

TEST(PriceCacheTest, AReaderOwnsItsCopy) {
  auto pushed = MakeRecord<tagSYMBOL_PRICEINFO_PRICE_RSP>(BT_SYMBOL_PRICEINFO_PRICE, "CACHE_COPY");
  pushed->LastPrice = 10.5;
  SafeStrCopy(pushed->TimeStamp, sizeof(pushed->TimeStamp), "09:30:00");
  CSymbolPriceInfo::GetInstance()->UpdatePriceInfoPrice(pushed);
  boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> first;
  CSymbolPriceInfo::GetInstance()->GetPriceInfoPricePtr("CACHE_COPY", first);
  ASSERT_NE(first, nullptr);
  // The reader gets another object than the one pushed, although the contents are equal.
  EXPECT_NE(first, pushed);
  EXPECT_STREQ(first->TimeStamp, "09:30:00");
  // Spoils the reader's copy. The second read and the pushed record must both still show 10.5, so
  // neither shares storage with it.
  first->LastPrice = -1;
  boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> second;
  CSymbolPriceInfo::GetInstance()->GetPriceInfoPricePtr("CACHE_COPY", second);
  ASSERT_NE(second, nullptr);
  EXPECT_DOUBLE_EQ(second->LastPrice, 10.5);
  EXPECT_DOUBLE_EQ(pushed->LastPrice, 10.5);
}

TEST(PriceCacheTest, RecordsWithoutItemsAndNullRecordsAreIgnored) {
  auto kept = MakeRecord<tagSYMBOL_PRICEINFO_BIDASK_RSP>(BT_SYMBOL_PRICEINFO_BIDASK, "CACHE_EMPTY");
  kept->BidDemand = 5;
  CSymbolPriceBidAsk::GetInstance()->UpdatePriceInfoBidAsk(kept);
  auto empty = MakeRecord<tagSYMBOL_PRICEINFO_BIDASK_RSP>(BT_SYMBOL_PRICEINFO_BIDASK, "CACHE_EMPTY");
  // This record has the same symbol but not the demand of 5. Had it been stored, the read below
  // would show its value.
  empty->Count = 0;
  CSymbolPriceBidAsk::GetInstance()->UpdatePriceInfoBidAsk(empty);
  // Null is tried on the cache itself and then through the dispatcher, since each has to cope with
  // it.
  CSymbolPriceBidAsk::GetInstance()->UpdatePriceInfoBidAsk(nullptr);
  UpdatePriceCaches(nullptr);
  boost::shared_ptr<tagSYMBOL_PRICEINFO_BIDASK_RSP> read;
  CSymbolPriceBidAsk::GetInstance()->GetPriceInfoBidAskPtr("CACHE_EMPTY", read);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(Value(read->BidDemand), 5);
}

TEST(PriceCacheTest, DeletedSymbolsReadAsNeverPushedUntilTheNextPush) {
  CSymbolPriceBidAsk::GetInstance()->UpdatePriceInfoBidAsk(
      MakeRecord<tagSYMBOL_PRICEINFO_BIDASK_RSP>(BT_SYMBOL_PRICEINFO_BIDASK, "CACHE_DELETE"));
  CSymbolPriceInfo::GetInstance()->UpdatePriceInfoPrice(
      MakeRecord<tagSYMBOL_PRICEINFO_PRICE_RSP>(BT_SYMBOL_PRICEINFO_PRICE, "CACHE_DELETE"));
  // Each cache is cleared by its own call; deleting from one does not touch the other.
  CSymbolPriceBidAsk::GetInstance()->DeletePriceInfoBidAsk("CACHE_DELETE");
  CSymbolPriceInfo::GetInstance()->DeletePriceInfoPrice("CACHE_DELETE");
  // Deleting a symbol that was not stored must do nothing.
  CSymbolPriceInfo::GetInstance()->DeletePriceInfoPrice("CACHE_NEVER_THERE");
  boost::shared_ptr<tagSYMBOL_PRICEINFO_BIDASK_RSP> bid_ask;
  CSymbolPriceBidAsk::GetInstance()->GetPriceInfoBidAskPtr("CACHE_DELETE", bid_ask);
  boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> price;
  CSymbolPriceInfo::GetInstance()->GetPriceInfoPricePtr("CACHE_DELETE", price);
  EXPECT_EQ(bid_ask, nullptr);
  EXPECT_EQ(price, nullptr);
  // Deletion does not block the symbol: the next push stores it again. The price pointer is still
  // null at this point, so a non-null result has to come from the new record.
  CSymbolPriceInfo::GetInstance()->UpdatePriceInfoPrice(
      MakeRecord<tagSYMBOL_PRICEINFO_PRICE_RSP>(BT_SYMBOL_PRICEINFO_PRICE, "CACHE_DELETE"));
  CSymbolPriceInfo::GetInstance()->GetPriceInfoPricePtr("CACHE_DELETE", price);
  EXPECT_NE(price, nullptr);
}

TEST(PriceCacheTest, ProfitLossCanBeReadSharedAsWellAsCopied) {
  auto pushed = MakeRecord<tagSYMBOL_PROFITLOSS_BIDASK_RSP>(BT_SYMBOL_PROFITLOSS_BIDASK, "CACHE_PL");
  UpdatePriceCaches(pushed);
  // This getter returns the very object that was pushed, so a change made through it would be seen
  // by every other holder. The Ptr variant below returns a copy that the reader may change.
  EXPECT_EQ(CSymbolProfitLossBidAsk::GetInstance()->GetProfitLossBidAsk("CACHE_PL"), pushed);
  EXPECT_EQ(CSymbolProfitLossBidAsk::GetInstance()->GetProfitLossBidAsk("CACHE_PL_NONE"), nullptr);
  boost::shared_ptr<tagSYMBOL_PROFITLOSS_BIDASK_RSP> copy;
  CSymbolProfitLossBidAsk::GetInstance()->GetProfitLossBidAskPtr("CACHE_PL", copy);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, pushed);
}

TEST(PriceCacheTest, ARecordOfAnotherClassUnderAPriceTypeIsNotStored) {
  // Its bytes sit where a price record keeps BroadcastSymbol, so an unchecked cast would
  // file it under that name.
  struct Stranger : BasePushRespond {
    // As long as a whole price record, so even a mistaken read at that record's offsets would stay
    // inside this object.
    char bytes[sizeof(tagSYMBOL_PRICEINFO_PRICE_RSP)] = "CACHE_STRANGER";
  };
  auto stranger = boost::make_shared<Stranger>();
  stranger->BroadcastType = BT_SYMBOL_PRICEINFO_PRICE;
  stranger->Count = 1;
  // The type number claims a price record but the class is a different one, so the dispatcher must
  // check the class before it stores anything.
  UpdatePriceCaches(stranger);
  boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> read;
  CSymbolPriceInfo::GetInstance()->GetPriceInfoPricePtr("CACHE_STRANGER", read);
  EXPECT_EQ(read, nullptr);
}

TEST(PriceCacheTest, OptionStatisticsKeysJoinSymbolMonthAndOptions) {
  CSymbolPriceOptionsStat* cache = CSymbolPriceOptionsStat::GetInstance();
  cache->UpdateOptionsStat(MakeOptionsStat("CACHE_OPT", "2412", "C", 2));
  cache->UpdateOptionsStat(MakeOptionsStat("CACHE_OPT", "2501", "C", 3));
  // No rows: the key keeps what it had.
  cache->UpdateOptionsStat(MakeOptionsStat("CACHE_OPT", "2412", "C", 0));

  boost::shared_ptr<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP> december;
  cache->GetOptionsStatPtr("CACHE_OPT2412C", december);
  ASSERT_NE(december, nullptr);
  // Stops on a wrong count, because the next line indexes the second row. Its strike price is 100
  // * (1 + 1) = 200.
  ASSERT_EQ(Value(december->Count), 2);
  EXPECT_DOUBLE_EQ(december->Items[1].StrikePrice, 200);
  boost::shared_ptr<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP> january;
  cache->GetOptionsStatPtr("CACHE_OPT2501C", january);
  ASSERT_NE(january, nullptr);
  EXPECT_EQ(Value(january->Count), 3);

  // The join has no separator: texts that split the same characters differently share a key.
  cache->UpdateOptionsStat(MakeOptionsStat("CACHE_OPTX", "12", "P", 1));
  // "CACHE_OPTX" + "12" + "P" and "CACHE_OPT" + "X12" + "P" both give "CACHE_OPTX12P". The later
  // record with four rows therefore replaces the one with a single row.
  cache->UpdateOptionsStat(MakeOptionsStat("CACHE_OPT", "X12", "P", 4));
  boost::shared_ptr<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP> shared_key;
  cache->GetOptionsStatPtr("CACHE_OPTX12P", shared_key);
  ASSERT_NE(shared_key, nullptr);
  EXPECT_EQ(Value(shared_key->Count), 4);
  EXPECT_STREQ(shared_key->Month, "X12");
}

TEST(PriceCacheTest, AnOptionStatisticsCopyOwnsItsRows) {
  auto pushed = MakeOptionsStat("CACHE_OPT_COPY", "2412", "P", 2);
  CSymbolPriceOptionsStat::GetInstance()->UpdateOptionsStat(pushed);
  boost::shared_ptr<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP> copy;
  CSymbolPriceOptionsStat::GetInstance()->GetOptionsStatPtr("CACHE_OPT_COPY2412P", copy);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(Value(copy->Items), nullptr);
  // Comparing the row pointers catches a copy that duplicates the record but shares its array.
  EXPECT_NE(Value(copy->Items), Value(pushed->Items));
  copy->Items[0].StrikePrice = -5;
  // Destroys the copy before the original rows are read. With a shared array the price would be
  // -5, or the memory would already be freed.
  copy.reset();
  EXPECT_DOUBLE_EQ(pushed->Items[0].StrikePrice, 100);
}

TEST(PriceCacheTest, ReadersRacingPushesAlwaysGetOneWholeRecord) {
  // Each pushed record carries one number in every field a reader checks; a torn or freed
  // record would show two different numbers or garbage.
  constexpr int kPushes = 20000;
  constexpr int kSymbols = 8;
  std::atomic<bool> stop{false};
  std::atomic<int> torn{0};
  std::atomic<long> reads{0};
  auto symbol = [](int index) { return "CACHE_RACE_" + std::to_string(index); };
  std::vector<std::thread> readers;
  for (int reader = 0; reader < 3; ++reader) {
    readers.emplace_back([&, reader] {
      // Runs until stop is set and for at least 100 rounds. A reader thread that starts only after
      // the writers are done still visits all eight symbols many times, so it finds records to
      // check.
      for (int round = 0; !stop.load() || round < 100; ++round) {
        // Declared inside the loop because a missing symbol leaves the pointer alone. Outside it,
        // an old record would be counted as a new read.
        boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> read;
        CSymbolPriceInfo::GetInstance()->GetPriceInfoPricePtr(symbol((round + reader) % kSymbols), read);
        // A symbol reads as null until its first push arrives.
        if (!read) continue;
        ++reads;
        const int value = read->Volume;
        // The pushed numbers are below 20000, so they are exact as doubles and can be compared
        // with the int directly. The text field is included because it is copied byte by byte and
        // would show a partial write.
        if (read->LastQty != value || read->LastPrice != value || read->OpenPrice != value ||
            std::to_string(value) != read->TimeStamp)
          ++torn;
      }
    });
  }
  std::vector<std::thread> writers;
  for (int writer = 0; writer < 2; ++writer) {
    writers.emplace_back([&, writer] {
      // One writer takes the even numbers and the other the odd ones. As kSymbols is even, each
      // symbol belongs to a single writer and its records arrive in rising order.
      for (int push = writer; push < kPushes; push += 2) {
        // Each push uses a new record that is filled completely before it is handed over. Changing
        // a record after the push would itself be a race with the readers.
        auto record = MakeRecord<tagSYMBOL_PRICEINFO_PRICE_RSP>(BT_SYMBOL_PRICEINFO_PRICE, symbol(push % kSymbols));
        record->Volume = record->LastQty = push;
        record->LastPrice = record->OpenPrice = push;
        SafeStrCopy(record->TimeStamp, sizeof(record->TimeStamp), std::to_string(push).c_str());
        UpdatePriceCaches(record);
      }
    });
  }
  // The order matters: the readers run until stop is set, so joining them first would hang, and
  // setting stop earlier would end the overlap that the test is about.
  for (std::thread& writer : writers) writer.join();
  stop = true;
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(torn.load(), 0);
  EXPECT_GT(reads.load(), 0);
  boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> last;
  CSymbolPriceInfo::GetInstance()->GetPriceInfoPricePtr(symbol((kPushes - 1) % kSymbols), last);
  ASSERT_NE(last, nullptr);
  // The last push is 19999, and 19999 % 8 = 7. Every record filed under that symbol has remainder
  // 7, so another remainder would mean a record stored under the wrong name.
  EXPECT_EQ(last->Volume % kSymbols, (kPushes - 1) % kSymbols);
}

}  // namespace
