#include "mfc/ctrl_view.h"

#include "mfc/message_map.h"

IMPLEMENT_DYNAMIC(CCtrlView, CView)

BEGIN_MESSAGE_MAP(CCtrlView, CView)
  ON_WM_PAINT()
END_MESSAGE_MAP()

CCtrlView::CCtrlView(LPCWSTR lpszClass, DWORD dwStyle) : m_strClass(lpszClass), m_dwDefaultStyle(dwStyle) {}

CCtrlView::~CCtrlView() = default;

BOOL CCtrlView::PreCreateWindow(CREATESTRUCT& cs) {
  cs.lpszClass = m_strClass.GetString();
  cs.style |= static_cast<LONG>(m_dwDefaultStyle);
  return CView::PreCreateWindow(cs);
}

void CCtrlView::OnDraw(CDC*) {}

// The control's own painting, not the view's OnDraw.
void CCtrlView::OnPaint() { Default(); }

IMPLEMENT_DYNCREATE(CListView, CCtrlView)

CListView::CListView() : CCtrlView(WC_LISTVIEWW, 0) {}

CListView::~CListView() { m_list.m_hWnd = nullptr; }

CListCtrl& CListView::GetListCtrl() const {
  m_list.m_hWnd = m_hWnd;
  return m_list;
}

IMPLEMENT_DYNCREATE(CTreeView, CCtrlView)

CTreeView::CTreeView() : CCtrlView(WC_TREEVIEWW, 0) {}

CTreeView::~CTreeView() { m_tree.m_hWnd = nullptr; }

CTreeCtrl& CTreeView::GetTreeCtrl() const {
  m_tree.m_hWnd = m_hWnd;
  return m_tree;
}
