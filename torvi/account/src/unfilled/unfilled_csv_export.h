// The CSV text of the unfilled list's export: one line of headings, then one line per row,
// each field written as "<text>" followed by " ," (the last field too), a quote inside a
// text doubled, lines ended by CR LF.
#ifndef ACCOUNT_SRC_UNFILLED_UNFILLED_CSV_EXPORT_H_
#define ACCOUNT_SRC_UNFILLED_UNFILLED_CSV_EXPORT_H_

#include <vector>

#include "mfc/c_string.h"

namespace account::unfilled {

CString CsvLine(const std::vector<CString>& fields);

}  // namespace account::unfilled

#endif  // ACCOUNT_SRC_UNFILLED_UNFILLED_CSV_EXPORT_H_
