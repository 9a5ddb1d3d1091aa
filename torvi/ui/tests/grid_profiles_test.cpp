// Named column profiles in the application profile, kept in a registry file of the test's
// own: switching, the profile-less layout, resetting, and stored layouts that do not fit.
#include <gmock/gmock.h>

#include "base/logging.h"
#include "config_store/config_data.h"
#include "grid_test_support.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/grid/grid_column_trait.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using win32::testing::ScopedModalResponder;

// The tests reach a profile's own section by appending two underscores and its name, so "Default"
// is stored under list\CTestList__Default.
const CString kView(u"list\\CTestList");

// The warnings logged while a test runs.
std::string g_warnings;
// `start` is where the message text begins after the log prefix, so only the text is kept.
// Returning false lets the normal log output go on. Lines are appended, so a test has to clear
// g_warnings before the part it watches.
bool KeepWarning(int severity, const char*, int, size_t start, const std::string& line) {
  if (severity == logging::LOG_WARNING) g_warnings += line.substr(start);
  return false;
}

class GridProfilesTest : public GridTest {
 protected:
  // The test registry is in place before the grid exists, so no layout is read from or written to
  // another store. The grid ends up with five columns: the hidden label is column 0 and the four
  // named ones are 1 to 4.
  void SetUp() override {
    GridTest::SetUp();
    profile_ = std::make_unique<ProfileForTesting>("grid_profiles_registry");
    CConfigData::GetInstance()->SetListCol(1);  // stored widths apply
    CreateGrid(grid_);
    AddColumns(grid_, {u"Symbol", u"Bid", u"Ask", u"Volume"}, 70);
  }
  void TearDown() override {
    // The window goes while the test registry still stands, the reverse of the order in SetUp.
    grid_.DestroyWindow();
    profile_.reset();
    GridTest::TearDown();
  }
  CString Read(const CString& section, const CString& key) { return profile_->Read(section, key); }
  void Write(const CString& section, const CString& key, const CString& value) { profile_->Write(section, key, value); }
  // The result is in column index order, not display order: a layout that shows 4 before 2 still
  // gives {2, 4}.
  std::vector<int> Visible() {
    std::vector<int> visible;
    for (int nCol = 0; nCol < grid_.GetColumnCount(); ++nCol) {
      if (grid_.IsColumnVisible(nCol)) visible.push_back(nCol);
    }
    return visible;
  }
  // The names are added before the grid gets the manager, because setting it up loads the active
  // profile, which is the first name when none was chosen yet. An empty list gives the layout
  // without profiles. The fixture never deletes the manager, and calling this again on the same
  // grid loads the stored layout afresh.
  CGridColumnManagerProfile* UseProfiles(std::vector<CString> profiles) {
    auto* manager = new CGridColumnManagerProfile(kView);
    for (const CString& profile : profiles) manager->AddColumnProfile(profile);
    grid_.SetupColumnConfig(manager);
    return manager;
  }

  std::unique_ptr<ProfileForTesting> profile_;
  CGridListCtrlEx grid_;
};

