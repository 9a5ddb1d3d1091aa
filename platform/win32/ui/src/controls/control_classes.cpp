#include "control_classes.h"

#include "win32/commctrl.h"

namespace win32::internal {
namespace {

// System classes exist before any module of the program creates a window, as Windows
// has them; the list grows with the controls.
bool RegisterControlClasses() {
  RegisterStaticClass();
  RegisterButtonClass();
  RegisterEditClasses();
  RegisterScrollBarClass();
  RegisterListBoxClasses();
  RegisterComboBoxClass();
  RegisterDateTimeClasses();
  RegisterProgressClass();
  RegisterUpDownClass();
  RegisterHotKeyClass();
  RegisterLinkClass();
  RegisterToolTipClass();
  return true;
}

const bool g_controls_registered = RegisterControlClasses();

}  // namespace
}  // namespace win32::internal

void InitCommonControls() {}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
  return init && init->dwSize == sizeof(INITCOMMONCONTROLSEX);
}
