// The commands of the shell's periphery that the main frame hands on (module hooks'
// run_shell_command): the options sheet (30533, 44488), the exchange clock (44005), the change
// of the login ID (44684), Save and Load Layout (44448, 44449), the preset arrangements
// (44437-44439), the ribbon's quantity edits (44040 quantity spread, 44041 minimum, 44042
// maximum), which check the typed value and store it in the preferences, the product scope of
// the client data cache (30553-30555) and the tick chart tools (30556-30560). On the UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_SHELL_COMMANDS_H_
#define TORVI_TORVI_INCLUDE_TORVI_SHELL_COMMANDS_H_

#include "win32/types.h"

class CMainFrame;

namespace torvi {

// Whether RunShellCommand handles `command`.
bool HasShellCommand(UINT command);
void RunShellCommand(CMainFrame& frame, UINT command);

}  // namespace torvi

#endif  // TORVI_TORVI_INCLUDE_TORVI_SHELL_COMMANDS_H_
