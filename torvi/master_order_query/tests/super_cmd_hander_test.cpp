// The command handler's requests, as their records go out, and its paging through the
// replies into the three lists.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "master_order_test_support.h"
#include "mfc/c_string.h"
#include "win32/dialog_message.h"
#include "win32/modal_responder.h"

namespace master_order_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Each test starts with a new handler and an empty `sent`. A request adds its handles to `sent`,
// and Answer runs both the callback and the closure it leaves, so a follow-up page is already in
// `sent` and the lists are already filled when Answer returns.
class SuperCmdHanderTest : public ::testing::Test, public HandlerFixture {};

TEST_F(SuperCmdHanderTest, TheFormBecomesTheRecordOfEachOfTheThreeLists) {
  struct Case {
    int from_index, others_index, exchange_index, account_type_index;
    int from, others;
    const char* exchange;
    const char* account_type;
  };
  // The two yes/no combos map in opposite ways: index 1 sends From 0 but Others 1, and index 2
  // sends From 1 but Others 0. Index 0 sends 9 for both. For the account type it is index 3, not
  // 0, that sends an empty text.
  const Case cases[] = {
      {0, 0, 0, 3, 9, 9, "", ""},
      {1, 1, 1, 0, 0, 1, "HKF", "FIO"},
      {2, 2, 2, 1, 1, 0, "NHK", "EO"},
      {0, 0, 0, 2, 9, 9, "", "GFIO"},
  };
  for (const Case& c : cases) {
    sent.clear();
    ASSERT_TRUE(handler().RequestSuperOrders(CString(u"a1"), CString(u"hsiz4"), CString(u"AE1"), CString(u"U2"),
                                             c.from_index, c.others_index, CString(u"HSI"), c.exchange_index,
                                             c.account_type_index, 2000, 0, 100));
    ASSERT_THAT(sent, SizeIs(3));
    const int kinds[] = {0, 1, 2};
    // The last three arguments are the page sizes of the unfilled, filled and trigger lists, while
    // the handles leave as trigger, unfilled, filled. So 2000, 0, 100 is expected here as 100,
    // 2000, 0.
    const int totals[] = {100, 2000, 0};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE("case from " + std::to_string(c.from_index) + " list " + std::to_string(i));
      EXPECT_EQ(KindOf(sent[static_cast<size_t>(i)]), kinds[i]) << "trigger, unfilled, then filled";
      const SuperOrdersList& record = *SentRecord(sent[static_cast<size_t>(i)]);
      EXPECT_STREQ(record.AccountID, "a1") << "the box upper-cases; the handler sends what it is given";
      EXPECT_STREQ(record.Symbol, "hsiz4");
      EXPECT_STREQ(record.HandlingAE, "AE1");
      EXPECT_STREQ(record.RequestBy, "U2");
      EXPECT_STREQ(record.SymbolClass, "HSI");
      EXPECT_EQ(record.From, c.from);
      EXPECT_EQ(record.Others, c.others);
      EXPECT_STREQ(record.Exchange, c.exchange);
      EXPECT_STREQ(record.AccountType, c.account_type);
      EXPECT_EQ(record.StartItem, 0);
      EXPECT_EQ(record.TotalItem, totals[i]);
    }
  }
}

TEST_F(SuperCmdHanderTest, AllAnyAndEmptyBoxesSendEmptyTextsAndAFullAccountIdIsSentWhole) {
  ASSERT_TRUE(RequestDefaults());
  const SuperOrdersList& record = *SentRecord(sent.front());
  EXPECT_STREQ(record.AccountID, "");
  EXPECT_STREQ(record.Symbol, "");
  EXPECT_STREQ(record.HandlingAE, "");
  EXPECT_STREQ(record.RequestBy, "");
  EXPECT_STREQ(record.Exchange, "");
  EXPECT_STREQ(record.SymbolClass, "");
  EXPECT_STREQ(record.AccountType, "");
  EXPECT_EQ(record.From, 9);
  EXPECT_EQ(record.Others, 9);

  sent.clear();
  // Thirty characters, so the comparison below fails if even the last digit is cut.
  const CString thirty(u"A12345678901234567890123456789");
  ASSERT_TRUE(handler().RequestSuperOrders(thirty, CString(), CString(), CString(), 0, 0, CString(), 0, 3, 1, 1, 1));
  EXPECT_STREQ(SentRecord(sent.front())->AccountID, "A12345678901234567890123456789");
}

