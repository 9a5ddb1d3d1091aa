// UTF-8 <-> UTF-16 with the replacement rules of MultiByteToWideChar and
// WideCharToMultiByte for CP_UTF8.

#ifndef PLATFORM_WIN32_SRC_UTF8_H_
#define PLATFORM_WIN32_SRC_UTF8_H_

#include <string>
#include <string_view>

namespace win32::internal {

// Appends the UTF-16 form of `in` to `out`. Each maximal invalid subsequence becomes one
// U+FFFD; with `stop_on_invalid` the first one makes the call return false instead.
bool AppendUtf8AsUtf16(std::string_view in, bool stop_on_invalid, std::u16string& out);

// Appends the UTF-8 form of `in` to `out`. An unpaired surrogate becomes U+FFFD; with
// `stop_on_invalid` it makes the call return false instead.
bool AppendUtf16AsUtf8(std::u16string_view in, bool stop_on_invalid, std::string& out);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_UTF8_H_
