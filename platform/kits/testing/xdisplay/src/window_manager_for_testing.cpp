/*
 * Starts openbox as a child process and polls until it has either exited or announced itself on
 * the root window. The pid is kept only after an announcement, so a positive pid_ means there is a
 * child to stop. The destructor ends that child first and clears its root properties afterwards.
 */
#include "kit_testing/window_manager_for_testing.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kit_testing {
namespace {

// The root window's announcement of a running window manager.
bool Announced(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                         &left, &data) != Success) {
    return false;
  }
  if (data) XFree(data);
  if (type != XA_WINDOW || count != 1) return false;
  // The work area comes once it took over the screen's windows.
  const Atom area = XInternAtom(display, "_NET_WORKAREA", False);
  data = nullptr;
  // The work area has four numbers for each desktop; only the first four are asked for, so count
  // is 4 however many desktops there are.
  if (XGetWindowProperty(display, DefaultRootWindow(display), area, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                         &left, &data) != Success) {
    return false;
  }
  if (data) XFree(data);
  return type == XA_CARDINAL && count >= 4;
}

}  // namespace

WindowManagerForTesting::WindowManagerForTesting(const std::string& display_name) : display_name_(display_name) {
  if (display_name_.empty()) {
    error_ = "no test display";
    return;
  }
  const pid_t child = fork();
  if (child == 0) {
    // Linux ties this signal to the thread that forked, so the thread that makes the object must
    // live as long as the window manager is needed.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int null_fd = open("/dev/null", O_RDWR);
    if (null_fd >= 0) {
      dup2(null_fd, STDIN_FILENO);
      dup2(null_fd, STDOUT_FILENO);
      dup2(null_fd, STDERR_FILENO);
    }
    setenv("DISPLAY", display_name_.c_str(), 1);
    execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
    _exit(127);
  }
  if (child < 0) {
    error_ = "openbox could not be started (fork failed)";
    return;
  }
  Display* display = XOpenDisplay(display_name_.c_str());
  // Opens no connection: only the polling of WaitUntil is used, which needs none.
  XScreenForTesting waits(std::string{});
  const bool up = display != nullptr && waits.WaitUntil([&] {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      // 127 is the child's own exit code after execlp failed.
      installed_ = !(WIFEXITED(status) && WEXITSTATUS(status) == 127);
      error_ =
          installed_ ? "openbox stopped as it started" : "openbox is not installed (scripts/install-deps installs it)";
      return true;
    }
    return Announced(display);
  });
  if (display) XCloseDisplay(display);
  // The wait also ends with true when the child has exited; error_ tells the two cases apart.
  if (up && error_.empty()) {
    pid_ = child;
    return;
  }
  if (error_.empty()) error_ = "openbox did not announce itself on the display";
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

WindowManagerForTesting::~WindowManagerForTesting() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // Waiting for the end comes before the deletion below, so the window manager cannot set the
  // properties again.
  waitpid(pid_, nullptr, 0);
  // A window manager that ends leaves the windows it framed on the root window again; its
  // announcement goes too, whatever it left.
  Display* display = XOpenDisplay(display_name_.c_str());
  if (!display) return;
  for (const char* name : {"_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK"}) {
    XDeleteProperty(display, DefaultRootWindow(display), XInternAtom(display, name, False));
  }
  XSync(display, False);
  XCloseDisplay(display);
}

}  // namespace kit_testing
