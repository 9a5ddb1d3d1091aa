// The English texts of the user interface (locale 1033).
#include "lang_table.h"

namespace {
constexpr TorviStringTableEntry kStrings[] = {
#include "en_US/all_texts.inc"
};
}  // namespace

TORVI_LANGUAGE_LIBRARY(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
