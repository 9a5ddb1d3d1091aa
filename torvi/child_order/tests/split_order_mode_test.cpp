/*
 * Drives CSplitOrderMode through a whole split without a server. Its sender is replaced, so each
 * request lands in sent_ and the test answers it by hand, with a record or an error. Load brings
 * in an order, its fill and the server's arrangement rows; Enter then fills the blank last row,
 * and SubmitSplit sends the new rows. The callbacks only count or record what the mode reports, so
 * a test can also see that nothing was reported. A separate test covers the status and price
 * texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_order/split_order_mode.h"
#include "common_api/comm_data.h"
#include "split_reply_records.h"
#include "split_test_support.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/order_push_history_split_replies.h"
#include "torviapi/replies/order_request_replies.h"
#include "win32/message_box.h"
#include "win32/modal_responder.h"

namespace {

using split_test::Answer;
using split_test::Put;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

using Arrangement = SplitOrder::CArrangement;

using split_test::ArrangementReply;
using split_test::DetailReply;
using split_test::Fill;
using split_test::FillReply;
using split_test::Split;

class SplitOrderModeTest : public ::testing::Test {
 protected:
  // The symbol is registered with 0 decimals before any request is made; SubmitSplit refuses an
  // order whose symbol is not in the database. The callbacks capture this, which holds because the
  // mode is a member of the same fixture.
  SplitOrderModeTest() : symbol_("ZZSPLIT", "HKFE", 0) {
    mode_.SetSenderForTesting(sent_.Sender());
    mode_.SetOrderDetailFunc([this](boost::shared_ptr<SplitOrder::COrderDetail>) { ++details_; });
    mode_.SetFillRecordsFunc([this](boost::shared_ptr<SplitOrder::CFillRecords>) { ++fills_; });
    mode_.SetArrangementsFunc([this](boost::shared_ptr<SplitOrder::CArrangements>) { ++arrangements_; });
    mode_.SetSubmitResultFunc([this](bool accepted) { results_.push_back(accepted); });
  }

  // An order of fill quantity `qty` at `price`, with arrangement rows from the server.
  void Load(int qty, double price, const std::vector<Split>& splits) {
    // The answers are matched by position, detail first and fills second, so sent_ must be empty
    // on entry. That is why it is cleared at the end, which also lets a test call Load again in a
    // loop. The arrangements are asked for only once the fill T-1 they belong to has arrived.
    // Afterwards the mode holds the server's rows plus one blank row.
    mode_.RequestOrderDetail(CString(u"ORD1"));
    mode_.RequestFillRecords(CString(u"ORD1"));
    ASSERT_EQ(sent_.count(), 2);
    Answer(sent_.at(0), DetailReply(1));
    Answer(sent_.at(1), FillReply({{"T-1", qty, price}}));
    mode_.RequestArrangements(CString(u"ORD1"), CString(u"T-1"));
    Answer(sent_.last(), ArrangementReply(splits));
    sent_.clear();
  }

  // Types a quantity into the blank last row and adds it.
  int Enter(int qty, const char16_t* account = u"AB01") {
    // Returns what AddArrangement gives: the new number of rows, blank one included, or 0 when the
    // quantity is 0. After a Load with two server rows there are three, so the first Enter returns
    // 4.
    const int last = mode_.GetArrangementCount() - 1;
    mode_.GetArrangement(last)->SetAccountID(CString(account));
    mode_.GetArrangement(last)->SetSplitQty(qty);
    return mode_.AddArrangement(last);
  }

  // Valid only straight after a submit that was sent: the last caught handle must be the split
  // request, and the record is to be read before sent_ is cleared.
  const tagCLIENT_ORDERFILL_REQUESTSPLIT& Submitted() {
    return sent_.As<CAPI_client_orderfill_requestsplit>(sent_.count() - 1)->GetData();
  }

  split_test::ScopedSymbol symbol_;
  split_test::CaughtHandles sent_;
  CSplitOrderMode mode_;
  int details_ = 0;
  int fills_ = 0;
  int arrangements_ = 0;
  std::vector<bool> results_;
};

TEST(SplitOrderRecordsTest, StatusTextsAndPriceTexts) {
  // The values 4 and -1 lie just outside the known states and must give an empty text.
  const std::pair<int, const char16_t*> statuses[] = {{0, u"New"},     {1, u"Approve"}, {2, u"Reject"},
                                                      {3, u"Waiting"}, {4, u""},        {-1, u""}};
  for (const auto& [status, text] : statuses) EXPECT_EQ(GetSplitStatusText(status), CString(text)) << status;
  // At least one decimal is written, so 12 becomes "12.0", while 1.05 keeps both of its own. A
  // price of 0 gives an empty text and not "0.0".
  const std::pair<double, const char*> prices[] = {
      {12, "12.0"}, {12.5, "12.5"}, {1.05, "1.05"}, {0, ""}, {23456.25, "23456.25"}};
  for (const auto& [price, text] : prices) EXPECT_EQ(SplitPriceText(price), text) << price;
}

TEST_F(SplitOrderModeTest, TheDetailAndTheFillsArriveWithTheSymbolsDecimals) {
  // Replaces the fixture's 0 decimals with 1 and has to come before Load. The fill price 23456.26
  // is then shown as 23456.3.
  split_test::ScopedSymbol decimals("ZZSPLIT", "HKFE", 1);
  Load(10, 23456.26, {});
  ASSERT_TRUE(mode_.GetOrderDetail());
  EXPECT_EQ(mode_.GetOrderDetail()->m_strOrderNo, CString(u"ORD1"));
  EXPECT_EQ(mode_.GetOrderDetail()->m_strPrice, CString(u"12345.5"));
  EXPECT_EQ(mode_.GetOrderDetail()->m_strStrike, CString(u"-")) << "a future has no strike";
  EXPECT_EQ(mode_.GetOrderDetail()->m_strFilledQty, CString(u"6"));
  EXPECT_EQ(mode_.GetOrderDetail()->m_strMonth, CString(u"2024-03"));
  EXPECT_EQ(mode_.GetOrderDetail()->m_OrderDate.GetDay(), 15);
  ASSERT_EQ(mode_.GetFillCount(), 1);
  EXPECT_EQ(mode_.GetFillRecord(0)->m_strFillPrice, CString(u"23456.3"));
  EXPECT_EQ(mode_.GetFillRecord(0)->m_FillTime.GetMinute(), 31);
  EXPECT_EQ(mode_.GetArrangementCount(), 1) << "the blank row";
  EXPECT_EQ(mode_.GetArrangement(0)->m_nStatus, Arrangement::kEntering);
  // An index outside the rows throws instead of giving an empty pointer, at both ends of the
  // range.
  EXPECT_THROW(mode_.GetFillRecord(1), std::out_of_range);
  EXPECT_THROW(mode_.GetArrangement(-1), std::out_of_range);
}

TEST_F(SplitOrderModeTest, ADetailOfTwoItemsOrAnErrorShowsNoHeader) {
  // Exactly one item is accepted as a detail. Neither the pair nor the error may call the
  // callback, so details_ stays 0.
  mode_.RequestOrderDetail(CString(u"ORD1"));
  Answer(sent_.last(), DetailReply(2));
  mode_.RequestOrderDetail(CString(u"ORD1"));
  split_test::AnswerError(sent_.last(), 8103);
  EXPECT_EQ(details_, 0);
  EXPECT_FALSE(mode_.GetOrderDetail());
}

TEST_F(SplitOrderModeTest, AnOrderNumberTooLongForItsFieldIsNotSent) {
  mode_.RequestOrderDetail(CString(u"ORD-0123456789-0123456789"));
  mode_.RequestFillRecords(CString(u"ORD-0123456789-0123456789"));
  EXPECT_EQ(sent_.count(), 0);
}

struct QtyCase {
  std::vector<Split> server;
  int entered;
  bool can_add;
};

TEST_F(SplitOrderModeTest, TheQuantityCheckCountsEveryRowButTheRejectedOnes) {
  // The fill is 10. With 6 waiting, 4 more just fits and 5 makes 11. The rejected 8 is left out,
  // so 2 + 8 fits again. In the last case the sum exceeds a 32-bit int; wrapped round it would be
  // -2 and pass for small enough.
  const QtyCase cases[] = {
      {{{1, Arrangement::kWaiting, "AB01", 6}}, 4, true},
      {{{1, Arrangement::kWaiting, "AB01", 6}}, 5, false},
      {{{1, Arrangement::kReject, "AB01", 8}, {2, Arrangement::kApprove, "AB02", 2}}, 8, true},
      {{{1, Arrangement::kWaiting, "AB01", 2147483647}}, 2147483647, false},
  };
  for (const QtyCase& c : cases) {
    SCOPED_TRACE(c.entered);
    Load(10, 12, c.server);
    const int last = mode_.GetArrangementCount() - 1;
    mode_.GetArrangement(last)->SetSplitQty(c.entered);
    EXPECT_EQ(mode_.CanAddSplitQty(0), c.can_add);
  }
}

TEST_F(SplitOrderModeTest, AddingARowWithoutAQuantityChangesNothing) {
  Load(10, 12, {});
  // The row stays in its entering state, so the same blank row takes the quantity 3 in the next
  // step.
  EXPECT_EQ(Enter(0), 0);
  EXPECT_EQ(mode_.GetArrangementCount(), 1);
  EXPECT_EQ(mode_.GetArrangement(0)->m_nStatus, Arrangement::kEntering);
  EXPECT_EQ(Enter(3), 2);
  EXPECT_EQ(mode_.GetArrangement(0)->m_strStatus, CString(u"New"));
  EXPECT_EQ(mode_.RemoveArrangement(0), 1);
}

struct PriceCase {
  double price;
  const char* sent;
};

TEST_F(SplitOrderModeTest, OnlyNewRowsAreSentAndAnAcceptedSubmitShowsThemWaiting) {
  const PriceCase prices[] = {{12, "12.0"}, {12.5, "12.5"}, {0, ""}};
  for (const PriceCase& price : prices) {
    SCOPED_TRACE(price.price);
    Load(10, price.price, {{1, Arrangement::kWaiting, "AB05", 2}, {2, Arrangement::kApprove, "AB06", 1}});
    // Two server rows and the blank one make three, so the two additions give 4 and 5. The
    // quantities 2 + 1 + 3 + 2 come to 8, within the fill of 10.
    ASSERT_EQ(Enter(3, u"AB01"), 4);
    ASSERT_EQ(Enter(2, u"AB02"), 5);
    ASSERT_EQ(mode_.SubmitSplit(0), CSplitOrderMode::kSent);
    ASSERT_EQ(sent_.count(), 1);
    const auto& record = Submitted();
    EXPECT_STREQ(record.Price, price.sent);
    EXPECT_STREQ(record.AccountID, "B1");
    EXPECT_STREQ(record.OrderNo, "ORD1");
    EXPECT_STREQ(record.TradeNo, "T-1");
    EXPECT_STREQ(record.Exchange, "HKFE");
    EXPECT_EQ(record.DealNo, 40);
    EXPECT_EQ(record.ExchangeSeqNo, 70);
    // Only the two new rows count, 3 + 2. With the server's waiting and approved rows it would be
    // 8.
    EXPECT_EQ(record.Qty, 5);
    ASSERT_EQ(record.RowCount, 2);
    EXPECT_STREQ(record.Rows[0].ToAccountID, "AB01");
    EXPECT_EQ(record.Rows[1].SplitQty, 2);

    Answer(sent_.last(), new tagCLIENT_ORDERFILL_REQUESTSPLIT_RSP);
    // The accepted answer turns the two new rows to Waiting; the approved row and the blank last
    // one keep their texts.
    std::vector<CString> statuses;
    for (int i = 0; i < mode_.GetArrangementCount(); ++i) statuses.push_back(mode_.GetArrangement(i)->m_strStatus);
    EXPECT_THAT(statuses, ::testing::ElementsAre(u"Waiting", u"Approve", u"Waiting", u"Waiting", u""));
    sent_.clear();
  }
  EXPECT_THAT(results_, ::testing::ElementsAre(true, true, true));
}

TEST_F(SplitOrderModeTest, ARefusedSubmitLeavesTheRowsNewAndSaysSo) {
  Load(10, 12, {});
  Enter(3);
  mode_.SubmitSplit(0);
  // The rows remain New, the state that SubmitSplit picks rows by.
  split_test::AnswerError(sent_.last(), 9001);
  EXPECT_THAT(results_, ::testing::ElementsAre(false));
  EXPECT_EQ(mode_.GetArrangement(0)->m_nStatus, Arrangement::kNew);
}

TEST_F(SplitOrderModeTest, ASymbolAbsentFromTheDatabaseShowsInvalidSymbolAndSendsNothing) {
  Load(10, 12, {});
  Enter(3);
  // The symbol leaves the database after the order was shown.
  CCommData::GetInstance()->UpdateSymbolDetailCache("ZZSPLIT");
  std::vector<CString> seen;
  // The texts are copied while the box is open, since its window is gone once the reply ends it.
  // The responder must stand before the submit, which waits for the box to close.
  ScopedModalResponder responder([&seen](const ModalRequest& request) {
    seen = split_test::WindowTexts(request.window);
    return ModalReply::End(IDOK);
  });
  EXPECT_EQ(mode_.SubmitSplit(0), CSplitOrderMode::kUnknownSymbol);
  EXPECT_EQ(sent_.count(), 0);
  EXPECT_TRUE(split_test::HasText(seen, u"Invalid Symbol!"));
}

}  // namespace
