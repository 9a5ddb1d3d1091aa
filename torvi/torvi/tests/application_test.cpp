// The application object from its first step to the end of the process, against the test
// broker: the order of the start-up steps and what they do to the program folder, the
// sign-on (cancelled or done), what a normal exit stores, and the end of the process.
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "base/virtual_time_for_testing.h"
#include "child_modes.h"
#include "child_process.h"
#include "common_api/comm_data.h"
#include "config_store/res_mgr.h"
#include "testsupport/context_delegate_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi_core/torvi_process_thread.h"
#include "win32/registry.h"
#include "win32/window.h"

namespace torvi_test {
namespace {

using ::testing::ElementsAre;

// Whether any of the process threads 1 to 6 still takes work.
bool AWorkerThreadRuns() {
  // Posts an empty task to each thread in turn and stops at the first that accepts it; false means
  // that every one from CORE up to, but without, ID_COUNT refused.
  for (int id = TorviProcessThread::CORE; id < TorviProcessThread::ID_COUNT; ++id) {
    if (TorviProcessThread::PostTask(static_cast<TorviProcessThread::ID>(id), FROM_HERE,
                                     testsupport::MakeClosure([] {}))) {
      return true;
    }
  }
  return false;
}

TEST_F(TorviAppTest, AFirstStartSignsOnFromTheDisclaimerAndANormalExitStoresTheSettings) {
  // What an earlier upgrade left in the program folder.
  testsupport::WriteTextFile(ProgramFolder() + "/runtask.bat", "echo task\r\n");
  // No execute bit is set, yet the steps below expect the file to be handed to the shell.
  chmod((ProgramFolder() + "/runtask.bat").c_str(), 0644);
  testsupport::WriteTextFile(ProgramFolder() + "/TorviUpdater", "old updater");
  // Old and new updater differ in content, so the text read back after the start tells which one
  // is in place.
  testsupport::WriteTextFile(ProgramFolder() + "/TorviUpdater.new", "new updater");
  testsupport::WriteTextFile(ProgramFolder() + "/TorviUpdater.dat", "state");
  // A marker text: if the start moved this file over the settings folder's copy instead of just
  // removing it, the comparison below would find it there.
  testsupport::WriteTextFile(ProgramFolder() + "/LoginConfigurationC.xml", "<Login/>");
  // Shell calls go into the same list as the other steps, so their order can be checked together.
  // Only the last part of the path is kept, as the temporary folder differs from run to run;
  // without a "/" npos + 1 wraps to 0 and the whole target stays.
  shell_.on_open = [this](const win32::ShellRequest& request) {
    steps_.push_back("shell " + request.target.substr(request.target.find_last_of('/') + 1));
  };
  // The missing value is what makes this a first start; a value left by an earlier run would hide
  // the disclaimer.
  ASSERT_FALSE(RootValue(u"Disclaimer").has_value());

  ASSERT_TRUE(Start());
  EXPECT_TRUE(disclaimer_shown_);
  CMainFrame* frame = Frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(::IsWindowVisible(frame->GetSafeHwnd()));
  EXPECT_EQ(CCommData::GetInstance()->GetMainWnd(), frame);
  WCHAR title[64] = {};
  ::GetWindowTextW(frame->GetSafeHwnd(), title, 64);
  EXPECT_EQ(std::u16string(title), u"TORVI CLIENT");
  // ElementsAre fixes both the order and the full set: an extra step fails as well. The updater is
  // verified before the sign-on, and the frame's steps come after it.
  EXPECT_THAT(steps_, ElementsAre("shell runtask.bat", "verify TorviUpdater.new", "sign-on", "bind masters",
                                  "document templates", "order reflector", "frame ui", "application look", "ribbon",
                                  "new version push", "ribbon language 0", "pre load state", "reshow floating panes"));
  EXPECT_EQ(testsupport::ReadTextFile(ProgramFolder() + "/TorviUpdater"), "new updater");
  EXPECT_FALSE(std::filesystem::exists(ProgramFolder() + "/TorviUpdater.new"));
  EXPECT_FALSE(std::filesystem::exists(ProgramFolder() + "/TorviUpdater.dat"));
  EXPECT_FALSE(std::filesystem::exists(ProgramFolder() + "/LoginConfigurationC.xml"));
  EXPECT_NE(testsupport::ReadTextFile(ConfigFolder() + "/LoginConfigurationC.xml"), "<Login/>")
      << "the settings folder's copy stays";
  char current[4096] = {};
  ASSERT_NE(getcwd(current, sizeof(current)), nullptr);
  EXPECT_EQ(std::filesystem::path(current), std::filesystem::path(ProgramFolder()));

  // The updater gets the data feed's address and the client's version.
  chmod((ProgramFolder() + "/TorviUpdater").c_str(), 0755);
  EXPECT_EQ(app_->LaunchUpdater(), 1);
  ASSERT_FALSE(shell_.requests().empty());
  // The last request is taken because the start already made one for runtask.bat. All three values
  // travel in one argument, each closed by ";", the last one too.
  const win32::ShellRequest updater = shell_.requests().back();
  EXPECT_EQ(updater.target, ProgramFolder() + "/TorviUpdater");
  EXPECT_THAT(updater.arguments, ElementsAre("127.0.0.1;" + broker_.data_feed_port() + ";" +
                                             CResMgr::GetInstance()->GetClientAPPVersionNo() + ";"));

  // Drops the start's steps, so that the list after the exit holds the exit's own.
  steps_.clear();
  EXPECT_EQ(CloseAndRun(), 0);
  ASSERT_EQ(boxes_.size(), 1u) << "the exit is confirmed";
  EXPECT_EQ(boxes_[0], u"Are you sure to exit?");
  EXPECT_THAT(steps_, ElementsAre("save order state", "save workspace state", "save frame state"));
  // Stored as 0 by the normal exit; the second start at the end of this test relies on it.
  EXPECT_EQ(RootValue(u"Disclaimer"), 0u);
  EXPECT_EQ(RootValue(u"MaxRibbon"), 0u);
  EXPECT_TRUE(ProfileInt(u"MainFrameWideth").has_value());
  EXPECT_EQ(ProfileInt(u"LayoutWindows"), 1);
  // What marks the state as this product's, for a layout file saved from it.
  EXPECT_EQ(ProfileText(u"ProductName", u"Settings"), u"OstrelClient");
  EXPECT_EQ(ProfileInt(u"ProfileScheme", u"Settings"), 1);
  EXPECT_EQ(ProfileInt(u"UIStyle", u"Settings"), 1);
  // Checked before EndApplication, so the threads must have stopped by the end of the exit itself.
  EXPECT_FALSE(AWorkerThreadRuns());
  EndApplication();
  EXPECT_EQ(process_end_code_, 0);

  // The next start skips the disclaimer.
  EXPECT_FALSE(Start(SignOnAnswer::kExit));
  EXPECT_FALSE(disclaimer_shown_);
}

TEST_F(TorviAppTest, ACancelledSignOnShowsNoFrameWritesNoSettingsAndStopsTheThreads) {
  EXPECT_FALSE(Start(SignOnAnswer::kExit));
  EXPECT_TRUE(disclaimer_shown_) << "a first start";
  EXPECT_EQ(Frame(), nullptr);
  // With no leftovers in the program folder, the sign-on is the only step recorded.
  EXPECT_THAT(steps_, ElementsAre("sign-on"));
  EXPECT_FALSE(AWorkerThreadRuns());
  // Called directly because a failed start runs no message loop; the checks after it show that
  // this path leaves the first-start state as it was.
  app_->ExitInstance();
  EXPECT_FALSE(RootValue(u"Disclaimer").has_value()) << "the disclaimer comes again";
  EXPECT_FALSE(ProfileInt(u"MainFrameWideth").has_value());
  EndApplication();
  EXPECT_EQ(process_end_code_, 0);
}

TEST_F(TorviAppTest, AFrameLeftMaximisedComesBackMaximisedAtTheNextSignOn) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(CloseAndRun(), 0);
  // The frame was left maximised over a smaller normal place.
  const CRect normal(0, 0, 900, 600);
  // Written after the close, so the placement the exit saves cannot overwrite it, and before
  // EndApplication, while app_ is still in use.
  ASSERT_TRUE(app_->StoreWindowPlacement(normal, 0, SW_SHOWMAXIMIZED));
  EndApplication();

