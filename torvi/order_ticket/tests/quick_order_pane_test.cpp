// The global quick order pane signed on to the test broker as A1: the buttons' prices in
// points and ticks, the symbol and its lock, the hot keys, the quantity check, an order sent
// at the price its button shows, the saved state, the poller's deliveries and the pictures.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "kit_testing/ui_test_host.h"
#include "order_ticket/order_pane_roles.h"
#include "order_ticket/quick_order_mode.h"
#include "order_ticket/quick_order_pane.h"
#include "order_ticket_test_support.h"
#include "quick/quick_ids.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "win32/code_page.h"
#include "win32/input.h"
#include "win32/registry.h"
#include "win32/ui_test_hooks.h"

namespace order_ticket_test {
namespace {

using namespace quick_ids;

// Each doubled backslash is one in the code itself, which reads CBX\FB\2403.
constexpr const char* kBond = "CBX\\FB\\2403";

// A pane whose Ctrl key the test holds down.
class CtrlPane : public CQuickOrderPane {
 public:
  bool ctrl = false;
  bool IsCtrlPressed() const override { return ctrl; }
};

// Puts the pane into a host window with a known configuration. Prices reach it on two roads:
// PushBidAsk goes through the broker and the feed and has to be waited for, while Deliver calls
// the pane directly and takes effect at once.
class GlobalQuickOrderPaneTest : public SignedOnTest {
 protected:
  void SetUp() override {
    SignOnStillMarket("A1");
    if (HasFatalFailure()) return;
    CConfigData* config = CConfigData::GetInstance();
    // With 1, the orders in these tests go out without a question. The bond test sets 0 and
    // answers the confirmation that then appears.
    config->SetCheckConfirm(1);
    // The submit keys work while this switch is 0; the late buy key test turns it on to see them
    // passed over.
    config->SetEnableLateTrade(0);
    config->SetEnableStrandard(0);
    SetSubmitKeysForTesting(nullptr, nullptr, u"0,0", u"0,0");
    // Registry values go to a file in this fixture's own temp folder, so what one test saves is
    // not found by the next.
    win32::SetRegistryFileForTesting(registry_.Native("registry"));
    ASSERT_TRUE(host_.CreateHost(CSize(420, 200)));
    MakePane();
  }
  void TearDown() override {
    // Tests that end with the pane destroyed set pane_ to null, so the handle is asked for only on
    // a pane that still exists. The host, as its parent, goes after it.
    if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    pane_ = nullptr;
    if (host_.GetSafeHwnd() != nullptr) host_.DestroyWindow();
    // The keys and the configuration belong to the process and not to the fixture, so they are put
    // back for the tests that follow.
    SetSubmitKeysForTesting(nullptr, nullptr, u"0,0", u"0,0");
    CConfigData::GetInstance()->SetCheckConfirm(1);
    win32::SetRegistryFileForTesting(registry_.Native("unused"));
  }
  void MakePane() {
    pane_ = new CtrlPane;
    // Created without a code: a symbol seen later comes from a test's own call or from the loaded
    // state.
    ASSERT_TRUE(pane_->Create(u"", &host_, WS_CHILD | WS_VISIBLE, 41200));
    win32::PumpUntilIdleForTesting();
  }
  std::string Command(const std::string& line) { return broker_.server().RunControlLine(line); }
  // The prices are passed as text and go into the record as written. The "sent to" in the reply
  // shows that the push went out to a session; the pane has it only after pumping.
  void PushBidAsk(const std::string& symbol, const char* bid, const char* ask) {
    ASSERT_NE(std::string::npos,
              Command("push-feed trader01 <ANSWER API=\"SYMBOL_PRICEINFO_BIDASK\" BroadcastSymbol=\"" + symbol +
                      "\" Action=\"1\" BidPremium=\"" + bid + "\" AskPremium=\"" + ask +
                      "\" BidDemand=\"7\" AskDemand=\"9\"/>")
                  .find("sent to"));
  }
  // The pane on `symbol` with the feed's first answer in.
  void Select(const char* symbol) {
    pane_->UpdateSymbol(CString(symbol));
    ASSERT_EQ(CString(symbol), pane_->GetSymbolText());
    // The waits follow the road of a new symbol: the subscription reaches the broker, the details
    // bring the ticks per point, and the feed's first answer brings a price. A test that started
    // earlier could have its own pushed or delivered prices overwritten by that first answer.
    ASSERT_TRUE(WaitForSent(1, "SYMBOL_PRICEINFO_BIDASK", symbol));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->GetTicksPerPoint() != 0; }));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->GetMarketAsk() != 0; })) << "the feed's first bid/ask";
  }
  void Click(UINT id) {
    pane_->GetDlgItem(id)->SendMessage(BM_CLICK, 0, 0);
    win32::PumpUntilIdleForTesting();
  }
  CString Text(UINT id) {
    CString text;
    pane_->GetDlgItemText(id, text);
    return text;
  }
  // A key through the pane's key handling as the message loop hands it over; whether the
  // pane took it.
  bool Key(WPARAM key, UINT message = WM_KEYDOWN) {
    // The message is built by hand and given straight to PreTranslateMessage, so the return value
    // is the pane's own decision and no character message follows the key.
    MSG msg{};
    msg.hwnd = pane_->GetSafeHwnd();
    msg.message = message;
    msg.wParam = key;
    const bool taken = pane_->PreTranslateMessage(&msg) != FALSE;
    win32::PumpUntilIdleForTesting();
    return taken;
  }
  // A bid/ask delivery of the pane's symbol as the feed hands it over.
  void Deliver(double bid, double ask, int flags = 0) {
    auto bid_ask = boost::make_shared<CPriceInfoBidAsk>();
    // Carries the symbol that the mode currently holds, so the delivery is one for the pane's
    // present symbol.
    bid_ask->symbol = pane_->GetMode().GetSymbol();
    bid_ask->bid_price = bid;
    bid_ask->ask_price = ask;
    bid_ask->flags = flags;
    pane_->UpdateBidAsk(bid_ask);
  }
  // A 32nds grid: two decimals count the 32nds, one tick is 1/32.
  void BondGrid() {
    // Starts zeroed, so the fields that are not set here read as 0 or empty.
    tagEXCHANGE_SYMBOLDETAILS_LIST_RSP details{};
    details.TotalItem = 1;
    std::strcpy(details.Symbol, kBond);
    std::strcpy(details.Exchange, "NHK");
    details.DecInPremium = 2;
    details.TicksPerPoint = 32;
    // In this notation 0.01 stands for one 32nd and not for a hundredth, so 98.31 is followed by
    // 99.00.
    details.TickSize = 0.01;
    pane_->UpdateSymbolDetails(&details);
  }
  std::string SentPrice() {
    const std::string sent = LastSent("CLIENT_ORDER_REQUESTCREATE");
    const std::size_t at = sent.find("Price=\"");
    // An absent attribute gives an empty text, the same as an empty value; the auction test
    // accepts either. The 7 is the length of `Price="`.
    if (at == std::string::npos) return {};
    return sent.substr(at + 7, sent.find('"', at + 7) - at - 7);
  }

  testsupport::TempFolderForTesting registry_;
  RecordingReflector reflector_;
  kit_testing::TestHost host_;
  CtrlPane* pane_ = nullptr;
};

