// Client notices end to end: the terminal signed on as a client registers for its notices
// as it signs on, and a notice the account executive ae01 sends from its notice pane, on its
// own session, reaches the terminal through the broker: one that asks to pop up opens a
// notice pane at once with the broker's time stamp, another waits in the queue behind the
// indicator until the person clicks it; a notice to all reaches it too, one to another
// account does not.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/function.hpp>

#include "common_api/comm_data.h"
#include "shell_frame_fixture.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/reply_view_for_testing.h"
#include "torvi/ae_message_dlg.h"
#include "torvi/client_message_data.h"
#include "torvi/client_message_dlg.h"
#include "torvi/pane_table.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/audit_bank_notice_replies.h"
#include "torviapi/requests/margin_notice_requests.h"
#include "win32/code_page.h"
#include "win32/controls.h"

namespace torvi_test {
namespace {

constexpr UINT kAeMessageCommand = 32924;
constexpr UINT kShowNextNotice = 41015;

std::string Utf8Of(const CString& text) {
  return win32::WideToMultiByte(std::u16string_view(text.GetString(), text.GetLength()), CP_UTF8);
}

class ClientNoticeEndToEndTest : public ShellFrameTest {
 protected:
  ClientNoticeEndToEndTest() {
    const TorviModuleHooks program = ProgramModuleHooks();
    hooks_.show_client_notice = program.show_client_notice;
    hooks_.panes.ae_message = program.panes.ae_message;
    hooks_.set_notice_icon = [this](CMainFrame&, UINT) { ++icon_changes_; };
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    // ae01 signs on beside the terminal: the broker starts knowing its device too.
    broker_.RegisterDevice(testsupport::kAeUser);
    broker_.Start();
  }

  // The executive's own session, signed on beside the terminal.
  void SignOnExecutive() {
    executive_ = broker_.Connect(testsupport::kAeUser, testsupport::kAePassword);
    ASSERT_TRUE(executive_->LogOn("AB01"));
    testsupport::SessionEvent record;
    ASSERT_TRUE(executive_->WaitForLogonRecord(&record));
  }

  // The notice pane as the terminal offers it to the executive, sending on the executive's
  // session; the answer reaches the pane as the terminal hands answers on.
  AeMessageDlg* OpenExecutivePane() {
    Command(kAeMessageCommand);
    win32::PumpUntilIdleForTesting();
    const auto panes = Frame()->GetPanesOfClass(RUNTIME_CLASS(AeMessageDlg));
    if (panes.empty()) return nullptr;
    auto* pane = static_cast<AeMessageDlg*>(panes.back());
    pane->SetSender([this](const AeMessageDlg::Handle& handle) {
      auto* update = dynamic_cast<CAPI_client_online_update*>(handle.get());
      ASSERT_NE(update, nullptr);
      testsupport::ReplyView reply;
      ASSERT_TRUE(executive_->WaitForReply(executive_->api()->Req_client_online_update(&update->GetData()), &reply));
      answers_.push_back(reply.answer.tag() + ":" + reply.answer.Get("Result"));
      boost::function<void()> closure;
      handle->m_fnCallback(handle, &closure);
      if (closure) closure();
    });
    return pane;
  }

  void Send(AeMessageDlg& pane, const std::string& to, const char16_t* subject, const char16_t* message, bool now) {
    pane.SetDlgItemText(AeMessageDlg::kTo, CString(win32::MultiByteToWide(to, CP_ACP).c_str()));
    pane.SetDlgItemText(AeMessageDlg::kSubject, CString(subject));
    pane.SetDlgItemText(AeMessageDlg::kMessage, CString(message));
    pane.CheckDlgButton(AeMessageDlg::kPromptNow, now ? BST_CHECKED : BST_UNCHECKED);
    pane.SendMessage(WM_COMMAND, MAKEWPARAM(AeMessageDlg::kSend, BN_CLICKED),
                     reinterpret_cast<LPARAM>(pane.GetDlgItem(AeMessageDlg::kSend)->GetSafeHwnd()));
  }

  ClientMessageDlg* NoticePaneWith(const std::string& subject) {
    for (UINT id = torvi::kClientMessagePanes.first_id; id <= torvi::kClientMessagePanes.last_id; ++id) {
      auto* pane = dynamic_cast<ClientMessageDlg*>(Frame()->FindPaneByID(id));
      if (pane != nullptr && Text(*pane, ClientMessageDlg::kSubject) == subject) return pane;
    }
    return nullptr;
  }
  static std::string Text(CWnd& pane, UINT id) {
    CString text;
    pane.GetDlgItemText(id, text);
    return Utf8Of(text);
  }

