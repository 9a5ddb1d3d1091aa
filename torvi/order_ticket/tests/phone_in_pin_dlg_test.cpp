// The phone-in check as a dealer uses it, signed on to the test broker: the client's phone-in
// password for an account that has one, the dealer's own user ID and password for any, the
// refusals that ask nothing, and no typed password in a member, an edit or the log.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <regex>
#include <string>

#include "amendment/amendment_ids.h"
#include "amendment_broker_fixture.h"
#include "common_api/comm_data.h"
#include "module/order_ticket_module.h"
#include "order_ticket/phone_in_pin_dlg.h"
#include "order_ticket/picker_exports.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace order_ticket_test {
namespace {

using namespace amendment_ids;

// Digits only, which decides how the log test looks for it: a plain search would also hit time
// stamps and longer numbers, so HoldsAlone is used there.
constexpr char16_t kA1PhoneInPin[] = u"8642";
// Used by the log test alone, so that the hashed form is kept out of the log as strictly as the
// typed one.
constexpr char kA1PhoneInPinDigest[] = "0912d0f15f1394268c66639e39b26215";

// Widens char by char without decoding, so it is right for ASCII text only; a multi-byte UTF-8
// character would come out as several wrong units.
std::u16string Wide(const char* text) { return std::u16string(text, text + std::strlen(text)); }

// For an account with a phone-in password: `step` once the account's answer has opened the
// phone-in row, which takes the focus, so that typing meant for the dealer's row lands there.
void AfterTheAccountsAnswer(HWND window, kit_testing::IdleSteps& steps, kit_testing::IdleSteps::Step step) {
  // The wait rests on the row being enabled, so this fits A1 but not A2, whose row stays off:
  // there the step would never get its turn.
  steps.ThenWhen([window] { return ItemEnabled(window, kPhoneInPinEdit); }, std::move(step));
}

// Whether `log` holds `secret` standing alone, not inside a longer run of letters and digits
// (a time stamp or a number that happens to hold the same digits).
bool HoldsAlone(const std::string& log, const std::string& secret) {
  // The cast matters: isalnum is undefined for negative values, which bytes above 127 give where
  // char is signed. An underscore or a quote counts as a boundary.
  const auto part_of_word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  // The search resumes one character after each hit, not after its end, so overlapping hits are
  // tried too. With "11" in "111 11", the hit at 0 fails as log[2] is a digit, the hit at 1 fails
  // as log[0] is one, and the hit at 4 follows a space and ends the text, so the result is true.
  for (std::size_t at = log.find(secret); at != std::string::npos; at = log.find(secret, at + 1)) {
    // The position is compared first here and for the end below, so a hit at either edge of the
    // log never reads outside it.
    const bool starts = at == 0 || !part_of_word(log[at - 1]);
    const std::size_t end = at + secret.size();
    const bool ends = end == log.size() || !part_of_word(log[end]);
    if (starts && ends) return true;
  }
  return false;
}

// Each test scripts the windows first and then calls Run or ValidataPhoneIn, which blocks until
// the dialog is gone. The script's steps therefore run inside that call, and results come out
// through locals captured by reference that must be declared before it.
class PhoneInPinDlgTest : public AmendmentBrokerTest {
 protected:
  void SetUp() override {
    SignOnWith(testbroker::BrokerOptions());
    CCommData::GetInstance()->SetCurSelAccountID("A1");
    // The flags live in the shared CCommData object and a passed check sets them, so without this
    // a test could find an account already validated by the one before.
    for (const char* account : {"A1", "A2", "A3"}) CCommData::GetInstance()->SetAccVlidated(account, false);
  }

  // SetAccount comes before DoModal and by itself asks the server about the account's phone-in
  // password; the phone-in row opens only when that answer arrives. The resource scope lasts until
  // DoModal has returned, so it covers the dialog's whole life.
  static INT_PTR Run(CPhoneInPinDlg& dialog, const char16_t* account) {
    order_ticket::ScopedOrderTicketResources resources;
    dialog.SetAccount(account);
    return dialog.DoModal();
  }

