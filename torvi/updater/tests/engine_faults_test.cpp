// Every fault switch of the broker's upgrade server, and the checks of the signed manifest:
// each ends as the updater decides, with nothing written outside the installation, and a
// download that does not check out installs nothing and runs no batch file.
#include <gmock/gmock.h>

#include "engine_loop_for_testing.h"
#include "updater/updater_messages.h"

namespace updater_test {
namespace {

using testbroker::UpgradeFault;

// What an installation holds before any upgrade: the program folder's own files.
std::vector<std::string> Untouched() { return {"Bin/Marker.txt", "Bin/UpgradeTrust.pem"}; }

// One row of the suite: the fault the broker plays and both results to expect. The end code alone
// can't tell an installed upgrade from none, since kUpdateEndNormal stands for NoUpgrade as well
// as for UnlistedChunk, so `installed` is kept beside it.
struct FaultCase {
  const char* name;
  UpgradeFault fault;
  int end;
  bool installed;
};

class EngineFaultsTest : public testing::TestWithParam<FaultCase> {};

// Runs once per row against a fresh installation and broker. The end code, the outside listing and
// completion are checked for every row; after that a row either proves the new program arrived or
// that the old files are all there is.
TEST_P(EngineFaultsTest, EndsAsDecidedAndWritesNothingOutside) {
  const FaultCase& item = GetParam();
  TestInstallation installation;
  ShellRecorder shell;
  testbroker::BrokerOptions options;
  options.upgrade_fault = item.fault;
  UpgradeBroker broker(options);
  // The broker's own trust file must be in place before the loop starts. Without it every signed
  // upgrade would be refused, and the BadSignature and FileDiffers rows would pass for the wrong
  // reason.
  installation.Write("Bin/UpgradeTrust.pem", broker.trust_pem());
  installation.Write("Bin/Marker.txt", "kept");
  EngineLoop loop(installation, {broker.port()});
  loop.Start();
  EXPECT_EQ(loop.RunUntilQuit(), item.end) << updater::UpdateEndName(static_cast<unsigned>(item.end));
  EXPECT_EQ(installation.Outside(), std::vector<std::string>());
  EXPECT_EQ(loop.completed(), item.installed);
  if (item.installed) {
    EXPECT_TRUE(installation.Exists("Bin/Torvi.exe"));
    EXPECT_FALSE(installation.Exists("Bin/Unlisted.dll")) << "a chunk of no listed file is dropped";
    return;
  }
  // Only what the download folder and the state file hold, if anything.
  std::vector<std::string> files;
  // rfind with position 0 is a starts-with test: "Bin/UpgradeTmp/Torvi.exe" gives 0 and is
  // skipped, "Bin/Marker.txt" gives npos and is kept.
  for (const std::string& file : installation.Files()) {
    if (file.rfind("Bin/UpgradeTmp/", 0) != 0 && file != "Bin/ClientTorviUpdater.dat") files.push_back(file);
  }
  // The vectors compare element by element, so this relies on Files() listing Marker.txt before
  // UpgradeTrust.pem.
  EXPECT_EQ(files, Untouched());
  EXPECT_TRUE(shell.requests().empty()) << "no batch file runs";
}

// The first string of each row becomes the test's name suffix, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, EngineFaultsTest,
    testing::Values(FaultCase{"NoUpgrade", UpgradeFault::kNoUpgrade, updater::kUpdateEndNormal, false},
                    FaultCase{"LongChunk", UpgradeFault::kLongChunk, updater::kUpdateEndProtocol, false},
                    FaultCase{"UnlistedChunk", UpgradeFault::kUnlistedChunk, updater::kUpdateEndNormal, true},
                    FaultCase{"InterleavedChunks", UpgradeFault::kInterleavedChunks, updater::kUpdateEndNormal, true},
                    FaultCase{"CountBeyondBody", UpgradeFault::kCountBeyondBody, updater::kUpdateEndProtocol, false},
                    FaultCase{"EmptyList", UpgradeFault::kEmptyList, updater::kUpdateEndNothingListed, false},
                    FaultCase{"BadNames", UpgradeFault::kBadNames, updater::kUpdateEndProtocol, false},
                    FaultCase{"FileDiffers", UpgradeFault::kFileDiffers, updater::kUpdateEndRefused, false},
                    FaultCase{"BadSignature", UpgradeFault::kBadSignature, updater::kUpdateEndRefused, false}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Shared by the tests in which the download has to be refused. A test sets up the trust file and
// the download, names the files that may remain in expected_files_, then calls Run and
// ExpectNothingInstalled in that order.
class VerificationTest : public testing::Test {
 protected:
  // Runs a download to its end and answers the end.
  int Run(std::uint16_t port) {
    // The loop is local, so the engine is gone before the caller looks at the files it left.
    EngineLoop loop(installation_, {port});
    loop.Start();
    const int end = loop.RunUntilQuit();
    EXPECT_FALSE(loop.completed());
    return end;
  }
  // Compares the full listing with expected_files_, which stays empty unless the test fills it.
  // Files() lists no folders, so the separate check of Bin/UpgradeTmp is what catches a download
  // folder left behind empty.
  void ExpectNothingInstalled() {
    EXPECT_EQ(installation_.Files(), expected_files_);
    EXPECT_TRUE(shell_.requests().empty()) << "no batch file runs";
    EXPECT_FALSE(installation_.Exists("Bin/UpgradeTmp")) << "the refused download is deleted";
    EXPECT_FALSE(installation_.Exists("Bin/ClientTorviUpdater.dat"));
  }
  TestInstallation installation_;
  ShellRecorder shell_;
  std::vector<std::string> expected_files_;
};

TEST_F(VerificationTest, WithoutTheTrustFileNothingIsTrusted) {
  UpgradeBroker broker;
  EXPECT_EQ(Run(broker.port()), updater::kUpdateEndRefused);
  ExpectNothingInstalled();
}

TEST_F(VerificationTest, AnUnsignedUpgradeIsRefused) {
  UpgradeBroker broker(testbroker::BrokerOptions(), false);
  // With a trust file present, the refusal must come from the missing signature and not from
  // missing trust, which the test above covers.
  installation_.Write("Bin/UpgradeTrust.pem", PlantedTrustPem());
  expected_files_ = {"Bin/UpgradeTrust.pem"};
  EXPECT_EQ(Run(broker.port()), updater::kUpdateEndRefused);
  ExpectNothingInstalled();
}

TEST_F(VerificationTest, AKeyOtherThanTheTrustedOneIsRefused) {
  UpgradeBroker broker;
  // The broker signs here, but the planted trust file does not come from broker.trust_pem(), so
  // signature and trusted key don't belong together.
  installation_.Write("Bin/UpgradeTrust.pem", PlantedTrustPem());
  expected_files_ = {"Bin/UpgradeTrust.pem"};
  EXPECT_EQ(Run(broker.port()), updater::kUpdateEndRefused);
  ExpectNothingInstalled();
}

// The cases share one installation. Each `spoil` plants a whole download anew and then damages one
// thing, and the refusal before it has deleted the folder, so no case inherits another's damage.
TEST_F(VerificationTest, ResumedDownloadsAreCheckedAgain) {
  const std::vector<PlantedFile> files = {{"Torvi.exe", "new program"}, {"PreUpgrade.bat", "echo"}};
  const struct {
    const char* name;
    std::function<void()> spoil;
  } kCases[] = {
      {"another version", [&] { PlantSignedDownload(installation_, files, 2, "2.0.5", kNewVersion); }},
      {"a changed file",
       [&] {
         PlantSignedDownload(installation_, files);
         installation_.Write("Bin/UpgradeTmp/Torvi.exe", "changed program");
       }},
      {"a missing manifest",
       [&] {
         PlantSignedDownload(installation_, files);
         std::remove(installation_.Native("Bin/UpgradeTmp/UpgradeManifest.sig").c_str());
       }},
      {"a bad signature",
       [&] {
         PlantSignedDownload(installation_, files);
         // Only the signature file is overwritten; the manifest and the files it lists stay as
         // planted.
         installation_.Write("Bin/UpgradeTmp/UpgradeManifest.sig", std::string(64, 'x'));
       }},
  };
  expected_files_ = {"Bin/UpgradeTrust.pem"};
  for (const auto& item : kCases) {
    SCOPED_TRACE(item.name);
    item.spoil();
    // No server: a complete download is installed without a connection.
    EXPECT_EQ(Run(1), updater::kUpdateEndRefused);
    // shell_ collects over all four cases, so a batch file run in an earlier one would still show
    // here.
    ExpectNothingInstalled();
  }
}

}  // namespace
}  // namespace updater_test
