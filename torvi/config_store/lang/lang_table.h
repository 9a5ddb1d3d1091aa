// What the three language libraries share: their entries, listed in any order in one data
// file per language, become a table sorted by ID at compile time (so look-ups use a binary
// search), and an ID listed twice stops the build.

#ifndef TORVI_CONFIG_STORE_LANG_LANG_TABLE_H_
#define TORVI_CONFIG_STORE_LANG_LANG_TABLE_H_

#include <algorithm>
#include <cstddef>

#include "win32/locale.h"
#include "win32/string_table.h"

namespace lang {

template <std::size_t N>
struct SortedStrings {
  TorviStringTableEntry entries[N];
};

template <std::size_t N>
constexpr SortedStrings<N> SortById(const TorviStringTableEntry (&listed)[N]) {
  SortedStrings<N> sorted{};
  std::copy(listed, listed + N, sorted.entries);
  std::sort(sorted.entries, sorted.entries + N,
            [](const TorviStringTableEntry& a, const TorviStringTableEntry& b) { return a.id < b.id; });
  return sorted;
}

template <std::size_t N>
constexpr bool IdsAreUnique(const SortedStrings<N>& sorted) {
  for (std::size_t i = 1; i < N; ++i) {
    if (sorted.entries[i - 1].id == sorted.entries[i].id) return false;
  }
  return true;
}

}  // namespace lang

// Defines the library's exported table from its data file.
#define TORVI_LANGUAGE_LIBRARY(language, strings)                                   \
  namespace {                                                                       \
  constexpr auto kSortedStrings = ::lang::SortById(strings);                        \
  static_assert(::lang::IdsAreUnique(kSortedStrings), "a text ID is listed twice"); \
  }                                                                                 \
  TORVI_DEFINE_STRING_TABLE(language, kSortedStrings.entries)

#endif  // TORVI_CONFIG_STORE_LANG_LANG_TABLE_H_
