// The sign-on window as a person sees it: with the pictures the build draws into the
// installation's CommonRes folder, and with none of them (drawn plain), its labels and buttons
// stand out from what lies under them and the disclaimer leaves nothing under the sign-on
// fields; PNGs of both in English and simplified Chinese. The skin finds the pictures in the
// company resource folder the language library names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "config_store/config_data.h"
#include "config_store/installation_folder.h"
#include "config_store/res_mgr.h"
#include "sign_on/sign_on_messages.h"
#include "sign_on_pictures_for_testing.h"
#include "sign_on_resource_ids.h"
#include "sign_on_test_support.h"
#include "skin/skin.h"
#include "skin/skin_pictures.h"
#include "win32/code_page.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace sign_on_test {
namespace {

using namespace sign_on_ids;
using kit_testing::IdleSteps;

// The folder the build drew: CommonRes beside the program folder.
std::string InstalledFolder() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "CommonRes").string() + "/";
}

double Luminance(COLORREF colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(GetRValue(colour)) + 0.7152 * linear(GetGValue(colour)) + 0.0722 * linear(GetBValue(colour));
}
double Contrast(COLORREF a, COLORREF b) {
  const double la = Luminance(a) + 0.05;
  const double lb = Luminance(b) + 0.05;
  return la > lb ? la / lb : lb / la;
}

RECT InDialog(HWND dialog, HWND control) {
  RECT window{};
  ::GetWindowRect(dialog, &window);
  RECT rect{};
  ::GetWindowRect(control, &rect);
  ::OffsetRect(&rect, -window.left, -window.top);
  return rect;
}

// What a control shows: the colour of its ground, and how many of its pixels stand out from
// it at 4.5:1 or more, its text's ink.
struct Legibility {
  COLORREF ground = 0;
  int ink = 0;
};
Legibility LegibilityOf(HWND dialog, int id, const win32::WindowImageForTesting& image) {
  const RECT rect = InDialog(dialog, ::GetDlgItem(dialog, id));
  std::vector<COLORREF> pixels;
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x) pixels.push_back(image.PixelAt(x, y));
  // Most of a control is its ground, shaded or not: the pixel of the middle brightness.
  std::sort(pixels.begin(), pixels.end(), [](COLORREF a, COLORREF b) { return Luminance(a) < Luminance(b); });
  Legibility seen;
  if (pixels.empty()) return seen;
  seen.ground = pixels[pixels.size() / 2];
  for (COLORREF pixel : pixels) seen.ink += Contrast(pixel, seen.ground) >= 4.5;
  return seen;
}

// The pixels of the disclaimer's place that no shown control (nor the drawn close button)
// covers and that differ from the background, the same across each row: what the
// disclaimer left there.
int LeftOverPixels(HWND dialog, const win32::WindowImageForTesting& image) {
  const RECT area = InDialog(dialog, ::GetDlgItem(dialog, kDisclaimerEdit));
  RECT client{};
  ::GetClientRect(dialog, &client);
  const RECT close{client.right - 25, 9, client.right - 9, 26};
  int left_over = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    std::map<COLORREF, int> row;
    std::vector<std::pair<int, COLORREF>> open;
    for (int x = area.left; x < area.right; ++x) {
      bool covered = ::PtInRect(&close, POINT{x, y}) != FALSE;
      for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr && !covered;
           child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child)) continue;
        RECT rect = InDialog(dialog, child);
        ::InflateRect(&rect, 1, 1);
        covered = ::PtInRect(&rect, POINT{x, y}) != FALSE;
      }
      if (covered) continue;
      ++row[image.PixelAt(x, y)];
      open.emplace_back(x, image.PixelAt(x, y));
    }
    COLORREF ground = 0;
    int most = 0;
    for (const auto& [colour, count] : row) {
      if (count > most) most = count, ground = colour;
    }
    for (const auto& [x, colour] : open) left_over += colour != ground;
  }
  return left_over;
}

std::string WriteWindowPicture(HWND dialog, const std::string& name) {
  const std::string path = testing::TempDir() + "sign_on_window_" + name + "_" + std::to_string(getpid()) + ".png";
  EXPECT_TRUE(win32::RenderWindowToPngForTesting(dialog, path));
  std::printf("%s: %s\n", name.c_str(), path.c_str());
  // A folder to keep the pictures in, past the test's temporary folder.
  if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(dialog, std::string(kept) + "/sign_on_window_" + name + ".png"));
  }
  return path;
}

