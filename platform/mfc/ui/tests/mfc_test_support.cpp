/*
 * Cleans up after each window test and gives the tests a message pump and child rectangles in
 * parent coordinates. The cleanup destroys windows before it drains the queue, so messages left by
 * their destruction are removed as well.
 */
#include "mfc_test_support.h"

#include <vector>

#include "win32/message_queue.h"
#include "win32/thread.h"

namespace mfc_test {
namespace {

BOOL CALLBACK Collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

}  // namespace

CRect ChildRect(HWND child) {
  CRect rect;
  GetWindowRect(child, &rect);
  // GetWindowRect answers in screen coordinates; the rectangle is mapped as two points, its top
  // left and bottom right.
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<LPPOINT>(&rect), 2);
  return rect;
}

void PumpWithPreTranslate() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (AfxPreTranslateMessage(&msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void MfcTest::TearDown() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), &Collect, reinterpret_cast<LPARAM>(&windows));
  for (HWND window : windows) {
    // Destroying a window also destroys its children and owned windows, so a handle collected
    // earlier may already be gone.
    if (IsWindow(window)) DestroyWindow(window);
  }
  ReleaseCapture();
  SetFocus(nullptr);
  // A main window that went posted WM_QUIT; the next test's loop must not see it.
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message != WM_QUIT) DispatchMessageW(&msg);
  }
  AfxDeleteTempMap();
  AfxSetResourceHandle(nullptr);
}

}  // namespace mfc_test
