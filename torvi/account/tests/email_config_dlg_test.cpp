// The e-mail configuration pane as the AE works it: the first opening, stored settings shown
// with the placeholder, the password box cleared on entry, the authorisation box, the
// request OK sends, and the answers: accepted, refused (Result 0), an error, and texts too
// long for the request.
#include <gtest/gtest.h>

#include "account/client_info/email_config_dlg.h"
#include "account_test_support.h"
#include "common_api/comm_data.h"
#include "fund_transfer_fixture.h"
#include "mfc/string_conversion.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/system_user_replies.h"
#include "win32/code_page.h"
#include "win32/modal_responder.h"

namespace account_testing {
namespace {

using D = CEmailConfigDlg;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Runs the pane in a host window against the recorded trade API. Tests work its controls, then
// play the server through Answer and look at the sent requests, the cached settings and the host's
// count of closes.
class EmailConfigPaneTest : public FundTransferPaneTest {
 protected:
  void SetUp() override {
    // The settings live in a process-wide singleton, so they are blanked before the pane can read
    // them and again in TearDown. Otherwise one test's server or password would show up in the
    // next test's first opening.
    CCommData::GetInstance()->WriteEmailConfigValue(u"", 0, u"", u"");
    StartPaneHost("email_config", 1);
  }
  void TearDown() override {
    // pane_ is still null when a test ends before Open, and then there is no pane to stop.
    if (pane_ != nullptr) StopPaneHost(pane_);
    CCommData::GetInstance()->WriteEmailConfigValue(u"", 0, u"", u"");
  }
  // Kept apart from SetUp because a test may first store settings that the pane has to show on
  // opening.
  void Open() { pane_ = OpenPane<CEmailConfigDlg>(32921); }
  bool Enabled(UINT id) { return ::IsWindowEnabled(Item(pane_, id)) != FALSE; }
  // The answer as the request engine runs it: the callback, then its closure.
  void Answer(int result) {
    tag_EMAIL_CONFIG_UPDATE_RSP* reply = new tag_EMAIL_CONFIG_UPDATE_RSP;
    reply->Result = result;
    CEmailConfigDlg::Closure closure;
    pane_->API_email_config_update_RSP(Replied<CAPI_email_config_update_field>(reply), &closure);
    // A failed ASSERT leaves only this helper, so the calling test would go on. It still keeps an
    // empty closure from being run.
    ASSERT_TRUE(closure);
    closure();
    win32::PumpUntilIdleForTesting();
  }
  // Applies the two scramblings in the order the cached password is expected to have. Unscrambled
  // undoes them in reverse, so the two must be changed together.
  static CString Scrambled(CString text) {
    CCommData::EncryptPassWord(text);
    CCommData::EncryptCiphertext(text);
    return text;
  }
  static CString Unscrambled(CString text) {
    CCommData::DecryptCiphertext(text);
    CCommData::DecryptPassWord(text);
    return text;
  }
  // The Password of the last EMAIL_CONFIG_UPDATE sent.
  std::string SentPassword() {
    // Called only for its flush: the request thread has to finish before the recorded texts are
    // read. The count is ignored.
    Sent({});
    std::string password;
    for (const std::string& text : sent_.Texts()) {
      if (text.find("<EMAIL_CONFIG_UPDATE") == std::string::npos) continue;
      const std::size_t at = text.find("Password=\"");
      if (at == std::string::npos) continue;
      // 10 is the length of Password=" including the quote. In Password="ab" found at 0, from is
      // 10 and the closing quote is at 12, which leaves ab.
      const std::size_t from = at + 10;
      // Each later request overwrites the earlier result, so the last one sent wins. With no such
      // request the result is empty.
      password = text.substr(from, text.find('"', from) - from);
    }
    return password;
  }
  struct Stored {
    CString server, user, password;
    // Starts at neither 0 nor 1, the flags these tests store, so a read that left it alone would
    // fail a comparison.
    int flag = -1;
  };
  static Stored Cache() {
    Stored stored;
    CCommData::GetInstance()->ReadEmailConfigValue(stored.server, stored.flag, stored.user, stored.password);
    return stored;
  }

