// List view columns: kept in the header child, worked through messages a subclass sees.
#include <gmock/gmock.h>

#include <algorithm>

#include "list_view_test_support.h"
#include "win32/scroll_bar.h"
#include "win32/window_position.h"

namespace win32_test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Checks that a list view and its header child agree on columns: widths, order, cell places,
// scroll bars and notifications. Changes go in through list messages or clicks on the header, and
// the results are read back from both windows. Subclasses and message spies are attached before
// the change they watch, so that the messages passing between the two windows can be checked as
// well as the final layout.
class ListViewColumnsTest : public ListViewTest {};

TEST_F(ListViewColumnsTest, ColumnWorkReachesSubclassesOfListAndHeader) {
  HWND list = MakeList();
  HWND header = ListView_GetHeader(list);
  ASSERT_NE(header, nullptr);
  // Both watchers go in before any column exists, so one insertion can be followed from
  // LVM_INSERTCOLUMNW at the list to HDM_INSERTITEMW and HDM_LAYOUT at the header.
  ListSubclass subclass(list);
  win32::MessageSpyForTesting header_spy(header);
  header_spy.KeepOnly({HDM_INSERTITEMW, HDM_DELETEITEM, HDM_SETITEMW, HDM_LAYOUT});

  AddColumns(list, {{u"Symbol", 80}, {u"Price", 60}});
  EXPECT_THAT(subclass.seen, Contains(static_cast<UINT>(LVM_INSERTCOLUMNW)));
  EXPECT_THAT(header_spy.ids(), Contains(static_cast<UINT>(HDM_INSERTITEMW)));
  EXPECT_THAT(header_spy.ids(), Contains(static_cast<UINT>(HDM_LAYOUT)));
  EXPECT_EQ(Header_GetItemCount(header), 2);

  // The divider double click sizes the column by sending the list LVM_SETCOLUMNWIDTH,
  // which a subclass can refuse.
  subclass.seen.clear();
  subclass.refuse_widths = true;
  RECT first;
  Header_GetItemRect(header, 0, &first);
  // The right edge of item 0 is its divider, so the double click there is about column 0.
  win32::DoubleClickForTesting(header, {first.right, 5});
  Pump();
  EXPECT_THAT(subclass.seen, Contains(static_cast<UINT>(LVM_SETCOLUMNWIDTH)));
  EXPECT_EQ(ListView_GetColumnWidth(list, 0), 80);
  subclass.refuse_widths = false;
  // The same double click now changes the width, which shows that the 80 above came from the
  // refusal and not from a click that missed the divider.
  win32::DoubleClickForTesting(header, {first.right, 5});
  Pump();
  EXPECT_NE(ListView_GetColumnWidth(list, 0), 80);

  subclass.seen.clear();
  EXPECT_TRUE(ListView_DeleteColumn(list, 1));
  // ElementsAre demands exactly this one entry since the clear, where the checks above accept
  // others beside it.
  EXPECT_THAT(subclass.seen, ElementsAre(static_cast<UINT>(LVM_DELETECOLUMN)));
  EXPECT_THAT(header_spy.ids(), Contains(static_cast<UINT>(HDM_DELETEITEM)));
  EXPECT_EQ(Header_GetItemCount(header), 1);
}

// The header's own procedure, which TallHeader calls. A window procedure can capture nothing, so
// it is kept here, and only one header at a time can be subclassed this way.
WNDPROC g_header_proc = nullptr;

// A header that lays itself out two rows of 24 pixels high, as a two-level header does.
LRESULT CALLBACK TallHeader(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // The original runs first because it fills in the layout record; run afterwards, it would
  // overwrite the two values set below.
  const LRESULT result = CallWindowProcW(g_header_proc, window, message, wparam, lparam);
  if (message == HDM_LAYOUT) {
    auto* layout = reinterpret_cast<HDLAYOUT*>(lparam);
    // cy is the header's height and prc->top is where the rows begin. Both are 48, two rows of 24,
    // so the rows start right under the header.
    layout->pwpos->cy = 48;
    layout->prc->top = 48;
  }
  return result;
}

