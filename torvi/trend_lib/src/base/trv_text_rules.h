// The C runtime's character rules that the library's strings use, for UTF-16 code units.

#ifndef TORVI_TREND_LIB_SRC_BASE_TRV_TEXT_RULES_H_
#define TORVI_TREND_LIB_SRC_BASE_TRV_TEXT_RULES_H_

#include "win32/types.h"

namespace trv {

// White space as the runtime's iswspace classifies it: the ASCII controls 9-13 and the blank,
// and the Unicode space separators.
constexpr bool IsSpace(WCHAR c) {
  if (c == 0x20 || (c >= 0x09 && c <= 0x0D)) return true;
  if (c < 0x85) return false;
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace trv

#endif  // TORVI_TREND_LIB_SRC_BASE_TRV_TEXT_RULES_H_
