// PNGs of the sign-on dialog (the disclaimer, then the sign-on fields) and of the
// change-password dialog in English and simplified Chinese, for a person to look at; the
// pixels show text in the labels and buttons in both languages, and the lists and buttons
// still drawn over the background picture after a language button.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "sign_on/change_password_dialog.h"
#include "sign_on_pictures_for_testing.h"
#include "sign_on_resource_ids.h"
#include "sign_on_test_support.h"
#include "win32/input.h"
#include "win32/system_metrics.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace sign_on_test {
namespace {

using namespace sign_on_ids;
using kit_testing::IdleSteps;

// Pixels of a control, inside its frame, for which `counts` holds.
template <typename Counts>
int PixelsOf(HWND dialog, int id, Counts counts) {
  // Renders the whole dialog and not the control alone, so anything painted over the control shows
  // in the count.
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(dialog);
  RECT window{};
  ::GetWindowRect(dialog, &window);
  RECT control{};
  ::GetWindowRect(::GetDlgItem(dialog, id), &control);
  int pixels = 0;
  // Leaves out 3 pixels on each side so that the frame is not counted. A control 6 pixels high or
  // less gives 0.
  for (int y = control.top + 3; y < control.bottom - 3; ++y) {
    for (int x = control.left + 3; x < control.right - 3; ++x) {
      // The rectangles are in screen coordinates, the image starts at the dialog's top left
      // corner. With the dialog at 100 and the control at 140, the first column read is 143 on the
      // screen and 43 in the image.
      if (counts(image.PixelAt(x - window.left, y - window.top))) ++pixels;
    }
  }
  return pixels;
}

// The pixels that differ from the dialog's face: the ink of its text.
int TextInkOf(HWND dialog, int id) {
  const COLORREF face = GetSysColor(COLOR_3DFACE);
  // Left out as well, because edit fields have the window colour behind their text and would
  // otherwise count almost whole.
  const COLORREF white = GetSysColor(COLOR_WINDOW);
  return PixelsOf(dialog, id, [&](COLORREF pixel) { return pixel != face && pixel != white; });
}

// The pixels that differ from the background picture under the control.
int DrawnOverPictureOf(HWND dialog, int id) {
  // Means something only while the test pictures are in use: over a plain face the empty
  // background would count as drawn too.
  return PixelsOf(dialog, id, [](COLORREF pixel) { return pixel != kLoginTop && pixel != kLoginBottom; });
}

// The process ID keeps test programs running side by side from writing over each other's pictures.
std::string PngPath(const std::string& name) {
  return testing::TempDir() + "sign_on_" + name + "_" + std::to_string(getpid()) + ".png";
}

void WriteScreenshot(HWND dialog, const std::string& name) {
  const std::string path = PngPath(name);
  // An ASSERT in a helper leaves only the helper: the test is marked as failed but its steps go
  // on. The path is printed only for a picture that was written.
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(dialog, path));
  std::printf("%s: %s\n", name.c_str(), path.c_str());
}

class ScreenshotTest : public SignOnTest {
 protected:
  // Sets the language in both shared objects, the configuration and the resources, so that they
  // agree. Both outlive the test.
  void UseLanguage(int language) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
  }
};

TEST_F(ScreenshotTest, TheSignOnDialogShowsTheDisclaimerThenTheFieldsInEnglishAndChinese) {
  UseOneUserAndTwoNetworks();
  std::vector<int> label_ink;
  std::vector<std::u16string> hints;
  for (const auto& [language, name] : {std::pair{0, "en"}, std::pair{2, "zh"}}) {
    SCOPED_TRACE(name);
    UseLanguage(language);
    // Structured bindings can't be captured directly in C++17, so they are copied under the same
    // names. The name becomes a std::string so that it can be joined to the literals below.
    RunSignOn(1, [&, language = language, name = std::string(name)](HWND dialog, IdleSteps& steps) {
      steps.Then([=] {
        WriteScreenshot(dialog, "login_disclaimer_" + name);
        // Asks for far more ink than from a button, since the disclaimer is a long text.
        EXPECT_GT(TextInkOf(dialog, kDisclaimerEdit), 200);
        for (int button : {kAcceptButton, kRejectButton}) EXPECT_GT(TextInkOf(dialog, button), 20) << button;
        // Return accepts the disclaimer; the fields are there for the next step.
        win32::KeyPressForTesting(VK_RETURN);
      });
      steps.Then([&, dialog, name] {
        SetItemText(dialog, kPasswordEdit, u"secret");
        WriteScreenshot(dialog, "login_fields_" + name);
        label_ink.push_back(TextInkOf(dialog, kLoginNameLabel));
        for (int id : {kLoginNameLabel, kPasswordLabel, kSelectNetworkCheck, kLoginButton, kExitButton, kRegisterButton,
                       kEnglishButton, kSimplifiedChineseButton})
          EXPECT_GT(TextInkOf(dialog, id), 20) << id;
        Click(dialog, kExitButton);
      });
      (void)language;
    });
  }
  ASSERT_EQ(2u, label_ink.size());
  // The ink count stands for the wording: had the language not changed, both runs would have drawn
  // the same label and given the same number.
  EXPECT_NE(label_ink[0], label_ink[1]) << "the label reads differently in the two languages";
}

