// The installation of a complete download: the terminal asked to close and waited for, the
// pre-upgrade batch file run from the download by its full path before any backup, the
// names never installed, backups and their rollback, the handshake event, and the restart.
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine_loop_for_testing.h"
#include "updater/update_state.h"
#include "updater/updater_messages.h"
#include "win32/path_map.h"
#include "win32/process.h"

// Plants complete, signed downloads in a temporary installation and runs the engine's message loop
// on them until it quits, mostly without any server. A recorder or a gated sink stands in for the
// shell, so the tests see which programs would be opened, and when. Trace events such as "step 3"
// are the hooks through which a test stops, rolls back or inspects an installation half-way.
// Afterwards the end code, the installed bytes, leftover backups and the state file tell whether
// the upgrade went in whole or was undone. A download must be planted before the loop starts.
extern char** environ;

namespace updater_test {
namespace {

using testing::ElementsAre;

constexpr char kPreUpgradeScript[] = "echo pre-upgrade\n";

// Looks through the whole installation for names ending in .bak, so it serves both to prove that
// backups exist during the copy and that none is left at the end.
bool AnyBackup(const TestInstallation& installation) {
  for (const std::string& file : installation.Files()) {
    if (file.ends_with(".bak")) return true;
  }
  return false;
}

// Starts a batch file as a loaded machine may: its shell reads the file only once the test
// opens the gate. The process answered is the batch's own.
class LateBatchSink : public win32::ShellSink {
 public:
  // The gate is a named pipe, on which a reader blocks until a writer comes. It has to exist
  // before the sink is registered, because a batch may be requested from then on.
  explicit LateBatchSink(std::string gate) : gate_(std::move(gate)) {
    EXPECT_EQ(mkfifo(gate_.c_str(), 0600), 0);
    win32::SetShellSinkForTesting(this);
  }
  // Unregisters first, so no request can reach a sink that is going away. Then each shell is
  // killed and reaped: one still blocked on an unopened gate would otherwise outlive the test, and
  // a finished one would stay a zombie.
  ~LateBatchSink() override {
    win32::SetShellSinkForTesting(nullptr);
    for (const pid_t pid : started_) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  // Opening a pipe for writing blocks until a reader has it open, so this returns only once a
  // batch's shell has reached the gate. The one line lets one waiting shell go on.
  void OpenGate() { std::ofstream(gate_) << "go\n"; }

  win32::ShellOutcome Open(const win32::ShellRequest& request) override {
    if (request.kind != win32::ShellRequest::Kind::kBatch) return {};
    // With sh -c the next arguments become $0 and $1, here the gate and the batch file. Passing
    // them so spares quoting the paths. exec keeps the process id, so the handle returned below
    // ends when the batch itself ends and not when the gate opens.
    const char* argv[] = {
        "/bin/sh", "-c", "read gate < \"$0\" && exec /bin/sh \"$1\"", gate_.c_str(), request.target.c_str(), nullptr};
    pid_t pid = -1;
    // posix_spawn returns the error number itself, 0 for success, and does not report through -1.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
      return {SE_ERR_FNF, nullptr};
    }
    started_.push_back(pid);
    // SYNCHRONIZE is the right to wait on the process, which is what the engine needs from the
    // handle.
    return {ERROR_SUCCESS, OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid))};
  }

 private:
  const std::string gate_;
  std::vector<pid_t> started_;
};

