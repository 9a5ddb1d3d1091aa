// The monitoring panes of the program (the margin call monitor, the online open positions,
// the audit trail and the company position), which only the workspace restore makes, by
// class name.
#pragma once

namespace torvi {

// Keeps the panes' classes in the program, so that the restore finds them by name.
void RegisterMonitoringPanes();

}  // namespace torvi