TEST_F(SuperCmdHanderTest, TriggerPagesOf100Of250AskOnAndTheEndedOrdersGoToTheUnfilledList) {
  ASSERT_TRUE(RequestDefaults());
  std::vector<Record> first = Orders(0, 100, 3);
  // Three of the hundred trigger rows get statuses 5, 6 and 7, which the handler files under the
  // unfilled list; the other 97 keep status 3 and stay.
  first[10].Status = 5;
  first[11].Status = 6;
  first[12].Status = 7;
  ASSERT_EQ(Answer(SentOf(0)[0], Page(first, 0, 250)), 0);
  ASSERT_THAT(SentOf(0), SizeIs(2));
  // The next page starts at 100 although only 97 rows stayed in the trigger list: the offset must
  // count the moved rows too, or rows would be fetched twice. TotalItem is the page size asked
  // for, not the table's 250.
  EXPECT_EQ(SentRecord(SentOf(0)[1])->StartItem, 100);
  EXPECT_EQ(SentRecord(SentOf(0)[1])->TotalItem, 100);
  // The first page already ends the pending state, while the second page is still on its way.
  EXPECT_FALSE(handler().IsPending(CSuperCmdHander::kTriggerList));
  EXPECT_THAT(NumbersOf(handler().GetUnFilledOrders()), ElementsAre("T10", "T11", "T12"));

  ASSERT_EQ(Answer(SentOf(0)[1], Page(Orders(100, 100, 3), 100, 250)), 0);
  ASSERT_THAT(SentOf(0), SizeIs(3));
  EXPECT_EQ(SentRecord(SentOf(0)[2])->StartItem, 200);
  ASSERT_EQ(Answer(SentOf(0)[2], Page(Orders(200, 50, 3), 200, 250)), 0);
  EXPECT_THAT(SentOf(0), SizeIs(3)) << "the last 50 end the paging";
  EXPECT_EQ(handler().GetTriggerOrders()->size() + handler().GetUnFilledOrders()->size(), 250u);
  EXPECT_EQ(handler().GetTriggerMode()->GetItemCount(), 247);
  EXPECT_EQ(handler().GetUnFilledMode()->GetItemCount(), 3);
  EXPECT_THAT(SentOf(1), SizeIs(1)) << "the unfilled list is not asked again by trigger pages";
}

TEST_F(SuperCmdHanderTest, PagingStopsAtAZeroPageSizeAnEmptyPageAndThePageLimit) {
  ASSERT_TRUE(RequestDefaults());
  // The filled list's page size is 0: its one reply asks for nothing, whatever the table holds.
  ASSERT_EQ(Answer(SentOf(2)[0], Page(Orders(0, 5, 8), 0, 40)), 0);
  EXPECT_THAT(SentOf(2), SizeIs(1));
  EXPECT_EQ(handler().GetFilledOrders()->size(), 5u);

  // An empty page of a larger table: asking again would get the same page for ever.
  ASSERT_EQ(Answer(SentOf(1)[0], Page({}, 0, 50)), 0);
  EXPECT_THAT(SentOf(1), SizeIs(1));
  // Unlike an error reply, an empty page counts as an answer and clears the pending state.
  EXPECT_FALSE(handler().IsPending(CSuperCmdHander::kUnFilledList));

  // A server that gives one row a page when ten were asked for: ceil(20 / 10) + 1 pages.
  sent.clear();
  ASSERT_TRUE(
      handler().RequestSuperOrders(CString(), CString(), CString(), CString(), 0, 0, CString(), 0, 3, 10, 0, 10));
  // SentOf is read again on every turn because each answer may add a handle. The bound of 10 ends
  // the loop even if the handler never stops asking. Here three answers bring 3 of the 20 rows,
  // and the third asks for nothing more.
  for (int page = 0; page < 10 && page < static_cast<int>(SentOf(0).size()); ++page) {
    const Handle handle = SentOf(0)[static_cast<size_t>(page)];
    ASSERT_EQ(Answer(handle, Page(Orders(page, 1, 3), SentRecord(handle)->StartItem, 20)), 0);
  }
  EXPECT_THAT(SentOf(0), SizeIs(3));
}

