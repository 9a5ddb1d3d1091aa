// The account frames with stand-in balance and summary panes: the left container's width
// restored from the registry (330 pixels without a saved one) and kept across minimising,
// the refused system commands, the close that needs an account document, the message of a
// balance pane that is not docked, and the language and font passed on to the panes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "account/account_frames.h"
#include "account/account_window_messages.h"
#include "account_windows_test_support.h"
#include "mfc/docking/pane_divider.h"
#include "win32/message.h"
#include "win32/message_box.h"
#include "win32/modal_responder.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace {

using account_windows_testing::AccountWindowTest;
using account_windows_testing::PaneLog;
using account_windows_testing::StandInPanes;

class AccountFramesTest : public AccountWindowTest {
 protected:
  // log_ has to be declared before panes_factory_, because the factory copies it while the members
  // are being initialised.
  AccountFramesTest()
      : log_(std::make_shared<PaneLog>()),
        panes_factory_([log = log_] { return std::make_unique<StandInPanes>(log); }) {}

  ~AccountFramesTest() override {
    // Asks about the saved handle rather than the frame object, since an MFC frame window deletes
    // itself when its window is destroyed and the pointer may be stale by then.
    if (frame_ != nullptr && ::IsWindow(frame_hwnd_)) frame_->DestroyWindow();
  }

  // A shown client frame of 800 x 600 pixels with its panes docked and its split restored.
  CAccountClientMainFrame* Open() {
    // Has no matching delete: destroying the window also frees the frame.
    frame_ = new CAccountClientMainFrame;
    EXPECT_TRUE(frame_->Create(nullptr, u"", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
    frame_hwnd_ = frame_->GetSafeHwnd();
    frame_->ShowWindow(SW_SHOW);
    Pump();
    return frame_;
  }
  void Destroy() {
    frame_->DestroyWindow();
    // Cleared at once because the object is gone after DestroyWindow; the fixture's destructor
    // then has nothing to do.
    frame_ = nullptr;
    Pump();
  }
  // Measures the pane's window on screen, so a test sees the layout that resulted and not merely a
  // stored number.
  int BalanceWidth() {
    CRect rect;
    frame_->GetAccountPanes()->BalancePane().GetWindowRect(&rect);
    return rect.Width();
  }

  std::shared_ptr<PaneLog> log_;
  ScopedAccountFramePanesForTesting panes_factory_;
  CAccountClientMainFrame* frame_ = nullptr;
  HWND frame_hwnd_ = nullptr;
};

TEST_F(AccountFramesTest, WithoutASavedSplitTheLeftContainerIs330PixelsAndASavedOneComesBack) {
  Open();
  ASSERT_NE(nullptr, frame_->GetAccountPanes());
  EXPECT_EQ(330, BalanceWidth());
  EXPECT_EQ(std::vector<std::string>{"connect"}, log_->calls);

  frame_->SetContainerSize(260);
  Pump();
  EXPECT_EQ(260, BalanceWidth());
  // The second frame is a new object, so the 260 pixels it shows can only have outlived the first
  // one in saved settings.
  Destroy();

  // The next frame reaches the remembered size and takes the saved width, however it began.
  Open();
  EXPECT_EQ(260, BalanceWidth());
}

TEST_F(AccountFramesTest, AnApplicationWithoutARegistryKeyNeitherSavesNorRestores) {
  // Has to happen before the frame opens, as the split is restored during opening.
  app_.m_pszRegistryKey = nullptr;
  Open();
  frame_->SetContainerSize(260);
  Pump();
  CRect rect;
  // With nowhere to save, reading the position back answers 0 even though the pane was just set to
  // 260, and the next frame falls back to 330.
  EXPECT_EQ(0, frame_->GetPanePos(rect, 0));
  Destroy();
  Open();
  EXPECT_EQ(330, BalanceWidth());
}

TEST_F(AccountFramesTest, RestoringAfterMinimisingGivesTheContainerBackItsWidth) {
  Open();
  frame_->SetContainerSize(280);
  Pump();
  ASSERT_EQ(280, BalanceWidth());
  // The size message is sent by hand, without really minimising. The width of 280 counts as the
  // one to keep from here on, so the change to 120 made while minimised must be undone by the
  // restore.
  frame_->SendMessage(WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(0, 0));
  frame_->SetContainerSize(120);
  frame_->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(800, 600));
  Pump();
  EXPECT_EQ(280, BalanceWidth());
}

TEST_F(AccountFramesTest, MoveAndCloseOfTheSystemMenuDoNothingAndRestoreOnlyLeavesTheMinimisedState) {
  Open();
  CRect before;
  frame_->GetWindowRect(&before);
  // SC_RESTORE is in this list because the frame is not minimised yet; the same command has an
  // effect further down, once it is.
  for (UINT command : {SC_MOVE, SC_CLOSE, SC_RESTORE}) {
    SCOPED_TRACE(command);
    frame_->SendMessage(WM_SYSCOMMAND, command, 0);
    Pump();
    ASSERT_TRUE(::IsWindow(frame_hwnd_));
    CRect after;
    frame_->GetWindowRect(&after);
    EXPECT_EQ(before, after);
  }
  frame_->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
  Pump();
  ASSERT_TRUE(frame_->IsIconic());
  frame_->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
  Pump();
  EXPECT_FALSE(frame_->IsIconic());
}

TEST_F(AccountFramesTest, ACloseWithoutAnAccountDocumentLeavesTheFrameOpenAndLaterOnesAreIgnored) {
  Open();
  // Two attempts, because the first close is turned down for want of an account document while the
  // second is ignored. The window must survive both paths.
  for (int attempt = 0; attempt < 2; ++attempt) {
    frame_->SendMessage(WM_CLOSE, 0, 0);
    Pump();
    EXPECT_TRUE(::IsWindow(frame_hwnd_)) << attempt;
  }
}

TEST_F(AccountFramesTest, AFloatingBalancePaneIsNotResizedAndTheUserIsTold) {
  Open();
  CDockablePane& balance = frame_->GetAccountPanes()->BalancePane();
  ASSERT_TRUE(balance.FloatPane(CRect(100, 100, 400, 500)));
  Pump();
  // Taken after the pane floats, so the comparison is with its floating width and not the docked
  // one.
  const int width = BalanceWidth();
  // Must be in place before the resize: the message box is modal and would otherwise wait for a
  // user.
  win32::testing::ScopedModalResponder responder(
      [](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); });
  frame_->SetContainerSize(200);
  ASSERT_EQ(1u, responder.requests().size());
  EXPECT_EQ(u"The DialogBar is not docked.", responder.requests()[0].text);
  EXPECT_EQ(width, BalanceWidth());
}

