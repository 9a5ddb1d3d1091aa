// The narrow fields of the records as texts, and texts into request fields, in the ANSI
// code page.

#ifndef TORVI_CHILD_ORDER_SRC_SPLIT_SPLIT_FIELD_TEXTS_H_
#define TORVI_CHILD_ORDER_SRC_SPLIT_SPLIT_FIELD_TEXTS_H_

#include <cstddef>
#include <string>

#include "mfc/c_string.h"

namespace split_fields {

// The bytes of a narrow field up to its first zero or its width, as UTF-16.
CString Wide(const char* field, std::size_t width);
template <std::size_t N>
CString Wide(const char (&field)[N]) {
  return Wide(field, N);
}

std::string Narrow(const CString& text);

// Copies `text` with its terminating zero when it fits the field; otherwise leaves the
// field empty and answers false, so that no identifier is ever sent cut.
bool CopyWhole(char* field, std::size_t width, const std::string& text);
template <std::size_t N>
bool CopyWhole(char (&field)[N], const std::string& text) {
  return CopyWhole(field, N, text);
}

CString IntText(int value);

}  // namespace split_fields

#endif  // TORVI_CHILD_ORDER_SRC_SPLIT_SPLIT_FIELD_TEXTS_H_
