/*
 * Implements a file whose contents live in a single memory buffer, either allocated here or
 * supplied by the caller. Write and SetLength ask Grow for room, Read copies out from the shared
 * position, and Close and Detach leave the object empty and usable again. The logical length never
 * exceeds the buffer's capacity, but Seek may place the position beyond the length.
 */
#include "mfc/mem_file.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include "mfc/exception.h"

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT growBytes) : growBytes_(growBytes == 0 ? 1024 : growBytes) {}

CMemFile::CMemFile(BYTE* buffer, UINT bufferSize, UINT growBytes) : growBytes_(growBytes) {
  Attach(buffer, bufferSize, growBytes);
}

CMemFile::~CMemFile() { Close(); }

// Closing first frees any buffer held so far. The attached bytes count as file content at once, so
// reading starts at the first of them.
void CMemFile::Attach(BYTE* buffer, UINT bufferSize, UINT growBytes) {
  Close();
  buffer_ = buffer;
  bufferSize_ = buffer == nullptr ? 0 : bufferSize;
  fileSize_ = bufferSize_;
  position_ = 0;
  growBytes_ = growBytes;
  // A buffer that may grow is reallocated, so it is ours from now on.
  ownsBuffer_ = growBytes != 0;
}

// Hands the buffer over without freeing it. The growth step is kept, so if it is not zero a later
// Write starts a new buffer.
BYTE* CMemFile::Detach() {
  BYTE* buffer = buffer_;
  buffer_ = nullptr;
  bufferSize_ = fileSize_ = position_ = 0;
  ownsBuffer_ = true;
  return buffer;
}

UINT CMemFile::Read(void* buffer, UINT count) {
  if (position_ >= fileSize_ || count == 0) return 0;
  const size_t available = fileSize_ - position_;
  const size_t taken = count < available ? count : available;
  std::memcpy(buffer, buffer_ + position_, taken);
  position_ += taken;
  return static_cast<UINT>(taken);
}

void CMemFile::Write(const void* buffer, UINT count) {
  if (count == 0) return;
  const size_t end = position_ + count;
  if (end > bufferSize_) Grow(end);
  // Bytes between the old end and a write past it read as zeros.
  if (position_ > fileSize_) std::memset(buffer_ + fileSize_, 0, position_ - fileSize_);
  std::memcpy(buffer_ + position_, buffer, count);
  position_ = end;
  if (position_ > fileSize_) fileSize_ = position_;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
  LONGLONG base = 0;
  if (from == current) base = static_cast<LONGLONG>(position_);
  if (from == end) base = static_cast<LONGLONG>(fileSize_);
  const LONGLONG target = base + offset;
  if (target < 0) AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
  position_ = static_cast<size_t>(target);
  return position_;
}

void CMemFile::SetLength(ULONGLONG newLength) {
  if (newLength > std::numeric_limits<UINT>::max()) AfxThrowMemoryException();
  if (newLength > bufferSize_) Grow(static_cast<size_t>(newLength));
  if (newLength > fileSize_) std::memset(buffer_ + fileSize_, 0, newLength - fileSize_);
  if (newLength < position_) position_ = static_cast<size_t>(newLength);
  fileSize_ = static_cast<size_t>(newLength);
}

void CMemFile::Close() {
  if (ownsBuffer_) std::free(buffer_);
  buffer_ = nullptr;
  bufferSize_ = fileSize_ = position_ = 0;
  ownsBuffer_ = true;
}

BOOL CMemFile::GetStatus(CFileStatus& status) const {
  status = CFileStatus();
  status.m_size = fileSize_;
  return TRUE;
}

void CMemFile::Grow(size_t newSize) {
  // A growth step of zero marks a fixed buffer, which must not reach realloc because the caller
  // may not have got it from malloc.
  if (growBytes_ == 0 || newSize > std::numeric_limits<UINT>::max()) AfxThrowMemoryException();
  // Rounds up to whole growth steps: with a step of 1024, a need of 1500 gives 2523 / 1024 = 2
  // steps, so 2048 bytes.
  const size_t steps = (newSize + growBytes_ - 1) / growBytes_;
  const size_t capacity = steps * growBytes_;
  // The result goes into its own pointer because a failed realloc leaves the old block alive, and
  // buffer_ must still refer to it when the exception is thrown.
  auto* grown = static_cast<BYTE*>(std::realloc(buffer_, capacity));
  if (grown == nullptr) AfxThrowMemoryException();
  buffer_ = grown;
  bufferSize_ = capacity;
  ownsBuffer_ = true;
}
