#include "torvi/debug_logging.h"

#include <cstdlib>
#include <string>

#include "base/base_paths.h"
#include "base/file_path.h"
#include "base/path_service.h"
#include "korvane/net_logging.h"

namespace torvi {
namespace {

constexpr char kLoggingVariable[] = "KORVANE_ENABLE_LOGGING";
constexpr char kLoggingSwitch[] = "enable-logging";
constexpr char kDebugLogName[] = "torvi_debug.log";
constexpr char kNetLogProgramName[] = "torvi.exe";

bool LoggingAsked(const base::CommandLine& command_line) {
  return std::getenv(kLoggingVariable) != nullptr || command_line.HasSwitch(kLoggingSwitch);
}

}  // namespace

logging::LoggingDestination GetLoggingDestination(const base::CommandLine& command_line) {
  if (!LoggingAsked(command_line)) return logging::LOG_NONE;
  if (command_line.GetSwitchValueASCII(kLoggingSwitch) == "stderr") return logging::LOG_TO_SYSTEM_DEBUG_LOG;
  return logging::LOG_TO_FILE;
}

void InitDebugLogging(const base::CommandLine& command_line) {
  base::FilePath folder;
  if (!base::PathService::Get(base::DIR_EXE, &folder)) return;
  const std::string log_file = folder.Append(kDebugLogName).value();
  logging::LoggingSettings settings;
  settings.logging_dest = GetLoggingDestination(command_line);
  settings.log_file = log_file.c_str();
  settings.lock_log = logging::LOCK_LOG_FILE;
  settings.delete_old = logging::APPEND_TO_OLD_LOG_FILE;
  logging::InitLogging(settings);
  if (LoggingAsked(command_line)) korvane::net::InitNetLogging(kNetLogProgramName, folder.value());
}

}  // namespace torvi
