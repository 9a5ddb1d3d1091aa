// A combo box whose list drops while the user types, on a real X server: the display shows
// the dropped list without taking the keyboard, so that keys typed faster than the program
// answers all reach the combo's edit.
#include <gmock/gmock.h>

#include <chrono>
#include <string>

#include "kit_testing/x_display_for_testing.h"
#include "win32/controls.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/window.h"
#include "win32/window_position.h"
#include "window_test_support.h"

namespace win32_xdisplay_test {
namespace {

using kit_testing::XScreenForTesting;

constexpr char16_t kHostClass[] = u"ComboTypingHostForXDisplay";
constexpr int kComboId = 301;

// The host drops the combo's list once the typed text begins with "a", as a search box
// drops its hits.
LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND && LOWORD(wparam) == kComboId && HIWORD(wparam) == CBN_EDITCHANGE) {
    HWND combo = reinterpret_cast<HWND>(lparam);
    wchar_t text[64] = {};
    GetWindowTextW(combo, reinterpret_cast<LPWSTR>(text), 64);
    if (text[0] == u'a') SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

class ComboTypingTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(RegisterTestWindowClass({.name = kHostClass, .proc = &HostProc}));
    ASSERT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
    host_ = CreateWindowExW(0, kHostClass, u"", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr, nullptr,
                            nullptr);
    ASSERT_NE(host_, nullptr);
    combo_ = CreateWindowExW(0, WC_COMBOBOXW, u"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | CBS_AUTOHSCROLL, 10, 10, 200,
                             150, host_, reinterpret_cast<HMENU>(static_cast<LONG_PTR>(kComboId)), nullptr, nullptr);
    ASSERT_NE(combo_, nullptr);
    for (const char16_t* item : {u"abc1", u"abc2", u"abd"}) {
      SendMessageW(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    edit_ = GetWindow(combo_, GW_CHILD);
    ASSERT_NE(edit_, nullptr);
    SetForegroundWindow(host_);
    SetFocus(edit_);
  }

  void TearDown() override {
    if (IsWindow(host_)) DestroyWindow(host_);
    Pump();
  }

  std::u16string Text() {
    wchar_t text[64] = {};
    GetWindowTextW(combo_, reinterpret_cast<LPWSTR>(text), 64);
    return std::u16string(reinterpret_cast<const char16_t*>(text));
  }
  bool Dropped() { return SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0) != 0; }

  // Pumps the UI thread until the edit shows `text`.
  bool EditShows(const std::u16string& text) {
    return PumpUntil(screen_, [&] { return Text() == text; });
  }

  void TypeWhileTheListDrops();

  XScreenForTesting screen_;
  HWND host_ = nullptr;
  HWND combo_ = nullptr;
  HWND edit_ = nullptr;
};

void ComboTypingTest::TypeWhileTheListDrops() {
  // The display's keyboard is in the host once a key typed there arrives (a window manager
  // may still be framing the window when the first click comes).
  bool arrived = false;
  for (int attempt = 0; attempt < 10 && !arrived; ++attempt) {
    RECT field{};
    Pump();
    GetWindowRect(edit_, &field);
    screen_.Click(field.left + 5, (field.top + field.bottom) / 2);
    screen_.TypeText("x");
    screen_.Sync();
    arrived = screen_.WaitUntil(
        [&] {
          Pump();
          return Text().find(u'x') != std::u16string::npos;
        },
        std::chrono::seconds(3));
  }
  ASSERT_TRUE(arrived) << "no key reached the edit";
  SetWindowTextW(combo_, u"");
  Pump();

  // The list drops on the first key; the others are typed while it shows, before the
  // program has handled any of them.
  screen_.TypeText("a");
  ASSERT_TRUE(PumpUntil(screen_, [&] {
    RECT list{};
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (!Dropped() || !GetComboBoxInfo(combo_, &info) || !GetWindowRect(info.hwndList, &list)) return false;
    for (const kit_testing::XShownWindow& shown : screen_.MappedWindows()) {
      if (shown.x == list.left && shown.y == list.top) return true;
    }
    return false;
  })) << "the list shows on the screen";
  screen_.TypeText("bc2");
  screen_.Sync();
  EXPECT_TRUE(EditShows(u"abc2")) << "the edit shows \"" << std::string(Text().begin(), Text().end()) << "\"";
  EXPECT_TRUE(Dropped());
  EXPECT_EQ(GetFocus(), edit_);

  // And the keyboard stays there after the list was shown a while.
  screen_.TypeText("x");
  EXPECT_TRUE(EditShows(u"abc2x"));
  EXPECT_EQ(GetFocus(), edit_);
}

TEST_F(ComboTypingTest, KeysTypedWhileTheListDropsAllReachTheEdit) { TypeWhileTheListDrops(); }

}  // namespace
}  // namespace win32_xdisplay_test
