// "ComboBox" and "ListBox": choosing by mouse and keys, the list messages, the inner edit.
#include <gmock/gmock.h>

#include "control_test_support.h"
#include "win32/controls.h"

namespace win32_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Tests here read what the parent recorded for the combo's id. commands_ keeps growing through a
// test, so a step that checks an exact list of codes clears it first.
class ComboBoxTest : public ControlTest {
 protected:
  // The rectangle holds left, top, right and bottom, and Make turns it into a width of 150 and a
  // height of 190. Without CBS_SORT the items keep this order, so HKD is 0, USD 1, CNY 2 and JPY
  // 3; the tests below depend on those indexes.
  HWND MakeCombo(DWORD kind, int id = 30) {
    HWND combo = Make(u"COMBOBOX", u"", kind | WS_VSCROLL | CBS_AUTOHSCROLL, {10, 10, 160, 200}, id);
    for (LPCWSTR item : {u"HKD", u"USD", u"CNY", u"JPY"}) {
      SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    return combo;
  }
  COMBOBOXINFO Info(HWND combo) {
    COMBOBOXINFO info{};
    // GetComboBoxInfo checks the size field, so it has to be filled in before the call.
    info.cbSize = sizeof(info);
    EXPECT_TRUE(GetComboBoxInfo(combo, &info));
    return info;
  }
  // The screen point of item `index` in the open list.
  POINT ItemPoint(HWND list, int index) {
    // LB_GETITEMRECT answers in the list's own client coordinates, and the callers pass the
    // resulting point to ClickForTesting together with that same list.
    RECT item{};
    SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    // Five pixels in from the left and halfway down the row: a row from 32 to 48 gives y = 40,
    // well away from its neighbours.
    return {item.left + 5, (item.top + item.bottom) / 2};
  }
};

TEST_F(ComboBoxTest, MouseChoiceFromTheDroppedList) {
  HWND combo = MakeCombo(CBS_DROPDOWNLIST);
  RECT rect;
  GetWindowRect(combo, &rect);
  EXPECT_LT(rect.bottom - rect.top, 40) << "a drop-down is as tall as its field";
  std::vector<bool> dropped_at_endok;
  // SetUp's handler records the command and then calls this one, while the combo is still waiting
  // for its notification to return. The dropped state is therefore sampled at CBN_SELENDOK itself
  // and not after the pump. Returning nullopt leaves the message unanswered.
  on_message_ = [&](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_COMMAND && HIWORD(wparam) == CBN_SELENDOK) {
      dropped_at_endok.push_back(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0);
    }
    return std::nullopt;
  };

  win32::ClickForTesting(combo, {20, 8});
  Pump();
  EXPECT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
  // One click does two things in a fixed order: the combo takes the focus, then opens its list.
  EXPECT_THAT(CodesFrom(30), ElementsAre(CBN_SETFOCUS, CBN_DROPDOWN));
  const COMBOBOXINFO info = Info(combo);
  ASSERT_NE(info.hwndList, nullptr);
  // A CBS_DROPDOWNLIST combo has no inner edit, so hwndItem is null; the list window exists in
  // both kinds.
  EXPECT_EQ(info.hwndItem, nullptr);
  EXPECT_TRUE(IsWindowVisible(info.hwndList));

  commands_.clear();
  win32::ClickForTesting(info.hwndList, ItemPoint(info.hwndList, 2));
  Pump();
  EXPECT_THAT(CodesFrom(30), ElementsAre(CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP));
  // CBN_SELENDOK comes before CBN_CLOSEUP, so a handler that asks at that moment still finds the
  // list open. Exactly one sample also proves that the code was sent once.
  EXPECT_THAT(dropped_at_endok, ElementsAre(true));
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(TextOf(combo), u"CNY");
  EXPECT_FALSE(IsWindowVisible(info.hwndList));

  // A press outside the open list cancels it and keeps the choice.
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  // Clearing after CB_SHOWDROPDOWN throws away whatever opening the list reported, so the exact
  // list below holds only the codes of the cancel.
  commands_.clear();
  // The point lies far outside the combo's rectangle, which ends at 160 across and 200 down.
  win32::ClickForTesting(parent_, {400, 400});
  Pump();
  EXPECT_THAT(CodesFrom(30), ElementsAre(CBN_SELENDCANCEL, CBN_CLOSEUP));
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
}

