// The instrument voucher record and its two requesters: the fields a list row, a history row
// and a push fill, the copies and changes the grids make, the status colours; the requests
// the models send, the lists and vouchers they hand over, and their failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/instrument_voucher/instrument_voucher.h"
#include "account/instrument_voucher/instrument_voucher_modes.h"
#include "instrument_voucher_fixture.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/account_info_replies.h"

namespace account_testing {
namespace {

using Voucher = boost::shared_ptr<InstrumentVoucher>;
using Vouchers = boost::shared_ptr<InstruemtVoucherContain>;
using Closure = InstrumentVoucherApprovalMode::Closure;

// Starts from a default-constructed voucher and runs one list row through FillFromListItem, so
// whatever the row does not carry keeps its constructed value. The action is one such value: the
// copy test below relies on it being unset.
Voucher FromList(const InstrumentVoucher::ListItem& row) {
  auto voucher = boost::make_shared<InstrumentVoucher>();
  voucher->FillFromListItem(row);
  return voucher;
}

// Brings CString getters to UTF-8 so that they compare with the narrow literals here. Getters
// compared without it already give narrow text.
std::string Text(const CString& text) { return Utf8Of(text); }

using InstrumentVoucherRecordTest = CashVoucherTest;

TEST_F(InstrumentVoucherRecordTest, ListRowsFillTheirTexts) {
  // The first four members go into the row; the other five are what the voucher must give back for
  // them.
  struct Case {
    int type;
    int share;
    int status;
    const char* approved_at;
    const char* withdrawal;
    const char* deposit;
    const char* status_text;
    COLORREF colour;
    const char* approval_text;
  };
  // Statuses 1 to 4 have a text, 9 has none and gives an empty one. Statuses 4 and 9 share the
  // colour 0xFFFFFFFF, so the colour alone does not tell a cancelled voucher from one with an
  // unlisted status.
  for (const Case& c : {
           // The type picks the column: share 500 with type 2 reads "500" as withdrawal and leaves
           // the deposit empty, type 1 the reverse. The number is shown plain, so -5 keeps its
           // sign and 1234567 gets no separators. A stamp of 14 digits is cut into date and time,
           // while "", "0" and 14 zeros count as no approval and give an empty text.
           Case{2, 500, 1, "", "500", "", "Pending", RGB(0, 0, 0), ""},
           Case{1, 500, 2, "20240302101112", "", "500", "Approved", RGB(0, 0, 255), "2024-03-02 10:11:12"},
           Case{2, -5, 3, "0", "-5", "", "Rejected", RGB(123, 123, 192), ""},
           Case{1, 1234567, 4, "00000000000000", "", "1234567", "Cancelled", 0xFFFFFFFF, ""},
           Case{2, 7, 9, "", "7", "", "", 0xFFFFFFFF, ""},
           // A stamp of another length goes through the display form.
           Case{1, 8, 2, "20240302", "", "8", "Approved", RGB(0, 0, 255), "2024-03-02 00:00:00"},
       }) {
    const Voucher voucher = FromList(InstrumentListRow("V1", "A1", c.type, c.share, c.status, c.approved_at));
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.share) + " " + std::to_string(c.status));
    EXPECT_EQ(c.withdrawal, voucher->GetWithdrawalText());
    EXPECT_EQ(c.deposit, voucher->GetDepositText());
    EXPECT_EQ(c.status_text, Text(voucher->GetStatusText()));
    // Right after a fill the stored status text must agree with the one worked out from the
    // status; Update below has to bring the stored one along as well.
    EXPECT_EQ(c.status_text, Text(voucher->GetStoredStatusText()));
    EXPECT_EQ(c.colour, InstrumentVoucherStatusColour(voucher->GetStatus()));
    EXPECT_EQ(c.approval_text, voucher->GetApprovalDateText());
    // From here most expected values are the fixture row's constants, equal for each case, so a
    // type, share or status that leaked into another field would show.
    EXPECT_EQ("2024-03-01 09:30:05", voucher->GetDateText());
    EXPECT_EQ("V1", voucher->GetVoucherNo());
    EXPECT_EQ("A1", voucher->GetAccountID());
    EXPECT_EQ("Alpha Ltd", voucher->GetAccountName());
    EXPECT_EQ("00700", voucher->GetSymbolNo());
    EXPECT_EQ("AE01", voucher->GetRequestBy());
    EXPECT_EQ("", voucher->GetDetailsText());
    EXPECT_EQ("by phone", Text(voucher->GetRemark()));
    EXPECT_EQ(c.type, voucher->GetVoucherType());
    EXPECT_DOUBLE_EQ(12.5, voucher->GetAmount());
  }
}

