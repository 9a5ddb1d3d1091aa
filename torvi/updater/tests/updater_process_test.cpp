// TorviUpdater as the terminal starts it: the built program, run as a process from a
// temporary installation whose root holds "Bin", beside the terminal stand-in and the test
// broker of this process. The end to end run (a drop in the middle of the download, the
// stand-in closed, the files installed, the start button pressed from this process, both
// batch files run by /bin/sh and the upgraded program started from the program folder),
// and a second updater that ends the first and carries on from the download it left.
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "base/logging.h"
#include "updater/progress_dlg.h"
#include "updater/update_state.h"
#include "updater/updater_messages.h"
#include "updater_test_support.h"
#include "win32/controls.h"
#include "win32/message_queue.h"
#include "win32/sync.h"
#include "win32/window.h"

extern char** environ;

namespace updater_test {
namespace {
namespace fs = std::filesystem;

using testing::HasSubstr;

// No end of the updater's (updater_messages.h, updater_app.h) has this status.
constexpr int kSanitizerReportExit = 86;

bool WaitUntilWithin(const std::function<bool()>& done, int seconds = 120) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

std::string ReadText(const std::string& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

void WriteScript(const std::string& path, const std::string& text) {
  std::ofstream(path) << "#!/bin/sh\n" << text;
  chmod(path.c_str(), 0755);
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// The broker's log lines of this process, as they are written.
class BrokerLog {
 public:
  BrokerLog() {
    instance_ = this;
    logging::SetLogMessageHandler(&Capture);
  }
  ~BrokerLog() {
    logging::SetLogMessageHandler(nullptr);
    instance_ = nullptr;
  }
  int Count(const std::string& text) const {
    std::lock_guard guard(lock_);
    int count = 0;
    for (std::size_t at = lines_.find(text); at != std::string::npos; at = lines_.find(text, at + 1)) ++count;
    return count;
  }

 private:
  static bool Capture(int, const char*, int, std::size_t, const std::string& line) {
    std::lock_guard guard(instance_->lock_);
    instance_->lines_ += line;
    return false;
  }
  static BrokerLog* instance_;
  mutable std::mutex lock_;
  std::string lines_;
};
BrokerLog* BrokerLog::instance_ = nullptr;

class UpdaterProcessTest : public testing::Test {
 protected:
  UpdaterProcessTest() {
    // The built program, copied into the installation's program folder: it finds its
    // folder, and the folder's parent, from where it runs.
    const fs::path built = fs::read_symlink("/proc/self/exe").parent_path() / "TorviUpdater";
    fs::copy_file(built, installation_.Native("Bin/TorviUpdater"));
    chmod(installation_.Native("Bin/TorviUpdater").c_str(), 0755);
    working_ = installation_.outside() + "/working";
    fs::create_directories(working_);
  }

  // Starts the updater with the terminal's command line, in a working folder of its own.
  pid_t StartUpdater(std::uint16_t port) {
    const std::string program = installation_.Native("Bin/TorviUpdater");
    std::string command_line = "127.0.0.1;" + std::to_string(port) + ";" + kOldVersion + ";";
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), command_line.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, working_.c_str());
    // A sanitizer build of the updater reports leaks as this program does, and ends a
    // report with a status of its own: the sanitizers' usual 1 would read as "replaced".
    const std::string suppressions = installation_.outside() + "/third-party.lsan";
    std::ofstream(suppressions) << kThirdPartyLeaks;
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
      if (std::strncmp(*entry, "LSAN_OPTIONS=", 13) != 0) environment.push_back(*entry);
    }
    const char* lsan = std::getenv("LSAN_OPTIONS");
    environment.push_back(std::string("LSAN_OPTIONS=") + (lsan ? std::string(lsan) + ":" : "") +
                          "suppressions=" + suppressions + ":exitcode=" + std::to_string(kSanitizerReportExit));
    std::vector<char*> env;
    for (std::string& entry : environment) env.push_back(entry.data());
    env.push_back(nullptr);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), env.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }

  TestInstallation installation_;
  std::string working_;
};

