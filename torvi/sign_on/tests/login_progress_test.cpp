// What the sign-on dialog does with each state the client module reports while a sign-on
// runs: the box it shows (title and text), and whether it stays, goes back to idle or ends.
#include <gtest/gtest.h>

#include <optional>

#include "module/sign_on_module_state.h"
#include "sign_on/sign_on_messages.h"
#include "sign_on_resource_ids.h"
#include "sign_on_test_support.h"
#include "win32/commctrl.h"
#include "win32/message_queue.h"

namespace sign_on_test {
namespace {

using namespace sign_on_ids;
using kit_testing::IdleSteps;
using sign_on::LoadSignOnString;

// Posted as the wParam of the states under test, so the boxes that mention failed attempts must
// show 4.
constexpr WPARAM kFailCount = 4;

// Where the dialog stands after a state: still signing in, back at the idle fields, or ended with
// result 1 (kEndedOk) or 0 (kEndedCancel).
enum class After { kSigningIn, kIdle, kEndedOk, kEndedCancel };
// How the box's text is built from the row's string: as it is, with the network's name added, with
// the fail count filled in, or with the fail count on a second line.
enum class Text { kPlain, kNetwork, kFailCount, kWrongPasswordAndFailCount };

struct Row {
  int state;
  // The box's title and text; no box without a text.
  UINT title;
  UINT text;
  Text form;
  After after;
};

// The states 0 to 23, one row each. A box does not imply an end: 18 and 19 show one while the
// sign-on goes on, whereas 6, 9 and 15 end the dialog. State 4 has a text but no title, so its box
// is expected with an empty one.
constexpr Row kRows[] = {
    {0, 0, 0, Text::kPlain, After::kIdle},
    {1, 0, 0, Text::kPlain, After::kSigningIn},
    {2, kErrorTitle, kConnectFailedText, Text::kNetwork, After::kIdle},
    {3, kErrorTitle, kConnectFailedText, Text::kNetwork, After::kIdle},
    {4, 0, kUnknownUserText, Text::kPlain, After::kIdle},
    {5, kErrorTitle, kWrongPasswordText, Text::kPlain, After::kIdle},
    {6, kWarningTitle, kLockedText, Text::kPlain, After::kEndedCancel},
    {7, 0, 0, Text::kPlain, After::kSigningIn},
    {8, 0, 0, Text::kPlain, After::kEndedOk},
    {9, kErrorTitle, kFailedTimesText, Text::kFailCount, After::kEndedCancel},
    {10, kErrorTitle, kUnknownFailureText, Text::kPlain, After::kIdle},
    {11, 0, 0, Text::kPlain, After::kSigningIn},
    {12, 0, 0, Text::kPlain, After::kIdle},
    {13, 0, 0, Text::kPlain, After::kIdle},
    {14, kErrorTitle, kInvalidRightsText, Text::kPlain, After::kIdle},
    {15, kErrorTitle, kWrongPasswordText, Text::kWrongPasswordAndFailCount, After::kEndedCancel},
    {16, kErrorTitle, kState16Text, Text::kPlain, After::kIdle},
    {17, kErrorTitle, kState17Text, Text::kPlain, After::kIdle},
    {18, kErrorTitle, kState18Text, Text::kPlain, After::kSigningIn},
    {19, kErrorTitle, kState19Text, Text::kPlain, After::kSigningIn},
    {20, kErrorTitle, kState20Text, Text::kPlain, After::kIdle},
    {21, kErrorTitle, kState21Text, Text::kPlain, After::kIdle},
    {22, kErrorTitle, kState22Text, Text::kPlain, After::kIdle},
    {23, 0, 0, Text::kPlain, After::kIdle},
};

CString FailCountText() {
  CString text;
  text.Format(LoadSignOnString(kFailedTimesText), static_cast<int>(kFailCount));
  return text;
}

// For a drawn network called "Beta", states 2 and 3 expect the loaded text followed by " - Beta".
CString ExpectedText(const Row& row, const CString& network) {
  CString text = LoadSignOnString(row.text);
  switch (row.form) {
    case Text::kPlain:
      return text;
    case Text::kNetwork:
      return text + u" - " + network;
    case Text::kFailCount:
      return FailCountText();
    case Text::kWrongPasswordAndFailCount:
      return text + u"\n" + FailCountText();
  }
  return text;
}

int ProgressOf(HWND dialog) { return static_cast<int>(::SendDlgItemMessageW(dialog, kProgressBar, PBM_GETPOS, 0, 0)); }

class LoginProgressTest : public SignOnTest {
 protected:
  LoginProgressTest() {
    UseOneUserAndTwoNetworks();
    // The network of each attempt is drawn.
    events_.login_info.Selectserver = 0;
  }
};

TEST_F(LoginProgressTest, EachStateShowsItsBoxAndLeavesTheDialogWhereTheTableSays) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.state);
    boxes_.clear();
    // Leaves only this row's attempt in the list, so logons[0] below names the network drawn for
    // it.
    events_.logons.clear();
    // Stays empty if the dialog ends before the third step can run, which is how an ending is told
    // from the other outcomes.
    std::optional<After> after;
    const int result = RunSignOn(0, [&](HWND dialog, IdleSteps& steps) {
      steps.Then([dialog] {
        SetItemText(dialog, kPasswordEdit, u"pw");
        Click(dialog, kLoginButton);
      });
      steps.Then([dialog, &row] { ::PostMessageW(dialog, kWmLoginStatus, kFailCount, row.state); });
      steps.Then([&, dialog] {
        const bool signing_in = ItemText(dialog, kLoginButton) == LoadSignOnString(kCancelSignOnText);
        after = signing_in ? After::kSigningIn : After::kIdle;
        if (!signing_in) {
          EXPECT_TRUE(ItemText(dialog, kPasswordEdit).IsEmpty()) << "idle clears the password";
        }
        Click(dialog, kExitButton);
      });
    });
    // State 8 leaves after empty with result 1, giving kEndedOk; state 6 leaves it empty with
    // result 0, giving kEndedCancel.
    if (!after) after = result == 1 ? After::kEndedOk : After::kEndedCancel;
    EXPECT_EQ(row.after, *after);
    // The rows that stay open are closed by EXIT, which also gives 0, so only kEndedOk expects 1.
    EXPECT_EQ(row.after == After::kEndedOk ? 1 : 0, result);
    if (row.text == 0) {
      EXPECT_TRUE(boxes_.empty());
      continue;
    }
    ASSERT_EQ(1u, boxes_.size());
    ASSERT_EQ(1u, events_.logons.size());
    EXPECT_EQ(row.title != 0 ? LoadSignOnString(row.title) : CString(), boxes_[0].title);
    EXPECT_EQ(ExpectedText(row, events_.logons[0].networkInfo.ServerName), boxes_[0].text);
  }
}

