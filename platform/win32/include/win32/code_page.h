// Code page conversions between narrow text and UTF-16, with Win32's signatures and rules.
//
// Supported code pages: 936 (GBK, the ANSI code page here, CP_ACP, as on the Chinese-locale
// systems the terminal serves), 437 (CP_OEMCP), 1252, 950 (Big5) and 65001 (UTF-8). CP_THREAD_ACP is the ANSI code page
// of the thread locale (see "win32/locale.h"). The single- and double-byte pages go through glibc's iconv, with
// descriptors cached per thread; UTF-8 is converted here. The process's C locale is never
// read or changed. All functions may be called from any thread.
//
// What replaces text that does not convert:
// - narrow to UTF-16: a byte sequence that is invalid or undefined in a single- or
//   double-byte page becomes "?" (U+003F). A lead byte whose next byte cannot be a trail
//   byte (below 0x40, 0x7F or 0xFF) is replaced alone, so the character after it survives.
//   Invalid UTF-8 becomes U+FFFD, one for each maximal invalid subsequence. With
//   MB_ERR_INVALID_CHARS the call fails with ERROR_NO_UNICODE_TRANSLATION instead.
// - UTF-16 to narrow: a character the page lacks, or an unpaired surrogate, becomes the
//   default character ("?" unless lpDefaultChar gives one) and sets *lpUsedDefaultChar.
//   There is no best-fit mapping: every call behaves as with WC_NO_BEST_FIT_CHARS. For
//   UTF-8 an unpaired surrogate becomes U+FFFD, or fails with WC_ERR_INVALID_CHARS.
// Code page 1252 keeps Windows's mapping of its five undefined bytes (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) to the C1 controls of the same value, in both directions.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_CODE_PAGE_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_CODE_PAGE_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "win32/types.h"

#define CP_ACP 0u
#define CP_OEMCP 1u
#define CP_THREAD_ACP 3u
#define CP_UTF8 65001u

#define MB_PRECOMPOSED 0x00000001u
#define MB_COMPOSITE 0x00000002u
#define MB_USEGLYPHCHARS 0x00000004u
#define MB_ERR_INVALID_CHARS 0x00000008u

#define WC_DISCARDNS 0x00000010u
#define WC_SEPCHARS 0x00000020u
#define WC_DEFAULTCHAR 0x00000040u
#define WC_ERR_INVALID_CHARS 0x00000080u
#define WC_COMPOSITECHECK 0x00000200u
#define WC_NO_BEST_FIT_CHARS 0x00000400u

// Converts cbMultiByte bytes (-1: up to and including the terminating zero, which is then
// converted and counted too) into cchWideChar UTF-16 units. With cchWideChar 0 nothing is
// written and the result is the number of units needed. Returns the number of units
// written, or 0 with GetLastError() set: ERROR_INVALID_PARAMETER (unknown code page, null
// input, cbMultiByte 0 or below -1, the same buffer for input and output),
// ERROR_INVALID_FLAGS, ERROR_INSUFFICIENT_BUFFER, ERROR_NO_UNICODE_TRANSLATION.
// MB_PRECOMPOSED, MB_COMPOSITE and MB_USEGLYPHCHARS are accepted and change nothing.
int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte, LPWSTR lpWideCharStr,
                        int cchWideChar);

// The reverse conversion, with the same length, size-query and error rules. lpDefaultChar
// (its first character) replaces what does not convert; lpUsedDefaultChar, when given, is
// set to TRUE exactly when that happened. For CP_UTF8 both must be null
// (ERROR_INVALID_PARAMETER otherwise).
int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar, LPSTR lpMultiByteStr,
                        int cbMultiByte, LPCSTR lpDefaultChar, LPBOOL lpUsedDefaultChar);

// TRUE when TestChar is a lead byte of a double-byte character in CodePage (936 and 950:
// 0x81 to 0xFE); FALSE for the single-byte pages and UTF-8.
BOOL IsDBCSLeadByteEx(UINT CodePage, BYTE TestChar);
// The same for CP_ACP (936: 0x81 to 0xFE).
BOOL IsDBCSLeadByte(BYTE TestChar);

// 936 and 437: fixed, whatever the thread's or the user's locale.
UINT GetACP();
UINT GetOEMCP();

namespace win32 {

// Whole-string conversions for the layers above. What does not convert is replaced as
// described at the top; an unsupported code page gives an empty result.
std::u16string MultiByteToWide(std::string_view text, UINT code_page);
std::string WideToMultiByte(std::u16string_view text, UINT code_page);

// UTF-8 <-> UTF-16; invalid input becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// The characters of room that the conversions through iconv (the single- and double-byte
// pages) have made on the calling thread, each filled as it is made. A conversion makes about
// as many as its text's length, however many of its characters do not convert; for the tests
// of that bound.
std::uint64_t CodePageRoomMadeForTesting();

}  // namespace win32

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_CODE_PAGE_H_
