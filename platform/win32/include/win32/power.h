// The thread's execution state: a program that must keep the machine (or the display)
// awake while it shows live prices says so. There is no power manager to tell here, so the
// state is accepted and recorded, and tests read it back.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_POWER_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_POWER_H_

#include "win32/types.h"

using EXECUTION_STATE = DWORD;
#define ES_SYSTEM_REQUIRED 0x00000001u
#define ES_DISPLAY_REQUIRED 0x00000002u
#define ES_USER_PRESENT 0x00000004u
#define ES_AWAYMODE_REQUIRED 0x00000040u
#define ES_CONTINUOUS 0x80000000u

// Per thread. Returns the state in force before the call (ES_CONTINUOUS with the flags a continuous
// call set; ES_CONTINUOUS alone at first). A call with ES_CONTINUOUS replaces the state in
// force; one without it is a one-off reset of the idle timers and leaves the state as it
// is. ES_USER_PRESENT is refused: 0.
EXECUTION_STATE SetThreadExecutionState(EXECUTION_STATE esFlags);

namespace win32 {

// The calling thread's state in force (ES_CONTINUOUS included) and the flags of its last
// accepted call.
EXECUTION_STATE ExecutionStateForTesting();
EXECUTION_STATE LastExecutionStateRequestForTesting();

}  // namespace win32

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_POWER_H_
