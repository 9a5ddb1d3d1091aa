// CHDFPopupFrame: the small borderless window a filter column opens at the mouse, hosting
// the column's filter dialog. It hides itself when it loses activation (a click anywhere
// else) and calls the inactive handler; WM_CLOSE does nothing, so it, its dialog and the
// dialog's values survive to the next click. It is destroyed with its owner and deletes
// itself then. Made fresh it keeps its origin inside the work area of the nearest monitor.
// Other libraries recognise it by its run-time class (a drop-down edit stays open while
// the focus is in such a popup). UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_FILTERS_HDF_POPUP_FRAME_H_
#define TORVI_UI_INCLUDE_UI_GRID_FILTERS_HDF_POPUP_FRAME_H_

#include <boost/function.hpp>

#include "mfc/frame_wnd.h"

class CHDFPopupFrame : public CMiniFrameWnd {
  DECLARE_DYNCREATE(CHDFPopupFrame)

 public:
  CHDFPopupFrame();

  // The two numbers are not used. A null parent throws CInvalidArgException.
  BOOL Create(CWnd* pParent, int nUnused1, int nUnused2);
  void SetInActiveEventHandler(boost::function<void()> handler) { m_InActiveHandler = handler; }

  // The 1-pixel black frame of the client area.
  void DoPaint(CDC* pDC) const;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  void OnPaint();
  void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  void OnClose();
  DECLARE_MESSAGE_MAP()

 private:
  void RecalcLayout();
  void DrawFrameBorder(CDC* pDC, CRect rect) const;

  boost::function<void()> m_InActiveHandler;
  int m_nOriginX = 0;
  int m_nOriginY = 0;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_FILTERS_HDF_POPUP_FRAME_H_