TEST_F(InstrumentVoucherRecordTest, HistoryRowsAndPushesFillFromTheirOwnFields) {
  InstrumentVoucher history;
  // The arguments are number, type, share and status: type 1 with 40 shares has to appear as
  // deposit "40", and status 3 as "Rejected" with the same colour as in a list row.
  history.FillFromHistoryItem(InstrumentHistoryRow("H1", 1, 40, 3));
  EXPECT_EQ("Rejected", Text(history.GetStatusText()));
  EXPECT_EQ(RGB(123, 123, 192), InstrumentVoucherStatusColour(history.GetStatus()));
  EXPECT_EQ("40", history.GetDepositText());
  EXPECT_EQ("", history.GetWithdrawalText());
  // The approval time and the voucher's own time lie on different days, so a fill that mixed up
  // the two fields would be caught.
  EXPECT_EQ("2024-03-03 10:11:12", history.GetApprovalDateText());
  EXPECT_EQ("2024-03-02 08:00:00", history.GetDateText());
  EXPECT_EQ("Alpha Ltd", history.GetAccountName());

  // A push names no account: every other shown field is filled.
  InstrumentVoucher pushed;
  // Number, account, type, share and status: type 2 puts the 300 shares under withdrawal, and
  // status 2 reads "Approved".
  pushed.FillFromPush(InstrumentVoucherPush("P1", "A1", 2, 300, 2));
  EXPECT_EQ("", pushed.GetAccountName());
  EXPECT_EQ("P1", pushed.GetVoucherNo());
  EXPECT_EQ("A1", pushed.GetAccountID());
  EXPECT_EQ("00700", pushed.GetSymbolNo());
  EXPECT_EQ("300", pushed.GetWithdrawalText());
  EXPECT_EQ("AE01", pushed.GetRequestBy());
  EXPECT_EQ("2024-03-01 09:30:05", pushed.GetDateText());
  EXPECT_EQ("AE02", pushed.GetApprovalUserID());
  EXPECT_EQ("2024-03-05 10:11:12", pushed.GetApprovalDateText());
  EXPECT_EQ("Approved", Text(pushed.GetStatusText()));
  EXPECT_EQ("pushed", Text(pushed.GetRemark()));
}

TEST_F(InstrumentVoucherRecordTest, CopiesAndChangesKeepWhatTheyShould) {
  const Voucher listed = FromList(InstrumentListRow("V1", "A1", 1, 10, 1));
  EXPECT_TRUE(listed->CanHandle());
  // SetAction hands back the action it stored: 1 for an approval. The value 0 means that no
  // decision has been sent.
  EXPECT_EQ(1, listed->SetAction(true));
  EXPECT_TRUE(listed->IsApproveSent());
  // CanHandle needs both a pending status and an unset action. Sending the approval changes the
  // action alone, so IsPending still holds while a second decision is blocked.
  EXPECT_FALSE(listed->CanHandle()) << "pending, but the approval was sent";
  EXPECT_TRUE(listed->IsPending());
  // Clone takes the data but not the action: the copy starts at 0 and can be handled, although its
  // source has an approval out.
  const Voucher copy = listed->Clone();
  EXPECT_EQ(0, copy->GetAction());
  EXPECT_TRUE(copy->CanHandle());
  EXPECT_EQ("Alpha Ltd", copy->GetAccountName());
  copy->SetAction(false);
  EXPECT_TRUE(copy->IsRejectSent());

  // The push has the copy's number and account but status 2, a remark of its own and no account
  // name, so the checks below can tell taken fields from kept ones.
  auto approval = boost::make_shared<InstrumentVoucher>();
  approval->FillFromPush(InstrumentVoucherPush("V1", "A1", 1, 10, 2));
  // Update takes the status, its stored text, the approver and the approval time, and clears the
  // action set by the rejection above. An empty name in the push does not wipe the known one, and
  // the remark stays "by phone" instead of becoming "pushed".
  EXPECT_TRUE(copy->Update(approval));
  EXPECT_EQ(2, copy->GetStatus());
  EXPECT_EQ("Approved", Text(copy->GetStoredStatusText()));
  EXPECT_EQ("AE02", copy->GetApprovalUserID());
  EXPECT_EQ("2024-03-05 10:11:12", copy->GetApprovalDateText());
  EXPECT_EQ(0, copy->GetAction());
  EXPECT_EQ("Alpha Ltd", copy->GetAccountName()) << "the known name stays";
  EXPECT_EQ("by phone", Text(copy->GetRemark()));
  // The action is 0 again, so here it is the status half of the condition that says no.
  EXPECT_FALSE(copy->CanHandle()) << "no longer pending";
  // A null voucher is turned down with false and is not dereferenced.
  EXPECT_FALSE(copy->Update(Voucher()));
}

