// What the report benchmarks open their panes and lists in: a registry file of the process's
// own, the application, and a docking frame that is the main window; all undone when it goes.

#ifndef BENCH_REPORT_BENCH_HOST_H_
#define BENCH_REPORT_BENCH_HOST_H_

#include <string>

#include "docking_frame_host_for_benchmark.h"

class ReportBenchHost {
 public:
  explicit ReportBenchHost(const std::string& name)
      : host_({name, u"ReportBench", CString(), u"Reports", CRect(0, 0, 1200, 600)}) {}

  CFrameWndEx* frame() const { return host_.frame(); }

 private:
  DockingFrameHostForBenchmark host_;
};

#endif  // BENCH_REPORT_BENCH_HOST_H_
