// The record fields of the administration requests and the installation's settings they use.
// Texts go to the server in the thread's ANSI code page. UI thread.

#ifndef TORVI_TORVI_ADMIN_INCLUDE_ADMIN_ADMIN_FIELDS_H_
#define TORVI_TORVI_ADMIN_INCLUDE_ADMIN_ADMIN_FIELDS_H_

#include <cstddef>

#include "mfc/c_string.h"

namespace admin {

// An identifier or a password: copied whole when its bytes and the terminating NUL fit in
// `size`, refused (false, the field left empty) otherwise; never cut.
bool CopyWholeText(char* field, std::size_t size, const CString& text);
// A free text: as many whole characters as fit in `size` less the terminating NUL.
void CopyCutText(char* field, std::size_t size, const CString& text);
// A received text: the field's bytes up to the first NUL (or all of them), converted back.
CString ReadText(const char* field, std::size_t size);
template <std::size_t N>
CString FieldText(const char (&field)[N]) {
  return ReadText(field, N);
}

// The installation's DefaultResetPassword (attribute of the root of Config\AdminSettings.xml
// in the installation folder): eight decimal digits, or empty when unset or malformed.
CString DefaultResetPassword();
// Whether the text is a usable default password: eight decimal digits.
bool IsDefaultResetPassword(const CString& text);

}  // namespace admin

#endif  // TORVI_TORVI_ADMIN_INCLUDE_ADMIN_ADMIN_FIELDS_H_
