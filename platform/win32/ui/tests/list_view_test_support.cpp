/*
 * Builds report-style list views for tests, reads their text, rectangles and selection back, and
 * lets a test watch the messages a list receives. MakeList comes first, then AddColumns, then
 * AddRows, since the cells are written by column index. ListSubclass swaps the list's window
 * procedure and finds its object again through a map keyed by window handle. That map is shared by
 * all instances, so a list can carry one ListSubclass at a time.
 */
#include "list_view_test_support.h"

#include <map>

namespace win32_test {

HWND ListViewTest::MakeList(DWORD style, DWORD ex_style, RECT rect) {
  HWND list = Make(WC_LISTVIEWW, u"", LVS_REPORT | style, rect, kListId);
  // The style bits are passed as both mask and value, so these are switched on and other extended
  // styles stay as they are.
  if (ex_style) ListView_SetExtendedListViewStyleEx(list, ex_style, ex_style);
  return list;
}

void ListViewTest::AddColumns(HWND list, const std::vector<std::pair<std::u16string, int>>& columns) {
  for (size_t i = 0; i < columns.size(); ++i) {
    // LVCOLUMNW takes a pointer to non-const text, hence a local copy of the heading.
    std::u16string heading = columns[i].first;
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.pszText = heading.data();
    column.cx = columns[i].second;
    column.fmt = LVCFMT_LEFT;
    ListView_InsertColumn(list, static_cast<int>(i), &column);
  }
}

void ListViewTest::AddRows(HWND list, int rows, int columns) {
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Row 7, column 2 reads "r07c2". Just the last two digits of the row are kept, so row 107
      // reads like row 7; columns should stay below 10.
      std::u16string text = u"r" + std::u16string(1, u'0' + row / 10 % 10) + std::u16string(1, u'0' + row % 10) + u"c" +
                            std::u16string(1, u'0' + column);
      if (column == 0) {
        // Column 0 is the item itself and must exist before the other columns can take text. Row 3
        // carries 1003 as its lParam, which identifies it wherever it moves.
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = row;
        item.pszText = text.data();
        item.lParam = 1000 + row;
        ListView_InsertItem(list, &item);
      } else {
        ListView_SetItemText(list, row, column, text.data());
      }
    }
  }
}

std::u16string ListViewTest::ItemText(HWND list, int item, int column) const {
  WCHAR buffer[260] = {};
  ListView_GetItemText(list, item, column, buffer, 260);
  return buffer;
}

RECT ListViewTest::SubItemRect(HWND list, int item, int column, int code) const {
  RECT rect{};
  ListView_GetSubItemRect(list, item, column, code, &rect);
  return rect;
}

POINT ListViewTest::CentreOf(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

std::vector<int> ListViewTest::Selected(HWND list) const {
  std::vector<int> selected;
  // The search begins after the given index, so -1 takes in item 0. The result is in ascending
  // order, and empty when nothing is selected.
  for (int i = ListView_GetNextItem(list, -1, LVNI_SELECTED); i >= 0;
       i = ListView_GetNextItem(list, i, LVNI_SELECTED)) {
    selected.push_back(i);
  }
  return selected;
}

namespace {
std::map<HWND, ListSubclass*>& Subclasses() {
  static std::map<HWND, ListSubclass*> subclasses;
  return subclasses;
}
}  // namespace

ListSubclass::ListSubclass(HWND list) : list_(list) {
  // Registered before the procedure is swapped, because Proc looks the object up for every message
  // it gets.
  Subclasses()[list] = this;
  original_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
}

ListSubclass::~ListSubclass() {
  // The list may already be destroyed. If it lives, its procedure goes back before the map entry
  // is erased, so that Proc cannot run without an object.
  if (IsWindow(list_)) SetWindowLongPtrW(list_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
  Subclasses().erase(list_);
}

LRESULT CALLBACK ListSubclass::Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  ListSubclass* self = Subclasses()[window];
  if (message >= LVM_FIRST && message < LVM_FIRST + 0x100) self->seen.push_back(message);
  // The refused message has already been recorded; 0 tells the sender that the width was not set.
  if (message == LVM_SETCOLUMNWIDTH && self->refuse_widths) return 0;
  return CallWindowProcW(self->original_, window, message, wparam, lparam);
}

}  // namespace win32_test
