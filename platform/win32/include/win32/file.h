// Files and folders through Win32 calls, on the Linux file system.
//
// Every path goes through win32::ToNativePath (path_map.h): "\" or "/" separators, any
// case. Errors set GetLastError as Windows does: ERROR_FILE_NOT_FOUND when the folder
// exists but the name does not, ERROR_PATH_NOT_FOUND when a folder on the way is missing,
// ERROR_FILE_EXISTS / ERROR_ALREADY_EXISTS, ERROR_ACCESS_DENIED, ERROR_DIR_NOT_EMPTY.
//
// The read-only attribute is the owner's write bit, and it is honoured as Windows honours
// it (no writing, replacing or deleting such a file) even for a user whom Linux would let
// through. Share modes are accepted and not enforced: Linux has no mandatory sharing.
// Paths given back (GetCurrentDirectory, GetTempPath, GetFullPathName, cFileName) are in
// Windows form, with "\" separators.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_FILE_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_FILE_H_

#include "win32/handle.h"

#define FILE_SHARE_READ 0x00000001u
#define FILE_SHARE_WRITE 0x00000002u
#define FILE_SHARE_DELETE 0x00000004u

#define CREATE_NEW 1u
#define CREATE_ALWAYS 2u
#define OPEN_EXISTING 3u
#define OPEN_ALWAYS 4u
#define TRUNCATE_EXISTING 5u

#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_HIDDEN 0x00000002u
#define FILE_ATTRIBUTE_SYSTEM 0x00000004u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u
#define FILE_ATTRIBUTE_TEMPORARY 0x00000100u
// A symbolic link: set beside the attributes of what it points at (FILE_ATTRIBUTE_DIRECTORY
// for a link to a folder), as Windows marks links.
#define FILE_ATTRIBUTE_REPARSE_POINT 0x00000400u
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu

#define FILE_FLAG_WRITE_THROUGH 0x80000000u
#define FILE_FLAG_OVERLAPPED 0x40000000u
#define FILE_FLAG_NO_BUFFERING 0x20000000u
#define FILE_FLAG_RANDOM_ACCESS 0x10000000u
#define FILE_FLAG_SEQUENTIAL_SCAN 0x08000000u
#define FILE_FLAG_BACKUP_SEMANTICS 0x02000000u
// The last component of the name is not followed when it is a link: opening or creating a
// file through a link fails with ERROR_CANT_RESOLVE_FILENAME.
#define FILE_FLAG_OPEN_REPARSE_POINT 0x00200000u

#define FILE_NAME_NORMALIZED 0x0u

#define FILE_BEGIN 0u
#define FILE_CURRENT 1u
#define FILE_END 2u
#define INVALID_SET_FILE_POINTER 0xFFFFFFFFu
#define INVALID_FILE_SIZE 0xFFFFFFFFu

#define MOVEFILE_REPLACE_EXISTING 0x00000001u
#define MOVEFILE_COPY_ALLOWED 0x00000002u
#define MOVEFILE_WRITE_THROUGH 0x00000008u

#ifndef ERROR_NOT_SAME_DEVICE
#define ERROR_NOT_SAME_DEVICE 17L
#endif
#ifndef ERROR_DISK_FULL
#define ERROR_DISK_FULL 112L
#endif
#ifndef ERROR_NEGATIVE_SEEK
#define ERROR_NEGATIVE_SEEK 131L
#endif

// Reads and writes are synchronous; an OVERLAPPED only gives the file offset to use.
struct OVERLAPPED {
  ULONG_PTR Internal;
  ULONG_PTR InternalHigh;
  DWORD Offset;
  DWORD OffsetHigh;
  HANDLE hEvent;
};
using LPOVERLAPPED = OVERLAPPED*;

struct WIN32_FIND_DATAW {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD dwReserved0;
  DWORD dwReserved1;
  WCHAR cFileName[MAX_PATH];
  WCHAR cAlternateFileName[14];
};
using WIN32_FIND_DATA = WIN32_FIND_DATAW;
using LPWIN32_FIND_DATAW = WIN32_FIND_DATAW*;
using LPWIN32_FIND_DATA = WIN32_FIND_DATAW*;

struct WIN32_FILE_ATTRIBUTE_DATA {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
};
using LPWIN32_FILE_ATTRIBUTE_DATA = WIN32_FILE_ATTRIBUTE_DATA*;
enum GET_FILEEX_INFO_LEVELS { GetFileExInfoStandard, GetFileExMaxInfoLevel };

// "\\.\PhysicalDriveN" opens the Nth physical disk for DeviceIoControl
// (machine_identity.h); it cannot be read or written.
HANDLE CreateFileW(LPCWSTR file_name, DWORD desired_access, DWORD share_mode, LPSECURITY_ATTRIBUTES security,
                   DWORD creation_disposition, DWORD flags_and_attributes, HANDLE template_file);
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytes_to_read, LPDWORD bytes_read, LPOVERLAPPED overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytes_to_write, LPDWORD bytes_written, LPOVERLAPPED overlapped);
DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distance_high, DWORD move_method);
BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, LARGE_INTEGER* new_position, DWORD move_method);
DWORD GetFileSize(HANDLE file, LPDWORD size_high);
BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* size);
BOOL SetEndOfFile(HANDLE file);
BOOL FlushFileBuffers(HANDLE file);
// The creation time is the file's birth time where the file system records one, else
// its last write time.
BOOL GetFileTime(HANDLE file, LPFILETIME creation, LPFILETIME last_access, LPFILETIME last_write);