TEST_F(ListViewColumnsTest, HeaderLayoutDecidesWhereRowsBegin) {
  HWND list = MakeList();
  HWND header = ListView_GetHeader(list);
  // Swapped in before the columns are added, so the layout they cause already passes through
  // TallHeader.
  g_header_proc =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(header, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TallHeader)));
  AddColumns(list, {{u"A", 50}});
  AddRows(list, 2, 1);
  RECT header_rect;
  GetWindowRect(header, &header_rect);
  EXPECT_EQ(header_rect.bottom - header_rect.top, 48);
  EXPECT_EQ(SubItemRect(list, 0, 0).top, 48);
}

TEST_F(ListViewColumnsTest, AutosizeFitsCellsAndHeadingAndStretchesTheLastColumn) {
  HWND list = MakeList();
  // All three widths start at 20, too narrow for the long cell and the long heading, so fitting
  // has to widen those columns.
  AddColumns(list, {{u"A", 20}, {u"Heading that is wide", 20}, {u"C", 20}});
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  std::u16string wide = u"a rather long cell text";
  item.pszText = wide.data();
  ListView_InsertItem(list, &item);
  std::u16string narrow = u"x";
  // Column 1 has a short cell under a long heading. LVSCW_AUTOSIZE measures the cells alone, while
  // LVSCW_AUTOSIZE_USEHEADER counts the heading too and must come out wider.
  ListView_SetItemText(list, 0, 1, narrow.data());

  ListView_SetColumnWidth(list, 0, LVSCW_AUTOSIZE);
  const int fitted = ListView_GetColumnWidth(list, 0);
  EXPECT_GT(fitted, 100);
  ListView_SetColumnWidth(list, 1, LVSCW_AUTOSIZE);
  const int cells_only = ListView_GetColumnWidth(list, 1);
  ListView_SetColumnWidth(list, 1, LVSCW_AUTOSIZE_USEHEADER);
  EXPECT_GT(ListView_GetColumnWidth(list, 1), cells_only);

  // The last column takes the rest of the client width.
  ListView_SetColumnWidth(list, 2, LVSCW_AUTOSIZE_USEHEADER);
  RECT client;
  GetClientRect(list, &client);
  EXPECT_EQ(fitted + ListView_GetColumnWidth(list, 1) + ListView_GetColumnWidth(list, 2), client.right);
}

TEST_F(ListViewColumnsTest, CellsFollowTheDisplayOrderAndSkipZeroWidthColumns) {
  HWND list = MakeList();
  AddColumns(list, {{u"A", 50}, {u"B", 0}, {u"C", 70}});
  AddRows(list, 3, 3);
  // Column indexes from left to right: C takes 0 to 70, A takes 70 to 120, and B, with no width,
  // sits at 120.
  int order[3] = {2, 0, 1};
  ASSERT_TRUE(ListView_SetColumnOrderArray(list, 3, order));
  int read[3] = {};
  ListView_GetColumnOrderArray(list, 3, read);
  EXPECT_THAT(read, ElementsAre(2, 0, 1));
  EXPECT_EQ(SubItemRect(list, 1, 2).left, 0);
  EXPECT_EQ(SubItemRect(list, 1, 1).left, 120);
  EXPECT_EQ(SubItemRect(list, 1, 1).right, 120);

  LVHITTESTINFO hit{};
  hit.pt = CentreOf(SubItemRect(list, 1, 2));
  // The return value is the row; iSubItem is the column's index, 2, although that column is
  // displayed first.
  EXPECT_EQ(ListView_SubItemHitTest(list, &hit), 1);
  EXPECT_EQ(hit.iSubItem, 2);
  // Right at the zero-width column's place the next column is hit, not the hidden one.
  hit.pt = {120, hit.pt.y};
  ListView_SubItemHitTest(list, &hit);
  // 120 is past C and A (70 + 50) and B has no width to hit, so there is no column here. 119 is
  // the last pixel of A.
  EXPECT_EQ(hit.iSubItem, -1);
  hit.pt = {119, hit.pt.y};
  ListView_SubItemHitTest(list, &hit);
  EXPECT_EQ(hit.iSubItem, 0);
}

