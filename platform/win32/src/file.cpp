/*
 * Implements the Windows file calls on Linux descriptors and paths. A path call first turns its
 * name into a native path, then checks by hand the Windows rules that the kernel does not enforce,
 * such as the read-only attribute on delete and rename. An opened descriptor is wrapped in a
 * reference-counted object behind a handle, and the handle calls look that object up again before
 * they work on it. Most failures travel as errno until a shared helper turns them into a Windows
 * error, so errno has to survive from the failing call to that point.
 */
#include "win32/file.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "disk_device.h"
#include "file_descriptor.h"
#include "file_util.h"
#include "kernel_object.h"
#include "utf16.h"
#include "win32/path_map.h"

using namespace win32::internal;

namespace {

// Owns the descriptor and closes it when the last reference goes. A call that holds the pointer
// from LookupFile therefore keeps the descriptor open even if another thread closes the handle
// meanwhile.
class FileObject : public KernelObject {
 public:
  explicit FileObject(int fd) : fd_(fd) {}
  ~FileObject() override { close(fd_); }
  int fd() const { return fd_; }

 private:
  const int fd_;
};

// Only the generic rights are looked at. GENERIC_ALL counts as both read and write and gives
// O_RDWR; a request with none of them, such as 0, opens read-only.
int OpenFlags(DWORD access) {
  const bool read = access & (GENERIC_READ | GENERIC_ALL);
  const bool write = access & (GENERIC_WRITE | GENERIC_ALL);
  if (read && write) return O_RDWR;
  return write ? O_WRONLY : O_RDONLY;
}

bool WantsWrite(DWORD access) { return access & (GENERIC_WRITE | GENERIC_ALL); }

HANDLE Fail(DWORD error) {
  SetLastError(error);
  return INVALID_HANDLE_VALUE;
}

// FILE_FLAG_OPEN_REPARSE_POINT: a link as the last component is refused, not followed.
int NoFollow(DWORD flags) { return (flags & FILE_FLAG_OPEN_REPARSE_POINT) ? O_NOFOLLOW : 0; }

// Opens an existing file, honouring the read-only attribute for writers.
int OpenExisting(const std::string& path, DWORD access, DWORD flags, bool truncate) {
  struct stat st;
  if (NoFollow(flags)) {
    if (lstat(path.c_str(), &st) != 0) return -1;
    if (S_ISLNK(st.st_mode)) {
      // Sets the same error that O_NOFOLLOW would give, so CreateFileW recognises both by ELOOP.
      // The flag stays on the open below for a link that appears after this check.
      errno = ELOOP;
      return -1;
    }
  } else if (!StatPath(path, &st)) {
    return -1;
  }
  if (S_ISDIR(st.st_mode)) {
    // A folder opens only for callers that pass FILE_FLAG_BACKUP_SEMANTICS; EACCES becomes
    // ERROR_ACCESS_DENIED later.
    if (!(flags & FILE_FLAG_BACKUP_SEMANTICS)) {
      errno = EACCES;
      return -1;
    }
    // Linux does not open folders for writing, so the requested access and truncation play no part
    // here.
    return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | NoFollow(flags));
  }
  // Truncation counts as writing even when the access asks only for reading. The test is explicit
  // because a privileged process passes open whatever the mode bits say.
  if ((WantsWrite(access) || truncate) && IsReadOnly(st)) {
    errno = EACCES;
    return -1;
  }
  return open(path.c_str(), OpenFlags(access) | (truncate ? O_TRUNC : 0) | O_CLOEXEC | NoFollow(flags));
}

// Compares the last four characters with ASCII letters lowered, so "Setup.EXE" matches. The length
// test keeps size() - 4 from wrapping below zero.
bool IsProgramName(const std::string& path) {
  if (path.size() < 4) return false;
  std::string extension = path.substr(path.size() - 4);
  for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return extension == ".exe";
}

