// The change-password dialog: its local checks and the fixed policy, what it sends for the
// one-time key and the change (the device texts, both PINs as digests under the key), how
// it shows the server's answers, and that a closed dialog hears nothing more.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/message_loop.h"
#include "change_password/pin_change_exchange.h"
#include "crypt/digest.h"
#include "korvane/crypt_decrypt.h"
#include "module/sign_on_module_state.h"
#include "sign_on/change_password_dialog.h"
#include "sign_on_resource_ids.h"
#include "sign_on_test_support.h"
#include "testsupport/context_delegate_for_testing.h"
#include "testsupport/key_pair_texts_for_testing.h"
#include "testsupport/quiet_spi_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/torvi_api.h"
#include "torviapi/torvi_spi.h"
#include "win32/machine_identity.h"

namespace sign_on_test {
namespace {

using namespace sign_on_ids;
using kit_testing::IdleSteps;
using sign_on::LoadSignOnString;

constexpr char16_t kUser[] = u"trader01";
constexpr char16_t kOld[] = u"Trader#2024";
constexpr char16_t kNew[] = u"Newpass#25";

// The trade API's transport: what the dialog's requests send.
class SentXml : public testsupport::QuietSpiForTesting {
 public:
  // Returns a copy, so a caller can walk the texts while the API's threads add more. Last and
  // Count go through it and take no lock themselves: the mutex is not recursive.
  std::vector<std::string> Texts() {
    std::lock_guard<std::mutex> hold(lock_);
    return sent_;
  }
  // The last text that carries `part`; empty when none does.
  std::string Last(const std::string& part) {
    std::string found;
    for (const std::string& text : Texts()) {
      if (text.find(part) != std::string::npos) found = text;
    }
    return found;
  }
  // How many texts carry `part`.
  std::size_t Count(const std::string& part) {
    std::size_t count = 0;
    for (const std::string& text : Texts()) count += text.find(part) != std::string::npos ? 1 : 0;
    return count;
  }

  void SendXml(const std::string& xml) override {
    std::lock_guard<std::mutex> hold(lock_);
    sent_.push_back(xml);
  }

 private:
  std::mutex lock_;
  std::vector<std::string> sent_;
};

// The space before the name keeps PIN from matching inside Old_PIN. A missing attribute and an
// empty one both give an empty text, so a test that must tell them apart searches the XML itself.
std::string AttributeOf(const std::string& xml, const std::string& name) {
  std::smatch match;
  if (!std::regex_search(xml, match, std::regex(" " + name + "=\"([^\"]*)\""))) return std::string();
  return match[1];
}

std::string DigestOf(const std::string& text) {
  // Room for the 64 hex digits of a SHA-256 digest and the closing null that the return relies on.
  char digest[65] = {};
  Sha256(text.data(), text.size(), digest);
  return digest;
}

// The one-time key pair, made once: making one is slow.
const testsupport::KeyPairTexts& OneTimeKey() {
  static const testsupport::KeyPairTexts key = testsupport::MakeKeyPair();
  return key;
}

// Undoes the dialog's encryption with the private half of the one-time key. A failure gives an
// empty text, which never equals a digest, so a comparison with DigestOf then fails. Decrypt
// allocates the plain text and the caller frees it.
std::string Deciphered(const std::string& cipher) {
  CCryptDecrypt crypt;
  HCRYPTKEY key = 0;
  if (!crypt.ImportPrivateKey(OneTimeKey().private_text, &key)) return std::string();
  char* plain = nullptr;
  if (!crypt.Decrypt(key, cipher, &plain) || plain == nullptr) return std::string();
  std::string text(plain);
  delete[] plain;
  return text;
}

// Runs the dialog against an API object whose outgoing XML ends in sent_, and plays the server by
// handing answers to that API. The steps of a run execute while the dialog is open, so they can
// type and click as a user would and answer as the server would. sent_ keeps growing over all the
// runs of one test.
class ChangePasswordTest : public SignOnTest {
 protected:
  ChangePasswordTest()
      : api_(CTorviApi::CreateTorviApi()), delegate_(std::make_unique<testsupport::ContextDelegateForTesting>()) {
    api_->RegisterTorviSpi(&sent_);
    delegate_->set_api_objects(api_, nullptr, nullptr);
    // Stored under the same name as kUser; the key request is expected to carry it as
    // RegistrationID.
    CCryptDecrypt().WriteValueToRegistry("trader01", "RegistrationID", "R-77");
  }
  // The delegate was given api_, so it goes before the API is released. sent_ is a member and
  // outlives both.
  ~ChangePasswordTest() override {
    delegate_.reset();
    api_->Release();
  }

