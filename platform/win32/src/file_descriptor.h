// The descriptor behind a file handle, for the calls that work on the file itself.

#ifndef PLATFORM_WIN32_SRC_FILE_DESCRIPTOR_H_
#define PLATFORM_WIN32_SRC_FILE_DESCRIPTOR_H_

#include "win32/types.h"

namespace win32::internal {

// The open descriptor of a file handle (still owned by the handle), or -1 with
// ERROR_INVALID_HANDLE set.
int FileDescriptorOf(HANDLE file);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_FILE_DESCRIPTOR_H_
