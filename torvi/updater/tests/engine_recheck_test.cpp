// Verify, then use: a file of the download that changes after the check (while the terminal
// is waited for, or while the pre-upgrade batch runs) is not installed and a batch file
// that changed is not run; the installation is rolled back or never begins.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine_loop_for_testing.h"
#include "updater/updater_messages.h"

namespace updater_test {
namespace {

// Targets are full native paths, so only their end is compared. A bare file name matches in any
// folder; "Bin/UpgradeTmp/PreUpgrade.bat" also pins the folder it ran from.
bool Opened(const ShellRecorder& shell, const std::string& ending) {
  for (const win32::ShellRequest& request : shell.requests()) {
    if (request.target.ends_with(ending)) return true;
  }
  return false;
}

class EngineRecheckTest : public testing::Test {
 protected:
  // Each test starts with a finished, signed download, so Start goes straight to the installation
  // and the loops can keep the default port 0. Torvi.exe is listed before the sound file, so that
  // a failure at the second finds the first already copied.
  EngineRecheckTest() {
    installation_.Write("Torvi.exe", "old program");
    installation_.Write("Bin/UpgradeAfter.bat", "echo old after\n");
    PlantSignedDownload(installation_, {{"Torvi.exe", "new program"},
                                        {"Media\\alert.wav", "new sound"},
                                        {"PreUpgrade.bat", "echo pre\n"},
                                        {"Bin\\UpgradeAfter.bat", "echo after\n"}});
  }
  TestInstallation installation_;
  ShellRecorder shell_;
};

TEST_F(EngineRecheckTest, AFileChangedAfterTheCheckIsNotInstalled) {
  // The pre-upgrade batch runs after the check and before the copies.
  shell_.on_open = [&](const win32::ShellRequest& request) {
    if (request.target.ends_with("PreUpgrade.bat")) installation_.Write("Bin/UpgradeTmp/Media/alert.wav", "planted");
  };
  EngineLoop loop(installation_, {});
  loop.Start();
  EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndInstallFailed);
  EXPECT_EQ(installation_.Read("Torvi.exe"), "old program") << "what was copied before is rolled back";
  EXPECT_FALSE(installation_.Exists("Media/alert.wav"));
  EXPECT_FALSE(Opened(shell_, "UpgradeAfter.bat"));
}

TEST_F(EngineRecheckTest, APreUpgradeBatchChangedWhileTheTerminalClosesIsNotRun) {
  TerminalStandIn terminal;
  EngineLoop loop(installation_, {});
  loop.on_trace = [&](const std::string& event) {
    if (event == "waiting for the terminal") installation_.Write("Bin/UpgradeTmp/PreUpgrade.bat", "echo planted\n");
  };
  loop.Start();
  // The code is the refusal, not kUpdateEndInstallFailed: the change is found before any file is
  // copied, so there is nothing to roll back.
  EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndRefused);
  EXPECT_EQ(terminal.Wait(), 0);
  EXPECT_FALSE(Opened(shell_, "PreUpgrade.bat"));
  EXPECT_EQ(installation_.Read("Torvi.exe"), "old program");
  EXPECT_FALSE(installation_.Exists("Bin/UpgradeTmp")) << "the download that changed is deleted";
}

TEST_F(EngineRecheckTest, AnUpgradeAfterBatchChangedSinceItsCheckIsNotRunAtTheRestart) {
  installation_.Write("Bin/Torvi.exe", "#!/bin/sh\n");
  // The restart has to find a program it can start, hence the execute bit.
  chmod(installation_.Native("Bin/Torvi.exe").c_str(), 0755);
  EngineLoop loop(installation_, {});
  loop.on_trace = [&](const std::string& event) {
    // By this step the batch has been copied, so the installed file in Bin is changed, not the
    // download. The upgrade itself still counts as complete and only the batch is left out.
    if (event == "step 6") installation_.Write("Bin/UpgradeAfter.bat", "echo planted\n");
  };
  loop.Start();
  EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndNormal);
  EXPECT_TRUE(loop.completed());
  EXPECT_EQ(installation_.Read("Torvi.exe"), "new program");
  EXPECT_FALSE(Opened(shell_, "UpgradeAfter.bat"));
  EXPECT_TRUE(Opened(shell_, "Bin/Torvi.exe")) << "the terminal starts all the same";
}

// The counterpart of the tests above: with nothing changed, both batches are opened. This shows
// that Opened would have seen them, so its false answers elsewhere mean something.
TEST_F(EngineRecheckTest, TheUpgradesOwnBatchFilesRunWhenUnchanged) {
  EngineLoop loop(installation_, {});
  loop.Start();
  EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndNormal);
  EXPECT_TRUE(Opened(shell_, "Bin/UpgradeTmp/PreUpgrade.bat"));
  EXPECT_TRUE(Opened(shell_, "Bin/UpgradeAfter.bat"));
  EXPECT_EQ(installation_.Read("Bin/UpgradeAfter.bat"), "echo after\n");
}

}  // namespace
}  // namespace updater_test
