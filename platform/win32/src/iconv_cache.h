// iconv descriptors are costly to open, so each thread keeps the ones it has used open
// until it exits. A descriptor is only ever used by the thread that opened it.

#ifndef PLATFORM_WIN32_SRC_ICONV_CACHE_H_
#define PLATFORM_WIN32_SRC_ICONV_CACHE_H_

#include <iconv.h>

namespace win32::internal {

// The descriptor converting `from` into `to`, reset to its initial state, or
// (iconv_t)-1 when glibc does not know one of the names. Names must be string literals.
iconv_t ThreadIconv(const char* to, const char* from);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_ICONV_CACHE_H_
