// Small UTF-16 helpers for paths, names and registry text inside this layer.

#ifndef PLATFORM_WIN32_SRC_UTF16_H_
#define PLATFORM_WIN32_SRC_UTF16_H_

#include <string>
#include <string_view>

#include "win32/code_page.h"
#include "win32/types.h"

namespace win32::internal {

using win32::Utf16ToUtf8;
using win32::Utf8ToUtf16;

// A null pointer reads as the empty text, as the Win32 calls treat an absent name.
inline std::u16string_view View(const WCHAR* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

// Copies `text` and its terminator into a caller's buffer of `capacity` characters.
// Returns the length without the terminator, or the size needed (terminator included)
// when the buffer is too small, as GetCurrentDirectory and friends answer.
DWORD CopyToBuffer(std::u16string_view text, WCHAR* buffer, DWORD capacity);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_UTF16_H_
