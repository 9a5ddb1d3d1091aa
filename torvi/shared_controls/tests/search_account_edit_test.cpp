// The account search edit typed into and set as its owners do: upper case and 8 characters,
// the stored account apart from the typed text, the parent's notifications, the keys it
// keeps and passes on, and the selection on focus.
#include <gtest/gtest.h>

#include "shared_controls/search_account_edit.h"
#include "shared_controls_test_support.h"
#include "win32/input.h"

namespace shared_controls_test {
namespace {

// Puts the plain account edit straight into the host window, gives it the focus and then empties
// the host's record, so each test starts without notices from the setup. Two states are followed
// side by side: the window text, which typing changes, and the stored account, which SetAccount
// fills and ClearText or a missing account empties. What the parent hears is read from
// host_.received, and what reaches the edit's own window is read through a message spy.
class SearchAccountEditTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ASSERT_TRUE(
        edit_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(20, 20, 220, 44), &host_, kEditId));
    edit_.SetFocus();
    Pump();
    host_.received.clear();
  }
  void TypeIntoEdit(const std::u16string& text) {
    // Focusing a window that already has the focus changes nothing, so a selection made by the
    // test still decides what the typing replaces.
    edit_.SetFocus();
    win32::TypeTextForTesting(text);
    Pump();
  }
  CString Text() {
    CString text;
    edit_.GetWindowText(text);
    return text;
  }

  CSearchAccountEdit edit_;
};

TEST_F(SearchAccountEditTest, TypingKeepsEightUpperCaseCharactersAndNeverSetsTheAccount) {
  edit_.SetAccount(u"00000123", u"Chan Tai Man");
  // The box already holds eight characters; without the selection there would be no room for the
  // typed ones.
  edit_.SetSel(0, -1);
  TypeIntoEdit(u"ab12cd34e");
  // Nine characters were typed: the letters are raised to upper case and the ninth, e, is dropped.
  EXPECT_EQ(Text(), CString(u"AB12CD34"));
  EXPECT_EQ(edit_.GetAccountId(), CString(u"00000123"));
  EXPECT_EQ(edit_.GetAccountName(), CString(u"Chan Tai Man"));
}

TEST_F(SearchAccountEditTest, SetAccountNotifiesTheParentOnEveryCall) {
  edit_.SetAccount(u"00000123", u"Chan Tai Man");
  edit_.SetAccount(u"00000123", u"Chan Tai Man");
  edit_.SetAccount(u"", u"");
  // The repeated account and the empty one count too: the edit does not compare with the old value
  // before notifying.
  ASSERT_EQ(host_.CountOf(EN_ACCOUNT_ID_CHANGE), 3);
  for (const Command& command : host_.received) {
    if (command.code != EN_ACCOUNT_ID_CHANGE) continue;
    EXPECT_EQ(command.id, kEditId);
    // The window handle travels with the notice, so a parent can tell which edit sent it.
    EXPECT_EQ(command.window, edit_.GetSafeHwnd());
  }
  EXPECT_TRUE(edit_.GetAccountId().IsEmpty());
}

TEST_F(SearchAccountEditTest, ClearTextNotifiesOnceAndRunsItsOwnKillFocusOnce) {
  edit_.SetAccount(u"00000123", u"Chan Tai Man");
  host_.received.clear();
  win32::MessageSpyForTesting spy(edit_.GetSafeHwnd());
  spy.SetFilter(
      [](const win32::SpiedMessage& m) { return m.message == WM_COMMAND && HIWORD(m.wParam) == EN_KILLFOCUS; });
  edit_.ClearText();
  Pump();
  EXPECT_EQ(host_.CountOf(EN_ACCOUNT_ID_CHANGE), 1);
  // ClearText sends the focus notice to the edit's own window, so the spy sees one while the host
  // counts none.
  EXPECT_EQ(spy.messages().size(), 1u) << spy.Trace();
  EXPECT_EQ(host_.CountOf(EN_KILLFOCUS), 0);
  EXPECT_TRUE(Text().IsEmpty());
  EXPECT_TRUE(edit_.GetAccountId().IsEmpty());
  EXPECT_TRUE(edit_.GetAccountName().IsEmpty());
}

