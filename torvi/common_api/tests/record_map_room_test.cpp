// The symbol cache's record maps: made with room for a count of records, or given room for
// more later, they hold that many without growing, keep what they held, and never shrink.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <cstddef>
#include <string>

#include "symbols/symbol_cache_tables.h"

namespace {

std::string CodeOf(std::size_t index) { return "SYM" + std::to_string(index); }

void Fill(common_api::RecordMap& map, std::size_t from, std::size_t to, const SymbolCache::RecordPtr& record) {
  for (std::size_t index = from; index < to; ++index) common_api::StoreRecord(map, CodeOf(index), record);
}

bool HoldsAll(const common_api::RecordMap& map, std::size_t count, const SymbolCache::RecordPtr& record) {
  for (std::size_t index = 0; index < count; ++index) {
    const auto found = map.find(CodeOf(index));
    if (found == map.end() || boost::atomic_load(&found->second) != record) return false;
  }
  return true;
}

constexpr std::size_t kCounts[] = {0, 1, 4, 5, 31, 33, 1000, 4097, 50000};

TEST(RecordMapRoomTest, AMapMadeForACountHoldsThatManyWithoutGrowing) {
  const auto record = boost::make_shared<SymbolCache::Record>();
  for (const std::size_t count : kCounts) {
    SCOPED_TRACE(count);
    const auto map = common_api::MakeRecordMap(count);
    const std::size_t buckets = map->unsafe_bucket_count();
    EXPECT_GE(static_cast<float>(buckets) * common_api::kMaxLoadFactor, static_cast<float>(count));
    // No more than twice the room needed, and a few buckets for an empty map.
    EXPECT_LE(buckets, count / 2 + 8);
    Fill(*map, 0, count, record);
    EXPECT_EQ(buckets, map->unsafe_bucket_count());
    EXPECT_EQ(count, map->size());
    EXPECT_TRUE(HoldsAll(*map, count, record));
  }
}

TEST(RecordMapRoomTest, RoomMadeLaterKeepsTheEntriesAndHoldsTheNewOnesWithoutGrowing) {
  const auto record = boost::make_shared<SymbolCache::Record>();
  for (const std::size_t count : kCounts) {
    SCOPED_TRACE(count);
    const auto map = common_api::MakeRecordMap();
    Fill(*map, 0, 100, record);
    common_api::MakeRoom(*map, 100 + count);
    const std::size_t buckets = map->unsafe_bucket_count();
    EXPECT_GE(static_cast<float>(buckets) * common_api::kMaxLoadFactor, static_cast<float>(100 + count));
    EXPECT_TRUE(HoldsAll(*map, 100, record));
    Fill(*map, 100, 100 + count, record);
    EXPECT_EQ(buckets, map->unsafe_bucket_count());
    EXPECT_TRUE(HoldsAll(*map, 100 + count, record));
    // Asking for less room than the map has leaves it as it is.
    common_api::MakeRoom(*map, count / 2);
    EXPECT_EQ(buckets, map->unsafe_bucket_count());
  }
}

}  // namespace
