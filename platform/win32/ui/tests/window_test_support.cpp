/*
 * Routes each message of a test window to a handler object the test owns, falling back to
 * DefWindowProcW when there is none or it declines. The handler's address travels as the creation
 * parameter, is stored in the window's extra bytes at WM_NCCREATE, and is looked up again for
 * every message. Windows hold just the pointer, so a handler must outlive its use or be detached,
 * which the fixture's teardown does before it destroys anything.
 */
#include "window_test_support.h"

#include "win32/cursor.h"
#include "win32/thread.h"

namespace win32_test {
namespace {

// The handler lives in the first extra bytes, so that tests keep GWLP_USERDATA.
constexpr int kHandlerSlot = 0;

LRESULT CALLBACK TestProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, kHandlerSlot, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  // Until WM_NCCREATE has stored the pointer the extra bytes are zero, so earlier messages take
  // the default path.
  auto* handler = reinterpret_cast<Handler*>(GetWindowLongPtrW(window, kHandlerSlot));
  if (handler && *handler) {
    if (std::optional<LRESULT> answer = (*handler)(window, message, wparam, lparam)) {
      return *answer;
    }
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

LPCWSTR Register(LPCWSTR name, UINT style) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = style;
  wc.lpfnWndProc = &TestProc;
  wc.cbWndExtra = 16;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
  wc.lpszClassName = name;
  EXPECT_NE(RegisterClassExW(&wc), 0);
  return name;
}

BOOL CALLBACK Collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

}  // namespace

LPCWSTR TestClass() {
  // The static registers the class on the first call alone; registering the same name again would
  // fail the check in Register.
  static LPCWSTR name = Register(u"TorviTestWindow", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
  return name;
}

LPCWSTR PlainClass() {
  static LPCWSTR name = Register(u"TorviPlainWindow", 0);
  return name;
}

HWND MakeWindow(LPCWSTR window_class, DWORD style, DWORD ex_style, RECT rect, HWND parent, int id, Handler* handler) {
  // Callers give edges, while CreateWindowExW wants a size: {150, 50, 180, 70} becomes 30 by 20 at
  // (150, 50).
  return CreateWindowExW(ex_style, window_class, u"", style, rect.left, rect.top, rect.right - rect.left,
                         rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(static_cast<LONG_PTR>(id)), nullptr,
                         handler);
}

HWND MakeTopLevel(Handler* handler, RECT rect, DWORD style) {
  return MakeWindow(TestClass(), style, 0, rect, nullptr, 0, handler);
}

HWND MakeChild(HWND parent, int id, RECT rect, Handler* handler, DWORD style) {
  return MakeWindow(TestClass(), style, 0, rect, parent, id, handler);
}

void SetHandler(HWND window, Handler* handler) {
  SetWindowLongPtrW(window, kHandlerSlot, reinterpret_cast<LONG_PTR>(handler));
}

void WaitForSentMessage() {
  ASSERT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_SENDMESSAGE), WAIT_OBJECT_0);
}

void WindowTest::TearDown() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), &Collect, reinterpret_cast<LPARAM>(&windows));
  // The handlers lived in the test body, which has ended: the windows go without them.
  std::vector<HWND> all = windows;
  // EnumChildWindows also reaches nested descendants. They go into a separate list because Collect
  // appends, which must not grow the vector being looped over, and because destroying a top-level
  // window takes its children along.
  for (HWND window : windows) EnumChildWindows(window, &Collect, reinterpret_cast<LPARAM>(&all));
  for (HWND window : all) SetHandler(window, nullptr);
  ReleaseCapture();
  SetFocus(nullptr);
  for (UINT key : {VK_SHIFT, VK_CONTROL, VK_MENU, VK_LBUTTON, VK_RBUTTON}) {
    // The high bit means the key is down now; only those keys are released.
    if (GetAsyncKeyState(static_cast<int>(key)) & 0x8000) win32::KeyUpForTesting(key);
  }
  for (HWND window : windows) DestroyWindow(window);
  win32::PumpUntilIdleForTesting();
}

}  // namespace win32_test
