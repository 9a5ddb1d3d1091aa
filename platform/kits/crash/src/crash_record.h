// Writing one crash record from a signal handler: only calls that are safe there (open, write,
// close, backtrace once its library is loaded) and no allocation.

#ifndef PLATFORM_KITS_CRASH_SRC_CRASH_RECORD_H_
#define PLATFORM_KITS_CRASH_SRC_CRASH_RECORD_H_

#include <cstddef>

namespace crash_kit {

struct RecordSetting {
  const char* folder;  // native path, no trailing separator
  const char* header;  // the lines fixed at install time
  std::size_t header_size;
};

// Loads what backtrace() needs, so that the first call in a handler allocates nothing.
void PrepareBacktrace();

// Writes the record for `signal_number` (0: a C++ termination) into `path_out` (size
// `path_capacity`) and answers whether the whole record was written.
bool WriteCrashRecord(const RecordSetting& setting, int signal_number, char* path_out, std::size_t path_capacity);

}  // namespace crash_kit

#endif  // PLATFORM_KITS_CRASH_SRC_CRASH_RECORD_H_
