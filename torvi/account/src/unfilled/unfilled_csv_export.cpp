#include "unfilled/unfilled_csv_export.h"

#include <string>

#include "ui/widgets/export_file.h"
#include "win32/code_page.h"

namespace account::unfilled {

void AppendCsvLine(CString& text, const std::vector<CString>& fields) {
  for (const CString& field : fields) {
    text += u'"';
    if (field.Find(u'"') < 0) {
      text += field;
    } else {
      // A quote left single would end the field early for any reader of the file.
      CString doubled = field;
      doubled.Replace(u"\"", u"\"\"");
      text += doubled;
    }
    text += u"\" ,";
  }
  text += u"\r\n";
}

CString CsvLine(const std::vector<CString>& fields) {
  CString line;
  AppendCsvLine(line, fields);
  return line;
}

bool WriteCsvFile(CWnd* owner, const CString& path, const CString& text) {
  return WriteExportFile(owner, path, win32::WideToMultiByte(text.GetString(), CP_ACP));
}

}  // namespace account::unfilled
