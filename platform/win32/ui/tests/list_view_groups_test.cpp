// List view groups: rows shown under their group, collapsing, group rectangles, sorting.
#include <gmock/gmock.h>

#include "list_view_test_support.h"

namespace win32_test {
namespace {

using testing::ElementsAre;

// Checks how a list view arranges rows under groups: display order, hidden rows, header clicks,
// sorting and removal. The tests build on one fixture list whose row order differs from its group
// order, so a row's place on screen shows which of the two was used. Visibility is read through
// item rectangles: a row hidden by its group has none, and the query fails.
class ListViewGroupsTest : public ListViewTest {
 protected:
  void AddGroup(HWND list, int id, const std::u16string& header, UINT state = LVGS_COLLAPSIBLE) {
    // LVGROUP takes a writable pointer, hence the local copy. The method returns void because
    // ASSERT_GE can only leave a void function.
    std::u16string text = header;
    LVGROUP group{};
    group.cbSize = sizeof(group);
    group.mask = LVGF_HEADER | LVGF_GROUPID | LVGF_STATE;
    group.pszHeader = text.data();
    group.iGroupId = id;
    group.state = state;
    // The mask names the same bits as the state, so only bits that are being set are touched.
    group.stateMask = state;
    ASSERT_GE(ListView_InsertGroup(list, -1, &group), 0);
  }
  void SetGroup(HWND list, int item, int group) {
    LVITEMW info{};
    // Only the group is named in the mask, so the item's text and state stay as they are.
    info.mask = LVIF_GROUPID;
    info.iItem = item;
    info.iGroupId = group;
    ListView_SetItem(list, &info);
  }
  HWND MakeGrouped() {
    HWND list = MakeList();
    AddColumns(list, {{u"A", 80}, {u"B", 80}});
    AddRows(list, 5, 2);
    // 1 means the view was switched on, 0 that it was on already.
    EXPECT_EQ(ListView_EnableGroupView(list, TRUE), 1);
    EXPECT_EQ(ListView_EnableGroupView(list, TRUE), 0);
    AddGroup(list, 10, u"Ten");
    AddGroup(list, 20, u"Twenty");
    // The display order becomes 1, 3, 0, 2, 4, unlike the index order.
    for (int item : {0, 2, 4}) SetGroup(list, item, 20);
    for (int item : {1, 3}) SetGroup(list, item, 10);
    return list;
  }
};

TEST_F(ListViewGroupsTest, RowsShowUnderTheirGroupsInGroupOrder) {
  HWND list = MakeGrouped();
  // Group 10 first: rows 1 and 3; then group 20: rows 0, 2 and 4.
  EXPECT_LT(SubItemRect(list, 1, 1).top, SubItemRect(list, 3, 1).top);
  EXPECT_LT(SubItemRect(list, 3, 1).top, SubItemRect(list, 0, 1).top);
  EXPECT_LT(SubItemRect(list, 0, 1).top, SubItemRect(list, 2, 1).top);
  RECT ten{};
  RECT twenty{};
  ASSERT_TRUE(ListView_GetGroupRect(list, 10, LVGGR_HEADER, &ten));
  ASSERT_TRUE(ListView_GetGroupRect(list, 20, LVGGR_HEADER, &twenty));
  EXPECT_LE(ten.bottom, SubItemRect(list, 1, 1).top);
  EXPECT_GE(twenty.top, SubItemRect(list, 3, 1).bottom);
  RECT whole{};
  ASSERT_TRUE(ListView_GetGroupRect(list, 20, LVGGR_GROUP, &whole));
  EXPECT_EQ(whole.top, twenty.top);
  // The group's rectangle runs from the top of its header to the bottom of its last row, 4.
  EXPECT_EQ(whole.bottom, SubItemRect(list, 4, 1).bottom);

  LVHITTESTINFO hit{};
  hit.pt = CentreOf(twenty);
  EXPECT_EQ(ListView_HitTest(list, &hit), -1);
  EXPECT_TRUE(hit.flags & LVHT_EX_GROUP_HEADER);
  // iGroup is the group's position, not its ID: group 20 is second, so 1.
  EXPECT_EQ(hit.iGroup, 1);

  // An item of no group is not shown while group view is on.
  SetGroup(list, 4, I_GROUPIDNONE);
  RECT rect{};
  EXPECT_FALSE(ListView_GetItemRect(list, 4, &rect, LVIR_BOUNDS));
  ListView_EnableGroupView(list, FALSE);
  EXPECT_TRUE(ListView_GetItemRect(list, 4, &rect, LVIR_BOUNDS));
}

TEST_F(ListViewGroupsTest, CollapsedGroupsHideTheirRows) {
  HWND list = MakeGrouped();
  // Taken before collapsing, to show that group 20 moves up into the space that rows 1 and 3
  // leave.
  const int twenty_top = SubItemRect(list, 0, 1).top;
  LVGROUP state{};
  state.cbSize = sizeof(state);
  state.mask = LVGF_STATE;
  // Limits the change to the collapsed bit, so LVGS_COLLAPSIBLE stays set.
  state.stateMask = LVGS_COLLAPSED;
  state.state = LVGS_COLLAPSED;
  // Success answers the group's ID.
  ASSERT_EQ(ListView_SetGroupInfo(list, 10, &state), 10);
  EXPECT_EQ(SendMessageW(list, LVM_GETGROUPSTATE, 10, LVGS_COLLAPSED), LVGS_COLLAPSED);
  RECT rect{};
  EXPECT_FALSE(ListView_GetItemRect(list, 1, &rect, LVIR_BOUNDS));
  EXPECT_FALSE(ListView_GetItemRect(list, 3, &rect, LVIR_BOUNDS));
  EXPECT_LT(SubItemRect(list, 0, 1).top, twenty_top);

  // The group's collapse button opens it again.
  RECT header{};
  ListView_GetGroupRect(list, 10, LVGGR_HEADER, &header);
  // The button sits at the header's right end; 12 pixels in from the edge lands on it.
  win32::ClickForTesting(list, {header.right - 12, (header.top + header.bottom) / 2});
  Pump();
  EXPECT_EQ(SendMessageW(list, LVM_GETGROUPSTATE, 10, LVGS_COLLAPSED), 0);
  EXPECT_TRUE(ListView_GetItemRect(list, 1, &rect, LVIR_BOUNDS));
}

TEST_F(ListViewGroupsTest, ARightClickOnAGroupHeaderAsksForTheContextMenu) {
  std::vector<int> clicks;
  std::vector<HWND> menus;
  on_notify_ = [&clicks](NMHDR* header) -> std::optional<LRESULT> {
    if (header->code != NM_RCLICK) return std::nullopt;
    clicks.push_back(reinterpret_cast<NMITEMACTIVATE*>(header)->iItem);
    // Zero lets the list go on with its own handling, which leads to WM_CONTEXTMENU.
    return 0;
  };
  on_message_ = [&menus](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_CONTEXTMENU) menus.push_back(reinterpret_cast<HWND>(wparam));
    return std::nullopt;
  };
  HWND list = MakeGrouped();
  RECT header{};
  ListView_GetGroupRect(list, 20, LVGGR_HEADER, &header);
  win32::ClickForTesting(list, {header.left + 40, (header.top + header.bottom) / 2},
                         win32::MouseButtonForTesting::kRight);
  Pump();
  // The click is reported although no row was hit, with -1 as the item.
  EXPECT_THAT(clicks, ElementsAre(-1));
  EXPECT_THAT(menus, ElementsAre(list));
  EXPECT_EQ(SendMessageW(list, LVM_GETGROUPSTATE, 20, LVGS_COLLAPSED), 0) << "nothing toggled";
}

// Gets two group IDs; a positive result puts the second first. For 10 and 20 it gives 10, so 20
// leads.
int CALLBACK Descending(int a, int b, void*) { return b - a; }

TEST_F(ListViewGroupsTest, GroupInfoSortingAndRemoval) {
  HWND list = MakeGrouped();
  ASSERT_TRUE(SendMessageW(list, LVM_SORTGROUPS, reinterpret_cast<WPARAM>(&Descending), 0));
  EXPECT_LT(SubItemRect(list, 0, 1).top, SubItemRect(list, 1, 1).top);

  WCHAR header[32] = {};
  LVGROUP info{};
  info.cbSize = sizeof(info);
  info.mask = LVGF_HEADER | LVGF_GROUPID;
  info.pszHeader = header;
  info.cchHeader = 32;
  EXPECT_EQ(SendMessageW(list, LVM_GETGROUPINFOBYINDEX, 0, reinterpret_cast<LPARAM>(&info)), TRUE);
  // Index 0 is group 20 now, because the sort changed the positions.
  EXPECT_EQ(info.iGroupId, 20);
  EXPECT_EQ(std::u16string(header), u"Twenty");
  // A duplicate ID is refused; the shorter, older record is accepted.
  info.cbSize = LVGROUP_V5_SIZE;
  info.iGroupId = 10;
  EXPECT_EQ(ListView_InsertGroup(list, 0, &info), -1);
  // The rest of the record is reused, so the ID alone decides between refusal and success.
  // Inserted at 0, the order becomes 30, 20, 10.
  info.iGroupId = 30;
  EXPECT_EQ(ListView_InsertGroup(list, 0, &info), 0);
  EXPECT_EQ(SendMessageW(list, LVM_GETGROUPCOUNT, 0, 0), 3);

  // The answer is the position the removed group had: 1, behind group 30.
  EXPECT_EQ(SendMessageW(list, LVM_REMOVEGROUP, 20, 0), 1);
  RECT rect{};
  // Row 0 belonged to group 20 and is not shown without it while group view is on.
  EXPECT_FALSE(ListView_GetItemRect(list, 0, &rect, LVIR_BOUNDS));
  SendMessageW(list, LVM_REMOVEALLGROUPS, 0, 0);
  EXPECT_EQ(SendMessageW(list, LVM_GETGROUPCOUNT, 0, 0), 0);

  // Owner-data lists have no group view.
  HWND owner_data = Make(WC_LISTVIEWW, u"", LVS_REPORT | LVS_OWNERDATA, {0, 0, 100, 100}, 7);
  EXPECT_EQ(ListView_EnableGroupView(owner_data, TRUE), -1);
}

}  // namespace
}  // namespace win32_test
