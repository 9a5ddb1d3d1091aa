#include "torvi/shell_commands.h"

#include "torvi/ext_time_dlg.h"
#include "torvi/mainfrm.h"

namespace torvi {

namespace {
constexpr UINT kExchangeClock = 44005;
}  // namespace

bool HasShellCommand(UINT command) { return command == kExchangeClock; }

void RunShellCommand(CMainFrame& frame, UINT command) {
  if (command == kExchangeClock) CExtTimeDlg::Open(frame);
}

}  // namespace torvi
