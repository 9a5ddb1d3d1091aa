// The download cache's entries (DeleteUrlCacheEntry). URLDownloadToFileW (urlmon.h) keeps
// no cache: every download asks the server, and no address ever has an entry.
#pragma once

#include "win32/types.h"

// FALSE with ERROR_FILE_NOT_FOUND, as for any address without an entry;
// ERROR_INVALID_PARAMETER for a null address. Any thread.
BOOL DeleteUrlCacheEntryW(LPCWSTR url);
