/*
 * Splits an argument vector into a program path, a map of switches and a list of plain arguments,
 * and holds one such object for the process. Both argv constructors and Init end in InitFromArgv,
 * which uses ParseSwitch to tell switches from arguments. Init must come before ForCurrentProcess,
 * and Reset makes another Init possible. The global pointer is read and written without a lock.
 */
#include "base/command_line.h"

#include "ascii.h"
#include "base/logging.h"

namespace base {
namespace {

constexpr char kSwitchPrefix[] = "--";
constexpr size_t kSwitchPrefixLength = 2;
constexpr char kSwitchTerminator[] = "--";
constexpr char kSwitchValueSeparator = '=';

CommandLine* g_current_process_command_line = nullptr;

// Splits "--name[=value]"; false when `arg` is no switch (an empty name is none either).
bool ParseSwitch(const std::string& arg, std::string* name, std::string* value) {
  if (arg.compare(0, kSwitchPrefixLength, kSwitchPrefix) != 0) return false;
  std::string rest = arg.substr(kSwitchPrefixLength);
  // Only the first separator splits: "--a=b=c" gives name "a" and value "b=c", while "--a" gives
  // an empty value.
  size_t equals = rest.find(kSwitchValueSeparator);
  *name = rest.substr(0, equals);
  *value = equals == std::string::npos ? std::string() : rest.substr(equals + 1);
  // "--=x" has an empty name, so InitFromArgv keeps it whole as an argument.
  return !name->empty();
}

}  // namespace

CommandLine::CommandLine(NoProgram) {}

CommandLine::CommandLine(const FilePath& program) : program_(program) {}

CommandLine::CommandLine(int argc, const char* const* argv) { InitFromArgv(argc, argv); }

CommandLine::CommandLine(const StringVector& argv) { InitFromArgv(argv); }

bool CommandLine::Init(int argc, const char* const* argv) {
  // A repeated call keeps the existing object and ignores the new arguments.
  if (g_current_process_command_line) return false;
  g_current_process_command_line = new CommandLine(argc, argv);
  return true;
}

void CommandLine::Reset() {
  DCHECK(g_current_process_command_line);
  delete g_current_process_command_line;
  g_current_process_command_line = nullptr;
}

CommandLine* CommandLine::ForCurrentProcess() {
  DCHECK(g_current_process_command_line) << "CommandLine::Init was not called";
  return g_current_process_command_line;
}

bool CommandLine::InitializedForCurrentProcess() { return g_current_process_command_line != nullptr; }

void CommandLine::InitFromArgv(int argc, const char* const* argv) {
  StringVector all;
  // A null entry becomes an empty string, because a std::string cannot be built from a null
  // pointer.
  for (int i = 0; i < argc; ++i) all.push_back(argv[i] ? argv[i] : "");
  InitFromArgv(all);
}

void CommandLine::InitFromArgv(const StringVector& argv) {
  program_ = argv.empty() ? FilePath() : FilePath(argv[0]);
  switches_.clear();
  args_.clear();
  bool parse_switches = true;
  for (size_t i = 1; i < argv.size(); ++i) {
    const std::string& arg = argv[i];
    // Tested before ParseSwitch, which would reject a bare "--" and leave it among the arguments.
    // Only the first one is dropped: "a -- --b --" after the program yields the arguments "a",
    // "--b" and "--".
    if (parse_switches && arg == kSwitchTerminator) {
      parse_switches = false;
      continue;
    }
    std::string name;
    std::string value;
    if (parse_switches && ParseSwitch(arg, &name, &value))
      switches_[name] = value;
    else
      args_.push_back(arg);
  }
}

bool CommandLine::HasSwitch(const std::string& switch_string) const { return switches_.count(switch_string) > 0; }

std::string CommandLine::GetSwitchValueASCII(const std::string& switch_string) const {
  StringType value = GetSwitchValueNative(switch_string);
  if (!internal::IsASCII(value)) {
    DLOG(WARNING) << "Value of switch (" << switch_string << ") must be ASCII.";
    return std::string();
  }
  return value;
}

// An absent switch and one without a value both give an empty string; HasSwitch tells them apart.
CommandLine::StringType CommandLine::GetSwitchValueNative(const std::string& switch_string) const {
  auto found = switches_.find(switch_string);
  return found == switches_.end() ? StringType() : found->second;
}

void CommandLine::AppendSwitch(const std::string& switch_string) { AppendSwitchASCII(switch_string, std::string()); }

void CommandLine::AppendSwitchASCII(const std::string& switch_string, const std::string& value) {
  switches_[switch_string] = value;
}

}  // namespace base
