// The one-click order road: the order-create builder's defaults and refusals, its sender's
// reference numbers and answers, and the quick buy/sell pane signed on to the test broker as
// A1: its price displays, its button captions, its sends and refusals, and its pictures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "kit_testing/ui_test_host.h"
#include "order_ticket/order_create_request.h"
#include "order_ticket/order_ticket.h"
#include "order_ticket/order_ticket_exports.h"
#include "order_ticket/quick_buy_sell_pane.h"
#include "order_ticket_test_support.h"
#include "quick/quick_ids.h"
#include "testsupport/pump_for_testing.h"
#include "texts/text_fields.h"
#include "win32/commctrl.h"
#include "win32/ui_test_hooks.h"

namespace order_ticket_test {
namespace {

using namespace quick_ids;

// strnlen stops at the field's width, so a field filled to its last byte without a terminator does
// not draw the next member into the text.
std::string FieldText(const char* text, std::size_t width) { return std::string(text, strnlen(text, width)); }

TEST(OrderCreateRequestTest, TheBuilderSetsItsDefaultsAndRefusesTextsTooLongForTheirFields) {
  COrderCreateRequest request;
  EXPECT_EQ(1, request.Status);
  EXPECT_EQ(2, request.OI);
  EXPECT_EQ(3, request.OV);
  EXPECT_EQ(1, request.From);
  EXPECT_EQ(1, request.OpenClose);
  EXPECT_EQ(0, request.FIFO);
  EXPECT_EQ(0, request.Warning);
  EXPECT_EQ("HKF", FieldText(request.Exchange, sizeof(request.Exchange)));
  EXPECT_EQ(CString(u"midware"), CString(request.Comment));
  EXPECT_EQ("", FieldText(request.RequestBy, sizeof(request.RequestBy)));
  request.SetBuySell(false);
  EXPECT_EQ(2, request.BuySell);
  request.SetBuySell(true);
  EXPECT_EQ(1, request.BuySell);

  // The trade date is the local date, year first.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ASSERT_NE(nullptr, localtime_r(&now, &local));
  char expected[40];
  // tm_year counts from 1900 and tm_mon from 0, so a tm_year of 124 prints as 2024 and a tm_mon of
  // 0 as 01.
  std::snprintf(expected, sizeof(expected), "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  request.SetTradeDate(now);
  EXPECT_EQ(expected, FieldText(request.OrderDate, sizeof(request.OrderDate)));

  // Each row ties a setter, held as a pointer to member, to the field it writes inside `request`
  // itself, so the loop must call the setters on that same object for `field` to show the result.
  const struct {
    const char* what;
    std::size_t fits;  // the longest text taken
    bool (COrderCreateRequest::*set)(const CString&);
    const char* field;
    std::size_t width;
  } fields[] = {
      {"account", 30, &COrderCreateRequest::SetAccount, request.AccountID, sizeof(request.AccountID)},
      {"symbol", 49, &COrderCreateRequest::SetSymbol, request.Symbol, sizeof(request.Symbol)},
      {"exchange", 9, &COrderCreateRequest::SetExchange, request.Exchange, sizeof(request.Exchange)},
      {"price", 20, &COrderCreateRequest::SetPrice, request.Price, sizeof(request.Price)},
  };
  for (const auto& f : fields) {
    SCOPED_TRACE(f.what);
    // The text is exactly as long as the field takes. The refused one adds an 8 to the sevens, so
    // a setter that wrote the longer text before refusing it would show in the second comparison.
    const CString whole(std::u16string(f.fits, u'7').c_str());
    EXPECT_TRUE((request.*f.set)(whole));
    EXPECT_EQ(std::string(f.fits, '7'), FieldText(f.field, f.width));
    EXPECT_FALSE((request.*f.set)(whole + u"8")) << "one more is refused";
    EXPECT_EQ(std::string(f.fits, '7'), FieldText(f.field, f.width)) << "and the field is left as it was";
  }
}

// Signs on as A1 and puts the pane as a child into a plain host window. The tests create the pane
// with new and never delete it: DestroyWindow is its release, so pane_ has to be cleared or
// replaced right after that call.
class QuickBuySellPaneTest : public SignedOnTest {
 protected:
  void SetUp() override {
    SignOn("A1");
    // A failed ASSERT inside SignOn leaves SignOn alone, not SetUp, so the failure is asked for
    // here before the host window is made.
    if (HasFatalFailure()) return;
    // The captions and messages compared in the tests are the English ones, which language 0
    // selects.
    CConfigData::GetInstance()->SetLangue(0);
    ASSERT_TRUE(host_.CreateHost(CSize(480, 320)));
  }
  void TearDown() override {
    // The pane goes before its parent. Destroying the host first would take the child window with
    // it and leave pane_ pointing at a pane that had already gone.
    if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    pane_ = nullptr;
    if (host_.GetSafeHwnd() != nullptr) host_.DestroyWindow();
  }
  // Client, code and quantity are handed over before Create, so the window comes up with them in
  // place. A failed ASSERT in here ends the helper but not the calling test.
  void MakePane(const CString& client, const CString& code, int quantity) {
    pane_ = new CQuickBuySellPane;
    pane_->SetQuickOrderInfo(client, code, quantity);
    ASSERT_TRUE(pane_->Create(code, &host_, WS_CHILD | WS_VISIBLE, CQuickBuySellPane::kPaneId));
    win32::PumpUntilIdleForTesting();
  }
  CString Text(UINT id) {
    CString text;
    pane_->GetDlgItemText(id, text);
    return text;
  }
  void Click(UINT id) {
    ClickButton(pane_->GetSafeHwnd(), static_cast<int>(id));
    // Work that the click posted to the UI thread runs before the caller looks at the result.
    win32::PumpUntilIdleForTesting();
  }
  // One step of a price spin as its arrow sends it.
  void Spin(UINT spin, int delta) {
    NMUPDOWN step{};
    step.hdr.hwndFrom = pane_->GetDlgItem(spin)->GetSafeHwnd();
    step.hdr.idFrom = spin;
    step.hdr.code = UDN_DELTAPOS;
    // iPos carries the position before the step and iDelta the change asked for, as in the
    // notification of a real up-down control. The control itself is not moved; the pane gets just
    // the message.
    step.iPos = static_cast<int>(pane_->GetDlgItem(spin)->SendMessage(UDM_GETPOS32, 0, 0));
    step.iDelta = delta;
    pane_->SendMessage(WM_NOTIFY, spin, reinterpret_cast<LPARAM>(&step));
    win32::PumpUntilIdleForTesting();
  }
  // Reads an attribute out of the sent record. The leading space in the search keeps a name from
  // matching the tail of a longer one, and "(none)" tells a missing attribute from an empty one.
  std::string Attribute(const std::string& sent, const std::string& name) {
    const std::size_t at = sent.find(" " + name + "=\"");
    if (at == std::string::npos) return "(none)";
    // The 3 skips the space, the equals sign and the opening quote: with ` Qty="2"` found at 10,
    // the value starts at 10 + 3 + 3 = 16.
    const std::size_t from = at + name.size() + 3;
    return sent.substr(from, sent.find('"', from) - from);
  }

  RecordingReflector reflector_;
  kit_testing::TestHost host_;
  // Null while no pane is up, which is what TearDown relies on to skip a pane that a test has
  // already destroyed.
  CQuickBuySellPane* pane_ = nullptr;
};

// The sender and NextClientOrderReference draw on one counter. If the first order gets 100, the
// number taken in between is 101 and the second order gets 102; a counter private to the sender
// would give 101 twice.
TEST_F(QuickBuySellPaneTest, TheSenderNumbersFromTheModulesCounterAndHandsOrderAndAnswerToTheHost) {
  COrderMode sender;
  COrderCreateRequest first;
  first.SetAccount(u"A1");
  first.SetSymbol(u"HSIF4");
  first.SetPrice(u"17000");
  first.SetQty(1);
  first.SetBuySell(true);
  // Copied before the first Send, so the copy does not carry the reference number that Send writes
  // into `first`.
  COrderCreateRequest second = first;
  const unsigned long n = sender.Send(&first);
  const long between = NextClientOrderReference();  // an order of the order sender
  const unsigned long next = sender.Send(&second);
  EXPECT_EQ(static_cast<unsigned long>(between), n + 1);
  EXPECT_EQ(n + 2, next);
  EXPECT_EQ(static_cast<int>(n), first.Reference);
  ASSERT_TRUE(WaitForSent(2, "CLIENT_ORDER_REQUESTCREATE"));
  // The answers come back after the sends, so both are waited for before the two lists are
  // compared in order.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return reflector_.answered().size() == 2; }));
  EXPECT_EQ(std::vector<long>({static_cast<long>(n), static_cast<long>(next)}), reflector_.inserted());
  EXPECT_EQ(std::vector<long>({static_cast<long>(n), static_cast<long>(next)}), reflector_.answered());
}

TEST_F(QuickBuySellPaneTest, AnAnswerAfterThePaneWentReachesNothingOfIt) {
  // The hold is in place before the click; otherwise the answer could arrive while the pane still
  // lives, and the test would prove nothing. Comparing the whole reply shows that the broker
  // accepted the command.
  ASSERT_EQ("hold-answers: the answers are held of CLIENT_ORDER_REQUESTCREATE",
            broker_.server().RunControlLine("hold-answers CLIENT_ORDER_REQUESTCREATE"));
  MakePane(u"A1", u"HSIF4", 1);
  Click(kQbsBuyButton);
  ASSERT_TRUE(WaitForSent(1, "CLIENT_ORDER_REQUESTCREATE"));
  ASSERT_EQ(1u, reflector_.inserted().size()) << "the host heard of the order as it went";
  pane_->DestroyWindow();  // the pane and its sender go
  pane_ = nullptr;
  ASSERT_EQ("hold-answers: the held answers sent", broker_.server().RunControlLine("hold-answers off"));
  // Without this wait the empty list below could merely mean that the answer was still on its way.
  ASSERT_TRUE(WaitForEarlierAnswers()) << "the order's answer came and went";
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(reflector_.answered().empty()) << "the late answer was handed to nobody";
}

TEST_F(QuickBuySellPaneTest, ACreditRefusalOnlyShowsTheServersText) {
  // find gives 0 when the reply starts with the prefix, which confirms that the command was taken.
  // The 46 in the command is the error number that WaitForApiErrors returns after the refused
  // order.
  ASSERT_EQ(0u, broker_.server().RunControlLine("credit-check A1 1 46 CID:3,C:-25000").find("credit-check:"));
  MakePane(u"A1", u"HSIF4", 2);
  ModalScript none;  // no credit check dialog, nor any other window
  Click(kQbsBuyButton);
  EXPECT_EQ(46, WaitForApiErrors(1));
  EXPECT_EQ(0u, none.seen().size());
  EXPECT_TRUE(reflector_.answered().empty());
  ASSERT_EQ(0u, broker_.server().RunControlLine("credit-check A1 off").find("credit-check:"));
}

// The split counts characters of the formatted text, group separator included: 1234 becomes
// "1,234", so the head is "1,2" and the tail "34". A text of a single character leaves nothing for
// the head, which then shows "0".
TEST_F(QuickBuySellPaneTest, ThePriceDisplaySplitsItsLastTwoCharacters) {
  MakePane(u"A1", u"HSIF4", 1);
  const struct {
    double price;
    const char16_t* head;
    const char16_t* tail;
  } cases[] = {{1234, u"1,2", u"34"}, {5, u"0", u"5"}, {123, u"1", u"23"}};
  for (const auto& c : cases) {
    // Both sides get the same price, so the cases check the split on each side and not which
    // setter feeds which display.
    pane_->SetAskPrice(c.price);
    pane_->SetBidPrice(c.price);
    EXPECT_EQ(CString(c.head), Text(kQbsBuyPriceHead)) << c.price;
    EXPECT_EQ(CString(c.tail), Text(kQbsBuyPriceTail)) << c.price;
    EXPECT_EQ(CString(c.head), Text(kQbsSellPriceHead)) << c.price;
    EXPECT_EQ(CString(c.tail), Text(kQbsSellPriceTail)) << c.price;
  }
}

TEST_F(QuickBuySellPaneTest, EachButtonSendsAtOnceItsSidesPriceAndQuantity) {
  MakePane(u"A1", u"HSIF4", 2);
  EXPECT_EQ(CString(u"&BUY"), Text(kQbsBuyButton)) << "before the first spin step";
  TypeInto(pane_->GetSafeHwnd(), kQbsBuyPriceEdit, u"11");
  win32::PumpUntilIdleForTesting();
  // The typed 11 plus one step gives 12. The step also changes the buy button's caption to one
  // that names the price, while the sell button keeps its own.
  Spin(kQbsBuyPriceSpin, 1);
  EXPECT_EQ(12, pane_->GetBuyPriceBox());
  EXPECT_EQ(CString(u"CONFIRM BUY AT \n 12"), Text(kQbsBuyButton));
  EXPECT_EQ(CString(u"&SELL"), Text(kQbsSellButton));
  // The pane was made with quantity 2 for both sides; changing just the sell side lets the two
  // orders show whether each reads its own box.
  TypeInto(pane_->GetSafeHwnd(), kQbsSellQtyEdit, u"3");
  win32::PumpUntilIdleForTesting();

  ModalScript none;  // sent without a confirmation
  Click(kQbsBuyButton);
  ASSERT_TRUE(WaitForSent(1, "CLIENT_ORDER_REQUESTCREATE"));
  std::string sent = LastSent("CLIENT_ORDER_REQUESTCREATE");
  EXPECT_EQ("12", Attribute(sent, "Price")) << sent;
  EXPECT_EQ("2", Attribute(sent, "Qty")) << sent;
  EXPECT_EQ("1", Attribute(sent, "BuySell")) << sent;
  EXPECT_EQ("A1", Attribute(sent, "AccountID")) << sent;
  EXPECT_EQ("midware", Attribute(sent, "Comment")) << sent;
  EXPECT_EQ("HKF", Attribute(sent, "Exchange")) << sent;

  Click(kQbsSellButton);
  ASSERT_TRUE(WaitForSent(2, "CLIENT_ORDER_REQUESTCREATE"));
  sent = LastSent("CLIENT_ORDER_REQUESTCREATE");
  // No sell price was typed or stepped in this test, so the order carries 0.
  EXPECT_EQ("0", Attribute(sent, "Price")) << sent;
  EXPECT_EQ("3", Attribute(sent, "Qty")) << "the sell quantity, not the buy quantity";
  EXPECT_EQ("2", Attribute(sent, "BuySell")) << sent;
  EXPECT_EQ(0u, none.seen().size());
}

// The third client has 31 characters, one more than the 30 that the order's account field takes.
// The refusal comes from the pane as a message box, before anything goes to the broker.
TEST_F(QuickBuySellPaneTest, AnEmptyOrTooLongClientOrCodeSendsNothing) {
  const struct {
    const char16_t* client;
    const char16_t* code;
    const char16_t* message;
  } cases[] = {
      {u"", u"HSIF4", u"Client and Code can't be empty!"},
      {u"A1", u"", u"Client and Code can't be empty!"},
      {u"A123456789012345678901234567890", u"HSIF4", u"too long"},
  };
  for (const auto& c : cases) {
    // The pointer difference is the row's index, which names the failing case in the output.
    SCOPED_TRACE(&c - cases);
    if (pane_ != nullptr) pane_->DestroyWindow();
    MakePane(c.client, c.code, 1);
    ModalScript script;
    // The scripted OK closes the message box that the click opens. An empty remainder afterwards
    // shows that the box really appeared.
    script.End(IDOK);
    Click(kQbsSellButton);
    EXPECT_EQ(0u, script.remaining());
    ASSERT_EQ(1u, script.seen().size());
    EXPECT_NE(std::u16string::npos, script.seen()[0].find(c.message));
  }
  // A sound order afterwards is the first the broker sees.
  pane_->DestroyWindow();
  MakePane(u"A1", u"HSIF4", 1);
  Click(kQbsBuyButton);
  ASSERT_TRUE(WaitForSent(1, "CLIENT_ORDER_REQUESTCREATE"));
  // An order sent by one of the refused rows would have gone out ahead of this one and raised the
  // count above 1.
  EXPECT_EQ(1, Sent("CLIENT_ORDER_REQUESTCREATE"));
}

TEST_F(QuickBuySellPaneTest, TheModuleOpensItFloatingOverTheMainFrame) {
  AdvanceOrderModule::IOrderTicket().QuickOrder(u"A1", u"HHIF4", 4);
  win32::PumpUntilIdleForTesting();
  CWnd* main = CCommData::GetInstance()->GetMainWnd();
  ASSERT_NE(nullptr, main);
  CQuickBuySellPane* opened = nullptr;
  // A docked pane would be found among the main frame's own children, so these are searched before
  // the top-level windows.
  for (CWnd* child = main->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    if (auto* pane = dynamic_cast<CQuickBuySellPane*>(child)) opened = pane;
  }
  if (opened == nullptr) {
    // Floating, the pane lives in its own mini frame.
    for (HWND top = ::GetTopWindow(nullptr); top != nullptr; top = ::GetWindow(top, GW_HWNDNEXT)) {
      // FromHandlePermanent gives back just the objects already attached to a window and makes no
      // temporary wrapper, so the cast sees the real pane or null, and other windows are passed
      // over.
      if (auto* pane = dynamic_cast<CQuickBuySellPane*>(CWnd::FromHandlePermanent(::GetDlgItem(top, 154)))) {
        opened = pane;
      }
    }
  }
  ASSERT_NE(nullptr, opened);
  EXPECT_EQ(CString(u"A1"), opened->GetClient());
  EXPECT_EQ(CString(u"HHIF4"), opened->GetCode());
  EXPECT_EQ(4, opened->GetBuyQty());
  EXPECT_EQ(4, opened->GetSellQty());
  // The module made this pane, not MakePane, so pane_ is still null and TearDown would leave it
  // open.
  opened->DestroyWindow();
}

TEST_F(QuickBuySellPaneTest, PicturesInEnglishAndSimplifiedChinese) {
  for (const PictureLanguage& language : kPictureLanguages) {
    // The language is set before the pane is made, so that its captions are created in that
    // language.
    UiLanguage scope(language.number);
    if (pane_ != nullptr) pane_->DestroyWindow();
    MakePane(u"A1", u"HSIF4", 2);
    // Grouped as "17,990", the ask leaves "90" as the tail, the digits whose pixels are counted
    // below.
    pane_->SetAskPrice(17990);
    pane_->SetBidPrice(17980);
    win32::PumpUntilIdleForTesting();
    CRect tail;
    pane_->GetDlgItem(kQbsBuyPriceTail)->GetWindowRect(&tail);
    // GetWindowRect answers in screen coordinates; the rectangle has to be relative to the pane
    // before pixels are counted in it.
    pane_->ScreenToClient(&tail);
    EXPECT_GT(InkPixels(pane_->GetSafeHwnd(), tail, /*light=*/true), 20) << "the big digits in white on green";
    EXPECT_GT(InkPixels(pane_->GetSafeHwnd(), RECT{}), 200);
    WritePng(pane_->GetSafeHwnd(), std::string("quick_buy_sell_") + language.suffix);
  }
}

}  // namespace
}  // namespace order_ticket_test
