// The cash vouchers against the test broker, signed on as the AE ae01 through the client
// module's own sessions: the pending vouchers within the AE's cash limit, an approval sent,
// confirmed and pushed, a refused rejection put back to pending with the broker's text, a
// voucher created on the broker, the history with a cancel, the export marks and their reset,
// and the client's push of one account.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/cash_voucher/cash_voucher_cmd.h"
#include "account/cash_voucher/cash_voucher_grid_mode.h"
#include "account/cash_voucher/cash_voucher_mode.h"
#include "cash_voucher_fixture.h"
#include "common_api/comm_data.h"
#include "common_api/safe_close.h"
#include "mfc/string_conversion.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torviapi/api_handle_record.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/cash_voucher_replies.h"
#include "ui/grid/grid_task_process_strategy.h"

namespace account_testing {
namespace {

using Vouchers = boost::shared_ptr<CCashVoucherContain>;
using Voucher = boost::shared_ptr<CCashVoucherItem>;
using Strings = std::vector<std::string>;

// Sorting makes the comparison independent of the order in which the broker lists the vouchers.
Strings SortedNumbers(const CCashVoucherContain& vouchers) {
  Strings numbers;
  for (const Voucher& voucher : vouchers) numbers.push_back(Utf8Of(voucher->GetVoucherNo()));
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// The fixture joins a command to a grid mode the way a pane would: replies and pushes come in
// through the requester's handlers, are recorded, and fill the grid that the checks read. They
// arrive while messages are pumped, so tests wait with PumpUntil on a counter or a row. SetUp
// neither registers for pushes nor asks for a list, so each test does what it needs.
class CashVoucherBrokerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testsupport::StartStillMarketAndSignOnExecutive(broker_, &module_));
    grid_mode_ = std::make_unique<CCashVoucherGridMode>(new CGridTaskSynProcessStrategy);
    cmd_ = std::make_unique<CCashVoucherCmd>();
    // The command gets a plain pointer while the fixture keeps ownership, so the grid mode has to
    // outlive the command.
    cmd_->SetGridMode(grid_mode_.get());
    CCashVoucherMode* requester = cmd_->GetRequester();
    // The approval list and the history both arrive here and replace what the grid shows. The
    // counter lets a test wait for the next list, even one with the same rows as before.
    requester->SetListDataHandler([this](Vouchers vouchers) {
      ++lists_;
      grid_mode_->SetVouchers(vouchers);
    });
    // A push is recorded before it reaches the grid, so pushed_ tells how many came even when
    // several concern one row. PutVoucher updates a listed voucher or adds a new one.
    requester->SetPushHandler([this](Voucher voucher) {
      pushed_.push_back(voucher);
      grid_mode_->PutVoucher(voucher);
    });
    // Export marks are only recorded and never reach the grid.
    requester->SetMarkListHandler([this](Vouchers vouchers) { marks_.push_back(vouchers); });
  }

  void TearDown() override {
    // TearDown also runs when an assertion in SetUp failed, and then there may be no command to
    // close.
    if (cmd_) {
      std::vector<void*> visitors;
      cmd_->GetVistors(visitors);
      bool closed = false;
      // Requests can still carry the command as their visitor, so it is freed only after the close
      // has reported back, which takes pumping. The grid mode follows, and the module with the
      // sessions goes last.
      SafeCloseWindow2(visitors, [&closed] { closed = true; });
      EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
      cmd_.reset();
    }
    grid_mode_.reset();
    module_.reset();
  }

  std::string Command(const std::string& line) { return broker_.server().RunControlLine(line); }

  // The approval list as the AE's pane loads it: every voucher within the cash limit.
  void LoadApprovals() {
    // The count is taken before the request, so only a list that comes after it ends the wait.
    const int before = lists_;
    cmd_->GetRequester()->RequestAllVouchers(1);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return lists_ > before; }));
    // Message 19033 reports an error. Those counted up to here, for instance from the sign-on, are
    // left out of Errors(), so a test has to load the approvals before it relies on that number.
    errors_before_ = module_->main_window().CountOf(19033);
  }

  // An unlisted voucher gives a null pointer, so tests that pass the result on have first waited
  // for a list containing it.
  Voucher RowOf(const std::string& voucher_no) {
    for (int row = 0; row < grid_mode_->GetItemCount(); ++row) {
      if (Utf8Of(grid_mode_->GetItemAt(row)->GetVoucherNo()) == voucher_no) return grid_mode_->GetItemAt(row);
    }
    return nullptr;
  }

  // An absent voucher gives -1, which is no status, so a wait for a certain status simply goes on
  // until the row appears.
  int StatusOf(const std::string& voucher_no) {
    const Voucher row = RowOf(voucher_no);
    return row ? row->GetStatus() : -1;
  }

  Strings Shown() {
    Strings numbers;
    for (int row = 0; row < grid_mode_->GetItemCount(); ++row)
      numbers.push_back(Utf8Of(grid_mode_->GetItemAt(row)->GetVoucherNo()));
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }

  // The errors reported since the approval list came.
  int Errors() { return module_->main_window().CountOf(19033) - errors_before_; }

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  std::unique_ptr<CCashVoucherGridMode> grid_mode_;
  std::unique_ptr<CCashVoucherCmd> cmd_;
  int lists_ = 0;
  int errors_before_ = 0;
  std::vector<Voucher> pushed_;
  std::vector<Vouchers> marks_;
};

