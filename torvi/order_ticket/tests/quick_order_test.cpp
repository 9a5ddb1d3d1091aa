// The quick order pane signed on to the test broker as A1: its symbol set up from the
// feed, the bid and ask buttons following the pushes, an order reconfirmed and sent at the
// button's price, and the closed look while the exchange is closed.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <boost/make_shared.hpp>

#include "base/time.h"
#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "kit_testing/ui_test_host.h"
#include "order_ticket/quick_order.h"
#include "order_ticket/quick_order_mode.h"
#include "order_ticket_test_support.h"
#include "quick/quick_ids.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "win32/registry.h"
#include "win32/ui_test_hooks.h"

namespace order_ticket_test {
namespace {

using namespace quick_ids;

// Runs a real pane inside a test window against the test broker. A test sends a control line to
// the broker, pumps messages until the pane shows the effect, then checks the pane's state or the
// order text the broker received. SetUp builds sign-on, configuration, registry, host and pane in
// that order, as each step relies on the ones before it.
class QuickOrderPaneTest : public SignedOnTest {
 protected:
  void SetUp() override {
    // The market stands still: only the tests' own pushes move the buttons.
    SignOnStillMarket("A1");
    // A fatal assertion inside SignOnStillMarket returns only from that function, so SetUp has to
    // stop here itself; TearDown then finds pane_ still null.
    if (HasFatalFailure()) return;
    // The order tests script two windows for one click, so the confirmation setting is fixed here
    // and not left to an earlier test.
    CConfigData::GetInstance()->SetCheckConfirm(1);
    // Redirected before the pane exists, so that its registry use goes to a file in this test's
    // own folder.
    win32::SetRegistryFileForTesting(registry_.Native("registry"));
    ASSERT_TRUE(host_.CreateHost(CSize(300, 220)));
    MakePane();
  }
  void TearDown() override {
    // The pane is a child of host_ and goes first. Either window may be missing when SetUp stopped
    // early, hence both checks.
    if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    pane_ = nullptr;
    if (host_.GetSafeHwnd() != nullptr) host_.DestroyWindow();
    win32::SetRegistryFileForTesting(registry_.Native("unused"));
  }
  // Overwrites pane_ with a new object, so a test that calls this again destroys the old window
  // first.
  void MakePane() {
    pane_ = new CQuickOrder;
    ASSERT_TRUE(pane_->Create(u"", &host_, WS_CHILD | WS_VISIBLE, 41300));
    win32::PumpUntilIdleForTesting();
  }
  std::string Command(const std::string& line) { return broker_.server().RunControlLine(line); }
  // Prices are passed as text because the feed can also carry "AO" in place of a number. The
  // broker's reply must contain "sent to", otherwise a later wait would time out without showing
  // that the push itself had failed.
  void PushBidAsk(const char* bid, const char* ask) {
    ASSERT_NE(
        std::string::npos,
        Command(std::string("push-feed trader01 <ANSWER API=\"SYMBOL_PRICEINFO_BIDASK\" BroadcastSymbol=\"HSIF4\" "
                            "Action=\"1\" BidPremium=\"") +
                bid + "\" AskPremium=\"" + ask + "\" BidDemand=\"7\" AskDemand=\"9\"/>")
            .find("sent to"));
  }
  // BM_CLICK is sent, not posted, so a modal window opened by the click runs inside this call. A
  // ModalScript must therefore be in place before Click.
  void Click(UINT id) {
    pane_->GetDlgItem(id)->SendMessage(BM_CLICK, 0, 0);
    win32::PumpUntilIdleForTesting();
  }
  // IsWindowVisible is also false when a parent window is hidden, so the host has to be showing
  // for this to speak of the control alone.
  bool Visible(UINT id) { return pane_->GetDlgItem(id)->IsWindowVisible() != FALSE; }
  // The pane takes the symbol and subscribes to its pushes, which the REQUEST thread does: a
  // push the broker sends before that reaches no pane.
  ::testing::AssertionResult SelectSymbol(const char16_t* symbol) {
    pane_->SelectSymbol(symbol);
    // The empty task only has to take its turn: once it has run, the work the selection queued
    // ahead of it on that thread is done.
    return module_->RunOnRequestThread([] {});
  }
  std::string AtsCode() {
    const auto details = CCommData::GetInstance()->GetSymboldetailDB("HSIF4");
    return details ? std::string(details->ATSCode) : std::string();
  }
  // The symbol's exchange open, whatever state an earlier test of the process left for it.
  bool OpenMarket() {
    // Status 3 is the one the pane shows as kOpen, and 2 as kClosed. The result is false both when
    // the broker does not echo the command and when the pane does not follow in time.
    if (Command("exchange-status " + AtsCode() + " 3").find("exchange-status") == std::string::npos) return false;
    return testsupport::PumpUntil([&] { return pane_->GetMarketState() == CQuickOrder::kOpen; });
  }