TEST_F(ListViewColumnsTest, InsertingAndDeletingColumnsMovesTheCellsWithThem) {
  HWND list = MakeList();
  AddColumns(list, {{u"A", 50}, {u"B", 50}});
  AddRows(list, 2, 2);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  column.cx = 40;
  ASSERT_EQ(ListView_InsertColumn(list, 1, &column), 1);
  // Row 1 held r01c0 and r01c1. A column inserted at 1 gets an empty cell and pushes r01c1 to
  // sub-item 2; deleting it brings r01c1 back to 1.
  EXPECT_EQ(ItemText(list, 1, 0), u"r01c0");
  EXPECT_EQ(ItemText(list, 1, 1), u"");
  EXPECT_EQ(ItemText(list, 1, 2), u"r01c1");
  ASSERT_TRUE(ListView_DeleteColumn(list, 1));
  EXPECT_EQ(ItemText(list, 1, 1), u"r01c1");

  LVCOLUMNW read{};
  read.mask = LVCF_WIDTH | LVCF_SUBITEM;
  ASSERT_TRUE(SendMessageW(list, LVM_GETCOLUMNW, 1, reinterpret_cast<LPARAM>(&read)));
  // 50 is the old second column's width; the inserted column's 40 went away with it.
  EXPECT_EQ(read.cx, 50);
  EXPECT_FALSE(SendMessageW(list, LVM_GETCOLUMNW, 5, reinterpret_cast<LPARAM>(&read)));
}

