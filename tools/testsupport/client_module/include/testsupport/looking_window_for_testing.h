// A window that runs `look` when its message arrives: a test posts kLook to it from a modal
// responder, so that it looks at a menu or box while the loop runs (then ends it).

#ifndef TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_LOOKING_WINDOW_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_LOOKING_WINDOW_FOR_TESTING_H_

#include <functional>

#include "mfc/wnd.h"

namespace testsupport {

class LookingWindowForTesting : public CWnd {
 public:
  static constexpr UINT kLook = WM_APP + 9;
  std::function<void()> look;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kLook && look) {
      look();
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_LOOKING_WINDOW_FOR_TESTING_H_
