#include "win32/window_class.h"

#include <algorithm>
#include <cstring>

#include "text_convert.h"
#include "window_class_registry.h"
#include "window_state.h"

using namespace win32::internal;

namespace win32::internal {

std::shared_ptr<WindowClass> FindClassLocked(LPCWSTR name, HINSTANCE instance) {
  auto& classes = StateLocked().classes;
  auto matches = [name](const std::shared_ptr<WindowClass>& c) {
    if (!name) return false;
    if (IsAtomName(name)) return c->atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
    return NamesEqual(c->name, name);
  };
  std::shared_ptr<WindowClass> global;
  std::shared_ptr<WindowClass> any;
  int any_count = 0;
  for (const auto& c : classes) {
    if (!matches(c)) continue;
    if (c->instance == instance) return c;
    if ((c->style & CS_GLOBALCLASS) && !global) global = c;
    any = c;
    ++any_count;
  }
  if (global) return global;
  return any_count == 1 ? any : nullptr;
}

}  // namespace win32::internal

namespace {

struct ClassFields {
  UINT style;
  WNDPROC proc;
  int class_extra;
  int window_extra;
  HINSTANCE instance;
  HICON icon;
  HICON small_icon;
  HCURSOR cursor;
  HBRUSH background;
  LPCWSTR menu_name;
  std::u16string name;
};

ATOM Register(const ClassFields& fields) {
  if (fields.name.empty() || !fields.proc || fields.class_extra < 0 || fields.window_extra < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  UiGuard lock(UiLock());
  auto& state = StateLocked();
  for (const auto& c : state.classes) {
    if (c->instance == fields.instance && NamesEqual(c->name, fields.name)) {
      SetLastError(ERROR_CLASS_ALREADY_EXISTS);
      return 0;
    }
  }
  auto made = std::make_shared<WindowClass>();
  made->name = fields.name;
  made->atom = state.next_atom++;
  made->style = fields.style;
  made->proc = fields.proc;
  made->instance = fields.instance;
  made->icon = fields.icon;
  made->small_icon = fields.small_icon;
  made->cursor = fields.cursor;
  made->background = fields.background;
  if (fields.menu_name && !IsAtomName(fields.menu_name)) {
    made->menu_name_text = fields.menu_name;
    made->menu_name = made->menu_name_text.c_str();
  } else {
    made->menu_name = fields.menu_name;
  }
  made->window_extra = fields.window_extra;
  made->extra.assign(static_cast<size_t>(fields.class_extra), 0);
  state.classes.push_back(made);
  return made->atom;
}

std::u16string NarrowName(LPCSTR name) {
  if (!name) return {};
  if ((reinterpret_cast<ULONG_PTR>(name) >> 16) == 0) {
    return NameKey(reinterpret_cast<LPCWSTR>(name));
  }
  return FromAnsi(name);
}

LPCWSTR WideMenuName(LPCSTR name, std::u16string* storage) {
  if (!name || (reinterpret_cast<ULONG_PTR>(name) >> 16) == 0) {
    return reinterpret_cast<LPCWSTR>(name);
  }
  *storage = FromAnsi(name);
  return storage->c_str();
}

WindowClass* ClassOfLocked(HWND window) {
  Window* found = FindOrFailLocked(window);
  return found ? found->window_class.get() : nullptr;
}

}  // namespace

ATOM RegisterClassW(const WNDCLASSW* wc) {
  if (!wc || !wc->lpszClassName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return Register({wc->style, wc->lpfnWndProc, wc->cbClsExtra, wc->cbWndExtra, wc->hInstance, wc->hIcon, nullptr,
                   wc->hCursor, wc->hbrBackground, wc->lpszMenuName, NameKey(wc->lpszClassName)});
}

ATOM RegisterClassExW(const WNDCLASSEXW* wc) {
  if (!wc || wc->cbSize != sizeof(WNDCLASSEXW) || !wc->lpszClassName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return Register({wc->style, wc->lpfnWndProc, wc->cbClsExtra, wc->cbWndExtra, wc->hInstance, wc->hIcon, wc->hIconSm,
                   wc->hCursor, wc->hbrBackground, wc->lpszMenuName, NameKey(wc->lpszClassName)});
}

ATOM RegisterClassA(const WNDCLASSA* wc) {
  if (!wc || !wc->lpszClassName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::u16string menu;
  return Register({wc->style, wc->lpfnWndProc, wc->cbClsExtra, wc->cbWndExtra, wc->hInstance, wc->hIcon, nullptr,
                   wc->hCursor, wc->hbrBackground, WideMenuName(wc->lpszMenuName, &menu),
                   NarrowName(wc->lpszClassName)});
}

ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
  if (!wc || wc->cbSize != sizeof(WNDCLASSEXA) || !wc->lpszClassName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::u16string menu;
  return Register({wc->style, wc->lpfnWndProc, wc->cbClsExtra, wc->cbWndExtra, wc->hInstance, wc->hIcon, wc->hIconSm,
                   wc->hCursor, wc->hbrBackground, WideMenuName(wc->lpszMenuName, &menu),
                   NarrowName(wc->lpszClassName)});
}

BOOL UnregisterClassW(LPCWSTR class_name, HINSTANCE instance) {
  UiGuard lock(UiLock());
  auto& classes = StateLocked().classes;
  auto it = std::find_if(classes.begin(), classes.end(), [&](const auto& c) {
    if (c->instance != instance) return false;
    if (IsAtomName(class_name)) {
      return c->atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(class_name));
    }
    return class_name && NamesEqual(c->name, class_name);
  });
  if (it == classes.end()) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  if ((*it)->window_count > 0) {
    SetLastError(ERROR_CLASS_HAS_WINDOWS);
    return FALSE;
  }
  classes.erase(it);
  return TRUE;
}

BOOL UnregisterClassA(LPCSTR class_name, HINSTANCE instance) {
  if ((reinterpret_cast<ULONG_PTR>(class_name) >> 16) == 0) {
    return UnregisterClassW(reinterpret_cast<LPCWSTR>(class_name), instance);
  }
  const std::u16string wide = FromAnsi(class_name);
  return UnregisterClassW(wide.c_str(), instance);
}

BOOL GetClassInfoExW(HINSTANCE instance, LPCWSTR class_name, LPWNDCLASSEXW wc) {
  if (!wc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  UiGuard lock(UiLock());
  auto found = FindClassLocked(class_name, instance);
  if (!found) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  wc->cbSize = sizeof(WNDCLASSEXW);
  wc->style = found->style;
  wc->lpfnWndProc = found->proc;
  wc->cbClsExtra = static_cast<int>(found->extra.size());
  wc->cbWndExtra = found->window_extra;
  wc->hInstance = found->instance;
  wc->hIcon = found->icon;
  wc->hCursor = found->cursor;
  wc->hbrBackground = found->background;
  wc->lpszMenuName = found->menu_name;
  wc->lpszClassName = found->name.c_str();
  wc->hIconSm = found->small_icon;
  return TRUE;
}

BOOL GetClassInfoW(HINSTANCE instance, LPCWSTR class_name, LPWNDCLASSW wc) {
  WNDCLASSEXW ex{};
  if (!wc || !GetClassInfoExW(instance, class_name, &ex)) return FALSE;
  *wc = {ex.style, ex.lpfnWndProc, ex.cbClsExtra,    ex.cbWndExtra,   ex.hInstance,
         ex.hIcon, ex.hCursor,     ex.hbrBackground, ex.lpszMenuName, ex.lpszClassName};
  return TRUE;
}

int GetClassNameW(HWND window, LPWSTR class_name, int max_count) {
  UiGuard lock(UiLock());
  WindowClass* wc = ClassOfLocked(window);
  return wc ? CopyOut(wc->name, class_name, max_count) : 0;
}

int GetClassNameA(HWND window, LPSTR class_name, int max_count) {
  UiGuard lock(UiLock());
  WindowClass* wc = ClassOfLocked(window);
  return wc ? CopyOutAnsi(wc->name, class_name, max_count) : 0;
}

namespace {

template <typename T>
bool ExtraSlot(std::vector<BYTE>& extra, int index, T** slot) {
  if (index < 0 || static_cast<size_t>(index) + sizeof(T) > extra.size()) {
    SetLastError(ERROR_INVALID_INDEX);
    return false;
  }
  *slot = reinterpret_cast<T*>(extra.data() + index);
  return true;
}

// Reads (value null) or replaces a class field; the old value is answered.
ULONG_PTR ClassField(HWND window, int index, const LONG_PTR* value, bool wide) {
  UiGuard lock(UiLock());
  WindowClass* wc = ClassOfLocked(window);
  if (!wc) return 0;
  auto swap = [value](auto& field) {
    const ULONG_PTR old = (ULONG_PTR)(field);
    if (value) field = (std::remove_reference_t<decltype(field)>)(*value);
    return old;
  };
  switch (index) {
    case GCLP_MENUNAME:
      return reinterpret_cast<ULONG_PTR>(wc->menu_name);
    case GCLP_HBRBACKGROUND:
      return swap(wc->background);
    case GCLP_HCURSOR:
      return swap(wc->cursor);
    case GCLP_HICON:
      return swap(wc->icon);
    case GCLP_HICONSM:
      return swap(wc->small_icon);
    case GCLP_HMODULE:
      return swap(wc->instance);
    case GCL_CBWNDEXTRA:
      return static_cast<ULONG_PTR>(wc->window_extra);
    case GCL_CBCLSEXTRA:
      return wc->extra.size();
    case GCLP_WNDPROC:
      return swap(wc->proc);
    case GCL_STYLE:
      return swap(wc->style);
    case GCW_ATOM:
      return wc->atom;
    default:
      break;
  }
  if (wide) {
    LONG_PTR* slot = nullptr;
    if (!ExtraSlot(wc->extra, index, &slot)) return 0;
    const LONG_PTR old = *slot;
    if (value) *slot = *value;
    return static_cast<ULONG_PTR>(old);
  }
  LONG* slot = nullptr;
  if (!ExtraSlot(wc->extra, index, &slot)) return 0;
  const LONG old = *slot;
  if (value) *slot = static_cast<LONG>(*value);
  return static_cast<ULONG_PTR>(static_cast<DWORD>(old));
}

}  // namespace

ULONG_PTR GetClassLongPtrW(HWND window, int index) { return ClassField(window, index, nullptr, true); }

ULONG_PTR SetClassLongPtrW(HWND window, int index, LONG_PTR value) { return ClassField(window, index, &value, true); }

DWORD GetClassLongW(HWND window, int index) { return static_cast<DWORD>(ClassField(window, index, nullptr, false)); }

DWORD SetClassLongW(HWND window, int index, LONG value) {
  const LONG_PTR wide = value;
  return static_cast<DWORD>(ClassField(window, index, &wide, false));
}
