// The grouped grid: grouping by a column, sorting groups, the group menus and states, and
// leaving group view.
#include <gmock/gmock.h>

#include "grid_test_support.h"
#include "ui/grid/grid_list_ctrl_groups.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

using ::testing::Contains;
using ::testing::Not;

// The tests build the grid themselves through Make, since one of them needs an extra extended
// style before its columns exist. Columns count from 1 here: Side is 1 and Symbol is 2.
class GroupsTest : public GridTest {
 protected:
  void Make(DWORD extended = 0) {
    CreateGrid(grid_);
    // The new style is added to those the grid already has; setting it alone would drop the
    // others.
    if (extended != 0) grid_.SetExtendedStyle(grid_.GetExtendedStyle() | extended);
    AddColumns(grid_, {u"Side", u"Symbol"});
  }
  CRect RowRect(int nRow) {
    CRect rect;
    grid_.GetItemRect(nRow, &rect, LVIR_BOUNDS);
    return rect;
  }
  CPoint GroupHeaderPoint(int nGroupId) {
    CRect header;
    // The list view reads from the top member which rectangle of the group is wanted, then
    // overwrites the structure with the answer.
    header.top = LVGGR_HEADER;
    grid_.GetGroupRect(nGroupId, &header, LVGGR_HEADER);
    return CPoint(header.left + 30, header.CenterPoint().y);
  }
  // The entries of the next pop-up menu, which is answered with `choice` (0: none).
  std::vector<CString> MenuOnRightClick(CPoint client, const CString& choice = CString()) {
    std::vector<CString> texts;
    // The responder has to exist before the click, because a pop-up menu runs modally and control
    // comes back only after it has been answered. The entries are copied inside the callback,
    // while the menu is open. If no menu opens, the callback does not run and the result is empty.
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      for (const MenuEntry& entry : MenuEntries(request.menu)) texts.push_back(entry.text);
      return choice.IsEmpty() ? win32::ModalReply::End(0) : ChooseMenuItem({choice})(request);
    });
    win32::ClickForTesting(grid_.m_hWnd, client, win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
    return texts;
  }
  CGridListCtrlGroups grid_;
};

TEST_F(GroupsTest, TextsBAndAAndBMakeTwoGroupsAndAnAscendingSortShowsAFirst) {
  Make();
  AddRows(grid_, {{u"B", u"0700.HK"}, {u"A", u"0005.HK"}, {u"B", u"1299.HK"}});
  ASSERT_TRUE(grid_.GroupByColumn(1));
  EXPECT_TRUE(grid_.IsGroupViewEnabled());
  EXPECT_TRUE(grid_.IsGroupStateEnabled());
  // Group ids are given by first occurrence: row 0 brings B as group 0, row 1 brings A as group 1,
  // and row 2 joins group 0.
  EXPECT_EQ(grid_.GetRowGroupId(0), 0);
  EXPECT_EQ(grid_.GetRowGroupId(1), 1);
  EXPECT_EQ(grid_.GetRowGroupId(2), 0);
  EXPECT_EQ(grid_.GetGroupHeader(0), CString(u"B"));
  EXPECT_EQ(grid_.GetGroupHeader(1), CString(u"A"));
  EXPECT_TRUE(grid_.HasGroupState(0, LVGS_COLLAPSIBLE));
  // Grouping leaves the row indexes alone, so order is judged by position on screen: row 2 is
  // drawn above row 1 because it belongs to B.
  EXPECT_LT(RowRect(2).top, RowRect(1).top) << "group B first, in order of first occurrence";
  EXPECT_EQ(grid_.GetGroupIndexByGroupId(1), 1);

  ClickHeading(grid_, 1);
  // Sorting moves the groups and not the row indexes. Row 1 is still the A row and now lies above
  // row 0, the first B row.
  EXPECT_LT(RowRect(1).top, RowRect(0).top) << "ascending: group A first";
  EXPECT_LT(RowRect(0).top, RowRect(2).top) << "rows keep their order inside a group";
  ClickHeading(grid_, 1);
  EXPECT_LT(RowRect(2).top, RowRect(1).top) << "descending: group B first";
}

TEST_F(GroupsTest, AnEmptyListRefusesGroupingAndGroupStatesNeedGroupView) {
  Make();
  // With no rows there are no texts to make groups from, so the call fails and leaves group view
  // off. The footer and state calls below then fail too, and looking up a group id gives -1.
  EXPECT_FALSE(grid_.GroupByColumn(1));
  EXPECT_FALSE(grid_.IsGroupViewEnabled());
  EXPECT_FALSE(grid_.IsGroupStateEnabled());
  EXPECT_FALSE(grid_.SetGroupFooter(0, u"Total", LVGA_FOOTER_CENTER));
  EXPECT_FALSE(grid_.SetGroupState(0, LVGS_COLLAPSED));
  EXPECT_EQ(grid_.GetGroupIndexByGroupId(0), -1);
}

