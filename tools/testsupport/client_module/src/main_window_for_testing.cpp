/*
 * Plays the terminal's main window for a test: it registers its handle, runs the functions that
 * other code sends it as messages and keeps the application messages for counting.
 */
#include "testsupport/main_window_for_testing.h"

#include <algorithm>

#include <boost/function.hpp>

#include "common_api/comm_data.h"
#include "common_api/module_exports.h"
#include "common_api/module_messages.h"

namespace testsupport {

MainWindowForTesting::MainWindowForTesting(bool as_cache_main_window) {
  CreateEx(0, nullptr, u"main window", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0);
  SetMainHWND(GetSafeHwnd());
  if (as_cache_main_window) CCommData::GetInstance()->SetMainWnd(this);
}

MainWindowForTesting::~MainWindowForTesting() {
  // Cleared only if it is still this window, so another one set meanwhile stays.
  if (CCommData::GetInstance()->GetMainWnd() == this) CCommData::GetInstance()->SetMainWnd(nullptr);
  SetMainHWND(nullptr);
  DestroyWindow();
}

int MainWindowForTesting::CountOf(UINT message) const {
  return static_cast<int>(std::count_if(messages_.begin(), messages_.end(),
                                        [message](const WindowMessageForTesting& m) { return m.message == message; }));
}

LRESULT MainWindowForTesting::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  // The message carries a pointer to the function, which must stay valid until it has run here.
  if (message == kWmRunUiFunction) {
    (*reinterpret_cast<boost::function<void()>*>(lparam))();
    ++functions_run_;
    return 0;
  }
  // Messages below WM_USER are not kept, so CountOf gives 0 for them, as it does for
  // kWmRunUiFunction, which has returned above.
  if (message >= WM_USER) messages_.push_back({message, wparam, lparam});
  // The end of a pane's safe close: the main frame runs its closing function.
  if (message == kWmSafeCloseDone) {
    (*reinterpret_cast<boost::function<void()>*>(lparam))();
    return 0;
  }
  return CWnd::WindowProc(message, wparam, lparam);
}

}  // namespace testsupport
