// The code pages that belong to a locale, for CP_THREAD_ACP and GetLocaleInfo.

#ifndef PLATFORM_WIN32_SRC_LOCALE_CODE_PAGES_H_
#define PLATFORM_WIN32_SRC_LOCALE_CODE_PAGES_H_

#include "win32/types.h"

namespace win32::internal {

// The ANSI code page of `locale` (1252, 936 or 950); 1252 for a locale not supported.
UINT AnsiCodePageOfLocale(LCID locale);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_LOCALE_CODE_PAGES_H_
