// The message boxes as a person answers them (through the modal responder), the quantity
// prompt, and the modal dialog whose loop keeps the UI thread's tasks running.
#include <functional>
#include <stdexcept>
#include <vector>

#include "base/bind.h"
#include "base/message_loop.h"
#include "base/run_loop.h"
#include "mfc/resource_handle.h"
#include "pane_test_support.h"
#include "ui/widgets/message_loop_dialog.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/dialog_message.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/modal_responder.h"
#include "win32/module.h"
#include "win32/resource_table.h"
#include "win32/thread.h"
#include "win32/ui_test_hooks.h"

namespace pane_test {
namespace {

using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

constexpr int kConfirm = 9008;
constexpr int kTitle = 9010;
constexpr int kText = 9012;
constexpr int kCancel = 9023;
constexpr int kOk = 9025;
constexpr int kQuantityEdit = 50001;

// Collects the message boxes among this thread's top-level windows. FromHandlePermanent finds only
// windows that already have a C++ object, so the search creates no temporary wrappers, and the
// downcast drops every other class.
std::vector<CTrvMessageBox*> OpenBoxes() {
  std::vector<CTrvMessageBox*> boxes;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM list) -> BOOL {
        if (auto* box = DYNAMIC_DOWNCAST(CTrvMessageBox, CWnd::FromHandlePermanent(window))) {
          reinterpret_cast<std::vector<CTrvMessageBox*>*>(list)->push_back(box);
        }
        // TRUE keeps the enumeration going, so that a second box left open by mistake is counted
        // too.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&boxes));
  return boxes;
}

// Clicks the middle of the button's client area, so the button's size and place do not matter. If
// the button is missing, the ASSERT leaves this helper only and the test continues.
void Click(HWND dialog, int id) {
  HWND button = ::GetDlgItem(dialog, id);
  ASSERT_NE(button, nullptr);
  RECT client{};
  ::GetClientRect(button, &client);
  win32::ClickForTesting(button, POINT{client.right / 2, client.bottom / 2});
}

CRect WindowRectOf(HWND window) {
  CRect rect;
  ::GetWindowRect(window, &rect);
  return rect;
}

using MessageBoxTest = PaneTest;

// The box has no caption bar, but the desktop names it by its window text: its title, as the
// title line shows it.
TEST_F(MessageBoxTest, TheTitleShowsItsAmpersandAndTheButtonsSpeakTheUsersLanguage) {
  SwitchLanguage(2);
  std::vector<CString> texts;
  CString caption;
  ScopedModalResponder responder([&](const ModalRequest& request) {
    CWnd* box = CWnd::FromHandle(request.window);
    // The order of the ids fixes the indexes below: 0 is the title, 1 the text, 2 and 3 the two
    // buttons.
    for (int id : {kTitle, kText, kConfirm, kCancel}) texts.push_back(ItemText(box, id));
    box->GetWindowText(caption);
    // End closes the box with the given result, so this test looks only at the texts and not at
    // the way the buttons work.
    return ModalReply::End(IDCANCEL);
  });
  EXPECT_EQ(TrvMessageBox(nullptr, u"Buy & Sell", u"Send the order?", nullptr, CSize(), kTrvMessageBoxConfirm, TRUE),
            IDCANCEL);
  ASSERT_EQ(texts.size(), 4u);
  // A static control takes a single & as a mnemonic mark and hides it. The title line therefore
  // holds it doubled, while the window text keeps the title as it was passed.
  EXPECT_EQ(texts[0], CString(u"Buy && Sell"));
  EXPECT_EQ(caption, CString(u"Buy & Sell"));
  EXPECT_EQ(texts[1], CString(u"Send the order?"));
  EXPECT_EQ(texts[2], CString(u"确认"));
  EXPECT_EQ(texts[3], CString(u"取消"));
}

TEST_F(MessageBoxTest, EachButtonAndEscapeEndTheModalBoxWithTheirResult) {
  struct Case {
    UINT type;
    int button;  // 0: Escape
    int result;
  };
  const Case cases[] = {{kTrvMessageBoxOk, kOk, IDOK},
                        {kTrvMessageBoxConfirm, kConfirm, IDOK},
                        {kTrvMessageBoxConfirm, kCancel, IDCANCEL},
                        {kTrvMessageBoxConfirm, 0, IDCANCEL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ScopedModalResponder responder([&](const ModalRequest& request) {
      if (c.button == 0) {
        win32::KeyPressForTesting(VK_ESCAPE);
      } else {
        Click(request.window, c.button);
      }
      // Drive lets the box's own modal loop work through the input queued above. The result then
      // comes from the button or the key and not from the responder.
      return ModalReply::Drive();
    });
    EXPECT_EQ(TrvMessageBox(nullptr, u"Order", u"Sent.", nullptr, CSize(), c.type, TRUE), c.result);
    // DoModal style calls must leave no window behind, whichever way the box was ended.
    EXPECT_TRUE(OpenBoxes().empty());
  }
}

TEST_F(MessageBoxTest, ASizeReplacesTheDefaultOnlyWhenBothSidesAreGiven) {
  const auto width_for = [](CSize size) {
    int width = 0;
    ScopedModalResponder responder([&](const ModalRequest& request) {
      // Measured inside the responder because the window exists only while the modal call runs.
      width = WindowRectOf(request.window).Width();
      return ModalReply::End(IDOK);
    });
    TrvMessageBox(nullptr, u"Order", u"Sent.", nullptr, size, kTrvMessageBoxOk, TRUE);
    return width;
  };
  const int standard = width_for(CSize(0, 0));
  EXPECT_EQ(standard, 300);
  // One side alone is not enough: 400 by 0 and 0 by 150 both fall back to the standard width of
  // 300, and only 420 by 160 is used.
  EXPECT_EQ(width_for(CSize(400, 0)), standard);
  EXPECT_EQ(width_for(CSize(0, 150)), standard);
  EXPECT_EQ(width_for(CSize(420, 160)), 420);
}

TEST_F(MessageBoxTest, TheDisclaimerTitlesTakeTheFixedLayout) {
  const auto size_for = [](LPCWSTR title) {
    CSize size;
    ScopedModalResponder responder([&](const ModalRequest& request) {
      size = WindowRectOf(request.window).Size();
      return ModalReply::End(IDOK);
    });
    TrvMessageBox(nullptr, title, u"Trading involves risk.", nullptr, CSize(), kTrvMessageBoxOk, TRUE);
    return size;
  };
  // The title alone selects this layout; text, type and size argument are the same in all three
  // calls. The last title shows that an ordinary one does not get it.
  EXPECT_EQ(size_for(u"Disclaimer"), CSize(260, 185));
  EXPECT_EQ(size_for(u"Risk Disclosure Statement"), CSize(260, 185));
  EXPECT_NE(size_for(u"Notice"), CSize(260, 185));
}

TEST_F(MessageBoxTest, TheSmallPromptShowsWithoutAParentAndGoesWhenClosed) {
  MsgPromptDlg(nullptr, u"unused", u"unused", u"unused");
  CWnd* prompt = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) -> BOOL {
        if (DYNAMIC_DOWNCAST(CMsgPromptDlg, CWnd::FromHandlePermanent(window)) != nullptr) {
          *reinterpret_cast<CWnd**>(found) = CWnd::FromHandlePermanent(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&prompt));
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->IsWindowVisible());
  EXPECT_EQ(::GetParent(prompt->m_hWnd), nullptr);
  // The handle is taken before closing, because the CWnd object may be gone afterwards, while
  // IsWindow can be asked about a handle at any time.
  const HWND window = prompt->m_hWnd;
  prompt->SendMessage(WM_CLOSE);
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(::IsWindow(window));
}

TEST_F(MessageBoxTest, AModelessConfirmBoxGoesOnEitherButton) {
  // This responder is here to fail the test: it is called only if the box starts a modal loop, and
  // the End reply then keeps the test from hanging.
  ScopedModalResponder nobody([](const ModalRequest&) {
    ADD_FAILURE() << "a modeless box runs no modal loop";
    return ModalReply::End(IDCANCEL);
  });
  for (int button : {kConfirm, kCancel}) {
    SCOPED_TRACE(button);
    // A modeless call returns 0 at once, before any answer, so its result says nothing about the
    // button pressed later.
    EXPECT_EQ(
        TrvMessageBox(nullptr, u"Order", u"Order 1002 was filled.", nullptr, CSize(), kTrvMessageBoxConfirm, FALSE), 0);
    std::vector<CTrvMessageBox*> boxes = OpenBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // Only the handle is used after the click, since the box may delete its object when its window
    // goes.
    const HWND box = boxes[0]->m_hWnd;
    EXPECT_TRUE(::IsWindowVisible(box));
    EXPECT_EQ(ItemText(boxes[0], kText), CString(u"Order 1002 was filled."));
    Click(box, button);
    win32::PumpUntilIdleForTesting();
    EXPECT_FALSE(::IsWindow(box));
    EXPECT_TRUE(OpenBoxes().empty());
  }
  // Without a title a modeless box takes no text.
  TrvMessageBox(nullptr, nullptr, u"lost", nullptr, CSize(), kTrvMessageBoxOk, FALSE);
  ASSERT_EQ(OpenBoxes().size(), 1u);
  // With a null title the box still opens, but the text u"lost" does not appear in it.
  EXPECT_EQ(ItemText(OpenBoxes()[0], kText), CString());
}

TEST_F(MessageBoxTest, ATypeWithoutButtonsShowsNothing) {
  ScopedModalResponder nobody([](const ModalRequest&) {
    ADD_FAILURE() << "no box may show";
    return ModalReply::End(IDCANCEL);
  });
  for (UINT type : {0u, 3u, 99u}) {
    // For a type with no buttons the modal call answers -1 and the modeless one 0. A caller of the
    // modeless form cannot tell this 0 from the one it gets when a box is shown.
    EXPECT_EQ(TrvMessageBox(nullptr, u"Order", u"Sent.", nullptr, CSize(), type, TRUE), -1) << type;
    EXPECT_EQ(TrvMessageBox(nullptr, u"Order", u"Sent.", nullptr, CSize(), type, FALSE), 0) << type;
  }
  int quantity = 7;
  EXPECT_EQ(QuoteMessageBox(quantity, nullptr, u"Quote", u"Quantity?", nullptr, CSize(), 5), -1);
  // The quantity is cleared even though no prompt appeared: the 7 passed in comes back as 0, so
  // callers must look at the result and not expect their old value.
  EXPECT_EQ(quantity, 0);
  EXPECT_TRUE(OpenBoxes().empty());
}

TEST_F(MessageBoxTest, TheResourceHandleComesBackAlsoWhenAnExceptionPasses) {
  const HINSTANCE caller = GetModuleHandleW(nullptr);
  // Gives the calling side a known resource handle, which must be in force again after every call
  // below.
  AfxSetResourceHandle(caller);
  HINSTANCE during = nullptr;
  {
    ScopedModalResponder responder([&](const ModalRequest&) -> ModalReply {
      during = AfxGetResourceHandle();
      // Thrown from within the modal call, so it passes through TrvMessageBox itself. Restoring
      // the handle has to happen during unwinding; a plain statement after the modal call would be
      // skipped.
      throw std::runtime_error("the caller gives up");
    });
    EXPECT_THROW(TrvMessageBox(nullptr, u"Order", u"Sent.", nullptr, CSize(), kTrvMessageBoxOk, TRUE),
                 std::runtime_error);
  }
  // While the box is up, resources are looked up in the widget module, where its template and
  // texts are found.
  EXPECT_EQ(during, GetModuleHandleW(u"WidgetModule"));
  EXPECT_EQ(AfxGetResourceHandle(), caller);

  // The same check on the ordinary path. The throwing responder ended with its block, so only this
  // one answers now.
  ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDOK); });
  EXPECT_EQ(TrvMessageBox(nullptr, u"Order", u"Sent.", nullptr, CSize(), kTrvMessageBoxOk, TRUE), IDOK);
  EXPECT_EQ(AfxGetResourceHandle(), caller);
}

