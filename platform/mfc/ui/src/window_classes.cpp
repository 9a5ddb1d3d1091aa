/*
 * Registers window classes over DefWindowProcW and returns their names. FrameworkWindowClass takes
 * a fixed name, while AfxRegisterWndClass builds one from the attributes, so equal attributes
 * share a class. Both reuse a class that is already registered.
 */
#include "window_classes.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

#include "mfc/resource_handle.h"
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
  // Windows expects a system colour index plus one in place of a brush, since index 0 would
  // otherwise read as no brush: colour 5 is passed as 6.
  if (background_colour >= 0) wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(background_colour + 1));
  wc.lpszClassName = name;
  RegisterClassExW(&wc);
  return name;
}

}  // namespace mfc::detail

LPCWSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
  // One name per set of attributes, kept for the life of the process as the class is.
  static std::mutex mutex;
  // Set nodes do not move when others are added, so returned c_str() pointers stay valid.
  static std::set<std::u16string>* names = new std::set<std::u16string>;
  HINSTANCE instance = AfxGetInstanceHandle();
  char narrow[160];
  if (hCursor == nullptr && hbrBackground == nullptr && hIcon == nullptr) {
    std::snprintf(narrow, sizeof narrow, "Afx:%p:%x", static_cast<void*>(instance), nClassStyle);
  } else {
    std::snprintf(narrow, sizeof narrow, "Afx:%p:%x:%p:%p:%p", static_cast<void*>(instance), nClassStyle,
                  static_cast<void*>(hCursor), static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
  }
  const std::u16string name(narrow, narrow + std::strlen(narrow));
  std::lock_guard<std::mutex> lock(mutex);
  auto [it, added] = names->insert(name);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  if (!added && GetClassInfoExW(instance, it->c_str(), &existing)) return it->c_str();
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = nClassStyle;
  wc.lpfnWndProc = &DefWindowProcW;
  wc.hInstance = instance;
  wc.hCursor = hCursor;
  wc.hbrBackground = hbrBackground;
  wc.hIcon = hIcon;
  wc.lpszClassName = it->c_str();
  // If registration fails but the class is found, it is used. Otherwise the name is removed again
  // before null is returned.
  if (RegisterClassExW(&wc) == 0 && !GetClassInfoExW(instance, it->c_str(), &existing)) {
    names->erase(it);
    return nullptr;
  }
  return it->c_str();
}
