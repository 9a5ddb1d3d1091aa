/*
 * Runs the Windows file calls against a real temporary folder and checks the outcome from both
 * sides: by return value and last error, and by looking at the native files directly. Each test
 * gets its own folder from the fixture, builds paths in Windows or native form from the same
 * relative name, and often spells a name in the wrong case on purpose. The last error is read
 * straight after the call it belongs to, since a later call may replace it. Whole-tree operations
 * and the current directory are covered at the end.
 */
#include "win32/file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "test_support.h"
#include "win32/shell_files.h"

namespace {

using win32_test::Exists;
using win32_test::ReadText;
using win32_test::TempFolder;
using win32_test::WriteText;

// W gives the Windows form of a path below the temporary folder, for the calls under test. N gives
// the native form, for preparing files and checking them without going through those calls.
class FileTest : public testing::Test {
 protected:
  std::u16string W(const std::string& relative) { return temp_.Windows(relative); }
  std::string N(const std::string& relative) { return temp_.Native(relative); }

  // Collects the names a pattern finds, in the order the search reports them, so callers can
  // compare order as well as content. A search that cannot start gives an empty list.
  std::vector<std::u16string> List(const std::string& pattern) {
    std::vector<std::u16string> names;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(W(pattern).c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    // FindFirstFileW has already filled in the first match, so the name is stored before the next
    // one is asked for.
    do names.emplace_back(data.cFileName);
    while (FindNextFileW(find, &data));
    // The loop ends on any failure; this tells a normal end of the list from an error. It must
    // come before FindClose, which could change the last error.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
    FindClose(find);
    return names;
  }

  TempFolder temp_;
};

TEST_F(FileTest, WritesReadsSeeksAndTruncates) {
  HANDLE file = CreateFileW(W("Data.bin").c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // CREATE_ALWAYS reports through the last error whether a file was there before: success here
  // means it is new.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  DWORD done = 0;
  ASSERT_TRUE(WriteFile(file, "0123456789", 10, &done, nullptr));
  EXPECT_EQ(done, 10u);
  // Four back from the end of a 10-byte file is offset 6, so the next read asks for 8 bytes and
  // gets the 4 that are left, "6789".
  EXPECT_EQ(SetFilePointer(file, -4, nullptr, FILE_END), 6u);
  char buffer[8] = {};
  ASSERT_TRUE(ReadFile(file, buffer, sizeof buffer, &done, nullptr));
  EXPECT_EQ(std::string(buffer, done), "6789");
  ASSERT_TRUE(ReadFile(file, buffer, sizeof buffer, &done, nullptr));
  EXPECT_EQ(done, 0u) << "end of file reads nothing and succeeds";
  // The position is 10 after reading to the end, so moving back 20 would land at -10, which is
  // refused.
  EXPECT_EQ(SetFilePointer(file, -20, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NEGATIVE_SEEK));
  LARGE_INTEGER to{};
  to.QuadPart = 3;
  ASSERT_TRUE(SetFilePointerEx(file, to, nullptr, FILE_BEGIN));
  // The file is cut at the current position, so the seek to 3 must come first. The bytes "012"
  // remain, as the last check of the test confirms.
  ASSERT_TRUE(SetEndOfFile(file));
  EXPECT_EQ(GetFileSize(file, nullptr), 3u);
  EXPECT_TRUE(FlushFileBuffers(file));
  FILETIME written{};
  EXPECT_TRUE(GetFileTime(file, nullptr, nullptr, &written));
  EXPECT_NE(written.dwHighDateTime, 0u);
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_FALSE(CloseHandle(file)) << "a closed handle is stale";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(ReadText(N("Data.bin")), "012");
}

TEST_F(FileTest, CreationDispositionsAnswerAsWindowsDoes) {
  WriteText(N("old.txt"), "old");
  // The cases run in order and share old.txt, so the one that empties it comes last among them. A
  // null content_after marks a file that must not be read back because the open fails and nothing
  // is created.
  struct Case {
    const char* name;
    DWORD disposition;
    bool opens;
    DWORD error;
    const char* content_after;
  } cases[] = {
      {"old.txt", CREATE_NEW, false, ERROR_FILE_EXISTS, "old"},
      {"old.txt", OPEN_EXISTING, true, ERROR_SUCCESS, "old"},
      {"old.txt", OPEN_ALWAYS, true, ERROR_ALREADY_EXISTS, "old"},
      {"old.txt", CREATE_ALWAYS, true, ERROR_ALREADY_EXISTS, ""},
      {"new1.txt", OPEN_ALWAYS, true, ERROR_SUCCESS, ""},
      {"new2.txt", OPEN_EXISTING, false, ERROR_FILE_NOT_FOUND, nullptr},
      {"new3.txt", TRUNCATE_EXISTING, false, ERROR_FILE_NOT_FOUND, nullptr},
      {"missing\\new4.txt", CREATE_ALWAYS, false, ERROR_PATH_NOT_FOUND, nullptr},
  };
  for (const auto& c : cases) {
    HANDLE file = CreateFileW(W(c.name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, c.disposition, 0, nullptr);
    EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens) << c.name << " " << c.disposition;
    // The last error is checked for successful opens too: OPEN_ALWAYS and CREATE_ALWAYS succeed on
    // an existing file and still report ERROR_ALREADY_EXISTS.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(c.error)) << c.name << " " << c.disposition;
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    if (c.content_after) {
      EXPECT_EQ(ReadText(N(c.name)), c.content_after) << c.name;
    }
  }
}

TEST_F(FileTest, ReadOnlyFilesCannotBeWrittenReplacedOrDeleted) {
  WriteText(N("locked.txt"), "keep");
  WriteText(N("other.txt"), "other");
  // From here until the attribute is cleared, opening for writing, deleting, copying over and
  // moving over the file must each fail and leave its text alone.
  ASSERT_TRUE(SetFileAttributesW(W("locked.txt").c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_TRUE(GetFileAttributesW(W("locked.txt").c_str()) & FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(CreateFileW(W("locked.txt").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(DeleteFileW(W("locked.txt").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(CopyFileW(W("other.txt").c_str(), W("locked.txt").c_str(), FALSE));
  // Even the flag that permits replacing does not override the read-only attribute.
  EXPECT_FALSE(MoveFileExW(W("other.txt").c_str(), W("locked.txt").c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(ReadText(N("locked.txt")), "keep");
  // Setting FILE_ATTRIBUTE_NORMAL drops the read-only mark, and the same delete that was denied
  // above then works, here through a name in capitals.
  ASSERT_TRUE(SetFileAttributesW(W("locked.txt").c_str(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_TRUE(DeleteFileW(W("LOCKED.TXT").c_str()));
  EXPECT_FALSE(Exists(N("locked.txt")));
}

TEST_F(FileTest, CopiesMovesAndDeletesThroughWrongCaseNames) {
  WriteText(N("Source.txt"), "payload");
  // TRUE as the last argument means fail if the target exists. No Copy.txt is there yet, so the
  // copy goes ahead.
  EXPECT_TRUE(CopyFileW(W("source.TXT").c_str(), W("Copy.txt").c_str(), TRUE));
  EXPECT_EQ(ReadText(N("Copy.txt")), "payload");
  // copy.txt names the existing Copy.txt, so the copy is refused. A copy reports ERROR_FILE_EXISTS
  // for this, while the move below reports ERROR_ALREADY_EXISTS.
  EXPECT_FALSE(CopyFileW(W("Source.txt").c_str(), W("copy.txt").c_str(), TRUE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));

  WriteText(N("Target.txt"), "target");
  EXPECT_FALSE(MoveFileW(W("Copy.txt").c_str(), W("target.txt").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_TRUE(MoveFileExW(W("Copy.txt").c_str(), W("target.txt").c_str(), MOVEFILE_REPLACE_EXISTING));
  // The move named target.txt, but the replaced file is still found under its old spelling,
  // Target.txt.
  EXPECT_EQ(ReadText(N("Target.txt")), "payload");
  EXPECT_FALSE(Exists(N("Copy.txt")));

  // Source and target name the same file when case is ignored, so this must not be refused as an
  // existing target.
  EXPECT_TRUE(MoveFileW(W("Target.txt").c_str(), W("TARGET.txt").c_str())) << "a change of case only is a rename";
  EXPECT_TRUE(Exists(N("TARGET.txt")));
  EXPECT_FALSE(DeleteFileW(W("nothing.txt").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // A missing file in an existing folder and a missing folder on the way give different errors,
  // and callers can rely on the difference.
  EXPECT_FALSE(DeleteFileW(W("nofolder\\nothing.txt").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(FileTest, FoldersAndAttributes) {
  EXPECT_TRUE(CreateDirectoryW(W("Sub").c_str(), nullptr));
  EXPECT_FALSE(CreateDirectoryW(W("sub").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  // Only the last folder of a path is created; the parent "a" does not exist, so the call fails.
  EXPECT_FALSE(CreateDirectoryW(W("a\\b").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  WriteText(N("Sub/f.txt"), "12345");
  // Compared for equality, not by bit: a plain folder carries no other attribute.
  EXPECT_EQ(GetFileAttributesW(W("SUB").c_str()), FILE_ATTRIBUTE_DIRECTORY);
  WIN32_FILE_ATTRIBUTE_DATA data{};
  ASSERT_TRUE(GetFileAttributesExW(W("sub\\F.TXT").c_str(), GetFileExInfoStandard, &data));
  EXPECT_EQ(data.nFileSizeLow, 5u);
  EXPECT_FALSE(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(GetFileAttributesW(W("none").c_str()), INVALID_FILE_ATTRIBUTES);
  // The folder holds f.txt here, so removal is refused. It succeeds at the end of the test, once
  // that file is gone.
  EXPECT_FALSE(RemoveDirectoryW(W("Sub").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
  EXPECT_FALSE(RemoveDirectoryW(W("Sub\\f.txt").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIRECTORY));
  EXPECT_EQ(CreateFileW(W("Sub").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE)
      << "a folder opens only with backup semantics";
  ASSERT_TRUE(DeleteFileW(W("Sub\\f.txt").c_str()));
  EXPECT_TRUE(RemoveDirectoryW(W("sub").c_str()));
}

TEST_F(FileTest, LinksAreMarkedRemovedThemselvesAndNotFollowedWhenAsked) {
  // The links are made with native calls: one to a folder, one to a file and one to a name that
  // does not exist, which symlink accepts.
  mkdir(N("Target").c_str(), 0755);
  WriteText(N("Target/kept.txt"), "kept");
  ASSERT_EQ(symlink(N("Target").c_str(), N("FolderLink").c_str()), 0);
  ASSERT_EQ(symlink(N("Target/kept.txt").c_str(), N("FileLink").c_str()), 0);
  ASSERT_EQ(symlink(N("nowhere").c_str(), N("Dangling").c_str()), 0);
  // The reparse mark comes from the link itself, while the directory mark comes from what it
  // points at. A dangling link has no target to ask and is shown as a file.
  EXPECT_EQ(GetFileAttributesW(W("FolderLink").c_str()), FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT);
  EXPECT_EQ(GetFileAttributesW(W("filelink").c_str()), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_REPARSE_POINT);
  EXPECT_EQ(GetFileAttributesW(W("Dangling").c_str()), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_REPARSE_POINT);
  EXPECT_EQ(GetFileAttributesW(W("Target").c_str()), FILE_ATTRIBUTE_DIRECTORY);
  WIN32_FIND_DATAW data;
  // A name without wildcards is looked up as a single entry, and the link is described with the
  // same attributes as above.
  HANDLE find = FindFirstFileW(W("folderlink").c_str(), &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT);
  FindClose(find);

  // Opening through a link as the last component fails when asked not to follow, for
  // every disposition; without the flag the link is followed.
  for (const DWORD disposition : {OPEN_EXISTING, OPEN_ALWAYS, CREATE_ALWAYS, TRUNCATE_EXISTING}) {
    SCOPED_TRACE(disposition);
    for (const char* name : {"FileLink", "Dangling"}) {
      EXPECT_EQ(
          CreateFileW(W(name).c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_FLAG_OPEN_REPARSE_POINT, nullptr),
          INVALID_HANDLE_VALUE);
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANT_RESOLVE_FILENAME));
    }
  }
  // CREATE_ALWAYS and TRUNCATE_EXISTING would have emptied the target, and OPEN_ALWAYS would have
  // created "nowhere" through the dangling link, had the links been followed.
  EXPECT_EQ(ReadText(N("Target/kept.txt")), "kept");
  EXPECT_FALSE(Exists(N("nowhere")));
  HANDLE through = CreateFileW(W("FolderLink\\kept.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                               FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  ASSERT_NE(through, INVALID_HANDLE_VALUE) << "only the last component is checked";
  WCHAR final_path[MAX_PATH];
  // On success the length leaves out the terminating zero; with a buffer that is too short the
  // answer includes it, hence length + 1 below.
  const DWORD length = GetFinalPathNameByHandleW(through, final_path, MAX_PATH, FILE_NAME_NORMALIZED);
  EXPECT_EQ(std::u16string(final_path, length), W("Target\\kept.txt")) << "the link is resolved";
  EXPECT_EQ(GetFinalPathNameByHandleW(through, final_path, 3, FILE_NAME_NORMALIZED), length + 1)
      << "a short buffer answers the size needed";
  CloseHandle(through);
  EXPECT_EQ(GetFinalPathNameByHandleW(nullptr, final_path, MAX_PATH, FILE_NAME_NORMALIZED), 0u);

  // A link to a folder goes by RemoveDirectory, a link to a file by DeleteFile; what they
  // point at stays.
  EXPECT_FALSE(RemoveDirectoryW(W("FileLink").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIRECTORY));
  EXPECT_TRUE(RemoveDirectoryW(W("FolderLink").c_str()));
  EXPECT_TRUE(DeleteFileW(W("FileLink").c_str()));
  EXPECT_FALSE(Exists(N("FolderLink")));
  EXPECT_EQ(ReadText(N("Target/kept.txt")), "kept");
}

TEST_F(FileTest, AProgramIsCreatedRunnable) {
  // The mixed endings show that .exe counts in either case, while a text file must not get the
  // owner's execute bit.
  for (const char* name : {"Tool.exe", "Other.EXE", "notes.txt"}) {
    HANDLE file = CreateFileW(W(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    struct stat st;
    ASSERT_EQ(stat(N(name).c_str(), &st), 0);
    EXPECT_EQ((st.st_mode & S_IXUSR) != 0, std::string(name) != "notes.txt") << name;
  }
}

TEST_F(FileTest, ListsFoldersInNameOrderWithWindowsPatterns) {
  // The files are made out of order and in mixed case, so the sorted result cannot come from
  // creation order. Sorting ignores case: C.dat comes after b.TXT.
  for (const char* name : {"b.TXT", "a.txt", "C.dat", "noext", "z.txt.bak"}) WriteText(N(name), "");
  mkdir(N("Dir").c_str(), 0755);
  // "*.*" also matches names without a dot, such as noext and Dir, and includes the two dot
  // entries.
  EXPECT_EQ(List("*.*"),
            (std::vector<std::u16string>{u".", u"..", u"a.txt", u"b.TXT", u"C.dat", u"Dir", u"noext", u"z.txt.bak"}));
  // The ending must match at the end of the name, so z.txt.bak is left out.
  EXPECT_EQ(List("*.txt"), (std::vector<std::u16string>{u"a.txt", u"b.TXT"}));
  EXPECT_EQ(List("?.dat"), (std::vector<std::u16string>{u"C.dat"}));
  // A pattern ending in a dot selects names without an extension.
  EXPECT_EQ(List("*."), (std::vector<std::u16string>{u"Dir", u"noext"}));
  EXPECT_EQ(List("NOEXT"), (std::vector<std::u16string>{u"noext"}));

  WIN32_FIND_DATAW data;
  // No match in an existing folder and a folder that is missing are told apart by the last error.
  EXPECT_EQ(FindFirstFileW(W("*.none").c_str(), &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(FindFirstFileW(W("missing\\*.*").c_str(), &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  HANDLE find = FindFirstFileW(W("dir").c_str(), &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  FindClose(find);
}

TEST_F(FileTest, CreatesAndDeletesWholeTrees) {
  // Missing parents are created on the way. The error code is the return value itself, not the
  // last error.
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, W("One\\Two\\Three").c_str(), nullptr), ERROR_SUCCESS);
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, W("one\\two").c_str(), nullptr), ERROR_ALREADY_EXISTS);
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, u"relative\\path", nullptr), ERROR_BAD_PATHNAME);
  WriteText(N("One/Two/Three/deep.txt"), "x");
  WriteText(N("One/file.txt"), "x");
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, W("One\\file.txt").c_str(), nullptr), ERROR_FILE_EXISTS);
  // The read-only file and the link back to the top folder are both obstacles for the delete
  // below: the first must not stop it, and following the second would wipe the whole temporary
  // folder.
  chmod(N("One/file.txt").c_str(), 0444);
  symlink(temp_.path().c_str(), N("One/Two/link-to-top").c_str());
  EXPECT_TRUE(PathFileExistsW(W("ONE\\TWO\\THREE\\DEEP.TXT").c_str()));

  // pFrom is a list of names closed by an extra zero. The appended zero ends the name and the one
  // from c_str() ends the list.
  const std::u16string list = W("one") + u'\0';
  SHFILEOPSTRUCTW operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = list.c_str();
  operation.fFlags = FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
  EXPECT_EQ(SHFileOperationW(&operation), 0);
  EXPECT_FALSE(PathFileExistsW(W("One").c_str()));
  EXPECT_TRUE(Exists(temp_.path())) << "a link inside is removed, not followed";
  EXPECT_NE(SHFileOperationW(&operation), 0) << "nothing left to delete";
}

TEST_F(FileTest, DeletesWhatAPatternMatches) {
  mkdir(N("Tmp").c_str(), 0755);
  mkdir(N("Tmp/inner").c_str(), 0755);
  WriteText(N("Tmp/a.txt"), "");
  WriteText(N("Tmp/inner/b.txt"), "");
  // As in the tree test, the appended zero closes the list of names; here its one entry is a
  // pattern.
  const std::u16string list = W("tmp\\*") + u'\0';
  SHFILEOPSTRUCTW operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = list.c_str();
  EXPECT_EQ(SHFileOperationW(&operation), 0);
  // The pattern matches what is inside the folder, so the folder stays, while a matched subfolder
  // goes together with its contents.
  EXPECT_TRUE(Exists(N("Tmp")));
  EXPECT_FALSE(Exists(N("Tmp/a.txt")));
  EXPECT_FALSE(Exists(N("Tmp/inner")));
}

TEST_F(FileTest, CurrentDirectoryTempPathAndFullPaths) {
  // The current directory belongs to the whole process, so it is saved here and put back before
  // the temporary folder it points into goes away.
  WCHAR saved[1024];
  ASSERT_GT(GetCurrentDirectoryW(1024, saved), 0u);
  mkdir(N("Work").c_str(), 0755);
  ASSERT_TRUE(SetCurrentDirectoryW(W("WORK").c_str()));
  WCHAR buffer[1024];
  const DWORD length = GetCurrentDirectoryW(1024, buffer);
  // The folder was entered as WORK, yet it is reported with the spelling it has on disk.
  EXPECT_EQ(std::u16string(buffer, length), W("Work"));
  EXPECT_EQ(GetCurrentDirectoryW(3, buffer), length + 1) << "too small: the size needed";

  LPWSTR file_part = nullptr;
  // From Work, ".." leads up to the temporary folder and "." drops out, leaving x\y.txt below it.
  // The path is worked out as text: no folder x exists. file_part points at the last component.
  const DWORD full = GetFullPathNameW(u"..\\x\\.\\y.txt", 1024, buffer, &file_part);
  EXPECT_EQ(std::u16string(buffer, full), W("x\\y.txt"));
  ASSERT_NE(file_part, nullptr);
  EXPECT_EQ(std::u16string(file_part), u"y.txt");
  WriteText("relative.txt", "here");
  EXPECT_EQ(ReadText(N("Work/relative.txt")), "here") << "relative paths use the current folder";
  ASSERT_TRUE(SetCurrentDirectoryW(saved));

  DWORD temp_length = 0;
  {
    // The variable is replaced only inside this block; the path is already in the buffer when the
    // block ends.
    win32_test::ScopedVariable tmp("TMP", temp_.path().c_str());
    temp_length = GetTempPathW(1024, buffer);
  }
  EXPECT_EQ(std::u16string(buffer, temp_length), W("")) << "the folder with a final \\";
}

}  // namespace
