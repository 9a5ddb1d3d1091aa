// The sign-on dialog's companions as a person uses them: the SMS code with its resend
// timer, the device registration's entries, the single-sign-on password's rule labels and
// the account selection; each Cancel drops the session and gives the sign-on dialog back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "base/virtual_time_for_testing.h"
#include "companions/account_list_dialog.h"
#include "companions/companion_ids.h"
#include "companions/registration_dialog.h"
#include "companions/sso_change_password_dialog.h"
#include "kit_testing/ui_test_host.h"
#include "module/sign_on_module_state.h"
#include "sign_on/sign_on_messages.h"
#include "sign_on/sms_dialog.h"
#include "sign_on_test_support.h"
#include "win32/clipboard.h"
#include "win32/global_memory.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace sign_on_test {
namespace {

using namespace sign_on_ids;
using kit_testing::IdleSteps;
using sign_on::LoadSignOnString;

class CompanionDialogsTest : public SignOnTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateHost(CSize(600, 400)));
    spy_.SetFilter([](const win32::SpiedMessage& message) { return message.message == kWmLoginRestore; });
  }

  // Modeless, as the sign-on dialog opens it, over the host.
  template <class Dialog>
  void Open(Dialog& dialog, UINT id) {
    sign_on::ScopedSignOnModuleState resources;
    ASSERT_TRUE(dialog.Create(id, &host_));
    dialog.ShowWindow(SW_SHOW);
    win32::PumpUntilIdleForTesting();
  }
  int RestoresPosted() const {
    int count = 0;
    for (const win32::SpiedMessage& message : spy_.messages())
      count += message.message == kWmLoginRestore && message.posted;
    return count;
  }
  // Cancel as the person clicks it: the session goes and the host hears 2030.
  void ExpectCancelGivesTheSignOnBack(HWND dialog) {
    events_.calls.clear();
    Press(dialog, IDCANCEL);
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(1, events_.Count("Disconnect"));
    EXPECT_EQ(1, RestoresPosted());
    EXPECT_FALSE(::IsWindowVisible(dialog));
  }

  kit_testing::TestHost host_;
  win32::MessageSpyForTesting spy_{nullptr};
};

TEST_F(CompanionDialogsTest, ResendStaysDisabledForTheIntervalAfterOpeningAndAfterEachResend) {
  base::VirtualTimeForTesting clock;
  CSMSDlg dialog(&host_);
  Open(dialog, kSmsDialog);
  dialog.SetXML("<ANSWER API=\"USERLOGONVERIFY\" 2FactorGenReqInterval=\"30\"/>");
  dialog.SetSession("SESSION7");
  const HWND window = dialog.GetSafeHwnd();
  EXPECT_FALSE(Visible(window, kSmsResendButton)) << "Resend stays hidden";
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_FALSE(Enabled(window, kSmsResendButton));
    clock.Advance(base::TimeDelta::FromSeconds(29));
    win32::PumpUntilIdleForTesting();
    EXPECT_FALSE(Enabled(window, kSmsResendButton));
    clock.Advance(base::TimeDelta::FromSeconds(1));
    win32::PumpUntilIdleForTesting();
    EXPECT_TRUE(Enabled(window, kSmsResendButton));
    // Hidden, so only its command reaches it.
    ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(kSmsResendButton, BN_CLICKED), 0);
  }
  ASSERT_EQ(2, events_.Count("HandleResendSMS"));
  EXPECT_EQ(
      "<TASK>\r\n<MESSAGE Type=\"APIReq\" Session=\"SESSION7\" Reference=\"SMS\">\r\n<ACCOUNT_SMSPIN_GENERATE/>\r\n"
      "</MESSAGE>\r\n</TASK>\r\n",
      events_.handed[0].first);
}

