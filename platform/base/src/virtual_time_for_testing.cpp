/*
 * Puts the process on virtual time for as long as one object lives, by forwarding to the
 * process-wide virtual clock. Ticks then move only through Advance(), which also wakes sleeping
 * loops and timed waits.
 */
#include "base/virtual_time_for_testing.h"

#include "base/logging.h"
#include "message_loop_registry.h"
#include "virtual_clock.h"

namespace base {

VirtualTimeForTesting::VirtualTimeForTesting() {
  DCHECK(!IsInstalled()) << "only one VirtualTimeForTesting at a time";
  // Starting at the real reading keeps ticks taken before the switch from lying in the virtual
  // future.
  internal::InstallVirtualTime(internal::RealTicksNow());
  // Loops asleep on the real clock re-evaluate their delayed work under virtual time.
  internal::WakeUpAllMessageLoops();
}

// Delegation installs virtual time first; installing sets the wall offset itself and would
// overwrite an earlier SetWallClock().
VirtualTimeForTesting::VirtualTimeForTesting(Time wall_clock) : VirtualTimeForTesting() { SetWallClock(wall_clock); }

VirtualTimeForTesting::~VirtualTimeForTesting() { internal::UninstallVirtualTime(); }

TimeTicks VirtualTimeForTesting::NowTicks() const { return TimeTicks::FromInternalValue(internal::VirtualNow()); }

void VirtualTimeForTesting::Advance(TimeDelta delta) { internal::AdvanceVirtualTime(delta.InMicroseconds()); }

void VirtualTimeForTesting::SetWallClock(Time now) { internal::SetVirtualWallClock((now - Time()).InMicroseconds()); }

int VirtualTimeForTesting::TimedWaitCount() const { return internal::TimedWaitCount(); }

bool VirtualTimeForTesting::IsInstalled() { return internal::IsVirtualTimeInstalled(); }

}  // namespace base
