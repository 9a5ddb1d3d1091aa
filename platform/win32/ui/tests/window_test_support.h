// Windows for the window-system tests: a class whose procedure hands every message to a
// handler the test gives, and a fixture that cleans up what a test leaves behind.

#ifndef PLATFORM_WIN32_UI_TESTS_WINDOW_TEST_SUPPORT_H_
#define PLATFORM_WIN32_UI_TESTS_WINDOW_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "win32/handle.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/rect.h"
#include "win32/sync.h"
#include "win32/system_metrics.h"
#include "win32/thread.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"

namespace win32_test {

// Answers a message (a value) or leaves it to DefWindowProc (nullopt).
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

// The test class (CS_DBLCLKS, window-colour background, arrow cursor) and one without
// double clicks. The handler is handed over in the creation parameter.
LPCWSTR TestClass();
LPCWSTR PlainClass();

HWND MakeWindow(LPCWSTR window_class, DWORD style, DWORD ex_style, RECT rect, HWND parent, int id, Handler* handler);
// A visible overlapped top-level window at `rect` (screen).
HWND MakeTopLevel(Handler* handler = nullptr, RECT rect = {100, 100, 500, 400},
                  DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE);
// A visible child at `rect` (parent client coordinates).
HWND MakeChild(HWND parent, int id, RECT rect, Handler* handler = nullptr, DWORD style = WS_CHILD | WS_VISIBLE);

// Replaces the handler of a window of the test classes.
void SetHandler(HWND window, Handler* handler);

// Blocks until a message from another thread waits for this one.
void WaitForSentMessage();

// Destroys the top-level windows of this thread, lets go of focus, capture and keys, and
// empties the queue, so that one test's windows do not reach into the next.
class WindowTest : public testing::Test {
 protected:
  void TearDown() override;
};

}  // namespace win32_test

#endif  // PLATFORM_WIN32_UI_TESTS_WINDOW_TEST_SUPPORT_H_
