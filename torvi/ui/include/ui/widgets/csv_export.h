// The lists' exports to CSV files, in one way. The save dialog asks where, proposing the
// list's file name: comma separated values first, then all files, ".csv" added to a name
// without an ending, and an existing file asked about before it is replaced. The text is a
// title line, the headings of the exported columns and a line a row of their texts as the
// list shows them, a cell's own commas dropped so that each cell stays one field. The file
// holds it in the ANSI code page, written by WriteExportFile (export_file.h), which tells
// the person when it cannot be written. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_CSV_EXPORT_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_CSV_EXPORT_H_

#include <functional>

#include "mfc/c_string.h"

class CGridListCtrlEx;
class CWnd;

// The file types of the CSV files' dialogs.
inline constexpr char16_t kCsvFileFilter[] = u"Comma Separated Values (*.CSV)|*.csv; |All   Files   (*.*)|*.*||";

// The path chosen in the save dialog over `owner`, `file_name` proposed; empty when the
// person cancelled.
CString AskCsvExportPath(CWnd* owner, const CString& file_name);

// `title` on the first line, the headings of columns `first` to `last` on the second, then
// a line for each of the `rows` rows.
CString CsvText(const CString& title, int rows, int first, int last, const std::function<CString(int column)>& heading,
                const std::function<CString(int row, int column)>& cell);
// The same with the list's own headings and cell texts, of each of its rows.
CString GridCsvText(CGridListCtrlEx& list, const CString& title, int first, int last);

// `text` in the ANSI code page, written to `path`; false when it could not be written.
bool WriteCsvExport(CWnd* owner, const CString& path, const CString& text);
// Asks where, then writes the text `text` gives once the dialog closed; an empty text
// writes nothing. False when cancelled, empty or not written.
bool ExportCsv(CWnd* owner, const CString& file_name, const std::function<CString()>& text);

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_CSV_EXPORT_H_
