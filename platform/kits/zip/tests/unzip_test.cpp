// The archive reader: listing and extracting, and the archives it must not obey.
#include "zip/unzip.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "win32/file.h"

namespace {

namespace fs = std::filesystem;

struct Entry {
  std::string name;
  std::string data;
  int method = Z_DEFLATED;
  unsigned unix_mode = 0;  // made on Unix with these mode bits when not 0
  const char* password = nullptr;
};

// The ASSERT macros return from this helper only; the calling test carries on after a failure
// here.
void WriteArchive(const std::string& path, const std::vector<Entry>& entries) {
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(zip, nullptr);
  for (const Entry& e : entries) {
    zip_fileinfo info{};
    // The fields run from seconds to year, with months counted from 0, so 5 is June.
    info.tmz_date = {0, 30, 12, 15, 5, 2023};  // 2023-06-15 12:30:00
    uLong made_by = 20;
    if (e.unix_mode) {
      info.external_fa = static_cast<uLong>(e.unix_mode) << 16;
      // The high byte says which system made the entry. With 3 there, the reader takes the upper
      // half of external_fa as a Unix mode; without it, the mode would be ignored.
      made_by |= 3u << 8;
    }
    // The reader refuses enciphered entries before looking at their check value.
    const uLong crc = 0;
    ASSERT_EQ(zipOpenNewFileInZip4_64(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, e.method,
                                      Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                      e.password, crc, made_by, 0, 0),
              ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zip, e.data.data(), static_cast<unsigned>(e.data.size())), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
  }
  ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Widens byte by byte, so it suits ASCII only; a UTF-8 sequence would become several wrong
// characters.
std::u16string Wide(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

std::string Narrow(const TCHAR* wide) {
  std::string out;
  for (; *wide; ++wide) out += static_cast<char>(*wide);
  return out;
}

// Paths are relative to `folder` and sorted, because directory iteration has no fixed order and
// the tests compare whole lists. Temporary files left behind would show up here as well.
std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    names.push_back(fs::relative(e.path(), folder).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Each test gets its own temporary root, with the archive beside the target folder. Anything that
// escapes from the target therefore lands in root_, where Listing(root_) can see it.
class Unzip : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so `pattern` holds the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "unzip-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    target_ = root_ / "target";
    fs::create_directory(target_);
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string ArchivePath() const { return (root_ / "archive.zip").string(); }

  HZIP OpenTarget() {
    HZIP hz = OpenZip(Wide(ArchivePath()).c_str(), nullptr);
    EXPECT_NE(hz, nullptr);
    if (hz) {
      EXPECT_EQ(SetUnzipBaseDir(hz, Wide(target_.string()).c_str()), ZR_OK);
    }
    return hz;
  }

  // The loop of the symbol list and package installs: every entry under its stored name.
  std::vector<ZRESULT> ExtractAll() {
    // One result per entry, in archive order. A refused entry does not stop the loop, so tests can
    // check that later entries still extract. The vector is empty when the archive does not open.
    std::vector<ZRESULT> results;
    HZIP hz = OpenTarget();
    if (!hz) return results;
    ZIPENTRY all;
    EXPECT_EQ(GetZipItem(hz, -1, &all), ZR_OK);
    for (int i = 0; i < all.index; ++i) {
      ZIPENTRY ze;
      EXPECT_EQ(GetZipItem(hz, i, &ze), ZR_OK);
      results.push_back(UnzipItem(hz, i, ze.name));
    }
    EXPECT_EQ(CloseZip(hz), ZR_OK);
    return results;
  }

  fs::path root_;
  fs::path target_;
};

// Repeatable bytes from a linear congruential generator: the same size gives the same data on each
// run, and the output has little for deflate to shrink.
std::string Pattern(size_t size) {
  std::string data(size, '\0');
  unsigned x = 12345;
  for (char& c : data) {
    x = x * 1103515245 + 12345;
    c = static_cast<char>(x >> 16);
  }
  return data;
}

TEST_F(Unzip, ListsAndExtractsEveryEntry) {
  // Larger than three of the extractor's 65536-byte chunks (196608 bytes), so the read loop has to
  // run at least four times for this entry.
  const std::string big = Pattern(200000);
  WriteArchive(ArchivePath(), {{"symbols.dat", big},
                               {"Bin\\TorviUpdater.dll", "dll", Z_NO_COMPRESSION},
                               {"Media/alert.wav", "wav"},
                               {"empty/", ""},
                               {"\xE4\xB8\xAD.txt", "utf-8 name"}});
  HZIP hz = OpenTarget();
  ASSERT_NE(hz, nullptr);
  ZIPENTRY ze;
  ASSERT_EQ(GetZipItem(hz, -1, &ze), ZR_OK);
  EXPECT_EQ(ze.index, 5);
  ASSERT_EQ(GetZipItem(hz, 0, &ze), ZR_OK);
  EXPECT_EQ(Narrow(ze.name), "symbols.dat");
  EXPECT_EQ(ze.unc_size, 200000);
  // Allows for data that does not compress: deflate may then add a little overhead, so the
  // compressed size can slightly exceed the original.
  EXPECT_LT(ze.comp_size, ze.unc_size + 100);
  EXPECT_EQ(ze.attr & FILE_ATTRIBUTE_DIRECTORY, 0u);
  tm written{};  // the time WriteArchive stamps, local as in the archive
  written.tm_year = 123;
  written.tm_mon = 5;
  written.tm_mday = 15;
  written.tm_hour = 12;
  written.tm_min = 30;
  written.tm_isdst = -1;
  const time_t stamp = mktime(&written);
  const ULONGLONG ticks = (static_cast<ULONGLONG>(stamp) + 11644473600ULL) * 10000000ULL;
  EXPECT_EQ(ze.mtime.dwLowDateTime, static_cast<DWORD>(ticks));
  EXPECT_EQ(ze.mtime.dwHighDateTime, static_cast<DWORD>(ticks >> 32));
  // This entry has no mode or DOS attributes, so its trailing slash alone makes it a folder.
  ASSERT_EQ(GetZipItem(hz, 3, &ze), ZR_OK);
  EXPECT_EQ(ze.attr & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY) << "a folder entry";
  // WriteArchive sets no general-purpose flags, so the name is not marked as UTF-8, yet its three
  // bytes must still decode to one character.
  ASSERT_EQ(GetZipItem(hz, 4, &ze), ZR_OK);
  EXPECT_EQ(std::u16string(ze.name), u"中.txt");
  // Five entries have indexes 0 to 4, so 5 is the first one past the end.
  EXPECT_EQ(GetZipItem(hz, 5, &ze), ZR_ARGS);
  CloseZip(hz);

  for (ZRESULT r : ExtractAll()) EXPECT_EQ(r, ZR_OK);
  EXPECT_EQ(ReadFile(target_ / "symbols.dat"), big);
  struct stat st;
  ASSERT_EQ(stat((target_ / "symbols.dat").c_str(), &st), 0);
  EXPECT_EQ(st.st_mtime, stamp);
  EXPECT_EQ(ReadFile(target_ / "Bin" / "TorviUpdater.dll"), "dll");
  EXPECT_EQ(ReadFile(target_ / "Media" / "alert.wav"), "wav");
  EXPECT_TRUE(fs::is_directory(target_ / "empty"));
  EXPECT_EQ(ReadFile(target_ / "\xE4\xB8\xAD.txt"), "utf-8 name");
  // The complete listing also proves that no temporary file remained and nothing was written
  // beside the target.
  EXPECT_EQ(Listing(root_),
            (std::vector<std::string>{"archive.zip", "target", "target/Bin", "target/Bin/TorviUpdater.dll",
                                      "target/Media", "target/Media/alert.wav", "target/empty", "target/symbols.dat",
                                      "target/\xE4\xB8\xAD.txt"}));
}

// The upgrade: the first entry, whatever it is called, under a name of the caller's, into the
// current directory; an older file of that name is replaced.
TEST_F(Unzip, ExtractsUnderAGivenNameIntoTheCurrentDirectory) {
  // 0100755 is a regular file with mode 0755; the execute bits must reach the extracted file
  // although it gets a different name.
  WriteArchive(ArchivePath(), {{"setup/torvi-client.bin", "new program", Z_DEFLATED, 0100755}});
  std::ofstream(target_ / "TORVICLIENT-new.exe") << "old program";
  const fs::path previous = fs::current_path();
  // No base folder is set on this handle, so the relative name resolves against the process's
  // current directory. That is state shared by the whole process, so it is put back below.
  fs::current_path(target_);
  HZIP hz = OpenZip(Wide(ArchivePath()).c_str(), nullptr);
  ASSERT_NE(hz, nullptr);
  EXPECT_EQ(UnzipItem(hz, 0, u"TORVICLIENT-new.exe"), ZR_OK);
  CloseZip(hz);
  fs::current_path(previous);

  EXPECT_EQ(ReadFile(target_ / "TORVICLIENT-new.exe"), "new program");
  struct stat st;
  ASSERT_EQ(stat((target_ / "TORVICLIENT-new.exe").c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IXUSR) << "a program stays runnable";
  EXPECT_EQ(Listing(target_), std::vector<std::string>{"TORVICLIENT-new.exe"});
}

TEST_F(Unzip, RefusesNamesThatLeaveTheFolder) {
  const std::string outside = (root_ / "outside.txt").string();
  // The names cover both separators, climbing after a descent, absolute paths, and drives with and
  // without a slash. In "a/../../outside.txt" the first ".." only cancels "a"; the second one
  // leaves the folder. The forms with trailing spaces or extra dots matter because Windows strips
  // those from a component.
  const std::string kNames[] = {
      "../outside.txt",
      "..\\outside.txt",
      "a/../../outside.txt",
      "a\\..\\..\\outside.txt",
      outside,
      "\\" + outside.substr(1),
      "C:\\outside.txt",
      "C:outside.txt",
      "./C:/outside.txt",
      ".. /outside.txt",
      "... \\outside.txt",
      "..",
  };
  for (const std::string& name : kNames) {
    WriteArchive(ArchivePath(), {{"fine.txt", "fine"}, {name, "evil"}});
    // Entry 0 must succeed and entry 1 must be refused. If the archive failed to open this loop
    // would run zero times, but the listing below would then lack fine.txt.
    for (size_t i = 0; const ZRESULT r : ExtractAll()) {
      EXPECT_EQ(r, i++ == 0 ? ZR_OK : ZR_ARGS) << name;
    }
    EXPECT_EQ(Listing(root_), (std::vector<std::string>{"archive.zip", "target", "target/fine.txt"})) << name;
    // Removed so that the next round's listing cannot be satisfied by a file from this one.
    fs::remove(target_ / "fine.txt");
  }
}

// Links are never made, so no later entry can be written through one.
TEST_F(Unzip, SymbolicLinksAreNotFollowed) {
  const fs::path outside = root_ / "outside";
  fs::create_directory(outside);
  std::ofstream(outside / "planted") << "keep";
  // A link that is already in place before extraction, aimed at a file outside the target.
  fs::create_symlink(outside / "planted", target_ / "planted.txt");
  WriteArchive(
      ArchivePath(),
      {{"link", outside.string(), Z_DEFLATED, S_IFLNK | 0777}, {"link/evil.txt", "evil"}, {"planted.txt", "replaced"}});
  // The first entry becomes a regular file named "link" holding the link's text. For
  // "link/evil.txt", MakeFolders then finds a file where it needs a folder and fails. The last
  // entry is renamed over the planted link, replacing the link and not what it points to.
  const std::vector<ZRESULT> results = ExtractAll();
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0], ZR_OK);
  EXPECT_NE(results[1], ZR_OK);
  EXPECT_EQ(results[2], ZR_OK);

  // symlink_status looks at the path itself; a plain status call would follow a link and report
  // the type of its destination.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target_ / "link")));
  EXPECT_EQ(ReadFile(target_ / "link"), outside.string());
  EXPECT_FALSE(fs::exists(outside / "evil.txt"));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target_ / "planted.txt")));
  EXPECT_EQ(ReadFile(target_ / "planted.txt"), "replaced");
  EXPECT_EQ(ReadFile(outside / "planted"), "keep");
}

