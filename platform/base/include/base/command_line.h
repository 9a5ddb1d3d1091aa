// CommandLine: the program, its switches and its other arguments.
//
// A switch is written "--name" or "--name=value"; names are case-sensitive and the last
// value of a repeated switch wins. Everything that does not start with "--" is an
// argument, and so is everything after a lone "--". ("-x" is an argument, not a switch.)
//
// The process's own command line is set once by Init and read through
// ForCurrentProcess(); set it up on the main thread before other threads read it.
// A CommandLine object is not itself synchronised.

#ifndef PLATFORM_BASE_INCLUDE_BASE_COMMAND_LINE_H_
#define PLATFORM_BASE_INCLUDE_BASE_COMMAND_LINE_H_

#include <map>
#include <string>
#include <vector>

#include "base/file_path.h"

namespace base {

class CommandLine {
 public:
  using StringType = std::string;
  using StringVector = std::vector<StringType>;
  using SwitchMap = std::map<std::string, StringType>;

  enum NoProgram { NO_PROGRAM };

  explicit CommandLine(NoProgram no_program);
  explicit CommandLine(const FilePath& program);
  // argv[0] is the program.
  CommandLine(int argc, const char* const* argv);
  explicit CommandLine(const StringVector& argv);

  // Sets the process's command line; returns false (and changes nothing) when it is set
  // already.
  static bool Init(int argc, const char* const* argv);
  // Forgets the process's command line, so that Init may run again (tests).
  static void Reset();
  // The process's command line; a DCHECK fails (and null is returned) before Init.
  static CommandLine* ForCurrentProcess();
  static bool InitializedForCurrentProcess();

  // Replaces everything with what `argv` says.
  void InitFromArgv(int argc, const char* const* argv);
  void InitFromArgv(const StringVector& argv);

  FilePath GetProgram() const { return program_; }
  void SetProgram(const FilePath& program) { program_ = program; }

  bool HasSwitch(const std::string& switch_string) const;
  // The switch's value; empty when it is absent, has no value, or (for the ASCII form)
  // the value is not ASCII.
  std::string GetSwitchValueASCII(const std::string& switch_string) const;
  StringType GetSwitchValueNative(const std::string& switch_string) const;
  const SwitchMap& GetSwitches() const { return switches_; }

  // Adds "--name" / "--name=value".
  void AppendSwitch(const std::string& switch_string);
  void AppendSwitchASCII(const std::string& switch_string, const std::string& value);

  // The arguments that are not switches, in order.
  const StringVector& GetArgs() const { return args_; }

 private:
  FilePath program_;
  SwitchMap switches_;
  StringVector args_;
};

}  // namespace base

#endif  // PLATFORM_BASE_INCLUDE_BASE_COMMAND_LINE_H_