  CEmailConfigDlg* pane_ = nullptr;
};

TEST_F(EmailConfigPaneTest, AFirstOpeningIsEmptyAndTheAuthorisationBoxUnlocksTheAccount) {
  Open();
  EXPECT_EQ("", Text(pane_, D::kSmtpEdit));
  EXPECT_EQ("", Text(pane_, D::kPasswordEdit));
  EXPECT_FALSE(Enabled(D::kUserNameEdit));
  EXPECT_FALSE(Enabled(D::kPasswordEdit));
  EXPECT_EQ("SMTP:", Text(pane_, D::kSmtpLabel));
  // The box works as a toggle: the first press unlocks both edits, the second locks them again
  // without emptying the name.
  Press(pane_, D::kAuthorizationCheck);
  EXPECT_TRUE(Enabled(D::kUserNameEdit));
  EXPECT_TRUE(Enabled(D::kPasswordEdit));
  Type(pane_, D::kUserNameEdit, u"mailer");
  Press(pane_, D::kAuthorizationCheck);
  EXPECT_FALSE(Enabled(D::kUserNameEdit));
  EXPECT_EQ("mailer", Text(pane_, D::kUserNameEdit)) << "kept while locked";
}

TEST_F(EmailConfigPaneTest, OkSendsTheSettingsAndAnAcceptedAnswerKeepsThemAndCloses) {
  Open();
  Type(pane_, D::kSmtpEdit, u"smtp.broker.hk");
  Press(pane_, D::kAuthorizationCheck);
  Type(pane_, D::kUserNameEdit, u"mailer");
  Type(pane_, D::kPasswordEdit, u"s3cret");
  Press(pane_, IDOK);
  EXPECT_EQ(1, Sent({"<EMAIL_CONFIG_UPDATE", "SMTP=\"smtp.broker.hk\"", "Authorization=\"1\"", "UserName=\"mailer\"",
                     "RequestBy=\"B1\""}));
  const std::string sent = SentPassword();
  // Compared after unscrambling, so the test checks what the server could recover and does not fix
  // the scrambled bytes.
  EXPECT_EQ(CString(u"s3cret"), Unscrambled(CString(sent.c_str()))) << "sent scrambled";
  EXPECT_EQ(0, Sent({"s3cret"})) << "never the password itself";
  EXPECT_EQ(0, host_->closes()) << "open until the answer";
  // Result 1 is the accepted answer. Only now may the cache change and the host be closed.
  Answer(1);
  EXPECT_EQ(1, host_->closes());
  const Stored stored = Cache();
  EXPECT_EQ(CString(u"smtp.broker.hk"), stored.server);
  EXPECT_EQ(1, stored.flag);
  EXPECT_EQ(CString(u"mailer"), stored.user);
  EXPECT_EQ(CString(sent.c_str()), stored.password) << "kept as sent";
}

// Stored settings show the placeholder; OK without touching it sends the stored password
// as it is; entering the box empties it, and an empty password is scrambled like any other.
TEST_F(EmailConfigPaneTest, TheStoredPasswordShowsAsThePlaceholderAndIsSentUnchanged) {
  // Stored already scrambled, as a former accepted answer would have left it. Scrambling it a
  // second time on OK would make the comparison below fail.
  const CString stored = Scrambled(u"s3cret");
  CCommData::GetInstance()->WriteEmailConfigValue(u"smtp.broker.hk", 1, u"mailer", stored);
  Open();
  EXPECT_EQ("smtp.broker.hk", Text(pane_, D::kSmtpEdit));
  EXPECT_EQ("39847265018374", Text(pane_, D::kPasswordEdit));
  EXPECT_TRUE(Enabled(D::kPasswordEdit));
  Press(pane_, IDOK);
  EXPECT_EQ(stored, CString(SentPassword().c_str())) << "the stored password as it is";
  // Setting the focus stands for the user entering the box. The pump lets the messages that follow
  // run before the text is read.
  pane_->GetDlgItem(D::kPasswordEdit)->SetFocus();
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ("", Text(pane_, D::kPasswordEdit)) << "entering the box clears it";
  Press(pane_, IDOK);
  // Sent counts from the start of the test, so 2 covers both presses of OK. SentPassword then
  // picks the second.
  EXPECT_EQ(2, Sent({"<EMAIL_CONFIG_UPDATE"}));
  const std::string empty = SentPassword();
  EXPECT_NE(stored, CString(empty.c_str()));
  EXPECT_EQ(CString(), Unscrambled(CString(empty.c_str()))) << "the empty password, scrambled";
}

TEST_F(EmailConfigPaneTest, ARefusalOrAnErrorKeepsThePaneOpenAndTheOldSettings) {
  CCommData::GetInstance()->WriteEmailConfigValue(u"old.hk", 0, u"", u"");
  Open();
  Type(pane_, D::kSmtpEdit, u"new.hk");
  Press(pane_, IDOK);
  std::vector<std::u16string> boxes;
  {
    // Answers the message box the refusal raises, as nobody is there to press OK, and keeps its
    // text. The inner scope limits the responder to this one answer.
    ScopedModalResponder responder([&](const ModalRequest& request) {
      boxes.push_back(request.text);
      return ModalReply::End(IDOK);
    });
    Answer(0);
  }
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(CString(u"The server did not take the e-mail settings."), CString(boxes[0].c_str()));
  EXPECT_EQ(0, host_->closes());
  EXPECT_EQ(CString(u"old.hk"), Cache().server);
  CEmailConfigDlg::Closure closure;
  // An error reply throws out of the callback with its code, 9001 here, and leaves the closure
  // unset, so there is nothing to run on the UI thread.
  EXPECT_EQ(9001, ThrownError([&] {
              pane_->API_email_config_update_RSP(Failed<CAPI_email_config_update_field>(9001), &closure);
            }));
  EXPECT_FALSE(closure);
  EXPECT_EQ("new.hk", Text(pane_, D::kSmtpEdit)) << "the input stays";
  // Cancel closes the host without an answer and must not write the typed new.hk to the cache.
  Press(pane_, IDCANCEL);
  EXPECT_EQ(1, host_->closes());
  EXPECT_EQ(CString(u"old.hk"), Cache().server);
}

TEST_F(EmailConfigPaneTest, TextsTooLongForTheRequestAreRefusedAtOk) {
  Open();
  // The box takes 29 characters; pasted text is not limited by it.
  pane_->SetDlgItemText(D::kSmtpEdit, CString(std::u16string(600, u's').c_str()));
  // The single box is the refusal. No request may be recorded after it, and the pane stays open so
  // the text can be corrected.
  std::vector<std::string> boxes = PressAnswering(pane_, IDOK, IDOK);
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(0, Sent({"<EMAIL_CONFIG_UPDATE"}));
  EXPECT_EQ(0, host_->closes());
}

}  // namespace
}  // namespace account_testing