class EngineInstallTest : public testing::Test {
 protected:
  // The old release has a program and a sound but no Config/new.cfg. So a download replaces two
  // files and adds one, and a rollback has to restore the first two and delete the third.
  EngineInstallTest() {
    installation_.Write("Torvi.exe", "old program");
    installation_.Write("Media/alert.wav", "old sound");
  }
  // A complete download of a new program, sound and configuration, and the batch file.
  void PlantDownload(std::vector<PlantedFile> more = {}) {
    // Names are written with backslashes as Windows has them, while the checks read the same files
    // with forward slashes: "Media\\alert.wav" is Media/alert.wav below the installation.
    std::vector<PlantedFile> files = {{"Media\\alert.wav", "new sound"},
                                      {"Torvi.exe", "new program"},
                                      {"Config\\new.cfg", "new configuration"},
                                      {"PreUpgrade.bat", kPreUpgradeScript}};
    files.insert(files.end(), more.begin(), more.end());
    PlantSignedDownload(installation_, files);
  }
  int Run(EngineLoop& loop) {
    loop.Start();
    return loop.RunUntilQuit();
  }
  // The state after a complete rollback: old bytes back, the added file gone and no backup left.
  // It does not look at the download folder, whose fate differs between the tests.
  void ExpectOriginals() {
    EXPECT_EQ(installation_.Read("Torvi.exe"), "old program");
    EXPECT_EQ(installation_.Read("Media/alert.wav"), "old sound");
    EXPECT_FALSE(installation_.Exists("Config/new.cfg"));
    EXPECT_FALSE(AnyBackup(installation_));
  }

  TestInstallation installation_;
  ShellRecorder shell_;
};

TEST_F(EngineInstallTest, TheTerminalClosesThenThePreUpgradeBatchRunsByItsFullPathBeforeAnyBackup) {
  PlantDownload();
  TerminalStandIn terminal;
  // Both start at the failing value, so the test can't pass if the hook never sees the batch file.
  bool terminal_ended = false, backups_before = true;
  // Runs at the moment the shell request is made. Looking after the run would be too late, since
  // by then the terminal has ended and the backups are deleted either way.
  shell_.on_open = [&](const win32::ShellRequest& request) {
    if (!request.target.ends_with("PreUpgrade.bat")) return;
    terminal_ended = terminal.Ended();
    backups_before = AnyBackup(installation_);
  };
  EngineLoop loop(installation_, {});
  EXPECT_EQ(Run(loop), updater::kUpdateEndNormal);
  EXPECT_EQ(terminal.Wait(), 0) << "the stand-in ended on message 3131";
  EXPECT_TRUE(terminal_ended);
  EXPECT_FALSE(backups_before);
  const std::vector<win32::ShellRequest> requests = shell_.requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests[0].kind, win32::ShellRequest::Kind::kBatch);
  EXPECT_EQ(requests[0].target, installation_.Native("Bin/UpgradeTmp/PreUpgrade.bat"));
  EXPECT_EQ(requests[0].show, SW_HIDE);
  EXPECT_EQ(installation_.Read("Torvi.exe"), "new program");
  EXPECT_EQ(installation_.Read("Media/alert.wav"), "new sound");
  EXPECT_EQ(installation_.Read("Config/new.cfg"), "new configuration");
  EXPECT_FALSE(installation_.Exists("PreUpgrade.bat")) << "the batch file is run, never installed";
  EXPECT_FALSE(AnyBackup(installation_));
  EXPECT_EQ(loop.connect_attempts(), 0) << "a complete download installs without a connection";
}

TEST_F(EngineInstallTest, TheDownloadFolderStaysUntilAPreUpgradeBatchThatReadsItsFileLateHasRun) {
  const std::string log = installation_.outside() + "/batch.log";
  // The log lies outside the installation, so it survives the deletion of the download folder that
  // holds the script.
  PlantSignedDownload(installation_, {{"Torvi.exe", "new program"}, {"PreUpgrade.bat", "echo ran >> '" + log + "'\n"}});
  LateBatchSink sink(installation_.outside() + "/gate");
  EngineLoop loop(installation_, {});
  // The batch has been started but has not read its file when the hook opens the gate. If the
  // engine deleted the folder without waiting for the process, the shell would find no script and
  // the log would lack its line.
  loop.on_trace = [&](const std::string& event) {
    // Everything is installed, and the download folder is next to go.
    if (event == "step 6") sink.OpenGate();
  };
  EXPECT_EQ(Run(loop), updater::kUpdateEndNormal);
  EXPECT_TRUE(loop.completed());
  std::stringstream ran;
  ran << std::ifstream(log).rdbuf();
  EXPECT_EQ(ran.str(), "ran\n");
  EXPECT_EQ(installation_.Read("Torvi.exe"), "new program");
  EXPECT_FALSE(installation_.Exists("Bin/UpgradeTmp"));
}

