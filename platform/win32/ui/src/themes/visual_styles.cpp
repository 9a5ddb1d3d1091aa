/*
 * Draws list items, header items and buttons for the UxTheme calls and answers the common
 * controls' version query. A theme handle is the address of a small heap record, and a
 * mutex-guarded set of open records decides whether a handle is valid before it is dereferenced.
 * OpenThemeData adds a record for the first class it can draw, DrawThemeBackground looks the
 * record up and picks a drawing routine by class and part, and CloseThemeData removes and frees
 * it. SetWindowTheme keeps names per window in a second guarded map, which drawing does not
 * consult. A constant initialised at load enters the functions in the system module table.
 */
#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>

#include "../controls/control_drawing.h"
#include "win32/commctrl.h"
#include "win32/dc.h"
#include "win32/dc_clip.h"
#include "win32/system_metrics.h"
#include "win32/system_modules.h"
#include "win32/uxtheme.h"
#include "win32/window.h"

namespace {

enum class ThemeClass { kListView, kHeader, kButton };

struct Theme {
  ThemeClass drawn;
};

// The set owns the records: a pointer is in it from OpenThemeData until CloseThemeData, and the
// mutex must be held to read or change it.
struct Themes {
  std::mutex mutex;
  std::set<Theme*> open;
};

Themes& GetThemes() {
  // Allocated once and not destroyed, so calls made while other static objects are being torn down
  // still find a working mutex and set.
  static Themes* const themes = new Themes;
  return *themes;
}

std::u16string Upper(std::u16string_view text) {
  std::u16string upper(text);
  // Folds ASCII letters only, independent of locale: 'a' (97) becomes 65, 'A', and other
  // characters pass through unchanged.
  for (char16_t& c : upper) c = c >= u'a' && c <= u'z' ? c - 32 : c;
  return upper;
}

// "Explorer::ListView" names the class "ListView" of the sub-application "Explorer".
std::optional<ThemeClass> ClassNamed(std::u16string_view name) {
  // The last "::" counts. In "Explorer::ListView" it is at 8, so 10 characters go and "ListView"
  // is left; a name without "::" is compared whole.
  const size_t scope = name.rfind(u"::");
  if (scope != std::u16string_view::npos) name.remove_prefix(scope + 2);
  const std::u16string upper = Upper(name);
  if (upper == u"LISTVIEW") return ThemeClass::kListView;
  if (upper == u"HEADER") return ThemeClass::kHeader;
  if (upper == u"BUTTON") return ThemeClass::kButton;
  return std::nullopt;
}

// The handle is compared by address and not dereferenced, so null, closed or foreign values give
// nullptr. The lock ends with the call, so the record must stay open while the caller uses the
// result.
Theme* OpenTheme(HTHEME handle) {
  auto* theme = reinterpret_cast<Theme*>(handle);
  Themes& themes = GetThemes();
  std::lock_guard<std::mutex> lock(themes.mutex);
  return themes.open.contains(theme) ? theme : nullptr;
}

// What SetWindowTheme left on each window: its sub-application name and class list.
struct WindowThemeNames {
  std::mutex mutex;
  std::map<HWND, std::pair<std::u16string, std::u16string>> names;
};

WindowThemeNames& GetWindowThemeNames() {
  static WindowThemeNames* const names = new WindowThemeNames;
  return *names;
}

// Returns a copy made under the lock, so callers need no lock to read it. A window with no entry
// gives two empty strings.
std::pair<std::u16string, std::u16string> NamesOf(HWND window) {
  WindowThemeNames& names = GetWindowThemeNames();
  std::lock_guard<std::mutex> lock(names.mutex);
  const auto found = names.names.find(window);
  return found == names.names.end() ? std::pair<std::u16string, std::u16string>() : found->second;
}

HRESULT DrawListItem(HDC dc, const RECT& rect, int state) {
  switch (state) {
    case LISS_SELECTED:
    case LISS_HOTSELECTED:
      win32::internal::FillSolid(dc, rect, win32::internal::SelectionColour(true));
      return S_OK;
    case LISS_SELECTEDNOTFOCUS:
      win32::internal::FillSolid(dc, rect, win32::internal::SelectionColour(false));
      return S_OK;
    // Any other state, disabled and hot included, gets the plain window colour, so a list item
    // does not fail on an unfamiliar state.
    default:
      win32::internal::FillSolid(dc, rect, GetSysColor(COLOR_WINDOW));
      return S_OK;
  }
}

HRESULT DrawButtonPart(HDC dc, const RECT& rect, int part, int state) {
  switch (part) {
    case BP_PUSHBUTTON:
      win32::internal::DrawButtonFace(dc, rect, state == PBS_PRESSED, state == PBS_DEFAULTED);
      return S_OK;
    case BP_CHECKBOX:
      // States come in fours: normal, hot, pressed, disabled. CBS_CHECKEDPRESSED is 7: 7 is at
      // least CBS_CHECKEDNORMAL (5), so the mark is set, and (7 - 1) % 4 is 2, pressed. For 8 the
      // remainder is 3, disabled.
      win32::internal::DrawCheckBox(dc, rect, state >= CBS_CHECKEDNORMAL ? 1u : 0u, (state - 1) % 4 == 2,
                                    (state - 1) % 4 != 3);
      return S_OK;
    case BP_RADIOBUTTON:
      win32::internal::DrawRadioButton(dc, rect, state >= RBS_CHECKEDNORMAL, (state - 1) % 4 == 2,
                                       (state - 1) % 4 != 3);
      return S_OK;
    default:
      return E_INVALIDARG;
  }
}

}  // namespace

