// The market-making statistics model: the store the pushes fill and its snapshots, the
// registrations of the listed pairs, the history request and reply with their rows' texts
// and dates, and the duration texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/waitable_event.h"
#include "order_query/mm_stats_mode.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/market_making_replies.h"
#include "torviapi/trade_push_records.h"

namespace mm_stats_mode_test {
namespace {

using Handle = boost::shared_ptr<CAPITrait>;
using Rows = boost::shared_ptr<CMMStatsMode::Rows>;

// Checks the statistics model with its surroundings replaced by recorders. Pushed records enter a
// store that keeps one record for each account and symbol, and publishing a snapshot hands copies
// of them to a handler. History takes another path: a request goes out as a handle, the answer is
// attached to that handle, its callback fills a closure, and only running the closure delivers the
// rows. The tests play each of these steps by hand, so they can stop between them, repeat an old
// answer or attach an error.
std::u16string Text(const CString& text) { return std::u16string(text.GetString()); }

CMMStatsItem Stats(const char* account, const char* symbol, int seconds) {
  tagMARKETMAKING_STATISTICS_PUSH_RSP record;
  testsupport::PutText(record.AccountID, account);
  testsupport::PutText(record.Symbol, symbol);
  record.TotalSecond = seconds;
  return CMMStatsItem(record);
}

// Turns each row into account|symbol|seconds, so that one comparison covers the content and the
// order of a whole snapshot.
std::vector<std::string> Keys(const Rows& rows) {
  std::vector<std::string> keys;
  for (const auto& row : *rows)
    keys.push_back(std::string(row->AccountID) + "|" + row->Symbol + "|" + std::to_string(row->TotalSecond));
  return keys;
}

class MMStatsModeTest : public ::testing::Test {
 protected:
  MMStatsModeTest() {
    // Both handlers are set before any test body runs, so the very first record or snapshot is
    // already counted.
    model_.SetSnapshotHandler([this](Rows rows) { snapshots_.push_back(rows); });
    model_.SetChangedHandler([this] { ++changes_; });
  }