TEST(GlobalQuickOrderPaneClassTest, TheHostMakesGlobalQuickPanesOfThePanesClass) {
  EXPECT_EQ(RUNTIME_CLASS(CQuickOrderPane), order_ticket::GetQuickOrderPaneClass());
  // CreateObject hands over a new object, which unique_ptr deletes. The cast then shows that the
  // object has the interface through which the host uses it.
  std::unique_ptr<CObject> made(RUNTIME_CLASS(CQuickOrderPane)->CreateObject());
  EXPECT_NE(nullptr, dynamic_cast<IQuickOrderPane*>(made.get()));
}

TEST(GlobalQuickOrderPanePriceTest, ANegativeOffsetBorrowsWholePointsOfThirtySecondTicks) {
  const struct {
    double price;
    double offset;
    double expected;
  } cases[] = {
      {98.05, -0.10, 97.27},  // fewer ticks than the offset's, within one point
      {98.05, -0.03, 98.02},  // enough ticks
      {98.05, -1.10, 96.27},  // a whole point and ticks
      {98.05, -0.40, 96.29},  // more than a point of ticks, more than the price's
      {98.10, -0.40, 97.02},  // more than a point of ticks, fewer than the price's
      {98.055, -0.10, 0},     // a price off the tick counts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.price) + " " + std::to_string(c.offset));
    EXPECT_NEAR(c.expected, CQuickOrderPane::PlusCurAskAndAskDelta(c.price, c.offset, 32, 2), 1e-9);
  }
}