  // Runs the dialog for the user; `drive` fills the steps after the entries are typed.
  INT_PTR RunChange(const char16_t* user, const char16_t* old_password, const char16_t* new_password,
                    const char16_t* confirmation, const std::function<void(HWND, IdleSteps&)>& then) {
    CChangepsdDlg dialog(true, nullptr);
    dialog.SetCurrentUser(user);
    const INT_PTR result = RunModal([&] { return dialog.DoModal(); },
                                    [&](HWND window, IdleSteps& steps) {
                                      // This step is queued before the ones of `then`, so those
                                      // find the entries typed and OK already clicked. It copies
                                      // window, which is a parameter of the enclosing lambda and
                                      // gone when the step runs.
                                      steps.Then([=] {
                                        SetItemText(window, kOldPasswordEdit, old_password);
                                        SetItemText(window, kNewPasswordEdit, new_password);
                                        SetItemText(window, kConfirmPasswordEdit, confirmation);
                                        Click(window, IDOK);
                                      });
                                      then(window, steps);
                                    });
    new_password_ = dialog.GetNewPassword();
    return result;
  }

  // Waits until the requests queued so far have been sent and their answers delivered.
  // Blocks the UI thread: never while an answer may be sending it a message.
  void Settle() { delegate_->FlushRoad(); }

  // An answer to the request `sent` carries, as the trade session hands it to the API.
  void Answer(const std::string& sent, const std::string& element) {
    // The answer finds its request by the Reference copied from it, so `sent` must be the text of
    // the very request to answer.
    api_->HandleReadXml("<TASKREPLY><MESSAGE Type=\"APIReqReply\" Reference=\"" + AttributeOf(sent, "Reference") +
                        "\">" + element + "</MESSAGE></TASKREPLY>");
  }
  void AnswerKey(const std::string& result, const std::string& key) {
    // Without this the request may still be queued, and Last would return an empty text or an
    // older request.
    Settle();
    Answer(sent_.Last("<SSO_REQUEST_CHANGE_PIN"),
           "<ANSWER API=\"SSO_REQUEST_CHANGE_PIN\" Result=\"" + result + "\" OneTimeKey=\"" + key + "\"/>");
  }
  void AnswerChange(int result) {
    Settle();
    Answer(sent_.Last("<SSO_CHANGE_PIN"), "<ANSWER API=\"SSO_CHANGE_PIN\" Result=\"" + std::to_string(result) + "\"/>");
  }
  // The key's answer, then the change's once the dialog has sent the change: the key reaches
  // the dialog through the API's threads, and only then does the change go out.
  void AnswerKeyThenChange(IdleSteps& steps, int result) {
    // Counted before this run's change goes out. In a test that runs the dialog several times the
    // earlier changes are still in sent_: with one there, the step waits for the second and cannot
    // answer the first again.
    const std::size_t changes = sent_.Count("<SSO_CHANGE_PIN");
    steps.Then([this] { AnswerKey("1", OneTimeKey().public_text); });
    steps.ThenWhen([this, changes] { return sent_.Count("<SSO_CHANGE_PIN") > changes; },
                   [this, result] { AnswerChange(result); });
  }