TEST_F(LoginProgressTest, StateFifteenWhileIdleEndsTheDialogWithoutABox) {
  // No step clicks LOGIN or EXIT, so the state alone has to end the dialog. During an attempt the
  // same state shows a box first.
  EXPECT_EQ(0, RunSignOn(0, [](HWND dialog, IdleSteps& steps) {
              steps.Then([dialog] { ::PostMessageW(dialog, kWmLoginStatus, kFailCount, 15); });
            }));
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(LoginProgressTest, StatesOneAndSevenSetTheProgressAndElevenAddsToIt) {
  std::vector<int> positions;
  RunSignOn(0, [&](HWND dialog, IdleSteps& steps) {
    steps.Then([dialog] {
      SetItemText(dialog, kPasswordEdit, u"pw");
      Click(dialog, kLoginButton);
    });
    // Each step records the position left by the message before it, then posts its own. The first
    // step has nothing to record, as the list is still empty. Traced: 11 gives 20, 7 sets 40, two
    // more 11s give 60 and 80, 1 sets 20, and the last 11 gives 40.
    for (const int state : {11, 7, 11, 11, 1, 11}) {
      // The state is captured by value because the loop variable is gone by the time the step
      // runs.
      steps.Then([&, dialog, state] {
        if (state != 11 || !positions.empty()) positions.push_back(ProgressOf(dialog));
        ::PostMessageW(dialog, kWmLoginStatus, 0, state);
      });
    }
    steps.Then([&, dialog] {
      // Picks up the result of the last message, which has no later step in the loop to record it.
      positions.push_back(ProgressOf(dialog));
      Click(dialog, kExitButton);
    });
  });
  EXPECT_EQ((std::vector<int>{20, 40, 60, 80, 20, 40}), positions);
}

}  // namespace
}  // namespace sign_on_test
