// The open position tab's position control: when its groups start and which modes they make,
// where the modes' summaries go and what the fair-price switch holds back, what a release
// leaves, and the close-position action's confirmation and order.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/account_exports.h"
#include "account/positions/position_control.h"
#include "account_windows_test_support.h"
#include "base/message_loop.h"
#include "common_api/global_futures_market_position_mode.h"
#include "common_api/market_position_mode.h"
#include "common_api/position_signals.h"
#include "document_fixture.h"
#include "position_fakes.h"
#include "testsupport/position_records_for_testing.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "win32/dialog_message.h"
#include "win32/modal_responder.h"

namespace account_testing {
namespace {

using Strings = std::vector<std::string>;
using testsupport::PutText;

// The name the modes register under for margin pushes. The matching release is logged under the
// same name with "Un" in front.
constexpr char kMarginPush[] = "RegClientMarginPositionPush";

class PositionControlTest : public DocumentTest {
 protected:
  // The fakes share one log, so the order of calls between them can be checked as well. The
  // signals object is global: it is made here only when there is none yet, and own_signals_
  // remembers that, so the destructor leaves another owner's object alone.
  PositionControlTest() : summaries_(log_), lots_(log_), pane_(log_) {
    if (PositionSignals::Get() == nullptr) {
      PositionSignals::Initialize();
      own_signals_ = true;
    }
    control_.SetAccount("A1");
  }
  // The control is released first, while the signals it reports to and the fakes it clears still
  // exist.
  ~PositionControlTest() override {
    control_.Release();
    if (own_signals_) PositionSignals::Release();
  }

  // Kept out of the constructor so that a test can also look at the control before it has any
  // views.
  void LinkViews() {
    control_.SetSummaryView(&summaries_);
    control_.SetOpenPositionView(&lots_);
    control_.SetOwner(&pane_);
  }
  // A margin-position push of `symbols` for the mode registered under `key`; how many
  // subscribers it reached.
  int DeliverPositions(const std::string& key, const std::vector<std::string>& symbols) {
    // Every symbol gets the same two figures, since the tests only compare which symbols arrive
    // and where.
    std::vector<testsupport::HeldSymbol> held;
    for (const std::string& symbol : symbols) held.push_back({symbol, 2, 100});
    return delegate_->broadcasts.Deliver(kMarginPush, key, testsupport::MarginPositionPush("A1", held));
  }
  // Taking empties the log, so each check sees just the calls since the previous one, and an
  // unexpected call left behind shows up in the next comparison.
  Strings Lines() { return log_.Take(); }

