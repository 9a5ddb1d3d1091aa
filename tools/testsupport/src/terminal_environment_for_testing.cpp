#include "testsupport/terminal_environment_for_testing.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "config_store/file_database.h"
#include "crypt/text_cipher.h"
#include "korvane/session_io.h"
#include "torviapi/server_file_folder.h"
#include "win32/code_page.h"
#include "win32/environment.h"
#include "win32/machine_identity.h"
#include "win32/registry.h"

namespace testsupport {

namespace {

void SetVariable(const char* name, const std::optional<std::string>& value) {
  const std::u16string wide_name = win32::Utf8ToUtf16(name);
  const std::u16string wide_value = value ? win32::Utf8ToUtf16(*value) : std::u16string();
  SetEnvironmentVariableW(wide_name.c_str(), value ? wide_value.c_str() : nullptr);
}

}  // namespace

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
  // What the broker sends is taken up within 2 ms rather than at the next 20 ms look, and
  // an idle session still wakes only 500 times a second.
  timings.decode_idle_poll = std::chrono::milliseconds(2);
  korvane::net::SetSessionTimingsForTesting(timings);

  std::filesystem::create_directories(working_folder());
  previous_folder_ = std::filesystem::current_path().string();
  std::filesystem::current_path(working_folder());
  SetServerFileFolderForTesting(working_folder());

  // The terminal finds its temporary folder, and the symbol database in it, by TEMP; the
  // standard library reads TEMP too, when TMPDIR and TMP are unset, so TMPDIR keeps the test
  // support's own folders (the broker's certificates, made once a process) where they were.
  std::filesystem::create_directories(temp_folder());
  const std::pair<const char*, std::string> variables[] = {{"TMPDIR", std::filesystem::temp_directory_path().string()},
                                                           {"TEMP", temp_folder()}};
  for (const auto& [name, value] : variables) {
    const char* previous = std::getenv(name);
    previous_variables_.emplace_back(name, previous ? std::optional<std::string>(previous) : std::nullopt);
    SetVariable(name, value);
  }
  // The one database object may still hold the file of an earlier test in this process.
  CFileDataBase::GetInstance()->ReOpenSymbolsDetailsDBFile();
}

TerminalEnvironmentForTesting::~TerminalEnvironmentForTesting() {
  for (const auto& [name, value] : previous_variables_) SetVariable(name, value);
  std::filesystem::current_path(previous_folder_);
  SetServerFileFolderForTesting("");
  korvane::net::SetSessionTimingsForTesting(korvane::net::SessionTimings());
  win32::SetMachineSourcesRootForTesting("");
  win32::SetRegistryFileForTesting(folder_.Native("unused"));
  SetTextCipherKeyForTesting(std::nullopt);
}

}  // namespace testsupport
