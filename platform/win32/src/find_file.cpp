#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "case_fold.h"
#include "file_util.h"
#include "kernel_object.h"
#include "utf16.h"
#include "wildcard.h"
#include "win32/file.h"
#include "win32/path_map.h"

using namespace win32::internal;

namespace {

class FindObject : public KernelObject {
 public:
  explicit FindObject(std::vector<WIN32_FIND_DATAW> entries) : entries_(std::move(entries)) {}
  bool Next(WIN32_FIND_DATAW* data) {
    if (next_ >= entries_.size()) return false;
    *data = entries_[next_++];
    return true;
  }

 private:
  const std::vector<WIN32_FIND_DATAW> entries_;
  size_t next_ = 0;
};

struct Entry {
  std::u16string name;
  std::u16string sort_key;
  WIN32_FIND_DATAW data;
};

WIN32_FIND_DATAW FindData(const std::u16string& name, const std::string& native_path) {
  WIN32_FIND_DATAW data{};
  struct stat st;
  if (stat(native_path.c_str(), &st) == 0 || lstat(native_path.c_str(), &st) == 0) {
    data.dwFileAttributes = AttributesFromStat(st) | LinkAttribute(native_path);
    data.ftCreationTime = ToFileTime(st.st_mtim);
    data.ftLastAccessTime = ToFileTime(st.st_atim);
    data.ftLastWriteTime = ToFileTime(st.st_mtim);
    const auto size = S_ISDIR(st.st_mode) ? 0 : static_cast<ULONGLONG>(st.st_size);
    data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(size);
  }
  const size_t length = std::min<size_t>(name.size(), MAX_PATH - 1);
  std::copy_n(name.begin(), length, data.cFileName);
  return data;
}

std::string JoinNative(const std::string& folder, std::string_view name) {
  return folder == "/" ? "/" + std::string(name) : folder + "/" + std::string(name);
}

// "." and ".." sort first, the rest by their folded names, as an NTFS folder lists them.
std::vector<Entry> ListFolder(const std::string& folder, std::u16string_view pattern) {
  std::vector<Entry> entries;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return entries;
  while (dirent* entry = readdir(dir)) {
    const std::string_view native_name(entry->d_name);
    if (folder == "/" && (native_name == "." || native_name == "..")) continue;
    std::u16string name = Utf8ToUtf16(native_name);
    if (!MatchesPattern(pattern, name)) continue;
    std::u16string key = native_name == "." ? u"\1" : native_name == ".." ? u"\2" : FoldCase(name);
    WIN32_FIND_DATAW data = FindData(name, JoinNative(folder, native_name));
    entries.push_back({std::move(name), std::move(key), data});
  }
  closedir(dir);
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.sort_key != b.sort_key ? a.sort_key < b.sort_key : a.name < b.name;
  });
  return entries;
}

}  // namespace

HANDLE FindFirstFileW(LPCWSTR pattern_text, LPWIN32_FIND_DATAW find_data) {
  const std::u16string_view pattern = View(pattern_text);
  const size_t cut = pattern.find_last_of(u"\\/");
  const std::u16string_view folder_part =
      cut == std::u16string_view::npos ? std::u16string_view() : pattern.substr(0, cut + 1);
  const std::u16string_view name_pattern = cut == std::u16string_view::npos ? pattern : pattern.substr(cut + 1);
  if (name_pattern.empty() || !find_data) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  const std::string folder = folder_part.empty() ? "." : win32::ToNativePath(folder_part);
  struct stat st;
  if (!StatPath(folder, &st) || !S_ISDIR(st.st_mode)) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  std::vector<WIN32_FIND_DATAW> found;
  for (auto& entry : ListFolder(folder, name_pattern)) found.push_back(entry.data);
  if (found.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  auto find = std::make_shared<FindObject>(std::move(found));
  find->Next(find_data);
  SetLastError(ERROR_SUCCESS);
  return AddHandle(std::move(find));
}

BOOL FindNextFileW(HANDLE handle, LPWIN32_FIND_DATAW find_data) {
  auto find = LookupHandleAs<FindObject>(handle);
  if (!find) return FALSE;
  if (!find->Next(find_data)) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  return TRUE;
}

BOOL FindClose(HANDLE handle) {
  if (!LookupHandleAs<FindObject>(handle)) return FALSE;
  RemoveHandle(handle);
  return TRUE;
}
