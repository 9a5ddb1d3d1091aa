// "msctls_hotkey32": its value set and read, and combinations typed into it.
#include <gmock/gmock.h>

#include "control_test_support.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/hot_key.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace win32_test {
namespace {

// Drives a hot key control with injected keys and reads its value back as a word, with the key in
// the low byte and the HOTKEYF_ modifiers in the high byte. SetUp gives the control the focus
// before a test types, because the keys go to the focused window. Type plays a whole combination,
// and Changes counts the EN_CHANGE notices recorded for id 30, so a test can compare the count
// before and after.
class HotKeyTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    hot_key_ = Make(HOTKEY_CLASSW, u"", WS_BORDER | WS_TABSTOP, {10, 10, 170, 32}, 30);
    SetFocus(hot_key_);
    Pump();
  }
  WORD Value() const { return static_cast<WORD>(SendMessageW(hot_key_, HKM_GETHOTKEY, 0, 0)); }
  // Presses the modifiers, then the key, and lets go of them all in reverse.
  void Type(std::initializer_list<UINT> modifiers, UINT key) {
    for (UINT modifier : modifiers) win32::KeyDownForTesting(modifier);
    // The modifiers are handled as held down before the key itself is injected.
    Pump();
    win32::KeyPressForTesting(key);
    Pump();
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it) {
      win32::KeyUpForTesting(*it);
    }
    Pump();
  }
  size_t Changes() const {
    const auto codes = CodesFrom(30);
    return static_cast<size_t>(std::count(codes.begin(), codes.end(), EN_CHANGE));
  }

  HWND hot_key_ = nullptr;
};

TEST_F(HotKeyTest, KeepsTheValueItIsGivenWithoutTellingTheParent) {
  EXPECT_EQ(Value(), 0);
  SendMessageW(hot_key_, HKM_SETHOTKEY, MAKEWORD('K', HOTKEYF_CONTROL | HOTKEYF_SHIFT), 0);
  EXPECT_EQ(LOBYTE(Value()), 'K');
  EXPECT_EQ(HIBYTE(Value()), HOTKEYF_CONTROL | HOTKEYF_SHIFT);
  // Setting the value by message raises no EN_CHANGE; typing does.
  EXPECT_EQ(Changes(), 0u);
  EXPECT_EQ(SendMessageW(hot_key_, WM_GETDLGCODE, 0, 0) & DLGC_WANTCHARS, DLGC_WANTCHARS);
}

TEST_F(HotKeyTest, TypedCombinationsBecomeTheValue) {
  struct Case {
    std::initializer_list<UINT> modifiers;
    UINT key;
    WORD value;
  };
  const Case cases[] = {
      {{VK_CONTROL}, 'A', MAKEWORD('A', HOTKEYF_CONTROL)},
      {{VK_CONTROL, VK_SHIFT}, VK_F5, MAKEWORD(VK_F5, HOTKEYF_CONTROL | HOTKEYF_SHIFT)},
      {{VK_MENU}, '7', MAKEWORD('7', HOTKEYF_ALT)},
      {{}, VK_F9, MAKEWORD(VK_F9, 0)},
  };
  for (const Case& c : cases) {
    const size_t before = Changes();
    Type(c.modifiers, c.key);
    EXPECT_EQ(Value(), c.value) << "key " << c.key;
    // Modifier presses can raise notices of their own, so the count is required to grow rather
    // than to grow by one.
    EXPECT_GT(Changes(), before) << "key " << c.key;
  }
  Type({VK_CONTROL, VK_SHIFT}, VK_F5);
  EXPECT_EQ(TextOf(hot_key_), u"Ctrl + Shift + F5");
  // Backspace alone clears it.
  Type({}, VK_BACK);
  EXPECT_EQ(Value(), 0);
  EXPECT_EQ(TextOf(hot_key_), u"None");
}

TEST_F(HotKeyTest, ModifiersAloneShowWhileHeldAndLeaveNothing) {
  win32::KeyDownForTesting(VK_CONTROL);
  Pump();
  EXPECT_EQ(Value(), MAKEWORD(0, HOTKEYF_CONTROL));
  win32::KeyUpForTesting(VK_CONTROL);
  Pump();
  EXPECT_EQ(Value(), 0);
  // One notice comes from pressing Control and one from letting it go.
  EXPECT_EQ(Changes(), 2u);
}

TEST_F(HotKeyTest, RefusedCombinationTakesTheRulesModifiers) {
  // Combinations with no modifier or with Shift alone are refused and get Control instead. Shift+Q
  // therefore becomes Ctrl+Q, not Ctrl+Shift+Q, while Alt+Q is not in the refused set and stands
  // as typed.
  SendMessageW(hot_key_, HKM_SETRULES, HKCOMB_NONE | HKCOMB_S, MAKELPARAM(HOTKEYF_CONTROL, 0));
  Type({}, 'Q');
  EXPECT_EQ(Value(), MAKEWORD('Q', HOTKEYF_CONTROL));
  Type({VK_SHIFT}, 'Q');
  EXPECT_EQ(Value(), MAKEWORD('Q', HOTKEYF_CONTROL));
  Type({VK_MENU}, 'Q');
  EXPECT_EQ(Value(), MAKEWORD('Q', HOTKEYF_ALT));
}

}  // namespace
}  // namespace win32_test
