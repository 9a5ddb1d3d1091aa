// The process-wide switch between the real tick clock and a test's virtual time.
#ifndef BASE_SRC_VIRTUAL_CLOCK_H_
#define BASE_SRC_VIRTUAL_CLOCK_H_

#include <cstdint>

namespace base::internal {

// Microseconds of the real monotonic clock (never 0).
int64_t RealTicksNow();

bool IsVirtualTimeInstalled();
// Microseconds of virtual time; meaningful only while it is installed.
int64_t VirtualNow();

void InstallVirtualTime(int64_t start);
void UninstallVirtualTime();
void AdvanceVirtualTime(int64_t delta);

}  // namespace base::internal

#endif  // BASE_SRC_VIRTUAL_CLOCK_H_