  testsupport::TempFolderForTesting registry_;
  RecordingReflector reflector_;
  kit_testing::TestHost host_;
  CQuickOrder* pane_ = nullptr;
};

// No symbol is chosen here, so the pane has no trading state and neither button may open a window.
TEST_F(QuickOrderPaneTest, BeforeTheFirstStatusTheButtonsDoNothing) {
  ModalScript script;  // any window would fail the test
  Click(kAskButton);
  Click(kBidButton);
  EXPECT_EQ(CQuickOrder::kNoState, pane_->GetMarketState());
  EXPECT_EQ(0u, script.seen().size());
}

TEST_F(QuickOrderPaneTest, TheContextMenuSelectsTheSymbol) {
  EXPECT_TRUE(SelectSymbolFromContextMenu(*pane_, CQuickOrder::kSelectSymbolCommand, u"HHIF4"));
  EXPECT_EQ(CString(u"HHIF4"), pane_->GetSymbolCode());
  EXPECT_EQ("HHIF4", pane_->GetMode().GetSymbol());
  EXPECT_FALSE(pane_->GetNameLine1().IsEmpty()) << "the details came from the cache";
}

TEST_F(QuickOrderPaneTest, TheSavedSymbolComesBackWithThePane) {
  ASSERT_TRUE(pane_->SaveState());
  pane_->DestroyWindow();
  // The new object shares nothing with the old one, so a symbol it shows after LoadState can only
  // come from what was saved.
  MakePane();
  ASSERT_TRUE(pane_->LoadState());
  EXPECT_EQ("", pane_->GetMode().GetSymbol()) << "a pane without a symbol saves none";

  pane_->SelectSymbol(u"HHIF4");
  ASSERT_TRUE(pane_->SaveState());
  pane_->DestroyWindow();
  MakePane();
  ASSERT_TRUE(pane_->LoadState());
  EXPECT_EQ("HHIF4", pane_->GetMode().GetSymbol());
  EXPECT_EQ(CString(u"HHIF4"), pane_->GetSymbolCode());
  EXPECT_FALSE(pane_->GetNameLine1().IsEmpty()) << "the saved symbol's details came back";
}

TEST_F(QuickOrderPaneTest, TheAskButtonBuysAtItsPriceAfterBothConfirmations) {
  ASSERT_TRUE(SelectSymbol(u"HSIF4"));
  EXPECT_EQ(CString(u"HSIF4"), pane_->GetSymbolCode());
  EXPECT_NE(CQuickOrder::kNoState, pane_->GetMarketState()) << "the trading state comes with the details";
  ASSERT_TRUE(OpenMarket());
  PushBidAsk("17990", "18010");
  // DBL_MAX stands for no price yet; the push reaches the button only while messages are pumped.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->GetAskButton().GetPrice() != DBL_MAX; }));
  // The broker's market moves on: the order goes at what the button shows at the click.
  const double ask = pane_->GetAskButton().GetPrice();
  const double price = pane_->GetAskButton().GetOrderPrice();
  // If the button shows the pushed 18010, the order price is 18009 and the text searched for is
  // Price="18009.0".
  EXPECT_DOUBLE_EQ(ask - 1, price) << "one tick inside the ask";
  char expected[64];
  std::snprintf(expected, sizeof(expected), "Price=\"%.1f\"", price);

  ModalScript script;
  std::u16string reconfirmation;
  // The first window's texts are copied while it is still open; the second one is simply
  // confirmed.
  script.End(IDOK, [&](HWND window) { reconfirmation = StaticTexts(window); });
  script.End(IDOK);
  Click(kAskButton);
  // Nothing left in the script proves that both windows appeared.
  EXPECT_EQ(0u, script.remaining());
  EXPECT_NE(std::u16string::npos, reconfirmation.find(u"HSIF4"));
  ASSERT_TRUE(WaitForSent(1, "CLIENT_ORDER_REQUESTCREATE"));
  const std::string sent = LastSent("CLIENT_ORDER_REQUESTCREATE");
  EXPECT_NE(std::string::npos, sent.find(expected)) << sent;
  // Clicking the ask takes the offer, so the order is a buy, written as 1.
  EXPECT_NE(std::string::npos, sent.find("BuySell=\"1\"")) << sent;
  EXPECT_NE(std::string::npos, sent.find("Qty=\"1\"")) << sent;
}

TEST_F(QuickOrderPaneTest, AnAskAtAuctionSendsPriceZeroAtAuction) {
  ASSERT_TRUE(SelectSymbol(u"HSIF4"));
  ASSERT_TRUE(OpenMarket());
  // The feed's answer to the registration goes out before the broker takes the next command.
  ASSERT_TRUE(WaitForSent(1, "SYMBOL_PRICEINFO_BIDASK", "HSIF4"));
  PushBidAsk("17990", "AO");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->GetAskButton().IsAO(); }));
  ModalScript script;
  script.End(IDOK).End(IDOK);
  Click(kAskButton);
  ASSERT_TRUE(WaitForSent(1, "CLIENT_ORDER_REQUESTCREATE"));
  const std::string sent = LastSent("CLIENT_ORDER_REQUESTCREATE");
  EXPECT_NE(std::string::npos, sent.find("OI=\"1\"")) << sent;
  // The prefix matches 18009.0 as well as 18010.0, so a leftover price near the usual ask is
  // caught in either form.
  EXPECT_EQ(std::string::npos, sent.find("Price=\"18")) << sent;
}

