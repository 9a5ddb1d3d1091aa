// The quick order feed signed on to the test broker: the symbol's details from the cache or
// the server, its pushes handed over on the UI thread, and the quick order it sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include "config_store/config_data.h"
#include "order_ticket/quick_order_mode.h"
#include "order_ticket_test_support.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "win32/locale.h"
#include "win32/ui_test_hooks.h"

namespace order_ticket_test {
namespace {

constexpr char kDetails[] = "EXCHANGE_SYMBOLDETAILS_LIST";

// Signs on and gives a feed object callbacks that record what they hear, so the tests can tell
// what arrived at once from what came after pumping.
class QuickOrderModeTest : public SignedOnTest {
 protected:
  void SetUp() override {
    SignOn("A1");
    CConfigData::GetInstance()->SetCheckConfirm(0);
    mode_ = std::make_unique<CQuickOrderMode>();
    mode_->SetSymbolDetailsCallback([this](const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* details) {
      // The symbol is copied during the call, and the record's pointer is not kept past it.
      details_.push_back(std::string(details->Symbol));
    });
    mode_->SetSymbolInvalidCallback([this] { ++invalid_; });
    mode_->SetExchangeStatusCallback([this](const CString& text) { statuses_.push_back(text); });
    mode_->SetBidAskCallback(
        [this](const boost::shared_ptr<CPriceInfoBidAsk>& bid_ask) { bid_asks_.push_back(bid_ask); });
    mode_->SetLastPriceCallback([this](const boost::shared_ptr<CLastPrice>& price) { prices_.push_back(price); });
  }
  // The lists are declared after mode_ and would be destroyed before it. Resetting the mode here
  // ends its callbacks while the members they write to still exist.
  void TearDown() override { mode_.reset(); }
  std::string Command(const std::string& line) { return broker_.server().RunControlLine(line); }

  RecordingReflector reflector_;
  std::unique_ptr<CQuickOrderMode> mode_;
  std::vector<std::string> details_;
  int invalid_ = 0;
  std::vector<CString> statuses_;
  std::vector<boost::shared_ptr<CPriceInfoBidAsk>> bid_asks_;
  std::vector<boost::shared_ptr<CLastPrice>> prices_;
};

// A cached symbol needs no server request: details and trading state arrive inside SetSymbol,
// before any message is pumped. Pushes come later and are seen only after pumping.
TEST_F(QuickOrderModeTest, ACachedSymbolIsSetUpAtOnceAndItsPushesFollowOnTheUiThread) {
  mode_->SetSymbol("HSIF4");
  ASSERT_EQ(std::vector<std::string>{"HSIF4"}, details_) << "from the cache, at once";
  EXPECT_EQ("HKF", mode_->GetExchange());
  EXPECT_EQ(1, mode_->GetTicksPerPoint());
  EXPECT_EQ(1u, statuses_.size()) << "the trading state, at once";
  EXPECT_EQ(0, Sent(kDetails));
  mode_->SetSymbol("HSIF4");
  EXPECT_EQ(1u, details_.size()) << "the same symbol again changes nothing";
  // The subscriptions are made on the REQUEST thread; a push before them reaches no mode.
  ASSERT_TRUE(module_->RunOnRequestThread([] {}));

  ASSERT_NE(std::string::npos, Command("push-feed trader01 <ANSWER API=\"SYMBOL_PRICEINFO_BIDASK\" "
                                       "BroadcastSymbol=\"HSIF4\" Action=\"1\" BidPremium=\"\" AskPremium=\"18001\" "
                                       "BidDemand=\"3\" AskDemand=\"4\"/>")
                                   .find("sent to"));
  // The whole list is searched, not its last entry, because other bid/ask records may stand before
  // or after the pushed one. The empty BidPremium has to arrive as DBL_MAX, which keeps "no price"
  // apart from a price of 0.
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    for (const auto& bid_ask : bid_asks_) {
      if (bid_ask->GetBidPrice() == DBL_MAX && bid_ask->GetAskPrice() == 18001) return true;
    }
    return false;
  })) << "an empty bid reaches the pane as no price";
  ASSERT_NE(std::string::npos, Command("push-feed trader01 <ANSWER API=\"SYMBOL_PRICEINFO_PRICE\" "
                                       "BroadcastSymbol=\"HSIF4\" Action=\"1\" LastPrice=\"18005\"/>")
                                   .find("sent to"));
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    for (const auto& price : prices_) {
      // The first record at 18005 decides the result, so its text must match as well: the digits
      // without a group separator.
      if (price->GetPrice() == 18005) return price->GetPriceText() == CString(u"18005");
    }
    return false;
  }));
  for (const auto& bid_ask : bid_asks_) EXPECT_EQ("HSIF4", bid_ask->symbol);

  // Counted before the command, since SetSymbol already delivered a status; the wait is for one
  // more than that.
  const std::size_t before = statuses_.size();
  EXPECT_NE(std::string::npos, Command("exchange-status 1.1 2").find("exchange-status"));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return statuses_.size() > before; }));
}