int CreateNew(const std::string& path, DWORD access, DWORD flags) {
  // A program made on Windows runs by its name: here it may be executed as well.
  const mode_t writable = IsProgramName(path) ? 0777 : 0666;
  // Removing the write bits turns 0777 into 0555 and 0666 into 0444; the process umask then
  // applies on top.
  const mode_t mode = (flags & FILE_ATTRIBUTE_READONLY) ? (writable & 0555) : writable;
  // The creating handle may write even when the new file starts read-only, as on Windows.
  return open(path.c_str(), OpenFlags(access) | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

// Where an overlapped transfer starts; 0 for a transfer at the file pointer.
off_t OverlappedOffset(const OVERLAPPED* overlapped) {
  // The high half is widened before the shift, or its bits would be lost: OffsetHigh 1 with Offset
  // 16 gives 4294967312.
  return overlapped ? (static_cast<off_t>(overlapped->OffsetHigh) << 32) | overlapped->Offset : 0;
}

// Null when the handle is not an open file. The callers then return their failure value without
// setting an error themselves, since the lookup has already done so.
std::shared_ptr<FileObject> LookupFile(HANDLE handle) { return LookupHandleAs<FileObject>(handle); }

// Moves the file pointer and stores the new absolute position. The target is worked out before the
// move, because lseek reports a negative one as plain EINVAL while Windows has a separate error
// for it.
bool Seek(int fd, LONGLONG distance, DWORD method, LONGLONG* position) {
  static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  // Also keeps the index into kWhence within its three entries.
  if (method > FILE_END) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const off_t current = lseek(fd, 0, SEEK_CUR);
  const off_t base = method == FILE_BEGIN ? 0 : method == FILE_CURRENT ? current : lseek(fd, 0, SEEK_END);
  if (base + distance < 0) {
    // Measuring the end has already moved the pointer, so a refused seek puts it back. In a
    // 100-byte file, FILE_END with -150 gives -50: the old position returns and the call fails.
    lseek(fd, current, SEEK_SET);
    SetLastError(ERROR_NEGATIVE_SEEK);
    return false;
  }
  const off_t result = lseek(fd, static_cast<off_t>(distance), kWhence[method]);
  if (result < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  *position = result;
  return true;
}

// Copies up to the size seen at the start with sendfile, in a loop because one call may transfer
// less than asked. If sendfile stops early, the rest is read and written until the end of the
// source.
bool CopyContent(int from, int to) {
  struct stat st;
  if (fstat(from, &st) != 0) return false;
  off_t offset = 0;
  while (offset < st.st_size) {
    const ssize_t sent = sendfile(to, from, &offset, static_cast<size_t>(st.st_size - offset));
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) break;
  }
  if (offset >= st.st_size) return true;
  // sendfile refuses some file systems; fall back to plain copying.
  lseek(from, offset, SEEK_SET);
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(from, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) return false;
    // A write may be short: if 40000 of 65536 bytes go out, the next round sends the other 25536.
    for (ssize_t done = 0; done < n;) {
      const ssize_t written = write(to, buffer + done, static_cast<size_t>(n - done));
      if (written < 0) return false;
      done += written;
    }
  }
}

// Checks the source, then the target, and only then opens the target, so that a refused copy
// leaves an existing file unchanged. Content, mode and times follow in that order.
bool CopyNative(const std::string& from, const std::string& to, bool fail_if_exists) {
  const int source = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0) return FailFromErrno(from);
  struct stat st;
  fstat(source, &st);
  if (S_ISDIR(st.st_mode)) {
    close(source);
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  struct stat target_st;
  if (StatPath(to, &target_st)) {
    if (fail_if_exists || S_ISDIR(target_st.st_mode) || IsReadOnly(target_st)) {
      close(source);
      // An existing target gives ERROR_FILE_EXISTS only if the caller asked for that; otherwise
      // the refusal comes from a folder or a read-only file.
      SetLastError(fail_if_exists ? ERROR_FILE_EXISTS : ERROR_ACCESS_DENIED);
      return false;
    }
  }
  // O_EXCL also catches a target created after the check above; that case arrives as EEXIST below.
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (fail_if_exists ? O_EXCL : O_TRUNC);
  const int target = open(to.c_str(), flags, st.st_mode & 07777);
  if (target < 0) {
    close(source);
    if (errno == EEXIST) {
      SetLastError(ERROR_FILE_EXISTS);
      return false;
    }
    return FailFromErrno(to);
  }
  const bool copied = CopyContent(source, target);
  // The mode given to open is reduced by the umask and ignored for a file that already existed, so
  // it is set again here.
  fchmod(target, st.st_mode & 07777);
  // Times come after the content, because each write would renew the modification time.
  const timespec times[2] = {st.st_atim, st.st_mtim};
  futimens(target, times);
  close(source);
  // The result of closing the target counts too: some file systems report a failed write only
  // then.
  if (close(target) != 0 || !copied) {
    SetLastError(ERROR_WRITE_FAULT);
    return false;
  }
  return true;
}

}  // namespace