TEST_F(CashVoucherBrokerTest, AnApprovalIsSentMarkedAndTurnedApprovedByItsPush) {
  // Registering before the list is asked for leaves no gap in which a change could be missing from
  // both the list and the pushes.
  cmd_->GetRequester()->RegisterVoucherPush();
  LoadApprovals();
  // CV0005 is above ae01's cash limit, CV0009 cancelled (4).
  EXPECT_EQ((Strings{"CV0001", "CV0002", "CV0003", "CV0004", "CV0006", "CV0007", "CV0008", "CV0010"}), Shown());
  cmd_->HandleVoucher(RowOf("CV0001"), true);
  // The row shows 10, in handling, as soon as the call returns and before any answer. The wait
  // below then sees it become 2, approved.
  EXPECT_EQ(10, StatusOf("CV0001"));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return StatusOf("CV0001") == 2; }));
  EXPECT_EQ("AE01", Utf8Of(RowOf("CV0001")->GetApprovalUser()));
  EXPECT_EQ(0, Errors());
  // A decision on a voucher no longer pending is refused by the broker and the row stays.
  cmd_->HandleVoucher(RowOf("CV0008"), true);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Errors() == 1; }));
  // CV0008 is already rejected (3), so the refused approval must leave it at 3 and not at 10 or at
  // pending.
  EXPECT_EQ(3, StatusOf("CV0008"));
}

TEST_F(CashVoucherBrokerTest, ARefusedRejectionReturnsToPendingWithTheBrokersError) {
  cmd_->GetRequester()->RegisterVoucherPush();
  LoadApprovals();
  EXPECT_EQ("fail-next-voucher-decision: the next voucher decision fails with 8302",
            Command("fail-next-voucher-decision 8302"));
  cmd_->HandleVoucher(RowOf("CV0002"), false);
  EXPECT_EQ(10, StatusOf("CV0002"));
  // The row goes from 1 to 10 and back to 1, so the check for 10 above is needed to show that it
  // was marked at all.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return StatusOf("CV0002") == 1; }));
  ASSERT_EQ(1, Errors());
  const auto& messages = module_->main_window().messages();
  // The search runs backwards to find the latest error. Its result can be used without a check
  // because the assertion above has made sure that there is one.
  const auto error = std::find_if(messages.rbegin(), messages.rend(), [](const auto& m) { return m.message == 19033; });
  EXPECT_EQ(8302u, static_cast<unsigned>(error->wparam));
  EXPECT_EQ(u"The voucher is not pending", CCommData::GetInstance()->GetErroMsg(8302));
  // No push came, so it was the error reply that put the row back to pending.
  EXPECT_TRUE(pushed_.empty());
  // The switch went with that decision: the fund transfer's one goes through.
  cmd_->HandleVoucher(RowOf("CV0004"), true);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return StatusOf("CV0004") == 2; }));
}

TEST_F(CashVoucherBrokerTest, ACreatedVoucherArrivesOnceWithTheNameLookedUp) {
  cmd_->GetRequester()->RegisterVoucherPush();
  LoadApprovals();
  // The sign-on cached none of the account's details: the push waits for their look-up.
  ASSERT_TRUE(CCommData::GetInstance()->GetAccountName("12000002").IsEmpty());
  const std::string created = Command("create-voucher 12000002 FIO 1 1500");
  ASSERT_EQ("create-voucher: CV1001 pending and pushed", created);
  // The wait is for the row and not for the broker's answer, because the voucher is listed only
  // after the account's name has been looked up.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return RowOf("CV1001") != nullptr; }));
  ASSERT_EQ(1u, pushed_.size());
  EXPECT_EQ(1, StatusOf("CV1001"));
  EXPECT_EQ("Kwok Wai Ling", Utf8Of(RowOf("CV1001")->GetAccountName()));
  // One above the limit never comes.
  Command("create-voucher AB07 FIO 2 150000");
  Command("create-voucher AB08 EO 2 10");
  // The two commands create CV1002 and CV1003 in that order. CV1003 marks the point at which
  // CV1002 would have been expected, and the two pushes counted are CV1001 and CV1003.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return RowOf("CV1003") != nullptr; }));
  EXPECT_EQ(nullptr, RowOf("CV1002"));
  EXPECT_EQ(2u, pushed_.size());
}

