// Zip Utils' archive reader, over minizip: open an archive file, list its entries, extract
// them one by one.
//
// Names: GetZipItem gives each entry's name as stored ("/" or "\" between folders), read as
// UTF-8 when the archive marks it so or when it is valid UTF-8, otherwise in the ANSI code
// page. UnzipItem writes an entry under the name it is given, relative to the folder set with
// SetUnzipBaseDir, or to the current directory without one; the folders on the way are made.
// A name that is absolute, holds a colon (a drive), or climbs ("..", with either separator, also
// spelled with the trailing dots and blanks Windows ignores) is refused with ZR_ARGS and
// nothing is written, so an archive can never place a file outside the target folder.
// Extraction never makes a symbolic link: an entry stored as one becomes a plain file holding
// the link's text. A file is written under a temporary name and renamed into place once its
// data and checksum are good, so a damaged entry leaves no file, and an existing file or link
// of that name is replaced, not written through. An entry's Unix permission bits are kept
// (without set-id bits), and its modification time.
//
// One archive handle belongs to one thread at a time; different handles are independent.

#ifndef PLATFORM_KITS_ZIP_INCLUDE_ZIP_UNZIP_H_
#define PLATFORM_KITS_ZIP_INCLUDE_ZIP_UNZIP_H_

#include "win32/types.h"

TORVI_DECLARE_HANDLE(HZIP);
using ZRESULT = DWORD;

#define ZR_OK 0x00000000u
#define ZR_NOFILE 0x00000200u    // the archive or the target cannot be opened or created
#define ZR_WRITE 0x00000400u     // writing the target failed
#define ZR_CORRUPT 0x00000700u   // the archive's structure or an entry's checksum is bad
#define ZR_READ 0x00000800u      // reading the archive failed
#define ZR_PASSWORD 0x00001000u  // the entry is enciphered
#define ZR_ARGS 0x00010000u      // a bad handle, index or target name
#define ZR_FLATE 0x05000000u     // the entry's compressed data is bad

struct ZIPENTRY {
  int index;                     // position in the archive; from GetZipItem(hz, -1): the entry count
  TCHAR name[MAX_PATH];          // as stored, cut to MAX_PATH - 1 characters
  DWORD attr;                    // FILE_ATTRIBUTE_DIRECTORY, _ARCHIVE, _READONLY as Windows has them
  FILETIME atime, ctime, mtime;  // all three the entry's modification time
  long comp_size;
  long unc_size;
};

// Null when the file cannot be opened or is not a readable archive. Archives are read without
// a password: `password` is not used, and an enciphered entry does not extract (ZR_PASSWORD).
HZIP OpenZip(const TCHAR* fn, const char* password);
ZRESULT GetZipItem(HZIP hz, int index, ZIPENTRY* ze);
ZRESULT SetUnzipBaseDir(HZIP hz, const TCHAR* dir);
// `fn` ending in a separator, or a folder entry, makes a folder.
ZRESULT UnzipItem(HZIP hz, int index, const TCHAR* fn);
ZRESULT CloseZip(HZIP hz);

#endif  // PLATFORM_KITS_ZIP_INCLUDE_ZIP_UNZIP_H_
