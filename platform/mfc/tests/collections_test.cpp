/*
 * Exercises the array, list and map classes through their normal operations, through refused
 * arguments and through archives. RoundTrip stores one collection and loads another from the same
 * bytes, so a test can check both the layout and the rebuilt contents. Collections of CObject
 * pointers do not own what they point to, so tests that load such collections delete the objects
 * themselves.
 */
#include "mfc/collections.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "mfc/mem_file.h"
#include "mfc/simple_map.h"
#include "test_checks.h"
#include "test_classes.h"

namespace {

// Stores `from` and loads the bytes into `to`; returns the bytes.
std::vector<BYTE> RoundTrip(CObject& from, CObject& to) {
  // The inner scope ends the storing archive, and its destructor flushes the buffer before the
  // length is taken. The file is rewound twice: storing leaves the position at the end, and so
  // does copying the bytes out. Serialize is virtual, so any two collections of the same kind can
  // be passed as CObject.
  CMemFile file;
  {
    CArchive store(&file, CArchive::store);
    from.Serialize(store);
  }
  std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
  file.SeekToBegin();
  file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  file.SeekToBegin();
  CArchive load(&file, CArchive::load);
  to.Serialize(load);
  return bytes;
}

TEST(CArrayTest, GrowsShrinksAndRefusesIndexesOutsideIt) {
  CArray<int> numbers;
  EXPECT_TRUE(numbers.IsEmpty());
  EXPECT_EQ(numbers.Add(10), 0);
  EXPECT_EQ(numbers.Add(30), 1);
  numbers.InsertAt(1, 20);
  // The array holds 10, 20, 30. Inserting at 5 first fills indexes 3 and 4 with zeros and then
  // adds 60 twice, which makes seven elements.
  numbers.InsertAt(5, 60, 2);  // past the end: grows with zeros first
  EXPECT_EQ(numbers.GetSize(), 7);
  EXPECT_EQ(std::vector<int>(numbers.GetData(), numbers.GetData() + numbers.GetSize()),
            (std::vector<int>{10, 20, 30, 0, 0, 60, 60}));
  numbers.RemoveAt(3, 2);
  // Five elements are left after the removal, so index 5 is filled with zero and 70 lands at 6.
  numbers.SetAtGrow(6, 70);
  EXPECT_EQ(std::vector<int>(numbers.GetData(), numbers.GetData() + numbers.GetSize()),
            (std::vector<int>{10, 20, 30, 60, 60, 0, 70}));
  EXPECT_EQ(numbers.GetUpperBound(), 6);
  numbers[0] = 11;
  EXPECT_EQ(numbers.GetAt(0), 11);
  // The array is both source and target. Its size must be taken before it grows, and its elements
  // must be read from where they are after any move; seven become fourteen, with 70 last again.
  numbers.Append(numbers);
  EXPECT_EQ(numbers.GetSize(), 14);
  EXPECT_EQ(numbers[13], 70);

  EXPECT_TRUE(ThrowsInvalidArg([&] { numbers.GetAt(14); }));
  EXPECT_TRUE(ThrowsInvalidArg([&] { numbers[-1]; }));
  // The start is valid but the range is not: 13 + 2 passes the size of 14. The call is refused
  // rather than shortened, unlike the string functions that clamp. An insert count of zero is
  // refused too.
  EXPECT_TRUE(ThrowsInvalidArg([&] { numbers.RemoveAt(13, 2); }));
  EXPECT_TRUE(ThrowsInvalidArg([&] { numbers.InsertAt(0, 1, 0); }));
  EXPECT_TRUE(ThrowsInvalidArg([&] { numbers.SetSize(-1); }));
  numbers.RemoveAll();
  EXPECT_EQ(numbers.GetSize(), 0);
}

TEST(CArrayTest, ArchivesPlainElementsByteForByte) {
  CArray<WORD, WORD> from;
  from.Add(1);
  from.Add(0x0203);
  CArray<WORD, WORD> to;
  // The count comes first as a word, then each element with its low byte first, so 0x0203 appears
  // as 03 02.
  EXPECT_EQ(RoundTrip(from, to), (std::vector<BYTE>{0x02, 0x00, 0x01, 0x00, 0x03, 0x02}));
  ASSERT_EQ(to.GetSize(), 2);
  EXPECT_EQ(to[1], 0x0203);
}

TEST(CArrayTest, ADamagedCountRunsIntoTheEndOfTheArchive) {
  // A count of two thousand million elements followed by a single one.
  const BYTE bytes[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0x00};
  CMemFile file;
  file.Write(bytes, sizeof(bytes));
  file.SeekToBegin();
  CArchive archive(&file, CArchive::load);
  CArray<WORD, WORD> array;
  int cause = -1;
  try {
    array.Serialize(archive);
  } catch (CArchiveException* error) {
    cause = error->m_cause;
    error->Delete();
  }
  EXPECT_EQ(cause, CArchiveException::endOfFile);
}

TEST(CStringArrayTest, ArchivesTheCountAndEachString) {
  CStringArray from;
  from.Add(u"ab");
  from.Add(CString(u"\u4E2D"));
  EXPECT_EQ(from.GetRuntimeClass(), RUNTIME_CLASS(CStringArray));
  CStringArray to;
  // After the count word, each string carries the wide mark FF FE FF, a one-byte length and its
  // characters, so "ab" is FF FE FF 02 61 00 62 00.
  EXPECT_EQ(RoundTrip(from, to), (std::vector<BYTE>{0x02, 0x00, 0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 'b', 0, 0xFF, 0xFE,
                                                    0xFF, 0x01, 0x2D, 0x4E}));
  ASSERT_EQ(to.GetSize(), 2);
  EXPECT_EQ(Text(to[0]), u"ab");
  EXPECT_EQ(Text(to[1]), u"\u4E2D");
}

TEST(CStringListTest, WalksInsertsFindsAndRemovesByPosition) {
  CStringList list;
  EXPECT_TRUE(ThrowsInvalidArg([&] { list.GetHead(); }));
  list.AddTail(u"b");
  list.AddHead(u"a");
  // The position stays valid while neighbours are inserted and removed, and is used for that
  // throughout this test.
  const POSITION d = list.AddTail(u"d");
  list.InsertBefore(d, u"c");
  list.InsertAfter(d, u"e");
  list.InsertBefore(nullptr, u"0");  // a null position means the head

  std::u16string forward;
  // GetNext returns the element at the position and then moves the position on, to null after the
  // last one. GetPrev does the same towards the head.
  for (POSITION position = list.GetHeadPosition(); position != nullptr;) {
    forward += Text(list.GetNext(position));
  }
  EXPECT_EQ(forward, u"0abcde");
  std::u16string backward;
  for (POSITION position = list.GetTailPosition(); position != nullptr;) {
    backward += Text(list.GetPrev(position));
  }
  EXPECT_EQ(backward, u"edcba0");

  EXPECT_EQ(list.Find(u"d"), d);
  // The search begins after the given position, so an element does not find itself.
  EXPECT_EQ(list.Find(u"d", d), nullptr);
  EXPECT_EQ(list.Find(u"zz"), nullptr);
  EXPECT_EQ(Text(list.GetAt(list.FindIndex(2))), u"b");
  // Six elements have the indexes 0 to 5, so 6 gives null and no exception.
  EXPECT_EQ(list.FindIndex(6), nullptr);
  list.SetAt(d, u"D");
  list.RemoveAt(list.Find(u"b"));
  EXPECT_EQ(Text(list.RemoveHead()), u"0");
  EXPECT_EQ(Text(list.RemoveTail()), u"e");
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(Text(list.GetHead()), u"a");
  EXPECT_EQ(Text(list.GetTail()), u"D");

  CStringList copy;
  // Two bytes for the count, then six for each of the three strings: a four-byte prefix and one
  // UTF-16 character.
  EXPECT_EQ(RoundTrip(list, copy).size(), 2u + 3 * 6);
  std::u16string copied;
  for (POSITION position = copy.GetHeadPosition(); position != nullptr;) {
    copied += Text(copy.GetNext(position));
  }
  EXPECT_EQ(copied, u"acD");
}

TEST(CObListTest, ArchivesItsObjectsAndRecreatesThem) {
  CTestShape shape(1, u"square");
  CTestCircle circle(2, u"ring", 3);
  CObList from;
  from.AddTail(&shape);
  from.AddTail(&circle);
  // The same shape again, so the archive stores a reference. After loading, the first and third
  // elements are one object, which is why two deletes are enough for three elements.
  from.AddTail(&shape);
  CObList to;
  RoundTrip(from, to);
  ASSERT_EQ(to.GetCount(), 3);
  POSITION position = to.GetHeadPosition();
  CObject* first = to.GetNext(position);
  CObject* second = to.GetNext(position);
  CObject* third = to.GetNext(position);
  EXPECT_TRUE(second->IsKindOf(RUNTIME_CLASS(CTestCircle)));
  EXPECT_EQ(static_cast<CTestCircle*>(second)->m_radius, 3);
  EXPECT_EQ(first, third);
  EXPECT_EQ(Text(static_cast<CTestShape*>(first)->m_name), u"square");
  delete first;
  delete second;
}

TEST(CMapTest, LooksUpReplacesAndRemovesKeys) {
  CMap<int, int, CString, LPCTSTR> map;
  EXPECT_EQ(map.GetHashTableSize(), 17u);
  // A hundred keys in 17 buckets force several into each one, so lookups and removals have to
  // follow chains. The values are one to five letters long; key 8 gets 8 % 5 + 1 = 4.
  for (int key = 0; key < 100; ++key) map.SetAt(key, CString(u'k', key % 5 + 1));
  // The key exists already, so its value is replaced and the count stays at 100.
  map[7] = u"seven";
  EXPECT_EQ(map.GetCount(), 100);
  CString value;
  ASSERT_TRUE(map.Lookup(7, value));
  EXPECT_EQ(Text(value), u"seven");
  EXPECT_FALSE(map.Lookup(100, value));
  EXPECT_TRUE(map.RemoveKey(7));
  EXPECT_FALSE(map.RemoveKey(7));
  EXPECT_EQ(map.PLookup(7), nullptr);
  EXPECT_EQ(Text(map.PLookup(8)->value), u"kkkk");

  std::set<int> seen;
  // GetNextAssoc hands out the current pair and advances the position, which becomes null after
  // the last pair. The set would hide a repeated key, but its size of 99 shows that none was
  // skipped.
  for (POSITION position = map.GetStartPosition(); position != nullptr;) {
    int key = 0;
    map.GetNextAssoc(position, key, value);
    seen.insert(key);
  }
  EXPECT_EQ(seen.size(), 99u);
  EXPECT_EQ(seen.count(7), 0u);

  map.RemoveAll();
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_EQ(map.GetStartPosition(), nullptr);
  // The index operator adds a missing key, whereas Lookup and PLookup leave the map as it is.
  EXPECT_EQ(map[3], CString());  // a new key's value starts empty
}

TEST(CMapTest, WalksBucketsInOrderAndEachBucketNewestFirst) {
  // "a" and "r" hash to bucket 12 of 17 and "b" to bucket 13.
  CMapStringToString map;
  // Inserted in an order that differs from the walk, so the expected "r3a1b2" cannot come from
  // insertion order. "r" precedes "a" because it joined their shared bucket later.
  map.SetAt(u"b", u"2");
  map.SetAt(u"a", u"1");
  map.SetAt(u"r", u"3");
  std::u16string order;
  for (POSITION position = map.GetStartPosition(); position != nullptr;) {
    CString key;
    CString value;
    map.GetNextAssoc(position, key, value);
    order += Text(key) + Text(value);
  }
  EXPECT_EQ(order, u"r3a1b2");

  CMapStringToString copy;
  const std::vector<BYTE> bytes = RoundTrip(map, copy);
  // Three pairs of two strings, six bytes each, behind the count word. The first character is at
  // index 6, after two bytes of count and four of string prefix.
  EXPECT_EQ(bytes.size(), 2u + 3 * 2 * 6);
  EXPECT_EQ(bytes[6], 'r');  // the first key written is the first one walked
  CString value;
  ASSERT_TRUE(copy.Lookup(u"a", value));
  EXPECT_EQ(Text(value), u"1");
}

TEST(CMapTest, StringMapsOfPointersAndObjects) {
  int target = 0;
  CMapStringToPtr pointers;
  pointers[u"x"] = &target;
  void* found = nullptr;
  ASSERT_TRUE(pointers.Lookup(u"x", found));
  EXPECT_EQ(found, &target);

  CTestShape shape(5, u"five");
  CMapStringToOb objects;
  objects.SetAt(u"shape", &shape);
  // The loaded map holds a new shape made by the archive, not the one on the stack, so it is
  // deleted below.
  CMapStringToOb loaded;
  RoundTrip(objects, loaded);
  CObject* object = nullptr;
  ASSERT_TRUE(loaded.Lookup(u"shape", object));
  EXPECT_EQ(static_cast<CTestShape*>(object)->m_id, 5);
  delete object;
}

TEST(CSimpleMapTest, KeepsInsertionOrderAndLooksUpBothWays) {
  CSimpleMap<int, CString> map;
  map.Add(3, u"three");
  map.Add(1, u"one");
  EXPECT_EQ(map.GetSize(), 2);
  EXPECT_EQ(map.GetKeyAt(0), 3);
  EXPECT_EQ(Text(map.Lookup(1)), u"one");
  // A missing key gives a default value, here an empty string, which looks the same as a stored
  // empty one. FindKey tells them apart, since it returns -1 for a missing key.
  EXPECT_EQ(Text(map.Lookup(2)), u"");
  EXPECT_EQ(map.ReverseLookup(CString(u"three")), 3);
  EXPECT_EQ(map.FindKey(9), -1);
  EXPECT_TRUE(map.SetAt(1, u"uno"));
  // SetAt changes existing keys only; it does not add 9.
  EXPECT_FALSE(map.SetAt(9, u"nine"));
  EXPECT_EQ(Text(map.GetValueAt(1)), u"uno");
  EXPECT_TRUE(map.Remove(3));
  // Removal closes the gap, so key 1 moves from index 1 to 0 and index 1 is refused afterwards.
  EXPECT_EQ(map.GetKeyAt(0), 1);
  EXPECT_TRUE(ThrowsInvalidArg([&] { map.GetValueAt(1); }));
}

}  // namespace
