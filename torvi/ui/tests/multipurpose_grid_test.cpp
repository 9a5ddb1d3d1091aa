// The multipurpose grid: single and three-level sorting from the header and its menu, the
// menu's commands, the delayed refit, the kept selection and the sort state in the profile.
#include <gmock/gmock.h>

#include "base/virtual_time_for_testing.h"
#include "config_store/config_data.h"
#include "grid_test_support.h"
#include "ui/grid/grid_header_ctrl_trait_text.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "win32/thread.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

using testing::ElementsAre;
using testing::Pair;
using win32::testing::ScopedModalResponder;
using Levels = std::vector<std::pair<int, bool>>;

const CString kView(u"list\\CTestOrders");

class MultipurposeGridTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    profile_ = std::make_unique<ProfileForTesting>("multipurpose_registry");
  }
  void TearDown() override {
    // The window goes while the profile still exists, because the grid saves its sort levels there
    // when it loses the focus. The mode is a member declared before the grid and so outlives it as
    // well.
    grid_.DestroyWindow();
    profile_.reset();
    GridTest::TearDown();
  }
  // The hidden label column and `count` columns "C1"...; each row's texts follow.
  void Build(int count, bool multi, std::vector<CString> profiles = {}, std::vector<TextRowsMode::Row> rows = {}) {
    // Replaces the mode of an earlier Build, so a test that builds twice must destroy the grid
    // window first.
    mode_ = std::make_unique<TextRowsMode>(new CGridTaskAsynProcessStrategy);
    CreateGrid(grid_, LVS_OWNERDATA);
    grid_.SetMode(mode_.get());
    if (multi) grid_.SetMultiColumnsSorter();
    grid_.InsertHiddenLabelColumn();
    // Counting starts at 1 because column 0 is the hidden label column. A count of 11 gives 12
    // columns, and each row's first text belongs to the hidden one.
    for (int nCol = 1; nCol <= count; ++nCol) {
      CString heading;
      heading.Format(u"C%d", nCol);
      grid_.InsertColumnTrait(nCol, heading, LVCFMT_LEFT, 60, nCol, nullptr, CGridHeaderCtrlTraitText::CreateInstance(),
                              CGridSorter::CreateInstance());
    }
    auto* manager = new CMultiGridListCtrlManagerProfile(kView);
    for (const CString& profile : profiles) manager->AddColumnProfile(profile);
    // Applied once all columns exist, since the saved sort column has to name one of them; the
    // rows follow last.
    grid_.SetupColumnConfig(manager);
    mode_->SetRows(rows);
    // Sorting runs on another thread, so the tests wait for the queue to empty before they read
    // rows.
    DrainGridQueue();
  }
  std::vector<CString> Shown(int nCol) {
    std::vector<CString> texts;
    for (int nRow = 0; nRow < grid_.GetItemCount(); ++nRow) {
      texts.push_back(mode_->GetCellText(nRow, nCol));
    }
    return texts;
  }
  // The sort arrow is a bitmap on the heading. Both the format flag and a bitmap handle are
  // required, as either one alone draws nothing.
  bool HasArrow(int nCol) {
    HDITEMW item{};
    item.mask = HDI_FORMAT | HDI_BITMAP;
    grid_.GetHeaderCtrl()->GetItem(nCol, &item);
    return (item.fmt & HDF_BITMAP) && item.hbm != nullptr;
  }
  void ChooseFromHeaderMenu(int nCol, std::vector<CString> path) {
    // Must be in place before the right click, because the menu is modal and is answered while it
    // is open.
    ScopedModalResponder responder(ChooseMenuItem(path));
    RightClickHeading(grid_, nCol);
    DrainGridQueue();
  }

  std::unique_ptr<ProfileForTesting> profile_;
  std::unique_ptr<TextRowsMode> mode_;
  CMultipurposeGridListCtrl grid_;
};

TEST_F(MultipurposeGridTest, HeaderClicksSortOneColumnOnTheGridThreadAndMoveTheArrow) {
  Build(3, false, {}, {{u"", u"b", u"2", u"x"}, {u"", u"a", u"3", u"y"}, {u"", u"c", u"1", u"z"}});
  EXPECT_EQ(mode_->FilterCount(), 4u) << "one filter and one sorter per column";
  ClickHeading(grid_, 1);
  DrainGridQueue();
  EXPECT_THAT(Shown(1), ElementsAre(u"a", u"b", u"c"));
  // The first click on a heading sorts ascending and a second one reverses it; a click on another
  // heading starts ascending again and takes the arrow along.
  EXPECT_THAT(grid_.GetSortLevels(), ElementsAre(Pair(1, true)));
  EXPECT_TRUE(HasArrow(1));
  ASSERT_FALSE(mode_->sort_threads_.empty());
  // The sort ran on a thread other than the one the test and its windows live on.
  EXPECT_NE(mode_->sort_threads_.back(), GetCurrentThreadId());

  ClickHeading(grid_, 1);
  DrainGridQueue();
  EXPECT_THAT(Shown(1), ElementsAre(u"c", u"b", u"a"));
  ClickHeading(grid_, 2);
  DrainGridQueue();
  EXPECT_THAT(Shown(2), ElementsAre(u"1", u"2", u"3"));
  EXPECT_FALSE(HasArrow(1));
  EXPECT_TRUE(HasArrow(2));
  EXPECT_TRUE(host_.column_clicks.empty()) << "the grid takes the clicks it sorts";
}