TEST_F(CompanionDialogsTest, WithoutAnIntervalNoTimerStartsAndResendKeepsItsState) {
  base::VirtualTimeForTesting clock;
  for (const char* answer : {"<ANSWER API=\"USERLOGONVERIFY\"/>",
                             "<ANSWER API=\"SSO_REGISTRATION\" Result=\"1\" 2FactorGenReqInterval=\"30\"/>",
                             "<ANSWER API=\"USERLOGONVERIFY\" 2FactorGenReqInterval=\"soon\"/>"}) {
    SCOPED_TRACE(answer);
    CSMSDlg dialog(&host_);
    Open(dialog, kSmsDialog);
    dialog.SetXML(answer);
    EXPECT_EQ(0, dialog.ResendIntervalForTesting());
    EXPECT_TRUE(Enabled(dialog.GetSafeHwnd(), kSmsResendButton));
  }
}

TEST_F(CompanionDialogsTest, TheSmsCodeGoesToTheLogonOnlyWhenTypedAndCancelGivesTheSignOnBack) {
  CSMSDlg dialog(&host_);
  Open(dialog, kSmsDialog);
  const std::string answer = "<ANSWER API=\"SSO_REGISTRATION\" Result=\"1\"/>";
  dialog.SetXML(answer);
  const HWND window = dialog.GetSafeHwnd();
  Press(window, IDOK);
  EXPECT_EQ(0, events_.Count("HandleSMS"));
  EXPECT_EQ(::GetDlgItem(window, kSmsCodeEdit), ::GetFocus()) << "an empty code only focuses";
  dialog.SetErrorMsg(u"wrong");
  SetItemText(window, kSmsCodeEdit, u"123456");
  EXPECT_TRUE(ItemText(window, kSmsErrorLabel).IsEmpty()) << "editing clears the error";
  Press(window, IDOK);
  ASSERT_EQ(1, events_.Count("HandleSMS"));
  EXPECT_EQ(answer, events_.handed[0].first);
  EXPECT_EQ("123456", events_.handed[0].second);
  EXPECT_FALSE(Enabled(window, IDOK));
  dialog.ReleaseButtons();
  EXPECT_TRUE(Enabled(window, IDOK));
  ExpectCancelGivesTheSignOnBack(window);
}

TEST_F(CompanionDialogsTest, RegistrationFocusesTheFirstEmptyEntryAndSendsTheEntriesAsTheyAre) {
  CRegistrationDlg dialog(&host_);
  Open(dialog, kRegistrationDialog);
  sLoginParam record{};
  record.networkInfo = MakeNetwork(u"Alpha");
  dialog.SetSignOnRecord(record);
  const HWND window = dialog.GetSafeHwnd();
  EXPECT_EQ(CString(u"852"), ItemText(window, kRegCountryCombo));
  const struct {
    int fill_to;
    int focused;
  } kSteps[] = {{0, kRegLoginIdEdit}, {1, kRegPinEdit}, {2, kRegIdDigitsEdit}, {4, kRegMobileEdit}};
  const std::pair<int, const char16_t*> kEntries[] = {{kRegLoginIdEdit, u"trader02"},
                                                      {kRegPinEdit, u"Pin#2024"},
                                                      {kRegIdDigitsEdit, u"123"},
                                                      {kRegCountryCombo, u"86"},
                                                      {kRegMobileEdit, u"61234567"}};
  for (const auto& step : kSteps) {
    Press(window, kRegReentryButton);
    for (int i = 0; i < step.fill_to; ++i) SetItemText(window, kEntries[i].first, kEntries[i].second);
    Press(window, kRegRegisterButton);
    EXPECT_EQ(::GetDlgItem(window, step.focused), ::GetFocus()) << step.focused;
  }
  EXPECT_TRUE(events_.logons.empty());
  for (const auto& [id, text] : kEntries) SetItemText(window, id, text);
  SetItemText(window, kRegLoginIdEdit, u"");
  ::SetFocus(::GetDlgItem(window, kRegLoginIdEdit));
  win32::TypeTextForTesting(u"trader02");
  win32::PumpUntilIdleForTesting();
  Press(window, kRegRegisterButton);
  ASSERT_EQ(1u, events_.logons.size());
  EXPECT_FALSE(Enabled(window, kRegRegisterButton));
  EXPECT_FALSE(Enabled(window, kRegReentryButton));
  dialog.SetErrorMsg(u"refused");
  dialog.ReleaseButtons();
  SetItemText(window, kRegMobileEdit, u"69999999");
  EXPECT_TRUE(ItemText(window, kRegErrorLabel).IsEmpty());
  Press(window, kRegRegisterButton);
  ASSERT_EQ(2u, events_.logons.size());
  const sLoginParam& first = events_.logons[0];
  EXPECT_EQ(1, first.isRegistration);
  EXPECT_EQ(std::u16string(u"86"), std::u16string(first.countryCode));
  EXPECT_EQ(0, first.countryCode[2]) << "two characters";
  EXPECT_EQ(std::u16string(u"TRADER02"), std::u16string(first.userName)) << "typed letters become upper case";
  EXPECT_EQ(std::u16string(u"123"), std::u16string(first.idNoDigits));
  EXPECT_EQ(std::u16string(u"Alpha"), std::u16string(first.networkInfo.ServerName));
  EXPECT_EQ(std::u16string(u"69999999"), std::u16string(events_.logons[1].mobileNo)) << "the entries as they are then";
  EXPECT_EQ(2, events_.Count("ClearApiTasks"));
  ExpectCancelGivesTheSignOnBack(window);
}

