// CTrvFile: an unbuffered file of the library, opened by a Windows path through the
// platform's file API. Failures show in the result and the Object error code: 5 open on an
// open file, 6 bad seek, 7 close failed, 10 short read, 11 short write. A failed Open returns
// 0 without a code.
//
// One owner at a time; not thread-safe.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_FILE_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_FILE_H_

#include "trend_lib/base/trv_object.h"
#include "trend_lib/base/trv_string.h"
#include "win32/types.h"

class CTrvFile : public Object {
 public:
  // Bits 0-1 of the mode: 0 (or 3) read, 1 write, 2 read and write. modeCreate makes a
  // missing file and empties an existing one unless modeNoTruncate is given too. Other bits,
  // shareDenyNone among them, are ignored: every file is opened shared.
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareDenyNone = 0x0040,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
  };
  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

  CTrvFile();
  CTrvFile(const CTrvFile&) = delete;
  CTrvFile& operator=(const CTrvFile&) = delete;
  ~CTrvFile() override;

  virtual BOOL Open(LPCWSTR path, UINT mode);
  // The new position, or -1.
  virtual LONG Seek(LONG offset, UINT from);
  virtual UINT Read(void* buffer, UINT count);
  virtual UINT Write(const void* buffer, UINT count);
  // Closes without reporting errors.
  virtual void Abort();
  virtual void Flush();
  virtual void Close();
  // The file lends no buffer of its own: 0.
  virtual UINT QueryDirectBuffer(UINT command, UINT count, void** start, void** max);

  // One line of a UTF-16 file without its CR and LF: 1, or 0 when the file ended before any
  // code unit.
  BOOL ReadString(CTrvString& line);
  LONG GetLength();
  LONG GetPosition() const;
  BOOL IsOpen() const;
  const CTrvString& GetFilePath() const { return m_strFileName; }

 protected:
  HANDLE m_hFile;
  BOOL m_bCloseOnDelete;
  CTrvString m_strFileName;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_FILE_H_
