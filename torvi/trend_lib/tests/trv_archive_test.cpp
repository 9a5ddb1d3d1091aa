/*
 * Checks the archive by the bytes it leaves on disk as well as by what it reads back: a storing
 * archive writes a temporary file, the raw bytes are compared, and a loading archive reads them
 * again. The program's allocation functions are replaced so that one test can see how much memory
 * a loader asks for. The fixture uses one data file and one file object for loading, so a test
 * that loads several inputs closes both archive and file before the next round. The last tests
 * turn to text lines and errors of the file class itself and to the names of error codes.
 */
#include "trend_lib/base/trv_archive.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "trend_lib/base/trv_array.h"
#include "trend_lib/base/trv_arrays.h"
#include "trend_lib/base/trv_file.h"
#include "trend_test_support.h"

// The largest allocation the program asked for while a test watches; a loader that sizes a
// buffer by a stored length before checking it shows up here.
namespace {
// Highest request since the last reset to 0. Atomic, because operator new may run on any thread.
std::atomic<std::size_t> g_largestAllocation{0};

// Returns null when malloc fails and leaves the reaction to its callers: the throwing form turns
// it into bad_alloc, the nothrow forms hand it on.
void* WatchedAllocation(std::size_t size) {
  std::size_t seen = g_largestAllocation.load(std::memory_order_relaxed);
  // A failed exchange reloads seen, so the loop ends once the stored maximum is at least size. If
  // requests of 100 and 80 race and 100 gets in first, the other thread reads 100 and stops.
  while (size > seen && !g_largestAllocation.compare_exchange_weak(seen, size)) {
  }
  // malloc(0) may return null, which the throwing form would take for a lack of memory.
  return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

// Every form the library allocates with is replaced, the nothrow ones too (the library asks
// for them), so that no block is freed by another allocator than the one that gave it.
void* operator new(std::size_t size) {
  if (void* p = WatchedAllocation(size)) return p;
  throw std::bad_alloc();
}
// Forwards to the single-object form, so array requests are recorded and fail in the same way.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return WatchedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return WatchedAllocation(size); }
// Each replaced new takes its block from malloc, so free is the matching release for all the forms
// below; the sized ones have no use for the size.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using trend_test::TempFolder;

class TrvArchiveTest : public ::testing::Test {
 protected:
  // Writes through a storing archive, then returns the file's bytes.
  template <typename Store>
  std::string Stored(Store store) {
    CTrvFile file;
    // EXPECT and not ASSERT: the fatal macros need a function returning void, and this one returns
    // the bytes.
    EXPECT_TRUE(file.Open(Path(), CTrvFile::modeCreate | CTrvFile::modeWrite));
    {
      // The inner scope destroys the archive while the file is still open. Its destructor has to
      // write out what is buffered, since Close is not called on it here, and the file must be
      // closed before Read opens it by a second route.
      CTrvArchive ar(&file, CTrvArchive::store);
      store(ar);
    }
    file.Close();
    return folder_.Read("data.bin");
  }

  // Opens the file for a loading archive.
  void OpenForLoad(const std::string& bytes) {
    folder_.Write("data.bin", bytes);
    ASSERT_TRUE(file_.Open(Path(), CTrvFile::modeRead));
  }

  CTrvString Path() const { return folder_.WindowsPath("data.bin"); }

  TempFolder folder_;
  // A member, so it outlives the archives that the tests create as locals with a pointer to it.
  CTrvFile file_;
};

// A length below 255 takes one byte. 255 is written as FF and two bytes, and 0xFFFE already needs
// the longest form: FF, FFFF, then four bytes, low byte first.
TEST_F(TrvArchiveTest, StringLengthPrefixesByLength) {
  struct Case {
    int length;
    // Built with an explicit size where it contains zero bytes, which would end a plain literal.
    std::string prefix;
  } cases[] = {
      {254, "\xFE"},
      {255, std::string("\xFF\xFF\x00", 3)},
      {0xFFFE, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
      {0, std::string("\x00", 1)},
  };
  for (const Case& c : cases) {
    const CTrvString text(u'q', c.length);
    // The number behind the text shows that loading consumes exactly the string's bytes; one byte
    // too many or too few would spoil the 77.
    const std::string bytes = Stored([&](CTrvArchive& ar) { ar << text << 77; });
    // Two bytes per UTF-16 unit, no terminator, and four for the int: 255 units give 3 + 510 + 4 =
    // 517.
    ASSERT_EQ(bytes.size(), c.prefix.size() + 2 * c.length + 4) << c.length;
    EXPECT_EQ(bytes.substr(0, c.prefix.size()), c.prefix) << c.length;

    OpenForLoad(bytes);
    CTrvArchive ar(&file_, CTrvArchive::load);
    CTrvString back;
    int after = 0;
    ar >> back >> after;
    EXPECT_EQ(back, text);
    EXPECT_EQ(after, 77);
    EXPECT_EQ(ar.GetLastErrorCode(), 0);
    ar.Close();
    // Opening an object that is already open fails, so the next round needs it closed.
    file_.Close();
  }
}

TEST_F(TrvArchiveTest, CountsTimesAndNumbersRoundTrip) {
  const std::string bytes = Stored([](CTrvArchive& ar) {
    // A bare count has no one-byte form: 0xFFFE fits in two bytes, while 0xFFFF is the mark for a
    // four-byte value that follows, six bytes in all.
    ar.WriteCount(0xFFFE);
    ar.WriteCount(0xFFFF);
    // The casts choose the one-byte and two-byte overloads; plain literals would be stored as
    // four-byte ints.
    ar << CTrvTime(1120113310) << static_cast<BYTE>(1) << u'w' << 2.5f << -3.25 << static_cast<short>(-2);
  });
  EXPECT_EQ(bytes.substr(0, 8), std::string("\xFE\xFF\xFF\xFF\xFF\xFF\x00\x00", 8));
  ASSERT_EQ(bytes.size(), 8u + 4 + 1 + 2 + 4 + 8 + 2);

  OpenForLoad(bytes);
  CTrvArchive ar(&file_, CTrvArchive::load);
  EXPECT_EQ(ar.ReadCount(), 0xFFFEu);
  EXPECT_EQ(ar.ReadCount(), 0xFFFFu);
  CTrvTime time;
  BYTE b = 0;
  WCHAR w = 0;
  float f = 0;
  double d = 0;
  short s = 0;
  ar >> time >> b >> w >> f >> d >> s;
  EXPECT_EQ(time.GetTime(), 1120113310);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(w, u'w');
  EXPECT_EQ(f, 2.5f);
  EXPECT_EQ(d, -3.25);
  EXPECT_EQ(s, -2);
  EXPECT_EQ(ar.GetLastErrorCode(), 0);

  // Past the end a typed read yields 0 and marks the archive.
  int past = 5;
  ar >> past;
  EXPECT_EQ(past, 0);
  EXPECT_EQ(ar.GetLastErrorCode(), errCFileSystem_ReadFile);
}

// Each input claims more data than follows it. The dword count 0x40000000, for instance, stands
// for 2^32 bytes with four present, a product that wraps to 0 in 32 bits.
TEST_F(TrvArchiveTest, StoredSizesBeyondTheDataFailWithoutAllocating) {
  struct Case {
    // Its opening words also select the branch below, so a new case's text has to start with the
    // container meant; anything else is read as a string.
    const char* what;
    std::string bytes;
  } cases[] = {
      {"string of 2^31 units", std::string("\xFF\xFF\xFF\x00\x00\x00\x80"
                                           "abcd",
                                           11)},
      {"two-byte length 0xFFFE", std::string("\xFF\xFE\xFF"
                                             "abcd",
                                             7)},
      {"string longer than the file", std::string("\x05"
                                                  "ab",
                                                  3)},
      {"string array count", std::string("\xFF\xFF\x00\x00\x00\x40\x00", 7)},
      {"dword array count", std::string("\x00\x00\x00\x40\x01\x00\x00\x00", 8)},
      {"record array count", std::string("\xFF\xFF\x00\x00\x00\x10\x01\x00\x00\x00", 10)},
  };
  for (const Case& c : cases) {
    OpenForLoad(c.bytes);
    CTrvArchive ar(&file_, CTrvArchive::load);
    // Reset after the file and archive are set up, so that their buffers do not count.
    g_largestAllocation = 0;
    int arrayError = 0;
    int size = 0;
    const std::string what = c.what;
    if (what.starts_with("string array")) {
      CTrvStringArray strings;
      strings.Serialize(ar);
      arrayError = strings.GetLastErrorCode();
      size = strings.GetSize();
    } else if (what.starts_with("dword")) {
      CTrvDWordArray values;
      values.Serialize(ar);
      arrayError = values.GetLastErrorCode();
      size = values.GetSize();
    } else if (what.starts_with("record")) {
      CTrvArray<DWORD, DWORD> values;
      values.Serialize(ar);
      arrayError = values.GetLastErrorCode();
      size = values.GetSize();
    } else {
      // Starts non-empty, so that the check shows a failed read clearing the old text.
      CTrvString text(u"old");
      ar >> text;
      EXPECT_TRUE(text.IsEmpty()) << c.what;
      // No container error is read in this branch; the expected code is filled in so that the
      // shared check below holds.
      arrayError = errCFileSystem_ReadFile;
    }
    EXPECT_EQ(ar.GetLastErrorCode(), errCFileSystem_ReadFile) << c.what;
    EXPECT_EQ(arrayError, errCFileSystem_ReadFile) << c.what;
    EXPECT_EQ(size, 0) << c.what;
    // The limit is 65536 bytes. A buffer for 0xFFFE units would take 131068 and exceed it; the
    // five-unit string stays below it either way and rests on the error checks.
    EXPECT_LT(g_largestAllocation.load(), 1u << 16) << c.what;
    ar.Close();
    file_.Close();
  }
}

TEST_F(TrvArchiveTest, ArchiveTextLines) {
  const std::u16string text = u"one\r\ntwo\nthree";
  OpenForLoad(std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2));
  CTrvArchive ar(&file_, CTrvArchive::load);
  WCHAR buffer[8];
  // A negative count keeps the line end, reduced from \r\n to \n; a positive one drops it. Seven
  // units leave room for the terminator in the buffer of eight.
  ASSERT_NE(ar.ReadString(buffer, -7), nullptr);
  EXPECT_EQ(std::u16string(buffer), u"one\n");
  ASSERT_NE(ar.ReadString(buffer, 7), nullptr);
  EXPECT_EQ(std::u16string(buffer), u"two");
  CTrvString line;
  EXPECT_TRUE(ar.ReadString(line));
  EXPECT_EQ(line, u"three");
  // A last line without a line end still counts as read; the end is reported by the next call, as
  // FALSE or null.
  EXPECT_FALSE(ar.ReadString(line));
  EXPECT_EQ(ar.ReadString(buffer, 7), nullptr);
}

// Lines of 300 and 128 units come back whole, whichever line end closes them. The different
// letters would betray units carried over from one line to the next.
TEST_F(TrvArchiveTest, LongLinesGrowInChunks) {
  const std::u16string text = std::u16string(300, u'x') + u"\r\n" + std::u16string(128, u'y') + u"\n";
  OpenForLoad(std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2));
  CTrvArchive ar(&file_, CTrvArchive::load);
  CTrvString line;
  ASSERT_TRUE(ar.ReadString(line));
  EXPECT_EQ(line, CTrvString(u'x', 300));
  ASSERT_TRUE(ar.ReadString(line));
  EXPECT_EQ(line, CTrvString(u'y', 128));
}

TEST_F(TrvArchiveTest, LargeBlocksAndSmallBuffers) {
  std::string payload(10000, '\0');
  // The pattern repeats after 256 bytes, so a shift by fewer bytes changes the content.
  for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 7);
  // A buffer size below 128 becomes the archive's own 128 bytes: the caller's buffer stays
  // untouched, and writing 200 bytes puts exactly one buffer on disk before the flush.
  char callers[100];
  std::memset(callers, 'c', sizeof callers);
  CTrvFile file;
  ASSERT_TRUE(file.Open(Path(), CTrvFile::modeCreate | CTrvFile::modeReadWrite));
  {
    CTrvArchive ar(&file, CTrvArchive::store, 100, callers);
    ar.Write(payload.data(), 200);
    EXPECT_EQ(file.GetLength(), 128);
    // 72 of the first 200 bytes are still buffered here and have to reach the file ahead of these
    // 9800.
    ar.Write(payload.data() + 200, static_cast<UINT>(payload.size() - 200));
  }
  EXPECT_EQ(std::string(callers, sizeof callers), std::string(sizeof callers, 'c'));
  EXPECT_EQ(file.GetLength(), 10000);
  file.Close();
  EXPECT_EQ(folder_.Read("data.bin"), payload);