TEST_F(UpdaterProcessTest, AnUpgradeRunsFromDownloadToRestart) {
  const std::string batches = installation_.outside() + "/batches.log";
  testbroker::BrokerOptions options;
  options.upgrade_drop_after_bytes = 150000;
  // The upgrade's batch files and program are scripts that log their runs.
  options.upgrade_batch_log = batches;
  UpgradeBroker broker(options);
  installation_.Write("Bin/UpgradeTrust.pem", broker.trust_pem());
  // The installed terminal's programs and its batch file, which the upgrade replaces.
  WriteScript(installation_.Native("Bin/UpgradeAfter.bat"), "echo old-after >> " + Quoted(batches) + "\n");
  WriteScript(installation_.Native("Bin/Torvi.exe"), "echo old-program >> " + Quoted(batches) + "\n");
  WriteScript(installation_.Native("Bin/Marolt"),
              "echo started > " + Quoted(installation_.outside() + "/marolt") + "\n");
  // A batch file where the current folder would find one.
  WriteScript(working_ + "/PreUpgrade.bat", "echo planted >> " + Quoted(batches) + "\n");
  BrokerLog log;
  TerminalStandIn terminal;

  const pid_t updater = StartUpdater(broker.port());
  ASSERT_GT(updater, 0);
  EXPECT_EQ(terminal.Wait(), 0) << "the stand-in was asked to close and did";
  const std::string program = CatalogueFile(broker.catalogue(), "Bin\\Torvi.exe");
  ASSERT_TRUE(WaitUntilWithin([&] {
    return !installation_.Exists("Bin/UpgradeTmp") && !installation_.Exists("Bin/ClientTorviUpdater.dat") &&
           installation_.Read("Bin/Torvi.exe") == program;
  }));
  HWND dialog = nullptr;
  ASSERT_TRUE(WaitUntilWithin([&] { return (dialog = FindWindowW(nullptr, u"TorviUpdate")) != nullptr; }));
  EXPECT_TRUE(PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(updater::kStartButton, BN_CLICKED), 0));
  EXPECT_EQ(WaitChild(updater), updater::kUpdateEndNormal) << "and clean under the address sanitizer";

  EXPECT_GT(log.Count("dropped after"), 0) << "the download was cut in the middle";
  EXPECT_EQ(log.Count("<- upgrade request 257"), 1) << "resumed, not started over";
  ExpectFileUpgradeInstalled(installation_, broker.catalogue());
  ASSERT_TRUE(WaitUntilWithin([&] { return fs::exists(installation_.outside() + "/marolt"); }));
  // What ran after the upgrade is the upgrade's own, from the program folder: the log
  // lines are those of the served scripts, and their files hold the served bytes.
  // Nothing waits for "UpgradeAfter.bat": it may write after the programs started with it.
  const std::string pre_upgrade = "PreUpgrade.bat " + installation_.Native("Bin/UpgradeTmp/PreUpgrade.bat") + "\n";
  const std::string upgrade_after = "Bin\\UpgradeAfter.bat " + installation_.Native("Bin/UpgradeAfter.bat") + "\n";
  const std::string restarted = "Bin\\Torvi.exe " + installation_.Native("Bin/Torvi.exe") + "\n";
  std::string ran;
  EXPECT_TRUE(WaitUntilWithin([&] {
    ran = ReadText(batches);
    return ran.find(upgrade_after) != std::string::npos && ran.find(restarted) != std::string::npos;
  }));
  EXPECT_THAT(ran, HasSubstr(pre_upgrade)) << "it ended before its download folder went";
  EXPECT_THAT(ran, HasSubstr(upgrade_after));
  EXPECT_THAT(ran, HasSubstr(restarted));
  EXPECT_EQ(ran.find("planted"), std::string::npos);
  EXPECT_EQ(ran.find("old-"), std::string::npos) << ran;
  EXPECT_TRUE(installation_.Read("Bin/UpgradeAfter.bat") == CatalogueFile(broker.catalogue(), "Bin\\UpgradeAfter.bat"));
  EXPECT_TRUE(installation_.Read("Bin/Torvi.exe") == program);
  EXPECT_FALSE(installation_.Exists("Torvi.exe")) << "nothing of the terminal lands in the installation root";
  EXPECT_FALSE(installation_.Exists("UpgradeAfter.bat"));
}

TEST_F(UpdaterProcessTest, ASecondUpdaterEndsTheFirstAndCarriesOnFromItsDownload) {
  UpgradeBroker broker;
  installation_.Write("Bin/UpgradeTrust.pem", broker.trust_pem());
  const std::string requests = installation_.outside() + "/close-requests";
  BrokerLog log;
  TerminalStandIn terminal(true, requests);
  auto close_requests = [&] {
    const std::string text = ReadText(requests);
    return std::count(text.begin(), text.end(), '\n');
  };

  const pid_t first = StartUpdater(broker.port());
  ASSERT_TRUE(WaitUntilWithin([&] { return close_requests() == 1; })) << "the first updater waits for the terminal";
  const pid_t second = StartUpdater(broker.port());
  EXPECT_EQ(WaitChild(first), updater::kUpdateEndReplaced);
  ASSERT_TRUE(WaitUntilWithin([&] { return close_requests() == 2; })) << "the second one asks the terminal in its turn";
  EXPECT_EQ(log.Count("<- upgrade request 257"), 1) << "the second installs the first's download without a connection";
  updater::FileState state;
  ASSERT_TRUE(updater::ReadFileState(installation_.program_folder() + u"ClientTorviUpdater.dat", &state));
  EXPECT_EQ(state.status, 2);

  // Another process tells the updater that the terminal stays.
  HANDLE handshake = OpenEventW(EVENT_MODIFY_STATE, FALSE, u"Global\\{73AEC73B-9EAB-447e-A9D6-0F0E0E7E0DEE}");
  ASSERT_NE(handshake, nullptr);
  SetEvent(handshake);
  CloseHandle(handshake);
  EXPECT_EQ(WaitChild(second), updater::kUpdateEndTerminalStayed);
  EXPECT_FALSE(terminal.Ended());
  EXPECT_FALSE(installation_.Exists("Torvi.exe")) << "nothing was installed";
  ASSERT_TRUE(updater::ReadFileState(installation_.program_folder() + u"ClientTorviUpdater.dat", &state));
  EXPECT_EQ(state.status, 2) << "the download is kept for the next run";
}

}  // namespace
}  // namespace updater_test