// The reference taken here ends on return, so the number is good only while the handle stays open.
// Code that needs it for longer has to duplicate it, as CreateUnnamed does for a file mapping.
int win32::internal::FileDescriptorOf(HANDLE handle) {
  auto file = LookupFile(handle);
  return file ? file->fd() : -1;
}

// Turns the creation disposition into one or more open calls and wraps the descriptor in a handle.
// The share mode, security attributes and template handle are accepted but ignored.
HANDLE CreateFileW(LPCWSTR file_name, DWORD desired_access, DWORD, LPSECURITY_ATTRIBUTES, DWORD creation_disposition,
                   DWORD flags_and_attributes, HANDLE) {
  const std::u16string_view name = View(file_name);
  if (name.empty()) return Fail(ERROR_PATH_NOT_FOUND);
  // Device names skip path mapping; OpenDevice gets what follows the four-character prefix and
  // sets the error itself when it returns null.
  if (name.substr(0, 4) == u"\\\\.\\") {
    auto device = OpenDevice(name.substr(4));
    return device ? AddHandle(std::move(device)) : INVALID_HANDLE_VALUE;
  }
  const std::string path = win32::ToNativePath(name);
  int fd = -1;
  bool existed = false;
  switch (creation_disposition) {
    case CREATE_NEW:
      fd = CreateNew(path, desired_access, flags_and_attributes);
      // Handled apart from the other errors because the shared translation maps EEXIST to
      // ERROR_ALREADY_EXISTS.
      if (fd < 0 && errno == EEXIST) return Fail(ERROR_FILE_EXISTS);
      break;
    case OPEN_EXISTING:
      fd = OpenExisting(path, desired_access, flags_and_attributes, false);
      break;
    case TRUNCATE_EXISTING:
      if (!WantsWrite(desired_access)) return Fail(ERROR_INVALID_PARAMETER);
      fd = OpenExisting(path, desired_access, flags_and_attributes, true);
      break;
    case CREATE_ALWAYS:
    case OPEN_ALWAYS:
      // Open, else create; a file that appears in between is opened on the next round.
      for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        // A file that exists ends the loop here with existed set; an error other than ENOENT ends
        // it as a failure.
        fd = OpenExisting(path, desired_access, flags_and_attributes, creation_disposition == CREATE_ALWAYS);
        existed = fd >= 0;
        if (fd >= 0 || errno != ENOENT) break;
        fd = CreateNew(path, desired_access, flags_and_attributes);
        // EEXIST starts another round. A dangling link gives ENOENT on opening and EEXIST on
        // creating every time, so without the limit on attempts this would never end.
        if (fd < 0 && errno != EEXIST) break;
      }
      break;
    default:
      return Fail(ERROR_INVALID_PARAMETER);
  }
  if (fd < 0) {
    if (errno == ELOOP && NoFollow(flags_and_attributes)) return Fail(ERROR_CANT_RESOLVE_FILENAME);
    FailFromErrno(path);
    return INVALID_HANDLE_VALUE;
  }
  HANDLE handle = AddHandle(std::make_shared<FileObject>(fd));
  // Set last, after AddHandle. CREATE_ALWAYS and OPEN_ALWAYS succeed either way, and this value
  // tells the caller whether the file was there before.
  SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

// Reads until the buffer is full or the file ends. The end is no error: asking for 64 bytes at
// offset 80 of a 100-byte file returns TRUE with a count of 20. An overlapped read uses pread and
// leaves the file pointer where it was.
BOOL ReadFile(HANDLE handle, LPVOID buffer, DWORD bytes_to_read, LPDWORD bytes_read, LPOVERLAPPED overlapped) {
  if (bytes_read) *bytes_read = 0;
  auto file = LookupFile(handle);
  if (!file) return FALSE;
  auto* out = static_cast<char*>(buffer);
  const off_t offset = OverlappedOffset(overlapped);
  DWORD total = 0;
  while (total < bytes_to_read) {
    const ssize_t n = overlapped ? pread(file->fd(), out + total, bytes_to_read - total, offset + total)
                                 : read(file->fd(), out + total, bytes_to_read - total);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // After a failure the count stays at the 0 stored on entry, even if earlier rounds read
      // something.
      SetLastError(errno == EISDIR ? ERROR_INVALID_FUNCTION : ERROR_READ_FAULT);
      return FALSE;
    }
    if (n == 0) break;
    total += static_cast<DWORD>(n);
  }
  if (bytes_read) *bytes_read = total;
  return TRUE;
}

