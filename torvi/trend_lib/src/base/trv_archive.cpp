#include "trend_lib/base/trv_archive.h"

#include <algorithm>
#include <cstdlib>

#include "trend_lib/base/trv_file.h"
#include "trend_lib/base/trv_object.h"

namespace {

constexpr UINT kMinBufferSize = 128;

}  // namespace

CTrvArchive::CTrvArchive(CTrvFile* file, UINT mode, int bufferSize, void* buffer)
    : m_nMode(mode), m_pFile(file), m_bUserBuf(FALSE), m_bDirectBuffer(FALSE) {
  if (bufferSize < static_cast<int>(kMinBufferSize)) {
    bufferSize = kMinBufferSize;
    buffer = nullptr;
  }
  m_nBufSize = static_cast<UINT>(bufferSize);
  if (buffer != nullptr) {
    m_lpBufStart = static_cast<BYTE*>(buffer);
    m_bUserBuf = TRUE;
  } else {
    m_lpBufStart = static_cast<BYTE*>(Object::operator new[](m_nBufSize));
  }
  m_lpBufCur = m_lpBufStart;
  // A loading archive starts empty (the first read fills it); a storing one has the whole
  // buffer to fill.
  m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
}

CTrvArchive::~CTrvArchive() {
  if (m_pFile != nullptr && !(m_nMode & bNoFlushOnDelete)) Close();
  Abort();
}

void CTrvArchive::Abort() {
  if (!m_bUserBuf && m_lpBufStart != nullptr) Object::operator delete[](m_lpBufStart);
  m_lpBufStart = m_lpBufCur = m_lpBufMax = nullptr;
  m_pFile = nullptr;
}

void CTrvArchive::Close() {
  Flush();
  m_pFile = nullptr;
}

UINT CTrvArchive::ReadFromFile(BYTE* target, UINT count) {
  UINT done = 0;
  while (done < count) {
    const UINT got = m_pFile->Read(target + done, count - done);
    if (got == 0) break;
    done += got;
  }
  return done;
}

UINT CTrvArchive::Read(void* buffer, UINT count) {
  if (count == 0 || m_pFile == nullptr) return 0;
  BYTE* out = static_cast<BYTE*>(buffer);
  UINT left = count;

  const UINT buffered = std::min<UINT>(left, static_cast<UINT>(m_lpBufMax - m_lpBufCur));
  std::memcpy(out, m_lpBufCur, buffered);
  m_lpBufCur += buffered;
  out += buffered;
  left -= buffered;
  if (left == 0) return count;

  // Whole buffers go straight from the file to the caller.
  const UINT direct = left - left % m_nBufSize;
  const UINT got = ReadFromFile(out, direct);
  out += got;
  left -= got;
  if (got < direct) return count - left;

  m_lpBufCur = m_lpBufMax = m_lpBufStart;
  while (left > 0 && static_cast<UINT>(m_lpBufMax - m_lpBufStart) < left) {
    const UINT read = m_pFile->Read(m_lpBufMax, m_nBufSize - static_cast<UINT>(m_lpBufMax - m_lpBufStart));
    if (read == 0) break;
    m_lpBufMax += read;
  }
  const UINT rest = std::min<UINT>(left, static_cast<UINT>(m_lpBufMax - m_lpBufCur));
  std::memcpy(out, m_lpBufCur, rest);
  m_lpBufCur += rest;
  left -= rest;
  return count - left;
}

void CTrvArchive::Write(const void* buffer, UINT count) {
  if (count == 0 || m_pFile == nullptr) return;
  const BYTE* in = static_cast<const BYTE*>(buffer);
  const UINT fits = std::min<UINT>(count, static_cast<UINT>(m_lpBufMax - m_lpBufCur));
  std::memcpy(m_lpBufCur, in, fits);
  m_lpBufCur += fits;
  in += fits;
  UINT left = count - fits;
  if (left == 0) return;

  Flush();
  const UINT direct = left - left % m_nBufSize;
  m_pFile->Write(in, direct);
  in += direct;
  left -= direct;
  std::memcpy(m_lpBufCur, in, left);
  m_lpBufCur += left;
}

void CTrvArchive::Flush() {
  if (m_pFile == nullptr) return;
  if (IsLoading()) {
    // The file goes back to the logical position: what was buffered and not read.
    const LONG unread = static_cast<LONG>(m_lpBufMax - m_lpBufCur);
    if (unread != 0) m_pFile->Seek(-unread, 1);
    m_lpBufCur = m_lpBufMax;
    return;
  }
  if (m_lpBufCur != m_lpBufStart) {
    m_pFile->Write(m_lpBufStart, static_cast<UINT>(m_lpBufCur - m_lpBufStart));
  }
  m_lpBufCur = m_lpBufStart;
}

