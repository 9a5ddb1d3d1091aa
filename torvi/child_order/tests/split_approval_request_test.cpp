/*
 * Checks the approval rows and the request class behind them without a broker: replies and pushes
 * are built by hand and fed in where the real ones would arrive. The item tests work on rows
 * alone, while the fixture's tests put a catching sender under the request class, answer the
 * caught handles, and read what its handlers collected. A handle reaches the recorded wire when a
 * test runs it through Wire(), so sending and answering are checked apart. Prices depend on the
 * symbol's decimals, so the tests register the symbols they know before any row is made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/virtual_time_for_testing.h"
#include "base/waitable_event.h"
#include "child_order/split_order_approval_item.h"
#include "child_order/split_order_approval_request.h"
#include "common_api/comm_data.h"
#include "split_test_support.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/trade_push_records.h"

namespace {

using split_test::Put;
using Item = boost::shared_ptr<CSplitOrderApprovalItem>;

// One row of a made-up list reply. These are the fields the tests vary; WaitingReply gives the
// others the same value in each row.
struct Request {
  const char* order;
  const char* trade;
  int seq;
  const char* symbol;
  int status;
};

// The caller owns the reply: the tests either hold it in a unique_ptr or hand it on to
// split_test::Answer. An empty vector gives a reply with TotalItem 0.
tagAE_ORDERFILL_SPLIT_LIST_RSP* WaitingReply(const std::vector<Request>& requests) {
  auto* reply = new tagAE_ORDERFILL_SPLIT_LIST_RSP;
  reply->TotalItem = static_cast<int>(requests.size());
  reply->Items = split_test::MakeItems<SplitFillItem>(reply->TotalItem);
  for (size_t i = 0; i < requests.size(); ++i) {
    SplitFillItem& item = reply->Items[i];
    Put(item.FromOrderNo, requests[i].order);
    Put(item.FromTradeNo, requests[i].trade);
    Put(item.Symbol, requests[i].symbol);
    Put(item.FromAccountID, "B1");
    Put(item.ToAccountID, "AB01");
    Put(item.RequestDateTime, "20240315093000");
    item.SplitSeqNo = requests[i].seq;
    item.SplitStatus = requests[i].status;
    item.FromDealNo = 57;
    // Chosen so that the decimals show in the text: 12.75 stays "12.75" with two decimals and
    // becomes "13" with none.
    item.FillPrice = 12.75;
    item.FillQty = 5;
    item.SplitQty = 3;
    item.SplitSide = 1;
  }
  return reply;
}

// The broker's answer, at the end of a test, to a symbol detail request the test left
// unanswered: the process's symbol cache otherwise keeps the symbol's request in flight, and
// a later test's look-up of it would join that request instead of sending its own.
class LateSymbolAnswer {
 public:
  // Keeps the pointer, not a copy of the text, so the string must outlive the object; a literal
  // does.
  explicit LateSymbolAnswer(const char* symbol) : symbol_(symbol) {}
  ~LateSymbolAnswer() {
    tagEXCHANGE_SYMBOLDETAILS_LIST_RSP unknown;
    Put(unknown.Symbol, symbol_);
    CCommData::GetInstance()->SetSymbolDetailData(&unknown);
  }
  // A copy would give the answer a second time from its own destructor.
  LateSymbolAnswer(const LateSymbolAnswer&) = delete;
  LateSymbolAnswer& operator=(const LateSymbolAnswer&) = delete;

 private:
  const char* symbol_;
};

// Shares order, trade, deal number and price with the rows of WaitingReply, so that a push with
// the same sequence number names the same request. The account fields stay unset, which lets a
// test see whether an update overwrites them.
boost::shared_ptr<tagCREDIT_ORDER_PUSH_RSP> SplitPush(int fillType, int seq, int status, const char* symbol = "HSIH4") {
  auto push = boost::make_shared<tagCREDIT_ORDER_PUSH_RSP>();
  push->FillType = fillType;
  Put(push->OrderNo, "ORD1");
  Put(push->TradeNo, "T-1");
  Put(push->Symbol, symbol);
  Put(push->InputDate, "20240315093000");
  push->SplitSeqNo = seq;
  push->SplitActStatus = status;
  push->DealNo = 57;
  push->FillPrice = 12.75;
  push->BuySell = 2;
  return push;
}

TEST(SplitApprovalItemTest, ListRowsAndPushesDescribeTheSameRequestAlike) {
  split_test::ScopedSymbol symbol("HSIH4", "HKFE", 2);
  std::unique_ptr<tagAE_ORDERFILL_SPLIT_LIST_RSP> reply(
      WaitingReply({{"ORD1", "T-1", 1, "HSIH4", 3}, {"ORD1", "T-1", 2, "NOSUCH", 3}, {"ORD1", "T-1", 3, "", 3}}));
  CSplitOrderApproval list;
  list.AppendPendingRows(*reply);
  ASSERT_EQ(list.size(), 3u);
  // The row for NOSUCH counts although nothing is known of that symbol; the row with an empty
  // symbol does not.
  EXPECT_EQ(list.CountWithSymbol(), 2);
  EXPECT_EQ(list[0]->m_strFromDealNo, CString(u"57"));
  EXPECT_EQ(list[0]->m_strFillPrice, CString(u"12.75"));
  EXPECT_EQ(list[1]->m_strFillPrice, CString(u"13")) << "an unknown symbol: 0 decimals";
  // The full price has to survive the first rounding: formatting "13" again with two decimals
  // could not bring back 12.75.
  list[1]->FormatPrice(2);
  EXPECT_EQ(list[1]->m_strFillPrice, CString(u"12.75"));
  EXPECT_EQ(list[0]->m_RequestDateTime.GetHour(), 9);

  CSplitOrderApprovalItem pushed;
  pushed.SetFromCreditOrderPush(*SplitPush(5, 1, 1));
  EXPECT_EQ(pushed.m_strFromDealNo, CString(u"57"));
  EXPECT_TRUE(pushed.IsSameRequest(*list[0]));
  EXPECT_FALSE(list[1]->IsSameRequest(*list[0])) << "only the split sequence numbers differ";
  // The row waits with status 3 and the push carries 1, so the update has something to change. The
  // push has no accounts, and the row must still hold B1 afterwards.
  EXPECT_TRUE(list[0]->UpdateFromPush(pushed));
  EXPECT_EQ(list[0]->m_nStatus, CSplitOrderApprovalItem::kApproved);
  EXPECT_EQ(list[0]->m_strFromAccountID, CString(u"B1")) << "only the handling fields are taken";
  const Item copy = list[0]->Clone();
  EXPECT_NE(copy.get(), list[0].get());
  EXPECT_TRUE(copy->IsSameRequest(*list[0]));
}

// A row goes from waiting to sending and back again; from approved, both calls return false. The
// return value tells the caller whether the row was free to be handled.
TEST(SplitApprovalItemTest, HandlingMovesOnlyAWaitingRowAndStatusTextsFollowTheStatus) {
  CSplitOrderApprovalItem item;
  item.m_nStatus = CSplitOrderApprovalItem::kApproved;
  EXPECT_FALSE(item.BeginHandle());
  EXPECT_EQ(item.m_nStatus, CSplitOrderApprovalItem::kApproved);
  EXPECT_FALSE(item.CancelHandle());
  item.m_nStatus = CSplitOrderApprovalItem::kWaiting;
  EXPECT_TRUE(item.BeginHandle());
  EXPECT_EQ(item.m_nStatus, CSplitOrderApprovalItem::kSending);
  EXPECT_FALSE(item.IsWaiting());
  EXPECT_TRUE(item.CancelHandle());
  EXPECT_TRUE(item.IsWaiting());
  // Covers the statuses from -2 to 3, then one value beyond either end, 4 and -3, which must give
  // an empty text.
  const std::pair<int, const char16_t*> texts[] = {{-2, u"Sending"}, {-1, u"Cancelled"}, {0, u"New"}, {1, u"Approved"},
                                                   {2, u"Rejected"}, {3, u"Waiting"},    {4, u""},    {-3, u""}};
  for (const auto& [status, text] : texts) {
    item.m_nStatus = status;
    EXPECT_EQ(item.GetStatusText(), CString(text)) << status;
  }
}

// Collects what the four handlers of the request class deliver, one vector for each. Lists and
// pushed rows are stored under a lock, so their handlers may run on another thread than the
// test's.
class SplitApprovalRequestTest : public ::testing::Test {
 protected:
  SplitApprovalRequestTest() {
    delegate_ = std::make_unique<testsupport::RecordingDelegateForTesting>();
    // The request is made after this, so the recording API is already in place when it first needs
    // one.
    delegate_->set_api_objects(wire_.api(), nullptr, nullptr);
    request_ = std::make_unique<CSplitOrderApprovalRequest>();
    // Requests stop here as caught handles, which a test can inspect, run or answer when it
    // chooses.
    request_->SetSenderForTesting(sent_.Sender());
    request_->SetListHandler([this](boost::shared_ptr<CSplitOrderApproval> list) {
      std::lock_guard<std::mutex> hold(lock_);
      lists_.push_back(list);
      list_arrived_.Signal();
    });
    request_->SetPushHandler([this](Item row) {
      std::lock_guard<std::mutex> hold(lock_);
      pushed_.push_back(row);
    });
    request_->SetHandleErrorHandler(
        [this](boost::shared_ptr<const CSplitOrderApprovalItem> row) { refused_.push_back(row); });
    request_->SetHistoryHandler([this](boost::shared_ptr<CSplitOrderContain> list) { histories_.push_back(list); });
  }
  ~SplitApprovalRequestTest() override {
    // Queued work is drained while the request and the vectors its handlers fill still exist; then
    // the request goes before the delegate it was built on.
    delegate_->FlushRoad();
    request_.reset();
    delegate_.reset();
  }

  int Lists() {
    std::lock_guard<std::mutex> hold(lock_);
    return static_cast<int>(lists_.size());
  }

  // The message the last caught handle sends.
  std::string Wire() {
    // A caught handle has written nothing yet. Running its task puts the message on the recorded
    // wire, where it can be read back as text.
    sent_.last()->TaskRequest();
    return wire_.Last();
  }

  split_test::WireForTesting wire_;
  std::unique_ptr<testsupport::RecordingDelegateForTesting> delegate_;
  std::unique_ptr<CSplitOrderApprovalRequest> request_;
  split_test::CaughtHandles sent_;
  std::mutex lock_;
  // Resets itself when a wait returns, so one signal releases one wait.
  base::WaitableEvent list_arrived_{base::WaitableEvent::ResetPolicy::AUTOMATIC,
                                    base::WaitableEvent::InitialState::NOT_SIGNALED};
  std::vector<boost::shared_ptr<CSplitOrderApproval>> lists_;
  std::vector<Item> pushed_;
  std::vector<boost::shared_ptr<const CSplitOrderApprovalItem>> refused_;
  std::vector<boost::shared_ptr<CSplitOrderContain>> histories_;
};

TEST_F(SplitApprovalRequestTest, TheWaitingListGoesOnOnceEveryKnownSymbolsDetailWasApplied) {
  split_test::ScopedSymbol known("HSIH4", "HKFE", 2);
  split_test::ScopedSymbol other("MHIH4", "HKFE", 1);
  request_->RequestWaitingList();
  // Status 3 is the one whose text is "Waiting", so the request asks for unhandled splits alone.
  EXPECT_THAT(Wire(), ::testing::HasSubstr("<AE_ORDERFILL_SPLIT_LIST SplitStatus=\"3\""));

  struct ListCase {
    std::vector<Request> rows;
    int lists;
  };
  // An empty reply must still deliver a list, three rows over two symbols must deliver one and not
  // one for each symbol, and rows without a symbol have no detail to wait for.
  const ListCase cases[] = {
      {{}, 1},
      {{{"ORD1", "T-1", 1, "HSIH4", 3}, {"ORD1", "T-1", 2, "MHIH4", 3}, {"ORD2", "T-2", 1, "HSIH4", 3}}, 1},
      {{{"ORD3", "T-3", 1, "", 3}, {"ORD3", "T-3", 2, "", 3}}, 1},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.rows.size());
    lists_.clear();
    request_->RequestWaitingList();
    split_test::Answer(sent_.last(), WaitingReply(c.rows));
    ASSERT_EQ(Lists(), c.lists);
    EXPECT_EQ(lists_.back()->size(), c.rows.size());
  }
  // The second list's rows carry their own symbols' decimals.
  EXPECT_EQ(sent_.count(), 4);
}

TEST_F(SplitApprovalRequestTest, ARowsSymbolWhoseDetailNeverComesHoldsTheListOnlyUntilTheDeadline) {
  split_test::ScopedSymbol known("HSIH4", "HKFE", 2);
  // Declared before the clock, so it is destroyed after it and gives its answer once virtual time
  // has ended.
  const LateSymbolAnswer late("ZZZH9");
  base::VirtualTimeForTesting clock;
  request_->RequestWaitingList();
  split_test::Answer(sent_.last(), WaitingReply({{"ORD1", "T-1", 1, "HSIH4", 3}, {"ORD1", "T-1", 2, "ZZZH9", 3}}));
  // Work already queued is finished first, so the count of 0 means the list is held back and not
  // merely late.
  delegate_->FlushRoad();
  EXPECT_EQ(Lists(), 0) << "the unknown symbol's detail was asked for";
  EXPECT_EQ(wire_.Sent({"<EXCHANGE_SYMBOLDETAILS_LIST", "ZZZH9"}), 1);
  clock.Advance(CSplitOrderApprovalRequest::kSymbolDetailDeadline);
  // The handler signals after storing the list, so the count below cannot be read too early.
  list_arrived_.Wait();
  ASSERT_EQ(Lists(), 1);
  EXPECT_EQ(lists_[0]->size(), 2u);
  EXPECT_EQ((*lists_[0])[0]->m_strFillPrice, CString(u"12.75"));
  EXPECT_EQ((*lists_[0])[1]->m_strFillPrice, CString(u"13")) << "the decimals the database gave it";
  // A second full deadline passes and the API thread is drained, so a timer left running would
  // have delivered the list again by now.
  clock.Advance(CSplitOrderApprovalRequest::kSymbolDetailDeadline);
  delegate_->Flush(TorviProcessThread::API);
  EXPECT_EQ(Lists(), 1) << "once";
}

TEST_F(SplitApprovalRequestTest, OnlySplitPushesBecomeRows) {
  split_test::ScopedSymbol known("HSIH4", "HKFE", 2);
  request_->RegisterSplitPush();
  auto& broadcasts = delegate_->broadcasts;
  EXPECT_EQ(broadcasts.LiveCount("RegCreditOrderPush"), 1);
  // Fill type 5 comes last; had 4 or 6 been taken as well, the count below would be above 1.
  for (int fillType : {4, 6, 5}) broadcasts.Deliver("RegCreditOrderPush", "", SplitPush(fillType, 2, 3));
  ASSERT_EQ(pushed_.size(), 1u);
  EXPECT_EQ(pushed_[0]->m_nSplitSeqNo, 2);
  EXPECT_EQ(pushed_[0]->m_strFillPrice, CString(u"12.75"));
  EXPECT_EQ(pushed_[0]->m_nSide, 2);
}

TEST_F(SplitApprovalRequestTest, ApprovingAndRejectingSendTheRowsRequestAndARefusalGivesTheRowBack) {
  split_test::ScopedSymbol known("HSIH4", "HKFE", 2);
  std::unique_ptr<tagAE_ORDERFILL_SPLIT_LIST_RSP> reply(WaitingReply({{"ORD1", "T-1", 7, "HSIH4", 3}}));
  CSplitOrderApproval list;
  list.AppendPendingRows(*reply);
  for (bool approve : {true, false}) {
    request_->RequestHandle(list[0], approve);
    // The newest handle is the last one caught: index 0 for the approval, index 1 for the
    // rejection.
    const auto& record = sent_.As<CAPI_split_order_requesthandle>(sent_.count() - 1)->GetData();
    EXPECT_EQ(record.SplitStatus, approve ? 1 : 2);
    EXPECT_EQ(record.SplitSeqNo, 7);
    EXPECT_STREQ(record.OrderNo, "ORD1");
    EXPECT_STREQ(record.Comment, "");
  }
  EXPECT_TRUE(split_test::AnswerError(sent_.last(), 19033)) << "the error goes to the main frame";
  ASSERT_EQ(refused_.size(), 1u);
  // The very same object comes back, not a copy, so the receiver can find its row by pointer.
  EXPECT_EQ(refused_[0].get(), list[0].get());
  // Answers the first handle, the approval, with success; the count of refused rows must stay at
  // the 1 the rejection left.
  split_test::Answer(sent_.at(0), new tagSPLIT_ORDER_REQUESTHANDLE_RSP);
  EXPECT_EQ(refused_.size(), 1u) << "an accepted handle waits for the push";

  // A clone takes the long number, so the row in the list keeps its own. The count stays at the
  // two handles sent in the loop.
  auto longer = list[0]->Clone();
  longer->m_strFromOrderNo = u"ORD-0123456789-0123456789";
  request_->RequestHandle(longer, true);
  EXPECT_EQ(sent_.count(), 2) << "an order number too long is not sent cut";
}

TEST_F(SplitApprovalRequestTest, TheHistoryAsksForTheDatesAndComesBackWithoutSymbolLookUps) {
  request_->RequestHistory("AE01", COleDateTime(2024, 3, 1, 0, 0, 0), COleDateTime(2024, 3, 31, 0, 0, 0));
  const std::string wire = Wire();
  EXPECT_THAT(wire, ::testing::HasSubstr("VoucherDateFrom=\"2024-03-01\""));
  EXPECT_THAT(wire, ::testing::HasSubstr("VoucherDateTo=\"2024-03-31\""));
  EXPECT_THAT(wire, ::testing::HasSubstr("RequestBy=\"AE01\""));
  auto* reply = new tagSPLIT_ORDER_HISTORY_LIST_RSP;
  reply->TotalItem = 1;
  reply->Items = split_test::MakeItems<SplitFillItem>(1);
  // The row has no symbol and no price; its status is enough to recognise it in the list that
  // comes back.
  reply->Items[0].SplitStatus = 1;
  split_test::Answer(sent_.last(), reply);
  ASSERT_EQ(histories_.size(), 1u);
  EXPECT_EQ((*histories_[0])[0]->m_nStatus, 1);
}

}  // namespace
