// The basic Win32 types, constants and macros the system's code is written with.
//
// Widths follow 32-bit Windows, as the fixed-width records and the file formats need:
// LONG, DWORD, UINT, COLORREF are 32 bits; WPARAM, LPARAM and LRESULT are pointer-sized.
// WCHAR and TCHAR are UTF-16 code units (char16_t); _T("x") is u"x".

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_TYPES_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_TYPES_H_

#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using DWORD64 = std::uint64_t;
using ULONGLONG = std::uint64_t;
using LONGLONG = std::int64_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using INT = int;
using UINT = unsigned int;
using BOOL = int;
using BOOLEAN = BYTE;
using CHAR = char;
using UCHAR = unsigned char;
using WCHAR = char16_t;
using TCHAR = char16_t;
using FLOAT = float;
using DOUBLE = double;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using SIZE_T = std::size_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using HRESULT = LONG;
using COLORREF = DWORD;
using ATOM = WORD;
using LCID = DWORD;
using LANGID = WORD;

using PVOID = void*;
using LPVOID = void*;
using LPCVOID = const void*;
using LPBYTE = BYTE*;
using LPWORD = WORD*;
using LPDWORD = DWORD*;
using PUINT = UINT*;
using LPLONG = LONG*;
using PULONG = ULONG*;
using LPBOOL = BOOL*;
using PBYTE = BYTE*;
using LPSTR = char*;
using LPCSTR = const char*;
using PSTR = char*;
using PCSTR = const char*;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using PWSTR = WCHAR*;
using PCWSTR = const WCHAR*;
using LPTSTR = TCHAR*;
using LPCTSTR = const TCHAR*;
using PTSTR = TCHAR*;
using PCTSTR = const TCHAR*;

// Handles are opaque pointers; each kind is its own type so that overloads stay apart.
#define TORVI_DECLARE_HANDLE(name) \
  struct name##__ {                \
    int unused;                    \
  };                               \
  using name = name##__*
using HANDLE = void*;
using LPHANDLE = HANDLE*;
// Each line declares an empty-purpose struct and a pointer to it, so passing an HPEN where an
// HBRUSH is expected does not compile. Either one converts silently to HANDLE or HGDIOBJ, which
// are void*; coming back takes a cast, and the compiler no longer checks the kind.
TORVI_DECLARE_HANDLE(HKEY);
TORVI_DECLARE_HANDLE(HINSTANCE);
TORVI_DECLARE_HANDLE(HWND);
TORVI_DECLARE_HANDLE(HDC);
TORVI_DECLARE_HANDLE(HMENU);
TORVI_DECLARE_HANDLE(HICON);
TORVI_DECLARE_HANDLE(HBITMAP);
TORVI_DECLARE_HANDLE(HBRUSH);
TORVI_DECLARE_HANDLE(HPEN);
TORVI_DECLARE_HANDLE(HFONT);
TORVI_DECLARE_HANDLE(HRGN);
TORVI_DECLARE_HANDLE(HPALETTE);
TORVI_DECLARE_HANDLE(HACCEL);
TORVI_DECLARE_HANDLE(HHOOK);
TORVI_DECLARE_HANDLE(HIMAGELIST);
TORVI_DECLARE_HANDLE(HMONITOR);
TORVI_DECLARE_HANDLE(HRSRC);
using HMODULE = HINSTANCE;
using HCURSOR = HICON;
using HGDIOBJ = void*;
using HGLOBAL = HANDLE;
using HLOCAL = HANDLE;
using PHKEY = HKEY*;
using REGSAM = DWORD;

// BOOL is a plain int, so a function may report success with a non-zero value other than 1. Test a
// result for zero or non-zero rather than comparing it with TRUE.
#define TRUE 1
#define FALSE 0
#ifndef NULL
// <cstddef> above already defines NULL, so the guard keeps that definition.
#define NULL nullptr
#endif
// All bits set, so a handle test against null does not catch it.
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1)))
#define INFINITE 0xFFFFFFFFu
// Counts the terminating zero: 259 characters of path fit a buffer of this size.
#define MAX_PATH 260