TEST_F(GlobalQuickOrderPaneTest, TheButtonsShowTheMarketMovedByTheOffsetOnTheTickGrid) {
  // The grid is handed to the pane directly, so the prices below are read as 32nds without a bond
  // being selected at the broker.
  BondGrid();
  const struct {
    double market;  // DBL_MAX: the feed had none
    double offset;
    double expected;
    const char16_t* shown;
  } cases[] = {
      {98.05, -0.10, 97.27, u"97.27"},
      {98.05, -0.03, 98.02, u"98.02"},
      {98.05, 0.03, 98.08, u"98.08"},
      {DBL_MAX, 0.05, 0.05, u"0.05"},  // no market price: the offset alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.market) + " " + std::to_string(c.offset));
    // Bid and ask get the same price and the same offset, so one expected value serves for both
    // buttons.
    Deliver(c.market, c.market);
    pane_->SetAskOffsetForTesting(c.offset);
    pane_->SetBidOffsetForTesting(c.offset);
    EXPECT_NEAR(c.expected, pane_->AskButtonPrice(), 1e-9);
    EXPECT_NEAR(c.expected, pane_->BidButtonPrice(), 1e-9);
    // The caption is the side's word followed by the price as the configuration's own formatter
    // writes it for 32 ticks and two decimals.
    const CString shown = CString(CConfigData::GetInstance()->DoubleToFraction(c.expected, 32, 2, true).c_str());
    EXPECT_EQ(CString(u"BUY ") + shown, Text(kGqBuyButton));
    EXPECT_EQ(CString(u"SELL ") + shown, Text(kGqSellButton));
    // DBL_MAX marks a missing price and is no number to format, so the market display is compared
    // only where there is one.
    if (c.market != DBL_MAX)
      EXPECT_EQ(CString(CConfigData::GetInstance()->DoubleToFraction(c.market, 32, 2, true).c_str()),
                Text(kGqAskPrice));
  }
  // After a reset the market is 0 and the offset is the price.
  pane_->UpdateSymbol(u"HSIF4");
  EXPECT_EQ(0, pane_->GetMarketAsk());
  // Nothing has been pumped since the symbol changed, so the market is still 0 and an offset of 3
  // gives a price of 3.
  pane_->SetAskOffsetForTesting(3);
  EXPECT_DOUBLE_EQ(3, pane_->AskButtonPrice());
}

