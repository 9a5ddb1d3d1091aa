/*
 * Provides the pop-up window that tests put their controls in and the clean-up after each test.
 * The host records each command and notification and then passes it to the base class, so normal
 * handling goes on. The clean-up destroys windows first and empties the queue afterwards, so that
 * what their destruction posts is gone too.
 */
#include "kit_testing/ui_test_host.h"

#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/system_metrics.h"
#include "win32/thread.h"
#include "win32/window_class.h"

namespace kit_testing {
namespace {

constexpr char16_t kHostClass[] = u"KitTestHost";

void RegisterHostClass() {
  // A static initializer runs once, so the class is registered only for the first host.
  static const bool registered = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &DefWindowProcW;
    // A class brush given as a system colour is the colour's index plus one.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = kHostClass;
    return RegisterClassW(&wc) != 0;
  }();
  (void)registered;
}

BOOL CALLBACK Collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

}  // namespace

BOOL TestHost::CreateHost(CSize size) {
  RegisterHostClass();
  return CreateEx(0, kHostClass, u"", WS_POPUP | WS_VISIBLE, 0, 0, size.cx, size.cy, nullptr, nullptr);
}

BOOL TestHost::OnCommand(WPARAM wParam, LPARAM lParam) {
  commands.push_back({LOWORD(wParam), HIWORD(wParam)});
  return CWnd::OnCommand(wParam, lParam);
}

BOOL TestHost::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  notifications.push_back({static_cast<UINT>(wParam), header->code});
  return CWnd::OnNotify(wParam, lParam, pResult);
}

LRESULT TestHost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    CRect client;
    GetClientRect(&client);
    CDC::FromHandle(reinterpret_cast<HDC>(wParam))->FillSolidRect(&client, background);
    return TRUE;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void UiTest::TearDown() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), &Collect, reinterpret_cast<LPARAM>(&windows));
  for (HWND window : windows) {
    // Destroying a window also destroys those it owns, so a handle collected earlier may be gone
    // by now.
    if (IsWindow(window)) DestroyWindow(window);
  }
  ReleaseCapture();
  SetFocus(nullptr);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // WM_QUIT is taken out but not dispatched, so that it cannot end a loop of the next test.
    if (msg.message != WM_QUIT) DispatchMessageW(&msg);
  }
  // Frees the temporary wrappers that calls such as CDC::FromHandle leave behind.
  AfxDeleteTempMap();
}

}  // namespace kit_testing
