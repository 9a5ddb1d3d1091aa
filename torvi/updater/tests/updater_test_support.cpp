#include "updater_test_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "crypt/digest.h"
#include "keys_for_testing.h"
#include "updater/update_state.h"
#include "updater/updater_messages.h"
#include "win32/code_page.h"
#include "win32/message_queue.h"
#include "win32/path_map.h"
#include "win32/sync.h"
#include "win32/window.h"

extern char** environ;

namespace updater_test {
namespace fs = std::filesystem;

namespace {

void WriteNative(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that cannot be opened reads as an empty string, just like an empty file; Exists tells the
// two apart.
std::string ReadNative(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Made on first use and then kept, so PlantedTrustPem and SignWithPlantedKey use the two halves of
// one pair in whatever order they are called.
Key& PlantedKey() {
  static Key key = MakeSigningKey();
  return key;
}

// The certificate files the broker's trade port needs, made once per process.
struct CertificateFiles {
  std::string chain;
  std::string key;
};
const CertificateFiles& Certificates() {
  // Static like the paths below, and declared before them, so the folder object outlives the call
  // that fills it.
  static TempFolder folder;
  static const CertificateFiles files = [] {
    const ServerIdentity identity = MakeServerIdentity();
    CertificateFiles written{folder.Native("server.pem"), folder.Native("server-key.pem")};
    WriteNative(written.chain, identity.certificate);
    WriteNative(written.key, identity.key);
    return written;
  }();
  return files;
}

}  // namespace

// TestInstallation.

TestInstallation::TestInstallation() : root_(folder_.Native("install")) { fs::create_directories(root_ + "/Bin"); }

// The slash at the end matters: PlantSignedDownload appends a file name straight to this path.
std::u16string TestInstallation::program_folder() const { return win32::ToWindowsPath(root_ + "/Bin/"); }

void TestInstallation::Write(const std::string& relative, const std::string& bytes) const {
  WriteNative(Native(relative), bytes);
}

std::string TestInstallation::Read(const std::string& relative) const { return ReadNative(Native(relative)); }

bool TestInstallation::Exists(const std::string& relative) const { return fs::exists(Native(relative)); }

std::vector<std::string> TestInstallation::Files() const {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root_)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root_).string());
  }
  // Directory iteration has no defined order; sorting lets a test compare the result with a fixed
  // list.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> TestInstallation::Outside() const {
  std::vector<std::string> entries;
  for (const auto& entry : fs::directory_iterator(folder_.path())) {
    if (entry.path().filename() != "install") entries.push_back(entry.path().filename().string());
  }
  return entries;
}

// UpgradeBroker.

UpgradeBroker::UpgradeBroker(testbroker::BrokerOptions options, bool signed_upgrades) : options_(std::move(options)) {
  // Port 0 asks the system for a free port, whatever the caller's options said, so the real number
  // has to come from the running server.
  options_.trade_port = options_.data_feed_port = options_.market_data_port = options_.download_port = 0;
  options_.price_rate = 0;
  options_.log_level = 1;
  options_.certificate_file = Certificates().chain;
  options_.key_file = Certificates().key;
  if (signed_upgrades) {
    // The Key object lasts only for this block. What stays is the private half in the file that
    // options_ names and the public half in trust_pem_. The path must be set before the catalogue
    // and the server are made from options_ below.
    Key key = MakeSigningKey();
    options_.upgrade_signing_key = folder_.Native("upgrade-signing-key.pem");
    WriteNative(options_.upgrade_signing_key, PrivatePem(key.get()));
    chmod(options_.upgrade_signing_key.c_str(), 0600);
    trust_pem_ = PublicPem(key.get());
  }
  std::string error;
  EXPECT_TRUE(testbroker::LoadSeedFile(testbroker::DefaultSeedFile(), &seed_, &error)) << error;
  catalogue_ = std::make_unique<testbroker::UpgradeCatalogue>(options_);
  server_ = std::make_unique<testbroker::BrokerServer>(seed_, options_);
  server_->Start();
}