TEST_F(CompanionDialogsTest, ThePasswordRuleLabelsFollowTheNewPassword) {
  CSSOChangePwdDlg dialog(&host_);
  Open(dialog, kSsoPasswordDialog);
  const HWND window = dialog.GetSafeHwnd();
  constexpr COLORREF kRed = RGB(255, 0, 0);
  constexpr COLORREF kBlack = RGB(0, 0, 0);
  for (int id : {kSsoLengthRule, kSsoUpperRule, kSsoLowerRule, kSsoDigitRule})
    EXPECT_EQ(kRed, dialog.RuleColorForTesting(id)) << "red at opening";
  const struct {
    const char16_t* password;
    bool length, upper, lower, digit;
  } kCases[] = {
      {u"Abcdefg1", true, true, true, true},          {u"Abcdefghijklmn1", true, true, true, true},
      {u"Abcdefghijklmno1", false, true, true, true}, {u"ABCDEFG12", true, true, false, true},
      {u"#$%^&*()", true, false, false, false},       {u"Ab1", false, true, true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(win32::Utf16ToUtf8(c.password));
    SetItemText(window, kSsoNewPasswordEdit, c.password);
    EXPECT_EQ(c.length ? kBlack : kRed, dialog.RuleColorForTesting(kSsoLengthRule));
    EXPECT_EQ(c.upper ? kBlack : kRed, dialog.RuleColorForTesting(kSsoUpperRule));
    EXPECT_EQ(c.lower ? kBlack : kRed, dialog.RuleColorForTesting(kSsoLowerRule));
    EXPECT_EQ(c.digit ? kBlack : kRed, dialog.RuleColorForTesting(kSsoDigitRule));
  }
  SetItemText(window, kSsoNewPasswordEdit, u"Abcdefghijklmno1");
  SetItemText(window, kSsoConfirmEdit, u"Abc1");
  EXPECT_EQ(kRed, dialog.RuleColorForTesting(kSsoLengthRule)) << "the confirmation recolours nothing";
  SetItemText(window, kSsoConfirmEdit, u"Abcdefghijklmno1");
  Press(window, IDOK);
  EXPECT_EQ(0, events_.Count("HandleForceChangePassword")) << "16 characters send nothing";
}

TEST_F(CompanionDialogsTest, ThePasswordGoesWithTheAnswerOnlyWhenBothEntriesAgree) {
  CSSOChangePwdDlg dialog(&host_);
  Open(dialog, kSsoPasswordDialog);
  const std::string answer = "<ANSWER API=\"SSO_PIN_VERIFY\" Result=\"2\" OneTimeKey=\"K\"/>";
  dialog.SetXML(answer);
  const HWND window = dialog.GetSafeHwnd();
  Press(window, IDOK);
  EXPECT_EQ(::GetDlgItem(window, kSsoNewPasswordEdit), ::GetFocus());
  SetItemText(window, kSsoNewPasswordEdit, u"Newpass1");
  Press(window, IDOK);
  EXPECT_EQ(::GetDlgItem(window, kSsoConfirmEdit), ::GetFocus());
  SetItemText(window, kSsoConfirmEdit, u"Newpass2");
  Press(window, IDOK);
  EXPECT_EQ(LoadSignOnString(kConfirmationDiffersText), ItemText(window, kSsoErrorLabel));
  EXPECT_EQ(0, events_.Count("HandleForceChangePassword"));
  SetItemText(window, kSsoConfirmEdit, u"Newpass1");
  EXPECT_TRUE(ItemText(window, kSsoErrorLabel).IsEmpty());
  Press(window, IDOK);
  ASSERT_EQ(1, events_.Count("HandleForceChangePassword"));
  EXPECT_EQ(answer, events_.handed[0].first);
  EXPECT_EQ("Newpass1", events_.handed[0].second);
  EXPECT_FALSE(Enabled(window, IDOK));
  ExpectCancelGivesTheSignOnBack(window);
  events_.calls.clear();
  dialog.DestroyWindow();
  EXPECT_EQ(0, events_.Count("Disconnect")) << "a cancelled dialog has already dropped the session";
}

TEST_F(CompanionDialogsTest, DestroyingThePasswordDialogEndsTheSession) {
  auto* dialog = new CSSOChangePwdDlg(&host_);
  Open(*dialog, kSsoPasswordDialog);
  delete dialog;
  EXPECT_EQ(1, events_.Count("Disconnect"));
}

TEST_F(CompanionDialogsTest, TypeCodesAreReplacedInOnePass) {
  const CString one = LoadSignOnString(kAccountType1Text);
  const CString three = LoadSignOnString(kAccountType3Text);
  EXPECT_EQ(one + u"," + three, CEAccountListDlg::AccountTypeNames(u"1,3"));
  EXPECT_EQ(CString(u"4,0"), CEAccountListDlg::AccountTypeNames(u"4,0"));
}

class AccountListTest : public CompanionDialogsTest {
 protected:
  static std::string Accounts(int total) {
    return "<ANSWER API=\"E_ACCOUNT_LIST\" TotalItem=\"" + std::to_string(total) +
           "\"><ITEM AccountID=\"A1\" AccountTypeList=\"1,3\"/><ITEM AccountID=\"A2\" AccountTypeList=\"2\"/>"
           "<ITEM AccountID=\"A3\" AccountTypeList=\"\"/></ANSWER>";
  }
  static std::vector<CString> Column(HWND window, int column) {
    std::vector<CString> texts;
    const HWND list = ::GetDlgItem(window, kAccountList);
    const int count = static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      WCHAR text[256] = {};
      LVITEMW item{};
      item.iSubItem = column;
      item.pszText = text;
      item.cchTextMax = 256;
      ::SendMessageW(list, LVM_GETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
      texts.emplace_back(text);
    }
    return texts;
  }
  // Runs the selection over `answer`; `drive` acts on it.
  INT_PTR Select(const std::string& answer, const std::function<void(HWND)>& drive) {
    CEAccountListDlg dialog(&host_);
    dialog.SetXML(answer);
    return RunModal(
        [&] {
          sign_on::ScopedSignOnModuleState resources;
          return dialog.DoModal();
        },
        [&](HWND window, IdleSteps& steps) { steps.Then([&, window] { drive(window); }); });
  }
};

TEST_F(AccountListTest, TotalItemBoundsTheRowsAndTheTypesShowTheirNames) {
  const struct {
    int total;
    std::vector<CString> accounts;
  } kCases[] = {{2, {u"A1", u"A2"}}, {5, {u"A1", u"A2", u"A3"}}, {0, {}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.total);
    Select(Accounts(c.total), [&](HWND window) {
      EXPECT_EQ(c.accounts, Column(window, 1));
      if (!c.accounts.empty()) {
        EXPECT_EQ(CString(u"1"), Column(window, 0)[0]);
        EXPECT_EQ(LoadSignOnString(kAccountType1Text) + u"," + LoadSignOnString(kAccountType3Text),
                  Column(window, 2)[0]);
      }
      Press(window, IDCANCEL);
    });
  }
}

TEST_F(AccountListTest, OkChoosesTheSelectedRowAndWithoutOneDoesNothing) {
  EXPECT_EQ(IDOK, Select(Accounts(2), [](HWND window) { Press(window, IDOK); }));
  ASSERT_EQ(1u, events_.handed.size());
  EXPECT_EQ("A1", events_.handed[0].second) << "the first row is selected at opening";
  EXPECT_EQ(Accounts(2), events_.handed[0].first);
  events_.handed.clear();
  EXPECT_EQ(IDOK, Select(Accounts(2), [](HWND window) {
              const HWND list = ::GetDlgItem(window, kAccountList);
              RECT row{};
              row.left = LVIR_BOUNDS;
              ::SendMessageW(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
              win32::ClickForTesting(list, POINT{row.left + 40, (row.top + row.bottom) / 2});
              win32::PumpUntilIdleForTesting();
              Press(window, IDOK);
            }));
  ASSERT_EQ(1u, events_.handed.size());
  EXPECT_EQ("A2", events_.handed[0].second);
  events_.handed.clear();
  Select(Accounts(2), [](HWND window) {
    const HWND list = ::GetDlgItem(window, kAccountList);
    RECT client{};
    ::GetClientRect(list, &client);
    // Below the last row: no row is selected any more, so OK stays where it is.
    win32::ClickForTesting(list, POINT{40, client.bottom - 4});
    win32::PumpUntilIdleForTesting();
    Press(window, IDOK);
    EXPECT_TRUE(::IsWindowVisible(window));
    Press(window, IDCANCEL);
  });
  EXPECT_TRUE(events_.handed.empty());
  EXPECT_EQ(1, events_.Count("Disconnect"));
  EXPECT_EQ(1, RestoresPosted());
}

}  // namespace
}  // namespace sign_on_test

