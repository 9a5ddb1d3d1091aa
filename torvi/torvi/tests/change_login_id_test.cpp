// The change of the login ID as a person meets it: the hints follow every key typed (the
// length from 5 to 15 characters, each forbidden character), OK sends nothing for a name
// they refuse and sends the old and new names with the registration ID stored for the old
// one; a refusal or an error answer says so and enables OK again, an accepted change moves
// the stored values, the data cache's login ID and closes, and a change whose values cannot
// move keeps the old name. Pictures in English and simplified Chinese.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "korvane/crypt_decrypt.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "torvi/change_id_dlg.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/sign_on_order_replies.h"
#include "torviapi/requests/sso_pin_requests.h"
#include "win32/controls.h"
#include "win32/input.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace torvi_test {
namespace {

using win32::ModalReply;
using win32::testing::ScopedModalResponder;
using Handle = CChangeIDDlg::Handle;

// The colours the length hint is compared with: red for a name shorter than 5 or longer than 15
// characters, black inside that range. A forbidden character does not change it: "ab cde" stays
// black, while "a b" is red for its three characters.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Builds the broker's answer that a test hands to Deliver. Result 1 is an accepted change; 0 is a
// refusal, after which the dialog stays open with OK enabled.
tag_SSO_CHANGE_ID_RSP* Answer(int result) {
  auto* reply = new tag_SSO_CHANGE_ID_RSP;
  reply->Result = result;
  return reply;
}

// Runs the real dialog with its outlets replaced: requests gather in sent_ instead of going out,
// message boxes are answered and kept in boxes_, and safe closes are noted in closed_. A test
// passes its steps to Run, which plays them while DoModal is active. Type, ClickOk, Shown,
// OkEnabled and Cancel go through dialog_, so they work only inside those steps.
class ChangeLoginIdTest : public MonitoringPaneTest {
 protected:
  void SetUp() override {
    MonitoringPaneTest::SetUp();
    // The cached login sits in a process-wide instance and an accepted change rewrites it. The
    // whole record is copied here and put back in TearDown, or a later test could find "newuser1"
    // there.
    logon_ = CCommData::GetInstance()->GetUserLogin();
    SetCacheLogin("olduser1");
  }
  void TearDown() override {
    CCommData::GetInstance()->GetUserLogin() = logon_;
    MonitoringPaneTest::TearDown();
  }
  static void SetCacheLogin(const char* login) {
    logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
    // Clearing the whole array leaves no tail of a longer earlier name behind the terminator. The
    // copy checks no length, so `login` must fit LogonID together with its ending zero.
    std::memset(logon.LogonID, 0, sizeof(logon.LogonID));
    std::strcpy(logon.LogonID, login);
  }
  static std::string CacheLogin() { return CCommData::GetInstance()->GetUserLogin().LogonID; }

