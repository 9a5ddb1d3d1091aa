// Case-insensitive comparison of names, as Windows compares file and registry names:
// each UTF-16 unit is upper-cased on its own, without a locale.
//
// Covers the scripts names here are written in (Latin, Greek, Cyrillic, full-width
// Latin); CJK text has no case and compares as it stands.

#ifndef PLATFORM_WIN32_SRC_CASE_FOLD_H_
#define PLATFORM_WIN32_SRC_CASE_FOLD_H_

#include <string>
#include <string_view>

namespace win32::internal {

char16_t FoldCase(char16_t c);
std::u16string FoldCase(std::u16string_view text);
bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b);

// UTF-8 forms, for names read from the Linux file system.
std::u16string FoldCaseUtf8(std::string_view text);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_CASE_FOLD_H_