// A mode that goes before the REQUEST thread has made its subscriptions: they are made after
// it went and hear the pushes until their withdrawal, queued behind them, runs. Nothing of
// those pushes reaches the gone mode (under the address sanitizer, a touch of it is a report).
TEST_F(QuickOrderModeTest, PushesToSubscriptionsMadeAfterTheModeWentReachNothingOfIt) {
  mode_->SetSymbol("HSIF4");
  // An empty task run on the REQUEST thread comes after the tasks queued before it, so the live
  // mode's subscriptions are made before the gates go up.
  ASSERT_TRUE(module_->RunOnRequestThread([] {}));
  // Captured by reference in the callbacks below, so it is declared before the mode that holds
  // them and outlives it.
  int heard_by_gone = 0;
  auto gone = std::make_unique<CQuickOrderMode>();
  gone->SetBidAskCallback([&heard_by_gone](const boost::shared_ptr<CPriceInfoBidAsk>&) { ++heard_by_gone; });
  gone->SetLastPriceCallback([&heard_by_gone](const boost::shared_ptr<CLastPrice>&) { ++heard_by_gone; });
  gone->SetExchangeStatusCallback([&heard_by_gone](const CString&) { ++heard_by_gone; });
  // Holds the REQUEST thread. Its queue is then filled in this order: the subscriptions from
  // SetSymbol, the second gate, and the withdrawal from the mode's destruction.
  RequestThreadGate registrations;
  gone->SetSymbol("HSIF4");
  const int statuses_heard = heard_by_gone;  // the cached trading state, at once
  // Queued behind the subscriptions and ahead of the withdrawal. Created after gone.reset() it
  // would stand behind the withdrawal, and the subscriptions would be gone before any push was
  // made.
  RequestThreadGate withdrawals(RequestThreadGate::kQueued);
  gone.reset();
  registrations.Open();
  // Once the thread holds at the second gate, the subscriptions have been made for a mode that no
  // longer exists and their withdrawal has not yet run. The pushes below fall into exactly this
  // state.
  withdrawals.WaitUntilHolding();

  // The live mode serves as the witness: its list shows that a push has come through, which the
  // silent gone mode cannot show.
  const auto heard_ask = [this](double ask) {
    return testsupport::PumpUntil([&] {
      return std::any_of(bid_asks_.begin(), bid_asks_.end(), [ask](const auto& b) { return b->GetAskPrice() == ask; });
    });
  };
  const auto push = [this](const std::string& record) {
    return Command("push-feed trader01 <ANSWER " + record + " BroadcastSymbol=\"HSIF4\" Action=\"1\"/>");
  };
  ASSERT_NE(std::string::npos, push("API=\"SYMBOL_PRICEINFO_BIDASK\" AskPremium=\"18001\"").find("sent to"));
  ASSERT_NE(std::string::npos, push("API=\"SYMBOL_PRICEINFO_PRICE\" LastPrice=\"18005\"").find("sent to"));
  ASSERT_TRUE(heard_ask(18001));
  // The feed's pushes are delivered in order: once the next one reached the live mode, the
  // ones before it have been handed to every subscriber.
  ASSERT_NE(std::string::npos, push("API=\"SYMBOL_PRICEINFO_BIDASK\" AskPremium=\"18002\"").find("sent to"));
  ASSERT_TRUE(heard_ask(18002));
  const std::size_t before = statuses_.size();
  EXPECT_NE(std::string::npos, Command("exchange-status 1.1 2").find("exchange-status"));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return statuses_.size() > before; }));

  // The withdrawal may now run; the empty task after it waits for it, and the pump then delivers
  // whatever is still queued for the UI thread.
  withdrawals.Open();
  ASSERT_TRUE(module_->RunOnRequestThread([] {}));
  win32::PumpUntilIdleForTesting();
  // Compared with the count taken before the mode went, because the status it heard inside
  // SetSymbol is legitimate.
  EXPECT_EQ(statuses_heard, heard_by_gone);
}