TEST_F(MultipurposeGridTest, ThreeLevelsFromHeaderClicksAndTheLevelSubmenu) {
  Build(3, true, {},
        {{u"", u"b", u"2", u"y"},
         {u"", u"a", u"2", u"y"},
         {u"", u"a", u"1", u"y"},
         {u"", u"a", u"1", u"x"},
         {u"", u"b", u"1", u"x"}});
  ClickHeading(grid_, 1);
  // With the multi-column sorter there are three levels, -1 marking an unused one. A click fills
  // the last and weakest level, not the first.
  EXPECT_THAT(grid_.GetSortLevels(), ElementsAre(Pair(-1, true), Pair(-1, true), Pair(1, true)));
  ChooseFromHeaderMenu(1, {u"Multiple Columns Sorting", u"1"});
  // The submenu moves the column to the chosen level, so its old place in level 3 becomes free and
  // the column is not listed twice.
  EXPECT_THAT(grid_.GetSortLevels(), ElementsAre(Pair(1, true), Pair(-1, true), Pair(-1, true)));
  ClickHeading(grid_, 2);
  ChooseFromHeaderMenu(2, {u"Multiple Columns Sorting", u"2"});
  ClickHeading(grid_, 3);
  // The first click puts column 3 into the last level ascending, the second turns it to
  // descending.
  ClickHeading(grid_, 3);
  DrainGridQueue();
  EXPECT_THAT(grid_.GetSortLevels(), ElementsAre(Pair(1, true), Pair(2, true), Pair(3, false)));
  EXPECT_EQ(mode_->sorts_.back(), grid_.GetSortLevels());
  std::vector<CString> rows;
  for (int nRow = 0; nRow < grid_.GetItemCount(); ++nRow) {
    rows.push_back(mode_->GetCellText(nRow, 1) + mode_->GetCellText(nRow, 2) + mode_->GetCellText(nRow, 3));
  }
  // Column 1 ascending decides first, then column 2 ascending, then column 3 descending. The two
  // rows with a and 1 differ only in the third, so y comes before x.
  EXPECT_THAT(rows, ElementsAre(u"a1y", u"a1x", u"a2y", u"b1x", u"b2y"));
  for (int nCol : {1, 2, 3}) EXPECT_TRUE(HasArrow(nCol));

  std::vector<MenuEntry> entries;
  ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    entries = MenuEntries(request.menu);
    // Ends the menu without a choice: the entries are only read and the levels stay as they are.
    return win32::ModalReply::End(0);
  });
  RightClickHeading(grid_, 2);
  std::vector<CString> checked;
  for (const MenuEntry& entry : entries) {
    if (entry.depth == 1 && entry.checked) checked.push_back(entry.text);
  }
  // Column 2 sorts at level 2, so that is the one checked entry in the submenu.
  EXPECT_THAT(checked, ElementsAre(u"2"));
}

TEST_F(MultipurposeGridTest, RemoveSortingAndTheProfileCommandsNumberByTheColumnCount) {
  struct Case {
    bool multi;
    UINT remove;
  };
  // Remove Sorting is numbered after the profile commands and lies three higher with the
  // multi-column sorter, while the five profiles keep 17 to 21 in both cases.
  for (const Case c : {Case{false, 22}, Case{true, 25}}) {
    grid_.DestroyWindow();
    Build(11, c.multi, {u"Default", u"Special", u"P3", u"P4", u"P5"});
    ASSERT_EQ(grid_.GetColumnCount(), 12);
    ClickHeading(grid_, 2);
    ClickHeading(grid_, 3);
    std::vector<MenuEntry> entries;
    ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      // The entries are noted first, then the same request is passed on to the responder that
      // makes the choice.
      entries = MenuEntries(request.menu);
      return ChooseMenuItem({u"Remove Sorting"})(request);
    });
    RightClickHeading(grid_, 2);
    DrainGridQueue();
    std::vector<UINT> profiles;
    UINT remove = 0;
    for (const MenuEntry& entry : entries) {
      if (entry.text == u"Remove Sorting") remove = entry.command;
      // Only submenu entries with the names given to Build are taken; the column headings start
      // with C and do not match.
      if (entry.depth == 1 && (entry.text.Left(1) == u"P" || entry.text == u"Default" || entry.text == u"Special")) {
        profiles.push_back(entry.command);
      }
    }
    EXPECT_THAT(profiles, ElementsAre(17, 18, 19, 20, 21));
    EXPECT_EQ(remove, c.remove);
    for (const auto& level : grid_.GetSortLevels()) EXPECT_EQ(level.first, -1);
    for (int nCol = 0; nCol < 12; ++nCol) EXPECT_FALSE(HasArrow(nCol));
    // Removing the sort also sends a sort request, with every level at -1, so the mode learns that
    // no order applies any more.
    EXPECT_EQ(mode_->sorts_.back(), grid_.GetSortLevels()) << "an unsorted sort is queued";
  }
}

