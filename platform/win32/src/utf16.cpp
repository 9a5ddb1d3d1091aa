/*
 * Copies text whole or not at all: a null or short buffer stays untouched and the needed size is
 * returned.
 */
#include "utf16.h"

#include <algorithm>

namespace win32::internal {

DWORD CopyToBuffer(std::u16string_view text, WCHAR* buffer, DWORD capacity) {
  const auto needed = static_cast<DWORD>(text.size() + 1);
  if (!buffer || capacity < needed) return needed;
  std::copy(text.begin(), text.end(), buffer);
  buffer[text.size()] = u'\0';
  return static_cast<DWORD>(text.size());
}

}  // namespace win32::internal
