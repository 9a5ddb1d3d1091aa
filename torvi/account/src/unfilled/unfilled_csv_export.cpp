#include "unfilled/unfilled_csv_export.h"

#include <string>

#include "mfc/file.h"
#include "win32/code_page.h"

namespace account::unfilled {

CString CsvLine(const std::vector<CString>& fields) {
  CString line;
  for (CString field : fields) {
    // A quote left single would end the field early for any reader of the file.
    field.Replace(u"\"", u"\"\"");
    line += u"\"" + field + u"\" ,";
  }
  return line + u"\r\n";
}

bool WriteCsvFile(const CString& path, const CString& text) {
  const std::string bytes = win32::WideToMultiByte(text.GetString(), CP_ACP);
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) return false;
  file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  file.Close();
  return true;
}

}  // namespace account::unfilled
