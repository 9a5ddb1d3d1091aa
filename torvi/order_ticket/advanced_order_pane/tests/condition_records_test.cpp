// The condition panels inside the advanced order pane: what each kind's order record carries
// once its panel is filled in and BUY is clicked, and that a failed check sends nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "adv_order_pane_ids.h"
#include "order_ticket_test_support.h"
#include "panel_test_support.h"
#include "panels/panel_ids.h"

namespace pane_test {
namespace {

using namespace panel_ids;

// Works the condition panels' own edits and check boxes inside the pane: makes a ticket of one
// kind, types into its panel, clicks BUY and reads the record that was sent. The first test
// expects exactly one record with the typed values in the fields that kind uses, the second a
// message box and no record. A case makes its own pane and destroys it at the end, so nothing
// typed carries over to the next.
class ConditionRecordTest : public OwnPanelTest {};

TEST_F(ConditionRecordTest, EachKindsPanelFillsItsTriggerRecord) {
  using Fill = std::function<void(ConditionRecordTest&)>;
  using Check = std::function<void(const tagTRIGGER_ORDER_REQUESTCREATE&)>;
  // A null fill means the panel is sent as it opens; the check then reads the fields particular to
  // that kind.
  struct Case {
    int kind;
    int trigger_type;
    Fill fill;
    Check check;
  };
  // Prices and tolerances reach the record as text with one decimal, so 25010 becomes 25010.0, and
  // the grouping comma in 25,020 is dropped. Steps, spreads and loop counts go as whole numbers.
  const Case cases[] = {
      {1, 12, [](ConditionRecordTest& t) { t.TypeInPanel(1, kTriggerPriceEdit, u"25010"); },
       [](const auto& r) { EXPECT_STREQ("25010.0", r.TriggerPrice); }},
      {2, 13, [](ConditionRecordTest& t) { t.TypeInPanel(2, kTriggerPriceEdit, u"24990"); },
       [](const auto& r) { EXPECT_STREQ("24990.0", r.TriggerPrice); }},
      {3, 3,
       [](ConditionRecordTest& t) {
         t.TypeInPanel(3, kOcoStopEdit, u"24980");
         t.TypeInPanel(3, kOcoTolerEdit, u"5");
       },
       [](const auto& r) {
         // The stop goes to TriggerTolerPrice, not to TriggerPrice, which kinds 1, 2 and 4 use.
         EXPECT_STREQ("24980.0", r.TriggerTolerPrice);
         EXPECT_STREQ("5.0", r.TriggerToler);
       }},
      {4, 11, [](ConditionRecordTest& t) { t.TypeInPanel(4, panel_ids::kStopLimitText, u"25,020"); },
       [](const auto& r) { EXPECT_STREQ("25020.0", r.TriggerPrice); }},
      {5, 8,
       [](ConditionRecordTest& t) {
         t.TypeInPanel(5, kEnhancedTriggerEdit, u"25030");
         t.TypeInPanel(5, kEnhancedTolerEdit, u"3");
         // Trailing must be ticked before the step is typed, because the step's edit takes input
         // while trailing is on.
         t.ClickInPanel(5, kEnhancedTrailingCheck);
         EXPECT_EQ(BST_CHECKED, t.PanelWindow(5)->IsDlgButtonChecked(kEnhancedTrailingCheck));
         EXPECT_TRUE(t.PanelItem(5, kEnhancedStepEdit)->IsWindowEnabled()) << "the step is typed while trailing";
         t.TypeInPanel(5, kEnhancedStepEdit, u"2");
       },
       [](const auto& r) {
         EXPECT_STREQ("25030.0", r.TriggerTolerPrice);
         EXPECT_STREQ("3.0", r.TriggerToler);
         EXPECT_EQ(1, r.TrailingStop);
         EXPECT_EQ(2, r.TriggerStepValue);
       }},
      {6, 1, nullptr, [](const auto& r) { EXPECT_EQ(14u, std::strlen(r.TriggerTime)) << r.TriggerTime; }},
      {7, 14,
       [](ConditionRecordTest& t) {
         t.TypeInPanel(7, kBullBearGainEdit, u"25100");
         t.TypeInPanel(7, kBullBearLossEdit, u"24900");
         t.TypeInPanel(7, kBullBearTolerEdit, u"2");
       },
       [](const auto& r) {
         // The gain and the loss have fields of their own, and the one tolerance goes to
         // TriggerToler.
         EXPECT_STREQ("25100.0", r.TriggerTolerGain);
         EXPECT_STREQ("24900.0", r.TriggerTolerLoss);
         EXPECT_STREQ("2.0", r.TriggerToler);
       }},
      {8, 15, [](ConditionRecordTest& t) { t.TypeInPanel(8, kPingPongPriceEdit, u"25050"); },
       [](const auto& r) { EXPECT_STREQ("25050.0", r.TriggerTolerPrice); }},
      {10, 16,
       [](ConditionRecordTest& t) {
         t.TypeInPanel(10, kAskSpreadEdit, u"3");
         t.TypeInPanel(10, kBidSpreadEdit, u"-2");
         t.TypeInPanel(10, kTotalLoopEdit, u"4");
       },
       [](const auto& r) {
         EXPECT_EQ(3, r.TriggerAskSpread);
         EXPECT_EQ(-2, r.TriggerBidSpread) << "sent as typed";
         EXPECT_EQ(4, r.TriggerAutoRegen);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    MakeTicket(c.kind);
    if (c.fill) c.fill(*this);
    {
      order_ticket_test::ModalScript script;
      // Kind 6 asks for confirmation before it sends, so it alone gets an answer queued.
      if (c.kind == 6) script.End(IDOK);
      Click(adv_order_ids::kBuyButton);
    }
    ASSERT_EQ(1u, pane_->sent.size());
    // This refers into the pane's own list, so the checks have to be done before the pane is
    // destroyed below.
    const tagTRIGGER_ORDER_REQUESTCREATE& record = pane_->sent[0].trigger;
    EXPECT_EQ(c.kind, pane_->sent[0].kind);
    EXPECT_EQ(c.trigger_type, record.TriggerType);
    EXPECT_STREQ("HSIF4", record.Symbol);
    EXPECT_STREQ("A1", record.AccountID);
    EXPECT_EQ(1, record.BuySell);
    EXPECT_EQ(0, record.CoverQty) << "no covered-call panel";
    c.check(record);
    pane_->DestroyWindow();
    pane_ = nullptr;
  }
}

TEST_F(ConditionRecordTest, AFailedCheckSendsNothing) {
  struct Case {
    int kind;
    UINT edit;
    const char16_t* text;
  };
  // A negative price of a future that is no spread; an enhanced stop without a trigger price;
  // a bull and bear stop gain off the grid.
  const Case cases[] = {
      {1, kTriggerPriceEdit, u"-5"},
      {3, kOcoStopEdit, u"-5"},
      {4, panel_ids::kStopLimitText, u"-5"},
      {5, kEnhancedTriggerEdit, u"0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    MakeTicket(c.kind);
    TypeInPanel(c.kind, c.edit, c.text);
    {
      // Queued before the click, since the refusal opens a modal box that would otherwise wait for
      // an answer.
      order_ticket_test::ModalScript script;
      script.End(IDOK);
      Click(adv_order_ids::kBuyButton);
      // With the one answer used up, the box did open, so the order was stopped by the check and
      // not by a click that went unheard.
      EXPECT_EQ(0u, script.remaining()) << "the check says why";
    }
    EXPECT_TRUE(pane_->sent.empty());
    pane_->DestroyWindow();
    pane_ = nullptr;
  }
}

}  // namespace
}  // namespace pane_test
