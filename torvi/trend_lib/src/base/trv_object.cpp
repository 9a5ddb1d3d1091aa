#include "trend_lib/base/trv_object.h"

#include <new>

void* Object::operator new(std::size_t size) { return ::operator new(size); }
void Object::operator delete(void* p) { ::operator delete(p); }
void* Object::operator new[](std::size_t size) { return ::operator new[](size); }
void Object::operator delete[](void* p) { ::operator delete[](p); }

namespace {

constexpr const char* kErrorNames[] = {
    "errObject_None",
    "errObject_General",
    "errObject_AllocMemory",
    "errObject_TrackMemory",
    "errObject_DeleteMemory",
    "errCTrvFile_OpenFile",
    "errCTrvFile_SeekFile",
    "errCTrvFile_CloseFile",
    "errCFileSystem_General",
    "errCFileSystem_OpenFile",
    "errCFileSystem_ReadFile",
    "errCFileSystem_WriteFile",
    "errCFileSystem_CloseFile",
    "errCFileSystem_SeekFile",
    "errCFileSystem_FileMagic",
    "errCFileSystem_FileVersion",
    "errCFileSystem_TableMagic",
    "errCFileSystem_TableEntrySize",
    "errCFileSystem_OpenTooManyStream",
    "errCFileSystem_StreamAlreadyOpened",
    "errCFileSystem_StreamNotExisted",
    "errCFileSystem_CantOpenStream",
    "errCFileSystem_FileExsited",
    "errCStream_General",
    "errCStream_ReadData",
    "errCStream_WriteData",
    "errCStream_BlockBase",
    "errCStream_Seek",
    "errCStock_StockCode",
    "errCStock_Database",
    "errCStock_UnknownData",
    "errCStDatabase_Rootpath",
    "errCStDatabase_UnkownDatatype",
    "errCStDatabase_MismatchDatatype",
};
static_assert(sizeof(kErrorNames) / sizeof(kErrorNames[0]) == errCStDatabase_MismatchDatatype + 1);

}  // namespace

const char* Object::GetLastErrorString() const {
  if (m_nLastError < 0 || m_nLastError > errCStDatabase_MismatchDatatype) return nullptr;
  return kErrorNames[m_nLastError];
}