// A change to one column through LVM_SETCOLUMNW: the header announces it, the list lays out
// once, and the bars, the scroll, the header and the cells all follow the new widths.
TEST_F(ListViewColumnsTest, AColumnSetThroughTheListMovesBarsHeaderAndCellsWithOneLayout) {
  // What the parent does when notified: let the change pass, veto it, or change column 1 from
  // inside the notification.
  enum class Parent { kAgrees, kRefuses, kWidensTheOther };
  struct Case {
    const char* name;
    std::vector<std::pair<std::u16string, int>> columns;
    bool scrolled_right;
    UINT mask;  // LVCF_WIDTH or LVCF_TEXT, for column 0 (or 1 with `second`)
    bool second;
    int width;
    Parent parent;
    std::vector<int> widths_after;
    std::vector<UINT> notices;
    // HDM_LAYOUTs: one for the change, and two more when the horizontal bar comes or goes
    // (the list's WM_SIZE and the bars' second pass).
    int layouts;
  };
  // In the last case two changes add up: one layout for the 120, one for the nested 400, and two
  // for the bar, as 120 + 400 = 520 no longer fits. A refused change still costs one layout,
  // though no width moves.
  const std::vector<Case> cases = {
      {"a wider column brings the horizontal bar",
       {{u"A", 100}, {u"B", 100}},
       false,
       LVCF_WIDTH,
       false,
       500,
       Parent::kAgrees,
       {500, 100},
       {HDN_ITEMCHANGINGW, HDN_ITEMCHANGEDW},
       3},
      {"a narrower column pulls a scrolled list back",
       {{u"A", 300}, {u"B", 300}},
       true,
       LVCF_WIDTH,
       true,
       50,
       Parent::kAgrees,
       {300, 50},
       {HDN_ITEMCHANGINGW, HDN_ITEMCHANGEDW},
       3},
      {"a heading's text moves nothing",
       {{u"A", 300}, {u"B", 300}},
       true,
       LVCF_TEXT,
       false,
       0,
       Parent::kAgrees,
       {300, 300},
       {HDN_ITEMCHANGINGW, HDN_ITEMCHANGEDW},
       1},
      {"a refused change leaves the columns",
       {{u"A", 300}, {u"B", 300}},
       true,
       LVCF_WIDTH,
       false,
       10,
       Parent::kRefuses,
       {300, 300},
       {HDN_ITEMCHANGINGW},
       1},
      {"the parent widens the other column when told",
       {{u"A", 100}, {u"B", 100}},
       false,
       LVCF_WIDTH,
       false,
       120,
       Parent::kWidensTheOther,
       {120, 400},
       {HDN_ITEMCHANGINGW, HDN_ITEMCHANGEDW, HDN_ITEMCHANGINGW, HDN_ITEMCHANGEDW},
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND list = MakeList();
    HWND header = ListView_GetHeader(list);
    AddColumns(list, c.columns);
    AddRows(list, 30, 2);
    // 1000 is more than the 600 pixels of columns in these cases, so the list stops at its right
    // end.
    if (c.scrolled_right) ListView_Scroll(list, 1000, 0);
    const int before = GetScrollPos(list, SB_HORZ);
    EXPECT_EQ(c.scrolled_right, before > 0);

    bool widened = false;
    on_notify_ = [&](NMHDR* notice) -> std::optional<LRESULT> {
      // TRUE vetoes the change, so no HDN_ITEMCHANGEDW follows.
      if (notice->code == HDN_ITEMCHANGINGW && c.parent == Parent::kRefuses) return TRUE;
      if (notice->code == HDN_ITEMCHANGEDW && c.parent == Parent::kWidensTheOther && !widened) {
        // Set before the call below, because that call sends HDN_ITEMCHANGEDW back into this
        // lambda before it returns; set afterwards, the widening would recurse without end.
        widened = true;
        ListView_SetColumnWidth(list, 1, 400);
      }
      return std::nullopt;
    };
    // Cleared after the setup, and the spy starts here too, so the counts cover the one
    // LVM_SETCOLUMNW and what it sets off.
    notifies_.clear();
    win32::MessageSpyForTesting header_spy(header);
    header_spy.KeepOnly({HDM_LAYOUT});
    WCHAR text[] = u"Renamed";
    LVCOLUMNW column{};
    column.mask = c.mask;
    column.cx = c.width;
    column.pszText = text;
    EXPECT_TRUE(SendMessageW(list, LVM_SETCOLUMNW, c.second ? 1 : 0, reinterpret_cast<LPARAM>(&column)));
    // The lambda refers to locals of this pass of the loop, so it must not outlive them.
    on_notify_ = nullptr;

    std::vector<int> widths;
    int total = 0;
    for (int i = 0; i < Header_GetItemCount(header); ++i) {
      widths.push_back(ListView_GetColumnWidth(list, i));
      total += widths.back();
    }
    EXPECT_EQ(widths, c.widths_after);
    std::vector<UINT> notices;
    for (const auto& [from, code] : notifies_) {
      if (code == HDN_ITEMCHANGINGW || code == HDN_ITEMCHANGEDW) notices.push_back(code);
    }
    EXPECT_EQ(notices, c.notices);
    EXPECT_EQ(static_cast<int>(header_spy.ids().size()), c.layouts) << header_spy.Trace();

    RECT client;
    GetClientRect(list, &client);
    // room is how far the columns reach beyond the client area, and the old position is pulled
    // back to it. When 300 + 300 becomes 300 + 50, the 350 fits, so room and pos are both 0.
    const int room = std::max(0, total - static_cast<int>(client.right));
    const int pos = std::min(before, room);
    SCROLLINFO horizontal{sizeof(horizontal), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(list, SB_HORZ, &horizontal);
    // nMax is inclusive: 600 pixels of columns give 599.
    EXPECT_EQ(horizontal.nMax, total - 1);
    // The page is no longer than the range.
    EXPECT_EQ(static_cast<int>(horizontal.nPage), std::min(static_cast<int>(client.right), total));
    EXPECT_EQ(horizontal.nPos, pos);
    EXPECT_EQ((GetWindowLongW(list, GWL_STYLE) & WS_HSCROLL) != 0, room > 0);

    RECT header_rect;
    GetWindowRect(header, &header_rect);
    POINT header_origin{header_rect.left, header_rect.top};
    ScreenToClient(list, &header_origin);
    // The header child itself is moved left by the scroll position, so its origin in list
    // coordinates is negative.
    EXPECT_EQ(header_origin.x, -pos);
    const RECT cell = SubItemRect(list, 0, 1);
    // Column 1 begins where column 0 ends, shifted by the same scroll as the header.
    EXPECT_EQ(cell.left, widths[0] - pos);
    EXPECT_EQ(cell.top, header_rect.bottom - header_rect.top);
    // Integer division drops a partly visible last row; the vertical page counts whole rows.
    const int rows = (static_cast<int>(client.bottom) - cell.top) / (cell.bottom - cell.top);
    SCROLLINFO vertical{sizeof(vertical), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(list, SB_VERT, &vertical);
    EXPECT_EQ(static_cast<int>(vertical.nPage), rows);
    EXPECT_EQ(ListView_GetCountPerPage(list), rows);
    DestroyWindow(list);
  }
}

}  // namespace
}  // namespace win32_test