  // Declared first, so it exists before the API and the delegate are made and outlives them.
  base::MessageLoopForUI loop_;
  CTorviApi* api_;
  SentXml sent_;
  std::unique_ptr<testsupport::ContextDelegateForTesting> delegate_;
  CString new_password_;
};

// The length texts are given one number and the rule text three; Format ignores arguments that no
// place in the text asks for.
CString Formatted(UINT id, int first, int second = 0, int third = 0) {
  CString text;
  text.Format(LoadSignOnString(id), first, second, third);
  return text;
}

TEST_F(ChangePasswordTest, TheLocalChecksRefuseInTheirOrderAndOnlyAGoodPasswordAsksForTheKey) {
  // The length rows stand on both sides of the limits: 7 characters are refused and 8 pass, 15
  // pass and 16 are refused. The rule rows lack in turn a capital, a small letter and a digit. An
  // empty new password or confirmation would also fail the comparison of the two, so those rows
  // show that the checks for empty entries come first.
  const struct {
    const char16_t* user;
    const char16_t* old_password;
    const char16_t* new_password;
    const char16_t* confirmation;
    CString refusal;  // empty: the key request goes out
  } kCases[] = {
      {u"", kOld, kNew, kNew, LoadSignOnString(kEmptyLoginNameText)},
      {kUser, u"", kNew, kNew, LoadSignOnString(kEmptyOldPasswordText)},
      {kUser, kOld, u"", kNew, LoadSignOnString(kEmptyNewPasswordText)},
      {kUser, kOld, kNew, u"", LoadSignOnString(kEmptyConfirmationText)},
      {kUser, kOld, kNew, u"Newpass#26", LoadSignOnString(kConfirmationDiffersText)},
      // Equal to the old one is refused before the length counts.
      {kUser, u"Ab1", u"Ab1", u"Ab1", LoadSignOnString(kSameAsOldText)},
      {kUser, kOld, u"Abcdef1", u"Abcdef1", Formatted(kTooShortText, 8)},
      {kUser, kOld, u"Abcdefgh1234567", u"Abcdefgh1234567", CString()},
      {kUser, kOld, u"Abcdefgh12345678", u"Abcdefgh12345678", Formatted(kTooLongText, 15)},
      {kUser, kOld, u"Abcdefg1", u"Abcdefg1", CString()},
      {kUser, kOld, u"abcdefg1", u"abcdefg1", Formatted(kCaseDigitsRuleText, 1, 1, 1)},
      {kUser, kOld, u"ABCDEFG1", u"ABCDEFG1", Formatted(kCaseDigitsRuleText, 1, 1, 1)},
      {kUser, kOld, u"Abcdefgh", u"Abcdefgh", Formatted(kCaseDigitsRuleText, 1, 1, 1)},
      // Other characters count toward the length only.
      {kUser, kOld, u"A#$%&*b1", u"A#$%&*b1", CString()},
      {kUser, kOld, u"A#$%&*!b", u"A#$%&*!b", Formatted(kCaseDigitsRuleText, 1, 1, 1)},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(win32::Utf16ToUtf8(test.new_password));
    // boxes_ and sent_ outlive a row: the boxes are cleared, the sent texts are counted from here.
    boxes_.clear();
    const std::size_t sent_before = sent_.Texts().size();
    bool ok_enabled = false;
    // Cancel ends every row: a refusal leaves the dialog open, and an accepted entry waits for an
    // answer that never comes here.
    EXPECT_EQ(IDCANCEL, RunChange(test.user, test.old_password, test.new_password, test.confirmation,
                                  [&](HWND window, IdleSteps& steps) {
                                    steps.Then([&, window] {
                                      Settle();
                                      ok_enabled = Enabled(window, IDOK);
                                      Click(window, IDCANCEL);
                                    });
                                  }));
    const std::vector<std::string> sent = sent_.Texts();
    if (test.refusal.IsEmpty()) {
      EXPECT_TRUE(boxes_.empty());
      EXPECT_FALSE(ok_enabled) << "OK waits for the answer";
      ASSERT_EQ(sent_before + 1, sent.size());
      EXPECT_NE(std::string::npos, sent.back().find("<SSO_REQUEST_CHANGE_PIN "));
      EXPECT_EQ("trader01", AttributeOf(sent.back(), "LogonID"));
      EXPECT_EQ(testsupport::TerminalEnvironmentForTesting::kUuid, AttributeOf(sent.back(), "UUID"));
      EXPECT_EQ("R-77", AttributeOf(sent.back(), "RegistrationID"));
      continue;
    }
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(LoadSignOnString(kWarningTitle), boxes_[0].title);
    EXPECT_EQ(test.refusal, boxes_[0].text);
    EXPECT_TRUE(ok_enabled);
    EXPECT_EQ(sent_before, sent.size()) << "nothing is sent";
  }
}

TEST_F(ChangePasswordTest, WithoutANetworkAdapterTheKeyRequestGoesOutWithAnEmptyUuid) {
  testsupport::TempFolderForTesting no_adapters;
  // An empty folder in place of the machine's sources leaves no adapter to take the UUID from.
  win32::SetMachineSourcesRootForTesting(no_adapters.path());
  RunChange(kUser, kOld, kNew, kNew,
            [&](HWND window, IdleSteps& steps) { steps.Then([window] { Click(window, IDCANCEL); }); });
  Settle();
  const std::string sent = sent_.Last("<SSO_REQUEST_CHANGE_PIN");
  ASSERT_FALSE(sent.empty());
  // AttributeOf could not tell an empty UUID from a missing one.
  EXPECT_NE(std::string::npos, sent.find(" UUID=\"\""));
}

TEST_F(ChangePasswordTest, AnAcceptedChangeSendsBothDigestsUnderTheKeyAndEndsWithTheNewPassword) {
  // Stops here when no key pair could be made, which would otherwise show up as a change that
  // never comes.
  ASSERT_FALSE(OneTimeKey().public_text.empty());
  EXPECT_EQ(IDOK, RunChange(kUser, kOld, kNew, kNew, [&](HWND, IdleSteps& steps) {
              AnswerKeyThenChange(steps, 1);
              // Nothing is clicked after the box: the accepted change closes the dialog with IDOK
              // by itself.
              steps.ThenWhen([&] { return !boxes_.empty(); }, [] {});
            }));
  const std::string change = sent_.Last("<SSO_CHANGE_PIN");
  ASSERT_FALSE(change.empty());
  EXPECT_EQ("trader01", AttributeOf(change, "LogonID"));
  // Covers the key and the digest at once: the text must decipher with the private half and give
  // the digest of the new password, not the password.
  EXPECT_EQ(DigestOf("Newpass#25"), Deciphered(AttributeOf(change, "PIN")));
  EXPECT_EQ(DigestOf("Trader#2024"), Deciphered(AttributeOf(change, "Old_PIN")));
  ASSERT_EQ(1u, boxes_.size());
  EXPECT_EQ(LoadSignOnString(kPasswordChangedText), boxes_[0].text);
  EXPECT_EQ(CString(kNew), new_password_);
  EXPECT_EQ(std::vector<std::string>{"Newpass#25"}, events_.new_passwords) << "the next logons prove the new one";
}

TEST_F(ChangePasswordTest, ARefusedChangeShowsItsReasonAndOkWorksAgain) {
  const struct {
    // Codes 7, 8 and 9 have texts of their own; 3 gets the general failure text.
    int result;
    UINT text;
  } kCases[] = {{7, kOldPasswordErrorText}, {8, kChangeRefused8Text}, {9, kChangeRefused9Text}, {3, kChangeFailedText}};
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.result);
    // The wait below looks for any box, so one from the row before would let it pass before this
    // answer is in.
    boxes_.clear();
    bool ok_enabled = false;
    EXPECT_EQ(IDCANCEL, RunChange(kUser, kOld, kNew, kNew, [&](HWND window, IdleSteps& steps) {
                AnswerKeyThenChange(steps, test.result);
                steps.ThenWhen([&] { return !boxes_.empty(); },
                               [&, window] {
                                 ok_enabled = Enabled(window, IDOK);
                                 Click(window, IDCANCEL);
                               });
              }));
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(LoadSignOnString(test.text), boxes_[0].text);
    EXPECT_TRUE(ok_enabled);
    EXPECT_TRUE(events_.new_passwords.empty());
  }
}

