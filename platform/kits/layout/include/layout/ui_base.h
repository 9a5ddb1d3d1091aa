// uiLayout::CUiBase: a drawn object that lives in a host window. Once RegistWindow(hwnd)
// has run, every message of that window (sent or posted) goes first to OnMessage and then
// still to the window's own procedure, whatever OnMessage answers; UnregistWindow, the
// object's destruction or the window's end stops the delivery. The base OnMessage routes
// WM_SIZE, WM_PAINT, the mouse buttons, WM_MOUSEMOVE, WM_MOUSELEAVE and WM_LBUTTONDBLCLK to
// the virtual handlers and answers 0 for the rest.
//
// Drawing is double-buffered: the memory DC holds a bitmap of the client size in which
// OnPaint composes a frame through Draw before copying it to the window; the background DC
// holds a bitmap of the same size that ReDrawBkDC paints and the base Draw copies. Both DCs
// are compatible with the screen and are made at construction; their bitmaps follow the
// client size (nothing is made for an empty one).
//
// Tracking: a left press starts a track at its point, moves while tracking report through
// MouseTracking, the release ends it (EndTrack); the first move asks for WM_MOUSELEAVE.
//
// A window has one registered object at a time: registering another one unregisters the
// first. The object is used on the thread of its window; it may be deleted from inside one
// of the window's own message handlers.

#ifndef PLATFORM_KITS_LAYOUT_INCLUDE_LAYOUT_UI_BASE_H_
#define PLATFORM_KITS_LAYOUT_INCLUDE_LAYOUT_UI_BASE_H_

#include "mfc/afxwin.h"

namespace uiLayout {

class CUiBase {
 public:
  CUiBase();
  CUiBase(const CUiBase&) = delete;
  CUiBase& operator=(const CUiBase&) = delete;
  virtual ~CUiBase();

  virtual LRESULT OnMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
  // 1 when the object now receives the window's messages; 0 for a handle that is not a
  // window. Overrides call the base first.
  virtual int RegistWindow(HWND hWnd);
  // 1 when `hWnd` was the registered window; overrides call the base last.
  virtual int UnregistWindow(HWND hWnd);

  // Background bitmap of the client size; then painted with the background colour.
  virtual int ReCreateBkDC();
  virtual int ReDrawBkDC();

  // WM_SIZE: the client rectangle (AdjustLocation), the bitmaps and the background anew.
  virtual int OnSize(HWND hWnd, UINT nType, LPARAM lParam);
  // WM_PAINT: Draw into the memory DC, then the client area copied to the window.
  virtual int OnPaint(HWND hWnd, UINT nType, LPARAM lParam);

  // `nFlags` the MK_ keys, `point` the client point as in the message's lParam.
  virtual LRESULT OnLButtonDown(HWND hWnd, UINT nFlags, LPARAM point);
  virtual LRESULT OnLButtonUp(HWND hWnd, UINT nFlags, LPARAM point);
  virtual LRESULT OnRButtonDown(HWND hWnd, UINT nFlags, LPARAM point);
  virtual LRESULT OnRButtonUp(HWND hWnd, UINT nFlags, LPARAM point);
  virtual LRESULT OnMouseMove(HWND hWnd, UINT nFlags, LPARAM point);
  virtual LRESULT OnMouseLeave(HWND hWnd, UINT nFlags, LPARAM point);
  virtual LRESULT OnLButtonDblClk(HWND hWnd, UINT nFlags, LPARAM point);

  // The start point becomes the current point and the tracking state is set.
  virtual int StartTrack(const CPoint* pPoint);
  // The tracking state is cleared; `pDC` draws on the window.
  virtual int EndTrack(CDC* pDC, const CPoint* pPoint);
  // The current point follows the mouse.
  virtual int MouseTracking(const CPoint* pPoint);

  // The client rectangle becomes `pRect` (null leaves it).
  virtual int AdjustLocation(RECT* pRect);
  // Memory bitmap of the client size, selected into the memory DC.
  virtual int ReCreateMemDC();
  // Further bitmaps of a derived object; the base has none.
  virtual int ReCreateMemBitmap();
  // Composes a frame on `pDC`: the base copies the background DC onto the client area.
  virtual int Draw(CDC* pDC, void* pParam);

  HWND GetRegisteredWindow() const { return m_hWnd; }

 protected:
  HWND m_hWnd = nullptr;
  CRect m_rcClient;
  CDC m_memDC;
  CDC m_bkDC;
  COLORREF m_crBackground = RGB(0, 0, 0);
  BOOL m_bTracking = FALSE;
  CPoint m_ptStart;
  CPoint m_ptCurrent;
  // WM_MOUSELEAVE has been asked for and not yet come.
  BOOL m_bLeaveTracked = FALSE;

 private:
  static BOOL SizeBitmap(CDC& dc, CBitmap& bitmap, CGdiObject*& oldBitmap, const CRect& rect);

  CBitmap m_memBitmap;
  CBitmap m_bkBitmap;
  CGdiObject* m_pOldMemBitmap = nullptr;
  CGdiObject* m_pOldBkBitmap = nullptr;
};

}  // namespace uiLayout

#endif  // PLATFORM_KITS_LAYOUT_INCLUDE_LAYOUT_UI_BASE_H_
