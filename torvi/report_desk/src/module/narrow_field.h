// A narrow text field of a server record, read no further than its first zero or its width,
// as a wide text from the code page.

#ifndef TORVI_REPORT_DESK_SRC_MODULE_NARROW_FIELD_H_
#define TORVI_REPORT_DESK_SRC_MODULE_NARROW_FIELD_H_

#include <cstring>
#include <string>

#include "mfc/c_string.h"
#include "mfc/string_conversion.h"

namespace report_desk {

template <size_t N>
CString NarrowField(const char (&field)[N]) {
  return CString(CA2W(std::string(field, strnlen(field, N)).c_str(), CP_ACP));
}

}  // namespace report_desk

#endif  // TORVI_REPORT_DESK_SRC_MODULE_NARROW_FIELD_H_