BOOL IsAppThemed() { return TRUE; }

BOOL IsThemeActive() { return TRUE; }

// Tries the names from left to right and opens the first one known. For "Foo;Button", "Foo"
// matches nothing and four characters are dropped; "Button" has no semicolon, so the list size
// serves as its end. The window plays no part in the choice.
HTHEME OpenThemeData(HWND, LPCWSTR classList) {
  if (classList == nullptr) return nullptr;
  std::u16string_view list(classList);
  while (!list.empty()) {
    const size_t end = std::min(list.find(u';'), list.size());
    if (std::optional<ThemeClass> drawn = ClassNamed(list.substr(0, end))) {
      auto* theme = new Theme{*drawn};
      Themes& themes = GetThemes();
      std::lock_guard<std::mutex> lock(themes.mutex);
      themes.open.insert(theme);
      return reinterpret_cast<HTHEME>(theme);
    }
    // The last name has no semicolon after it, so end + 1 would pass the end of the view; the cap
    // leaves it empty and ends the loop.
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return nullptr;
}

HRESULT CloseThemeData(HTHEME handle) {
  auto* theme = reinterpret_cast<Theme*>(handle);
  Themes& themes = GetThemes();
  std::lock_guard<std::mutex> lock(themes.mutex);
  // Erasing first proves that the handle is open, so closing twice or passing null returns
  // E_HANDLE and deletes nothing.
  if (themes.open.erase(theme) == 0) return E_HANDLE;
  delete theme;
  return S_OK;
}

HRESULT SetWindowTheme(HWND window, LPCWSTR subAppName, LPCWSTR subIdList) {
  if (!IsWindow(window)) return E_INVALIDARG;
  WindowThemeNames& names = GetWindowThemeNames();
  std::lock_guard<std::mutex> lock(names.mutex);
  // A window's first call creates its entry with empty names. After that a null argument leaves
  // the stored name as it was.
  auto& [app, ids] = names.names[window];
  if (subAppName != nullptr) app = subAppName;
  if (subIdList != nullptr) ids = subIdList;
  return S_OK;
}

HRESULT DrawThemeBackground(HTHEME handle, HDC dc, int part, int state, const RECT* rect, const RECT* clip) {
  const Theme* theme = OpenTheme(handle);
  if (theme == nullptr) return E_HANDLE;
  if (dc == nullptr || rect == nullptr) return E_INVALIDARG;
  // The caller's clip region comes back with RestoreDC. The switch therefore sets a result instead
  // of returning, since a return between the two calls would leave the DC narrowed.
  const int saved = SaveDC(dc);
  if (clip != nullptr) IntersectClipRect(dc, clip->left, clip->top, clip->right, clip->bottom);
  // Stands for parts that no case below draws.
  HRESULT result = E_INVALIDARG;
  switch (theme->drawn) {
    case ThemeClass::kListView:
      if (part == LVP_LISTITEM) result = DrawListItem(dc, *rect, state);
      break;
    case ThemeClass::kHeader:
      if (part == HP_HEADERITEM) {
        win32::internal::DrawHeaderItemFace(dc, *rect, state == HIS_HOT, state == HIS_PRESSED);
        result = S_OK;
      }
      break;
    case ThemeClass::kButton:
      result = DrawButtonPart(dc, *rect, part, state);
      break;
  }
  RestoreDC(dc, saved);
  return result;
}

HRESULT CommonControlsDllGetVersion(DLLVERSIONINFO* info) {
  // The size must match exactly, so a caller passing the larger DLLVERSIONINFO2 is refused.
  if (info == nullptr || info->cbSize != sizeof(DLLVERSIONINFO)) return E_INVALIDARG;
  info->dwMajorVersion = 6;
  info->dwMinorVersion = 0;
  info->dwBuildNumber = 0;
  info->dwPlatformID = DLLVER_PLATFORM_NT;
  return S_OK;
}

namespace win32 {

std::u16string WindowThemeAppNameForTesting(HWND window) { return NamesOf(window).first; }

std::u16string WindowThemeIdListForTesting(HWND window) { return NamesOf(window).second; }

}  // namespace win32

namespace {

template <typename Function>
void Export(std::string_view module, std::string_view name, Function* function) {
  // The cast drops the signature, so whoever looks the function up must cast it back to the same
  // type before calling.
  win32::RegisterSystemModuleExport(module, name, reinterpret_cast<FARPROC>(function));
}

// The system's code reaches these through LoadLibrary and GetProcAddress, as it checks for
// the theme library at run time; they are there from the moment the window system loads.
bool RegisterExports() {
  Export("UxTheme", "IsAppThemed", &IsAppThemed);
  Export("UxTheme", "IsThemeActive", &IsThemeActive);
  Export("UxTheme", "OpenThemeData", &OpenThemeData);
  Export("UxTheme", "CloseThemeData", &CloseThemeData);
  Export("UxTheme", "SetWindowTheme", &SetWindowTheme);
  Export("UxTheme", "DrawThemeBackground", &DrawThemeBackground);
  Export("Comctl32", "DllGetVersion", &CommonControlsDllGetVersion);
  Export("Comctl32", "InitCommonControlsEx", &InitCommonControlsEx);
  return true;
}

// The value matters less than its initialiser, which runs the registration during static
// initialisation.
const bool g_exports_registered = RegisterExports();

}  // namespace
