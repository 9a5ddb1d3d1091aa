// The voucher requester and the AE's commands: the lists it asks for and builds, the
// vouchers it takes from the pushes and the names it looks up, and the approvals and
// rejections the command confirms, sends and marks on the approval list's rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/cash_voucher/cash_voucher_cmd.h"
#include "account/cash_voucher/cash_voucher_grid_mode.h"
#include "account/cash_voucher/cash_voucher_mode.h"
#include "cash_voucher_fixture.h"
#include "common_api/comm_data.h"
#include "mfc/string_conversion.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/account_info_replies.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "win32/dialog_message.h"
#include "win32/modal_responder.h"

namespace account_testing {
namespace {

using win32::ModalReply;
using win32::testing::ScopedModalResponder;
using Vouchers = boost::shared_ptr<CCashVoucherContain>;
using Voucher = boost::shared_ptr<CCashVoucherItem>;
using Closure = CCashVoucherMode::Closure;

// Hands replies and pushes straight to the requester and the commands, then reads what their
// handlers receive and what was sent. ListReply builds the answer, Replied or Failed puts it in a
// handle, and Delivered calls the reply function and then the closure it left, which is when the
// handlers get their vouchers. A decision goes through confirming, sending and marking the row
// with status 10, after which an error's closure restores it or a push replaces it. The grid mode
// changes its rows at once, so a test can read them right after the call. VoucherNumbers keeps the
// list's order, so comparing its result checks the order too.
std::vector<std::string> VoucherNumbers(const Vouchers& vouchers) {
  std::vector<std::string> numbers;
  for (const Voucher& voucher : *vouchers) numbers.push_back(Utf8Of(voucher->GetVoucherNo()));
  return numbers;
}

// Reply and Item have to belong together, as the items are assigned into the reply's own array.
// Nothing here frees the two allocations; the raw pointer is meant to be passed straight on to
// Replied.
template <class Reply, class Item>
Reply* ListReply(const std::vector<Item>& items) {
  auto* reply = new Reply;
  // The count has to match the array, because a reader of the reply has nothing else to tell where
  // the items end. No items give a count of 0 and an array of length zero, not a null pointer.
  reply->TotalItem = static_cast<int>(items.size());
  reply->Items = new Item[items.size()];
  for (std::size_t i = 0; i < items.size(); ++i) reply->Items[i] = items[i];
  return reply;
}

// A requester whose handlers keep what they are given.
class CashVoucherModeTest : public CashVoucherTest {
 protected:
  // Voucher lists and history lists both arrive at the first handler and so in lists_, while mark
  // lists have their own. The tests use this to see that an answer went to the right place.
  CashVoucherModeTest() {
    mode_.SetListDataHandler([this](Vouchers vouchers) { lists_.push_back(vouchers); });
    mode_.SetMarkListHandler([this](Vouchers vouchers) { mark_lists_.push_back(vouchers); });
    mode_.SetPushHandler([this](Voucher voucher) { pushed_.push_back(voucher); });
  }

  // Runs a reply function as the delivery does: the closure after the call, also after an
  // error it reported, whose number comes back.
  int Delivered(const std::function<void(Closure*)>& reply) {
    Closure closure;
    // The error is caught here rather than ending the test, so that the closure still runs after
    // it. The number is 0 when nothing was thrown.
    const int error = ThrownError([&] { reply(&closure); });
    // A reply with nothing to hand over may leave the closure unset, and an unset one must not be
    // called.
    if (closure) closure();
    return error;
  }

  // One voucher for each reason to be dropped: E1 for its market, G1 for its 9000 over the limit
  // of 5000, C1 for status 4 and X1 for an unknown account type. F1 passes all of these.
  std::vector<CashVoucherItem> Mixed() {
    return {VoucherListItem("F1", "A1", "FIO", 1, 100, 1), VoucherListItem("E1", "A1", "EO", 1, 100, 1),
            VoucherListItem("G1", "A1", "GFIO", 2, 9000, 1), VoucherListItem("C1", "A1", "FIO", 2, 100, 4),
            VoucherListItem("X1", "A1", "XX", 1, 100, 1)};
  }

