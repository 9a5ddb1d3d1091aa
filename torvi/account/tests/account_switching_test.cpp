// Switching the account a document shows, through the client module's safe-close chain:
// the owners whose work is dropped, the views stopped, emptied and started again once the
// account's details are known, the document without an account, and the fair-price mode.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/cash_voucher/cash_voucher_cmd.h"
#include "account_test_support.h"
#include "common_api/comm_data.h"
#include "common_api/module_messages.h"
#include "config_store/config_data.h"
#include "order_ticket/order_ticket_exports.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/ctask.h"

namespace account_testing {
namespace {

// Holds the REQUEST thread, where a safe-close chain starts and ends, while it lives.
class RequestThreadHeld {
 public:
  // Returns once the gate is running, so work queued on that thread afterwards has to wait until
  // this object ends.
  RequestThreadHeld() {
    ContextAPIDelegate::s_ptr->InvokeTaskOnRequestThread(
        boost::make_shared<Gate>(released_.get_future().share(), running_));
    // Pumps while it waits, so the test's own thread keeps handling messages.
    EXPECT_TRUE(testsupport::PumpUntil([this] { return running_->load(); }));
  }
  // Lets the gate's Run return, but does not wait for it.
  ~RequestThreadHeld() { released_.set_value(); }

 private:
  // Keeps its own shares of the future and the flag and no pointer to the holder, which may be
  // gone while Run is still returning.
  class Gate : public CTask {
   public:
    Gate(std::shared_future<void> released, std::shared_ptr<std::atomic<bool>> running)
        : released_(std::move(released)), running_(std::move(running)) {}
    void Run() override {
      *running_ = true;
      released_.wait();
    }

   private:
    std::shared_future<void> released_;
    std::shared_ptr<std::atomic<bool>> running_;
  };
  std::promise<void> released_;
  std::shared_ptr<std::atomic<bool>> running_ = std::make_shared<std::atomic<bool>>(false);
};

class AccountSwitchTest : public ::testing::Test {
 protected:
  // The order of adding matters: the views turn up in the same order in the owners' list that a
  // test compares. A1 and B1 get details with flags 5 and 1; an account left out of the cache is
  // one whose details do not come.
  AccountSwitchTest() {
    host_.AddTodayTab();
    positions_ = host_.Add(new PositionView);
    owners_ = host_.Add(new OwnerView);
    plain_ = host_.Add(new PlainView);
    document().SetMainFrame(&host_.frame());
    Cache("A1", 5);
    Cache("B1", 1);
  }
  // The UI language outlives a test, so it is put back for the next one.
  ~AccountSwitchTest() override { UseLanguage(0); }

  CAccountDocument& document() { return host_.document(); }
  static void Cache(const char* account_id, int flags) {
    AccountCache::AccountRecord record;
    std::strcpy(record.AccountID, account_id);
    record.AccountTypeFlag = flags;
    CCommData::GetInstance()->AddSubAccount(&record);
  }
  ::testing::AssertionResult SwitchTo(const std::string& account_id, int starts) {
    // starts is the total since the fixture began, not what this switch adds: the first switch of
    // a test passes 1 and the second 2. The 0 asks for a plain switch.
    document().ChangeSubClientID(account_id, 0);
    if (testsupport::PumpUntil([&] { return host_.today->init >= starts; })) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the views did not start for " << account_id;
  }