TEST_F(ComboBoxTest, ResizingADropDownSizesItsListAndKeepsTheField) {
  HWND combo = MakeCombo(CBS_DROPDOWN);
  RECT field;
  GetWindowRect(combo, &field);
  const int fieldHeight = field.bottom - field.top;
  RECT dropped;
  SendMessageW(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
  // 200 - 10 from MakeCombo's rectangle. The window itself is only as tall as the field, so the
  // creation height lives on as the height of the dropped control.
  EXPECT_EQ(dropped.bottom - dropped.top, 190) << "the height it was made with";

  // The two sizes go different ways: the width of 150 applies to the window, while the height of
  // 90 goes to the dropped rectangle and leaves the field's height alone.
  SetWindowPos(combo, nullptr, 0, 0, 150, 90, SWP_NOMOVE | SWP_NOZORDER);
  RECT rect;
  GetWindowRect(combo, &rect);
  EXPECT_EQ(rect.bottom - rect.top, fieldHeight);
  EXPECT_EQ(rect.right - rect.left, 150);
  SendMessageW(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
  EXPECT_EQ(dropped.bottom - dropped.top, 90);

  // SWP_NOSIZE makes the zero width and height meaningless; a combo that read them anyway would
  // lose its list height of 90.
  SetWindowPos(combo, nullptr, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SendMessageW(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
  EXPECT_EQ(dropped.bottom - dropped.top, 90) << "a move keeps the list's height";
}

TEST_F(ComboBoxTest, KeysMoveTheChoice) {
  HWND combo = MakeCombo(CBS_DROPDOWNLIST);
  SetFocus(combo);
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  Pump();
  // Drops the focus notification, so that only the keys are counted.
  commands_.clear();
  win32::KeyPressForTesting(VK_DOWN);
  win32::KeyPressForTesting(VK_DOWN);
  // The choice goes 0, 1, 2 with the two Down keys, and the letter then finds HKD at 0 whatever
  // its case. With the list closed each step is one CBN_SELCHANGE, with no CBN_SELENDOK or
  // CBN_CLOSEUP.
  win32::TypeTextForTesting(u"h");
  Pump();
  EXPECT_THAT(CodesFrom(30), ElementsAre(CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELCHANGE));
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(TextOf(combo), u"HKD");

  // F4 opens, Down moves within the open list, Enter chooses.
  commands_.clear();
  win32::KeyPressForTesting(VK_F4);
  win32::KeyPressForTesting(VK_DOWN);
  win32::KeyPressForTesting(VK_RETURN);
  Pump();
  // Down already reports the move from 0 to 1 while the list is open; Enter adds only the
  // confirmation and the closing.
  EXPECT_THAT(CodesFrom(30), ElementsAre(CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP));
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
}

TEST_F(ComboBoxTest, ListMessages) {
  HWND combo = Make(u"COMBOBOX", u"", CBS_DROPDOWNLIST | CBS_SORT, {10, 10, 160, 200}, 31);
  for (LPCWSTR item : {u"beta", u"Alpha", u"gamma"}) {
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  }
  // Sorting ignores case and gives Alpha, beta, gamma. Inserting at 0 bypasses it, so the order
  // for the rest of the test is zeta 0, Alpha 1, beta 2, gamma 3.
  EXPECT_EQ(SendMessageW(combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(u"zeta")), 0)
      << "an insertion is not sorted";
  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 4);
  WCHAR text[16] = {};
  // The answer is the length without the terminating null, so the buffer needs room for one
  // character more.
  EXPECT_EQ(SendMessageW(combo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text)), 5);
  EXPECT_EQ(std::u16string(text), u"Alpha");
  EXPECT_EQ(SendMessageW(combo, CB_GETLBTEXTLEN, 3, 0), 5);
  // Starting after -1 searches from the top. CB_FINDSTRING matches a prefix in any case, so "GA"
  // finds gamma at 3, while the exact search needs the whole text and rejects "gam".
  EXPECT_EQ(SendMessageW(combo, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"GA")), 3);
  EXPECT_EQ(SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"gam")), CB_ERR);
  // Unlike the searches above, this one also makes the found item the current choice, which is why
  // the field's text changes.
  EXPECT_EQ(SendMessageW(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"be")), 2);
  EXPECT_EQ(TextOf(combo), u"beta");
  SendMessageW(combo, CB_SETITEMDATA, 2, 777);
  EXPECT_EQ(SendMessageW(combo, CB_GETITEMDATA, 2, 0), 777);
  // Index 9 is past the four items. The failed call still clears the choice, so the next query
  // gives -1 and not the earlier 2.
  EXPECT_EQ(SendMessageW(combo, CB_SETCURSEL, 9, 0), CB_ERR);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), -1);
  // A deletion answers with the number of items left: 3 of 4. Index 5 is then out of range and
  // removes nothing.
  EXPECT_EQ(SendMessageW(combo, CB_DELETESTRING, 0, 0), 3);
  EXPECT_EQ(SendMessageW(combo, CB_DELETESTRING, 5, 0), CB_ERR);
  EXPECT_EQ(SendMessageW(combo, CB_SETDROPPEDWIDTH, 300, 0), 300);
  EXPECT_EQ(SendMessageW(combo, CB_GETDROPPEDWIDTH, 0, 0), 300);
  SendMessageW(combo, CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 0);
  EXPECT_THAT(CodesFrom(31), IsEmpty()) << "the program's changes are not notified";
}

