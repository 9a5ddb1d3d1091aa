// The strategy summary dialog over fake strategy requests, opened by the tab's SUMMARY: one
// row per strategy, the list emptied by each request until its answer, Cancel hiding it with
// its place kept, and a total too long for a cell cut to 255 characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/strategy/strategy_position_summary_view.h"
#include "account/strategy/strategy_position_view.h"
#include "cash_voucher_fixture.h"
#include "strategy_fixture.h"

namespace account_testing {
namespace {

using View = CStrategyPositionView;

// Summary presses the tab's own button, so the dialog is made and asked for as in use, and it
// stays empty until AnswerSummary. Tests call Open, then Summary, then AnswerSummary.
class StrategySummaryDlgTest : public StrategyViewTest {
 protected:
  CStrategySummaryDlg& Summary() {
    view_->SendMessage(WM_COMMAND, MAKEWPARAM(View::kSummaryButton, BN_CLICKED),
                       reinterpret_cast<LPARAM>(view_->GetDlgItem(View::kSummaryButton)->GetSafeHwnd()));
    Settle();
    return *view_->GetSummaryDialog();
  }
  void AnswerSummary(const std::vector<StrategyRow>& rows) {
    // The latest ask is answered, since a newer request ends the session of the one before. At
    // least one Summary call must come first: with no asks, size() - 1 would wrap round to a huge
    // index.
    ASSERT_TRUE(requests_.AnswerSummary(requests_.summary_asks.size() - 1, StrategyList(rows)));
    Settle();
  }
  std::vector<std::string> Column(CStrategySummaryDlg& dialog, int column) {
    std::vector<std::string> texts;
    CGridListCtrlEx& list = dialog.GetListForTesting();
    for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(Utf8Of(list.GetItemText(row, column)));
    return texts;
  }
};

TEST_F(StrategySummaryDlgTest, OneRowPerStrategyAndEachSummaryEmptiesTheListUntilItsAnswer) {
  Open();
  CStrategySummaryDlg& dialog = Summary();
  EXPECT_EQ("STRATEGY SUMMARY", Utf8Of([&] {
              CString title;
              dialog.GetWindowText(title);
              return title;
            }()));
  EXPECT_EQ("Delta Eqvt", Utf8Of(dialog.GetListForTesting().GetColumnHeading(5)));
  // Both orders have strategy 0, so they share one row, and their amounts 10 and 5 add up to 15,
  // shown with five decimals.
  AnswerSummary({{"O1", 1, 0, 1, 1, 10}, {"O2", 2, 0, 1, 1, 5}});
  EXPECT_EQ(std::vector<std::string>{"0"}, Column(dialog, 1)) << "strategy 0 shown as 0";
  EXPECT_EQ(std::vector<std::string>{"15.00000"}, Column(dialog, 2));

  // A second press reuses the dialog, asks again and drops the first ask's session, so a late
  // answer to that one has nowhere to go.
  EXPECT_EQ(&dialog, &Summary()) << "one dialog";
  EXPECT_EQ(0, dialog.GetListForTesting().GetItemCount()) << "emptied at the request";
  EXPECT_FALSE(requests_.summary_asks[0].session);
  // The orders arrive with strategies 2, 1 and 1. O2 and O3 share a row, and the rows come out by
  // strategy number, not by arrival.
  AnswerSummary({{"O1", 1, 2}, {"O2", 2, 1}, {"O3", 3, 1}});
  EXPECT_EQ((std::vector<std::string>{"1", "2"}), Column(dialog, 1));
}

TEST_F(StrategySummaryDlgTest, CancelHidesItAndSummaryShowsItAgainInPlaceWithFreshRows) {
  Open();
  CStrategySummaryDlg& dialog = Summary();
  AnswerSummary({{"O1", 1, 4}});
  // The dialog is moved to a place of its own, so that showing it again in a default place would
  // fail the last check.
  dialog.SetWindowPos(nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  CRect placed;
  dialog.GetWindowRect(&placed);
  dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
  Settle();
  EXPECT_FALSE(dialog.IsWindowVisible());
  EXPECT_EQ(1, dialog.GetRowCount()) << "hidden, it keeps its rows";
  Summary();
  EXPECT_TRUE(dialog.IsWindowVisible());
  // The row of strategy 4 kept while hidden is replaced, not joined, by the new answer.
  AnswerSummary({{"O1", 1, 3}});
  EXPECT_EQ(std::vector<std::string>{"3"}, Column(dialog, 1));
  CRect again;
  dialog.GetWindowRect(&again);
  EXPECT_EQ(placed, again);
}

TEST_F(StrategySummaryDlgTest, ATotalTooLongForACellIsCutTo255Characters) {
  Open();
  CStrategySummaryDlg& dialog = Summary();
  // Written out in full, 1e300 has 301 digits before the decimal point, so the total is longer
  // than a cell takes.
  AnswerSummary({{"O1", 1, 0, 1, 1, 1e300}});
  ASSERT_GT(dialog.GetCellText(0, 2).GetLength(), 300);
  const CString shown = dialog.GetListForTesting().GetItemText(0, 2);
  // The cut is made only for the list: GetCellText still gives the whole total, and the cell holds
  // its leftmost part.
  EXPECT_EQ(CStrategySummaryDlg::kMaxCellText, shown.GetLength());
  EXPECT_EQ(dialog.GetCellText(0, 2).Left(CStrategySummaryDlg::kMaxCellText), shown);
  // Asking outside the table gives an empty text instead of failing: the answer made one row, so
  // row 1 is past the end, and column 9 gives nothing either.
  EXPECT_EQ(CString(), dialog.GetCellText(0, 9));
  EXPECT_EQ(CString(), dialog.GetCellText(1, 1));
}

}  // namespace
}  // namespace account_testing
