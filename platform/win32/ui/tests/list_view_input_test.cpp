// List view and header input: clicks, drags, keys, column clicks, tracking and dragging
// columns.
#include <gmock/gmock.h>

#include "list_view_test_support.h"

namespace win32_test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Drives a list and its header with simulated mouse and keyboard input, then checks the selection,
// focus, column layout and notices that result. The fixture plays the parent: its hooks record
// clicks, row drags, column clicks and context menu requests, and answer the header's track and
// drop notices from two fields that a test may set. A test sends input, calls Pump, and only then
// reads the list and the records. Records pile up across the steps of a test until it clears them.
class ListViewInputTest : public ListViewTest {
 protected:
  void SetUp() override {
    ListViewTest::SetUp();
    on_notify_ = [this](NMHDR* header) -> std::optional<LRESULT> {
      switch (header->code) {
        case NM_CLICK:
        case NM_DBLCLK:
        case NM_RCLICK: {
          auto* click = reinterpret_cast<NMITEMACTIVATE*>(header);
          clicks_.push_back({header->code, click->iItem, click->iSubItem});
          return 0;
        }
        case LVN_BEGINDRAG:
          drags_.push_back(reinterpret_cast<NMLISTVIEW*>(header)->iItem);
          return 0;
        case LVN_COLUMNCLICK:
          column_clicks_.push_back(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem);
          return 0;
        case HDN_BEGINTRACKW:
          // TRUE here refuses the track, so the divider does not move.
          return refuse_track_;
        case HDN_ENDDRAG: {
          auto* notice = reinterpret_cast<NMHEADERW*>(header);
          // The order is rewritten in the notice itself, so the header drops the column where the
          // parent says. A negative drop_at_ leaves the header's own position.
          if (drop_at_ >= 0) notice->pitem->iOrder = drop_at_;
          return 0;
        }
        default:
          return std::nullopt;
      }
    };
    on_message_ = [this](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
      // The wparam of WM_CONTEXTMENU is the window that was clicked, here expected to be the list.
      if (message == WM_CONTEXTMENU) menus_.push_back(reinterpret_cast<HWND>(wparam));
      return std::nullopt;
    };
    // Full-row selection is what lets a click on sub-item 1 or 2 select the row. The header style
    // is needed for the column dragging test.
    list_ = MakeList(0, LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
    // Three columns of 80 put the dividers at 80, 160 and 240. The header test's numbers rest on
    // these widths.
    AddColumns(list_, {{u"A", 80}, {u"B", 80}, {u"C", 80}});
    AddRows(list_, 8, 3);
  }

  struct Click {
    UINT code;
    int item;
    int sub_item;
    bool operator==(const Click&) const = default;
  };
  HWND list_ = nullptr;
  std::vector<Click> clicks_;
  std::vector<int> drags_;
  std::vector<int> column_clicks_;
  std::vector<HWND> menus_;
  LRESULT refuse_track_ = FALSE;
  int drop_at_ = -1;
};

TEST_F(ListViewInputTest, ClicksSelectAndAreReported) {
  win32::ClickForTesting(list_, CentreOf(SubItemRect(list_, 2, 1)));
  Pump();
  EXPECT_THAT(Selected(list_), ElementsAre(2));
  EXPECT_EQ(GetFocus(), list_);
  EXPECT_THAT(clicks_, ElementsAre(Click{NM_CLICK, 2, 1}));

  // Ctrl adds row 4 to row 2 and makes it the anchor. The Shift click on row 6 then selects 4 to 6
  // and drops row 2.
  win32::KeyDownForTesting(VK_CONTROL);
  win32::ClickForTesting(list_, CentreOf(SubItemRect(list_, 4, 2)));
  win32::KeyUpForTesting(VK_CONTROL);
  win32::KeyDownForTesting(VK_SHIFT);
  win32::ClickForTesting(list_, CentreOf(SubItemRect(list_, 6, 2)));
  win32::KeyUpForTesting(VK_SHIFT);
  Pump();
  // The range runs from the last plain or Ctrl click and replaces the selection.
  EXPECT_THAT(Selected(list_), ElementsAre(4, 5, 6));

  win32::ClickForTesting(list_, CentreOf(SubItemRect(list_, 5, 0, LVIR_LABEL)));
  Pump();
  EXPECT_THAT(Selected(list_), ElementsAre(5));

  // Below the last row: nothing selected, a click on no item.
  clicks_.clear();
  win32::ClickForTesting(list_, {40, SubItemRect(list_, 7, 1).bottom + 20});
  Pump();
  EXPECT_THAT(Selected(list_), IsEmpty());
  EXPECT_THAT(clicks_, ElementsAre(Click{NM_CLICK, -1, 0}));

  clicks_.clear();
  win32::DoubleClickForTesting(list_, CentreOf(SubItemRect(list_, 3, 1)));
  Pump();
  // A double click reports its first click as well, so the record is searched for the notice
  // instead of compared whole.
  EXPECT_THAT(clicks_, Contains(Click{NM_DBLCLK, 3, 1}));
}

TEST_F(ListViewInputTest, RightClickReportsThenAsksForTheContextMenu) {
  win32::ClickForTesting(list_, CentreOf(SubItemRect(list_, 1, 2)), win32::MouseButtonForTesting::kRight);
  Pump();
  EXPECT_THAT(clicks_, ElementsAre(Click{NM_RCLICK, 1, 2}));
  EXPECT_THAT(Selected(list_), ElementsAre(1));
  EXPECT_THAT(menus_, ElementsAre(list_));
}

TEST_F(ListViewInputTest, DraggingARowBeginsADragInsteadOfAClick) {
  const POINT from = CentreOf(SubItemRect(list_, 3, 1));
  // The move is long enough to count as a drag. The row under the press is the one reported, not
  // the row under the release.
  win32::DragForTesting(list_, from, {from.x + 30, from.y + 40});
  Pump();
  EXPECT_THAT(drags_, ElementsAre(3));
  EXPECT_THAT(clicks_, IsEmpty());
  EXPECT_THAT(Selected(list_), ElementsAre(3));
}

TEST_F(ListViewInputTest, KeysMoveTheFocusAndExtendTheSelection) {
  ListView_SetItemState(list_, 2, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
  // The mark is where a Shift range starts, so it is set along with the focus and the selection.
  ListView_SetSelectionMark(list_, 2);
  SetFocus(list_);
  win32::KeyPressForTesting(VK_DOWN);
  Pump();
  EXPECT_THAT(Selected(list_), ElementsAre(3));
  win32::KeyDownForTesting(VK_SHIFT);
  win32::KeyPressForTesting(VK_DOWN);
  win32::KeyPressForTesting(VK_DOWN);
  win32::KeyUpForTesting(VK_SHIFT);
  Pump();
  EXPECT_THAT(Selected(list_), ElementsAre(3, 4, 5));
  // The focus sits at the moving end of the range: from 3, two Shift+Down steps reach 5.
  EXPECT_EQ(ListView_GetNextItem(list_, -1, LVNI_FOCUSED), 5);
  win32::KeyPressForTesting(VK_END);
  Pump();
  EXPECT_THAT(Selected(list_), ElementsAre(7));
  // Type-ahead finds the next label beginning with the letters typed.
  win32::TypeTextForTesting(u"r03");
  Pump();
  // The focus was on the last row, so the search had to wrap to the top to reach row 3.
  EXPECT_THAT(Selected(list_), ElementsAre(3));
}

TEST_F(ListViewInputTest, HeaderClicksTrackingAndColumnDragging) {
  HWND header = ListView_GetHeader(list_);
  RECT b;
  Header_GetItemRect(header, 1, &b);
  // Twenty pixels into the column keeps the click clear of the divider, where a press would start
  // a track.
  win32::ClickForTesting(header, {b.left + 20, 5});
  Pump();
  EXPECT_THAT(column_clicks_, ElementsAre(1));

  // Dragging the divider after column 1 sizes it; the rows follow.
  win32::DragForTesting(header, {b.right, 5}, {b.right + 45, 5});
  Pump();
  // 80 + 45 = 125, and column 2 now starts at 80 + 125 = 205.
  EXPECT_EQ(ListView_GetColumnWidth(list_, 1), 125);
  EXPECT_EQ(SubItemRect(list_, 0, 2).left, 205);

  // Escape in the list cancels the track and puts the width back.
  SetFocus(list_);
  // The divider now stands at 205. Left to finish, this track would add 55 and make the column 180
  // wide; the release after Escape must not apply it either.
  win32::MouseDownForTesting(header, {205, 5});
  win32::MouseMoveForTesting(header, {260, 5});
  win32::KeyPressForTesting(VK_ESCAPE);
  win32::MouseUpForTesting(header, {260, 5});
  Pump();
  EXPECT_EQ(ListView_GetColumnWidth(list_, 1), 125);

  refuse_track_ = TRUE;
  win32::DragForTesting(header, {205, 5}, {150, 5});
  Pump();
  EXPECT_EQ(ListView_GetColumnWidth(list_, 1), 125);
  refuse_track_ = FALSE;

  // Column 2 dragged to the front; the parent may move the drop position.
  Header_GetItemRect(header, 2, &b);
  win32::DragForTesting(header, {b.left + 30, 5}, {10, 5}, 8);
  Pump();
  int order[3] = {};
  ListView_GetColumnOrderArray(list_, 3, order);
  // The array maps position to column index: column 2 comes first, then 0 and 1. Column 2 keeps
  // its index, so its cell is still sub-item 2, now at the left edge.
  EXPECT_THAT(order, ElementsAre(2, 0, 1));
  EXPECT_EQ(SubItemRect(list_, 0, 2).left, 0);
  // The parent's answer wins over the release point: position 2 is the last one, which restores
  // the first order.
  drop_at_ = 2;
  Header_GetItemRect(header, 2, &b);
  win32::DragForTesting(header, {b.left + 30, 5}, {b.left + 100, 5}, 8);
  Pump();
  ListView_GetColumnOrderArray(list_, 3, order);
  EXPECT_THAT(order, ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace win32_test
