#include "common_control_classes.h"

namespace win32::internal {
namespace {

// System classes exist before any module of the program creates a window, as Windows
// has them.
bool RegisterCommonControlClasses() {
  RegisterHeaderClass();
  RegisterListViewClass();
  RegisterTreeViewClass();
  RegisterTabControlClass();
  return true;
}

const bool g_common_controls_registered = RegisterCommonControlClasses();

}  // namespace
}  // namespace win32::internal