TEST_F(AccountFramesTest, LanguageAndFontGoToTheBalancePaneThenTheSummaryPanes) {
  Open();
  // Opening logs "connect"; clearing it leaves only the two forwarded settings to compare, in the
  // order they were sent.
  log_->calls.clear();
  frame_->SendMessage(WM_ACCOUNT_FRAME_SET_LANG, 1, 0);
  frame_->SendMessage(WM_ACCOUNT_FRAME_SET_FONT, 11, 0);
  EXPECT_EQ((std::vector<std::string>{"lang 1", "font 11"}), log_->calls);
}

TEST_F(AccountFramesTest, WithoutThePanesNoneDocksAndTheSplitDoesNothing) {
  // Replaces the fixture's factory for this test and must come before Open(), which is when the
  // frame makes its panes.
  ScopedAccountFramePanesForTesting none(nullptr);
  Open();
  EXPECT_EQ(nullptr, frame_->GetAccountPanes());
  EXPECT_EQ(nullptr, frame_->GetBalancePane());
  // Each of these messages would normally reach a pane. With none there, the frame has to take
  // them without touching a null pointer and stay open.
  frame_->SendMessage(WM_ACCOUNT_RESTORE_SPLIT, 0, 0);
  frame_->SendMessage(WM_ACCOUNT_PANE_LIST_EXPAND, 300, 0);
  frame_->SendMessage(WM_ACCOUNT_FRAME_SET_LANG, 1, 0);
  EXPECT_TRUE(::IsWindow(frame_hwnd_));
  EXPECT_TRUE(log_->calls.empty());
}

}  // namespace