TEST_F(EngineInstallTest, NothingIsFoundThroughTheWorkingFolderAndTheUpdaterIsNeverReplaced) {
  installation_.Write("Bin/TorviUpdater.exe", "the running updater");
  // The three TorviUpdater names are one file to Windows, which ignores case, takes either slash
  // and drops a trailing dot. A plain string comparison would let the second and third through.
  PlantSignedDownload(installation_, {{"Torvi.exe", "new program"},
                                      {"Bin\\TorviUpdater.exe", "intruder"},
                                      {"bin/TORVIUPDATER.EXE", "intruder"},
                                      {"Bin\\TorviUpdater.exe.", "intruder"},
                                      {"BIN\\dravix.dll", "intruder"}});
  // The download has no batch file of its own, so a lookup by relative name would find this
  // planted one.
  TestInstallation working;
  working.Write("PreUpgrade.bat", "echo planted\n");
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(working.root());
  EngineLoop loop(installation_, {});
  const int end = Run(loop);
  // The working folder belongs to the whole process, so it is put back before any check and before
  // `working` is deleted.
  std::filesystem::current_path(previous);
  EXPECT_EQ(end, updater::kUpdateEndNormal);
  for (const win32::ShellRequest& request : shell_.requests()) {
    EXPECT_EQ(request.target.rfind(installation_.Native("Bin/"), 0), 0u) << request.target;
  }
  EXPECT_EQ(installation_.Read("Torvi.exe"), "new program");
  EXPECT_EQ(installation_.Read("Bin/TorviUpdater.exe"), "the running updater");
  for (const std::string& file : installation_.Files()) {
    // Leaves out the first letter so that its case doesn't matter: "Bin/dravix.dll" would be found
    // at 5.
    EXPECT_EQ(file.find("ravix"), std::string::npos) << file;
    EXPECT_FALSE(file.ends_with(".bak")) << file;
  }
}

TEST_F(EngineInstallTest, AReadOnlyTargetRollsBackAndKeepsTheDownload) {
  PlantDownload();
  chmod(installation_.Native("Torvi.exe").c_str(), 0444);
  EngineLoop loop(installation_, {});
  EXPECT_EQ(Run(loop), updater::kUpdateEndInstallFailed);
  ExpectOriginals();
  struct stat st;
  ASSERT_EQ(stat(installation_.Native("Torvi.exe").c_str(), &st), 0);
  // 0222 covers the write bits of owner, group and others; 0444 & 0222 is 0. A rollback that put
  // back the bytes but not the mode would fail here.
  EXPECT_EQ(st.st_mode & 0222, 0u) << "still read-only";
  updater::FileState state;
  ASSERT_TRUE(updater::ReadFileState(installation_.program_folder() + u"ClientTorviUpdater.dat", &state));
  EXPECT_EQ(state.status, 2);
  EXPECT_EQ(installation_.Read("Bin/UpgradeTmp/Torvi.exe"), "new program");
  chmod(installation_.Native("Torvi.exe").c_str(), 0644);
}

TEST_F(EngineInstallTest, AStopAtTheCopiedStepRestoresTheBackups) {
  PlantDownload();
  // Read after planting, since PlantDownload writes the state file too.
  const std::string state_before = installation_.Read("Bin/ClientTorviUpdater.dat");
  EngineLoop loop(installation_, {});
  bool copied = false;
  loop.on_trace = [&](const std::string& event) {
    if (event != "step 3") return;
    // Taken before the rollback is asked for. It proves that there was something to undo, without
    // which ExpectOriginals would hold trivially.
    copied = installation_.Read("Torvi.exe") == "new program" && AnyBackup(installation_);
    loop.engine().PostRollback();
  };
  // A rollback asked for this way ends as normal, unlike the quit in the next test, which ends as
  // a failed installation.
  EXPECT_EQ(Run(loop), updater::kUpdateEndNormal);
  EXPECT_TRUE(copied);
  EXPECT_FALSE(loop.completed());
  ExpectOriginals();
  EXPECT_EQ(installation_.Read("Bin/ClientTorviUpdater.dat"), state_before) << "the state file stays as it was";
}

