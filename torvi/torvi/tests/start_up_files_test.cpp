// The program folder's files at start-up: the task batch, the self-replacement of a client
// upgrade, the updater's own upgrade and the clean-up, on a private installation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/time.h"
#include "base/virtual_time_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/shell_recorder_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torvi/module_hooks.h"
#include "torvi/start_up_files.h"
#include "win32/code_page.h"
#include "win32/dialog_message.h"
#include "win32/modal_responder.h"
#include "win32/path_map.h"

namespace {

using ::testing::HasSubstr;
using testsupport::ReadTextFile;
using testsupport::WriteTextFile;
using torvi::SelfReplacement;

class StartUpFilesTest : public ::testing::Test {
 protected:
  StartUpFilesTest() {
    std::filesystem::create_directories(Bin(""));
    std::filesystem::create_directories(folder_.Native("install/Config"));
  }

  std::string Bin(const std::string& name) const { return folder_.Native("install/Bin/" + name); }
  std::string Config(const std::string& name) const { return folder_.Native("install/Config/" + name); }
  std::u16string ProgramFolder() const { return win32::ToWindowsPath(folder_.Native("install/Bin")) + u"\\"; }
  bool Exists(const std::string& path) const { return std::filesystem::exists(path); }

  // The check of downloaded program files says `accept`, and records what it was asked.
  void VerifyAnswers(bool accept) {
    TorviModuleHooks hooks;
    hooks.verify_program_file = [this, accept](const std::u16string& path) {
      verified_.push_back(win32::Utf16ToUtf8(path));
      return accept;
    };
    // The table before comes back only once the one before this goes.
    hooks_.reset();
    hooks_ = std::make_unique<ScopedModuleHooksForTesting>(std::move(hooks));
  }

  // A file that no delete removes: a folder with something in it.
  void MakeUndeletable(const std::string& path) { WriteTextFile(path + "/held", "in use"); }

  testsupport::TempFolderForTesting folder_;
  testsupport::ShellRecorderForTesting shell_;
  std::unique_ptr<ScopedModuleHooksForTesting> hooks_ =
      std::make_unique<ScopedModuleHooksForTesting>(TorviModuleHooks{});
  std::vector<std::string> verified_;
};

TEST_F(StartUpFilesTest, TheTaskBatchStartsHiddenOnlyWhenOthersCannotChangeIt) {
  const struct {
    const char* name;
    mode_t mode;
    bool folder;
    bool started;
  } cases[] = {
      {"owner's file", 0644, false, true},
      {"group may write", 0664, false, false},
      {"anyone may write", 0666, false, false},
      {"a folder", 0755, true, false},
  };
  const std::string batch = Bin("runtask.bat");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(batch);
    if (c.folder) {
      std::filesystem::create_directory(batch);
    } else {
      WriteTextFile(batch, "echo task\r\n");
    }
    ASSERT_EQ(chmod(batch.c_str(), c.mode), 0);
    testsupport::LogCaptureForTesting log;
    const std::size_t before = shell_.requests().size();
    torvi::StartRunTask(ProgramFolder());
    const auto requests = shell_.requests();
    ASSERT_EQ(requests.size(), before + (c.started ? 1 : 0));
    if (c.started) {
      EXPECT_EQ(requests.back().target, batch);
      EXPECT_EQ(requests.back().show, SW_HIDE);
    } else {
      EXPECT_THAT(log.Text(), HasSubstr("not started"));
    }
  }
  std::filesystem::remove_all(batch);
  torvi::StartRunTask(ProgramFolder());
  EXPECT_EQ(shell_.requests().size(), 1u) << "no batch, nothing started";
}

TEST_F(StartUpFilesTest, AnAcceptedNewClientReplacesTheOldOneAndStartsIt) {
  VerifyAnswers(true);
  WriteTextFile(Bin("Torvi"), "old client");
  WriteTextFile(Bin("Torvi-new"), "new client");
  EXPECT_EQ(torvi::CompleteSelfReplacement(ProgramFolder(), true), SelfReplacement::kStop);
  EXPECT_EQ(ReadTextFile(Bin("Torvi")), "new client");
  EXPECT_THAT(verified_, ::testing::ElementsAre(win32::Utf16ToUtf8(ProgramFolder()) + "Torvi-new"));
  ASSERT_EQ(shell_.requests().size(), 1u);
  EXPECT_EQ(shell_.requests()[0].target, Bin("Torvi"));
  EXPECT_EQ(shell_.requests()[0].show, SW_SHOW);

  // The next start, without the switch, removes the download and goes on.
  EXPECT_EQ(torvi::CompleteSelfReplacement(ProgramFolder(), false), SelfReplacement::kContinue);
  EXPECT_FALSE(Exists(Bin("Torvi-new")));
  EXPECT_EQ(ReadTextFile(Bin("Torvi")), "new client");
}

TEST_F(StartUpFilesTest, ARefusedNewClientLeavesTheOldOneAndStartsNothing) {
  for (const bool hook_present : {false, true}) {
    SCOPED_TRACE(hook_present);
    if (hook_present) VerifyAnswers(false);
    WriteTextFile(Bin("Torvi"), "old client");
    WriteTextFile(Bin("Torvi-new"), "tampered client");
    EXPECT_EQ(torvi::CompleteSelfReplacement(ProgramFolder(), true), SelfReplacement::kStop);
    EXPECT_EQ(ReadTextFile(Bin("Torvi")), "old client");
    EXPECT_TRUE(shell_.requests().empty());
  }
}

