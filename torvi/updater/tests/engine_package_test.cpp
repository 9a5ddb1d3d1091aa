// Package mode: the side packages and the main package fetched, the main package resumed
// from the bytes held after every drop, unpacked below the program folder by full paths,
// the installed records written as the Status 3 element, and an archive entry that climbs
// out of the program folder rolled back.
#include <gmock/gmock.h>

#include <algorithm>

#include "engine_loop_for_testing.h"
#include "testbroker/symbol_file.h"
#include "updater/update_state.h"
#include "updater/updater_messages.h"
#include "updater/upgrade_packet.h"

namespace updater_test {
namespace {

constexpr char kPackage[] = "TorviPackage-2.1.0.zip";

// The name is appended with no separator, so program_folder() has to end in one. Tests that want
// the raw text read the same file as Bin/ClientTorviPackageUpgrade.dat.
std::u16string StateFile(const TestInstallation& installation) {
  return installation.program_folder() + u"ClientTorviPackageUpgrade.dat";
}

TEST(EnginePackageTest, TheMainPackageResumesFromTheBytesHeldAndIsUnpackedBelowTheProgramFolder) {
  TestInstallation installation;
  ShellRecorder shell;
  testbroker::BrokerOptions options;
  // The broker cuts the connection after this many bytes, so a package larger than 200000 bytes
  // takes at least two requests.
  options.upgrade_drop_after_bytes = 200000;
  UpgradeBroker broker(options);
  installation.Write("Bin/UpgradeTrust.pem", broker.trust_pem());
  installation.Write("Bin/Torvi.exe", "old program");
  {
    // The first loop lives in its own scope: its destructor stops the engine and empties this
    // thread's message queue before the second loop is built on the same thread.
    EngineLoop loop(installation, {broker.port(), kOldVersion, true});
    loop.Start();
    EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndNormal);
    EXPECT_TRUE(loop.completed());
    const std::vector<std::string> asked = loop.Requested(updater::PACKAGE_DATA);
    ASSERT_GE(asked.size(), 2u) << "the package is larger than a drop";
    std::vector<long> held;
    for (const std::string& request : asked) {
      EXPECT_EQ(request.rfind(std::string(kPackage) + " ", 0), 0u) << request;
      // A package request carries the name, a space and the count of bytes already held:
      // "TorviPackage-2.1.0.zip 4096" would give 4096. The first request must therefore say 0.
      held.push_back(std::stol(request.substr(request.find(' ') + 1)));
    }
    EXPECT_EQ(held.front(), 0);
    EXPECT_TRUE(std::is_sorted(held.begin(), held.end()));
    // is_sorted alone would accept two equal counts in a row. With adjacent_find finding no equal
    // neighbours, the counts are strictly rising, so no connection was spent without gaining
    // bytes.
    EXPECT_EQ(std::adjacent_find(held.begin(), held.end()), held.end()) << "each resume goes on from more bytes";
  }
  // Every entry of the package, below the program folder: its "Bin/" entries in it.
  int entries = 0;
  for (const testbroker::UpgradeItem& item : broker.catalogue().files()) {
    std::string relative = item.name;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    // Batch files travel as side packages and are checked by name further down; the manifest and
    // its signature are not installed as files.
    if (relative.ends_with(".bat") || relative.rfind("UpgradeManifest.", 0) == 0) continue;
    // The catalogue names files from the installation's root, while the package is unpacked below
    // the program folder. A name such as Media\alert.wav is thus looked for at
    // Bin/Media/alert.wav, and Bin\torviapi.dll stays Bin/torviapi.dll.
    if (relative.rfind("Bin/", 0) != 0) relative = "Bin/" + relative;
    SCOPED_TRACE(relative);
    ++entries;
    EXPECT_TRUE(installation.Exists(relative));
    EXPECT_TRUE(installation.Read(relative) == item.content);
  }
  // The fixed count keeps the loop from passing because its filter skipped everything. It has to
  // change when the broker's catalogue gains or loses a packaged file.
  EXPECT_EQ(entries, 5);
  EXPECT_TRUE(installation.Exists("Bin/torviapi.dll"));
  EXPECT_FALSE(installation.Exists("Bin/Bin")) << "the program folder's own files are not one folder deeper";
  EXPECT_EQ(installation.Read("Bin/UpgradeAfter.bat"), broker.catalogue().FindPackage("UpgradeAfter.bat")->content);
  EXPECT_FALSE(installation.Exists("Bin/PreUpgrade.bat"));
  EXPECT_FALSE(installation.Exists("Bin/UpgradeTmpPackage"));
  EXPECT_FALSE(installation.Exists("Bin/PackageInfo.txt")) << "the first entry describes the package";
  EXPECT_EQ(installation.Outside(), std::vector<std::string>());
  ASSERT_FALSE(shell.requests().empty());
  // The temporary folder is gone by now, so the recorded request is what shows that the batch ran,
  // from that folder and before anything else was opened.
  EXPECT_EQ(shell.requests()[0].target, installation.Native("Bin/UpgradeTmpPackage/PreUpgrade.bat"));

