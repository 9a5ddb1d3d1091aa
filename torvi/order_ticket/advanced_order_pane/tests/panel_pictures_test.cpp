// Pictures of each condition panel inside the advanced order pane, in English and simplified
// Chinese, normal and (for the trigger, OCO and ping-pong panels) zoomed out. Each picture's
// panel area must hold text: dark pixels on the panel's grey.
#include <gtest/gtest.h>

#include <string>

#include "adv_order_pane_ids.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "order_ticket_test_support.h"
#include "panel_test_support.h"
#include "panels/market_maker_order.h"
#include "panels/panel_ids.h"
#include "win32/ui_test_hooks.h"

namespace pane_test {
namespace {

class PanelPictureTest : public OwnPanelTest {
 protected:
  // The dark pixels inside the panel's place in the pane.
  int InkInPanel(int kind) {
    CRect rect;
    PanelWindow(kind)->GetWindowRect(&rect);
    pane_->ScreenToClient(&rect);
    return order_ticket_test::InkPixels(pane_->GetSafeHwnd(), rect);
  }
  void Picture(int kind, const std::string& name) {
    win32::PumpUntilIdleForTesting();
    EXPECT_GT(InkInPanel(kind), 50) << name;
    order_ticket_test::WritePng(pane_->GetSafeHwnd(), name);
  }
};

TEST_F(PanelPictureTest, EachPanelInThePaneInEnglishAndSimplifiedChinese) {
  const int kinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
  struct Language {
    int number;
    const char* suffix;
  };
  const Language languages[] = {{order_ticket_test::kEnglish, "en"}, {order_ticket_test::kSimplifiedChinese, "zh_CN"}};
  for (const Language& language : languages) {
    order_ticket_test::UiLanguage scope(language.number);
    CConfigData::GetInstance()->SetLangue(language.number);
    for (int kind : kinds) {
      SCOPED_TRACE("kind " + std::to_string(kind));
      MakeTicket(kind);
      pane_->SetLang(language.number);
      Picture(kind, "panel_" + std::to_string(kind) + "_" + language.suffix);
      pane_->DestroyWindow();
      pane_ = nullptr;
      if (kind != 1 && kind != 3 && kind != 8) continue;
      // Zoomed out before the kind is chosen, as the panel is then made for that layout.
      ASSERT_TRUE(MakePane());
      pane_->ZoomTo(true);
      Type(adv_order_ids::kSymbolEdit, u"HSIF4");
      SelectKind(kind);
      pane_->SetLang(language.number);
      Picture(kind, "panel_" + std::to_string(kind) + "_zoomed_" + language.suffix);
      pane_->DestroyWindow();
      pane_ = nullptr;
    }
  }
  CConfigData::GetInstance()->SetLangue(order_ticket_test::kEnglish);
}

TEST_F(PanelPictureTest, TheMarketMakerPanelWithAStrategyInEnglishAndSimplifiedChinese) {
  CCommData::GetInstance()->SetMMOrderType(1);
  for (const auto& [number, suffix] :
       {std::pair{order_ticket_test::kEnglish, "en"}, std::pair{order_ticket_test::kSimplifiedChinese, "zh_CN"}}) {
    order_ticket_test::UiLanguage scope(number);
    CConfigData::GetInstance()->SetLangue(number);
    MakeTicket(9);
    auto& panel = static_cast<CMarketMakerOrder&>(Panel(9));
    panel.ApplyFeeds({{1, 11, "HKF"}, {2, 12, "NHK"}});
    panel.ApplyStrategies({{3, 2, "Spread over two legs"}});
    auto* strategies = static_cast<CComboBox*>(PanelItem(9, panel_ids::kMmStrategyList));
    strategies->SetCurSel(1);
    PanelWindow(9)->SendMessage(WM_COMMAND, MAKEWPARAM(panel_ids::kMmStrategyList, CBN_SELCHANGE),
                                reinterpret_cast<LPARAM>(strategies->GetSafeHwnd()));
    CGridWithHdrList& legs = panel.GetLegList();
    legs.SetItemText(0, 2, u"HSIF4");
    legs.SetItemText(0, 3, u"HKF");
    panel.SetBidPrice(17990);
    panel.SetAskPrice(18010);
    pane_->SetLang(number);
    EXPECT_TRUE(PanelItem(9, panel_ids::kMmLegList)->IsWindowVisible());
    Picture(9, std::string("panel_9_strategy_") + suffix);
    pane_->DestroyWindow();
    pane_ = nullptr;
  }
  CCommData::GetInstance()->SetMMOrderType(0);
  CConfigData::GetInstance()->SetLangue(order_ticket_test::kEnglish);
}

}  // namespace
}  // namespace pane_test
