// The margin call monitor's load and its report through the account executive's real
// sessions against the test broker.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common_api/safe_close.h"
#include "kit_testing/ui_test_host.h"
#include "monitor/margin_call_monitor_mode.h"
#include "monitor/online_open_position_data.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "ui/widget_module.h"
#include "win32/ui_test_hooks.h"

namespace {

// Each test gets its own broker, signed-on client module and monitor mode. SetUp builds them in
// that order of use: the broker runs, takes its control lines, and only then does the module sign
// on. TearDown goes the other way, closing the mode first and then the module. A derived fixture
// passes a control line to the constructor to change the broker's state before the sign-on.
class MonitoringBrokerTest : public kit_testing::UiTest {
 protected:
  // `before_sign_on`: a control line the broker runs before ae01 signs on.
  explicit MonitoringBrokerTest(const char* before_sign_on = nullptr) : before_sign_on_(before_sign_on) {}

  void SetUp() override {
    broker_.RegisterDevice(testsupport::kAeUser);
    broker_.Start();
    // The monitor's load waits until the rates of a market's currencies are in, so the pushing is
    // switched on before the sign-on registers them.
    ASSERT_EQ(broker_.server().RunControlLine("push-rates-on-registration on"), "push-rates-on-registration: on");
    // The answer is only kept here; the test that relies on the line checks it.
    if (before_sign_on_ != nullptr) before_sign_on_answer_ = broker_.server().RunControlLine(before_sign_on_);
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    // A fatal failure here skips the test body, but gtest still runs TearDown, which therefore has
    // to cope with a module that did not sign on.
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kAeUser, testsupport::kAePassword, "AB01"));
    WidgetModule::SetMainHWND(module_->main_window().GetSafeHwnd());
  }
  void TearDown() override {
    // What is still pending for the objects goes with them, as with a closing pane.
    bool closed = false;
    // The close finishes through its callback, so the messages are pumped until it has run; the
    // mode has to stay alive until then and is destroyed only afterwards.
    SafeCloseWindow2({mode_.get()}, [&closed] { closed = true; });
    EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
    mode_.reset();
    // The module's main window goes with the module: the grids' module must not keep it.
    WidgetModule::SetMainHWND(nullptr);
    module_.reset();
    kit_testing::UiTest::TearDown();
  }

  // Kept as a bare pointer: the derived fixture passes a string literal, which outlives every
  // test.
  const char* before_sign_on_;
  // Stays empty when the fixture was given no control line.
  std::string before_sign_on_answer_;
  // Members are destroyed in reverse order, so the environment and the broker outlive the module
  // and the mode whatever TearDown has already reset.
  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  testsupport::LogCaptureForTesting log_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  std::unique_ptr<MarginCallMonitorMode> mode_ = std::make_unique<MarginCallMonitorMode>();
};

// The executive's sign-on registers the rate of every currency, so the rate is withheld
// before it, as a server that has not got it yet would.
class MonitoringBrokerWithheldRateTest : public MonitoringBrokerTest {
 protected:
  // The base constructor's default argument lets TEST_F build the plain fixture, while this one
  // hands over its line.
  MonitoringBrokerWithheldRateTest() : MonitoringBrokerTest("withhold-rate CNY") {}
};

TEST_F(MonitoringBrokerTest, TheMonitorConvertsTheAccountsAtThePushedRatesAndFilesTheReport) {
  std::map<int, MarginCallMonitorMode::SetPtr> sets;
  // Sets without rows are passed over, so a type found in the map has at least one row; a later
  // set of the same type replaces the earlier one.
  mode_->SetDataCallback([&sets](MarginCallMonitorMode::AccountType type, MarginCallMonitorMode::SetPtr set) {
    if (!set->GetRows().empty()) sets[type] = set;
  });
  mode_->Refresh();
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return sets.count(AccountTypeClientMarginCall::kAccountTypeFutures) != 0 &&
           sets.count(AccountTypeClientMarginCall::kAccountTypeGlobalFutures) != 0;
  }));
  const FxRateList rates = mode_->GetRates("HKF");
  ASSERT_TRUE(rates);
  // The comparison covers the order as well as the values: HKD at 1.0 first, then USD and CNY.
  const std::vector<std::pair<std::string, double>> hkf = {{"HKD", 1.0}, {"USD", 7.8}, {"CNY", 1.08}};
  EXPECT_EQ(*rates, hkf) << "the rates pushed for the exchange's currencies";

  const auto& futures = sets[AccountTypeClientMarginCall::kAccountTypeFutures]->GetRows();
  ASSERT_FALSE(futures.empty());
  const auto& row = *futures.front();
  const testbroker::SeedAccount* account = broker_.seed().FindAccount(row.GetAccountID());
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(row.GetHandlingAE(), testsupport::kAeId);
  ASSERT_EQ(row.GetItems().size(), 2u) << "HKD and USD futures";
  // The balance is in HKD: 1000 at the USD rate of 7.8 adds 7800 to the account's cash.
  EXPECT_DOUBLE_EQ(row.GetCashBalance(), account->cash + 1000.0 * 7.8);
  double total = 0;
  for (const auto& each : futures) total += each->GetCashBalance();
  EXPECT_DOUBLE_EQ(sets[0]->GetTotalCashBalance(), total);
  const auto& global = *sets[AccountTypeClientMarginCall::kAccountTypeGlobalFutures]->GetRows().front();
  EXPECT_EQ(global.GetItems().front()->GetCurrencyCode(), "USD");

  // The expected report names the row's account alone, so an entry for NOSUCH would keep the wait
  // below from ending.
  mode_->AddToMarginCallReport({{row.GetAccountID(), 0}, {"NOSUCH", 0}});
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return broker_.server().RunControlLine("margin-call-report") == "margin-call-report: " + row.GetAccountID();
  }));
}

