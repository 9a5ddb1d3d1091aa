// List view items: texts, states and their notices, sorting, finding, check boxes.
#include <gmock/gmock.h>

#include <algorithm>

#include "list_view_test_support.h"
#include "win32/image_list.h"

namespace win32_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks what a list stores for its items and what it tells the parent: texts, states, order,
// searches, deletions and check boxes. Tests install a notify hook that records notices or answers
// them, change the list through messages, and compare both the list's answers and the notices
// seen. The hook is a single slot, so a test that needs two behaviours has to chain them. Notices
// from filling the list are recorded too, and a test clears them where they would blur the count.
class ListViewItemsTest : public ListViewTest {
 protected:
  // The LVN_ITEMCHANGED notices seen: item, old state, new state.
  struct Change {
    int item;
    UINT old_state;
    UINT new_state;
  };
  // Replaces the hook in on_notify_. Other notices, and changes that are not vetoed, are left
  // unanswered.
  void RecordChanges() {
    on_notify_ = [this](NMHDR* header) -> std::optional<LRESULT> {
      auto* notice = reinterpret_cast<NMLISTVIEW*>(header);
      // The code is tested before the item is read, since other notices need not carry an
      // NMLISTVIEW. TRUE refuses the change.
      if (header->code == LVN_ITEMCHANGING && veto_item_ == notice->iItem) return TRUE;
      if (header->code == LVN_ITEMCHANGED) {
        changes_.push_back({notice->iItem, notice->uOldState, notice->uNewState});
      }
      return std::nullopt;
    };
  }
  std::vector<Change> changes_;
  // -2 is no row, and it also differs from the -1 that stands for all items.
  int veto_item_ = -2;
};

TEST_F(ListViewItemsTest, TextsAndCallbacksOfItemsAndSubItems) {
  std::vector<int> asked;
  on_notify_ = [&](NMHDR* header) -> std::optional<LRESULT> {
    if (header->code != LVN_GETDISPINFOW) return std::nullopt;
    auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
    // Row and column are packed into one number: row 1, column 1 gives 11. This holds while
    // columns stay below 10.
    asked.push_back(info->item.iItem * 10 + info->item.iSubItem);
    const std::u16string text = u"cb" + std::u16string(1, u'0' + info->item.iItem);
    // The answer goes into the buffer that the list supplies, and the terminating zero has to be
    // written as well.
    std::copy(text.begin(), text.end(), info->item.pszText);
    info->item.pszText[text.size()] = 0;
    return 0;
  };
  HWND list = MakeList();
  AddColumns(list, {{u"A", 60}, {u"B", 60}});
  AddRows(list, 3, 2);
  EXPECT_EQ(ItemText(list, 2, 1), u"r02c1");
  ListView_SetItemText(list, 1, 1, LPSTR_TEXTCALLBACKW);
  EXPECT_EQ(ItemText(list, 1, 1), u"cb1");
  // One entry only: the stored text of row 2 was read without asking the parent.
  EXPECT_THAT(asked, ElementsAre(11));

  // LVIF_NORECOMPUTE tells a callback cell without asking.
  LVITEMW item{};
  item.mask = LVIF_TEXT | LVIF_NORECOMPUTE;
  item.iItem = 1;
  item.iSubItem = 1;
  ASSERT_TRUE(ListView_GetItem(list, &item));
  // The pointer is a marker value and not a string, so it is compared and never read through.
  EXPECT_EQ(item.pszText, LPSTR_TEXTCALLBACKW);
  EXPECT_EQ(asked.size(), 1u);

  // A parent that fills the whole buffer without ending it: the text stops at the buffer.
  on_notify_ = [](NMHDR* header) -> std::optional<LRESULT> {
    if (header->code != LVN_GETDISPINFOW) return std::nullopt;
    auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
    std::fill_n(info->item.pszText, info->item.cchTextMax, u'x');
    return 0;
  };
  // The last place in the buffer is kept for the terminator, hence one character fewer than the
  // maximum.
  EXPECT_EQ(ItemText(list, 1, 1), std::u16string(kListViewTextMax - 1, u'x'));

  item = {};
  item.mask = LVIF_PARAM;
  item.iItem = 2;
  ASSERT_TRUE(ListView_GetItem(list, &item));
  // The rows carry 1000 plus their index as the parameter, so row 2 answers 1002.
  EXPECT_EQ(item.lParam, 1002);
  // With three rows, index 3 is the first one past the end.
  item.iItem = 3;
  EXPECT_FALSE(ListView_GetItem(list, &item));
}