TEST_F(Unzip, PermissionBitsWithoutSetId) {
  // 0104755 is a regular file with set-user-id and 0755. FileMode masks with 0777, so 0755 is what
  // remains.
  WriteArchive(ArchivePath(), {{"tool", "#!/bin/sh\n", Z_DEFLATED, 0104755}});
  for (ZRESULT r : ExtractAll()) EXPECT_EQ(r, ZR_OK);
  struct stat st;
  ASSERT_EQ(stat((target_ / "tool").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & S_ISUID, 0u);
  EXPECT_TRUE(st.st_mode & S_IXUSR);
}

// Damage is reported, and leaves neither a file nor a temporary one behind.
TEST_F(Unzip, DamagedArchivesFailCleanly) {
  const std::string data = Pattern(5000);
  WriteArchive(ArchivePath(), {{"stored.bin", data, Z_NO_COMPRESSION}});
  std::string stored = ReadFile(ArchivePath());
  // A local header has 30 fixed bytes and "stored.bin" adds 10, so this is byte 100 of the data.
  // Stored data has no structure to break, so the damage shows only when the checksum is compared
  // at the end.
  stored[30 + 10 + 100] ^= 0x5A;  // a data byte: the checksum no longer matches
  std::ofstream(ArchivePath(), std::ios::binary) << stored;
  std::vector<ZRESULT> results = ExtractAll();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], ZR_CORRUPT);

  WriteArchive(ArchivePath(), {{"deflated.bin", std::string(20000, 'a') + data}});
  std::string deflated = ReadFile(ArchivePath());
  // The name is 12 bytes long, so data begins at 42 and the overwritten range starts 18 bytes into
  // the deflate stream. The directory at the end is untouched, so the archive still opens and the
  // failure comes from extraction.
  for (size_t i = 60; i < 90; ++i) deflated[i] = static_cast<char>(0xFF);
  std::ofstream(ArchivePath(), std::ios::binary) << deflated;
  results = ExtractAll();
  ASSERT_EQ(results.size(), 1u);
  // Any error will do, since the code depends on whether inflation or the checksum notices the
  // damage first.
  EXPECT_NE(results[0], ZR_OK);
  EXPECT_TRUE(fs::is_empty(target_));

  // An empty file, a local header signature with nothing valid behind it, arbitrary bytes, and an
  // archive cut in half, which loses the directory stored at its end. These must fail at opening,
  // not at extraction.
  const std::string kUnreadable[] = {std::string(), "PK\x03\x04 not really", Pattern(4096),
                                     deflated.substr(0, deflated.size() / 2)};
  for (const std::string& bytes : kUnreadable) {
    std::ofstream(ArchivePath(), std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(OpenZip(Wide(ArchivePath()).c_str(), nullptr), nullptr);
  }
  EXPECT_EQ(OpenZip(Wide((root_ / "missing.zip").string()).c_str(), nullptr), nullptr);
  // A folder in place of an archive file must be refused as well.
  EXPECT_EQ(OpenZip(Wide(target_.string()).c_str(), nullptr), nullptr);
}

