// The sign-on dialog's single-sign-on answers (message 2028) as one table: which boxes show,
// which companion dialogs open, close or get an error line, when the session is dropped and
// which login ID is remembered; with the answers' edge cases, and a registration whose logon
// failed before any answer.
#include <gtest/gtest.h>

#include <string>

#include "companions/companion_ids.h"
#include "companions/registration_dialog.h"
#include "companions/sso_change_password_dialog.h"
#include "login/login_dialog.h"
#include "module/sign_on_module_state.h"
#include "sign_on/sign_on_messages.h"
#include "sign_on/sms_dialog.h"
#include "sign_on_test_support.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace sign_on_test {
namespace {

using namespace sign_on_ids;
using kit_testing::IdleSteps;
using sign_on::LoadSignOnString;

// Serves twice in the table: as the companion that Run opens before the answer, and as the one
// expected to be open after it.
enum class Open { kNothing, kRegistration, kSms, kPassword };

// Sent, not posted: SendMessageW returns only after the handler has run, so the pointers into the
// caller's strings, often temporaries, hold for the whole call. A posted message would be read
// after those strings are gone. The session travels in LPARAM beside the answer.
void SendAnswer(HWND dialog, const std::string& answer, const std::string& session = "S1") {
  ::SendMessageW(dialog, kWmLogonXmlStep, reinterpret_cast<WPARAM>(answer.c_str()),
                 reinterpret_cast<LPARAM>(session.c_str()));
}

// Builds a single empty element. `more` goes in as it stands right after Result, so it must bring
// its own leading space and quotes: "SSO_PIN_VERIFY", "2" and " LogonID=\"KEPT01\"" give <ANSWER
// API="SSO_PIN_VERIFY" Result="2" LogonID="KEPT01"/>. Nothing is escaped, and an answer with child
// elements has to be written out by hand.
std::string AnswerDoc(const std::string& api, const std::string& result, const std::string& more = "") {
  return "<ANSWER API=\"" + api + "\" Result=\"" + result + "\"" + more + "/>";
}

// The cast is unchecked, so pass only the sign-on dialog's own handle; the lookup finds the object
// already attached to it and creates no temporary one.
CLoginDlg* LoginOf(HWND dialog) { return static_cast<CLoginDlg*>(CWnd::FromHandlePermanent(dialog)); }

class LogonAnswersTest : public SignOnTest {
 protected:
  // Seeds the state for tests that run the dialog once. A test that runs it again seeds again,
  // because an answer may have changed the remembered user.
  LogonAnswersTest() { UseOneUserAndTwoNetworks(); }

