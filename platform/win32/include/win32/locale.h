// Locale identifiers and the locale fields the system reads, for the three locales it
// speaks: 1033 (English, United States), 2052 (Chinese, simplified) and 1028 (Chinese,
// traditional). Field values are Windows's defaults for those locales, unless the user (or
// a program, with SetLocaleInfoW) changed a field of the user's own locale; reads with
// LOCALE_NOUSEROVERRIDE answer the default.
//
// The system locale is fixed at 1033; the ANSI code page (CP_ACP) is fixed at 936 apart
// from it, so that Chinese text survives the narrow calls (see "win32/code_page.h"). The
// user's default locale is a setting: the environment variable TORVI_USER_LCID (decimal, or
// hexadecimal after "0x"), read at each call, 1033 when unset or not one of the three. The
// thread locale follows the user's default. All functions may be called from any thread.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_LOCALE_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_LOCALE_H_

#include "win32/types.h"

using LCTYPE = DWORD;

#define LANG_NEUTRAL 0x00
#define LANG_CHINESE 0x04
#define LANG_ENGLISH 0x09
#define SUBLANG_NEUTRAL 0x00
#define SUBLANG_DEFAULT 0x01
#define SUBLANG_ENGLISH_US 0x01
#define SUBLANG_CHINESE_TRADITIONAL 0x01
#define SUBLANG_CHINESE_SIMPLIFIED 0x02
#define SORT_DEFAULT 0x0

#define MAKELCID(lgid, srtid) \
  (static_cast<DWORD>((static_cast<DWORD>(static_cast<WORD>(srtid)) << 16) | static_cast<WORD>(lgid)))
#define LANGIDFROMLCID(lcid) (static_cast<WORD>(lcid))

#define LOCALE_NEUTRAL 0x0000u
#define LOCALE_USER_DEFAULT 0x0400u
#define LOCALE_SYSTEM_DEFAULT 0x0800u

// Modifiers that may be or-ed into an LCTYPE.
#define LOCALE_NOUSEROVERRIDE 0x80000000u
#define LOCALE_USE_CP_ACP 0x40000000u

#define LOCALE_ILANGUAGE 0x00000001u
#define LOCALE_IDEFAULTCODEPAGE 0x0000000Bu
#define LOCALE_IDEFAULTANSICODEPAGE 0x00001004u
#define LOCALE_SDECIMAL 0x0000000Eu
#define LOCALE_STHOUSAND 0x0000000Fu
#define LOCALE_SGROUPING 0x00000010u
#define LOCALE_IDIGITS 0x00000011u
#define LOCALE_ILZERO 0x00000012u
#define LOCALE_INEGNUMBER 0x00001010u
#define LOCALE_SCURRENCY 0x00000014u
#define LOCALE_SMONDECIMALSEP 0x00000016u
#define LOCALE_SMONTHOUSANDSEP 0x00000017u
#define LOCALE_SMONGROUPING 0x00000018u
#define LOCALE_ICURRDIGITS 0x00000019u
#define LOCALE_ICURRENCY 0x0000001Bu
#define LOCALE_INEGCURR 0x0000001Cu
#define LOCALE_SDATE 0x0000001Du
#define LOCALE_STIME 0x0000001Eu
#define LOCALE_SSHORTDATE 0x0000001Fu
#define LOCALE_SLONGDATE 0x00000020u
#define LOCALE_IDATE 0x00000021u
#define LOCALE_ITIME 0x00000023u
#define LOCALE_S1159 0x00000028u
#define LOCALE_S2359 0x00000029u
#define LOCALE_STIMEFORMAT 0x00001003u

// Copies the field into lpLCData and returns the number of characters written, the
// terminating zero included. With cchData 0 nothing is written and the result is the size
// needed. Returns 0 with GetLastError() set: ERROR_INVALID_PARAMETER (a locale not
// supported, a negative size, a null buffer with a size), ERROR_INVALID_FLAGS (a field or
// modifier not supported), ERROR_INSUFFICIENT_BUFFER.
int GetLocaleInfoW(LCID Locale, LCTYPE LCType, LPWSTR lpLCData, int cchData);
// The narrow form counts bytes, in the locale's ANSI code page (CP_ACP with
// LOCALE_USE_CP_ACP).
int GetLocaleInfoA(LCID Locale, LCTYPE LCType, LPSTR lpLCData, int cchData);
inline int GetLocaleInfo(LCID Locale, LCTYPE LCType, LPTSTR lpLCData, int cchData) {
  return GetLocaleInfoW(Locale, LCType, lpLCData, cchData);
}

// Changes a field of the user's locale (LOCALE_USER_DEFAULT, or that locale's own number),
// as the regional settings do; the change lasts for the process. FALSE with
// ERROR_INVALID_PARAMETER for another locale or a null text, ERROR_INVALID_FLAGS for a
// field not supported or a modifier. Programs that show numbers learn of it from
// WM_SETTINGCHANGE.
BOOL SetLocaleInfoW(LCID Locale, LCTYPE LCType, LPCWSTR lpLCData);
inline BOOL SetLocaleInfo(LCID Locale, LCTYPE LCType, LPCWSTR lpLCData) {
  return SetLocaleInfoW(Locale, LCType, lpLCData);
}

// The number format of GetNumberFormatW: fraction digits, a leading zero before the point
// (0 or 1), the digit grouping (3 for 1,234,567; 32 for 12,34,567; a trailing 0 groups once
// only: 30 for 1234,567; 0 for none), the separators and the negative form (0 "(1.1)",
// 1 "-1.1", 2 "- 1.1", 3 "1.1-", 4 "1.1 -").
struct NUMBERFMTW {
  UINT NumDigits;
  UINT LeadingZero;
  UINT Grouping;
  LPWSTR lpDecimalSep;
  LPWSTR lpThousandSep;
  UINT NegativeOrder;
};
using NUMBERFMT = NUMBERFMTW;

// `lpValue` (an optional "-", digits, and an optional "." with digits) in the locale's
// number form, or in `lpFormat`'s when it is given (then dwFlags must be 0): rounded half
// away from zero, or padded with zeros, to the fraction digits. Returns the characters
// written, the terminator included; with cchNumber 0 the size needed. 0 with GetLastError():
// ERROR_INVALID_PARAMETER (a value that is no such number, a locale not supported, a
// buffer that does not match its size), ERROR_INVALID_FLAGS, ERROR_INSUFFICIENT_BUFFER.
int GetNumberFormatW(LCID Locale, DWORD dwFlags, LPCWSTR lpValue, const NUMBERFMTW* lpFormat, LPWSTR lpNumberStr,
                     int cchNumber);
inline int GetNumberFormat(LCID Locale, DWORD dwFlags, LPCWSTR lpValue, const NUMBERFMTW* lpFormat, LPWSTR lpNumberStr,
                           int cchNumber) {
  return GetNumberFormatW(Locale, dwFlags, lpValue, lpFormat, lpNumberStr, cchNumber);
}

LCID GetUserDefaultLCID();
LCID GetSystemDefaultLCID();
LANGID GetUserDefaultLangID();
LANGID GetSystemDefaultLangID();
LCID GetThreadLocale();

namespace win32 {

// Makes GetUserDefaultLCID() return `locale` (one of the three) whatever the environment
// says; 0 goes back to the environment.
void SetUserDefaultLCIDForTesting(LCID locale);
// Forgets every SetLocaleInfoW.
void ClearLocaleOverridesForTesting();

}  // namespace win32

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_LOCALE_H_
