// The trigger panel inside the advanced order pane: its titles and direction texts, the sign
// of a target price, the minus key, the pane's buy key and the zoomed-out layout.
#include <gtest/gtest.h>

#include "adv_order_pane_ids.h"
#include "config_store/config_data.h"
#include "order_ticket_test_support.h"
#include "panel_test_support.h"
#include "panels/panel_ids.h"
#include "panels/trigger_ctl.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace pane_test {
namespace {

using namespace panel_ids;

constexpr UINT kPanelMinusKey = 189;
// Has to agree with the 116 in the hot key text "116,0" that the buy key test sets.
constexpr UINT kPanelF5 = 116;

class TriggerPanelTest : public OwnPanelTest {
 protected:
  // The standard mode and the hot keys are not part of the pane and would reach later tests.
  // Resetting them here also covers a test that stops early at an ASSERT.
  void TearDown() override {
    CConfigData::GetInstance()->SetEnableStrandard(0);
    SetHotKeysForTesting(u"", u"");
    OwnPanelTest::TearDown();
  }
  // In the panel's client coordinates, the same as the panel's recorded rectangles, so the two can
  // be compared directly.
  CRect ItemRect(UINT id) const {
    CRect rect;
    PanelItem(1, id)->GetWindowRect(&rect);
    PanelWindow(1)->ScreenToClient(&rect);
    return rect;
  }
};

TEST_F(TriggerPanelTest, TheKindGivesTheTitleAndTheDirectionText) {
  // Starts with the down kind, so the change to kind 1 shows the one shared panel rewriting its
  // title, direction text and direction, not a new panel starting out right.
  MakeTicket(2);
  EXPECT_EQ(CString(u"Down Trigger"), PanelText(2, kTriggerGroup));
  EXPECT_EQ(CString(u"(Target Price < Market Price)"), PanelText(2, kTriggerDirection));
  EXPECT_FALSE(pane_->GetPanel(2)->IsUpTrigger());
  SelectKind(1);
  EXPECT_EQ(pane_->GetPanel(1), pane_->GetPanel(2)) << "one panel for both kinds";
  EXPECT_EQ(CString(u"Up Trigger"), PanelText(1, kTriggerGroup));
  EXPECT_EQ(CString(u"(Target Price > Market Price)"), PanelText(1, kTriggerDirection));
  EXPECT_TRUE(pane_->GetPanel(1)->IsUpTrigger());
}

TEST_F(TriggerPanelTest, ANegativeTargetPassesOnlyForASpread) {
  struct Case {
    const char16_t* symbol;
    bool sent;
  };
  const Case cases[] = {{u"HSIF4-G4", true}, {u"HSIF4", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(CStringA(c.symbol).GetString());
    MakeTicket(1, c.symbol);
    TypeInPanel(1, kTriggerPriceEdit, u"-5");
    order_ticket_test::ModalScript script;
    // An answer is queued only where the order should be refused. For the spread the script stays
    // empty, so the same check for nothing remaining holds in both cases.
    if (!c.sent) {
      script.End(IDOK, [](HWND box) {
        EXPECT_NE(std::u16string::npos,
                  order_ticket_test::StaticTexts(box).find(u"A negative price is not allowed for this symbol."));
      });
    }
    Click(adv_order_ids::kBuyButton);
    EXPECT_EQ(0u, script.remaining());
    // The pane is new for each case, so its list of sent orders starts empty. The ASSERT also
    // guards the access to sent[0] below.
    ASSERT_EQ(c.sent ? 1u : 0u, pane_->sent.size());
    if (c.sent) EXPECT_STREQ("-5.0", pane_->sent[0].trigger.TriggerPrice);
    pane_->DestroyWindow();
    pane_ = nullptr;
  }
}

TEST_F(TriggerPanelTest, MinusWithoutASymbolIsRefusedAndNeverReachesTheEdit) {
  MakeTicket(1);
  // MakeTicket needs a symbol to build the ticket, so the edit is emptied only afterwards.
  pane_->GetDlgItem(adv_order_ids::kSymbolEdit)->SetWindowText(u"");
  order_ticket_test::ModalScript script;
  script.End(IDOK, [](HWND box) {
    EXPECT_NE(std::u16string::npos, order_ticket_test::StaticTexts(box).find(u"A negative price"));
  });
  EXPECT_TRUE(PanelKey(1, kTriggerPriceEdit, kPanelMinusKey));
  EXPECT_EQ(0u, script.remaining());
  // Find gives -1 when the character is absent. The panel took the key, so PanelKey did not
  // dispatch it and no minus could be typed.
  EXPECT_EQ(-1, PanelText(1, kTriggerPriceEdit).Find(u'-'));
}

TEST_F(TriggerPanelTest, ThePanesBuyKeyWorksInsideThePanelOnlyWithStandardModeOff) {
  // The key code comes first and the modifier second; 0 means no modifier. The hot key is set
  // before the pane is made.
  SetHotKeysForTesting(u"116,0", u"");
  MakeTicket(1);
  TypeInPanel(1, kTriggerPriceEdit, u"25010");
  CConfigData::GetInstance()->SetEnableStrandard(1);
  PanelKey(1, kTriggerPriceEdit, kPanelF5);
  EXPECT_TRUE(pane_->sent.empty());
  CConfigData::GetInstance()->SetEnableStrandard(0);
  // The message PanelKey builds carries no modifier, so Ctrl has to be down in the key state, and
  // pumped through, before F5 is pressed.
  win32::KeyDownForTesting(VK_CONTROL);
  win32::PumpUntilIdleForTesting();
  PanelKey(1, kTriggerPriceEdit, kPanelF5);
  win32::KeyUpForTesting(VK_CONTROL);
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(pane_->sent.empty()) << "Ctrl is not the key's modifier";
  // The third press is the only one that may send: the first met standard mode and the second had
  // Ctrl held. A count of exactly 1 therefore covers all three.
  EXPECT_TRUE(PanelKey(1, kTriggerPriceEdit, kPanelF5));
  ASSERT_EQ(1u, pane_->sent.size());
  EXPECT_TRUE(pane_->sent[0].buy);
  EXPECT_STREQ("25010.0", pane_->sent[0].trigger.TriggerPrice);
}

TEST_F(TriggerPanelTest, ZoomingBackPutsEveryControlWhereItWas) {
  MakeTicket(1);
  const auto* panel = dynamic_cast<CTriggerCtl*>(pane_->GetPanel(1));
  ASSERT_NE(nullptr, panel);
  // A copy, so the places from before the zoom stay available whatever the panel records later.
  const adv_order_panels::RectMap before = panel->GetRecordedRects();
  // With an empty map both loops over it would pass without comparing anything.
  ASSERT_FALSE(before.empty());
  // Checks first that the recorded places are the real ones; otherwise the same comparison after
  // zooming back would mean little.
  for (const auto& [id, rect] : before) EXPECT_EQ(rect, ItemRect(id)) << id;
  pane_->ZoomTo(true);
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(panel->IsZoomedOut());
  // The spin, attached again, takes the right end of the edit's place.
  CRect edit_and_spin;
  // The two controls are measured together: their union has to fill the edit's zoomed-out place,
  // 120 wide and 30 high, however they divide it.
  edit_and_spin.UnionRect(ItemRect(kTriggerPriceEdit), ItemRect(kTriggerSpin));
  EXPECT_EQ(CRect(105, 25, 225, 55), edit_and_spin);
  EXPECT_EQ(CRect(5, 60, 285, 90), ItemRect(kTriggerDirection));
  pane_->ZoomTo(false);
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(panel->IsZoomedOut());
  for (const auto& [id, rect] : before) EXPECT_EQ(rect, ItemRect(id)) << id;
}

}  // namespace
}  // namespace pane_test