// The models' callbacks keep what they are given.
class InstrumentVoucherModeTest : public CashVoucherTest {
 protected:
  // Both models append to lists_, so its order is the order in which the closures ran, whichever
  // model they came from.
  InstrumentVoucherModeTest() {
    approval_.SetListCallback([this](Vouchers vouchers) { lists_.push_back(vouchers); });
    approval_.SetVoucherCallback([this](Voucher voucher) { pushed_.push_back(voucher); });
    history_.SetListCallback([this](Vouchers vouchers) { lists_.push_back(vouchers); });
  }

  // Runs a reply function as the delivery does: the closure after the call, also after an
  // error it reported, whose number comes back.
  int Delivered(const std::function<void(Closure*)>& reply) {
    // Starts empty, so the check below tells whether the reply function set a closure; calling an
    // empty one would throw. ThrownError gives 0 when nothing was thrown, which is what the tests
    // expect of a good reply.
    Closure closure;
    const int error = ThrownError([&] { reply(&closure); });
    if (closure) closure();
    return error;
  }

  InstrumentVoucherApprovalMode approval_;
  InstrumentVoucherHistoryMode history_;
  std::vector<Vouchers> lists_;
  std::vector<Voucher> pushed_;
};

TEST_F(InstrumentVoucherModeTest, RequestsCarryTheirFields) {
  approval_.RequestList();
  EXPECT_EQ(1, Sent({"<INSTRUMENTVOUCHER_LIST", "DateFrom=\"\"", "DateTo=\"\""}));
  // Asking for the list also registers for the pushes, once per request.
  EXPECT_EQ(1u, delegate_->broadcasts.CallsOf("RegInstrumentVoucherPush").size());
  // A client list needs the account and both days.
  approval_.RequestClientList("A1", "", "20240331");
  approval_.RequestClientList("", "20240301", "20240331");
  approval_.RequestClientList(std::string(31, 'A'), "20240301", "20240331");
  // One count covers the three calls above: a missing first day, a missing account and an account
  // of 31 characters. A refused request must not register for the account's pushes either, or
  // pushes would arrive for a list that was not asked for.
  EXPECT_EQ(0, Sent({"<CLIENT_INSTRUMENTVOUCHER_LIST"}));
  EXPECT_TRUE(delegate_->broadcasts.CallsOf("RegClientInstrumentVoucherPush").empty());
  approval_.RequestClientList("A1", "20240301", "20240331");
  EXPECT_EQ(
      1, Sent({"<CLIENT_INSTRUMENTVOUCHER_LIST", "AccountID=\"A1\"", "DateFrom=\"20240301\"", "DateTo=\"20240331\""}));
  approval_.UnregisterClientPush("A1");
  // The registration goes with the accepted request and is kept per account, so it has to be
  // undone with the same account.
  EXPECT_EQ(std::vector<std::string>{"RegClientInstrumentVoucherPush A1"},
            delegate_->broadcasts.CallsOf("RegClientInstrumentVoucherPush"));
  EXPECT_EQ(std::vector<std::string>{"UnRegClientInstrumentVoucherPush A1"},
            delegate_->broadcasts.CallsOf("UnRegClientInstrumentVoucherPush"));
  // The history goes out whatever it is given.
  EXPECT_TRUE(history_.RequestHistory("", "2024-03-31", "2024-03-01"));
  EXPECT_EQ(1, Sent({"<INSTRUMENTVOUCHER_HISTORY_LIST", "RequestBy=\"\"", "DateFrom=\"2024-03-31\"",
                     "DateTo=\"2024-03-01\""}));
}

