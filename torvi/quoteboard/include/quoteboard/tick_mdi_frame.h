// CTickMDIFrame: the MDI child frame of the chart documents, with a time-and-sales pane
// (CTickDataDockPane) docked inside it. The frame makes the pane with its own window; the
// pane, which deletes itself with its window, ends with the frame. UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TICK_MDI_FRAME_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TICK_MDI_FRAME_H_

#include "shared_controls/mdi_frame_wnd_ex2.h"

class CTickDataDockPane;

class CTickMDIFrame : public CMDIChildWndEx2 {
  DECLARE_DYNCREATE(CTickMDIFrame)

 public:
  static constexpr UINT kPaneId = 6084;

  CTickMDIFrame();
  ~CTickMDIFrame() override;

  // Null before the frame's window, or when the pane could not be made.
  CTickDataDockPane* GetTickDataPane() const { return m_pTickPane; }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  CTickDataDockPane* m_pTickPane = nullptr;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TICK_MDI_FRAME_H_