  // Runs the dialog for `old_login`; `steps` act while it is open. The dialog's result.
  INT_PTR Run(const char16_t* old_login, const std::function<void()>& steps) {
    CChangeIDDlg dialog(frame_);
    dialog_ = &dialog;
    dialog.m_strOldLoginID = old_login;
    // The sender only keeps the handle, so a request stays unanswered until the test calls Deliver
    // or DeliverError. That gap is where a test can see OK disabled.
    dialog.SetSender([this](const Handle& handle) { sent_.push_back(handle); });
    // Stands in for the safe close: it notes the visitor and runs the closing at once, so the
    // dialog ends without anything else having to call back.
    dialog.SetCloserForTesting([this](void* visitor, boost::function<void()> closing) {
      closed_.push_back(visitor);
      closing();
    });
    // The first request that is not a message box is the dialog itself and plays the steps; a
    // further one is cancelled, so the steps cannot run twice. Message boxes raised during the
    // steps come through this same responder and have to be sorted out before the check of `once`,
    // or they would be cancelled unrecorded.
    bool once = false;
    ScopedModalResponder respond([&](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kMessageBox) {
        boxes_.push_back(Utf8(CString(request.text.c_str())));
        return ModalReply::End(IDOK);
      }
      if (once) return ModalReply::End(IDCANCEL);
      once = true;
      ::PostMessageW(dialog.GetSafeHwnd(), WM_NULL, 0, 0);
      win32::PumpUntilIdleForTesting();
      steps();
      return ModalReply::Drive();
    });
    const INT_PTR result = dialog.DoModal();
    dialog_ = nullptr;
    return result;
  }
  // The new name typed as a person types it, into the emptied edit.
  void Type(const char16_t* text) {
    // One run may type several names, so the edit is selected and emptied first: "abcde" typed
    // after "abcd" must not become "abcdabcde". The pump at the end lets the hints settle before
    // the test looks at them.
    CWnd* edit = dialog_->GetDlgItem(CChangeIDDlg::kNewLoginId);
    edit->SetFocus();
    ::SendMessageW(edit->GetSafeHwnd(), EM_SETSEL, 0, -1);
    PressKey(VK_DELETE);
    TypeText(text);
    win32::PumpUntilIdleForTesting();
  }
  // The command goes straight to the dialog instead of through a mouse click, so it arrives
  // whatever the state of the button, and the dialog's own check of the name is what holds a
  // request back.
  void ClickOk() {
    ::SendMessageW(dialog_->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(dialog_->GetDlgItem(IDOK)->GetSafeHwnd()));
    win32::PumpUntilIdleForTesting();
  }
  bool Shown(UINT id) { return ::IsWindowVisible(dialog_->GetDlgItem(id)->GetSafeHwnd()) != FALSE; }
  bool OkEnabled() { return dialog_->GetDlgItem(IDOK)->IsWindowEnabled() != FALSE; }
  // The dialog's window ends with the run; this closes it as Cancel does, after the steps.
  void Cancel() { ::PostMessageW(dialog_->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0); }
  // Null when there is no request at `index` or it is not a change of the login ID.
  sso_change_id_field* Sent(std::size_t index) {
    auto* handle = index < sent_.size() ? dynamic_cast<CAPI_sso_change_id*>(sent_[index].get()) : nullptr;
    return handle != nullptr ? &handle->GetData() : nullptr;
  }
  // Plays an error answer by hand: the error is put on the handle, the request's callback is
  // called, and whatever work it leaves in `closure` is run here, since nothing else would run it.
  void DeliverError(const Handle& handle, const char* text) {
    auto* error = new error_rsp;
    error->ErrNo = 8102;
    std::strcpy(error->ErrDesc, text);
    handle->SetRspErrorPtr(error);
    boost::function<void()> closure;
    handle->m_fnCallback(handle, &closure);
    if (closure) closure();
    win32::PumpUntilIdleForTesting();
  }

  CChangeIDDlg* dialog_ = nullptr;
  std::vector<Handle> sent_;
  std::vector<void*> closed_;
  std::vector<std::string> boxes_;
  logon_rsp logon_;
};

TEST_F(ChangeLoginIdTest, TheHintsFollowEveryKeyAndOkSendsOnlyANameTheyPass) {
  // The first four names step over both length limits with 4, 5, 15 and 16 characters. The others
  // hold one forbidden character each, and the last is too short as well, so both hints object at
  // once.
  const struct {
    const char16_t* text;
    bool valid;
    bool invalid_hint;
    COLORREF length_colour;
  } kCases[] = {
      {u"abcd", false, false, kRed},
      {u"abcde", true, false, kBlack},
      {u"abcdefghijklmno", true, false, kBlack},
      {u"abcdefghijklmnop", false, false, kRed},
      {u"ab cde", false, true, kBlack},
      {u"ab\"cde", false, true, kBlack},
      {u"ab&cde", false, true, kBlack},
      {u"ab'cde", false, true, kBlack},
      {u"ab<cde", false, true, kBlack},
      {u"abcde>", false, true, kBlack},
      {u"a b", false, true, kRed},
  };
  Run(u"olduser1", [&] {
    EXPECT_EQ(Utf8(CString([&] {
                CString text;
                dialog_->GetDlgItemText(CChangeIDDlg::kOldLoginId, text);
                return text;
              }())),
              "olduser1");
    EXPECT_FALSE(Shown(CChangeIDDlg::kInvalidHint)) << "hidden at the opening";
    for (const auto& change : kCases) {
      // sent_ keeps growing over the cases, so each one counts from here: "abcde" takes it from 0
      // to 1, the 15 letters from 1 to 2, and a refused name leaves it alone.
      const std::size_t before = sent_.size();
      Type(change.text);
      const std::string name = Utf8(CString(change.text));
      EXPECT_EQ(Shown(CChangeIDDlg::kInvalidHint), change.invalid_hint) << name << ", before any submit";
      EXPECT_EQ(dialog_->GetLengthHintColour(), change.length_colour) << name;
      ClickOk();
      ASSERT_EQ(sent_.size(), before + (change.valid ? 1 : 0)) << name;
      if (change.valid) {
        EXPECT_STREQ(Sent(before)->NewLogonID, name.c_str());
        EXPECT_FALSE(OkEnabled()) << "while the change is out";
        // A refusal keeps the dialog open for the next case; an accepted change would close it in
        // the middle of the loop.
        MonitoringPaneTest::Deliver(sent_.back(), Answer(0));
        EXPECT_TRUE(OkEnabled());
      }
    }
    Cancel();
  });
  // One box for each of the two valid names, both refused by the broker. The nine invalid names
  // bring no box.
  EXPECT_EQ(boxes_, std::vector<std::string>(2, "The login ID could not be changed."));
}

