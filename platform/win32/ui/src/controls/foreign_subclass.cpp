#include "foreign_subclass.h"

#include "win32/message.h"
#include "win32/window.h"

namespace win32::internal {

bool ForeignSubclass::Install(HWND target, HWND owner) const {
  if (!IsWindow(target) || GetPropW(target, proc_property)) return false;
  SetPropW(target, owner_property, owner);
  SetPropW(target, proc_property,
           reinterpret_cast<HANDLE>(SetWindowLongPtrW(target, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc))));
  return true;
}

void ForeignSubclass::Uninstall(HWND target, HWND owner) const {
  if (!IsWindow(target) || GetPropW(target, owner_property) != owner) return;
  if (GetWindowLongPtrW(target, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(proc)) {
    SetWindowLongPtrW(target, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GetPropW(target, proc_property)));
    RemovePropW(target, proc_property);
  }
  RemovePropW(target, owner_property);
}

HWND ForeignSubclass::OwnerOf(HWND target) const { return static_cast<HWND>(GetPropW(target, owner_property)); }

LRESULT ForeignSubclass::CallPrevious(HWND target, UINT message, WPARAM wparam, LPARAM lparam) const {
  auto previous = reinterpret_cast<WNDPROC>(GetPropW(target, proc_property));
  if (message == WM_NCDESTROY) {
    if (previous) SetWindowLongPtrW(target, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    RemovePropW(target, proc_property);
    RemovePropW(target, owner_property);
  }
  return previous ? CallWindowProcW(previous, target, message, wparam, lparam)
                  : DefWindowProcW(target, message, wparam, lparam);
}

}  // namespace win32::internal
