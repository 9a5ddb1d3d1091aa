#include "window_classes.h"

#include "win32/cursor.h"
#include "win32/window.h"

namespace mfc::detail {

LPCWSTR FrameworkWindowClass(LPCWSTR name, UINT style, int background_colour) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  if (GetClassInfoExW(nullptr, name, &existing)) return name;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = style | CS_GLOBALCLASS;
  wc.lpfnWndProc = &DefWindowProcW;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  if (background_colour >= 0) wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(background_colour + 1));
  wc.lpszClassName = name;
  RegisterClassExW(&wc);
  return name;
}

}  // namespace mfc::detail