  // The order counts: members are destroyed from the last up, so the host and its document go
  // while the module and the environment are still there.
  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::ClientModuleForTesting module_{/*cache_main_window=*/true};
  DocumentHost host_;
  // Handed to host_ when made; these pointers are kept for reading the counts.
  PositionView* positions_ = nullptr;
  OwnerView* owners_ = nullptr;
  PlainView* plain_ = nullptr;
};

TEST_F(AccountSwitchTest, TheOwnersAreTheDocumentTheOrderOperatorThePositionsThePaneAndTheViews) {
  std::vector<void*> visitors;
  document().GetVistors(visitors);
  // Compared as a sequence, so a changed order fails as well as a missing owner.
  const std::vector<void*> expected = {&document(),
                                       document().GetStockHoldingModel(),
                                       GetOrderOperator(),
                                       &positions_->owner,
                                       &host_.frame().pane.owner,
                                       host_.today,
                                       host_.trigger,
                                       host_.working,
                                       host_.filled,
                                       host_.market_maker,
                                       positions_,
                                       &owners_->owner,
                                       plain_};
  // The cash balance tab's command and its requester come last.
  std::vector<void*> with_vouchers = expected;
  with_vouchers.push_back(document().GetClientCashVoucherCmd());
  with_vouchers.push_back(document().GetClientCashVoucherCmd()->GetRequester());
  EXPECT_EQ(with_vouchers, visitors);
  std::vector<void*> fair_price;
  document().GetVistors_For_FairPrice(fair_price);
  std::vector<void*> without_positions = expected;
  // Index 3 is the positions' own owner, after the document, the stock holding model and the order
  // operator. The positions view itself stays in the list, and the voucher pair is absent.
  without_positions.erase(without_positions.begin() + 3);
  EXPECT_EQ(without_positions, fair_price);
}

TEST_F(AccountSwitchTest, ASwitchStopsAndEmptiesTheViewsThenStartsThemForTheNewAccount) {
  ASSERT_TRUE(SwitchTo("A1", 1));
  EXPECT_EQ("A1", document().GetCurAccountID());
  EXPECT_EQ(CString(u"A1"), document().GetTitle());
  // One stop, one clearing and one start per view: a repeated step fails as much as a skipped one.
  for (HookCounts* view : std::vector<HookCounts*>{host_.today, host_.working, positions_, owners_, plain_}) {
    EXPECT_EQ(1, view->unreg);
    EXPECT_EQ(1, view->cleared);
    EXPECT_EQ(1, view->init);
  }
  EXPECT_EQ(std::vector<BOOL>{FALSE}, positions_->enabled);
  EXPECT_EQ(1, host_.filled->header.resets) << "an open filter drop-down closes";
  // The pane is given the flags of the account switched to, 5 for A1.
  EXPECT_EQ(std::vector<unsigned>{5}, host_.frame().pane.market_columns);
  EXPECT_EQ(1, host_.frame().pane.unreg);
  EXPECT_EQ(5u, document().GetAccTypeFlag());

  ASSERT_TRUE(SwitchTo("B1", 2));
  EXPECT_EQ("B1", document().GetCurAccountID());
  EXPECT_EQ(1u, document().GetAccTypeFlag());
  EXPECT_EQ(2, host_.today->cleared);
}

TEST_F(AccountSwitchTest, TheIdChangesAtOnceAndTheTitleWhenTheChainEnds) {
  // Gives the document a title to start from, so the unchanged one can be recognised below.
  document().SetCurAccountID("A1");
  document().ChangeSubClientID("B1", 0);
  EXPECT_EQ("B1", document().GetCurAccountID());
  // Read before messages are pumped, so the end of the chain has not been handled yet.
  EXPECT_EQ(CString(u"A1"), document().GetTitle());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return host_.today->init == 1; }));
  EXPECT_EQ(CString(u"B1"), document().GetTitle());
}

// A tab's close can overtake the switch or the clear its document started: their chains end
// after the document is gone, and must not reach it.
TEST_F(AccountSwitchTest, ASwitchOrClearEndingAfterItsDocumentIsGoneDoesNothing) {
  for (const bool clear : {false, true}) {
    SCOPED_TRACE(clear ? "clear" : "switch");
    // Counted beforehand, because the main window keeps its count across both rounds.
    const int ends = module_.main_window().CountOf(kWmSafeCloseDone);
    {
      auto closing = std::make_unique<DocumentHost>();
      closing->AddTodayTab();
      closing->document().SetMainFrame(&closing->frame());
      // With the thread held, the chain cannot finish while the document lives. The reset below
      // runs first, and the end of the block then releases the thread.
      RequestThreadHeld held;
      if (clear) {
        closing->document().ClearAllReqAndData();
      } else {
        closing->document().ChangeSubClientID("A1", 0);
      }
      closing.reset();
    }
    // The chain still reports its end, exactly once, though its document is gone.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return module_.main_window().CountOf(kWmSafeCloseDone) == ends + 1; }));
  }
  ASSERT_TRUE(SwitchTo("B1", 1)) << "another document still switches";
  EXPECT_EQ("B1", document().GetCurAccountID());
}

