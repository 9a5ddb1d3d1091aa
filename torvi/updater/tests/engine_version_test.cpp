// No downgrade: a release that is not newer than the installed version is refused, whether
// the server offers it (as it would to a query whose version was rewritten on its way) or
// an earlier run left it downloaded, and nothing of the installation changes.
#include <gmock/gmock.h>

#include "engine_loop_for_testing.h"
#include "updater/updater_messages.h"
#include "updater/upgrade_packet.h"
#include "updater/upgrade_verification.h"

namespace updater_test {
namespace {

using testbroker::UpgradeFault;

TEST(EngineVersionTest, AReleaseNotNewerThanTheInstalledOneIsRefusedBeforeAnythingIsFetched) {
  testbroker::BrokerOptions options;
  options.upgrade_fault = UpgradeFault::kDowngrade;
  UpgradeBroker broker(options);
  for (const bool package_mode : {false, true}) {
    // As text "10.0" sorts before "2.1.0", and "2.1" is a shorter spelling of the same version, so
    // comparing strings would get these cases wrong. Each is run in both modes, eight runs in all,
    // on a fresh installation.
    for (const char* installed : {"9.9.9", "2.1.0", "2.1", "10.0"}) {
      SCOPED_TRACE(std::string(installed) + (package_mode ? " package" : " files"));
      TestInstallation installation;
      ShellRecorder shell;
      installation.Write("Bin/UpgradeTrust.pem", broker.trust_pem());
      installation.Write("Bin/Torvi.exe", "installed program");
      // The list is compared whole after the run, so a state file or temporary folder left by the
      // refused release would show.
      const std::vector<std::string> before = installation.Files();
      EngineLoop loop(installation, {broker.port(), installed, package_mode});
      loop.Start();
      EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndNotNewer);
      // The three request types cover file mode, the main package and the side packages; the
      // refusal has to come before any of them in either mode.
      EXPECT_TRUE(loop.Requested(updater::FILE_DATA).empty());
      EXPECT_TRUE(loop.Requested(updater::PACKAGE_DATA).empty());
      EXPECT_TRUE(loop.Requested(updater::PACKAGE_FILE_DATA).empty());
      EXPECT_FALSE(loop.completed());
      EXPECT_EQ(installation.Files(), before);
      EXPECT_EQ(installation.Read("Bin/Torvi.exe"), "installed program");
      EXPECT_TRUE(shell.requests().empty());
    }
  }
}

TEST(EngineVersionTest, AnOlderSignedDownloadLeftByAnEarlierRunIsNotInstalled) {
  TestInstallation installation;
  ShellRecorder shell;
  installation.Write("Torvi.exe", "installed program");
  PlantSignedDownload(installation, {{"Torvi.exe", "older program"}, {"PreUpgrade.bat", "echo pre\n"}});
  // Installed as 9.9.9; the signed manifest names 2.1.0, and no server is asked.
  EngineLoop loop(installation, {1, "9.9.9"});
  loop.Start();
  EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndNotNewer);
  EXPECT_EQ(loop.connect_attempts(), 0);
  EXPECT_EQ(installation.Read("Torvi.exe"), "installed program");
  // The list is exact: only the trust file that came with the planted download and the installed
  // program may remain.
  EXPECT_EQ(installation.Files(), (std::vector<std::string>{"Bin/UpgradeTrust.pem", "Torvi.exe"}))
      << "the refused download and its state are deleted";
  EXPECT_TRUE(shell.requests().empty()) << "its batch file does not run";
}

TEST(EngineVersionTest, VersionsCompareNumberByNumber) {
  const struct {
    const char* installed;
    const char* offered;
    bool newer;
  } kCases[] = {
      {"2.0.0", "2.1.0", true},
      {"2.0.9", "2.1.0", true},
      {"2.1.0", "2.1.0.1", true},
      {"9.9.9", "10.0", true},
      {"1.21.10.28162", "1.21.10.28163", true},
      {"2.1.0", "2.1.0", false},
      {"2.1", "2.1.0", false},
      {"2.1.0", "2.1", false},
      {"9.9.9", "2.1.0", false},
      {"10.0", "9.9.9", false},
      {"", "0.0.1", true},
  };
  for (const auto& item : kCases) {
    EXPECT_EQ(updater::IsNewerVersion(item.installed, item.offered), item.newer)
        << item.installed << " -> " << item.offered;
  }
}

}  // namespace
}  // namespace updater_test
