// The browse edit: the button in the non-client area, the file mode filling the path from
// the file dialog (answered by the responder), the default mode's OnBrowse and Alt+Down.
#include <gmock/gmock.h>

#include "mfc/edit_browse_ctrl.h"
#include "mfc_test_support.h"

namespace mfc_test {
namespace {

using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Puts a real browse edit in a shown parent window and drives it with simulated clicks and keys. A
// counting subclass records how often the control calls its two hooks, and the fixture turns the
// button's rectangle into a screen click. The tests then compare those counts, the text and the
// client width before and after each action. Input is queued, so a check on its effect comes after
// the pump.
constexpr UINT kBrowseEdit = 3101;

// OnBrowse forwards to the base class after counting, so the control still does its own work.
// OnAfterUpdate only counts.
class CountingBrowseEdit : public CMFCEditBrowseCtrl {
 public:
  int browsed = 0;
  int updated = 0;
  void OnBrowse() override {
    ++browsed;
    CMFCEditBrowseCtrl::OnBrowse();
  }
  void OnAfterUpdate() override { ++updated; }
};

class EditBrowseCtrlTest : public MfcTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.CreateEx(0, nullptr, u"parent", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200), nullptr, 0));
    parent.ShowWindow(SW_SHOW);
    ASSERT_TRUE(
        edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 210, 34), &parent, kBrowseEdit));
  }

  int ClientWidth() {
    CRect client;
    edit.GetClientRect(&client);
    return client.Width();
  }

  // The button rectangle is measured from the window's top left corner, so adding the window's
  // screen position gives a screen point. A click in client coordinates would not describe a place
  // in the non-client area.
  void ClickButton() {
    CRect window;
    edit.GetWindowRect(&window);
    CPoint centre = edit.GetBrowseButtonRect().CenterPoint();
    centre.Offset(window.left, window.top);
    win32::ClickAtScreenForTesting(centre);
    win32::PumpUntilIdleForTesting();
  }

  // Members are destroyed in reverse order, so the edit goes before the parent that holds its
  // window.
  CWnd parent;
  CountingBrowseEdit edit;
};

TEST_F(EditBrowseCtrlTest, TheButtonTakesItsWidthFromTheClientAreaOnlyWhileEnabled) {
  const int plain = ClientWidth();
  EXPECT_TRUE(edit.GetBrowseButtonRect().IsRectEmpty());
  edit.EnableBrowseButton();
  EXPECT_EQ(edit.GetMode(), CMFCEditBrowseCtrl::BrowseMode_Default);
  EXPECT_EQ(ClientWidth(), plain - edit.GetBrowseButtonRect().Width());
  EXPECT_GT(edit.GetBrowseButtonRect().Width(), 0);
  edit.EnableBrowseButton(FALSE);
  EXPECT_EQ(ClientWidth(), plain);
}

TEST_F(EditBrowseCtrlTest, TheFileModeFillsThePathFromTheFileDialog) {
  edit.EnableFileBrowseButton(u"csv", u"CSV files (*.csv)|*.csv||");
  edit.SetWindowText(u"orders.csv");
  {
    // The responder has to be in place before the click, because the dialog opens and is answered
    // while the click is being pumped.
    ScopedModalResponder responder([](const ModalRequest& r) {
      EXPECT_EQ(r.kind, win32::ModalKind::kOpenFile);
      EXPECT_EQ(r.file, u"orders.csv") << "the dialog starts from the edit's text";
      return ModalReply::File(u"\\data\\exports\\orders-2024.csv");
    });
    ClickButton();
    EXPECT_EQ(responder.requests().size(), 1u);
  }
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, CString(u"\\data\\exports\\orders-2024.csv"));
  EXPECT_TRUE(edit.GetModify());
  EXPECT_EQ(edit.updated, 1);

  ScopedModalResponder cancel([](const ModalRequest&) { return ModalReply::End(IDCANCEL); });
  ClickButton();
  edit.GetWindowText(text);
  EXPECT_EQ(text, CString(u"\\data\\exports\\orders-2024.csv")) << "a cancelled dialog changes nothing";
  // The count stays at the 1 left by the accepted dialog.
  EXPECT_EQ(edit.updated, 1);
}

TEST_F(EditBrowseCtrlTest, TheDefaultModeCallsOnBrowseFromTheButtonAndAltDown) {
  edit.EnableBrowseButton(TRUE, u"...");
  ClickButton();
  EXPECT_EQ(edit.browsed, 1);
  // A click in the text browses nothing.
  win32::ClickForTesting(edit.GetSafeHwnd(), CPoint(5, 5));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(edit.browsed, 1);
  edit.SetFocus();
  // Alt is held down around the Down key; the count moving from 1 to 2 shows that the keyboard
  // reaches the same hook as the button.
  win32::KeyDownForTesting(VK_MENU);
  win32::KeyPressForTesting(VK_DOWN);
  win32::KeyUpForTesting(VK_MENU);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(edit.browsed, 2);
}

}  // namespace
}  // namespace mfc_test