  static bool Validated(const char* account) { return CCommData::GetInstance()->GetAccVlidated(account); }
};

TEST_F(PhoneInPinDlgTest, TheClientsPhoneInPasswordOpensItsRowAndPassingItValidatesTheAccount) {
  CPhoneInPinDlg dialog;
  std::u16string line;
  ModalScript script;
  script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
    // Read when the window is handed over, before any step has run. The steps run after this
    // function has returned, which is why they capture the window by value.
    line = ItemText(window, kPhoneInPinAccountLine);
    steps.ThenWhen([window] { return ItemEnabled(window, kPhoneInPinEdit); },
                   [window] { TypeInto(window, kPhoneInPinEdit, kA1PhoneInPin); });
    // No step closes the window: the passed check itself ends the dialog with IDOK.
    steps.Then([window] { ClickButton(window, kPhoneInPinCheck); });
  });
  EXPECT_EQ(IDOK, Run(dialog, u"A1"));
  EXPECT_EQ(u"AccountID:A1", line);
  EXPECT_TRUE(Validated("A1"));
  EXPECT_FALSE(Validated("A2"));
  EXPECT_EQ(1, Sent("ACCOUNT_PHONE_IN_PIN_VERIFY", "AccountID=\"A1\""));
  // The dialog object outlives its window, so a password left in the member would still be
  // readable here.
  EXPECT_TRUE(dialog.m_strPhoneInPin.IsEmpty());
}

TEST_F(PhoneInPinDlgTest, AnAccountWithoutAPhoneInPasswordKeepsItsRowOffAndTheDealerVouchesForIt) {
  bool row_off = false;
  ModalScript script;
  script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
    // No wait for the phone-in row here, as it never opens for A2. The ID is typed in lower case
    // on purpose, for the upper-case request expected below.
    steps.Then([window] { TypeInto(window, kDealerUserEdit, u"trader01"); });
    steps.Then([window] { TypeInto(window, kDealerPasswordEdit, Wide(testsupport::kTraderPassword)); });
    steps.Then([&, window] {
      // The dealer's check is asked after the account's, so its answer has come.
      row_off = !ItemEnabled(window, kPhoneInPinEdit) && !ItemEnabled(window, kPhoneInPinCheck);
      ClickButton(window, kDealerCheck);
    });
  });
  // Goes through the exported function, which shows the dialog itself and gives 1 for a passed
  // check; the test with the overlong account sees 0.
  EXPECT_EQ(1, ValidataPhoneIn(u"A2"));
  EXPECT_EQ(1, Sent("ACCOUNT_PHONEINPIN_ISNULL", "AccountID=\"A2\""));
  EXPECT_TRUE(row_off);
  EXPECT_TRUE(Validated("A2"));
  EXPECT_EQ(1, Sent("USER_PIN_VERIFY", "UserID=\"TRADER01\"")) << "the user ID edit types upper case";
}

TEST_F(PhoneInPinDlgTest, AFailedCheckIsToldAndTheDialogStaysForAnotherTry) {
  CPhoneInPinDlg dialog;
  // A start value that is not empty, so that the empty text expected at the end proves the edit
  // was read.
  std::u16string password_left = u"?";
  ModalScript script;
  script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
    AfterTheAccountsAnswer(window, steps, [window] { TypeInto(window, kDealerUserEdit, u"TRADER01"); });
    steps.Then([window] { TypeInto(window, kDealerPasswordEdit, u"Wrong#2024"); });
    steps.Then([window] { ClickButton(window, kDealerCheck); });
    // seen() counts the dialog as its first window, so a size of 2 means the failure message has
    // been answered and the dialog is back in use.
    steps.ThenWhen([&] { return script.seen().size() == 2; },
                   [&, window] {
                     password_left = ItemText(window, kDealerPasswordEdit);
                     ClickButton(window, kPhoneInPinClose);
                   });
  });
  // Windows are answered in the order they open, so the message box comes after the dialog's
  // entry, and all entries must be in place before Run.
  script.End(IDOK);
  EXPECT_EQ(IDCANCEL, Run(dialog, u"A1"));
  // An assertion that stops the test, because the next line indexes the second entry.
  ASSERT_EQ(2u, script.seen().size());
  EXPECT_EQ(u"The password check failed.", script.seen()[1]);
  EXPECT_FALSE(Validated("A1"));
  EXPECT_EQ(u"", password_left) << "the typed password went with its request";
  EXPECT_TRUE(dialog.m_strPassword.IsEmpty());
}

