// The broker's new-version push as the signed-on person meets it: a question only for a
// version newer than the program's and than any the person accepted, asked again after a
// refusal or a download, not again once the installed updater started; refusing a forced
// upgrade closes the program only when the forced version is newer.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config_store/res_mgr.h"
#include "shell_frame_fixture.h"
#include "testbroker/broker_server.h"
#include "testbroker/reply_document.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torvi/program_files.h"
#include "torvi/version_check.h"
#include "win32/code_page.h"

namespace torvi_test {
namespace {

using testbroker::AnswerElement;
using testbroker::BrokerPort;
using testbroker::PushTarget;

// The program's own version with its fields moved by the given steps.
std::string Moved(int first, int second, int third, int fourth) {
  int fields[4] = {};
  std::sscanf(CResMgr::GetInstance()->GetClientAPPVersionNo().c_str(), "%d.%d.%d.%d", &fields[0], &fields[1],
              &fields[2], &fields[3]);
  return std::to_string(fields[0] + first) + "." + std::to_string(fields[1] + second) + "." +
         std::to_string(fields[2] + third) + "." + std::to_string(fields[3] + fourth);
}

class NewVersionTest : public ShellFrameTest {
 protected:
  NewVersionTest() {
    hooks_.register_new_version_push = ProgramModuleHooks().register_new_version_push;
    hooks_.download_client_upgrade = [this](CMainFrame&) { ++downloads_; };
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    g_strKnownVersion.Set(Own());
  }
  ~NewVersionTest() override { g_strKnownVersion.Set(Own()); }

  static CString Own() { return CString(win32::Utf8ToUtf16(CResMgr::GetInstance()->GetClientAPPVersionNo()).c_str()); }

  // The broker announces `version` to the signed-on trader.
  void Announce(const std::string& version) {
    AnswerElement push("ANSWER", "NEW_VERSION_UPGRADE_PUSH");
    push.Set("TimeStamp", "20261218093015000").Set("Version", version);
    ASSERT_EQ(broker_.server().Push(BrokerPort::kTrade, PushTarget::Login(testsupport::kSecondTrader), push), 1);
  }
  // Waits for the question number `count`; it names `version`.
  void ExpectQuestion(std::size_t count, const std::string& version) {
    ASSERT_TRUE(testsupport::PumpUntil([&] { return boxes_.size() >= count; })) << "question " << count;
    ASSERT_EQ(boxes_.size(), count);
    EXPECT_EQ(boxes_.back(),
              u"Find the new version " + win32::Utf8ToUtf16(version) + u" just now! Would you upgrade it ?");
  }

  void InstallUpdater() {
    const std::string name = win32::Utf16ToUtf8(torvi::ProgramFileName(torvi::ProgramFile::kUpdater));
    testsupport::WriteTextFile(ProgramFolder() + "/" + name, "updater");
    std::filesystem::permissions(ProgramFolder() + "/" + name, std::filesystem::perms::owner_all);
  }

  int downloads_ = 0;
};

TEST_F(NewVersionTest, OnlyANewerVersionIsAskedAboutUntilThePersonStartsTheInstalledUpdater) {
  ASSERT_TRUE(StartAndSettle());
  boxes_.clear();
  const std::string newer = Moved(0, 1, 0, 0);
  // Not newer: the program's own version, another third field, a smaller first field
  // (the first field ranks first). Only the newer version after them asks.
  for (const std::string& version : {Moved(0, 0, 0, 0), Moved(0, 1, 1, 0), Moved(-1, 1, 0, 0)}) Announce(version);
  box_answer_ = IDNO;
  Announce(newer);
  ExpectQuestion(1, newer);
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(::IsWindow(frame())) << "no forced upgrade: refusing keeps the program";

  // Refused: asked again. Accepted without an updater: the download runs, asked again.
  box_answer_ = IDYES;
  Announce(newer);
  ExpectQuestion(2, newer);
  EXPECT_EQ(downloads_, 1);
  EXPECT_TRUE(shell_.requests().empty());
  EXPECT_EQ(g_strKnownVersion.Get(), Own());

  // Accepted with the updater installed: it starts, and the version is known from now on.
  InstallUpdater();
  Announce(newer);
  ExpectQuestion(3, newer);
  ASSERT_EQ(shell_.requests().size(), 1u);
  EXPECT_EQ(std::filesystem::path(shell_.requests()[0].target).filename(),
            win32::Utf16ToUtf8(torvi::ProgramFileName(torvi::ProgramFile::kUpdater)));
  EXPECT_EQ(g_strKnownVersion.Get(), CString(win32::Utf8ToUtf16(newer).c_str()));
  EXPECT_EQ(downloads_, 1);
  const std::string newest = Moved(0, 1, 0, 1);
  box_answer_ = IDNO;
  Announce(newer);
  Announce(newest);
  ExpectQuestion(4, newest);
}

class ForcedUpgradeTest : public NewVersionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ForcedUpgradeTest, RefusingAForcedUpgradeClosesTheProgramOnlyWhenItsVersionIsNewer) {
  const bool newer = GetParam();
  const std::string forced = newer ? Moved(0, 1, 0, 0) : Moved(-1, 1, 0, 0);
  broker_.Stop();
  broker_.seed().settings.force_upgrade = "1";
  broker_.seed().settings.force_version = forced;
  broker_.Start();
  ASSERT_TRUE(StartAndSettle());
  const HWND window = frame();
  boxes_.clear();
  box_answer_ = IDNO;
  const std::string announced = Moved(0, 1, 0, 0);
  Announce(announced);
  ExpectQuestion(1, announced);
  if (newer) {
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !::IsWindow(window); }));
    EXPECT_TRUE(g_bForcedExit) << "closed without asking, to start again";
    EXPECT_EQ(boxes_.size(), 1u);
    g_bForcedExit = FALSE;
    return;
  }
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(::IsWindow(window)) << forced << " is not newer than " << CResMgr::GetInstance()->GetClientAPPVersionNo();
  EXPECT_FALSE(g_bForcedExit);
}

INSTANTIATE_TEST_SUITE_P(ForcedVersions, ForcedUpgradeTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("Newer") : std::string("Older");
                         });

}  // namespace
}  // namespace torvi_test
