// Injected input routed as real input: hit-testing, capture, double clicks, keys, focus
// and activation.
#include <gmock/gmock.h>

#include <string>

#include "base/virtual_time_for_testing.h"
#include "win32/controls.h"
#include "win32/cursor.h"
#include "window_test_support.h"

namespace win32_test {
namespace {

using testing::ElementsAre;
using win32::MessageSpyForTesting;

// Injects mouse and keyboard input into test windows and checks which window gets which message.
// The fixture's recorder_ handler stores button messages as entries in clicks_ and leaves them to
// be handled further; tests attach it to windows or call it from handlers of their own. Injected
// input is queued, so the queue is pumped before the results are checked, and earlier to finish
// the windows' creation. Where the order of other messages matters, a message spy records it.
struct Click {
  HWND hwnd;
  UINT message;
  POINT point;
};

class InputTest : public WindowTest {
 protected:
  // One click adds two entries, the press and the release. Points are in the client coordinates of
  // the window that received the message.
  std::vector<Click> clicks_;
  Handler recorder_ = [this](HWND window, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
    // This range holds press, release and double click of the left, right and middle buttons.
    // WM_MOUSEMOVE lies just below it and WM_MOUSEWHEEL just above, so neither is recorded.
    if (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK) {
      clicks_.push_back({window, message, {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}});
    }
    return std::nullopt;
  };
};

TEST_F(InputTest, ClickReachesTheDeepestVisibleEnabledChild) {
  HWND top = MakeTopLevel(&recorder_, {100, 100, 500, 400}, WS_POPUP | WS_VISIBLE);
  HWND panel = MakeChild(top, 1, {10, 10, 210, 210}, &recorder_);
  HWND button = MakeChild(panel, 2, {20, 20, 70, 50}, &recorder_);
  HWND disabled = MakeChild(panel, 3, {100, 20, 150, 50}, &recorder_, WS_CHILD | WS_VISIBLE | WS_DISABLED);
  HWND hidden = MakeChild(panel, 4, {20, 100, 70, 150}, &recorder_, WS_CHILD);
  (void)disabled;
  (void)hidden;
  win32::PumpUntilIdleForTesting();

  // The button starts at 10 + 20 = 30 within the top-level window, so the point (35, 35) arrives
  // as (5, 5).
  win32::ClickForTesting(top, {35, 35});    // on the button
  win32::ClickForTesting(top, {120, 40});   // on the disabled one: its parent takes it
  win32::ClickForTesting(top, {40, 120});   // on the hidden one: the panel
  win32::ClickForTesting(top, {300, 250});  // on the top-level window itself
  win32::PumpUntilIdleForTesting();
  // Four clicks give eight entries, with the presses at the even indexes.
  ASSERT_EQ(clicks_.size(), 8u);
  EXPECT_EQ(clicks_[0].hwnd, button);
  EXPECT_EQ(clicks_[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
  EXPECT_EQ(clicks_[0].point.x, 5);
  EXPECT_EQ(clicks_[0].point.y, 5);
  EXPECT_EQ(clicks_[1].message, static_cast<UINT>(WM_LBUTTONUP));
  EXPECT_EQ(clicks_[2].hwnd, panel);
  // The disabled child's parent gets the click in its own coordinates: 120 less the panel's left
  // edge of 10.
  EXPECT_EQ(clicks_[2].point.x, 110);
  EXPECT_EQ(clicks_[4].hwnd, panel);
  EXPECT_EQ(clicks_[6].hwnd, top);
  EXPECT_EQ(clicks_[6].point.x, 300);
}

TEST_F(InputTest, TransparentHitPassesToTheParent) {
  Handler transparent = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // HTTRANSPARENT tells the window system to look for another window at this point.
    if (message == WM_NCHITTEST) return HTTRANSPARENT;
    return std::nullopt;
  };
  HWND top = MakeTopLevel(&recorder_, {100, 100, 400, 300}, WS_POPUP | WS_VISIBLE);
  MakeChild(top, 1, {0, 0, 100, 100}, &transparent);
  win32::PumpUntilIdleForTesting();
  win32::ClickForTesting(top, {50, 50});
  win32::PumpUntilIdleForTesting();
  ASSERT_FALSE(clicks_.empty());
  EXPECT_EQ(clicks_[0].hwnd, top);
}

TEST_F(InputTest, ATransparentHitPassesToTheWindowsBeneathBeforeTheParent) {
  // Apart from the hit test this handler records like the others, so a click that wrongly reached
  // a see-through window would appear in clicks_.
  Handler transparent = [this](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
    if (message == WM_NCHITTEST) return HTTRANSPARENT;
    return recorder_(window, message, wparam, lparam);
  };
  // A negative value cannot be mistaken for an index into the children.
  constexpr int kTop = -1;
  struct Child {
    int parent;  // an earlier child's index, or kTop; earlier siblings lie above later ones
    RECT rect;
    bool see_through = false;
    bool disabled = false;
  };
  struct Case {
    const char* name;
    std::vector<Child> children;
    POINT click;
    int expected;  // the child that takes the click, or kTop
  };
  const Case cases[] = {
      {"a sibling beneath", {{kTop, {0, 0, 100, 100}, true}, {kTop, {20, 20, 60, 60}}}, {30, 30}, 1},
      {"no sibling beneath", {{kTop, {0, 0, 100, 100}, true}, {kTop, {20, 20, 60, 60}}}, {80, 80}, kTop},
      {"the child of a panel beneath",
       {{kTop, {0, 0, 100, 100}, true}, {kTop, {0, 0, 100, 100}}, {1, {10, 10, 40, 40}}},
       {20, 20},
       2},
      {"the panel beneath, off its child",
       {{kTop, {0, 0, 100, 100}, true}, {kTop, {0, 0, 100, 100}}, {1, {10, 10, 40, 40}}},
       {60, 60},
       1},
      {"out of a transparent panel to its sibling beneath",
       {{kTop, {0, 0, 100, 100}, true}, {0, {0, 0, 50, 50}, true}, {kTop, {10, 10, 40, 40}}},
       {20, 20},
       2},
      {"to a sibling inside the same panel",
       {{kTop, {0, 0, 100, 100}}, {0, {0, 0, 50, 50}, true}, {0, {10, 10, 40, 40}}},
       {20, 20},
       2},
      {"through two transparent siblings",
       {{kTop, {0, 0, 100, 100}, true}, {kTop, {0, 0, 80, 80}, true}, {kTop, {10, 10, 40, 40}}},
       {20, 20},
       2},
      {"a disabled sibling beneath keeps it at the parent",
       {{kTop, {0, 0, 100, 100}, true}, {kTop, {20, 20, 60, 60}, false, true}, {kTop, {20, 20, 60, 60}}},
       {30, 30},
       kTop},
  };
  // In the third case the click at (20, 20) first meets child 0, which answers transparent. The
  // search goes on to panel 1 beneath it and down into child 2, which spans 10 to 40 and takes the
  // click. At (60, 60) the same layout ends at the panel.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks_.clear();
    HWND top = MakeTopLevel(&recorder_, {100, 100, 400, 300}, WS_POPUP | WS_VISIBLE);
    std::vector<HWND> made;
    for (const Child& child : c.children) {
      DWORD style = WS_CHILD | WS_VISIBLE | (child.disabled ? WS_DISABLED : 0);
      // The parent is looked up among the windows already made, so a child's parent must come
      // earlier in its list. The ids count from 1.
      made.push_back(MakeChild(child.parent == kTop ? top : made[child.parent], static_cast<int>(made.size()) + 1,
                               child.rect, child.see_through ? &transparent : &recorder_, style));
    }
    win32::PumpUntilIdleForTesting();
    win32::ClickForTesting(top, c.click);
    win32::PumpUntilIdleForTesting();
    // Exactly one press and one release are expected, so delivery to a second window would fail
    // here.
    ASSERT_EQ(clicks_.size(), 2u);
    EXPECT_EQ(clicks_[0].hwnd, c.expected == kTop ? top : made[c.expected]);
    EXPECT_EQ(clicks_[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
    // The next case opens its top-level window at the same place, so this one is removed along
    // with its children.
    DestroyWindow(top);
  }
}

TEST_F(InputTest, CaptureTakesTheMouseWhereverItGoes) {
  HWND top = MakeTopLevel(&recorder_, {100, 100, 500, 400}, WS_POPUP | WS_VISIBLE);
  HWND left = MakeChild(top, 1, {0, 0, 100, 100}, &recorder_);
  HWND right = MakeChild(top, 2, {200, 0, 300, 100}, &recorder_);
  std::vector<LPARAM> changed;
  // Takes the recorder's place on the left child, yet still calls it so that clicks are recorded
  // as before.
  Handler watch = [&](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
    if (message == WM_CAPTURECHANGED) changed.push_back(lparam);
    return recorder_(window, message, wparam, lparam);
  };
  SetHandler(left, &watch);
  win32::PumpUntilIdleForTesting();
  // SetCapture returns the window that held the capture before, and here there was none.
  EXPECT_EQ(SetCapture(left), nullptr);
  EXPECT_EQ(GetCapture(), left);
  // Both ends of the drag lie outside the left child. It still gets the press and the release, and
  // since it sits at the parent's origin, x = 250 and 150 arrive unchanged although it is just 100
  // wide.
  win32::DragForTesting(top, {250, 50}, {150, 50});
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(clicks_.size(), 2u);
  EXPECT_EQ(clicks_[0].hwnd, left);
  EXPECT_EQ(clicks_[0].point.x, 250);
  EXPECT_EQ(clicks_[1].hwnd, left);
  EXPECT_EQ(clicks_[1].point.x, 150);
  ASSERT_TRUE(ReleaseCapture());
  // The message's lparam names the window that gains the capture; a plain release names none.
  EXPECT_THAT(changed, ElementsAre(0));
  clicks_.clear();
  // The same point as the drag's start now goes to the child that lies there, which shows the
  // capture is gone.
  win32::ClickForTesting(top, {250, 50});
  win32::PumpUntilIdleForTesting();
  ASSERT_FALSE(clicks_.empty());
  EXPECT_EQ(clicks_[0].hwnd, right);
}

TEST_F(InputTest, DoubleClickNeedsTheClassStyle) {
  HWND with = MakeWindow(TestClass(), WS_POPUP | WS_VISIBLE, 0, {0, 0, 100, 100}, nullptr, 0, &recorder_);
  HWND without = MakeWindow(PlainClass(), WS_POPUP | WS_VISIBLE, 0, {200, 0, 300, 100}, nullptr, 0, &recorder_);
  win32::PumpUntilIdleForTesting();
  // The second press of a double click arrives as WM_LBUTTONDBLCLK where the class has CS_DBLCLKS,
  // and as another WM_LBUTTONDOWN where it does not.
  win32::DoubleClickForTesting(with, {10, 10});
  win32::DoubleClickForTesting(without, {10, 10});
  win32::PumpUntilIdleForTesting();
  std::vector<UINT> for_with;
  std::vector<UINT> for_without;
  for (const Click& c : clicks_) (c.hwnd == with ? for_with : for_without).push_back(c.message);
  EXPECT_THAT(for_with, ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP));
  EXPECT_THAT(for_without, ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP));
}

TEST_F(InputTest, ClickActivatesAnInactiveWindow) {
  HWND first = MakeTopLevel(nullptr, {0, 0, 200, 200});
  HWND second = MakeTopLevel(nullptr, {300, 0, 500, 200});
  win32::PumpUntilIdleForTesting();
  // The window shown last holds the activation, so the first one is inactive when it is clicked.
  EXPECT_EQ(GetActiveWindow(), second);
  MessageSpyForTesting spy(first);
  spy.KeepOnly({WM_MOUSEACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_LBUTTONDOWN});
  win32::ClickForTesting(first, {50, 50});
  win32::PumpUntilIdleForTesting();
  // The window is asked first, then activated and given the focus, and the press comes last. Code
  // that handles the press can therefore rely on the window being active.
  EXPECT_THAT(spy.ids(), ElementsAre(WM_MOUSEACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_LBUTTONDOWN)) << spy.Trace();
  EXPECT_EQ(LOWORD(spy.messages()[1].wParam), WA_CLICKACTIVE);
  EXPECT_EQ(GetActiveWindow(), first);
  EXPECT_EQ(GetForegroundWindow(), first);
  EXPECT_EQ(GetFocus(), first);
}

// The display's own activation of a window (the X server focused its widget) arrives
// through the window's queue, perhaps late: a disabled owner of a modal pop-up never takes
// the activation (nor the keyboard) from the pop-up; an enabled window takes it.
TEST_F(InputTest, TheDisplaysActivationOfADisabledOwnerGoesToItsEnabledPopup) {
  // Registering the same name yields the same message id, so the test can post what the display's
  // side would post.
  const UINT display_activate = RegisterWindowMessageW(u"TorviDisplayActivate");
  HWND owner = MakeTopLevel(nullptr, {0, 0, 400, 300});
  HWND other = MakeTopLevel(nullptr, {500, 0, 700, 200});
  // For a pop-up the parent argument names its owner, which ties the dialog to the window disabled
  // below.
  HWND dialog = MakeWindow(TestClass(), WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, {50, 50, 250, 200}, owner, 0, nullptr);
  HWND edit = MakeChild(dialog, 7, {10, 10, 100, 30});
  EnableWindow(owner, FALSE);
  SetActiveWindow(dialog);
  SetFocus(edit);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(GetActiveWindow(), dialog);
  EXPECT_EQ(GetWindow(owner, GW_ENABLEDPOPUP), dialog);
  EXPECT_EQ(GetWindow(other, GW_ENABLEDPOPUP), other) << "a window owning no pop-up is itself";

  // Posting to the owner imitates a late activation: it arrives while the dialog already has the
  // activation and its edit the focus, and both must stay put.
  PostMessageW(owner, display_activate, 0, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(GetActiveWindow(), dialog);
  EXPECT_EQ(GetFocus(), edit);

  // Another window took the activation; the display then activates the disabled owner.
  SetActiveWindow(other);
  PostMessageW(owner, display_activate, 0, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(GetActiveWindow(), dialog);
  EXPECT_TRUE(GetFocus() == dialog || IsChild(dialog, GetFocus())) << "the keyboard is the pop-up's";

  // Once the modal pop-up has gone, the owner is enabled and takes the display's activation.
  DestroyWindow(dialog);
  EnableWindow(owner, TRUE);
  // The activation is put elsewhere first, so the owner becoming active shows the posted message
  // at work and not a side effect of destroying the dialog.
  SetActiveWindow(other);
  PostMessageW(owner, display_activate, 0, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(GetActiveWindow(), owner);
  EXPECT_EQ(GetWindow(owner, GW_ENABLEDPOPUP), owner);
}

// A window manager may focus a pop-up the program showed without activating it, such as a
// combo box's dropped list: the window system keeps the activation and the keyboard where
// they are, and the list stays open while the user types on.
TEST_F(InputTest, TheDisplaysActivationOfAComboBoxsDroppedListLeavesTheKeyboardInItsField) {
  const UINT display_activate = RegisterWindowMessageW(u"TorviDisplayActivate");
  HWND top = MakeTopLevel(nullptr, {0, 0, 400, 300});
  HWND combo = CreateWindowExW(0, WC_COMBOBOXW, u"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, 10, 10, 200, 150, top,
                               reinterpret_cast<HMENU>(static_cast<LONG_PTR>(5)), nullptr, nullptr);
  ASSERT_NE(combo, nullptr);
  SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"HSIF4"));
  // The combo box's first child is its edit field, which must keep the keyboard throughout.
  HWND edit = GetWindow(combo, GW_CHILD);
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetComboBoxInfo(combo, &info));
  SetActiveWindow(top);
  SetFocus(edit);
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0), 0);
  EXPECT_NE(GetWindowLongW(info.hwndList, GWL_EXSTYLE) & WS_EX_NOACTIVATE, 0) << "the display is told";