TEST_F(MessageBoxTest, TheQuantityBoxConfirmsOnlyAQuantityAndEnterWalksToConfirm) {
  struct Case {
    const char* name;
    std::vector<UINT> keys_after_typing;
    bool type_five;
    int result;
    int quantity;
    int focused_button;
  };
  const Case cases[] = {
      {"typed 5, Enter, Enter", {VK_RETURN, VK_RETURN}, true, IDOK, 5, kConfirm},
      {"left at 0, Escape, Escape", {VK_ESCAPE, VK_ESCAPE}, false, IDCANCEL, 0, kCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool disabled_at_zero = false;
    bool focus_in_edit = false;
    // Declared outside the responder so that it keeps counting after the lambda has returned,
    // while the queued keys are being handled.
    std::unique_ptr<win32::MessageSpyForTesting> spy;
    ScopedModalResponder responder([&](const ModalRequest& request) {
      HWND confirm = ::GetDlgItem(request.window, kConfirm);
      HWND focused = ::GetDlgItem(request.window, c.focused_button);
      disabled_at_zero = !::IsWindowEnabled(confirm);
      focus_in_edit = ::GetFocus() == ::GetDlgItem(request.window, kQuantityEdit);
      // Attached to the expected button before any key is sent, so it sees the focus arrive there.
      spy = std::make_unique<win32::MessageSpyForTesting>(focused);
      spy->KeepOnly({WM_SETFOCUS});
      if (c.type_five) {
        // Removes the 0 the edit starts with, so that the text becomes 5 and not a two-digit
        // number.
        win32::KeyPressForTesting(VK_END);
        win32::KeyPressForTesting(VK_BACK);
        win32::TypeTextForTesting(u"5");
      }
      for (UINT key : c.keys_after_typing) win32::KeyPressForTesting(key);
      return ModalReply::Drive();
    });
    // Starts at -1, a value neither case expects, so the 0 after a cancel proves that the call
    // wrote it.
    int quantity = -1;
    EXPECT_EQ(QuoteMessageBox(quantity, nullptr, u"Quote request", u"How many lots?", nullptr, CSize(),
                              kTrvMessageBoxConfirm),
              c.result);
    EXPECT_EQ(quantity, c.quantity);
    EXPECT_TRUE(disabled_at_zero);
    EXPECT_TRUE(focus_in_edit);
    // Stops here if the responder never ran, because the next line dereferences the spy.
    ASSERT_NE(spy, nullptr);
    // Exactly one WM_SETFOCUS: the focus reached the button once, by the first key, and did not
    // leave and come back.
    EXPECT_EQ(spy->ids().size(), 1u) << spy->Trace();
  }
}

TEST_F(MessageBoxTest, TypingAQuantityEnablesConfirm) {
  bool enabled_after_typing = false;
  ScopedModalResponder responder([&](const ModalRequest& request) {
    HWND box = request.window;
    ::SetDlgItemTextW(box, kQuantityEdit, u"5");
    // Setting the text by code must count as a change just as typing does: 5 enables the button
    // and 0 disables it again.
    enabled_after_typing = ::IsWindowEnabled(::GetDlgItem(box, kConfirm));
    ::SetDlgItemTextW(box, kQuantityEdit, u"0");
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(box, kConfirm)));
    return ModalReply::End(IDCANCEL);
  });
  int quantity = -1;
  EXPECT_EQ(QuoteMessageBox(quantity, nullptr, u"Quote request", nullptr, nullptr, CSize(), kTrvMessageBoxConfirm),
            IDCANCEL);
  EXPECT_TRUE(enabled_after_typing);
  EXPECT_EQ(quantity, 0);
}

