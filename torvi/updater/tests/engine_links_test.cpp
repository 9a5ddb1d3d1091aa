// Links in and around the installation: deleting the download removes the links in it and
// never what they point at, and no file of an upgrade is backed up, written or deleted
// through a link that leads out of the installation.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine_loop_for_testing.h"
#include "updater/updater_messages.h"

namespace updater_test {
namespace {

namespace fs = std::filesystem;

// Every file below `folder` with its bytes, without following links.
std::map<std::string, std::string> Contents(const std::string& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // is_regular_file follows a link, so a link to a file would pass as a file without the second
    // test. Links to folders are not entered, as the iterator doesn't follow them by default.
    if (!entry.is_regular_file() || entry.is_symlink()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    contents[fs::relative(entry.path(), folder).string()] =
        std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  return contents;
}

// Sets up a folder outside the installation whose contents no upgrade may touch. The tests lead
// links to it, run an upgrade and compare its contents with a copy taken before.
class EngineLinksTest : public testing::Test {
 protected:
  EngineLinksTest() : kept_(installation_.outside() + "/kept") {
    fs::create_directories(kept_ + "/sub");
    std::ofstream(kept_ + "/precious.txt") << "precious";
    std::ofstream(kept_ + "/sub/deeper.txt") << "deeper";
    installation_.Write("Torvi.exe", "old program");
    installation_.Write("Media/alert.wav", "old sound");
  }
  // The target need not exist. ASSERT_EQ leaves only this helper, so a test goes on after a failed
  // link, though it is marked as failed.
  void Link(const std::string& target, const std::string& relative) {
    fs::create_directories(fs::path(installation_.Native(relative)).parent_path());
    ASSERT_EQ(symlink(target.c_str(), installation_.Native(relative).c_str()), 0) << relative;
  }
  int Run() {
    EngineLoop loop(installation_, {});
    loop.Start();
    return loop.RunUntilQuit();
  }

  TestInstallation installation_;
  ShellRecorder shell_;
  // Must stay below installation_: members are initialised in the order of declaration, and the
  // constructor builds this path from installation_.outside().
  const std::string kept_;
};

TEST_F(EngineLinksTest, DeletingTheDownloadRemovesItsLinksAndNotWhatTheyPointAt) {
  const std::map<std::string, std::string> kept = Contents(kept_);
  const std::vector<PlantedFile> files = {{"Torvi.exe", "new program"}, {"Media\\alert.wav", "new sound"}};
  const struct {
    const char* name;
    bool refused;
  } kCases[] = {{"installed", false}, {"refused", true}};
  for (const auto& item : kCases) {
    SCOPED_TRACE(item.name);
    // The first round installs "new program", so the old one is written back for the second, which
    // expects it to be kept.
    installation_.Write("Torvi.exe", "old program");
    PlantSignedDownload(installation_, files);
    // Changed after signing, so the file no longer matches the manifest and the download is
    // deleted by way of refusal instead of after an installation.
    if (item.refused) installation_.Write("Bin/UpgradeTmp/Torvi.exe", "changed program");
    // A link to a folder in the download folder, one in its subfolder, and a link to a file.
    Link(kept_, "Bin/UpgradeTmp/Linked");
    Link(kept_ + "/sub", "Bin/UpgradeTmp/Media/Linked");
    Link(kept_ + "/precious.txt", "Bin/UpgradeTmp/Media/precious.txt");
    EXPECT_EQ(Run(), item.refused ? updater::kUpdateEndRefused : updater::kUpdateEndNormal);
    // symlink_status looks at the path itself. A plain exists would follow a link and report a
    // dangling one as gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(installation_.Native("Bin/UpgradeTmp"))));
    EXPECT_EQ(Contents(kept_), kept);
    EXPECT_EQ(installation_.Read("Torvi.exe"), item.refused ? "old program" : "new program");
  }
}

TEST_F(EngineLinksTest, ADownloadFolderThatIsALinkIsRemovedItselfAfterTheUpgrade) {
  const std::string elsewhere = installation_.outside() + "/elsewhere";
  fs::create_directories(elsewhere);
  std::ofstream(elsewhere + "/precious.txt") << "precious";
  // The link comes before the download is planted, so the planted files go through it into
  // `elsewhere` and lie beside precious.txt.
  Link(elsewhere, "Bin/UpgradeTmp");
  PlantSignedDownload(installation_, {{"Torvi.exe", "new program"}});
  EXPECT_EQ(Run(), updater::kUpdateEndNormal);
  EXPECT_EQ(installation_.Read("Torvi.exe"), "new program");
  EXPECT_FALSE(fs::exists(fs::symlink_status(installation_.Native("Bin/UpgradeTmp"))));
  ASSERT_TRUE(fs::exists(elsewhere + "/precious.txt"));
  // operator[] on a missing key would give an empty string, which also fails the comparison. Only
  // precious.txt is checked; the test says nothing of the downloaded files in that folder.
  EXPECT_EQ(Contents(elsewhere)["precious.txt"], "precious");
}

// Each case puts a link where one of the download's files would go. The whole upgrade has to fail,
// not just the linked file, and the link itself must be left as it was.
TEST_F(EngineLinksTest, AnUpgradeIsRefusedWhereALinkLeadsOutOfTheInstallation) {
  const struct {
    const char* name;
    const char* linked;
    std::string target;
  } kCases[] = {
      {"a linked folder", "Media", kept_},
      {"a linked file", "Config/settings.cfg", kept_ + "/precious.txt"},
      {"a link to nothing", "Config/settings.cfg", kept_ + "/none.cfg"},
  };
  const std::map<std::string, std::string> kept = Contents(kept_);
  for (const auto& item : kCases) {
    SCOPED_TRACE(item.name);
    // A fresh installation for each case, since the link of the last one stays in place. The link
    // targets belong to the fixture's own outside folder and are shared by all cases.
    TestInstallation installation;
    ShellRecorder shell;
    installation.Write("Torvi.exe", "old program");
    fs::create_directories(fs::path(installation.Native(item.linked)).parent_path());
    ASSERT_EQ(symlink(item.target.c_str(), installation.Native(item.linked).c_str()), 0);
    // The same download serves every case: with Media linked, Media\\precious.txt would land on
    // the kept precious.txt, and with settings.cfg linked, writing it would go through to the
    // link's target.
    PlantSignedDownload(installation, {{"Torvi.exe", "new program"},
                                       {"Media\\precious.txt", "overwritten"},
                                       {"Config\\settings.cfg", "overwritten"}});
    EngineLoop loop(installation, {});
    loop.Start();
    EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndInstallFailed);
    EXPECT_EQ(Contents(kept_), kept) << "nothing outside is backed up, written or deleted";
    // Writing through the dangling link would create this file, although there was nothing there
    // to overwrite.
    EXPECT_FALSE(fs::exists(kept_ + "/none.cfg"));
    // Torvi.exe is not reached through any link, so its old bytes show that one bad target holds
    // back the files that could have been installed.
    EXPECT_EQ(installation.Read("Torvi.exe"), "old program") << "nothing of the upgrade is installed";
    EXPECT_TRUE(fs::is_symlink(installation.Native(item.linked)));
    EXPECT_TRUE(installation.Exists("Bin/ClientTorviUpdater.dat")) << "the download stays for the next run";
  }
}

}  // namespace
}  // namespace updater_test
