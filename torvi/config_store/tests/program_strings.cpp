// The test program's own string table, standing in for the terminal's English table: the
// English library's texts plus one that only the program carries.
#include "program_strings.h"
#include "lang_table.h"

namespace {
constexpr TorviStringTableEntry kStrings[] = {
#include "../lang/en_US/strings.inc"
    {kProgramOnlyTextId, u"Only in the program"},
};
}  // namespace

TORVI_LANGUAGE_LIBRARY(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