TEST_F(ChangeLoginIdTest, AnAcceptedChangeMovesTheStoredValuesAndTheCachesLoginId) {
  CCryptDecrypt crypt;
  // These must be stored before the run: the request takes its registration ID from them, and the
  // move to the new name needs something to copy.
  ASSERT_TRUE(crypt.WriteValueToRegistry("olduser1", "RegistrationID", "R-0001"));
  ASSERT_TRUE(crypt.WriteValueToRegistry("olduser1", "ClientCode", "C1"));
  const INT_PTR result = Run(u"olduser1", [&] {
    Type(u"newuser1");
    ClickOk();
    sso_change_id_field* record = Sent(0);
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->LogonID, "olduser1");
    EXPECT_STREQ(record->NewLogonID, "newuser1");
    EXPECT_STREQ(record->RegistrationID, "R-0001");
    // The empty alternative at the front lets an empty UUID pass; otherwise it must be six
    // upper-case hexadecimal pairs joined by dashes, such as 0A-1B-2C-3D-4E-5F.
    EXPECT_TRUE(std::regex_match(record->UUID, std::regex("|([0-9A-F]{2}-){5}[0-9A-F]{2}"))) << record->UUID;
    MonitoringPaneTest::Deliver(sent_[0], Answer(1));
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(boxes_, std::vector<std::string>{"The login ID has been changed."});
  EXPECT_EQ(CacheLogin(), "newuser1");
  std::string value;
  crypt.LoadValueFromRegistry("newuser1", "RegistrationID", &value);
  EXPECT_EQ(value, "R-0001");
  EXPECT_FALSE(crypt.LoginExistInRegistry("olduser1")) << "the old name's values are gone";
  ASSERT_EQ(closed_.size(), 1u);
}

TEST_F(ChangeLoginIdTest, AChangeWhoseValuesCannotMoveKeepsTheOldNameAndAnErrorSaysWhy) {
  // Nothing is stored under the old name, so its values cannot be copied.
  Run(u"olduser1", [&] {
    Type(u"newuser1");
    ClickOk();
    ASSERT_EQ(sent_.size(), 1u);
    // The broker accepts, yet the change still counts as failed because the move finds no values.
    MonitoringPaneTest::Deliver(sent_[0], Answer(1));
    EXPECT_TRUE(OkEnabled());
    EXPECT_TRUE(::IsWindow(dialog_->GetSafeHwnd())) << "the dialog stays open";
    // The typed name is still in the edit, so OK sends it again without typing. The three presses
    // make three requests, and each answer adds one box.
    ClickOk();
    ASSERT_EQ(sent_.size(), 2u);
    DeliverError(sent_[1], "no such login");
    EXPECT_TRUE(OkEnabled());
    // An answer of another kind, or none, is read as no change.
    ClickOk();
    ASSERT_EQ(sent_.size(), 3u);
    MonitoringPaneTest::Deliver(sent_[2], nullptr);
    EXPECT_TRUE(OkEnabled());
    Cancel();
  });
  EXPECT_EQ(boxes_,
            (std::vector<std::string>{
                "The login ID could not be changed.\nThe settings kept under the old login ID could not be moved "
                "to the new one.",
                "The login ID could not be changed.\nno such login", "The login ID could not be changed."}));
  EXPECT_EQ(CacheLogin(), "olduser1");
  EXPECT_FALSE(CCryptDecrypt().LoginExistInRegistry("newuser1"));
}

TEST_F(ChangeLoginIdTest, CancelClosesThroughTheSafeClose) {
  EXPECT_EQ(Run(u"olduser1", [&] { Cancel(); }), IDCANCEL);
  EXPECT_EQ(closed_.size(), 1u);
  EXPECT_TRUE(sent_.empty());
}

TEST_F(ChangeLoginIdTest, PicturesInEnglishAndSimplifiedChinese) {
  for (int language : {0, 2}) {
    UseLanguage(language);
    Run(u"olduser1", [&] {
      // Five characters with a space: the length passes and the character does not, so the picture
      // includes the invalid hint.
      Type(u"ab cd");
      const std::string path =
          Picture(dialog_->GetSafeHwnd(), std::string("change_login_id_") + (language == 0 ? "en" : "zh_CN"));
      const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(dialog_->GetSafeHwnd());
      EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 500) << path;
      CString caption;
      dialog_->GetWindowText(caption);
      EXPECT_EQ(Utf8(caption), language == 0 ? "Change Login ID" : "修改登录名");
      Cancel();
    });
  }
}

}  // namespace
}  // namespace torvi_test
