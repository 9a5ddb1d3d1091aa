// The docking frame the approval pane benchmarks dock their pane in; it is also the main
// window the GRID thread hands its rows to. A header of one benchmark program each: its
// message map is defined here.

#ifndef BENCH_APPROVAL_FRAME_FOR_BENCHMARK_H_
#define BENCH_APPROVAL_FRAME_FOR_BENCHMARK_H_

#include "grid_settle_for_benchmark.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/message_map.h"

class ApprovalFrameForBenchmark : public CFrameWndEx {
 protected:
  int OnCreate(LPCREATESTRUCT create) {
    if (CFrameWndEx::OnCreate(create) == -1) return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    return 0;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (RunMainThreadFunctionForBenchmark(message, lParam)) return 0;
    return CFrameWndEx::WindowProc(message, wParam, lParam);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ApprovalFrameForBenchmark, CFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

#endif  // BENCH_APPROVAL_FRAME_FOR_BENCHMARK_H_