TEST_F(SuperCmdHanderTest, PagesOfAnEarlierRequestReachNoListAndAskForNothing) {
  ASSERT_TRUE(RequestDefaults());
  // The copy shares ownership of the handles, so they outlive the clear and can still be answered
  // after the second request.
  const std::vector<Handle> old = sent;
  sent.clear();
  ASSERT_TRUE(RequestDefaults());
  // As a current reply this page would ask for rows from 100 on, so it tests both the dropped rows
  // and the missing follow-up. A late page is no error: Answer still gives 0.
  ASSERT_EQ(Answer(old[0], Page(Orders(0, 100, 3), 0, 250)), 0);
  ASSERT_EQ(Answer(old[1], Page(Orders(300, 10, 4), 0, 10)), 0);
  EXPECT_THAT(*handler().GetTriggerOrders(), IsEmpty());
  EXPECT_THAT(*handler().GetUnFilledOrders(), IsEmpty());
  EXPECT_THAT(sent, SizeIs(3)) << "no follow-up page of the old cycle";
  // The late trigger page must not end the wait of the new request, which has had no answer yet.
  EXPECT_TRUE(handler().IsPending(CSuperCmdHander::kTriggerList));

  ASSERT_EQ(Answer(sent[0], Page(Orders(0, 2, 3), 0, 2)), 0);
  EXPECT_THAT(NumbersOf(handler().GetTriggerOrders()), ElementsAre("T0", "T1"));
}

TEST_F(SuperCmdHanderTest, AnErrorOnTheFilledListLeavesItEmptyAndPendingWhileTheOthersFill) {
  ASSERT_TRUE(RequestDefaults());
  // The callback throws the reply's error number, and AnswerError hands it back.
  EXPECT_EQ(AnswerError(SentOf(2)[0], 1234), 1234);
  ASSERT_EQ(Answer(SentOf(0)[0], Page(Orders(0, 3, 3), 0, 3)), 0);
  ASSERT_EQ(Answer(SentOf(1)[0], Page({Order("U1", 4)}, 0, 1)), 0);
  EXPECT_THAT(*handler().GetFilledOrders(), IsEmpty());
  EXPECT_TRUE(handler().IsPending(CSuperCmdHander::kFilledList));
  EXPECT_FALSE(handler().IsPending(CSuperCmdHander::kTriggerList));
  EXPECT_FALSE(handler().IsPending(CSuperCmdHander::kUnFilledList));
  EXPECT_EQ(handler().GetTriggerMode()->GetItemCount(), 3);
  EXPECT_EQ(handler().GetUnFilledMode()->GetItemCount(), 1);
}

TEST_F(SuperCmdHanderTest, ASymbolOrUnderlyingTooLongForItsFieldIsRefusedWithAMessage) {
  const CString sixty(u"ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ");
  const CString forty_nine(u"ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHI");
  struct Case {
    CString symbol, underlying;
    // The expected result of the request; the bare `sent` in the loop below is the fixture's list
    // of caught handles.
    bool sent;
  };
  // The long text stands in one box at a time, so the symbol and the underlying are each shown to
  // be refused on their own.
  const Case cases[] = {{sixty, CString(), false}, {CString(), sixty, false}, {forty_nine, forty_nine, true}};
  for (const Case& c : cases) {
    sent.clear();
    std::vector<std::u16string> boxes;
    {
      // Answers the refusal's message box with OK and keeps its text; the inner block limits the
      // responder to this one request.
      ScopedModalResponder responder([&boxes](const ModalRequest& request) {
        boxes.push_back(request.text);
        return ModalReply::End(IDOK);
      });
      EXPECT_EQ(
          handler().RequestSuperOrders(CString(), c.symbol, CString(), CString(), 0, 0, c.underlying, 0, 3, 1, 1, 1),
          c.sent);
    }
    // A refusal holds back all three lists' requests, not just one, and shows a single message.
    EXPECT_EQ(sent.size(), c.sent ? 3u : 0u);
    EXPECT_EQ(boxes.size(), c.sent ? 0u : 1u);
    if (c.sent) EXPECT_STREQ(SentRecord(sent[0])->Symbol, "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHI");
  }
}

}  // namespace
}  // namespace master_order_testing
