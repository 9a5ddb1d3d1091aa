// The monitoring panes of the program (the margin call monitor, the online open positions,
// the audit trail and the company position), which only the workspace restore makes, by
// class name.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MONITORING_PANES_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MONITORING_PANES_H_

namespace monitor {

// Keeps the panes' classes in the program, so that the restore finds them by name.
void RegisterMonitoringPanes();

}  // namespace monitor

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MONITORING_PANES_H_