  // The message goes to the dropped list itself, the window that a window manager might have
  // focused.
  PostMessageW(info.hwndList, display_activate, 0, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(GetActiveWindow(), top);
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_NE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0), 0);
  // Typing after the activation shows that keys still reach the edit field and not the list.
  win32::TypeTextForTesting(u"HS");
  win32::PumpUntilIdleForTesting();
  // The text interface takes char16_t strings, so the wchar_t buffer is cast on the way in and
  // again when compared.
  wchar_t text[16] = {};
  GetWindowTextW(combo, reinterpret_cast<LPWSTR>(text), 16);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(text)), u"HS");
  DestroyWindow(top);
}

TEST_F(InputTest, AClickInAChildOfTheActiveWindowAsksItsParentsAndKeepsTheActivation) {
  HWND top = MakeTopLevel(nullptr, {0, 0, 300, 200});
  HWND panel = MakeChild(top, 1, {10, 10, 210, 160});
  HWND child = MakeChild(panel, 2, {10, 10, 110, 60});
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(GetActiveWindow(), top);
  // With the second argument set, the spy also records messages to the windows inside the
  // top-level one, as the child and panel entries below show.
  MessageSpyForTesting spy(top, true);
  spy.KeepOnly({WM_MOUSEACTIVATE, WM_ACTIVATE, WM_LBUTTONDOWN});
  win32::ClickForTesting(child, {20, 20});
  win32::PumpUntilIdleForTesting();
  const auto messages = spy.messages();
  ASSERT_EQ(messages.size(), 4u) << spy.Trace();
  const HWND asked[] = {child, panel, top};
  // Default handling of WM_MOUSEACTIVATE passes the question to the parent, so it climbs from the
  // child through the panel to the top. Its wParam names the top-level window at each step. With
  // the press that makes four messages, and no WM_ACTIVATE among them.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(messages[i].message, static_cast<UINT>(WM_MOUSEACTIVATE)) << spy.Trace();
    EXPECT_EQ(messages[i].hwnd, asked[i]) << spy.Trace();
    EXPECT_EQ(reinterpret_cast<HWND>(messages[i].wParam), top);
  }
  EXPECT_EQ(messages[3].hwnd, child);
  EXPECT_EQ(messages[3].message, static_cast<UINT>(WM_LBUTTONDOWN));
  EXPECT_EQ(GetActiveWindow(), top);
  // The active window itself is not asked.
  spy.Clear();
  // x = 250 lies right of the panel, which ends at 210, so the top-level window itself is hit.
  win32::ClickForTesting(top, {250, 20});
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(spy.ids(), ElementsAre(WM_LBUTTONDOWN)) << spy.Trace();
}