TEST_F(PhoneInPinDlgTest, BlankPasswordsAreToldAndAskNothing) {
  CPhoneInPinDlg dialog;
  ModalScript script;
  script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
    // The button is enabled only with its row, so the click waits for the account's answer; the
    // edit is left empty.
    steps.ThenWhen([window] { return ItemEnabled(window, kPhoneInPinCheck); },
                   [window] { ClickButton(window, kPhoneInPinCheck); });
    // Only the user ID is filled in, so the dealer's check is refused for its blank password
    // alone.
    steps.Then([window] { TypeInto(window, kDealerUserEdit, u"TRADER01"); });
    steps.Then([window] { ClickButton(window, kDealerCheck); });
    steps.Then([window] { ClickButton(window, kPhoneInPinClose); });
  });
  script.End(IDOK).End(IDOK);
  EXPECT_EQ(IDCANCEL, Run(dialog, u"A1"));
  ASSERT_EQ(3u, script.seen().size());
  EXPECT_EQ(u" the phone password is blank.", script.seen()[1]);
  EXPECT_EQ(u" Please input the ae and password!", script.seen()[2]);
  EXPECT_EQ(0, Sent("ACCOUNT_PHONE_IN_PIN_VERIFY"));
  EXPECT_EQ(0, Sent("USER_PIN_VERIFY"));
}

TEST_F(PhoneInPinDlgTest, WithNoAccountSelectedThePhoneInCheckIsRefused) {
  // The dialog is still given A1, so its row opens as usual; the check itself goes by the account
  // selected in CCommData, and that is what is missing.
  CCommData::GetInstance()->SetCurSelAccountID("");
  CPhoneInPinDlg dialog;
  std::u16string typed_left = u"?";
  ModalScript script;
  script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
    steps.ThenWhen([window] { return ItemEnabled(window, kPhoneInPinEdit); },
                   [window] { TypeInto(window, kPhoneInPinEdit, kA1PhoneInPin); });
    steps.Then([window] { ClickButton(window, kPhoneInPinCheck); });
    steps.Then([&, window] {
      // The refusal clears the edit as well, although no request took the password away.
      typed_left = ItemText(window, kPhoneInPinEdit);
      ClickButton(window, kPhoneInPinClose);
    });
  });
  script.End(IDOK);
  EXPECT_EQ(IDCANCEL, Run(dialog, u"A1"));
  ASSERT_EQ(2u, script.seen().size());
  EXPECT_EQ(u" Have not selected account id!", script.seen()[1]);
  EXPECT_EQ(u"", typed_left);
  EXPECT_EQ(0, Sent("ACCOUNT_PHONE_IN_PIN_VERIFY"));
}

TEST_F(PhoneInPinDlgTest, ReturnInAnEditRunsItsCheckAndNeverEndsTheDialogByItself) {
  CPhoneInPinDlg dialog;
  ModalScript script;
  script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
    AfterTheAccountsAnswer(window, steps,
                           [window] { TypeInto(window, kDealerPasswordEdit, Wide(testsupport::kTraderPassword)); });
    steps.Then([window] { TypeInto(window, kDealerUserEdit, u"TRADER01"); });
    // Return on a focused button would normally press it, here closing the dialog. The next step
    // finds the window still visible, then presses Return in an edit, which runs the dealer's
    // check with both fields filled.
    steps.Then([window] {
      ::SetFocus(::GetDlgItem(window, kPhoneInPinClose));
      win32::KeyPressForTesting(VK_RETURN);
    });
    steps.Then([window] {
      EXPECT_TRUE(::IsWindowVisible(window)) << "Return on a button does nothing";
      ::SetFocus(::GetDlgItem(window, kDealerUserEdit));
      win32::KeyPressForTesting(VK_RETURN);
    });
  });
  EXPECT_EQ(IDOK, Run(dialog, u"A1"));
  // Exactly one request also shows that Return on the Close button started no check.
  EXPECT_EQ(1, Sent("USER_PIN_VERIFY"));
  EXPECT_TRUE(Validated("A1"));
}