TEST_F(EngineInstallTest, AQuitBetweenTheStepsRollsBackAndKeepsTheDownloadForTheNextRun) {
  // All rounds use the same installation. Each one can start from the old release only because the
  // round before was rolled back completely.
  for (const char* step : {"step 2", "step 3", "step 4"}) {
    SCOPED_TRACE(step);
    PlantDownload();
    {
      EngineLoop loop(installation_, {});
      loop.on_trace = [&](const std::string& event) {
        // A newer updater's WM_UPD_QUIT, as the main loop passes it on.
        if (event == step) loop.engine().Quit();
      };
      loop.Start();
      EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndInstallFailed);
      EXPECT_FALSE(loop.completed());
    }
    ExpectOriginals();
    updater::FileState state;
    ASSERT_TRUE(updater::ReadFileState(installation_.program_folder() + u"ClientTorviUpdater.dat", &state));
    EXPECT_EQ(state.status, 2);
    EXPECT_EQ(installation_.Read("Bin/UpgradeTmp/Torvi.exe"), "new program");
  }
}

TEST_F(EngineInstallTest, TheHandshakeEventOfAnotherProcessKeepsTheDownloadAsComplete) {
  PlantDownload();
  TerminalStandIn terminal(true);
  pid_t setter = -1;
  EngineLoop loop(installation_, {});
  loop.on_trace = [&](const std::string& event) {
    if (event == "waiting for the terminal")
      setter = SpawnChild({"set-event", "Global\\{73AEC73B-9EAB-447e-A9D6-0F0E0E7E0DEE}"});
  };
  EXPECT_EQ(Run(loop), updater::kUpdateEndTerminalStayed);
  ASSERT_GT(setter, 0);
  EXPECT_EQ(WaitChild(setter), 0);
  EXPECT_FALSE(terminal.Ended()) << "the stubborn terminal still runs";
  ExpectOriginals();
  EXPECT_TRUE(shell_.requests().empty()) << "no batch file ran";
  updater::FileState state;
  ASSERT_TRUE(updater::ReadFileState(installation_.program_folder() + u"ClientTorviUpdater.dat", &state));
  EXPECT_EQ(state.status, 2);
  EXPECT_EQ(state.new_version, kNewVersion);
  // PlantDownload() names four files, so two of the six entries are beyond those it lists.
  EXPECT_EQ(state.downloaded.size(), 6u);
}

TEST_F(EngineInstallTest, TheRestartRunsTheBatchThenTheTerminalsProgramsAndTheCloseOnlyTheBatch) {
  for (const char* name : {"Bin/UpgradeAfter.bat", "Bin/Torvi.exe", "Bin/Marolt.exe"}) {
    installation_.Write(name, "#!/bin/sh\n");
    chmod(installation_.Native(name).c_str(), 0755);
  }
  for (const bool start : {true, false}) {
    SCOPED_TRACE(start);
    // The recorder keeps the requests of both rounds. Four are expected in the first, so the
    // second reads from index 4.
    const std::size_t before = shell_.requests().size();
    PlantDownload();
    EngineLoop loop(installation_, {});
    loop.start_terminal = start;
    EXPECT_EQ(Run(loop), updater::kUpdateEndNormal);
    EXPECT_TRUE(loop.completed());
    const std::vector<win32::ShellRequest> requests = shell_.requests();
    std::vector<std::string> opened;
    for (std::size_t n = before; n < requests.size(); ++n) {
      const win32::ShellRequest& request = requests[n];
      // Gives entries such as "Torvi.exe shown", so that ElementsAre checks order, number and
      // window state at once.
      opened.push_back(std::filesystem::path(request.target).filename().string() +
                       (request.show == SW_HIDE ? " hidden" : " shown"));
    }
    if (start) {
      EXPECT_THAT(opened, ElementsAre("PreUpgrade.bat hidden", "UpgradeAfter.bat hidden", "Torvi.exe shown",
                                      "Marolt.exe shown"));
    } else {
      // Without the restart the after-upgrade batch must still run; only the two programs are left
      // out.
      EXPECT_THAT(opened, ElementsAre("PreUpgrade.bat hidden", "UpgradeAfter.bat hidden"));
    }
  }
}

}  // namespace
}  // namespace updater_test