// Stops the server while every member still exists. The members then go in reverse order of
// declaration, which leaves the key's folder until last.
UpgradeBroker::~UpgradeBroker() { server_->Stop(); }

std::uint16_t UpgradeBroker::port() const { return server_->data_feed_port(); }

std::string CatalogueFile(const testbroker::UpgradeCatalogue& catalogue, const std::string& name) {
  const testbroker::UpgradeItem* item = catalogue.FindFile(name);
  return item ? item->content : std::string();
}

void ExpectFileUpgradeInstalled(const TestInstallation& installation, const testbroker::UpgradeCatalogue& catalogue) {
  for (const testbroker::UpgradeItem& item : catalogue.files()) {
    std::string relative = item.name;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    SCOPED_TRACE(relative);
    // The rfind from position 0 is a prefix test, so "UpgradeManifest.txt" and
    // "UpgradeManifest.sig" must both be absent, while "Bin\x.dll", looked up as "Bin/x.dll", must
    // be present.
    const bool installed = relative != "PreUpgrade.bat" && relative.rfind("UpgradeManifest.", 0) != 0;
    EXPECT_EQ(installation.Exists(relative), installed);
    if (installed) {
      // Compared inside EXPECT_TRUE so that a mismatch does not print the whole content of a
      // binary file.
      EXPECT_TRUE(installation.Read(relative) == item.content);
    }
  }
}

// Children.

pid_t SpawnChild(const std::vector<std::string>& arguments) {
  std::vector<std::string> argv = {"/proc/self/exe", "--updater-child"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> raw;
  // The pointers refer to the strings inside argv, so argv must be complete by now: growing it
  // later could move them.
  for (auto& arg : argv) raw.push_back(arg.data());
  raw.push_back(nullptr);
  pid_t pid = -1;
  EXPECT_EQ(posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, raw.data(), environ), 0);
  return pid;
}

int WaitChild(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // An exit with code 3 gives 3; a child ended by a signal has no exit code and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TerminalStandIn::TerminalStandIn(bool stubborn, const std::string& requests_log) {
  int ends[2];
  EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
  // Both ends were made close-on-exec; clearing the flag here lets the child inherit the write end
  // alone, under the number passed to it as text.
  fcntl(ends[1], F_SETFD, 0);
  pid_ = SpawnChild({"stand-in", std::to_string(ends[1]), stubborn ? "stubborn" : "yielding", requests_log});
  // With the parent's copy closed, a child that dies early leaves the pipe without a writer: poll
  // wakes at once, read returns 0, and the check fails without waiting out the 30 seconds.
  close(ends[1]);
  pollfd ready{ends[0], POLLIN, 0};
  char byte = 0;
  EXPECT_TRUE(poll(&ready, 1, 30000) == 1 && read(ends[0], &byte, 1) == 1) << "the stand-in did not start";
  close(ends[0]);
}

TerminalStandIn::~TerminalStandIn() {
  // After Wait the ID is -1, and kill with -1 would signal every process this one is permitted to
  // signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  Wait();
}

bool TerminalStandIn::Ended() const {
  siginfo_t info{};
  // WNOWAIT leaves the child to be reaped by Wait. With WNOHANG the call also returns 0 while the
  // child still runs, and only si_pid, left at zero, shows that.
  return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_;
}

int TerminalStandIn::Wait() {
  const int code = WaitChild(pid_);
  pid_ = -1;
  return code;
}

// Planted downloads.

const std::string& PlantedTrustPem() {
  static const std::string pem = PublicPem(PlantedKey().get());
  return pem;
}

std::string SignWithPlantedKey(const std::string& text) { return Sign(PlantedKey().get(), text); }

std::string ManifestFor(const std::vector<PlantedFile>& files, const std::string& version) {
  std::string text = "TORVI-UPGRADE-MANIFEST 1\nversion " + version + "\n";
  for (const PlantedFile& file : files) {
    // Room for 64 hex digits and the closing null. A three-byte file "a.dll" gives the line "file
    // 3 <digits> a.dll".
    char hex[65];
    Sha256(file.bytes.data(), file.bytes.size(), hex);
    text += "file " + std::to_string(file.bytes.size()) + " " + hex + " " + file.name + "\n";
  }
  return text;
}

