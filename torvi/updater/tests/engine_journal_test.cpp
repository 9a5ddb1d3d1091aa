// An installation killed part-way: the journal it keeps from before its first rename lets
// the next run put the old release back from the backups, and then install the new one,
// so that the installation is always one release or the other, never a mix.
#include <gmock/gmock.h>

#include <map>

#include "engine_loop_for_testing.h"
#include "updater/updater_messages.h"

namespace updater_test {
namespace {

// The installation's files and their bytes, but for the download, its state and the trust
// file, which are the updater's own.
std::map<std::string, std::string> Release(const TestInstallation& installation) {
  std::map<std::string, std::string> files;
  for (const std::string& file : installation.Files()) {
    if (file.rfind("Bin/UpgradeTmp/", 0) == 0 || file == "Bin/ClientTorviUpdater.dat" ||
        file == "Bin/UpgradeTrust.pem") {
      continue;
    }
    files[file] = installation.Read(file);
  }
  return files;
}

TEST(EngineJournalTest, AnInstallationStoppedAfterAnyNumberOfCopiesEndsAsTheOldOrTheNewReleaseNeverAMix) {
  const std::map<std::string, std::string> old_release = {
      {"Torvi.exe", "old program"}, {"Media/alert.wav", "old sound"}, {"Bin/torviapi.dll", "old library"}};
  const std::vector<PlantedFile> download = {{"Torvi.exe", "new program"},
                                             {"Media\\alert.wav", "new sound"},
                                             {"Config\\new.cfg", "new configuration"},
                                             {"Bin\\torviapi.dll", "new library"}};
  const std::map<std::string, std::string> new_release = {{"Torvi.exe", "new program"},
                                                          {"Media/alert.wav", "new sound"},
                                                          {"Config/new.cfg", "new configuration"},
                                                          {"Bin/torviapi.dll", "new library"}};
  for (int copies = 0; copies <= 3; ++copies) {
    SCOPED_TRACE(copies);
    TestInstallation installation;
    ShellRecorder shell;
    for (const auto& [name, bytes] : old_release) installation.Write(name, bytes);
    PlantSignedDownload(installation, download);
    {
      EngineLoop killed(installation, {});
      killed.engine().SetHaltAfterCopiesForTesting(copies);
      killed.Start();
      EXPECT_EQ(killed.RunUntilQuit(), updater::kUpdateEndInstallFailed);
      EXPECT_THAT(killed.trace(), testing::Contains("halted"));
    }
    EXPECT_TRUE(installation.Exists("Bin/ClientTorviInstall.jnl")) << "the killed run left its journal";

    EngineLoop again(installation, {});
    // The next run's start rolls the interrupted installation back before anything else.
    ASSERT_TRUE(again.engine().ReadResumeState()) << "the download is still complete";
    EXPECT_EQ(Release(installation), old_release);
    again.engine().PostInstallRequest();
    EXPECT_EQ(again.RunUntilQuit(), updater::kUpdateEndNormal);
    EXPECT_TRUE(again.completed());
    EXPECT_EQ(Release(installation), new_release);
  }
}

}  // namespace
}  // namespace updater_test
