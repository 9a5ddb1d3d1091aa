// CScrollView, a view larger than its window, and CFormView, a scroll view made from a
// dialog template.
//
// A scroll view shows the part of its total size (SetScrollSizes) at the scroll position:
// the window's own bars appear while the total is larger than the client area and move
// the position by the line and page sizes; the wheel moves it by three lines a notch.
// Moving the position moves the view's child windows with the content and repaints it;
// OnPrepareDC puts the viewport origin at minus the position, so OnDraw draws in content
// coordinates. When the window grows the position comes back so that no empty space shows
// past the end. Only MM_TEXT is drawn here (one unit a pixel, win32/dc.h); other mapping
// modes are refused.
//
// A form view is a child dialog of its template (its frame, caption and visibility give
// way to the view's style), with the template's size as its total size, so that a form
// larger than its frame scrolls. Keys of its controls pass the form's dialog navigation
// (Tab, arrows, default button); its initial update fills the controls through
// DoDataExchange (UpdateData(FALSE)); it gives the focus back to the control that last
// had it. On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_SCROLL_VIEW_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_SCROLL_VIEW_H_

#include "mfc/view.h"

class CScrollView : public CView {
  DECLARE_DYNAMIC(CScrollView)

 public:
  // A page or line size of zero: a tenth of the total for a page, a tenth of the page for
  // a line.
  static const CSize sizeDefault;

  // FALSE for a mapping mode other than MM_TEXT or a negative size.
  BOOL SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                      const SIZE& sizeLine = sizeDefault);
  CSize GetTotalSize() const { return m_totalLog; }
  void GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const;
  CPoint GetScrollPosition() const;
  CPoint GetDeviceScrollPosition() const;
  // Clamped to the scrollable range.
  void ScrollToPosition(POINT pt);
  // Scrolls by the given amount (clamped); FALSE when the position stayed.
  virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);
  virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);

  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

 protected:
  CScrollView();
  ~CScrollView() override;

  // Shows, hides and sets the bars for the client area and total size.
  void UpdateBars();

  void OnSize(UINT nType, int cx, int cy);
  void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);

  int m_nMapMode = 0;
  CSize m_totalLog;
  CSize m_totalDev;
  CSize m_pageDev;
  CSize m_lineDev;

  DECLARE_MESSAGE_MAP()

 private:
  // Moves the content and the children by the change of position.
  void MoveContent(CPoint from, CPoint to);
  BOOL m_bInsideUpdate = FALSE;
};

class CFormView : public CScrollView {
  DECLARE_DYNAMIC(CFormView)

 public:
  // The template as dialog template of the resource chain; the window's class, title and
  // rectangle come from the template (the rectangle's size is its size in the parent).
  BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
              UINT nID, CCreateContext* pContext = nullptr) override;

  void OnInitialUpdate() override;
  void OnDraw(CDC* pDC) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

  LPCWSTR m_lpszTemplateName = nullptr;

 protected:
  explicit CFormView(UINT nIDTemplate);
  explicit CFormView(LPCWSTR lpszTemplateName);
  ~CFormView() override;

  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSetFocus(CWnd* pOldWnd);
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  // Keeps the focused control for the next time the form has the focus.
  void SaveFocusControl();

  CCreateContext* m_pCreateContext = nullptr;
  HWND m_hWndFocus = nullptr;

  DECLARE_MESSAGE_MAP()
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_SCROLL_VIEW_H_
