// How a module (the program or a shared library) carries its string table, and LoadString.
//
// A module's strings are one C table exported under the symbol "torvi_string_table": its
// language and its {id, UTF-16 text} entries. Write it with the macro, at namespace scope,
// in one source file of the module:
//
//   constexpr TorviStringTableEntry kStrings[] = {
//       {9067, u"Reset Columns"},
//       {9068, u"Column Profiles"},
//   };
//   TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
//
// Entries may come in any order; when the ids are strictly increasing (the macro checks
// this at compile time) look-ups use a binary search, otherwise the first entry with the id
// wins. A table whose language is 0 (language neutral) serves every language.
//
// A shared library exports the symbol as it stands. A program must export it explicitly,
// for a program's own symbols are not visible to dlsym: link it with
// "-Wl,--export-dynamic-symbol=torvi_string_table". A module only ever answers from its own
// table, never from one that a library it depends on exports.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_STRING_TABLE_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_STRING_TABLE_H_

#include <cstddef>
#include <string_view>

#include "win32/types.h"

extern "C" {

struct TorviStringTableEntry {
  UINT id;
  const char16_t* text;
};

struct TorviStringTable {
  LANGID language;
  UINT flags;  // TORVI_STRING_TABLE_SORTED when the ids are strictly increasing
  std::size_t count;
  const TorviStringTableEntry* entries;
};

}  // extern "C"

#define TORVI_STRING_TABLE_SYMBOL "torvi_string_table"
#define TORVI_STRING_TABLE_SORTED 0x1u

namespace win32::string_table_detail {

template <std::size_t N>
constexpr UINT SortedFlag(const TorviStringTableEntry (&entries)[N]) {
  for (std::size_t i = 1; i < N; ++i) {
    if (entries[i - 1].id >= entries[i].id) return 0;
  }
  return TORVI_STRING_TABLE_SORTED;
}

}  // namespace win32::string_table_detail

#define TORVI_DEFINE_STRING_TABLE(language, entries)                                                        \
  extern "C" __attribute__((visibility("default"))) constinit const TorviStringTable torvi_string_table = { \
      static_cast<LANGID>(language), ::win32::string_table_detail::SortedFlag(entries),                     \
      sizeof(entries) / sizeof((entries)[0]), (entries)}

// Copies string `uID` of module hInstance (null: the program) into lpBuffer, cut to
// cchBufferMax - 1 characters, and returns its length. With cchBufferMax 0, lpBuffer
// receives a pointer to the module's read-only text instead (cast it to LPCWSTR*). A
// missing or empty string returns 0, leaves an empty string in the buffer and sets
// ERROR_RESOURCE_NAME_NOT_FOUND; an unknown module sets ERROR_MOD_NOT_FOUND. The text
// stays valid until the module is freed.
int LoadStringW(HINSTANCE hInstance, UINT uID, LPWSTR lpBuffer, int cchBufferMax);
// The narrow form converts to the ANSI code page; it has no read-only form (0 returns 0).
int LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax);
inline int LoadString(HINSTANCE hInstance, UINT uID, LPTSTR lpBuffer, int cchBufferMax) {
  return LoadStringW(hInstance, uID, lpBuffer, cchBufferMax);
}

namespace win32 {

// String `id` of `module` (null: the program) in `language`: the module's table serves a
// request for its own language, for language 0 (any) and, when the table is language
// neutral, for every language. Empty when the module, the table or the string is missing
// or the language does not match.
std::u16string_view FindStringResource(HINSTANCE module, UINT id, LANGID language = 0);

}  // namespace win32

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_STRING_TABLE_H_
