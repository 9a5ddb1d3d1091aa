/*
 * Runs the UI thread's message loop from inside the screen's waits: each predicate handed to the
 * screen drains the queue through Pump first, so windows keep handling messages while a test
 * waits.
 */
#include "window_test_support.h"

#include "win32/brush.h"
#include "win32/message_queue.h"
#include "win32/window_class.h"

namespace win32_xdisplay_test {

void Pump() {
  MSG msg;
  // PeekMessageW returns at once on an empty queue, which ends the loop instead of blocking.
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

bool RegisterTestWindowClass(const TestWindowClass& wanted) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  if (GetClassInfoExW(nullptr, wanted.name, &wc)) return true;
  wc.lpfnWndProc = wanted.proc;
  wc.lpszClassName = wanted.name;
  wc.hIcon = wanted.icon;
  if (wanted.background) wc.hbrBackground = CreateSolidBrush(*wanted.background);
  return RegisterClassExW(&wc) != 0;
}

bool PumpUntil(kit_testing::XScreenForTesting& screen, const std::function<bool()>& done) {
  return screen.WaitUntil([&] {
    Pump();
    return done();
  });
}

void PumpUntilQuiet(kit_testing::XScreenForTesting& screen, int rounds) {
  int round = 0;
  // The predicate only counts: with rounds = 3 it answers false three times and true on the fourth
  // pass, unless the wait gives up sooner.
  screen.WaitUntil([&] {
    Pump();
    screen.Sync();
    return ++round > rounds;
  });
}

bool PumpUntilShown(kit_testing::XScreenForTesting& screen,
                    const std::function<bool(const kit_testing::XShownWindow&)>& matches,
                    kit_testing::XShownWindow* found) {
  return screen.WaitForWindow(
      [&](const kit_testing::XShownWindow& window) {
        Pump();
        return matches(window);
      },
      found);
}

void TestWindows::DestroyAll() {
  for (HWND window : windows_) {
    // A test may have closed a window itself, or an owner destroyed earlier in this loop took it
    // along.
    if (IsWindow(window)) DestroyWindow(window);
  }
  windows_.clear();
  Pump();
}

}  // namespace win32_xdisplay_test
