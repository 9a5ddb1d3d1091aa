// IsDialogMessage: Tab order, Enter and Escape, arrows in groups, WM_GETDLGCODE; the
// dialog manager's WM_NEXTDLGCTL.
#include <gmock/gmock.h>

#include "win32/controls.h"
#include "win32/dialog_box.h"
#include "win32/dialog_message.h"
#include "win32/resource_table.h"
#include "window_test_support.h"

namespace win32_test {
namespace {

using testing::ElementsAre;

// A control that answers WM_GETDLGCODE with `code` and records its keys and clicks.
struct Control {
  // Read afresh at each WM_GETDLGCODE, so a test can change what a control asks for after its
  // window exists, as ControlsThatWantKeysGetThem does.
  LRESULT code = 0;
  // Key codes from WM_KEYDOWN and characters from WM_CHAR share this list in order of arrival, so
  // typing x leaves 'X' (the key) and then 'x' (the character).
  std::vector<UINT> keys;
  int clicks = 0;
  // The lambda captures this, so a copied Control would go on recording into the original. The
  // fixture keeps its controls as members and hands out the address of each handler.
  Handler handler = [this](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_GETDLGCODE) return code;
    if (message == WM_KEYDOWN || message == WM_CHAR) keys.push_back(static_cast<UINT>(wparam));
    if (message == BM_CLICK) ++clicks;
    return std::nullopt;
  };
};

class DialogMessageTest : public WindowTest {
 protected:
  // The children are made in the order the tests expect the keys to visit them: edit, disabled
  // control, two radios, OK. Inserting a control or changing a WS_TABSTOP or WS_GROUP changes the
  // expected walks below.
  void SetUp() override {
    dialog_ = MakeTopLevel(&dialog_handler_, {100, 100, 500, 400}, WS_POPUP | WS_CAPTION | WS_VISIBLE);
    edit_ = MakeChild(dialog_, 10, {10, 10, 110, 30}, &edit_control_.handler,
                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP);
    // The edit asks for characters but not for Tab or for all keys, which leaves Tab, Enter and
    // Escape to the dialog.
    edit_control_.code = DLGC_HASSETSEL | DLGC_WANTCHARS;
    // It has WS_TABSTOP, so its disabled state is the one reason for Tab to pass it by.
    skipped_ = MakeChild(dialog_, 11, {10, 40, 110, 60}, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED);
    radio1_ = MakeChild(dialog_, 20, {10, 70, 110, 90}, &radio1_control_.handler,
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP);
    radio1_control_.code = DLGC_RADIOBUTTON | DLGC_BUTTON;
    // With neither WS_GROUP nor WS_TABSTOP this radio belongs to the group radio1 opens, and Tab
    // goes past it. The group ends at OK, whose own WS_GROUP starts the next.
    radio2_ = MakeChild(dialog_, 21, {10, 100, 110, 120}, &radio2_control_.handler, WS_CHILD | WS_VISIBLE);
    radio2_control_.code = DLGC_RADIOBUTTON | DLGC_BUTTON;
    ok_ = MakeChild(dialog_, IDOK, {10, 130, 110, 150}, &ok_control_.handler,
                    WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP);
    // Reporting itself as the default push button is what lets Enter on the focused OK send IDOK
    // whatever DM_GETDEFID answers.
    ok_control_.code = DLGC_DEFPUSHBUTTON | DLGC_BUTTON;
    win32::PumpUntilIdleForTesting();
    SetFocus(edit_);
  }

  // The dialog's own loop: every message through IsDialogMessage first.
  void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // A nonzero result means the message has been dealt with, dispatch included, so translating
      // and dispatching it here as well would deliver the key twice.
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
  // A nonzero high word in WM_COMMAND is a control's notification, such as a focus change, and is
  // left out so that commands_ holds just the commands. The initial default_id_ of 0 lacks
  // DC_HASDEFID in its high word, which tells the caller that the dialog names no default button.
  Handler dialog_handler_ = [this](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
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

// From the edit, Tab passes the disabled control to radio1, passes radio2 (no tab stop) to OK, and
// wraps to the edit. Shift+Tab then wraps the other way, from the edit back to OK.
TEST_F(DialogMessageTest, TabWalksTheTabStopsAndSkipsDisabledOnes) {
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), radio1_);
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), ok_);
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), edit_);
  // Shift has to be down while the Tab is handled. Press pumps before the key-up is sent, and the
  // later Pump takes the key-up out of the queue.
  win32::KeyDownForTesting(VK_SHIFT);
  Press(VK_TAB);
  win32::KeyUpForTesting(VK_SHIFT);
  Pump();
  EXPECT_EQ(GetFocus(), ok_);
  // The Tab keys themselves reached no control.
  EXPECT_THAT(edit_control_.keys, testing::Not(testing::Contains(VK_TAB)));
  EXPECT_THAT(edit_control_.keys, testing::Not(testing::Contains(u'\t')));
  // These calls ask for the neighbour of a given control and leave the focus where it is. TRUE
  // asks for the previous one, so from the edit it wraps to OK.
  EXPECT_EQ(GetNextDlgTabItem(dialog_, edit_, FALSE), radio1_);
  EXPECT_EQ(GetNextDlgTabItem(dialog_, edit_, TRUE), ok_);
}