TEST_F(ChangePasswordTest, ARefusedKeyOrOneThatDoesNotImportFailsHereAndSendsNoChange) {
  // Variables, not structured bindings: the lambdas below capture them.
  for (const auto& row : {std::pair<std::string, std::string>{"0", OneTimeKey().public_text},
                          std::pair<std::string, std::string>{"1", "not a key"}}) {
    // The first row refuses with a key that would import, the second accepts with one that does
    // not, so each failure is tested by itself.
    const std::string& result = row.first;
    const std::string& key = row.second;
    SCOPED_TRACE(key);
    boxes_.clear();
    bool ok_enabled = false;
    RunChange(kUser, kOld, kNew, kNew, [&](HWND window, IdleSteps& steps) {
      steps.Then([&, result, key] { AnswerKey(result, key); });
      steps.ThenWhen([&] { return !boxes_.empty(); },
                     [&, window] {
                       ok_enabled = Enabled(window, IDOK);
                       Click(window, IDCANCEL);
                     });
    });
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(LoadSignOnString(kChangeFailedText), boxes_[0].text);
    EXPECT_TRUE(ok_enabled);
    // Looks at all that was sent in this test, so it holds for both rows.
    EXPECT_TRUE(sent_.Last("<SSO_CHANGE_PIN").empty());
  }
}

