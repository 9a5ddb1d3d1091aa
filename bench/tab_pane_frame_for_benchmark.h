// A tab pane docked in the benchmarks' frame, over a registry file of its own and a recording
// delegate: the set-up a list pane benchmark needs before it pushes and paints. A header of
// one benchmark program each, like the frame's.

#ifndef BENCH_TAB_PANE_FRAME_FOR_BENCHMARK_H_
#define BENCH_TAB_PANE_FRAME_FOR_BENCHMARK_H_

#include <string>

#include "docking_frame_host_for_benchmark.h"
#include "testsupport/recording_broadcasts_for_testing.h"

class TabPaneFrameForBenchmark {
 public:
  // `name` names the registry file, the application and the frame; the frame holds a pane of
  // width by height.
  TabPaneFrameForBenchmark(const std::string& name, int width, int height)
      : host_({name, CString(name.c_str()), CString(name.c_str()), CString(name.c_str()),
               CRect(0, 0, width + 40, height + 80)}) {}
  ~TabPaneFrameForBenchmark() { delegate_.FlushRoad(); }

  // Creates the tab pane in the frame, docks it and shows the frame.
  template <class Pane>
  void Dock(Pane* pane, const CString& title, const CRect& rect, UINT id) {
    pane->Create(title, host_.frame(), rect, TRUE, id,
                 WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT, AFX_CBRS_REGULAR_TABS,
                 AFX_CBRS_RESIZE);
    host_.Dock(pane);
  }

 private:
  testsupport::RecordingDelegateForTesting delegate_;
  DockingFrameHostForBenchmark host_;
};

#endif  // BENCH_TAB_PANE_FRAME_FOR_BENCHMARK_H_
