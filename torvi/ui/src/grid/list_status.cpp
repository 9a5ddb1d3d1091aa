/*
 * Turns the column order and visibility of a grid into text and back. GetListStatus writes one
 * "column|visible;" entry for each display position, and SetListStatus applies such text,
 * tolerating missing, repeated or malformed entries.
 */
#include "ui/grid/list_status.h"

#include <algorithm>
#include <vector>

#include "ui/grid/grid_list_ctrl_ex.h"

namespace COMFUN4CTL {
namespace {

// The leading decimal number of the text, or -1 when it has none.
int ColumnNumber(const CString& text) {
  CString trimmed = text;
  trimmed.Trim();
  if (trimmed.IsEmpty()) return -1;
  const bool negative = trimmed[0] == u'-';
  int value = 0;
  int digits = 0;
  for (int i = negative ? 1 : 0; i < trimmed.GetLength() && trimmed[i] >= u'0' && trimmed[i] <= u'9'; ++i, ++digits) {
    // Tested before the multiplication, so value cannot pass 1000009 and the int cannot overflow.
    if (value > 100000) return -1;
    value = value * 10 + (trimmed[i] - u'0');
  }
  if (digits == 0 || negative) return -1;
  return value;
}

}  // namespace

int WINAPI GetListStatus(CGridListCtrlEx* grid, CString& text) {
  if (grid == nullptr) return 0;
  const int count = grid->GetColumnCount();
  std::vector<int> order(static_cast<size_t>(count));
  if (count > 0) grid->GetColumnOrderArray(order.data(), count);
  for (int position = 0; position < count; ++position) {
    // The two numbers concern different columns: the first is the column shown at this position,
    // the second the visibility of the column whose index is position. Display order 2, 0, 1 with
    // column 1 hidden gives "2|1;0|0;1|1;".
    text.AppendFormat(u"%d|%d;", order[static_cast<size_t>(position)], grid->IsColumnVisible(position) ? 1 : 0);
  }
  return 1;
}

int WINAPI SetListStatus(CGridListCtrlEx* grid, CString text) {
  if (grid == nullptr || text.IsEmpty()) return 0;
  const int count = grid->GetColumnCount();
  CStringArray tokens;
  for (int start = 0;;) {
    const int end = text.Find(u';', start);
    tokens.Add(text.Mid(start, end < 0 ? text.GetLength() - start : end - start));
    if (end < 0) break;
    start = end + 1;
  }
  std::vector<int> order;
  std::vector<bool> named(static_cast<size_t>(count), false);
  for (int token = 0; token < count && token < tokens.GetSize(); ++token) {
    const CString& entry = tokens[token];
    const int bar = entry.Find(u'|');
    // A skipped entry still counts as a token, so the visibility flags behind it keep their
    // columns.
    if (bar < 0) continue;
    const int nCol = ColumnNumber(entry.Left(bar));
    // A repeated or unknown column is dropped, since order must end up naming each column once:
    // SetColumnOrderArray reads count entries from it.
    if (nCol >= 0 && nCol < count && !named[static_cast<size_t>(nCol)]) {
      named[static_cast<size_t>(nCol)] = true;
      order.push_back(nCol);
    }
    const int wanted = ColumnNumber(entry.Mid(bar + 1));
    if ((wanted == 0 || wanted == 1) && (grid->IsColumnVisible(token) != FALSE) != (wanted == 1)) {
      grid->ShowColumn(token, wanted);
    }
  }
  // Columns the text does not place keep their order behind the placed ones.
  std::vector<int> current(static_cast<size_t>(count));
  if (count > 0) grid->GetColumnOrderArray(current.data(), count);
  for (int nCol : current) {
    if (!named[static_cast<size_t>(nCol)]) order.push_back(nCol);
  }
  // Set last, so the order holds whatever showing or hiding columns did to it. With three columns
  // in order 0, 1, 2, placing 2 and 0 gives 2, 0, 1.
  if (count > 0) grid->SetColumnOrderArray(count, order.data());
  return 1;
}

}  // namespace COMFUN4CTL
