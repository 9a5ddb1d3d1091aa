// IsDialogMessage: Tab order, Enter and Escape, arrows in groups, WM_GETDLGCODE.
#include <gmock/gmock.h>

#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "window_test_support.h"

namespace win32_test {
namespace {

using testing::ElementsAre;

// A control that answers WM_GETDLGCODE with `code` and records its keys and clicks.
struct Control {
  LRESULT code = 0;
  std::vector<UINT> keys;
  int clicks = 0;
  Handler handler = [this](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_GETDLGCODE) return code;
    if (message == WM_KEYDOWN || message == WM_CHAR) keys.push_back(static_cast<UINT>(wparam));
    if (message == BM_CLICK) ++clicks;
    return std::nullopt;
  };
};

class DialogMessageTest : public WindowTest {
 protected:
  void SetUp() override {
    dialog_ = MakeTopLevel(&dialog_handler_, {100, 100, 500, 400},
                           WS_POPUP | WS_CAPTION | WS_VISIBLE);
    edit_ = MakeChild(dialog_, 10, {10, 10, 110, 30}, &edit_control_.handler,
                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP);
    edit_control_.code = DLGC_HASSETSEL | DLGC_WANTCHARS;
    skipped_ = MakeChild(dialog_, 11, {10, 40, 110, 60}, nullptr,
                         WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED);
    radio1_ = MakeChild(dialog_, 20, {10, 70, 110, 90}, &radio1_control_.handler,
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP);
    radio1_control_.code = DLGC_RADIOBUTTON | DLGC_BUTTON;
    radio2_ = MakeChild(dialog_, 21, {10, 100, 110, 120}, &radio2_control_.handler,
                        WS_CHILD | WS_VISIBLE);
    radio2_control_.code = DLGC_RADIOBUTTON | DLGC_BUTTON;
    ok_ = MakeChild(dialog_, IDOK, {10, 130, 110, 150}, &ok_control_.handler,
                    WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP);
    ok_control_.code = DLGC_DEFPUSHBUTTON | DLGC_BUTTON;
    win32::PumpUntilIdleForTesting();
    SetFocus(edit_);
  }

  // The dialog's own loop: every message through IsDialogMessage first.
  void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (!IsDialogMessageW(dialog_, &msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
    }
  }

  void Press(UINT key) {
    win32::KeyPressForTesting(key);
    Pump();
  }

  std::vector<WORD> commands_;
  LRESULT default_id_ = 0;
  Handler dialog_handler_ = [this](HWND, UINT message, WPARAM wparam,
                                   LPARAM) -> std::optional<LRESULT> {
    if (message == WM_COMMAND && HIWORD(wparam) == 0) commands_.push_back(LOWORD(wparam));
    if (message == DM_GETDEFID) return default_id_;
    return std::nullopt;
  };
  Control edit_control_, radio1_control_, radio2_control_, ok_control_;
  HWND dialog_ = nullptr;
  HWND edit_ = nullptr;
  HWND skipped_ = nullptr;
  HWND radio1_ = nullptr;
  HWND radio2_ = nullptr;
  HWND ok_ = nullptr;
};

TEST_F(DialogMessageTest, TabWalksTheTabStopsAndSkipsDisabledOnes) {
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), radio1_);
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), ok_);
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), edit_);
  win32::KeyDownForTesting(VK_SHIFT);
  Press(VK_TAB);
  win32::KeyUpForTesting(VK_SHIFT);
  Pump();
  EXPECT_EQ(GetFocus(), ok_);
  // The Tab keys themselves reached no control.
  EXPECT_THAT(edit_control_.keys, testing::Not(testing::Contains(VK_TAB)));
  EXPECT_THAT(edit_control_.keys, testing::Not(testing::Contains(u'\t')));
  EXPECT_EQ(GetNextDlgTabItem(dialog_, edit_, FALSE), radio1_);
  EXPECT_EQ(GetNextDlgTabItem(dialog_, edit_, TRUE), ok_);
}

TEST_F(DialogMessageTest, EnterAndEscapeBecomeCommands) {
  Press(VK_RETURN);
  default_id_ = MAKELRESULT(77, DC_HASDEFID);
  Press(VK_RETURN);
  Press(VK_ESCAPE);
  SetFocus(ok_);
  Press(VK_RETURN);
  EXPECT_THAT(commands_, ElementsAre(IDOK, 77, IDCANCEL, IDOK));
  // Typed characters still reach the edit.
  SetFocus(edit_);
  win32::TypeTextForTesting(u"x");
  Pump();
  EXPECT_THAT(edit_control_.keys, ElementsAre('X', 'x'));
}

TEST_F(DialogMessageTest, ArrowsMoveWithinTheGroupAndClickRadios) {
  SetFocus(radio1_);
  Press(VK_DOWN);
  EXPECT_EQ(GetFocus(), radio2_);
  EXPECT_EQ(radio2_control_.clicks, 1);
  Press(VK_DOWN);
  EXPECT_EQ(GetFocus(), radio1_);
  Press(VK_UP);
  EXPECT_EQ(GetFocus(), radio2_);
  EXPECT_EQ(GetNextDlgGroupItem(dialog_, radio1_, FALSE), radio2_);
  EXPECT_EQ(GetNextDlgGroupItem(dialog_, ok_, FALSE), ok_);
}

TEST_F(DialogMessageTest, ControlsThatWantKeysGetThem) {
  edit_control_.code = DLGC_WANTALLKEYS | DLGC_WANTTAB;
  Press(VK_TAB);
  Press(VK_RETURN);
  EXPECT_EQ(GetFocus(), edit_);
  EXPECT_THAT(edit_control_.keys, ElementsAre(VK_TAB, '\t', VK_RETURN, '\r'));
  EXPECT_TRUE(commands_.empty());
  MSG outside{GetDesktopWindow(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
  EXPECT_FALSE(IsDialogMessageW(dialog_, &outside));
}

}  // namespace
}  // namespace win32_test
