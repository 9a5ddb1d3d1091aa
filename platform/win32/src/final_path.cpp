// GetFinalPathNameByHandleW: the kernel's own name of the descriptor behind the handle.
#include <unistd.h>

#include <climits>
#include <string>

#include "file_descriptor.h"
#include "utf16.h"
#include "win32/file.h"
#include "win32/path_map.h"

using namespace win32::internal;

DWORD GetFinalPathNameByHandleW(HANDLE file, LPWSTR buffer, DWORD buffer_length, DWORD flags) {
  if (flags != FILE_NAME_NORMALIZED) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const int fd = FileDescriptorOf(file);
  if (fd < 0) return 0;
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  std::string target(PATH_MAX, '\0');
  const ssize_t length = readlink(link.c_str(), target.data(), target.size());
  if (length <= 0 || static_cast<size_t>(length) >= target.size() || target[0] != '/') {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return 0;
  }
  target.resize(static_cast<size_t>(length));
  return CopyToBuffer(win32::ToWindowsPath(target), buffer, buffer_length);
}
