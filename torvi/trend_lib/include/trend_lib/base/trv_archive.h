// CTrvArchive: a buffered reader or writer of typed values on a CTrvFile; the library's file
// format primitives. Values are little-endian and packed; nothing is byte-swapped.
//
// Files are outside input. A loading archive keeps an error state instead of throwing: a
// typed read past the end of the data yields 0 and sets error 10 (errCFileSystem_ReadFile),
// and so does a string length or element count whose bytes exceed what remains, which is
// refused before anything is allocated (CheckReadable). Every loader tests
// GetLastErrorCode() after reading.
//
// An archive is bound to one file and one direction for its life. Flush or Close it before
// the file's owner closes the file.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_ARCHIVE_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_ARCHIVE_H_

#include <cstring>
#include <type_traits>

#include "trend_lib/base/trv_string.h"
#include "trend_lib/base/trv_time.h"
#include "win32/types.h"

class CTrvFile;

class CTrvArchive {
 public:
  enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

  // A buffer size below 128 becomes 128, and a caller's buffer is then ignored.
  CTrvArchive(CTrvFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
  CTrvArchive(const CTrvArchive&) = delete;
  CTrvArchive& operator=(const CTrvArchive&) = delete;
  ~CTrvArchive();

  BOOL IsLoading() const { return (m_nMode & load) != 0; }
  BOOL IsStoring() const { return (m_nMode & load) == 0; }
  BOOL IsByteSwapping() const { return (m_nMode & bNoByteSwap) == 0; }
  BOOL IsBufferEmpty() const { return m_lpBufCur == m_lpBufMax; }
  CTrvFile* GetFile() const { return m_pFile; }

  // The number of bytes delivered; fewer at the end of the file.
  UINT Read(void* buffer, UINT count);
  void Write(const void* buffer, UINT count);
  void Flush();
  void FillBuffer(UINT count);
  void Close();
  void Abort();

  // Element counts: up to 0xFFFE in 2 bytes, else 0xFFFF and 4 bytes.
  void WriteCount(DWORD count);
  DWORD ReadCount();
  // The code units of text, without a length or a terminator.
  void WriteString(LPCWSTR text);
  // One line of UTF-16 text of at most |max| units into buffer, which holds |max| + 1. The
  // line end is kept with a negative max. Null when the data ended before any unit.
  LPWSTR ReadString(LPWSTR buffer, int max);
  BOOL ReadString(CTrvString& line);

  // 0, or 10 once a read ran past the end or a stored size exceeded the data.
  int GetLastErrorCode() const { return m_nError; }
  void SetLastErrorCode(int code) { m_nError = code; }
  // TRUE when `bytes` more bytes can be read; otherwise sets error 10. Loaders ask before
  // they size anything by a stored count.
  BOOL CheckReadable(ULONGLONG bytes);

  CTrvArchive& operator<<(BYTE v) { return Put(v); }
  CTrvArchive& operator<<(char v) { return Put(v); }
  CTrvArchive& operator<<(WORD v) { return Put(v); }
  CTrvArchive& operator<<(short v) { return Put(v); }
  CTrvArchive& operator<<(WCHAR v) { return Put(v); }
  CTrvArchive& operator<<(int v) { return Put(v); }
  CTrvArchive& operator<<(UINT v) { return Put(v); }
  CTrvArchive& operator<<(float v) { return Put(v); }
  CTrvArchive& operator<<(double v) { return Put(v); }
  CTrvArchive& operator<<(CTrvTime v) { return Put(v.GetTime()); }

  CTrvArchive& operator>>(BYTE& v) { return Get(v); }
  CTrvArchive& operator>>(char& v) { return Get(v); }
  CTrvArchive& operator>>(WORD& v) { return Get(v); }
  CTrvArchive& operator>>(short& v) { return Get(v); }
  CTrvArchive& operator>>(WCHAR& v) { return Get(v); }
  CTrvArchive& operator>>(int& v) { return Get(v); }
  CTrvArchive& operator>>(UINT& v) { return Get(v); }
  CTrvArchive& operator>>(float& v) { return Get(v); }
  CTrvArchive& operator>>(double& v) { return Get(v); }
  CTrvArchive& operator>>(CTrvTime& v);

 private:
  template <typename T>
  CTrvArchive& Put(T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (static_cast<std::size_t>(m_lpBufMax - m_lpBufCur) < sizeof(T)) Flush();
    std::memcpy(m_lpBufCur, &value, sizeof(T));
    m_lpBufCur += sizeof(T);
    return *this;
  }

  template <typename T>
  CTrvArchive& Get(T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (static_cast<std::size_t>(m_lpBufMax - m_lpBufCur) < sizeof(T)) FillBuffer(sizeof(T));
    if (static_cast<std::size_t>(m_lpBufMax - m_lpBufCur) < sizeof(T)) {
      value = T{};
      m_lpBufCur = m_lpBufMax;
      m_nError = 10;
      return *this;
    }
    std::memcpy(&value, m_lpBufCur, sizeof(T));
    m_lpBufCur += sizeof(T);
    return *this;
  }

  // Reads from the file until `count` bytes came or a read gave nothing.
  UINT ReadFromFile(BYTE* target, UINT count);
  int ReadLine(LPWSTR buffer, int max, bool* ended);

  UINT m_nMode;
  CTrvFile* m_pFile;
  UINT m_nBufSize;
  BYTE* m_lpBufStart;
  BYTE* m_lpBufCur;
  BYTE* m_lpBufMax;
  BOOL m_bUserBuf;
  BOOL m_bDirectBuffer;
  int m_nError = 0;
  LONG m_nFileLength = -1;
};

CTrvArchive& operator<<(CTrvArchive& ar, const CTrvString& text);
// Refuses (error 10, an empty string) a length beyond the data and the 2-byte length 0xFFFE,
// which no writer produces.
CTrvArchive& operator>>(CTrvArchive& ar, CTrvString& text);

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_ARCHIVE_H_
