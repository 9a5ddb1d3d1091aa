// List view columns: kept in the header child, worked through messages a subclass sees.
#include <gmock/gmock.h>

#include <algorithm>

#include "list_view_test_support.h"

namespace win32_test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class ListViewColumnsTest : public ListViewTest {};

TEST_F(ListViewColumnsTest, ColumnWorkReachesSubclassesOfListAndHeader) {
  HWND list = MakeList();
  HWND header = ListView_GetHeader(list);
  ASSERT_NE(header, nullptr);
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
  win32::DoubleClickForTesting(header, {first.right, 5});
  Pump();
  EXPECT_THAT(subclass.seen, Contains(static_cast<UINT>(LVM_SETCOLUMNWIDTH)));
  EXPECT_EQ(ListView_GetColumnWidth(list, 0), 80);
  subclass.refuse_widths = false;
  win32::DoubleClickForTesting(header, {first.right, 5});
  Pump();
  EXPECT_NE(ListView_GetColumnWidth(list, 0), 80);

  subclass.seen.clear();
  EXPECT_TRUE(ListView_DeleteColumn(list, 1));
  EXPECT_THAT(subclass.seen, ElementsAre(static_cast<UINT>(LVM_DELETECOLUMN)));
  EXPECT_THAT(header_spy.ids(), Contains(static_cast<UINT>(HDM_DELETEITEM)));
  EXPECT_EQ(Header_GetItemCount(header), 1);
}

WNDPROC g_header_proc = nullptr;

// A header that lays itself out two rows of 24 pixels high, as a two-level header does.
LRESULT CALLBACK TallHeader(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT result = CallWindowProcW(g_header_proc, window, message, wparam, lparam);
  if (message == HDM_LAYOUT) {
    auto* layout = reinterpret_cast<HDLAYOUT*>(lparam);
    layout->pwpos->cy = 48;
    layout->prc->top = 48;
  }
  return result;
}

TEST_F(ListViewColumnsTest, HeaderLayoutDecidesWhereRowsBegin) {
  HWND list = MakeList();
  HWND header = ListView_GetHeader(list);
  g_header_proc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(header, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TallHeader)));
  AddColumns(list, {{u"A", 50}});
  AddRows(list, 2, 1);
  RECT header_rect;
  GetWindowRect(header, &header_rect);
  EXPECT_EQ(header_rect.bottom - header_rect.top, 48);
  EXPECT_EQ(SubItemRect(list, 0, 0).top, 48);
}

TEST_F(ListViewColumnsTest, AutosizeFitsCellsAndHeadingAndStretchesTheLastColumn) {
  HWND list = MakeList();
  AddColumns(list, {{u"A", 20}, {u"Heading that is wide", 20}, {u"C", 20}});
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  std::u16string wide = u"a rather long cell text";
  item.pszText = wide.data();
  ListView_InsertItem(list, &item);
  std::u16string narrow = u"x";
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
  EXPECT_EQ(fitted + ListView_GetColumnWidth(list, 1) + ListView_GetColumnWidth(list, 2),
            client.right);
}

TEST_F(ListViewColumnsTest, CellsFollowTheDisplayOrderAndSkipZeroWidthColumns) {
  HWND list = MakeList();
  AddColumns(list, {{u"A", 50}, {u"B", 0}, {u"C", 70}});
  AddRows(list, 3, 3);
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
  EXPECT_EQ(ListView_SubItemHitTest(list, &hit), 1);
  EXPECT_EQ(hit.iSubItem, 2);
  // Right at the zero-width column's place the next column is hit, not the hidden one.
  hit.pt = {120, hit.pt.y};
  ListView_SubItemHitTest(list, &hit);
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
  EXPECT_EQ(ItemText(list, 1, 0), u"r01c0");
  EXPECT_EQ(ItemText(list, 1, 1), u"");
  EXPECT_EQ(ItemText(list, 1, 2), u"r01c1");
  ASSERT_TRUE(ListView_DeleteColumn(list, 1));
  EXPECT_EQ(ItemText(list, 1, 1), u"r01c1");

  LVCOLUMNW read{};
  read.mask = LVCF_WIDTH | LVCF_SUBITEM;
  ASSERT_TRUE(SendMessageW(list, LVM_GETCOLUMNW, 1, reinterpret_cast<LPARAM>(&read)));
  EXPECT_EQ(read.cx, 50);
  EXPECT_FALSE(SendMessageW(list, LVM_GETCOLUMNW, 5, reinterpret_cast<LPARAM>(&read)));
}

}  // namespace
}  // namespace win32_test
