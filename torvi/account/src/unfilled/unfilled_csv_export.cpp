#include "unfilled/unfilled_csv_export.h"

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

}  // namespace account::unfilled