// Repeats short writes until all bytes are out. Unlike ReadFile, a failure still reports how many
// bytes were written before it.
BOOL WriteFile(HANDLE handle, LPCVOID buffer, DWORD bytes_to_write, LPDWORD bytes_written, LPOVERLAPPED overlapped) {
  if (bytes_written) *bytes_written = 0;
  auto file = LookupFile(handle);
  if (!file) return FALSE;
  const auto* in = static_cast<const char*>(buffer);
  const off_t offset = OverlappedOffset(overlapped);
  DWORD total = 0;
  while (total < bytes_to_write) {
    const ssize_t n = overlapped ? pwrite(file->fd(), in + total, bytes_to_write - total, offset + total)
                                 : write(file->fd(), in + total, bytes_to_write - total);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // EBADF here means that the descriptor was opened without write access, since the handle
      // itself was found.
      SetLastError(errno == ENOSPC ? ERROR_DISK_FULL : errno == EBADF ? ERROR_ACCESS_DENIED : ERROR_WRITE_FAULT);
      if (bytes_written) *bytes_written = total;
      return FALSE;
    }
    total += static_cast<DWORD>(n);
  }
  if (bytes_written) *bytes_written = total;
  return TRUE;
}

DWORD SetFilePointer(HANDLE handle, LONG distance, LONG* distance_high, DWORD move_method) {
  auto file = LookupFile(handle);
  if (!file) return INVALID_SET_FILE_POINTER;
  // With a high half, both halves form one signed 64-bit distance; the low one goes through DWORD
  // so that its sign does not spread upwards. High -1 with low -10 gives -10. Without a high half,
  // the distance is itself signed.
  const LONGLONG move = distance_high
                            ? static_cast<LONGLONG>((static_cast<ULONGLONG>(static_cast<DWORD>(*distance_high)) << 32) |
                                                    static_cast<DWORD>(distance))
                            : distance;
  LONGLONG position = 0;
  if (!Seek(file->fd(), move, move_method, &position)) return INVALID_SET_FILE_POINTER;
  if (distance_high) *distance_high = static_cast<LONG>(position >> 32);
  // A valid position can have a low half equal to INVALID_SET_FILE_POINTER, for example
  // 4294967295. The cleared error is what tells it from a failure.
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(position);
}

BOOL SetFilePointerEx(HANDLE handle, LARGE_INTEGER distance, LARGE_INTEGER* new_position, DWORD move_method) {
  auto file = LookupFile(handle);
  if (!file) return FALSE;
  LONGLONG position = 0;
  if (!Seek(file->fd(), distance.QuadPart, move_method, &position)) return FALSE;
  if (new_position) new_position->QuadPart = position;
  return TRUE;
}

BOOL GetFileSizeEx(HANDLE handle, LARGE_INTEGER* size) {
  auto file = LookupFile(handle);
  if (!file) return FALSE;
  struct stat st;
  if (fstat(file->fd(), &st) != 0) return FailFromErrno({});
  size->QuadPart = st.st_size;
  return TRUE;
}

DWORD GetFileSize(HANDLE handle, LPDWORD size_high) {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(handle, &size)) return INVALID_FILE_SIZE;
  if (size_high) *size_high = static_cast<DWORD>(size.QuadPart >> 32);
  // As in SetFilePointer, a size of 4294967295 looks like INVALID_FILE_SIZE, and only the cleared
  // error shows success.
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(size.QuadPart);
}

BOOL SetEndOfFile(HANDLE handle) {
  auto file = LookupFile(handle);
  if (!file) return FALSE;
  // The file is cut or extended at the file pointer, so callers seek first. Overlapped transfers
  // do not move that pointer.
  const off_t position = lseek(file->fd(), 0, SEEK_CUR);
  if (position < 0 || ftruncate(file->fd(), position) != 0) {
    // ftruncate gives EBADF or EINVAL for a descriptor not open for writing, which Windows reports
    // as denied access.
    SetLastError(errno == EBADF || errno == EINVAL ? ERROR_ACCESS_DENIED : ERROR_WRITE_FAULT);
    return FALSE;
  }
  return TRUE;
}

