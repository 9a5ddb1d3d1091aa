// PNGs of the skinned sign-on dialog over the test pictures and of its companion dialogs in
// English and simplified Chinese, for a person to look at; the pixels show text in their
// labels and buttons.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "companions/account_list_dialog.h"
#include "companions/companion_ids.h"
#include "companions/net_config_dialog.h"
#include "companions/registration_dialog.h"
#include "companions/sso_change_password_dialog.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "config_store/set_aside_files.h"
#include "kit_testing/ui_test_host.h"
#include "module/sign_on_module_state.h"
#include "sign_on/sms_dialog.h"
#include "sign_on_resource_ids.h"
#include "sign_on_test_support.h"
#include "win32/system_metrics.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace sign_on_test {
namespace {

using namespace sign_on_ids;
using kit_testing::IdleSteps;

// Pixels inside the control (3 pixels in from its edges) of none of the background colours.
int InkOf(HWND dialog, int id, std::initializer_list<COLORREF> background) {
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(dialog);
  RECT window{};
  ::GetWindowRect(dialog, &window);
  RECT control{};
  ::GetWindowRect(::GetDlgItem(dialog, id), &control);
  int ink = 0;
  for (int y = control.top + 3; y < control.bottom - 3; ++y) {
    for (int x = control.left + 3; x < control.right - 3; ++x) {
      const COLORREF pixel = image.PixelAt(x - window.left, y - window.top);
      bool plain = false;
      for (COLORREF color : background) plain = plain || pixel == color;
      ink += !plain;
    }
  }
  return ink;
}

void Write(HWND window, const std::string& name) {
  const std::string path = testing::TempDir() + "sign_on_" + name + "_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(window, path));
  std::printf("%s: %s\n", name.c_str(), path.c_str());
  // A folder to keep the pictures in, past the test's temporary folder.
  if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, std::string(kept) + "/sign_on_" + name + ".png"));
  }
}

class CompanionScreenshotTest : public SignOnTest {
 protected:
  static void UseLanguage(int language) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
  }
  // The dialog modeless over a host, shown, written and checked.
  template <class Dialog>
  void Shoot(Dialog& dialog, UINT id, const std::string& name, std::initializer_list<int> inked) {
    kit_testing::TestHost host;
    ASSERT_TRUE(host.CreateHost(CSize(700, 500)));
    {
      sign_on::ScopedSignOnModuleState resources;
      ASSERT_TRUE(dialog.Create(id, &host));
    }
    dialog.ShowWindow(SW_SHOW);
    win32::PumpUntilIdleForTesting();
    Write(dialog.GetSafeHwnd(), name);
    for (int control : inked)
      EXPECT_GT(InkOf(dialog.GetSafeHwnd(), control, {GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_WINDOW)}), 20)
          << control;
    dialog.DestroyWindow();
  }
};

TEST_F(CompanionScreenshotTest, TheSkinnedSignOnDialogOverItsPictures) {
  UseOneUserAndTwoNetworks();
  for (const auto& [language, name] : {std::pair{0, "en"}, std::pair{2, "zh"}}) {
    SCOPED_TRACE(name);
    UseLanguage(language);
    RunSignOn(0, [&, name = std::string(name)](HWND dialog, IdleSteps& steps) {
      steps.Then([&, dialog, name] {
        Write(dialog, "login_skinned_" + name);
        // Text over the picture: neither of its two colours nor a button face.
        for (int id : {kLoginNameLabel, kPasswordLabel, kSelectNetworkCheck, kLoginButton, kExitButton, kRegisterButton,
                       kMakerLabel, kVersionLabel})
          EXPECT_GT(InkOf(dialog, id, {kLoginTop, kLoginBottom, kFaceUp}), 20) << id;
        Click(dialog, kExitButton);
      });
    });
  }
}

