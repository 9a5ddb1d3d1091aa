// Members of packed records read and written off their types' alignment.
#include "torviapi/packed_fields.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include <gtest/gtest.h>

namespace {

#pragma pack(push, 1)
// With packing of 1 the one-byte lead puts count at offset 1 and price at offset 5, and name also
// starts at an odd offset. The first and last members act as guards whose values must survive
// writes to their neighbours.
struct OddRecord {
  char lead = 0;
  int count = 0;
  double price = 0;
  const char* rows = nullptr;
  char16_t name[4] = {};
  char after = '#';
};
#pragma pack(pop)

// A record on an 8-byte boundary: after the one-byte lead, none of its wider members is aligned.
class PackedFieldsTest : public ::testing::Test {
 protected:
  // The record is built inside storage_, which is declared before the reference and so exists
  // first. Placement new has no matching delete, hence the explicit destructor call below.
  PackedFieldsTest() : record_(*new (storage_) OddRecord()) {}
  ~PackedFieldsTest() override { record_.~OddRecord(); }

  // If name were aligned, the tests would pass without proving anything, so each one first checks
  // that it is not.
  void SetUp() override { ASSERT_NE(reinterpret_cast<std::uintptr_t>(record_.name) % alignof(char16_t), 0u); }

  char* At(size_t offset) { return reinterpret_cast<char*>(&record_) + offset; }

  // Copies the units without adding a terminator. At most four fit; more would run into the member
  // after name.
  void PutName(const std::u16string& units) {
    std::memcpy(record_.name, units.data(), units.size() * sizeof(char16_t));
  }

  alignas(8) unsigned char storage_[sizeof(OddRecord)];
  OddRecord& record_;
};

TEST_F(PackedFieldsTest, AMemberStoredThroughItsMemberPointerIsTheMemberNamedDirectly) {
  const char* const rows = "rows";
  StorePacked(record_, &OddRecord::count, -7);
  StorePacked(record_, &OddRecord::price, 2.5);
  StorePacked(record_, &OddRecord::rows, rows);

  // Copied into locals first, because EXPECT_EQ binds its arguments to references and a reference
  // to a misaligned member is not valid.
  const int count = record_.count;
  const double price = record_.price;
  const char* const stored_rows = record_.rows;
  EXPECT_EQ(count, -7);
  EXPECT_EQ(price, 2.5);
  EXPECT_EQ(stored_rows, rows);
  EXPECT_EQ(LoadPacked(record_, &OddRecord::count), -7);
  EXPECT_EQ(LoadPacked(record_, &OddRecord::price), 2.5);
  EXPECT_EQ(LoadPacked(record_, &OddRecord::rows), rows);
  EXPECT_EQ(record_.lead, 0);
  EXPECT_EQ(record_.after, '#');
}

TEST_F(PackedFieldsTest, AValueIsReadAndWrittenAtAnyAddress) {
  StorePacked(At(offsetof(OddRecord, count)), 123456);
  const int count = record_.count;
  EXPECT_EQ(count, 123456);
  record_.price = -0.25;
  // The address is a plain char pointer, so the type to read has to be named.
  EXPECT_EQ(LoadPacked<double>(At(offsetof(OddRecord, price))), -0.25);
}

TEST_F(PackedFieldsTest, AWideTextEndsAtItsTerminatorAndNeverPastItsField) {
  // Sizes are in bytes, not units: 3 bytes hold one whole char16_t, so "abcd" reads as "a". The
  // text with an embedded zero is built with an explicit length of 3, as the literal alone would
  // end at that zero.
  struct Case {
    std::u16string units;  // what the field holds, from its start
    size_t size;           // the bytes read
    std::u16string text;
  } const cases[] = {
      {u"ab", sizeof(OddRecord::name), u"ab"},
      {std::u16string(u"a\0c", 3), sizeof(OddRecord::name), u"a"},
      {u"", sizeof(OddRecord::name), u""},
      {u"abcd", sizeof(OddRecord::name), u"abcd"},  // no terminator: the whole field
      {u"abcd", 2 * sizeof(char16_t), u"ab"},
      {u"abcd", 3, u"a"},  // a trailing odd byte is no unit
      {u"abcd", 0, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size);
    // Clears all four units, so a shorter text isn't followed by what the previous case left.
    PutName(std::u16string(4, u'\0'));
    PutName(c.units);
    EXPECT_EQ(LoadPackedWideText(record_.name, c.size), c.text);
  }
  EXPECT_EQ(record_.after, '#');
}

}  // namespace
