// Views that are a common control: CCtrlView, and CListView and CTreeView, whose window is
// a list view or a tree view (win32/listview.h, win32/treeview.h).
//
// The control paints itself (OnDraw is not called) and its notices reach the view through
// reflection (ON_NOTIFY_REFLECT). GetListCtrl and GetTreeCtrl answer the control class
// over the view's own window, valid while the view lives. On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_CTRL_VIEW_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_CTRL_VIEW_H_

#include "mfc/list_ctrl.h"
#include "mfc/tree_ctrl.h"
#include "mfc/view.h"

class CCtrlView : public CView {
  DECLARE_DYNAMIC(CCtrlView)

 public:
  // The window class the view is made of and the control styles added to the view's.
  CCtrlView(LPCWSTR lpszClass, DWORD dwStyle);
  ~CCtrlView() override;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void OnDraw(CDC* pDC) override;

 protected:
  void OnPaint();

  CString m_strClass;
  DWORD m_dwDefaultStyle;

  DECLARE_MESSAGE_MAP()
};

class CListView : public CCtrlView {
  DECLARE_DYNCREATE(CListView)

 public:
  CListView();
  ~CListView() override;

  CListCtrl& GetListCtrl() const;

 private:
  // The control class over the view's window; it never owns the window.
  mutable CListCtrl m_list;
};

class CTreeView : public CCtrlView {
  DECLARE_DYNCREATE(CTreeView)

 public:
  CTreeView();
  ~CTreeView() override;

  CTreeCtrl& GetTreeCtrl() const;

 private:
  mutable CTreeCtrl m_tree;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_CTRL_VIEW_H_