// The account executive's frame switches with the flag when a margin-cut notice waits for
// the typed account: the open-position tab takes it once the old account's work is gone.
TEST_F(AccountSwitchTest, ASwitchToShowPositionsHandsTheAccountsMarginCutToThePositionTab) {
  CCommData::GetInstance()->AddMarginCut({"A1", 1, 2, 3, u"cut"});
  ASSERT_TRUE(SwitchTo("B1", 1));
  OrderStore::StructMarginCut left;
  // Reading the notice takes it off the queue, so it is put back for the switch that is meant to
  // use it.
  ASSERT_TRUE(CCommData::GetInstance()->GetMarginCut(left)) << "a plain switch leaves the notice queued";
  CCommData::GetInstance()->AddMarginCut(left);
  EXPECT_TRUE(positions_->margin_cuts.empty());

  // The 1 asks to show the positions, which is what makes the document look for a waiting notice.
  document().ChangeSubClientID("A1", 1);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return host_.today->init == 2; }));
  EXPECT_EQ(std::vector<std::string>{"1,2,3,cut"}, positions_->margin_cuts);
  EXPECT_FALSE(CCommData::GetInstance()->GetMarginCut(left)) << "taken by the position tab";
}

TEST_F(AccountSwitchTest, AnAccountWhoseDetailsNeverComeLeavesTheViewsEmptyAndIdle) {
  document().ChangeSubClientID("ZZ", 0);
  // The old contents go even though the new account's details are unknown.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return host_.today->cleared == 1; }));
  // The condition stays false, so this pumps for the full 200 ms and gives a late start time to
  // show up.
  testsupport::PumpUntil([] { return false; }, std::chrono::milliseconds(200));
  EXPECT_EQ(0, host_.today->init);
}

TEST_F(AccountSwitchTest, WithoutAnAccountTheTitleIsTheUiLanguagesAndNothingStarts) {
  // Indexed by the UI language: 0, 1 and 2.
  const CString titles[] = {u"NEW 1", u"標籤 1", u"标签 1"};
  ASSERT_TRUE(SwitchTo("A1", 1));
  for (int language : {0, 1, 2}) {
    UseLanguage(language);
    const int cleared = host_.today->cleared;
    EXPECT_TRUE(document().ClearAllReqAndData());
    ASSERT_TRUE(testsupport::PumpUntil([&] { return host_.today->cleared == cleared + 1; }));
    EXPECT_EQ(titles[language], document().GetTitle());
    // The account ID is the same text in the three languages; the title alone is translated.
    EXPECT_EQ("NEW 1", document().GetCurAccountID());
  }
  document().InitRegAndReq();
  EXPECT_EQ(1, host_.today->init) << "no request until the next switch";
}

TEST_F(AccountSwitchTest, AnEmptyAccountStartsNothingButForgetsTheKeptBackPushes) {
  tagCLIENT_ORDER_PUSH_RSP push = Push("N1", 0, 4);
  // Comes before the order lists, so the document keeps it until they arrive.
  document().AddTodayOrderPush(&push);
  document().InitRegAndReq();
  EXPECT_EQ(0, host_.today->init);
  // The lists come: the push kept before is gone.
  LoadLists(document());
  // A push that was still kept would have been applied to the lists and would show up here.
  EXPECT_TRUE(document().GetLiveOrderMap().empty());
}

TEST_F(AccountSwitchTest, FairPriceModeSetsThePanesFlagsAndClosingItStopsTheDocument) {
  // Outside the mode the call is ignored, so the positions get no value.
  document().CloseFairPrice();
  EXPECT_TRUE(positions_->fair_price_values.empty()) << "not in fair-price mode";
  positions_->fair_price_flag = true;
  document().SetFairPrice();
  EXPECT_TRUE(document().IsForFairPrice());
  // SetFairPrice hands the positions a 0 and CloseFairPrice later a 1, hence {0} here and {0, 1}
  // at the end.
  EXPECT_EQ(std::vector<int>{0}, positions_->fair_price_values);
  ASSERT_TRUE(SwitchTo("A1", 1));
  EXPECT_EQ(1, host_.frame().pane.fair_price_flags);
  document().CloseFairPrice();
  EXPECT_EQ((std::vector<int>{0, 1}), positions_->fair_price_values);
  EXPECT_TRUE(document().IsForFairPrice()) << "the mode stays";
  // After closing, a start request has no effect: the count stays at the 1 from the switch.
  document().InitRegAndReq();
  EXPECT_EQ(1, host_.today->init);
}

}  // namespace
}  // namespace account_testing
