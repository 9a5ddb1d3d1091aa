// The OCO, stop limit, enhanced stop and bull and bear panels inside the advanced order
// pane: their labels, steps, checks and rounding, their Escape messages and OCO's
// zoomed-out layout.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "adv_order_pane_ids.h"
#include "order_ticket_test_support.h"
#include "panel_test_support.h"
#include "panels/oco_ctl.h"
#include "panels/panel_ids.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace pane_test {
namespace {

using namespace panel_ids;

// Adds a symbol with two decimal places and no tick, for the case where the step can't come from a
// tick.
class PricePanelTest : public OwnPanelTest {
 protected:
  void SetUp() override {
    OwnPanelTest::SetUp();
    // Two places without a tick.
    PlantSymbol("TWOPL4", "CME", "00000000000000000000", 2, 100, 0);
  }
};

// Runs each case on a pane of its own, so typed values and check boxes do not carry over. The
// pane's price is 5 throughout; the prices under test go into the panel.
TEST_F(PricePanelTest, EachPanelShowsAndChecksItsValues) {
  struct Case {
    const char* name;
    int kind;
    const char16_t* symbol;
    std::function<void(PricePanelTest&)> run;
  };
  // Looks the panel up on each call, because the pane and its panel are remade for every case.
  auto oco = [](PricePanelTest& t) -> IConditionPanel& { return t.Panel(3); };
  const Case cases[] = {
      {"OCO side 1", 3, u"HSIF4",
       [&](PricePanelTest& t) {
         t.TypeInPanel(3, kOcoStopEdit, u"24980");
         oco(t).SetReferencePrice(25000, 1);
         EXPECT_EQ(CString(u"<25,000"), t.PanelText(3, kOcoReference));
         // No toler has been typed yet, so the stop shows unchanged: 24980 appears as 24980.00.
         EXPECT_EQ(CString(u"24980.00"), t.PanelText(3, kOcoTolerPrice)) << "two places after the reference";
         t.TypeInPanel(3, kOcoTolerEdit, u"5");
         // Side 1 subtracts: 24980 - 5 = 24975, now without decimals.
         EXPECT_EQ(CString(u"24975"), t.PanelText(3, kOcoTolerPrice)) << "stop less toler, the symbol's places";
       }},
      {"OCO side -1", 3, u"HSIF4",
       [&](PricePanelTest& t) {
         t.TypeInPanel(3, kOcoStopEdit, u"24980");
         oco(t).SetReferencePrice(25000, -1);
         EXPECT_EQ(CString(u"25,000"), t.PanelText(3, kOcoReference));
         // PanelText also gives an empty text for an absent control; the 24985 expected below
         // shows that the control is there.
         EXPECT_EQ(CString(u""), t.PanelText(3, kOcoTolerPrice));
         t.TypeInPanel(3, kOcoTolerEdit, u"5");
         // Side -1 adds: 24980 + 5 = 24985.
         EXPECT_EQ(CString(u"24985"), t.PanelText(3, kOcoTolerPrice)) << "stop plus toler";
       }},
      {"stop limit grouping", 4, u"HSIF4",
       [](PricePanelTest& t) {
         t.TypeInPanel(4, panel_ids::kStopLimitText, u"1,234.5");
         EXPECT_DOUBLE_EQ(1234.5, t.Panel(4).GetStopPrice());
       }},
      {"stop limit steps by the tick", 4, u"NQH4",
       [](PricePanelTest& t) {
         t.TypeInPanel(4, panel_ids::kStopLimitText, u"5.25");
         // The step is 0.25 for this symbol: 5.25 goes up to 5.50, then two clicks down take off
         // 0.50 and leave 5.00.
         t.Spin(4, kStopLimitSpin, 1);
         EXPECT_EQ(CString(u"5.50"), t.PanelText(4, panel_ids::kStopLimitText));
         t.Spin(4, kStopLimitSpin, -2);
         EXPECT_EQ(CString(u"5.00"), t.PanelText(4, panel_ids::kStopLimitText));
       }},
      {"stop limit steps by 0.01 without a tick", 4, u"TWOPL4",
       [](PricePanelTest& t) {
         t.TypeInPanel(4, panel_ids::kStopLimitText, u"5.25");
         // With no tick the step is one unit of the second decimal place, so 5.25 becomes 5.26.
         t.Spin(4, kStopLimitSpin, 1);
         EXPECT_EQ(CString(u"5.26"), t.PanelText(4, panel_ids::kStopLimitText));
       }},
      {"enhanced stop trailing without a step", 5, u"HSIF4",
       [](PricePanelTest& t) {
         t.TypeInPanel(5, kEnhancedTriggerEdit, u"25030");
         // The click toggles trailing on, which makes the step required; the second click below
         // toggles it off again, and a step of 0 then passes.
         t.ClickInPanel(5, kEnhancedTrailingCheck);
         order_ticket_test::ModalScript script;
         // The answer has to be queued before CheckInput, because the message box is modal and the
         // call does not return until the box is ended.
         script.End(IDOK, [](HWND box) {
           EXPECT_NE(std::u16string::npos, order_ticket_test::StaticTexts(box).find(u"must be above 0"));
         });
         EXPECT_FALSE(t.Panel(5).CheckInput());
         // Nothing remaining means the box did come up; a check that failed silently would leave
         // the entry in the script.
         EXPECT_EQ(0u, script.remaining());
         t.ClickInPanel(5, kEnhancedTrailingCheck);
         t.TypeInPanel(5, kEnhancedStepEdit, u"0");
         EXPECT_TRUE(t.Panel(5).CheckInput()) << "without trailing the step is not asked for";
       }},
      {"bull and bear stops at the stop loss", 7, u"NQH4",
       [](PricePanelTest& t) {
         t.TypeInPanel(7, kBullBearGainEdit, u"5.25");
         t.TypeInPanel(7, kBullBearLossEdit, u"5.30");
         t.TypeInPanel(7, kBullBearTolerEdit, u"5.30");
         order_ticket_test::ModalScript script;
         script.End(IDOK);
         // The gain of 5.25 lies on the 0.25 grid and passes. The loss of 5.30 does not: it brings
         // up the single box and becomes 5.25. The toler is off the grid too but keeps 5.30,
         // because the check has already ended.
         EXPECT_FALSE(t.Panel(7).CheckInput());
         EXPECT_EQ(1u, script.seen().size()) << "one message: the loss toler is not tested";
         EXPECT_EQ(CString(u"5.25"), t.PanelText(7, kBullBearLossEdit)) << "moved onto the grid";
         EXPECT_EQ(CString(u"5.30"), t.PanelText(7, kBullBearTolerEdit));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeTicket(c.kind, c.symbol, u"5");
    c.run(*this);
    pane_->DestroyWindow();
    // The lookups test pane_ only for null, so it must not go on pointing at the destroyed pane.
    pane_ = nullptr;
  }
}

// A message of 0 marks a panel that takes Escape without sending the pane a cancel message.
// PanelKey has to return true in both situations, so Escape is not dispatched any further.
TEST_F(PricePanelTest, EscapeInAPanelSendsItsMessageOrIsSwallowed) {
  struct Case {
    int kind;
    UINT edit;
    UINT message;
  };
  const Case cases[] = {
      {3, kOcoStopEdit, adv_order_ids::kWmOcoCancel},
      {4, panel_ids::kStopLimitText, 0},
      {5, kEnhancedTriggerEdit, adv_order_ids::kWmEnhancedStopCancel},
      {7, kBullBearGainEdit, 0},
      {1, kTriggerPriceEdit, 0},
      {6, kTimeToSendTime, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    MakeTicket(c.kind);
    // The spy needs the pane's window, so it starts after MakeTicket. It keeps all four cancel
    // messages, not just the expected one, so a cancel that belongs to another panel, or a second
    // copy, fails the comparison.
    win32::MessageSpyForTesting spy(pane_->GetSafeHwnd());
    spy.KeepOnly({adv_order_ids::kWmOcoCancel, adv_order_ids::kWmEnhancedStopCancel, adv_order_ids::kWmPingPongCancel,
                  adv_order_ids::kWmPingPong2Cancel});
    EXPECT_TRUE(PanelKey(c.kind, c.edit, VK_ESCAPE));
    EXPECT_EQ(c.message == 0 ? std::vector<UINT>{} : std::vector<UINT>{c.message}, spy.ids()) << spy.Trace();
    pane_->DestroyWindow();
    pane_ = nullptr;
  }
}

TEST_F(PricePanelTest, AnOcoPanelMadeZoomedOutTakesItsFixedPlaces) {
  ASSERT_TRUE(MakePane());
  // The zoom comes before the kind is chosen, so the panel is created into the zoomed-out state
  // instead of being switched to it. MakeTicket would not leave room for this order.
  pane_->ZoomTo(true);
  Type(adv_order_ids::kSymbolEdit, u"HSIF4");
  SelectKind(3);
  auto* panel = dynamic_cast<COcoCtl*>(pane_->GetPanel(3));
  ASSERT_NE(nullptr, panel);
  EXPECT_TRUE(panel->IsZoomedOut());
  // Gives the control's rectangle in the panel's client coordinates, so the expected numbers do
  // not depend on where the pane stands on the screen.
  auto place = [&](UINT id) {
    CRect rect;
    PanelItem(3, id)->GetWindowRect(&rect);
    PanelWindow(3)->ScreenToClient(&rect);
    return rect;
  };
  CRect client;
  PanelWindow(3)->GetClientRect(&client);
  EXPECT_EQ(client, place(kOcoGroup));
  EXPECT_EQ(CRect(5, 25, 105, 55), place(kOcoStopLabel));
  EXPECT_EQ(CRect(230, 25, 330, 55), place(kOcoReference));
  EXPECT_EQ(CRect(5, 60, 105, 90), place(kOcoTolerLabel));
  EXPECT_EQ(CRect(230, 60, 330, 90), place(kOcoTolerPrice));
  CRect toler;
  // The edit and its spin share one place of 120 by 30. Only their union is tested, so the width
  // of the spin itself is left open.
  toler.UnionRect(place(kOcoTolerEdit), place(kOcoTolerSpin));
  EXPECT_EQ(CRect(105, 60, 225, 90), toler);
}

}  // namespace
}  // namespace pane_test