TEST_F(ScreenshotTest, ALanguageButtonLeavesEveryFieldAndButtonOfTheSignOnShown) {
  // The background is a picture, drawn where the dialog erases.
  const SignOnPicturesForTesting pictures;
  UseOneUserAndTwoNetworks();
  // Chosen before the first run, so the first button pressed, simplified Chinese, does change the
  // language.
  UseLanguage(0);
  for (const auto& [button, name] : {std::pair{kSimplifiedChineseButton, "zh_cn"},
                                     std::pair{kTraditionalChineseButton, "zh_tw"}, std::pair{kEnglishButton, "en"}}) {
    SCOPED_TRACE(name);
    RunSignOn(1, [&, button = button, name = std::string(name)](HWND dialog, IdleSteps& steps) {
      steps.Then([] { win32::KeyPressForTesting(VK_RETURN); });
      steps.Then([dialog, button] {
        // Proves that the measure works before the switch; otherwise a failure afterwards could
        // not be blamed on the language button.
        EXPECT_GT(DrawnOverPictureOf(dialog, kLoginButton), 20) << "drawn before the switch";
        Click(dialog, button);
      });
      steps.Then([dialog, name] {
        WriteScreenshot(dialog, "login_switched_to_" + name);
        for (int id : {kUserList, kNetworkList, kLoginButton, kExitButton, kRegisterButton}) {
          // Being visible is not enough: a control can be visible to Windows and still be covered
          // by the picture, which only the pixel count below reveals.
          EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(dialog, id))) << id;
          EXPECT_GT(DrawnOverPictureOf(dialog, id), 20) << id;
        }
        for (int id : {kLoginButton, kExitButton, kRegisterButton}) EXPECT_FALSE(ItemText(dialog, id).IsEmpty()) << id;
        // Each language button names its language in that language's own script.
        EXPECT_EQ(ItemText(dialog, kEnglishButton), CString(u"ENGLISH"));
        // Checked after each of the three switches, so these captions must not follow the language
        // in use.
        EXPECT_EQ(ItemText(dialog, kSimplifiedChineseButton), CString(u"简体中文"));
        EXPECT_EQ(ItemText(dialog, kTraditionalChineseButton), CString(u"繁體中文"));
        Click(dialog, kExitButton);
      });
    });
  }
  // Puts English back, since the language lives in shared objects and would carry over into later
  // tests.
  UseLanguage(0);
}

TEST_F(ScreenshotTest, TheChangePasswordDialogInEnglishAndChinese) {
  std::vector<int> label_ink;
  std::vector<std::u16string> hints;
  for (const auto& [language, name] : {std::pair{0, "en"}, std::pair{2, "zh"}}) {
    SCOPED_TRACE(name);
    UseLanguage(language);
    // Made anew for each language, after the language has been set, so that its texts are loaded
    // in that language.
    CChangepsdDlg dialog(true, nullptr);
    dialog.SetCurrentUser(u"trader01");
    RunModal([&] { return dialog.DoModal(); },
             [&, name = std::string(name)](HWND window, IdleSteps& steps) {
               steps.Then([&, window, name] {
                 SetItemText(window, kOldPasswordEdit, u"old");
                 WriteScreenshot(window, "change_password_" + name);
                 label_ink.push_back(TextInkOf(window, kOldPasswordCaption));
                 WCHAR hint[64] = {};
                 ::GetDlgItemTextW(window, kPasswordRuleHint, hint, 64);
                 // Collected here and compared after both runs, English first, because the
                 // expected vector is in the order of the loop.
                 hints.push_back(hint);
                 for (int id : {kLoginNameCaption, kOldPasswordCaption, kNewPasswordCaption, kConfirmPasswordCaption,
                                kPasswordRuleHint, IDOK, IDCANCEL})
                   EXPECT_GT(TextInkOf(window, id), 20) << id;
                 // Leaves by Cancel, so the old password typed for the picture is not submitted.
                 Click(window, IDCANCEL);
               });
             });
  }
  ASSERT_EQ(2u, label_ink.size());
  EXPECT_NE(label_ink[0], label_ink[1]);
  // The password rule under the fields is in the language's own words.
  EXPECT_EQ((std::vector<std::u16string>{u"Over 6 characters or numbers.", u"6个以上字符或数字。"}), hints);
}

}  // namespace
}  // namespace sign_on_test