TEST_F(SearchAccountEditTest, AnAccountThatDoesNotExistEmptiesTheEditAndTellsTheParent) {
  edit_.SetAccount(u"00000123", u"Chan Tai Man");
  host_.received.clear();
  edit_.OnAccountIDDoesnotExist();
  // Being an assertion, it also guarantees that received.back() below has an element to return.
  ASSERT_EQ(host_.CountOf(EN_ACCOUNT_ID_NOT_EXIST), 1);
  EXPECT_EQ(host_.received.back().id, kEditId);
  EXPECT_EQ(host_.received.back().window, edit_.GetSafeHwnd());
  // The stored account is emptied without a change notice; the parent hears only that the account
  // does not exist.
  EXPECT_EQ(host_.CountOf(EN_ACCOUNT_ID_CHANGE), 0);
  EXPECT_TRUE(Text().IsEmpty());
  EXPECT_TRUE(edit_.GetAccountId().IsEmpty());
}

TEST_F(SearchAccountEditTest, ArrowsAreKeptFromTheEditAndEnterGoesOn) {
  win32::MessageSpyForTesting spy(edit_.GetSafeHwnd());
  spy.KeepOnly({WM_KEYDOWN});
  edit_.SetFocus();
  win32::KeyPressForTesting(VK_DOWN);
  win32::KeyPressForTesting(VK_UP);
  win32::KeyPressForTesting(VK_RETURN);
  Pump();
  const auto messages = spy.messages();
  // Three keys were pressed but only Enter arrives as WM_KEYDOWN; Down and Up are taken before
  // they reach the edit's window.
  ASSERT_EQ(messages.size(), 1u) << spy.Trace();
  EXPECT_EQ(messages[0].wParam, static_cast<WPARAM>(VK_RETURN));
}

TEST_F(SearchAccountEditTest, FocusSelectsAllAndTheParentNeverSeesTheEditsOwnNotices) {
  edit_.SetAccount(u"00000123", u"");
  // SetUp left the focus on the edit, so it has to go away first for its return to count as an
  // arrival.
  host_.SetFocus();
  Pump();
  edit_.SetFocus();
  Pump();
  int start = -1;
  int end = -1;
  edit_.GetSel(start, end);
  EXPECT_EQ(start, 0);
  // The end of a selection is the position after its last character, so 0 to 8 covers all of
  // 00000123.
  EXPECT_EQ(end, 8);
  TypeIntoEdit(u"9");
  host_.SetFocus();
  Pump();
  // The steps above brought the focus, changed the text and took the focus away, so each of the
  // three notices had its occasion and none reached the host.
  EXPECT_EQ(host_.CountOf(EN_CHANGE), 0);
  EXPECT_EQ(host_.CountOf(EN_SETFOCUS), 0);
  EXPECT_EQ(host_.CountOf(EN_KILLFOCUS), 0);
}

TEST_F(SearchAccountEditTest, TheBrowseButtonChangesNothing) {
  edit_.EnableBrowseButton();
  edit_.SetAccount(u"00000123", u"Chan Tai Man");
  host_.received.clear();
  CRect button = edit_.GetBrowseButtonRect();
  CRect window;
  edit_.GetWindowRect(&window);
  // The button's rectangle is relative to the edit's window corner, not its client area; adding
  // the window's screen position gives the screen point to click.
  button.OffsetRect(window.TopLeft());
  win32::ClickAtScreenForTesting(button.CenterPoint());
  Pump();
  EXPECT_EQ(Text(), CString(u"00000123"));
  EXPECT_EQ(edit_.GetAccountId(), CString(u"00000123"));
  EXPECT_EQ(host_.CountOf(EN_ACCOUNT_ID_CHANGE), 0);
}

}  // namespace
}  // namespace shared_controls_test
