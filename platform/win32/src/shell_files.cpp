#include "win32/shell_files.h"

#include <sys/stat.h>

#include <cerrno>

#include "file_util.h"
#include "utf16.h"
#include "wildcard.h"
#include "win32/file.h"
#include "win32/path_map.h"

using namespace win32::internal;

namespace {

// Deletes one name of an FO_DELETE list; a pattern in the last part deletes each match.
DWORD DeleteOne(std::u16string_view name) {
  const size_t cut = name.find_last_of(u"\\/");
  const std::u16string_view last = cut == std::u16string_view::npos ? name : name.substr(cut + 1);
  if (!HasWildcards(last)) {
    const std::string native = win32::ToNativePath(name);
    struct stat st;
    if (lstat(native.c_str(), &st) != 0) return ErrorFromErrno(errno, native);
    const int error = RemoveTree(native);
    return error ? ErrorFromErrno(error, native) : ERROR_SUCCESS;
  }
  WIN32_FIND_DATAW data;
  const std::u16string pattern(name);
  HANDLE find = FindFirstFileW(pattern.c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return GetLastError();
  const std::u16string folder(name.substr(0, cut == std::u16string_view::npos ? 0 : cut + 1));
  DWORD result = ERROR_SUCCESS;
  do {
    const std::u16string entry(data.cFileName);
    if (entry == u"." || entry == u"..") continue;
    const std::string native = win32::ToNativePath(folder + entry);
    if (const int error = RemoveTree(native); error && result == ERROR_SUCCESS) {
      result = ErrorFromErrno(error, native);
    }
  } while (FindNextFileW(find, &data));
  FindClose(find);
  return result;
}

}  // namespace

BOOL PathMatchSpecW(LPCWSTR file, LPCWSTR spec) {
  if (!file || !spec) return FALSE;
  const std::u16string_view path(file);
  const size_t cut = path.find_last_of(u"\\/");
  const std::u16string_view name = cut == std::u16string_view::npos ? path : path.substr(cut + 1);
  std::u16string_view rest(spec);
  while (!rest.empty()) {
    const size_t semicolon = rest.find(u';');
    std::u16string_view one = rest.substr(0, semicolon);
    while (!one.empty() && one.front() == u' ') one.remove_prefix(1);
    while (!one.empty() && one.back() == u' ') one.remove_suffix(1);
    if (!one.empty() && MatchesPattern(one, name)) return TRUE;
    if (semicolon == std::u16string_view::npos) break;
    rest.remove_prefix(semicolon + 1);
  }
  return FALSE;
}

BOOL PathFileExistsW(LPCWSTR path) {
  if (View(path).empty()) return FALSE;
  struct stat st;
  return StatPath(win32::ToNativePath(View(path)), &st) ? TRUE : FALSE;
}

int SHCreateDirectoryExW(HWND, LPCWSTR path, const SECURITY_ATTRIBUTES*) {
  const std::u16string_view text = View(path);
  const bool absolute = !text.empty() && (text[0] == u'\\' || text[0] == u'/' || (text.size() >= 3 && text[1] == u':'));
  if (!absolute) return ERROR_BAD_PATHNAME;
  const std::string native = win32::ToNativePath(text);
  struct stat st;
  if (StatPath(native, &st)) return S_ISDIR(st.st_mode) ? ERROR_ALREADY_EXISTS : ERROR_FILE_EXISTS;
  // Each missing folder from the top down; one that appears meanwhile is fine.
  for (size_t slash = 1; slash != std::string::npos; slash = native.find('/', slash + 1)) {
    const std::string prefix = native.substr(0, slash);
    if (prefix.empty() || StatPath(prefix, &st)) {
      if (!prefix.empty() && !S_ISDIR(st.st_mode)) return ERROR_PATH_NOT_FOUND;
      continue;
    }
    if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return ErrorFromErrno(errno, prefix);
  }
  if (mkdir(native.c_str(), 0777) != 0 && errno != EEXIST) return ErrorFromErrno(errno, native);
  return ERROR_SUCCESS;
}

int SHFileOperationW(LPSHFILEOPSTRUCTW operation) {
  if (!operation || !operation->pFrom) return ERROR_INVALID_PARAMETER;
  operation->fAnyOperationsAborted = FALSE;
  if (operation->wFunc != FO_DELETE) return ERROR_NOT_SUPPORTED;
  DWORD result = ERROR_SUCCESS;
  for (LPCWSTR name = operation->pFrom; *name; name += std::u16string_view(name).size() + 1) {
    const DWORD error = DeleteOne(name);
    if (error != ERROR_SUCCESS && result == ERROR_SUCCESS) result = error;
  }
  return static_cast<int>(result);
}
