// The terminal's main frame as the client module sees it, for tests on the UI thread: it
// runs the functions workers send with 3237 and the closing functions of 3239, and records
// every other message the module sends or posts it (19033 with its error number, 2027,
// 2030, 2037, 3239, 3240, ...). Creating it makes
// it the module's main window (SetMainHWND); with `as_cache_main_window` it is also the
// data cache's main window, which API errors go to. Destroying it takes both back.
//
// Made, used and destroyed on the UI thread; messages() may be read there only.

#ifndef TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_MAIN_WINDOW_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_MAIN_WINDOW_FOR_TESTING_H_

#include <vector>

#include "mfc/wnd.h"

namespace testsupport {

struct WindowMessageForTesting {
  UINT message = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;

  bool operator==(const WindowMessageForTesting&) const = default;
};

class MainWindowForTesting : public CWnd {
 public:
  explicit MainWindowForTesting(bool as_cache_main_window = false);
  MainWindowForTesting(const MainWindowForTesting&) = delete;
  MainWindowForTesting& operator=(const MainWindowForTesting&) = delete;
  ~MainWindowForTesting() override;

  // The messages received so far (3237 not among them), in order.
  const std::vector<WindowMessageForTesting>& messages() const { return messages_; }
  int CountOf(UINT message) const;
  // How many functions of 3237 ran.
  int functions_run() const { return functions_run_; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  std::vector<WindowMessageForTesting> messages_;
  int functions_run_ = 0;
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_MAIN_WINDOW_FOR_TESTING_H_