// The four commands in order: no default id gives IDOK, a default id gives 77, Escape gives
// IDCANCEL, and Enter with the focus on OK gives IDOK although the default is still 77.
TEST_F(DialogMessageTest, EnterAndEscapeBecomeCommands) {
  Press(VK_RETURN);
  // The low word carries the id and the high word the flag that makes it count. The fixture has no
  // control with id 77, and the command is expected all the same.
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
  // The exact list also shows that the earlier Enter and Escape presses, made while the edit had
  // the focus, left nothing in it.
  EXPECT_THAT(edit_control_.keys, ElementsAre('X', 'x'));
}

// The group holds two radios, so Down goes from radio1 to radio2 and the next Down wraps to
// radio1. Up from there wraps backwards to radio2.
TEST_F(DialogMessageTest, ArrowsMoveWithinTheGroupAndClickRadios) {
  SetFocus(radio1_);
  Press(VK_DOWN);
  EXPECT_EQ(GetFocus(), radio2_);
  // Counted right after the first arrival, before Up brings the focus to radio2 a second time.
  EXPECT_EQ(radio2_control_.clicks, 1);
  Press(VK_DOWN);
  EXPECT_EQ(GetFocus(), radio1_);
  Press(VK_UP);
  EXPECT_EQ(GetFocus(), radio2_);
  EXPECT_EQ(GetNextDlgGroupItem(dialog_, radio1_, FALSE), radio2_);
  // OK is alone in its group, so the next item after it is OK itself.
  EXPECT_EQ(GetNextDlgGroupItem(dialog_, ok_, FALSE), ok_);
}

TEST_F(DialogMessageTest, ControlsThatWantKeysGetThem) {
  // With both flags the edit claims Tab and Enter, so neither moves the focus or becomes a
  // command.
  edit_control_.code = DLGC_WANTALLKEYS | DLGC_WANTTAB;
  Press(VK_TAB);
  Press(VK_RETURN);
  EXPECT_EQ(GetFocus(), edit_);
  // Each key arrives twice, as a key code and as the character made from it. The values of each
  // pair are equal, so the list reads 9, 9, 13, 13.
  EXPECT_THAT(edit_control_.keys, ElementsAre(VK_TAB, '\t', VK_RETURN, '\r'));
  EXPECT_TRUE(commands_.empty());
  // The message is addressed to neither the dialog nor one of its children, so IsDialogMessage
  // must decline it even though it is a Tab key.
  MSG outside{GetDesktopWindow(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
  EXPECT_FALSE(IsDialogMessageW(dialog_, &outside));
}

}  // namespace
}  // namespace win32_test

