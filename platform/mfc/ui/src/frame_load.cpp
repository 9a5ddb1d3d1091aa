#include "frame_load.h"

#include "mfc/frame_wnd.h"
#include "mfc/win_app.h"

namespace mfc::detail {

void TakeFrameResource(CFrameWnd* frame, UINT resource) {
  frame->m_nIDHelp = resource;
  CString full;
  if (!full.LoadString(resource)) return;
  const int end = full.Find(u'\n');
  frame->m_strTitle = end < 0 ? full : full.Left(end);
}

void FinishFrameLoad(CFrameWnd* frame, UINT resource, CCreateContext* context) {
  if (CWinApp* app = AfxGetApp()) {
    if (HICON icon = app->LoadIcon(resource)) {
      frame->SetIcon(icon, TRUE);
      frame->SetIcon(icon, FALSE);
    }
  }
  if (context == nullptr) frame->SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
}

}  // namespace mfc::detail