// Apart from CONST, the words below expand to nothing, so a CALLBACK pointer has the ordinary
// calling convention. IN, OUT and OPTIONAL vanish wherever they stand as whole words, so an
// identifier with one of these names disappears after this header is included.
#define CONST const
#define WINAPI
#define CALLBACK
#define APIENTRY
#define STDMETHODCALLTYPE
#define __stdcall
#define __cdecl
#define IN
#define OUT
#define OPTIONAL

// The prefix is pasted on before the argument is expanded, so the argument must be a literal
// itself: _T("x") works, while _T(NAME) becomes the identifier uNAME even when NAME is a macro for
// a string.
#define _T(x) u##x
#define _TEXT(x) u##x
#define TEXT(x) u##x
#define L_TEXT(x) u##x

// The first argument is the low half: MAKEWORD(0x34, 0x12) is 0x1234 and MAKELONG(0x5678, 0x1234)
// is 0x12345678. Each half is cut to its width first, so a negative low part cannot spill ones
// into the high part.
#define MAKEWORD(a, b) (static_cast<WORD>((static_cast<BYTE>(a)) | (static_cast<WORD>(static_cast<BYTE>(b)) << 8)))
#define MAKELONG(a, b) (static_cast<LONG>(static_cast<WORD>(a) | (static_cast<DWORD>(static_cast<WORD>(b)) << 16)))
#define LOWORD(l) (static_cast<WORD>(static_cast<DWORD_PTR>(l) & 0xffff))
// Takes bits 16 to 31, also from a 64-bit value. The result is unsigned: a packed coordinate of -1
// reads as 65535 until it is cast to SHORT.
#define HIWORD(l) (static_cast<WORD>((static_cast<DWORD_PTR>(l) >> 16) & 0xffff))
#define LOBYTE(w) (static_cast<BYTE>(static_cast<DWORD_PTR>(w) & 0xff))
#define HIBYTE(w) (static_cast<BYTE>((static_cast<DWORD_PTR>(w) >> 8) & 0xff))
// The step through DWORD keeps the upper half of a 64-bit parameter zero. Without it a high word
// of 0x8000 or more would make the LONG negative and sign-extend it: MAKELPARAM(0, 0x8000) is
// 0x80000000, not 0xFFFFFFFF80000000.
#define MAKEWPARAM(l, h) (static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(l, h))))
#define MAKELPARAM(l, h) (static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(l, h))))
#define MAKELRESULT(l, h) (static_cast<LRESULT>(static_cast<DWORD>(MAKELONG(l, h))))

