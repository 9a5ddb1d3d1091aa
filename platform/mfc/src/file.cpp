#include "mfc/file.h"

#include <algorithm>

#include "win32/file.h"

namespace {

constexpr std::int64_t kSecondsFrom1601To1970 = 11644473600LL;
constexpr std::int64_t kTicksPerSecond = 10000000;

DWORD AccessOf(UINT flags) {
  switch (flags & 3) {
    case CFile::modeRead:
      return GENERIC_READ;
    case CFile::modeWrite:
      return GENERIC_WRITE;
    default:
      return GENERIC_READ | GENERIC_WRITE;
  }
}

DWORD ShareOf(UINT flags) {
  switch (flags & 0x70) {
    case CFile::shareDenyWrite:
      return FILE_SHARE_READ;
    case CFile::shareDenyRead:
      return FILE_SHARE_WRITE;
    case CFile::shareDenyNone:
      return FILE_SHARE_READ | FILE_SHARE_WRITE;
    default:
      return 0;
  }
}

DWORD CreationOf(UINT flags) {
  if ((flags & CFile::modeCreate) == 0) return OPEN_EXISTING;
  return (flags & CFile::modeNoTruncate) != 0 ? OPEN_ALWAYS : CREATE_ALWAYS;
}

DWORD FileFlagsOf(UINT flags) {
  DWORD result = FILE_ATTRIBUTE_NORMAL;
  if (flags & CFile::osNoBuffer) result |= FILE_FLAG_NO_BUFFERING;
  if (flags & CFile::osWriteThrough) result |= FILE_FLAG_WRITE_THROUGH;
  if (flags & CFile::osRandomAccess) result |= FILE_FLAG_RANDOM_ACCESS;
  if (flags & CFile::osSequentialScan) result |= FILE_FLAG_SEQUENTIAL_SCAN;
  return result;
}

CString FullPathOf(LPCTSTR fileName) {
  WCHAR buffer[MAX_PATH * 4];
  const DWORD length = GetFullPathNameW(fileName, _countof(buffer), buffer, nullptr);
  if (length == 0 || length >= _countof(buffer)) return CString(fileName);
  return CString(buffer, static_cast<int>(length));
}

CTime TimeOf(const FILETIME& fileTime) {
  const auto ticks =
      static_cast<std::int64_t>((static_cast<ULONGLONG>(fileTime.dwHighDateTime) << 32) | fileTime.dwLowDateTime);
  return CTime(ticks / kTicksPerSecond - kSecondsFrom1601To1970);
}

BYTE AttributesOf(DWORD attributes) {
  // The CFile bits are the low byte of the Win32 ones; FILE_ATTRIBUTE_NORMAL has no bit here.
  return static_cast<BYTE>(attributes & 0x3F);
}

[[noreturn]] void ThrowLastError(const CString& fileName) {
  const auto error = static_cast<LONG>(GetLastError());
  AfxThrowFileException(CFileException::OsErrorToException(error), error, fileName);
}

}  // namespace

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

CFile::CFile(HANDLE file) : m_hFile(file), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCTSTR fileName, UINT openFlags) : CFile() {
  CFileException error;
  if (!Open(fileName, openFlags, &error)) {
    AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
  }
}

CFile::~CFile() {
  if (m_hFile != hFileNull && m_bCloseOnDelete) Abort();
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
  if (m_hFile != hFileNull) Abort();
  if (fileName == nullptr || *fileName == u'\0' || (openFlags & 3) == 3) {
    if (error != nullptr) {
      error->m_cause = CFileException::badPath;
      error->m_lOsError = ERROR_INVALID_PARAMETER;
      error->m_strFileName = fileName;
    }
    return FALSE;
  }
  const CString fullPath = FullPathOf(fileName);
  const HANDLE file = CreateFileW(fullPath, AccessOf(openFlags), ShareOf(openFlags), nullptr, CreationOf(openFlags),
                                  FileFlagsOf(openFlags), nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    if (error != nullptr) {
      error->m_lOsError = static_cast<LONG>(GetLastError());
      error->m_cause = CFileException::OsErrorToException(error->m_lOsError);
      error->m_strFileName = fileName;
    }
    return FALSE;
  }
  m_hFile = file;
  m_bCloseOnDelete = TRUE;
  m_strFileName = fullPath;
  return TRUE;
}

