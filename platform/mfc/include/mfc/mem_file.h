// CMemFile: a CFile held in memory, growing as it is written. The buffer is allocated with
// malloc, so that a detached buffer is released with free, as MFC callers expect.

#ifndef PLATFORM_MFC_INCLUDE_MFC_MEM_FILE_H_
#define PLATFORM_MFC_INCLUDE_MFC_MEM_FILE_H_

#include "mfc/file.h"

class CMemFile : public CFile {
  DECLARE_DYNAMIC(CMemFile)

 public:
  // Grows its own buffer in steps of growBytes.
  explicit CMemFile(UINT growBytes = 1024);
  // Works on the caller's buffer, which holds bufferSize bytes of content. With growBytes 0 it
  // cannot grow: writing past its end throws CMemoryException. Otherwise it takes the buffer
  // over (it must come from malloc) and may reallocate it.
  CMemFile(BYTE* buffer, UINT bufferSize, UINT growBytes = 0);
  ~CMemFile() override;

  void Attach(BYTE* buffer, UINT bufferSize, UINT growBytes = 0);
  // Hands the buffer to the caller (free it with free) and empties the file.
  BYTE* Detach();

  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  // A position before the start throws CFileException::badSeek; one past the end is allowed.
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetPosition() const override { return position_; }
  ULONGLONG GetLength() const override { return fileSize_; }
  void SetLength(ULONGLONG newLength) override;
  void Flush() override {}
  void Close() override;
  void Abort() override { Close(); }
  BOOL GetStatus(CFileStatus& status) const override;

 private:
  void Grow(size_t newSize);

  UINT growBytes_;
  BYTE* buffer_ = nullptr;
  size_t bufferSize_ = 0;
  size_t fileSize_ = 0;
  size_t position_ = 0;
  bool ownsBuffer_ = true;
};

#endif  // PLATFORM_MFC_INCLUDE_MFC_MEM_FILE_H_
