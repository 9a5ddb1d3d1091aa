// CTabView: a view that shows other views as the tabs of a CMFCTabCtrl filling it.
//
// AddView makes a view of the class given (a CView class, else -1) as a child of the tab
// control, with the creation context given or, without one, one naming the tab view's
// document and frame, so that the new view joins that document; it becomes the active
// tab. The tabs' windows are not destroyed by the tab control: they die with it as its
// children.
//
// Choosing a tab (AFX_WM_CHANGE_ACTIVE_TAB from the control) makes its view the active
// view of the frame and calls OnActivateView with it; a choice made before the first
// OnInitialUpdate waits for it. A click in the tab view activates its active tab's view.
// On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_TAB_VIEW_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_TAB_VIEW_H_

#include "mfc/tab_ctrl_ex.h"
#include "mfc/view.h"

class CTabView : public CView {
  DECLARE_DYNCREATE(CTabView)

 public:
  CTabView();
  ~CTabView() override;

  // The index of the new tab (the last one when iIndex is -1 or past the end), -1 when
  // the class is not a view or its window was not made.
  int AddView(CRuntimeClass* pViewClass, const CString& strViewLabel, int iIndex = -1,
              CCreateContext* pContext = nullptr);
  // Makes tab iTabNum the active tab; FALSE for no such tab.
  BOOL SetActiveView(int iTabNum);
  // The view of the active tab; null without one.
  CView* GetActiveView() const;
  CMFCTabCtrl& GetTabControl() { return m_wndTabs; }

  void OnDraw(CDC* pDC) override;
  void OnInitialUpdate() override;
  using CView::OnActivateView;

 protected:
  // The view now shown (null for none).
  virtual void OnActivateView(CView* view);

  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  BOOL OnEraseBkgnd(CDC* pDC);
  int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  LRESULT OnChangeActiveTab(WPARAM wParam, LPARAM lParam);

  CMFCTabCtrl m_wndTabs;
  BOOL m_bIsReady = FALSE;
  int m_nFirstActiveTab = -1;

  DECLARE_MESSAGE_MAP()
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_TAB_VIEW_H_
