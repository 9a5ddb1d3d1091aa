// Visual styles as the system's code reaches them at run time, the common controls'
// version, and the predefined icons.
#include <gmock/gmock.h>

#include "gdi_test_support.h"
#include "win32/gdi_icon.h"
#include "win32/module.h"
#include "win32/resource_table.h"
#include "win32/system_metrics.h"
#include "win32/uxtheme.h"
#include "window_test_support.h"

namespace win32_test {
namespace {

using IsThemedProc = BOOL (*)();
using OpenThemeProc = HTHEME (*)(HWND, LPCWSTR);
using CloseThemeProc = HRESULT (*)(HTHEME);
using SetWindowThemeProc = HRESULT (*)(HWND, LPCWSTR, LPCWSTR);

// Finds a function by its exported name and casts it to the type the caller states. The compiler
// cannot check that type against the function, and an unknown name gives null, so callers test the
// result before calling through it.
template <typename Proc>
Proc Export(HMODULE module, const char* name) {
  return reinterpret_cast<Proc>(GetProcAddress(module, name));
}

class VisualStylesTest : public WindowTest {};

// What the grid's EnableVisualStyles does: the theme library and its calls found at run
// time, theme data for "ListView" opened and closed, the window theme set to "Explorer".
TEST_F(VisualStylesTest, TheThemeLibraryAnswersAsTheGridAsksIt) {
  HWND window = MakeTopLevel();
  const HMODULE theme = LoadLibrary(u"UxTheme.dll");
  ASSERT_NE(theme, nullptr);
  auto is_app_themed = Export<IsThemedProc>(theme, "IsAppThemed");
  auto is_theme_active = Export<IsThemedProc>(theme, "IsThemeActive");
  auto open_theme = Export<OpenThemeProc>(theme, "OpenThemeData");
  auto close_theme = Export<CloseThemeProc>(theme, "CloseThemeData");
  auto set_window_theme = Export<SetWindowThemeProc>(theme, "SetWindowTheme");
  // All five are checked before the first is called, since a call through a null pointer would end
  // the whole test run instead of failing one test.
  ASSERT_TRUE(is_app_themed && is_theme_active && open_theme && close_theme && set_window_theme);
  EXPECT_TRUE(is_app_themed());
  EXPECT_TRUE(is_theme_active());

  HTHEME data = open_theme(window, u"ListView");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(close_theme(data), S_OK);
  // A handle is good for one close. The second is answered with an error and must not disturb
  // anything else.
  EXPECT_EQ(close_theme(data), E_HANDLE) << "closed already";
  EXPECT_EQ(set_window_theme(window, u"Explorer", nullptr), S_OK);
  EXPECT_EQ(win32::WindowThemeAppNameForTesting(window), u"Explorer");
  // Disabling gives empty names.
  EXPECT_EQ(set_window_theme(window, u"", u""), S_OK);
  EXPECT_EQ(win32::WindowThemeAppNameForTesting(window), u"");
  // Without a window there is nothing to set the theme on, and the call says so with E_INVALIDARG.
  EXPECT_EQ(set_window_theme(nullptr, u"Explorer", nullptr), E_INVALIDARG);

  EXPECT_EQ(open_theme(window, u"NoSuchClass"), nullptr);
  // The list is split at the semicolons and read from left to right. The unknown class is passed
  // over and a later name gives the handle, where the unknown class alone gave null.
  HTHEME listed = open_theme(window, u"NoSuchClass;Explorer::Header;ListView");
  ASSERT_NE(listed, nullptr) << "the first known name of the list";
  // Closed through the directly linked function, though it was opened through the pointer found at
  // run time: both work on the same handles.
  EXPECT_EQ(CloseThemeData(listed), S_OK);
  // Comes after the last call through the pointers, which are good only while the library is
  // loaded.
  FreeLibrary(theme);
}

TEST_F(VisualStylesTest, TheCommonControlsAreVersion6) {
  const HMODULE controls = LoadLibrary(u"Comctl32.dll");
  auto get_version = Export<DLLGETVERSIONPROC>(controls, "DllGetVersion");
  ASSERT_NE(get_version, nullptr);
  DLLVERSIONINFO info{};
  // The caller states the size of its structure before the call, and the function goes by it to
  // know how much it may fill in.
  info.cbSize = sizeof info;
  ASSERT_EQ(get_version(&info), S_OK);
  EXPECT_EQ(info.dwMajorVersion, 6u);
  EXPECT_EQ(info.dwMinorVersion, 0u);
  EXPECT_GT(info.dwMajorVersion, 5u) << "the grid's header menu asks for more than 5";
  // Four bytes cover the size field alone, leaving no room for a version, so the call is refused.
  info.cbSize = 4;
  EXPECT_EQ(get_version(&info), E_INVALIDARG);
  EXPECT_NE(GetProcAddress(controls, "InitCommonControlsEx"), nullptr);
}

TEST_F(VisualStylesTest, ThemePartsDrawWithTheLookOfTheControls) {
  HWND window = MakeTopLevel();
  HTHEME header = OpenThemeData(window, u"HEADER");
  HTHEME list = OpenThemeData(window, u"LISTVIEW");
  ASSERT_TRUE(header && list);
  // The header item takes the upper left of the canvas and the list row the lower half, so neither
  // drawing touches the pixels checked for the other.
  Canvas canvas(60, 40);
  const RECT item{0, 0, 40, 20};
  ASSERT_EQ(DrawThemeBackground(header, canvas.dc(), HP_HEADERITEM, HIS_NORMAL, &item, nullptr), S_OK);
  // The header's own item: a raised face.
  EXPECT_EQ(canvas.pixel(20, 10), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(canvas.pixel(0, 0), GetSysColor(COLOR_3DLIGHT));
  // Right and bottom are outside a rectangle, so the last pixel of the 40 by 20 item is (39, 19),
  // where the dark edge of the raised face runs.
  EXPECT_EQ(canvas.pixel(39, 19), GetSysColor(COLOR_3DDKSHADOW));
  ASSERT_EQ(DrawThemeBackground(header, canvas.dc(), HP_HEADERITEM, HIS_HOT, &item, nullptr), S_OK);
  EXPECT_EQ(canvas.pixel(20, 10), GetSysColor(COLOR_3DLIGHT));
  ASSERT_EQ(DrawThemeBackground(header, canvas.dc(), HP_HEADERITEM, HIS_PRESSED, &item, nullptr), S_OK);
  // The shadow colour now stands in the corner where the raised item had its light edge.
  EXPECT_EQ(canvas.pixel(0, 0), GetSysColor(COLOR_BTNSHADOW)) << "sunken";

  // A selected row as the list view fills it, with and without the focus; a clip keeps it in.
  const RECT row{0, 20, 60, 40};
  const RECT clip{0, 20, 30, 40};
  ASSERT_EQ(DrawThemeBackground(list, canvas.dc(), LVP_LISTITEM, LISS_SELECTED, &row, &clip), S_OK);
  EXPECT_EQ(canvas.pixel(10, 30), GetSysColor(COLOR_HIGHLIGHT));
  // The row spans all 60 pixels but the clip ends at x = 30, so x = 50 still has the canvas's
  // white.
  EXPECT_EQ(canvas.pixel(50, 30), RGB(255, 255, 255)) << "outside the clip";
  // Drawn without a clip this time, so the fill reaches x = 50 as well.
  ASSERT_EQ(DrawThemeBackground(list, canvas.dc(), LVP_LISTITEM, LISS_SELECTEDNOTFOCUS, &row, nullptr), S_OK);
  EXPECT_EQ(canvas.pixel(50, 30), GetSysColor(COLOR_BTNFACE));

  // The list theme has no drawing for this part number and refuses it with E_INVALIDARG. A closed
  // theme, as below, gives E_HANDLE instead.
  EXPECT_EQ(DrawThemeBackground(list, canvas.dc(), HP_HEADERITEM + 7, 1, &row, nullptr), E_INVALIDARG);
  EXPECT_EQ(CloseThemeData(header), S_OK);
  EXPECT_EQ(DrawThemeBackground(header, canvas.dc(), HP_HEADERITEM, HIS_NORMAL, &item, nullptr), E_HANDLE);
  CloseThemeData(list);
}

// Whether the icon's pixel at (x, y), drawn on white, leans to the colour's channels.
COLORREF IconPixel(HICON icon, int x, int y) {
  // A new canvas for each call, so nothing from an earlier icon is left under this one. The colour
  // itself is returned, and the table's body functions judge it.
  Canvas canvas(32, 32);
  // Stretched to 32 by 32 whatever the icon's own size, so the same coordinates fit every icon.
  // DI_NORMAL applies the mask, which leaves the canvas white where the icon is transparent.
  EXPECT_TRUE(DrawIconEx(canvas.dc(), 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL));
  return canvas.pixel(x, y);
}

TEST(PredefinedIconsTest, EachIsASharedPictureOfItsKind) {
  // Each row pairs an icon with a test for the colour of its body. The tests use loose channel
  // limits, so a shade may change a little without breaking them, except for the window, which
  // must be pure white.
  const struct {
    LPCWSTR id;
    const char* kind;
    bool (*body)(COLORREF);
  } icons[] = {
      {IDI_ERROR, "red disc", [](COLORREF c) { return GetRValue(c) > 150 && GetBValue(c) < 100; }},
      {IDI_INFORMATION, "blue disc", [](COLORREF c) { return GetBValue(c) > 150 && GetRValue(c) < 100; }},
      {IDI_QUESTION, "blue disc", [](COLORREF c) { return GetBValue(c) > 150 && GetRValue(c) < 100; }},
      {IDI_WARNING, "yellow triangle",
       [](COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) > 150 && GetBValue(c) < 80; }},
      {IDI_SHIELD, "blue shield", [](COLORREF c) { return GetBValue(c) > 150 && GetRValue(c) < 100; }},
      {IDI_APPLICATION, "window", [](COLORREF c) { return c == RGB(255, 255, 255); }},
  };
  for (const auto& icon : icons) {
    // Adds the kind to any failure message in this round of the loop, which would otherwise not
    // say which icon it was.
    SCOPED_TRACE(icon.kind);
    HICON handle = LoadIcon(nullptr, icon.id);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(LoadIcon(nullptr, icon.id), handle) << "one shared handle";
    SIZE size{};
    ASSERT_TRUE(win32::GetIconSizeForTesting(handle, &size));
    EXPECT_EQ(size.cx, GetSystemMetrics(SM_CXICON));
    // Away from the mark in the middle, at the picture's body; the corner shows through.
    const COLORREF body = IconPixel(handle, 12, 22);
    EXPECT_TRUE(icon.body(body)) << std::hex << body;
    EXPECT_EQ(IconPixel(handle, 0, 0), RGB(255, 255, 255));
  }
  // Two names for one icon, so the shared handle must be the same too.
  EXPECT_EQ(LoadIcon(nullptr, IDI_HAND), LoadIcon(nullptr, IDI_ERROR));
  EXPECT_EQ(LoadIcon(nullptr, IDI_WINLOGO) != nullptr, true);

  // A caller that destroys a shared icon does not spoil it for the others.
  DestroyIcon(LoadIcon(nullptr, IDI_QUESTION));
  SIZE size{};
  EXPECT_TRUE(win32::GetIconSizeForTesting(LoadIcon(nullptr, IDI_QUESTION), &size));

  // Cleared first, so that the code read afterwards can only come from the failed load and not
  // from an earlier call.
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(LoadIcon(nullptr, MAKEINTRESOURCEW(1)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

}  // namespace
}  // namespace win32_test