TEST_F(MonitoringBrokerTest, OpenPositionsComeForTheQueriedMarketAndAFailedOrHeldAnswerStillArrives) {
  for (const char* line :
       {"open-position AB01 HSIF4 B 2 17200 2024-01-15", "open-position AB02 HSI16400CF S 3 180 2024-01-16",
        "open-position AB01 HSI16400PF B 1 150 2024-01-17",
        "open-position AB03 CME\\NQ\\2403 S 1 17400.25 2024-01-18"}) {
    // rfind with position 0 looks at the start of the text only, so a result of 0 means "begins
    // with".
    ASSERT_EQ(broker_.server().RunControlLine(line).rfind("open-position: ", 0), 0u) << line;
  }
  EXPECT_EQ(broker_.server().RunControlLine("open-position AB01 NOSUCH B 1 1 2024-01-01").rfind("error", 0), 0u);
  COnlineAllpositionMode query;
  std::vector<boost::shared_ptr<COnlineOpenPositionList>> answers;
  query.SetCallback([&answers](boost::shared_ptr<COnlineOpenPositionList> list) { answers.push_back(list); });
  // Both queries go out before either is answered; the checks below rely on the answers coming in
  // the order of the requests.
  query.Request("HKF");
  query.Request("NHK");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return answers.size() == 2; }));
  ASSERT_EQ(answers[0]->size(), 3u);
  // The rows do not follow the order of the control lines: AB01's put was entered after AB02's
  // call but comes before it, next to AB01's future.
  const COnlineOpenPositionItem& future = *(*answers[0])[0];
  EXPECT_EQ(future.GetClientCode(), "AB01");
  EXPECT_EQ(future.GetMarket(), "HKF");
  EXPECT_EQ(future.GetType(), 1);
  EXPECT_EQ(future.GetBuySell(), 1);
  EXPECT_EQ(future.GetQty(), 2);
  EXPECT_EQ(future.GetOpenDate().GetDay(), 15);
  EXPECT_EQ(future.GetExpiryDate().GetMonth(), 2);
  const COnlineOpenPositionItem& put = *(*answers[0])[1];
  EXPECT_EQ(put.GetCallPut(), 0);
  const COnlineOpenPositionItem& call = *(*answers[0])[2];
  EXPECT_EQ(call.GetClientCode(), "AB02");
  EXPECT_EQ(call.GetCallPut(), 1);
  EXPECT_EQ(call.GetBuySell(), 2);
  ASSERT_EQ(answers[1]->size(), 1u);
  EXPECT_EQ((*answers[1])[0]->GetSymbol(), "CME\\NQ\\2403");
  EXPECT_EQ((*answers[1])[0]->GetCurrency(), "USD");

  // An error answer is an empty list; a held one comes when released.
  ASSERT_EQ(broker_.server().RunControlLine("fail-next-answer CLIENT_ALLPOSITION_QUERYVALUE 8003").rfind("error", 0),
            std::string::npos);
  // The HKF positions are still at the broker, so the empty list comes from the failed answer and
  // not from a lack of rows.
  query.Request("HKF");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return answers.size() == 3; }));
  EXPECT_TRUE(answers[2]->empty());
  broker_.server().RunControlLine("hold-answers CLIENT_ALLPOSITION_QUERYVALUE");
  query.Request("NHK");
  // Pumping until idle gives an answer that was not held the chance to arrive, which makes the
  // unchanged count of 3 mean something.
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(answers.size(), 3u);
  broker_.server().RunControlLine("hold-answers off");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return answers.size() == 4; }));
  EXPECT_EQ(answers[3]->size(), 1u);
  bool closed = false;
  // The query lives on the stack, so its close has to be complete before the test body returns.
  SafeCloseWindow2({&query}, [&closed] { closed = true; });
  EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
}

TEST_F(MonitoringBrokerWithheldRateTest, AWithheldRateKeepsTheLoadWaitingUntilItIsPushed) {
  ASSERT_EQ(before_sign_on_answer_, "withhold-rate: CNY");
  std::map<int, MarginCallMonitorMode::SetPtr> sets;
  mode_->SetDataCallback([&sets](MarginCallMonitorMode::AccountType type, MarginCallMonitorMode::SetPtr set) {
    if (!set->GetRows().empty()) sets[type] = set;
  });
  mode_->Refresh();
  // Waiting for the global futures first shows that the load has got as far as it can; the missing
  // HKF rates are then not just a check made too early.
  const bool global =
      testsupport::PumpUntil([&] { return sets.count(AccountTypeClientMarginCall::kAccountTypeGlobalFutures) != 0; });
  EXPECT_TRUE(global) << "NHK needs no CNY";
  EXPECT_EQ(mode_->GetRates("HKF"), nullptr) << "HKF waits for its CNY rate";
  EXPECT_EQ(sets.count(AccountTypeClientMarginCall::kAccountTypeFutures), 0u);
  // The load is still waiting when the body ends and the callback refers to the local map, so it
  // is taken away before TearDown pumps again.
  mode_->SetDataCallback({});
}

}  // namespace