// Lets a capturing lambda be bound as a task. Only the pointer is bound, so the std::function must
// stay alive until the task has run; the tests keep it in a local that outlasts the loop.
void RunFunction(const std::function<void()>* function) { (*function)(); }

// The member loop registers itself for this thread, which PostTask and RunLoop need before a
// dialog opens.
class MessageLoopDialogTest : public PaneTest {
 protected:
  base::MessageLoopForUI loop_;
};

TEST_F(MessageLoopDialogTest, TheResponderEndsTheDialogAtOnceWithItsResult) {
  ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDOK); });
  MessageLoopDialog dialog(kLoopTemplate, nullptr);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ASSERT_EQ(responder.requests().size(), 1u);
  EXPECT_EQ(responder.requests()[0].kind, win32::ModalKind::kWindow);
  EXPECT_EQ(responder.requests()[0].text, u"Change password");
  EXPECT_EQ(dialog.m_hWnd, nullptr);

  MessageLoopDialog missing(61999, nullptr);
  // No template has this id, so DoModal fails with -1 before the responder is asked, and the
  // request count stays at 1.
  EXPECT_EQ(missing.DoModal(), -1);
  EXPECT_EQ(responder.requests().size(), 1u);
}

TEST_F(MessageLoopDialogTest, ATaskPostedWhileTheDialogIsOpenRunsBeforeItCloses) {
  kit_testing::TestHost owner;
  ASSERT_TRUE(owner.CreateHost(CSize(300, 200)));
  MessageLoopDialog dialog(kLoopTemplate, &owner);
  bool ran_while_open = false;
  bool owner_disabled = false;
  const std::function<void()> task = [&] {
    ran_while_open = dialog.m_hWnd != nullptr && dialog.IsWindowVisible();
    // The task is what closes the dialog. IDCANCEL as the result therefore also proves that the
    // task ran inside the dialog's loop.
    Click(dialog.m_hWnd, IDCANCEL);
  };
  ScopedModalResponder responder([&](const ModalRequest&) {
    owner_disabled = !owner.IsWindowEnabled();
    // Posted from the responder, when the dialog's window already exists, so the task cannot run
    // before the opening.
    loop_.PostTask(FROM_HERE, base::Bind(&RunFunction, &task));
    return ModalReply::Drive();
  });
  INT_PTR result = 0;
  base::RunLoop outer;
  // Opened from inside a task, as a reply handler opens it: only nestable tasks could run.
  const std::function<void()> open = [&] {
    result = dialog.DoModal();
    // Quits the outer loop only after DoModal has returned; without it outer.Run would not come
    // back.
    outer.Quit();
  };
  const bool nestable_before = loop_.NestableTasksAllowed();
  loop_.PostTask(FROM_HERE, base::Bind(&RunFunction, &open));
  outer.Run();
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(ran_while_open);
  EXPECT_TRUE(owner_disabled);
  EXPECT_TRUE(owner.IsWindowEnabled());
  // The dialog has to let nested tasks run while it is open and then put the setting back, or
  // later code on this loop would run under a changed rule.
  EXPECT_EQ(loop_.NestableTasksAllowed(), nestable_before);
}

}  // namespace
}  // namespace pane_test
