#include "testsupport/terminal_environment_for_testing.h"

#include <chrono>
#include <filesystem>
#include <optional>

#include "crypt/text_cipher.h"
#include "korvane/session_io.h"
#include "torviapi/server_file_folder.h"
#include "win32/machine_identity.h"
#include "win32/registry.h"

namespace testsupport {

TerminalEnvironmentForTesting::TerminalEnvironmentForTesting() {
  win32::SetRegistryFileForTesting(folder_.Native("registry"));
  SetTextCipherKeyForTesting("terminal test key");
  const std::string adapter = folder_.Native("machine/sys/class/net/eth0");
  WriteTextFile(adapter + "/address", "02:1a:2b:3c:4d:5e\n");
  WriteTextFile(adapter + "/ifindex", "2\n");
  std::filesystem::create_directories(adapter + "/device");
  win32::SetMachineSourcesRootForTesting(folder_.Native("machine"));
  korvane::net::SessionTimings timings;
  timings.heartbeat_tick = std::chrono::hours(1);
  timings.reconnect_delay = std::chrono::milliseconds(20);
  korvane::net::SetSessionTimingsForTesting(timings);

  std::filesystem::create_directories(working_folder());
  previous_folder_ = std::filesystem::current_path().string();
  std::filesystem::current_path(working_folder());
  SetServerFileFolderForTesting(working_folder());
}

TerminalEnvironmentForTesting::~TerminalEnvironmentForTesting() {
  std::filesystem::current_path(previous_folder_);
  SetServerFileFolderForTesting("");
  korvane::net::SetSessionTimingsForTesting(korvane::net::SessionTimings());
  win32::SetMachineSourcesRootForTesting("");
  win32::SetRegistryFileForTesting(folder_.Native("unused"));
  SetTextCipherKeyForTesting(std::nullopt);
}

}  // namespace testsupport