BOOL FlushFileBuffers(HANDLE handle) {
  auto file = LookupFile(handle);
  if (!file) return FALSE;
  // fsync answers EINVAL for objects that cannot be synchronised; there is nothing to flush, so
  // this counts as success.
  if (fsync(file->fd()) != 0 && errno != EINVAL) {
    SetLastError(ERROR_WRITE_FAULT);
    return FALSE;
  }
  return TRUE;
}

BOOL GetFileTime(HANDLE handle, LPFILETIME creation, LPFILETIME last_access, LPFILETIME last_write) {
  auto file = LookupFile(handle);
  if (!file) return FALSE;
  struct statx sx;
  // statx is used because struct stat has no creation time on Linux. Not every file system records
  // one, and the returned mask tells; the last write time stands in when it is absent.
  if (statx(file->fd(), "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) {
    return FailFromErrno({});
  }
  auto to_timespec = [](const statx_timestamp& t) { return timespec{t.tv_sec, t.tv_nsec}; };
  if (creation) {
    *creation = ToFileTime(to_timespec((sx.stx_mask & STATX_BTIME) ? sx.stx_btime : sx.stx_mtime));
  }
  if (last_access) *last_access = ToFileTime(to_timespec(sx.stx_atime));
  if (last_write) *last_write = ToFileTime(to_timespec(sx.stx_mtime));
  return TRUE;
}

BOOL CopyFileW(LPCWSTR existing, LPCWSTR target, BOOL fail_if_exists) {
  return CopyNative(win32::ToNativePath(View(existing)), win32::ToNativePath(View(target)), fail_if_exists != FALSE);
}

BOOL MoveFileW(LPCWSTR existing, LPCWSTR target) { return MoveFileExW(existing, target, 0); }

BOOL MoveFileExW(LPCWSTR existing, LPCWSTR target, DWORD flags) {
  const std::string from = win32::ToNativePath(View(existing));
  const std::string to = win32::ToNativePath(View(target));
  struct stat source_st, target_st;
  if (!StatPath(from, &source_st)) return FailFromErrno(from);
  // lstat, so that a dangling link at the target still counts as existing.
  const bool target_exists = lstat(to.c_str(), &target_st) == 0;
  // Renaming a name to another case of itself is a rename on Windows, not a clash.
  const bool same_file = target_exists && source_st.st_ino == target_st.st_ino && source_st.st_dev == target_st.st_dev;
  if (target_exists && !same_file) {
    // Replacement works between files only: a folder on either side is refused even with
    // MOVEFILE_REPLACE_EXISTING.
    if (!(flags & MOVEFILE_REPLACE_EXISTING) || S_ISDIR(target_st.st_mode) || S_ISDIR(source_st.st_mode)) {
      SetLastError(ERROR_ALREADY_EXISTS);
      return FALSE;
    }
    // rename looks at the folder's permissions, not the file's, and would replace a read-only
    // target.
    if (IsReadOnly(target_st)) {
      SetLastError(ERROR_ACCESS_DENIED);
      return FALSE;
    }
  }
  if (same_file) {
    // The target resolved to the source itself: give it the spelling asked for.
    const std::u16string_view given = View(target);
    // The mapped path may carry the old spelling, so the last component is taken from the caller's
    // text. Moving "readme.txt" to "README.TXT" renames to the parent folder plus "README.TXT";
    // trailing dots and spaces are dropped, as Windows does.
    const size_t cut = given.find_last_of(u"\\/");
    std::string name = Utf16ToUtf8(cut == std::u16string_view::npos ? given : given.substr(cut + 1));
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
    const std::string renamed = ParentFolder(to) + "/" + name;
    return rename(from.c_str(), renamed.c_str()) == 0 ? TRUE : FailFromErrno(renamed);
  }
  // Lets the kernel refuse a target that appeared after the check above, instead of silently
  // replacing it.
  const unsigned rename_flags = target_exists ? 0 : RENAME_NOREPLACE;
  int result = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), rename_flags);
  if (result != 0 && errno == EINVAL && rename_flags == RENAME_NOREPLACE) {
    // A file system without RENAME_NOREPLACE; the existence check above stands in.
    result = rename(from.c_str(), to.c_str());
  }
  if (result == 0) return TRUE;
  if (errno == EEXIST) {
    SetLastError(ERROR_ALREADY_EXISTS);
    return FALSE;
  }
  // rename cannot cross file systems, so a file is copied and then deleted, if the caller allows
  // it. The source goes only after the copy has succeeded.
  if (errno == EXDEV && (flags & MOVEFILE_COPY_ALLOWED) && !S_ISDIR(source_st.st_mode)) {
    if (!CopyNative(from, to, false)) return FALSE;
    if (unlink(from.c_str()) != 0) return FailFromErrno(from);
    return TRUE;
  }
  // The source was found earlier, so ENOENT is put down to the target; its path then decides
  // between a missing file and a missing folder.
  return FailFromErrno(errno == ENOENT ? to : from);
}