// Archives are opened without a password: an enciphered entry is refused, not written as
// undeciphered bytes.
TEST_F(Unzip, EncipheredEntryIsRefused) {
  // The reader returns ZR_PASSWORD before it makes folders or opens a target, so the refused entry
  // leaves no trace, and the plain entry after it still extracts.
  WriteArchive(ArchivePath(), {{"secret.txt", "secret", Z_DEFLATED, 0, "pw"}, {"plain.txt", "p"}});
  EXPECT_EQ(ExtractAll(), (std::vector<ZRESULT>{ZR_PASSWORD, ZR_OK}));
  EXPECT_EQ(Listing(target_), std::vector<std::string>{"plain.txt"});
}

TEST_F(Unzip, BadHandlesAndIndexes) {
  WriteArchive(ArchivePath(), {{"a.txt", "a"}});
  HZIP hz = OpenTarget();
  ZIPENTRY ze;
  // Only -1 has a special meaning; other negative indexes are refused.
  EXPECT_EQ(GetZipItem(hz, -2, &ze), ZR_ARGS);
  EXPECT_EQ(UnzipItem(hz, 1, u"a.txt"), ZR_ARGS);
  // An empty name and a null one are both refused, though by different checks: UnzipItem catches
  // the null pointer itself and passes the empty text on to Extract.
  EXPECT_EQ(UnzipItem(hz, 0, u""), ZR_ARGS);
  EXPECT_EQ(UnzipItem(hz, 0, nullptr), ZR_ARGS);
  EXPECT_EQ(CloseZip(hz), ZR_OK);
  // The first close erased the handle, so a second close and later calls with it are all answered
  // with ZR_ARGS.
  EXPECT_EQ(CloseZip(hz), ZR_ARGS);
  EXPECT_EQ(GetZipItem(hz, 0, &ze), ZR_ARGS);
  EXPECT_EQ(UnzipItem(nullptr, 0, u"a.txt"), ZR_ARGS);
  EXPECT_TRUE(fs::is_empty(target_));
}

}  // namespace
