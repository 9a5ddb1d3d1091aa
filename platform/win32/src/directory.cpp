#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "file_util.h"
#include "utf16.h"
#include "win32/file.h"
#include "win32/path_map.h"

using namespace win32::internal;

namespace {

std::u16string CurrentDirectory() {
  std::vector<char> buffer(PATH_MAX);
  while (!getcwd(buffer.data(), buffer.size())) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  return win32::ToWindowsPath(buffer.data());
}

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

// Joins `path` to the current directory when relative and resolves "." and ".." by text.
std::u16string FullPath(std::u16string_view path) {
  std::u16string text(path);
  if (text.size() >= 2 && text[1] == u':') text.erase(0, 2);
  if (text.empty() || !IsSeparator(text[0])) text = CurrentDirectory() + u"\\" + text;
  const bool trailing = IsSeparator(text.back());
  std::vector<std::u16string> parts;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    const std::u16string part = text.substr(start, end - start);
    if (part == u"..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != u".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::u16string out;
  for (const auto& part : parts) out += u"\\" + part;
  if (out.empty() || trailing) out += u"\\";
  return out;
}

}  // namespace

DWORD GetCurrentDirectoryW(DWORD buffer_length, LPWSTR buffer) {
  const std::u16string current = CurrentDirectory();
  if (current.empty()) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return 0;
  }
  return CopyToBuffer(current, buffer, buffer_length);
}

BOOL SetCurrentDirectoryW(LPCWSTR path) {
  const std::string native = win32::ToNativePath(View(path));
  return chdir(native.c_str()) == 0 ? TRUE : FailFromErrno(native);
}

DWORD GetTempPathW(DWORD buffer_length, LPWSTR buffer) {
  std::u16string folder = win32::ToWindowsPath(win32::TempFolder());
  if (folder.empty() || folder.back() != u'\\') folder += u'\\';
  return CopyToBuffer(folder, buffer, buffer_length);
}

DWORD GetFullPathNameW(LPCWSTR file_name, DWORD buffer_length, LPWSTR buffer, LPWSTR* file_part) {
  if (View(file_name).empty()) {
    SetLastError(ERROR_INVALID_NAME);
    return 0;
  }
  const std::u16string full = FullPath(View(file_name));
  const DWORD result = CopyToBuffer(full, buffer, buffer_length);
  if (file_part && result < buffer_length) {
    const size_t slash = full.find_last_of(u'\\');
    *file_part = slash + 1 < full.size() ? buffer + slash + 1 : nullptr;
  }
  return result;
}