namespace sign_on_test {
namespace {

void PutOnClipboard(const char16_t* text) {
  ASSERT_TRUE(::OpenClipboard(nullptr));
  ::EmptyClipboard();
  const std::size_t bytes = (std::u16string_view(text).size() + 1) * sizeof(char16_t);
  const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(::GlobalLock(block), text, bytes);
  ::GlobalUnlock(block);
  ::SetClipboardData(CF_UNICODETEXT, block);
  ::CloseClipboard();
}

TEST_F(CompanionDialogsTest, AnEntryRefusesAPasteLongerThanItsFieldInsteadOfCuttingIt) {
  CRegistrationDlg dialog(&host_);
  Open(dialog, kRegistrationDialog);
  const HWND window = dialog.GetSafeHwnd();
  const HWND digits = ::GetDlgItem(window, kRegIdDigitsEdit);
  PutOnClipboard(u"1234");
  ::SendMessageW(digits, WM_PASTE, 0, 0);
  EXPECT_TRUE(ItemText(window, kRegIdDigitsEdit).IsEmpty());
  PutOnClipboard(u"123");
  ::SendMessageW(digits, WM_PASTE, 0, 0);
  EXPECT_EQ(CString(u"123"), ItemText(window, kRegIdDigitsEdit));
  ::SendMessageW(::GetDlgItem(window, kRegLoginIdEdit), EM_REPLACESEL, 0,
                 reinterpret_cast<LPARAM>(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"));
  EXPECT_TRUE(ItemText(window, kRegLoginIdEdit).IsEmpty()) << "32 characters do not fit 31";
}

}  // namespace
}  // namespace sign_on_test