TEST_F(PhoneInPinDlgTest, AnAccountTooLongForTheRequestsAsksNothingAndOffersNoCheck) {
  const std::u16string account = u"A123456789012345678901234567890";
  // The case depends on the length, so the count is pinned in case the literal is edited.
  ASSERT_EQ(31u, account.size());
  CPhoneInPinDlg dialog;
  bool dealer_off = false;
  ModalScript script;
  script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
    steps.Then([&, window] {
      dealer_off = !ItemEnabled(window, kDealerCheck) && !ItemEnabled(window, kDealerUserEdit) &&
                   !ItemEnabled(window, kDealerPasswordEdit) && !ItemEnabled(window, kPhoneInPinEdit);
      ClickButton(window, kPhoneInPinClose);
    });
  });
  // For the second dialog, the one ValidataPhoneIn opens further down; Run uses up the first
  // entry.
  script.Then([](HWND window, kit_testing::IdleSteps& steps) {
    steps.Then([window] { ClickButton(window, kPhoneInPinClose); });
  });
  EXPECT_EQ(IDCANCEL, Run(dialog, account.c_str()));
  EXPECT_FALSE(dialog.IsAccountAccepted());
  EXPECT_TRUE(dealer_off);
  EXPECT_EQ(0, Sent("ACCOUNT_PHONEINPIN_ISNULL"));
  EXPECT_EQ(0, ValidataPhoneIn(account.c_str()));
  EXPECT_EQ(0, Sent("ACCOUNT_PHONEINPIN_ISNULL"));
}

TEST_F(PhoneInPinDlgTest, NoTypedPasswordReachesTheLog) {
  {
    // A wrong dealer password, a wrong phone-in password, then the right one.
    CPhoneInPinDlg dialog;
    ModalScript script;
    script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
      AfterTheAccountsAnswer(window, steps, [window] { TypeInto(window, kDealerUserEdit, u"TRADER01"); });
      steps.Then([window] { TypeInto(window, kDealerPasswordEdit, u"Wrong#2024"); });
      steps.Then([window] { ClickButton(window, kDealerCheck); });
      // Both conditions are needed: the first message must have been answered, and the row must be
      // enabled, since a disabled edit takes no focus or typing.
      steps.ThenWhen([&, window] { return script.seen().size() == 2 && ItemEnabled(window, kPhoneInPinEdit); },
                     [window] { TypeInto(window, kPhoneInPinEdit, u"1111"); });
      steps.Then([window] { ClickButton(window, kPhoneInPinCheck); });
      steps.ThenWhen([&] { return script.seen().size() == 3; },
                     [window] { TypeInto(window, kPhoneInPinEdit, kA1PhoneInPin); });
      steps.Then([window] { ClickButton(window, kPhoneInPinCheck); });
    });
    // One box for each wrong password; the right phone-in password then ends the dialog.
    script.End(IDOK).End(IDOK);
    EXPECT_EQ(IDOK, Run(dialog, u"A1"));
  }
  {
    // A second run is needed because the right phone-in password closed the first dialog before
    // the right dealer password could be sent.
    CPhoneInPinDlg dialog;
    ModalScript script;
    script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
      AfterTheAccountsAnswer(window, steps, [window] { TypeInto(window, kDealerUserEdit, u"TRADER01"); });
      steps.Then([window] { TypeInto(window, kDealerPasswordEdit, Wide(testsupport::kTraderPassword)); });
      steps.Then([window] { ClickButton(window, kDealerCheck); });
    });
    EXPECT_EQ(IDOK, Run(dialog, u"A1"));
  }
  // One wrong and one right password of each kind make two requests each. Without this proof that
  // all four were sent, the searches below could pass on a log that never had the chance to hold
  // them.
  ASSERT_EQ(2, Sent("USER_PIN_VERIFY"));
  ASSERT_EQ(2, Sent("ACCOUNT_PHONE_IN_PIN_VERIFY"));
  const std::string log = log_.Text();
  EXPECT_EQ(std::string::npos, log.find(testsupport::kTraderPassword));
  EXPECT_EQ(std::string::npos, log.find("Wrong#2024"));
  EXPECT_EQ(std::string::npos, log.find(kA1PhoneInPinDigest));
  // The phone-in passwords are digits only, and so are the traced messages' reference numbers.
  const std::string without_references = std::regex_replace(log, std::regex(R"(Reference="\d+")"), "Reference=\"\"");
  // A reference number equal to the password is blanked beforehand, and one inside a longer
  // number, as in 11115, is passed over by HoldsAlone, so only the password standing alone fails
  // the test.
  EXPECT_FALSE(HoldsAlone(without_references, "1111"));
  EXPECT_FALSE(HoldsAlone(without_references, Narrow(std::u16string(kA1PhoneInPin))));
}