TEST_F(GridProfilesTest, ALayoutOfFewerColumnsThanTheGridHasIsIgnored) {
  // The hidden label counts too, so a total of 4 is one short of the grid's five. If this layout
  // were applied, column 3 alone would stay visible.
  Write(kView, u"ColumnTotalCount", u"4");
  Write(kView, u"ColumnVisibleCount", u"1");
  Write(kView, u"ColumnData_0", u"3");
  UseProfiles({});
  EXPECT_EQ(ColumnOrder(grid_), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Visible(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(GridProfilesTest, AStoredLayoutRestoresOrderVisibilityAndWidthsUnlessFittingIsOn) {
  for (bool fitting : {false, true}) {
    CConfigData::GetInstance()->SetListCol(fitting ? 0 : 1);
    // This undoes what the first pass loaded. Without it the widths 150 and 120 would still be
    // there, and the fitting pass could not show that stored widths were left alone.
    for (int nCol = 1; nCol <= 4; ++nCol) {
      grid_.ShowColumn(nCol, TRUE);
      grid_.SetColumnWidth(nCol, 70);
    }
    grid_.SetColumnOrderArray(5, std::vector<int>{0, 1, 2, 3, 4}.data());
    Write(kView, u"ColumnTotalCount", u"5");
    Write(kView, u"ColumnVisibleCount", u"2");
    Write(kView, u"ColumnData_0", u"4");
    Write(kView, u"ColumnWidth_0", u"150");
    Write(kView, u"ColumnData_1", u"2");
    Write(kView, u"ColumnWidth_1", u"120");
    UseProfiles({});
    // The columns named in the layout go to the end in their stored order, 4 then 2, and the
    // hidden ones 0, 1 and 3 stay in front.
    EXPECT_EQ(ColumnOrder(grid_), (std::vector<int>{0, 1, 3, 4, 2}));
    EXPECT_EQ(Visible(), (std::vector<int>{2, 4}));
    // A width belongs to the column named under the same number: ColumnWidth_0 goes with
    // ColumnData_0, so 150 is for column 4.
    EXPECT_EQ(grid_.GetColumnWidth(4), fitting ? 70 : 150);
    EXPECT_EQ(grid_.GetColumnWidth(2), fitting ? 70 : 120);
  }
}

TEST_F(GridProfilesTest, SwitchingFromDefaultToSpecialSavesOneSectionAndLoadsTheOther) {
  UseProfiles({u"Default", u"Special"});
  EXPECT_EQ(Read(kView, u"CurrentProfiles"), CString(u"Default, Special"));
  grid_.ShowColumn(3, FALSE);  // saved in the active profile, the first one
  EXPECT_EQ(Read(kView + u"__Default", u"ColumnVisibleCount"), CString(u"3"));
  // With three visible columns the entries are numbered 0 to 2, and none of them may name the
  // hidden column 3.
  for (int i = 0; i < 3; ++i) {
    CString key;
    key.Format(u"ColumnData_%d", i);
    EXPECT_NE(Read(kView + u"__Default", key), CString(u"3"));
  }

  std::vector<MenuEntry> entries;
  {
    // The responder runs while the right click waits on the menu. It copies the entries before it
    // chooses, so the check marks are those from before the switch. The braces end it before the
    // second responder below is set up.
    ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      entries = MenuEntries(request.menu);
      return ChooseMenuItem({u"Column Profiles", u"Special"})(request);
    });
    RightClickHeading(grid_, 1);
  }
  // Depth 1 is the submenu. A missing entry fails the test here, so the false it returns cannot
  // pass for an unchecked profile.
  auto profile = [&](const CString& text) {
    for (const MenuEntry& entry : entries) {
      if (entry.depth == 1 && entry.text == text) return entry.checked;
    }
    ADD_FAILURE() << "no profile entry";
    return false;
  };
  EXPECT_TRUE(profile(u"Default"));
  EXPECT_FALSE(profile(u"Special"));
  // Never saved, "Special" shows the layout as the pane built it.
  EXPECT_EQ(Read(kView, u"ActiveProfile"), CString(u"Special"));
  EXPECT_EQ(Visible(), (std::vector<int>{1, 2, 3, 4}));
  // Switching alone writes no layout; the section appears with the first change made under the
  // profile.
  EXPECT_EQ(Read(kView + u"__Special", u"ColumnVisibleCount"), CString(u"<none>"));

  // Both sections now count 3 but hide different columns, 3 in "Default" and 1 in "Special", so
  // the last check can tell which one was loaded.
  grid_.ShowColumn(1, FALSE);
  EXPECT_EQ(Read(kView + u"__Special", u"ColumnVisibleCount"), CString(u"3"));
  EXPECT_EQ(Read(kView + u"__Default", u"ColumnVisibleCount"), CString(u"3"));
  ScopedModalResponder back(ChooseMenuItem({u"Column Profiles", u"Default"}));
  RightClickHeading(grid_, 2);
  EXPECT_EQ(Visible(), (std::vector<int>{1, 2, 4}));
}

TEST_F(GridProfilesTest, WithoutProfilesTheLayoutLivesInTheViewsOwnSection) {
  UseProfiles({});
  grid_.ShowColumn(2, FALSE);
  EXPECT_EQ(Read(kView, u"ColumnVisibleCount"), CString(u"3"));
  EXPECT_EQ(Read(kView, u"ColumnTotalCount"), CString(u"5"));
  // An empty profile name must not be joined on as if it were a profile.
  EXPECT_EQ(Read(kView + u"__", u"ColumnVisibleCount"), CString(u"<none>"));
  std::vector<MenuEntry> entries;
  ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    entries = MenuEntries(request.menu);
    return win32::ModalReply::End(0);
  });
  RightClickHeading(grid_, 1);
  for (const MenuEntry& entry : entries) EXPECT_NE(entry.text, CString(u"Column Profiles"));
}

TEST_F(GridProfilesTest, AddingAProfileTwiceKeepsOneName) {
  CGridColumnManagerProfile* manager = UseProfiles({u"Default"});
  manager->AddColumnProfile(u"Default");
  EXPECT_EQ(Read(kView, u"CurrentProfiles"), CString(u"Default"));
  manager->AddColumnProfile(u"Special");
  manager->AddColumnProfile(u"Special");
  EXPECT_EQ(Read(kView, u"CurrentProfiles"), CString(u"Default, Special"));
  manager->DeleteColumnProfile(u"Default");
  EXPECT_EQ(Read(kView, u"CurrentProfiles"), CString(u"Special"));
}

