/*
 * Shows the hourglass cursor during long work and counts nested waits: code 1 begins one, -1 ends
 * one, and 0 shows the hourglass again if a wait is running. The count lives in the application
 * object when there is one, otherwise in per-thread variables.
 */
#include "mfc/wait_cursor.h"

#include "mfc/win_app.h"
#include "win32/cursor.h"
#include "win32/resource_table.h"

namespace {

void DoWaitCursor(int code, int& count, HCURSOR& restore) {
  if (code > 0) {
    HCURSOR previous = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
    // Only the outermost wait saves the cursor; a nested one would save the hourglass itself.
    if (count++ == 0) restore = previous;
    return;
  }
  if (code < 0) {
    // An end without a begin is ignored, so the count never drops below zero.
    if (count == 0) return;
    if (--count == 0) ::SetCursor(restore != nullptr ? restore : ::LoadCursorW(nullptr, IDC_ARROW));
    return;
  }
  if (count > 0) ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
}

void WaitCursor(int code) {
  if (CWinApp* app = AfxGetApp()) {
    app->DoWaitCursor(code);
    return;
  }
  thread_local int count = 0;
  thread_local HCURSOR restore = nullptr;
  DoWaitCursor(code, count, restore);
}

}  // namespace

void CWinApp::DoWaitCursor(int nCode) { ::DoWaitCursor(nCode, m_nWaitCursorCount, m_hcurWaitCursorRestore); }

HICON CWinApp::LoadStandardIcon(LPCWSTR lpszIconName) const { return ::LoadIconW(nullptr, lpszIconName); }

CWaitCursor::CWaitCursor() { WaitCursor(1); }

CWaitCursor::~CWaitCursor() { WaitCursor(-1); }

void CWaitCursor::Restore() { WaitCursor(0); }
