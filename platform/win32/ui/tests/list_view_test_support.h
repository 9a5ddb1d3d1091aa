// A fixture for the list view tests: a report list in the control test parent, with
// helpers to give it columns and rows and to read it back.

#ifndef PLATFORM_WIN32_UI_TESTS_LIST_VIEW_TEST_SUPPORT_H_
#define PLATFORM_WIN32_UI_TESTS_LIST_VIEW_TEST_SUPPORT_H_

#include <string>
#include <utility>
#include <vector>

#include "control_test_support.h"
#include "win32/listview.h"

namespace win32_test {

class ListViewTest : public ControlTest {
 protected:
  static constexpr int kListId = 100;

  HWND MakeList(DWORD style = 0, DWORD ex_style = 0, RECT rect = {10, 10, 410, 310});
  // Columns of the given headings and widths, left to right.
  void AddColumns(HWND list, const std::vector<std::pair<std::u16string, int>>& columns);
  // Rows whose cells read "r<row>c<column>".
  void AddRows(HWND list, int rows, int columns);
  std::u16string ItemText(HWND list, int item, int column) const;
  RECT SubItemRect(HWND list, int item, int column, int code = LVIR_BOUNDS) const;
  static POINT CentreOf(const RECT& rect);
  std::vector<int> Selected(HWND list) const;
};

// A window procedure that records the list messages it sees before the list does, and
// can swallow LVM_SETCOLUMNWIDTH, as a grid subclass guards its column widths.
class ListSubclass {
 public:
  explicit ListSubclass(HWND list);
  ~ListSubclass();
  std::vector<UINT> seen;
  bool refuse_widths = false;

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  HWND list_;
  WNDPROC original_;
};

}  // namespace win32_test

#endif  // PLATFORM_WIN32_UI_TESTS_LIST_VIEW_TEST_SUPPORT_H_