  CCashVoucherMode mode_;
  std::vector<Vouchers> lists_;
  std::vector<Vouchers> mark_lists_;
  std::vector<Voucher> pushed_;
};

TEST_F(CashVoucherModeTest, RequestsCarryTheirFields) {
  // The argument is the cash limit switch, not an account: the request goes out for all accounts.
  mode_.RequestAllVouchers(0);
  EXPECT_EQ(1, Sent({"<CLIENT_CASHVOUCHER_LIST", "AccountID=\"\"", "VoucherDateFrom=\"\""}));
  mode_.RequestAccountVouchers("A1", CString(u"20240101"), CString(u"20240131"));
  EXPECT_EQ(1, Sent({"<CLIENT_CASHVOUCHER_LIST", "AccountID=\"A1\"", "VoucherDateFrom=\"20240101\"",
                     "VoucherDateTo=\"20240131\""}));
  // One bound alone is no range.
  mode_.RequestAccountVouchers("A2", CString(u"20240101"), CString());
  EXPECT_EQ(1, Sent({"<CLIENT_CASHVOUCHER_LIST", "AccountID=\"A2\"", "VoucherDateFrom=\"\"", "VoucherDateTo=\"\""}));
  // The history takes dates with a time but sends the day alone, with dashes, while the account's
  // list above passes its digits on unchanged.
  mode_.RequestHistoryList("ae01", COleDateTime(2024, 1, 2, 9, 0, 0), COleDateTime(2024, 2, 3, 0, 0, 0));
  EXPECT_EQ(1, Sent({"<CASHVOUCHER_HISTORY_LIST", "VoucherDateFrom=\"2024-01-02\"", "VoucherDateTo=\"2024-02-03\"",
                     "RequestBy=\"ae01\""}));
  mode_.RequestMarkList();
  EXPECT_EQ(1, Sent({"<CLIENT_CASHVOUCHER_MARKLIST"}));
  mode_.RegisterVoucherPush();
  // The flag chooses between registering and unregistering for one account. The requester's other
  // push, registered on the line before, takes no account.
  mode_.RegisterClientVoucherPush("A1", true);
  mode_.RegisterClientVoucherPush("A1", false);
  EXPECT_EQ(1u, delegate_->broadcasts.CallsOf("RegVoucherPush").size());
  EXPECT_EQ(std::vector<std::string>{"RegistClientVoucherPush A1"},
            delegate_->broadcasts.CallsOf("RegistClientVoucherPush"));
  EXPECT_EQ(std::vector<std::string>{"UnRegistClientVoucherPush A1"},
            delegate_->broadcasts.CallsOf("UnRegistClientVoucherPush"));
}

TEST_F(CashVoucherModeTest, TheVoucherListKeepsTheMarketsTheLogonAccountTrades) {
  // The same handle is delivered five times, so reading a reply must leave its items as they were.
  auto handle = Replied<CAPI_cashvoucher_list_field>(ListReply<tagCLIENT_CASHVOUCHER_LIST_RSP>(Mixed()));
  EXPECT_EQ(0, Delivered([&](Closure* c) { mode_.OnCashVoucherListReply(handle, c); }));
  ASSERT_EQ(1u, lists_.size());
  // G1 is over the limit and C1 has status 4, yet both are listed, because no request has turned
  // the limit on. E1 and X1 are missing for their markets.
  EXPECT_EQ((std::vector<std::string>{"F1", "G1", "C1"}), VoucherNumbers(lists_[0]));
  // The markets are a bit mask by market index: EO is market 1 and so bit 2, which leaves E1
  // alone. The 7 below allows all three markets.
  TradeMarkets(2);
  Delivered([&](Closure* c) { mode_.OnCashVoucherListReply(handle, c); });
  EXPECT_EQ((std::vector<std::string>{"E1"}), VoucherNumbers(lists_[1]));
  // The approval list's switch: above the cash limit and status 4 stay out.
  TradeMarkets(7);
  // The request sets the switch and the reply reads it later, so the order of these two calls
  // matters.
  mode_.RequestAllVouchers(1);
  Delivered([&](Closure* c) { mode_.OnCashVoucherListReply(handle, c); });
  // With all markets open, G1 falls out by amount, C1 by status and X1 because its type belongs to
  // no market.
  EXPECT_EQ((std::vector<std::string>{"F1", "E1"}), VoucherNumbers(lists_[2]));
  // An AE's logon names no cached account: every known market of its accounts is listed.
  CCommData::GetInstance()->ClearAccountData();
  SetCashLimit(5000);
  Delivered([&](Closure* c) { mode_.OnCashVoucherListReply(handle, c); });
  // Without a cached account the market mask no longer applies, but an unknown type such as X1
  // still stays out.
  EXPECT_EQ((std::vector<std::string>{"F1", "E1"}), VoucherNumbers(lists_[3]));
  SetCashLimit(10000);
  Delivered([&](Closure* c) { mode_.OnCashVoucherListReply(handle, c); });
  // The limit is read anew at each reply: at 10000 the 9000 of G1 fits. C1 stays out whatever the
  // limit, for its status.
  EXPECT_EQ((std::vector<std::string>{"F1", "E1", "G1"}), VoucherNumbers(lists_[4]));
}

TEST_F(CashVoucherModeTest, TheCashLimitSwitchFiltersTheHistoryAndTheMarkList) {
  auto history = Replied<CAPI_cashvoucher_history_list>(ListReply<tagCASHVOUCHER_HISTORY_LIST_RSP>(Mixed()));
  Delivered([&](Closure* c) { mode_.OnHistoryListReply(history, c); });
  ASSERT_EQ(1u, lists_.size());
  // The history isn't filtered by market, so even X1 with its unknown type is listed.
  EXPECT_EQ((std::vector<std::string>{"F1", "E1", "G1", "C1", "X1"}), VoucherNumbers(lists_[0]));
  mode_.RequestAllVouchers(0);
  EXPECT_EQ(0, mode_.GetCashLimitFilter());
  mode_.RequestAllVouchers(1);
  mode_.RequestAllVouchers(0);
  // The switch goes one way: once a request has turned it on, a later request with 0 doesn't turn
  // it off.
  EXPECT_EQ(1, mode_.GetCashLimitFilter());
  Delivered([&](Closure* c) { mode_.OnHistoryListReply(history, c); });
  // The limit takes out G1 and C1. X1 stays, which shows that the switch brings no market filter
  // with it.
  EXPECT_EQ((std::vector<std::string>{"F1", "E1", "X1"}), VoucherNumbers(lists_[1]));

  std::vector<CCashVoucherItem::MarkListItem> marks = {MarkListItem("M1", "FIO", 0, 0),
                                                       MarkListItem("M2", "FIO", 2, 1)};
  // Above the limit of 5000 that the switch, still on from before, applies to mark lists as well.
  marks[1].Amount = 6000;
  auto mark_list = Replied<CAPI_client_cashvoucher_marklist>(ListReply<tagCLIENT_CASHVOUCHER_MARKLIST_RSP>(marks));
  Delivered([&](Closure* c) { mode_.OnMarkListReply(mark_list, c); });
  ASSERT_EQ(1u, mark_lists_.size());
  EXPECT_EQ((std::vector<std::string>{"M1"}), VoucherNumbers(mark_lists_[0]));
  // Still the two history lists: the mark list went to its own handler.
  EXPECT_EQ(2u, lists_.size());
}

TEST_F(CashVoucherModeTest, AnErrorAnswerIsReportedAndKeepsTheOwnersRows) {
  // Each kind of list fails with a number of its own, so an error reported from the wrong reply
  // would show.
  EXPECT_EQ(8001,
            Delivered([&](Closure* c) { mode_.OnCashVoucherListReply(Failed<CAPI_cashvoucher_list_field>(8001), c); }));
  EXPECT_EQ(8002,
            Delivered([&](Closure* c) { mode_.OnHistoryListReply(Failed<CAPI_cashvoucher_history_list>(8002), c); }));
  EXPECT_EQ(8003,
            Delivered([&](Closure* c) { mode_.OnMarkListReply(Failed<CAPI_client_cashvoucher_marklist>(8003), c); }));
  // A reply of another kind is no list either.
  auto other = Replied<CAPI_client_cashvoucher_marklist>(ListReply<tagCASHVOUCHER_HISTORY_LIST_RSP>(Mixed()));
  EXPECT_EQ(0, Delivered([&](Closure* c) { mode_.OnMarkListReply(other, c); }));
  // No handler was called, not even with an empty list. An owner that replaces its rows with
  // whatever it is given would lose them to an empty one.
  EXPECT_TRUE(lists_.empty());
  EXPECT_TRUE(mark_lists_.empty());
}

TEST_F(CashVoucherModeTest, AVoucherPushAboveTheCashLimitIsNeverDelivered) {
  // No request has turned the switch on in this test, yet 5000.5 is held back: this push is
  // checked against the limit in any case.
  Delivered([&](Closure* c) {
    mode_.HandleVoucherPush(boost::make_shared<VoucherPushRsp>(VoucherPush("P1", "A1", 2, 5000.5, 1)), c);
  });
  Delivered([&](Closure* c) {
    mode_.HandleVoucherPush(boost::make_shared<VoucherPushRsp>(VoucherPush("P2", "A1", 2, 10, 4)), c);
  });
  // A push without data is passed over without an error or a delivery.
  Delivered([&](Closure* c) { mode_.HandleVoucherPush(nullptr, c); });
  EXPECT_TRUE(pushed_.empty());
  Delivered([&](Closure* c) {
    mode_.HandleVoucherPush(boost::make_shared<VoucherPushRsp>(VoucherPush("P3", "A1", 2, 10, 1)), c);
  });
  // P3 passes the limit and its account is known, so it is delivered at once and with its name.
  ASSERT_EQ(1u, pushed_.size());
  EXPECT_EQ("Alpha Ltd", Utf8Of(pushed_[0]->GetAccountName()));
  // The client's own push knows no cash limit.
  Delivered([&](Closure* c) {
    mode_.HandleClientVoucherPush(boost::make_shared<ClientVoucherPushRsp>(ClientVoucherPush("P4", "A1", 2, 9000, 1)),
                                  c);
  });
  EXPECT_EQ(2u, pushed_.size());
  // All these vouchers belong to A1, whose name is at hand, so no look-up went out for any of
  // them.
  EXPECT_EQ(0, Sent({"<ACCOUNT_DETAILS_LIST"}));
}

TEST_F(CashVoucherModeTest, AnUnknownAccountsVoucherWaitsForItsNameAndComesEvenWithout) {
  auto push = boost::make_shared<VoucherPushRsp>(VoucherPush("P1", "B9", 2, 10, 1));
  // Account B9 isn't cached. The voucher is held back and a request for the account's details goes
  // out in its place.
  Delivered([&](Closure* c) { mode_.HandleVoucherPush(push, c); });
  EXPECT_TRUE(pushed_.empty());
  EXPECT_EQ(1, Sent({"<ACCOUNT_DETAILS_LIST", "AccountID=\"B9\""}));

  struct Case {
    int accounts;
    int error;
    const char* name;
  };
  // The one account found last: it joins the cache.
  for (const Case& c : {Case{2, 0, ""}, Case{0, 0, ""}, Case{0, 8010, ""}, Case{1, 0, "Beta Co"}}) {
    pushed_.clear();
    // A fresh record for each case, so that a name filled in by one doesn't carry over to the
    // next.
    auto voucher = boost::make_shared<CCashVoucherItem>();
    voucher->SetFromVoucherPush(*push);
    boost::shared_ptr<CAPI_account_details_list> handle;
    if (c.error != 0) {
      handle = Failed<CAPI_account_details_list>(c.error);
    } else {
      // The elements start zeroed, so the fields not set below hold no stray bytes.
      std::vector<tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream> accounts(static_cast<std::size_t>(c.accounts));
      for (auto& account : accounts) {
        std::strcpy(account.AccountID, "B9");
        std::strcpy(account.AccountName, "Beta Co");
      }
      handle = Replied<CAPI_account_details_list>(ListReply<tagASSOCIATED_ACCOUNT_LIST_RSP>(accounts));
    }
    // The waiting voucher is passed along with the reply. Even in the case that reports 8010 it is
    // delivered by the closure, so a failed look-up costs the name but not the voucher.
    EXPECT_EQ(c.error, Delivered([&](Closure* closure) { mode_.OnAccountDetailsReply(handle, voucher, closure); }));
    ASSERT_EQ(1u, pushed_.size()) << c.accounts << " " << c.error;
    EXPECT_EQ(c.name, Utf8Of(pushed_[0]->GetAccountName()));
  }
  // The one account found joined the cache: its next voucher needs no look-up.
  Delivered([&](Closure* c) { mode_.HandleVoucherPush(push, c); });
  // The count covers the whole test, so the 1 is still the request from the start and the second
  // push added none.
  EXPECT_EQ(1, Sent({"<ACCOUNT_DETAILS_LIST"}));
}

// The approval list's mode and the command over it, the rows changed at once.
class CashVoucherCmdTest : public CashVoucherTest {
 protected:
  // Five rows the tests name by index: 0 is a pending deposit, 1 is already approved, 2 and 3 have
  // the types 11 and 12 that go out in another message, and 4 is a pending withdrawal. Row 3 has
  // an unknown account type as well.
  CashVoucherCmdTest() : grid_mode_(new CGridTaskSynProcessStrategy) {
    auto rows = boost::make_shared<CCashVoucherContain>();
    rows->push_back(VoucherOf(VoucherListItem("V1", "A1", "FIO", 1, 100, 1)));
    rows->push_back(VoucherOf(VoucherListItem("V2", "A1", "EO", 2, 100, 2)));
    rows->push_back(VoucherOf(VoucherListItem("V11", "A1", "GFIO", 11, 100, 1)));
    rows->push_back(VoucherOf(VoucherListItem("V12", "A1", "XX", 12, 100, 1)));
    rows->push_back(VoucherOf(VoucherListItem("V4", "A1", "EO", 2, 100, 1)));
    grid_mode_.SetVouchers(rows);
    // The command gets a plain pointer. The grid mode is declared before it and so is destroyed
    // after it.
    cmd_.SetGridMode(&grid_mode_);
  }

