// What the terminal's libraries read from the machine, pointed at a private folder for one
// test: the registry file, the text-cipher key, a fake network adapter for the machine
// identity, a working folder that is also the folder the terminal keeps the server's files
// in (the symbol archive lands and is unpacked there), and a temporary folder (TEMP) that
// holds the symbol database, opened afresh there. Sessions reconnect after 20 ms, send no
// heartbeat of their own, and an idle TCP session looks for received bytes every 2 ms.
// Every seam is put back when it goes.
//
// One at a time per process, made and destroyed on the test's thread.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_TERMINAL_ENVIRONMENT_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_TERMINAL_ENVIRONMENT_FOR_TESTING_H_

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "testsupport/temp_folder_for_testing.h"

namespace testsupport {

class TerminalEnvironmentForTesting {
 public:
  // The fake adapter's address, as the machine identity gives it (the device's UUID).
  static constexpr char kUuid[] = "02-1A-2B-3C-4D-5E";

  TerminalEnvironmentForTesting();
  TerminalEnvironmentForTesting(const TerminalEnvironmentForTesting&) = delete;
  TerminalEnvironmentForTesting& operator=(const TerminalEnvironmentForTesting&) = delete;
  ~TerminalEnvironmentForTesting();

  const TempFolderForTesting& folder() const { return folder_; }
  // The current folder while this lives.
  std::string working_folder() const { return folder_.Native("work"); }
  // The terminal's temporary folder while this lives.
  std::string temp_folder() const { return folder_.Native("temp"); }

 private:
  TempFolderForTesting folder_;
  std::string previous_folder_;
  std::vector<std::pair<const char*, std::optional<std::string>>> previous_variables_;
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_TERMINAL_ENVIRONMENT_FOR_TESTING_H_