TEST_F(CashVoucherBrokerTest, TheHistoryListsTodaysApprovalWhoseCancelIsTaken) {
  cmd_->GetRequester()->RegisterVoucherPush();
  LoadApprovals();
  cmd_->HandleVoucher(RowOf("CV0003"), true);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return StatusOf("CV0003") == 2; }));
  // The days around today, so that a decision made as the day turns is in the range.
  const COleDateTime now = COleDateTime::GetCurrentTime();
  const COleDateTime from = now - COleDateTimeSpan(1, 0, 0, 0);
  const COleDateTime to = now + COleDateTimeSpan(1, 0, 0, 0);
  const int before = lists_;
  cmd_->GetRequester()->RequestHistoryList(testsupport::kAeId, from, to);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return lists_ > before; }));
  // The history has replaced the approval list in the grid: of its eight vouchers only the one
  // decided in this test is left.
  EXPECT_EQ((Strings{"CV0003"}), Shown());
  // The cancel of an approved voucher goes out as status 5.
  ClientVoucherRequestHandleField cancel;
  testsupport::PutText(cancel.AccountID, "AB03");
  testsupport::PutText(cancel.VoucherNo, "CV0003");
  testsupport::PutText(cancel.RequestBy, testsupport::kAeId);
  cancel.VoucherType = 3;
  cancel.VoucherStatus = 5;
  auto handle = CAPI_cashvoucher_request::CreateInstance(cancel);
  // With the command as its visitor, this request is among those that TearDown closes before it
  // frees the command.
  handle->m_pVistor = cmd_.get();
  bool answered = false;
  // The callback reads the error while it has the reply and leaves the rest to the closure, which
  // carries only a copied flag. A refusal leaves answered false, so the wait below runs out and
  // the test fails.
  handle->m_fnCallback = [&answered](const boost::shared_ptr<CAPITrait>& replied, boost::function<void()>* closure) {
    const bool ok = replied->m_pRspError == nullptr;
    *closure = [&answered, ok] { answered = ok; };
  };
  handle->Request();
  // The reply and the push that changes the row are separate, so the wait needs both and doesn't
  // depend on which comes first.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return answered && StatusOf("CV0003") == 5; }));
  const int reloaded = lists_;
  cmd_->GetRequester()->RequestHistoryList(testsupport::kAeId, from, to);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return lists_ > reloaded; }));
  ASSERT_EQ((Strings{"CV0003"}), Shown());
  EXPECT_EQ("Cancelled", Utf8Of(RowOf("CV0003")->GetStatusText()));
}

