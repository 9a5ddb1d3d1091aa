// The client upgrade download as the person meets it: a new version accepted with no
// updater installed fetches the package from the broker's HTTPS download server, and only a
// package whose signed manifest and bytes check out leaves "Torvi-new" with its record and
// starts it; every failure names its step, starts nothing and leaves nothing behind. The
// frame closes either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "config_store/res_mgr.h"
#include "shell_frame_fixture.h"
#include "testbroker/broker_server.h"
#include "testbroker/reply_document.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "testsupport/test_certificates_for_testing.h"
#include "torvi/upgrade/client_upgrade_download.h"
#include "torvi/upgrade/program_file_check.h"
#include "win32/code_page.h"
#include "win32/path_map.h"

namespace torvi_test {
namespace {

using testbroker::DownloadFault;

// How the download goes wrong, and the box that names the step.
struct DownloadCase {
  const char* name;
  DownloadFault fault;
  bool other_host_certificate;
  // With "<package>" for the package's path in the program folder.
  const char16_t* failure;
};

class ClientUpgradeDownloadTest : public ShellFrameTest {
 protected:
  ClientUpgradeDownloadTest() {
    hooks_.register_new_version_push = ProgramModuleHooks().register_new_version_push;
    hooks_.download_client_upgrade = ProgramModuleHooks().download_client_upgrade;
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    options_.upgrade_signing_key =
        testsupport::WriteSigningKeyFile(environment_.folder().Native("upgrade-signing-key.pem"), key_.get());
    testsupport::WriteTextFile(ProgramFolder() + "/UpgradeTrust.pem", testsupport::PublicPem(key_.get()));
  }

  // Signs on against a broker with `options_`, accepts the version it announces and waits
  // for the frame to close.
  void AcceptNewVersion() {
    broker_.Start(options_);
    ASSERT_TRUE(StartAndSettle());
    AfxGetApp()->WriteProfileString(u"Settings", torvi::kDownloadServerSetting,
                                    win32::Utf8ToUtf16("127.0.0.1:" + broker_.download_port()).c_str());
    boxes_.clear();
    box_answer_ = IDYES;
    const HWND window = frame();
    testbroker::AnswerElement push("ANSWER", "NEW_VERSION_UPGRADE_PUSH");
    push.Set("TimeStamp", "20261218093015000").Set("Version", NewerVersion());
    ASSERT_EQ(broker_.server().Push(testbroker::BrokerPort::kTrade,
                                    testbroker::PushTarget::Login(testsupport::kSecondTrader), push),
              1);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !::IsWindow(window); })) << "the frame closes";
  }

  // The program's own version with its second field one higher.
  static std::string NewerVersion() {
    int fields[4] = {};
    std::sscanf(CResMgr::GetInstance()->GetClientAPPVersionNo().c_str(), "%d.%d.%d.%d", &fields[0], &fields[1],
                &fields[2], &fields[3]);
    return std::to_string(fields[0]) + "." + std::to_string(fields[1] + 1) + "." + std::to_string(fields[2]) + "." +
           std::to_string(fields[3]);
  }

  // What the download left in the program folder, besides what was there before.
  std::vector<std::string> Left() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ProgramFolder())) {
      const std::string name = entry.path().filename().string();
      if (name.find("Torvi") != std::string::npos || name.find("torvi-client") != std::string::npos) {
        names.push_back(name);
      }
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::u16string NewClient() const { return WindowsProgramFolder() + u"Torvi-new"; }

  testsupport::Key key_ = testsupport::MakeSigningKey();
  testbroker::BrokerOptions options_;
};

