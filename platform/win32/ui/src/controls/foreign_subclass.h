// Subclassing a window a control does not own (an up-down's buddy, a tooltip's tool),
// with the control and the previous procedure kept in two properties of that window, so
// that other subclasses may come before or after. Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_CONTROLS_FOREIGN_SUBCLASS_H_
#define PLATFORM_WIN32_UI_SRC_CONTROLS_FOREIGN_SUBCLASS_H_

#include "win32/types.h"
#include "win32/window_class.h"

namespace win32::internal {

struct ForeignSubclass {
  const char16_t* owner_property;
  const char16_t* proc_property;
  WNDPROC proc;

  // False when the window is gone or is subclassed so already.
  bool Install(HWND target, HWND owner) const;
  // Takes the procedure off while it is still the outermost one; the owner is forgotten
  // either way (the procedure then only passes messages on).
  void Uninstall(HWND target, HWND owner) const;
  // The control that subclassed `target`, null when none does.
  HWND OwnerOf(HWND target) const;
  // For the subclass procedure: the previous procedure's answer. At WM_NCDESTROY the
  // subclass takes itself off first.
  LRESULT CallPrevious(HWND target, UINT message, WPARAM wparam, LPARAM lparam) const;
};

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_CONTROLS_FOREIGN_SUBCLASS_H_
