// Text conversions at the edges of the A forms and of the window table.

#ifndef PLATFORM_WIN32_UI_SRC_TEXT_CONVERT_H_
#define PLATFORM_WIN32_UI_SRC_TEXT_CONVERT_H_

#include <string>
#include <string_view>

#include "win32/types.h"

namespace win32::internal {

// Text of the ANSI code page to UTF-16 and back (for the A forms).
std::u16string FromAnsi(LPCSTR text);
std::string ToAnsi(std::u16string_view text);
// A name pointer that may be an atom or resource number (IS_INTRESOURCE).
bool IsAtomName(LPCWSTR name);
// An A form's class name as its W form takes it: an atom or resource number passes as it
// is, text is converted and kept while this lives.
class WideClassName {
 public:
  explicit WideClassName(LPCSTR name);
  WideClassName(const WideClassName&) = delete;
  WideClassName& operator=(const WideClassName&) = delete;

  LPCWSTR get() const { return name_; }

 private:
  std::u16string text_;
  LPCWSTR name_;
};
// The name as text, "#123" for an atom.
std::u16string NameKey(LPCWSTR name);
// Case-insensitive equality of names (ASCII and the common Latin letters fold).
bool NamesEqual(std::u16string_view a, std::u16string_view b);
// The same comparison of `text`'s start with `prefix`.
bool StartsWithName(std::u16string_view text, std::u16string_view prefix);
std::u16string_view View(LPCWSTR text);
// Copies into a caller's buffer as Win32 does: at most count - 1 characters and a
// terminator; the number copied.
int CopyOut(std::u16string_view text, LPWSTR buffer, int count);
int CopyOutAnsi(std::u16string_view text, LPSTR buffer, int count);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_TEXT_CONVERT_H_