TEST_F(MultipurposeGridTest, ABurstOfRefreshesRefitsTheColumnsOnceASecondLater) {
  base::VirtualTimeForTesting clock;
  CConfigData::GetInstance()->SetListCol(0);
  Build(2, false);
  // A width far too narrow for the texts below, so any refit shows at once as a larger value.
  grid_.SetColumnWidth(1, 20);
  win32::MessageSpyForTesting spy(grid_.m_hWnd);
  spy.KeepOnly({WM_TIMER});
  for (const char16_t* text : {u"0700.HK", u"0700.HK Tencent", u"0700.HK Tencent Holdings"}) {
    mode_->SetRows({{u"", text, u"1"}});
  }
  DrainGridQueue();
  // Emptying the queue lets no time pass on the virtual clock, so the refreshes alone must not
  // change the width.
  EXPECT_EQ(grid_.GetColumnWidth(1), 20);
  clock.Advance(base::TimeDelta::FromMilliseconds(999));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(grid_.GetColumnWidth(1), 20);
  // The last of the 1000 ms: at 999 the width was still 20, and now the column fits the longest
  // text.
  clock.Advance(base::TimeDelta::FromMilliseconds(1));
  win32::PumpUntilIdleForTesting();
  EXPECT_GT(grid_.GetColumnWidth(1), 100);
  // Three more periods without a refresh, to show that the timer stops after firing and does not
  // repeat.
  clock.Advance(base::TimeDelta::FromSeconds(3));
  win32::PumpUntilIdleForTesting();
  int refits = 0;
  for (const auto& message : spy.messages()) {
    // Other timers of the grid may also be recorded, so the timer id in wParam picks out the
    // refit.
    if (message.wParam == CMultipurposeGridListCtrl::kDelayUpdateTimer) ++refits;
  }
  EXPECT_EQ(refits, 1);
}

TEST_F(MultipurposeGridTest, TheGridsOwnSelectionReachesNeitherTheModeNorTheParent) {
  Build(1, false, {}, {{u"", u"a"}, {u"", u"b"}, {u"", u"c"}, {u"", u"d"}});
  // Drops what Build caused, so the notices checked below stem from the selection alone.
  host_.parent_notices.clear();
  grid_.SetGridItemSelection({1, 3});
  EXPECT_TRUE(grid_.IsRowSelected(1));
  EXPECT_TRUE(grid_.IsRowSelected(3));
  // With several rows selected the focus ends on the last one given.
  EXPECT_EQ(grid_.GetFocusRow(), 3);
  EXPECT_TRUE(mode_->selections_.empty());
  for (UINT code : host_.parent_notices) EXPECT_NE(code, LVN_ITEMCHANGED);

  // A user's click is the counter-check: the same kind of change now reaches both the mode and the
  // parent.
  win32::ClickForTesting(grid_.m_hWnd, CellCentre(grid_, 2, 1));
  win32::PumpUntilIdleForTesting();
  ASSERT_FALSE(mode_->selections_.empty());
  EXPECT_THAT(mode_->selections_.back(), ElementsAre(2));
  EXPECT_THAT(host_.parent_notices, testing::Contains(LVN_ITEMCHANGED));
}

TEST_F(MultipurposeGridTest, ASavedSortColumnRestoresItsArrowAndQueuesOneSort) {
  // Written before Build, because the grid reads its saved sort while its columns are set up.
  profile_->Write(kView, u"SortColumn", u"3");
  profile_->Write(kView, u"SortAscending", u"FALSE");
  Build(3, false, {}, {{u"", u"", u"", u"1"}, {u"", u"", u"", u"3"}, {u"", u"", u"", u"2"}});
  EXPECT_TRUE(HasArrow(3));
  EXPECT_THAT(grid_.GetSortLevels(), ElementsAre(Pair(3, false)));
  // Restoring the level and filling the rows must together queue a single sort, not one each.
  ASSERT_EQ(mode_->sorts_.size(), 1u);
  EXPECT_THAT(mode_->sorts_[0], ElementsAre(Pair(3, false)));
  EXPECT_THAT(Shown(3), ElementsAre(u"3", u"2", u"1"));

  // Leaving the grid saves the levels back.
  ClickHeading(grid_, 2);
  // Sent directly to set off the save. Column 2 was clicked for the first time and so is stored as
  // ascending, replacing the saved 3 and FALSE.
  grid_.SendMessage(WM_KILLFOCUS);
  EXPECT_EQ(profile_->Read(kView, u"SortColumn"), CString(u"2"));
  EXPECT_EQ(profile_->Read(kView, u"SortAscending"), CString(u"TRUE"));
}

}  // namespace
}  // namespace grid_test