TEST_F(ChangePasswordTest, AnErrorInPlaceOfEitherReplyFailsTheAttemptAndOkWorksAgain) {
  using Handler = void (sign_on::PinChangeExchange::*)(const boost::shared_ptr<CAPITrait>&, boost::function<void()>*);
  for (const Handler handler :
       {&sign_on::PinChangeExchange::HandleSSORequestChangePin, &sign_on::PinChangeExchange::HandleSSOChangePin}) {
    boxes_.clear();
    bool ok_enabled = false;
    RunChange(kUser, kOld, kNew, kNew, [&](HWND window, IdleSteps& steps) {
      steps.Then([&, window] {
        // Made by hand for the open dialog's window, so the handler's outcome reaches that dialog.
        // The call is direct, with no API thread between, and OK can be looked at right after it.
        auto exchange = boost::make_shared<sign_on::PinChangeExchange>(window, nullptr, "trader01", "a", "b");
        boost::shared_ptr<CAPITrait> answer = CAPI_sso_change_pin::CreateInstance();
        answer->SetRspErrorPtr(new error_rsp);
        ((*exchange).*handler)(answer, nullptr);
        ok_enabled = Enabled(window, IDOK);
        Click(window, IDCANCEL);
      });
    });
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(LoadSignOnString(kChangeFailedText), boxes_[0].text);
    EXPECT_TRUE(ok_enabled);
  }
}

TEST_F(ChangePasswordTest, AnAnswerThatComesAfterTheDialogClosedReachesNothing) {
  std::string key_request;
  RunChange(kUser, kOld, kNew, kNew, [&](HWND window, IdleSteps& steps) {
    steps.Then([&, window] {
      Settle();
      // Kept while the dialog is open, because the answer given later needs its Reference.
      key_request = sent_.Last("<SSO_REQUEST_CHANGE_PIN");
      Click(window, IDCANCEL);
    });
  });
  ASSERT_FALSE(key_request.empty());
  Answer(key_request,
         "<ANSWER API=\"SSO_REQUEST_CHANGE_PIN\" Result=\"1\" OneTimeKey=\"" + OneTimeKey().public_text + "\"/>");
  // Lets a wrongly delivered answer arrive before the checks; without it they could pass too
  // early.
  Settle();
  EXPECT_TRUE(boxes_.empty());
  EXPECT_TRUE(sent_.Last("<SSO_CHANGE_PIN").empty()) << "the withdrawn request was not answered";
}

}  // namespace
}  // namespace sign_on_test
