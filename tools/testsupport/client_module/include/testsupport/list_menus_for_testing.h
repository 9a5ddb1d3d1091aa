// A list's pop-up menu and its column headings, driven as a person does: a right-click whose
// menus are counted and closed, an export picked from the menu into a file the test names,
// and a table of heading texts checked against the columns they leave. On the test's thread
// (the UI thread); the list stays the caller's.

#ifndef TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_LIST_MENUS_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_LIST_MENUS_FOR_TESTING_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mfc/c_string.h"
#include "win32/code_page.h"
#include "win32/types.h"

namespace testsupport {

// The pop-up menus that a right-click near the bottom-right corner of `list`'s client area,
// beside and below its rows, opens; each is closed without a choice.
int MenusBesideTheRows(HWND list);

// Right-clicks `list` at `at` (client coordinates), picks `command` from the menu and answers
// the save dialog with `path` and the question whether to replace it with Yes; the file's
// text after the export. A failure unless one menu opened and the dialog proposed
// `proposed_name`.
std::string ExportThroughMenu(HWND list, POINT at, INT_PTR command, const std::u16string& proposed_name,
                              const std::string& path);

// A heading text of the language library and what columns 1, 2, ... show after it.
struct HeadingsCase {
  const char16_t* text;
  std::vector<const char16_t*> headings;
};

// For each case: `apply(text)`, then each column's heading of `list` checked.
template <class List, class Apply>
void ExpectHeadingsOfTexts(List& list, const std::vector<HeadingsCase>& cases, Apply apply) {
  for (const HeadingsCase& test : cases) {
    SCOPED_TRACE(win32::Utf16ToUtf8(test.text));
    apply(test.text);
    for (int column = 1; column <= static_cast<int>(test.headings.size()); ++column) {
      EXPECT_EQ(list.GetColumnHeading(column), CString(test.headings[column - 1])) << " column " << column;
    }
  }
}

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_LIST_MENUS_FOR_TESTING_H_