TEST_F(GridProfilesTest, ResetColumnsRewritesTheProfileWithTheLayoutAsBuilt) {
  UseProfiles({u"Default", u"Special"});
  // Before the reset the profile holds two visible columns, 1 and 3, the first of them 200 wide.
  grid_.ShowColumn(2, FALSE);
  grid_.ShowColumn(4, FALSE);
  grid_.SetColumnWidth(1, 200);
  ScopedModalResponder responder(ChooseMenuItem({u"Reset Columns"}));
  RightClickHeading(grid_, 1);
  EXPECT_EQ(Visible(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(ColumnOrder(grid_), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Read(kView + u"__Default", u"ColumnVisibleCount"), CString(u"4"));
  // Entry 0 is the first visible column, here column 1, so its 200 has been replaced by the built
  // width of 70.
  EXPECT_EQ(Read(kView + u"__Default", u"ColumnWidth_0"), CString(u"70"));
}

TEST_F(GridProfilesTest, CorruptLayoutsLoadWithoutHarm) {
  struct Case {
    std::vector<std::pair<const char16_t*, const char16_t*>> values;
    std::vector<int> visible;
  };
  const Case cases[] = {
      // Texts that are no numbers read as 0: nothing is placed, nothing changes.
      {{{u"ColumnTotalCount", u"five"}, {u"ColumnVisibleCount", u"two"}}, {1, 2, 3, 4}},
      // More visible columns than the layout had in all.
      {{{u"ColumnTotalCount", u"5"}, {u"ColumnVisibleCount", u"9"}}, {1, 2, 3, 4}},
      {{{u"ColumnTotalCount", u"5"}, {u"ColumnVisibleCount", u"-3"}}, {1, 2, 3, 4}},
      // A column named twice, one that does not exist and a negative width.
      {{{u"ColumnTotalCount", u"5"},
        {u"ColumnVisibleCount", u"4"},
        {u"ColumnData_0", u"2"},
        {u"ColumnData_1", u"2"},
        {u"ColumnData_2", u"-7"},
        {u"ColumnData_3", u"99"},
        {u"ColumnWidth_0", u"-50"},
        {u"ColumnWidth_1", u"2147483648"}},
       {2}},
  };
  for (const Case& c : cases) {
    // A null key removes the whole section, so no value of the case before is left to mix with
    // this one.
    profile_->app().WriteProfileString(kView, nullptr, nullptr);
    for (int nCol = 1; nCol <= 4; ++nCol) grid_.ShowColumn(nCol, TRUE);
    for (const auto& [key, value] : c.values) Write(kView, key, value);
    UseProfiles({});
    // In the last case column 2 is placed once, -7 and 99 are skipped, and the columns not named
    // are hidden, which leaves {2}.
    EXPECT_EQ(Visible(), c.visible);
    std::vector<int> order = ColumnOrder(grid_);
    std::sort(order.begin(), order.end());
    // Sorted, the order must still hold each index once, even when the layout names a column
    // twice.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    for (int nCol = 0; nCol < grid_.GetColumnCount(); ++nCol) {
      // The last case stores -50 and 2147483648, one more than a 32-bit int can hold; neither may
      // end up as a column's width.
      EXPECT_GE(grid_.GetColumnWidth(nCol), 0);
      EXPECT_LT(grid_.GetColumnWidth(nCol), 10000);
    }
  }
}

TEST_F(GridProfilesTest, ALayoutOfMoreColumnsThanTheGridHasIsRefusedAndReplacedByTheLayoutAsBuilt) {
  struct Case {
    const char16_t* total;
    const char16_t* visible;
  };
  // Counts beyond the grid's five columns: each would be read one value at a time.
  const Case cases[] = {{u"200000", u"2"}, {u"6", u"6"}, {u"5", u"9"}, {u"5", u"-3"}, {u"2147483647", u"2147483647"}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(testing::Message() << "case " << i);
    profile_->app().WriteProfileString(kView, nullptr, nullptr);
    for (int nCol = 1; nCol <= 4; ++nCol) grid_.ShowColumn(nCol, TRUE);
    Write(kView, u"ColumnTotalCount", c.total);
    Write(kView, u"ColumnVisibleCount", c.visible);
    // Applied, these entries would show only columns 3 and 1, with 3 first. The layout as built
    // starts with column 1, so the checks below can tell the two apart.
    Write(kView, u"ColumnData_0", u"3");
    Write(kView, u"ColumnData_1", u"1");
    g_warnings.clear();
    // The handler is a plain function pointer shared by the whole process, so it is set only
    // around the load and taken away again right after.
    logging::SetLogMessageHandler(&KeepWarning);
    UseProfiles({});
    logging::SetLogMessageHandler(nullptr);
    EXPECT_EQ(Visible(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ColumnOrder(grid_), (std::vector<int>{0, 1, 2, 3, 4}));
    // The section holds the layout as built, so the next start does not meet the counts.
    EXPECT_EQ(Read(kView, u"ColumnTotalCount"), CString(u"5"));
    // The hidden label counts in the total of 5 but not among the visible columns.
    EXPECT_EQ(Read(kView, u"ColumnVisibleCount"), CString(u"4"));
    EXPECT_EQ(Read(kView, u"ColumnData_0"), CString(u"1"));
    // The same text is expected whether the stored total is 5 or 2147483647, so the 5 in it is the
    // grid's own count.
    EXPECT_THAT(g_warnings, testing::HasSubstr("column layout of 5 columns refused"));
  }
}

}  // namespace
}  // namespace grid_test