TEST_F(GlobalQuickOrderPaneTest, AnUnknownSymbolIsRefusedAndTheLockKeepsTheSymbol) {
  Select("HSIF4");
  PushBidAsk("HSIF4", "17990", "18010");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->GetMarketAsk() == 18010; }));
  // An offset other than 0, so that the check at the end can tell a kept offset from one that was
  // reset.
  pane_->SetAskOffsetForTesting(2);
  {
    ModalScript script;
    // The refusal opens a message box that waits inside UpdateSymbol, so its answer has to be
    // prepared before the call.
    script.End(IDOK);
    pane_->UpdateSymbol(u"NOSUCH");
    EXPECT_EQ(0u, script.remaining());
    ASSERT_EQ(1u, script.seen().size());
    EXPECT_NE(std::u16string::npos, script.seen()[0].find(u"Invalid Symbol!"));
  }
  EXPECT_EQ(CString(u""), Text(kGqSymbolEdit)) << "the edit is cleared";
  EXPECT_EQ(CString(u"HSIF4"), pane_->GetSymbolText()) << "the symbol stays";
  EXPECT_DOUBLE_EQ(18010, pane_->GetMarketAsk());

  Click(kGqSymbolLock);
  ASSERT_TRUE(pane_->IsSymbolLocked());
  EXPECT_FALSE(pane_->GetDlgItem(kGqSymbolEdit)->IsWindowEnabled());
  ModalScript none;  // any window would fail the test
  // Three ways to another symbol are tried on the locked pane: the direct call, the symbol button
  // and the context menu. None may open a window or change the symbol.
  pane_->UpdateSymbol(u"HHIF4");
  Click(kGqSymbolButton);
  OpenContextMenu(*pane_);
  EXPECT_EQ(0u, none.seen().size());
  EXPECT_EQ(CString(u"HSIF4"), pane_->GetSymbolText());
  EXPECT_DOUBLE_EQ(18010, pane_->GetMarketAsk()) << "prices and offsets are kept";
  EXPECT_DOUBLE_EQ(2, pane_->GetAskOffset());
}

TEST_F(GlobalQuickOrderPaneTest, TheContextMenuSelectsTheSymbol) {
  // Typed in lower case, the code is taken in upper case by both the pane and its mode.
  EXPECT_TRUE(SelectSymbolFromContextMenu(*pane_, CQuickOrderPane::kSelectSymbolCommand, u"hhif4"));
  EXPECT_EQ(CString(u"HHIF4"), pane_->GetSymbolText());
  EXPECT_EQ("HHIF4", pane_->GetMode().GetSymbol());

  // The host's road fills the pane with its symbol.
  pane_->UpdateBringData(u"HSIF4", 17000);
  EXPECT_EQ(CString(u"HSIF4"), pane_->GetSymbolText());
  EXPECT_EQ(CString(u"HSIF4"), Text(kGqSymbolEdit));
}

TEST_F(GlobalQuickOrderPaneTest, TheLateBuyKeyBuysOnlyWithItsModifiers) {
  Select("HSIF4");
  PushBidAsk("HSIF4", "17990", "18010");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->GetMarketAsk() == 18010; }));
  // The first number is the key code and the second its modifiers, where 2 asks for Ctrl and 0 for
  // none. Buying is thus Ctrl with 116, and selling is 117 alone.
  SetSubmitKeysForTesting(nullptr, nullptr, u"116,2", u"117,0");
  pane_->ctrl = false;
  EXPECT_FALSE(Key(116)) << "Ctrl is configured and not held: the key passes on";
  // Modifiers must match both ways: a missing Ctrl stops key 116 above, and an extra one stops key
  // 117 here.
  pane_->ctrl = true;
  EXPECT_FALSE(Key(117)) << "the sell key without modifiers, pressed with Ctrl";
  CConfigData::GetInstance()->SetEnableLateTrade(1);
  EXPECT_FALSE(Key(116)) << "the late trade switch takes the keys";
  // Switched back before the last try, which differs from the refused one in nothing but this
  // setting.
  CConfigData::GetInstance()->SetEnableLateTrade(0);
  EXPECT_TRUE(Key(116));
  ASSERT_TRUE(WaitForSent(1, "CLIENT_ORDER_REQUESTCREATE"));
  EXPECT_EQ(1, Sent("CLIENT_ORDER_REQUESTCREATE")) << "only the key with its modifiers sent";
  const std::string sent = LastSent("CLIENT_ORDER_REQUESTCREATE");
  EXPECT_NE(std::string::npos, sent.find("BuySell=\"1\"")) << sent;
  // No offset is set, so the buy goes out at the market ask of 18010, written with its one
  // decimal.
  EXPECT_EQ("18010.0", SentPrice());
}