TEST_F(ClientUpgradeDownloadTest, AGoodPackageLeavesTheCheckedNewClientWithItsRecordStartsItAndCloses) {
  // An older download must never stand in for this one.
  testsupport::WriteTextFile(ProgramFolder() + "/Torvi-new", "an older new client");
  AcceptNewVersion();
  EXPECT_EQ(boxes_.size(), 1u) << "only the question: no failure";
  EXPECT_EQ(Left(), (std::vector<std::string>{"Torvi-new", "Torvi-new.manifest", "Torvi-new.sig"}));
  EXPECT_TRUE(torvi::VerifyProgramFile(NewClient())) << "the new client's start checks it again";
  ASSERT_EQ(shell_.requests().size(), 1u);
  const win32::ShellRequest launch = shell_.requests()[0];
  EXPECT_EQ(launch.target, ProgramFolder() + "/Torvi-new");
  EXPECT_EQ(launch.kind, win32::ShellRequest::Kind::kProgram);
  EXPECT_EQ(launch.arguments, std::vector<std::string>{"--G-Auto-Upgrade"});
  EXPECT_EQ(launch.show, SW_SHOW);
}

class ClientUpgradeDownloadFailureTest : public ClientUpgradeDownloadTest,
                                         public ::testing::WithParamInterface<DownloadCase> {};

TEST_P(ClientUpgradeDownloadFailureTest, AFailureNamesItsStepStartsNothingAndLeavesNothing) {
  const DownloadCase& c = GetParam();
  options_.download_fault = c.fault;
  if (c.other_host_certificate) {
    options_.download_certificate_file = testsupport::OtherHostCertificatesForTesting().chain;
    options_.download_key_file = testsupport::OtherHostCertificatesForTesting().key;
  }
  AcceptNewVersion();
  std::u16string failure = c.failure;
  if (const std::size_t at = failure.find(u"<package>"); at != std::u16string::npos) {
    failure.replace(at, 9, WindowsProgramFolder() + torvi::kClientPackageName);
  }
  ASSERT_EQ(boxes_.size(), 3u);
  EXPECT_EQ(boxes_[1], failure);
  EXPECT_EQ(boxes_[2], u"File " + NewClient() + u" does not exist");
  EXPECT_TRUE(shell_.requests().empty()) << "nothing started";
  EXPECT_EQ(Left(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ClientUpgradeDownloadFailureTest,
    ::testing::Values(
        DownloadCase{"MissingPackage", DownloadFault::kMissingFile, false,
                     u"Cannot download torvi-client-setup-free.zip"},
        DownloadCase{"CutPackage", DownloadFault::kCutDownload, false, u"Cannot download torvi-client-setup-free.zip"},
        DownloadCase{"WrongHash", DownloadFault::kPackageDiffers, false,
                     u"torvi-client-setup-free.zip differs from its manifest"},
        DownloadCase{"BadSignature", DownloadFault::kBadSignature, false,
                     u"The signature of UpgradeManifest.txt does not verify"},
        DownloadCase{"NoProgram", DownloadFault::kNoProgram, false, u"Cannot unzip <package>"},
        DownloadCase{"WrongProgramHash", DownloadFault::kProgramDiffers, false, u"Torvi-new differs from its manifest"},
        DownloadCase{"OtherHostCertificate", DownloadFault::kNone, true,
                     u"Cannot download torvi-client-setup-free.zip"}),
    [](const ::testing::TestParamInfo<DownloadCase>& info) { return std::string(info.param.name); });

TEST(ClientDownloadServerSettingTest, ASettingThatIsNoServerIsRefusedBeforeAnyDownload) {
  testsupport::TempFolderForTesting folder;
  const std::u16string program_folder = win32::ToWindowsPath(folder.path()) + u"\\";
  for (const char16_t* server : {u"", u"downloads.example/other", u"user@downloads.example", u"host?x", u"a b"}) {
    SCOPED_TRACE(win32::Utf16ToUtf8(server));
    std::u16string failure;
    EXPECT_EQ(torvi::DownloadNewClient(program_folder, server, &failure), torvi::ClientDownloadStep::kDownload);
    EXPECT_EQ(failure, u"Cannot download torvi-client-setup-free.zip");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  }
}

}  // namespace
}  // namespace torvi_test