// Red is in the lowest byte, the reverse of the usual hexadecimal notation: RGB(1, 2, 3) is
// 0x00030201. The getters below ignore the top byte.
#define RGB(r, g, b)                                                                             \
  (static_cast<COLORREF>(static_cast<BYTE>(r) | (static_cast<WORD>(static_cast<BYTE>(g)) << 8) | \
                         (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))
#define GetRValue(rgb) (LOBYTE(rgb))
#define GetGValue(rgb) (LOBYTE(static_cast<WORD>(rgb) >> 8))
#define GetBValue(rgb) (LOBYTE((rgb) >> 16))

// The primary language takes the low 10 bits and the sublanguage the 6 above: MAKELANGID(0x09,
// 0x01) is 0x0400 | 0x09, or 0x0409, which the two macros below split into 9 and 1 again.
#define MAKELANGID(p, s) ((static_cast<WORD>(s) << 10) | static_cast<WORD>(p))
#define PRIMARYLANGID(lgid) (static_cast<WORD>(lgid) & 0x3ff)
#define SUBLANGID(lgid) (static_cast<WORD>(lgid) >> 10)

// Only the sign bit decides, so S_FALSE counts as success. So does a bare Win32 error code such as
// 5, which is positive: do not pass GetLastError values here.
#define SUCCEEDED(hr) (static_cast<HRESULT>(hr) >= 0)
#define FAILED(hr) (static_cast<HRESULT>(hr) < 0)
#define S_OK (static_cast<HRESULT>(0))
#define S_FALSE (static_cast<HRESULT>(1))
#define E_POINTER (static_cast<HRESULT>(0x80004003))
#define E_FAIL (static_cast<HRESULT>(0x80004005))
// The low word carries a Win32 code: 0x57 is 87, ERROR_INVALID_PARAMETER, and the 0x0E of
// E_OUTOFMEMORY is 14, ERROR_OUTOFMEMORY.
#define E_INVALIDARG (static_cast<HRESULT>(0x80070057))
#define E_OUTOFMEMORY (static_cast<HRESULT>(0x8007000E))

// Needs a real array. A pointer, including an array parameter of a function, compiles too but
// gives the pointer's size divided by the element's.
#define _countof(a) (sizeof(a) / sizeof((a)[0]))
#define ARRAYSIZE(a) _countof(a)
#define UNREFERENCED_PARAMETER(p) (void)(p)

// Win32 error codes (GetLastError) the system's code and these layers use.
#define ERROR_SUCCESS 0L
#define NO_ERROR 0L
#define ERROR_INVALID_FUNCTION 1L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_TOO_MANY_OPEN_FILES 4L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_INVALID_DATA 13L
#define ERROR_OUTOFMEMORY 14L
#define ERROR_NO_MORE_FILES 18L
#define ERROR_WRITE_FAULT 29L
#define ERROR_READ_FAULT 30L
#define ERROR_SHARING_VIOLATION 32L
#define ERROR_HANDLE_EOF 38L
#define ERROR_NOT_SUPPORTED 50L
#define ERROR_FILE_EXISTS 80L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_BROKEN_PIPE 109L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_INVALID_NAME 123L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_BAD_EXE_FORMAT 193L
#define ERROR_PROC_NOT_FOUND 127L
#define ERROR_DIR_NOT_EMPTY 145L
#define ERROR_BAD_PATHNAME 161L
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_ENVVAR_NOT_FOUND 203L
#define ERROR_MORE_DATA 234L
#define ERROR_NO_MORE_ITEMS 259L
#define ERROR_DIRECTORY 267L
#define ERROR_NO_UNICODE_TRANSLATION 1113L
#define ERROR_CANT_RESOLVE_FILENAME 1921L
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812L
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813L
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L
#define ERROR_INVALID_FLAGS 1004L
#define ERROR_KEY_DELETED 1018L
#define ERROR_BADKEY 1010L
#define ERROR_CANTOPEN 1011L
#define ERROR_CANTREAD 1012L
#define ERROR_CANTWRITE 1013L
#define ERROR_TIMEOUT 1460L
// The WAIT_ values are results of wait functions, not GetLastError codes.
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_ABANDONED 0x00000080u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu

struct POINT {
  LONG x;
  LONG y;
};
using LPPOINT = POINT*;
struct SIZE {
  LONG cx;
  LONG cy;
};
using LPSIZE = SIZE*;
// By Win32 convention right and bottom lie just outside the area, so the width is right - left: 10
// to 30 is 20 wide.
struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

// A 64-bit count of 100-nanosecond steps since 1601, split in two. The record is aligned only to 4
// bytes, so join the halves by shifting instead of reading it through a ULONGLONG pointer.
struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};
using LPFILETIME = FILETIME*;

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};
using LPSYSTEMTIME = SYSTEMTIME*;

// The halves overlay QuadPart in little-endian order, and the sign is in HighPart: 0x100000002 has
// LowPart 2 and HighPart 1.
union LARGE_INTEGER {
  struct {
    DWORD LowPart;
    LONG HighPart;
  } u;
  LONGLONG QuadPart;
};

struct GUID {
  DWORD Data1;
  WORD Data2;
  WORD Data3;
  BYTE Data4[8];
};

// OLE automation date: days since 1899-12-30, the fraction being the time of day.
using DATE = double;

// The calling thread's last error, as Win32 keeps it.
DWORD GetLastError();
void SetLastError(DWORD error);

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_TYPES_H_