TEST_F(StartUpFilesTest, AnOldClientThatStaysIsTriedTenTimesASecondApartThenNamed) {
  VerifyAnswers(true);
  MakeUndeletable(Bin("Torvi"));
  WriteTextFile(Bin("Torvi-new"), "new client");
  base::VirtualTimeForTesting clock;
  const base::TimeTicks start = base::TimeTicks::Now();
  win32::testing::ScopedModalResponder responder(
      [](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); });
  EXPECT_EQ(torvi::CompleteSelfReplacement(ProgramFolder(), true), SelfReplacement::kStop);
  EXPECT_EQ(base::TimeTicks::Now() - start, base::TimeDelta::FromSeconds(10));
  ASSERT_EQ(responder.requests().size(), 1u);
  EXPECT_EQ(responder.requests()[0].kind, win32::ModalKind::kMessageBox);
  EXPECT_EQ(responder.requests()[0].text, u"Cannot delete " + ProgramFolder() + u"Torvi");
  EXPECT_TRUE(shell_.requests().empty());
  EXPECT_EQ(ReadTextFile(Bin("Torvi-new")), "new client");
}

TEST_F(StartUpFilesTest, WithAnUpdaterInTheFolderTheUpgradeSwitchIsIgnored) {
  VerifyAnswers(true);
  for (const char* updater : {"TorviUpdater", "TorviUpdater.new"}) {
    SCOPED_TRACE(updater);
    std::filesystem::remove_all(Bin("TorviUpdater"));
    std::filesystem::remove_all(Bin("TorviUpdater.new"));
    WriteTextFile(Bin(updater), "updater");
    MakeUndeletable(Bin("Torvi"));
    WriteTextFile(Bin("Torvi-new"), "new client");
    base::VirtualTimeForTesting clock;
    const base::TimeTicks start = base::TimeTicks::Now();
    EXPECT_EQ(torvi::CompleteSelfReplacement(ProgramFolder(), true), SelfReplacement::kContinue);
    EXPECT_EQ(base::TimeTicks::Now(), start);
    EXPECT_TRUE(Exists(Bin("Torvi-new")));
  }
  EXPECT_TRUE(verified_.empty());
  EXPECT_TRUE(shell_.requests().empty());
}

TEST_F(StartUpFilesTest, ANewUpdaterReplacesTheUpdaterOnlyWhenItsCheckAcceptsIt) {
  const struct {
    const char* name;
    const char* new_name;
    bool accept;
    bool replaced;
  } cases[] = {
      {"accepted", "TorviUpdater.new", true, true},
      {"refused", "TorviUpdater.new", false, false},
      {"name in another case", "torviupdater.NEW", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Bin(""));
    WriteTextFile(Bin("TorviUpdater"), "old updater");
    WriteTextFile(Bin(c.new_name), "new updater");
    VerifyAnswers(c.accept);
    torvi::FinishUpdaterUpgrade(ProgramFolder());
    EXPECT_EQ(ReadTextFile(Bin("TorviUpdater")), c.replaced ? "new updater" : "old updater");
    EXPECT_EQ(Exists(Bin(c.new_name)), !c.replaced);
  }
}

TEST_F(StartUpFilesTest, TheCleanUpDeletesTheUpdatersStateAndMovesTheSignOnConfigurationWithoutLosingIt) {
  WriteTextFile(Bin("ClientTorviUpdater.dat"), "state");
  WriteTextFile(Bin("TorviUpdater.dat"), "state");
  WriteTextFile(Bin("LoginConfigurationC.xml"), "from the program folder");
  torvi::CleanProgramFolder(ProgramFolder());
  EXPECT_FALSE(Exists(Bin("ClientTorviUpdater.dat")));
  EXPECT_FALSE(Exists(Bin("TorviUpdater.dat")));
  EXPECT_FALSE(Exists(Bin("LoginConfigurationC.xml")));
  EXPECT_EQ(ReadTextFile(Config("LoginConfigurationC.xml")), "from the program folder");

  // In both places: the settings folder's copy is kept as it is.
  WriteTextFile(Bin("LoginConfigurationC.xml"), "an older one");
  torvi::CleanProgramFolder(ProgramFolder());
  EXPECT_FALSE(Exists(Bin("LoginConfigurationC.xml")));
  EXPECT_EQ(ReadTextFile(Config("LoginConfigurationC.xml")), "from the program folder");

  // Without a settings folder the copy fails: the file stays where it is, and that is logged.
  std::filesystem::remove_all(folder_.Native("install/Config"));
  WriteTextFile(Bin("LoginConfigurationC.xml"), "the only one");
  testsupport::LogCaptureForTesting log;
  torvi::CleanProgramFolder(ProgramFolder());
  EXPECT_EQ(ReadTextFile(Bin("LoginConfigurationC.xml")), "the only one");
  EXPECT_THAT(log.Text(), HasSubstr("stays in the program folder"));
}

}  // namespace