TEST_F(InputTest, FocusMovesWithKillThenSet) {
  HWND top = MakeTopLevel();
  HWND a = MakeChild(top, 1, {0, 0, 10, 10});
  HWND b = MakeChild(top, 2, {20, 0, 30, 10});
  win32::PumpUntilIdleForTesting();
  // The first focus is set before the spy exists, so the record holds just the move from a to b.
  SetFocus(a);
  MessageSpyForTesting spy;
  spy.KeepOnly({WM_SETFOCUS, WM_KILLFOCUS});
  // SetFocus returns the window that had the focus before.
  EXPECT_EQ(SetFocus(b), a);
  const auto messages = spy.messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].hwnd, a);
  EXPECT_EQ(messages[0].message, static_cast<UINT>(WM_KILLFOCUS));
  // WM_KILLFOCUS names the window gaining the focus, while WM_SETFOCUS names the one that lost it.
  EXPECT_EQ(reinterpret_cast<HWND>(messages[0].wParam), b);
  EXPECT_EQ(messages[1].hwnd, b);
  EXPECT_EQ(reinterpret_cast<HWND>(messages[1].wParam), a);
  EXPECT_EQ(GetFocus(), b);
  // A disabled window does not take the focus, and disabling the focus takes it away.
  EnableWindow(a, FALSE);
  // A refused call returns null and leaves the focus where it was.
  EXPECT_EQ(SetFocus(a), nullptr);
  EXPECT_EQ(GetFocus(), b);
  EnableWindow(b, FALSE);
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(InputTest, KeysGoToTheFocusAndTranslateToCharacters) {
  std::u16string typed;
  std::vector<UINT> keys;
  bool shift_seen = false;
  Handler editor = [&](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_CHAR) typed.push_back(static_cast<char16_t>(wparam));
    if (message == WM_KEYDOWN) {
      keys.push_back(static_cast<UINT>(wparam));
      // GetKeyState reflects the keys as of the message being handled, so Shift is sampled inside
      // the handler; by the time the test continues it is up again. A negative result means the
      // key is down.
      if (wparam == 'B') shift_seen = GetKeyState(VK_SHIFT) < 0;
    }
    return std::nullopt;
  };
  HWND top = MakeTopLevel();
  HWND edit = MakeChild(top, 1, {0, 0, 100, 20}, &editor);
  win32::PumpUntilIdleForTesting();
  SetFocus(edit);
  win32::TypeTextForTesting(u"aB1!\u4e2d");
  win32::KeyPressForTesting(VK_F5);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(typed, u"aB1!\u4e2d");
  // 'B' and '!' both need Shift, so VK_SHIFT comes before each, and '!' is typed with the '1' key.
  // The last character has no key of its own and arrives as VK_PACKET. F5 is a key press that adds
  // no character.
  EXPECT_THAT(keys, ElementsAre('A', VK_SHIFT, 'B', '1', VK_SHIFT, '1', VK_PACKET, VK_F5));
  EXPECT_TRUE(shift_seen);
  EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);
}

