// The depth library's two docking classes, created by run-time class name:
// CNoResizePaneDivider, a divider the user cannot drag that keeps its docked panes at least
// 450 pixels high (the host's administration panes dock in it), and
// C5LPriceDepthPanePopupFrameWnd, a floating frame with a window's own caption whose
// minimise button docks the pane back, and which previews no docking while dragged.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_DOCKING_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_DOCKING_H_

#include "mfc/docking/pane_divider.h"
#include "mfc/docking/pane_frame_wnd.h"

class CNoResizePaneDivider : public CPaneDivider {
  DECLARE_DYNCREATE(CNoResizePaneDivider)

 public:
  // The least height the divider's rectangle is given.
  static constexpr int kMinHeight = 450;

  CNoResizePaneDivider();
  ~CNoResizePaneDivider() override;

  BOOL IsResizable() const override { return FALSE; }
  void RepositionPanes(CRect& rectNew, HDWP& hdwp) override;

 protected:
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);

  DECLARE_MESSAGE_MAP()
};

class C5LPriceDepthPanePopupFrameWnd : public CPaneFrameWnd {
  DECLARE_DYNCREATE(C5LPriceDepthPanePopupFrameWnd)

 public:
  C5LPriceDepthPanePopupFrameWnd();
  ~C5LPriceDepthPanePopupFrameWnd() override;

  // A frame with a caption, system menu and minimise box, and no extended style.
  BOOL Create(LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
              CCreateContext* pContext = nullptr) override;
  // Always empty and no tab: dragging the frame shows no docking preview.
  void CalcExpectedDockedRect(CWnd* pWndToDock, CPoint ptMouse, CRect& rectResult, BOOL& bDrawTab,
                              CDockablePane** ppTargetBar) override;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSysCommand(UINT nID, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_DOCKING_H_
