// Reading a flag text (StatusFlag) by position, counted from 1. A flag field is read only
// within its width, so a field without a terminator is never read past; a position beyond
// the text's end is '0'.

#ifndef TORVI_COMMON_API_SRC_SYMBOLS_STATUS_FLAG_H_
#define TORVI_COMMON_API_SRC_SYMBOLS_STATUS_FLAG_H_

#include <cstddef>
#include <cstring>
#include <string_view>

namespace common_api {

// The width of the StatusFlag fields of the symbol and class records.
inline constexpr std::size_t kStatusFlagWidth = 50;

// The text of a flag field of `width` characters, up to its terminator.
inline std::string_view FlagText(const char* field, std::size_t width = kStatusFlagWidth) {
  return field ? std::string_view(field, strnlen(field, width)) : std::string_view();
}

inline char FlagAt(std::string_view flags, int position) {
  return position >= 1 && static_cast<std::size_t>(position) <= flags.size() ? flags[position - 1] : '0';
}

inline bool FlagIsOne(std::string_view flags, int position) { return FlagAt(flags, position) == '1'; }

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_SYMBOLS_STATUS_FLAG_H_
