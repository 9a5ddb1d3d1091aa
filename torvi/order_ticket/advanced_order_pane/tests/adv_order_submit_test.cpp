// The advanced order pane's submission: what stops it before anything is sent, and the
// request records its fillers build.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>

#include "adv_order_pane_ids.h"
#include "common_api/comm_data.h"
#include "mfc/exception.h"
#include "order_ticket_test_support.h"
#include "pane_test_support.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace pane_test {
namespace {

using namespace adv_order_ids;

// Fills a ticket, clicks BUY or SELL and looks at what reached pane_->sent, where an accepted
// order leaves its kind and trigger record and a refused one leaves nothing. Other tests skip the
// click and call the record fillers directly with a direction, to see the fields they write. The
// symbol goes in first, then the price and quantity, and a condition panel can be set up only
// after its kind is selected. Message boxes are answered by a script that must be in place before
// the click that opens them.
class SubmitTest : public PaneTest {
 protected:
  // The symbol is entered before the price because entering it puts the pane's own price in the
  // field, which would overwrite one given earlier.
  void MakeTicket(const char16_t* symbol, const char16_t* price, const char16_t* quantity = u"2") {
    ASSERT_TRUE(MakePane());
    Type(kSymbolEdit, symbol);
    SetPriceText(price);
    pane_->GetDlgItem(kQtyEdit)->SetWindowText(quantity);
    win32::PumpUntilIdleForTesting();
  }
  // Pumps after the change so that work the pane posts in answer to it is done before the caller
  // goes on.
  void SetPriceText(const char16_t* price) {
    pane_->GetDlgItem(kPriceEdit)->SetWindowText(price);
    win32::PumpUntilIdleForTesting();
  }
};

TEST_F(SubmitTest, ASymbolOfSpacesOnlyIsEmptyAndSendsNothing) {
  MakeTicket(u"HSIF4", u"25000");
  pane_->GetDlgItem(kSymbolEdit)->SetWindowText(u"   ");
  Click(kBuyButton);
  EXPECT_TRUE(pane_->sent.empty());
  // The focus lands on the field to be filled in, which shows that the symbol is what stopped the
  // order.
  EXPECT_EQ(::GetDlgItem(pane_->GetSafeHwnd(), kSymbolEdit), ::GetFocus());
}

TEST_F(SubmitTest, AQuantityOverTheMarketsMaximumIsSelectedForCorrection) {
  // 101 is one above the maximum of 100, the smallest quantity that is refused.
  MakeTicket(u"HSIF4", u"25000", u"101");
  // This click corrects the quantity but sends nothing, so the person sees the new figure before a
  // second click sends it.
  Click(kBuyButton);
  EXPECT_TRUE(pane_->sent.empty());
  EXPECT_EQ(::GetDlgItem(pane_->GetSafeHwnd(), kQtyEdit), ::GetFocus());
  EXPECT_EQ(CString(u"100"), Text(kQtyEdit)) << "the lot rules put it at the maximum";
  Click(kBuyButton);
  EXPECT_EQ(1u, pane_->sent.size()) << "taken as corrected";
}

TEST_F(SubmitTest, AnIncompleteConditionStopsTheOrderWithoutAConfirmation) {
  MakeTicket(u"HSIF4", u"25000");
  SelectKind(3);
  // The panel exists only once its kind has been selected, so its answer is set after SelectKind.
  ScopedFakePanels::Made(3)->values.check = false;
  Click(kBuyButton);
  EXPECT_TRUE(pane_->sent.empty());
  const std::vector<std::string> calls = CallsOf(3);
  ASSERT_FALSE(calls.empty());
  // CheckInput is the last call the panel gets, so none of its values are asked for once the check
  // has failed.
  EXPECT_EQ("CheckInput", calls.back());
  ScopedFakePanels::Made(3)->values.check = true;
  Click(kBuyButton);
  ASSERT_EQ(1u, pane_->sent.size());
  EXPECT_EQ(3, pane_->sent[0].kind);
  EXPECT_EQ(3, pane_->sent[0].trigger.TriggerType);
}

TEST_F(SubmitTest, ATimeToSendOrderWarnsOnceAndGoesOnlyWhenConfirmed) {
  MakeTicket(u"HSIF4", u"25000");
  SelectKind(6);
  {
    // Each script has its own block and is finished before the next begins, so the Cancel meant
    // for BUY cannot answer the box that SELL opens.
    order_ticket_test::ModalScript script;
    script.End(IDCANCEL,
               [](HWND box) { EXPECT_NE(std::u16string::npos, order_ticket_test::StaticTexts(box).find(u"WARNING")); });
    Click(kBuyButton);
  }
  EXPECT_TRUE(pane_->sent.empty());
  {
    order_ticket_test::ModalScript script;
    script.End(IDOK);
    Click(kSellButton);
  }
  ASSERT_EQ(1u, pane_->sent.size());
  EXPECT_EQ(1, pane_->sent[0].trigger.TriggerType);
  // 2 is the sell side; the first click was a BUY, so the side comes from the button that was
  // confirmed.
  EXPECT_EQ(2, pane_->sent[0].trigger.BuySell);
}

TEST_F(SubmitTest, SellingAnEnhancedStopDerivesThePriceWithoutADirection) {
  MakeTicket(u"HSIF4", u"25000");
  SelectKind(5);
  FakePanel* panel = ScopedFakePanels::Made(5);
  panel->values.toler = 5;
  panel->values.toler_price = 100;
  // Escape leaves the pane without a direction, as the next line makes sure, so the sell click
  // cannot lean on one chosen earlier.
  Key(VK_ESCAPE);
  ASSERT_EQ(CADVOrderDlg::kNoDirection, pane_->GetDirection());
  Click(kSellButton);
  ASSERT_EQ(1u, pane_->sent.size());
  // For a sell the tolerance is taken off the trigger price: 100 - 5 = 95. It replaces the 25000
  // typed into the ticket.
  EXPECT_EQ(95, pane_->GetPrice());
  // The derived price is written without a decimal, unlike the tolerance and trigger price below,
  // which carry one.
  EXPECT_STREQ("95", pane_->sent[0].trigger.Price);
  EXPECT_EQ(8, pane_->sent[0].trigger.TriggerType);
  EXPECT_STREQ("5.0", pane_->sent[0].trigger.TriggerToler);
  EXPECT_STREQ("100.0", pane_->sent[0].trigger.TriggerTolerPrice);
}

// A price of 0 goes only when the person gave it. A symbol typed and entered leaves the
// pane's own 0 in the price, which BUY refuses with the pane's box, the price selected for
// the person to type; so does a 0 the host put there for want of a price, and a price the
// person erased. A 0 typed, a step that moved the price, AO and the kinds that do not send
// the pane's price go.
TEST_F(SubmitTest, AZeroPriceThePersonNeverGaveIsRefusedWithThePanesBox) {
  struct Case {
    const char* name;
    const char16_t* symbol;
    std::function<void()> then;
    bool sent;
  };
  // These helpers return a step to be run later, so the table can name steps before any row has a
  // pane. The text is captured by value because it must outlast this call, and pane_ is looked up
  // when the step runs, so it is that row's pane.
  const auto type_price = [this](const std::u16string& text) {
    return [this, text] {
      pane_->GetDlgItem(kPriceEdit)->SetFocus();
      // The characters go one by one to the focused edit, as from a keyboard, since the rule turns
      // on whether the person typed the price.
      for (char16_t ch : text) Key(ch, WM_CHAR);
    };
  };
  const auto choose_kind = [this](int kind) { return [this, kind] { SelectKind(kind); }; };
  const auto click = [this](UINT id) { return [this, id] { Click(id); }; };
  const auto host_price = [this](double price) {
    return [this, price] { pane_->SetAccountSymbolPrice(u"", u"HSIF4", price); };
  };
  const Case cases[] = {
      {"the symbol entered, nothing more", u"HSIF4", nullptr, false},
      {"a price typed", u"HSIF4", type_price(u"17000"), true},
      {"a 0 typed over the 0 shown, for a spread", u"HSIF4-G4", type_price(u"0"), true},
      {"a price typed, then erased", u"HSIF4",
       [&] {
         // The second pair of brackets runs the step at once; without it the step would be built
         // and dropped, and nothing typed.
         type_price(u"5")();
         Key(VK_BACK);
       },
       false},
      {"a step up from 0", u"HSIF4", click(kPriceUp), true},
      {"a step down, which an HKF price stops at 0", u"HSIF4", click(kPriceDown), false},
      {"an auction order", u"HSIF4", click(kAOCheck), true},
      {"an up trigger, which sends the pane's price", u"HSIF4", choose_kind(1), false},
      {"an enhanced stop, whose panel makes the price", u"HSIF4", choose_kind(5), true},
      {"market making, which sends its panel's prices", u"HSIF4", choose_kind(9), true},
      {"the host's fill without a price", u"HSIF4", host_price(DBL_MAX), false},
      {"the host's fill with a price", u"HSIF4", host_price(17250), true},
  };
  // Switched on for the row that selects kind 9, and put back to 0 after the loop.
  CCommData::GetInstance()->SetMMOrderType(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Whether a price was given is remembered by the pane, so each row starts with a new one.
    if (pane_ != nullptr) pane_->DestroyWindow();
    ASSERT_TRUE(MakePane());
    pane_->GetDlgItem(kSymbolEdit)->SetFocus();
    pane_->GetDlgItem(kSymbolEdit)->SetWindowText(c.symbol);
    Key(VK_RETURN);
    // All rows start from the same shown 0, so the text alone cannot tell a refused row from a
    // sent one such as a 0 typed over it.
    ASSERT_EQ(CString(u"0"), Text(kPriceEdit)) << "the entered symbol's price";
    if (c.then) c.then();
    {
      order_ticket_test::ModalScript script;
      // An answer is queued only for rows that are to be refused; the others should open no box.
      if (!c.sent) {
        script.End(IDOK, [](HWND box) {
          EXPECT_NE(std::u16string::npos, order_ticket_test::StaticTexts(box).find(u"WARNING"));
          EXPECT_NE(std::u16string::npos, order_ticket_test::StaticTexts(box).find(u"No price was entered"));
        });
      }
      Click(kBuyButton);
    }
    EXPECT_EQ(c.sent ? 1u : 0u, pane_->sent.size());
    if (!c.sent) {
      EXPECT_EQ(::GetDlgItem(pane_->GetSafeHwnd(), kPriceEdit), ::GetFocus()) << "the price, for the person to type";
    }
  }
  CCommData::GetInstance()->SetMMOrderType(0);
}

// The fillers, as the order sender calls them, one case a row.
TEST_F(SubmitTest, TheFillersBuildTheRecordsAttributes) {
  struct Case {
    const char* name;
    const char16_t* symbol;
    const char16_t* price;
    bool ao;
    int validity;
    const char* price_text;
    int oi;
    int ov;
  };
  using V = CADVOrderDlg::Validity;
  // In these rows OI is 1 with AO and 2 without, and OV follows the validity: FAK 1, FOK 2, TODAY
  // 3, GTC 5. A price gets at least one decimal, so 5 becomes 5.0 while 5.25 stays; a plain 0
  // becomes an empty text, but AO writes 0.
  const Case cases[] = {
      {"AO", u"HSIF4", u"25000", true, V::kToday, "0", 1, 3},
      {"zero price", u"HSIF4", u"0", false, V::kToday, "", 2, 3},
      {"whole price", u"HSIF4", u"5", false, V::kToday, "5.0", 2, 3},
      {"two places", u"NQH4", u"5.25", false, V::kToday, "5.25", 2, 3},
      {"HKF GTC", u"HSIF4", u"25000", false, V::kGtc, "25000.0", 2, 5},
      {"NHK GTC by item data", u"NK225H4", u"25000", false, V::kGtc, "25000.0", 2, 5},
      {"FOK outside HKF", u"NQH4", u"5", false, V::kFok, "5.0", 2, 2},
      {"FAK outside HKF", u"NQH4", u"5", false, V::kFak, "5.0", 2, 1},
  };
  ASSERT_TRUE(MakePane());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings the row's symbol into the one pane they share. The account B9 differs from the
    // current A1 on purpose, to show which of them reaches the record.
    pane_->SetAccountSymbolPrice(u"B9", c.symbol, 0);
    SetPriceText(c.price);
    // The validity follows the symbol, which rebuilds the list, and comes before AO, which is
    // offered only at TODAY.
    SelectValidity(c.validity);
    // No later row unticks AO, yet the next one expects OI 2, so setting up a row has to clear it.
    if (c.ao) Click(kAOCheck);
    tagCLIENT_ORDER_REQUESTCREATE record;
    pane_->FillOrderRequest(record, 1);
    EXPECT_STREQ("A1", record.AccountID) << "the current account, not the host's";
    EXPECT_STREQ(CStringA(c.symbol).GetString(), record.Symbol);
    EXPECT_STREQ(c.price_text, record.Price);
    EXPECT_EQ(c.oi, record.OI);
    EXPECT_EQ(c.ov, record.OV);
    EXPECT_EQ(1, record.BuySell);
    EXPECT_EQ(1, record.Status);
    EXPECT_EQ(1, record.From);
    EXPECT_EQ(std::u16string(u"torvi"), std::u16string(record.Comment));
    if (c.ov == 5) {
      EXPECT_STREQ("20240328", record.ExpiryDate) << "GTC: the symbol's expiry";
    }
  }
}

