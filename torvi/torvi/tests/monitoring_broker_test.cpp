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
#include "margin_call_monitor_mode.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "ui/widget_module.h"

namespace {

// Signs the account executive on to a test broker in SetUp and hands each test a ready monitor
// mode. The mode takes its data through the module's sessions, so TearDown closes and frees it
// before the module.
class MonitoringBrokerTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    broker_.RegisterDevice(testsupport::kAeUser);
    broker_.Start();
    // The control line answers with the new state, which confirms the switch. It is set before the
    // sign-on, so that no registration of the client comes ahead of it.
    ASSERT_EQ(broker_.server().RunControlLine("push-rates-on-registration on"), "push-rates-on-registration: on");
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kAeUser, testsupport::kAePassword, "AB01",
                                       testsupport::kAeId));
    WidgetModule::SetMainHWND(module_->main_window().GetSafeHwnd());
  }
  void TearDown() override {
    // What is still pending for the objects goes with them, as with a closing pane.
    bool closed = false;
    // The close reports back through the callback, which writes to a local; the wait below keeps
    // that local alive until then and lets pending work run before the mode is freed.
    SafeCloseWindow2({mode_.get()}, [&closed] { closed = true; });
    EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
    mode_.reset();
    module_.reset();
    kit_testing::UiTest::TearDown();
  }

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  testsupport::LogCaptureForTesting log_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  // Made with the fixture, so its constructor runs before SetUp has signed on; loading starts only
  // at Refresh.
  std::unique_ptr<MarginCallMonitorMode> mode_ = std::make_unique<MarginCallMonitorMode>();
};

TEST_F(MonitoringBrokerTest, TheMonitorConvertsTheAccountsAtThePushedRatesAndFilesTheReport) {
  std::map<int, MarginCallMonitorMode::SetPtr> sets;
  mode_->SetDataCallback([&sets](MarginCallMonitorMode::AccountType type, MarginCallMonitorMode::SetPtr set) {
    // An empty set is passed over, so a type's presence in the map means at least one row, which
    // the front() calls below rely on. A later set of the same type replaces the earlier one.
    if (!set->GetRows().empty()) sets[type] = set;
  });
  mode_->Refresh();
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return sets.count(AccountTypeClientMarginCall::kAccountTypeFutures) != 0 &&
           sets.count(AccountTypeClientMarginCall::kAccountTypeGlobalFutures) != 0;
  }));
  const FxRateList rates = mode_->GetRates("HKF");
  ASSERT_TRUE(rates);
  // Compared as a vector, so the order of the currencies counts as well as their rates.
  const std::vector<std::pair<std::string, double>> hkf = {{"HKD", 1.0}, {"USD", 7.8}, {"CNY", 1.08}};
  EXPECT_EQ(*rates, hkf) << "the rates pushed for the exchange's currencies";

  const auto& futures = sets[AccountTypeClientMarginCall::kAccountTypeFutures]->GetRows();
  ASSERT_FALSE(futures.empty());
  const auto& row = *futures.front();
  const testbroker::SeedAccount* account = broker_.seed().FindAccount(row.GetAccountID());
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(row.GetHandlingAE(), testsupport::kAeId);
  ASSERT_EQ(row.GetItems().size(), 2u) << "HKD and USD futures";
  // The seed's cash is in HKD and the USD item adds 1000 at 7.8, that is 7800.
  EXPECT_DOUBLE_EQ(row.GetCashBalance(), account->cash + 1000.0 * 7.8);
  double total = 0;
  for (const auto& each : futures) total += each->GetCashBalance();
  EXPECT_DOUBLE_EQ(sets[0]->GetTotalCashBalance(), total);
  const auto& global = *sets[AccountTypeClientMarginCall::kAccountTypeGlobalFutures]->GetRows().front();
  EXPECT_EQ(global.GetItems().front()->GetCurrencyCode(), "USD");

  // The report must equal the one real account exactly, so an entry for the unknown NOSUCH would
  // keep the wait from succeeding.
  mode_->AddToMarginCallReport({{row.GetAccountID(), 0}, {"NOSUCH", 0}});
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return broker_.server().RunControlLine("margin-call-report") == "margin-call-report: " + row.GetAccountID();
  }));
}

}  // namespace
