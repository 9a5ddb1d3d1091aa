// The balance controller of an account frame: the models and summary tabs a start makes for
// the account's markets, what a stop takes away, the account details that start or stop it,
// and its refresh thread, one tick a second of virtual time, one thread after every start.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "account/positions/account_balance_controller.h"
#include "account/positions/position_control.h"
#include "base/virtual_time_for_testing.h"
#include "common_api/account_balance_collection.h"
#include "common_api/comm_data.h"
#include "common_api/multi_currency_account_balance_mode.h"
#include "document_fixture.h"
#include "position_fakes.h"

namespace account_testing {
namespace {

using Strings = std::vector<std::string>;

// Writes each market's delivery into the same log the summary pane uses, so a test sees tabs and
// deliveries in one sequence.
class FakeBalancePane : public IBalanceResults {
 public:
  explicit FakeBalancePane(PositionLog& log) : log_(log) {}
  void OnHKFuturesBalance(boost::shared_ptr<CAccountBalanceCollection>) override { log_.Add("balance 0"); }
  void OnStockOptionsBalance(boost::shared_ptr<CAccountBalanceCollection>) override { log_.Add("balance 1"); }
  void OnGlobalFuturesBalance(boost::shared_ptr<CAccountBalanceCollection>) override { log_.Add("balance 2"); }
  PositionControl* GetPositionControl() override { return positions; }

  // Stays null until a test points it at its own object. The pane does not own it, so the test
  // must clear it before that object goes.
  PositionControl* positions = nullptr;

 private:
  PositionLog& log_;
};

class AccountBalanceControllerTest : public DocumentTest {
 protected:
  AccountBalanceControllerTest() : pane_(log_), summary_pane_(log_) { controller_.SetOwner(&summary_pane_); }
  // The account a test cached goes with it.
  ~AccountBalanceControllerTest() override { CCommData::GetInstance()->ClearAccountData(); }

  using Market = CAccountBlanceController::Market;
  // Tells whether a model is held, not whether it runs: after a stop the answer is still true.
  bool HasModel(Market market) { return controller_.GetModelForTesting(market) != nullptr; }

  // Moves virtual time on a second at a time and waits for each tick. The wait has a
  // generous real bound only so that a broken worker fails the test instead of hanging it.
  void RunSeconds(base::VirtualTimeForTesting& clock, int seconds) {
    for (int i = 0; i < seconds; ++i) {
      // Read before the clock moves; read afterwards, it could already include the new tick and
      // the wait would run to its limit.
      const int before = controller_.GetTickCountForTesting();
      clock.Advance(base::TimeDelta::FromMilliseconds(1000));
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (controller_.GetTickCountForTesting() == before && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::yield();
      }
      // A fatal assertion here leaves only this helper, so the calling test goes on to its own
      // checks.
      ASSERT_EQ(before + 1, controller_.GetTickCountForTesting()) << "second " << i;
    }
  }

