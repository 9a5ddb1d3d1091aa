/*
 * Checks file objects on disk and in memory, alone and beneath an archive. Disk tests work in a
 * temporary folder that the fixture creates and removes. Failures arrive by two routes: Open
 * returns FALSE and fills an exception object passed to it, while constructors and static calls
 * throw a pointer that FileFailure reduces to its cause. The memory tests cover a buffer the file
 * can give up and one the caller supplies.
 */
#include "mfc/file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "mfc/archive.h"
#include "mfc/mem_file.h"
#include "win32/path_map.h"

namespace {

// A fresh folder per test, named in Windows form as the system's code names its files.
class CFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so this must be a writable string; afterwards it
    // holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "mfc_file_test_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    windowsFolder_ = CString(win32::ToWindowsPath(folder_));
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  CString PathOf(const char16_t* name) const { return windowsFolder_ + u"\\" + name; }

  std::string folder_;
  CString windowsFolder_;
};

// Returns the cause of the CFileException that the call throws, or -1 if it throws nothing. Other
// exception types pass through.
template <typename Call>
int FileFailure(Call call) {
  try {
    call();
  } catch (CFileException* error) {
    // Copied out first, because Delete may free the object.
    const int cause = error->m_cause;
    error->Delete();
    return cause;
  }
  return -1;
}

