// Top-level windows on a real X server as a task bar and a window switcher list them: each
// with its own text as its title (_NET_WM_NAME and WM_NAME, following SetWindowText), the
// program's name as its class (WM_CLASS), and an icon (_NET_WM_ICON): its class's, or, for
// a window with none, the application's. A window without text is listed with no title.
#include <gmock/gmock.h>

#include <errno.h>

#include <string>
#include <vector>

#include "kit_testing/x_display_for_testing.h"
#include "win32/bitmap.h"
#include "win32/brush.h"
#include "win32/controls.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/gdi_icon.h"
#include "win32/gdi_object.h"
#include "win32/message_queue.h"
#include "win32/window.h"
#include "win32/window_position.h"
#include "window_test_support.h"

namespace win32_xdisplay_test {
namespace {

using kit_testing::XScreenForTesting;
using kit_testing::XShownWindow;

constexpr char16_t kIconClass[] = u"LabelsWithIconForXDisplay";
constexpr char16_t kLabelsPlainClass[] = u"LabelsPlainForXDisplay";
constexpr COLORREF kLabelsFace = RGB(30, 90, 30);

// A square icon of one colour.
HICON SolidIcon(int size, COLORREF colour) {
  HDC memory = CreateCompatibleDC(nullptr);
  HBITMAP image = CreateBitmap(size, size, 1, 32, nullptr);
  HGDIOBJ old = SelectObject(memory, image);
  RECT all{0, 0, size, size};
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(memory, &all, brush);
  DeleteObject(brush);
  SelectObject(memory, old);
  DeleteDC(memory);
  HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
  ICONINFO info{TRUE, 0, 0, mask, image};
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(mask);
  DeleteObject(image);
  return icon;
}

class WindowLabelsTest : public testing::Test {
 protected:
  void SetUp() override {
    static const bool registered =
        RegisterTestWindowClass(
            {.name = kIconClass, .background = kLabelsFace, .icon = SolidIcon(32, RGB(200, 40, 40))}) &&
        RegisterTestWindowClass({.name = kLabelsPlainClass, .background = kLabelsFace});
    ASSERT_TRUE(registered);
    ASSERT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
  }

  void TearDown() override { windows_.DestroyAll(); }

  HWND Make(const char16_t* window_class, const char16_t* text, int x, DWORD style = WS_OVERLAPPEDWINDOW) {
    HWND window =
        CreateWindowExW(0, window_class, text, style | WS_VISIBLE, x, 60, 220, 140, nullptr, nullptr, nullptr, nullptr);
    return windows_.Keep(window);
  }

  // The X window that shows `window`, found by its place on the screen.
  unsigned long Shown(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    XShownWindow found;
    const bool shown = PumpUntilShown(
        screen_,
        [&](const XShownWindow& w) { return w.x == rect.left && w.y == rect.top && w.width == rect.right - rect.left; },
        &found);
    EXPECT_TRUE(shown) << "no X window at the window's place";
    return shown ? found.id : 0;
  }

  // Waits, pumping the UI thread, until the X window's property reads `expected`.
  bool TitleBecomes(unsigned long id, const std::string& name, const std::string& expected) {
    return PumpUntil(screen_, [&] { return screen_.TextProperty(id, name) == expected; });
  }