// A text longer than its field ends the order as an invalid argument; it is never cut.
TEST_F(SubmitTest, APriceTextTooLongForItsFieldIsRefusedNotCut) {
  MakeTicket(u"HSIF4", u"25000");
  // Set directly on the pane, not through the edit, so the filler is the one to meet the long
  // text.
  pane_->SetPrice(1e25);
  bool refused = false;
  tagCLIENT_ORDER_REQUESTCREATE record;
  try {
    pane_->FillOrderRequest(record, 1);
  } catch (CInvalidArgException* error) {
    refused = true;
    // MFC throws its exceptions as pointers, and whoever catches one without passing it on must
    // delete it.
    error->Delete();
  }
  EXPECT_TRUE(refused) << "26 digits and a decimal do not fit 20 characters";
  pane_->SetPrice(25000);
  // The same pane and record are used again, showing that a refused fill does not spoil the next
  // one.
  EXPECT_NO_THROW(pane_->FillOrderRequest(record, 1));
  EXPECT_STREQ("25000.0", record.Price);
}

TEST_F(SubmitTest, AStopLimitOrderCarriesTheStopAsTriggerAndTheLimitAsPrice) {
  MakeTicket(u"NQH4", u"5.25");
  pane_->SelectStopLimitKind(5.5);
  EXPECT_EQ(4, pane_->GetCurrentKind());
  EXPECT_EQ("SetStopPrice 5.5", CallsOf(4).back());
  // The filler takes the stop from the panel's values, so the fake is given the 5.5 here.
  ScopedFakePanels::Made(4)->values.stop_price = 5.5;
  tagTRIGGER_ORDER_REQUESTCREATE record;
  // Direction 0 is written as BuySell 2, the sell side, while 1 stays 1.
  pane_->FillTriggerRequest(record, 0);
  EXPECT_EQ(11, record.TriggerType);
  EXPECT_STREQ("5.5", record.TriggerPrice);
  EXPECT_STREQ("5.25", record.Price) << "the symbol's two places";
  EXPECT_EQ(2, record.BuySell);
  EXPECT_STREQ("A1", record.AccountID);
  EXPECT_EQ(3, record.OV);
}