TEST_F(GlobalQuickOrderPaneTest, ALetterLateKeyTypedIntoTheSymbolIsText) {
  Select("HSIF4");
  PushBidAsk("HSIF4", "17990", "18010");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->GetMarketAsk() == 18010; }));
  SetSubmitKeysForTesting(nullptr, nullptr, u"70,1", u"83,1");  // Shift+F, Shift+S: typed "F" and "S"
  // The F in the typed code arrives as Shift with key 70, the very combination configured for
  // buying. It must end up in the edit field and send no order.
  TypeInto(pane_->GetSafeHwnd(), kGqSymbolEdit, u"HHIF4");
  // Pumped by way of PreTranslateMessage, where the pane looks for its keys; a plain pump would
  // let the letters through without testing that.
  testsupport::PumpWithPreTranslateForTesting();
  EXPECT_EQ(CString(u"HHIF4"), Text(kGqSymbolEdit));
  EXPECT_EQ(::GetDlgItem(pane_->GetSafeHwnd(), kGqSymbolEdit), ::GetFocus());
  EXPECT_EQ(0, Sent("CLIENT_ORDER_REQUESTCREATE"));

  ::SetFocus(::GetDlgItem(pane_->GetSafeHwnd(), kGqQtyLock));
  win32::TypeTextForTesting(u"F");
  testsupport::PumpWithPreTranslateForTesting();
  ASSERT_TRUE(WaitForSent(1, "CLIENT_ORDER_REQUESTCREATE", "BuySell=\"1\""))
      << "outside a text field it is the buy key";
  EXPECT_EQ(1, Sent("CLIENT_ORDER_REQUESTCREATE")) << "and the letters typed sent nothing";
}

TEST_F(GlobalQuickOrderPaneTest, QuantityStepsTheLockAndTheLotCheck) {
  Select("HSIF4");
  SetSubmitKeysForTesting(nullptr, nullptr, u"0,0", u"0,0");  // quantities 1-100, spread 1
  // From 1, two steps up give 3 and one step down gives 2.
  Click(kGqQtyUp);
  Click(kGqQtyUp);
  EXPECT_EQ(3, pane_->GetQuantity());
  Click(kGqQtyDown);
  EXPECT_EQ(2, pane_->GetQuantity());
  Click(kGqQtyLock);
  Click(kGqQtyUp);
  EXPECT_EQ(2, pane_->GetQuantity()) << "locked";
  EXPECT_FALSE(pane_->GetDlgItem(kGqQtyEdit)->IsWindowEnabled());
  // Unlocked again, because the lock disables the edit field that is typed into next.
  Click(kGqQtyLock);

  TypeInto(pane_->GetSafeHwnd(), kGqQtyEdit, u"500");
  win32::PumpUntilIdleForTesting();
  // 500 is over the limit of 100, so this click sends nothing and just corrects the quantity. The
  // next click, on the sell button, finds 100 and sends it, which is why the one order seen has to
  // be a sell.
  Click(kGqBuyButton);
  EXPECT_EQ(100, pane_->GetQuantity()) << "the corrected quantity is shown";
  EXPECT_EQ(CString(u"100"), Text(kGqQtyEdit));
  Click(kGqSellButton);
  ASSERT_TRUE(WaitForSent(1, "CLIENT_ORDER_REQUESTCREATE"));
  EXPECT_EQ(1, Sent("CLIENT_ORDER_REQUESTCREATE")) << "the refused quantity sent nothing";
  const std::string sent = LastSent("CLIENT_ORDER_REQUESTCREATE");
  EXPECT_NE(std::string::npos, sent.find("Qty=\"100\"")) << sent;
  EXPECT_NE(std::string::npos, sent.find("BuySell=\"2\"")) << sent;
}