  CMMStatsMode model_;
  std::vector<Rows> snapshots_;
  int changes_ = 0;
};

TEST_F(MMStatsModeTest, TheStoreKeepsEachPairsLatestRecordAndSnapshotsListThemByAccountThenSymbol) {
  model_.PublishSnapshot();
  EXPECT_TRUE(snapshots_.empty()) << "an empty store calls nothing";
  model_.ApplyStatistics(Stats("MM2", "FUTB4", 10));
  model_.ApplyStatistics(Stats("MM1", "FUTB4", 20));
  model_.ApplyStatistics(Stats("MM1", "FUTA4", 30));
  // Same account and symbol as the record before, so 31 replaces 30. Five records therefore leave
  // four rows, while the change handler is still called five times.
  model_.ApplyStatistics(Stats("MM1", "FUTA4", 31));
  model_.ApplyStatistics(Stats("", "", 5));
  EXPECT_EQ(changes_, 5) << "every applied record";
  model_.PublishSnapshot();
  model_.PublishSnapshot();
  ASSERT_EQ(snapshots_.size(), 2u);
  EXPECT_EQ(Keys(snapshots_[0]), (std::vector<std::string>{"||5", "MM1|FUTA4|31", "MM1|FUTB4|20", "MM2|FUTB4|10"}));
  EXPECT_EQ(Keys(snapshots_[1]), Keys(snapshots_[0]));
  // Comparing the shared pointers compares addresses, not content. The lists are equal in text but
  // separate objects, so a receiver can hold on to one while the next is being made.
  EXPECT_NE(snapshots_[0], snapshots_[1]) << "each snapshot is a vector of its own";
  EXPECT_NE((*snapshots_[0])[1], (*snapshots_[1])[1]) << "of rows of its own";
}

TEST_F(MMStatsModeTest, ListedPairsAreRegisteredOnceEachListingAndTheirPushesReachTheStore) {
  testsupport::RecordingDelegateForTesting delegate;
  // The repeated pair is deliberate: the model registers what it is given and does not filter out
  // duplicates.
  CMMStatsMode::Pairs pairs{{"MM1", "FUTA4"}, {"MM1", "FUTA4"}, {"MM2", "FUTB4"}};
  model_.RegisterStatisticsPushes(pairs);
  EXPECT_EQ(
      delegate.broadcasts.CallsOf("RegMarketMakingStatisticsPush"),
      (std::vector<std::string>{"RegMarketMakingStatisticsPush MM1|FUTA4", "RegMarketMakingStatisticsPush MM1|FUTA4",
                                "RegMarketMakingStatisticsPush MM2|FUTB4"}));
  auto push = boost::make_shared<tagMARKETMAKING_STATISTICS_PUSH_RSP>(Stats("MM2", "FUTB4", 3725));
  // The result is the number of registrations reached. MM2|FUTB4 was listed once, hence 1, and by
  // the time the call returns the record is in the store.
  EXPECT_EQ(delegate.broadcasts.Deliver("RegMarketMakingStatisticsPush", "MM2|FUTB4", push), 1);
  EXPECT_EQ(changes_, 1);
  model_.PublishSnapshot();
  ASSERT_EQ(snapshots_.size(), 1u);
  EXPECT_EQ(Keys(snapshots_[0]), (std::vector<std::string>{"MM2|FUTB4|3725"}));
  // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds. The space at the end belongs to
  // the text.
  EXPECT_EQ(Text(CMMStatsListMode().GetItemText(snapshots_[0]->front(), 3)), u"01 hr 02 min 05 sec ");
  // Another kind of push, and none at all, leave nothing to run.
  boost::function<void()> closure;
  model_.OnStatisticsPush(boost::make_shared<BasePushRespond>(), &closure);
  EXPECT_FALSE(closure);
  delegate.FlushRoad();
}

TEST(MMStatsDurationTest, SecondsReadAsHoursMinutesAndSecondsOfTheDay) {
  struct Case {
    int seconds;
    const char16_t* text;
  };
  // Whole days are dropped without a trace: 86399 is the largest value shown in full, 86400 starts
  // again at zero, and 90061 is a day plus 3600 + 60 + 1, which reads as one of each.
  for (const Case& c : {Case{0, u"00 hr 00 min 00 sec "}, Case{86399, u"23 hr 59 min 59 sec "},
                        Case{86400, u"00 hr 00 min 00 sec "}, Case{90061, u"01 hr 01 min 01 sec "}}) {
    EXPECT_EQ(Text(FormatDurationText(c.seconds)), c.text) << c.seconds;
  }
}

// Builds a reply from rows that must each hold account, date, session and symbol, in that order.
tagMM_EXCHREQ_HISTORY_LIST_RSP* HistoryReply(const std::vector<std::vector<const char*>>& rows) {
  auto* reply = new tagMM_EXCHREQ_HISTORY_LIST_RSP;
  reply->TotalItem = static_cast<int>(rows.size());
  // One element more than there are rows, so even an empty reply has an array behind Items. A
  // reader has to go by TotalItem, not by the pointer.
  reply->Items = new tagMM_EXCHREQ_HISTORY_LIST_RSP::_ItemDataStream[rows.size() + 1]();
  for (size_t i = 0; i < rows.size(); ++i) {
    testsupport::PutText(reply->Items[i].AccountID, rows[i][0]);
    testsupport::PutText(reply->Items[i].OrderDate, rows[i][1]);
    testsupport::PutText(reply->Items[i].Session, rows[i][2]);
    testsupport::PutText(reply->Items[i].Symbol, rows[i][3]);
    reply->Items[i].TotalSecond = 3725;
  }
  return reply;
}

TEST(MMStatsHistoryTest, TheRequestCarriesTheCalendarDatesAndTheReplyItsRowsOrNothingOnAnError) {
  CMMStatsMode model;
  std::vector<Handle> sent;
  std::vector<boost::shared_ptr<CMMStatsHistoryContain>> lists;
  // Keeps each handle instead of sending it, so the test can answer any request later and in any
  // order.
  model.SetSenderForTesting([&sent](const Handle& handle) { sent.push_back(handle); });
  model.SetHistoryHandler([&lists](boost::shared_ptr<CMMStatsHistoryContain> rows) { lists.push_back(rows); });
  const COleDateTime from(2021, 3, 1, 9, 30, 0);
  const COleDateTime to(2021, 3, 5, 23, 59, 59);
  ASSERT_TRUE(model.RequestHistory("MM1", "FUTA4", from, to));
  EXPECT_FALSE(model.RequestHistory(std::string(31, 'A'), "FUTA4", from, to)) << "an account too long is refused";
  EXPECT_FALSE(model.RequestHistory("MM1", std::string(50, 'S'), from, to)) << "a symbol too long is refused";
  // The two refused requests returned false and sent nothing. Together with the accepted lengths
  // further down, the limits are 30 characters for an account and 49 for a symbol.
  ASSERT_EQ(sent.size(), 1u);
  auto handle = boost::dynamic_pointer_cast<CAPI_mm_exchreq_history_list>(sent[0]);
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->GetVistorPtr(), &model);
  EXPECT_STREQ(handle->GetData().AccountID, "MM1");
  EXPECT_STREQ(handle->GetData().Symbol, "FUTA4");
  // Only the calendar day is sent; the times 09:30:00 and 23:59:59 of the range are left out.
  EXPECT_STREQ(handle->GetData().OrderDateFrom, "2021-03-01");
  EXPECT_STREQ(handle->GetData().OrderDateTo, "2021-03-05");

