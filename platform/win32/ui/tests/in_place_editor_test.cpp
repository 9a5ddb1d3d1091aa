// In-place editors over a cell: an edit, a combo box with its inner edit and a date-time
// control, ended by Enter, Escape or the focus leaving them.
#include <gmock/gmock.h>

#include "control_test_support.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/in_place_editor.h"

namespace win32_test {
namespace {

using testing::ElementsAre;

// Opens in-place editors over the fixture's parent window and checks how they end. Open passes a
// callback that appends each result to ends_, so a test can tell whether the edit was accepted,
// with what text, and that it ended once. The callback runs while the editor window still exists.
// A new editor takes the focus itself, so injected keys reach it, and Pump has to run before their
// effect is checked.
class InPlaceEditorTest : public ControlTest {
 protected:
  HWND Open(LPCWSTR window_class, DWORD style, RECT rect = {20, 20, 180, 44}) {
    return win32::CreateInPlaceEditor(parent_, window_class, style, rect, nullptr,
                                      [this](HWND editor, const win32::InPlaceEditResult& result) {
                                        EXPECT_TRUE(IsWindow(editor));
                                        ends_.push_back(result);
                                      });
  }
  std::vector<win32::InPlaceEditResult> ends_;
};

TEST_F(InPlaceEditorTest, AnEditEndsOnEnterEscapeOrLosingTheFocus) {
  struct Case {
    const char* how;
    bool accepted;
  };
  HWND other = Make(WC_BUTTONW, u"Other", BS_PUSHBUTTON, {200, 20, 280, 44}, 9);
  for (const Case& test : {Case{"enter", true}, Case{"escape", false}, Case{"focus", true}}) {
    SCOPED_TRACE(test.how);
    // The results collect in one member for the whole test, so they are emptied before each way of
    // ending.
    ends_.clear();
    HWND editor = Open(WC_EDITW, WS_BORDER | ES_AUTOHSCROLL);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(GetFocus(), editor);
    win32::TypeTextForTesting(u"101.5");
    const std::string how = test.how;
    if (how == "enter") win32::KeyPressForTesting(VK_RETURN);
    if (how == "escape") win32::KeyPressForTesting(VK_ESCAPE);
    // Typed text must be in the edit before the focus moves, since losing the focus ends the edit
    // and reports its text.
    Pump();
    if (how == "focus") SetFocus(other);
    Pump();
    ASSERT_EQ(ends_.size(), 1u);
    EXPECT_EQ(ends_[0].accepted, test.accepted);
    // The text is reported for Escape too; accepted alone tells the caller whether to use it.
    EXPECT_EQ(ends_[0].text, u"101.5");
    EXPECT_FALSE(IsWindow(editor));
  }
}

TEST_F(InPlaceEditorTest, EndedByTheProgramOrDestroyedFirst) {
  HWND editor = Open(WC_EDITW, WS_BORDER);
  EXPECT_TRUE(win32::EndInPlaceEditor(editor, false));
  // The editor has already ended, so a second call returns false and adds no second result.
  EXPECT_FALSE(win32::EndInPlaceEditor(editor, false));
  ASSERT_EQ(ends_.size(), 1u);
  EXPECT_FALSE(ends_[0].accepted);

  // A window destroyed before it ended reports nothing.
  editor = Open(WC_EDITW, WS_BORDER);
  DestroyWindow(editor);
  Pump();
  EXPECT_EQ(ends_.size(), 1u);
}

// The window procedure takes no context argument, so the replaced procedure and the place to
// record characters are passed through globals. g_inner_chars points at a local vector of the test
// and is valid just while that test runs.
WNDPROC g_inner_proc = nullptr;
std::vector<WPARAM>* g_inner_chars = nullptr;

LRESULT CALLBACK InnerEdit(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CHAR) g_inner_chars->push_back(wparam);
  // Passing each message on keeps the edit working, along with any handling installed before this
  // procedure.
  return CallWindowProcW(g_inner_proc, window, message, wparam, lparam);
}

TEST_F(InPlaceEditorTest, AComboBoxKeepsEditingWhileTheFocusStaysInsideIt) {
  // A drop-down combo box's height includes its dropped list, hence the taller rectangle.
  HWND combo = Open(WC_COMBOBOXW, CBS_DROPDOWN | WS_VSCROLL, {20, 20, 180, 150});
  ASSERT_NE(combo, nullptr);
  for (const char16_t* text : {u"Limit", u"Market"}) {
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetComboBoxInfo(combo, &info));
  ASSERT_NE(info.hwndItem, nullptr);
  EXPECT_EQ(GetFocus(), info.hwndItem);

  // The inner edit can be subclassed further, as a grid's combo editor does.
  std::vector<WPARAM> chars;
  // Set before the procedure is installed, because the first WM_CHAR dereferences it.
  g_inner_chars = &chars;
  g_inner_proc =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(info.hwndItem, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&InnerEdit)));
  win32::TypeTextForTesting(u"Stop");
  Pump();
  EXPECT_THAT(chars, ElementsAre(u'S', u't', u'o', u'p'));

  // The focus goes from the inner edit to the combo box and back. Both belong to the same editor,
  // so neither move counts as leaving it.
  SetFocus(combo);
  SetFocus(info.hwndItem);
  Pump();
  EXPECT_TRUE(ends_.empty());

  // Enter with the list dropped down closes the list; the next one ends the edit.
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  win32::KeyPressForTesting(VK_RETURN);
  Pump();
  EXPECT_TRUE(ends_.empty());
  EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
  win32::KeyPressForTesting(VK_RETURN);
  Pump();
  ASSERT_EQ(ends_.size(), 1u);
  EXPECT_TRUE(ends_[0].accepted);
  EXPECT_FALSE(IsWindow(combo));
}

TEST_F(InPlaceEditorTest, ADateTimeControlLeavesEscapeToItsOpenCalendar) {
  HWND picker = Open(DATETIMEPICK_CLASSW, DTS_SHORTDATEFORMAT);
  ASSERT_NE(picker, nullptr);
  // Alt+Down opens the calendar; the non-zero month calendar handle confirms it before Escape is
  // tried.
  win32::KeyDownForTesting(VK_MENU);
  win32::KeyPressForTesting(VK_DOWN);
  win32::KeyUpForTesting(VK_MENU);
  Pump();
  ASSERT_NE(SendMessageW(picker, DTM_GETMONTHCAL, 0, 0), 0);
  // The first Escape closes the calendar and leaves the edit open. The second finds no calendar
  // and cancels the edit.
  win32::KeyPressForTesting(VK_ESCAPE);
  Pump();
  EXPECT_TRUE(ends_.empty());
  EXPECT_EQ(SendMessageW(picker, DTM_GETMONTHCAL, 0, 0), 0);
  win32::KeyPressForTesting(VK_ESCAPE);
  Pump();
  ASSERT_EQ(ends_.size(), 1u);
  EXPECT_FALSE(ends_[0].accepted);
}

}  // namespace
}  // namespace win32_test
