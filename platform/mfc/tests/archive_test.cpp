/*
 * Pins the bytes that CArchive produces and the way it reads them back, for plain values, strings,
 * counts, text lines and CObject graphs. Storing tests run a lambda through Written and compare
 * the result with a byte string spelled out by Hex. Loading tests wrap such bytes in
 * LoadingArchive and check the values that come out. Failing loads go through ArchiveFailure,
 * which turns the thrown exception into a cause that can be compared. The object tests share
 * kObjectStream, so one layout serves writing, reading, truncation and bad-index checks.
 */
#include "mfc/archive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "mfc/collections.h"
#include "mfc/exception.h"
#include "mfc/mem_file.h"
#include "test_classes.h"

namespace {

using Bytes = std::vector<BYTE>;

// "12 5634 'ab'" -> 12 56 34 61 62: hex pairs, blanks ignored, quoted ASCII as it stands.
Bytes Hex(std::string_view text) {
  // A hex pair uses up two characters: the step at the end of the body passes the second digit and
  // the loop header moves to the next pair. Blanks may therefore stand between pairs but not
  // inside one, and a quote must be closed, because the inner loop stops at nothing else. "5634"
  // gives 56 34.
  Bytes bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    if (text[i] == '\'') {
      for (++i; text[i] != '\''; ++i) bytes.push_back(static_cast<BYTE>(text[i]));
      continue;
    }
    bytes.push_back(static_cast<BYTE>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    ++i;
  }
  return bytes;
}

Bytes Concat(Bytes first, const Bytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

Bytes Repeat(std::string_view unit, size_t count) {
  Bytes bytes;
  const Bytes one = Hex(unit);
  for (size_t i = 0; i < count; ++i) bytes.insert(bytes.end(), one.begin(), one.end());
  return bytes;
}

// Writes through a storing archive and returns the bytes it produced.
template <typename Store>
Bytes Written(Store store) {
  // The file outlives the archive on purpose. CArchive buffers its output, so the length is taken
  // after Close has passed the last bytes on, and the file is rewound because storing left its
  // position at the end.
  CMemFile file;
  {
    CArchive archive(&file, CArchive::store);
    store(archive);
    archive.Close();
  }
  Bytes bytes(static_cast<size_t>(file.GetLength()));
  file.SeekToBegin();
  file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

// A loading archive over a copy of the bytes.
class LoadingArchive {
 public:
  // Both members are built before this body runs, so the archive is already attached to a still
  // empty file. That works because the archive fetches bytes when something is extracted, by which
  // time the file is filled and rewound.
  explicit LoadingArchive(const Bytes& bytes) {
    file_.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file_.SeekToBegin();
  }
  CArchive& archive() { return archive_; }

 private:
  CMemFile file_;
  // Declared after file_ because it takes that member's address. Members are destroyed in reverse
  // order, so the archive goes first while its file still exists.
  CArchive archive_{&file_, CArchive::load};
};

// The cause of the CArchiveException that `load` throws, or -1.
template <typename Load>
int ArchiveFailure(const Bytes& bytes, Load load) {
  // MFC exceptions are thrown as pointers and the catcher disposes of them with Delete, so the
  // cause is copied out first. An exception of another type is not caught here and fails the
  // calling test.
  LoadingArchive loading(bytes);
  try {
    load(loading.archive());
  } catch (CArchiveException* error) {
    const int cause = error->m_cause;
    error->Delete();
    return cause;
  }
  return -1;
}

// The expected bytes show the widths: LONG, int and unsigned take four bytes, short two, char and
// bool one, and a char16_t two. -2.5 is the double C004000000000000, stored lowest byte first as
// 00000000000004C0. The second half extracts in the same order, since the stream carries no type
// marks that could reveal a mismatch.
TEST(CArchiveValues, WritesLittleEndianValuesOfMfcsWidths) {
  const Bytes bytes = Written([](CArchive& ar) {
    ar << BYTE{0x12} << WORD{0x3456} << LONG{-2} << DWORD{0x89ABCDEF} << int{7} << unsigned{8} << short{-3} << 'A'
       << true << 1.0f << -2.5 << LONGLONG{-1} << ULONGLONG{0x0102030405060708} << u'\u4E2D';
  });
  EXPECT_EQ(bytes, Hex("12 5634 FEFFFFFF EFCDAB89 07000000 08000000 FDFF 41 01 0000803F"
                       "00000000000004C0 FFFFFFFFFFFFFFFF 0807060504030201 2D4E"));

  LoadingArchive loading(bytes);
  CArchive& ar = loading.archive();
  BYTE b = 0;
  WORD w = 0;
  LONG l = 0;
  DWORD dw = 0;
  int i = 0;
  unsigned u = 0;
  short s = 0;
  char c = 0;
  bool flag = false;
  float f = 0;
  double d = 0;
  LONGLONG ll = 0;
  ULONGLONG ull = 0;
  char16_t wc = 0;
  ar >> b >> w >> l >> dw >> i >> u >> s >> c >> flag >> f >> d >> ll >> ull >> wc;
  EXPECT_EQ(b, 0x12);
  EXPECT_EQ(w, 0x3456);
  EXPECT_EQ(l, -2);
  EXPECT_EQ(dw, 0x89ABCDEFu);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(u, 8u);
  EXPECT_EQ(s, -3);
  EXPECT_EQ(c, 'A');
  EXPECT_TRUE(flag);
  EXPECT_EQ(f, 1.0f);
  EXPECT_EQ(d, -2.5);
  EXPECT_EQ(ll, -1);
  EXPECT_EQ(ull, 0x0102030405060708u);
  EXPECT_EQ(wc, u'\u4E2D');
}

// Works for any type that has an insertion operator. The bytes hold that one value and whatever
// length prefix it brings along.
template <typename Value>
Bytes Archived(const Value& value) {
  return Written([&](CArchive& ar) { ar << value; });
}

// One row of the string table: what the archive wrote, what it should have written, and a label
// for failure messages.
struct StringCase {
  const char* name;
  Bytes written;
  Bytes expected;
};

TEST(CArchiveStrings, PrefixesLengthsAsMfcDoesAndReadsThemBack) {
  // The rows sit on the edges of the length prefix. Up to 254 the length is one byte; from 255 it
  // is FF and a word, so 300 (0x012C) becomes FF 2C01. At 65534 the word would read FFFE, which is
  // the mark for wide text, so the length moves on to FF FFFF and a double word. Wide strings put
  // FF FEFF in front and then a length by the same rules, counted in characters rather than bytes.
  const StringCase cases[] = {
      {"ansi", Archived(CStringA("abc")), Hex("03 'abc'")},
      {"empty ansi", Archived(CStringA()), Hex("00")},
      {"unicode", Archived(CString(u"ab\u4E2D")), Hex("FF FEFF 03 6100 6200 2D4E")},
      {"empty unicode", Archived(CString()), Hex("FF FEFF 00")},
      {"254 ansi", Archived(CStringA('x', 254)), Concat(Hex("FE"), Repeat("78", 254))},
      {"255 ansi", Archived(CStringA('x', 255)), Concat(Hex("FF FF00"), Repeat("78", 255))},
      {"300 ansi", Archived(CStringA('x', 300)), Concat(Hex("FF 2C01"), Repeat("78", 300))},
      {"300 unicode", Archived(CString(u'x', 300)), Concat(Hex("FF FEFF FF 2C01"), Repeat("7800", 300))},
      {"65534 ansi", Archived(CStringA('y', 0xFFFE)), Concat(Hex("FF FFFF FEFF0000"), Repeat("79", 0xFFFE))},
      {"65534 unicode", Archived(CString(u'y', 0xFFFE)),
       Concat(Hex("FF FEFF FF FFFF FEFF0000"), Repeat("7900", 0xFFFE))},
  };
  for (const StringCase& c : cases) {
    const Bytes& written = c.written;
    ASSERT_EQ(written.size(), c.expected.size()) << c.name;
    EXPECT_TRUE(written == c.expected) << c.name;

    // Either kind of string reads either form.
    LoadingArchive wide(written);
    CString asWide;
    wide.archive() >> asWide;
    LoadingArchive narrow(written);
    CStringA asNarrow;
    narrow.archive() >> asNarrow;
    // The wide result is narrowed before comparing, so the row with U+4E2D also shows that both
    // routes through the ANSI code page agree. The empty buffer checked next means that the prefix
    // and the text were consumed to the last byte.
    EXPECT_EQ(CStringA(asWide), asNarrow) << c.name;
    EXPECT_TRUE(wide.archive().IsBufferEmpty()) << c.name;
  }
}

TEST(CArchiveStrings, AnsiStringsWidenThroughTheAnsiCodePage) {
  // A name stored by a narrow build on a Chinese system: GBK.
  LoadingArchive loading(Hex("06 'Li' D5C5 CEB0"));
  // The length 6 counts bytes: two for "Li" and two for each Chinese character. The loaded text
  // has four UTF-16 units, so the length of the result cannot be taken from the prefix.
  CString text;
  loading.archive() >> text;
  EXPECT_EQ(std::u16string(text.GetString()), u"Li\u5F20\u4F1F");
}

TEST(CArchiveStrings, ATruncatedOrImpossibleLengthEndsTheFile) {
  // The prefix promises five characters and three follow.
  EXPECT_EQ(ArchiveFailure(Hex("05 'abc'"),
                           [](CArchive& ar) {
                             CStringA s;
                             ar >> s;
                           }),
            CArchiveException::endOfFile);
  // Two thousand million characters with one byte behind them: read until the bytes run out,
  // not allocated up front. Beyond what a CString can hold the length is refused.
  EXPECT_EQ(ArchiveFailure(Hex("FF FEFF FF FFFF F0FFFF7F 01"),
                           [](CArchive& ar) {
                             CString s;
                             ar >> s;
                           }),
            CArchiveException::endOfFile);
  // With no wide mark in front, this is a narrow length in its longest form, 0xFFFFFFFE. It fails
  // as badIndex, not endOfFile, so the length itself is rejected before the missing text matters.
  EXPECT_EQ(ArchiveFailure(Hex("FF FFFF FEFFFFFF"),
                           [](CArchive& ar) {
                             CStringA s;
                             ar >> s;
                           }),
            CArchiveException::badIndex);
  // The WORD takes 34 56, which leaves a single byte for the four of the LONG. A value cut in the
  // middle counts as the end of the file, just like a missing one.
  EXPECT_EQ(ArchiveFailure(Hex("3456 12"),
                           [](CArchive& ar) {
                             LONG l;
                             WORD w;
                             ar >> w >> l;
                           }),
            CArchiveException::endOfFile);
  // Read reports a short read; EnsureRead throws.
  LoadingArchive loading(Hex("010203"));
  // Four bytes are asked for and three exist. The returned count is 3 and the third byte has
  // arrived, so a short Read still delivers what was there.
  BYTE raw[4] = {};
  EXPECT_EQ(loading.archive().Read(raw, 4), 3u);
  EXPECT_EQ(raw[2], 3);
  EXPECT_EQ(ArchiveFailure(Hex("010203"),
                           [](CArchive& ar) {
                             BYTE r[4];
                             ar.EnsureRead(r, 4);
                           }),
            CArchiveException::endOfFile);
}

TEST(CArchiveCounts, EscalateFromAWordToADoubleWord) {
  // A count is a word until it reaches 0xFFFF, the value that announces a double word. 0xFFFF
  // therefore has to take the long form itself, as FFFF FFFF0000. 0xFFFE stays a plain word here,
  // unlike in a string length, where it would be mistaken for the wide mark.
  const Bytes bytes = Written([](CArchive& ar) {
    ar.WriteCount(5);
    ar.WriteCount(0xFFFE);
    ar.WriteCount(0xFFFF);
    ar.WriteCount(0x12345678);
  });
  EXPECT_EQ(bytes, Hex("0500 FEFF FFFF FFFF0000 FFFF 78563412"));
  LoadingArchive loading(bytes);
  EXPECT_EQ(loading.archive().ReadCount(), 5u);
  EXPECT_EQ(loading.archive().ReadCount(), 0xFFFEu);
  EXPECT_EQ(loading.archive().ReadCount(), 0xFFFFu);
  EXPECT_EQ(loading.archive().ReadCount(), 0x12345678u);
}

TEST(CArchiveText, ReadsLinesEndedByNewLineOrCarriageReturnNewLine) {
  // WriteString adds neither a length nor a terminator, so the line ends in the text are all that
  // separates the lines. The last piece has none: ReadString still returns it as a line, and
  // reports failure on the call after it, when nothing is left.
  const Bytes bytes = Written([](CArchive& ar) {
    ar.WriteString(u"one\r\ntwo\n");
    ar.WriteString(u"\u4E09");
  });
  EXPECT_EQ(bytes, Hex("6F006E006500 0D000A00 740077006F00 0A00 094E"));
  LoadingArchive loading(bytes);
  CString line;
  ASSERT_TRUE(loading.archive().ReadString(line));
  EXPECT_EQ(std::u16string(line.GetString()), u"one");
  ASSERT_TRUE(loading.archive().ReadString(line));
  EXPECT_EQ(std::u16string(line.GetString()), u"two");
  ASSERT_TRUE(loading.archive().ReadString(line));
  EXPECT_EQ(std::u16string(line.GetString()), u"\u4E09");
  EXPECT_FALSE(loading.archive().ReadString(line));
}

// circle A, shape B, circle C, A again, null.
const Bytes kObjectStream =
    Hex("FFFF 0100 0B00 'CTestCircle'"   // class 1
        "07000000 FF FEFF 01 4100 0500"  // object 2: id 7, "A", radius 5
        "FFFF 0100 0A00 'CTestShape'"    // class 3
        "08000000 FF FEFF 01 4200"       // object 4: id 8, "B"
        "0180"                           // class 1 again
        "09000000 FF FEFF 01 4300 0600"  // object 5: id 9, "C", radius 6
        "0200"                           // object 2 again
        "0000");                         // null

// Classes and objects draw their numbers from one sequence in the order they first appear: circle
// class 1, A 2, shape class 3, B 4, C 5. A repeated object is written as its bare number, so A
// comes back as 0200. A repeated class is its number with the top bit set, so class 1 is 0x8001,
// stored as 0180, followed by the new object's data.
TEST(CArchiveObjects, WritesEachClassOnceAndEachObjectOnce) {
  CTestCircle a(7, u"A", 5);
  CTestShape b(8, u"B");
  CTestCircle c(9, u"C", 6);
  const Bytes bytes = Written([&](CArchive& ar) {
    ar << &a << &b;
    ar.WriteObject(&c);
    // The cast gives the null pointer the type CObject*, which the insertion operator takes. Null
    // is written as index 0.
    ar << &a << static_cast<CObject*>(nullptr);
  });
  EXPECT_EQ(bytes, kObjectStream);
}

TEST(CArchiveObjects, RecreatesObjectsByClassNameAndKeepsSharedReferences) {
  LoadingArchive loading(kObjectStream);
  CArchive& ar = loading.archive();
  CObject* first = nullptr;
  CTestShape* second = nullptr;
  ar >> first >> second;
  CObject* third = ar.ReadObject(RUNTIME_CLASS(CTestCircle));
  CObject* again = nullptr;
  // Starts as a non-null value so that the later check proves the null tag really overwrote it.
  CObject* none = reinterpret_cast<CObject*>(1);
  ar >> again >> none;

  ASSERT_NE(first, nullptr);
  // ASSERT rather than EXPECT, because the static_cast below is valid only if the object really is
  // a circle.
  ASSERT_TRUE(first->IsKindOf(RUNTIME_CLASS(CTestCircle)));
  const auto* circle = static_cast<CTestCircle*>(first);
  EXPECT_EQ(circle->m_id, 7);
  EXPECT_EQ(circle->m_name, CString(u"A"));
  EXPECT_EQ(circle->m_radius, 5);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetRuntimeClass(), RUNTIME_CLASS(CTestShape));
  EXPECT_EQ(second->m_name, CString(u"B"));
  EXPECT_EQ(static_cast<CTestCircle*>(third)->m_radius, 6);
  EXPECT_EQ(again, first);
  EXPECT_EQ(none, nullptr);
  // Loaded objects belong to the caller. Three deletes cover the five reads: `again` is the same
  // object as `first`, and `none` is null.
  delete first;
  delete second;
  delete third;
}

TEST(CArchiveObjects, ATruncatedObjectStreamThrowsEndOfFileAtEveryCut) {
  // Even the longest cut must fail, since the fifth read needs both bytes of the closing null tag.
  // An empty stream fails in the same way on its first tag.
  for (size_t length = 0; length < kObjectStream.size(); ++length) {
    const Bytes cut(kObjectStream.begin(), kObjectStream.begin() + static_cast<long>(length));
    // Kept outside the lambda so that the objects read before the exception survive it and can be
    // deleted. The read that throws adds nothing to the vector.
    std::vector<CObject*> loaded;
    const int cause = ArchiveFailure(cut, [&](CArchive& ar) {
      for (int i = 0; i < 5; ++i) loaded.push_back(ar.ReadObject(nullptr));
    });
    EXPECT_EQ(cause, CArchiveException::endOfFile) << length;
    for (size_t i = 0; i < loaded.size(); ++i) {
      if (i != 3) delete loaded[i];  // the fourth is the first again
    }
  }
}

TEST(CArchiveObjects, RefusesStreamsThatNameWhatCannotBeRead) {
  // Deletes what it reads, so a stream that loads after all shows up as a result of -1 and not
  // also as a leak. The streams below differ from a good one in a single respect: an unknown name,
  // schema 3 for a shape that is stored with 1, and a class that does not support loading.
  const auto readOne = [](CArchive& ar) { delete ar.ReadObject(nullptr); };
  EXPECT_EQ(ArchiveFailure(Hex("FFFF 0100 0700 'CNoSuch' 00000000"), readOne), CArchiveException::badClass);
  EXPECT_EQ(ArchiveFailure(Hex("FFFF 0300 0A00 'CTestShape' 00000000 00"), readOne), CArchiveException::badSchema);
  EXPECT_EQ(ArchiveFailure(Hex("FFFF 0100 1000 'CTestDynamicOnly'"), readOne), CArchiveException::badClass);
  // An object index that was never given out, and a class index that names an object.
  EXPECT_EQ(ArchiveFailure(Hex("0500"), readOne), CArchiveException::badIndex);
  // The tag 0280 is 0x8002: the top bit asks for a class, but number 2 was given to circle A. The
  // five good reads come first because the numbers exist only once the stream has been loaded that
  // far.
  EXPECT_EQ(ArchiveFailure(Concat(kObjectStream, Hex("0280")),
                           [](CArchive& ar) {
                             std::vector<CObject*> loaded;
                             for (int i = 0; i < 5; ++i) loaded.push_back(ar.ReadObject(nullptr));
                             // Done before the failing read, which leaves the lambda by an
                             // exception. Entries 3 and 4 are the first object again and null, so
                             // they are left alone.
                             delete loaded[0];
                             delete loaded[1];
                             delete loaded[2];
                             ar.ReadObject(nullptr);
                           }),
            CArchiveException::badIndex);
  // A circle where a versioned object is asked for.
  EXPECT_EQ(ArchiveFailure(kObjectStream, [](CArchive& ar) { ar.ReadObject(RUNTIME_CLASS(CTestVersioned)); }),
            CArchiveException::badClass);
}

TEST(CArchiveObjects, ListsEachObjectItCreatedOnceInOrder) {
  LoadingArchive loading(kObjectStream);
  CArchive& ar = loading.archive();
  EXPECT_TRUE(ar.CreatedObjectsForTesting().empty());
  std::vector<CObject*> read;
  for (int i = 0; i < 5; ++i) read.push_back(ar.ReadObject(nullptr));
  // The fourth is the first again and the fifth is null: three objects were made.
  EXPECT_EQ(ar.CreatedObjectsForTesting(), (std::vector<CObject*>{read[0], read[1], read[2]}));
  // The list names each object once, so deleting through it cannot free the shared circle twice,
  // as a loop over `read` would.
  for (CObject* object : ar.CreatedObjectsForTesting()) delete object;
}

TEST(CArchiveObjects, ListsTheElementsOfACollectionThatFailedButNotWhatItDeletedOrWasGiven) {
  CTestShape a(1, u"a");
  CTestCircle b(2, u"b", 4);
  CTestShape c(3, u"c");
  CTestShape given;
  CObList list;
  list.AddTail(&a);
  list.AddTail(&b);
  list.AddTail(&given);
  list.AddTail(&c);
  const Bytes whole = Written([&](CArchive& ar) {
    // Gives `given` a number before the list is written, so the list stores a reference to it
    // instead of its contents. The loading side has to map its own object at the same point, or
    // the numbers in the stream would refer to the wrong entries.
    ar.MapObject(&given);
    ar << &list;
  });
  // Cut inside the last shape's name: the list and that shape fail and are deleted.
  const Bytes cut(whole.begin(), whole.end() - 1);
  LoadingArchive loading(cut);
  CArchive& ar = loading.archive();
  CTestShape mine;
  ar.MapObject(&mine);
  int cause = -1;
  try {
    ar.ReadObject(RUNTIME_CLASS(CObList));
  } catch (CArchiveException* error) {
    cause = error->m_cause;
    error->Delete();
  }
  EXPECT_EQ(cause, CArchiveException::endOfFile);

  // Two remain, a and b. The object supplied through MapObject is not listed because the archive
  // did not create it. The failed list did not delete its elements, so both are still valid and
  // are freed by this test.
  const std::vector<CObject*> created = ar.CreatedObjectsForTesting();
  ASSERT_EQ(created.size(), 2u);
  EXPECT_EQ(created[0]->GetRuntimeClass(), RUNTIME_CLASS(CTestShape));
  EXPECT_EQ(static_cast<CTestShape*>(created[0])->m_id, 1);
  EXPECT_EQ(created[1]->GetRuntimeClass(), RUNTIME_CLASS(CTestCircle));
  EXPECT_EQ(static_cast<CTestCircle*>(created[1])->m_radius, 4);
  for (CObject* object : created) delete object;
}

TEST(CArchiveObjects, AVersionableClassReadsOlderSchemas) {
  // Schema 1 has no data after the class name, while the schema 2 stream below carries one more
  // byte, the colour 2A. The object learns which schema it is being loaded from and reads
  // accordingly. A class that is not versionable gets badSchema for a differing number instead.
  LoadingArchive older(Hex("FFFF 0100 0E00 'CTestVersioned'"));
  CObject* loaded = older.archive().ReadObject(RUNTIME_CLASS(CTestVersioned));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(static_cast<CTestVersioned*>(loaded)->m_loadedSchema, 1u);
  delete loaded;

  LoadingArchive current(Hex("FFFF 0200 0E00 'CTestVersioned' 2A"));
  loaded = current.archive().ReadObject(RUNTIME_CLASS(CTestVersioned));
  EXPECT_EQ(static_cast<CTestVersioned*>(loaded)->m_loadedSchema, 2u);
  EXPECT_EQ(static_cast<CTestVersioned*>(loaded)->m_colour, 0x2A);
  delete loaded;
}

TEST(CArchiveObjects, AClassWithoutASchemaCannotBeWritten) {
  CTestDynamicOnly object;
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  bool refused = false;
  // Written out by hand because ArchiveFailure catches only CArchiveException and offers only a
  // loading archive, whereas this refusal comes from storing and has another type.
  try {
    ar << &object;
  } catch (CNotSupportedException* error) {
    error->Delete();
    refused = true;
  }
  EXPECT_TRUE(refused);
}

TEST(CArchiveModes, ALoadingArchiveCannotWriteNorAStoringOneRead) {
  // The cause describes the archive, not the attempted operation: writing to a loading archive
  // gives readOnly, and reading from a storing one gives writeOnly.
  EXPECT_EQ(ArchiveFailure(Hex("00"), [](CArchive& ar) { ar << BYTE{1}; }), CArchiveException::readOnly);
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  int cause = -1;
  try {
    BYTE b;
    ar >> b;
  } catch (CArchiveException* error) {
    cause = error->m_cause;
    error->Delete();
  }
  EXPECT_EQ(cause, CArchiveException::writeOnly);
}

}  // namespace