// Unlike a cached symbol, this one takes a server request, and the verdict comes with the reply.
// No details or status are reported on the way, and the ticks per point stay 0.
TEST_F(QuickOrderModeTest, AnUnknownSymbolCallsOnlyTheInvalidCallback) {
  mode_->SetSymbol("ZZZZF9");
  ASSERT_TRUE(WaitForSent(1, kDetails));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return invalid_ == 1; }));
  EXPECT_TRUE(details_.empty());
  EXPECT_TRUE(statuses_.empty());
  EXPECT_EQ(0, mode_->GetTicksPerPoint());
}

TEST_F(QuickOrderModeTest, ALateDetailsReplyForASymbolLeftRegistersNothing) {
  // The broker learns of NEWF4 while the client's cache does not hold it, so SetSymbol has to ask
  // the server and a reply is under way when the symbol changes.
  ASSERT_NE(std::string::npos, Command("add-symbol NEWF4 HSIF4").find("NEWF4"));
  mode_->SetSymbol("NEWF4");
  // Nothing is pumped between the two calls, so NEWF4 is already left when its reply is handled.
  // HHIF4 comes from the cache and is set up at once.
  mode_->SetSymbol("HHIF4");
  ASSERT_TRUE(WaitForSent(1, kDetails, "NEWF4"));
  // The answer is applied by now or dropped: a second cached symbol goes through after it.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Sent(kDetails) == 1; }));
  // The extra rounds give a reply that was wrongly kept the chance to show up in details_ or
  // invalid_.
  for (int i = 0; i < 3; ++i) win32::PumpUntilIdleForTesting();
  EXPECT_EQ(std::vector<std::string>{"HHIF4"}, details_);
  EXPECT_EQ(0, invalid_);
  EXPECT_EQ("HHIF4", mode_->GetSymbol());
}

TEST_F(QuickOrderModeTest, TheQuickOrderReachesTheBrokerWithItsFields) {
  mode_->SetSymbol("HSIF4");
  ASSERT_TRUE(mode_->BuildQuickOrderRequest(/*buy=*/true, 18000, 3, /*at_auction=*/false, /*t_plus_1=*/0,
                                            /*confirm=*/0));
  ASSERT_TRUE(WaitForSent(1, "CLIENT_ORDER_REQUESTCREATE"));
  const std::string sent = LastSent("CLIENT_ORDER_REQUESTCREATE");
  // Each part is looked for by itself, so the test does not depend on the order in which the
  // attributes are written.
  for (const char* part :
       {"AccountID=\"A1\"", "RequestBy=\"A1\"", "Symbol=\"HSIF4\"", "Exchange=\"HKF\"", "Price=\"18000.0\"",
        "BuySell=\"1\"", "Qty=\"3\"", "OI=\"2\"", "OV=\"3\"", "FIFO=\"1\"", "From=\"1\"", "Comment=\"torvi\""}) {
    EXPECT_NE(std::string::npos, sent.find(part)) << part << " in " << sent;
  }
  // An order at auction changes OI from 2 to 1; the price passed with it is 0.
  ASSERT_TRUE(mode_->BuildQuickOrderRequest(false, 0, 1, /*at_auction=*/true, 0, 0));
  ASSERT_TRUE(WaitForSent(2, "CLIENT_ORDER_REQUESTCREATE"));
  EXPECT_NE(std::string::npos, LastSent("CLIENT_ORDER_REQUESTCREATE").find("OI=\"1\""));
}