UINT CFile::Read(void* buffer, UINT count) {
  if (count == 0) return 0;
  DWORD read = 0;
  if (!ReadFile(m_hFile, buffer, count, &read, nullptr)) ThrowLastError(m_strFileName);
  return read;
}

void CFile::Write(const void* buffer, UINT count) {
  if (count == 0) return;
  DWORD written = 0;
  if (!WriteFile(m_hFile, buffer, count, &written, nullptr)) ThrowLastError(m_strFileName);
  if (written != count) AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  LARGE_INTEGER distance{};
  distance.QuadPart = offset;
  LARGE_INTEGER position{};
  if (!SetFilePointerEx(m_hFile, distance, &position, from)) ThrowLastError(m_strFileName);
  return static_cast<ULONGLONG>(position.QuadPart);
}

ULONGLONG CFile::GetPosition() const {
  LARGE_INTEGER distance{};
  LARGE_INTEGER position{};
  if (!SetFilePointerEx(m_hFile, distance, &position, FILE_CURRENT)) {
    ThrowLastError(m_strFileName);
  }
  return static_cast<ULONGLONG>(position.QuadPart);
}

ULONGLONG CFile::GetLength() const {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(m_hFile, &size)) ThrowLastError(m_strFileName);
  return static_cast<ULONGLONG>(size.QuadPart);
}

void CFile::SetLength(ULONGLONG newLength) {
  Seek(static_cast<LONGLONG>(newLength), begin);
  if (!SetEndOfFile(m_hFile)) ThrowLastError(m_strFileName);
}

void CFile::Flush() {
  if (m_hFile == hFileNull) return;
  if (!FlushFileBuffers(m_hFile)) ThrowLastError(m_strFileName);
}

void CFile::Close() {
  const CString fileName = m_strFileName;
  const bool failed = m_hFile != hFileNull && !CloseHandle(m_hFile);
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
  m_strFileName.Empty();
  if (failed) ThrowLastError(fileName);
}

void CFile::Abort() {
  if (m_hFile != hFileNull) CloseHandle(m_hFile);
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
  m_strFileName.Empty();
}

CString CFile::GetFileName() const {
  const int separator = std::max(m_strFileName.ReverseFind(u'\\'), m_strFileName.ReverseFind(u'/'));
  return m_strFileName.Mid(separator + 1);
}

CString CFile::GetFileTitle() const {
  const CString name = GetFileName();
  const int dot = name.ReverseFind(u'.');
  return dot < 0 ? name : name.Left(dot);
}

BOOL CFile::GetStatus(CFileStatus& status) const {
  status = CFileStatus();
  FILETIME created{};
  FILETIME accessed{};
  FILETIME written{};
  if (!GetFileTime(m_hFile, &created, &accessed, &written)) return FALSE;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(m_hFile, &size)) return FALSE;
  status.m_ctime = TimeOf(created);
  status.m_atime = TimeOf(accessed);
  status.m_mtime = TimeOf(written);
  status.m_size = static_cast<ULONGLONG>(size.QuadPart);
  if (!m_strFileName.IsEmpty()) {
    const DWORD attributes = GetFileAttributesW(m_strFileName);
    if (attributes != INVALID_FILE_ATTRIBUTES) status.m_attribute = AttributesOf(attributes);
    const int length = std::min(m_strFileName.GetLength(), MAX_PATH - 1);
    std::copy_n(m_strFileName.GetString(), length, status.m_szFullName);
  }
  return TRUE;
}

BOOL CFile::GetStatus(LPCTSTR fileName, CFileStatus& status) {
  status = CFileStatus();
  if (fileName == nullptr) return FALSE;
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(fileName, GetFileExInfoStandard, &data)) return FALSE;
  const CString fullPath = FullPathOf(fileName);
  const int length = std::min(fullPath.GetLength(), MAX_PATH - 1);
  std::copy_n(fullPath.GetString(), length, status.m_szFullName);
  status.m_ctime = TimeOf(data.ftCreationTime);
  status.m_atime = TimeOf(data.ftLastAccessTime);
  status.m_mtime = TimeOf(data.ftLastWriteTime);
  status.m_size = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  status.m_attribute = AttributesOf(data.dwFileAttributes);
  return TRUE;
}

void CFile::Rename(LPCTSTR oldName, LPCTSTR newName) {
  if (!MoveFileW(oldName, newName)) ThrowLastError(oldName);
}

void CFile::Remove(LPCTSTR fileName) {
  if (!DeleteFileW(fileName)) ThrowLastError(fileName);
}