  ASSERT_TRUE(Start());
  CMainFrame* frame = Frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(::IsWindowVisible(frame->GetSafeHwnd()));
  EXPECT_TRUE(frame->IsZoomed()) << "the stored show state is kept";
  WINDOWPLACEMENT placement{};
  // GetWindowPlacement requires the length to be filled in by the caller.
  placement.length = sizeof(placement);
  ASSERT_TRUE(frame->GetWindowPlacement(&placement));
  // The normal position is kept apart from the maximised size, so it can be compared while the
  // frame is zoomed.
  EXPECT_EQ(CRect(placement.rcNormalPosition), normal) << "and so is the normal place under it";
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

// Runs in a child, since the end of the process is itself under test and would take the test
// program with it.
TEST(ProgramProcessTest, ANormalRunEndsTheProcessWithZeroAfterTheRegistryIsFlushed) {
  testsupport::TempFolderForTesting folder;
  const ChildOutcome child = RunChild({kProgramChild}, {}, {}, folder.path());
  EXPECT_EQ(child.exit_code, 0) << child.err;
  // The child prints its environment folder as its first line. The check for an empty name
  // matters: the registry path and the final removal are both built on it.
  const std::string environment = child.out.substr(0, child.out.find('\n'));
  ASSERT_FALSE(environment.empty());
  // The child's environment was never taken down: the process ended first.
  win32::SetRegistryFileForTesting(environment + "/registry");
  HKEY key = nullptr;
  // Starts as 1, so the 0 expected below can only come from the stored value.
  DWORD disclaimer = 1;
  DWORD size = sizeof(disclaimer);
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\TORVICLIENTG", 0, KEY_READ, &key), 0);
  EXPECT_EQ(RegQueryValueExW(key, u"Disclaimer", nullptr, nullptr, reinterpret_cast<LPBYTE>(&disclaimer), &size), 0);
  RegCloseKey(key);
  EXPECT_EQ(disclaimer, 0u);
  // Back to a registry file of this process before the child's folder, which holds the other one,
  // is deleted.
  win32::SetRegistryFileForTesting(folder.Native("registry"));
  std::filesystem::remove_all(environment);
}

TEST_F(TorviAppTest, ANewClientThatCannotReplaceTheOldOneEndsTheStartBeforeAnythingElse) {
  // Every file passes verification, so the start can only fail at replacing the old client.
  hooks_.verify_program_file = [](const std::u16string&) { return true; };
  // Reset first, because a plain assignment would build the new hooks before destroying the old
  // ones, and the two would overlap.
  scoped_hooks_.reset();
  scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  // A file inside makes "Torvi" a folder that is not empty, which cannot be deleted as a single
  // file; this stands for a client still in use.
  testsupport::WriteTextFile(ProgramFolder() + "/Torvi/held", "the old client, still running");
  testsupport::WriteTextFile(ProgramFolder() + "/Torvi-new", "new client");
  base::VirtualTimeForTesting clock;
  EXPECT_FALSE(Start(SignOnAnswer::kSignOn, {"--G-Auto-Upgrade"}));
  // Exactly one box: the failure is told once, with the path in its Windows form, and the start
  // returns false before any dialog or shell call.
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], u"Cannot delete " + WindowsProgramFolder() + u"Torvi");
  EXPECT_TRUE(dialogs_.empty()) << "no sign-on";
  EXPECT_TRUE(shell_.requests().empty());
  EndApplication();
  EXPECT_EQ(process_end_code_, 0);
}

}  // namespace
}  // namespace torvi_test
