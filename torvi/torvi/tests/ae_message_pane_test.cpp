// The account executive's notice pane as a person uses it: recipients typed with ";" go out
// separated by ",", without the last one's separator, as a list (Action 4) with the sender,
// subject, message and the pop-up choice; "All" empties and disables To and sends Action 5;
// nothing goes out without a recipient, nor for a list longer than its field, which a box
// refuses rather than cutting; the answer clears To and enables Send again. Pictures in
// English and simplified Chinese.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "torvi/ae_message_dlg.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/audit_bank_notice_replies.h"
#include "torviapi/requests/margin_notice_requests.h"
#include "win32/controls.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace torvi_test {
namespace {

using Handle = AeMessageDlg::Handle;

// Drives the real pane by window messages but keeps its requests: the sender set in SetUp stores
// each handle in sent_, so a test reads the record through Sent() and decides itself when, and
// with what, Deliver answers it.
class AeMessagePaneTest : public MonitoringPaneTest {
 protected:
  void SetUp() override {
    MonitoringPaneTest::SetUp();
    logon_ = CCommData::GetInstance()->GetUserLogin();
    // The login is shared by the whole process, so it is saved whole on the line before and put
    // back in TearDown; the ID set here is what RequestBy must show later.
    std::strcpy(CCommData::GetInstance()->GetUserLogin().LogonID, "ae01");
    pane_ = new AeMessageDlg;
    pane_->SetSender([this](const Handle& handle) { sent_.push_back(handle); });
    ASSERT_TRUE(pane_->Create(u"Message", frame_, WS_CHILD | WS_VISIBLE, 32924));
    pane_->SetWindowPos(nullptr, 0, 0, 480, 340, SWP_NOZORDER);
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    // Without this the next test in the process would start signed on as ae01.
    CCommData::GetInstance()->GetUserLogin() = logon_;
    MonitoringPaneTest::TearDown();
  }
  HWND Control(UINT id) { return ::GetDlgItem(pane_->GetSafeHwnd(), static_cast<int>(id)); }
  void Set(UINT id, const char16_t* text) { ::SetWindowTextW(Control(id), reinterpret_cast<LPCWSTR>(text)); }
  // Sends the pane the notification a button gives its parent, not a mouse press, so the control's
  // own check mark is not touched; Check therefore sets the mark first and then calls this.
  void Click(UINT id) {
    pane_->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Control(id)));
    win32::PumpUntilIdleForTesting();
  }
  void Check(UINT id) {
    ::SendMessageW(Control(id), BM_SETCHECK, BST_CHECKED, 0);
    Click(id);
  }
  // Gives null for an index past the end, an empty handle or another type of request, so callers
  // check for null before reading. The record belongs to the handle in sent_.
  tagCLIENT_ONLINE_UPDATE* Sent(std::size_t index) {
    auto* handle = index < sent_.size() ? dynamic_cast<CAPI_client_online_update*>(sent_[index].get()) : nullptr;
    return handle != nullptr ? &handle->GetData() : nullptr;
  }
  std::string Text(UINT id) {
    CString text;
    pane_->GetDlgItemText(id, text);
    return Utf8(text);
  }

  AeMessageDlg* pane_ = nullptr;
  std::vector<Handle> sent_;
  logon_rsp logon_;
};

TEST_F(AeMessagePaneTest, RecipientsGoOutSeparatedByCommasAndTheAnswerClearsThem) {
  // The trailing ";" is the point of this input: eight characters typed, "AB1;CD2;", become the
  // seven of "AB1,CD2".
  Set(AeMessageDlg::kTo, u"AB1;CD2;");
  Set(AeMessageDlg::kSubject, u"Margin");
  Set(AeMessageDlg::kMessage, u"Please top up.");
  Check(AeMessageDlg::kPromptNow);
  Click(AeMessageDlg::kSend);
  tagCLIENT_ONLINE_UPDATE* record = Sent(0);
  ASSERT_NE(record, nullptr);
  EXPECT_STREQ(record->AccountID, "AB1,CD2");
  EXPECT_EQ(record->Action, 4);
  EXPECT_EQ(record->EServiceType, 0);
  EXPECT_STREQ(record->RequestBy, "ae01");
  EXPECT_EQ(std::u16string(record->Subject), u"Margin");
  EXPECT_EQ(std::u16string(record->Message2Client), u"Please top up.");
  EXPECT_EQ(record->PromptMsgNow, 1);
  EXPECT_FALSE(pane_->IsSendEnabled()) << "while the notice is on its way";
  Deliver(sent_[0], new tagCLIENT_ONLINE_UPDATE_RSP);
  EXPECT_EQ(Text(AeMessageDlg::kTo), "");
  EXPECT_TRUE(pane_->IsSendEnabled());
}