// The server says whether the account has a phone-in password only after the dialog is gone,
// once closed by the person and once made by a caller that never showed it: the answers touch
// nothing of either (under the address sanitizer, a row enabled on a gone dialog is a report).
TEST_F(PhoneInPinDlgTest, AnAnswerAfterTheDialogWentReachesNothingOfIt) {
  // A find result of 0 means the reply begins with the command's name. The hold must be on before
  // the first dialog asks, or its answer could arrive while the dialog still exists.
  ASSERT_EQ(0u, broker_.server().RunControlLine("hold-answers ACCOUNT_PHONEINPIN_ISNULL").find("hold-answers"));
  {
    CPhoneInPinDlg dialog;
    ModalScript script;
    // Closed once its question has left (a dialog closed before that takes it back unsent).
    script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
      steps.ThenWhen([&] { return Sent("ACCOUNT_PHONEINPIN_ISNULL") >= 1; },
                     [window] { ClickButton(window, kPhoneInPinClose); });
    });
    EXPECT_EQ(IDCANCEL, Run(dialog, u"A1"));
    ASSERT_TRUE(WaitForSent(1, "ACCOUNT_PHONEINPIN_ISNULL"));
  }
  {
    CPhoneInPinDlg dialog;
    dialog.SetAccount(u"A1");
    // The count runs over the whole test, so 2 is this dialog's own question. The wait stays
    // inside the block because a dialog destroyed earlier would withdraw the question unsent.
    ASSERT_TRUE(WaitForSent(2, "ACCOUNT_PHONEINPIN_ISNULL"));
  }
  // Released only after both dialogs are destroyed, so their answers find neither.
  broker_.server().RunControlLine("hold-answers off");
  // The held answers come first on the connection: once a third dialog's phone-in row opens,
  // they have been received and dropped.
  CPhoneInPinDlg third;
  bool opened = false;
  ModalScript script;
  script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
    steps.ThenWhen([window] { return ItemEnabled(window, kPhoneInPinEdit); },
                   [&, window] {
                     opened = true;
                     ClickButton(window, kPhoneInPinClose);
                   });
  });
  EXPECT_EQ(IDCANCEL, Run(third, u"A1"));
  EXPECT_TRUE(opened);
  // The late answers only say whether a password exists; none of them may count as a passed check.
  EXPECT_FALSE(Validated("A1"));
}

TEST_F(PhoneInPinDlgTest, TheDialogIsDrawnInEnglishAndSimplifiedChinese) {
  for (const auto& [language, name] : {std::pair{kEnglishUi, "en"}, std::pair{kSimplifiedChineseUi, "zh_CN"}}) {
    // Declared before the dialog, so the language is set before the dialog is built and goes back
    // to English only after it is destroyed, at the end of each round.
    UiLanguage under(language);
    CPhoneInPinDlg dialog;
    ModalScript script;
    // The name is copied into a string of its own: a structured binding cannot be captured
    // directly before C++20, and the step that uses it runs after this function has returned.
    script.Then([&, name = std::string(name)](HWND window, kit_testing::IdleSteps& steps) {
      // Waiting for the row makes the picture show the dialog with both rows open, not the state
      // before the account's answer.
      steps.ThenWhen([window] { return ItemEnabled(window, kPhoneInPinEdit); },
                     [window] { TypeInto(window, kDealerUserEdit, u"TRADER01"); });
      steps.Then([window, name] {
        WritePng(window, "phone_in_" + name);
        ClickButton(window, kPhoneInPinClose);
      });
    });
    Run(dialog, u"A1");
  }
}

}  // namespace
}  // namespace order_ticket_test