  const std::string state = installation.Read("Bin/ClientTorviPackageUpgrade.dat");
  // The raw text is searched as well as parsed: an element with Status 1 or 2 left beside the
  // Status 3 one would show here even if the parsed status is 3.
  EXPECT_EQ(state.find("Status=\"1\""), std::string::npos) << state;
  EXPECT_EQ(state.find("Status=\"2\""), std::string::npos) << state;
  updater::PackageState read;
  ASSERT_TRUE(updater::ReadPackageState(StateFile(installation), &read));
  EXPECT_EQ(read.status, 3);
  EXPECT_EQ(read.main_installed.name, kPackage);
  EXPECT_EQ(read.sides_installed.size(), 2u) << "the two batch files";

  // The next run finds the package installed and fetches nothing of it.
  EngineLoop again(installation, {broker.port(), kOldVersion, true});
  again.Start();
  EXPECT_EQ(again.RunUntilQuit(), updater::kUpdateEndNormal);
  EXPECT_TRUE(again.Requested(updater::PACKAGE_DATA).empty());
  EXPECT_FALSE(again.completed());
}

// A package downloaded by an earlier run and not yet installed, signed as planted
// downloads are: the archive of `entries`, the side packages `sides`, and those that an
// earlier upgrade installed.
void PlantPackage(const TestInstallation& installation, const std::vector<std::pair<std::string, std::string>>& entries,
                  const std::vector<PlantedFile>& sides, const std::vector<PlantedFile>& installed_sides) {
  const std::string archive = testbroker::BuildZip(entries);
  // The manifest covers all three groups, but only the side packages and the archive are written
  // to the temporary folder. The installed sides exist just as manifest lines and as records in
  // the state.
  std::vector<PlantedFile> items = sides;
  items.insert(items.end(), installed_sides.begin(), installed_sides.end());
  items.push_back({kPackage, archive});
  for (const PlantedFile& item : sides) installation.Write("Bin/UpgradeTmpPackage/" + item.name, item.bytes);
  installation.Write(std::string("Bin/UpgradeTmpPackage/") + kPackage, archive);
  const std::string manifest = ManifestFor(items, kNewVersion);
  installation.Write("Bin/UpgradeTmpPackage/UpgradeManifest.txt", manifest);
  // The signature is made over the very text written above, so any edit to the manifest has to
  // come before this line. The trust file written next belongs to the same key and replaces one
  // that a test wrote earlier.
  installation.Write("Bin/UpgradeTmpPackage/UpgradeManifest.sig", SignWithPlantedKey(manifest));
  installation.Write("Bin/UpgradeTrust.pem", PlantedTrustPem());
  updater::PackageState state;
  // The sizes are taken from the planted bytes, so the records agree with the files on disk and
  // the run can treat the download as held instead of asking for it.
  state.main_installing = {kPackage, kNewVersion, static_cast<std::uint32_t>(archive.size()), 0};
  for (const PlantedFile& side : sides) {
    state.sides_installing.push_back({side.name, kNewVersion, static_cast<std::uint32_t>(side.bytes.size()), 0});
  }
  for (const PlantedFile& side : installed_sides) {
    state.sides_installed.push_back({side.name, kNewVersion, static_cast<std::uint32_t>(side.bytes.size()), 0});
  }
  ASSERT_TRUE(updater::WritePackageState(StateFile(installation), state));
}

TEST(EnginePackageTest, AnEntryThatClimbsOutOfTheProgramFolderRollsBack) {
  TestInstallation installation;
  ShellRecorder shell;
  // Unsigned: the manifest is the planted one.
  UpgradeBroker broker(testbroker::BrokerOptions(), false);
  // Taken from Bin, "../Escaped.dll" would land in the installation's root, which is why the test
  // looks for Escaped.dll there. An ordinary program entry stands before it in the archive.
  PlantPackage(installation,
               {{"PackageInfo.txt", "Torvi 2.1.0\n"}, {"Torvi.exe", "new program"}, {"../Escaped.dll", "escaped"}},
               {{"PreUpgrade.bat", "echo pre\n"}, {"UpgradeAfter.bat", "echo after\n"}}, {});
  // The old contents differ from those in the package, so a replaced file that was not put back
  // shows in the comparisons below.
  installation.Write("Bin/Torvi.exe", "old program");
  installation.Write("Bin/UpgradeAfter.bat", "old batch");

  EngineLoop loop(installation, {broker.port(), kOldVersion, true});
  loop.Start();
  EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndInstallFailed);
  EXPECT_TRUE(loop.Requested(updater::PACKAGE_DATA).empty()) << "the package was held";
  EXPECT_EQ(installation.Read("Bin/Torvi.exe"), "old program");
  EXPECT_EQ(installation.Read("Bin/UpgradeAfter.bat"), "old batch");
  EXPECT_FALSE(installation.Exists("Escaped.dll"));
  EXPECT_EQ(installation.Outside(), std::vector<std::string>());
  // No backup copy may be left behind once the rollback is over.
  for (const std::string& file : installation.Files()) EXPECT_FALSE(file.ends_with(".bak")) << file;
  updater::PackageState kept;
  ASSERT_TRUE(updater::ReadPackageState(StateFile(installation), &kept));
  // The record has to stay under main_installing, not move to main_installed, and the archive has
  // to stay on disk with it; the next run needs both to resume.
  EXPECT_EQ(kept.main_installing.name, kPackage) << "the download is kept for the next run";
  EXPECT_TRUE(installation.Exists(std::string("Bin/UpgradeTmpPackage/") + kPackage));
}

