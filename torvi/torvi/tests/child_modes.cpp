/*
 * Turns the test program into a child when its first argument names a mode, and otherwise returns
 * an empty value. The logging mode sets up the logs in a given folder and reports on them, while
 * the program mode borrows the application fixture outside a test run.
 */
#include "child_modes.h"

#include <cstdio>
#include <string>

#include "base/at_exit.h"
#include "base/base_paths.h"
#include "base/command_line.h"
#include "base/file_path.h"
#include "base/logging.h"
#include "base/path_service.h"
#include "korvane/net_logging.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/debug_logging.h"
#include "torvi/mainfrm.h"

namespace torvi_test {

namespace {

int RunLoggingChild(int argc, char** argv) {
  base::AtExitManager exit_manager;
  if (argc < 3) return 2;
  // The program folder must be replaced before the logs are set up. Switches start at the third
  // argument, after the mode and the folder.
  base::PathService::Override(base::DIR_EXE, base::FilePath(argv[2]));
  base::CommandLine::StringVector arguments = {std::string(argv[2]) + "/Torvi"};
  for (int i = 3; i < argc; ++i) arguments.emplace_back(argv[i]);
  const base::CommandLine command_line(arguments);
  torvi::InitDebugLogging(command_line);
  LOG(WARNING) << kChildLogLine;
  NET_LOG(WARNING) << "a line of the network log";
  std::printf("network log %s\n", korvane::net::NetLogIsOn() ? "on" : "off");
  return 0;
}

// The whole program; the process ends in the application's destructor.
class ProgramRun : public TorviAppTest {
 public:
  // Codes 3 and 4 name the stage that failed; 5 means EndApplication returned instead of ending
  // the process. The folder is flushed first, as that end may skip the buffered output.
  int Run() {
    std::printf("%s\n", environment_.folder().path().c_str());
    std::fflush(stdout);
    if (!Start() || Frame() == nullptr) return 3;
    box_answer_ = IDOK;
    if (CloseAndRun() != 0) return 4;
    CTORVIApp::SetProcessEndForTesting(nullptr);
    EndApplication();
    return 5;
  }

 private:
  void TestBody() override {}
};

}  // namespace

std::optional<int> RunChildMode(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  const std::string mode = argv[1];
  if (mode == kLoggingChild) return RunLoggingChild(argc, argv);
  if (mode == kProgramChild) return ProgramRun().Run();
  return std::nullopt;
}

}  // namespace torvi_test
