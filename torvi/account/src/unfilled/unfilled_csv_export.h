// The CSV text of the today-order lists' exports: one line of headings, then one line per
// row, each field written as "<text>" followed by " ," (the last field too), a quote inside
// a text doubled, lines ended by CR LF.

#ifndef TORVI_ACCOUNT_SRC_UNFILLED_UNFILLED_CSV_EXPORT_H_
#define TORVI_ACCOUNT_SRC_UNFILLED_UNFILLED_CSV_EXPORT_H_

#include <vector>

#include "mfc/c_string.h"

class CWnd;

namespace account::unfilled {

CString CsvLine(const std::vector<CString>& fields);
// Appends the fields' line to `text`, which a long export builds in place.
void AppendCsvLine(CString& text, const std::vector<CString>& fields);

// The grid's visible columns in column order: their headings, then each row's cell texts
// as the grid mode gives them.
template <class Grid, class Mode>
CString GridCsvText(const Grid& grid, Mode* mode) {
  std::vector<int> columns;
  for (int column = 0; column < grid.GetColumnCount(); ++column) {
    if (grid.IsColumnVisible(column)) columns.push_back(column);
  }
  std::vector<CString> fields;
  for (int column : columns) fields.push_back(grid.GetColumnHeading(column));
  CString text = CsvLine(fields);
  const int rows = mode ? mode->GetItemCount() : 0;
  for (int row = 0; row < rows; ++row) {
    fields.clear();
    for (int column : columns) fields.push_back(mode->GetCellText(row, column));
    AppendCsvLine(text, fields);
  }
  return text;
}

// Creates or replaces the file with the text in the ANSI code page; false when the file
// could not be created or written, which the box over `owner` has told (WriteExportFile).
bool WriteCsvFile(CWnd* owner, const CString& path, const CString& text);

}  // namespace account::unfilled

#endif  // TORVI_ACCOUNT_SRC_UNFILLED_UNFILLED_CSV_EXPORT_H_
