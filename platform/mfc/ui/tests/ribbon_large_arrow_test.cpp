// A large drop-down button keeps its arrow clear of its label: below a one-line label, and
// after the second line of a label that breaks at its middle blank, in the room the button's
// width leaves for it. The pixels of the arrow are found by drawing the bar once with the
// labels and once without them.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "ribbon_host.h"
#include "win32/bitmap.h"

namespace mfc_test {
namespace {

// A global, since the buttons are drawn deep inside the bar's painting; TearDown clears it so that
// a failed test cannot hide the labels in the next one.
bool g_labels_hidden = false;

class QuietLabelButton : public CMFCRibbonButton {
 public:
  using CMFCRibbonButton::CMFCRibbonButton;

  int DrawRibbonText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                     COLORREF clrText = static_cast<COLORREF>(-1)) override {
    if (g_labels_hidden) return 0;
    return CMFCRibbonButton::DrawRibbonText(pDC, strText, rectText, uiDTFlags, clrText);
  }
};

class RibbonLargeArrowTest : public MfcTest {
 protected:
  void TearDown() override {
    g_labels_hidden = false;
    if (host.GetSafeHwnd()) host.DestroyWindow();
    CMFCVisualManager::DestroyInstance();
    MfcTest::TearDown();
  }

  win32::WindowImageForTesting Render() {
    // Repainted first, so that the image shows the labels as g_labels_hidden now has them.
    host.ribbon.Invalidate();
    win32::PumpUntilIdleForTesting();
    return win32::RenderWindowToImageForTesting(host.ribbon.GetSafeHwnd());
  }

  // Not deleted here: the host deletes itself when TearDown destroys its window.
  RibbonHost& host = *new RibbonHost;
};

TEST_F(RibbonLargeArrowTest, TheArrowOfALargeDropDownButtonLiesBesideOrBelowItsLabel) {
  host.Create(false);
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char16_t* label;
    bool second_line;  // the arrow follows the label's second line
  };
  const Case cases[] = {
      {u"Price Depth\nD", true}, {u"Ticker", false},   {u"KChart", false},
      {u"Layout", false},        {u"价格深度", false}, {u"Client Account", false},
  };
  CMFCRibbonPanel* panel = host.ribbon.AddCategory(u"View", 0, 0)->AddPanel(u"Market");
  std::map<const Case*, CMFCRibbonButton*> buttons;
  UINT id = kCmdOrders;
  for (const Case& c : cases) {
    auto* button = new QuietLabelButton(id++, c.label, -1, -1);
    button->SetAlwaysLargeImage(TRUE);
    button->SetMenu(kMainMenu);
    panel->Add(button);
    buttons[&c] = button;
  }
  host.ribbon.RecalcLayout();
  const std::string path = testing::TempDir() + "mfc_ribbon_large_arrows.png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(host.ribbon.GetSafeHwnd(), path));
  std::printf("large drop-down buttons: %s\n", path.c_str());

  const win32::WindowImageForTesting labelled = Render();
  g_labels_hidden = true;
  const win32::WindowImageForTesting bare = Render();
  for (const Case& c : cases) {
    CMFCRibbonButton* button = buttons[&c];
    const CString label(c.label);
    SCOPED_TRACE(std::string(CStringA(label)));
    const CRect rect = button->GetRect();
    ASSERT_FALSE(rect.IsRectEmpty());
    CClientDC dc(&host.ribbon);
    // Called for the colour it returns, in which the arrow is drawn; what it paints on dc comes
    // after both images were taken and does not touch them.
    const COLORREF ink = CMFCVisualManager::GetInstance()->OnFillRibbonButton(&dc, button);
    // Starts inside out, so the first pixel found sets every edge: a single pixel at x 30 gives
    // left 30 and right 31. With none found, left stays beyond right, which the ASSERT_LT catches.
    CRect arrow(rect.right, rect.bottom, rect.left, rect.top);
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) {
        if ((bare.PixelAt(x, y) & 0xFFFFFF) != (ink & 0xFFFFFF)) continue;
        arrow.left = std::min<int>(arrow.left, x);
        arrow.right = std::max<int>(arrow.right, x + 1);
        arrow.top = std::min<int>(arrow.top, y);
        arrow.bottom = std::max<int>(arrow.bottom, y + 1);
      }
    }
    ASSERT_LT(arrow.left, arrow.right) << "the arrow is drawn";
    int text_pixels = 0;
    int text_bottom = rect.top;
    int touching = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) {
        // Only the labels differ between the two images, so a pixel that differs belongs to a
        // label.
        if (labelled.PixelAt(x, y) == bare.PixelAt(x, y)) continue;
        ++text_pixels;
        text_bottom = std::max(text_bottom, y + 1);
        const bool in_arrow_rows = y >= arrow.top && y < arrow.bottom;
        // Counts a column of one pixel on either side as well: for an arrow over x 30 to 36, right
        // is 37, and label pixels from 29 to 37 in its rows count.
        touching += in_arrow_rows && x >= arrow.left - 1 && x <= arrow.right;
      }
    }
    EXPECT_EQ(touching, 0) << "label pixels beside or on the arrow " << arrow.left << ".." << arrow.right << " x "
                           << arrow.top << ".." << arrow.bottom;
    EXPECT_GT(text_pixels, 0) << "the label is drawn";
    if (c.second_line) {
      // text_bottom lies one past the lowest label row, so the arrow must begin on or above that
      // row.
      EXPECT_LT(arrow.top, text_bottom) << "the arrow sits on the label's second line";
    } else {
      // One shared row is allowed: with the lowest label pixel in row 50, text_bottom is 51 and
      // the arrow may start at 50.
      EXPECT_GE(arrow.top, text_bottom - 1) << "the arrow sits below the one-line label";
    }
  }
}

}  // namespace
}  // namespace mfc_test
