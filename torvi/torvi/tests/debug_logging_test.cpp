// The two logs at start-up, each case in a process of its own (the logs are process-wide):
// off without the switch and the variable, the debug log on the standard error stream or in
// "torvi_debug.log" beside the program, and the network log with either.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "child_modes.h"
#include "child_process.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torvi/debug_logging.h"

namespace torvi_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Runs the program's child mode once for each table row and compares what the child leaves with
// that row: its exit code, its two output streams and the files in a temporary folder whose path
// it gets as an argument. A network log counts as present when a file name in that folder starts
// with "net_". The second test starts no process; it hands argument lists straight to
// GetLoggingDestination and checks the chosen destination.
bool HasNetworkLog(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind("net_", 0) == 0) return true;
  }
  return false;
}

TEST(DebugLoggingTest, TheSwitchAndTheVariableDecideWhereTheLogsGo) {
  constexpr char kVariable[] = "KORVANE_ENABLE_LOGGING";
  const struct {
    const char* name;
    std::vector<std::string> switches;
    bool variable;
    bool on_stderr;
    bool in_file;
  } cases[] = {
      {"neither", {}, false, false, false},
      {"switch for stderr", {"--enable-logging=stderr"}, false, true, false},
      {"switch alone", {"--enable-logging"}, false, false, true},
      {"variable alone", {}, true, false, true},
      {"variable and stderr", {"--enable-logging=stderr"}, true, true, false},
  };
  // With both the variable and "=stderr" given, the switch decides: the last row expects the line
  // on the error stream and no torvi_debug.log.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each row, so a log written for one row cannot count in the file checks of
    // the next.
    testsupport::TempFolderForTesting folder;
    std::vector<std::string> arguments = {kLoggingChild, folder.path()};
    arguments.insert(arguments.end(), c.switches.begin(), c.switches.end());
    std::vector<std::string> environment;
    if (c.variable) environment.push_back(std::string(kVariable) + "=1");
    const ChildOutcome child = RunChild(arguments, environment, {kVariable}, folder.path());
    ASSERT_EQ(child.exit_code, 0) << child.err;
    const bool logging = c.on_stderr || c.in_file;
    EXPECT_EQ(child.out, logging ? "network log on\n" : "network log off\n");
    EXPECT_EQ(HasNetworkLog(folder.path()), logging);
    // Compared as two booleans, so a row that logs to the file also fails if the line shows up on
    // the error stream.
    EXPECT_EQ(child.err.find(kChildLogLine) != std::string::npos, c.on_stderr) << child.err;
    const std::string log_file = folder.Native("torvi_debug.log");
    EXPECT_EQ(std::filesystem::exists(log_file), c.in_file);
    if (c.in_file) EXPECT_THAT(testsupport::ReadTextFile(log_file), HasSubstr(kChildLogLine));
  }
}

// The value is matched with its case: "STDERR" goes to the file, just as "file" does.
TEST(DebugLoggingTest, OnlyTheValueStderrSendsTheLogToTheErrorStream) {
  const struct {
    std::vector<std::string> argv;
    logging::LoggingDestination destination;
  } cases[] = {
      {{"Torvi"}, logging::LOG_NONE},
      {{"Torvi", "--enable-logging=stderr"}, logging::LOG_TO_SYSTEM_DEBUG_LOG},
      {{"Torvi", "--enable-logging=STDERR"}, logging::LOG_TO_FILE},
      {{"Torvi", "--enable-logging=file"}, logging::LOG_TO_FILE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(torvi::GetLoggingDestination(base::CommandLine(c.argv)), c.destination) << c.argv.back();
  }
}

}  // namespace
}  // namespace torvi_test
