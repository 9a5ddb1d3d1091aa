// Copies into the fixed-width text fields of the requests the shell's dialogs send: cut to
// the field's width, ended by a zero.

#ifndef TORVI_TORVI_SRC_FIXED_FIELDS_H_
#define TORVI_TORVI_SRC_FIXED_FIELDS_H_

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace torvi {

template <std::size_t N>
void CopyCut(char (&field)[N], const std::string& text) {
  const std::size_t length = std::min(text.size(), N - 1);
  std::memcpy(field, text.data(), length);
  field[length] = '\0';
}

}  // namespace torvi

#endif  // TORVI_TORVI_SRC_FIXED_FIELDS_H_
