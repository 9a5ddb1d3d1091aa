/*
 * Exercises the library's arrays and its string-keyed map through their results and, with small
 * derived types, through the storage they hold. The array tests pin down when capacity grows, what
 * fills gaps and which index or size a call returns. One test sends several containers through a
 * single archive and reads them back in the same order, which it must, as they follow one another
 * in one file. The map tests cover the release of memory with the last key and the order of
 * iteration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trend_lib/base/trv_archive.h"
#include "trend_lib/base/trv_array.h"
#include "trend_lib/base/trv_arrays.h"
#include "trend_lib/base/trv_file.h"
#include "trend_lib/base/trv_map.h"
#include "trend_lib/base/trv_value_containers.h"
#include "trend_lib/data/alarm_cond.h"
#include "trend_test_support.h"

namespace {

// Reads the protected capacity of any of the arrays.
template <class Array>
struct Inspect : Array {
  // The this-> is needed because the base depends on the template parameter; a bare name would not
  // be looked up there.
  int Capacity() const { return this->m_nMaxSize; }
};

// And the block list and bucket table of the map.
struct InspectMap : CTrvMapStringToPtr {
  bool HasBlocks() const { return m_pBlocks != nullptr; }
  bool HasTable() const { return m_pHashTable != nullptr; }
};

// Without a step the capacity equals the size after each of the six additions.
TEST(TrvContainersTest, TypedArraysGrowExactlyUnlessGivenAStep) {
  Inspect<CTrvDWordArray> values;
  for (int i = 1; i <= 6; ++i) {
    values.Add(static_cast<DWORD>(i));
    EXPECT_EQ(values.Capacity(), values.GetSize());
  }
  Inspect<CTrvDWordArray> stepped;
  // Size 0 with a step of 16. The first allocation still takes just what is needed, 1; the step
  // counts from the second one, 1 + 16 = 17.
  stepped.SetSize(0, 16);
  stepped.Add(1);
  EXPECT_EQ(stepped.Capacity(), 1);
  stepped.Add(2);
  EXPECT_EQ(stepped.Capacity(), 17);
}

TEST(TrvContainersTest, TheArrayTemplateTakesAStepOfAnEighth) {
  Inspect<CTrvArray<DWORD, DWORD>> values;
  std::vector<int> capacities;
  // The step is an eighth of the size but at least 4, so capacities rise by 4 up to 41. There 41 /
  // 8 gives 5, and the 42nd element brings 46.
  for (int i = 0; i < 42; ++i) {
    values.Add(static_cast<DWORD>(i));
    if (capacities.empty() || capacities.back() != values.Capacity()) capacities.push_back(values.Capacity());
  }
  EXPECT_EQ(capacities, (std::vector<int>{1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 46}));
}

TEST(TrvContainersTest, DWordArrayOperations) {
  CTrvDWordArray values;
  for (DWORD v : {3u, 7u, 9u}) values.Add(v);
  // Returns the index of the value already there; for a new value, as below, the index it was
  // added at.
  EXPECT_EQ(values.AddUnique(7), 1);
  EXPECT_EQ(values.GetSize(), 3);
  EXPECT_EQ(values.AddUnique(1), 3);

  CTrvDWordArray two;
  two.Add(8);
  two.Add(9);
  // Inserting past the end first extends the array: indexes 2 to 4 become zero and the value lands
  // at 5.
  two.InsertAt(5, 1);
  ASSERT_EQ(two.GetSize(), 6);
  EXPECT_EQ(two[0], 8u);
  for (int i = 2; i <= 4; ++i) EXPECT_EQ(two[i], 0u);
  EXPECT_EQ(two[5], 1u);

  values.Sort();
  EXPECT_EQ(values[0], 1u);
  EXPECT_EQ(values[3], 9u);
  CTrvDWordArray copy;
  copy.Copy(values);
  EXPECT_TRUE(copy.IsEqualTo(values));
  copy.RemoveAt(0, 2);
  EXPECT_FALSE(copy.IsEqualTo(values));
  // Append returns the size before it, which is the index of the first appended value: 2, then 2 +
  // 4 = 6 elements.
  EXPECT_EQ(copy.Append(values), 2);
  EXPECT_EQ(copy.GetSize(), 6);
  // The source is the array being changed, so its six values must survive the shift. Index 1
  // receives the source's first value, hence equals index 0.
  copy.InsertAt(1, &copy);
  EXPECT_EQ(copy.GetSize(), 12);
  EXPECT_EQ(copy[1], copy[0]);
}

TEST(TrvContainersTest, StringArraysSortIdsAndKeepTheirStrings) {
  CTrvStringArray strings;
  strings.Add(u"b");
  strings.Add(u"a");
  strings.Add(CTrvString(u"c"));
  CTrvDWordArray ids;
  // Sorts indexes and leaves the strings in place: a stands at 1, b at 0, c at 2.
  EXPECT_TRUE(strings.GetSortIDArray(ids));
  ASSERT_EQ(ids.GetSize(), 3);
  EXPECT_EQ(ids[0], 1u);
  EXPECT_EQ(ids[1], 0u);
  EXPECT_EQ(ids[2], 2u);
  EXPECT_EQ(strings[0], u"b");
  // A static member, shared by all string arrays, that has to be null again once the sort returns.
  EXPECT_EQ(CTrvStringArray::m_pSortTrvStringArray, nullptr);

  // Gives b, x, x, a, c; removing the first leaves four, with a at index 2.
  strings.InsertAt(1, u"x", 2);
  strings.RemoveAt(0);
  ASSERT_EQ(strings.GetSize(), 4);
  EXPECT_EQ(strings[0], u"x");
  EXPECT_EQ(strings[2], u"a");
  strings.SetAtGrow(6, u"far");
  EXPECT_EQ(strings.GetSize(), 7);
  EXPECT_TRUE(strings[5].IsEmpty());
  // Index 2 held a before the array shrank, so growing again must deliver a fresh empty string and
  // not the old one.
  strings.SetSize(1);
  strings.SetSize(3);
  EXPECT_TRUE(strings[2].IsEmpty());
}

TEST(TrvContainersTest, SerialisedForms) {
  trend_test::TempFolder folder;
  CTrvFile file;
  ASSERT_TRUE(file.Open(folder.WindowsPath("arrays.bin"), CTrvFile::modeCreate | CTrvFile::modeReadWrite));
  CTrvDWordArray values;
  for (DWORD v : {1u, 2u, 3u}) values.Add(v);
  CTrvStringArray empties;
  empties.SetSize(3);
  CTrvStringArray named;
  named.Add(u"甲");
  named.Add(u"bc");
  CTrvTimeContainer times;
  times.Add(CTrvTime(86400));
  {
    CTrvArchive ar(&file, CTrvArchive::store);
    values.Serialize(ar);
    ar.Flush();
    // A four-byte count and three values of four bytes. The flush comes first because buffered
    // bytes are not in the file's length yet.
    EXPECT_EQ(file.GetLength(), 16);
    empties.Serialize(ar);
    ar.Flush();
    // Five more bytes: a two-byte count and a one-byte zero length for each of the three empty
    // strings.
    EXPECT_EQ(file.GetLength(), 21);
    named.Serialize(ar);
    times.Serialize(ar);
  }
  ASSERT_EQ(file.Seek(0, CTrvFile::begin), 0);
  CTrvDWordArray valuesBack;
  CTrvStringArray emptiesBack;
  CTrvStringArray namedBack;
  CTrvTimeContainer timesBack;
  {
    CTrvArchive ar(&file, CTrvArchive::load);
    valuesBack.Serialize(ar);
    emptiesBack.Serialize(ar);
    namedBack.Serialize(ar);
    timesBack.Serialize(ar);
    EXPECT_EQ(ar.GetLastErrorCode(), 0);
  }
  EXPECT_TRUE(valuesBack.IsEqualTo(values));
  EXPECT_EQ(emptiesBack.GetSize(), 3);
  ASSERT_EQ(namedBack.GetSize(), 2);
  EXPECT_EQ(namedBack[0], u"甲");
  EXPECT_EQ(namedBack[1], u"bc");
  ASSERT_EQ(timesBack.GetSize(), 1);
  EXPECT_EQ(timesBack[0].GetTime(), 86400);
}

TEST(TrvContainersTest, MapBlocksComeAndGoWithItsKeys) {
  InspectMap map;
  EXPECT_FALSE(map.HasTable());
  // The index operator inserts a missing key, and this first one creates table and block. The
  // map's own address merely serves as a recognisable value.
  map[u"only"] = &map;
  EXPECT_TRUE(map.HasTable());
  EXPECT_TRUE(map.HasBlocks());
  void* value = nullptr;
  EXPECT_TRUE(map.Lookup(u"only", value));
  EXPECT_EQ(value, &map);
  LPCWSTR stored = nullptr;
  EXPECT_TRUE(map.LookupKey(u"only", stored));
  // A different address from the literal: the map keeps its own copy of the key.
  EXPECT_NE(stored, static_cast<LPCWSTR>(u"only"));
  EXPECT_FALSE(map.Lookup(u"Only", value));

  EXPECT_TRUE(map.RemoveKey(u"only"));
  EXPECT_FALSE(map.RemoveKey(u"only"));
  // Removing the last key frees blocks and table alike; a later SetAt has to build them again.
  EXPECT_FALSE(map.HasBlocks());
  EXPECT_FALSE(map.HasTable());
  EXPECT_EQ(map.GetStartPosition(), nullptr);
  map.SetAt(u"again", nullptr);
  EXPECT_TRUE(map.HasTable());
  EXPECT_EQ(map.GetCount(), 1);
}

TEST(TrvContainersTest, MapIteratesBucketsInOrderNewestFirst) {
  CTrvMapStringToPtr map(2);
  // One-unit keys hash to their own value: G and X fall in bucket 3 of 17, M and o in 9.
  EXPECT_EQ(map.HashKey(u"G") % 17, 3u);
  EXPECT_EQ(map.HashKey(u"ab"), 97u * 33 + 98);
  // New keys go to the front of their bucket. Bucket 3 receives G then X and yields X, G; bucket 9
  // receives M then o and yields o, M. The expected order depends on the 17 buckets.
  for (LPCWSTR key : {u"M", u"G", u"o", u"X"}) map[key] = nullptr;
  std::vector<std::string> order;
  for (TRVPOSITION pos = map.GetStartPosition(); pos != nullptr;) {
    CTrvString key;
    void* value = nullptr;
    // Moves pos on to the next entry and sets it to null after the last, which ends the loop.
    map.GetNextAssoc(pos, key, value);
    order.push_back(trend_test::Utf8(key));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"X", "G", "o", "M"}));
  map.RemoveAll();
  EXPECT_TRUE(map.IsEmpty());
}

TEST(TrvContainersTest, AlarmConditionsAreRawRecordsUnderAMutex) {
  CAlarmCondContainer conditions;
  _alarm_cond_t cond{};
  cond.kind = 1;
  cond.value = 5.0f;
  EXPECT_EQ(conditions.Add(cond), 0);
  cond.kind = 3;
  EXPECT_EQ(conditions.Add(cond), 1);
  // The second record moves down to index 0; its kind, 3, tells which one was removed.
  conditions.RemoveAt(0);
  ASSERT_EQ(conditions.GetSize(), 1);
  EXPECT_EQ(conditions[0].kind, 3u);
  conditions.RemoveAll();
  EXPECT_EQ(conditions.GetSize(), 0);
}

}  // namespace