TEST_F(QuickOrderPaneTest, TheExchangesCloseStateDrawsTheClosedLook) {
  ASSERT_TRUE(SelectSymbol(u"HSIF4"));
  const std::string ats_code = AtsCode();
  ASSERT_FALSE(ats_code.empty());
  ASSERT_NE(std::string::npos, Command("exchange-status " + ats_code + " 2").find("exchange-status"));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->GetMarketState() == CQuickOrder::kClosed; }));
  // The closed look hides the controls themselves, not only their contents.
  for (UINT id : {kAskButton, kBidButton, kQtyCombo, kLastEdit}) EXPECT_FALSE(Visible(id)) << id;
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(pane_->GetSafeHwnd());
  int white = 0;
  // Counts exact white in rows 72 to 139, or fewer if the image is shorter; blended edge pixels of
  // the letters do not count.
  for (int y = 72; y < std::min(140, image.height); ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.PixelAt(x, y) == RGB(255, 255, 255)) ++white;
    }
  }
  EXPECT_GT(white, 100) << "CLOSED in white";
  ASSERT_NE(std::string::npos, Command("exchange-status " + ats_code + " 3").find("exchange-status"));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->GetMarketState() == CQuickOrder::kOpen; }));
  EXPECT_TRUE(Visible(kAskButton));
}

