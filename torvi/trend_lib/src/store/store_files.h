// The file helpers the data folder stores share: the checks of codes and delivered names
// before they become part of a path, whole-file reads bounded by the file, a rewrite that
// replaces the old file only once the new one is complete, and the outside programs' narrow
// text fields.

#ifndef TORVI_TREND_LIB_SRC_STORE_STORE_FILES_H_
#define TORVI_TREND_LIB_SRC_STORE_STORE_FILES_H_

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "trend_lib/base/trv_string.h"
#include "win32/types.h"

namespace trv {

// A stock code that may name a file: 1 to 15 letters and digits.
bool IsPathSafeCode(LPCWSTR code);
// A delivered file name that stays in its folder: not empty, no "\", "/" or ":", not "." or "..".
bool IsPlainFileName(LPCWSTR name);
// The name up to its first "." (the whole name without one).
CTrvString NameStem(LPCWSTR name);

bool FileExists(LPCWSTR path);
bool FolderExists(LPCWSTR path);
// The file's bytes; false when it cannot be opened or read.
bool ReadWholeFile(LPCWSTR path, std::string* bytes);
// Writes the bytes to a temporary file beside `path` and renames it over `path`; makes the
// folder when it is missing.
bool ReplaceFile(LPCWSTR path, std::string_view bytes);
// Copies `from` over `to`; the source is opened before anything is written.
bool CopyOver(LPCWSTR from, LPCWSTR to);

// The little-endian 32-bit word at a record's bytes, and its writing.
inline DWORD WordAt(const char* at) {
  DWORD value = 0;
  std::memcpy(&value, at, 4);
  return value;
}
inline void PutWordAt(char* at, DWORD value) { std::memcpy(at, &value, 4); }

// Puts a fixed-size record into records kept in ascending order of their first word: over
// the one of the same key, else before the first with a later key, else at the end.
void MergeByFirstWord(std::string& records, const std::string& record);

// A narrow text field of an outside file, GBK (code page 936), up to its first NUL.
CTrvString GbkField(const char* field, std::size_t bytes);

}  // namespace trv

#endif  // TORVI_TREND_LIB_SRC_STORE_STORE_FILES_H_