// LVM_SETITEMTEXTS sets each cell as LVM_SETITEMTEXT would: sub-items quietly, the label
// with its change notice, a callback text asked for when shown; cells of items that are
// not there are skipped. The list sees one message, and only the rows written are redrawn.
TEST_F(ListViewItemsTest, ManyCellsTakeTheirTextsInOneMessage) {
  RecordChanges();
  std::vector<int> asked;
  // The recording hook is copied before on_notify_ is overwritten. Calling on_notify_ from inside
  // the new hook would call that hook again without end.
  auto record_changes = on_notify_;
  on_notify_ = [&](NMHDR* header) -> std::optional<LRESULT> {
    if (header->code != LVN_GETDISPINFOW) return record_changes(header);
    auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
    asked.push_back(info->item.iItem * 10 + info->item.iSubItem);
    const std::u16string text = u"asked";
    std::copy(text.begin(), text.end(), info->item.pszText);
    info->item.pszText[text.size()] = 0;
    return 0;
  };
  HWND list = MakeList();
  AddColumns(list, {{u"A", 60}, {u"B", 60}, {u"C", 60}});
  AddRows(list, 4, 3);
  // Drops the notices from filling the list, so that the count below covers the one message alone.
  changes_.clear();
  // The subclass is put on after the setup, so it sees only what is sent from here on.
  ListSubclass subclass(list);
  const LVCELLTEXTW cells[] = {{0, 1, u"9,993.0"},
                               {0, 2, u"a longer text than the cell had before"},
                               {7, 1, u"no such item"},
                               {1, 0, u"label"},
                               {2, 2, LPSTR_TEXTCALLBACKW},
                               {2, -1, u"no such column"},
                               {3, 5, u"a column past the others"},
                               {0, 1, u""}};
  // Eight cells less two: item 7 does not exist and column -1 is not valid. Column 5 counts,
  // although the list has three columns. Cell (0, 1) is given twice and counts twice, and its
  // later, empty text stays.
  EXPECT_EQ(ListView_SetItemTexts(list, cells, 8), 6);
  // Checked before the texts are read back, because reading sends messages of its own.
  EXPECT_THAT(subclass.seen, ElementsAre(static_cast<UINT>(LVM_SETITEMTEXTSW)));
  EXPECT_EQ(ItemText(list, 0, 1), u"");
  EXPECT_EQ(ItemText(list, 0, 2), u"a longer text than the cell had before");
  EXPECT_EQ(ItemText(list, 1, 0), u"label");
  EXPECT_EQ(ItemText(list, 1, 1), u"r01c1");
  EXPECT_EQ(ItemText(list, 3, 5), u"a column past the others");
  EXPECT_THAT(asked, IsEmpty()) << "a callback text is asked for when shown";
  EXPECT_EQ(ItemText(list, 2, 2), u"asked");
  EXPECT_THAT(asked, ElementsAre(22));
  ASSERT_EQ(changes_.size(), 1u) << "the label's change";
  // Of the six cells written, only (1, 0) is a label; the five sub-item cells raise no notice.
  EXPECT_EQ(changes_[0].item, 1);

  // Two cells of one row: that row's strip needs painting, no other.
  ValidateRect(list, nullptr);
  const LVCELLTEXTW row_two[] = {{2, 1, u"1"}, {2, 2, u"2"}};
  EXPECT_EQ(ListView_SetItemTexts(list, row_two, 2), 2);
  RECT invalid{};
  // The update rectangle encloses all the areas that need painting. If its top and bottom match
  // row 2, no other row can be in it.
  ASSERT_TRUE(GetUpdateRect(list, &invalid, FALSE));
  RECT row{};
  ListView_GetItemRect(list, 2, &row, LVIR_BOUNDS);
  EXPECT_EQ(invalid.top, row.top);
  EXPECT_EQ(invalid.bottom, row.bottom);

  // A null array sets nothing, whatever count comes with it.
  EXPECT_EQ(ListView_SetItemTexts(list, nullptr, 2), 0);
  HWND owner_data = MakeList(LVS_OWNERDATA, 0, RECT{10, 320, 410, 400});
  AddColumns(owner_data, {{u"A", 60}, {u"B", 60}});
  ListView_SetItemCountEx(owner_data, 3, 0);
  EXPECT_EQ(ListView_SetItemTexts(owner_data, row_two, 2), 0) << "the parent keeps an owner-data list's texts";
}

