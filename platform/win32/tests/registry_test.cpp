/*
 * Exercises the registry functions on a tree stored in a file inside a temporary folder. The
 * fixture directs the store to that file, and Reopen makes it load the file again, so what a test
 * reads afterwards comes from disk and not from memory. Later tests start child processes or
 * threads that work on the same store and check that changes are merged. Keys are opened and
 * closed by each test, while the choice of file is shared by the process.
 */
#include "win32/registry.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "test_support.h"

namespace {

using win32_test::TempFolder;

class RegistryTest : public testing::Test {
 protected:
  void SetUp() override { win32::SetRegistryFileForTesting(file_); }
  // The store is turned away from the file before temp_ is destroyed, so it is not left pointing
  // into a removed folder.
  void TearDown() override { win32::SetRegistryFileForTesting(temp_.Native("unused")); }

  // Starts over from the file, as a new process would.
  void Reopen() { win32::SetRegistryFileForTesting(file_); }

  // Makes the missing keys along the path as well. The caller closes the handle, which is null if
  // the call failed.
  HKEY Create(const char16_t* path) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    return key;
  }
  void SetText(HKEY key, const char16_t* name, const std::u16string& text) {
    // The size is in bytes and includes the terminator: five units of text are stored as 12 bytes.
    ASSERT_EQ(RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                             static_cast<DWORD>((text.size() + 1) * 2)),
              ERROR_SUCCESS);
  }
  std::u16string Text(HKEY key, const char16_t* name) {
    WCHAR buffer[256] = {};
    DWORD size = sizeof buffer, type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS) {
      // The marker keeps a missing value apart from an empty one. It is also returned for other
      // errors, such as text too long for the 256 units.
      return u"<missing>";
    }
    return buffer;
  }
  std::vector<std::u16string> Subkeys(HKEY key) {
    std::vector<std::u16string> names;
    WCHAR name[256];
    for (DWORD i = 0;; ++i) {
      // The length goes in as the room available and comes out as the length of the name, so it is
      // set again for each key; otherwise a short name would limit the next one.
      DWORD length = 256;
      if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
        break;
      }
      names.emplace_back(name, length);
    }
    return names;
  }

  TempFolder temp_;
  // Built from temp_, which therefore has to be declared first. The folders config and torvi are
  // not made here, so the store has to create them.
  std::string file_ = temp_.Native("config/torvi/registry");
};

