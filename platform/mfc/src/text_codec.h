// The seams of CStringT onto the win32 text layer: code page conversion and the printf engine.

#ifndef PLATFORM_MFC_SRC_TEXT_CODEC_H_
#define PLATFORM_MFC_SRC_TEXT_CODEC_H_

#include <cstdarg>
#include <string>
#include <string_view>

#include "win32/types.h"

namespace mfc::detail {

// CP_ACP, the narrow texts' code page.
constexpr UINT kAnsiCodePage = 0;

std::u16string Widen(std::string_view text, UINT codePage);
std::string Narrow(std::u16string_view text, UINT codePage);

// Replaces out with the formatted text.
void FormatInto(std::u16string& out, const char16_t* format, va_list args);
void FormatInto(std::string& out, const char* format, va_list args);

}  // namespace mfc::detail

#endif  // PLATFORM_MFC_SRC_TEXT_CODEC_H_
