// What the updater's tests share: a temporary installation (its root holds "Bin", the
// program folder), the test broker in this process with its signing key, a recorder of
// what ShellExecute is asked to open, the terminal stand-in (this program as another
// process), and a signed download planted as an earlier run would have left it.

#ifndef TORVI_UPDATER_TESTS_UPDATER_TEST_SUPPORT_H_
#define TORVI_UPDATER_TESTS_UPDATER_TEST_SUPPORT_H_

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "keys_for_testing.h"
#include "testbroker/broker_options.h"
#include "testbroker/broker_server.h"
#include "testbroker/seed_data.h"
#include "testbroker/upgrade_catalogue.h"
#include "testsupport/shell_recorder_for_testing.h"
#include "win32/shell.h"

namespace updater_test {

// What the leak checker of a sanitizer build is not to report: the system's font library
// keeps its caches until the process ends, in this program and in the updater alike.
inline constexpr char kThirdPartyLeaks[] = "leak:libfontconfig.so\n";

inline constexpr char kOldVersion[] = "2.0.0";
inline constexpr char kNewVersion[] = "2.1.0";

// <temp>/install: the installation root, and "Bin" below it, the program folder. Paths
// given to these helpers are relative to the root, with "/".
class TestInstallation {
 public:
  TestInstallation();
  const std::string& root() const { return root_; }
  std::string Native(const std::string& relative) const { return root_ + "/" + relative; }
  // The program folder as the updater names it: a Windows path ending in "\".
  std::u16string program_folder() const;
  // The folder around the root, which nothing of an upgrade may touch.
  const std::string& outside() const { return folder_.path(); }

  void Write(const std::string& relative, const std::string& bytes) const;
  std::string Read(const std::string& relative) const;
  bool Exists(const std::string& relative) const;
  // Every file below the root, relative and sorted.
  std::vector<std::string> Files() const;
  // Every entry of the folder around the root but the root itself.
  std::vector<std::string> Outside() const;

 private:
  TempFolder folder_;
  std::string root_;
};

// The test broker on ephemeral ports of 127.0.0.1, its upgrades signed with a fresh key.
class UpgradeBroker {
 public:
  explicit UpgradeBroker(testbroker::BrokerOptions options = testbroker::BrokerOptions(), bool signed_upgrades = true);
  ~UpgradeBroker();

  std::uint16_t port() const;
  // The public half of the signing key, as "UpgradeTrust.pem" holds it.
  const std::string& trust_pem() const { return trust_pem_; }
  // What the broker serves, made from the same options.
  const testbroker::UpgradeCatalogue& catalogue() const { return *catalogue_; }
  const testbroker::BrokerOptions& options() const { return options_; }

 private:
  TempFolder folder_;
  testbroker::BrokerOptions options_;
  std::string trust_pem_;
  testbroker::SeedData seed_;
  std::unique_ptr<testbroker::UpgradeCatalogue> catalogue_;
  std::unique_ptr<testbroker::BrokerServer> server_;
};

// The bytes of a catalogue's file by name; empty when it has none.
std::string CatalogueFile(const testbroker::UpgradeCatalogue& catalogue, const std::string& name);
// Expects the files of the catalogue's file-mode upgrade below the root, byte-equal, and
// neither the batch file that is only run nor the manifest.
void ExpectFileUpgradeInstalled(const TestInstallation& installation, const testbroker::UpgradeCatalogue& catalogue);

using ShellRecorder = testsupport::ShellRecorderForTesting;

// The terminal stand-in: this program as a process that owns a hidden window titled
// "__DAZAROVA__" and ends on message 3131, unless it is stubborn; each 3131 adds a line
// to `requests_log` when one is given. Ready when made.
class TerminalStandIn {
 public:
  explicit TerminalStandIn(bool stubborn = false, const std::string& requests_log = std::string());
  ~TerminalStandIn();
  pid_t pid() const { return pid_; }
  // Whether it has ended, without reaping it.
  bool Ended() const;
  // Its exit code once it ended; -1 when it was killed.
  int Wait();

 private:
  pid_t pid_ = -1;
};

// This test program started as a child in `mode` (see RunUpdaterChild); its process ID.
pid_t SpawnChild(const std::vector<std::string>& arguments);
int WaitChild(pid_t pid);

// A signed file-mode download as an earlier run leaves it: the files in "Bin/UpgradeTmp",
// the manifest naming `manifest_version` signed by a key that "Bin/UpgradeTrust.pem"
// trusts, and the state file with `status` and `state_version` listing every file.
struct PlantedFile {
  std::string name;
  std::string bytes;
};
void PlantSignedDownload(const TestInstallation& installation, const std::vector<PlantedFile>& files, int status = 2,
                         const std::string& manifest_version = kNewVersion,
                         const std::string& state_version = kNewVersion);
// The manifest text for files under `version`, and its signature by the planted key.
std::string ManifestFor(const std::vector<PlantedFile>& files, const std::string& version);
// A key pair for planted downloads: its public PEM, and a signature by it.
const std::string& PlantedTrustPem();
std::string SignWithPlantedKey(const std::string& text);

// Waits, pumping this thread's messages, until `done` answers true or `seconds` passed;
// answers `done`'s last answer.
bool PumpUntil(const std::function<bool()>& done, int seconds = 60);

}  // namespace updater_test

#endif  // TORVI_UPDATER_TESTS_UPDATER_TEST_SUPPORT_H_