TEST_F(GlobalQuickOrderPaneTest, ABondBuyIsConfirmedAndReachesTheBrokerAtTheButtonsPrice) {
  // Turns the confirmation on for this test, against the fixture's setting; the scripted OK below
  // answers it.
  CConfigData::GetInstance()->SetCheckConfirm(0);
  Select(kBond);
  ASSERT_EQ(32, pane_->GetTicksPerPoint());
  PushBidAsk(kBond, "98.02", "98.05");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->GetMarketAsk() == 98.05; }));
  pane_->SetAskOffsetForTesting(-0.10);
  const double shown = pane_->AskButtonPrice();
  EXPECT_NEAR(97.27, shown, 1e-9) << "98 5/32 less 10/32";
  ModalScript script;
  script.End(IDOK);
  Click(kGqBuyButton);
  EXPECT_EQ(0u, script.remaining()) << "the order was confirmed";
  ASSERT_TRUE(WaitForSent(1, "CLIENT_ORDER_REQUESTCREATE"));
  // Compared with the text of the price that the button held before the click, so the order is
  // shown to carry that very price and not the market ask of 98.05.
  EXPECT_EQ(CQuickOrderMode::QuickOrderPriceText(shown), SentPrice());
  const std::string sent = LastSent("CLIENT_ORDER_REQUESTCREATE");
  EXPECT_NE(std::string::npos, sent.find("OI=\"2\"")) << sent;
  EXPECT_NE(std::string::npos, sent.find("T_Plus_1=\"0\"")) << sent;
}

TEST_F(GlobalQuickOrderPaneTest, AnAskAtAuctionSendsPriceZeroAtAuction) {
  Select("HSIF4");
  // The ask is missing and the flag 4 marks it as at auction. The pane then shows "Market" in
  // place of a price and sends the order with OI 1.
  Deliver(17990, DBL_MAX, /*ask at auction*/ 4);
  EXPECT_TRUE(pane_->IsAskAtAuction());
  EXPECT_EQ(CString(u"BUYMarket"), Text(kGqBuyButton));
  Click(kGqBuyButton);
  ASSERT_TRUE(WaitForSent(1, "CLIENT_ORDER_REQUESTCREATE"));
  const std::string sent = LastSent("CLIENT_ORDER_REQUESTCREATE");
  EXPECT_NE(std::string::npos, sent.find("OI=\"1\"")) << sent;
  // The sender sends an order at auction without a price.
  EXPECT_TRUE(SentPrice().empty() || SentPrice() == "0.0") << sent;
}

TEST_F(GlobalQuickOrderPaneTest, TheLockedSymbolComesBackWithThePane) {
  Select("HHIF4");
  Click(kGqSymbolLock);
  // The state is saved while the window still exists. The new pane is created without a symbol, so
  // the code and the lock checked below can have come only from LoadState.
  ASSERT_TRUE(pane_->SaveState());
  pane_->DestroyWindow();
  MakePane();
  ASSERT_TRUE(pane_->LoadState());
  EXPECT_EQ(CString(u"HHIF4"), pane_->GetSymbolText());
  EXPECT_EQ("HHIF4", pane_->GetMode().GetSymbol());
  EXPECT_TRUE(pane_->IsSymbolLocked());
  EXPECT_FALSE(pane_->GetDlgItem(kGqSymbolEdit)->IsWindowEnabled());
}

TEST_F(GlobalQuickOrderPaneTest, ThePollerDeliversTheCachedBidAskAndAClosedPaneDropsIt) {
  Select("HSIF4");
  PushBidAsk("HSIF4", "17990", "18010");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->GetMarketAsk() == 18010; }));
  // Puts 2 into the pane past the feed, while the cache keeps 18010. The two values tell whether
  // the poller has delivered.
  Deliver(1, 2);
  pane_->Update_ViewItem();
  win32::PumpUntilIdleForTesting();
  EXPECT_DOUBLE_EQ(18010, pane_->GetMarketAsk()) << "the cache's record, first seen";
  // Moves the pane away from the cached price again. The cache's record has not changed since the
  // last look, so the 2 has to stay this time.
  Deliver(1, 2);
  pane_->Update_ViewItem();
  win32::PumpUntilIdleForTesting();
  EXPECT_DOUBLE_EQ(2, pane_->GetMarketAsk()) << "the same time stamp is not delivered again";

  // A delivery queued for the UI thread finds the pane gone (the sanitizers see any use).
  pane_->DestroyWindow();
  MakePane();
  Select("HSIF4");
  // Queues a delivery and destroys the pane before anything is pumped, so the delivery runs in the
  // pump below, when its target no longer exists.
  pane_->Update_ViewItem();
  pane_->DestroyWindow();
  pane_ = nullptr;
  win32::PumpUntilIdleForTesting();

  // A started poller delivers from its own thread after its start delay (a short one here, so
  // that the test does not wait out the two seconds the host's poller waits), and is joined
  // as its pane goes.
  MakePane();
  Select("HSIF4");
  // Read before Deliver replaces it, since this is the value that the poller is expected to bring
  // back.
  const double cached = pane_->GetMarketAsk();
  Deliver(1, 2);
  pane_->Start_PriceUpdate_Thread(/*first_look_ms=*/20);
  // The look happens on the poller's thread but the delivery on this one, so messages have to be
  // pumped while waiting.
  EXPECT_TRUE(testsupport::PumpUntil([&] { return pane_->GetMarketAsk() == cached; }));
  pane_->DestroyWindow();
  pane_ = nullptr;
  win32::PumpUntilIdleForTesting();
}

