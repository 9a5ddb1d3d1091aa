// A tab pane docked in the benchmarks' frame, over a registry file of its own and a recording
// delegate: the set-up a list pane benchmark needs before it pushes and paints. A header of
// one benchmark program each, like the frame's.

#ifndef BENCH_TAB_PANE_FRAME_FOR_BENCHMARK_H_
#define BENCH_TAB_PANE_FRAME_FOR_BENCHMARK_H_

#include <unistd.h>

#include <cstdio>
#include <string>

#include "approval_frame_for_benchmark.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "ui/widget_module.h"
#include "win32/registry.h"

class TabPaneFrameForBenchmark {
 public:
  // `name` names the registry file, the application and the frame; the frame holds a pane of
  // width by height.
  TabPaneFrameForBenchmark(const std::string& name, int width, int height)
      : registry_("/tmp/bench_" + name + "_" + std::to_string(getpid()) + ".reg") {
    win32::SetRegistryFileForTesting(registry_);
    const CString app_name(name.c_str());
    app_.m_pszAppName = app_name;
    app_.SetRegistryKey(app_name);
    app_.m_bSaveState = FALSE;
    frame_ = new ApprovalFrameForBenchmark;
    app_.m_pMainWnd = frame_;
    frame_->Create(nullptr, app_name, WS_OVERLAPPEDWINDOW, CRect(0, 0, width + 40, height + 80));
    WidgetModule::SetMainHWND(frame_->GetSafeHwnd());
  }
  TabPaneFrameForBenchmark(const TabPaneFrameForBenchmark&) = delete;
  TabPaneFrameForBenchmark& operator=(const TabPaneFrameForBenchmark&) = delete;
  ~TabPaneFrameForBenchmark() {
    delegate_.FlushRoad();
    frame_->DestroyWindow();
    WidgetModule::SetMainHWND(nullptr);
    app_.m_pMainWnd = nullptr;
    win32::SetRegistryFileForTesting("");
    std::remove(registry_.c_str());
  }

  // Creates the tab pane in the frame, docks it and shows the frame.
  template <class Pane>
  void Dock(Pane* pane, const CString& title, const CRect& rect, UINT id) {
    pane->Create(title, frame_, rect, TRUE, id, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT,
                 AFX_CBRS_REGULAR_TABS, AFX_CBRS_RESIZE);
    pane->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(pane);
    frame_->ShowWindow(SW_SHOW);
    frame_->RecalcLayout();
  }

 private:
  std::string registry_;
  CWinAppEx app_;
  testsupport::RecordingDelegateForTesting delegate_;
  ApprovalFrameForBenchmark* frame_ = nullptr;
};

#endif  // BENCH_TAB_PANE_FRAME_FOR_BENCHMARK_H_
