// What the report benchmarks open their panes and lists in: a registry file of the process's
// own, the application, and a docking frame that is the main window; all undone when it goes.

#ifndef BENCH_REPORT_BENCH_HOST_H_
#define BENCH_REPORT_BENCH_HOST_H_

#include <unistd.h>

#include <cstdio>
#include <string>

#include "approval_frame_for_benchmark.h"
#include "ui/widget_module.h"
#include "win32/registry.h"

class ReportBenchHost {
 public:
  explicit ReportBenchHost(const std::string& name)
      : registry_("/tmp/bench_" + name + "_" + std::to_string(getpid()) + ".reg") {
    win32::SetRegistryFileForTesting(registry_);
    app_.m_pszAppName = u"ReportBench";
    app_.m_bSaveState = FALSE;
    frame_ = new ApprovalFrameForBenchmark;
    app_.m_pMainWnd = frame_;
    frame_->Create(nullptr, u"Reports", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1200, 600));
    WidgetModule::SetMainHWND(frame_->GetSafeHwnd());
  }
  ~ReportBenchHost() {
    frame_->DestroyWindow();
    WidgetModule::SetMainHWND(nullptr);
    app_.m_pMainWnd = nullptr;
    win32::SetRegistryFileForTesting("");
    std::remove(registry_.c_str());
  }
  ReportBenchHost(const ReportBenchHost&) = delete;
  ReportBenchHost& operator=(const ReportBenchHost&) = delete;

  CFrameWndEx* frame() const { return frame_; }

 private:
  std::string registry_;
  CWinAppEx app_;
  ApprovalFrameForBenchmark* frame_ = nullptr;
};

#endif  // BENCH_REPORT_BENCH_HOST_H_