TEST(EnginePackageTest, APackageWithNothingToInstallCompletes) {
  TestInstallation installation;
  ShellRecorder shell;
  UpgradeBroker broker(testbroker::BrokerOptions(), false);
  // Only the package's description, the batch file that is run and never installed, and a
  // side package that the last upgrade installed as the server lists it.
  const testbroker::UpgradeItem* after = broker.catalogue().FindPackage("UpgradeAfter.bat");
  // The pointer is null when the catalogue has no such package, and its content is read in the
  // next statement.
  ASSERT_NE(after, nullptr);
  // With the description and PreUpgrade.bat both left out of the installation and UpgradeAfter.bat
  // already recorded with the server's own bytes, there are no files to copy. The run must still
  // reach WM_UPD_COMPLETE and write Status 3.
  PlantPackage(installation, {{"PackageInfo.txt", "Torvi 2.1.0\n"}}, {{"PreUpgrade.bat", "echo pre\n"}},
               {{"UpgradeAfter.bat", after->content}});
  EngineLoop loop(installation, {broker.port(), kOldVersion, true});
  loop.Start();
  EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndNormal);
  EXPECT_TRUE(loop.completed());
  // Side packages are asked for with this type, so an empty list shows that the recorded batch
  // file was accepted as current.
  EXPECT_TRUE(loop.Requested(updater::PACKAGE_FILE_DATA).empty());
  updater::PackageState state;
  ASSERT_TRUE(updater::ReadPackageState(StateFile(installation), &state));
  EXPECT_EQ(state.status, 3);
  EXPECT_EQ(state.main_installed.name, kPackage);
}

}  // namespace
}  // namespace updater_test
