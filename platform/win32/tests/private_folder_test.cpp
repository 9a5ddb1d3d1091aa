// The user's private temporary folder, which the temporary folder falls back to when none of
// its variables is set: one per user, never shared, and never one another user could have
// planted.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "test_support.h"
#include "win32/path_map.h"

namespace {

using win32_test::ReadText;
using win32_test::RunChild;
using win32_test::ScopedVariable;
using win32_test::TempFolder;
using win32_test::WriteText;

// A folder like the machine's /tmp, with no temporary folder variables set and the private
// folders made in it.
class PrivateFolderTest : public testing::Test {
 protected:
  // The mode is that of a shared folder: anyone may create entries, and the sticky bit keeps users
  // from removing those of others.
  PrivateFolderTest() { chmod(base_.path().c_str(), 01777); }
  // The base and user chosen by a test are kept by the library, not by the fixture. They are
  // cleared here, while base_ still exists, because members are destroyed after this body.
  ~PrivateFolderTest() override { win32::SetPrivateFolderUserForTesting("", 0); }

  // Spells out the name expected for a user, for example torvi-1001 in the base folder.
  std::string FolderOf(unsigned uid) const { return base_.path() + "/torvi-" + std::to_string(uid); }

  TempFolder base_;
  ScopedVariable tmp_{"TMP", nullptr};
  ScopedVariable temp_{"TEMP", nullptr};
  ScopedVariable runtime_{"XDG_RUNTIME_DIR", nullptr};
  ScopedVariable tmpdir_{"TMPDIR", nullptr};
};

// Mode bits, owner and kind of what is at `path` (no link followed).
struct Entry {
  // The defaults describe a path where nothing was found, which EntryAt returns when lstat fails.
  bool present = false;
  bool folder = false;
  bool link = false;
  unsigned mode = 0;
  unsigned owner = 0;
};

Entry EntryAt(const std::string& path) {
  // lstat reports a link as a link; stat would describe its target and hide the difference. The
  // mask drops the bits for the file type and keeps permissions and the sticky bit. The values are
  // filled in by position, so the order of the fields in Entry matters.
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return {};
  return {true, S_ISDIR(st.st_mode), S_ISLNK(st.st_mode), static_cast<unsigned>(st.st_mode & 07777),
          static_cast<unsigned>(st.st_uid)};
}

TEST_F(PrivateFolderTest, ProcessesOfDifferentUsersWithoutVariablesGetFoldersOfTheirOwn) {
  const std::string base = base_.path();
  const std::string me = std::to_string(geteuid());
  // Each child sees only its user's file, and writes it where it is missing.
  EXPECT_EQ(RunChild({"private-temp", base, "1001", "first user"}), 0);
  EXPECT_EQ(RunChild({"private-temp", base, "1002", "second user"}), 0)
      << "the second user's process found the first user's symbol database";
  EXPECT_EQ(RunChild({"private-temp", base, me, "this user"}), 0);
  EXPECT_EQ(RunChild({"private-temp", base, me, "this user"}), 0)
      << "a later process of the same user keeps the user's folder";

  const struct {
    unsigned uid;
    const char* text;
  } kUsers[] = {{1001, "first user"}, {1002, "second user"}, {geteuid(), "this user"}};
  // Read only after the last child has ended, so a text overwritten by a later user would show
  // here.
  for (const auto& user : kUsers) {
    SCOPED_TRACE(user.uid);
    const Entry folder = EntryAt(FolderOf(user.uid));
    EXPECT_TRUE(folder.folder);
    EXPECT_EQ(folder.mode, 0700u);
    EXPECT_EQ(ReadText(FolderOf(user.uid) + "/SymbolsDetails.db"), user.text);
  }
}

TEST_F(PrivateFolderTest, APlantedFolderOrFileIsRefusedForAFreshFolderOfTheProcess) {
  const unsigned me = geteuid();
  // An ordinary user cannot make a folder owned by somebody else. The case makes one of its own
  // and lets the process take itself for user me + 1, so that the owner does not match.
  const unsigned other = me + 1;
  // Each case plants what is under the user's name before the process asks.
  const struct {
    const char* what;
    unsigned uid;  // the user the process runs as
    // A plain function pointer is enough because the lambdas capture nothing. Only the link case
    // needs the second path, for the folder the link leads to.
    void (*plant)(const std::string& path, const std::string& spare);
  } kCases[] = {
      {"a folder of another user", other,
       [](const std::string& path, const std::string&) {
         mkdir(path.c_str(), 0700);
         WriteText(path + "/SymbolsDetails.db", "planted");
       }},
      {"a folder others may write to", me,
       [](const std::string& path, const std::string&) {
         mkdir(path.c_str(), 0700);
         // The umask can take permission bits away from mkdir but not from chmod, so the open mode
         // is set in a second step.
         chmod(path.c_str(), 0777);
         WriteText(path + "/SymbolsDetails.db", "planted");
       }},
      {"a folder others may read", me,
       [](const std::string& path, const std::string&) {
         mkdir(path.c_str(), 0750);
         chmod(path.c_str(), 0750);
         WriteText(path + "/SymbolsDetails.db", "planted");
       }},
      {"a file", me, [](const std::string& path, const std::string&) { WriteText(path, "planted"); }},
      {"a link to a private folder", me,
       [](const std::string& path, const std::string& spare) {
         // The target is private and belongs to the user, so the link itself is the only ground
         // for refusing it.
         mkdir(spare.c_str(), 0700);
         WriteText(spare + "/SymbolsDetails.db", "planted");
         symlink(spare.c_str(), path.c_str());
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // A new base for each case keeps earlier planted entries and fresh folders out of the next
    // one.
    TempFolder base;
    chmod(base.path().c_str(), 01777);
    const std::string planted = base.path() + "/torvi-" + std::to_string(c.uid);
    c.plant(planted, base.path() + "/spare");
    // Recorded before the library is asked, to compare with the state afterwards.
    const Entry before = EntryAt(planted);
    ASSERT_TRUE(before.present);
    // Comes after the planting and before the first question, because the folder given as the
    // first answer is kept for later ones.
    win32::SetPrivateFolderUserForTesting(base.path(), c.uid);

    const std::string folder = win32::TempFolder();
    EXPECT_NE(folder, planted);
    // A search limited to position 0 tests for a prefix: the fresh folder carries the refused
    // name, a hyphen and something more.
    EXPECT_EQ(folder.rfind(planted + "-", 0), 0u) << folder;
    const Entry fresh = EntryAt(folder);
    EXPECT_TRUE(fresh.folder);
    EXPECT_EQ(fresh.mode, 0700u);
    // The owner is the real user even in the case that runs as me + 1, since the folder is made by
    // this process.
    EXPECT_EQ(fresh.owner, me);
    EXPECT_FALSE(win32_test::Exists(folder + "/SymbolsDetails.db"));
    EXPECT_EQ(win32::TempFolder(), folder) << "one fresh folder for the process";
    const Entry after = EntryAt(planted);
    EXPECT_EQ(after.mode, before.mode) << "what was planted is left as it was";
    EXPECT_EQ(after.folder, before.folder);
  }
}

TEST_F(PrivateFolderTest, TheUsersOwnPrivateFolderIsKeptAndATemporaryVariableComesFirst) {
  win32::SetPrivateFolderUserForTesting(base_.path(), geteuid());
  // The folder exists with the right owner and mode before the first question, so it is taken as
  // it is and not replaced by one with a longer name.
  mkdir(FolderOf(geteuid()).c_str(), 0700);
  WriteText(FolderOf(geteuid()) + "/SymbolsDetails.db", "mine");
  EXPECT_EQ(win32::TempFolder(), FolderOf(geteuid()));
  EXPECT_EQ(win32::PrivateUserFolder(), FolderOf(geteuid()));

  TempFolder set;
  ScopedVariable tmpdir("TMPDIR", set.path().c_str());
  // TMPDIR changes the answer of TempFolder at once, although it has already given the private
  // folder. PrivateUserFolder does not look at the variable.
  EXPECT_EQ(win32::TempFolder(), set.path());
  EXPECT_EQ(win32::PrivateUserFolder(), FolderOf(geteuid()));
}

TEST_F(PrivateFolderTest, TheRuntimeFolderIsThePrivateFolderOnlyWhenNoneIsSet) {
  win32::SetPrivateFolderUserForTesting(base_.path(), geteuid());
  EXPECT_EQ(win32::EnsureUserRuntimeFolder(), FolderOf(geteuid()));
  // The call also has to set the variable in this process's environment, not just return the path.
  // The null check comes first because a std::string cannot be built from a null pointer.
  ASSERT_NE(std::getenv("XDG_RUNTIME_DIR"), nullptr);
  EXPECT_EQ(std::string(std::getenv("XDG_RUNTIME_DIR")), FolderOf(geteuid()));
  const Entry folder = EntryAt(FolderOf(geteuid()));
  EXPECT_TRUE(folder.folder);
  EXPECT_EQ(folder.mode, 0700u);
  EXPECT_EQ(folder.owner, static_cast<unsigned>(geteuid()));

  TempFolder own;
  ScopedVariable runtime("XDG_RUNTIME_DIR", own.path().c_str());
  // A value that is already set is returned and left alone, even though a private folder exists by
  // now.
  EXPECT_EQ(win32::EnsureUserRuntimeFolder(), own.path());
  EXPECT_EQ(std::string(std::getenv("XDG_RUNTIME_DIR")), own.path());
}

}  // namespace