  boost::function<void()> closure;
  handle->SetAPIStructPtr(HistoryReply(
      {{"MM1", "20210305143000", "Morning", "FUTA4"}, {"MM1", "0", "", "FUTA4"}, {"MM1", "", "", "FUTA4"}}));
  // The callback only prepares the delivery. The handler receives its rows when the closure runs,
  // so both steps are needed.
  handle->m_fnCallback(handle, &closure);
  ASSERT_TRUE(closure);
  closure();
  ASSERT_EQ(lists.size(), 1u);
  ASSERT_EQ(lists[0]->size(), 3u);
  CMMStatsHistoryItem& first = *(*lists[0])[0];
  // Columns 0 and 6 have no text. Column 2 shows the date just as it was received, while the
  // parsed moment is checked separately below.
  const std::u16string texts[] = {u"", u"MM1", u"20210305143000", u"Morning", u"FUTA4", u"01 hr 02 min 05 sec ", u""};
  for (int column = 0; column <= 6; ++column) EXPECT_EQ(Text(first.GetColumnText(column)), texts[column]) << column;
  const COleDateTime& moment = first.GetOrderDateTime();
  ASSERT_EQ(moment.GetStatus(), COleDateTime::valid);
  EXPECT_EQ(moment, COleDateTime(2021, 3, 5, 14, 30, 0));
  EXPECT_EQ((*lists[0])[1]->GetOrderDateTime().GetStatus(), COleDateTime::invalid) << "a single zero";
  EXPECT_EQ((*lists[0])[2]->GetOrderDateTime().GetStatus(), COleDateTime::invalid) << "an empty date";

  EXPECT_TRUE(model.RequestHistory(std::string(30, 'A'), std::string(49, 'S'), from, to));
  ASSERT_EQ(sent.size(), 2u);
  // An answer to an older request than the last sent is dropped.
  ASSERT_TRUE(model.RequestHistory("MM1", "FUTA4", from, to));
  // Emptied first, so that a closure seen after the callback can only come from this answer.
  closure.clear();
  handle->m_fnCallback(handle, &closure);
  if (closure) closure();
  EXPECT_EQ(lists.size(), 1u) << "the first request's answer again, after two newer requests";
  // This is the answer to the newest request, so it is not dropped as outdated, and a reply
  // without rows still reaches the handler as an empty list.
  auto empty = boost::dynamic_pointer_cast<CAPI_mm_exchreq_history_list>(sent.back());
  empty->SetAPIStructPtr(HistoryReply({}));
  closure.clear();
  empty->m_fnCallback(empty, &closure);
  ASSERT_TRUE(closure) << "TotalItem 0 still empties the list";
  closure();
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_TRUE(lists[1]->empty());

  ASSERT_TRUE(model.RequestHistory("MM1", "FUTA4", from, to));
  // Again the newest request, so it is the error and not the age of the answer that leaves the
  // closure empty.
  auto refused = sent.back();
  auto* error = new error_rsp;
  error->ErrNo = 8102;
  refused->SetRspErrorPtr(error);
  closure.clear();
  refused->m_fnCallback(refused, &closure);
  EXPECT_FALSE(closure) << "an error answer gives nothing";
}

}  // namespace
}  // namespace mm_stats_mode_test
