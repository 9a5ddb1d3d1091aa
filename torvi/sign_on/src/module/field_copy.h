// Copying a text into a fixed-width record field: at most size - 1 characters and the
// terminator. Entries are limited at input, so nothing the user typed is cut here.

#ifndef TORVI_SIGN_ON_SRC_MODULE_FIELD_COPY_H_
#define TORVI_SIGN_ON_SRC_MODULE_FIELD_COPY_H_

#include <algorithm>
#include <cstddef>

#include "mfc/c_string.h"

namespace sign_on {

inline void CopyIntoField(WCHAR* field, std::size_t size, const CString& text) {
  const std::size_t count = std::min(size - 1, static_cast<std::size_t>(text.GetLength()));
  std::copy(text.GetString(), text.GetString() + count, field);
  field[count] = 0;
}

template <std::size_t N>
void CopyIntoField(WCHAR (&field)[N], const CString& text) {
  CopyIntoField(field, N, text);
}

}  // namespace sign_on

#endif  // TORVI_SIGN_ON_SRC_MODULE_FIELD_COPY_H_
