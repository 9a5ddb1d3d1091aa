// File mappings: shared memory backed by the paging file (INVALID_HANDLE_VALUE) or by an
// open file, optionally named so that the user's other processes can open it.
//
// A named mapping lives in the per-user registry of named objects (see sync.h): its size
// is fixed by its creator, a second CreateFileMapping gets the existing one with
// ERROR_ALREADY_EXISTS, and it lives while a handle or a view of it is open anywhere.
// A view stays valid after its mapping handle is closed, until UnmapViewOfFile.
// View offsets must be multiples of the page size.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_FILE_MAPPING_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_FILE_MAPPING_H_

#include "win32/handle.h"

#define PAGE_READONLY 0x02u
#define PAGE_READWRITE 0x04u
#define PAGE_WRITECOPY 0x08u

#define FILE_MAP_COPY 0x0001u
#define FILE_MAP_WRITE 0x0002u
#define FILE_MAP_READ 0x0004u
#define FILE_MAP_ALL_ACCESS 0x000F001Fu

#ifndef ERROR_INVALID_ADDRESS
#define ERROR_INVALID_ADDRESS 487L
#endif
#ifndef ERROR_FILE_INVALID
#define ERROR_FILE_INVALID 1006L
#endif

HANDLE CreateFileMappingW(HANDLE file, LPSECURITY_ATTRIBUTES attributes, DWORD protect, DWORD maximum_size_high,
                          DWORD maximum_size_low, LPCWSTR name);
HANDLE CreateFileMappingA(HANDLE file, LPSECURITY_ATTRIBUTES attributes, DWORD protect, DWORD maximum_size_high,
                          DWORD maximum_size_low, LPCSTR name);
HANDLE OpenFileMappingW(DWORD access, BOOL inherit, LPCWSTR name);
HANDLE OpenFileMappingA(DWORD access, BOOL inherit, LPCSTR name);
// `bytes` 0 maps from the offset to the end of the mapping.
LPVOID MapViewOfFile(HANDLE mapping, DWORD access, DWORD offset_high, DWORD offset_low, SIZE_T bytes);
BOOL UnmapViewOfFile(LPCVOID base);

inline HANDLE CreateFileMapping(HANDLE file, LPSECURITY_ATTRIBUTES attributes, DWORD protect, DWORD maximum_size_high,
                                DWORD maximum_size_low, LPCTSTR name) {
  return CreateFileMappingW(file, attributes, protect, maximum_size_high, maximum_size_low, name);
}
inline HANDLE OpenFileMapping(DWORD access, BOOL inherit, LPCTSTR name) {
  return OpenFileMappingW(access, inherit, name);
}

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_FILE_MAPPING_H_