TEST_F(ComboBoxTest, TheInnerEditIsReachableAndTyped) {
  HWND combo = MakeCombo(CBS_DROPDOWN);
  const COMBOBOXINFO info = Info(combo);
  // The rest of the test subclasses and queries this window, so a missing edit has to stop it
  // here.
  ASSERT_NE(info.hwndItem, nullptr);
  WCHAR name[16] = {};
  GetClassNameW(info.hwndItem, name, 16);
  EXPECT_EQ(std::u16string(name), u"Edit");
  EXPECT_EQ(GetParent(info.hwndItem), combo);

  // A subclass of the inner edit sees its keys first, as the Parts' combos rely on.
  static std::vector<WPARAM> chars;
  // Only a lambda without captures converts to a plain WNDPROC, which the unary plus forces.
  // Static locals can be used without a capture, so the procedure reaches both variables through
  // them.
  static WNDPROC original = nullptr;
  // Statics outlive the test body, so a repeated run in the same process would otherwise start
  // with the old characters.
  chars.clear();
  original = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      info.hwndItem, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == WM_CHAR) chars.push_back(wp);
        // Every message goes on to the former procedure, so the edit keeps working; dropping them
        // would stop the typing that the test checks.
        return CallWindowProcW(original, w, m, wp, lp);
      })));

  SetFocus(combo);
  Pump();
  // Focus given to the combo ends up in its inner edit, so typed keys pass through the subclass.
  EXPECT_EQ(GetFocus(), info.hwndItem);
  commands_.clear();
  SendMessageW(combo, CB_LIMITTEXT, 3, 0);
  win32::TypeTextForTesting(u"usdx");
  Pump();
  EXPECT_EQ(TextOf(combo), u"usd");
  // The limit of 3 acts inside the edit, behind the subclass: the procedure sees all four
  // characters, but "x" changes no text and so adds no CBN_EDITCHANGE or CBN_EDITUPDATE.
  EXPECT_THAT(chars, ElementsAre(u'u', u's', u'd', u'x'));
  std::vector<int> codes = CodesFrom(30);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITCHANGE), 3);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITUPDATE), 3);
  // "usd" matches USD at 1 regardless of case, so the Down key below starts from 1 and lands on
  // CNY at 2.
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1) << "the typed text names an item";

  // Down in the edit moves the choice and writes it into the edit.
  commands_.clear();
  win32::KeyPressForTesting(VK_DOWN);
  Pump();
  EXPECT_THAT(CodesFrom(30), testing::Contains(CBN_SELCHANGE));
  EXPECT_EQ(TextOf(combo), u"CNY");
  // The low word is the start and the high word the end. The result is read from the edit itself,
  // to show that the combo passed the selection on.
  SendMessageW(combo, CB_SETEDITSEL, 0, MAKELPARAM(1, 2));
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(info.hwndItem, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 1u);
  EXPECT_EQ(end, 2u);

  // Text set in code is no editing: a handler of CBN_EDITCHANGE may set the text.
  commands_.clear();
  // If this counted as editing, a handler that sets the text on CBN_EDITCHANGE would set itself
  // off again.
  SetWindowTextW(combo, u"HKD");
  Pump();
  EXPECT_EQ(TextOf(combo), u"HKD");
  codes = CodesFrom(30);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITCHANGE), 0);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITUPDATE), 0);
}