void PlantSignedDownload(const TestInstallation& installation, const std::vector<PlantedFile>& files, int status,
                         const std::string& manifest_version, const std::string& state_version) {
  // The signature covers manifest_version, while state_version goes only into the state file, so a
  // test can make the two disagree and still have a valid signature.
  const std::string manifest = ManifestFor(files, manifest_version);
  installation.Write("Bin/UpgradeTmp/UpgradeManifest.txt", manifest);
  installation.Write("Bin/UpgradeTmp/UpgradeManifest.sig", SignWithPlantedKey(manifest));
  installation.Write("Bin/UpgradeTrust.pem", PlantedTrustPem());
  updater::FileState state;
  state.status = status;
  state.new_version = state_version;
  for (const std::string name : {"UpgradeManifest.txt", "UpgradeManifest.sig"}) {
    const std::string bytes = installation.Read("Bin/UpgradeTmp/" + name);
    state.downloaded.push_back({name, state_version, static_cast<std::uint32_t>(bytes.size())});
  }
  for (const PlantedFile& file : files) {
    std::string relative = file.name;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    installation.Write("Bin/UpgradeTmp/" + relative, file.bytes);
    // The state keeps the name as given, with its backslashes; only the path on disk is turned to
    // "/".
    state.downloaded.push_back({file.name, state_version, static_cast<std::uint32_t>(file.bytes.size())});
  }
  ASSERT_TRUE(updater::WriteFileState(installation.program_folder() + u"ClientTorviUpdater.dat", state, true));
}

bool PumpUntil(const std::function<bool()>& done, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // The condition is tested before the deadline, so one that already holds succeeds even with zero
  // seconds and without pumping a message.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// The other processes of the tests.

namespace {

constexpr char16_t kStandInClass[] = u"TorviStandIn";

bool g_stubborn = false;
std::string g_requests_log;

LRESULT CALLBACK StandInProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_UPDATER_REQUEST_CLOSE) {
    if (!g_requests_log.empty()) std::ofstream(g_requests_log, std::ios::app) << "3131\n";
    if (!g_stubborn) PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// A hidden window titled "__DAZAROVA__" and its loop; `ready` is a pipe end to write a
// byte to, or a file to make, once the window exists. Each close request it gets adds a
// line to `requests_log` when one is given.
int RunStandIn(const std::string& ready, bool stubborn, const std::string& requests_log) {
  g_stubborn = stubborn;
  g_requests_log = requests_log;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = &StandInProc;
  wc.lpszClassName = kStandInClass;
  if (!RegisterClassExW(&wc)) return 120;
  HWND window = CreateWindowExW(0, kStandInClass, u"__DAZAROVA__", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                nullptr, nullptr);
  if (!window) return 121;
  // Digits alone mean an inherited descriptor, so "7" is written to as descriptor 7, while
  // "/tmp/ready" is made as a file. Either signal comes after the window was created, so whoever
  // waits for it can look the window up.
  if (!ready.empty() && std::all_of(ready.begin(), ready.end(), ::isdigit)) {
    const char byte = 1;
    const int fd = std::atoi(ready.c_str());
    if (write(fd, &byte, 1) != 1) return 122;
    close(fd);
  } else {
    WriteNative(ready, "ready\n");
  }
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  DestroyWindow(window);
  return 0;
}

int SetNamedEvent(const std::string& name) {
  // Opens an event that must already exist and never creates one; a wrong name therefore ends in
  // exit code 10.
  HANDLE event = OpenEventA(EVENT_MODIFY_STATE, FALSE, name.c_str());
  return event && SetEvent(event) ? 0 : 10;
}

}  // namespace

int RunUpdaterChild(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[2] : "";
  const std::string first = argc > 3 ? argv[3] : "";
  const std::string second = argc > 4 ? argv[4] : "";
  if (mode == "stand-in") return RunStandIn(first, second == "stubborn", argc > 5 ? argv[5] : "");
  if (mode == "set-event") return SetNamedEvent(first);
  return 127;
}

}  // namespace updater_test
