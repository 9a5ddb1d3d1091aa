// The client information tab's input: the comment box takes clicks only while the account's
// comment may be edited, and Enter or leaving it ends its edit with message 3824 (1116);
// the hand cursor shows over the shown state buttons and the rights' value column.
#include <gtest/gtest.h>

#include "account/client_info/font_static.h"
#include "account_cells_fixture.h"
#include "client_info_view_fixture.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using V = CClientInfoView;

class ClientInfoInputTest : public ClientInfoViewTest {
 protected:
  void ClickComment() {
    CWnd* comment = view_->GetDlgItem(V::kComment);
    win32::ClickForTesting(comment->GetSafeHwnd(), CPoint(5, 5));
    account_cells_testing::PumpWithPreTranslateForTesting();
  }
  // GetWindowRect gives screen coordinates, also for a hidden window, so the hand cursor is asked
  // about screen points and can be aimed at hidden buttons.
  CPoint CentreOf(CWnd& control) {
    CRect rect;
    control.GetWindowRect(&rect);
    return rect.CenterPoint();
  }
};

TEST_F(ClientInfoInputTest, TheCommentTakesClicksOnlyWhenEditableAndEnterEndsItsEdit) {
  // The form holds the focus first, so the checks below show whether the click moved it.
  view_->SetFocus();
  ClickComment();
  EXPECT_FALSE(view_->IsCommentFocused()) << "no account shown: the comment is read-only";
  EXPECT_NE(CWnd::GetFocus(), view_->GetDlgItem(V::kComment));

  LoadMarkets({{.type = "FIO"}});
  // The spy starts after the markets are loaded and keeps a single kind of message, so the one
  // counted below can only come from this edit.
  win32::MessageSpyForTesting spy(view_->GetSafeHwnd());
  spy.KeepOnly({CFontStatic::kValueChangedMessage});
  ClickComment();
  ASSERT_TRUE(view_->IsCommentFocused());
  win32::KeyPressForTesting(VK_RETURN);
  account_cells_testing::PumpWithPreTranslateForTesting();
  EXPECT_FALSE(view_->IsCommentFocused());
  EXPECT_NE(CWnd::GetFocus(), view_->GetDlgItem(V::kComment)) << "Enter gives the focus to the form";
  const auto messages = spy.messages();
  ASSERT_EQ(1u, messages.size());
  EXPECT_EQ(static_cast<WPARAM>(V::kCommentField), messages[0].wParam);
}

TEST_F(ClientInfoInputTest, TheHandShowsOverTheShownStateButtonsAndTheRightsValues) {
  ColorSetButton& ekyc = view_->GetStateButton(V::kEkycButton);
  CRect rights;
  view_->GetList(V::kAccountRightList).GetWindowRect(&rights);
  // Three pixels inside the right edge falls in the value column and three inside the left edge in
  // the label column. Both points have the same height, so only the column tells them apart.
  const CPoint value(rights.right - 3, rights.CenterPoint().y);
  const CPoint label(rights.left + 3, rights.CenterPoint().y);
  EXPECT_FALSE(view_->IsHandCursorAt(CentreOf(ekyc))) << "every state button hidden";
  EXPECT_FALSE(view_->IsHandCursorAt(value));
  view_->SetEKYCState(true, 1);
  EXPECT_TRUE(view_->IsHandCursorAt(CentreOf(ekyc)));
  EXPECT_TRUE(view_->IsHandCursorAt(value));
  EXPECT_FALSE(view_->IsHandCursorAt(label));
  CWnd* details = view_->GetDlgItem(V::kDetailsButton);
  ASSERT_NE(nullptr, details);
  EXPECT_FALSE(details->IsWindowVisible()) << "offline";
  // The point lies inside the button's rectangle, so only its being hidden keeps the hand away.
  EXPECT_FALSE(view_->IsHandCursorAt(CentreOf(*details)));
  EXPECT_FALSE(view_->GetDlgItem(V::kAeMessageButton)->IsWindowVisible());
}

}  // namespace
}  // namespace account_testing
