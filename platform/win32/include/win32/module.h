// Modules: the running program and the shared libraries it loads by name at run time, with
// Win32's LoadLibrary family on dlopen and dlsym.
//
// Finding a library. The name may carry a folder, with "\" or "/" separators; a name
// without a folder, or with a relative one, is taken in the program folder (the folder of
// the running executable), never on the system's library path. A trailing ".dll" (any
// case) is dropped, and "<folder>/lib<name>.so" then "<folder>/<name>.so" are tried as
// written, then matching the file name without regard to case; a name that
// already ends in ".so" is taken as it stands. So "en_US", "en_US.dll" and
// "<program folder>\en_US.dll" all load "liben_US.so" or "en_US.so" from the program
// folder. The system modules built into the platform layers ("UxTheme.dll", "Comctl32.dll",
// "RICHED20.DLL") are the exception: see "win32/system_modules.h".
//
// Module file names. GetModuleFileName answers the Linux path written with "\" as the
// separator ("\opt\torvi\bin\Torvi"), so that the system's code, which cuts a program path
// after its last "\" (once for the folder, twice for the folder above it) and appends
// "..\" or file names, works unchanged; the file layer maps "\" back to "/" and this
// module's LoadLibrary accepts such paths. The program's path is the path service's
// FILE_EXE (base/path_service.h): a test that moves the program there moves its module
// file name and its program folder, where libraries are then found by name, with it.
//
// An HMODULE is the dlopen handle; GetModuleHandle(NULL) is the program. Handles are
// checked against the modules this layer knows, so a stale or foreign handle fails with
// ERROR_MOD_NOT_FOUND (or FALSE and ERROR_INVALID_HANDLE from FreeLibrary) instead of
// crashing. All functions may be called from any thread; as on Windows, a handle must not
// be freed by one thread while another still uses it.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_MODULE_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_MODULE_H_

#include <string>

#include "win32/types.h"

// Win32 declares it returning INT_PTR; callers always cast it to the real type first, and
// void (*)() is the type GCC lets them cast from without a warning.
using FARPROC = void (*)();

#define LOAD_LIBRARY_AS_DATAFILE 0x00000002u
#define LOAD_WITH_ALTERED_SEARCH_PATH 0x00000008u
#define LOAD_LIBRARY_AS_IMAGE_RESOURCE 0x00000020u
#define LOAD_LIBRARY_AS_DATAFILE_EXCLUSIVE 0x00000040u

// Loads the library (see above) or adds a reference to it when it is loaded already.
// Null with ERROR_MOD_NOT_FOUND when no file matches, ERROR_BAD_EXE_FORMAT when the file
// is not a loadable library (or one of its own dependencies is missing).
HMODULE LoadLibraryW(LPCWSTR lpLibFileName);
HMODULE LoadLibraryA(LPCSTR lpLibFileName);
// The flags are accepted and change nothing: a library is always mapped as code, which
// also serves the resource-only use.
HMODULE LoadLibraryExW(LPCWSTR lpLibFileName, HANDLE hFile, DWORD dwFlags);
inline HMODULE LoadLibrary(LPCTSTR lpLibFileName) { return LoadLibraryW(lpLibFileName); }
inline HMODULE LoadLibraryEx(LPCTSTR lpLibFileName, HANDLE hFile, DWORD dwFlags) {
  return LoadLibraryExW(lpLibFileName, hFile, dwFlags);
}

// Drops one reference taken by LoadLibrary; the library is unloaded with the last one.
// Freeing the program's handle does nothing and succeeds.
BOOL FreeLibrary(HMODULE hLibModule);

// The exported C symbol `lpProcName` of the module itself (not of a library it depends
// on); null with ERROR_PROC_NOT_FOUND. Ordinals are not supported.
FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName);

// The handle of a module that is loaded already, found by the same name rule, without
// adding a reference; the program's handle for a null name; null with ERROR_MOD_NOT_FOUND
// when it is not loaded.
HMODULE GetModuleHandleW(LPCWSTR lpModuleName);
HMODULE GetModuleHandleA(LPCSTR lpModuleName);
inline HMODULE GetModuleHandle(LPCTSTR lpModuleName) { return GetModuleHandleW(lpModuleName); }

// Copies the module's full path (see above; null: the program) with a terminating zero and
// returns its length. When it does not fit it is cut to nSize - 1 characters, nSize is
// returned and the last error is ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize);
DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);
inline DWORD GetModuleFileName(HMODULE hModule, LPTSTR lpFilename, DWORD nSize) {
  return GetModuleFileNameW(hModule, lpFilename, nSize);
}

namespace win32 {

// The folder of the running executable as a Linux path (UTF-8, no trailing "/").
std::string GetProgramFolder();

}  // namespace win32

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_MODULE_H_