TEST_F(InstrumentVoucherModeTest, DecisionsCarryTheVouchersOwnKeysAndAKeyTooLongIsNotSent) {
  const Voucher deposit = FromList(InstrumentListRow("V1", "A1", 1, 10, 1));
  const Voucher withdrawal = FromList(InstrumentListRow("V2", "A2", 2, 10, 1));
  // A decision travels as a status: true sends 2, false sends 3, and CancelVoucher sends 4 through
  // the same request.
  EXPECT_TRUE(approval_.HandleVoucher(deposit, true));
  EXPECT_TRUE(approval_.HandleVoucher(withdrawal, false));
  EXPECT_TRUE(approval_.CancelVoucher(deposit));
  EXPECT_FALSE(approval_.CancelVoucher(Voucher()));
  struct Case {
    const char* account;
    const char* number;
    const char* type;
    const char* status;
  };
  // V1 occurs twice, as approved and as cancelled, so the status has to be among the fragments for
  // a request to match once.
  for (const Case& c : {Case{"A1", "V1", "1", "2"}, Case{"A2", "V2", "2", "3"}, Case{"A1", "V1", "1", "4"}}) {
    EXPECT_EQ(1,
              Sent({"<CLIENT_INSTRUMENTVOUCHER_REQUESTHANDLE", std::string("AccountID=\"") + c.account + "\"",
                    std::string("VoucherNo=\"") + c.number + "\"", std::string("VoucherType=\"") + c.type + "\"",
                    std::string("VoucherStatus=\"") + c.status + "\"", "RequestBy=\"\"", "From=\"0\"", "Remark=\"\""}))
        << c.number << " " << c.status;
  }
  // A pushed number of 20 characters, where the request holds 19: never cut.
  auto long_number = boost::make_shared<InstrumentVoucher>();
  long_number->FillFromPush(InstrumentVoucherPush("V2345678901234567890", "A1", 1, 10, 1));
  ASSERT_EQ(20u, long_number->GetVoucherNo().size());
  EXPECT_FALSE(approval_.HandleVoucher(long_number, true));
  // Still the two decisions and one cancellation from above, so neither the null voucher nor the
  // long number produced a request.
  EXPECT_EQ(3, Sent({"<CLIENT_INSTRUMENTVOUCHER_REQUESTHANDLE"}));
}

TEST_F(InstrumentVoucherModeTest, ListsAreBuiltInOrderAndAnErrorIsReportedWithNothingHandedOver) {
  // The rows come as V2 before V1, so that keeping the reply's order can be told from sorting by
  // number.
  auto list = InstrumentReplied<CAPI_instrumentvoucher_list, instrumentvoucher_list_field>(
      InstrumentReply<instrumentvoucher_list_rsp>(std::vector<InstrumentVoucher::ListItem>{
          InstrumentListRow("V2", "A1", 1, 1, 1), InstrumentListRow("V1", "A1", 2, 2, 2)}));
  EXPECT_EQ(0, Delivered([&](Closure* c) { approval_.OnListRsp(list, c); }));
  // A reply without rows still hands over a list, an empty one and not a null pointer, so a grid
  // can be cleared with it.
  auto client = InstrumentReplied<CAPI_client_instrumentvoucher_list, client_instrumentvoucher_list_field>(
      InstrumentReply<client_instrumentvoucher_list_rsp>(
          std::vector<client_instrumentvoucher_list_rsp::_ItemDataStream>{}));
  EXPECT_EQ(0, Delivered([&](Closure* c) { approval_.OnClientListRsp(client, c); }));
  auto history = InstrumentReplied<CAPI_instrumentvoucher_history_list, instrumentvoucher_history_list_field>(
      InstrumentReply<instrumentvoucher_history_list_rsp>(
          std::vector<InstrumentVoucher::HistoryItem>{InstrumentHistoryRow("H1", 1, 5, 3)}));
  EXPECT_EQ(0, Delivered([&](Closure* c) { history_.OnHistoryListRsp(history, c); }));
  // In the order delivered: 0 is the approval list, 1 the client's, 2 the history.
  ASSERT_EQ(3u, lists_.size());
  EXPECT_EQ((std::vector<std::string>{"V2", "V1"}), InstrumentVoucherNumbers(lists_[0]));
  EXPECT_TRUE(lists_[1]->empty());
  EXPECT_EQ((std::vector<std::string>{"H1"}), InstrumentVoucherNumbers(lists_[2]));
  EXPECT_EQ("Rejected", Text(lists_[2]->at(0)->GetStatusText()));
  // Errors: reported, and no list reaches the owner.
  EXPECT_EQ(8120, Delivered([&](Closure* c) {
              approval_.OnListRsp(InstrumentFailed<CAPI_instrumentvoucher_list, instrumentvoucher_list_field>(8120), c);
            }));
  EXPECT_EQ(8121, Delivered([&](Closure* c) {
              approval_.OnClientListRsp(
                  InstrumentFailed<CAPI_client_instrumentvoucher_list, client_instrumentvoucher_list_field>(8121), c);
            }));
  EXPECT_EQ(8122, Delivered([&](Closure* c) {
              history_.OnHistoryListRsp(
                  InstrumentFailed<CAPI_instrumentvoucher_history_list, instrumentvoucher_history_list_field>(8122), c);
            }));
  EXPECT_EQ(3u, lists_.size());
}