TEST_F(InputTest, MapVirtualKeyGivesTheCharacterAKeyTypesAndItsScanCode) {
  struct Case {
    UINT key;
    UINT character;
  } const cases[] = {{'H', 'H'}, {'4', '4'},   {VK_NUMPAD7, '7'}, {VK_OEM_MINUS, '-'}, {VK_SPACE, ' '},
                     {VK_F5, 0}, {VK_LEFT, 0}, {VK_SHIFT, 0},     {VK_RETURN, '\r'},   {0x1234, 0}};
  for (const Case& c : cases) {
    // Keys that type nothing, such as F5, an arrow or Shift, map to 0, as does a value outside the
    // range of virtual keys. Letters map to their upper case form.
    EXPECT_EQ(c.character, MapVirtualKeyW(c.key, MAPVK_VK_TO_CHAR)) << c.key;
  }
  EXPECT_EQ(0x23u, MapVirtualKeyW('H', MAPVK_VK_TO_VSC));
  EXPECT_EQ(0u, MapVirtualKeyW('H', 1)) << "an unsupported translation";
}

TEST_F(InputTest, MouseLeaveAfterTrackMouseEvent) {
  std::vector<HWND> left;
  Handler tracker = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_MOUSEMOVE) {
      // A leave request is used up once its notice is sent, so it is renewed on each mouse move.
      TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window, 0};
      TrackMouseEvent(&track);
    }
    if (message == WM_MOUSELEAVE) left.push_back(window);
    return std::nullopt;
  };
  HWND top = MakeTopLevel(nullptr, {0, 0, 300, 300}, WS_POPUP | WS_VISIBLE);
  HWND a = MakeChild(top, 1, {0, 0, 100, 100}, &tracker);
  HWND b = MakeChild(top, 2, {150, 0, 250, 100}, &tracker);
  win32::PumpUntilIdleForTesting();
  win32::MouseMoveForTesting(top, {50, 50});
  // This move stays inside the first child, so it must not produce a leave notice.
  win32::MouseMoveForTesting(top, {60, 50});
  win32::MouseMoveForTesting(top, {200, 50});
  // The pointer leaves the second child for bare parent area; a window need not be followed by
  // another tracked one to get its notice.
  win32::MouseMoveForTesting(top, {200, 250});
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(left, ElementsAre(a, b));
}

