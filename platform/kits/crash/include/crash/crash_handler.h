// The crash-report client the program installs at start-up. While a handler is installed,
// a fatal signal (segmentation fault, bus error, illegal instruction, arithmetic fault, abort)
// or a C++ termination writes one crash record into the dump folder before the process ends
// the way it would have without the handler: same signal, same exit status.
//
// A record is a text file "crash-<seconds since 1970>-<process id>.txt", mode 0600, holding the
// signal, the crashing thread, the version tag, the custom entries and a backtrace. There is no
// crash-report server here: the pipe name is kept and written into the record, nothing listens
// on it. Nothing in the record comes from the crashed process's data beyond its stack frames.
//
// One handler is installed at a time per process; constructing a second while one is
// installed leaves the first in charge (the second installs nothing). Construct and destroy on
// one thread; the crash itself may happen on any thread.

#ifndef PLATFORM_KITS_CRASH_INCLUDE_CRASH_CRASH_HANDLER_H_
#define PLATFORM_KITS_CRASH_INCLUDE_CRASH_CRASH_HANDLER_H_

#include <memory>
#include <string>
#include <vector>

#include "win32/types.h"

namespace crash_kit {

// A name and a value of at most 63 characters each; longer texts are cut.
struct CustomInfoEntry {
  static constexpr int kMaxLength = 64;
  CustomInfoEntry(const WCHAR* entry_name, const WCHAR* entry_value);
  WCHAR name[kMaxLength];
  WCHAR value[kMaxLength];
};

struct CustomClientInfo {
  const CustomInfoEntry* entries;
  std::size_t count;
};

enum HandlerType {
  HANDLER_NONE = 0,
  HANDLER_EXCEPTION = 1,          // fatal signals
  HANDLER_INVALID_PARAMETER = 2,  // nothing raises this here; accepted for the caller's flags
  HANDLER_PURECALL = 4,           // C++ termination (std::terminate)
  HANDLER_ALL = 7,
};

enum DumpType { DUMP_NORMAL = 0 };

// Runs in the crashing thread before the record is written; false writes no record. It must
// do only what is safe in a signal handler.
using FilterCallback = bool (*)(void* context);
// Runs after the record is written (or failed to be); `record_path` is the record's native path.
// Its answer is kept for the caller's sake: the process ends either way.
using CompletionCallback = bool (*)(const char* record_path, void* context, bool succeeded);

class CrashHandler {
 public:
  // `dump_folder` is a Windows-style path mapped like every other path of the program; it must
  // exist. `version_tag` may be empty.
  CrashHandler(const std::u16string& dump_folder, FilterCallback filter, CompletionCallback callback,
               void* callback_context, int handler_types, DumpType dump_type, const WCHAR* pipe_name,
               const CustomClientInfo* custom_info, const std::u16string& version_tag);
  ~CrashHandler();
  CrashHandler(const CrashHandler&) = delete;
  CrashHandler& operator=(const CrashHandler&) = delete;

  // Whether this object is the process's installed handler.
  bool IsInstalled() const { return installed_; }

 private:
  bool installed_ = false;
};

}  // namespace crash_kit

#endif  // PLATFORM_KITS_CRASH_INCLUDE_CRASH_CRASH_HANDLER_H_
