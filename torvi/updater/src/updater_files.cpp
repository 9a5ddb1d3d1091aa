#include "updater/updater_files.h"

#include "crypt/digest.h"
#include "win32/file.h"
#include "win32/file_mapping.h"

namespace updater {
namespace {

bool IsPathSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

DWORD Attributes(const std::u16string& path) { return GetFileAttributesW(path.c_str()); }

class ScopedHandle {
 public:
  explicit ScopedHandle(HANDLE handle) : handle_(handle) {}
  ~ScopedHandle() {
    if (handle_ && handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ && handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

// Replaces the file with `bytes`, never through a link as its own name; with `flush` the
// bytes are on the disk before it answers. Nothing to write needs no flush.
bool ReplaceFileBytes(const std::u16string& path, const std::string& bytes, bool flush) {
  ScopedHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file.valid()) return false;
  if (bytes.empty()) return true;
  DWORD written = 0;
  return WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size() && (!flush || FlushFileBuffers(file.get()));
}

}  // namespace

bool FileExists(const std::u16string& path) {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsReadOnlyFile(const std::u16string& path) {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

bool GetFileLength(const std::u16string& path, std::uint64_t* length) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return false;
  }
  *length = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return true;
}

bool ReadWholeFile(const std::u16string& path, std::string* bytes) {
  ScopedHandle file(
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return false;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > 0x7FFFFFFF) return false;
  bytes->assign(static_cast<std::size_t>(size.QuadPart), '\0');
  DWORD read = 0;
  return bytes->empty() || (ReadFile(file.get(), bytes->data(), static_cast<DWORD>(bytes->size()), &read, nullptr) &&
                            read == bytes->size());
}

bool WriteWholeFile(const std::u16string& path, const std::string& bytes) {
  return ReplaceFileBytes(path, bytes, false);
}

bool DeleteFileIfPresent(const std::u16string& path) {
  if (Attributes(path) == INVALID_FILE_ATTRIBUTES) return true;
  return DeleteFileW(path.c_str()) != FALSE;
}

bool MakeFolders(const std::u16string& folder) {
  std::u16string path = folder;
  while (!path.empty() && IsPathSeparator(path.back())) path.pop_back();
  if (path.empty()) return true;
  const DWORD attributes = Attributes(path);
  if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const std::size_t slash = path.find_last_of(u"\\/");
  if (slash != std::u16string::npos && !MakeFolders(path.substr(0, slash + 1))) return false;
  return CreateDirectoryW(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

bool MakeFolderOf(const std::u16string& file) {
  const std::size_t slash = file.find_last_of(u"\\/");
  return slash == std::u16string::npos || MakeFolders(file.substr(0, slash + 1));
}

// A link is removed itself, never followed: what it points at is no part of the tree.
bool DeleteLink(const std::u16string& path, DWORD attributes) {
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? RemoveDirectoryW(path.c_str()) != FALSE
                                                 : DeleteFileW(path.c_str()) != FALSE;
}

bool DeleteFolderTree(const std::u16string& folder) {
  std::u16string path = folder;
  while (!path.empty() && IsPathSeparator(path.back())) path.pop_back();
  const DWORD attributes = Attributes(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return DeleteLink(path, attributes);
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  bool deleted = true;
  WIN32_FIND_DATAW found;
  HANDLE find = FindFirstFileW((path + u"\\*").c_str(), &found);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::u16string name = found.cFileName;
      if (name == u"." || name == u"..") continue;
      const std::u16string child = path + u"\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        deleted = DeleteLink(child, found.dwFileAttributes) && deleted;
      } else if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        deleted = DeleteFolderTree(child) && deleted;
      } else {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_READONLY) {
          SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
        }
        deleted = DeleteFileW(child.c_str()) && deleted;
      }
    } while (FindNextFileW(find, &found));
    FindClose(find);
  }
  return RemoveDirectoryW(path.c_str()) && deleted;
}

bool WriteNewFile(const std::u16string& path, const std::string& bytes) { return ReplaceFileBytes(path, bytes, true); }

bool CopyCheckedFile(const std::u16string& source, const std::u16string& target, const std::string* sha256) {
  std::string bytes;
  if (!ReadWholeFile(source, &bytes)) return false;
  if (sha256) {
    char hex[65];
    Sha256(bytes.data(), bytes.size(), hex);
    if (*sha256 != hex) return false;
  }
  return WriteNewFile(target, bytes);
}

bool FileMatches(const std::u16string& path, const std::string& sha256) {
  std::string digest;
  std::uint64_t size = 0;
  return Sha256OfFile(path, &digest, &size) && digest == sha256;
}

bool Sha256OfFile(const std::u16string& path, std::string* digest, std::uint64_t* size) {
  ScopedHandle file(
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return false;
  LARGE_INTEGER length{};
  if (!GetFileSizeEx(file.get(), &length)) return false;
  char hex[65];
  *size = static_cast<std::uint64_t>(length.QuadPart);
  if (*size == 0) {
    Sha256(nullptr, 0, hex);
    *digest = hex;
    return true;
  }
  // One view of the whole file: large packages are hashed without a copy.
  ScopedHandle mapping(CreateFileMappingW(file.get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
  if (!mapping.valid()) return false;
  const void* view = MapViewOfFile(mapping.get(), FILE_MAP_READ, 0, 0, 0);
  if (!view) return false;
  Sha256(static_cast<const char*>(view), static_cast<std::size_t>(*size), hex);
  UnmapViewOfFile(view);
  *digest = hex;
  return true;
}

}  // namespace updater