TEST_F(InputTest, HoverNoticeComesOnceAfterTheHoverTime) {
  // Virtual time lets the test stop one millisecond short of the hover time without really
  // waiting.
  base::VirtualTimeForTesting clock;
  std::vector<LPARAM> hovers;
  Handler tracker = [&](HWND window, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
    if (message == WM_MOUSEHOVER) hovers.push_back(lparam);
    if (message == WM_LBUTTONDOWN) {
      // Tracking starts on the press and asks for the default hover time.
      TRACKMOUSEEVENT track{sizeof(track), TME_HOVER | TME_LEAVE, window, HOVER_DEFAULT};
      TrackMouseEvent(&track);
    }
    return std::nullopt;
  };
  HWND top = MakeTopLevel(&tracker, {0, 0, 300, 300}, WS_POPUP | WS_VISIBLE);
  win32::PumpUntilIdleForTesting();
  win32::ClickForTesting(top, {30, 40});
  win32::PumpUntilIdleForTesting();
  clock.Advance(base::TimeDelta::FromMilliseconds(399));
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(hovers.empty());
  // 399 milliseconds have brought nothing; this one makes 400 and the notice falls due.
  clock.Advance(base::TimeDelta::FromMilliseconds(1));
  win32::PumpUntilIdleForTesting();
  // A hover request is used up by its notice, so five more seconds with the mouse at rest must not
  // add a second one.
  clock.Advance(base::TimeDelta::FromSeconds(5));
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(hovers, ElementsAre(MAKELPARAM(30, 40)));
}

