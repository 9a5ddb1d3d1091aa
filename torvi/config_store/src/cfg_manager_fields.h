// Reading and writing the fixed-width wide texts of the configuration records.

#ifndef TORVI_CONFIG_STORE_SRC_CFG_MANAGER_FIELDS_H_
#define TORVI_CONFIG_STORE_SRC_CFG_MANAGER_FIELDS_H_

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "config_store/port_text.h"
#include "win32/types.h"

namespace config_store {

// The field's text: up to its first zero unit, never beyond its width.
template <std::size_t N>
std::u16string_view FieldText(const WCHAR (&field)[N]) {
  const WCHAR* end = std::find(field, field + N, u'\0');
  return std::u16string_view(field, static_cast<std::size_t>(end - field));
}

// Cuts `text` to the width less one and zero-fills the rest of the field.
template <std::size_t N>
void SetField(WCHAR (&field)[N], std::u16string_view text) {
  const std::size_t length = std::min(text.size(), N - 1);
  std::copy_n(text.data(), length, field);
  std::fill(field + length, field + N, u'\0');
}

inline const char16_t* SwitchText(int value) { return value == 1 ? u"TRUE" : u"FALSE"; }
// Only the exact text "TRUE" is on.
inline int SwitchValue(std::u16string_view text) { return text == u"TRUE" ? 1 : 0; }

}  // namespace config_store

#endif  // TORVI_CONFIG_STORE_SRC_CFG_MANAGER_FIELDS_H_
