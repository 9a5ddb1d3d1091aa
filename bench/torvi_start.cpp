// The cold start of the program to its sign-on dialog (target: under a second): each run is
// a new process of this program that starts the application as the program does and ends
// the moment the sign-on dialog is ready to show. The baseline is a new process of the same
// program, with the same libraries to load, that ends as soon as its main runs; the ratio of
// the two is what the program's own start-up adds.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/base_paths.h"
#include "base/file_path.h"
#include "base/path_service.h"
#include "config_store/config_folder_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torvi/torvi.h"
#include "win32/modal_responder.h"
#include "win32/path_map.h"

extern char** environ;

namespace {

constexpr char kToSignOnMode[] = "--to-sign-on";
constexpr char kBareMode[] = "--bare";

// This program again in `mode`; false when it did not end with 0.
bool RunSelf(const char* mode) {
  char self[] = "/proc/self/exe";
  std::string mode_text = mode;
  char* argv[] = {self, mode_text.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, self, nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The child: the program's start in a private installation, until the sign-on dialog.
int StartToSignOnDialog() {
  testsupport::TerminalEnvironmentForTesting environment;
  const std::string program_folder = environment.folder().Native("install/Bin");
  std::filesystem::create_directories(program_folder);
  base::PathService::Override(base::DIR_EXE, base::FilePath(program_folder));
  config_store::SetConfigFolderForTesting(
      CString(win32::ToWindowsPath(environment.folder().Native("install/Config")).c_str()));
  win32::testing::ScopedModalResponder responder([&environment](const win32::ModalRequest&) {
    // The dialog is complete: the start is over. The private folder goes with the process.
    std::error_code ignored;
    std::filesystem::remove_all(environment.folder().path(), ignored);
    std::_Exit(0);
    return win32::ModalReply::End(0);
  });
  CTORVIApp app({program_folder + "/Torvi"});
  app.InitInstance();
  return 1;
}

void BM_BareProcessStart(benchmark::State& state) {
  for (auto _ : state) {
    if (!RunSelf(kBareMode)) state.SkipWithError("the bare child failed");
  }
}
BENCHMARK(BM_BareProcessStart)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ColdStartToSignOnDialog(benchmark::State& state) {
  for (auto _ : state) {
    if (!RunSelf(kToSignOnMode)) state.SkipWithError("the start did not reach the sign-on dialog");
  }
}
BENCHMARK(BM_ColdStartToSignOnDialog)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], kBareMode) == 0) return 0;
  if (argc == 2 && std::strcmp(argv[1], kToSignOnMode) == 0) return StartToSignOnDialog();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
