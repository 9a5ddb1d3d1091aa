/*
 * Restores a main frame's saved state once its window exists and saves it again when the frame
 * closes. The two helpers act when the application is a CWinAppEx and the frame is its m_pMainWnd;
 * other frames pass through unchanged. That pointer must therefore be set before LoadFrame runs.
 */
#include "mfc/frame_wnd_ex.h"

#include "mfc/message_map.h"
#include "mfc/win_app.h"

IMPLEMENT_DYNCREATE(CFrameWndEx, CFrameWnd)

BEGIN_MESSAGE_MAP(CFrameWndEx, CFrameWnd)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace mfc::detail {

void LoadMainFrameState(CFrameWnd* frame) {
  auto* app = DYNAMIC_DOWNCAST(CWinAppEx, AfxGetApp());
  if (app == nullptr || app->m_pMainWnd != frame) return;
  app->ReloadWindowPlacement(frame);
  app->LoadState(frame);
}

void SaveMainFrameState(CFrameWnd* frame) {
  auto* app = DYNAMIC_DOWNCAST(CWinAppEx, AfxGetApp());
  if (app == nullptr || app->m_pMainWnd != frame || !app->m_bSaveState) return;
  app->SaveState(frame);
}

}  // namespace mfc::detail

CFrameWndEx::CFrameWndEx() = default;

CFrameWndEx::~CFrameWndEx() = default;

BOOL CFrameWndEx::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
  if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext)) return FALSE;
  mfc::detail::LoadMainFrameState(this);
  return TRUE;
}

void CFrameWndEx::OnClose() {
  // Saving comes first because the base handler can destroy the window being recorded.
  mfc::detail::SaveMainFrameState(this);
  CFrameWnd::OnClose();
}