BOOL DeleteFileW(LPCWSTR file_name) {
  const std::string path = win32::ToNativePath(View(file_name));
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return FailFromErrno(path);
  // A link is deleted itself, whatever it points to. The read-only test is needed because unlink
  // checks only the folder's permissions.
  if (S_ISDIR(st.st_mode) || (!S_ISLNK(st.st_mode) && IsReadOnly(st))) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  return unlink(path.c_str()) == 0 ? TRUE : FailFromErrno(path);
}

BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES) {
  const std::string native = win32::ToNativePath(View(path));
  return mkdir(native.c_str(), 0777) == 0 ? TRUE : FailFromErrno(native);
}

BOOL RemoveDirectoryW(LPCWSTR path) {
  const std::string native = win32::ToNativePath(View(path));
  struct stat st;
  if (lstat(native.c_str(), &st) != 0) return FailFromErrno(native);
  // A link to a folder is removed as a folder would be, but only the link goes and the target
  // keeps its content. rmdir would refuse the link.
  if (S_ISLNK(st.st_mode)) {
    struct stat target;
    if (!StatPath(native, &target) || !S_ISDIR(target.st_mode)) {
      SetLastError(ERROR_DIRECTORY);
      return FALSE;
    }
    return unlink(native.c_str()) == 0 ? TRUE : FailFromErrno(native);
  }
  if (!S_ISDIR(st.st_mode)) {
    SetLastError(ERROR_DIRECTORY);
    return FALSE;
  }
  return rmdir(native.c_str()) == 0 ? TRUE : FailFromErrno(native);
}

DWORD GetFileAttributesW(LPCWSTR file_name) {
  const std::string path = win32::ToNativePath(View(file_name));
  struct stat st;
  if (!StatPath(path, &st)) {
    // A dangling link has no target to describe, yet the name exists, so it is reported as a link
    // rather than as missing.
    if (lstat(path.c_str(), &st) == 0) return FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_ARCHIVE;
    FailFromErrno(path);
    return INVALID_FILE_ATTRIBUTES;
  }
  return AttributesFromStat(st) | LinkAttribute(path);
}

BOOL GetFileAttributesExW(LPCWSTR file_name, GET_FILEEX_INFO_LEVELS level, LPVOID information) {
  if (level != GetFileExInfoStandard || !information) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const std::string path = win32::ToNativePath(View(file_name));
  struct stat st;
  if (!StatPath(path, &st)) return FailFromErrno(path);
  auto* data = static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(information);
  data->dwFileAttributes = AttributesFromStat(st) | LinkAttribute(path);
  // struct stat offers no creation time, so the last write time is used. GetFileTime can return a
  // different creation time for the same file.
  data->ftCreationTime = ToFileTime(st.st_mtim);
  data->ftLastAccessTime = ToFileTime(st.st_atim);
  data->ftLastWriteTime = ToFileTime(st.st_mtim);
  const auto size = S_ISDIR(st.st_mode) ? 0 : static_cast<ULONGLONG>(st.st_size);
  // A size of 5368709120 bytes is stored as high 1 and low 1073741824.
  data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
  data->nFileSizeLow = static_cast<DWORD>(size);
  return TRUE;
}

// Only the read-only attribute has an effect; other bits are accepted and ignored. Setting it
// removes all write bits, clearing it gives write access back to the owner alone: 0664 becomes
// 0444 and then 0644.
BOOL SetFileAttributesW(LPCWSTR file_name, DWORD attributes) {
  const std::string path = win32::ToNativePath(View(file_name));
  struct stat st;
  if (!StatPath(path, &st)) return FailFromErrno(path);
  mode_t mode = st.st_mode & 07777;
  if (attributes & FILE_ATTRIBUTE_READONLY) {
    mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
  } else if (IsReadOnly(st)) {
    mode |= S_IWUSR;
  }
  return chmod(path.c_str(), mode) == 0 ? TRUE : FailFromErrno(path);
}