TEST_F(AeMessagePaneTest, AllSendsActionFiveAndAnEmptyListSendsNothing) {
  // To is still empty here. Send has to stay enabled, because with nothing sent no answer would
  // come to enable it again.
  Click(AeMessageDlg::kSend);
  EXPECT_TRUE(sent_.empty()) << "no recipient";
  EXPECT_TRUE(pane_->IsSendEnabled());
  // Filled first, so that the empty text after "All" shows a clearing and not just an untouched
  // box.
  Set(AeMessageDlg::kTo, u"AB1");
  Check(AeMessageDlg::kAll);
  EXPECT_EQ(Text(AeMessageDlg::kTo), "");
  EXPECT_FALSE(::IsWindowEnabled(Control(AeMessageDlg::kTo)));
  Click(AeMessageDlg::kSend);
  ASSERT_NE(Sent(0), nullptr);
  // Index 0 is this notice, since the refused click at the start added nothing to sent_.
  EXPECT_EQ(Sent(0)->Action, 5);
  EXPECT_STREQ(Sent(0)->AccountID, "");
  EXPECT_EQ(Sent(0)->PromptMsgNow, 0);
  Deliver(sent_[0], nullptr);
  EXPECT_TRUE(pane_->IsSendEnabled()) << "an answer without a record all the same";
  Click(AeMessageDlg::kAll);
  EXPECT_TRUE(::IsWindowEnabled(Control(AeMessageDlg::kTo)));
}

TEST_F(AeMessagePaneTest, AListLongerThanItsFieldIsRefusedRatherThanCut) {
  std::vector<std::u16string> boxes;
  win32::testing::ScopedModalResponder respond([&](const win32::ModalRequest& request) {
    boxes.push_back(request.text);
    return win32::ModalReply::End(IDOK);
  });
  // 64 IDs of 7 characters and a separator each: 511 bytes without the last separator.
  std::u16string list;
  // Letters come round again after 26, so i = 0, 26 and 52 all give "ACA0000"; the 511 expected
  // below also shows that repeated IDs are kept.
  for (int i = 0; i < 64; ++i) list += u"AC" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) + u"0000;";
  Set(AeMessageDlg::kTo, list.c_str());
  Click(AeMessageDlg::kSend);
  ASSERT_EQ(sent_.size(), 1u) << "511 bytes fit";
  EXPECT_EQ(std::strlen(Sent(0)->AccountID), 511u);
  // The first notice must be answered before the second try, or Send would still be disabled from
  // it and the last check would fail.
  Deliver(sent_[0], nullptr);
  list += u"Z";
  ::SendMessageW(Control(AeMessageDlg::kTo), EM_LIMITTEXT, 0, 0);
  Set(AeMessageDlg::kTo, list.c_str());
  Click(AeMessageDlg::kSend);
  EXPECT_EQ(sent_.size(), 1u) << "512 bytes are refused";
  EXPECT_EQ(boxes, std::vector<std::u16string>{u"The recipient list is too long for one notice: send it in parts."});
  EXPECT_TRUE(pane_->IsSendEnabled());
}

TEST_F(AeMessagePaneTest, PicturesInEnglishAndSimplifiedChinese) {
  // One pane goes through both languages, so the second pass also shows that a live pane changes
  // its captions.
  for (int language : {0, 2}) {
    UseLanguage(language);
    pane_->SetLang(language);
    Set(AeMessageDlg::kTo, u"AB1;CD2");
    Set(AeMessageDlg::kSubject, language == 0 ? u"Margin" : u"保证金");
    const std::string path =
        Picture(pane_->GetSafeHwnd(), std::string("ae_message_") + (language == 0 ? "en" : "zh_CN"));
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(pane_->GetSafeHwnd());
    // A threshold instead of a reference picture: it catches a pane that draws nothing or almost
    // nothing, not a wrong layout.
    EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 500) << path;
    EXPECT_EQ(Text(AeMessageDlg::kSend), language == 0 ? "Send" : "发送");
  }
}

}  // namespace
}  // namespace torvi_test
