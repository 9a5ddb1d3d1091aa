// The download cache's entries (DeleteUrlCacheEntry). URLDownloadToFileW (urlmon.h) keeps
// no cache: every download asks the server, and no address ever has an entry.

#ifndef PLATFORM_WIN32_INET_INCLUDE_WIN32_WININET_H_
#define PLATFORM_WIN32_INET_INCLUDE_WIN32_WININET_H_

#include "win32/types.h"

// FALSE with ERROR_FILE_NOT_FOUND, as for any address without an entry;
// ERROR_INVALID_PARAMETER for a null address. Any thread.
BOOL DeleteUrlCacheEntryW(LPCWSTR url);

#endif  // PLATFORM_WIN32_INET_INCLUDE_WIN32_WININET_H_
