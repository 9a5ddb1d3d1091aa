// Writing a text into a fixed-width narrow field of a packed record (cut to the field's
// width less its terminator, the rest of the field zero), and reading one.

#ifndef TORVI_COMMON_API_SRC_COMM_DATA_RECORD_TEXT_H_
#define TORVI_COMMON_API_SRC_COMM_DATA_RECORD_TEXT_H_

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace common_api {

template <std::size_t N>
void StoreText(char (&field)[N], std::string_view text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), text.size() < N ? text.size() : N - 1);
}

// The text of a field: up to its first zero, or all of it.
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

// Whether `text` fits a field of N characters with its terminator.
template <std::size_t N>
bool FitsField(const char (&)[N], std::string_view text) {
  return text.size() < N;
}

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_COMM_DATA_RECORD_TEXT_H_