TEST_F(InstrumentVoucherModeTest, AnAePushWaitsForItsAccountsNameAndAFailedLookUpStillDeliversIt) {
  const auto push = boost::make_shared<tag_instrumentvoucher_push_rsp>(InstrumentVoucherPush("P1", "A7", 2, 5, 1));
  Delivered([&](Closure* c) { approval_.OnVoucherPush(push, c); });
  EXPECT_TRUE(pushed_.empty()) << "nothing before the look-up answers";
  EXPECT_EQ(1, Sent({"<ACCOUNT_DETAILS_LIST", "AccountID=\"A7\""}));
  // The row starts zeroed, so the fields not named here are empty.
  auto account = [](const char* name) {
    tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream row{};
    std::strcpy(row.AccountID, "A7");
    std::strcpy(row.AccountName, name);
    return row;
  };
  struct Case {
    std::vector<tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream> accounts;
    int error;
    const char* name;
  };
  // The name is taken when the answer holds exactly one account. With two it is ambiguous and
  // stays empty, and with error 8103 there is none; the voucher is delivered in each case.
  for (const Case& c : {Case{{account("Seven Ltd")}, 0, "Seven Ltd"}, Case{{account("One"), account("Two")}, 0, ""},
                        Case{{}, 8103, ""}}) {
    pushed_.clear();
    // A fresh voucher per case, so that a name set by one answer cannot carry over into the next.
    auto voucher = boost::make_shared<InstrumentVoucher>();
    voucher->FillFromPush(*push);
    const auto handle =
        c.error != 0 ? Failed<CAPI_account_details_list>(c.error)
                     : Replied<CAPI_account_details_list>(InstrumentReply<tagASSOCIATED_ACCOUNT_LIST_RSP>(c.accounts));
    // The voucher belongs to the closure here: even when the error is thrown the closure has been
    // set, and running it delivers the voucher.
    EXPECT_EQ(c.error, Delivered([&](Closure* cl) { approval_.OnAccountDetailsRsp(handle, voucher, cl); }));
    ASSERT_EQ(1u, pushed_.size()) << c.accounts.size();
    EXPECT_EQ(c.name, pushed_[0]->GetAccountName());
    EXPECT_EQ("P1", pushed_[0]->GetVoucherNo());
  }
  // The client's push asks nothing and reaches the callback set when it runs.
  pushed_.clear();
  // Held back instead of run at once, so the callback can be changed between the push and its
  // delivery.
  Closure later;
  approval_.OnClientVoucherPush(push, &later);
  ASSERT_TRUE(later);
  // Emptied after the closure was made. Nothing arrives and nothing throws, so the closure reads
  // the callback when it runs and copes with there being none.
  approval_.SetVoucherCallback({});
  later();
  EXPECT_TRUE(pushed_.empty());
  approval_.SetVoucherCallback([this](Voucher voucher) { pushed_.push_back(voucher); });
  approval_.OnClientVoucherPush(push, &later);
  later();
  ASSERT_EQ(1u, pushed_.size());
  EXPECT_EQ("", pushed_[0]->GetAccountName());
  // The one look-up is that of the first push; neither of the two client pushes added another.
  EXPECT_EQ(1, Sent({"<ACCOUNT_DETAILS_LIST"}));
}

TEST_F(InstrumentVoucherModeTest, ARefusedDecisionIsReportedAndRunsItsClosure) {
  int refused = 0;
  // Stands for what the caller wants done on a refusal; the counter shows how often it ran.
  const Closure mark = [&refused] { ++refused; };
  EXPECT_EQ(8302, Delivered([&](Closure* c) {
              approval_.OnHandleRsp(InstrumentFailed<CAPI_client_instrument_voucher_requesthandle,
                                                     client_instrumentvoucher_requesthandle_field>(8302),
                                    mark, c);
            }));
  EXPECT_EQ(1, refused);
  auto done =
      InstrumentReplied<CAPI_client_instrument_voucher_requesthandle, client_instrumentvoucher_requesthandle_field>(
          new client_instrumentvoucher_requesthandle_rsp);
  // An accepted decision throws nothing and leaves the counter at 1, so the closure is tied to the
  // refusal and not to the answer as such.
  EXPECT_EQ(0, Delivered([&](Closure* c) { approval_.OnHandleRsp(done, mark, c); }));
  EXPECT_EQ(1, refused);
}

}  // namespace
}  // namespace account_testing
