// Version records: what GetFileVersionInfo reads from a module file.
//
// A module (the program or a shared library) declares its record once, in one of its
// sources, with TORVI_VERSION_RECORD; the numbers default to the project's version from
// CMake (win32/torvi_version.h). The record is exported under the C symbol
// "torvi_version_record" (a program links with
// "-Wl,--export-dynamic-symbol=torvi_version_record", as for its string table).
//
// GetFileVersionInfoSizeW and GetFileVersionInfoW take the module's file name as the
// system's code builds it (GetModuleFileName's "\" form, or any path the file layer maps);
// a library that is not loaded is loaded for the call. The block they fill is this
// layer's own layout, read only through VerQueryValueW, which answers:
//   "\"                                  the VS_FIXEDFILEINFO
//   "\VarFileInfo\Translation"           one DWORD: language 0x0409, code page 1200
//   "\StringFileInfo\040904b0\<name>"    CompanyName, FileDescription, FileVersion,
//                                        InternalName, LegalCopyright, OriginalFilename,
//                                        ProductName, ProductVersion (the two versions
//                                        as "a.b.c.d" texts)
// Errors: ERROR_FILE_NOT_FOUND (no such file), ERROR_RESOURCE_TYPE_NOT_FOUND (a file that
// is no module or declares no record), ERROR_INSUFFICIENT_BUFFER.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_VERSION_INFO_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_VERSION_INFO_H_

#include "win32/torvi_version.h"
#include "win32/types.h"

#define VS_FFI_SIGNATURE 0xFEEF04BDu
#define VS_FFI_STRUCVERSION 0x00010000u
#define VOS_NT_WINDOWS32 0x00040004u
#define VFT_APP 0x00000001u
#define VFT_DLL 0x00000002u

struct VS_FIXEDFILEINFO {
  DWORD dwSignature;
  DWORD dwStrucVersion;
  DWORD dwFileVersionMS;
  DWORD dwFileVersionLS;
  DWORD dwProductVersionMS;
  DWORD dwProductVersionLS;
  DWORD dwFileFlagsMask;
  DWORD dwFileFlags;
  DWORD dwFileOS;
  DWORD dwFileType;
  DWORD dwFileSubtype;
  DWORD dwFileDateMS;
  DWORD dwFileDateLS;
};

// What a module declares. A null text is left out of the string table.
struct TorviVersionRecord {
  WORD file_version[4];
  WORD product_version[4];
  DWORD file_type;  // VFT_APP or VFT_DLL
  const char16_t* company_name;
  const char16_t* file_description;
  const char16_t* internal_name;
  const char16_t* legal_copyright;
  const char16_t* original_filename;
  const char16_t* product_name;
};

#define TORVI_VERSION_RECORD_SYMBOL "torvi_version_record"
// TORVI_VERSION_RECORD({TORVI_VERSION_WORDS}, {TORVI_VERSION_WORDS}, VFT_APP, u"...", ...);
#define TORVI_VERSION_RECORD(...) \
  extern "C" __attribute__((visibility("default"), used)) const TorviVersionRecord torvi_version_record = {__VA_ARGS__}

// The size of the file's version block; `*handle` (when given) is set to 0. 0 on failure.
DWORD GetFileVersionInfoSizeW(LPCWSTR fileName, LPDWORD handle);
// Copies the block into `data`, which holds `length` bytes.
BOOL GetFileVersionInfoW(LPCWSTR fileName, DWORD handle, DWORD length, LPVOID data);
// Points `*buffer` into `block` at the value `subBlock` names (see above); `*length` is its
// size in bytes ("\" and the translation) or in characters with the terminator (texts).
// FALSE, with *length 0, for a name the block does not hold.
BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* buffer, PUINT length);
inline DWORD GetFileVersionInfoSize(LPCWSTR fileName, LPDWORD handle) {
  return GetFileVersionInfoSizeW(fileName, handle);
}
inline BOOL GetFileVersionInfo(LPCWSTR fileName, DWORD handle, DWORD length, LPVOID data) {
  return GetFileVersionInfoW(fileName, handle, length, data);
}
inline BOOL VerQueryValue(LPCVOID block, LPCWSTR subBlock, LPVOID* buffer, PUINT length) {
  return VerQueryValueW(block, subBlock, buffer, length);
}

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_VERSION_INFO_H_