TEST_F(ListViewItemsTest, StateChangesAreNotifiedAndMayBeVetoed) {
  RecordChanges();
  HWND list = MakeList();
  AddColumns(list, {{u"A", 60}});
  AddRows(list, 4, 1);
  ListView_SetItemState(list, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  // Two state bits changed in one call make one notice, not two.
  ASSERT_EQ(changes_.size(), 1u);
  EXPECT_EQ(changes_[0].item, 1);
  EXPECT_EQ(changes_[0].old_state, 0u);
  EXPECT_EQ(changes_[0].new_state, static_cast<UINT>(LVIS_SELECTED | LVIS_FOCUSED));

  // Focus moves: the old item loses it first.
  changes_.clear();
  ListView_SetItemState(list, 3, LVIS_FOCUSED, LVIS_FOCUSED);
  ASSERT_EQ(changes_.size(), 2u);
  EXPECT_EQ(changes_[0].item, 1);
  // The mask named only the focus, so item 1 keeps its selection when the focus leaves it.
  EXPECT_EQ(changes_[0].new_state, static_cast<UINT>(LVIS_SELECTED));
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), 3);

  veto_item_ = 2;
  changes_.clear();
  ListView_SetItemState(list, 2, LVIS_SELECTED, LVIS_SELECTED);
  // The refusal comes at LVN_ITEMCHANGING, so no LVN_ITEMCHANGED follows and the state stays as it
  // was.
  EXPECT_THAT(changes_, IsEmpty());
  EXPECT_EQ(ListView_GetItemState(list, 2, LVIS_SELECTED), 0u);

  veto_item_ = -2;
  // Index -1 applies the state to all items. The veto is lifted first, or row 2 would stay
  // unselected.
  ListView_SetItemState(list, -1, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_THAT(Selected(list), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(ListView_GetSelectedCount(list), 4u);
  // The search leaves out the item it starts from: after 1 comes 2, and above 2 comes 1.
  EXPECT_EQ(ListView_GetNextItem(list, 1, LVNI_SELECTED), 2);
  EXPECT_EQ(ListView_GetNextItem(list, 2, LVNI_ABOVE | LVNI_SELECTED), 1);
}

TEST_F(ListViewItemsTest, SingleSelectionKeepsOneSelectedItem) {
  HWND list = MakeList(LVS_SINGLESEL);
  AddColumns(list, {{u"A", 60}});
  AddRows(list, 3, 1);
  ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
  ListView_SetItemState(list, 2, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_THAT(Selected(list), ElementsAre(2));
  // Selecting all items is not possible with single selection, and the earlier selection survives
  // the attempt.
  ListView_SetItemState(list, -1, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_THAT(Selected(list), ElementsAre(2));
}

// A negative result puts a first, which happens when a is the larger: 1003 comes before 1002.
int CALLBACK ByParamDescending(LPARAM a, LPARAM b, LPARAM) { return static_cast<int>(b - a); }

// Row indexes as they were before the sort; keys 2 1 2 1 sort stably.
int CALLBACK ByKeyOfIndex(LPARAM a, LPARAM b, LPARAM keys) {
  // LVM_SORTITEMSEX hands the callback row indexes where LVM_SORTITEMS hands it item parameters.
  // The sort finishes within the call, so a pointer to a local array is enough.
  const int* key = reinterpret_cast<const int*>(keys);
  return key[a] - key[b];
}

// Not a consistent order: the sort must still end, with every item kept.
int CALLBACK Inconsistent(LPARAM, LPARAM, LPARAM) { return -1; }

TEST_F(ListViewItemsTest, SortingMovesItemsWithTheirStates) {
  HWND list = MakeList();
  AddColumns(list, {{u"A", 60}});
  AddRows(list, 4, 1);
  ListView_SetItemState(list, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ASSERT_TRUE(ListView_SortItems(list, &ByParamDescending, 0));
  EXPECT_EQ(ItemText(list, 0, 0), u"r03c0");
  EXPECT_EQ(ItemText(list, 3, 0), u"r00c0");
  // Reversing four rows moves row 1 to 3 - 1 = 2, and the selection and focus go with it.
  EXPECT_THAT(Selected(list), ElementsAre(2));
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), 2);

  const int keys[] = {2, 1, 2, 1};
  // The rows start as r03, r02, r01, r00 with keys 2, 1, 2, 1. The two with key 1 come first, r02
  // before r00, then r03 before r01, each pair in its former order.
  ASSERT_TRUE(ListView_SortItemsEx(list, &ByKeyOfIndex, reinterpret_cast<LPARAM>(keys)));
  EXPECT_EQ(ItemText(list, 0, 0), u"r02c0");
  EXPECT_EQ(ItemText(list, 1, 0), u"r00c0");
  EXPECT_EQ(ItemText(list, 2, 0), u"r03c0");
  EXPECT_EQ(ItemText(list, 3, 0), u"r01c0");

  ASSERT_TRUE(ListView_SortItems(list, &Inconsistent, 0));
  // Such a comparison defines no order, so only the number of items can be checked.
  EXPECT_EQ(ListView_GetItemCount(list), 4);
}

TEST_F(ListViewItemsTest, FindingAndDeletingItems) {
  std::vector<int> deleted;
  on_notify_ = [&](NMHDR* header) -> std::optional<LRESULT> {
    if (header->code == LVN_DELETEITEM) deleted.push_back(reinterpret_cast<NMLISTVIEW*>(header)->iItem);
    return std::nullopt;
  };
  HWND list = MakeList();
  AddColumns(list, {{u"A", 60}});
  AddRows(list, 5, 1);
  LVFINDINFOW find{};
  find.flags = LVFI_STRING | LVFI_PARTIAL | LVFI_WRAP;
  find.psz = u"R03";
  // A start of -1 searches from row 0. The match ignores case and needs only the beginning of
  // "r03c0".
  EXPECT_EQ(SendMessageW(list, LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)), 3);
  // The search starts after row 3, passes row 4 and wraps round to row 3 itself; without LVFI_WRAP
  // it would find nothing.
  EXPECT_EQ(SendMessageW(list, LVM_FINDITEMW, 3, reinterpret_cast<LPARAM>(&find)), 3);
  find.flags = LVFI_PARAM;
  find.lParam = 1004;
  EXPECT_EQ(SendMessageW(list, LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)), 4);

  ListView_SetItemState(list, 4, LVIS_FOCUSED, LVIS_FOCUSED);
  ASSERT_TRUE(ListView_DeleteItem(list, 2));
  EXPECT_THAT(deleted, ElementsAre(2));
  // With row 2 gone, the later rows move up by one: the focus goes from 4 to 3, and r03c0 is now
  // row 2.
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), 3);
  EXPECT_EQ(ItemText(list, 2, 0), u"r03c0");
  EXPECT_FALSE(ListView_DeleteItem(list, 9));
  deleted.clear();
  ASSERT_TRUE(ListView_DeleteAllItems(list));
  // The hook does not answer LVN_DELETEALLITEMS with TRUE, so the list still sends a notice for
  // each of the four items left.
  EXPECT_THAT(deleted, ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(ListView_GetItemCount(list), 0);
}