  // The order of these members matters. The log comes first because both panes keep a reference to
  // it, and the controller comes last so that it is destroyed first, while the panes it points to
  // still exist.
  PositionLog log_;
  FakeBalancePane pane_;
  FakeSummaryPane summary_pane_;
  CAccountBlanceController controller_{&pane_};
};

TEST_F(AccountBalanceControllerTest, AStartMakesAModelAndATabPerMarketAndAStopTakesTheTabsAway) {
  // The flags hold one bit per market: 1 for HK futures, 2 for stock options, 4 for global
  // futures. Here 1 | 4 is 5, so the stock options model must stay absent. The request's
  // MarginAccountType is the bit's position, so flag 1 asks with "0" and flag 4 with "2".
  controller_.SetAccount("A1", 1 | 4, true);
  EXPECT_TRUE(HasModel(CAccountBlanceController::kHKFutures));
  EXPECT_FALSE(HasModel(CAccountBlanceController::kStockOptions));
  EXPECT_TRUE(HasModel(CAccountBlanceController::kGlobalFutures));
  EXPECT_EQ((Strings{"pane add 1", "pane add 4"}), log_.Take());
  EXPECT_TRUE(controller_.IsRefreshRunningForTesting());
  EXPECT_EQ(1, Sent({"CLIENT_MARGINVALUES_LIST", "AccountID=\"A1\"", "MarginAccountType=\"0\""}));
  EXPECT_EQ(1, Sent({"CLIENT_MARGINVALUES_LIST", "AccountID=\"A1\"", "MarginAccountType=\"2\""}));
  std::vector<void*> visitors;
  controller_.GetVistors(visitors);
  EXPECT_EQ(2u, visitors.size());

  // The stop is given flags of 0, yet both tabs go and the flags still read 5 afterwards: a stop
  // works from what the last start kept, not from its own argument.
  controller_.SetAccount("A1", 0, false);
  EXPECT_EQ((Strings{"pane remove 1", "pane remove 4"}), log_.Take());
  EXPECT_TRUE(HasModel(CAccountBlanceController::kHKFutures)) << "stopped models stay held";
  EXPECT_EQ(1 | 4, controller_.GetMarketFlags());
}

TEST_F(AccountBalanceControllerTest, AnotherAccountWithStockOptionsOnlyGetsOnlyAStockOptionsModel) {
  controller_.SetAccount("A1", 1 | 4, true);
  const auto futures = controller_.GetModelForTesting(CAccountBlanceController::kHKFutures);
  // Empties the log of the first account's tabs, so that the later check sees only what the switch
  // itself does.
  log_.Take();
  // The switch comes without a stop in between. The log then holds one added tab and no removals,
  // and the futures model is the same object as before.
  controller_.SetAccount("A2", 2, true);
  EXPECT_EQ("A2", controller_.GetAccount());
  EXPECT_EQ(futures, controller_.GetModelForTesting(CAccountBlanceController::kHKFutures))
      << "the released model is not replaced";
  EXPECT_TRUE(HasModel(CAccountBlanceController::kStockOptions));
  EXPECT_EQ(Strings{"pane add 2"}, log_.Take());
  // The first count leaves out the account type, so one match in total proves that the futures
  // model still held sends nothing for A2. The second count shows that this one request was for
  // stock options.
  EXPECT_EQ(1, Sent({"CLIENT_MARGINVALUES_LIST", "AccountID=\"A2\""}));
  EXPECT_EQ(1, Sent({"CLIENT_MARGINVALUES_LIST", "AccountID=\"A2\"", "MarginAccountType=\"1\""}));
}

TEST_F(AccountBalanceControllerTest, TheAccountsDetailStartsOrStopsAndAMissingOneChangesNothing) {
  // Both calls answer true although there is nothing to apply, so the result cannot be used to
  // tell whether an account was found. The empty account and log show that nothing changed.
  EXPECT_TRUE(controller_.OnRequestAccDetail(nullptr));
  EXPECT_TRUE(controller_.ApplyAccountDetail("NOSUCH"));
  EXPECT_TRUE(controller_.GetAccount().empty());
  EXPECT_TRUE(log_.Take().empty());

  AccountCache::AccountRecord cached;
  std::strcpy(cached.AccountID, "A1");
  // 7 is 1 | 2 | 4, all three markets, which is why the later start adds three tabs.
  cached.AccountTypeFlag = 7;
  CCommData::GetInstance()->AddSubAccount(&cached);
  controller_.ApplyAccountDetail("A1");
  EXPECT_EQ("A1", controller_.GetAccount());
  EXPECT_FALSE(controller_.IsRefreshRunningForTesting()) << "the cached detail stops";
  EXPECT_EQ(Strings{}, log_.Take()) << "no tabs were there to remove";

  // The same cached record now goes in through the other entry point. ApplyAccountDetail took over
  // the account but left the refresh off; OnRequestAccDetail starts it, so the difference lies in
  // the call and not in the data.
  AccountCache::AccountRecord* record = CCommData::GetInstance()->GetAccountDetail("A1");
  ASSERT_NE(nullptr, record);
  EXPECT_TRUE(controller_.OnRequestAccDetail(record));
  EXPECT_EQ((Strings{"pane add 1", "pane add 2", "pane add 4"}), log_.Take());
  EXPECT_TRUE(controller_.IsRefreshRunningForTesting());

  // The answer differs between the first and the second call, so the order of these two lines is
  // part of the check.
  EXPECT_FALSE(controller_.EnableFairPrice());
  EXPECT_TRUE(controller_.EnableFairPrice());
}

TEST_F(AccountBalanceControllerTest, TheRefreshRunsOnceASecondAndAStopThenAStartLeavesOneThread) {
  // Made before the start so that the refresh thread waits on virtual time from its first second.
  base::VirtualTimeForTesting clock;
  PositionControl positions;
  pane_.positions = &positions;
  controller_.SetAccount("A1", 1 | 2 | 4, true);
  log_.Take();
  RunSeconds(clock, 10);
  EXPECT_EQ(10, controller_.GetTickCountForTesting());
  EXPECT_TRUE(log_.Take().empty()) << "without prices no model delivers";
  EXPECT_FALSE(positions.IsStopped());

  // The stop and the start follow each other with no time passing between them, the case in which
  // an old thread could still be alive beside the new one.
  controller_.SetAccount("A1", 1 | 2 | 4, false);
  EXPECT_TRUE(positions.IsStopped()) << "the stop reaches the position control";
  controller_.SetAccount("A1", 1 | 2 | 4, true);
  EXPECT_FALSE(positions.IsStopped());
  EXPECT_TRUE(controller_.IsRefreshRunningForTesting());
  RunSeconds(clock, 3);
  // A second thread would have ticked too: each second gives exactly one tick.
  clock.Advance(base::TimeDelta::FromMilliseconds(500));
  // The count carries on over the restart: 10 ticks before it and 3 after it. The extra half
  // second is shorter than one period, so the single thread adds nothing.
  EXPECT_EQ(13, controller_.GetTickCountForTesting());

  // The owner's shutdown ends the thread and drops the models before the owner goes.
  controller_.Shutdown();
  EXPECT_FALSE(controller_.IsRefreshRunningForTesting());
  EXPECT_EQ(nullptr, controller_.GetModelForTesting(CAccountBlanceController::kHKFutures));
  // Three more seconds with an unchanged count show that the thread has really ended, not just
  // that the running flag is off.
  clock.Advance(base::TimeDelta::FromMilliseconds(3000));
  EXPECT_EQ(13, controller_.GetTickCountForTesting());
  // A repeated shutdown, with no thread or models left, must be harmless.
  controller_.Shutdown();
  // The position control is local to this test, while the pane and the controller live on until
  // the fixture is destroyed, so the pointer must not outlast it.
  pane_.positions = nullptr;
}

}  // namespace
}  // namespace account_testing