// The first line holds 25 characters: A to Y leaves the second line empty, and adding Z moves only
// that letter down.
TEST_F(QuickOrderPaneTest, ALongNameTakesTwoLinesFromTwentySixCharacters) {
  const struct {
    const char* name;
    const char16_t* first;
    const char16_t* second;
  } cases[] = {{"ABCDEFGHIJKLMNOPQRSTUVWXY", u"ABCDEFGHIJKLMNOPQRSTUVWXY", u""},
               {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", u"ABCDEFGHIJKLMNOPQRSTUVWXY", u"Z"}};
  for (const auto& c : cases) {
    // Zeroed first, so the fields not set below are empty or 0. The details go straight to the
    // pane, without the broker.
    tagEXCHANGE_SYMBOLDETAILS_LIST_RSP details{};
    std::strcpy(details.Symbol, "HSIF4");
    std::strcpy(details.Exchange, "HKF");
    std::strcpy(details.EName, c.name);
    details.TicksPerPoint = 1;
    details.TickSize = 1;
    pane_->UpdateSymbolDetails(&details);
    EXPECT_EQ(CString(c.first), pane_->GetNameLine1());
    EXPECT_EQ(CString(c.second), pane_->GetNameLine2());
  }
}

TEST_F(QuickOrderPaneTest, AHigherLastPriceIsGreenForThreeSeconds) {
  // Time moves only through Advance, so the colour cannot expire between two checks on a slow
  // machine.
  base::VirtualTimeForTesting clock(base::Time::Now());
  auto price = [](double value) {
    auto last = boost::make_shared<CLastPrice>();
    last->price = value;
    last->price_text.Format(u"%.0f", value);
    return last;
  };
  pane_->UpdateLastPrice(price(18000));
  EXPECT_EQ(0, pane_->GetTickColor()) << "the first price";
  CString text;
  pane_->GetDlgItemText(kLastEdit, text);
  EXPECT_EQ(CString(u"18000"), text);
  pane_->UpdateLastPrice(price(18001));
  EXPECT_EQ(1, pane_->GetTickColor());
  // 3100 ms is just past the three seconds; the pump then lets the due timer run.
  clock.Advance(base::TimeDelta::FromMilliseconds(3100));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(0, pane_->GetTickColor());
  pane_->UpdateLastPrice(price(17999));
  // 17999 is compared with 18001, the last price, although its colour has already gone back to 0.
  // Colour 1 means higher and 2 lower.
  EXPECT_EQ(2, pane_->GetTickColor());
}

TEST_F(QuickOrderPaneTest, PicturesOpenAndClosedInEnglishAndSimplifiedChinese) {
  for (const PictureLanguage& language : kPictureLanguages) {
    UiLanguage scope(language.number);
    // The pane is rebuilt under each language, so texts set at creation are in that language too.
    pane_->DestroyWindow();
    MakePane();
    ASSERT_TRUE(SelectSymbol(u"HSIF4"));
    PushBidAsk("17990", "18010");
    ASSERT_TRUE(OpenMarket());
    ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->GetBidButton().GetPrice() != DBL_MAX; }));
    pane_->SetLang(language.number);
    pane_->Invalidate();
    win32::PumpUntilIdleForTesting();
    CRect client;
    pane_->GetClientRect(&client);
    const int light = InkPixels(pane_->GetSafeHwnd(), CRect(0, 0, client.right, 20), /*light=*/true);
    EXPECT_GT(light, 30) << "the symbol's name on top";
    WritePng(pane_->GetSafeHwnd(), std::string("quick_order_open_") + language.suffix);
    // Closes the pane's look directly; the broker's exchange status stays open.
    pane_->SetOpenClose(false);
    win32::PumpUntilIdleForTesting();
    WritePng(pane_->GetSafeHwnd(), std::string("quick_order_closed_") + language.suffix);
  }
}

}  // namespace
}  // namespace order_ticket_test