TEST_F(ListViewItemsTest, CheckBoxesAreStateImagesToggledByClickAndSpace) {
  RecordChanges();
  HWND list = MakeList(0, LVS_EX_CHECKBOXES);
  AddColumns(list, {{u"A", 80}});
  AddRows(list, 2, 1);
  EXPECT_FALSE(ListView_GetCheckState(list, 0));
  ASSERT_NE(ListView_GetImageList(list, LVSIL_STATE), nullptr);
  // Image 1 is the empty box and image 2 the checked one.
  EXPECT_EQ(ImageList_GetImageCount(ListView_GetImageList(list, LVSIL_STATE)), 2);

  RECT icon{};
  ListView_GetItemRect(list, 0, &icon, LVIR_ICON);
  // The box lies just left of the icon area, so eight pixels before that edge falls on it.
  win32::ClickForTesting(list, {icon.left - 8, (icon.top + icon.bottom) / 2});
  Pump();
  EXPECT_TRUE(ListView_GetCheckState(list, 0));
  ASSERT_FALSE(changes_.empty());
  // State images count from 1 and are kept in bits 12 to 15, so the checked box is 0x2000. The
  // mask hides the other state bits.
  EXPECT_EQ(changes_.back().new_state & LVIS_STATEIMAGEMASK, INDEXTOSTATEIMAGEMASK(2));
  // The click on the box does not select the row.
  EXPECT_THAT(Selected(list), IsEmpty());

  // Space toggles the focused item, so the focus has to be on row 1 and the keyboard focus in the
  // list.
  ListView_SetItemState(list, 1, LVIS_FOCUSED, LVIS_FOCUSED);
  SetFocus(list);
  win32::KeyPressForTesting(VK_SPACE);
  Pump();
  EXPECT_TRUE(ListView_GetCheckState(list, 1));
}

}  // namespace
}  // namespace win32_test
