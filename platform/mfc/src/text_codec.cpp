/*
 * Passes conversion and formatting on to the win32 layer; FormatInto empties its output first, so
 * neither the format nor an argument may point into that string.
 */
#include "text_codec.h"

#include "win32/code_page.h"
#include "win32/format.h"

namespace mfc::detail {

std::u16string Widen(std::string_view text, UINT codePage) { return win32::MultiByteToWide(text, codePage); }

std::string Narrow(std::u16string_view text, UINT codePage) { return win32::WideToMultiByte(text, codePage); }

void FormatInto(std::u16string& out, const char16_t* format, va_list args) {
  out.clear();
  win32::FormatV(out, format, args);
}

void FormatInto(std::string& out, const char* format, va_list args) {
  out.clear();
  win32::FormatV(out, format, args);
}

}  // namespace mfc::detail
