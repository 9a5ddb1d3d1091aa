// Modal dialogs: the loop ends with the dialog's result; messages sent from other threads
// are served while posted base-library tasks wait; Enter and Esc; data exchange.
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "base/bind.h"
#include "base/message_loop.h"
#include "base/run_loop.h"
#include "mfc_test_support.h"

namespace mfc_test {
namespace {

using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

constexpr UINT kAskMessage = WM_USER + 20;

void SetTrue(bool* flag) { *flag = true; }

// The starting values of the members are what the controls show at first, and the tests compare
// the members again after the dialog ends. OnAsk serves the test that sends a message from another
// thread.
class QuantityDialog : public CDialog {
 public:
  explicit QuantityDialog(CWnd* parent = nullptr) : CDialog(kFormDialog, parent) {}

  int quantity = 5;
  double price = 1.5;
  CString name = u"abc";
  int checked = BST_CHECKED;
  int radio = 1;
  int choice = 1;
  bool* taskRan = nullptr;
  // Starts true so that a false afterwards can only come from OnAsk having run before the task
  // did.
  bool taskRanWhenAsked = true;
  int asks = 0;

 protected:
  BOOL OnInitDialog() override {
    HWND combo = GetDlgItem(kChoiceCombo)->GetSafeHwnd();
    // The strings must be in the combo box before the base call, which runs the data exchange:
    // selecting index 1 needs an item 1 to exist.
    for (const char16_t* item : {u"Limit", u"Market", u"Stop"}) {
      ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    return CDialog::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    // Each check follows the transfer of its own member. A failed transfer or check throws out of
    // this method, so members further down keep their old values while those above already hold
    // the new input.
    DDX_Text(pDX, kNumberEdit, quantity);
    DDV_MinMaxInt(pDX, quantity, 1, 10);
    DDX_Text(pDX, kTextEdit, name);
    DDV_MaxChars(pDX, name, 8);
    DDX_Check(pDX, kCheckBox, checked);
    DDX_Radio(pDX, kFirstRadio, radio);
    DDX_CBIndex(pDX, kChoiceCombo, choice);
  }
  LRESULT OnAsk(WPARAM, LPARAM lParam) {
    ++asks;
    // Without a flag to look at, the task counts as not run.
    taskRanWhenAsked = taskRan != nullptr && *taskRan;
    return lParam + 1;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(QuantityDialog, CDialog)
  ON_MESSAGE(kAskMessage, &QuantityDialog::OnAsk)
END_MESSAGE_MAP()

class ModalDialogTest : public MfcTest {};

TEST_F(ModalDialogTest, EndsWithItsResultWhileSentMessagesAreServedAndPostedTasksWait) {
  base::MessageLoopForUI loop;
  CWnd owner;
  ASSERT_TRUE(
      owner.CreateEx(0, nullptr, u"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  QuantityDialog dialog(&owner);
  bool task_ran = false;
  dialog.taskRan = &task_ran;
  // Posted before the dialog starts, so the task is already waiting during the whole modal loop.
  loop.PostTask(FROM_HERE, base::Bind(&SetTrue, &task_ran));

  std::atomic<LRESULT> answer{0};
  std::thread other;
  bool owner_disabled = false;
  bool in_loop = false;
  // The responder is called once the dialog's loop is under way, which makes it the place to look
  // at the disabled owner and to start the other thread.
  ScopedModalResponder responder([&](const ModalRequest& request) {
    owner_disabled = !owner.IsWindowEnabled();
    in_loop = dialog.IsInModalLoop();
    HWND window = request.window;
    // The handle is captured by value because the responder returns while the thread may still
    // run. SendMessageW blocks until the dialog's thread has answered, so IDOK is posted only
    // after the answer is stored.
    other = std::thread([&answer, window] {
      answer = SendMessageW(window, kAskMessage, 0, 41);
      PostMessageW(window, WM_COMMAND, IDOK, 0);
    });
    return ModalReply::Drive();
  });
  EXPECT_FALSE(dialog.IsInModalLoop());
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // Joined before the answer is read, and before the thread object goes out of scope, which would
  // end the program if it were still joinable.
  other.join();
  EXPECT_TRUE(in_loop);
  EXPECT_FALSE(dialog.IsInModalLoop());

  // OnAsk returns its lParam plus one: 41 was sent, so 42 comes back.
  EXPECT_EQ(answer.load(), 42);
  EXPECT_EQ(dialog.asks, 1);
  EXPECT_FALSE(dialog.taskRanWhenAsked);
  EXPECT_FALSE(task_ran);
  EXPECT_TRUE(owner_disabled);
  EXPECT_TRUE(owner.IsWindowEnabled());
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  ASSERT_EQ(responder.requests().size(), 1u);
  EXPECT_EQ(responder.requests()[0].kind, win32::ModalKind::kWindow);
  EXPECT_EQ(responder.requests()[0].text, u"Form");

  // Running the task now shows that the modal loop held it back and did not lose it.
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(task_ran);
}

TEST_F(ModalDialogTest, AScriptedEndClosesTheDialogWithThatResult) {
  QuantityDialog dialog;
  // End closes the dialog with the given result, so no button or key is needed, unlike Drive,
  // which lets the loop run on.
  ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDCANCEL); });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(responder.requests().size(), 1u);
}

TEST_F(ModalDialogTest, ClosingOrDestroyingTheDialogEndsTheLoop) {
  struct Case {
    void (*end)(HWND);
    INT_PTR result;
  };
  // Closing takes the cancel path and gives IDCANCEL. Destroying the window leaves the loop
  // without a result of its own, and DoModal returns -1.
  const Case cases[] = {
      {[](HWND window) { PostMessageW(window, WM_CLOSE, 0, 0); }, IDCANCEL},
      {[](HWND window) { DestroyWindow(window); }, -1},
  };
  for (const Case& c : cases) {
    QuantityDialog dialog;
    ScopedModalResponder responder([&](const ModalRequest& request) {
      c.end(request.window);
      return ModalReply::Drive();
    });
    EXPECT_EQ(dialog.DoModal(), c.result);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
  }
}

TEST_F(ModalDialogTest, EnterPressesTheDefaultButtonAndEscapeCancels) {
  struct Case {
    UINT key;
    INT_PTR result;
  };
  for (const Case& c : {Case{VK_RETURN, IDOK}, Case{VK_ESCAPE, IDCANCEL}}) {
    QuantityDialog dialog;
    ScopedModalResponder responder([&](const ModalRequest& request) {
      // The focus is put in a text field, so Enter has to find the default button by itself and
      // does not merely press a focused one.
      SetFocus(GetDlgItem(request.window, kTextEdit));
      win32::KeyPressForTesting(c.key);
      return ModalReply::Drive();
    });
    EXPECT_EQ(dialog.DoModal(), c.result);
  }
}

TEST_F(ModalDialogTest, DataExchangeShowsAndReadsTheMembers) {
  QuantityDialog dialog;
  ScopedModalResponder responder([](const ModalRequest& request) {
    HWND window = request.window;
    // The controls must already show the members' starting values: checked, radio 1 as the second
    // button, choice 1 as the second string and quantity 5.
    EXPECT_EQ(IsDlgButtonChecked(window, kCheckBox), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(window, kSecondRadio), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(SendDlgItemMessageW(window, kChoiceCombo, CB_GETCURSEL, 0, 0), 1);
    WCHAR text[16] = {};
    GetDlgItemTextW(window, kNumberEdit, text, 16);
    EXPECT_EQ(CString(text), CString(u"5"));
    // The blanks around the digit are deliberate input: the integer transfer skips them and reads
    // 7.
    SetDlgItemTextW(window, kNumberEdit, u" 7 ");
    SetDlgItemTextW(window, kTextEdit, u"xyz");
    CheckDlgButton(window, kCheckBox, BST_UNCHECKED);
    CheckRadioButton(window, kFirstRadio, kSecondRadio, kFirstRadio);
    SendDlgItemMessageW(window, kChoiceCombo, CB_SETCURSEL, 2, 0);
    // Posted, not sent, so that it is handled by the loop after the responder has returned.
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return ModalReply::Drive();
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.quantity, 7);
  EXPECT_EQ(dialog.name, CString(u"xyz"));
  EXPECT_EQ(dialog.checked, BST_UNCHECKED);
  EXPECT_EQ(dialog.radio, 0);
  EXPECT_EQ(dialog.choice, 2);
}

TEST_F(ModalDialogTest, InvalidInputKeepsTheDialogOpenWithTheFrameworksMessage) {
  struct Case {
    const char16_t* quantityText;
    const char16_t* name;
    const char16_t* message;
    // The members before the failing check keep what was read, as the framework does.
    int quantity;
  };
  // The range check runs after the transfer, so 11 is stored although it is refused. Text that is
  // no integer, or one too large for an int, fails in the transfer itself and leaves 5. In the
  // last row 3 passes and the name, 13 characters long, fails.
  const Case cases[] = {
      {u"abc", u"ok", u"Please enter an integer.", 5},
      {u"11", u"ok", u"Please enter an integer between 1 and 10.", 11},
      {u"99999999999", u"ok", u"Please enter an integer.", 5},
      {u"3", u"much too long", u"Please enter no more than 8 characters.", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CStringA(c.message).GetString());
    QuantityDialog dialog;
    HWND dialog_window = nullptr;
    // Called twice in each case: first for the dialog, then for the message box that the failed
    // check opens while IDOK is being handled. The dialog's handle is kept because the second
    // request is for another window.
    ScopedModalResponder responder([&](const ModalRequest& request) {
      if (request.kind == win32::ModalKind::kWindow) {
        dialog_window = request.window;
        SetDlgItemTextW(dialog_window, kNumberEdit, c.quantityText);
        SetDlgItemTextW(dialog_window, kTextEdit, c.name);
        PostMessageW(dialog_window, WM_COMMAND, IDOK, 0);
        return ModalReply::Drive();
      }
      EXPECT_EQ(request.kind, win32::ModalKind::kMessageBox);
      EXPECT_EQ(request.text, std::u16string(c.message));
      // After the message the user cancels; the dialog stayed open until then.
      PostMessageW(dialog_window, WM_COMMAND, IDCANCEL, 0);
      // Closes only the message box; the IDCANCEL posted to the dialog is what ends the outer
      // loop.
      return ModalReply::End(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // One dialog and one message box: the first failure stops the exchange, so no second message
    // follows.
    EXPECT_EQ(responder.requests().size(), 2u);
    EXPECT_EQ(dialog.quantity, c.quantity);
  }
}

}  // namespace
}  // namespace mfc_test