TEST_F(CashVoucherBrokerTest, ExportMarksAndResetsAreKeptByTheBroker) {
  CCashVoucherMode* requester = cmd_->GetRequester();
  // Each row becomes number, mark and count with a space between them. An unmarked voucher has a
  // single space as its mark, which gives the three spaces in "CV0006   0".
  const auto mark_list = [&] {
    const std::size_t before = marks_.size();
    requester->RequestMarkList();
    EXPECT_TRUE(testsupport::PumpUntil([&] { return marks_.size() > before; }));
    std::vector<std::string> rows;
    for (const Voucher& voucher : *marks_.back()) {
      rows.push_back(Utf8Of(voucher->GetVoucherNo()) + " " + Utf8Of(voucher->GetExportMark()) + " " +
                     std::to_string(voucher->GetExportCount()));
    }
    return rows;
  };
  EXPECT_EQ((Strings{"CV0006   0", "CV0007 X 2"}), mark_list());
  // The result is 1 for a reply with a reference number, 0 for an answer of another kind and -1 if
  // none came. The reply is examined in the callback, and the closure carries only the number. The
  // locals are captured by reference, which is why the lambda waits before it returns.
  const auto answered = [](auto handle) {
    bool done = false;
    int result = -1;
    handle->m_pVistor = &done;
    handle->m_fnCallback = [&done, &result](const boost::shared_ptr<CAPITrait>& replied,
                                            boost::function<void()>* closure) {
      const auto* reply = dynamic_cast<const _ReferenceNoType*>(replied->m_pAPIStruct);
      const int value = reply != nullptr ? 1 : 0;
      *closure = [&done, &result, value] {
        result = value;
        done = true;
      };
    };
    handle->Request();
    EXPECT_TRUE(testsupport::PumpUntil([&] { return done; }));
    return result;
  };
  auto mark = CAPI_client_cashvoucher_markexport::CreateInstance();
  testsupport::PutText(mark->GetData().AccountType, "FIO");
  // The rows become the handle's, which frees them as it allocates rows (with free).
  auto* rows = static_cast<VoucherMarkItem*>(AllocateHandleRows(sizeof(VoucherMarkItem)));
  *rows = VoucherMarkItem{};
  testsupport::PutText(rows[0].VoucherNo, "CV0006");
  rows[0].Mark = 1;
  // The count has to match the rows allocated above, here one.
  mark->GetData().VoucherCount = 1;
  mark->GetData().Vouchers = rows;
  EXPECT_EQ(1, answered(mark));
  // A market without rows is answered too and changes nothing.
  auto empty = CAPI_client_cashvoucher_markexport::CreateInstance();
  testsupport::PutText(empty->GetData().AccountType, "GFIO");
  EXPECT_EQ(1, answered(empty));
  // Marking CV0006 turned its blank into X and its count from 0 to 1. CV0007 wasn't named and
  // keeps its 2.
  EXPECT_EQ((Strings{"CV0006 X 1", "CV0007 X 2"}), mark_list());
  // A reset over both markets.
  for (const char* market : {"FIO", "EO"}) {
    // Each market gets a handle and rows of its own, because a handle takes over the rows it is
    // given. Both numbers are sent under both markets.
    auto reset = CAPI_client_cashvoucher_resetexportcount::CreateInstance();
    testsupport::PutText(reset->GetData().AccountType, market);
    auto* numbers = static_cast<VoucherNoItem*>(AllocateHandleRows(2 * sizeof(VoucherNoItem)));
    // The rows are raw memory from the allocator, so each is set to an empty item before any text
    // is put in.
    numbers[0] = VoucherNoItem{};
    numbers[1] = VoucherNoItem{};
    testsupport::PutText(numbers[0].VoucherNo, "CV0006");
    testsupport::PutText(numbers[1].VoucherNo, "CV0007");
    reset->GetData().VoucherCount = 2;
    reset->GetData().Vouchers = numbers;
    EXPECT_EQ(1, answered(reset));
  }
  EXPECT_EQ((Strings{"CV0006   0", "CV0007   0"}), mark_list());
}

// This stands in for the breakdown view and keeps the vouchers it is told about, in the order they
// come.
class BreakdownRecorder : public ICashBalanceBreakdownView {
 public:
  void ChangeAccount(int, const std::string&) override {}
  void OnCashVoucherUpdate(boost::shared_ptr<CCashVoucherItem> voucher) override { vouchers.push_back(voucher); }
  std::vector<Voucher> vouchers;
};

TEST_F(CashVoucherBrokerTest, AClientCommandHearsItsAccountsDecisions) {
  // The client has a command of its own beside the AE's cmd_, so one decides and the other has to
  // hear of it.
  CClientCashVoucherCmd client;
  BreakdownRecorder breakdown;
  client.SetBreakdownView(&breakdown);
  client.SetSummaryAccount("AB01", 0);
  client.SetClientVoucherPush("AB01", 1);
  LoadApprovals();
  // The registration has reached the broker once its own list answers.
  std::vector<Vouchers> lists;
  client.SetVoucherListHandler([&lists](Vouchers vouchers) { lists.push_back(vouchers); });
  client.RequestCashVoucherList("AB01", CString(), CString());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !lists.empty(); }));
  // The client's list is limited to its own account, while the AE's list loaded above holds
  // vouchers of several.
  EXPECT_EQ((Strings{"CV0001"}), SortedNumbers(*lists[0]));
  // cmd_ hasn't registered for pushes in this test, so what reaches the breakdown comes through
  // the client's registration. The false makes it a rejection, hence status 3 below.
  cmd_->HandleVoucher(RowOf("CV0001"), false);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !breakdown.vouchers.empty(); }));
  EXPECT_EQ("CV0001", Utf8Of(breakdown.vouchers[0]->GetVoucherNo()));
  EXPECT_EQ(3, breakdown.vouchers[0]->GetStatus());
  std::vector<void*> visitors;
  // TearDown closes only cmd_, so this local command is closed here, and the wait keeps it in
  // scope until that is done.
  client.GetVistors(visitors);
  bool closed = false;
  SafeCloseWindow2(visitors, [&closed] { closed = true; });
  EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
}

}  // namespace
}  // namespace account_testing
