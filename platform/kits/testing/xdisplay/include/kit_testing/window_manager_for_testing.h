// A window manager from Debian (openbox) on the test display, for the tests of how the
// terminal's windows behave on a desktop: framed, moved, sized, maximised and closed by it.
// The other tests of a program run with no window manager, so the object stops it again
// and takes its marks off the root window (_NET_SUPPORTED, _NET_SUPPORTING_WM_CHECK),
// which the display's clients would otherwise still trust.

#ifndef PLATFORM_KITS_TESTING_XDISPLAY_INCLUDE_KIT_TESTING_WINDOW_MANAGER_FOR_TESTING_H_
#define PLATFORM_KITS_TESTING_XDISPLAY_INCLUDE_KIT_TESTING_WINDOW_MANAGER_FOR_TESTING_H_

#include <sys/types.h>

#include <string>

#include "kit_testing/x_display_for_testing.h"

namespace kit_testing {

class WindowManagerForTesting {
 public:
  explicit WindowManagerForTesting(const std::string& display_name = TestDisplayName());
  ~WindowManagerForTesting();
  WindowManagerForTesting(const WindowManagerForTesting&) = delete;
  WindowManagerForTesting& operator=(const WindowManagerForTesting&) = delete;

  // True once the window manager runs and has announced itself on the root window; else
  // `error()` says why (not installed: scripts/install-deps installs it).
  bool running() const { return pid_ > 0; }
  const std::string& error() const { return error_; }
  // False when the machine has no openbox at all, which a test may skip for.
  bool installed() const { return installed_; }

 private:
  std::string display_name_;
  pid_t pid_ = -1;
  std::string error_;
  bool installed_ = true;
};

}  // namespace kit_testing

#endif  // PLATFORM_KITS_TESTING_XDISPLAY_INCLUDE_KIT_TESTING_WINDOW_MANAGER_FOR_TESTING_H_
