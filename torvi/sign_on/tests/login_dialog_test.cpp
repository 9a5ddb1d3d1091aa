// The sign-on dialog as a person uses it: the fields it refuses empty, the login names it
// offers, what it sends and saves, the disclaimer and the keys, the language buttons, the
// network choice under a proxy, and cancelling a running sign-on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config_store/config_data.h"
#include "config_store/set_aside_files.h"
#include "korvane/crypt_decrypt.h"
#include "module/sign_on_module_state.h"
#include "sign_on/sign_on_messages.h"
#include "sign_on_resource_ids.h"
#include "sign_on_test_support.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/tchar.h"
#include "win32/window.h"

namespace sign_on_test {
namespace {

using namespace sign_on_ids;
using kit_testing::IdleSteps;
using sign_on::LoadSignOnString;

// The tests drive the dialog by queueing steps on it, and a later step looks at what an earlier
// step's click or key led to. RunSignOn gets 1 in the tests that go through the disclaimer first
// and 0 in those that start at the login fields. Its result is compared after the dialog has
// ended.
class LoginDialogTest : public SignOnTest {
 protected:
  // Types the password and clicks LOGIN.
  static void SignOnWith(HWND dialog, const char16_t* password) {
    // The text is set directly and not typed, so the edit's limit of 31 characters plays no part
    // here; the request test below types its password for that reason.
    SetItemText(dialog, kPasswordEdit, password);
    Click(dialog, kLoginButton);
  }
  // Returns the combo box's entries in list order, so a caller can check the sorting as well as
  // the content.
  static std::vector<CString> ListItems(HWND dialog, int id) {
    std::vector<CString> items;
    // A missing control gives 0 and a failing combo box gives CB_ERR, which is -1; in both cases
    // the loop does not run and the result is empty.
    const int count = static_cast<int>(::SendDlgItemMessageW(dialog, id, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      // CB_GETLBTEXT is not told the buffer's size, so the array must hold the longest entry and
      // its terminator. The dialog refuses names beyond 31 characters, which leaves ample room in
      // 256.
      WCHAR text[256] = {};
      ::SendDlgItemMessageW(dialog, id, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
      items.emplace_back(text);
    }
    return items;
  }
};

TEST_F(LoginDialogTest, AnEmptyFieldStopsTheSignOnWithItsBoxBeforeAnythingIsSaved) {
  // Each row spoils one field of an otherwise complete sign-on, then names the text expected in
  // the box and the control that should hold the focus once the box is closed.
  const struct {
    const char* name;
    std::function<void(sLoginInfo&)> setup;
    const char16_t* password;
    UINT message;
    int focused;
  } kCases[] = {
      {"login name", [](sLoginInfo& info) { info.UserE.clear(); }, u"pw", kEmptyNameText, kUserList},
      {"password", [](sLoginInfo&) {}, u"", kEmptyPasswordText, kPasswordEdit},
      {"chosen network", [](sLoginInfo& info) { wcscpy_s(info.NetworkOptionCurrent, u"Gamma"); }, u"pw",
       kEmptyNetworkText, kNetworkList},
      {"drawn network from an empty list",
       [](sLoginInfo& info) {
         // With Selectserver at 0 the network is drawn and not chosen, and an empty list leaves
         // nothing to draw. The focus is expected on the check box because the network list is
         // hidden in this mode.
         info.NetworkOption.clear();
         info.Selectserver = 0;
       },
       u"pw", kEmptyNetworkText, kSelectNetworkCheck},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.name);
    // The rows change login_info in place, so it is filled again for each one. Without this and
    // the two clears, the password row would still have the first row's empty name list, and its
    // box count would be 2.
    UseOneUserAndTwoNetworks();
    test.setup(events_.login_info);
    events_.calls.clear();
    boxes_.clear();
    int focused = 0;
    EXPECT_EQ(0, RunSignOn(0, [&](HWND dialog, IdleSteps& steps) {
                // The dialog handle is captured by value because it is a parameter of the
                // callback, while the steps run later. The locals captured by reference outlive
                // the whole run.
                steps.Then([&, dialog] { SignOnWith(dialog, test.password); });
                steps.Then([&, dialog] {
                  // The focus is read before EXIT is clicked, because once the dialog is gone no
                  // control of it can hold the focus.
                  focused = ::GetDlgCtrlID(::GetFocus());
                  Click(dialog, kExitButton);
                });
              }));
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(LoadSignOnString(kEmptyFieldTitle), boxes_[0].title);
    EXPECT_EQ(LoadSignOnString(test.message), boxes_[0].text);
    EXPECT_EQ(test.focused, focused);
    // The refusal has to come before the save as well as before the logon, and leaving by EXIT
    // must not save either.
    EXPECT_EQ(0, events_.Count("SaveLoginInfo"));
    EXPECT_EQ(0, events_.Count("StartLogon"));
  }
}

TEST_F(LoginDialogTest, ConfigurationFilesSetAsideAreToldOnceInOneBoxWhenTheDialogShows) {
  UseOneUserAndTwoNetworks();
  // The notes are kept outside the fixture, so any left by an earlier test are taken out first; a
  // leftover would add its own sentence to the box.
  config_store::TakeSetAsideFiles();
  config_store::NoteSetAsideFile(u"/home/u/Config/NetWorkInfo.xml", u"/home/u/Config/NetWorkInfo.xml.bad");
  // An empty second path stands for a file of which no copy was kept, and the expected sentence
  // for it leaves out the "kept as" part.
  config_store::NoteSetAsideFile(u"/home/u/Config/PreferenceConfiguration.xml", CString());
  // The second run notes nothing new, so a box there would mean that the first run had read the
  // notes without removing them.
  for (int run = 0; run < 2; ++run) {
    boxes_.clear();
    EXPECT_EQ(
        0, RunSignOn(0, [&](HWND dialog, IdleSteps& steps) { steps.Then([dialog] { Click(dialog, kExitButton); }); }));
    if (run == 1) {
      EXPECT_TRUE(boxes_.empty()) << "told once";
      break;
    }
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(LoadSignOnString(kWarningTitle), boxes_[0].title);
    // Both notes share one box, one line each, in the order in which they were noted.
    EXPECT_EQ(CString(u"The settings file /home/u/Config/NetWorkInfo.xml could not be read. It was kept as "
                      u"/home/u/Config/NetWorkInfo.xml.bad, and the default settings are used.\r\n"
                      u"The settings file /home/u/Config/PreferenceConfiguration.xml could not be read, and the "
                      u"default settings are used."),
              boxes_[0].text);
  }
}

TEST_F(LoginDialogTest, AFileSetAsideAfterTheDialogShowedIsToldAsItIsRead) {
  UseOneUserAndTwoNetworks();
  config_store::TakeSetAsideFiles();
  // The server list is read only after the disclaimer, once LOG IN starts the attempt: the
  // settings store finds it unreadable then and sets it aside.
  events_.on_start_logon = [](const sLoginParam&) {
    config_store::NoteSetAsideFile(u"/home/u/Config/NetWorkInfo.xml", u"/home/u/Config/NetWorkInfo.xml.bad");
  };
  std::size_t boxes_before = 0;
  EXPECT_EQ(0, RunSignOn(1, [&](HWND dialog, IdleSteps& steps) {
              steps.Then([dialog] { Click(dialog, kAcceptButton); });
              steps.Then([&, dialog] {
                // Counted after the disclaimer is accepted and just before LOGIN, which separates
                // a box shown on opening from one caused by the attempt.
                boxes_before = boxes_.size();
                SignOnWith(dialog, u"pw");
              });
              steps.Then([dialog] { Click(dialog, kExitButton); });
            }));
  EXPECT_EQ(0u, boxes_before) << "nothing was set aside before LOG IN";
  ASSERT_EQ(1u, boxes_.size()) << "the file set aside during the attempt is told";
  EXPECT_EQ(LoadSignOnString(kWarningTitle), boxes_[0].title);
  EXPECT_EQ(CString(u"The settings file /home/u/Config/NetWorkInfo.xml could not be read. It was kept as "
                    u"/home/u/Config/NetWorkInfo.xml.bad, and the default settings are used."),
            boxes_[0].text);
  EXPECT_TRUE(config_store::TakeSetAsideFiles().empty()) << "told once";
}

TEST_F(LoginDialogTest, WithoutRememberedUsersTheListOffersTheRegisteredLoginsSortedAndSelectsTheFirst) {
  CCryptDecrypt registry;
  // The two valid logins are written in reverse order, so a sorted list cannot come from the order
  // of writing. The third has 41 characters, ten above the limit.
  for (const char* login : {"reg02", "reg01", "averyveryverylongloginnamethatisrefused01"})
    registry.WriteValueToRegistry(login, "ClientCode", "C-1");
  // UserE is not filled in this test, so the names in the list can only come from the registry.
  events_.login_info.Saveuser = 1;
  std::vector<CString> items;
  CString selected;
  RunSignOn(0, [&](HWND dialog, IdleSteps& steps) {
    steps.Then([&, dialog] {
      items = ListItems(dialog, kUserList);
      selected = ItemText(dialog, kUserList);
      Click(dialog, kExitButton);
    });
  });
  EXPECT_EQ((std::vector<CString>{u"reg01", u"reg02"}), items) << "a name beyond 31 characters is refused";
  EXPECT_EQ(CString(u"reg01"), selected);
}

TEST_F(LoginDialogTest, NamesThatDifferInCaseAreBothKeptAndNamesAreTrimmedButPasswordsAreNot) {
  UseOneUserAndTwoNetworks();
  sLoginInfo& info = events_.login_info;
  // Two names differ only in case, one has blanks around it, and the last has 32 characters, just
  // one too many. Three of the four should therefore be offered.
  info.UserE = {CString(u"Alice"), CString(u"alice"), CString(u"  bob "), CString(u"a-name-of-thirty-two-characters!")};
  // The last user is stored with the same blanks, and must still select "bob" after trimming.
  wcscpy_s(info.LastuserE, u"  bob ");
  std::vector<CString> offered;
  RunSignOn(0, [&](HWND dialog, IdleSteps& steps) {
    steps.Then([&, dialog] {
      offered = ListItems(dialog, kUserList);
      SignOnWith(dialog, u"  pass word ");
    });
    steps.Then([dialog] { Click(dialog, kExitButton); });
  });
  EXPECT_EQ(3u, offered.size()) << "a name beyond 31 characters is refused";
  ASSERT_EQ(1u, events_.saved_login_infos.size());
  // The name just used moves to the front and the others keep their order: Alice, alice, bob
  // becomes bob, Alice, alice. The names are saved trimmed.
  EXPECT_EQ((std::vector<CString>{u"bob", u"Alice", u"alice"}), events_.saved_login_infos[0].UserE);
  ASSERT_EQ(1u, events_.logons.size());
  EXPECT_EQ(std::u16string(u"bob"), std::u16string(events_.logons[0].userName));
  EXPECT_EQ(std::u16string(u"  pass word "), std::u16string(events_.logons[0].password));
}

TEST_F(LoginDialogTest, TheRequestNamesTheChosenNetworkTheKnownProxyAndTheDialog) {
  UseOneUserAndTwoNetworks();
  wcscpy_s(events_.login_info.NetworkOptionCurrent, u"Beta");
  // The proxy is found by name: ProxySettingCurrent below equals this entry's ProxyType, so its
  // address should reach the request.
  sProxySetiingInfoP proxy;
  wcscpy_s(proxy.ProxyType, u"Socks5");
  wcscpy_s(proxy.IP, u"10.0.0.8");
  events_.proxies = {proxy};
  wcscpy_s(events_.login_info.ProxySettingCurrent, u"Socks5");
  HWND shown = nullptr;
  RunSignOn(0, [&](HWND dialog, IdleSteps& steps) {
    // The handle is compared after the dialog has ended, when only its value still matters.
    shown = dialog;
    // No control is given the focus first, so this also relies on the password edit having it when
    // the dialog opens. Of the 36 characters typed, the 26 letters and the digits 0 to 4 are kept,
    // which makes 31.
    steps.Then([dialog] {
      // The edit takes no more than 31 characters.
      win32::TypeTextForTesting(u"abcdefghijklmnopqrstuvwxyz0123456789");
      Click(dialog, kLoginButton);
    });
    steps.Then([dialog] { Click(dialog, kExitButton); });
  });
  ASSERT_EQ(1u, events_.logons.size());
  const sLoginParam& request = events_.logons[0];
  EXPECT_EQ(shown, request.hLoginWnd);
  EXPECT_EQ(std::u16string(u"Beta"), std::u16string(request.networkInfo.ServerName));
  EXPECT_EQ(std::u16string(u"10.0.0.8"), std::u16string(request.proxyInfo.IP));
  EXPECT_EQ(std::u16string(u"abcdefghijklmnopqrstuvwxyz01234"), std::u16string(request.password));
  EXPECT_EQ(0, request.isRegistration);
  // The search wants these five calls as one unbroken run. Other calls may come before or after
  // them, but one in between fails the test.
  const std::vector<std::string> expected = {"SaveLoginInfo", "SaveProxySettingInfo", "ApplyServerInfo",
                                             "ClearApiTasks", "StartLogon"};
  EXPECT_TRUE(std::search(events_.calls.begin(), events_.calls.end(), expected.begin(), expected.end()) !=
              events_.calls.end());

  // An unknown proxy name leaves the proxy list as it is.
  events_.calls.clear();
  // With no proxies left, "Http" matches nothing. The logon must still start, only without the
  // proxy being saved.
  events_.proxies.clear();
  wcscpy_s(events_.login_info.ProxySettingCurrent, u"Http");
  RunSignOn(0, [&](HWND dialog, IdleSteps& steps) {
    steps.Then([dialog] { SignOnWith(dialog, u"pw"); });
    steps.Then([dialog] { Click(dialog, kExitButton); });
  });
  EXPECT_EQ(1, events_.Count("StartLogon"));
  EXPECT_EQ(0, events_.Count("SaveProxySettingInfo"));
}

TEST_F(LoginDialogTest, EnterAcceptsTheDisclaimerAndEscThenEndsTheDialog) {
  UseOneUserAndTwoNetworks();
  CString disclaimer;
  bool fields_after_enter = false;
  EXPECT_EQ(0, RunSignOn(1, [&](HWND dialog, IdleSteps& steps) {
              steps.Then([&, dialog] {
                disclaimer = ItemText(dialog, kDisclaimerEdit);
                win32::KeyPressForTesting(VK_RETURN);
              });
              steps.Then([&, dialog] {
                // Accepting swaps the contents of the same dialog: the login fields appear and the
                // disclaimer goes. Checking both catches a change that does only half of it.
                fields_after_enter = Visible(dialog, kUserList) && !Visible(dialog, kDisclaimerEdit);
                win32::KeyPressForTesting(VK_ESCAPE);
              });
            }));
  EXPECT_TRUE(fields_after_enter);
  // The disclaimer is the library's text in the ANSI code page, Chinese part included.
  EXPECT_GE(disclaimer.Find(u"DISCLAIMER"), 0);
  // Find gives the position of the text, or -1 when it is missing, so 0 or more means found.
  EXPECT_GE(disclaimer.Find(u"免责声明"), 0);
  EXPECT_EQ(0, events_.Count("StartLogon"));
}

TEST_F(LoginDialogTest, ALanguageChoiceRelabelsTheDialogAndWritesThePreferencesAtOnce) {
  UseOneUserAndTwoNetworks();
  CString label;
  RunSignOn(0, [&](HWND dialog, IdleSteps& steps) {
    steps.Then([dialog] { Click(dialog, kSimplifiedChineseButton); });
    steps.Then([&, dialog] {
      label = ItemText(dialog, kLoginNameLabel);
      Click(dialog, kExitButton);
    });
  });
  EXPECT_EQ(CString(u"登录名称(&L):"), label);
  CConfigData* config = CConfigData::GetInstance();
  // The language in memory is set to another value before loading, so the 2 expected below can
  // only come from the stored preferences.
  config->SetLangue(0);
  config->LoadPreferenceInfo();
  EXPECT_EQ(2, config->GetLangue()) << "the preferences were written before the dialog ended";
}

TEST_F(LoginDialogTest, AProxyHidesTheNetworkListAndThePlaceholderNamesIt) {
  UseOneUserAndTwoNetworks();
  events_.login_info.IsUseProxy = 1;
  // These start as the opposite of what is expected, so a step that never ran cannot pass for a
  // success.
  bool list = true;
  bool placeholder = false;
  CString placeholder_text;
  RunSignOn(0, [&](HWND dialog, IdleSteps& steps) {
    steps.Then([&, dialog] {
      list = Visible(dialog, kNetworkList);
      placeholder = Visible(dialog, kNetworkPlaceholder) && !Enabled(dialog, kNetworkPlaceholder);
      placeholder_text = ItemText(dialog, kNetworkPlaceholder);
      Click(dialog, kExitButton);
    });
  });
  EXPECT_FALSE(list);
  EXPECT_TRUE(placeholder);
  EXPECT_EQ(LoadSignOnString(kProxyPlaceholderText), placeholder_text);

  // Without the proxy, "Select Network" shows and hides the list.
  events_.login_info.IsUseProxy = 0;
  events_.login_info.Selectserver = 0;
  std::vector<bool> shown;
  RunSignOn(0, [&](HWND dialog, IdleSteps& steps) {
    steps.Then([&, dialog] {
      shown.push_back(Visible(dialog, kNetworkList));
      // Read before the click below, while the list is hidden and the placeholder stands in its
      // place.
      placeholder_text = ItemText(dialog, kNetworkPlaceholder);
      Click(dialog, kSelectNetworkCheck);
    });
    steps.Then([&, dialog] {
      shown.push_back(Visible(dialog, kNetworkList) && Enabled(dialog, kNetworkList));
      Click(dialog, kExitButton);
    });
  });
  EXPECT_EQ((std::vector<bool>{false, true}), shown);
  EXPECT_EQ(LoadSignOnString(kAutomaticNetworkText), placeholder_text);
}

TEST_F(LoginDialogTest, ASecondLoginClickOrEnterCancelsTheSignOnClearsThePasswordAndDropsWhatItPosted) {
  UseOneUserAndTwoNetworks();
  std::vector<CString> button_texts;
  CString password_after_cancel;
  bool fields_enabled = false;
  EXPECT_EQ(0, RunSignOn(0,
                         [&](HWND dialog, IdleSteps& steps) {
                           steps.Then([dialog] { SignOnWith(dialog, u"pw"); });
                           steps.Then([&, dialog] {
                             // The completion is only posted and waits in the queue, while the
                             // click is sent and handled at once. The cancel therefore comes first
                             // and has to make the waiting message harmless; otherwise it would
                             // end the dialog before the later steps.
                             button_texts.push_back(ItemText(dialog, kLoginButton));
                             // The completion of the attempt is under way when the user cancels it.
                             ::PostMessageW(dialog, kWmLoginStatus, 0, kSignOnComplete);
                             ::SendDlgItemMessageW(dialog, kLoginButton, BM_CLICK, 0, 0);
                             button_texts.push_back(ItemText(dialog, kLoginButton));
                             password_after_cancel = ItemText(dialog, kPasswordEdit);
                             fields_enabled = Enabled(dialog, kUserList) && Enabled(dialog, kPasswordEdit);
                           });
                           steps.Then([dialog] { SignOnWith(dialog, u"pw"); });
                           // The second attempt is cancelled with Enter, which has to act like a
                           // click on the button while a sign-on runs.
                           steps.Then([] { win32::KeyPressForTesting(VK_RETURN); });
                           steps.Then([&, dialog] {
                             // Appending keeps the first reading, so a password left after either
                             // cancel makes the final check fail.
                             password_after_cancel += ItemText(dialog, kPasswordEdit);
                             Click(dialog, kExitButton);
                           });
                         }))
      << "the cancelled attempt's completion never ends the dialog";
  // The id of the login button also serves as the string id of its idle caption.
  EXPECT_EQ((std::vector<CString>{LoadSignOnString(kCancelSignOnText), LoadSignOnString(kLoginButton)}), button_texts);
  EXPECT_TRUE(password_after_cancel.IsEmpty());
  EXPECT_TRUE(fields_enabled);
  EXPECT_EQ(2, events_.Count("StartLogon"));
  // One disconnect for each cancelled attempt; EXIT adds none, since nothing is running by then.
  EXPECT_EQ(2, events_.Count("Disconnect"));
}

TEST_F(LoginDialogTest, RemovingARegistrationForgetsTheNameAndTheDeviceCredentials) {
  CCryptDecrypt registry;
  registry.WriteValueToRegistry("reg01", "ClientCode", "C-1");
  UseOneUserAndTwoNetworks();
  // Both names are remembered and the last user is the registered one, so the link acts on reg01
  // while trader01 has to survive.
  events_.login_info.UserE = {CString(u"reg01"), CString(u"trader01")};
  wcscpy_s(events_.login_info.LastuserE, u"reg01");
  RunSignOn(0, [&](HWND dialog, IdleSteps& steps) {
    steps.Then([dialog] { Click(dialog, kRemoveRegisterLink); });
    steps.Then([dialog] { Click(dialog, kExitButton); });
  });
  ASSERT_EQ(1u, boxes_.size());
  EXPECT_GE(boxes_[0].text.Find(u"reg01"), 0);
  ASSERT_EQ(1u, events_.saved_login_infos.size());
  EXPECT_EQ(std::vector<CString>{u"trader01"}, events_.saved_login_infos[0].UserE);
  // Besides dropping the name, the removal saves the user-saving flag as 0.
  EXPECT_EQ(0, events_.saved_login_infos[0].Saveuser);
  std::vector<std::string> registered;
  // Reading the logins back from the registry shows that the stored registration is gone too, and
  // not just the name in the list.
  registry.ReadLoginIDFromRegistry(&registered);
  EXPECT_TRUE(registered.empty());
}

}  // namespace
}  // namespace sign_on_test
