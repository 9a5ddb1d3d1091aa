#include "ui/widgets/csv_export.h"

#include "mfc/common_dialogs.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/widgets/export_file.h"
#include "win32/code_page.h"

CString AskCsvExportPath(CWnd* owner, const CString& file_name) {
  CFileDialog dialog(FALSE, u"csv", file_name.GetString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kCsvFileFilter,
                     owner);
  if (dialog.DoModal() != IDOK) return CString();
  return dialog.GetPathName();
}

CString CsvText(const CString& title, int rows, int first, int last, const std::function<CString(int column)>& heading,
                const std::function<CString(int row, int column)>& cell) {
  CString text = title + u"\r\n";
  for (int column = first; column <= last; ++column) {
    if (column > first) text += u",";
    text += heading(column);
  }
  text += u"\r\n";
  for (int row = 0; row < rows; ++row) {
    for (int column = first; column <= last; ++column) {
      if (column > first) text += u",";
      CString field = cell(row, column);
      field.Remove(u',');
      text += field;
    }
    text += u"\r\n";
  }
  return text;
}

CString GridCsvText(CGridListCtrlEx& list, const CString& title, int first, int last) {
  return CsvText(
      title, list.GetItemCount(), first, last, [&list](int column) { return list.GetColumnHeading(column); },
      [&list](int row, int column) { return list.GetItemText(row, column); });
}

bool WriteCsvExport(CWnd* owner, const CString& path, const CString& text) {
  return WriteExportFile(owner, path, win32::WideToMultiByte(text.GetString(), CP_ACP));
}

bool ExportCsv(CWnd* owner, const CString& file_name, const std::function<CString()>& text) {
  const CString path = AskCsvExportPath(owner, file_name);
  if (path.IsEmpty()) return false;
  const CString csv = text();
  if (csv.IsEmpty()) return false;
  return WriteCsvExport(owner, path, csv);
}