// The pane names its window after the symbol's record in the language shown: the code in
// English, the traditional name (Tname) and the simplified one (CName) in Chinese.
TEST_F(GlobalQuickOrderPaneTest, TheWindowIsNamedAfterTheSymbolInTheLanguageShown) {
  // Relies on the broker's seed holding HSIF4; the pointer is used without a check.
  const testbroker::SeedNames& names = broker_.seed().FindSymbol("HSIF4")->names;
  // Ordered by language number, since the loop uses the number as the index.
  const std::string expected[] = {"HSIF4", names.traditional, names.simplified};
  for (const int language : {0, 1, 2}) {
    SCOPED_TRACE("language " + std::to_string(language));
    UiLanguage scope(language);
    pane_->DestroyWindow();
    // The host's title is cleared so that the wait below ends on the new pane's name and not on
    // the one left from the previous language.
    host_.SetWindowText(u"");
    MakePane();
    Select("HSIF4");
    CString title;
    ASSERT_TRUE(testsupport::PumpUntil([&] {
      host_.GetWindowText(title);
      return !title.IsEmpty();
    }));
    // The seed names are kept in UTF-8 and the window text in UTF-16, so the title is converted
    // before the comparison.
    EXPECT_EQ(expected[language], win32::Utf16ToUtf8(title.GetString()));
  }
}

TEST_F(GlobalQuickOrderPaneTest, PicturesInEnglishAndSimplifiedChinese) {
  for (const PictureLanguage& language : kPictureLanguages) {
    UiLanguage scope(language.number);
    // SetUp or the previous round left a pane in another setting; a new one is made under the
    // language now in force.
    pane_->DestroyWindow();
    MakePane();
    Select("HSIF4");
    PushBidAsk("HSIF4", "17990", "18010");
    // Waits for the pushed bid, not just for any bid, so the picture shows the pushed prices and
    // not the feed's first answer.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->GetMarketBid() == 17990; }));
    // With the ask at 18010, the BUY button now shows 18012, so the market price and the button's
    // price differ in the picture.
    pane_->SetAskOffsetForTesting(2);
    pane_->SetLang(language.number);
    win32::PumpUntilIdleForTesting();
    CRect buy;
    pane_->GetDlgItem(kGqBuyButton)->GetWindowRect(&buy);
    // The control's rectangle comes in screen coordinates and is turned into the pane's own before
    // its pixels are counted.
    pane_->ScreenToClient(&buy);
    EXPECT_GT(InkPixels(pane_->GetSafeHwnd(), buy, /*light=*/true), 30) << "the BUY caption in white";
    CRect price;
    pane_->GetDlgItem(kGqAskPrice)->GetWindowRect(&price);
    pane_->ScreenToClient(&price);
    EXPECT_GT(InkPixels(pane_->GetSafeHwnd(), price), 10) << "the market ask";
    WritePng(pane_->GetSafeHwnd(), std::string("global_quick_order_") + language.suffix);
  }
}

}  // namespace
}  // namespace order_ticket_test
