// The updater's run in this process, with its dialog offscreen: a person's answers to the
// dialog's questions (a modal responder), and the clicks of another thread on its buttons.
// No lets the held worker go on; Yes stops the download with its state kept, or rolls the
// installation back; the completed dialog's close button starts nothing; a second request
// to show the dialog only raises it; a run that ends refused or without its server says why
// over the dialog before it closes.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "updater/progress_dlg.h"
#include "updater/update_state.h"
#include "updater/updater_app.h"
#include "updater/updater_messages.h"
#include "updater/updater_settings.h"
#include "updater_test_support.h"
#include "win32/message_box.h"
#include "win32/message_queue.h"
#include "win32/modal_responder.h"
#include "win32/rect.h"
#include "win32/sync.h"
#include "win32/thread.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace updater_test {
namespace {

using testing::ElementsAre;

// Waits on the calling (not the updater's) thread until `done` answers true.
bool WaitUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// The dialog once it is shown; null before and after.
HWND Dialog() {
  const HWND dialog = FindWindowW(nullptr, u"TorviUpdate");
  return dialog && IsWindowVisible(dialog) ? dialog : nullptr;
}

std::u16string TextOf(HWND dialog, int id) {
  char16_t text[128] = {};
  GetWindowTextW(GetDlgItem(dialog, id), text, 128);
  return text;
}

// Clicks a button of the dialog as a person would.
void Click(HWND dialog, int id) {
  const HWND button = GetDlgItem(dialog, id);
  RECT rect;
  GetClientRect(button, &rect);
  win32::ClickForTesting(button, {rect.right / 2, rect.bottom / 2});
}

int CountDialogs() {
  int count = 0;
  for (HWND window = FindWindowExW(nullptr, nullptr, nullptr, u"TorviUpdate"); window;
       window = FindWindowExW(nullptr, window, nullptr, u"TorviUpdate")) {
    ++count;
  }
  return count;
}

class UpdaterAppTest : public testing::Test {
 protected:
  ~UpdaterAppTest() override { updater::CTorviUpdaterApp::SetEngineTraceForTesting(nullptr); }

  // Runs the updater on this thread while `script` runs on another; its exit code.
  int Run(const std::string& command_line, const std::function<void()>& script) {
    updater::CTorviUpdaterApp app(command_line, installation_.program_folder());
    const DWORD main_thread = GetCurrentThreadId();
    std::thread other([&] {
      script();
      // A script that failed ends the run rather than leave it waiting for clicks.
      if (HasFailure()) PostThreadMessageW(main_thread, WM_UPD_QUIT, 99, 0);
    });
    EXPECT_FALSE(app.InitInstance());
    other.join();
    // A run can leave thread messages behind (a quit told twice, the script's), which the
    // updater's process never reads as it ends; the next run on this thread must not.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    return app.exit_code();
  }
  std::string CommandLine(std::uint16_t port) const {
    return "127.0.0.1;" + std::to_string(port) + ";" + kOldVersion + ";";
  }
  // The worker waits at its next chunk or step until the pause event is set.
  static HANDLE Pause() { return updater::UpdaterSettings::Instance().pause_event(); }