// Copies content, permissions and the last write time. Fails with ERROR_FILE_EXISTS when
// `fail_if_exists` and the target exists.
BOOL CopyFileW(LPCWSTR existing, LPCWSTR target, BOOL fail_if_exists);
// Renames a file or folder; fails with ERROR_ALREADY_EXISTS when the target exists.
BOOL MoveFileW(LPCWSTR existing, LPCWSTR target);
// MOVEFILE_REPLACE_EXISTING replaces a target file (never a folder); MOVEFILE_COPY_ALLOWED
// lets a file move to another file system by copy and delete.
BOOL MoveFileExW(LPCWSTR existing, LPCWSTR target, DWORD flags);
BOOL DeleteFileW(LPCWSTR file_name);
BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES security);
// A link to a folder is removed itself; what it points at stays.
BOOL RemoveDirectoryW(LPCWSTR path);

// A link answers the attributes of what it points at with FILE_ATTRIBUTE_REPARSE_POINT;
// a link to nothing answers FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_ARCHIVE.
DWORD GetFileAttributesW(LPCWSTR file_name);
BOOL GetFileAttributesExW(LPCWSTR file_name, GET_FILEEX_INFO_LEVELS level, LPVOID information);
// Only FILE_ATTRIBUTE_READONLY has an effect; the other bits are accepted.
BOOL SetFileAttributesW(LPCWSTR file_name, DWORD attributes);

// Patterns: "*", "*.*" (every name), "*.ext", "name.*", "?" for one character, or an exact
// name; compared without case. "." and ".." are listed for a folder's own patterns as on
// Windows. Entries come in name order (case-insensitive). No match: INVALID_HANDLE_VALUE
// with ERROR_FILE_NOT_FOUND (ERROR_PATH_NOT_FOUND when the folder is missing).
HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW find_data);
// FALSE with ERROR_NO_MORE_FILES at the end.
BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW find_data);
BOOL FindClose(HANDLE find);

DWORD GetCurrentDirectoryW(DWORD buffer_length, LPWSTR buffer);
BOOL SetCurrentDirectoryW(LPCWSTR path);
// The per-user temporary folder (win32::TempFolder), ending in "\".
DWORD GetTempPathW(DWORD buffer_length, LPWSTR buffer);
// The path of the open file or folder as the disk has it, every link on the way resolved;
// the length copied without the terminator, or the size needed when the buffer is short,
// 0 on failure. Only FILE_NAME_NORMALIZED is known.
DWORD GetFinalPathNameByHandleW(HANDLE file, LPWSTR buffer, DWORD buffer_length, DWORD flags);
// Resolves a path against the current directory by text, without asking the disk.
DWORD GetFullPathNameW(LPCWSTR file_name, DWORD buffer_length, LPWSTR buffer, LPWSTR* file_part);

inline HANDLE CreateFile(LPCTSTR file_name, DWORD desired_access, DWORD share_mode, LPSECURITY_ATTRIBUTES security,
                         DWORD creation_disposition, DWORD flags_and_attributes, HANDLE template_file) {
  return CreateFileW(file_name, desired_access, share_mode, security, creation_disposition, flags_and_attributes,
                     template_file);
}
inline BOOL CopyFile(LPCTSTR existing, LPCTSTR target, BOOL fail_if_exists) {
  return CopyFileW(existing, target, fail_if_exists);
}
inline BOOL MoveFile(LPCTSTR existing, LPCTSTR target) { return MoveFileW(existing, target); }
inline BOOL MoveFileEx(LPCTSTR existing, LPCTSTR target, DWORD flags) { return MoveFileExW(existing, target, flags); }
inline BOOL DeleteFile(LPCTSTR file_name) { return DeleteFileW(file_name); }
inline BOOL CreateDirectory(LPCTSTR path, LPSECURITY_ATTRIBUTES security) { return CreateDirectoryW(path, security); }
inline BOOL RemoveDirectory(LPCTSTR path) { return RemoveDirectoryW(path); }
inline DWORD GetFileAttributes(LPCTSTR file_name) { return GetFileAttributesW(file_name); }
inline BOOL GetFileAttributesEx(LPCTSTR file_name, GET_FILEEX_INFO_LEVELS level, LPVOID information) {
  return GetFileAttributesExW(file_name, level, information);
}
inline BOOL SetFileAttributes(LPCTSTR file_name, DWORD attributes) { return SetFileAttributesW(file_name, attributes); }
inline HANDLE FindFirstFile(LPCTSTR pattern, LPWIN32_FIND_DATA find_data) { return FindFirstFileW(pattern, find_data); }
inline BOOL FindNextFile(HANDLE find, LPWIN32_FIND_DATA find_data) { return FindNextFileW(find, find_data); }
inline DWORD GetCurrentDirectory(DWORD buffer_length, LPTSTR buffer) {
  return GetCurrentDirectoryW(buffer_length, buffer);
}
inline BOOL SetCurrentDirectory(LPCTSTR path) { return SetCurrentDirectoryW(path); }
inline DWORD GetTempPath(DWORD buffer_length, LPTSTR buffer) { return GetTempPathW(buffer_length, buffer); }
inline DWORD GetFullPathName(LPCTSTR file_name, DWORD buffer_length, LPTSTR buffer, LPTSTR* file_part) {
  return GetFullPathNameW(file_name, buffer_length, buffer, file_part);
}

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_FILE_H_
