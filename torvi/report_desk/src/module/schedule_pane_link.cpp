#include "report_desk/schedule_pane_link.h"

namespace report_desk {

namespace {

HWND& Window() {
  static HWND window = nullptr;
  return window;
}

}  // namespace

HWND SchedulePaneWindow() { return Window(); }
void SetSchedulePaneWindow(HWND window) { Window() = window; }

}  // namespace report_desk