TEST_F(SubmitTest, TheTriggerFillersTakeTheirPanelsValues) {
  CCommData::GetInstance()->SetPingPong2Type(1);
  MakeTicket(u"HSIF4", u"25000");
  SelectKind(1);
  FakePanel* trigger = ScopedFakePanels::Made(1);
  // Kind 1 left pointing up gives trigger type 12. Turned down it gives 13, the type of kind 2, so
  // the filler goes by the panel's direction and not by the kind alone.
  trigger->values.up = false;
  trigger->values.trigger_price = 24990;
  tagTRIGGER_ORDER_REQUESTCREATE record;
  pane_->FillTriggerRequest(record, 1);
  EXPECT_EQ(13, record.TriggerType) << "a trigger turned down";
  EXPECT_STREQ("24990.0", record.TriggerPrice);

  SelectKind(10);
  FakePanel* ping_pong2 = ScopedFakePanels::Made(10);
  ping_pong2->values.ask_spread = 3;
  ping_pong2->values.bid_spread = 4;
  ping_pong2->values.auto_regen = 1;
  // Refills the record used above, so the type 13 left in it must be overwritten with 16.
  pane_->FillPingPong2Request(record, 1);
  EXPECT_EQ(16, record.TriggerType);
  EXPECT_EQ(3, record.TriggerAskSpread);
  EXPECT_EQ(4, record.TriggerBidSpread);
  EXPECT_EQ(1, record.TriggerAutoRegen);
  CCommData::GetInstance()->SetPingPong2Type(0);
}

}  // namespace
}  // namespace pane_test