  TestInstallation installation_;
  ShellRecorder shell_;
};

TEST_F(UpdaterAppTest, NoLetsTheHeldDownloadGoOnAndTheCompletedDialogsCloseStartsNothing) {
  UpgradeBroker broker;
  installation_.Write("Bin/UpgradeTrust.pem", broker.trust_pem());
  installation_.Write("Bin/UpgradeAfter.bat", "echo after\n");
  ResetEvent(Pause());
  bool held = false;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    held = WaitForSingleObject(Pause(), 0) == WAIT_TIMEOUT && !installation_.Exists("Bin/UpgradeTmp/Torvi.exe");
    EXPECT_EQ(request.text, u"Download process is not completed.\nare you sure to load the old version\nnow?");
    EXPECT_EQ(request.flags & MB_YESNO, static_cast<UINT>(MB_YESNO));
    return win32::ModalReply::End(IDNO);
  });
  const int code = Run(CommandLine(broker.port()), [&] {
    ASSERT_TRUE(WaitUntil([] { return Dialog() != nullptr; }));
    Click(Dialog(), updater::kCloseButton);
    ASSERT_TRUE(
        WaitUntil([&] { return TextOf(Dialog(), updater::kDownloadLineControl) == u"System Upgrade Complete!"; }));
    Click(Dialog(), updater::kCloseButton);
  });
  EXPECT_EQ(code, updater::kUpdateEndNormal);
  EXPECT_EQ(responder.requests().size(), 1u);
  EXPECT_TRUE(held) << "the worker waited at its chunk while the question was open";
  EXPECT_EQ(installation_.Read("Torvi.exe"), CatalogueFile(broker.catalogue(), "Torvi.exe"));
  std::vector<std::string> opened;
  for (const auto& request : shell_.requests()) opened.push_back(request.target.substr(request.target.rfind('/') + 1));
  EXPECT_THAT(opened, ElementsAre("PreUpgrade.bat", "UpgradeAfter.bat")) << "the terminal is not started";
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(UpdaterAppTest, YesStopsTheDownloadWithItsStateAndASecondShowOnlyRaisesTheDialog) {
  UpgradeBroker broker;
  installation_.Write("Bin/UpgradeTrust.pem", broker.trust_pem());
  ResetEvent(Pause());
  int dialogs = 0;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest&) {
    dialogs = CountDialogs();
    return win32::ModalReply::End(IDYES);
  });
  const DWORD main_thread = GetCurrentThreadId();
  const int code = Run(CommandLine(broker.port()), [&] {
    ASSERT_TRUE(WaitUntil([] { return Dialog() != nullptr; }));
    PostThreadMessageW(main_thread, WM_UPD_SHOW_PROGRESS, 1, 0);
    Click(Dialog(), updater::kCloseButton);
  });
  EXPECT_EQ(code, updater::kUpdateEndNormal);
  EXPECT_EQ(dialogs, 1);
  updater::FileState state;
  ASSERT_TRUE(updater::ReadFileState(installation_.program_folder() + u"ClientTorviUpdater.dat", &state));
  EXPECT_EQ(state.status, 1);
  EXPECT_EQ(state.new_version, kNewVersion);
  EXPECT_FALSE(installation_.Exists("Torvi.exe"));
  EXPECT_TRUE(shell_.requests().empty());
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(UpdaterAppTest, YesDuringTheInstallationRollsItBack) {
  installation_.Write("Torvi.exe", "old program");
  PlantSignedDownload(installation_, {{"Torvi.exe", "new program"}, {"Config\\new.cfg", "new"}});
  updater::CTorviUpdaterApp::SetEngineTraceForTesting([](const std::string& event) {
    if (event == "step 2") ResetEvent(Pause());
  });
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    EXPECT_EQ(request.text,
              u"System installation process is not \ncompleted.are you sure to load the \nold version now?");
    return win32::ModalReply::End(IDYES);
  });
  // Nobody listens on the port: a complete download installs without a connection.
  const int code = Run("127.0.0.1;1;2.0.0;", [&] {
    ASSERT_TRUE(WaitUntil([&] { return installation_.Exists("Torvi.exe.bak"); }));
    ASSERT_TRUE(WaitUntil([] { return Dialog() != nullptr; }));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(Dialog(), updater::kInstallLineControl)));
    Click(Dialog(), updater::kCloseButton);
  });
  EXPECT_EQ(code, updater::kUpdateEndNormal);
  EXPECT_EQ(responder.requests().size(), 1u);
  EXPECT_EQ(installation_.Read("Torvi.exe"), "old program");
  EXPECT_FALSE(installation_.Exists("Torvi.exe.bak"));
  EXPECT_FALSE(installation_.Exists("Config/new.cfg"));
  EXPECT_FALSE(installation_.Exists("Bin/UpgradeTmp"));
}

TEST_F(UpdaterAppTest, ARefusedOlderReleaseIsExplainedBeforeTheDialogCloses) {
  installation_.Write("Torvi.exe", "installed program");
  PlantSignedDownload(installation_, {{"Torvi.exe", "older program"}});
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    EXPECT_NE(Dialog(), nullptr) << "asked over the dialog";
    const std::string path = testing::TempDir() + "updater_not_newer.png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(request.window, path));
    std::printf("the refusal over the dialog: %s\n", path.c_str());
    return win32::ModalReply::End(IDOK);
  });
  // Installed as 9.9.9: the download of 2.1.0 an earlier run left is older.
  const int code = Run("127.0.0.1;1;9.9.9;", [] {});
  EXPECT_EQ(code, updater::kUpdateEndNotNewer);
  ASSERT_EQ(responder.requests().size(), 1u);
  EXPECT_EQ(responder.requests()[0].text,
            u"The upgrade offered is not newer than the installed version.\nNothing was installed.");
  EXPECT_EQ(installation_.Read("Torvi.exe"), "installed program");
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(UpdaterAppTest, ADownloadTheConnectionKeepsBreakingIsExplainedBeforeTheDialogCloses) {
  testbroker::BrokerOptions options;
  options.upgrade_drop_after_bytes = 150000;
  options.upgrade_chunk_bytes = 20000;
  UpgradeBroker broker(options);
  installation_.Write("Bin/UpgradeTrust.pem", broker.trust_pem());
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest&) {
    EXPECT_NE(Dialog(), nullptr) << "asked over the dialog";
    return win32::ModalReply::End(IDOK);
  });
  const int code = Run(CommandLine(broker.port()), [] {});
  EXPECT_EQ(code, updater::kUpdateEndConnectionBroken);
  ASSERT_EQ(responder.requests().size(), 1u);
  EXPECT_EQ(responder.requests()[0].text,
            u"The connection to the upgrade server keeps breaking off.\nThe download goes on the next time.");
  EXPECT_EQ(Dialog(), nullptr);
}

}  // namespace
}  // namespace updater_test
