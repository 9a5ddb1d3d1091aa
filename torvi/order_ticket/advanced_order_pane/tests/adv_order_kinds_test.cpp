// The advanced order pane's kind lists, the panel swap of a kind change and what it does to
// the pane's height.
#include <gtest/gtest.h>

#include "adv_order_pane_ids.h"
#include "common_api/comm_data.h"
#include "pane_test_support.h"

namespace pane_test {
namespace {

using namespace adv_order_ids;

class KindTest : public PaneTest {
 protected:
  void SetProducts(int bull_bear, int ping_pong, int market_making, int ping_pong2) {
    CCommData* data = CCommData::GetInstance();
    data->SetBullBearType(bull_bear);
    data->SetPingPongType(ping_pong);
    data->SetMMOrderType(market_making);
    data->SetPingPong2Type(ping_pong2);
  }
  void TearDown() override {
    SetProducts(0, 0, 0, 0);
    PaneTest::TearDown();
  }
  void Apply(const CString& symbol) { Type(kSymbolEdit, symbol); }
};

TEST_F(KindTest, TheFullListOffersTheExtraKindsInTurn) {
  struct Case {
    int bull_bear, ping_pong, market_making, ping_pong2;
    std::map<int, int> kinds;
  };
  const std::map<int, int> base = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
  auto with = [&](std::map<int, int> extra) {
    std::map<int, int> kinds = base;
    kinds.insert(extra.begin(), extra.end());
    return kinds;
  };
  const Case cases[] = {
      {0, 0, 0, 0, base},
      {0, 0, 1, 1, with({{7, 9}, {8, 10}})},
      {1, 1, 1, 1, with({{7, 7}, {8, 8}, {9, 9}, {10, 10}})},
      {0, 1, 0, 0, with({{7, 8}})},
  };
  for (const Case& c : cases) {
    SetProducts(c.bull_bear, c.ping_pong, c.market_making, c.ping_pong2);
    ASSERT_TRUE(MakePane());
    EXPECT_EQ(c.kinds, pane_->GetKindMap()) << c.bull_bear << c.ping_pong << c.market_making << c.ping_pong2;
    CComboBox* combo = static_cast<CComboBox*>(pane_->GetDlgItem(kKindCombo));
    EXPECT_EQ(static_cast<int>(c.kinds.size()), combo->GetCount());
    pane_->DestroyWindow();
    pane_ = nullptr;
  }
  SetProducts(0, 0, 1, 1);
  ASSERT_TRUE(MakePane());
  EXPECT_EQ(10, pane_->KindOfIndex(8)) << "bull-and-bear and ping-pong off: index 8 is ping-pong 2";
  EXPECT_EQ(0, pane_->KindOfIndex(-1));
  EXPECT_EQ(0, pane_->KindOfIndex(9));
}

TEST_F(KindTest, AKindWithoutARegisteredPanelIsNotOffered) {
  adv_order_panels::UnregisterPanel(3);
  adv_order_panels::UnregisterPanel(4);
  ASSERT_TRUE(MakePane());
  EXPECT_EQ((std::map<int, int>{{0, 0}, {1, 1}, {2, 2}, {3, 5}, {4, 6}}), pane_->GetKindMap());
  Apply(u"NK225H4");
  EXPECT_EQ((std::map<int, int>{{0, 0}}), pane_->GetKindMap()) << "NHK without a stop-limit panel";
}

TEST_F(KindTest, StockOptionsAndNhkSymbolsOfferNormalAndStopLimitOnly) {
  SetProducts(1, 1, 0, 1);
  ASSERT_TRUE(MakePane());
  Apply(u"TCH300C4");
  EXPECT_EQ((std::map<int, int>{{0, 0}, {1, 4}}), pane_->GetKindMap()) << "a stock option";
  Apply(u"NK225H4");
  EXPECT_EQ((std::map<int, int>{{0, 0}, {1, 4}}), pane_->GetKindMap()) << "an NHK symbol";
  SetProducts(0, 0, 1, 0);
  Apply(u"HSIF4");
  Apply(u"NK225H4");
  EXPECT_EQ((std::map<int, int>{{0, 0}, {1, 4}, {2, 9}}), pane_->GetKindMap()) << "with market making";
  Apply(u"HSIF4");
  EXPECT_EQ(8u, pane_->GetKindMap().size()) << "a future offers the full list again";
}

TEST_F(KindTest, AKindChangeSwapsPanelsAndTheHeightComesBackExactly) {
  SetProducts(0, 1, 0, 0);
  ASSERT_TRUE(MakePane());
  Apply(u"HSIF4");
  const int initial = PaneHeight();

  SelectKind(3);
  EXPECT_EQ(initial + 111, PaneHeight()) << "OCO: band 26 and panel 85";
  EXPECT_EQ(3, pane_->GetCurrentKind());
  EXPECT_TRUE(Visible(kBuyRadio));
  EXPECT_TRUE(Visible(kSellRadio));
  EXPECT_TRUE(Visible(kBuyButton));
  EXPECT_FALSE(Visible(kSellButton)) << "direction buy: SELL gives way to its Esc label";
  EXPECT_TRUE(Visible(kCancelBuyLabel));
  EXPECT_EQ((std::vector<std::string>{"Create 2269", "SetPriceProperty 0 1 1", "SetSymbol HSIF4", "SetZoom 0"}),
            CallsOf(3));
  EXPECT_FALSE(Enabled(kValidityCombo)) << "a condition kind sends TODAY";

  PanelCalls().clear();
  SelectKind(8);
  EXPECT_EQ(initial + 111, PaneHeight()) << "OCO out, ping-pong in";
  EXPECT_FALSE(ScopedFakePanels::Made(3)->IsWindowVisible());
  EXPECT_TRUE(ScopedFakePanels::Made(8)->IsWindowVisible());
  EXPECT_TRUE(Visible(kBuyRadio)) << "the ping-pong panel shows the radios again";
  EXPECT_EQ((std::vector<std::string>{"Create 3335", "SetPriceProperty 0 1 1", "SetSymbol HSIF4", "SetZoom 0"}),
            CallsOf(8));

  SelectKind(0);
  EXPECT_EQ(initial, PaneHeight());
  EXPECT_FALSE(Visible(kBuyRadio));
  EXPECT_TRUE(Visible(kSellButton));
  EXPECT_FALSE(Visible(kCancelBuyLabel));
  EXPECT_TRUE(Enabled(kValidityCombo));

  SelectKind(4);
  EXPECT_EQ(initial + kFakePanelHeight, PaneHeight()) << "a stop-limit panel grows the pane by its own height";
  SelectKind(3);
  EXPECT_EQ(initial + 111, PaneHeight());
  EXPECT_EQ((std::vector<std::string>{"SetPriceProperty 0 1 1", "SetSymbol HSIF4"}), CallsOf(3))
      << "shown again: made once, no second zoom";
  SelectKind(0);
  EXPECT_EQ(initial, PaneHeight());
}

TEST_F(KindTest, TheTriggerKindsLockTheirRulesAndLiftThemWhenLeft) {
  ASSERT_TRUE(MakePane());
  Apply(u"HSIF4");
  const int initial = PaneHeight();
  SelectKind(1);
  EXPECT_EQ(initial + 60, PaneHeight());
  EXPECT_EQ((std::vector<std::string>{"Create 2006", "SetTriggerKind 1", "SetUpTrigger 1", "SetPriceProperty 0 1 1",
                                      "SetSymbol HSIF4"}),
            CallsOf(1));
  EXPECT_FALSE(Visible(kAOCheck)) << "no AO for a condition kind";
  PanelCalls().clear();
  SelectKind(2);
  EXPECT_EQ(initial + 60, PaneHeight()) << "the same panel, turned round";
  EXPECT_EQ(
      (std::vector<std::string>{"SetTriggerKind 2", "SetUpTrigger 0", "SetPriceProperty 0 1 1", "SetSymbol HSIF4"}),
      CallsOf(1));
  SelectKind(0);
  EXPECT_EQ(initial, PaneHeight());
  EXPECT_TRUE(Visible(kAOCheck)) << "HSIF4 allows AO again at TODAY";
}

TEST_F(KindTest, ADateValidityGoesBackToTodayOnAKindChange) {
  ASSERT_TRUE(MakePane());
  Apply(u"HSIF4");
  const int initial = PaneHeight();
  SelectValidity(CADVOrderDlg::kDate);
  EXPECT_EQ(initial + 35, PaneHeight());
  EXPECT_TRUE(Visible(kDatePicker));
  SelectValidity(CADVOrderDlg::kToday);
  EXPECT_EQ(initial, PaneHeight());
  EXPECT_FALSE(Visible(kDatePicker));

  SelectValidity(CADVOrderDlg::kDate);
  SelectKind(4);
  EXPECT_EQ(CADVOrderDlg::kToday, pane_->GetValidity());
  EXPECT_FALSE(Visible(kDatePicker));
  EXPECT_EQ(initial + kFakePanelHeight, PaneHeight()) << "the date row gave its 35 back";
}

TEST_F(KindTest, ClearingKeepsTheKindOnlyUnderTheKeepKindBox) {
  ASSERT_TRUE(MakePane());
  Apply(u"HSIF4");
  const int initial = PaneHeight();
  SelectKind(4);
  PanelCalls().clear();
  pane_->ClearData();
  EXPECT_EQ(0, pane_->GetCurrentKind());
  EXPECT_EQ(initial, PaneHeight());
  EXPECT_EQ((std::vector<std::string>{"ResetPanel"}), CallsOf(4));

  Apply(u"HSIF4");
  SelectKind(4);
  Click(kKeepKind);
  EXPECT_FALSE(Enabled(kKindCombo));
  PanelCalls().clear();
  pane_->ClearData();
  EXPECT_EQ(4, pane_->GetCurrentKind());
  EXPECT_TRUE(ScopedFakePanels::Made(4)->IsWindowVisible());
  EXPECT_TRUE(CallsOf(4).empty()) << "no reset under keep kind";
}

}  // namespace
}  // namespace pane_test
