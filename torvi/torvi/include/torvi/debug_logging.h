// The two logs a user can ask for when starting the program: the program's debug log and
// the network library's log. Both stay off unless the environment variable
// "KORVANE_ENABLE_LOGGING" exists or the command line has the switch "enable-logging".
// With "--enable-logging=stderr" the debug log goes to the standard error stream; with
// the switch's other values, or the variable alone, to "torvi_debug.log" in the program
// folder (locked while written, appended to).

#ifndef TORVI_TORVI_INCLUDE_TORVI_DEBUG_LOGGING_H_
#define TORVI_TORVI_INCLUDE_TORVI_DEBUG_LOGGING_H_

#include "base/command_line.h"
#include "base/logging.h"

namespace torvi {

logging::LoggingDestination GetLoggingDestination(const base::CommandLine& command_line);

// Once, at the start: the debug log as above, and the network log (in the program folder)
// when logging was asked for. Nothing when the program folder cannot be had.
void InitDebugLogging(const base::CommandLine& command_line);

}  // namespace torvi

#endif  // TORVI_TORVI_INCLUDE_TORVI_DEBUG_LOGGING_H_