  // Has to be called again after each change: a change puts a new record in the row, and a pointer
  // fetched earlier keeps showing the old state.
  Voucher Row(int row) { return grid_mode_.GetItemAt(row); }

  CCashVoucherGridMode grid_mode_;
  CCashVoucherCmd cmd_;
};

TEST_F(CashVoucherCmdTest, OnlyAPendingRowIsConfirmedAndOnlyAConfirmedOneSent) {
  {
    // No answers are prepared, as no question may come up: V2 at row 1 is already approved and row
    // 99 doesn't exist.
    ScopedModalResponder responder(win32::testing::RespondInTurn({}));
    cmd_.ConfirmHandleVoucher(nullptr, 1, true);
    cmd_.ConfirmHandleVoucher(nullptr, 99, true);
    EXPECT_TRUE(responder.requests().empty());
  }
  {
    ScopedModalResponder responder(win32::testing::RespondInTurn({ModalReply::End(IDCANCEL)}));
    // Cancelling the question must leave no trace: it was asked once, but nothing is sent and the
    // row stays pending.
    cmd_.ConfirmHandleVoucher(nullptr, 0, true);
    EXPECT_EQ(1u, responder.requests().size());
  }
  EXPECT_EQ(0, Sent({"<CLIENT_VOUCHER_REQUESTHANDLE"}));
  EXPECT_EQ(1, Row(0)->GetStatus());
  {
    ScopedModalResponder responder(win32::testing::RespondInTurn({ModalReply::End(IDOK)}));
    cmd_.ConfirmHandleVoucher(nullptr, 0, true);
  }
  // The message carries the status asked for, 2 for approved, while the row itself goes to 10
  // until the answer comes. The two numbers are not the same state.
  EXPECT_EQ(1, Sent({"<CLIENT_VOUCHER_REQUESTHANDLE", "VoucherNo=\"V1\"", "VoucherStatus=\"2\"", "RequestBy=\"ae01\"",
                     "Exchange=\"HKF\"", "AccountID=\"A1\""}));
  EXPECT_EQ(10, Row(0)->GetStatus());
  EXPECT_TRUE(Row(0)->IsApproving());
}

TEST_F(CashVoucherCmdTest, DecisionsNameTheirMessageStatusAndExchange) {
  // HandleVoucher sends without asking; the question belongs to ConfirmHandleVoucher. A type 11
  // voucher is approved with status 12 where types 1 and 2 use 2, and GFIO names the exchange NHK.
  cmd_.HandleVoucher(Row(2), true);
  EXPECT_EQ(1, Sent({"<HANDLEFUND_TRANSFER_HANDLE", "VoucherNo=\"V11\"", "VoucherStatus=\"12\"", "Exchange=\"NHK\""}));
  // A rejection is status 3 in both messages. The unknown account type doesn't stop the request
  // from going out.
  cmd_.HandleVoucher(Row(3), false);
  EXPECT_EQ(1, Sent({"<HANDLEFUND_TRANSFER_HANDLE", "VoucherNo=\"V12\"", "VoucherStatus=\"3\"", "Exchange=\"\""}));
  cmd_.HandleVoucher(Row(4), false);
  // The exchange is HKF for EO as well as for FIO, so it doesn't tell those two apart.
  EXPECT_EQ(1, Sent({"<CLIENT_VOUCHER_REQUESTHANDLE", "VoucherNo=\"V4\"", "VoucherStatus=\"3\"", "Exchange=\"HKF\""}));
  EXPECT_EQ(10, Row(4)->GetStatus());
  EXPECT_TRUE(Row(4)->IsRejecting());
}

TEST_F(CashVoucherCmdTest, AnErrorPutsTheRowBackToPendingOnce) {
  // Kept to show that marking works on a copy: whoever still holds this record goes on seeing
  // status 1.
  const Voucher before = Row(4);
  cmd_.HandleVoucher(before, false);
  const Voucher marked = Row(4);
  ASSERT_EQ(10, marked->GetStatus());
  // The row was swapped, not changed: the old record is as it was.
  EXPECT_EQ(1, before->GetStatus());
  Closure closure;
  // Captures the marked record by value, which keeps it alive until the closure runs and tells the
  // command which voucher to restore.
  const Closure restore = [this, marked] { cmd_.RestoreVoucherStatus(marked); };
  // The handler has to store the restore step in the closure before it throws, since after the
  // throw it has no chance to.
  EXPECT_EQ(8120,
            ThrownError([&] { cmd_.OnRspVoucherHandle(Failed<CAPI_cashvoucher_request>(8120), restore, &closure); }));
  ASSERT_TRUE(closure);
  closure();
  EXPECT_EQ(1, Row(4)->GetStatus());
  const Voucher restored = Row(4);
  // The second run finds the row pending and does nothing. The pointers are compared, not the
  // status, to show that the row wasn't even swapped for an equal copy.
  closure();
  EXPECT_EQ(restored, Row(4));
  // A success changes nothing: the push brings the new state.
  Closure none;
  cmd_.OnRspVoucherHandle(Replied<CAPI_cashvoucher_request>(new _ReferenceNoType), restore, &none);
  // The row isn't settled by the success itself; it keeps status 10 until a push replaces it.
  EXPECT_FALSE(none);
}

TEST_F(CashVoucherCmdTest, APushReplacesItsRowAndANewVoucherJoins) {
  auto approved = VoucherOf(VoucherListItem("V1", "A1", "FIO", 1, 100, 2));
  // The voucher number finds the row: V1 is replaced in place at index 0, so the other rows keep
  // their positions.
  grid_mode_.PutVoucher(approved);
  EXPECT_EQ(2, Row(0)->GetStatus());
  EXPECT_EQ("Alpha Ltd", Utf8Of(Row(0)->GetAccountName()));
  grid_mode_.PutVoucher(VoucherOf(VoucherListItem("N1", "A1", "FIO", 1, 100, 1)));
  // N1 matches no row and is added at the end, which makes six rows with the new one at index 5.
  EXPECT_EQ(6, grid_mode_.GetItemCount());
  EXPECT_EQ("N1", Utf8Of(Row(5)->GetVoucherNo()));
}

// Stands in for the balance breakdown and writes down what the command passes on, an account
// change as type and account in one text.
class BreakdownSpy : public ICashBalanceBreakdownView {
 public:
  void ChangeAccount(int type, const std::string& account) override {
    changes.push_back(std::to_string(type) + " " + account);
  }
  void OnCashVoucherUpdate(boost::shared_ptr<CCashVoucherItem> voucher) override { vouchers.push_back(voucher); }
  std::vector<std::string> changes;
  std::vector<Voucher> vouchers;
};

TEST_F(CashVoucherCmdTest, TheClientsCommandForwardsListsAndPushesOfItsAccount) {
  CClientCashVoucherCmd client;
  BreakdownSpy breakdown;
  client.SetBreakdownView(&breakdown);
  client.NotifyBreakdownView(1, "A1");
  EXPECT_EQ(std::vector<std::string>{"1 A1"}, breakdown.changes);
  std::vector<Vouchers> lists;
  client.SetVoucherListHandler([&lists](Vouchers vouchers) { lists.push_back(vouchers); });
  client.RequestCashVoucherList("A1", CString(), CString());
  EXPECT_EQ(1, Sent({"<CLIENT_CASHVOUCHER_LIST", "AccountID=\"A1\""}));
  // The account has to be registered first, as the push delivered below reaches the command
  // through this registration.
  client.SetClientVoucherPush("A1", 1);
  client.SetSummaryAccount("A1", 0);
  auto push = boost::make_shared<ClientVoucherPushRsp>(ClientVoucherPush("P1", "A1", 1, 100, 2));
  // The push goes by registration name and account, like one from the server, so the path from
  // registration to breakdown is tested as a whole. The 1 is the single receiver.
  EXPECT_EQ(1, delegate_->broadcasts.Deliver("RegistClientVoucherPush", "A1", push));
  ASSERT_EQ(1u, breakdown.vouchers.size());
  EXPECT_EQ("P1", Utf8Of(breakdown.vouchers[0]->GetVoucherNo()));
  std::vector<void*> visitors;
  client.GetVistors(visitors);
  // The command names itself and its requester, in this order. An owner that closes has to wait
  // for both, since replies may be under way for either.
  EXPECT_EQ((std::vector<void*>{&client, client.GetRequester()}), visitors);
}

}  // namespace
}  // namespace account_testing
