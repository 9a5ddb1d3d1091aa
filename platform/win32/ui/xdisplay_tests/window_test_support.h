// What the window system's tests on a real X server share: the UI thread's messages
// dispatched, the tests' window classes, the waits that dispatch while they wait, and the
// top-level windows a test made, destroyed when it ends.

#ifndef PLATFORM_WIN32_UI_XDISPLAY_TESTS_WINDOW_TEST_SUPPORT_H_
#define PLATFORM_WIN32_UI_XDISPLAY_TESTS_WINDOW_TEST_SUPPORT_H_

#include <functional>
#include <optional>
#include <vector>

#include "kit_testing/x_display_for_testing.h"
#include "win32/window.h"

namespace win32_xdisplay_test {

// Dispatches every message waiting for the UI thread.
void Pump();

// A window class of the tests, registered the first time its name is asked for; later asks
// of the name take the class as it was registered.
struct TestWindowClass {
  const char16_t* name = nullptr;
  WNDPROC proc = &DefWindowProcW;
  // A solid brush of the colour; none for a window that paints its background itself.
  std::optional<COLORREF> background{};
  HICON icon = nullptr;
};
bool RegisterTestWindowClass(const TestWindowClass& wanted);

// True once `done` holds, dispatching the UI thread's messages before each ask; false when
// the screen's wait gives up.
bool PumpUntil(kit_testing::XScreenForTesting& screen, const std::function<bool()>& done);

// Dispatches and syncs with the display for `rounds` of the screen's waits, so that every
// late report of the display, or a paint that would come over a window, has come.
void PumpUntilQuiet(kit_testing::XScreenForTesting& screen, int rounds);

// The topmost X window that `matches` accepts, dispatching the UI thread's messages before
// each ask; false when none did before the screen's wait gave up.
bool PumpUntilShown(kit_testing::XScreenForTesting& screen,
                    const std::function<bool(const kit_testing::XShownWindow&)>& matches,
                    kit_testing::XShownWindow* found);

// The top-level windows a test made: those still there are destroyed, and their last
// messages dispatched, by DestroyAll or when the list goes.
class TestWindows {
 public:
  TestWindows() = default;
  TestWindows(const TestWindows&) = delete;
  TestWindows& operator=(const TestWindows&) = delete;
  ~TestWindows() { DestroyAll(); }

  HWND Keep(HWND window) {
    windows_.push_back(window);
    return window;
  }
  void DestroyAll();

 private:
  std::vector<HWND> windows_;
};

}  // namespace win32_xdisplay_test

#endif  // PLATFORM_WIN32_UI_XDISPLAY_TESTS_WINDOW_TEST_SUPPORT_H_
