// The account window's strategy tab against the test broker, signed on as trader01 through
// the client module's own sessions, with A2's information row of strategy type 1: the tab
// view shows no strategy tab for A1 and adds it on the switch to A2, whose positions the
// broker then lists.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "account/account_tab_pages.h"
#include "account/account_view.h"
#include "account_test_support.h"
#include "account_windows_test_support.h"
#include "common_api/safe_close.h"
#include "mfc/win_app.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"

namespace account_testing {
namespace {

class StrategyTabBrokerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_.m_pszAppName = u"StrategyTabBrokerTests";
    app_.m_bSaveState = FALSE;
    UseLanguage(0);
    broker_.RegisterDevice(testsupport::kTrader);
    for (testbroker::SeedAccount& account : broker_.seed().accounts) {
      if (account.id == "A2") account.information["GFIO"] = {{{"StrategyType", 1}}};
    }
    broker_.Start();
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kTrader, testsupport::kTraderPassword, "A1"));
    host_ = std::make_unique<DocumentHost>();
    document().SetMainFrame(&host_->frame());
    host_->frame().MoveWindow(0, 0, 900, 400);
    tabs_ = host_->Add(new CAccountView);
    tabs_->MoveWindow(0, 0, 880, 360);
    tabs_->SendMessage(WM_INITIALUPDATE, 0, 0);
  }
  void TearDown() override {
    if (host_) {
      std::vector<void*> visitors;
      document().GetVistors(visitors);
      bool closed = false;
      SafeCloseWindow2(visitors, [&closed] { closed = true; });
      EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
      host_.reset();
    }
    module_.reset();
  }
  CAccountDocument& document() { return host_->document(); }
  // Switches the window to `account` and waits for the broker's answer on its strategies.
  bool SwitchTo(const char* account) {
    const int asked = log_.CountBrokerRequests("ACCOUNT_INFORMATION_LIST", std::string("AccountID=\"") + account);
    document().ChangeSubClientID(account, 0);
    return testsupport::PumpUntil([&] {
             return log_.CountBrokerRequests("ACCOUNT_INFORMATION_LIST", std::string("AccountID=\"") + account) >
                        asked &&
                    document().GetCurAccountID() == account;
           }) &&
           testsupport::PumpUntil(
               [&] { return (document().GetStrategyType() == 1) == (std::string(account) == "A2"); });
  }
  bool StrategyTabShown() {
    const int tab = tabs_->FindTab(kStrategyTabPage);
    return tab >= 0 && tabs_->GetTabControl().IsTabVisible(tab);
  }

  // Stand-ins for every page: the test is about which pages the view holds.
  ScopedAccountTabPagesForTesting pages_{account_windows_testing::AllStandInPages()};
  testsupport::TerminalEnvironmentForTesting environment_;
  CWinAppEx app_;
  testsupport::BrokerForTesting broker_;
  testsupport::LogCaptureForTesting log_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  std::unique_ptr<DocumentHost> host_;
  CAccountView* tabs_ = nullptr;
};

TEST_F(StrategyTabBrokerTest, TheSwitchFromA1ToA2AddsTheStrategyTabAndBackHidesIt) {
  ASSERT_TRUE(SwitchTo("A1"));
  EXPECT_EQ(-1, tabs_->FindTab(kStrategyTabPage)) << "A1 has no strategy positions";
  ASSERT_TRUE(SwitchTo("A2"));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return StrategyTabShown(); }));
  const int tab = tabs_->FindTab(kStrategyTabPage);
  CString label;
  tabs_->GetTabControl().GetTabLabel(tab, label);
  EXPECT_EQ(CString(u"STRATEGY POSITION"), label);
  ASSERT_TRUE(SwitchTo("A1"));
  EXPECT_TRUE(testsupport::PumpUntil([&] { return !StrategyTabShown(); }));
  EXPECT_EQ(tab, tabs_->FindTab(kStrategyTabPage)) << "kept, hidden";
}

}  // namespace
}  // namespace account_testing