TEST_F(CompanionScreenshotTest, TheNoticesOfASettingsFileSetAsideAndOfAPortThatIsNoneInEnglishAndChinese) {
  UseOneUserAndTwoNetworks();
  for (const auto& row : {std::pair{0, std::string("en")}, std::pair{2, std::string("zh")}}) {
    const std::string& name = row.second;
    SCOPED_TRACE(name);
    UseLanguage(row.first);
    std::vector<std::string> shot;
    on_box_ = [&](HWND box) {
      shot.push_back(shot.empty() ? "set_aside_" + name : "port_refused_" + name);
      Write(box, shot.back());
      EXPECT_GT(InkOf(box, 9012, {GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_WINDOW)}), 200) << "the text";
    };
    config_store::TakeSetAsideFiles();
    config_store::NoteSetAsideFile(u"/home/trader/Torvi/Config/NetWorkInfo.xml",
                                   u"/home/trader/Torvi/Config/NetWorkInfo.xml.bad");
    RunSignOn(0, [](HWND dialog, IdleSteps& steps) { steps.Then([dialog] { Click(dialog, kExitButton); }); });
    CNetConfigClientDlg networks(nullptr);
    networks.SetNetworkNames({u"Alpha"});
    networks.SetCurrentIndex(0);
    RunModal(
        [&] {
          sign_on::ScopedSignOnModuleState resources;
          return networks.DoModal();
        },
        [](HWND dialog, IdleSteps& steps) {
          steps.Then([dialog] {
            SetItemText(dialog, kNetMainPortEdit, u"-5");
            Press(dialog, kNetSaveButton);
            Press(dialog, IDCANCEL);
          });
        });
    on_box_ = nullptr;
    EXPECT_EQ(shot.size(), 2u);
  }
  UseLanguage(0);
}

TEST_F(CompanionScreenshotTest, TheCompanionDialogsInEnglishAndChinese) {
  // Variables, not structured bindings: the lambdas below capture them.
  for (const auto& row : {std::pair{0, std::string("en")}, std::pair{2, std::string("zh")}}) {
    const int language = row.first;
    const std::string& name = row.second;
    SCOPED_TRACE(name);
    UseLanguage(language);
    {
      CSMSDlg dialog(nullptr);
      Shoot(dialog, kSmsDialog, "sms_" + name, {kSmsPromptLabel, IDOK, IDCANCEL});
    }
    {
      CRegistrationDlg dialog(nullptr);
      Shoot(dialog, kRegistrationDialog, "registration_" + name,
            {kRegLoginIdLabel, kRegPinLabel, kRegIdDigitsLabel, kRegCountryLabel, kRegMobileLabel, kRegRegisterButton,
             kRegReentryButton, IDCANCEL});
    }
    {
      CSSOChangePwdDlg dialog(nullptr);
      Shoot(dialog, kSsoPasswordDialog, "sso_password_" + name,
            {kSsoHeadingLabel, kSsoStructureLabel, kSsoLengthRule, kSsoUpperRule, kSsoLowerRule, kSsoDigitRule, IDOK});
    }
    CNetConfigClientDlg networks(nullptr);
    networks.SetNetworkNames({u"Alpha", u"Beta"});
    networks.SetCurrentIndex(0);
    RunModal(
        [&] {
          sign_on::ScopedSignOnModuleState resources;
          return networks.DoModal();
        },
        [&](HWND window, IdleSteps& steps) {
          steps.Then([&, window] {
            Write(window, "network_configuration_" + name);
            for (int id : {kNetList, kNetNewButton, kNetSaveButton, kNetClearRegistryButton, kNetClearSymbolButton,
                           IDOK, 5057, 5116})
              EXPECT_GT(InkOf(window, id, {GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_WINDOW)}), 20) << id;
            Click(window, IDCANCEL);
          });
        });
    CEAccountListDlg accounts(nullptr);
    accounts.SetXML(
        "<ANSWER API=\"E_ACCOUNT_LIST\" TotalItem=\"2\"><I AccountID=\"A1\" AccountTypeList=\"1,3\"/>"
        "<I AccountID=\"A2\" AccountTypeList=\"2\"/></ANSWER>");
    RunModal(
        [&] {
          sign_on::ScopedSignOnModuleState resources;
          return accounts.DoModal();
        },
        [&](HWND window, IdleSteps& steps) {
          steps.Then([&, window] {
            Write(window, "account_list_" + name);
            for (int id : {kAccountList, IDOK, IDCANCEL})
              EXPECT_GT(InkOf(window, id, {GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_WINDOW)}), 20) << id;
            Click(window, IDCANCEL);
          });
        });
  }
}

