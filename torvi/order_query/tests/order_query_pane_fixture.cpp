#include "order_query_pane_fixture.h"

namespace order_query_testing {

IMPLEMENT_DYNCREATE(HostFrame, CFrameWndEx)
BEGIN_MESSAGE_MAP(HostFrame, CFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

int HostFrame::OnCreate(LPCREATESTRUCT create) {
  if (CFrameWndEx::OnCreate(create) == -1) return -1;
  EnableDocking(CBRS_ALIGN_ANY);
  return 0;
}

}  // namespace order_query_testing