namespace win32_test {
namespace {

// The dialog manager's WM_NEXTDLGCTL, in a dialog made from a template: three edits (the
// second disabled), a check box without a tab stop and a push button.
constexpr int kFirst = 101, kDisabled = 102, kThird = 103, kNoStop = 104, kButton = 105;
// The style in the eighth place adds to what the control kind brings, as WS_DISABLED does for the
// second edit. On the check box row, WS_TABSTOP in the last place takes a style away.
constexpr TorviDialogControl kNavigationControls[] = {
    {TDK_EDITTEXT, kFirst, nullptr, 5, 5, 60, 12, ES_AUTOHSCROLL},
    {TDK_EDITTEXT, kDisabled, nullptr, 5, 20, 60, 12, WS_DISABLED},
    {TDK_EDITTEXT, kThird, nullptr, 5, 35, 60, 12, ES_AUTOHSCROLL},
    {TDK_CHECKBOX, kNoStop, u"Check", 5, 50, 60, 12, 0, 0, nullptr, WS_TABSTOP},
    {TDK_PUSHBUTTON, kButton, u"Go", 5, 65, 40, 14},
};
constexpr TorviDialogTemplate kNavigationDialog{.style = WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                                .cx = 80,
                                                .cy = 90,
                                                .caption = u"Navigation",
                                                TORVI_RESOURCE_ITEMS(kNavigationControls)};

// Returning FALSE leaves each message to the dialog manager, so the tests see its own answer to
// WM_NEXTDLGCTL. For WM_INITDIALOG it also means that no default focus is set, so each test sets
// the focus first.
INT_PTR CALLBACK PlainDialog(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

class NextDialogControlTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    dialog_ = CreateDialogIndirectParamW(nullptr, &kNavigationDialog, nullptr, &PlainDialog, 0);
    ASSERT_NE(dialog_, nullptr);
    // Both enabled edits get four characters, so a fully selected edit reads back as (0, 4).
    for (int id : {kFirst, kThird}) SetDlgItemTextW(dialog_, id, u"12.5");
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    if (IsWindow(dialog_)) DestroyWindow(dialog_);
    WindowTest::TearDown();
  }
  HWND Item(int id) { return GetDlgItem(dialog_, id); }
  // Gives 0, which is no control's id here, when nothing has the focus, so a lost focus shows up
  // as a plain mismatch.
  int FocusedId() { return GetFocus() ? GetDlgCtrlID(GetFocus()) : 0; }
  // The selection of an edit as (start, end).
  std::pair<DWORD, DWORD> Selection(int id) {
    DWORD start = 0, end = 0;
    SendMessageW(Item(id), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }

  HWND dialog_ = nullptr;
};

TEST_F(NextDialogControlTest, NextAndPreviousWalkTheTabStopsFromTheFocusedControl) {
  struct Step {
    WPARAM previous;
    int expected;
  };
  // From the first edit: the disabled edit and the check box without a tab stop are passed
  // over, and the walk wraps at both ends.
  const Step steps[] = {{0, kThird}, {0, kButton}, {0, kFirst}, {1, kButton}, {1, kThird}, {1, kFirst}};
  SetFocus(Item(kFirst));
  for (const Step& step : steps) {
    // Each step starts where the last one ended: 101, 103, 105, 101, then back through 105, 103,
    // 101. One wrong move would carry over into later steps, so the starting id is kept for the
    // message.
    const int from = FocusedId();
    SendMessageW(dialog_, WM_NEXTDLGCTL, step.previous, FALSE);
    EXPECT_EQ(FocusedId(), step.expected) << "from " << from << (step.previous ? " back" : "");
  }
  SetFocus(Item(kFirst));
  SendMessageW(Item(kFirst), EM_SETSEL, 1, 1);
  SendMessageW(dialog_, WM_NEXTDLGCTL, 0, FALSE);
  EXPECT_EQ(Selection(kThird), std::make_pair(DWORD{0}, DWORD{4})) << "the edit reached is selected";
}

TEST_F(NextDialogControlTest, AGivenControlTakesTheFocusOnlyWhenItIsTheDialogs) {
  SetFocus(Item(kButton));
  // TRUE in the low word of lParam makes wParam a window handle instead of a direction.
  SendMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(kThird)), TRUE);
  EXPECT_EQ(FocusedId(), kThird);
  EXPECT_EQ(Selection(kThird), std::make_pair(DWORD{0}, DWORD{4}));
  // Only the low word of lParam tells the forms apart.
  SendMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(kFirst)), MAKELPARAM(1, 7));
  EXPECT_EQ(FocusedId(), kFirst);
  // The low word is 0, so the 1 in wParam means previous, and the walk from the first edit wraps
  // to the button.
  SendMessageW(dialog_, WM_NEXTDLGCTL, 1, MAKELPARAM(0, 7));
  EXPECT_EQ(FocusedId(), kButton) << "a high word alone is the previous form";

  // A second dialog from the same template has a control with the same id, 101. The handle's
  // parent is then what tells the two apart, so a check by id would not notice the difference.
  HWND outside = CreateDialogIndirectParamW(nullptr, &kNavigationDialog, nullptr, &PlainDialog, 0);
  ASSERT_NE(outside, nullptr);
  // The focus is set after the second dialog exists, since creating a visible window can move
  // activation and focus away from the first.
  SetFocus(Item(kButton));
  SendMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(outside, kFirst)), TRUE);
  SendMessageW(dialog_, WM_NEXTDLGCTL, 0, TRUE);
  EXPECT_EQ(GetFocus(), Item(kButton)) << "another dialog's control and no control are refused";
  DestroyWindow(outside);
}

}  // namespace
}  // namespace win32_test