TEST_F(InputTest, WheelGoesToTheFocusAndOnToItsParent) {
  std::vector<HWND> wheeled;
  Handler parent_handler = [&](HWND window, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_MOUSEWHEEL) {
      EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wparam), -WHEEL_DELTA);
      wheeled.push_back(window);
      return 0;
    }
    return std::nullopt;
  };
  HWND top = MakeTopLevel(&parent_handler);
  // The child has no handler, so default handling passes the wheel message on to its parent.
  HWND child = MakeChild(top, 1, {0, 0, 50, 50});
  win32::PumpUntilIdleForTesting();
  SetFocus(child);
  // The pointer at (100, 100) is outside the 50 wide child, which holds the focus. The single
  // entry expected for the parent means the message was handled there once.
  win32::WheelForTesting(top, {100, 100}, -WHEEL_DELTA);
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(wheeled, ElementsAre(top));
}

TEST_F(InputTest, CursorFollowsTheClassCursor) {
  HWND top = MakeTopLevel(nullptr, {0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  win32::PumpUntilIdleForTesting();
  // Starting from the wait cursor proves that the mouse move brings in the class's arrow;
  // otherwise an arrow already in place would pass.
  SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  win32::MouseMoveForTesting(top, {10, 10});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
  POINT pos{};
  GetCursorPos(&pos);
  // The pop-up sits at the screen's origin, so the client point (10, 10) is the same point on the
  // screen.
  EXPECT_EQ(pos.x, 10);
  EXPECT_EQ(pos.y, 10);
  EXPECT_EQ(WindowFromPoint({10, 10}), top);
}

}  // namespace
}  // namespace win32_test
