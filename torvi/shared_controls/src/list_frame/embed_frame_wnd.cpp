#include "shared_controls/embed_frame_wnd.h"

#include "base/logging.h"

namespace {

constexpr int kInitialPaneSize = 100;

}  // namespace

IMPLEMENT_DYNCREATE(CEmbedFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CEmbedFrameWnd, CFrameWnd)
  ON_WM_SIZE()
END_MESSAGE_MAP()

CEmbedFrameWnd::CEmbedFrameWnd() = default;
CEmbedFrameWnd::~CEmbedFrameWnd() = default;

void CEmbedFrameWnd::AddView(CRuntimeClass* view_class) {
  DCHECK(view_class != nullptr);
  DCHECK(GetSafeHwnd() == nullptr) << "the rows are made from the classes given before the window";
  m_ViewClasses.Add(view_class);
}

BOOL CEmbedFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style &= ~WS_BORDER;
  return CFrameWnd::PreCreateWindow(cs);
}

BOOL CEmbedFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
  const int rows = static_cast<int>(m_ViewClasses.GetSize());
  if (rows == 0) return TRUE;
  if (!m_Splitter.CreateStatic(this, rows, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
  for (int row = 0; row < rows; ++row) {
    if (!m_Splitter.CreateView(row, 0, m_ViewClasses[row], CSize(kInitialPaneSize, kInitialPaneSize), pContext)) {
      return FALSE;
    }
  }
  m_bCreated = true;
  return TRUE;
}

void CEmbedFrameWnd::OnSize(UINT nType, int cx, int cy) { CFrameWnd::OnSize(nType, cx, cy); }