// The focus entering and leaving a combo, its inner edit's or its own, is one
// CBN_SETFOCUS and one CBN_KILLFOCUS; moving between the combo and its edit is neither; an
// open list closes when the focus leaves.
TEST_F(ComboBoxTest, FocusInAndOutIsReportedOnceWhetherTheEditOrTheComboHoldsIt) {
  for (DWORD kind : {static_cast<DWORD>(CBS_DROPDOWN), static_cast<DWORD>(CBS_DROPDOWNLIST)}) {
    SCOPED_TRACE(kind);
    HWND combo = MakeCombo(kind, 30);
    HWND other = Make(u"EDIT", u"", WS_BORDER, {10, 250, 160, 280}, 31);
    // Puts the focus somewhere else first, so that the SetFocus below is a real entry into the
    // combo in both rounds.
    win32::ClickForTesting(other, {5, 5});
    Pump();
    commands_.clear();
    SetFocus(combo);
    Pump();
    const COMBOBOXINFO info = Info(combo);
    if (info.hwndItem != nullptr) {
      EXPECT_EQ(GetFocus(), info.hwndItem);
      // The edit already has the focus here. Handing it to the combo stays inside the same
      // control, so the single CBN_SETFOCUS expected below must not become two.
      SetFocus(combo);
      Pump();
    }
    EXPECT_THAT(CodesFrom(30), ElementsAre(CBN_SETFOCUS));
    commands_.clear();
    win32::ClickForTesting(other, {5, 5});
    Pump();
    EXPECT_EQ(GetFocus(), other);
    EXPECT_THAT(CodesFrom(30), ElementsAre(CBN_KILLFOCUS)) << "the focus left for another control";
    commands_.clear();
    SetFocus(combo);
    SetFocus(nullptr);
    Pump();
    EXPECT_THAT(CodesFrom(30), ElementsAre(CBN_SETFOCUS, CBN_KILLFOCUS)) << "the focus left for none";
    // An open list closes when the focus leaves.
    SetFocus(combo);
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    // Unless the list is really open, the checks on its closing would pass without testing
    // anything.
    ASSERT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    commands_.clear();
    SetFocus(other);
    Pump();
    EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_FALSE(IsWindowVisible(Info(combo).hwndList));
    const std::vector<int> codes = CodesFrom(30);
    EXPECT_THAT(codes, testing::Contains(CBN_CLOSEUP));
    // Calling back() on an empty vector is undefined, so the test stops here when no codes came.
    ASSERT_FALSE(codes.empty());
    // The closing codes come first and the loss of focus last.
    EXPECT_EQ(codes.back(), CBN_KILLFOCUS);
    // The next round reuses ids 30 and 31 in the same places, and CodesFrom tells controls apart
    // by id alone.
    DestroyWindow(other);
    DestroyWindow(combo);
  }
}

TEST_F(ComboBoxTest, SimpleComboShowsItsListAsAChild) {
  HWND combo = MakeCombo(CBS_SIMPLE);
  const COMBOBOXINFO info = Info(combo);
  EXPECT_EQ(GetParent(info.hwndList), combo);
  EXPECT_TRUE(IsWindowVisible(info.hwndList));
  // With the list permanently in view there is no drop button, and its state says so.
  EXPECT_EQ(info.stateButton, static_cast<DWORD>(STATE_SYSTEM_INVISIBLE));
  // No opening step is needed, because the list is visible from creation.
  win32::ClickForTesting(info.hwndList, ItemPoint(info.hwndList, 3));
  Pump();
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 3);
  EXPECT_EQ(TextOf(combo), u"JPY");
  EXPECT_THAT(CodesFrom(30), testing::Contains(CBN_SELCHANGE));
}

TEST_F(ComboBoxTest, ListBoxSelectionKinds) {
  HWND single = Make(u"LISTBOX", u"", LBS_NOTIFY | WS_VSCROLL, {10, 10, 110, 110}, 40);
  HWND extended = Make(u"LISTBOX", u"", LBS_NOTIFY | LBS_EXTENDEDSEL, {120, 10, 220, 110}, 41);
  for (HWND list : {single, extended}) {
    for (LPCWSTR item : {u"a", u"b", u"c", u"d"}) {
      SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
  }
  RECT item{};
  SendMessageW(single, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
  win32::ClickForTesting(single, {5, item.top + 2});
  // LBS_NOTIFY is what makes a list box report to its parent at all; both codes below depend on
  // it.
  win32::DoubleClickForTesting(single, {5, item.top + 2});
  Pump();
  EXPECT_EQ(SendMessageW(single, LB_GETCURSEL, 0, 0), 1);
  EXPECT_THAT(CodesFrom(40), testing::Contains(LBN_SELCHANGE));
  EXPECT_THAT(CodesFrom(40), testing::Contains(LBN_DBLCLK));

  win32::ClickForTesting(extended, {5, 2});
  // The click on the first row sets the anchor. Shift has to stay down across both Down keys so
  // that the selection grows from row 0 to row 2, three rows in all, and is released afterwards so
  // that later keys are plain.
  win32::KeyDownForTesting(VK_SHIFT);
  win32::KeyPressForTesting(VK_DOWN);
  win32::KeyPressForTesting(VK_DOWN);
  win32::KeyUpForTesting(VK_SHIFT);
  Pump();
  int selected[4] = {};
  EXPECT_EQ(SendMessageW(extended, LB_GETSELCOUNT, 0, 0), 3);
  // The 4 is the capacity of the array; the answer is how many indexes were written, in ascending
  // order.
  EXPECT_EQ(SendMessageW(extended, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(selected)), 3);
  EXPECT_EQ(selected[2], 2);
  // LB_SETSEL belongs to lists that allow several selected rows, so a single-selection list
  // refuses it.
  EXPECT_EQ(SendMessageW(single, LB_SETSEL, TRUE, 0), LB_ERR);
}

}  // namespace
}  // namespace win32_test