// Whether `text` reads whole in the static control `id` as it draws it (word-wrapped, in its
// font): the wrapped lines fit its client area, and on the screenshot the last of them
// carries ink and the text's ink reaches its full width.
void ExpectTextReadsWhole(HWND dialog, int id, const CString& text) {
  HWND label = ::GetDlgItem(dialog, id);
  RECT client{};
  ::GetClientRect(label, &client);
  HDC dc = ::GetDC(label);
  HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0)));
  RECT needed{0, 0, client.right, 0};
  ::DrawTextW(dc, text.GetString(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc, &metrics);
  ::SelectObject(dc, old);
  ::ReleaseDC(label, dc);
  EXPECT_LE(needed.bottom, client.bottom) << "the wrapped lines fit the label's height";
  EXPECT_LE(needed.right, client.right);

  RECT window{};
  ::GetWindowRect(dialog, &window);
  POINT origin{0, 0};
  ::ClientToScreen(label, &origin);
  const CPoint at(origin.x - window.left, origin.y - window.top);
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(dialog);
  int last_line_ink = 0;
  int rightmost = -1;
  for (int y = 0; y < std::min<LONG>(needed.bottom, client.bottom); ++y) {
    for (int x = 0; x < client.right; ++x) {
      const COLORREF pixel = image.PixelAt(at.x + x, at.y + y);
      if (pixel == GetSysColor(COLOR_3DFACE) || pixel == GetSysColor(COLOR_WINDOW)) continue;
      if (y >= needed.bottom - metrics.tmHeight) ++last_line_ink;
      rightmost = std::max(rightmost, x);
    }
  }
  EXPECT_GT(last_line_ink, 10) << "the last line is drawn";
  EXPECT_GE(rightmost, needed.right - metrics.tmMaxCharWidth) << "to the end of the text";
}

CString SignOnText(UINT id) { return sign_on::LoadSignOnString(id); }

TEST_F(CompanionScreenshotTest, TheCompanionsErrorTextsReadWholeInEveryLanguage) {
  for (const auto& row :
       {std::pair{0, std::string("en")}, std::pair{1, std::string("zh_TW")}, std::pair{2, std::string("zh_CN")}}) {
    SCOPED_TRACE(row.second);
    UseLanguage(row.first);
    kit_testing::TestHost host;
    ASSERT_TRUE(host.CreateHost(CSize(700, 500)));
    const auto check = [&](auto& dialog, UINT id, int label, std::initializer_list<UINT> texts,
                           const std::string& name) {
      {
        sign_on::ScopedSignOnModuleState resources;
        ASSERT_TRUE(dialog.Create(id, &host));
      }
      dialog.ShowWindow(SW_SHOW);
      for (UINT text : texts) {
        SCOPED_TRACE(text);
        dialog.SetErrorMsg(SignOnText(text));
        win32::PumpUntilIdleForTesting();
        ExpectTextReadsWhole(dialog.GetSafeHwnd(), label, SignOnText(text));
      }
      Write(dialog.GetSafeHwnd(), name + "_error_" + row.second);
      dialog.DestroyWindow();
    };
    CSMSDlg sms(nullptr);
    check(sms, kSmsDialog, kSmsErrorLabel, {kSmsCodeRefusedText}, "sms");
    CRegistrationDlg registration(nullptr);
    check(registration, kRegistrationDialog, kRegErrorLabel, {kRegistrationRefusedText}, "registration");
    CSSOChangePwdDlg password(nullptr);
    check(password, kSsoPasswordDialog, kSsoErrorLabel,
          {kChangeFailedText, kChangeRefused8Text, kConfirmationDiffersText}, "sso_password");
  }
}

}  // namespace
}  // namespace sign_on_test