TEST_F(RegistryTest, ValuesPersistAcrossAReopenByteForByte) {
  HKEY key = Create(u"Software\\TORVICLIENTG\\Login");
  SetText(key, u"ClientCode", u"\u5BA2\u6237 42");
  const DWORD number = 0xDEADBEEF;
  ASSERT_EQ(RegSetValueExW(key, u"Disclaimer", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4), ERROR_SUCCESS);
  // The zeros inside and at the end would be lost if the data were handled as text.
  const BYTE blob[] = {0, 1, 0, 255, 0};
  ASSERT_EQ(RegSetValueExW(key, u"Blob", 0, REG_BINARY, blob, sizeof blob), ERROR_SUCCESS);
  // A value without data still exists and keeps its type, which is checked below.
  ASSERT_EQ(RegSetValueExW(key, u"Empty", 0, REG_BINARY, nullptr, 0), ERROR_SUCCESS);
  const ULONGLONG wide_number = 0x0102030405060708ull;
  // A null name means the key's default value; further down it is read back with an empty name.
  ASSERT_EQ(RegSetValueExW(key, nullptr, 0, REG_QWORD, reinterpret_cast<const BYTE*>(&wide_number), 8), ERROR_SUCCESS);
  // The file's permissions are read straight after this, so the file has to exist once the key is
  // closed.
  ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  // The tree holds enciphered sign-on values: only its owner may read the file.
  EXPECT_EQ(std::filesystem::status(file_).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  Reopen();

  // The path is spelled in another case than when it was created, and so are some of the value
  // names.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\torviclientg\\LOGIN", 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(Text(key, u"clientcode"), u"\u5BA2\u6237 42");
  DWORD type = 0, size = 0;
  // Without a buffer the call reports only the type and size. The size found here, 5, is the room
  // passed to the full read below.
  ASSERT_EQ(RegQueryValueExW(key, u"Blob", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_BINARY);
  EXPECT_EQ(size, sizeof blob);
  BYTE read[5];
  // Two bytes are too few for five: the call must fail and still report the size needed.
  DWORD small = 2;
  EXPECT_EQ(RegQueryValueExW(key, u"Blob", nullptr, nullptr, read, &small), ERROR_MORE_DATA);
  EXPECT_EQ(small, sizeof blob);
  ASSERT_EQ(RegQueryValueExW(key, u"Blob", nullptr, nullptr, read, &size), ERROR_SUCCESS);
  EXPECT_EQ(std::vector<BYTE>(read, read + 5), std::vector<BYTE>(blob, blob + 5));
  // Starts at 1 so that the 0 expected below must have been written by the call.
  size = 1;
  ASSERT_EQ(RegQueryValueExW(key, u"Empty", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_BINARY);
  EXPECT_EQ(size, 0u);
  DWORD number_read = 0;
  size = 4;
  RegQueryValueExW(key, u"Disclaimer", nullptr, &type, reinterpret_cast<BYTE*>(&number_read), &size);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(number_read, number);
  ULONGLONG default_value = 0;
  size = 8;
  ASSERT_EQ(RegQueryValueExW(key, u"", nullptr, &type, reinterpret_cast<BYTE*>(&default_value), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_QWORD);
  EXPECT_EQ(default_value, wide_number);
  EXPECT_EQ(RegQueryValueExW(key, u"Missing", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
}

TEST_F(RegistryTest, SubkeysEnumerateInCaseInsensitiveOrderWithTheirSpelling) {
  HKEY root = Create(u"Software\\Order");
  // The fourth name differs from Alpha only in case, so Child goes under the existing key. Four
  // subkeys result, not five, and the first spelling stays.
  for (const char16_t* name : {u"beta", u"Alpha", u"gamma", u"ALPHA\\Child", u"Delta"}) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExW(root, name, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
    RegCloseKey(key);
  }
  DWORD disposition = 0;
  HKEY again;
  ASSERT_EQ(RegCreateKeyExW(root, u"BETA", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &again, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  RegCloseKey(again);
  RegCloseKey(root);
  Reopen();
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"software\\order", 0, KEY_READ, &root), ERROR_SUCCESS);
  // Sorting by character code would put Alpha and Delta before beta; without regard to case, beta
  // comes second.
  EXPECT_EQ(Subkeys(root), (std::vector<std::u16string>{u"Alpha", u"beta", u"Delta", u"gamma"}));
  DWORD count = 0, longest = 0;
  ASSERT_EQ(RegQueryInfoKeyW(root, nullptr, nullptr, nullptr, &count, &longest, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(count, 4u);
  // Counted in units without the terminator, as in Alpha.
  EXPECT_EQ(longest, 5u);
  // Alpha needs six units with its terminator, so three are too few.
  WCHAR name[3];
  DWORD length = 3;
  EXPECT_EQ(RegEnumKeyExW(root, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  RegCloseKey(root);
}

TEST_F(RegistryTest, DeletesTreesAcrossAReopenAndRefusesPartialDeletes) {
  HKEY key = Create(u"Software\\TORVICLIENTG\\Old\\Deep\\Deeper");
  SetText(key, u"v", u"x");
  RegCloseKey(key);
  HKEY root = Create(u"Software\\TORVICLIENTG");
  // RegDeleteKeyW removes only a key without subkeys, and its refusal must leave the tree whole:
  // the next open still finds old\deep.
  EXPECT_EQ(RegDeleteKeyW(root, u"Old"), ERROR_ACCESS_DENIED) << "it has subkeys";
  EXPECT_EQ(RegDeleteKeyW(root, u"Nothing"), ERROR_FILE_NOT_FOUND);
  // This handle is held while the tree above it is deleted. It must then report that its key is
  // gone, and it still has to be closed.
  HKEY deep;
  ASSERT_EQ(RegOpenKeyExW(root, u"old\\deep", 0, KEY_READ, &deep), ERROR_SUCCESS);
  EXPECT_EQ(SHDeleteKeyW(root, u"OLD"), ERROR_SUCCESS);
  EXPECT_EQ(RegQueryInfoKeyW(deep, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr),
            ERROR_KEY_DELETED);
  RegCloseKey(deep);
  RegCloseKey(root);
  Reopen();
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\TORVICLIENTG\\Old", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\TORVICLIENTG", 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_TRUE(Subkeys(key).empty());
  RegCloseKey(key);
  // Naming a subkey removes that key itself along with what lies under it, so Software can no
  // longer be opened.
  ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, u"Software"), ERROR_SUCCESS);
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, ValuesEnumerateInTheOrderTheyWereSetAndCanBeDeleted) {
  HKEY key = Create(u"Software\\Values");
  SetText(key, u"Zulu", u"1");
  SetText(key, u"alpha", u"2");
  // Names match without case, so this replaces the text of Zulu. The value keeps its place at
  // index 0 and its first spelling, and there is no third entry.
  SetText(key, u"ZULU", u"3");
  WCHAR name[16];
  DWORD length = 16, type = 0;
  ASSERT_EQ(RegEnumValueW(key, 0, name, &length, nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(std::u16string(name, length), u"Zulu");
  length = 16;
  ASSERT_EQ(RegEnumValueW(key, 1, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(std::u16string(name, length), u"alpha");
  length = 16;
  EXPECT_EQ(RegEnumValueW(key, 2, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(Text(key, u"zulu"), u"3");
  EXPECT_EQ(RegDeleteValueW(key, u"ALPHA"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueW(key, u"alpha"), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
}

TEST_F(RegistryTest, CopyTreeMergesIntoTheTargetAndLeavesTheSource) {
  HKEY old_key = Create(u"Software\\Copy\\Old");
  SetText(old_key, u"ClientCode", u"old");
  HKEY sub = Create(u"Software\\Copy\\Old\\Sub");
  SetText(sub, u"Inner", u"inner");
  RegCloseKey(sub);
  HKEY new_key = Create(u"Software\\Copy\\New");
  SetText(new_key, u"Kept", u"kept");
  SetText(new_key, u"ClientCode", u"new");
  // With no subkey named, the contents of old_key are copied straight into new_key. A value
  // present in both takes the source's text, and one that only the target has stays.
  ASSERT_EQ(RegCopyTreeW(old_key, nullptr, new_key), ERROR_SUCCESS);
  // Source and target are the same key, which is refused.
  EXPECT_EQ(RegCopyTreeW(old_key, nullptr, old_key), ERROR_INVALID_PARAMETER);
  RegCloseKey(old_key);
  RegCloseKey(new_key);
  Reopen();
  HKEY key;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Copy\\New", 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(Text(key, u"ClientCode"), u"old");
  EXPECT_EQ(Text(key, u"Kept"), u"kept");
  RegCloseKey(key);
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Copy\\New\\Sub", 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(Text(key, u"Inner"), u"inner");
  RegCloseKey(key);
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Copy\\Old\\Sub", 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST_F(RegistryTest, MachineRootsAreRefusedAndBadNamesRejected) {
  HKEY key;
  // Creating under the machine root is denied, while opening a key under the classes root merely
  // finds nothing.
  EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"Software\\X", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, u".pdf", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  // A leading backslash, like the doubled one below, leaves an empty name in the path, which is an
  // error and not skipped.
  EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"\\Software", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_BAD_PATHNAME);
  EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"a\\\\b", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_BAD_PATHNAME);
  // A number that was never handed out as a handle has to be recognised without being followed as
  // a pointer.
  EXPECT_EQ(RegCloseKey(reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x1234))), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, MalformedFileIsKeptAsideAndAnEmptyTreeUsed) {
  HKEY key = Create(u"Software\\Before");
  RegCloseKey(key);
  // The store is moved to another file first, so that the damage below is done to a file it is not
  // using.
  win32::SetRegistryFileForTesting(temp_.Native("other"));
  // The first round replaces the whole file with text. The empty string marks the second round,
  // which cuts the file to half its size instead.
  for (const std::string& garbage : {std::string("not a registry"), std::string()}) {
    std::string bytes = win32_test::ReadText(file_);
    bytes = garbage.empty() ? bytes.substr(0, bytes.size() / 2) : garbage;
    win32_test::WriteText(file_, bytes);
    Reopen();
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Before", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    // Writes a valid file again, which the second round then cuts in half, and shows that the
    // store works after a refusal.
    key = Create(u"Software\\After");
    RegCloseKey(key);
    win32::SetRegistryFileForTesting(temp_.Native("other"));
  }
  int aside = 0;
  // The refused file is looked for beside the original, under a name starting with registry.bad-.
  // The test asks for at least one and not for one per round.
  for (const auto& entry : std::filesystem::directory_iterator(temp_.Native("config/torvi"))) {
    if (entry.path().filename().string().rfind("registry.bad-", 0) == 0) ++aside;
  }
  EXPECT_GE(aside, 1);
  Reopen();
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\After", 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST_F(RegistryTest, ProcessesSharingTheFileMergeTheirChanges) {
  HKEY key = Create(u"Software\\W32sysTest");
  const DWORD parent = 5;
  ASSERT_EQ(RegSetValueExW(key, u"Parent", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&parent), 4), ERROR_SUCCESS);
  // Flushed so that the child can read it; its exit code of 5 is the value of Parent.
  ASSERT_EQ(RegFlushKey(key), ERROR_SUCCESS);
  const DWORD later = 6;
  // Left unflushed on purpose: this change is still pending in memory when the child writes the
  // file, and taking in the child's change must not drop it.
  ASSERT_EQ(RegSetValueExW(key, u"Later", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&later), 4), ERROR_SUCCESS);
  EXPECT_EQ(win32_test::RunChild({"touch-registry", file_}), 5) << "the child saw the flushed value";
  HKEY fresh;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\W32sysTest", 0, KEY_READ, &fresh), ERROR_SUCCESS);
  DWORD child = 0, size = 4;
  EXPECT_EQ(RegQueryValueExW(fresh, u"Child", nullptr, nullptr, reinterpret_cast<BYTE*>(&child), &size), ERROR_SUCCESS)
      << "opening a key takes in what another process flushed";
  EXPECT_EQ(child, 7u);
  RegCloseKey(fresh);
  RegCloseKey(key);
  Reopen();
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\W32sysTest", 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD values = 0;
  RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                   nullptr);
  EXPECT_EQ(values, 3u) << "Parent, Later and Child all reached the file";
  RegCloseKey(key);
}

// A flush reads the file whatever its stamp says: another process may have replaced it
// within one tick of the file system's clock, at the size it had, on the inode it had
// (freed and reused), so that size, inode and time all read as before. Here the other
// process's file is put in place on the old inode with the old time to show it.
TEST_F(RegistryTest, AFlushKeepsAnotherProcesssChangeThatLeftTheFilesStampAsItWas) {
  HKEY key = Create(u"Software\\W32sysTest");
  const DWORD mine = 1;
  ASSERT_EQ(RegSetValueExW(key, u"Child", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mine), 4), ERROR_SUCCESS);
  // Once flushed, the value 1 is no longer a pending change, so a later flush has no reason to
  // write it over the child's 7.
  ASSERT_EQ(RegFlushKey(key), ERROR_SUCCESS);
  struct stat before {};
  ASSERT_EQ(stat(file_.c_str(), &before), 0);
  const std::string kept = file_ + ".kept";
  // A second name for the inode keeps it alive when the child replaces the file, so that it can be
  // put back under the old name.
  ASSERT_EQ(link(file_.c_str(), kept.c_str()), 0) << "the first file's inode stays ours";

  // The other process sets Child to 7: a file of the same size.
  EXPECT_EQ(win32_test::RunChild({"touch-registry", file_}), 99);
  const std::string theirs = win32_test::ReadText(file_);
  ASSERT_EQ(static_cast<off_t>(theirs.size()), before.st_size);
  // Opened without truncation: the new content has the same length and covers the old bytes
  // completely.
  const int fd = open(kept.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(pwrite(fd, theirs.data(), theirs.size(), 0), static_cast<ssize_t>(theirs.size()));
  close(fd);
  // The old times are set after the write, because writing changes the modification time itself.
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, kept.c_str(), times, 0), 0);
  // Puts the first inode back under the store's name, now with the child's bytes but the old size
  // and times.
  ASSERT_EQ(rename(kept.c_str(), file_.c_str()), 0);
  struct stat after {};
  ASSERT_EQ(stat(file_.c_str(), &after), 0);
  ASSERT_EQ(after.st_ino, before.st_ino);

  const DWORD other = 2;
  // Gives the flush something to write. Relying on the unchanged stamp, it would merge this into
  // its own old tree and bring back Child as 1.
  ASSERT_EQ(RegSetValueExW(key, u"Other", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&other), 4), ERROR_SUCCESS);
  ASSERT_EQ(RegFlushKey(key), ERROR_SUCCESS);
  RegCloseKey(key);
  Reopen();
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\W32sysTest", 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD value = 0, size = 4;
  EXPECT_EQ(RegQueryValueExW(key, u"Child", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size), ERROR_SUCCESS);
  EXPECT_EQ(value, 7u) << "the other process's change was lost";
  size = 4;
  EXPECT_EQ(RegQueryValueExW(key, u"Other", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size), ERROR_SUCCESS);
  EXPECT_EQ(value, 2u);
  RegCloseKey(key);
}

// Each process's flush reads, merges and replaces the file under the lock beside it; one
// flush not kept apart from another loses the other's values. The lock lasts only while a
// flush holds it, so nothing of it is left in the store's folder, not even the lock file a
// process killed during its flush left there.
TEST_F(RegistryTest, ProcessesFlushingAtOnceLoseNothingAndLeaveNoLockBehind) {
  constexpr int kProcesses = 4;
  constexpr int kValues = 40;
  // The folder has to exist before a leftover lock file can be placed in it.
  std::filesystem::create_directories(temp_.Native("config/torvi"));
  win32_test::WriteText(file_ + ".lock", "");
  ASSERT_TRUE(win32_test::Exists(file_ + ".lock"));
  std::vector<int> children;
  for (int p = 0; p < kProcesses; ++p) {
    // All children are started before the first is waited for, so that their flushes can overlap.
    children.push_back(
        win32_test::SpawnChild({"fill-registry", file_, "P" + std::to_string(p), std::to_string(kValues)}));
  }
  for (int p = 0; p < kProcesses; ++p) EXPECT_EQ(win32_test::WaitChild(children[p]), 0) << p;
  Reopen();
  for (int p = 0; p < kProcesses; ++p) {
    // The digit is made by adding to the character 0, so this works for at most ten processes.
    const std::u16string path = u"Software\\Fill\\P" + std::u16string(1, u'0' + p);
    HKEY key;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS) << p;
    DWORD values = 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                     nullptr);
    EXPECT_EQ(values, static_cast<DWORD>(kValues)) << "process " << p;
    RegCloseKey(key);
  }
  // One more flush, from this process, follows after the children have ended.
  HKEY key = Create(u"Software\\Fill");
  SetText(key, u"Parent", u"last");
  ASSERT_EQ(RegFlushKey(key), ERROR_SUCCESS);
  RegCloseKey(key);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(temp_.Native("config/torvi"))) {
    left.push_back(entry.path().filename().string());
  }
  // Comparing the whole list also rules out temporary files left beside the registry.
  EXPECT_EQ(left, std::vector<std::string>{"registry"}) << "no lock file after the flushes";
}

// The store's folders are made when the file cannot be created for want of them, which
// is also the case once someone else removed them after this process wrote there. The
// file is then gone as well: the flush writes this process's pending changes to an empty
// tree, as it would to a file another process emptied, and not the tree it wrote before.
TEST_F(RegistryTest, AFlushAfterTheFoldersWereRemovedMakesThemAgainAndKeepsNoStaleTree) {
  // The first round removes only the inner folder and the second its parent too, so one and then
  // two levels have to be made again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    HKEY key = Create(u"Software\\Before");
    SetText(key, u"Kept", u"once");
    ASSERT_EQ(RegFlushKey(key), ERROR_SUCCESS);
    RegCloseKey(key);
    ASSERT_TRUE(win32_test::Exists(file_));

    // This change is still to be flushed when the folders vanish, while Before has already been
    // written. Only the pending one may appear in the new file.
    key = Create(u"Software\\After");
    SetText(key, u"Written", u"again");
    std::filesystem::remove_all(round == 0 ? temp_.Native("config/torvi") : temp_.Native("config"));
    ASSERT_EQ(RegFlushKey(key), ERROR_SUCCESS);
    RegCloseKey(key);
    ASSERT_TRUE(win32_test::Exists(file_));
    Reopen();
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\After", 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(Text(key, u"Written"), u"again");
    RegCloseKey(key);
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Before", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND)
        << "the removed file came back from this process's memory";
  }
}

TEST_F(RegistryTest, ManyThreadsWriteAtOnce) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    // The thread's number is captured by value, since the loop goes on changing t while the
    // threads run.
    threads.emplace_back([t, this] {
      for (int i = 0; i < 20; ++i) {
        const std::u16string path = u"Software\\Threads\\T" + std::u16string(1, u'0' + t);
        // The threads share the parents Software and Threads and may try to create them at the
        // same moment, but each has a last key of its own.
        HKEY key = Create(path.c_str());
        const DWORD value = static_cast<DWORD>(i);
        RegSetValueExW(key, u"n", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
        RegCloseKey(key);
      }
    });
  }
  // The threads use the store through this fixture, so they must have ended before it is loaded
  // again.
  for (auto& thread : threads) thread.join();
  Reopen();
  HKEY key;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Threads", 0, KEY_READ, &key), ERROR_SUCCESS);
  // One key for each of the eight threads: none was lost, and the 20 repeated creations added no
  // duplicates.
  EXPECT_EQ(Subkeys(key).size(), 8u);
  RegCloseKey(key);
}

}  // namespace