  // Opens the companion, sends the answer, then lets `check` look before the dialog ends.
  void Run(Open open, const std::string& answer, const std::function<void(HWND, CLoginDlg&)>& check) {
    // Three steps: set up the companion, send the answer, then check and cancel. The check comes
    // before IDCANCEL so that it sees what the answer did and not what closing the dialog does.
    RunSignOn(0, [&](HWND dialog, IdleSteps& steps) {
      // `dialog` is copied because it is a parameter of the enclosing lambda, which can return
      // before the step runs. `open`, `answer` and `check` belong to Run itself and may be held by
      // reference.
      steps.Then([&, dialog] {
        if (open == Open::kRegistration) Click(dialog, kRegisterButton);
        const std::string sms = "<ANSWER API=\"SSO_REGISTRATION\" Result=\"1\"/>";
        // The SMS dialog is opened by its own message, kWmSmsStep, without a registration dialog
        // before it.
        if (open == Open::kSms)
          ::SendMessageW(dialog, kWmSmsStep, reinterpret_cast<WPARAM>(sms.c_str()), reinterpret_cast<LPARAM>("S1"));
        // The password dialog is opened by a real demand, which also hands over the ID KEPT01. The
        // row for a changed password expects that ID in the user list although its own answer
        // carries none.
        if (open == Open::kPassword) SendAnswer(dialog, AnswerDoc("SSO_PIN_VERIFY", "2", " LogonID=\"KEPT01\""));
        // Forgets the calls made while the companion was opened, so that the Disconnect counts
        // belong to the tested answer alone.
        events_.calls.clear();
      });
      steps.Then([&, dialog] { SendAnswer(dialog, answer); });
      steps.Then([&, dialog] {
        check(dialog, *LoginOf(dialog));
        ::SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      });
    });
  }
};

// Each row is one full run of the dialog: the companion open beforehand, the answer, and then
// everything that must hold afterwards. Results padded with spaces have rows of their own, since "
// 1 " must not be taken for "1".
TEST_F(LogonAnswersTest, EachApiAndResultDoesWhatTheTableSays) {
  // As an error it means that the companion's error line must be empty. It is constexpr so that
  // the int may initialise the UINT member inside braces without a narrowing error.
  constexpr int kNone = 0;
  const struct {
    const char* name;
    Open open;
    std::string answer;
    // Zero in both box fields means that no box may appear; the check after the run decides by
    // box_text.
    UINT box_title;
    UINT box_text;
    Open open_after;
    // The error line of the companion that stays open.
    UINT error;
    // An exact count, not a minimum: "change ended" expects 2, while the other rows that end the
    // session expect 1.
    int disconnects;
    // The text the user list shows after the answer; trader01 means that the answer left the login
    // alone.
    const char16_t* user;
    // Whether the sign-on dialog itself takes input. It can't be derived from open_after: the
    // password dialog reached from the SMS dialog leaves it disabled, while the one demanded by
    // SSO_PIN_VERIFY leaves it enabled.
    bool enabled;
  } kCases[] = {
      {"registration refused", Open::kRegistration, AnswerDoc("SSO_REGISTRATION", "0"), 0, 0, Open::kRegistration,
       kRegistrationRefusedText, 0, u"trader01", false},
      {"registration to SMS", Open::kRegistration, AnswerDoc("SSO_REGISTRATION", "1"), 0, 0, Open::kSms, kNone, 0,
       u"trader01", false},
      {"SMS code refused", Open::kSms, AnswerDoc("SSO_REGISTRATION_VERIFY", "0", " LogonID=\"X\""), 0, 0, Open::kSms,
       kSmsCodeRefusedText, 0, u"trader01", false},
      {"registration ended", Open::kSms, AnswerDoc("SSO_REGISTRATION_VERIFY", "9"), kErrorTitle, kRegistrationEndedText,
       Open::kNothing, kNone, 1, u"trader01", true},
      {"device registered 1", Open::kSms, AnswerDoc("SSO_REGISTRATION_VERIFY", "1", " LogonID=\"NEWID\""),
       kRegisteredTitle, kRegisteredText, Open::kNothing, kNone, 1, u"NEWID", true},
      {"device registered 3", Open::kSms, AnswerDoc("SSO_REGISTRATION_VERIFY", "3", " LogonID=\"NEWID\""),
       kRegisteredTitle, kRegisteredText, Open::kNothing, kNone, 1, u"NEWID", true},
      {"SMS to password", Open::kSms, AnswerDoc("SSO_REGISTRATION_VERIFY", "4", " LogonID=\"NEWID\""), 0, 0,
       Open::kPassword, kNone, 0, u"trader01", false},
      {"other verification result", Open::kSms, AnswerDoc("SSO_REGISTRATION_VERIFY", "7"), 0, 0, Open::kNothing, kNone,
       0, u"trader01", false},
      {"verification result with spaces", Open::kSms, AnswerDoc("SSO_REGISTRATION_VERIFY", " 1 ", " LogonID=\"NEWID\""),
       0, 0, Open::kNothing, kNone, 0, u"trader01", false},
      {"PIN verified", Open::kNothing, AnswerDoc("SSO_PIN_VERIFY", "1", " LogonID=\"NEWID\""), 0, 0, Open::kNothing,
       kNone, 0, u"NEWID", true},
      {"PIN verified, root ANSWERS", Open::kNothing, "<ANSWERS API=\"SSO_PIN_VERIFY\" Result=\"3\" LogonID=\"NEWID\"/>",
       0, 0, Open::kNothing, kNone, 0, u"NEWID", true},
      {"PIN result with spaces", Open::kNothing, AnswerDoc("SSO_PIN_VERIFY", " 1 ", " LogonID=\"NEWID\""), 0, 0,
       Open::kNothing, kNone, 0, u"trader01", true},
      {"PIN demands a password", Open::kNothing, AnswerDoc("SSO_PIN_VERIFY", "2"), 0, 0, Open::kPassword, kNone, 0,
       u"trader01", true},
      {"change failed", Open::kPassword, AnswerDoc("SSO_FORCE_CHANGE_PIN", "0"), 0, 0, Open::kPassword,
       kChangeFailedText, 0, u"trader01", true},
      {"password reused", Open::kPassword, AnswerDoc("SSO_FORCE_CHANGE_PIN", "8"), 0, 0, Open::kPassword,
       kChangeRefused8Text, 0, u"trader01", true},
      // Disconnect after the box, and again as the password dialog goes.
      {"change ended", Open::kPassword, AnswerDoc("SSO_FORCE_CHANGE_PIN", "9"), kErrorTitle, kChangeRefused9Text,
       Open::kNothing, kNone, 2, u"trader01", true},
      {"password changed keeps the verified ID", Open::kPassword, AnswerDoc("SSO_FORCE_CHANGE_PIN", "1"),
       kSsoPasswordTitle, kPasswordChangedSsoText, Open::kNothing, kNone, 1, u"KEPT01", true},
      {"change result with spaces", Open::kPassword, AnswerDoc("SSO_FORCE_CHANGE_PIN", " 1 "), 0, 0, Open::kPassword,
       kNone, 0, u"trader01", true},
      {"unknown API", Open::kSms, AnswerDoc("SSO_SOMETHING", "1"), 0, 0, Open::kSms, kNone, 0, u"trader01", false},
      {"no answer root", Open::kSms, "<REPLY API=\"SSO_REGISTRATION_VERIFY\" Result=\"9\"/>", 0, 0, Open::kSms, kNone,
       0, u"trader01", false},
      {"not a document", Open::kSms, "<ANSWER API=", 0, 0, Open::kSms, kNone, 0, u"trader01", false},
      {"one account opens nothing", Open::kNothing, AnswerDoc("E_ACCOUNT_LIST", "1", " TotalItem=\"1\""), 0, 0,
       Open::kNothing, kNone, 0, u"trader01", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    boxes_.clear();
    // Rows such as "PIN verified" put NEWID into the user list, so each case starts from fresh
    // users and networks and an emptied box list.
    UseOneUserAndTwoNetworks();
    Run(c.open, c.answer, [&](HWND dialog, CLoginDlg& login) {
      // These three comparisons test absence as well as presence: with open_after at kSms, the
      // registration and password dialogs must both be gone.
      EXPECT_EQ(c.open_after == Open::kRegistration, login.RegistrationDialog() != nullptr);
      EXPECT_EQ(c.open_after == Open::kSms, login.SmsDialog() != nullptr);
      EXPECT_EQ(c.open_after == Open::kPassword, login.SsoPasswordDialog() != nullptr);
      // kNothing also ends up at kSsoErrorLabel, but no error line is read then, because the
      // companion below is null.
      const int error_line = c.open_after == Open::kRegistration ? kRegErrorLabel
                             : c.open_after == Open::kSms        ? kSmsErrorLabel
                                                                 : kSsoErrorLabel;
      // The casts give the three dialog pointers one common type, which the conditional operator
      // needs.
      CWnd* companion = c.open_after == Open::kRegistration ? static_cast<CWnd*>(login.RegistrationDialog())
                        : c.open_after == Open::kSms        ? static_cast<CWnd*>(login.SmsDialog())
                                                            : static_cast<CWnd*>(login.SsoPasswordDialog());
      if (companion != nullptr) {
        // A row without an error still checks the line, so text left there by mistake fails the
        // case.
        EXPECT_EQ(c.error != 0 ? LoadSignOnString(c.error) : CString(), ItemText(companion->GetSafeHwnd(), error_line));
      }
      EXPECT_EQ(c.disconnects, events_.Count("Disconnect"));
      EXPECT_EQ(CString(c.user), ItemText(dialog, kUserList));
      EXPECT_EQ(c.enabled, ::IsWindowEnabled(dialog) != FALSE);
    });
    // boxes_ is read after the run has ended, so a box raised while the dialog closes would count
    // too.
    if (c.box_text == 0) {
      EXPECT_TRUE(boxes_.empty());
      continue;
    }
    // Guards the indexing below. Being an ASSERT in the test body, a failure here also ends the
    // loop and leaves the later rows unrun.
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(LoadSignOnString(c.box_title), boxes_[0].title);
    EXPECT_EQ(LoadSignOnString(c.box_text), boxes_[0].text);
  }
}

// Sends the same renaming answer twice, with and without a last user. With one, NEWID takes the
// place of trader01 and the list holds 1 entry; without one, both stay and it holds 2.
TEST_F(LogonAnswersTest, ARenamedLoginDropsThePreviousNamesRegistrationOnlyWhenThereIsALastUser) {
  Run(Open::kNothing, AnswerDoc("SSO_PIN_VERIFY", "1", " LogonID=\"NEWID\" RenameID=\"1\""),
      [&](HWND dialog, CLoginDlg&) {
        EXPECT_EQ(CString(u"NEWID"), ItemText(dialog, kUserList));
        EXPECT_EQ(1, static_cast<int>(::SendDlgItemMessageW(dialog, kUserList, CB_GETCOUNT, 0, 0)))
            << "trader01 is forgotten";
      });
  UseOneUserAndTwoNetworks();
  // A terminator in the first place makes the last user an empty string. It is set after the
  // seeding so that the seeding can't overwrite it.
  events_.login_info.LastuserE[0] = 0;
  Run(Open::kNothing, AnswerDoc("SSO_PIN_VERIFY", "1", " LogonID=\"NEWID\" RenameID=\"1\""),
      [&](HWND dialog, CLoginDlg&) {
        EXPECT_EQ(CString(u"NEWID"), ItemText(dialog, kUserList));
        EXPECT_EQ(2, static_cast<int>(::SendDlgItemMessageW(dialog, kUserList, CB_GETCOUNT, 0, 0)));
      });
}

TEST_F(LogonAnswersTest, ABoxClosedWithoutOkLeavesTheCompanionsAndTheSession) {
  // The same answer, Result 9 on the SMS dialog, closes that dialog, disconnects once and enables
  // the sign-on dialog in the table above. Here only the reply to the box differs, so what follows
  // the box depends on OK.
  box_answer_ = IDCANCEL;
  Run(Open::kSms, AnswerDoc("SSO_REGISTRATION_VERIFY", "9"), [&](HWND dialog, CLoginDlg& login) {
    EXPECT_NE(nullptr, login.SmsDialog());
    EXPECT_EQ(0, events_.Count("Disconnect"));
    EXPECT_FALSE(::IsWindowEnabled(dialog));
  });
  // Shows that the box did appear; without this the test would also pass if the answer had been
  // ignored.
  EXPECT_EQ(1u, boxes_.size());
}

TEST_F(LogonAnswersTest, ASecondPasswordDemandGivesTheOpenDialogTheNewAnswer) {
  // Result 4 demands a password just as Result 2 does. The differing ID and key make the two
  // answers distinguishable in GetXML.
  const std::string second = AnswerDoc("SSO_PIN_VERIFY", "4", " LogonID=\"KEPT02\" OneTimeKey=\"K2\"");
  CSSOChangePwdDlg* first = nullptr;
  RunSignOn(0, [&](HWND dialog, IdleSteps& steps) {
    steps.Then([&, dialog] {
      SendAnswer(dialog, AnswerDoc("SSO_PIN_VERIFY", "2", " LogonID=\"KEPT01\""));
      // Can be read at once, since SendAnswer returns only when the first demand has been handled
      // and the dialog exists.
      first = LoginOf(dialog)->SsoPasswordDialog();
      SendAnswer(dialog, second);
    });
    steps.Then([&, dialog] {
      ASSERT_NE(nullptr, first);
      // The same pointer means that the open dialog was reused, not closed and replaced; the next
      // check shows that it holds the whole text of the second answer.
      EXPECT_EQ(first, LoginOf(dialog)->SsoPasswordDialog());
      EXPECT_EQ(second, first->GetXML());
      ::SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
  });
}

TEST_F(LogonAnswersTest, SeveralAccountsRunTheSelectionOverTheSignOnDialog) {
  int selections = 0;
  // Stands in for the person at the selection window: it counts the window, checks its caption and
  // cancels it, so that the run can go on. The count must be exactly 1, since the caption check
  // alone would pass if no window ever came up. The table covers the single account, which opens
  // nothing.
  on_other_window_ = [&](const win32::ModalRequest& request) {
    ++selections;
    WCHAR caption[64] = {};
    ::GetWindowTextW(request.window, caption, 64);
    EXPECT_EQ(LoadSignOnString(kAccountListCaption), CString(caption));
    return win32::ModalReply::End(IDCANCEL);
  };
  Run(Open::kNothing,
      "<ANSWER API=\"E_ACCOUNT_LIST\" TotalItem=\"2\"><I AccountID=\"A1\"/><I AccountID=\"A2\"/></ANSWER>",
      [&](HWND, CLoginDlg&) { EXPECT_EQ(1, selections); });
}

// A registration whose logon fails before the server answers it (the sign-on dialog's box
// says why) keeps its buttons locked, as while it runs, until the person edits an entry;
// Register then sends the entries again.
TEST_F(LogonAnswersTest, ARegistrationWhoseLogonFailedIsSentAgainOnceAnEntryIsEdited) {
  const std::pair<int, std::u16string_view> kTyped[] = {{kRegLoginIdEdit, u"trader02"},
                                                        {kRegPinEdit, u"Second#2024"},
                                                        {kRegIdDigitsEdit, u"765"},
                                                        {kRegMobileEdit, u"923456789"}};
  // Lives outside the steps because the second step sets it and the later ones use it.
  HWND registration = nullptr;
  RunSignOn(0, [&](HWND dialog, IdleSteps& steps) {
    steps.Then([dialog] { Click(dialog, kRegisterButton); });
    steps.Then([&, dialog] {
      ASSERT_NE(nullptr, LoginOf(dialog)->RegistrationDialog());
      registration = LoginOf(dialog)->RegistrationDialog()->GetSafeHwnd();
      for (const auto& [id, text] : kTyped) {
        // The click puts the focus into the field, and the typing then goes there as keyboard
        // input, as it would from a person.
        Click(registration, id);
        win32::TypeTextForTesting(text);
      }
    });
    steps.Then([&] { Click(registration, kRegRegisterButton); });
    steps.Then([&] {
      ASSERT_EQ(1u, events_.logons.size());
      // Typed as trader02 and sent in capitals.
      EXPECT_EQ(std::u16string(u"TRADER02"), std::u16string(events_.logons[0].userName));
      // While the logon runs an edit changes nothing.
      Click(registration, kRegMobileEdit);
      win32::KeyPressForTesting(VK_END);
      win32::KeyPressForTesting(VK_BACK);
    });
    steps.Then([&, dialog] {
      // The edit itself is taken, 923456789 losing its last digit, but it does not unlock the
      // buttons while the logon is still running.
      EXPECT_EQ(CString(u"92345678"), ItemText(registration, kRegMobileEdit));
      EXPECT_FALSE(Enabled(registration, kRegRegisterButton));
      EXPECT_FALSE(Enabled(registration, kRegReentryButton));
      ::PostMessageW(dialog, kWmLoginStatus, 0, 10);
    });
    steps.Then([&] {
      // The failure was posted, so it is handled after the posting step has returned, and its box
      // is looked for only here.
      ASSERT_EQ(1u, boxes_.size());
      EXPECT_EQ(LoadSignOnString(kUnknownFailureText), boxes_[0].text);
      EXPECT_FALSE(Enabled(registration, kRegRegisterButton)) << "until an entry is edited";
      // Tries the locked button; the next step finds the logon count still at 1.
      Click(registration, kRegRegisterButton);
    });
    steps.Then([&] {
      EXPECT_EQ(1u, events_.logons.size()) << "a locked Register sends nothing";
      // The box handed the activation back to the sign-on dialog; the person goes back to the
      // registration's mobile number and takes off its last digit.
      ::SetFocus(::GetDlgItem(registration, kRegMobileEdit));
      win32::KeyPressForTesting(VK_END);
      win32::KeyPressForTesting(VK_BACK);
    });
    steps.Then([&] {
      // The second edit takes 92345678 to 9234567, and this time, with the logon over, both
      // buttons come back.
      EXPECT_EQ(CString(u"9234567"), ItemText(registration, kRegMobileEdit));
      EXPECT_TRUE(Enabled(registration, kRegRegisterButton));
      EXPECT_TRUE(Enabled(registration, kRegReentryButton));
      Click(registration, kRegRegisterButton);
    });
    steps.Then([&, dialog] {
      ASSERT_EQ(2u, events_.logons.size());
      // The second logon must carry the shortened number and not the one first sent, while the
      // login ID, which was not touched, stays the same.
      EXPECT_EQ(std::u16string(u"9234567"), std::u16string(events_.logons[1].mobileNo)) << "the entries as edited";
      EXPECT_EQ(std::u16string(u"TRADER02"), std::u16string(events_.logons[1].userName));
      // Sending again locks the button again, so the cycle starts over.
      EXPECT_FALSE(Enabled(registration, kRegRegisterButton));
      ::SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
  });
}

}  // namespace
}  // namespace sign_on_test
