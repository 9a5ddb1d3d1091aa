// CWaitCursor: the hourglass while the object lives (CWinApp::DoWaitCursor counts nested
// ones). Restore puts it back after something (a message box) changed the cursor. Without
// an application object the count is kept per thread. UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_WAIT_CURSOR_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_WAIT_CURSOR_H_

class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

  void Restore();
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_WAIT_CURSOR_H_
