/*
 * Creates a frame window split into two side-by-side panes, with view classes and sizes taken from
 * the Columns given to the constructor. The panes are made in OnCreateClient, which MFC calls
 * while the frame is being created; the view accessors return null until the splitter has a
 * window.
 */
#include "quoteboard/tree_list_frame.h"

namespace {

// The splitter's pane number of its first column, the tree.
constexpr int kTreeColumnPane = 2;

}  // namespace

IMPLEMENT_DYNAMIC(CTreeListFrame, CFrameWnd)

CTreeListFrame::CTreeListFrame(const Columns& columns) : m_Columns(columns) {}

BOOL CTreeListFrame::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style &= ~WS_BORDER;
  return CFrameWnd::PreCreateWindow(cs);
}

BOOL CTreeListFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
  if (!m_Splitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
  // A static splitter needs a view in each pane before it is laid out, so a failure of either view
  // fails the frame's creation.
  if (!m_Splitter.CreateView(0, 0, m_Columns.tree, m_Columns.tree_size, pContext)) return FALSE;
  return m_Splitter.CreateView(0, 1, m_Columns.list, m_Columns.list_size, pContext);
}

CWnd* CTreeListFrame::TreeColumnView() const { return m_Splitter.GetSafeHwnd() ? m_Splitter.GetPane(0, 0) : nullptr; }

CWnd* CTreeListFrame::ListColumnView() const { return m_Splitter.GetSafeHwnd() ? m_Splitter.GetPane(0, 1) : nullptr; }

void CTreeListFrame::ShowTreeColumn(bool show) {
  if (show) {
    m_Splitter.ShowPane(kTreeColumnPane);
  } else {
    m_Splitter.HidePane(kTreeColumnPane);
  }
}