TEST_F(GroupsTest, DisableGroupingKeepsTheScrollPosition) {
  Make();
  std::vector<std::vector<CString>> rows;
  // The sides alternate, which makes two groups of 30 rows, enough to scroll by 300 pixels.
  for (int i = 0; i < 60; ++i) rows.push_back({i % 2 ? u"Sell" : u"Buy", u"row"});
  AddRows(grid_, rows);
  ASSERT_TRUE(grid_.GroupByColumn(1));
  grid_.Scroll(CSize(0, 300));
  // In group view the scroll bar counts pixels, while a plain report list scrolls by whole rows.
  // The position is saved now because it changes its unit when grouping ends.
  const int pixels = ::GetScrollPos(grid_.m_hWnd, SB_VERT);
  ASSERT_GT(pixels, 0);
  std::vector<CString> entries;
  {
    // The block limits this responder to the one right click. It records the entries first and
    // then picks the command that ends grouping.
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      for (const MenuEntry& entry : MenuEntries(request.menu)) entries.push_back(entry.text);
      return ChooseMenuItem({u"Disable grouping"})(request);
    });
    RightClickHeading(grid_, 2);
  }
  // The menu names the heading that was clicked, column 2, although the grid is grouped by column
  // 1.
  EXPECT_THAT(entries, Contains(CString(u"Group by: Symbol")));
  EXPECT_THAT(entries, Not(Contains(CString(u"Multiple Choice"))));
  EXPECT_FALSE(grid_.IsGroupViewEnabled());
  EXPECT_EQ(grid_.GetGroupCount(), 0);
  // The saved pixels are turned into a row by whole division. With rows 20 pixels high, a position
  // of 300 would make row 15 the top one.
  EXPECT_EQ(grid_.GetTopIndex(), pixels / RowRect(0).Height());
}

TEST_F(GroupsTest, TheHeaderMenuGroupsByItsColumn) {
  Make();
  AddRows(grid_, {{u"Buy", u"0700.HK"}, {u"Sell", u"0005.HK"}});
  {
    win32::testing::ScopedModalResponder responder(ChooseMenuItem({u"Group by: Side"}));
    RightClickHeading(grid_, 1);
  }
  EXPECT_TRUE(grid_.IsGroupViewEnabled());
  EXPECT_EQ(grid_.GetGroupCount(), 2);
}

TEST_F(GroupsTest, AGroupMenuChecksItsRowsAndIsEmptyWithoutCheckBoxes) {
  Make(LVS_EX_CHECKBOXES);
  AddRows(grid_, {{u"B", u"x"}, {u"A", u"y"}, {u"B", u"z"}});
  ASSERT_TRUE(grid_.GroupByColumn(1));
  // Group 0 is B, the text of the first row. Choosing its entry ticks rows 0 and 2 and leaves row
  // 1, which belongs to A. The menu offers the opposite command as well.
  const std::vector<CString> entries = MenuOnRightClick(GroupHeaderPoint(0), u"Check group: B");
  EXPECT_THAT(entries, Contains(CString(u"Uncheck group: B")));
  EXPECT_TRUE(grid_.GetCheck(0));
  EXPECT_FALSE(grid_.GetCheck(1));
  EXPECT_TRUE(grid_.GetCheck(2));

  // Only the check box style is removed and grouping stays on, so the missing menu is due to the
  // check boxes alone.
  grid_.SetExtendedStyle(grid_.GetExtendedStyle() & ~LVS_EX_CHECKBOXES);
  EXPECT_TRUE(MenuOnRightClick(GroupHeaderPoint(1)).empty());
}

TEST_F(GroupsTest, ADoubleClickOnAHeaderAndTheBackgroundMenuCollapseAndExpand) {
  Make();
  AddRows(grid_, {{u"B", u"x"}, {u"A", u"y"}, {u"B", u"z"}});
  ASSERT_TRUE(grid_.GroupByColumn(1));
  win32::DoubleClickForTesting(grid_.m_hWnd, GroupHeaderPoint(1));
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(grid_.HasGroupState(1, LVGS_COLLAPSED));
  // The collapsed state is added to the collapsible one and does not replace it, so the second
  // double click can open the group again.
  EXPECT_TRUE(grid_.HasGroupState(1, LVGS_COLLAPSIBLE)) << "still collapsible";
  win32::DoubleClickForTesting(grid_.m_hWnd, GroupHeaderPoint(1));
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(grid_.HasGroupState(1, LVGS_COLLAPSED));

  CRect client;
  grid_.GetClientRect(&client);
  // Ten pixels above the bottom edge lies below the three rows and two group headers. Collapsing
  // only shortens the content, so the same point stays on the background for all three menus.
  const CPoint background(client.CenterPoint().x, client.bottom - 10);
  MenuOnRightClick(background, u"Collapse all groups");
  EXPECT_TRUE(grid_.HasGroupState(0, LVGS_COLLAPSED));
  EXPECT_TRUE(grid_.HasGroupState(1, LVGS_COLLAPSED));
  const std::vector<CString> entries = MenuOnRightClick(background, u"Expand all groups");
  EXPECT_THAT(entries, Contains(CString(u"Disable grouping")));
  EXPECT_FALSE(grid_.HasGroupState(0, LVGS_COLLAPSED));
  MenuOnRightClick(background, u"Disable grouping");
  EXPECT_FALSE(grid_.IsGroupViewEnabled());
}

TEST_F(GroupsTest, AnEmptyGridShowsItsMarkupCentredAndNothingForAnEmptyText) {
  Make();
  // Each call draws the window anew, so the two results compare the grid before and after its text
  // is emptied.
  const auto inkOfClient = [this] {
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(grid_.m_hWnd);
    // Below the header, inside the border.
    return InkForTesting(image, CRect(2, 30, image.width - 2, image.height - 2));
  };
  EXPECT_GT(inkOfClient(), 20);
  grid_.SetEmptyMarkupText(CString());
  grid_.Invalidate();
  // Zero is exact: with an empty text nothing at all is drawn, not even a default message.
  EXPECT_EQ(inkOfClient(), 0);
}

}  // namespace
}  // namespace grid_test