  std::unique_ptr<testsupport::TradeClientForTesting> executive_;
  std::vector<std::string> answers_;
  int icon_changes_ = 0;
};

TEST_F(ClientNoticeEndToEndTest, ANoticeFromTheExecutivesPaneReachesTheClientAndPopsUpOrQueues) {
  ASSERT_TRUE(StartAndSettle());
  const std::string account = CCommData::GetInstance()->m_UserLogin.AccountID;
  ASSERT_FALSE(account.empty());
  SettleTerminalRequests();
  SignOnExecutive();
  AeMessageDlg* pane = OpenExecutivePane();
  ASSERT_NE(pane, nullptr);

  // At once: a notice pane opens with the notice and the broker's stamp.
  Send(*pane, account + ";", u"Margin", u"Please top up.", true);
  ASSERT_EQ(answers_, (std::vector<std::string>{"ANSWER:1"}));
  EXPECT_EQ(Text(*pane, AeMessageDlg::kTo), "") << "the answer clears the recipients";
  EXPECT_TRUE(pane->IsSendEnabled());
  ClientMessageDlg* shown = nullptr;
  ASSERT_TRUE(testsupport::PumpUntil([&] { return (shown = NoticePaneWith("Margin")) != nullptr; }))
      << "the notice pops up";
  EXPECT_EQ(Text(*shown, ClientMessageDlg::kMessage), "Please top up.");
  const std::string time = Text(*shown, ClientMessageDlg::kTime);
  EXPECT_NE(time.find("DAY "), std::string::npos) << time;
  EXPECT_TRUE(time.ends_with("M ")) << time;
  EXPECT_EQ(Frame()->GetQueuedNoticeCount(), 0u);
  EXPECT_EQ(Utf8Of(Frame()->GetLastNotice()->GetSubject()), "Margin");

  // Without the pop-up: queued behind the indicator, shown at its click.
  const int icons_before = icon_changes_;
  Send(*pane, account, u"Holiday", u"The market closes early.", false);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Frame()->GetQueuedNoticeCount() == 1; })) << "the notice waits";
  EXPECT_TRUE(Frame()->IsNoticeWaiting());
  EXPECT_GT(icon_changes_, icons_before) << "the indicator shows it";
  EXPECT_EQ(NoticePaneWith("Holiday"), nullptr);
  Command(kShowNextNotice);
  win32::PumpUntilIdleForTesting();
  ClientMessageDlg* queued = NoticePaneWith("Holiday");
  ASSERT_NE(queued, nullptr);
  EXPECT_EQ(Text(*queued, ClientMessageDlg::kMessage), "The market closes early.");
  EXPECT_EQ(Frame()->GetQueuedNoticeCount(), 0u);
  EXPECT_FALSE(Frame()->IsNoticeWaiting());

  // To all: this client among them.
  pane->CheckDlgButton(AeMessageDlg::kAll, BST_CHECKED);
  pane->SendMessage(WM_COMMAND, MAKEWPARAM(AeMessageDlg::kAll, BN_CLICKED),
                    reinterpret_cast<LPARAM>(pane->GetDlgItem(AeMessageDlg::kAll)->GetSafeHwnd()));
  Send(*pane, "", u"Everyone", u"To every client.", true);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return NoticePaneWith("Everyone") != nullptr; }));
  pane->CheckDlgButton(AeMessageDlg::kAll, BST_UNCHECKED);
  pane->SendMessage(WM_COMMAND, MAKEWPARAM(AeMessageDlg::kAll, BN_CLICKED),
                    reinterpret_cast<LPARAM>(pane->GetDlgItem(AeMessageDlg::kAll)->GetSafeHwnd()));

  // A notice to another account does not reach this client.
  Send(*pane, "AB01", u"Elsewhere", u"Not for this client.", true);
  ASSERT_EQ(answers_.size(), 4u);
  SettleTerminalRequests();
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(NoticePaneWith("Elsewhere"), nullptr);
  EXPECT_EQ(Frame()->GetQueuedNoticeCount(), 0u);
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

}  // namespace
}  // namespace torvi_test