  // The global futures mode asks for its currency list on the calling thread's loop.
  base::MessageLoop loop_;
  // Declared before the fakes, which hold references to it, so it is built before them and
  // outlives them.
  PositionLog log_;
  FakeSummaryList summaries_;
  FakeOpenPositionList lots_;
  FakeSummaryPane pane_;
  PositionControl control_;
  bool own_signals_ = false;
};

// Each case takes away one of the three conditions and leaves the other two in place.
TEST_F(PositionControlTest, AGroupStartsOnlyOnceBothListsHaveWindowsAndTheAccountIsSet) {
  struct Case {
    const char* name;
    bool link;
    bool windows;
    const char* account;
  } cases[] = {
      {"no lists", false, true, "A1"},
      {"no windows", true, false, "A1"},
      {"no account", true, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The links are never undone, so the case without lists has to be the first in the table.
    if (c.link) LinkViews();
    summaries_.ready = lots_.ready = c.windows;
    control_.SetAccount(c.account);
    control_.StartMarketModes(PositionControl::kFuturesGroup);
    EXPECT_TRUE(control_.GetModesForTesting().empty());
    EXPECT_TRUE(Registrations(kMarginPush).empty());
  }
  // The same call later starts the group: nothing was marked started.
  summaries_.ready = lots_.ready = true;
  control_.SetAccount("A1");
  control_.StartMarketModes(PositionControl::kFuturesGroup);
  // The futures group makes three modes. All three conditions now hold together for the first
  // time.
  EXPECT_EQ(3u, control_.GetModesForTesting().size());
}

TEST_F(PositionControlTest, AllThreeGroupsMakeFiveModesInTheTablesOrderAndOneGlobalModeOnce) {
  LinkViews();
  // The second pass asks for the same groups again and must add nothing: five registrations and
  // five modes remain, not ten.
  for (int repeat = 0; repeat < 2; ++repeat) {
    control_.StartMarketModes(PositionControl::kFuturesGroup | PositionControl::kStockOptionsGroup |
                              PositionControl::kGlobalFuturesGroup);
  }
  const Strings registered = Registrations(kMarginPush);
  // Each key is account, account type and currency. The order is that of the groups, not of the
  // type numbers: 0, 2 and 3 for futures, then 1 and 4 for stock options. Type 2 has no currency,
  // so its key ends with the bar.
  EXPECT_EQ((Strings{"RegClientMarginPositionPush A1|0|HKD", "RegClientMarginPositionPush A1|2|",
                     "RegClientMarginPositionPush A1|3|CNY", "RegClientMarginPositionPush A1|1|HKD",
                     "RegClientMarginPositionPush A1|4|CNY"}),
            registered);
  Strings currencies;
  for (const auto& mode : control_.GetModesForTesting()) currencies.push_back(mode->GetCurrency());
  EXPECT_EQ((Strings{"HKD", "", "CNY", "HKD", "CNY"}), currencies);
  // The global futures mode is held apart from the other modes and registers no margin push, so it
  // is missing from both lists above.
  EXPECT_NE(nullptr, control_.GetGlobalFuturesModeForTesting());

  // The currency rule of the modes.
  EXPECT_EQ((Strings{"HKD", "HKD", "", "CNY", "CNY", ""}),
            (Strings{PositionModeCurrency(0), PositionModeCurrency(1), PositionModeCurrency(2), PositionModeCurrency(3),
                     PositionModeCurrency(4), PositionModeCurrency(5)}));
}

TEST_F(PositionControlTest, SummariesReachTheListsThePaneAndTheSignalsUnlessFairPriceHoldsThemBack) {
  LinkViews();
  // Declared before the connection, whose handler refers to it. The connection is therefore cut
  // before this vector is destroyed.
  Strings signalled;
  boost::signals2::scoped_connection connection = PositionSignals::Get()->Connect(
      "A1", [&](const PositionSignals::SummarySet& set) { signalled.push_back(SymbolsOf(set)); });
  control_.StartMarketModes(PositionControl::kFuturesGroup);
  // The key must match a registration exactly. One subscriber is the single futures mode of type 0
  // in HKD.
  ASSERT_EQ(1, DeliverPositions("A1|0|HKD", {"HSIF4"}));
  EXPECT_EQ((Strings{"list all 0 HKD HSIF4", "pane all 0 HKD HSIF4"}), Lines());
  EXPECT_EQ(Strings{"HSIF4"}, signalled);

  // A single summary goes to both lists.
  const auto summary = boost::make_shared<const SymbolPositionSummary>();
  // This summary has no data, so its symbol is empty and the expected lines end in a blank. The
  // pane is not called for a single summary, only for whole lists.
  control_.HandleSymbolPositionSummaryUpdate(korvane_common::MARGIN_HK_FUTURES_HKD, summary);
  EXPECT_EQ((Strings{"list one 0 ", "lots one "}), Lines());
  // Profit/loss totals never go anywhere.
  control_.HandleSymbolPositionProfitLossUpdate(korvane_common::MARGIN_HK_FUTURES_HKD, "HKD", 1, 2);
  EXPECT_TRUE(Lines().empty());

  control_.SetFairPrice(true);
  EXPECT_EQ((Strings{"list suspend", "lots suspend"}), Lines());
  // While fair price is on, neither a whole list nor a single summary reaches the views or the
  // signals, so the count of signalled sets stays at 1.
  DeliverPositions("A1|0|HKD", {"HSIF4", "MHIF4"});
  control_.HandleSymbolPositionSummaryUpdate(korvane_common::MARGIN_HK_FUTURES_HKD, summary);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(1u, signalled.size());

  control_.SetFairPrice(false);
  EXPECT_EQ((Strings{"list suspend", "lots suspend"}), Lines()) << "either way the lists wait for a whole list";
  // The two symbols pushed under fair price were dropped, not queued: switching it off logged the
  // suspends alone. The views fill again with the next push, which here holds MHIF4 only.
  DeliverPositions("A1|0|HKD", {"MHIF4"});
  EXPECT_EQ((Strings{"list all 0 HKD MHIF4", "pane all 0 HKD MHIF4"}), Lines());
}

TEST_F(PositionControlTest, AReleaseClearsTheListsDropsEveryModeAndLetsTheGroupsStartAfresh) {
  LinkViews();
  control_.StartMarketModes(PositionControl::kFuturesGroup | PositionControl::kGlobalFuturesGroup);
  const auto global = control_.GetGlobalFuturesModeForTesting();
  std::vector<void*> visitors;
  // The pointers are kept for comparison after the release. The order is the modes first, then the
  // global mode at index 3, then the proxy.
  control_.GetVistors(visitors);
  ASSERT_EQ(5u, visitors.size()) << "three modes, the global mode and the proxy";
  EXPECT_EQ(global.get(), visitors[3]);

  control_.Release();
  EXPECT_EQ((Strings{"list clear", "lots clear"}), Lines());
  // Three, not four, because the global mode has no margin push registration to give back.
  EXPECT_EQ(3u, Registrations("UnRegClientMarginPositionPush").size());
  EXPECT_EQ(0, DeliverPositions("A1|0|HKD", {"HSIF4"}));
  EXPECT_TRUE(Lines().empty());
  EXPECT_TRUE(control_.GetAccount().empty());
  std::vector<void*> after;
  control_.GetVistors(after);
  EXPECT_EQ(std::vector<void*>{visitors.back()}, after) << "only the proxy is left";

  control_.SetAccount("A1");
  // The views are not linked again, and a start needs both lists, so the release kept the links.
  // It did clear the account, which therefore has to be set again first.
  control_.StartMarketModes(PositionControl::kFuturesGroup);
  EXPECT_EQ(3u, control_.GetModesForTesting().size());
  // The record of registrations keeps growing: three from the first start and three from this one.
  EXPECT_EQ(6u, Registrations(kMarginPush).size());
}

TEST_F(PositionControlTest, ForwardingWithoutItsCollaboratorsDoesNothing) {
  // No views are linked yet. Queries answer null or false, and commands return without reaching
  // anything.
  EXPECT_EQ(nullptr, control_.GetSelectedSummary());
  EXPECT_FALSE(control_.IsBalanceNAVReady(0));
  control_.SetClassOptions(1, 0, 1);
  control_.ClearOpenPositionView();
  control_.ShowSummaryDetail(boost::make_shared<const SymbolPositionSummary>());
  EXPECT_TRUE(Lines().empty());
  LinkViews();
  summaries_.selected = boost::make_shared<const SymbolPositionSummary>();
  EXPECT_EQ(summaries_.selected, control_.GetSelectedSummary());
  control_.SetClassOptions(1, 0, 1);
  control_.ClearOpenPositionView();
  // The three options are written as digits, so 1, 0, 1 reads as 101. Clearing the open positions
  // touches the lots alone and leaves the summary list as it is.
  EXPECT_EQ((Strings{"list options 101", "lots clear"}), Lines());
}

// Host services that write down each closing order.
class ClosingMaster : public account_windows_testing::StandInMaster {
 public:
  // Writes down all eight arguments, so the two flags at the end are checked along with the rest
  // of the order.
  void ClosePosition(LPCWSTR account, LPCWSTR symbol, LPCWSTR exchange, double price, unsigned quantity, int buy,
                     int t_plus_1, int confirm) override {
    CString text;
    text.Format(u"%s %s %s %g %u %d %d %d", account, symbol, exchange, price, quantity, buy, t_plus_1, confirm);
    orders.push_back(text.GetString());
  }
  std::vector<std::u16string> orders;
};

// The exchange travels in the symbol detail and the currency in the position item, so a case can
// leave either one empty. The type is the plain number of the account type.
boost::shared_ptr<const SymbolPositionSummary> SummaryOfKind(const char* symbol, int type, const char* currency,
                                                             const char* exchange) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
  PutText(record.Symbol, symbol);
  PutText(record.Exchange, exchange);
  record.TicksPerPoint = 1;
  auto detail = boost::make_shared<SymbolDetail>();
  detail->LoadFromRecord(record);
  tagCLIENT_MARGINPOSITION_PUSH_RSP::_ItemDataStream item;
  PutText(item.Symbol, symbol);
  PutText(item.Currency, currency);
  auto summary = boost::make_shared<SymbolPositionSummary>();
  summary->SetSymbolDetail(detail);
  summary->SetAccountType(static_cast<korvane_common::MarginAccountTypeType>(type));
  summary->SetSummaryData(&item);
  return summary;
}

TEST_F(PositionControlTest, ClosingAPositionConfirmsThenHandsTheOrderToTheHost) {
  // The test's master lives on the stack, so the previous one must be put back before the function
  // ends. The checks in between are EXPECTs, which do not return early and so cannot skip that.
  IMaster* previous = AccountModule::GetMaster();
  ClosingMaster master;
  SetMasterACC(&master);
  // Side 2 becomes buy 0 and side 1 becomes buy 1. A DBL_MAX price, meaning none, is sent as 0.
  // With an empty exchange the order gets NHK for type 2 in USD and HKF for type 0 without
  // currency. A null order means that none may be sent.
  struct Case {
    const char* name;
    boost::shared_ptr<const SymbolPositionSummary> summary;
    double price;
    int side;
    UINT answer;
    const char16_t* order;
  } cases[] = {
      {"its own exchange", SummaryOfKind("HSIF4", 0, "HKD", "HKF"), 17000, 2, IDOK, u"A1 HSIF4 HKF 17000 3 0 1 0"},
      {"a non-HK future", SummaryOfKind("ESZ4", 2, "USD", ""), 5000, 1, IDOK, u"A1 ESZ4 NHK 5000 3 1 1 0"},
      {"an HK one without exchange", SummaryOfKind("MHIF4", 0, "", ""), DBL_MAX, 1, IDOK, u"A1 MHIF4 HKF 0 3 1 1 0"},
      {"cancelled", SummaryOfKind("HSIF4", 0, "HKD", "HKF"), 17000, 2, IDCANCEL, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    master.orders.clear();
    std::vector<std::u16string> shown;
    // Must be in place before the close is asked for, because the confirmation is modal and waits
    // for an answer. Its scope is one case, so each case gives its own answer.
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      shown.push_back(request.text);
      return win32::ModalReply::End(c.answer);
    });
    control_.ClosePosition(c.summary, c.price, 3, c.side, u"2024-03-15 09:30:00");
    // The question is put exactly once in every case, the cancelled one included. Only the answer
    // decides whether an order follows.
    EXPECT_EQ(1u, shown.size()) << "the confirmation is asked";
    EXPECT_EQ(c.order ? std::vector<std::u16string>{c.order} : std::vector<std::u16string>{}, master.orders);
  }
  // Nothing to close: no question.
  win32::testing::ScopedModalResponder refuse(win32::testing::RespondInTurn({}));
  control_.ClosePosition(nullptr, 1, 1, 1, u"");
  SetMasterACC(previous);
}

}  // namespace
}  // namespace account_testing
