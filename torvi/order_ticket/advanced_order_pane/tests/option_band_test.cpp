// The "Option" band's frame after a language change, drawn as in a pane made in that
// language: no gap of the old caption left in its top line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adv_order_pane_ids.h"
#include "config_store/config_data.h"
#include "order_ticket_test_support.h"
#include "panel_test_support.h"
#include "win32/ui_test_hooks.h"

namespace pane_test {
namespace {

class OptionBandTest : public OwnPanelTest {
 protected:
  CRect ItemInPane(CWnd* item) const {
    CRect rect;
    item->GetWindowRect(&rect);
    pane_->ScreenToClient(&rect);
    return rect;
  }
  CRect PaneItem(UINT id) const { return ItemInPane(pane_->GetDlgItem(id)); }

  // The pixels of the pane's picture inside `area` (pane client coordinates).
  std::vector<COLORREF> Pixels(const CRect& area) const {
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(pane_->GetSafeHwnd());
    std::vector<COLORREF> pixels;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) pixels.push_back(image.PixelAt(x, y));
    }
    return pixels;
  }
};

TEST_F(OptionBandTest, TheOptionBandAfterALanguageChangeLooksAsInAPaneMadeInThatLanguage) {
  std::vector<COLORREF> made_in_chinese;
  CRect band_top;
  {
    order_ticket_test::UiLanguage scope(order_ticket_test::kSimplifiedChinese);
    CConfigData::GetInstance()->SetLangue(order_ticket_test::kSimplifiedChinese);
    MakeTicket(3);
    ASSERT_FALSE(HasFatalFailure());
    pane_->SetLang(order_ticket_test::kSimplifiedChinese);
    win32::PumpUntilIdleForTesting();
    const CRect band = PaneItem(adv_order_ids::kOptionGroup);
    // The caption and the frame's top line, left of the kind list.
    band_top = CRect(band.left, band.top, band.right, band.top + 14);
    made_in_chinese = Pixels(band_top);
    pane_->DestroyWindow();
    pane_ = nullptr;
  }
  CConfigData::GetInstance()->SetLangue(order_ticket_test::kEnglish);
  {
    order_ticket_test::UiLanguage english(order_ticket_test::kEnglish);
    MakeTicket(3);
    ASSERT_FALSE(HasFatalFailure());
    win32::PumpUntilIdleForTesting();
    order_ticket_test::WritePng(pane_->GetSafeHwnd(), "option_band_before_switch_en");
  }
  order_ticket_test::UiLanguage chinese(order_ticket_test::kSimplifiedChinese);
  CConfigData::GetInstance()->SetLangue(order_ticket_test::kSimplifiedChinese);
  pane_->SetLang(order_ticket_test::kSimplifiedChinese);
  win32::PumpUntilIdleForTesting();
  order_ticket_test::WritePng(pane_->GetSafeHwnd(), "option_band_after_switch_zh_CN");
  ASSERT_EQ(PaneItem(adv_order_ids::kOptionGroup).TopLeft(), band_top.TopLeft());
  EXPECT_TRUE(Pixels(band_top) == made_in_chinese) << "the old caption's gap or text is left in the frame";
  pane_->DestroyWindow();
  pane_ = nullptr;
  CConfigData::GetInstance()->SetLangue(order_ticket_test::kEnglish);
}

}  // namespace
}  // namespace pane_test