TEST_F(CFileTest, WritesSeeksAndReadsThroughWindowsPaths) {
  CFile file;
  ASSERT_TRUE(file.Open(PathOf(u"Report.DAT"),
                        CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyWrite | CFile::typeBinary));
  EXPECT_EQ(file.GetFileName(), CString(u"Report.DAT"));
  EXPECT_EQ(file.GetFileTitle(), CString(u"Report"));
  file.Write("0123456789", 10);
  EXPECT_EQ(file.GetLength(), 10u);
  // Ten bytes less four puts the position at 6, which leaves four bytes for the read that asks for
  // eight.
  EXPECT_EQ(file.Seek(-4, CFile::end), 6u);
  // Zeroed so that the four bytes read are followed by a terminator and compare as a string.
  char buffer[8] = {};
  EXPECT_EQ(file.Read(buffer, 8), 4u);
  EXPECT_STREQ(buffer, "6789");
  // Reading at the end returns 0 and does not throw.
  EXPECT_EQ(file.Read(buffer, 8), 0u);
  file.SetLength(3);
  file.SeekToBegin();
  EXPECT_EQ(file.GetPosition(), 0u);
  EXPECT_EQ(file.SeekToEnd(), 3u);
  file.Close();

  // Another spelling of the name finds the same file; modeNoTruncate keeps what it holds.
  ASSERT_TRUE(file.Open(PathOf(u"report.dat"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeRead));
  EXPECT_EQ(file.GetLength(), 3u);
  file.Close();
  CFileStatus status;
  ASSERT_TRUE(CFile::GetStatus(PathOf(u"REPORT.dat"), status));
  EXPECT_EQ(status.m_size, 3u);
  EXPECT_GT(status.m_mtime.GetTime(), 0);

  // modeCreate alone empties it.
  CFile truncated(PathOf(u"Report.DAT"), CFile::modeCreate | CFile::modeWrite);
  EXPECT_EQ(truncated.GetLength(), 0u);
}

TEST_F(CFileTest, ReportsMissingFilesAndFailedRenames) {
  CFile file;
  CFileException error;
  EXPECT_FALSE(file.Open(PathOf(u"missing.dat"), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  EXPECT_EQ(error.m_lOsError, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(error.m_strFileName, PathOf(u"missing.dat"));
  // A missing folder on the way gives badPath, which overwrites the cause left in error by the
  // first failure.
  EXPECT_FALSE(file.Open(PathOf(u"no\\such\\folder.dat"), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::badPath);

  EXPECT_EQ(FileFailure([&] { CFile(PathOf(u"missing.dat"), CFile::modeRead); }), CFileException::fileNotFound);
  EXPECT_EQ(FileFailure([&] { CFile::Remove(PathOf(u"missing.dat")); }), CFileException::fileNotFound);
  CFileStatus status;
  EXPECT_FALSE(CFile::GetStatus(PathOf(u"missing.dat"), status));

  { CFile(PathOf(u"a.dat"), CFile::modeCreate | CFile::modeWrite); }
  // The temporary above was destroyed at its semicolon, so the file is closed before it is
  // renamed.
  CFile::Rename(PathOf(u"a.dat"), PathOf(u"b.dat"));
  EXPECT_TRUE(CFile::GetStatus(PathOf(u"b.dat"), status));
  CFile::Remove(PathOf(u"b.dat"));
  EXPECT_FALSE(CFile::GetStatus(PathOf(u"b.dat"), status));
}

TEST_F(CFileTest, ArchivesLargerThanTheBufferRoundTripThroughAFile) {
  // 10000 characters of two bytes each make 20000 bytes, several times the 4096-byte buffer.
  const CString big(u'\u4E2D', 10000);
  {
    CFile file(PathOf(u"AvaiReports.dat"), CFile::modeCreate | CFile::modeWrite);
    // Declared after the file and so destroyed first: its destructor writes out the buffered rest
    // while the file is still open.
    CArchive archive(&file, CArchive::store, 4096);
    archive << LONG{2} << big << CStringA("tail");
  }
  CFile file(PathOf(u"AvaiReports.dat"), CFile::modeRead);
  // The LONG takes 4 bytes, the wide string a 6-byte prefix and 20000 bytes, and "tail" one length
  // byte and 4 characters.
  EXPECT_EQ(file.GetLength(), 4u + 6u + 20000u + 5u);
  CArchive archive(&file, CArchive::load, 4096);
  EXPECT_EQ(archive.m_strFileName, PathOf(u"AvaiReports.dat"));
  LONG count = 0;
  CString text;
  CString tail;
  archive >> count >> text >> tail;
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(text == big);
  EXPECT_EQ(tail, CString(u"tail"));
  int cause = -1;
  try {
    // All the data has been consumed, so one more read must throw.
    archive >> count;
  } catch (CArchiveException* error) {
    cause = error->m_cause;
    EXPECT_EQ(error->m_strFileName, PathOf(u"AvaiReports.dat"));
    error->Delete();
  }
  EXPECT_EQ(cause, CArchiveException::endOfFile);
}

TEST(CMemFileTest, GrowsOnWriteAndHandsItsBufferOver) {
  CMemFile file(16);
  // Moves past the end of an empty file; the write then gives length 4 + 2 = 6 and the gap reads
  // as zeros.
  file.Seek(4, CFile::begin);
  file.Write("ab", 2);
  EXPECT_EQ(file.GetLength(), 6u);
  file.SeekToBegin();
  char bytes[6];
  ASSERT_EQ(file.Read(bytes, 6), 6u);
  EXPECT_EQ(std::memcmp(bytes, "\0\0\0\0ab", 6), 0);
  EXPECT_EQ(FileFailure([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);

  // Passes the buffer to the caller, who must release it with free, and leaves the file empty.
  BYTE* detached = file.Detach();
  ASSERT_NE(detached, nullptr);
  EXPECT_EQ(detached[5], 'b');
  std::free(detached);
  EXPECT_EQ(file.GetLength(), 0u);

  BYTE fixed[4] = {1, 2, 3, 4};
  CMemFile attached(fixed, sizeof(fixed));
  EXPECT_EQ(attached.GetLength(), 4u);
  attached.Write("xy", 2);
  EXPECT_EQ(fixed[0], 'x');
  bool refused = false;
  try {
    // Two of the four bytes are used, so three more would need a fifth, and an attached buffer
    // with no grow size cannot be extended.
    attached.Write("xyz", 3);
  } catch (CMemoryException* error) {
    error->Delete();
    refused = true;
  }
  EXPECT_TRUE(refused);
}

}  // namespace
