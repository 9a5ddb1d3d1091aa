// Object: the root of the library's containers, files and data source. It carries the last
// error code of the object, which the derived classes set when an operation fails and which
// stays until the next failure; nothing clears it. The library reports failures by results
// and these codes, never by exceptions.
//
// Every buffer of the base library is allocated through Object's operator new and delete,
// which forward to the global allocator.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_OBJECT_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_OBJECT_H_

#include <cstddef>

// The error codes; GetLastErrorString gives each one's name.
enum TrvErrorCode {
  errObject_None = 0,
  errObject_General,
  errObject_AllocMemory,
  errObject_TrackMemory,
  errObject_DeleteMemory,
  errCTrvFile_OpenFile,
  errCTrvFile_SeekFile,
  errCTrvFile_CloseFile,
  errCFileSystem_General,
  errCFileSystem_OpenFile,
  errCFileSystem_ReadFile,
  errCFileSystem_WriteFile,
  errCFileSystem_CloseFile,
  errCFileSystem_SeekFile,
  errCFileSystem_FileMagic,
  errCFileSystem_FileVersion,
  errCFileSystem_TableMagic,
  errCFileSystem_TableEntrySize,
  errCFileSystem_OpenTooManyStream,
  errCFileSystem_StreamAlreadyOpened,
  errCFileSystem_StreamNotExisted,
  errCFileSystem_CantOpenStream,
  errCFileSystem_FileExsited,
  errCStream_General,
  errCStream_ReadData,
  errCStream_WriteData,
  errCStream_BlockBase,
  errCStream_Seek,
  errCStock_StockCode,
  errCStock_Database,
  errCStock_UnknownData,
  errCStDatabase_Rootpath,
  errCStDatabase_UnkownDatatype,
  errCStDatabase_MismatchDatatype,
};

class Object {
 public:
  Object() = default;
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
  virtual ~Object() = default;

  virtual void AssertValid() const {}
  virtual void Dump() const {}

  static void* operator new(std::size_t size);
  static void operator delete(void* p);
  static void* operator new[](std::size_t size);
  static void operator delete[](void* p);
  // Placement forms, so that elements can be built in place inside a buffer.
  static void* operator new(std::size_t, void* where) { return where; }
  static void operator delete(void*, void*) {}

  // The name of the last error ("errObject_None" for 0), or null for a code outside the
  // table.
  const char* GetLastErrorString() const;
  int GetLastErrorCode() const { return m_nLastError; }

 protected:
  void SetLastErrorCode(int code) { m_nLastError = code; }

  int m_nLastError = errObject_None;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_BASE_TRV_OBJECT_H_