class SignOnWindowPicturesTest : public SignOnTest, public ::testing::WithParamInterface<bool> {
 protected:
  void UseLanguage(int language) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
  }
  // The disclaimer, then the sign-on fields, each readable; the fields with nothing of the
  // disclaimer under them.
  void ExpectReadable(const std::string& name) {
    RunSignOn(1, [&, name](HWND dialog, IdleSteps& steps) {
      steps.Then([&, dialog, name] {
        WriteWindowPicture(dialog, "disclaimer_" + name);
        const auto image = win32::RenderWindowToImageForTesting(dialog);
        for (int id : {kAcceptButton, kRejectButton}) {
          const Legibility seen = LegibilityOf(dialog, id, image);
          EXPECT_GT(seen.ink, 20) << id;
          EXPECT_GE(Contrast(seen.ground, RGB(255, 255, 255)), 4.5) << id << ": white text on a dark face";
        }
        win32::KeyPressForTesting(VK_RETURN);
      });
      steps.Then([&, dialog, name] {
        WriteWindowPicture(dialog, "fields_" + name);
        const auto image = win32::RenderWindowToImageForTesting(dialog);
        for (int id : {kLoginNameLabel, kPasswordLabel, kSelectNetworkCheck, kSaveNetworkCheck, kLoginButton,
                       kExitButton, kRegisterButton}) {
          const Legibility seen = LegibilityOf(dialog, id, image);
          EXPECT_GT(seen.ink, 20) << id;
          EXPECT_GE(Contrast(seen.ground, RGB(255, 255, 255)), 4.5) << id << ": white text on a dark ground";
        }
        EXPECT_EQ(0, LeftOverPixels(dialog, image)) << "the disclaimer's text is erased";
        Click(dialog, kExitButton);
      });
    });
  }
};

TEST_P(SignOnWindowPicturesTest, TheLabelsAndButtonsAreReadableAndTheDisclaimerIsErasedInEnglishAndChinese) {
  const bool installed = GetParam();
  if (installed) {
    sign_on::SetCommonResPathForTesting(win32::Utf8ToUtf16(InstalledFolder()));
  } else {
    for (const char* name : {"login.png", "btn_submit.png", "btn_submit_down.png", "btn_closewindow.png"})
      pictures_.Remove(name);
  }
  UseOneUserAndTwoNetworks();
  for (const auto& [language, name] : {std::pair{0, "en"}, std::pair{2, "zh"}}) {
    SCOPED_TRACE(name);
    UseLanguage(language);
    ExpectReadable(std::string(installed ? "installed_" : "plain_") + name);
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, SignOnWindowPicturesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Installed" : "Missing");
                         });

TEST_F(SignOnTest, TheSkinReadsItsPicturesFromTheCompanyResourceFolderBesideTheProgramFolder) {
  sign_on::SetCommonResPathForTesting(u"");
  CResMgr::GetInstance()->SwitchLang(0);
  EXPECT_EQ(std::u16string(config_store::InstallationFolder().GetString()) + u"\\CommonRes\\login.png",
            sign_on::SignOnPicturePath(u"login.png"));
}

// The labels over the picture after the box of a refused password closes: each of their
// pixels as the window drew them before the sign-on began, in English and simplified Chinese.
// The dialog's pieces to draw again join into one rectangle, which its picture fills whole.
TEST_F(SignOnTest, TheLabelsOverThePictureAreWholeAfterTheRefusedPasswordsBoxCloses) {
  sign_on::SetCommonResPathForTesting(win32::Utf8ToUtf16(InstalledFolder()));
  UseOneUserAndTwoNetworks();
  for (const auto& [language, name] : {std::pair{0, "en"}, std::pair{2, "zh"}}) {
    SCOPED_TRACE(name);
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    boxes_.clear();
    win32::WindowImageForTesting before;
    RunSignOn(0, [&, name = std::string(name)](HWND dialog, IdleSteps& steps) {
      steps.Then([&, dialog, name] {
        before = win32::RenderWindowToImageForTesting(dialog);
        WriteWindowPicture(dialog, "before_refused_box_" + name);
        SetItemText(dialog, kPasswordEdit, u"pw");
        Click(dialog, kLoginButton);
      });
      // The password refused: its box, and the dialog back to its idle state.
      steps.Then([dialog] { ::PostMessageW(dialog, kWmLoginStatus, 3, 5); });
      steps.Then([&, dialog, name] {
        WriteWindowPicture(dialog, "after_refused_box_" + name);
        const auto after = win32::RenderWindowToImageForTesting(dialog);
        for (int id : {kBrandLink, kFuturesLabel, kPlatformLabel, kEditionLabel, kLoginNameLabel, kPasswordLabel,
                       kMakerLabel, kVersionLabel}) {
          const RECT rect = InDialog(dialog, ::GetDlgItem(dialog, id));
          int changed = 0;
          for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) changed += after.PixelAt(x, y) != before.PixelAt(x, y);
          EXPECT_EQ(0, changed) << "label " << id;
        }
        Click(dialog, kExitButton);
      });
    });
    EXPECT_EQ(1u, boxes_.size());
  }
}

}  // namespace
}  // namespace sign_on_test