  OpenForLoad(payload);
  CTrvArchive ar(&file_, CTrvArchive::load, 256);
  std::string back(10000, '\0');
  // Three bytes leave the buffer partly used, so the next read has to take its remainder before
  // going on. The last one asks for 5000 and reports the 997 that are left.
  EXPECT_EQ(ar.Read(back.data(), 3), 3u);
  EXPECT_EQ(ar.Read(back.data() + 3, 9000), 9000u);
  EXPECT_EQ(ar.Read(back.data() + 9003, 5000), 997u);
  EXPECT_EQ(back, payload);
}

// What the archive has read ahead is dropped and the file moved back, so that direct use of the
// file continues at byte 2, right after what was consumed.
TEST_F(TrvArchiveTest, FlushPutsALoadingFileBackAtTheLogicalPosition) {
  OpenForLoad("0123456789");
  CTrvArchive ar(&file_, CTrvArchive::load);
  char two[2];
  ar.Read(two, 2);
  ar.Flush();
  EXPECT_EQ(file_.GetPosition(), 2);
  EXPECT_TRUE(ar.IsBufferEmpty());
}

TEST_F(TrvArchiveTest, FileTextLinesAndErrors) {
  const std::u16string text = u"ab\r\nc";
  folder_.Write("lines.txt", std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2));
  CTrvFile file;
  ASSERT_TRUE(file.Open(folder_.WindowsPath("lines.txt"), CTrvFile::modeRead | CTrvFile::shareDenyNone));
  CTrvString line;
  EXPECT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, u"ab");
  EXPECT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, u"c");
  EXPECT_FALSE(file.ReadString(line));

  // A second Open fails with error 5 and leaves the first open.
  EXPECT_FALSE(file.Open(folder_.WindowsPath("lines.txt"), CTrvFile::modeRead));
  EXPECT_EQ(file.GetLastErrorCode(), errCTrvFile_OpenFile);
  EXPECT_STREQ(file.GetLastErrorString(), "errCTrvFile_OpenFile");
  EXPECT_EQ(file.Seek(0, CTrvFile::begin), 0);
  char unit[2];
  EXPECT_EQ(file.Read(unit, 2), 2u);

  // The refused origin returns -1 and replaces the earlier open error. The file stays usable: its
  // five units still measure 10 bytes.
  EXPECT_EQ(file.Seek(0, 3), -1);
  EXPECT_EQ(file.GetLastErrorCode(), errCTrvFile_SeekFile);
  EXPECT_EQ(file.GetLength(), 10);
  file.Close();
  EXPECT_TRUE(file.GetFilePath().IsEmpty());

  CTrvFile missing;
  EXPECT_FALSE(missing.Open(folder_.WindowsPath("missing.txt"), CTrvFile::modeRead));
  // A missing file fails without an error code, so a caller has to test the result of Open. The
  // same object can be opened again afterwards.
  EXPECT_EQ(missing.GetLastErrorCode(), 0);
  // Creating without truncation keeps the content.
  ASSERT_TRUE(missing.Open(folder_.WindowsPath("lines.txt"),
                           CTrvFile::modeCreate | CTrvFile::modeNoTruncate | CTrvFile::modeReadWrite));
  EXPECT_EQ(missing.GetLength(), 10);
}

TEST(TrvObjectTest, ErrorNames) {
  // Derived from the library's base class to set arbitrary codes through its setter.
  struct Probe : Object {
    void Set(int code) { SetLastErrorCode(code); }
  } probe;
  EXPECT_STREQ(probe.GetLastErrorString(), "errObject_None");
  probe.Set(33);
  EXPECT_STREQ(probe.GetLastErrorString(), "errCStDatabase_MismatchDatatype");
  probe.Set(22);
  // Compared letter by letter with the library's own spelling.
  EXPECT_STREQ(probe.GetLastErrorString(), "errCFileSystem_FileExsited");
  probe.Set(34);
  // A code beyond the named ones gives a null pointer, which a caller has to check before
  // printing.
  EXPECT_EQ(probe.GetLastErrorString(), nullptr);
}

}  // namespace
