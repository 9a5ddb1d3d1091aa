// The small colour button of the account windows: its face colour, grey while disabled
// whatever the face, the double frame raised at rest and sunken while pressed, and its
// caption in the device context's colour; PNGs with English and traditional Chinese captions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "account/simple_color_button.h"
#include "kit_testing/ui_test_host.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace account_testing {
namespace {

constexpr int kWidth = 90;
constexpr int kHeight = 26;
constexpr COLORREF kGold = RGB(255, 215, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class SimpleColorButtonTest : public kit_testing::UiTest {
 protected:
  void SetUp() override { ASSERT_TRUE(host_.CreateHost(CSize(320, 60))); }

  CSimpleColorButton& Add(const char16_t* caption, COLORREF face, int x = 10) {
    auto button = std::make_unique<CSimpleColorButton>();
    button->m_crFace = face;
    EXPECT_TRUE(button->Create(caption, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(x, 10, x + kWidth, 10 + kHeight),
                               &host_, 200 + static_cast<UINT>(buttons_.size())));
    buttons_.push_back(std::move(button));
    return *buttons_.back();
  }
  static win32::WindowImageForTesting Image(CSimpleColorButton& button) {
    return win32::RenderWindowToImageForTesting(button.GetSafeHwnd());
  }

  kit_testing::TestHost host_;
  std::vector<std::unique_ptr<CSimpleColorButton>> buttons_;
};

TEST_F(SimpleColorButtonTest, TheFaceFrameAndStateFollowTheDrawRecord) {
  const struct {
    const char* name;
    COLORREF face;
    bool enabled;
    bool pressed;
    COLORREF fill;
    COLORREF top_left;
    COLORREF bottom_right;
  } cases[] = {
      {"at rest", kGold, true, false, kGold, CSimpleColorButton::kLightEdge, CSimpleColorButton::kDarkEdge},
      {"pressed", kBlue, true, true, kBlue, CSimpleColorButton::kDarkEdge, CSimpleColorButton::kLightEdge},
      {"disabled", kGold, false, false, CSimpleColorButton::kDisabledFace, CSimpleColorButton::kLightEdge,
       CSimpleColorButton::kDarkEdge},
      {"disabled and pressed", kBlue, false, true, CSimpleColorButton::kDisabledFace, CSimpleColorButton::kDarkEdge,
       CSimpleColorButton::kLightEdge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CSimpleColorButton& button = Add(u"", c.face);
    button.EnableWindow(c.enabled ? TRUE : FALSE);
    button.SendMessage(BM_SETSTATE, c.pressed ? TRUE : FALSE, 0);
    const win32::WindowImageForTesting image = Image(button);
    ASSERT_EQ(kWidth, image.width);
    EXPECT_EQ(c.fill, image.PixelAt(kWidth / 2, kHeight / 2));
    // Both frames: the outer edge and the one a pixel inside it.
    for (int inset : {0, 1}) {
      SCOPED_TRACE(inset);
      EXPECT_EQ(c.top_left, image.PixelAt(inset, kHeight / 2)) << "left";
      EXPECT_EQ(c.top_left, image.PixelAt(kWidth / 2, inset)) << "top";
      EXPECT_EQ(c.bottom_right, image.PixelAt(kWidth - 1 - inset, kHeight / 2)) << "right";
      EXPECT_EQ(c.bottom_right, image.PixelAt(kWidth / 2, kHeight - 1 - inset)) << "bottom";
    }
    EXPECT_EQ(c.fill, image.PixelAt(2, kHeight / 2)) << "two frames, no more";
    button.DestroyWindow();
  }
}

TEST_F(SimpleColorButtonTest, TheCaptionIsCentredOnTheFaceInTheTextColour) {
  CSimpleColorButton& button = Add(u"OK", kGold);
  const win32::WindowImageForTesting image = Image(button);
  int ink_left = kWidth;
  int ink_right = -1;
  for (int y = 2; y < kHeight - 2; ++y) {
    for (int x = 2; x < kWidth - 2; ++x) {
      if (image.PixelAt(x, y) == kGold) continue;
      ink_left = std::min(ink_left, x);
      ink_right = std::max(ink_right, x);
    }
  }
  ASSERT_LE(ink_left, ink_right) << "the caption was drawn";
  EXPECT_LE(std::abs((ink_left + ink_right) / 2 - kWidth / 2), 3) << "centred";
  EXPECT_EQ(kGold, image.PixelAt(10, kHeight / 2)) << "on a transparent background";
}

TEST_F(SimpleColorButtonTest, PngInEnglishAndTraditionalChinese) {
  const struct {
    const char* language;
    const char16_t* captions[3];
  } languages[] = {
      {"en_US", {u"Active", u"Pressed", u"Disabled"}},
      {"zh_TW", {u"啟用", u"按下", u"停用"}},
  };
  for (const auto& language : languages) {
    for (auto& button : buttons_) button->DestroyWindow();
    buttons_.clear();
    Add(language.captions[0], kGold, 10);
    Add(language.captions[1], kBlue, 110).SendMessage(BM_SETSTATE, TRUE, 0);
    Add(language.captions[2], kGold, 210).EnableWindow(FALSE);
    const std::string path = testing::TempDir() + "simple_color_button_" + language.language + ".png";
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(host_.GetSafeHwnd(), path));
    std::printf("Colour buttons: %s\n", path.c_str());
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(host_.GetSafeHwnd());
    EXPECT_EQ(CSimpleColorButton::kDisabledFace, image.PixelAt(214, 10 + kHeight / 2)) << language.language;
  }
}

}  // namespace
}  // namespace account_testing
