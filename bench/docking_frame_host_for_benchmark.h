// What a pane benchmark opens its pane in: a registry file of the process's own, the
// application, and a docking frame that is the main window the GRID thread hands its rows
// to. UI thread; the host owns the registry file and the application, the frame owns itself
// (it is deleted with its window). All undone when the host goes.

#ifndef BENCH_DOCKING_FRAME_HOST_FOR_BENCHMARK_H_
#define BENCH_DOCKING_FRAME_HOST_FOR_BENCHMARK_H_

#include <unistd.h>

#include <cstdio>
#include <string>

#include "approval_frame_for_benchmark.h"
#include "base/logging.h"
#include "mfc/c_string.h"
#include "mfc/docking/base_pane.h"
#include "ui/widget_module.h"
#include "win32/registry.h"

struct DockingFrameShapeForBenchmark {
  // Names the registry file: /tmp/bench_<file>_<pid>.reg.
  std::string file;
  CString app_name;
  // The application's registry key; none when empty.
  CString registry_key;
  CString title;
  CRect rect;
};

class DockingFrameHostForBenchmark {
 public:
  explicit DockingFrameHostForBenchmark(const DockingFrameShapeForBenchmark& shape)
      : registry_("/tmp/bench_" + shape.file + "_" + std::to_string(getpid()) + ".reg"), app_name_(shape.app_name) {
    win32::SetRegistryFileForTesting(registry_);
    // The application keeps the pointer: the host keeps the text.
    app_.m_pszAppName = app_name_.GetString();
    if (!shape.registry_key.IsEmpty()) app_.SetRegistryKey(shape.registry_key);
    app_.m_bSaveState = FALSE;
    frame_ = new ApprovalFrameForBenchmark;
    app_.m_pMainWnd = frame_;
    frame_->Create(nullptr, shape.title, WS_OVERLAPPEDWINDOW, shape.rect);
    WidgetModule::SetMainHWND(frame_->GetSafeHwnd());
  }
  DockingFrameHostForBenchmark(const DockingFrameHostForBenchmark&) = delete;
  DockingFrameHostForBenchmark& operator=(const DockingFrameHostForBenchmark&) = delete;
  ~DockingFrameHostForBenchmark() {
    if (frame_ != nullptr) DestroyFrame();
    win32::SetRegistryFileForTesting("");
    std::remove(registry_.c_str());
  }

  CFrameWndEx* frame() const { return frame_; }

  // Docks `pane`, created in the frame already, and shows the frame.
  void Dock(CPane* pane) {
    pane->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(pane);
    frame_->ShowWindow(SW_SHOW);
    frame_->RecalcLayout();
  }

  // Ends a benchmark of a pane over a GRID thread: what `delegate` (a recording delegate for
  // testing) and the GRID thread still carry is delivered, the frame goes, `pane` is deleted (null for a pane that
  // deletes itself with its window) and the GRID thread's tasks left over are dropped.
  template <class Delegate>
  void CloseGridPane(Delegate& delegate, CWnd* pane) {
    delegate.FlushRoad();
    SettleGridForBenchmark();
    DestroyFrame();
    delete pane;
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
  }

  // Destroys the frame, and the panes it deletes with their windows, before the host goes.
  void DestroyFrame() {
    DCHECK(frame_ != nullptr);
    frame_->DestroyWindow();
    frame_ = nullptr;
    WidgetModule::SetMainHWND(nullptr);
    app_.m_pMainWnd = nullptr;
  }

 private:
  std::string registry_;
  const CString app_name_;
  CWinAppEx app_;
  ApprovalFrameForBenchmark* frame_ = nullptr;
};

#endif  // BENCH_DOCKING_FRAME_HOST_FOR_BENCHMARK_H_