TEST_F(QuickOrderModeTest, AValueTooLongForItsFieldIsRefusedWithAMessage) {
  mode_->SetSymbol("HSIF4");
  {
    ModalScript script;
    script.End(IDOK);
    // 1e20 has 21 digits before the decimal point, already more than the 20 characters that the
    // price field takes.
    EXPECT_FALSE(mode_->BuildQuickOrderRequest(true, 1e20, 1, false, 0, 0)) << "a price text over 20 characters";
    EXPECT_EQ(0u, script.remaining());
  }
  // One character over the 49 that an order's symbol field takes. SetSymbol asks the server
  // nothing, and the order built afterwards is refused with a message of its own.
  mode_->SetSymbol(std::string(50, 'A'));
  EXPECT_EQ(0, Sent(kDetails)) << "a code too long for the request is not asked for";
  {
    ModalScript script;
    script.End(IDOK);
    EXPECT_FALSE(mode_->BuildQuickOrderRequest(true, 1, 1, false, 0, 0));
    EXPECT_EQ(0u, script.remaining());
  }
  mode_->ResetSymbol();
  EXPECT_FALSE(mode_->BuildQuickOrderRequest(true, 1, 1, false, 0, 0)) << "no symbol";
  // Covers all three refusals: the price, the code and the missing symbol.
  EXPECT_EQ(0, Sent("CLIENT_ORDER_REQUESTCREATE"));
}

// A whole number still gets one decimal, so 2 becomes "2.0". A value like 98.05 has no exact
// binary form, so the text has to be rounded to the decimals needed instead of showing the binary
// remainder.
TEST(QuickOrderPriceTextTest, ThePriceKeepsTheDecimalsItNeedsAndAtLeastOne) {
  const struct {
    double price;
    const char* text;
  } cases[] = {{1.5, "1.5"}, {2, "2.0"}, {98.05, "98.05"}, {0.0001, "0.0001"}, {-3.25, "-3.25"}, {18000, "18000.0"}};
  for (const auto& c : cases) EXPECT_EQ(c.text, CQuickOrderMode::QuickOrderPriceText(c.price)) << c.price;
}

// With -1 the decimals of the text are kept, so "1234.5" becomes "1,234.5"; with 2 they are padded
// to "1,234.50". A text that is not a plain number, such as "abc" or the already grouped "1,234",
// comes back unchanged.
TEST(FormatLocaleNumberTest, TheUserLocalesFormKeepsTheTextsOwnDigits) {
  // 1033 is US English, which fixes the comma and the point whatever the machine's locale. The
  // setting outlives this test, so it is put back to 0 at the end.
  win32::SetUserDefaultLCIDForTesting(1033);
  const struct {
    const char16_t* text;
    int digits;
    const char16_t* shown;
  } cases[] = {{u"1234.5", -1, u"1,234.5"}, {u"1234", -1, u"1,234"},
               {u"1234.5", 2, u"1,234.50"}, {u"-98765.4321", -1, u"-98,765.4321"},
               {u"12", 0, u"12"},           {u"abc", -1, u"abc"},
               {u"1,234", -1, u"1,234"}};
  for (const auto& c : cases) EXPECT_EQ(c.shown, FormatLocaleNumber(c.text, c.digits));
  win32::SetUserDefaultLCIDForTesting(0);
}

}  // namespace
}  // namespace order_ticket_test