void CTrvArchive::FillBuffer(UINT count) {
  if (m_pFile == nullptr || !IsLoading()) return;
  const UINT unread = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
  if (unread > 0 && m_lpBufCur != m_lpBufStart) std::memmove(m_lpBufStart, m_lpBufCur, unread);
  m_lpBufCur = m_lpBufStart;
  m_lpBufMax = m_lpBufStart + unread;
  count = std::min(count, m_nBufSize);
  while (static_cast<UINT>(m_lpBufMax - m_lpBufStart) < count) {
    const UINT read = m_pFile->Read(m_lpBufMax, m_nBufSize - static_cast<UINT>(m_lpBufMax - m_lpBufStart));
    if (read == 0) break;
    m_lpBufMax += read;
  }
}

BOOL CTrvArchive::CheckReadable(ULONGLONG bytes) {
  ULONGLONG remaining = static_cast<ULONGLONG>(m_lpBufMax - m_lpBufCur);
  if (bytes > remaining && m_pFile != nullptr) {
    if (m_nFileLength < 0) m_nFileLength = m_pFile->GetLength();
    const LONG position = m_pFile->GetPosition();
    if (m_nFileLength > position && position >= 0) remaining += m_nFileLength - position;
  }
  if (bytes <= remaining) return TRUE;
  m_nError = errCFileSystem_ReadFile;
  return FALSE;
}

CTrvArchive& CTrvArchive::operator>>(CTrvTime& v) {
  LONG time = 0;
  Get(time);
  v = time;
  return *this;
}

void CTrvArchive::WriteCount(DWORD count) {
  if (count <= 0xFFFE) {
    *this << static_cast<WORD>(count);
    return;
  }
  *this << static_cast<WORD>(0xFFFF) << static_cast<UINT>(count);
}

DWORD CTrvArchive::ReadCount() {
  WORD count = 0;
  *this >> count;
  if (count != 0xFFFF) return count;
  UINT wide = 0;
  *this >> wide;
  return wide;
}

void CTrvArchive::WriteString(LPCWSTR text) {
  if (text == nullptr) return;
  std::size_t units = 0;
  while (text[units] != 0) ++units;
  Write(text, static_cast<UINT>(units * sizeof(WCHAR)));
}

int CTrvArchive::ReadLine(LPWSTR buffer, int max, bool* ended) {
  const int limit = std::abs(max);
  int count = 0;
  *ended = false;
  WCHAR unit = 0;
  while (count < limit) {
    if (Read(&unit, sizeof unit) != sizeof unit) {
      *ended = count == 0;
      break;
    }
    if (unit == u'\n' || unit == u'\r') {
      if (unit == u'\r') Read(&unit, sizeof unit);
      if (max < 0) buffer[count++] = unit;
      break;
    }
    buffer[count++] = unit;
  }
  buffer[count] = 0;
  return count;
}

LPWSTR CTrvArchive::ReadString(LPWSTR buffer, int max) {
  bool ended = false;
  ReadLine(buffer, max, &ended);
  return ended ? nullptr : buffer;
}

BOOL CTrvArchive::ReadString(CTrvString& line) {
  constexpr int kChunk = 128;
  line.Empty();
  int length = 0;
  for (;;) {
    LPWSTR chunk = line.GetBuffer(length + kChunk) + length;
    bool ended = false;
    const int got = ReadLine(chunk, -kChunk, &ended);
    if (ended && length == 0) {
      line.ReleaseBuffer(0);
      return FALSE;
    }
    length += got;
    line.ReleaseBuffer(length);
    if (got < kChunk || chunk[got - 1] == u'\n') break;
  }
  if (length > 0 && line[length - 1] == u'\n') line.Delete(length - 1);
  return TRUE;
}

CTrvArchive& operator<<(CTrvArchive& ar, const CTrvString& text) {
  const DWORD length = static_cast<DWORD>(text.GetLength());
  if (length < 255) {
    ar << static_cast<BYTE>(length);
  } else if (length < 0xFFFE) {
    ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
  } else {
    ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<UINT>(length);
  }
  ar.Write(static_cast<LPCWSTR>(text), length * sizeof(WCHAR));
  return ar;
}

CTrvArchive& operator>>(CTrvArchive& ar, CTrvString& text) {
  text.Empty();
  BYTE shortLength = 0;
  ar >> shortLength;
  DWORD length = shortLength;
  if (shortLength == 0xFF) {
    WORD mid = 0;
    ar >> mid;
    length = mid;
    if (mid == 0xFFFE) ar.SetLastErrorCode(errCFileSystem_ReadFile);
    if (mid == 0xFFFF) {
      UINT wide = 0;
      ar >> wide;
      length = wide;
    }
  }
  if (ar.GetLastErrorCode() != 0 || length == 0) return ar;
  const ULONGLONG bytes = ULONGLONG{length} * sizeof(WCHAR);
  if (!ar.CheckReadable(bytes)) return ar;
  LPWSTR buffer = text.GetBufferSetLength(static_cast<int>(length));
  if (ar.Read(buffer, static_cast<UINT>(bytes)) != bytes) {
    ar.SetLastErrorCode(errCFileSystem_ReadFile);
    text.Empty();
  }
  return ar;
}
