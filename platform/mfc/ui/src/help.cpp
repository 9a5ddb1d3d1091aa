// The help commands of the application and its frames.
#include "mfc/frame_wnd.h"
#include "mfc/framework_ids.h"
#include "mfc/win_app.h"
#include "win32/cursor.h"
#include "win32/file.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/shell.h"
#include "win32/window_position.h"

namespace {

// The help ID of the window a help-mode click landed on: a control's by its ID, else its
// frame's resource.
DWORD_PTR HelpIdOf(HWND window) {
  // Climbs from the clicked window until a frame or a control with a usable ID answers.
  for (HWND at = window; at != nullptr; at = ::GetParent(at)) {
    CWnd* wnd = CWnd::FromHandlePermanent(at);
    if (auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, wnd)) {
      // A frame ends the climb even when it has no help ID, so its parents are not asked.
      return frame->m_nIDHelp != 0 ? HID_BASE_RESOURCE + frame->m_nIDHelp : 0;
    }
    const int id = ::GetDlgCtrlID(at);
    // Windows with IDs of 0xE000 and above are passed over in favour of their parent.
    if ((::GetWindowLongW(at, GWL_STYLE) & WS_CHILD) && id > 0 && id < 0xE000) {
      return HID_BASE_CONTROL + static_cast<DWORD_PTR>(id);
    }
  }
  return 0;
}

}  // namespace

void CWinApp::WinHelp(DWORD_PTR, UINT nCmd) {
  // HELP_QUIT has nothing to close here, because the file is opened through the shell.
  if (nCmd == HELP_QUIT || m_pszHelpFilePath == nullptr) return;
  if (::GetFileAttributesW(m_pszHelpFilePath) == INVALID_FILE_ATTRIBUTES) return;
  ::ShellExecuteW(AfxSafeHwnd(m_pMainWnd), u"open", m_pszHelpFilePath, nullptr, nullptr, SW_SHOWNORMAL);
}

void CWinApp::OnHelpFinder() { WinHelp(0, HELP_FINDER); }

void CWinApp::OnHelp() {
  CFrameWnd* frame = DYNAMIC_DOWNCAST(CFrameWnd, m_pMainWnd);
  if (frame != nullptr) frame = frame->GetActiveFrame();
  if (frame != nullptr && frame->m_nIDHelp != 0) {
    WinHelp(HID_BASE_RESOURCE + frame->m_nIDHelp, HELP_CONTEXT);
  } else {
    WinHelp(0, HELP_FINDER);
  }
}

void CFrameWnd::OnHelpFinder() {
  if (CWinApp* app = AfxGetApp()) app->OnHelpFinder();
}

void CFrameWnd::OnHelp() {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return;
  CFrameWnd* active = GetActiveFrame();
  // The active frame's ID wins and this frame's own is the fallback: with 0 there and 130 here,
  // the topic is HID_BASE_RESOURCE + 130.
  const UINT id = active != nullptr && active->m_nIDHelp != 0 ? active->m_nIDHelp : m_nIDHelp;
  if (id != 0) {
    app->WinHelp(HID_BASE_RESOURCE + id, HELP_CONTEXT);
  } else {
    app->WinHelp(0, HELP_FINDER);
  }
}

void CFrameWnd::OnContextHelp() {
  CWinApp* app = AfxGetApp();
  // The loop below dispatches messages, so this command could arrive again while help mode is on;
  // the flag stops a nested loop.
  if (m_bHelpMode || app == nullptr || m_hWnd == nullptr) return;
  m_bHelpMode = TRUE;
  HCURSOR help_cursor = ::LoadCursorW(nullptr, IDC_HELP);
  HCURSOR previous = ::SetCursor(help_cursor);
  ::SetCapture(m_hWnd);
  DWORD_PTR help_id = 0;
  bool clicked = false;
  MSG msg{};
  bool quit = false;
  // Losing the capture to another window ends help mode without opening help.
  while (::GetCapture() == m_hWnd) {
    if (!::GetMessageW(&msg, nullptr, 0, 0)) {
      quit = true;
      break;
    }
    if ((msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) || msg.message == WM_RBUTTONDOWN) {
      break;
    }
    if (msg.message == WM_LBUTTONDOWN) {
      // The casts to short keep the sign, since a captured click can lie left of or above the
      // window: 0xFFF6 becomes -10.
      POINT point{static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
      ::ClientToScreen(msg.hwnd, &point);
      help_id = HelpIdOf(::WindowFromPoint(point));
      clicked = true;
      break;
    }
    // Input other than the click does nothing in help mode; the rest is served.
    const bool input = (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ||
                       (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST);
    // Must precede the skip below, because WM_MOUSEMOVE also counts as input.
    if (msg.message == WM_SETCURSOR || msg.message == WM_MOUSEMOVE) ::SetCursor(help_cursor);
    if (input) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  // The loop swallowed WM_QUIT, so it is posted again for the outer message loop to end on.
  if (quit) ::PostQuitMessage(static_cast<int>(msg.wParam));
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  ::SetCursor(previous);
  m_bHelpMode = FALSE;
  if (clicked && help_id != 0) app->WinHelp(help_id, HELP_CONTEXT);
}
