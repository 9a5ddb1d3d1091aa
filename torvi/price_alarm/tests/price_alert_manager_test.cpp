// The alert manager and the pane's row sets: loading the server's list, the filters and
// order of the down rows, numbering, and the changes replies and firings make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alert_test_support.h"
#include "price_alarm/price_alert_manager.h"
#include "price_alarm/price_alert_rows.h"

namespace price_alarm_testing {
namespace {

// One server list with three filter settings and the rows expected from them. The row texts hold
// each row as symbol#number, separated by spaces, so a single comparison covers the choice of
// rows, their order and their numbers.
struct LoadCase {
  const char* name;
  std::vector<ListItem> items;
  bool done, cancelled, deleted;
  std::string up;    // the up rows, the new-alert row last
  std::string down;  // the down rows
};

// The first two values are the ID and the symbol, then come the status and the update time.
// Statuses 0 and 1 go to the wait list, 2, 3 and 4 to the finished list, and 7 to neither. The
// finished items stand out of time order on purpose (10:03, 10:01, 10:02), so list order and
// sorted order can be told apart.
std::vector<ListItem> MixedItems() {
  return {{11, "D3", 2, "20261219100300"}, {12, "W1", 1, "20261219100000"}, {13, "C2", 3, "20261219100100"},
          {14, "W2", 0, "20261219100000"}, {15, "X4", 4, "20261219100200"}, {16, "S7", 7, "20261219100000"}};
}

// Numbers go to the waiting alerts first and then to the finished ones in list order: D3 opens the
// server's list but gets 3, after W1 and W2. Sorting the down rows by time leaves the numbers
// alone, hence C2#4 X4#5 D3#3. Filtered rows still count, so the new-alert row is 6 even with no
// down row shown. An item that is dropped, such as the second D1 or a status 7, uses up no number.
std::vector<LoadCase> LoadCases() {
  return {
      {"Empty", {}, true, true, true, "(new)#1", ""},
      {"AllFiltersByUpdateTime", MixedItems(), true, true, true, "W1#1 W2#2 (new)#6", "C2#4 X4#5 D3#3"},
      {"NoFilterNoDownRows", MixedItems(), false, false, false, "W1#1 W2#2 (new)#6", ""},
      {"DoneOnly", MixedItems(), true, false, false, "W1#1 W2#2 (new)#6", "D3#3"},
      {"CancelledAndDeleted", MixedItems(), false, true, true, "W1#1 W2#2 (new)#6", "C2#4 X4#5"},
      {"TwoFinishedDifferingOnlyInId",
       {{21, "D1", 2, "20261219100000"}, {22, "D1", 2, "20261219100000"}, {23, "W1", 1, "20261219100500"}},
       true,
       true,
       true,
       "W1#1 (new)#3",
       "D1#2"},
      {"StatusSevenDropped",
       {{31, "S7", 7, "20261219100000"}, {32, "W1", 1, ""}},
       true,
       true,
       true,
       "W1#1 (new)#2",
       ""},
  };
}

class AlertLoadTest : public testing::TestWithParam<LoadCase> {};

TEST_P(AlertLoadTest, ListsAndRows) {
  const LoadCase& c = GetParam();
  CPriceAlertManager manager(nullptr);
  manager.LoadFromList(*ListReply(c.items));
  CPriceAlertRowSets rows;
  CToolAlertData new_alert;
  // The flags go in as done, cancelled, deleted. The call also writes the next free number into
  // new_alert, which the last check compares with the row at the end of the up list.
  rows.RefreshVecData(manager, new_alert, c.done, c.cancelled, c.deleted);
  EXPECT_EQ(Describe(rows.up), c.up);
  EXPECT_EQ(Describe(rows.down), c.down);
  EXPECT_EQ(rows.up.back().No, new_alert.No);
}

INSTANTIATE_TEST_SUITE_P(Cases, AlertLoadTest, testing::ValuesIn(LoadCases()),
                         [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// The item gives its prices after the update time: high 120.5, low 99.25, side 2, action 1 and the
// price 101.75. That one price fills both Current and AlertPrice. The creation time is not part of
// the item; ListReply supplies it.
TEST(AlertManagerTest, LoadsEveryFieldOfAnItem) {
  CPriceAlertManager manager(nullptr);
  manager.LoadFromList(*ListReply({{41, "HSIZ6", 1, "20261219101010", 120.5, 99.25, 2, 1, 101.75}}));
  // An assertion, not an expectation, because the next line indexes the list.
  ASSERT_EQ(manager.wait_list().size(), 1u);
  const CToolAlertData& record = manager.wait_list()[0];
  EXPECT_EQ(record.ID, 41);
  EXPECT_EQ(record.No, 1);
  EXPECT_EQ(record.Symbol, "HSIZ6");
  EXPECT_EQ(record.High, 120.5);
  EXPECT_EQ(record.Low, 99.25);
  EXPECT_EQ(record.Side, 2);
  EXPECT_EQ(record.Action, 1);
  EXPECT_EQ(record.Status, 1);
  EXPECT_EQ(record.Current, 101.75);
  EXPECT_EQ(record.AlertPrice, 101.75);
  EXPECT_EQ(record.UpdateDateTime, "20261219101010");
  EXPECT_EQ(record.CreatedTime, "20261219090000000");
  EXPECT_EQ(record.GetDecimals(), 0);
}

// The second load leaves nothing of the first and numbers from 1 again, so W9 is not counted on
// from the five alerts before it.
TEST(AlertManagerTest, ReloadReplacesBothLists) {
  CPriceAlertManager manager(nullptr);
  manager.LoadFromList(*ListReply(MixedItems()));
  manager.LoadFromList(*ListReply({{51, "W9", 0, ""}}));
  EXPECT_EQ(Describe(manager.wait_list()), "W9#1");
  EXPECT_TRUE(manager.finished_list().empty());
}

// With the flag true the number follows both lists: 2 waiting + 3 finished + 1 = 6. With false
// only the wait list counts, which by then holds three rows, so NEW2 gets 4. The number is written
// into the caller's record, and rows stay in the order they were added, not in number order.
TEST(AlertManagerTest, LaterCreateIsNumberedAfterAllRowsAndIdenticalAddIsRefused) {
  CPriceAlertManager manager(nullptr);
  manager.LoadFromList(*ListReply(MixedItems()));  // two waiting, three finished
  CToolAlertData created = Alert("NEW1", 10, 0);
  ASSERT_TRUE(manager.AddWaitData(created, true));
  EXPECT_EQ(created.No, 6);
  CToolAlertData again = created;
  EXPECT_FALSE(manager.AddWaitData(again, true));
  CToolAlertData plain = Alert("NEW2", 10, 0);
  ASSERT_TRUE(manager.AddWaitData(plain, false));
  EXPECT_EQ(plain.No, 4);
  EXPECT_EQ(Describe(manager.wait_list()), "W1#1 W2#2 NEW1#6 NEW2#4");
}

// The fired copy differs from the first row in its status, so the match has to disregard status.
// The stopped twin would match as well, yet only one row is taken, and the rows left keep their
// numbers 2 and 3.
TEST(AlertManagerTest, MoveToFinishedTakesTheFirstSameAlertOffTheWaitList) {
  CPriceAlertManager manager(nullptr);
  CToolAlertData first = Alert("A", 10, 0);
  CToolAlertData other = Alert("A", 11, 0);
  CToolAlertData twin = Alert("A", 10, 0, 0, 0);  // same alert, stopped
  manager.AddWaitData(first, false);
  manager.AddWaitData(other, false);
  manager.AddWaitData(twin, false);
  CToolAlertData fired = first;
  fired.Status = korvane_common::AlertStatusDone;
  manager.MoveToFinished(fired);
  EXPECT_EQ(Describe(manager.wait_list()), "A#2 A#3");
  EXPECT_EQ(manager.wait_list()[0].High, 11);
  ASSERT_EQ(manager.finished_list().size(), 1u);
  EXPECT_EQ(manager.finished_list()[0].Status, korvane_common::AlertStatusDone);
}

TEST(AlertManagerTest, UpdatesAndStatusGoByNumber) {
  CPriceAlertManager manager(nullptr);
  manager.LoadFromList(*ListReply(MixedItems()));
  CToolAlertData waiting = manager.wait_list()[1];
  waiting.Current = 42;
  manager.UpdateWaitData(waiting);
  EXPECT_EQ(manager.wait_list()[1].Current, 42);
  EXPECT_EQ(manager.wait_list()[0].Current, 0);

  CToolAlertData finished = manager.finished_list()[0];  // D3#3
  finished.Status = korvane_common::AlertStatusDeleted;
  finished.UpdateDateTime = "20261219120000";
  finished.High = 77;
  // The row is found by number 3. High stays 0, although the record passed in says 77, until
  // UpdateFinishedData takes the whole record.
  manager.SetFinishedStatus(finished);
  EXPECT_EQ(manager.finished_list()[0].Status, korvane_common::AlertStatusDeleted);
  EXPECT_EQ(manager.finished_list()[0].UpdateDateTime, "20261219120000");
  EXPECT_EQ(manager.finished_list()[0].High, 0) << "only status and update time are taken";
  manager.UpdateFinishedData(finished);
  EXPECT_EQ(manager.finished_list()[0].High, 77);
  // The neighbouring C2 is checked to show that the change reached one row only.
  EXPECT_EQ(manager.finished_list()[1].Status, korvane_common::AlertStatusCancelled);
}

TEST(AlertRowsTest, AmendedDownRowIsSortedAgain) {
  CPriceAlertManager manager(nullptr);
  manager.LoadFromList(*ListReply(MixedItems()));
  CPriceAlertRowSets rows;
  CToolAlertData new_alert;
  rows.RefreshVecData(manager, new_alert, true, true, true);
  CToolAlertData cancelled = rows.down[0];  // C2, the earliest
  cancelled.UpdateDateTime = "20261219235959";
  // The new time is the latest of the three, so C2 goes from the front to the end and keeps its
  // number 4.
  rows.UpdateDownListAfterHandeAmend(cancelled);
  EXPECT_EQ(Describe(rows.down), "X4#5 D3#3 C2#4");
}

// The order is strict: equal times give false both ways, as std::sort requires of its comparison.
// A text sorts after its own prefix and an empty time comes first. Times of one fixed-width layout
// therefore sort chronologically.
TEST(AlertRowsTest, DownListSortComparesUpdateTimesByteByByte) {
  struct Case {
    const char* a;
    const char* b;
    bool less;
  };
  for (const Case& c : {Case{"2026", "20261", true}, Case{"20261", "2026", false}, Case{"A", "B", true},
                        Case{"same", "same", false}, Case{"", "x", true}}) {
    CToolAlertData a, b;
    a.UpdateDateTime = c.a;
    b.UpdateDateTime = c.b;
    EXPECT_EQ(CPriceAlertRowSets::DownListSort(a, b), c.less) << c.a << " < " << c.b;
  }
}

// Two comparisons are told apart here. IsIdentical looks at the current price but not at the ID,
// while SameAlertData lets the current price differ and still notices another action.
TEST(AlertDataTest, ResetAndComparisons) {
  CToolAlertData record = Alert("HSIZ6", 10, 5, 1, 0);
  record.ID = 9;
  record.No = 3;
  record.Action = 2;
  record.Current = 7;
  record.AlertPrice = 8;
  record.UpdateDateTime = "u";
  record.CreatedTime = "c";
  record.AlertedTime = "a";
  CToolAlertData other = record;
  other.ID = 10;
  EXPECT_TRUE(record.IsIdentical(other)) << "the ID takes no part";
  other.Current = 8;
  EXPECT_FALSE(record.IsIdentical(other));
  EXPECT_TRUE(SameAlertData(record, other));
  other.Action = 1;
  EXPECT_FALSE(SameAlertData(record, other));

  record.Reset();
  CToolAlertData fresh;
  // This has no bearing on the next check, since IsIdentical passes over the ID. That Reset keeps
  // the ID is shown by the separate check for 9.
  fresh.ID = 9;
  EXPECT_TRUE(record.IsIdentical(fresh));
  EXPECT_EQ(record.ID, 9);
  EXPECT_EQ(record.Status, korvane_common::AlertStatusRunning);
}

}  // namespace
}  // namespace price_alarm_testing
