#include "trend_lib/base/trv_file.h"

#include <limits>

#include "win32/file.h"

CTrvFile::CTrvFile() : m_hFile(INVALID_HANDLE_VALUE), m_bCloseOnDelete(FALSE) {}

CTrvFile::~CTrvFile() {
  if (IsOpen() && m_bCloseOnDelete) Close();
}

BOOL CTrvFile::IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }

BOOL CTrvFile::Open(LPCWSTR path, UINT mode) {
  if (IsOpen()) {
    SetLastErrorCode(errCTrvFile_OpenFile);
    return FALSE;
  }
  if (path == nullptr) return FALSE;
  DWORD access = GENERIC_READ;
  if ((mode & 3) == modeWrite) access = GENERIC_WRITE;
  if ((mode & 3) == modeReadWrite) access = GENERIC_READ | GENERIC_WRITE;
  DWORD disposition = OPEN_EXISTING;
  if (mode & modeCreate) disposition = (mode & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
  const HANDLE file = CreateFileW(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FALSE;
  m_hFile = file;
  m_bCloseOnDelete = TRUE;
  m_strFileName = path;
  return TRUE;
}

LONG CTrvFile::Seek(LONG offset, UINT from) {
  LARGE_INTEGER distance;
  distance.QuadPart = offset;
  LARGE_INTEGER position;
  if (from > end || !IsOpen() || !SetFilePointerEx(m_hFile, distance, &position, from) ||
      position.QuadPart > std::numeric_limits<LONG>::max()) {
    SetLastErrorCode(errCTrvFile_SeekFile);
    return -1;
  }
  return static_cast<LONG>(position.QuadPart);
}

UINT CTrvFile::Read(void* buffer, UINT count) {
  if (count == 0) return 0;
  DWORD read = 0;
  if (!IsOpen() || !ReadFile(m_hFile, buffer, count, &read, nullptr)) read = 0;
  if (read < count) SetLastErrorCode(errCFileSystem_ReadFile);
  return read;
}

UINT CTrvFile::Write(const void* buffer, UINT count) {
  if (count == 0) return 0;
  DWORD written = 0;
  if (!IsOpen() || !WriteFile(m_hFile, buffer, count, &written, nullptr)) written = 0;
  if (written < count) SetLastErrorCode(errCFileSystem_WriteFile);
  return written;
}

void CTrvFile::Abort() {
  if (IsOpen()) CloseHandle(m_hFile);
  m_hFile = INVALID_HANDLE_VALUE;
  m_bCloseOnDelete = FALSE;
  m_strFileName.Empty();
}

void CTrvFile::Flush() {
  if (IsOpen()) FlushFileBuffers(m_hFile);
}

void CTrvFile::Close() {
  if (IsOpen() && !CloseHandle(m_hFile)) SetLastErrorCode(errCTrvFile_CloseFile);
  m_hFile = INVALID_HANDLE_VALUE;
  m_bCloseOnDelete = FALSE;
  m_strFileName.Empty();
}

UINT CTrvFile::QueryDirectBuffer(UINT, UINT, void**, void**) { return 0; }

BOOL CTrvFile::ReadString(CTrvString& line) {
  constexpr int kGrowth = 256;
  line.Empty();
  int length = 0;
  int capacity = 0;
  LPWSTR buffer = nullptr;
  bool anyUnit = false;
  for (WCHAR unit = 0; Read(&unit, sizeof unit) == sizeof unit;) {
    anyUnit = true;
    if (unit == u'\r') continue;
    if (unit == u'\n') break;
    if (length == capacity) {
      // The units written so far are made part of the string before it moves.
      if (buffer != nullptr) line.ReleaseBuffer(length);
      capacity += kGrowth;
      buffer = line.GetBuffer(capacity);
    }
    buffer[length++] = unit;
  }
  if (buffer != nullptr) line.ReleaseBuffer(length);
  return anyUnit;
}

LONG CTrvFile::GetLength() {
  const LONG position = Seek(0, current);
  const LONG length = Seek(0, end);
  Seek(position, begin);
  return length;
}

LONG CTrvFile::GetPosition() const {
  LARGE_INTEGER zero;
  zero.QuadPart = 0;
  LARGE_INTEGER position;
  if (!IsOpen() || !SetFilePointerEx(m_hFile, zero, &position, FILE_CURRENT)) return -1;
  return static_cast<LONG>(position.QuadPart);
}