  XScreenForTesting screen_;
  TestWindows windows_;
};

TEST_F(WindowLabelsTest, EachWindowIsListedWithItsOwnTitleTheProgramsClassAndAnIcon) {
  HWND quotes = Make(kIconClass, u"Quotes", 40);
  HWND orders = Make(kLabelsPlainClass, u"\u8ba2\u5355 Orders", 300, WS_POPUP | WS_CAPTION);
  const unsigned long quotes_id = Shown(quotes);
  const unsigned long orders_id = Shown(orders);
  ASSERT_NE(quotes_id, 0u);
  ASSERT_NE(orders_id, 0u);
  ASSERT_NE(quotes_id, orders_id);

  EXPECT_TRUE(TitleBecomes(quotes_id, "_NET_WM_NAME", "Quotes")) << screen_.TextProperty(quotes_id, "_NET_WM_NAME");
  EXPECT_TRUE(TitleBecomes(orders_id, "_NET_WM_NAME", "\xe8\xae\xa2\xe5\x8d\x95 Orders"))
      << screen_.TextProperty(orders_id, "_NET_WM_NAME");
  EXPECT_TRUE(TitleBecomes(quotes_id, "WM_NAME", "Quotes"));

  // The title follows the window's text.
  SetWindowTextW(quotes, u"Quotes - HSI");
  EXPECT_TRUE(TitleBecomes(quotes_id, "_NET_WM_NAME", "Quotes - HSI"))
      << screen_.TextProperty(quotes_id, "_NET_WM_NAME");

  const std::string program = program_invocation_short_name;
  for (unsigned long id : {quotes_id, orders_id}) {
    EXPECT_EQ(screen_.WindowClass(id), program + "/" + program);
    // The class's icon, and for the window whose class has none the application's: width,
    // height and the pixels of at least one size.
    EXPECT_TRUE(PumpUntil(screen_, [&] { return screen_.PropertyItems(id, "_NET_WM_ICON") > 2; }))
        << "an icon for window " << id;
  }
}

TEST_F(WindowLabelsTest, AWindowWithoutTextIsListedWithNoTitleNotWithTheProgramsName) {
  // A combo box's drop list, as a person drops it.
  HWND host = Make(kLabelsPlainClass, u"Orders", 40);
  HWND combo = CreateWindowExW(0, WC_COMBOBOXW, u"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 10, 10, 120, 120, host,
                               nullptr, nullptr, nullptr);
  ASSERT_NE(combo, nullptr);
  for (const char16_t* item : {u"TODAY", u"GTC", u"GTD"})
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  ASSERT_NE(Shown(host), 0u);
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetComboBoxInfo(combo, &info));
  const unsigned long list = Shown(info.hwndList);
  // A captionless pop-up without text, and a window whose text was taken away.
  HWND popup = Make(kLabelsPlainClass, u"", 300, WS_POPUP);
  HWND cleared = Make(kLabelsPlainClass, u"Quotes", 560);
  const unsigned long popup_id = Shown(popup);
  const unsigned long cleared_id = Shown(cleared);
  ASSERT_NE(list, 0u);
  ASSERT_NE(popup_id, 0u);
  ASSERT_NE(cleared_id, 0u);
  ASSERT_TRUE(TitleBecomes(cleared_id, "_NET_WM_NAME", "Quotes"));
  SetWindowTextW(cleared, u"");
  for (const unsigned long id : {list, popup_id, cleared_id}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(TitleBecomes(id, "_NET_WM_NAME", ""))
        << "listed as \"" << screen_.TextProperty(id, "_NET_WM_NAME") << "\"";
    EXPECT_EQ(screen_.TextProperty(id, "WM_NAME"), "");
  }
  SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(WindowLabelsTest, TheDisplaysHiddenLeaderWindowHasNoTitle) {
  // The window the program's windows name as their client leader is never shown: no listing
  // of the screen's windows shows a hidden window with the program's name.
  const unsigned long quotes = Shown(Make(kLabelsPlainClass, u"Quotes", 40));
  ASSERT_NE(quotes, 0u);
  const std::vector<long> leader = screen_.NumberProperty(quotes, "WM_CLIENT_LEADER");
  ASSERT_EQ(leader.size(), 1u) << "the window names its leader";
  const auto leader_id = static_cast<unsigned long>(leader[0]);
  ASSERT_NE(leader_id, quotes);
  EXPECT_TRUE(PumpUntil(screen_,
                        [&] {
                          return screen_.TextProperty(leader_id, "_NET_WM_NAME").empty() &&
                                 screen_.TextProperty(leader_id, "WM_NAME").empty();
                        }))
      << "the leader is listed as \"" << screen_.TextProperty(leader_id, "WM_NAME") << "\"";
  for (const XShownWindow& shown : screen_.MappedWindows()) EXPECT_NE(shown.id, leader_id) << "the leader is shown";
}

// Whether the X window's icon holds a pixel of `argb` (after the width and height of each size).
bool IconHolds(const std::vector<long>& icon, unsigned long argb) {
  for (size_t at = 0; at + 2 <= icon.size();) {
    const size_t pixels = static_cast<size_t>(icon[at]) * static_cast<size_t>(icon[at + 1]);
    if (pixels == 0 || at + 2 + pixels > icon.size()) return false;
    for (size_t i = at + 2; i < at + 2 + pixels; ++i) {
      if ((static_cast<unsigned long>(icon[i]) & 0xFFFFFFFFul) == argb) return true;
    }
    at += 2 + pixels;
  }
  return false;
}

TEST_F(WindowLabelsTest, AnIconGivenToAShownWindowIsTheOneItIsListedWith) {
  HWND quotes = Make(kIconClass, u"Quotes", 40);
  const unsigned long id = Shown(quotes);
  ASSERT_NE(id, 0u);
  ASSERT_TRUE(PumpUntil(screen_, [&] { return IconHolds(screen_.NumberProperty(id, "_NET_WM_ICON"), 0xFFC82828ul); }))
      << "the class's red icon first";

  HICON green = SolidIcon(32, RGB(20, 160, 20));
  SendMessageW(quotes, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(green));
  EXPECT_TRUE(PumpUntil(screen_, [&] { return IconHolds(screen_.NumberProperty(id, "_NET_WM_ICON"), 0xFF14A014ul); }))
      << "the window's own green icon, with no move, resize or show after it";
  DestroyWindow(quotes);
  DestroyIcon(green);
}

}  // namespace
}  // namespace win32_xdisplay_test
