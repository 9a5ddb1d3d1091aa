// The records' narrow fields as texts and texts into request fields, in the ANSI code page.

#ifndef TORVI_CREDIT_SIGNOFF_SRC_CREDIT_FIELDS_H_
#define TORVI_CREDIT_SIGNOFF_SRC_CREDIT_FIELDS_H_

#include <cstddef>
#include <string>

#include "mfc/c_string.h"
#include "win32/types.h"

namespace credit_fields {

// The bytes of a narrow field up to its first zero or its width, as UTF-16.
CString Wide(const char* field, std::size_t width);
template <std::size_t N>
CString Wide(const char (&field)[N]) {
  return Wide(field, N);
}
// A wide field up to its first zero or its width.
CString WideField(const WCHAR* field, std::size_t width);
template <std::size_t N>
CString WideField(const WCHAR (&field)[N]) {
  return WideField(field, N);
}

std::string Narrow(const CString& text);
// The text in the ANSI code page cut at a character boundary to at most `bytes` bytes.
std::string NarrowCut(const CString& text, std::size_t bytes);

// Copies `text` with its terminating zero when it fits the field; otherwise leaves the
// field empty and answers false, so that no identifier is ever sent cut.
bool CopyWhole(char* field, std::size_t width, const std::string& text);
template <std::size_t N>
bool CopyWhole(char (&field)[N], const std::string& text) {
  return CopyWhole(field, N, text);
}

}  // namespace credit_fields

#endif  // TORVI_CREDIT_SIGNOFF_SRC_CREDIT_FIELDS_H_
