// TorviUpdater: started by the terminal with "host;port;version;" to bring its
// installation up to date. The process ends with 0 after a normal end, else with the
// reason's code (updater_messages.h, updater_app.h).
#include <string>

#include "base/at_exit.h"
#include "updater/updater_app.h"
#include "win32/module.h"

namespace {

// The program's own folder, ending in "\".
std::u16string ProgramFolder() {
  char16_t path[MAX_PATH * 4] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
  std::u16string folder(path, length);
  return folder.substr(0, folder.find_last_of(u"\\/") + 1);
}

}  // namespace

int main(int argc, char** argv) {
  base::AtExitManager at_exit;
  std::string command_line;
  for (int n = 1; n < argc; ++n) {
    if (n > 1) command_line += ' ';
    command_line += argv[n];
  }
  updater::CTorviUpdaterApp app(command_line, ProgramFolder());
  if (app.InitInstance()) app.Run();
  app.ExitInstance();
  return app.exit_code();
}
